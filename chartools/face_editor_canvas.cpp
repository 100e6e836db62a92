// The face editor's canvas: painting, hit codes, the mouse, the wheel and
// the keys, the brush, the locator grid, fitting and the colour commands.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "chartools/face_editor.h"
#include "foundation/text_helpers.h"
#include "platform/ui_services.h"
#include "shapes/bitmap_transforms.h"
#include "shapes/colour_math.h"
#include "shapes/geometry.h"
#include "shapes/shape.h"
#include "shapes/shape_kinds.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {
// Colours hold red in the low byte, green in the next and blue in the third, so Red(255) is 255
// and Blue(255) is 0. The masks drop whatever stands above the third byte.
int Red(int c) { return c & 255; }
int Green(int c) { return (c >> 8) & 255; }
int Blue(int c) { return (c >> 16) & 255; }
// Does not mask its arguments: a channel above 255 or below 0 would spill into its neighbours, so
// callers keep each one within 0 to 255, as StepGauge does with its clamp.
int Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// "12,34" gives (12, 34); a text without a comma gives (0, 0) instead of failing.
TPoint ParsePoint(std::string_view text) {
  const size_t comma = text.find(',');
  if (comma == std::string_view::npos) return {0, 0};
  return {TextToInt(text.substr(0, comma)), TextToInt(text.substr(comma + 1))};
}

// The three points "a;m;b" of a stroke entry.
void EntryPoints(const AnsiString& entry, TPoint& a, TPoint& m, TPoint& b) {
  // Needs both semicolons. The first entry of a stroke is a single "x,y" without any, so it has to
  // be read with ParsePoint and must not come here.
  const size_t s1 = entry.find(';');
  const size_t s2 = entry.find(';', s1 + 1);
  a = ParsePoint(std::string_view(entry).substr(0, s1));
  m = ParsePoint(std::string_view(entry).substr(s1 + 1, s2 - s1 - 1));
  b = ParsePoint(std::string_view(entry).substr(s2 + 1));
}

// Writes the form that ParsePoint reads back; the entries of StrokePoints rely on the two
// matching.
AnsiString PointText(TPoint p) { return IntToText(p.x) + "," + IntToText(p.y); }
}  // namespace

// --- Canvas and painting -------------------------------------------------------------

void TFaceEditor::SetCanvasSize(int width, int height) {
  // The lower limit of 16 keeps the picture from being empty and keeps FitToCanvas from dividing
  // by a zero width or height.
  width = std::max(width, 16);
  height = std::max(height, 16);
  canvas_.SetSize(width, height);
  // Placed once, so a later change of the canvas size leaves the grid where the user dragged it. A
  // first canvas of 1000 by 800 puts the default grid at left (1000 - 400) / 2 = 300 and top (800
  // - 450) / 2 = 175.
  if (!gridPlaced_) {
    GridLeft = (width - GridWidth) / 2;
    GridTop = (height - GridHeight) / 2;
    gridPlaced_ = true;
  }
  RedrawCanvas();
}

void TFaceEditor::DrawTraceText(TBitmap& bitmap) {
  if (TraceText.empty()) return;
  TCanvas& c = *bitmap.Canvas;
  c.Font->Name = TraceFont.empty() ? platform::TFont::DefaultName() : TraceFont;
  c.Font->SetSize(300);
  c.Font->Color = Rgb(208, 164, 99);
  // A clear brush lets the white canvas show between the strokes of the text. The solid style is
  // put back at the end because the painting that follows fills with the same canvas brush.
  c.Brush->Style = platform::bsClear;
  // Measured after the font name and size are set, since the extent that centres the text depends
  // on both.
  const platform::TSize size = c.TextExtent(TraceText);
  c.TextOut((bitmap.Width() - size.cx) / 2, (bitmap.Height() - size.cy) / 2, TraceText);
  c.Brush->Style = platform::bsSolid;
}

void TFaceEditor::RedrawCanvas() {
  TCanvas& c = *canvas_.Canvas;
  c.Brush->Style = platform::bsSolid;
  c.Brush->Color = platform::clWhite;
  c.FillRect(TRect{0, 0, canvas_.Width(), canvas_.Height()});
  DrawTraceText(canvas_);
  DrawTracePicture(c);
  // Over a shown tracing picture the face and the lips are one-pixel
  // outlines, so that the picture shows through.
  const bool seeThrough = TraceShown && TracePicture != nullptr;
  // The value is written at every repaint in both directions, so hiding or removing the picture
  // brings these three parts back to 0. Any other light value given to them is lost at the next
  // repaint.
  for (int i = 0; i < MainGroup.UnitCount; ++i) {
    TU* u = MainGroup.Unit(i);
    if (EqualsNoCase(u->UName, "Face") || EqualsNoCase(u->UName, "Mouth_U") || EqualsNoCase(u->UName, "Mouth_D"))
      u->light = seeThrough ? 14 : 0;
  }
  MainGroup.PaintInLayer(canvas_, PictureStore);
  for (auto& g : ElementGroups)
    if (!g->Deleted) g->PaintInLayer(canvas_, PictureStore);
  // The unfinished stroke is no shape yet; it is painted from StrokePoints until FinishStroke
  // turns it into one. Fewer than three polygon points enclose nothing and are not drawn.
  if (EditTool == kFaceToolBrush) {
    const std::vector<TPoint> polygon = StrokePolygon(ThinStroke);
    if (polygon.size() > 2) {
      c.Pen->Color = EditColour;
      c.Pen->Width = 1;
      c.Brush->Color = EditColour;
      c.Polygon(polygon);
    }
  }
  // The grid, the frame and the selection marks come after the figure so that shapes do not cover
  // them. They are part of the same picture, so code that reads pixels from the canvas meets them
  // too.
  DrawGrid(c);
  DrawBevelFrame(canvas_);
  MainGroup.PaintSelection(canvas_, true);
  for (auto& g : ElementGroups)
    if (!g->Deleted) g->PaintSelection(canvas_, true);
}

TRect TFaceEditor::RubberRect() const {
  // Sorts the press point and the last mouse point, so a drag up or to the left gives a proper
  // rectangle as well.
  return TRect{std::min(press_.x, last_.x), std::min(press_.y, last_.y), std::max(press_.x, last_.x),
               std::max(press_.y, last_.y)};
}

bool TFaceEditor::CenterMarkAt(int x, int y, TRect& mark) { return MainGroup.CenterMarkAt(x, y, mark); }

// --- Grid ------------------------------------------------------------------------------

TPoint TFaceEditor::DefaultTopPoint() const { return {GridLeft + GridWidth / 2, GridTop + GridHeight / 10}; }

TPoint TFaceEditor::DefaultBottomPoint() const {
  // With the grid at (300, 175) and 400 by 450 in size this is (500, 580), and the top point is
  // (500, 220). The two lie 8/10 of the grid height apart, a ratio DragLocator depends on.
  return {GridLeft + GridWidth / 2, GridTop + 9 * GridHeight / 10};
}

void TFaceEditor::DrawGrid(TCanvas& c) {
  if (!GridShown) return;
  if (GridMode < 2) {
    c.Pen->Width = 1;
    c.Pen->Color = platform::clGray;
    for (int i = 0; i <= 3; ++i) {
      // Divides before multiplying: a height of 450 gives steps of 150 and lines at 0, 150, 300
      // and 450 below GridTop. The columns work the same way with fifths of the width.
      const int y = GridTop + GridHeight / 3 * i;
      c.MoveTo(GridLeft, y);
      c.LineTo(GridLeft + GridWidth, y);
    }
    for (int j = 0; j <= 5; ++j) {
      const int x = GridLeft + GridWidth / 5 * j;
      c.MoveTo(x, GridTop);
      c.LineTo(x, GridTop + GridHeight);
    }
    c.Pen->Color = Rgb(246, 152, 207);
    c.MoveTo(GridLeft + GridWidth / 2, GridTop);
    c.LineTo(GridLeft + GridWidth / 2, GridTop + GridHeight);
    // The red dots stand in for locate points as long as MainGroup has none of its own. LocatorAt
    // makes the same choice, so what is drawn is what can be grabbed.
    if (!MainGroup.HasLocatePoints()) {
      c.Pen->Color = platform::clRed;
      c.Brush->Color = platform::clRed;
      for (const TPoint p : {DefaultTopPoint(), DefaultBottomPoint()}) c.Ellipse(p.x - 5, p.y - 5, p.x + 5, p.y + 5);
    }
  }
  // Stands outside the mode test above, so stored points stay visible in mode 2 although LocatorAt
  // then refuses to pick them up.
  if (MainGroup.HasLocatePoints()) MainGroup.PaintLocatePoints(c);
  if (GridMode == 1) {
    c.Pen->Color = platform::clBlue;
    // Without the clear brush, Rectangle would fill the whole grid area and hide the figure
    // painted before it.
    c.Brush->Style = platform::bsClear;
    c.Rectangle(GridLeft, GridTop, GridLeft + GridWidth, GridTop + GridHeight);
    c.Brush->Style = platform::bsSolid;
    c.Brush->Color = platform::clBlue;
    for (const TPoint p : {TPoint{GridLeft, GridTop}, TPoint{GridLeft + GridWidth, GridTop},
                           TPoint{GridLeft + GridWidth, GridTop + GridHeight}, TPoint{GridLeft, GridTop + GridHeight}})
      c.FillRect(TRect{p.x - 5, p.y - 5, p.x + 5, p.y + 5});
  }
  c.Brush->Style = platform::bsSolid;
}

// Steps GridMode through 0, 1, 2 and back to 0. Panning is switched off because MouseDown returns
// early while it is on, and a press would not reach the grid frame.
void TFaceEditor::GridButton() {
  GridShown = true;
  PanMode = false;
  TraceEditMode = false;
  MainGroup.G_select = 0;
  MainGroup.ClearUnitSelection();
  GridMode = GridMode >= 2 ? 0 : GridMode + 1;
  RedrawCanvas();
}

// Returns 0 for the top point, 1 for the bottom one and -1 for neither; DragLocator uses the
// number as an index into Locate_Po. A default point at (500, 220) is hit at (505, 215) but not at
// (506, 220).
int TFaceEditor::LocatorAt(int x, int y) const {
  if (GridMode == 2 || !GridShown) return -1;
  if (MainGroup.HasLocatePoints()) return MainGroup.LocatePointAt(x, y);
  const auto near = [x, y](TPoint p) { return std::abs(x - p.x) <= 5 && std::abs(y - p.y) <= 5; };
  if (near(DefaultTopPoint())) return 0;
  if (near(DefaultBottomPoint())) return 1;
  return -1;
}

int TFaceEditor::GridFrameCode(int x, int y) const {
  return FrameCodeAt(GridLeft, GridTop, GridLeft + GridWidth, GridTop + GridHeight, x, y);
}

void TFaceEditor::DragGrid(int code, int x, int y, int px, int py) {
  // The far edges are taken before anything changes, so dragging the left or top edge leaves the
  // right or bottom edge in place. With left 300 and width 400, code 5 at x = 320 keeps right at
  // 700 and makes the width 380.
  const int right = GridLeft + GridWidth, bottom = GridTop + GridHeight;
  switch (code) {
    case 1: GridLeft = x; GridTop = y; GridWidth = right - x; GridHeight = bottom - y; break;
    case 2: GridTop = y; GridWidth = x - GridLeft; GridHeight = bottom - y; break;
    case 3: GridWidth = x - GridLeft; GridHeight = y - GridTop; break;
    case 4: GridLeft = x; GridWidth = right - x; GridHeight = y - GridTop; break;
    case 5: GridLeft = x; GridWidth = right - x; break;
    case 6: GridTop = y; GridHeight = bottom - y; break;
    case 7: GridWidth = x - GridLeft; break;
    case 8: GridHeight = y - GridTop; break;
    // Moving the grid needs the step since the previous mouse position, unlike the other codes,
    // which put an edge at the mouse itself.
    case 9: GridLeft += x - px; GridTop += y - py; break;
    default: break;
  }
}

void TFaceEditor::DragLocator(int y, int dx, int dy) {
  // Stored points are moved directly, and the other point takes over the new x so that the two
  // stay on one vertical line. Without stored points the default ones are fixed fractions of the
  // grid, so the drag has to change the grid instead.
  if (MainGroup.HasLocatePoints()) {
    TPointD& p = MainGroup.Locate_Po[locatorDrag_];
    p.x += dx;
    p.y += dy;
    MainGroup.Locate_Po[1 - locatorDrag_].x = p.x;
    return;
  }
  PanMode = false;
  DeselectAll();
  GridMode = 1;
  if (locatorDrag_ == 1) {
    // Keeps the top point in place while the bottom one follows the mouse. With top 175 and height
    // 450 the top point is at 220; a drag to y = 620 gives d = 400, height 400 * 10 / 8 = 500 and
    // GridTop 620 - 450 = 170, and 170 + 50 is 220 again. Distances under 10 are refused, so the
    // grid cannot collapse or turn over.
    double d = y - std::floor(GridTop + GridHeight / 10.0);
    if (d < 10) return;
    d = d * 10 / 8;
    GridTop = y - static_cast<int>(std::floor(d * 9 / 10));
    GridHeight = static_cast<int>(std::floor(d));
  } else {
    // The mirror case, with the bottom point held. From the same grid that point is at 580; a drag
    // of the top one to y = 180 gives d = 400, height 500 and GridTop 180 - 50 = 130, and 130 +
    // 450 is 580.
    double d = GridTop + 9.0 * GridHeight / 10 - y;
    if (d < 10) return;
    d = d * 10 / 8;
    GridHeight = static_cast<int>(std::floor(d));
    GridTop = static_cast<int>(std::floor(y - d / 10));
  }
}

// Starts from the first group that has live shapes, not from the zero rectangle, which would
// stretch the union to the canvas origin. Deleted and empty groups are passed over; with nothing
// left the result is all zeros, which FitToCanvas treats as nothing to fit.
TRectD TFaceEditor::FigureBounds() {
  TRectD out{0, 0, 0, 0};
  bool any = false;
  const auto take = [&](TG& g) {
    if (g.Deleted || g.LiveUnitCount() == 0) return;
    const TRectD b = g.GetBounds();
    if (!any) {
      out = b;
      any = true;
    } else {
      WidenRect(out, b);
    }
  };
  take(MainGroup);
  for (auto& g : ElementGroups) take(*g);
  return out;
}

void TFaceEditor::MoveFigure(double dx, double dy) {
  MainGroup.MoveBy(dx, dy);
  for (auto& g : ElementGroups)
    if (!g->Deleted) g->MoveBy(dx, dy);
}

void TFaceEditor::ScaleFigure(double k) {
  MainGroup.Scale(k);
  for (auto& g : ElementGroups)
    if (!g->Deleted) g->Scale(k);
}

double TFaceEditor::FitToCanvas(double f) {
  TRectD b = FigureBounds();
  const double left = b.left;
  const double w = b.right - b.left, h = b.bottom - b.top;
  FitScale = 1;
  // A figure without width or height is left alone: the factor stays 1, and the division below is
  // not reached with two zero ratios.
  if (w <= 0 || h <= 0) return left;
  const double a = w / CanvasWidth(), c = h / CanvasHeight();
  // The tighter direction decides, so both fit. A figure of 500 by 600 on a canvas of 1000 by 800
  // has ratios 0.5 and 0.75; f = 0.9 gives the factor 1.2 and a height of 720, which is 0.9 of
  // 800.
  FitScale = f / std::max(a, c);
  ScaleFigure(FitScale);
  // Measured again because scaling moves the box as well as sizing it; centring with the old box
  // would miss the middle.
  b = FigureBounds();
  MoveFigure(CanvasWidth() / 2.0 - (b.left + b.right) / 2, CanvasHeight() / 2.0 - (b.top + b.bottom) / 2);
  RedrawCanvas();
  return left;
}

bool TFaceEditor::TakeLocateData() {
  if (!MainGroup.HasLocatePoints()) {
    platform::Ui().ShowMessage("没有定位点"_gbk, "提示"_gbk, platform::kMsgOk);
    return false;
  }
  const TRectD b = FigureBounds();
  // Keeps the figure's box along with the two points, since PutLocateData needs the old size to
  // work out how much the figure has grown or shrunk.
  LocateStore = {b.left, b.top, b.right, b.bottom, MainGroup.Locate_Po[0].x, MainGroup.Locate_Po[0].y,
                 MainGroup.Locate_Po[1].x, MainGroup.Locate_Po[1].y};
  return true;
}

void TFaceEditor::PutLocateData() {
  const double sw = LocateStore.right - LocateStore.left, sh = LocateStore.bottom - LocateStore.top;
  // Guards the divisions below, and also ends the call when no data was ever taken, because
  // LocateStore then still holds zeros.
  if (sw == 0 || sh == 0) return;
  const TRectD b = FigureBounds();
  const double fx = (b.right - b.left) / sw, fy = (b.bottom - b.top) / sh;
  MainGroup.Locate_Po[0] = {LocateStore.x1 * fx, LocateStore.y1 * fy};
  MainGroup.Locate_Po[1] = {LocateStore.x2 * fx, LocateStore.y2 * fy};
  RedrawCanvas();
}

void TFaceEditor::ClearLocatePoints() {
  MainGroup.ClearLocatePoints();
  RedrawCanvas();
}

// --- Hit codes and selection -------------------------------------------------------------

int TFaceEditor::HandleCodeAt(int x, int y) {
  // The order of the tests is the order of priority: locators, then the grid frame, the tracing
  // frame, the whole-figure box, a selected element group and last the selected shapes. The grid
  // and tracing modes answer even with -1, so shapes cannot be grabbed while a frame is being
  // edited.
  if (LocatorAt(x, y) >= 0) return 20;
  if (GridMode == 1) return GridFrameCode(x, y);
  if (TraceEditMode)
    return FrameCodeAt(TraceRect.left, TraceRect.top, TraceRect.right, TraceRect.bottom, x, y);
  if (MainGroup.G_select == 1) return MainGroup.HandleAt(x, y);
  for (auto& g : ElementGroups) {
    if (g->Deleted || g->G_select != 1) continue;
    const int code = g->HandleAt(x, y);
    if (code > 0) return code;
  }
  for (int i = 0; i < MainGroup.UnitCount; ++i) {
    TU* u = MainGroup.Unit(i);
    if (u->deleted || u->select == 0) continue;
    const int code = u->HitHandle(x, y);
    if (code > 0) return code;
  }
  return -1;
}

int TFaceEditor::SmallestShapeAt(int x, int y) {
  int best = -1;
  double bestSize = 0;
  for (int i = MainGroup.UnitCount - 1; i >= 0; --i) {
    TU* u = MainGroup.Unit(i);
    if (u->deleted || u->Hide || !u->ContainsPoint(x, y)) continue;
    const TRectD b = u->GetBounds();
    // Compares the shorter sides, so a small part wins over the large one around it: an eye of 40
    // by 20 counts 20 and beats a face of 200 by 260. On a tie the higher index stays, because the
    // loop runs downwards and the comparison is strict.
    const double size = std::min(b.right - b.left, b.bottom - b.top);
    if (best < 0 || size < bestSize) {
      best = i;
      bestSize = size;
    }
  }
  return best;
}

int TFaceEditor::ElementGroupAt(int x, int y) {
  int best = -1;
  int64_t bestArea = 0;
  for (size_t i = 0; i < ElementGroups.size(); ++i) {
    TG& g = *ElementGroups[i];
    if (g.Deleted) continue;
    bool inside = false;
    // One live shape under the point is enough for the whole group to count. Among several such
    // groups the smallest area wins, and on a tie the lower index.
    for (int k = 0; k < g.UnitCount && !inside; ++k)
      inside = !g.Unit(k)->deleted && g.Unit(k)->ContainsPoint(x, y);
    if (!inside) continue;
    const int64_t area = g.BoundsArea();
    if (best < 0 || area < bestArea) {
      best = static_cast<int>(i);
      bestArea = area;
    }
  }
  return best;
}

void TFaceEditor::SelectAt(int x, int y, TShiftState shift) {
  if (GridMode == 1 || TraceEditMode) {
    // The grid or the tracing frame is edited: nothing is selected.
    HandleCode = HandleCodeAt(x, y);
    return;
  }
  if (MainGroup.G_select == 1) {
    HandleCode = HandleCodeAt(x, y);
    return;
  }
  // A press in or close to the current element's box leaves the selection alone so that the
  // element can be dragged. HandleCode is not set here: MouseDown goes on with the code MouseMove
  // stored while hovering.
  if (TG* g = CurrentElement(); g != nullptr && g->NearBox(x, y, 3)) return;
  TU* edited = EditedShape();
  if (edited != nullptr && edited->ContainsPointMargin3(x, y) && edited->VertexAt(x, y) < 0) {
    const int smaller = SmallestShapeAt(x, y);
    if (smaller >= 0 && smaller != MainGroup.EditedUnit) {
      const TRectD inner = MainGroup.Unit(smaller)->GetBounds(), outer = edited->GetBounds();
      // The smaller shape takes the press only if its box lies wholly inside the edited one, like
      // an eye within a face. One that merely overlaps does not, so the edited shape is not lost
      // by accident.
      if (inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
          inner.bottom <= outer.bottom) {
        edited->select = 0;
        edited->po_idx = -1;
        EditShape(smaller, 2);
        // Fetched again so that the MouseDown below goes to the newly chosen shape and not to the
        // one just dropped.
        edited = EditedShape();
      }
    }
    edited->MouseDown(x, y, TU::TShiftState{shift.shift, shift.ctrl, shift.alt});
    HandleCode = HandleCodeAt(x, y);
    return;
  }
  if (const int e = ElementGroupAt(x, y); e >= 0) {
    // The old selection goes first, because an edited shape and a current element must not be in
    // use together.
    DeselectAll();
    CurElement = e;
    ElementGroups[static_cast<size_t>(e)]->G_select = 1;
    ElementGroups[static_cast<size_t>(e)]->PressForTransform(x, y, shift.shift, shift.ctrl, shift.alt);
    return;
  }
  const int code = HandleCodeAt(x, y);
  HandleCode = code;
  const auto pickSmallest = [&]() {
    const int found = SmallestShapeAt(x, y);
    // A press on empty canvas drops the selection and starts the rubber band, which MouseMove then
    // uses to select shapes.
    if (found < 0) {
      DeselectAll();
      rubberBand_ = true;
      return;
    }
    // A shape that is already edited and selected keeps its state; choosing it afresh would put a
    // shape in state 1 into state 2, vertex editing.
    if (found != MainGroup.EditedUnit || MainGroup.Unit(found)->select == 0) {
      DeselectAll();
      EditShape(found, 2);
      if (ResizeMode) MainGroup.Unit(found)->select = 1;
    }
    MainGroup.Unit(found)->MouseDown(x, y, TU::TShiftState{shift.shift, shift.ctrl, shift.alt});
  };
  // Codes 1 to 21 may belong to the edited shape; any other press picks a shape. An edited shape
  // that still contains the point here was hit on a vertex, since the earlier branch took its
  // other presses.
  if (code <= 0 || code > 21) {
    pickSmallest();
  } else if (edited != nullptr && edited->ContainsPointMargin3(x, y)) {
    edited->MouseDown(x, y, TU::TShiftState{shift.shift, shift.ctrl, shift.alt});
  } else {
    pickSmallest();
  }
}

// --- Mouse --------------------------------------------------------------------------------

void TFaceEditor::RecalcKeepingLocate() {
  // Brings the box up to date, then compares its corner before and after RecalcBounds and shifts
  // the locate points by the difference. A left edge that goes from 100 to 90 shifts them by +10.
  MainGroup.UpdateBox();
  const double x0 = MainGroup.BoxX, y0 = MainGroup.BoxY;
  MainGroup.RecalcBounds();
  MainGroup.MoveLocatePoints(x0 - MainGroup.BoxX, y0 - MainGroup.BoxY);
}

void TFaceEditor::MouseDown(int x, int y, TFaceButton button, TShiftState shift) {
  press_ = last_ = {x, y};
  dragging_ = true;
  moved_ = false;
  rubberBand_ = false;
  toolDrag_ = false;
  locatorDrag_ = -1;
  // A waiting tool takes the press before locators, panning or selection see it. The sucker ends
  // after one press, while the brush and the eraser stay on for further strokes.
  switch (EditTool) {
    case kFaceToolSucker:
      SuckColour(x, y);
      EditTool = kFaceToolNone;
      return;
    case kFaceToolBrush:
      if (button == TFaceButton::kRight) {
        EditTool = kFaceToolNone;
        StrokePoints.clear();
        dragging_ = false;
      } else {
        StrokePoints.clear();
        ThinStroke = shift.CtrlOrShift();
        AddStrokePoint(x, y);
      }
      RedrawCanvas();
      return;
    case kFaceToolEraser:
      EraseAt(x, y, button == TFaceButton::kRight);
      return;
    case kFaceToolNone: break;
    // The remaining tools just note the drag; MouseUp makes the element from press_ and the
    // release point.
    default:
      toolDrag_ = true;
      return;
  }
  if (const int locator = LocatorAt(x, y); locator >= 0) {
    locatorDrag_ = locator;
    return;
  }
  if (button == TFaceButton::kMiddle) {
    PanMode = !PanMode;
    return;
  }
  if (PanMode) return;
  pressCode_ = HandleCodeAt(x, y);
  TU* edited = EditedShape();
  const int editedBefore = MainGroup.EditedUnit;
  // A press on a vertex or an edge of the shape in vertex editing picks,
  // adds or removes a point; elsewhere it selects.
  if (button == TFaceButton::kLeft && edited != nullptr && edited->select == 2 &&
      (edited->VertexAt(x, y) >= 0 || edited->FindEdgeAt(x, y) >= 0)) {
    edited->ClickPoint(x, y);
    edited->RecordDragStart(x, y);
    // Asked again because ClickPoint may have added or removed a point, which changes what lies
    // under the mouse.
    pressCode_ = HandleCodeAt(x, y);
  } else if (ResizeMode) {
    if (MainGroup.G_select == 1) {
      // MainGroup and the element groups all record their state at the press, since MouseMove
      // scales them from that state and not from the previous step.
      MainGroup.BeginGroupTransform();
      for (auto& g : ElementGroups)
        if (!g->Deleted) g->BeginGroupTransform();
      MainGroup.PressHandle = pressCode_;
    } else {
      SelectAt(x, y, shift);
    }
  } else if (shift.CtrlOrShift()) {
    const int found = SmallestShapeAt(x, y);
    if (found >= 0) {
      // Shapes in vertex editing fall back to plain selection: state 2 is meant for a single
      // shape. After that, every selected shape records its drag start, because they will move
      // together.
      for (int i = 0; i < MainGroup.UnitCount; ++i)
        if (MainGroup.Unit(i)->select > 0) MainGroup.Unit(i)->select = 1;
      MainGroup.Unit(found)->select = 1;
      MainGroup.G_select = 0;
      MainGroup.EditedUnit = found;
      for (int i = 0; i < MainGroup.UnitCount; ++i)
        if (MainGroup.Unit(i)->select > 0) MainGroup.Unit(i)->BeginDrag(x, y);
    }
  } else {
    SelectAt(x, y, shift);
    pressCode_ = HandleCode;
  }
  // Counts repeated presses on one shape. The first press on shape 3 finds another shape edited
  // before and gives 0; the second finds 3 in all three places and gives 1, which lets MouseUp
  // open vertex editing.
  if (MainGroup.EditedUnit >= 0 && MainGroup.EditedUnit == editedBefore && lastClicked_ == editedBefore)
    ++clicks_;
  else
    clicks_ = 0;
  lastClicked_ = MainGroup.EditedUnit;
  RedrawCanvas();
}

void TFaceEditor::EraseAt(int x, int y, bool keep_nearest) {
  if (TU* u = EditedShape()) u->ErasePointsNear(x, y, keep_nearest);
  RedrawCanvas();
}

void TFaceEditor::MouseMove(int x, int y, bool button_down, TFaceButton button, TShiftState shift) {
  const int dx = x - last_.x, dy = y - last_.y;
  // Saved before last_ is overwritten, because moving the grid or the tracing frame needs the
  // previous mouse position.
  const int px = last_.x, py = last_.y;
  if (!button_down || !dragging_) {
    last_ = {x, y};
    HandleCode = HandleCodeAt(x, y);
    return;
  }
  last_ = {x, y};
  // A move event without movement must not set moved_, or a plain click would end as a drag.
  if (dx == 0 && dy == 0) return;
  if (button == TFaceButton::kMiddle && EditTool == kFaceToolNone && !PanMode) {
    MainGroup.MoveBy(dx, dy);
    RedrawCanvas();
    return;
  }
  switch (EditTool) {
    case kFaceToolBrush:
      ThinStroke = shift.CtrlOrShift();
      AddStrokePoint(x, y);
      RedrawCanvas();
      return;
    case kFaceToolEraser:
      EraseAt(x, y, button == TFaceButton::kRight);
      return;
    case kFaceToolNone: break;
    default: return;  // the rubber rectangle of a new element
  }
  if (locatorDrag_ >= 0) {
    DragLocator(y, dx, dy);
    RedrawCanvas();
    return;
  }
  if (PanMode) {
    MoveFigure(dx, dy);
    RedrawCanvas();
    return;
  }
  if (rubberBand_) {
    MainGroup.SelectUnitsInRect(std::min(press_.x, x), std::min(press_.y, y), std::max(press_.x, x),
                                std::max(press_.y, y));
    RedrawCanvas();
    return;
  }
  // Tells MouseUp to close a drag, and clears the count so that a press followed by a drag is not
  // taken for the first of two clicks.
  moved_ = true;
  clicks_ = 0;
  const bool keep = shift.CtrlOrShift();
  if (GridMode == 1) {
    DragGrid(pressCode_, x, y, px, py);
  } else if (TraceEditMode) {
    DragTraceFrame(pressCode_, x, y, px, py);
  } else if (ResizeMode && MainGroup.G_select == 1) {
    if (pressCode_ >= 1 && pressCode_ <= 8) {
      // The press box of MainGroup is the reference for the element groups. If its width goes from
      // 200 to 300, fx is 1.5; with its left edge at 100, an element pressed at 150 moves to 100 +
      // 50 * 1.5 = 175 and so keeps its place in the figure.
      const double w0 = MainGroup.PressW, h0 = MainGroup.PressH, x0 = MainGroup.PressX, y0 = MainGroup.PressY;
      MainGroup.DragResizeHandle(x, y, pressCode_, keep);
      MainGroup.UpdateBox();
      const double fx = w0 > 0 ? MainGroup.BoxW / w0 : 1, fy = h0 > 0 ? MainGroup.BoxH / h0 : 1;
      for (auto& g : ElementGroups) {
        if (g->Deleted) continue;
        g->ScaleFromPress(fx, fy);
        g->UpdateBox();
        g->MoveXY(MainGroup.BoxX + (g->PressX - x0) * fx, MainGroup.BoxY + (g->PressY - y0) * fy);
      }
    } else {
      MainGroup.MoveSelectionBy(dx, dy);
      for (auto& g : ElementGroups)
        if (!g->Deleted) g->MoveBy(dx, dy);
    }
    RecalcKeepingLocate();
  } else if (pressCode_ == 20 && button == TFaceButton::kLeft && EditedShape() != nullptr) {
    EditedShape()->MouseDrag(x, y, dx, dy);
    RecalcKeepingLocate();
  } else if (pressCode_ == 21 && button == TFaceButton::kLeft && EditedShape() != nullptr) {
    if (keep)
      MainGroup.DragEditedVertices(x, y, dx, dy);
    else
      EditedShape()->MouseDrag(x, y, dx, dy);
    RecalcKeepingLocate();
  } else if (pressCode_ < 1) {
    for (auto& g : ElementGroups)
      if (!g->Deleted && g->G_select == 1) g->MoveBy(dx, dy);
    for (int i = 0; i < MainGroup.UnitCount; ++i) {
      TU* u = MainGroup.Unit(i);
      if (!u->deleted && u->select > 0) u->MoveBy(dx, dy);
    }
  } else if (TU* u = EditedShape()) {
    u->DragHandle(x, y, pressCode_, keep);
  } else if (TG* g = CurrentElement()) {
    g->DragResizeHandle(x, y, pressCode_, keep);
  }
  RedrawCanvas();
}

void TFaceEditor::MouseUp(int x, int y, TFaceButton, TShiftState) {
  if (!dragging_) return;
  dragging_ = false;
  if (toolDrag_) {
    toolDrag_ = false;
    // A click without a drag adds nothing, yet the tool still ends. EditTool is cleared after the
    // call because AddElementInRect reads from it which element to make.
    if (x != press_.x || y != press_.y) AddElementInRect(press_, {x, y});
    EditTool = kFaceToolNone;
    RedrawCanvas();
    return;
  }
  if (EditTool == kFaceToolBrush) {
    FinishStroke();
    RedrawCanvas();
    return;
  }
  if (EditTool != kFaceToolNone) return;
  locatorDrag_ = -1;
  // MouseMove has already selected the shapes in the rectangle at each step, so the band just
  // ends.
  if (rubberBand_) {
    rubberBand_ = false;
    RedrawCanvas();
    return;
  }
  if (moved_) {
    MainGroup.ReleaseUnits(x, y);
    for (auto& g : ElementGroups)
      if (!g->Deleted) g->UpdateBox();
    RecalcKeepingLocate();
  } else if (clicks_ > 0) {
    if (TU* u = EditedShape(); u != nullptr && u->select != 2) {
      // Shapes with Ustyle 1, such as finished brush strokes, stay in plain selection; the others
      // go to vertex editing on the repeated click.
      u->select = u->Ustyle == 1 ? 1 : 2;
      if (u->select == 2) MainGroup.G_select = 2;
      ResizeMode = false;
    }
  }
  moved_ = false;
  RedrawCanvas();
}

void TFaceEditor::ZoomSelectedShapes(double k) {
  bool changed = false;
  const auto zoom = [&](TG& g, bool whole) {
    for (int i = 0; i < g.UnitCount; ++i) {
      TU* u = g.Unit(i);
      if (u->deleted || (!whole && u->select <= 0)) continue;
      const TRectD b = u->GetBounds();
      const double side = std::min(b.right - b.left, b.bottom - b.top);
      // Tested before each step and for both directions: a shape whose shorter side is below 20 or
      // has reached the canvas width is left out, while the other selected shapes still change.
      if (side < 20 || side >= CanvasWidth()) continue;
      u->ScaleUniform(k);
      // The position is scaled with the size, so distances between shapes zoomed together change
      // by the same factor and a whole element keeps its proportions.
      u->Left *= k;
      u->Top *= k;
      changed = true;
    }
  };
  zoom(MainGroup, MainGroup.G_select == 1);
  for (auto& g : ElementGroups)
    if (!g->Deleted && g->G_select == 1) {
      zoom(*g, true);
      g->UpdateBox();
    }
  if (changed) RedrawCanvas();
}

void TFaceEditor::Wheel(int x, int y, bool down) {
  if (PanMode) {
    const double f = down ? 0.9 : 1.1;
    ScaleFigure(f);
    // Brings the point under the mouse back after scaling from the canvas origin. At x = 200 and f
    // = 1.1 it has gone to 220, so the figure moves by 200 - 220 = -20.
    MoveFigure(x - std::floor(x * f), y - std::floor(y * f));
    RedrawCanvas();
    return;
  }
  if (TraceEditMode) {
    ZoomTraceFrame(down);
    return;
  }
  ZoomSelectedShapes(down ? 0.95 : 1.05);
}

void TFaceEditor::KeyDown(TKey key, bool ctrl) {
  // Builds the command text from the key, for example "move_left=1", or "move_left_size=1" with
  // Ctrl held.
  const auto send = [&](const char* plain, const char* sized) {
    MainGroup.ExecEditCommand(PictureStore, AnsiString(ctrl ? sized : plain) + "=1");
    RedrawCanvas();
  };
  switch (key) {
    case TKey::kLeft: send("move_left", "move_left_size"); break;
    case TKey::kUp: send("move_up", "move_up_size"); break;
    case TKey::kRight: send("move_right", "move_right_size"); break;
    case TKey::kDown: send("move_down", "move_down_size"); break;
    case TKey::kDelete: Cut(); break;
    case TKey::kTab: {
      // Asks first whether there is a next part to select, and sends the selecting command only on
      // a positive answer.
      const std::optional<AnsiString> next = MainGroup.ExecFaceCommand("skeleton_select_next_may", "1");
      if (next && TextToInt(*next) > 0) MainGroup.ExecFaceCommand("skeleton_select_next", "1");
      RedrawCanvas();
      break;
    }
    case TKey::kEscape: EnterResizeMode(); break;
    case TKey::kEnter: NextPart(); break;
    case TKey::kSpace: ResetTools(); break;
  }
}

void TFaceEditor::ResetTools() {
  PanMode = false;
  ResizeMode = false;
  EditTool = kFaceToolNone;
  StrokePoints.clear();
  // Only the resize frame is closed; a grid hidden in mode 2 stays hidden.
  if (GridMode == 1) GridMode = 0;
  TraceEditMode = false;
  DeselectAll();
  RedrawCanvas();
}

// --- New elements and the brush ---------------------------------------------------------------

int TFaceEditor::FaceFillColour() const {
  const int i = MainGroup.FindUnitByUName("Face");
  // -1 means no Face shape. It cannot be mistaken for a colour, which has just three bytes and is
  // not negative.
  return i < 0 ? -1 : MainGroup.Unit(i)->BrushColor;
}

void TFaceEditor::AddElementInRect(TPoint from, TPoint to) {
  const int left = std::min(from.x, to.x), top = std::min(from.y, to.y);
  const int w = std::abs(to.x - from.x), h = std::abs(to.y - from.y);
  DeselectAll();
  int kind = EditTool;
  AnsiString parameters;
  int colour = 0;
  if (EditTool == kFaceToolPolygon) {
    kind = 0;
    if (IsTracing()) {
      parameters = "po=0,0;0,80;80,80;80,0;";
    } else {
      const int face = FaceFillColour();
      // A new face decoration takes the face colour darkened by 50, so that it stands out on the
      // face. Without a face it gets 0xFFFF, full red and green, which is yellow.
      colour = face < 0 ? 0xFFFF : SubtractFromColor(face, 50);
      parameters = "po=0,1;8,13;22,23;54,28;42,9;24,0;\r\nColor=" + IntToText(colour);
    }
  } else if (EditTool == kFaceToolLightStripe || EditTool == kFaceToolDarkStripe) {
    kind = 0;
    parameters = "po=0,21;2.6,33;9.75,42;23.4,48;40.95,43.2;48.75,32.4;52,21;41.6,6;26,0;7.8,8.4;";
  }
  MainGroup.AddUnit(left, top, w, h, kind, colour, parameters, {}, 0, 0, false);
  // Relies on AddUnit placing the new shape last.
  const int index = MainGroup.UnitCount - 1;
  TU* u = MainGroup.Unit(index);
  if (EditTool == kFaceToolPolygon && IsTracing()) {
    // In tracing, the new outline is pure red and gets light 14, the same one-pixel outline that
    // RedrawCanvas gives the face over a picture.
    u->PenColor = 255;
    u->light = 14;
  } else if (EditTool == kFaceToolLightStripe || EditTool == kFaceToolDarkStripe) {
    u->light = EditTool == kFaceToolLightStripe ? 151 : 152;
    u->light_per = 5;
  }
  EditShape(index, 2);
}

// The first entry is a bare point; each later one is "a;m;b", with the mouse point in the middle
// and a side point on either hand. The side points need a direction, which comes from the previous
// mouse point.
void TFaceEditor::AddStrokePoint(int x, int y) {
  if (StrokePoints.empty()) {
    StrokePoints.push_back(PointText({x, y}));
    return;
  }
  // The direction comes from the middle point of the entry before.
  TPoint from;
  if (StrokePoints.size() == 1) {
    from = ParsePoint(StrokePoints[0]);
  } else {
    TPoint a, m, b;
    EntryPoints(StrokePoints.back(), a, m, b);
    from = m;
  }
  // Two equal points give no direction for the cross bar, so the repeated point is dropped.
  if (from.x == x && from.y == y) return;
  const auto [p1, p2] = CrossBarPointsInt(from.x, from.y, x, y, std::hypot(x - from.x, y - from.y),
                                          PenWidthStep / 2.0);
  StrokePoints.push_back(PointText(p1) + ";" + PointText({x, y}) + ";" + PointText(p2));
}

std::vector<TPoint> TFaceEditor::StrokePolygon(bool thin) const {
  std::vector<TPoint> out;
  const size_t n = StrokePoints.size();
  if (n < 2) return out;
  out.push_back(ParsePoint(StrokePoints[0]));
  TPoint a, m, b;
  // A stroke of two entries is a triangle from the start to both side points, and the thin setting
  // makes no difference to it.
  if (n == 2) {
    EntryPoints(StrokePoints[1], a, m, b);
    out.push_back(a);
    out.push_back(b);
    return out;
  }
  if (thin) {
    for (size_t i = 1; i < n; ++i) {
      EntryPoints(StrokePoints[i], a, m, b);
      out.push_back(m);
    }
    return out;
  }
  // Goes out along one side, over the last mouse point, and back along the other. Entries S, 1, 2
  // and 3 give S, a1, a2, m3, b2, b1, so the stroke is pointed at both ends.
  for (size_t i = 1; i + 1 < n; ++i) {
    EntryPoints(StrokePoints[i], a, m, b);
    out.push_back(a);
  }
  EntryPoints(StrokePoints[n - 1], a, m, b);
  out.push_back(m);
  for (size_t i = n - 1; i >= 2; --i) {
    EntryPoints(StrokePoints[i - 1], a, m, b);
    out.push_back(b);
  }
  return out;
}

void TFaceEditor::FinishStroke() {
  const std::vector<TPoint> polygon = StrokePolygon(ThinStroke);
  // Emptied before the size test, so that a mere click leaves no points behind for the next
  // stroke.
  StrokePoints.clear();
  if (polygon.size() <= 2) return;
  AnsiString po = "po=";
  int left = polygon[0].x, top = polygon[0].y;
  for (const TPoint p : polygon) {
    left = std::min(left, p.x);
    top = std::min(top, p.y);
  }
  // The points are written relative to the stroke's top left corner, which goes to AddUnit
  // separately. (100, 50), (110, 48) and (110, 53) have the corner (100, 48) and become
  // "0,2;10,0;10,5;".
  for (const TPoint p : polygon) po += IntToText(p.x - left) + "," + IntToText(p.y - top) + ";";
  MainGroup.AddUnit(left, top, 0, 0, 0, EditColour, po + "\r\nColor=" + IntToText(EditColour), {}, 0, 0,
                    false);
  TU* u = MainGroup.Unit(MainGroup.UnitCount - 1);
  u->BrushColor = EditColour;
  u->PenWidth = EdgeSmooth;
  // This mark makes MouseUp keep the stroke out of vertex editing on a repeated click.
  u->Ustyle = 1;
}

// --- Colours -------------------------------------------------------------------------------------

void TFaceEditor::SendColour(const char* command, int colour) {
  // An element group is coloured as a whole, hence the "_all" form of the command; otherwise
  // MainGroup gets the plain form.
  if (TG* g = CurrentElement())
    g->ExecEditCommand(PictureStore, AnsiString(command) + "_all=" + IntToText(colour));
  else
    MainGroup.ExecEditCommand(PictureStore, AnsiString(command) + "=" + IntToText(colour));
}

void TFaceEditor::SuckColour(int x, int y) {
  // Repainted first so that the pixel comes from the current figure. The mask then drops the top
  // byte of the pixel value, leaving a plain three-byte colour.
  RedrawCanvas();
  EditColour = static_cast<int>(canvas_.Canvas->Pixels(x, y)) & 0xFFFFFF;
  MainGroup.ExecEditCommand(PictureStore, "Face_set_Color=" + IntToText(EditColour));
  RedrawCanvas();
}

void TFaceEditor::ApplyCurColour(int kind) {
  SendColour(kind == 0 ? "Face_set_Color" : "Face_set_Color_border", EditColour);
  RedrawCanvas();
}

void TFaceEditor::ClearBorderColour() {
  if (TG* g = CurrentElement())
    g->ExecEditCommand(PictureStore, "Face_clear_Color_border_all=1");
  else
    MainGroup.ExecEditCommand(PictureStore, "Face_clear_Color_border=1");
  RedrawCanvas();
}

void TFaceEditor::StepLightness(int code) {
  // Turns the button code into the command's own number: 1 becomes 1, 2 becomes 0, 3 becomes 2 and
  // 4 becomes 3.
  const int step = code == 1 ? 1 : code == 3 ? 2 : code == 4 ? 3 : 0;
  AnsiString answer;
  if (TG* g = CurrentElement())
    g->ExecEditCommand(PictureStore, "Face_set_Color_Light_all=" + IntToText(step), &answer);
  else
    MainGroup.ExecEditCommand(PictureStore, "Face_set_Color_Light=" + IntToText(step), &answer);
  // The answer carries the colour after the step, which becomes the current one; a blank answer
  // leaves EditColour as it was.
  if (!Trim(answer).empty()) EditColour = TextToInt(Trim(answer));
  RedrawCanvas();
}

void TFaceEditor::ColourStep(int kind) {
  switch (kind) {
    case kLightenStep: StepLightness(1); break;
    case kLightenBorderStep: StepLightness(3); break;
    case kDarkenStep: StepLightness(2); break;
    case kDarkenBorderStep: StepLightness(4); break;
    default: break;
  }
}

int TFaceEditor::StepGauge(int channel, int step, bool send) {
  int r = Red(EditColour), g = Green(EditColour), b = Blue(EditColour);
  // A reference to the chosen channel, so the clamped step lands in r, g or b before they are
  // joined again. Without the clamp, red 255 plus 1 would be 256 and turn up as green 1.
  int& v = channel == 1 ? r : channel == 2 ? g : b;
  v = std::clamp(v + step, 0, 255);
  EditColour = Rgb(r, g, b);
  if (send) {
    MainGroup.ExecEditCommand(PictureStore, "Face_set_Color=" + IntToText(EditColour));
    RedrawCanvas();
  }
  return EditColour;
}

int TFaceEditor::PanelStartColour() const {
  if (const TU* u = EditedShape()) return u->BrushColor;
  return FaceFillColour();
}

void TFaceEditor::RestoreColour() {
  // The current colour goes back as well as the shape's, so that later gauge steps start from the
  // restored value.
  EditColour = OrigColour;
  MainGroup.ExecEditCommand(PictureStore, "Face_set_Color=" + IntToText(EditColour));
  RedrawCanvas();
}

}  // namespace hlxk
