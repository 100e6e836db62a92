/*
 * Lays a crop window, a watermark or a subtitle over a still frame and lets the pointer adjust it.
 * The frame is fitted onto Paper as FrameRect, and the layout methods place Selection on it, in
 * paper pixels. Press picks a grip, and each Move during the drag changes Selection and repaints.
 * CropTenths and VideoSelection turn Selection back into tenths of the frame or pixels of the
 * frame picture. For a subtitle the size flows the other way: drawing measures the text, and
 * Redraw derives the selection's right and bottom from that.
 */
#include "media/video_overlay.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/file_io.h"
#include "platform/paths.h"
#include "shapes/bitmap_transforms.h"
#include "shapes/shape_text_draw.h"
#include "shapes/symbol_drawing.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// Taken off the box as a whole, so about 8 pixels stay free on each side.
constexpr int kFrameMargin = 16;
constexpr int kGripSquare = 10;
const TColor kPaperGrey = platform::RGB(180, 180, 180);
// One step off pure black: SaveSubtitlePicture makes exact black transparent, and a shadow of
// 0,0,0 would vanish from the PNG.
const TColor kShadowBlack = platform::RGB(1, 1, 1);

// Turns the picture as its orientation metadata says and drops any alpha channel. When it cannot
// be read, `into` is left as it was.
bool LoadPicture(const AnsiString& path, TBitmap& into) {
  QImageReader reader(platform::ModelToQPath(path));
  reader.setAutoTransform(true);
  const QImage image = reader.read();
  if (image.isNull()) return false;
  into.SetImage(image.convertToFormat(QImage::Format_RGB32));
  return true;
}

int Width(const TRect& r) { return r.right - r.left; }
int Height(const TRect& r) { return r.bottom - r.top; }

}  // namespace

TVideoOverlay::TVideoOverlay() : SubtitleFont("宋体"_gbk) {}

bool TVideoOverlay::LoadFrame(const AnsiString& path) { return LoadPicture(path, FramePicture); }

// Loads into a new bitmap first, so a failed load keeps the previous watermark and its path.
bool TVideoOverlay::LoadWatermark(const AnsiString& path) {
  auto picture = std::make_unique<TBitmap>();
  if (!LoadPicture(path, *picture)) return false;
  WatermarkPicture = std::move(picture);
  WatermarkFile = path;
  return true;
}

// At least 1 by 1. FrameRect and Selection still belong to the old size until LayoutFrame or
// LayoutOverlay runs.
void TVideoOverlay::SetPaperSize(int width, int height) {
  Paper.SetSize(std::max(1, width), std::max(1, height));
}

void TVideoOverlay::FitFrame() {
  const int boxW = Paper.Width(), boxH = Paper.Height();
  const platform::TSize fit =
      ShrinkToFit(FramePicture.Width(), FramePicture.Height(), boxW - kFrameMargin, boxH - kFrameMargin);
  const int left = (boxW - fit.cx) / 2, top = (boxH - fit.cy) / 2;
  FrameRect = {left, top, left + fit.cx, top + fit.cy};
}

// Selects the whole frame, the starting state for a crop.
void TVideoOverlay::LayoutFrame() {
  FitFrame();
  Selection = FrameRect;
  Redraw();
}

// Puts the selection at the frame's top left corner in the watermark's size, scaled like the
// frame: at half scale a watermark 201 wide gets 100. In subtitle mode the right and bottom set
// here are replaced during Redraw.
void TVideoOverlay::LayoutOverlay() {
  FitFrame();
  const double sx = FramePicture.Width() > 0 ? double(Width(FrameRect)) / FramePicture.Width() : 1;
  const double sy = FramePicture.Height() > 0 ? double(Height(FrameRect)) / FramePicture.Height() : 1;
  const TBitmap& sized = WatermarkPicture ? *WatermarkPicture : Scratch;
  Selection = {FrameRect.left, FrameRect.top, FrameRect.left + int(std::floor(sx * sized.Width())),
               FrameRect.top + int(std::floor(sy * sized.Height()))};
  Redraw();
}

// Paper pixels per pixel of the frame picture, taken from the widths; 1 while no frame is loaded,
// so that callers can divide by it.
double TVideoOverlay::Scale() const {
  return FramePicture.Width() > 0 ? double(Width(FrameRect)) / FramePicture.Width() : 1;
}

void TVideoOverlay::Redraw() {
  FillBitmap(Paper, kPaperGrey);
  TCanvas& c = *Paper.Canvas;
  switch (OverlayMode) {
    case kCrop:
      c.Brush->Style = platform::bsSolid;
      c.Brush->Color = platform::clBlack;
      // The painting below combines bits by OR: over black the frame keeps its colours, over the
      // grey it gets lighter (100 becomes 244).
      c.FillRect(Selection);
      // Outside the selection the frame is washed out on the grey.
      c.CopyMode = platform::cmSrcPaint;
      c.StretchDraw(FrameRect, FramePicture);
      // Back to plain copying, as the canvas keeps its mode for later drawing.
      c.CopyMode = platform::cmSrcCopy;
      break;
    case kWatermark:
      c.StretchDraw(FrameRect, FramePicture);
      if (WatermarkPicture) c.StretchDraw(Selection, *WatermarkPicture);
      break;
    default: {
      // The text is drawn on a copy at the picture's own size and shrunk along with it, so the
      // preview keeps the true proportions. At scale 0.5, a selection 100 paper pixels into the
      // frame puts the text at 200, and a text 300 wide selects 150.
      Scratch.Assign(FramePicture);
      const double x = Scale();
      DrawSubtitle(Scratch, int(std::floor((Selection.left - FrameRect.left) / x)),
                   int(std::floor((Selection.top - FrameRect.top) / x)));
      Selection.right = Selection.left + int(std::floor(x * TextExtent.cx));
      Selection.bottom = Selection.top + int(std::floor(x * TextExtent.cy));
      c.StretchDraw(FrameRect, Scratch);
      break;
    }
  }
  c.Pen->Color = platform::clBlack;
  c.Pen->Width = 1;
  // No fill, so the outline leaves the picture under it visible.
  c.Brush->Style = platform::bsClear;
  c.Rectangle(Selection);
  c.Brush->Style = platform::bsSolid;
  c.Brush->Color = platform::clBlack;
  const int h = kGripSquare / 2;
  for (const auto& [x, y] : {std::pair{Selection.left, Selection.top}, {Selection.right, Selection.top},
                             {Selection.right, Selection.bottom}, {Selection.left, Selection.bottom}})
    c.FillRect({x - h, y - h, x + h, y + h});
}

// Corners are 1 to 4 clockwise from the top left, sides 5 to 8 from the left clockwise. The first
// match wins, so the inside is tried last.
int TVideoOverlay::GripAt(int x, int y) const {
  const int l = Selection.left, t = Selection.top, r = Selection.right, b = Selection.bottom;
  const auto near = [](int a, int v, int d) { return std::abs(a - v) <= d; };
  int grip = kNoGrip;
  if (near(x, l, 5) && near(y, t, 3))
    grip = 1;
  else if (near(x, r, 5) && near(y, t, 5))
    grip = 2;
  else if (near(x, r, 5) && near(y, b, 5))
    grip = 3;
  else if (near(x, l, 5) && near(y, b, 5))
    grip = 4;
  else if (near(x, l, 5) && y > t + 5 && y < b - 5)
    grip = 5;
  else if (x > l + 5 && x < r - 5 && near(y, t, 5))
    grip = 6;
  else if (near(x, r, 5) && y > t + 5 && y < b - 5)
    grip = 7;
  else if (x > l + 5 && x < r - 5 && near(y, b, 5))
    grip = 8;
  else if (x > l && x < r && y >= t && y <= b)
    grip = kInside;
  // A subtitle can only be moved as a whole, since its size follows from its text. This relies on
  // kInside being greater than 8.
  if (OverlayMode == kSubtitle && grip <= 8) return kNoGrip;
  return grip;
}

// The grip is chosen once here and kept for the whole drag, even when the pointer later leaves it.
void TVideoOverlay::Press(int x, int y) {
  grip_ = GripAt(x, y);
  dragging_ = true;
  lastX_ = x;
  lastY_ = y;
}

void TVideoOverlay::Move(int x, int y) {
  if (!dragging_) return;
  const int dx = x - lastX_, dy = y - lastY_;
  if (OverlayMode == kCrop)
    MoveCrop(grip_, x, y, dx, dy);
  else if (OverlayMode == kWatermark)
    MoveWatermark(grip_, x, y, dx, dy);
  else if (grip_ == kInside)
    MoveAll(dx, dy);
  // The next step is measured from here, so dx and dy are never counted twice.
  lastX_ = x;
  lastY_ = y;
  Redraw();
}

// Keeps the size and sets no limit at the frame's border, so VideoSelection can give negative
// positions.
void TVideoOverlay::MoveAll(int dx, int dy) {
  Selection = {Selection.left + dx, Selection.top + dy, Selection.right + dx, Selection.bottom + dy};
}

// Corner grips take the pointer's position, side grips add the step since the last move. With a
// frame from 8 to 408, a left edge dragged to 58 puts the right one at 358.
void TVideoOverlay::MoveCrop(int grip, int x, int y, int dx, int dy) {
  const TRect& f = FrameRect;
  const int hw = Width(f) / 2, hh = Height(f) / 2;
  TRect& s = Selection;
  // Each moved edge stays between the frame's border and its centre; the
  // opposite one mirrors it, so the window stays centred.
  const auto setLeft = [&](int v) {
    s.left = std::clamp(v, f.left, f.left + hw);
    s.right = f.right + f.left - s.left;
  };
  const auto setRight = [&](int v) {
    s.right = std::clamp(v, f.right - hw, f.right);
    s.left = f.right + f.left - s.right;
  };
  const auto setTop = [&](int v) {
    s.top = std::clamp(v, f.top, f.top + hh);
    s.bottom = f.bottom + f.top - s.top;
  };
  const auto setBottom = [&](int v) {
    s.bottom = std::clamp(v, f.bottom - hh, f.bottom);
    s.top = f.bottom + f.top - s.bottom;
  };
  switch (grip) {
    case 1: setLeft(x), setTop(y); break;
    case 2: setRight(x), setTop(y); break;
    case 3: setRight(x), setBottom(y); break;
    case 4: setLeft(x), setBottom(y); break;
    case 5: setLeft(s.left + dx); break;
    case 6: setTop(s.top + dy); break;
    case 7: setRight(s.right + dx); break;
    case 8: setBottom(s.bottom + dy); break;
    default: break;
  }
}

// Unlike in a crop, the opposite edge stays where it is, and the proportions are free. Moved edges
// are held within the frame.
void TVideoOverlay::MoveWatermark(int grip, int x, int y, int dx, int dy) {
  const TRect& f = FrameRect;
  TRect& s = Selection;
  const auto setX = [&](int& edge, int v) { edge = std::clamp(v, f.left, f.right); };
  const auto setY = [&](int& edge, int v) { edge = std::clamp(v, f.top, f.bottom); };
  switch (grip) {
    case 1: setX(s.left, x), setY(s.top, y); break;
    case 2: setX(s.right, x), setY(s.top, y); break;
    case 3: setX(s.right, x), setY(s.bottom, y); break;
    case 4: setX(s.left, x), setY(s.bottom, y); break;
    case 5: setX(s.left, s.left + dx); break;
    case 6: setY(s.top, s.top + dy); break;
    case 7: setX(s.right, s.right + dx); break;
    case 8: setY(s.bottom, s.bottom + dy); break;
    case kInside: MoveAll(dx, dy); break;
    default: break;
  }
}

// Rounded down and kept within 1 to 10: 300 of 400 pixels is 7.5 and gives 7. With an empty frame
// it returns false and leaves both outputs alone.
bool TVideoOverlay::CropTenths(int& width, int& height) const {
  const int fw = Width(FrameRect), fh = Height(FrameRect);
  if (fw <= 0 || fh <= 0) return false;
  width = std::clamp(int(std::floor(double(Width(Selection)) / fw * 10)), 1, 10);
  height = std::clamp(int(std::floor(double(Height(Selection)) / fh * 10)), 1, 10);
  return true;
}

// The selection in pixels of the frame picture. Position and size are rounded down separately, and
// both axes use the horizontal scale.
TRect TVideoOverlay::VideoSelection() const {
  const double x = Scale();
  const int left = int(std::floor((Selection.left - FrameRect.left) / x));
  const int top = int(std::floor((Selection.top - FrameRect.top) / x));
  return {left, top, left + int(std::floor(Width(Selection) / x)), top + int(std::floor(Height(Selection) / x))};
}

// Draws at (a, b) in the bitmap's own pixels and leaves the measured size, shadow included, in
// TextExtent for Redraw and SaveSubtitlePicture.
void TVideoOverlay::DrawSubtitle(TBitmap& bitmap, int a, int b) {
  TCanvas& c = *bitmap.Canvas;
  c.Font->Name = SubtitleFont;
  c.Font->SetSize(SubtitleSize);
  c.Font->Style = SubtitleBold ? platform::TFontStyles(platform::fsBold) : 0u;
  c.Brush->Style = platform::bsClear;
  const int d = ShadowDistance;
  platform::TSize extent{0, 0};
  if (SubtitleVertical) {
    // The shadow goes first so that the text lies over it.
    if (d > 0) {
      c.Font->Color = kShadowBlack;
      DrawVerticalText(c, a + d, b + d, extent, SubtitleText, 3 + d);
    }
    c.Font->Color = SubtitleColour;
    DrawVerticalText(c, a, b, extent, SubtitleText, 3 + d);
  } else {
    if (d > 0) {
      c.Font->Color = kShadowBlack;
      c.TextOut(a + d, b + d, SubtitleText);
    }
    c.Font->Color = SubtitleColour;
    c.TextOut(a, b, SubtitleText);
    extent = c.TextExtent(SubtitleText);
  }
  c.Brush->Style = platform::bsSolid;
  if (d > 0) extent = {extent.cx + d, extent.cy + d};
  TextExtent = extent;
}

// The picture's size comes from the TextExtent of the last drawing, so the current text must have
// been drawn once before, as Redraw does in subtitle mode.
bool TVideoOverlay::SaveSubtitlePicture(const AnsiString& path) {
  TBitmap picture(TextExtent.cx + 20, TextExtent.cy + 20);
  FillBitmap(picture, platform::clBlack);
  DrawSubtitle(picture, 0, 0);
  QImage image = picture.Image().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if ((row[x] & 0xFFFFFF) == 0) row[x] = 0;
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // Encoded in memory first, so a failed encoding never touches the target file.
  if (!image.save(&buffer, "PNG")) return false;
  return bool(platform::WriteWholeFile(path, std::string_view(bytes.constData(), size_t(bytes.size()))));
}

}  // namespace hlxk
