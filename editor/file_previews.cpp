/*
 * Draws a chosen file into the caller's bitmap, scaled to fit half the paper each way, and returns
 * false when the file is missing. Videos and pictures are stretched to the rectangle PreviewRect
 * works out; an element file is loaded as a group and painted on white instead.
 */
#include "editor/file_previews.h"

#include <algorithm>
#include <cmath>

#include "document/group.h"
#include "foundation/caches.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/work_files.h"
#include "platform/paths.h"
#include "shapes/picture_loading.h"
#include "shapes/png_image.h"
#include "shapes/symbol_drawing.h"

namespace hlxk {

TRect PreviewRect(int pw, int ph, int paperWidth, int paperHeight) {
  if (pw <= 0 || ph <= 0) return {};
  // On 800 by 600 paper a 1000 by 500 picture gets min(0.4, 0.6) and becomes 400 by 200; a 100 by
  // 100 one is enlarged to 300 by 300.
  const double s = std::min(static_cast<double>(paperWidth / 2) / pw, static_cast<double>(paperHeight / 2) / ph);
  return TRect{0, 0, static_cast<int>(std::floor(pw * s)), static_cast<int>(std::floor(ph * s))};
}

namespace {

void StretchInto(const platform::TBitmap& source, int paperWidth, int paperHeight,
                 platform::TBitmap& preview) {
  const TRect r = PreviewRect(source.Width(), source.Height(), paperWidth, paperHeight);
  // A very flat picture can floor to a height of 0, so the bitmap is kept at least one pixel each
  // way.
  preview.SetSize(std::max(1, r.right), std::max(1, r.bottom));
  preview.Canvas->StretchDraw(r, source);
}

}  // namespace

bool PreviewVideoFile(std::string_view exeDir, std::string_view file, int paperWidth,
                      int paperHeight, platform::TBitmap& preview) {
  if (!platform::FileExists(file)) return false;
  const AnsiString folder = WorkFolderForFile(file, true);
  if (folder.empty() || !platform::ForceDirectories(folder)) return false;
  const AnsiString cover = folder + "\\0.jpg";
  // A cover made earlier is reused. The file test after it, not this call's result, decides
  // whether there is one.
  if (!platform::FileExists(cover)) VideoFrameAtSecond(exeDir, file, cover, 0);
  platform::TBitmap picture;
  if (!platform::FileExists(cover) || !LoadImageAsBitmap(picture, cover)) return false;
  StretchInto(picture, paperWidth, paperHeight, preview);
  return true;
}

bool PreviewPictureFile(std::string_view file, int paperWidth, int paperHeight,
                        platform::TBitmap& preview, QImage& held) {
  if (!platform::FileExists(file)) return false;
  TPngImage png;
  if (!LoadImageAsPng(png, file) || png.Image().isNull()) return false;
  // Set only once loading has worked, so a failure leaves the held picture as it was.
  held = png.Image().convertToFormat(QImage::Format_ARGB32);
  const TRect r = PreviewRect(held.width(), held.height(), paperWidth, paperHeight);
  preview.SetSize(std::max(1, r.right), std::max(1, r.bottom));
  preview.Canvas->StretchDrawImage(r, held);
  return true;
}

bool PreviewElementFile(std::string_view file, int paperWidth, int paperHeight, QIODevice* sideFile,
                        platform::TBitmap& preview) {
  if (!platform::FileExists(file)) return false;
  TG group;
  group.LoadText(ReadTextFile(file), 0, 0, false, true);
  const int w = std::max(1, paperWidth / 2), h = std::max(1, paperHeight / 2);
  preview.SetSize(w, h);
  group.ZoomToFit(w, h);
  // Must precede the painting, or the fill would cover the group.
  FillBitmap(preview, platform::clWhite);
  group.PaintInLayer(preview, sideFile);
  return true;
}

}  // namespace hlxk
