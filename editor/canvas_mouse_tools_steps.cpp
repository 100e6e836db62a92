// The tool steps the canvas mouse handlers call: layer undo, messages,
// zooming and moving the page, the rubber, the point-entry and free-stroke
// tools, placing and stamping held material, locate-line drags.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "document/layer.h"
#include "document/page.h"
#include "editor/figure_page_checks.h"
#include "editor/main_window_model.h"
#include "foundation/text_helpers.h"
#include "platform/clock.h"
#include "platform/input_events.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// "x,y" lines of a point list as points.
std::vector<TPoint> PointsOf(const TStringList& list) {
  std::vector<TPoint> points;
  points.reserve(static_cast<size_t>(list.Count()));
  for (int i = 0; i < list.Count(); ++i)
    points.push_back({TextToInt(SplitBefore(",", list[i])), TextToInt(SplitAfter(",", list[i]))});
  return points;
}

AnsiString PoText(const std::vector<TPoint>& points) {
  AnsiString text;
  for (const TPoint& p : points) text += IntToText(p.x) + "," + IntToText(p.y) + ";";
  return text;
}

AnsiString PointLine(int x, int y) { return IntToText(x) + "," + IntToText(y); }

// The outline of a band of the width around the polyline: the left edge
// forwards, the right edge backwards.
std::vector<TPoint> BandOutline(const std::vector<TPoint>& line, double width) {
  std::vector<TPoint> left, right;
  const double h = width / 2;
  for (size_t i = 0; i < line.size(); ++i) {
    const TPoint a = line[i > 0 ? i - 1 : i];
    const TPoint b = line[i + 1 < line.size() ? i + 1 : i];
    double dx = b.x - a.x, dy = b.y - a.y;
    const double len = std::hypot(dx, dy);
    if (len < 1e-9) {
      dx = 1;
      dy = 0;
    } else {
      dx /= len;
      dy /= len;
    }
    const TPoint p = line[i];
    left.push_back({static_cast<int>(std::lround(p.x - dy * h)),
                    static_cast<int>(std::lround(p.y + dx * h))});
    right.push_back({static_cast<int>(std::lround(p.x + dy * h)),
                     static_cast<int>(std::lround(p.y - dx * h))});
  }
  std::reverse(right.begin(), right.end());
  left.insert(left.end(), right.begin(), right.end());
  return left;
}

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
  if (!PaperBmp || x < 0 || y < 0 || x >= PaperBmp->Width() || y >= PaperBmp->Height())
    return PageBackColour;
  return static_cast<int>(PaperBmp->Canvas->Pixels(x, y));
}

void TForm1::PageNamedCommand(const AnsiString& name, int number, const AnsiString& text) {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  page->ExecCommand(name, IntToText(number) + "," + text);
}

bool TForm1::CanToggleCorners() {
  TP* page = CurrentPage();
  if (page == nullptr) return false;
  page->ParseRawText();
  TL* layer = page->Current();
  if (layer == nullptr || page->SelectedShapeTotal() != 1) return false;
  const int kind = layer->CurrentEditKind();
  return kind == 0 || kind == 81 || kind == 201;
}

// --- Zoom tool and moving the page -----------------------------------------------------------------

void TForm1::Bn_ZoomClick() {
  ZoomUndoTaken = false;
  if (ToolMode == kToolZoom) {
    LeaveZoomTool();
    return;
  }
  ToolMode = kToolZoom;
  SetPaperCursor(112);
}

void TForm1::LeaveZoomTool() {
  ToolMode = kToolSelect;
  SetPaperCursor(0);
}

namespace {

// Scales the page, the locked layers or the solo layer by f about the
// origin and moves it by whole pixels so that (x, y) stays within a pixel
// of its place; the guide lines follow.
void ZoomAbout(TForm1& form, TP& page, int x, int y, double f) {
  const double dx = x - std::floor(x * f), dy = y - std::floor(y * f);
  ZoomLocateLines(form.Doc, x, y, f);
  const std::vector<int>& locked = form.Doc.LockedLayers;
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
  Doc.DocModified = true;
}

// --- Rubber -------------------------------------------------------------------------------------------

bool TForm1::RubAt(int x, int y, bool second_variant) {
  TP* page = CurrentPage();
  if (page == nullptr) return false;
  page->ParseRawText();
  if (!page->ErasePointsNear(x, y, second_variant)) return false;
  Doc.DocModified = true;
  InvalidatePageCache();
  RenderPage();
  return true;
}

// --- Point entry and free strokes ------------------------------------------------------------

bool TForm1::FinishPointShape() {
  const std::vector<TPoint> points = PointsOf(ToolPoints);
  ToolPoints.Clear();
  const int kind = PointToolKind == 81 ? 81 : (PointToolKind == 77 ? 77 : 0);
  const size_t needed = kind == 81 ? 2 : 3;
  TP* page = CurrentPage();
  if (page == nullptr || points.size() < needed) {
    RenderPage();
    return false;
  }
  page->ParseRawText();
  DeselectPage();
  AnsiString params = "Color=" + IntToText(CurColour) + "\r\nPo=" + PoText(points) + "\r\n";
  page->AddShape(0, 0, 0, 0, kind, CurColour, params, {}, 0, 0, false, true);
  page->PlaybackCached = false;
  page->ThumbCached = false;
  Doc.DocModified = true;
  RenderPage();
  return true;
}

void TForm1::AddStrokePoint(int x, int y) {
  if (StrokePoints.Count() > 0) {
    const AnsiString& last = StrokePoints[StrokePoints.Count() - 1];
    if (TextToInt(SplitBefore(",", last)) == x && TextToInt(SplitAfter(",", last)) == y) return;
  }
  StrokePoints.Add(PointLine(x, y));
  RenderPage();
}

std::vector<TPoint> TForm1::StrokeLine() const { return PointsOf(StrokePoints); }

void TForm1::FinishStroke(TShiftState) {
  const std::vector<TPoint> line = PointsOf(StrokePoints);
  StrokePoints.Clear();
  TP* page = CurrentPage();
  if (page == nullptr || line.size() < 3) {
    RenderPage();
    return;
  }
  page->ParseRawText();
  // A closed stroke is the area the pointer drew round; an open one a band
  // of the line width around its path.
  const std::vector<TPoint> outline =
      StrokeMode ? line : BandOutline(line, std::max(2, LineWidth * 2));
  const char* pen_width = StrokeMode ? "1" : "0";
  // On a selected skeleton figure the stroke becomes a part of the figure.
  if (page->SelectedShapeKind() == 2222) {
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
    if (!points.empty()) c.LineTo(PointerX, PointerY);
  } else {
    const std::vector<TPoint> line = PointsOf(StrokePoints);
    if (line.size() >= 2) {
      const std::vector<TPoint> outline =
          StrokeMode ? line : BandOutline(line, std::max(2, LineWidth * 2));
      c.Brush->Color = CurColour;
      c.Polygon(outline);
    }
  }
}

// --- Held material -----------------------------------------------------------------------------------

void TForm1::HoldMaterial(const AnsiString& text) {
  HeldMaterial = text;
  HeldWidth = HeldHeight = 0;
  if (text.empty()) return;
  TL scratch;
  scratch.AddMaterial({}, {}, text, 0, 0, false, false);
  const TRectD b = scratch.GetBounds();
  if (b.right >= b.left && b.bottom >= b.top) {
    HeldWidth = static_cast<int>(b.right - b.left);
    HeldHeight = static_cast<int>(b.bottom - b.top);
  }
}

void TForm1::PlaceHeldMaterial(TShiftState, int x, int y) {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  AnsiString text = HeldMaterial;
  int ox = 0, oy = 0;
  if (HeldMaterialList.Count() > 0) {
    platform::Random().Randomize();
    text = HeldMaterialList[platform::Random().Random(HeldMaterialList.Count())];
    ox = platform::Random().Random(30);
    oy = platform::Random().Random(30);
  }
  if (text.empty()) {
    ToolMode = kToolSelect;
    return;
  }
  page->ParseRawText();
  DeselectPage();
  if (page->AddMaterial(text, 0, 0, true) < 0) return;
  if (TL* layer = page->Current()) {
    const TRectD b = layer->GetSelectionBounds();
    if (b.right >= b.left && b.bottom >= b.top) {
      const double cx = std::floor((b.left + b.right) / 2), cy = std::floor((b.top + b.bottom) / 2);
      layer->MoveSelectionBy(x + ox - cx, y + oy - cy);
    }
  }
  page->PlaybackCached = page->ThumbCached = false;
  Doc.DocModified = true;
  InvalidatePageCache();
  RenderPage();
}

void TForm1::StampHeldMaterial(TMouseButton, int, int) {
  TP* page = CurrentPage();
  if (page == nullptr || HeldMaterial.empty() || HeldWidth <= 0 || HeldHeight <= 0) return;
  page->ParseRawText();
  DeselectPage();
  const int x1 = std::min(StampRect.left, StampRect.right);
  const int x2 = std::max(StampRect.left, StampRect.right);
  const int y1 = std::min(StampRect.top, StampRect.bottom);
  const int y2 = std::max(StampRect.top, StampRect.bottom);
  const int step_x = HeldWidth + (HeldWidth < 44 ? HeldWidth / 4 : 10);
  const int step_y = HeldHeight + (HeldHeight < 44 ? HeldHeight / 4 : 10);
  const int cols = (x2 - x1 + step_x - 1) / step_x, rows = (y2 - y1 + step_y - 1) / step_y;
  // Each copy is placed with its box's top-left at the cell.
  TL scratch;
  scratch.AddMaterial({}, {}, HeldMaterial, 0, 0, false, false);
  const TRectD b = scratch.GetBounds();
  const double rx = (x2 - x1) / 2.0, ry = (y2 - y1) / 2.0;
  const double ex = x1 + rx, ey = y1 + ry;
  bool any = false;
  for (int r = 0; r < rows; ++r)
    for (int col = 0; col < cols; ++col) {
      const int cx = x1 + col * step_x, cy = y1 + r * step_y;
      if (StampIsRect == 0 && rx > 0 && ry > 0) {
        const double nx = (cx + HeldWidth / 2.0 - ex) / rx, ny = (cy + HeldHeight / 2.0 - ey) / ry;
        if (nx * nx + ny * ny > 1) continue;
      }
      page->AddMaterial(HeldMaterial, static_cast<int>(cx - b.left), static_cast<int>(cy - b.top),
                        false);
      any = true;
    }
  if (any) {
    Doc.DocModified = true;
    page->PlaybackCached = page->ThumbCached = false;
    InvalidatePageCache();
  }
  RenderPage();
}

// --- Locate lines ------------------------------------------------------------------------------------

bool TForm1::DragLocateLine(int code, int x, int y) {
  if (code >= 10000 && code < 20000) {
    const size_t i = static_cast<size_t>(code - 10000);
    if (i >= Doc.LocateLinesX.size()) return false;
    Doc.LocateLinesX[i] = x;
    SelectedLocateLinesX = {static_cast<int>(i)};
  } else if (code >= 20000 && code < 30000) {
    const size_t i = static_cast<size_t>(code - 20000);
    if (i >= Doc.LocateLinesY.size()) return false;
    Doc.LocateLinesY[i] = y;
    SelectedLocateLinesY = {static_cast<int>(i)};
  } else {
    return false;
  }
  Dragged = true;
  RenderPage();
  return true;
}

bool TForm1::EndLocateLineDrag(int code, int, int) {
  if (code < 10000 || code >= 30000 || !Dragged) return false;
  Doc.DocModified = true;
  DropGuidesOffPaper(code);
  return true;
}

bool TForm1::EndLocateLineClick(int code, int x, int y) {
  if (code >= 10000 && code < 20000 &&
      static_cast<size_t>(code - 10000) < Doc.LocateLinesX.size()) {
    SelectedLocateLinesX = {code - 10000};
    return PickGuideForMeasure(code, x, y);
  }
  if (code >= 20000 && code < 30000 &&
      static_cast<size_t>(code - 20000) < Doc.LocateLinesY.size()) {
    SelectedLocateLinesY = {code - 20000};
    return PickGuideForMeasure(code, x, y);
  }
  return false;
}

}  // namespace hlxk
