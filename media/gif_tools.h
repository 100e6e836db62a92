// Animated GIFs made of pictures (Tdlg_merge_to_gif, "组合图片生成GIF") and
// of whole documents (Tdlg_merge_files, "组合文件生成GIF动画"): every picture,
// or every page of every document in list order, one frame.  The documents
// are read apart from the open one, which stays as it was.
#pragma once

#include <functional>
#include <vector>

#include "platform/canvas.h"
#include "platform/gbk.h"
#include "shapes/gif_frames.h"  // MapToWebPalette

namespace hlxk {

// ⌊100 ÷ fps⌋ hundredths of a second, 12 when fps is not above 0.
int GifDelayFor(double fps);
// The frame-rate text as the dialogs read it (0 when not a number).
double GifFrameRateOf(std::string_view text);

// The pictures (PNG, GIF, BMP, JPEG; one that cannot be read is skipped) in
// their own sizes, looping endlessly.  `step` runs after each picture.
bool PicturesToGif(const std::vector<AnsiString>& files, double fps, const AnsiString& path,
                   const std::function<void()>& step = {});

// Every page of every document, each frame of its document's paper size
// with the page's back colour and background picture; `loops` 0 loops
// endlessly.  A document that cannot be read stops the run (nothing is
// written) with the reason.
// With `webPalette` every frame's colours are first mapped to the fixed
// 216-colour web palette (each channel to the nearest multiple of 51);
// otherwise each frame gets its own palette of its colours.
bool DocumentsToGif(const std::vector<AnsiString>& documents, double fps, int loops,
                    const AnsiString& path, AnsiString& reason,
                    const std::function<void(int page, int pages)>& step = {},
                    bool webPalette = false);

// The first page of a document as its GIF frame would show it (for the
// list's thumbnail); false when the document gives no page.
bool DocumentFirstPage(const AnsiString& file, platform::TBitmap& picture);

}  // namespace hlxk
