// The face editor's tracing picture: a picture behind the figure in a
// frame that is moved, resized, turned, zoomed and cropped.  It is never
// written into the figure text.
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "chartools/face_editor.h"
#include "platform/ui_services.h"
#include "shapes/bitmap_transforms.h"
#include "shapes/picture_loading.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {
// Returns true when there is no picture, after telling the user, so a caller can simply leave on
// true.
bool SayNoPicture(const TFaceEditor& editor) {
  if (editor.HasTracePicture()) return false;
  platform::Ui().ShowMessage("没有底图"_gbk, "提示"_gbk, platform::kMsgOk);
  return true;
}
}  // namespace

// Corners are 1 to 4 clockwise from top left, then left 5, top 6, right 7, bottom 8, inside 9 and
// -1 for a miss; DragTraceFrame takes the same codes. The inside test must stay last because it
// overlaps the inner half of the edge bands: in a frame 10, 10, 110, 110 the point (60, 12) is on
// the top edge, 6, though it also lies inside.
int TFaceEditor::FrameCodeAt(int l, int t, int r, int b, int x, int y) {
  if (std::abs(x - l) <= 5 && std::abs(y - t) <= 3) return 1;
  if (std::abs(x - r) <= 5 && y >= t - 5 && y <= t + 5) return 2;
  if (std::abs(x - r) <= 5 && std::abs(y - b) <= 5) return 3;
  if (std::abs(x - l) <= 5 && std::abs(y - b) <= 5) return 4;
  if (std::abs(x - l) <= 5 && y > t + 5 && y < b - 5) return 5;
  if (x > l + 5 && x < r - 5 && y >= t - 5 && y <= t + 5) return 6;
  if (std::abs(x - r) <= 5 && y > t + 5 && y < b - 5) return 7;
  if (x > l + 5 && x < r - 5 && std::abs(y - b) <= 5) return 8;
  if (x > l && x < r && y >= t && y <= b) return 9;
  return -1;
}

// The frame follows the canvas, not the picture's proportions: n = 10 on a 200 by 100 canvas gives
// 10, 10, 190, 90.
void TFaceEditor::InsetTrace(int n) {
  TraceRect = TRect{n, n, CanvasWidth() - n, CanvasHeight() - n};
  TraceShown = true;
  TraceEditMode = true;
  RedrawCanvas();
}

bool TFaceEditor::LoadTracePicture(const AnsiString& file) {
  // Loading into a local first means a failed read leaves the present picture and its frame as
  // they were.
  auto picture = std::make_unique<TBitmap>();
  if (!LoadImageAsBitmap(*picture, file) || picture->Empty()) {
    platform::Ui().ShowMessage("图片读取失败"_gbk, "提示"_gbk, platform::kMsgOk);
    return false;
  }
  TracePicture = std::move(picture);
  InsetTrace(10);
  return true;
}

void TFaceEditor::SetTracePicture(const QImage& picture) {
  if (picture.isNull()) return;
  TracePicture = std::make_unique<TBitmap>(picture.width(), picture.height());
  TracePicture->Canvas->DrawImage(0, 0, picture);
  InsetTrace(10);
}

void TFaceEditor::CanvasAsTracePicture() {
  TracePicture = std::make_unique<TBitmap>();
  TracePicture->Assign(Canvas());
  // With no inset the frame covers the canvas exactly, so the picture is placed at its own size.
  InsetTrace(0);
}

bool TFaceEditor::ToggleTraceEdit() {
  if (SayNoPicture(*this)) return false;
  // Selection and grid mode are cleared on leaving edit mode as well as on entering it.
  DeselectAll();
  GridMode = 0;
  TraceEditMode = !TraceEditMode;
  RedrawCanvas();
  return true;
}

bool TFaceEditor::ToggleTraceShown() {
  if (SayNoPicture(*this)) return false;
  TraceShown = !TraceShown;
  RedrawCanvas();
  return true;
}

bool TFaceEditor::RemoveTracePicture() {
  if (SayNoPicture(*this)) return false;
  TracePicture.reset();
  TraceShown = false;
  TraceEditMode = false;
  RedrawCanvas();
  return true;
}

void TFaceEditor::DrawTracePicture(TCanvas& c) {
  if (!TraceShown || !TracePicture) return;
  c.StretchDraw(TraceRect, *TracePicture);
  if (!TraceEditMode) return;
  const int colour = 245 | (39 << 8) | (24 << 16);
  c.Pen->Width = 1;
  c.Pen->Color = colour;
  // A clear brush leaves the picture visible inside the outline; the handles below need the solid
  // one again.
  c.Brush->Style = platform::bsClear;
  c.Rectangle(TraceRect);
  c.Brush->Style = platform::bsSolid;
  c.Brush->Color = colour;
  const TRect& r = TraceRect;
  for (const TPoint p : {TPoint{r.left, r.top}, TPoint{r.right, r.top}, TPoint{r.right, r.bottom},
                         TPoint{r.left, r.bottom}})
    c.FillRect(TRect{p.x - 5, p.y - 5, p.x + 5, p.y + 5});
}

// Edges jump to the pointer, but a move adds x - px and y - py to the frame, so px, py must be the
// last point already handled or the shift is counted twice. The caller has to redraw.
void TFaceEditor::DragTraceFrame(int code, int x, int y, int px, int py) {
  TRect& r = TraceRect;
  switch (code) {
    case 1: r.left = x; r.top = y; break;
    case 2: r.right = x; r.top = y; break;
    case 3: r.right = x; r.bottom = y; break;
    case 4: r.left = x; r.bottom = y; break;
    case 5: r.left = x; break;
    case 6: r.top = y; break;
    case 7: r.right = x; break;
    case 8: r.bottom = y; break;
    case 9:
      r.left += x - px;
      r.right += x - px;
      r.top += y - py;
      r.bottom += y - py;
      break;
    default: break;
  }
}

void TFaceEditor::ZoomTraceFrame(bool down) {
  TRect& r = TraceRect;
  // Only shrinking has a limit.
  if (!down && (r.right - r.left < 20 || r.bottom - r.top < 20)) return;
  const double f = down ? 1.1 : 0.9;
  const int w = static_cast<int>(std::floor((r.right - r.left) * f));
  const int h = static_cast<int>(std::floor((r.bottom - r.top) * f));
  const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
  // Halving in whole numbers can lose a pixel: 0, 0, 100, 50 enlarged is 110 by 55 about (50, 25),
  // giving -5, -2, 105, 52, which is 54 high.
  r = TRect{cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2};
  RedrawCanvas();
}

void TFaceEditor::RotateTracePicture(double degrees) {
  if (!TracePicture) return;
  // Each turn starts from the picture already turned, so angles add up; a null result keeps the
  // old one. The frame is unchanged, and the turned picture is stretched into it.
  if (std::unique_ptr<TBitmap> turned = RotateBitmap(*TracePicture, degrees)) TracePicture = std::move(turned);
  RedrawCanvas();
}

void TFaceEditor::CropTracePicture() {
  if (!TracePicture) return;
  // The picture as it stands in its frame, on the canvas alone.
  TBitmap shown(CanvasWidth(), CanvasHeight());
  shown.Canvas->Brush->Color = platform::clWhite;
  shown.Canvas->FillRect(TRect{0, 0, CanvasWidth(), CanvasHeight()});
  // This must use the old frame, before it is reset below. Whatever falls off the canvas is lost,
  // and uncovered canvas becomes white in the new picture.
  shown.Canvas->StretchDraw(TraceRect, *TracePicture);
  TraceRect = TRect{10, 10, CanvasWidth() - 10, CanvasHeight() - 10};
  // The size matches the new frame, so the kept part is drawn unscaled in the same place; the
  // floor of 1 covers canvases of 20 pixels or less.
  const int w = std::max(1, CanvasWidth() - 20), h = std::max(1, CanvasHeight() - 20);
  auto cropped = std::make_unique<TBitmap>(w, h);
  cropped->Canvas->CopyRect(TRect{0, 0, w, h}, *shown.Canvas, TraceRect);
  TracePicture = std::move(cropped);
  RedrawCanvas();
}

}  // namespace hlxk
