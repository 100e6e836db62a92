// Previews of files in the top-left corner of the paper while the block
// editor's file panel has a file chosen: a video's cover frame, a picture
// or an element file, each at most half the paper each way.  A preview
// changes no document state; it is drawn over the paper picture until the
// page is drawn again.
#pragma once

#include <QIODevice>
#include <QImage>
#include <string_view>

#include "platform/canvas.h"
#include "platform/gbk.h"

namespace hlxk {

// The size a picture is stretched to: the smaller of (paper width div 2) /
// width and (paper height div 2) / height, floored.
TRect PreviewRect(int pictureWidth, int pictureHeight, int paperWidth, int paperHeight);

// The video's cover (<cache folder>\0.jpg, taken from second 0 when missing)
// as the preview; false for a missing file or when no cover can be made.
bool PreviewVideoFile(std::string_view exeDir, std::string_view file, int paperWidth,
                      int paperHeight, platform::TBitmap& preview);
// The picture as the preview; it also becomes the held picture (`held`),
// which a later placing uses.  False when it does not load.
bool PreviewPictureFile(std::string_view file, int paperWidth, int paperHeight,
                        platform::TBitmap& preview, QImage& held);
// The element file's group fitted into half the paper on white.
bool PreviewElementFile(std::string_view file, int paperWidth, int paperHeight, QIODevice* sideFile,
                        platform::TBitmap& preview);

}  // namespace hlxk
