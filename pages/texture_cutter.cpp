/*
 * Holds an RGB32 picture, a cut rectangle in its pixels and the piece copied out of it.
 * TakePicture, SetCut, Arrow and Release end in CutPiece, while Press and Move touch only the drag
 * state and the rectangle, so the piece lags behind during a drag. BlendEdges and PaintPixel
 * change the piece alone, never the picture.
 */
#include "pages/texture_cutter.h"

#include <QPainter>
#include <algorithm>

#include "foundation/selection_zones.h"
#include "platform/paths.h"
#include "shapes/jpeg_image.h"
#include "shapes/pixel_effects.h"
#include "shapes/png_image.h"

namespace hlxk {

using platform::TBitmap;
using platform::TColor;

bool TTextureCutter::TakePicture(const QImage& picture) {
  if (picture.isNull()) return false;
  picture_ = picture.convertToFormat(QImage::Format_RGB32);
  const int w = std::min(60, picture_.width()), h = std::min(60, picture_.height());
  // A 101 x 40 picture gives w = 60 and h = 40, then l = (101 - 60) / 2 = 20 and t = 0, so the cut
  // is {20, 0, 80, 40}.
  const int l = (picture_.width() - w) / 2, t = (picture_.height() - h) / 2;
  cut_ = {l, t, l + w, t + h};
  CutPiece();
  return true;
}

void TTextureCutter::SetCut(const TRect& r) {
  cut_ = r;
  CutPiece();
}

void TTextureCutter::SelectAll() { SetCut({0, 0, picture_.width(), picture_.height()}); }

void TTextureCutter::Arrow(int dx, int dy, bool resize) {
  if (resize) {
    cut_.right += dx;
    cut_.bottom += dy;
  } else {
    cut_ = {cut_.left + dx, cut_.top + dy, cut_.right + dx, cut_.bottom + dy};
  }
  CutPiece();
}

int TTextureCutter::ZoneAt(int x, int y) const { return SelectionZoneAt(cut_, x, y); }

void TTextureCutter::Press(int x, int y) {
  dragging_ = true;
  zone_ = ZoneAt(x, y);
  last_ = {x, y};
}

bool TTextureCutter::Move(int x, int y) {
  if (!dragging_ || zone_ == 0) return false;
  DragSelectionZone(cut_, zone_, {x, y}, x - last_.x, y - last_.y);
  last_ = {x, y};
  return true;
}

void TTextureCutter::Release() {
  // A release without a press must not cut again, as that would throw away painted or blended
  // pixels.
  if (!dragging_) return;
  dragging_ = false;
  CutPiece();
}

void TTextureCutter::CutPiece() {
  const TRect r = NormalisedRect(cut_);
  const int w = r.right - r.left, h = r.bottom - r.top;
  pieceEmpty_ = picture_.isNull() || w <= 0 || h <= 0;
  if (pieceEmpty_) {
    // The placeholder is 1 x 1, not 0 x 0, so its size alone looks like a real piece; pieceEmpty_
    // is what makes HasPiece false.
    piece_.SetSize(1, 1);
    return;
  }
  // The rectangle's pixels; those beyond the picture stay black.
  QImage piece(w, h, QImage::Format_RGB32);
  piece.fill(Qt::black);
  QPainter painter(&piece);
  painter.drawImage(QPoint(0, 0), picture_, QRect(r.left, r.top, w, h));
  painter.end();
  piece_.SetImage(piece);
  piece_.SetTransparentColor(platform::clBlack);
  piece_.Transparent = true;
}

void TTextureCutter::BlendEdges() {
  if (HasPiece()) SmoothBorders(piece_);
}

int TTextureCutter::DrawTiles(TBitmap& preview, TColor face) const {
  preview.Canvas->Brush->Style = platform::bsSolid;
  preview.Canvas->Brush->Color = face;
  preview.Canvas->FillRect({0, 0, preview.Width(), preview.Height()});
  if (!HasPiece()) return 0;
  const int pw = piece_.Width(), ph = piece_.Height();
  // A 100-pixel preview and a 30-pixel piece give 100 / 30 + 1 = 4 columns, the last one cut off.
  // With a 50-pixel piece the third column starts at 100, outside the preview, yet still counts in
  // the result.
  const int columns = preview.Width() / pw + 1, rows = preview.Height() / ph + 1;
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < columns; ++i) preview.Canvas->Draw(i * pw, j * ph, piece_);
  return columns * rows;
}

QImage TTextureCutter::PictureWithCut() const {
  QImage shown = picture_.copy();
  if (shown.isNull()) return shown;
  QPainter painter(&shown);
  painter.setPen(Qt::black);
  painter.setBrush(Qt::NoBrush);
  const TRect r = cut_;
  // A QRect built from two points includes the second one, so the minus one keeps its width at
  // right - left.
  painter.drawRect(QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)));
  for (const QPoint corner : {QPoint(r.left, r.top), QPoint(r.right, r.top), QPoint(r.right, r.bottom),
                              QPoint(r.left, r.bottom)})
    painter.fillRect(corner.x() - 5, corner.y() - 5, 10, 10, Qt::black);
  return shown;
}

double TTextureCutter::EnlargedFactor(int pieceWidth, int pieceHeight, int areaWidth, int areaHeight) {
  // A 300 x 100 piece in a 160 x 110 area gives 300 / 150 = 2 and 100 / 100 = 1, so the factor is
  // 2. The floor of 1 prevents division by zero in a tiny area.
  const double fx = double(pieceWidth) / std::max(1, areaWidth - 10);
  const double fy = double(pieceHeight) / std::max(1, areaHeight - 10);
  return std::max(fx, fy);
}

bool TTextureCutter::PiecePixelAt(int x, int y, int shownWidth, int shownHeight, TPoint& pixel) const {
  // Negative points are refused before the division, because int() cuts towards zero and would
  // turn -0.5 into pixel 0.
  if (!HasPiece() || shownWidth <= 0 || shownHeight <= 0 || x < 0 || y < 0) return false;
  const double sx = double(shownWidth) / piece_.Width(), sy = double(shownHeight) / piece_.Height();
  pixel = {int(x / sx), int(y / sy)};
  return pixel.x >= 0 && pixel.y >= 0 && pixel.x < piece_.Width() && pixel.y < piece_.Height();
}

bool TTextureCutter::PaintPixel(TPoint pixel, TColor colour) {
  if (!HasPiece() || pixel.x < 0 || pixel.y < 0 || pixel.x >= piece_.Width() || pixel.y >= piece_.Height())
    return false;
  piece_.Canvas->SetPixel(pixel.x, pixel.y, colour);
  return true;
}

TColor TTextureCutter::PixelColour(TPoint pixel) const { return piece_.Canvas->Pixels(pixel.x, pixel.y); }

bool TTextureCutter::SavePiece(const AnsiString& path) const {
  if (!HasPiece()) return false;
  const AnsiString ext = platform::ExtractFileExt(path);
  if (ext == ".jpg" || ext == ".JPG" || ext == ".jpeg") {
    TJpegImage jpeg;
    jpeg.Assign(piece_);
    return jpeg.SaveToFile(path);
  }
  TPngImage png;
  png.Assign(piece_);
  png.Transparent = true;
  png.TransparentColor = platform::clBlack;
  return png.SaveToFile(path);
}

}  // namespace hlxk
