// Publishing a made video or program with a share page on the web service:
// the file, a download page, the share's cover picture and the share's data
// fields go up to the user's upload folder, and the share page's address
// comes back for its QR code.
//
// Only data leaves the program: the download page is plain HTML whose texts
// are escaped, and the share page itself is made by the service from the
// fields (title, author, picture, file, address), each HTML-escaped and then
// percent-encoded.  Publishing needs an https web service (or one on this
// computer); the service's token goes with every request (TData_Http).
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/gbk.h"

namespace hlxk {

class TData_Http;

// The address of the last published share page.
AnsiString& ShareAddress();

// The author of a share: the trimmed name, followed by "（<age>岁）" when the
// trimmed age is a whole number above 0.
AnsiString ShareAuthor(std::string_view name, std::string_view age);

// <folder>\index.htm: the GB2312 page "程序下载" with one link to the file's
// name, "(<author>的程序)<title>下载".  False when it cannot be written.
bool WriteDownloadPage(std::string_view folder, std::string_view title, std::string_view author,
                       std::string_view file);
AnsiString DownloadPageText(std::string_view title, std::string_view author, std::string_view file);

// The share's form fields, "name=value" with the value HTML-escaped and
// percent-encoded: title, author, picture, file (its name only), address.
std::vector<AnsiString> ShareFields(std::string_view title, std::string_view author,
                                    std::string_view picture, std::string_view file,
                                    std::string_view uploadAddress);

// PublishShare: the share folder (emptied, or made) receives index.htm and
// face.jpg (written by `saveFace`, the current page as a JPEG); the file,
// index.htm and face.jpg are uploaded and the fields posted to
// "share_post.php"; ShareAddress() becomes <upload address>/wx.php.
// `step` runs after each of the four steps.  False, with the reason, when
// the service is not https, the upload address is no web address, or any
// request failed.
bool PublishShare(TData_Http& http, std::string_view shareFolder, std::string_view userId,
                  std::string_view title, std::string_view author, std::string_view file,
                  const std::function<bool(const AnsiString& path)>& saveFace,
                  const std::function<void()>& step, AnsiString& reason);

}  // namespace hlxk
