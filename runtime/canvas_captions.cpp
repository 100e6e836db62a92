/*
 * Draws a red cross on a bitmap and keeps the one runtime pointer that AttachRuntime sets and
 * AttachedRuntime returns.
 */
#include "runtime/canvas_captions.h"

namespace hlxk {

namespace {
// Not owned: attaching replaces the pointer without deleting the previous runtime, and null means
// that none is attached.
TRuntimeCanvas* g_attached = nullptr;
}  // namespace

void DrawTargetCrossAt(TBitmap& picture, TPoint point) {
  if (picture.Empty()) return;
  platform::TCanvas& c = *picture.Canvas;
  c.Pen->Style = platform::psSolid;
  c.Pen->Mode = platform::pmCopy;
  c.Pen->Color = platform::RGB(255, 0, 0);
  c.Pen->Width = 3;
  const int x = point.x, y = point.y;
  c.MoveTo(x - 30, y);
  c.LineTo(x + 30, y);
  c.MoveTo(x, y - 30);
  c.LineTo(x, y + 30);
  c.Pen->Width = 1;
}

void TRuntimeCanvas::DrawTargetCross(TBitmap& picture) {
  if (TargetMarkerOn) DrawTargetCrossAt(picture, TargetPoint);
}

TRuntimeCanvas* AttachedRuntime() { return g_attached; }

void AttachRuntime(TRuntimeCanvas* runtime) { g_attached = runtime; }

}  // namespace hlxk
