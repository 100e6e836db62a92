// Picture shapes (kinds 3 and 33): their picture in the picture store, the
// picture stretched into the box or clipped to the outline, export to a file
// and the cut to the outline.
#include <QIODevice>
#include <QImage>
#include <algorithm>
#include <cmath>

#include "foundation/ellipse_geometry.h"
#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "shapes/geometry.h"
#include "shapes/jpeg_image.h"
#include "shapes/picture_cache.h"
#include "shapes/picture_store.h"
#include "shapes/png_image.h"
#include "shapes/shape.h"

namespace hlxk {

namespace {

// Work bitmaps of the box size are refused beyond this (a damaged box must
// not allocate gigabytes).
constexpr long long kMaxBoxPixels = 64LL * 1024 * 1024;
constexpr int kMaxBoxSide = 16384;

// Both limits are needed: 16384 by 4096 just meets the pixel limit, while 16384 by 8192 passes the
// side test and fails on area.
bool BoxSizeUsable(int w, int h) {
  return w > 0 && h > 0 && w <= kMaxBoxSide && h <= kMaxBoxSide &&
         static_cast<long long>(w) * h <= kMaxBoxPixels;
}

// A black bitmap of the size.
void MakeBlack(TBitmap& bmp, int w, int h) {
  // Black is what the callers build on: it changes nothing when combined by OR, and it is the
  // see-through colour of exported and cut pictures.
  bmp.Canvas->Brush->Color = clBlack;
  bmp.Canvas->Brush->Style = bsSolid;
  bmp.SetSize(w, h);
  bmp.Canvas->FillRect({0, 0, w, h});
}

// Writes the bytes to the file (model path) through a temporary file.
bool SaveBytes(const std::string& bytes, const AnsiString& file_name) {
  // No bytes count as a failure, so an existing file is not replaced by an empty one.
  if (bytes.empty()) return false;
  return platform::WriteWholeFile(file_name, bytes).ok;
}

}  // namespace

// Whole degrees with the sign kept: 360.4 gives 0 and -370.5 gives -10. A non-finite angle has to
// be caught first, because converting it to int is undefined.
int TU::RotationDegrees() const {
  if (!std::isfinite(angle)) return 0;
  const double whole = std::trunc(angle);
  return static_cast<int>(std::fmod(whole, 360.0));
}

// The turned copy is stored beside the original with "_r" added. An angle of 0.7 truncates to 0
// and still uses the original.
AnsiString TU::PictureName() const {
  if (RotationDegrees() != 0) return png_name + "_r";
  return png_name;
}

std::shared_ptr<const TDecodedPicture> TU::DecodedPicture(QIODevice* stream) {
  const AnsiString name = PictureName();
  if (name.empty()) return nullptr;
  // The entry is looked up once and then reused without comparing the name again. Code that
  // changes the name must therefore update picture_entry too. A failed search leaves -1, so the
  // next call searches again.
  if (picture_entry == -1) {
    picture_entry = PictureStoreFind(stream, name);
    if (picture_entry == -1) return nullptr;
  }
  return PictureCacheLoadAt(stream, picture_entry);
}

bool TU::LoadPicture(QIODevice* stream, TPngImage& picture) {
  const auto decoded = DecodedPicture(stream);
  // On failure the caller's picture is left untouched.
  if (!decoded) return false;
  picture = decoded->picture;
  return true;
}

bool TU::LoadUnrotatedPicture(QIODevice* stream, TPngImage& picture) {
  if (png_name.empty()) return false;
  // Looked up afresh: the cached entry belongs to the turned picture.
  const int entry = PictureStoreFind(stream, png_name);
  if (entry == -1) return false;
  return PictureStoreLoadPngAt(stream, entry, picture) && !picture.Empty();
}

bool TU::StoreEditedPicture(QIODevice* stream, const TPngImage& picture) {
  const AnsiString name = PictureName();
  if (stream == nullptr || name.empty()) return false;
  // A picture that is not marked as kept is replaced under its own name. A kept one stays as it
  // is, and the edit goes into the store under a fresh name.
  if (!PictureStoreIsKept(stream, name)) {
    const int entry = PictureStoreReplacePng(stream, name, picture);
    if (entry < 0) return false;
    picture_entry = entry;
    return true;
  }
  const AnsiString fresh = PictureStoreFreshName(stream, png_name);
  if (fresh.empty()) return false;
  int entry;
  if (RotationDegrees() != 0) {
    // The turned copy's name follows png_name: the unturned picture goes
    // along under the new name.
    if (PictureStoreCopyEntry(stream, png_name, fresh) < 0) return false;
    entry = PictureStoreAddPng(stream, fresh + "_r", picture);
    if (entry < 0) {
      // Takes the copied original out again, so that a failed edit leaves no entry that no shape
      // uses.
      PictureStoreDelete(stream, fresh);
      return false;
    }
  } else {
    entry = PictureStoreAddPng(stream, fresh, picture);
    if (entry < 0) return false;
  }
  // Name and entry change together, and only after every store step has worked. For a turned shape
  // PictureName() now yields the fresh name with "_r", which is the entry just added.
  png_name = fresh;
  picture_entry = entry;
  return true;
}

void TU::DrawPicture(TBitmap& target, QIODevice* stream) {
  RoundPoints();
  const TmyPo outline = draw_outline;
  DrawPictureAt(target, stream, outline, LeftInt(), TopInt());
}

// The outline is relative to the box corner (x, y). The picture is cut to shape by an AND with a
// white polygon on black, then joined to the target by an OR into a blackened hole of the same
// shape.
void TU::DrawPictureAt(TBitmap& target, QIODevice* stream, const TmyPo& outline, int x, int y) {
  if (stream == nullptr) return;
  const auto decoded = DecodedPicture(stream);
  if (!decoded) return;
  const TRect box{x, y, x + Width, y + Height};
  // Up to four points count as the plain box, so the picture is stretched in without a mask.
  if (outline.size() <= 4) {
    target.Canvas->StretchDrawImage(box, decoded->drawing);
    return;
  }

  // Only the part of the box that lies on the target is composed.
  const TRect visible{std::max(box.left, 0), std::max(box.top, 0), std::min(box.right, target.Width()),
                      std::min(box.bottom, target.Height())};
  const int vw = visible.right - visible.left;
  const int vh = visible.bottom - visible.top;
  if (vw <= 0 || vh <= 0) return;
  // Zero or negative: a box starting at -30 gives ox = -30, so the part off the target falls
  // outside the work bitmap.
  const int ox = box.left - visible.left;  // the box's corner in the work bitmaps
  const int oy = box.top - visible.top;

  TBitmap picture;
  MakeBlack(picture, vw, vh);
  picture.Canvas->StretchDrawImage({ox, oy, ox + Width, oy + Height}, decoded->drawing);

  TBitmap mask;
  MakeBlack(mask, vw, vh);
  TmyPo in_mask(outline.size());
  for (size_t i = 0; i < outline.size(); ++i) in_mask[i] = {outline[i].x + ox, outline[i].y + oy};
  mask.Canvas->Pen->Color = clWhite;
  mask.Canvas->Pen->Width = 1;
  mask.Canvas->Brush->Color = clWhite;
  mask.Canvas->Brush->Style = bsSolid;
  mask.Canvas->Polygon(in_mask);
  // White inside the outline keeps the picture's pixels, and black outside turns them black.
  mask.Canvas->CopyMode = cmSrcAnd;
  mask.Canvas->Draw(0, 0, picture);

  TCanvas& c = *target.Canvas;
  TmyPo absolute(outline.size());
  for (size_t i = 0; i < outline.size(); ++i) absolute[i] = {outline[i].x + x, outline[i].y + y};
  c.Pen->Color = clBlack;
  c.Pen->Width = 1;
  c.Brush->Color = clBlack;
  c.Brush->Style = bsSolid;
  // The hole must be black before the OR, or the old pixels of the target would mix with the
  // picture. Outside it the mask is black and leaves the target alone.
  c.Polygon(absolute);
  c.CopyMode = cmSrcPaint;
  c.Draw(visible.left, visible.top, mask);
  // Back to plain copying, which later drawing on this canvas would otherwise not get.
  c.CopyMode = cmSrcCopy;
}

bool TU::ExportImage(QIODevice* stream, const AnsiString& file_name) {
  if (Po.size() <= 4) {
    TPngImage png;
    if (!LoadPicture(stream, png)) return false;
    // The stored picture goes out at its own size, not stretched to the box.
    return png.SaveToFile(file_name);
  }
  if (!BoxSizeUsable(Width, Height)) return false;
  // Loaded only as a test: DrawPictureAt returns silently when there is no picture, and an
  // all-black image would be saved.
  TPngImage check;
  if (!LoadPicture(stream, check)) return false;
  TBitmap bmp;
  MakeBlack(bmp, Width, Height);
  RoundPoints();
  const TmyPo outline = draw_outline;
  // The corner is (0, 0) because the bitmap is exactly the size of the box.
  DrawPictureAt(bmp, stream, outline, 0, 0);
  bmp.Transparent = true;
  bmp.SetTransparentColor(clBlack);
  const AnsiString ext = platform::ExtractFileExt(file_name);
  if (EqualsNoCase(ext, ".jpg")) {
    TJpegImage jpeg;
    jpeg.Assign(bmp);
    return jpeg.SaveToFile(file_name);
  }
  if (EqualsNoCase(ext, ".png")) {
    TPngImage png;
    png.Assign(bmp);  // black is the see-through colour
    return png.SaveToFile(file_name);
  }
  // Any other extension gets the bitmap's own bytes.
  return SaveBytes(bmp.SaveToMemory(), file_name);
}

// Draws the clipped picture at box size, crops it to the bounds of the outline, stores it, and
// then turns the shape into a plain rectangle around it.
void TU::CutPictureToOutline(QIODevice* stream) {
  if (Po.size() <= 4 || stream == nullptr) return;
  if (!BoxSizeUsable(Width, Height)) return;
  TPngImage check;
  if (!LoadPicture(stream, check)) return;
  RoundPoints();
  const TmyPo outline = draw_outline;
  TBitmap whole;
  MakeBlack(whole, Width, Height);
  DrawPictureAt(whole, stream, outline, 0, 0);

  const TRect b = PointsBoundsRect(outline);
  const int w = b.right - b.left;
  const int h = b.bottom - b.top;
  if (w <= 0 || h <= 0) return;
  TBitmap cut;
  MakeBlack(cut, w, h);
  cut.Canvas->CopyRect({0, 0, w, h}, *whole.Canvas, b);
  cut.Transparent = true;
  cut.SetTransparentColor(clBlack);

  // The cut picture replaces the shape's picture.
  TPngImage png;
  png.Assign(cut);
  if (!StoreEditedPicture(stream, png)) return;  // the shape stays as it was

  // The box moves by the cropped margin so the picture stays in place on the page. Bounds from 10
  // to 60 and 5 to 45 move it by (10, 5) and leave 50 by 40.
  Left += b.left;
  Top += b.top;
  Width = w;
  Height = h;
  // With four points the shape is now drawn by the plain stretch, and a second cut returns at
  // once.
  Po = {{0, 0}, {0, static_cast<double>(h)}, {static_cast<double>(w), static_cast<double>(h)},
        {static_cast<double>(w), 0}};
  RoundPoints();
}

}  // namespace hlxk
