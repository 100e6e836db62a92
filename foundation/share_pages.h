// Page texts of shared work: the preview page, plain HTML that the phone
// preview writes beside its pictures, with a head and a foot; the caller
// puts its own body (pictures, video) between them and writes the file.
// Texts are GBK and every line ends with CR LF.
//
// Whatever the user typed is escaped for the place it lands in, so that a
// title can neither end an element early nor bring in script: in HTML text
// &, < and > become character references (in attribute values " too).  A
// GBK lead byte that is not followed by a trail byte becomes "?", so that it
// cannot swallow the character that follows it.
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


// The preview page's head: title, content type, viewport, the title
// paragraph (only when the trimmed title is not empty) and the opening of
// the centred body.
AnsiString PreviewPageHead(std::string_view title);
// </div>, </body>, </html>.
AnsiString PreviewPageFoot();

// The escape of HTML text above.
AnsiString EscapeHtmlText(std::string_view text);
// The same for a value between double quotes of an attribute: "&quot;" too.
AnsiString EscapeHtmlAttribute(std::string_view text);

}  // namespace hlxk
