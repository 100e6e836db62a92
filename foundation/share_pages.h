// Page texts of shared work: the share page, a PHP page that the maker's web
// service serves (it signs the messenger's JavaScript SDK so that the page
// can be shared inside the messenger, and shows the author and the
// service's footer), and the preview page, plain HTML that the phone preview
// writes beside its pictures.
//
// Each page has a head and a foot; the caller puts its own body (pictures,
// video) between them and writes the file.  Texts are GBK and every line
// ends with CR LF.
//
// Whatever the user typed is escaped for each place it lands in, so that a
// title or an author name can neither end a string or element early nor
// bring in script or PHP code:
//   - HTML text (the title element, the title paragraph): &, < and > become
//     character references;
//   - JavaScript strings (share title, share picture): \ and " get a
//     backslash, < becomes \x3C (no "</script>" or "<?" can form), CR, LF and
//     the other control bytes become escapes;
//   - the author, which the page keeps in a PHP string and PHP then echoes
//     into JavaScript strings and HTML: &, <, >, ", ' and \ become character
//     references and control bytes blanks, then \, " and $ get a backslash
//     for PHP;
//   - the work's code is written only when it is a whole number (else 0).
// A GBK lead byte that is not followed by a trail byte becomes "?", so that
// it cannot swallow the escape character that follows it.
#pragma once

#include <string_view>

#include "platform/gbk.h"

namespace hlxk {

// The head lines of every generated phone page: its GBK text, and the
// mobile viewport.
inline constexpr std::string_view kGbkContentTypeMeta =
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\" />";
inline constexpr std::string_view kPhoneViewportMeta =
    "<meta name=\"viewport\"content=\"width=device-width, initial-scale=1,user-scalable=no\"/>";

// Settings key of the address of the messenger's JavaScript SDK script
// (jweixin-1.2.0.js), and its default.
inline constexpr std::string_view kMessengerSdkKey = "messenger_sdk_url";
inline constexpr std::string_view kMessengerSdkDefault =
    "https://res.wx.qq.com/open/js/jweixin-1.2.0.js";

const AnsiString& MessengerSdkAddress();
// An empty address restores the default.
void SetMessengerSdkAddress(std::string_view address);

// The share page's head: the PHP set-up, the title, the share values for
// the messenger, the style and script links, the title paragraph (only when
// the trimmed title is not empty), the author line and the opening of the
// centred body.  `autoPlay` is a JavaScript value written unchanged (1 or 0);
// with `linkToWxPage` the shared link points to wx.php in the page's folder,
// else to the folder.  The stamp of the style and script links is the
// current DateTimeStamp, to defeat caches.
AnsiString SharePageHead(std::string_view title, std::string_view code, std::string_view author,
                         std::string_view image, std::string_view autoPlay, bool linkToWxPage);
// </div>, <hr>, the service's footer call, </body>, </html>.
AnsiString SharePageFoot();

// The preview page's head: title, content type, viewport, the title
// paragraph (only when the trimmed title is not empty) and the opening of
// the centred body.
AnsiString PreviewPageHead(std::string_view title);
// </div>, </body>, </html>.
AnsiString PreviewPageFoot();

// The escapes above, one per place.
AnsiString EscapeHtmlText(std::string_view text);
// The same for a value between double quotes of an attribute: "&quot;" too.
AnsiString EscapeHtmlAttribute(std::string_view text);
AnsiString EscapeJsString(std::string_view text);
AnsiString EscapeAuthorForPhp(std::string_view author);

}  // namespace hlxk
