// The tool steps the canvas mouse handlers call: layer undo, messages,
// zooming and moving the page, the rubber, the point-entry and free-stroke
// tools, placing and stamping held material, locate-line drags.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "document/layer.h"
#include "document/page.h"
#include "editor/canvas_tools/hover_code.h"
#include "editor/figure_page_checks.h"
#include "editor/main_window_model.h"
#include "foundation/text_helpers.h"
#include "platform/clock.h"
#include "platform/input_events.h"
#include "platform/ui_services.h"
#include "shapes/geometry.h"
#include "shapes/shape_kinds.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// "x,y" lines of a point list as points.
std::vector<TPoint> PointsOf(const TStringList& list) {
  // Each entry is cut at its comma, so "12,30" becomes the point (12,30). The order of the list is
  // kept, because it is the order of the outline.
  std::vector<TPoint> points;
  points.reserve(static_cast<size_t>(list.Count()));
  for (int i = 0; i < list.Count(); ++i)
    points.push_back({TextToInt(SplitBefore(",", list[i])), TextToInt(SplitAfter(",", list[i]))});
  return points;
}

AnsiString PoText(const std::vector<TPoint>& points) {
  // Each point ends in a semicolon, the last one too: (1,2) and (3,4) give "1,2;3,4;".
  AnsiString text;
  for (const TPoint& p : points) text += IntToText(p.x) + "," + IntToText(p.y) + ";";
  return text;
}

AnsiString PointLine(int x, int y) { return IntToText(x) + "," + IntToText(y); }

// One stroke entry: "x,y" (the first) or "side;centre;side"; the three
// points (a lone point stands for all three).
std::array<TPoint, 3> StrokeEntry(const AnsiString& entry) {
  std::vector<TPoint> points;
  TStringList parts;
  SplitToList(";", entry, parts);
  for (int i = 0; i < parts.Count(); ++i)
    if (!Trim(parts[i]).empty())
      points.push_back({TextToInt(SplitBefore(",", parts[i])), TextToInt(SplitAfter(",", parts[i]))});
  // Fewer than three points fall back to the first one, so "5,6" gives (5,6) three times. An entry
  // without points gives (0,0) three times.
  if (points.size() >= 3) return {points[0], points[1], points[2]};
  const TPoint p = points.empty() ? TPoint{} : points.front();
  return {p, p, p};
}

TPoint StrokeEntryCentre(const AnsiString& entry) { return StrokeEntry(entry)[1]; }

}  // namespace

// --- Layer undo ------------------------------------------------------------------------

int TForm1::PushLayerUndo() {
  TP* page = CurrentPage();
  if (page == nullptr) return 0;
  Doc.DocModified = true;
  // A layer edit after a page or document snapshot: the next undo steps back
  // through the layer history, not to the older snapshot.
  Doc.SnapshotIsDocument = false;
  Doc.PageSnapshotIndex = -1;
  page->ParseRawText();
  return page->PushUndo();
}

int TForm1::PaperPixel(int x, int y) const {
  // Points outside the bitmap, or a missing bitmap, give the page's background colour, so callers
  // need no range check of their own.
  if (!PaperBmp || x < 0 || y < 0 || x >= PaperBmp->Width() || y >= PaperBmp->Height())
    return PageBackColour;
  return static_cast<int>(PaperBmp->Canvas->Pixels(x, y));
}

void TForm1::PageNamedCommand(const AnsiString& name, int number, const AnsiString& text) {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  // Number and text are joined by a comma, so 0 and "1" reach the layer as "0,1".
  if (TL* layer = page->Current()) layer->ExecCommand(name, IntToText(number) + "," + text);
}

bool TForm1::CanToggleCorners() {
  TP* page = CurrentPage();
  if (page == nullptr) return false;
  page->ParseRawText();
  TL* layer = page->Current();
  // Exactly one shape has to be selected; with none or several, the current edit kind would not
  // speak for the whole selection.
  if (layer == nullptr || layer->SelectedShapeTotal() != 1) return false;
  const int kind = layer->CurrentEditKind();
  return kind == 0 || kind == 81 || kind == 201;
}

// --- Zoom tool and moving the page -----------------------------------------------------------------

void TForm1::Bn_ZoomClick() {
  if (TutorialTakesButton("Bn_Zoom")) return;
  // Reset on entering as well as leaving, so each use of the zoom tool takes a fresh undo snapshot
  // at its first click.
  ZoomUndoTaken = false;
  TP* page = CurrentPage();
  if (ToolMode == kToolZoom) {
    if (page != nullptr) page->ClearLayerMarks();
    RefreshLayerList();
    EndZoomMode();
    UpdateSelectionPanels();
    return;
  }
  if (page != nullptr) {
    page->ParseRawText();
    page->RememberReferenceBounds();
  }
  ToolMode = kToolZoom;
  SetPaperCursor(112);
  HideFigurePanels();
  ShowPanel(TElementPanel::kZoom, true);
  View().SelectionPanelsChanged();
}

bool TForm1::ZoomToolClick(TMouseButton button, int x, int y) {
  if (ToolMode != kToolZoom) return false;
  // The snapshot is taken at the first click only. Later clicks of the same zoom session add none,
  // so that snapshot holds the page as it was before the zooming.
  if (!ZoomUndoTaken) {
    ZoomUndoTaken = true;
    Doc.SavePageUndoSnapshot();
  }
  if (button == TMouseButton::kRight)
    ZoomOutAt(x, y);
  else
    ZoomInAt(x, y);
  return true;
}

void TForm1::EndZoomMode() {
  ToolMode = kToolSelect;
  SetPaperCursor(0);
  ShowPanel(TElementPanel::kZoom, false);
  View().SelectionPanelsChanged();
}

namespace {

// Scales the page, the locked layers or the solo layer by f about the
// origin and moves it by whole pixels so that (x, y) stays within a pixel
// of its place; the guide lines follow.
void ZoomAbout(TForm1& form, TP& page, int x, int y, double f) {
  // Scaling about the origin shifts the point, and a whole-pixel move brings it back. For x 105
  // and f 1.1 the point goes to 115.5, dx is 105 - 115 = -10, and it ends at 105.5.
  const double dx = x - std::floor(x * f), dy = y - std::floor(y * f);
  ZoomLocateLines(form.Doc, x, y, f);
  const std::vector<int>& locked = form.Doc.LockedLayers;
  // Locked layers come first, then a solo layer that is also the current one, and the whole page
  // otherwise. MovePageBy chooses in the same order, so zooming and moving affect the same layers.
  if (!locked.empty()) {
    page.ScaleLayers(locked, f, f);
    page.MoveLayers(locked, dx, dy);
  } else if (form.SoloLayerOn && form.SoloLayer == page.CurrentLayer && page.Current()) {
    page.Current()->Scale(f, f);
    page.Current()->MoveBy(dx, dy);
  } else {
    page.Scale(f, f);
    page.MoveBy(dx, dy);
  }
}

}  // namespace

void TForm1::ZoomInAt(int x, int y) {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  ZoomAbout(*this, *page, x, y, 1.1);
  Doc.DocModified = true;
  InvalidatePageCache();
  RenderPage();
}

bool TForm1::ZoomOutAt(int x, int y) {
  TP* page = CurrentPage();
  if (page == nullptr) return false;
  page->ParseRawText();
  const TRectD b = page->GetBounds();
  // Content less than 20 pixels wide or high is not shrunk further.
  if (b.right - b.left < 20 || b.bottom - b.top < 20) return false;
  // A step out does not cancel a step in: 1.1 times 0.9 leaves 0.99 of the size.
  ZoomAbout(*this, *page, x, y, 0.9);
  Doc.DocModified = true;
  InvalidatePageCache();
  RenderPage();
  return true;
}

void TForm1::MovePageBy(int dx, int dy) {
  TP* page = CurrentPage();
  if (page == nullptr || (dx == 0 && dy == 0)) return;
  page->ParseRawText();
  if (!Doc.LockedLayers.empty())
    page->MoveLayers(Doc.LockedLayers, dx, dy);
  else if (SoloLayerOn && SoloLayer == page->CurrentLayer && page->Current())
    page->Current()->MoveBy(dx, dy);
  else
    page->MoveBy(dx, dy);
  // The page is moved but not drawn here; rendering is left to the caller.
  Doc.DocModified = true;
}

// --- Rubber -------------------------------------------------------------------------------------------

bool TForm1::RubAt(int x, int y, bool second_variant) {
  TP* page = CurrentPage();
  if (page == nullptr) return false;
  page->ParseRawText();
  TL* layer = page->Current();
  if (!(layer != nullptr && layer->ErasePointsNear(x, y, second_variant))) return false;
  Doc.DocModified = true;
  InvalidatePageCache();
  RenderPage();
  return true;
}

// --- Point entry and free strokes ------------------------------------------------------------

bool TForm1::FinishPointShape() {
  const std::vector<TPoint> points = PointsOf(ToolPoints);
  // The points are cleared before the checks, so a shape with too few points also leaves the tool
  // empty.
  ToolPoints.Clear();
  const int kind = PointToolKind == TShapeKind::kLine          ? TShapeKind::kLine
                   : PointToolKind == TShapeKind::kStripeLight ? TShapeKind::kStripeLight
                                                               : TShapeKind::kArea;
  const size_t needed = kind == TShapeKind::kLine ? 2 : 3;
  TP* page = CurrentPage();
  if (page == nullptr || points.size() < needed) {
    // Nothing is added, but the render still has to wipe the unfinished outline off the paper.
    RenderPage();
    return false;
  }
  page->ParseRawText();
  DeselectPage();
  AnsiString params = "Color=" + IntToText(CurColour) + "\r\nPo=" + PoText(points) + "\r\n";
  // Position and size are zero because the coordinates are in the Po entry. Points (1,2), (3,4)
  // and (5,0) arrive as "Po=1,2;3,4;5,0;".
  page->AddShape(0, 0, 0, 0, kind, CurColour, params, {}, 0, 0, false, true);
  page->PlaybackCached = false;
  page->ThumbCached = false;
  Doc.DocModified = true;
  RenderPage();
  return true;
}

void TForm1::AddStrokePoint(int x, int y) {
  if (StrokePoints.Count() == 0) {
    // The first point has no direction yet, so it is stored alone and StrokeEntry later lets it
    // stand for its sides as well.
    StrokePoints.Add(PointLine(x, y));
    RenderPage();
    return;
  }
  // The direction of the stroke at the new point is taken from the previous
  // stroke point: the side points lie across the line from there.
  const TPoint previous = StrokeEntryCentre(StrokePoints[StrokePoints.Count() - 1]);
  // A repeated point has distance zero and so gives no direction for the side points.
  if (previous.x == x && previous.y == y) return;
  const double d = std::hypot(x - previous.x, y - previous.y);
  const auto [a, b] = CrossBarPoints(previous.x, previous.y, x, y, d, DotWidth / 2);
  const TPoint ia = RealPointToInt(a), ib = RealPointToInt(b);
  // The side point with the smaller x is stored first. When both have the same x, b comes first.
  const TPoint first = ia.x < ib.x ? ia : ib, second = ia.x < ib.x ? ib : ia;
  StrokePoints.Add(PointLine(first.x, first.y) + ";" + PointLine(x, y) + ";" +
                   PointLine(second.x, second.y));
  RenderPage();
}

std::vector<TPoint> TForm1::StrokeLine() const {
  std::vector<TPoint> line;
  for (int i = 0; i < StrokePoints.Count(); ++i) line.push_back(StrokeEntryCentre(StrokePoints[i]));
  return line;
}

std::vector<TPoint> TForm1::StrokeOutline() const {
  const int n = StrokePoints.Count();
  std::vector<TPoint> outline;
  // A single point has no outline, and the empty result makes FinishStroke and the overlay skip
  // it.
  if (n < 2) return outline;
  std::vector<std::array<TPoint, 3>> entries;
  for (int i = 0; i < n; ++i) entries.push_back(StrokeEntry(StrokePoints[i]));
  outline.push_back(entries[0][1]);
  // Two entries make a triangle: the start point and the two side points of the end.
  if (n == 2) {
    outline.push_back(entries[1][0]);
    outline.push_back(entries[1][2]);
  } else if (StrokeMode) {
    for (int i = 1; i < n; ++i) outline.push_back(entries[static_cast<size_t>(i)][1]);
  } else {
    // The outline runs out along the first sides, turns at the last centre and comes back along
    // the second sides. Four entries give 1 + 2 + 1 + 2 = 6 points.
    for (int i = 1; i <= n - 2; ++i) outline.push_back(entries[static_cast<size_t>(i)][0]);
    outline.push_back(entries[static_cast<size_t>(n - 1)][1]);
    for (int i = n - 2; i >= 1; --i) outline.push_back(entries[static_cast<size_t>(i)][2]);
  }
  return outline;
}

void TForm1::FinishStroke(TShiftState) {
  const std::vector<TPoint> outline = StrokeOutline();
  // The outline has to be taken before this line, since StrokeOutline reads the entries that are
  // cleared here.
  StrokePoints.Clear();
  TP* page = CurrentPage();
  if (page == nullptr || outline.size() <= 2) {
    RenderPage();
    return;
  }
  page->ParseRawText();
  // The width is capped at 1: a DotSmoothEdges of 3 gives 1, and 0 stays 0.
  const AnsiString pen_width = IntToText(std::min(DotSmoothEdges, 1));
  TL* layer = page->Current();
  // On a selected skeleton figure the stroke becomes a part of the figure.
  if (layer != nullptr && layer->SelectedShapeKind() == 2222) {
    // The command is sent before DeselectPage is reached, because it is meant for the figure that
    // is still selected.
    RouteNamedCommand("skeleton_add_areab",
                      IntToText(CurColour) + "," + pen_width + "," + PoText(outline));
    return;
  }
  DeselectPage();
  const AnsiString params = "po=" + PoText(outline) + "\r\nColor=" + IntToText(CurColour) +
                            "\r\nPenWidth=" + pen_width + "\r\nUStyle=1\r\n";
  page->AddShape(0, 0, 0, 0, 0, CurColour, params, {}, 0, 0, false, true);
  Doc.DocModified = true;
  RenderPage();
}

void TForm1::DrawPointToolOverlay() {
  // The overlay is painted straight into the paper bitmap, so it lasts until the page is next
  // rendered there.
  if (!PaperBmp || ToolMode != kToolPointEntry) return;
  TCanvas& c = *PaperBmp->Canvas;
  c.Pen->Color = CurColour;
  c.Pen->Width = 1;
  c.Pen->Style = platform::psSolid;
  if (PointToolState == 1) {
    const std::vector<TPoint> points = PointsOf(ToolPoints);
    for (size_t i = 0; i < points.size(); ++i) {
      const TPoint p = points[i];
      c.Brush->Color = CurColour;
      c.Ellipse(p.x - 2, p.y - 2, p.x + 3, p.y + 3);
      if (i == 0) c.MoveTo(p.x, p.y);
      else c.LineTo(p.x, p.y);
    }
    // The last stretch runs to the pointer and is no part of the entered points.
    if (!points.empty()) c.LineTo(PointerX, PointerY);
  } else {
    const std::vector<TPoint> outline = StrokeOutline();
    if (outline.size() >= 3) {
      c.Brush->Color = CurColour;
      c.Polygon(outline);
    }
  }
}

// --- Locate lines ------------------------------------------------------------------------------------

bool TForm1::DragLocateLine(int code, int x, int y) {
  if (IsUprightLocateLine(code)) {
    const size_t i = static_cast<size_t>(code - HoverValue(THoverCode::kLocateLineX));
    // The code was worked out earlier, at the hover, so its index is checked against the list as
    // it is now.
    if (i >= Doc.LocateLinesX.size()) return false;
    Doc.LocateLinesX[i] = x;
    SelectedLocateLinesX = {static_cast<int>(i)};
  } else if (IsLevelLocateLine(code)) {
    const size_t i = static_cast<size_t>(code - HoverValue(THoverCode::kLocateLineY));
    if (i >= Doc.LocateLinesY.size()) return false;
    Doc.LocateLinesY[i] = y;
    SelectedLocateLinesY = {static_cast<int>(i)};
  } else {
    return false;
  }
  // EndLocateLineDrag looks at this flag to tell a drag from a click, and only there is the
  // document marked as modified.
  Dragged = true;
  RenderPage();
  return true;
}

bool TForm1::EndLocateLineDrag(int code, int, int) {
  if (!IsLocateLine(code) || !Dragged) return false;
  Doc.DocModified = true;
  DropGuidesOffPaper(code);
  return true;
}

bool TForm1::EndLocateLineClick(int code, int x, int y) {
  // The difference may be negative for a code of the other direction. It is used only after the
  // direction has been confirmed, so the cast never sees such a value.
  const int upright = code - HoverValue(THoverCode::kLocateLineX);
  if (IsUprightLocateLine(code) && static_cast<size_t>(upright) < Doc.LocateLinesX.size()) {
    SelectedLocateLinesX = {upright};
    return PickGuideForMeasure(code, x, y);
  }
  const int level = code - HoverValue(THoverCode::kLocateLineY);
  if (IsLevelLocateLine(code) && static_cast<size_t>(level) < Doc.LocateLinesY.size()) {
    SelectedLocateLinesY = {level};
    return PickGuideForMeasure(code, x, y);
  }
  return false;
}

}  // namespace hlxk
