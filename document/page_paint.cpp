// The page's own painting: the tracing underlay, the layers in order and the
// caption of a page that holds a costume part.  The back colour and the page
// background are drawn by the canvas before the page paints.
#include <QIODevice>
#include <cmath>

#include "document/layer.h"
#include "document/page.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "platform/canvas.h"
#include "shapes/jpeg_image.h"

namespace hlxk {

using platform::TBitmap;
using platform::TCanvas;

namespace {

// Draws the page's layers over an optional tracing picture and adds a caption when the page has a
// suit style. SetBackgroundPicture scales the picture once into UnderlayBitmap and stores its
// offset, so painting only copies it. The caption's place is kept in OrientationCaptionRect. This
// function words the direction: positive angles are right, negative left, 180 is the back, and any
// unlisted value, such as 0 or 45, reads as the front.
AnsiString FacingCaption(int orientation) {
  using namespace hlxk::literals;
  switch (orientation) {
    case 30: return "右侧30度"_gbk;
    case 60: return "右侧60度"_gbk;
    case 90: return "右侧90度"_gbk;
    case 120: return "右侧120度"_gbk;
    case 150: return "右侧150度"_gbk;
    case 180: return "背面"_gbk;
    case -30: return "左侧30度"_gbk;
    case -60: return "左侧60度"_gbk;
    case -90: return "左侧90度"_gbk;
    case -120: return "左侧120度"_gbk;
    case -150: return "左侧150度"_gbk;
    default: return "正面"_gbk;
  }
}

}  // namespace

void TP::Paint(TBitmap& bitmap, QIODevice* side_file, bool show_hidden) {
  using namespace hlxk::literals;
  ParseRawText();
  // The picture comes first so that the layers cover it. The path is the switch: once cleared, the
  // bitmap may remain but is not drawn.
  if (!UnderlayPath.empty()) PaintBackgroundPicture(bitmap);
  for (int i = 0; i < LayerCount; ++i) Layers[static_cast<size_t>(i)]->Paint(bitmap, side_file, show_hidden);
  // Emptied before the early return, so that a page without a caption does not keep the area of an
  // earlier one.
  OrientationCaptionRect.left = 0;
  OrientationCaptionRect.right = 0;
  if (suitStyle.empty()) return;

  TCanvas& c = *bitmap.Canvas;
  c.Font->Name = "宋体"_gbk;
  c.Font->SetSize(20);
  c.Font->Color = platform::clBlack;
  c.Font->Style = 0;
  // A clear brush lets the page show through behind the letters; the solid style is put back at
  // the end.
  c.Brush->Style = platform::bsClear;
  const int kind = TextToInt(suitStyle);
  const AnsiString first = PartKindCaption(kind) + suitStyleB;
  c.TextOut(4, 4, first);
  if (kind < 1000) {
    // Measured while the size 20 font is still set, because the second line is placed below the
    // first. A height of 27 puts it at y = 35.
    const int h = c.TextHeight(first);
    const AnsiString second = "身体方向:"_gbk + FacingCaption(suit_ori);
    c.Font->SetSize(12);
    c.Font->Color = platform::clBlue;
    c.TextOut(4, h + 8, second);
    const platform::TSize size = c.TextExtent(second);
    OrientationCaptionRect = TRect{4, h + 8, 4 + size.cx, h + 8 + size.cy};
  }
  c.Brush->Style = platform::bsSolid;
}

void TP::PaintLayer(TBitmap& bitmap, QIODevice* side_file, int index) {
  ParseRawText();
  if (!ValidLayer(index)) return;
  // Hidden content is shown here, since the layer was asked for by its index.
  Layers[static_cast<size_t>(index)]->Paint(bitmap, side_file, true);
}

void TP::PaintSelectionMarks(TBitmap& bitmap, bool with_frames) {
  if (HideAllSelectionMarks) return;
  TL* layer = Current();
  if (layer == nullptr) return;
  layer->PaintSelectionMarks(bitmap, with_frames);
}

void TP::SetBackgroundPicture(const TBitmap& paper, const AnsiString& path, int placement) {
  // Giving the same path again switches the picture off.
  if (path == UnderlayPath) {
    UnderlayPath.clear();
    return;
  }
  UnderlayPath = path;
  if (path.empty()) return;

  TJpegImage picture;
  if (!picture.LoadFromFile(path) || picture.Width() <= 0 || picture.Height() <= 0) return;
  const double W = paper.Width(), H = paper.Height();
  if (W <= 0 || H <= 0) return;
  // Zoom counts in tenths: 5 gives a factor of 1.5.
  const double e = 1 + TracingZoom / 10.0;
  const double sx = W * e / picture.Width();
  const double sy = H * e / picture.Height();
  int w, h;
  // The smaller scale is used so that the whole picture fits. Paper 800 by 600 with a 200 by 300
  // picture and no zoom gives scales 4 and 2, so 400 by 600, and x is 200 for placement 1, 400 for
  // 2 and otherwise 0.
  if (sx > sy) {
    w = static_cast<int>(std::floor(picture.Width() * sy));
    h = static_cast<int>(std::floor(H * e));
    const int iw = static_cast<int>(W);
    UnderlayX = placement == 1 ? (iw - w) / 2 : placement == 2 ? iw - w : 0;
    UnderlayY = (static_cast<int>(H) - h) / 2;
  } else {
    h = static_cast<int>(std::floor(picture.Height() * sx));
    w = static_cast<int>(std::floor(W * e));
    // The picture fills the width here, so placement plays no part and both offsets centre it.
    // With zoom they can be negative.
    UnderlayX = (static_cast<int>(W) - w) / 2;
    UnderlayY = (static_cast<int>(H) - h) / 2;
  }
  if (w <= 0 || h <= 0) return;
  if (!UnderlayBitmap) UnderlayBitmap = std::make_unique<TBitmap>();
  UnderlayBitmap->SetSize(w, h);
  // Shifts by tenths of the paper height: 600 and position 2 move it down by 120.
  if (TracingPosition != 0) UnderlayY += static_cast<int>(H) * TracingPosition / 10;

  TBitmap source;
  picture.AssignTo(source);
  TCanvas& c = *UnderlayBitmap->Canvas;
  if (TracingBlur >= 1 && TracingBlur <= 4) {
    // Grey 60 to 150 for levels 1 to 4. The paint mode combines it with the picture by OR, so
    // black becomes the grey and dark lines fade while white stays white.
    const int g = 30 + 30 * TracingBlur;
    c.Brush->Style = platform::bsSolid;
    c.Brush->Color = platform::RGB(g, g, g);
    c.FillRect(TRect{0, 0, w, h});
    c.CopyMode = platform::cmSrcPaint;
  } else {
    c.CopyMode = platform::cmSrcCopy;
  }
  c.StretchDraw(TRect{0, 0, w, h}, source);
  c.CopyMode = platform::cmSrcCopy;
}

void TP::PaintBackgroundPicture(TBitmap& bitmap) {
  // Nothing is drawn during playback or before a picture has been prepared.
  if (PagePlaybackRunning || !UnderlayBitmap || UnderlayBitmap->Empty()) return;
  bitmap.Canvas->Draw(UnderlayX, UnderlayY, *UnderlayBitmap);
}

}  // namespace hlxk
