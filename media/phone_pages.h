// The pages the phone windows serve (GBK text, one line per line, CR LF).
// Names that come from the user or from files are escaped for HTML.
#pragma once

#include <string_view>

#include "platform/gbk.h"

namespace hlxk {

// True for the video extensions the download page calls "视频下载".
bool IsVideoExtension(std::string_view ext);

// The download page of a file offered under `alias` (a relative link).
AnsiString DownloadPageText(std::string_view alias, std::string_view fileName);
// The animated-picture page (gif.gif) and the video page (mp4.mp4).
AnsiString GifPageText();
AnsiString VideoPageText();
// The picture page of a list of `count` pictures (img_0 …) and a text
// (shown when not blank).
AnsiString PicturePageText(int count, std::string_view text);

}  // namespace hlxk
