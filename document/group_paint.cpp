// The element group on the page bitmap: its source (frame sequence, video,
// picture or its own shapes), the selection marks of the editor and the
// basic hit test over its shapes.
#include <cmath>

#include <QImage>

#include "document/frame_sequence.h"
#include "document/group.h"
#include "foundation/material_lookup.h"
#include "foundation/program_switches.h"
#include "platform/canvas.h"
#include "shapes/png_image.h"
#include "shapes/shape.h"
#include "shapes/shape_kinds.h"

namespace hlxk {

namespace {

// Draws a group and its editor marks on a page bitmap, and answers whether a point hits one of its
// shapes. Paint tries the frame sequence, the video, the picture and then the shapes, and the
// first source with a name ends the call. PaintSelection is a separate call that reads G_select to
// choose between the plain group frame and the edit frame, both laid out on the group box.
int Floor(double v) { return static_cast<int>(std::floor(v)); }

void Square(TCanvas& c, int x, int y) { c.Rectangle(x - 3, y - 3, x + 3, y + 3); }

TRect FloorRect(const TRectD& r) {
  return TRect{Floor(r.left), Floor(r.top), Floor(r.right), Floor(r.bottom)};
}

}  // namespace

// A group tied to a bone is left out here; a direct call of Paint still draws it.
void TG::PaintInLayer(TBitmap& bitmap, QIODevice* picture_store) {
  if (!AttachedToBone) Paint(bitmap, picture_store);
}

void TG::Paint(TBitmap& bitmap, QIODevice* picture_store) {
  if (NoPaint || (HideSelectedGroups && G_select > 0) || Deleted || G_Hide) return;
  // A named source returns even when it draws nothing, so the shapes, the box measuring and the
  // marks below are not reached.
  if (!gsc_file.empty()) {
    PaintFrameSequence(bitmap);
    return;
  }
  if (!MP4_file.empty()) {
    PaintVideo(bitmap);
    return;
  }
  if (!graph_file.empty()) {
    PaintPicture(bitmap);
    return;
  }
  if (UnitCount == 0) return;
  // The figure drawing offsets (PaintDX, PaintDY) move the parts of a
  // skeleton figure; the other shapes are drawn where they are.
  for (int i = 0; i < UnitCount; ++i) {
    if ((PaintDX != 0 || PaintDY != 0) && Unit(i)->Shape == TShapeKind::kSkeletonFigure)
      Unit(i)->DrawOffset(bitmap, picture_store, PaintDX, PaintDY);
    else
      Unit(i)->Draw(bitmap, picture_store);
  }
  PaintWeather(bitmap);  // rain or snow of the acts 下雨 and 下雪
  // The flag is set whatever UpdateBox returns, so a group without live shapes is not measured
  // again on the next paint.
  if (!BoxMeasured) {
    UpdateBox();
    BoxMeasured = true;
  }
  if (ShowCentreCross) PaintCentreCross(*bitmap.Canvas);
  if (ShowLocatePoints) PaintLocatePoints(*bitmap.Canvas);
}

void TG::PaintFrameSequence(TBitmap& bitmap) {
  if (FrameSequence && FrameSequence->IsOpen())
    FrameSequence->PaintNextFrame(*bitmap.Canvas, FloorRect(graph_rect));
}

// TG::PaintVideo and TG::PaintPicture (the sources in their display modes)
// are in group_media.cpp.

void TG::PaintSelection(TBitmap& bitmap, bool with_frame) {
  if (Deleted || G_Hide || HideSelectedGroups) return;
  for (int i = 0; i < UnitCount; ++i) Unit(i)->DrawSelection(bitmap, with_frame);
  if (!with_frame) return;
  // State 2 gets no frame here, only what the shapes draw for themselves.
  if (G_select == 1)
    PaintGroupFrame(*bitmap.Canvas);
  else if (G_select == 3)
    PaintEditFrame(*bitmap.Canvas);
}

void TG::PaintGroupFrame(TCanvas& c) const {
  const int x = BoxLeft(), y = BoxTop(), w = BoxWidth(), h = BoxHeight();
  c.Pen->Color = clBlue;
  c.Pen->Width = 1;
  c.Pen->Style = psSolid;
  c.MoveTo(x, y);
  c.LineTo(x + w, y);
  c.LineTo(x + w, y + h);
  c.LineTo(x, y + h);
  c.LineTo(x, y);
  c.Brush->Color = clBlue;
  c.Brush->Style = bsSolid;
  Square(c, x, y);
  Square(c, x + w, y);
  Square(c, x + w, y + h);
  Square(c, x, y + h);
}

void TG::PaintEditFrame(TCanvas& c) const {
  const int x = BoxLeft(), y = BoxTop(), w = BoxWidth(), h = BoxHeight();
  const TPoint pivot = Pivot();
  const int cx = pivot.x, cy = pivot.y;
  c.Pen->Color = clBlack;
  c.Pen->Width = 1;
  c.Pen->Style = psSolid;
  c.Brush->Color = clWhite;
  c.Brush->Style = bsSolid;
  // The side handles follow the pivot, not the middle of the box: with the pivot at 30,40 and the
  // box at 0,0 the top one sits at 30,0.
  for (TPoint p : {TPoint{x, y}, TPoint{x, y + h}, TPoint{x + w, y}, TPoint{x + w, y + h},
                   TPoint{x, cy}, TPoint{cx, y}, TPoint{x + w, cy}, TPoint{cx, y + h}}) {
    c.MoveTo(cx, cy);
    c.LineTo(p.x, p.y);
  }
  c.Pen->Color = clRed;
  c.Brush->Color = clRed;
  for (TPoint p : {TPoint{x, y}, TPoint{x + w, y}, TPoint{x + w, y + h}, TPoint{x, y + h},
                   TPoint{x, cy}, TPoint{cx, y}, TPoint{x + w, cy}, TPoint{cx, y + h}})
    Square(c, p.x, p.y);
  c.Pen->Color = clBlack;
  c.Brush->Color = clWhite;
  // The outline is shifted in a local copy; its point 12,12 lands on the pivot.
  TmyPo moved = PivotOutline();
  for (TPoint& p : moved) {
    p.x += cx - 12;
    p.y += cy - 12;
  }
  c.Polygon(moved);
  c.Brush->Color = clBlack;
  c.Ellipse(cx - 5, cy - 5, cx + 4, cy + 4);
}

void TG::PaintCentreCross(TCanvas& c) const {
  const int x = BoxLeft(), y = BoxTop(), w = BoxWidth(), h = BoxHeight();
  c.Pen->Color = clRed;
  c.Pen->Width = 1;
  c.Pen->Style = psDot;
  const int mx = x + Floor(BoxW / 2);
  const int my = y + Floor(BoxH / 2);
  c.MoveTo(mx, y);
  c.LineTo(mx, y + h);
  c.MoveTo(x, my);
  c.LineTo(x + w, my);
  // The canvas belongs to the caller, so the dotted style is taken back; the red colour stays.
  c.Pen->Style = psSolid;
}

bool TG::HitTest(int x, int y) {
  if (Deleted || G_Hide) return false;
  bool hit = false;
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    if (u->deleted) continue;
    // A shape in state 2 is hit within 10 pixels around its box: Left 100 and Width 50 accept x
    // from 90 to 160.
    const bool h = (u->select == 2)
                       ? (x >= u->Left - 10 && x <= u->Left + u->Width + 10 &&
                          y >= u->Top - 10 && y <= u->Top + u->Height + 10)
                       : u->ContainsPoint(x, y);
    hit = hit || h;
  }
  return hit;
}

}  // namespace hlxk
