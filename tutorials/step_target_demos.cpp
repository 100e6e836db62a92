/*
 * Acts out canvas steps on the open document by really changing the selected material a little at
 * a time, with pauses between the drawn states. The public methods find their material through
 * SelectedGroup, so the selection has to be made beforehand. ShowPage renders, paints and captures
 * one state; the outline and fill drawings render once and then draw straight onto the paper
 * bitmap. Moving, scaling and growing stop short of their goal on purpose of the fifths they work
 * in, and a last exact placement closes the gap.
 */
#include "tutorials/step_target_demos.h"

#include <algorithm>
#include <cmath>

#include "document/document_file.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/main_display.h"
#include "editor/open_document.h"
#include "foundation/file_helpers.h"
#include "platform/canvas.h"
#include "shapes/shape.h"
#include "shapes/shape_kinds.h"
#include "tutorials/step_target_paths.h"
#include "tutorials/tutorial_capture.h"

namespace hlxk {

namespace {

TPointD CentreOf(const TRectD& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
double WidthOf(const TRectD& r) { return r.right - r.left; }
double HeightOf(const TRectD& r) { return r.bottom - r.top; }

// The group's bounds centred on c.
void CentreOn(TG& g, TPointD c) {
  const TPointD now = CentreOf(g.GetBounds());
  g.MoveBy(c.x - now.x, c.y - now.y);
}

// The group scaled by fx, fy and its centre put at c.
void ScaleAbout(TG& g, double fx, double fy, TPointD c) {
  g.ScaleXY(fx, fy);
  CentreOn(g, c);
}

// The group fitted into the rectangle: by its height when it is higher
// than wide, else by its width, centred on the rectangle's centre.
void FitInto(TG& g, const TRectD& into) {
  const TRectD b = g.GetBounds();
  if (!RectHasArea(b)) return;
  // One factor serves both axes, so the proportions stay: bounds of 200 x 100 going into 100 x 100
  // take 0.5 and become 100 x 50 in the middle.
  const double k = HeightOf(b) > WidthOf(b) ? HeightOf(into) / HeightOf(b) : WidthOf(into) / WidthOf(b);
  if (k > 0) ScaleAbout(g, k, k, CentreOf(into));
}

TRectD AroundCentre(TPointD c, double w, double h) { return {c.x - w / 2, c.y - h / 2, c.x + w / 2, c.y + h / 2}; }

// The shape's outline on the page: its points are kept relative to its
// box origin.
std::vector<TPoint> PageOutline(const TU& u) {
  std::vector<TPoint> out;
  out.reserve(u.Po.size());
  // floor instead of a plain cast keeps rounding in one direction across the page's edge: -0.5
  // becomes -1, where a cast would give 0 and pull the point inward.
  for (const TPointD& p : u.Po)
    out.push_back({static_cast<int>(std::floor(u.Left + p.x)), static_cast<int>(std::floor(u.Top + p.y))});
  return out;
}

}  // namespace

// Looks the selection up afresh on each call. Null means no page, no current layer or no selected
// group, so callers test it before use.
TG* TStepDemonstrations::SelectedGroup() {
  TP* page = document_.Document().Current();
  if (page == nullptr) return nullptr;
  page->ParseRawText();
  TL* layer = page->Current();
  if (layer == nullptr) return nullptr;
  const int g = layer->FirstSelectedGroup(false);
  return g < 0 ? nullptr : layer->Group(g);
}

void TStepDemonstrations::Pause(int ms) {
  // With pauseScale 0 the wait is skipped altogether, and with it the pumping of events.
  if (ms > 0 && pauseScale > 0) WaitPumping(static_cast<uint32_t>(ms * pauseScale));
}

void TStepDemonstrations::ShowPage(bool mark, int x, int y) {
  display_.RenderPage();
  // The mark goes into the paper bitmap after rendering and before painting, so the painted
  // picture includes it. Without a mark x and y are ignored.
  if (mark) DrawPointerMark(x, y);
  display_.PaintPaper();
  CaptureTutorialFrameBlink();
}

void TStepDemonstrations::DrawPointerMark(int x, int y) {
  TBitmap* paper = display_.PaperBitmap();
  if (paper == nullptr) return;
  const std::array<TPoint, 7> mark = PointerMarkPolygon(x, y);
  paper->Canvas->Pen->Color = clBlack;
  paper->Canvas->Pen->Width = 1;
  paper->Canvas->Brush->Color = clWhite;
  paper->Canvas->Brush->Style = bsSolid;
  paper->Canvas->Polygon(std::span<const TPoint>(mark.data(), mark.size()));
}

bool TStepDemonstrations::SelectedMaterialCentre(TPoint& centre) {
  TG* g = SelectedGroup();
  if (g == nullptr) return false;
  const TPointD c = CentreOf(g->GetBounds());
  centre = {static_cast<int>(std::lround(c.x)), static_cast<int>(std::lround(c.y))};
  return true;
}

bool TStepDemonstrations::RecolourSelectedMaterial(int colour) {
  TG* g = SelectedGroup();
  if (g == nullptr || g->UnitCount < 1) return false;
  TU* u = g->Unit(0);
  u->BrushColor = colour;
  if (u->Shape == TShapeKind::kLine || u->Shape == TShapeKind::kWaveLine) u->PenColor = colour;
  document_.Document().DocModified = true;
  ShowPage(false, 0, 0);
  return true;
}

bool TStepDemonstrations::MoveTo(int x, int y) {
  TG* g = SelectedGroup();
  if (g == nullptr) return false;
  TPoint c;
  SelectedMaterialCentre(c);
  // The step is computed once, from the starting centre. From x = 100 to 203 it is floor(103 / 5)
  // = 20, so four moves reach 180 and CentreOn covers the last 23.
  const TPoint step = MaterialGlideStep(c, x, y);
  for (int i = 0; i < 4; ++i) {
    g->MoveBy(step.x, step.y);
    const TPointD now = CentreOf(g->GetBounds());
    ShowPage(true, static_cast<int>(now.x), static_cast<int>(now.y));
    Pause(200);
  }
  CentreOn(*g, {static_cast<double>(x), static_cast<double>(y)});
  document_.Document().DocModified = true;
  ShowPage(true, x, y);
  return true;
}

bool TStepDemonstrations::ScaleTo(int x1, int y1, int x2, int y2) {
  TG* g = SelectedGroup();
  if (g == nullptr || x1 == x2 || y1 == y2 || !RectHasArea(g->GetBounds())) return false;
  const TRectD into{static_cast<double>(std::min(x1, x2)), static_cast<double>(std::min(y1, y2)),
                    static_cast<double>(std::max(x1, x2)), static_cast<double>(std::max(y1, y2))};
  const TPointD target = CentreOf(into);
  for (int i = 0; i < 4; ++i) {
    const TRectD b = g->GetBounds();
    if (!RectHasArea(b)) break;
    const TScaleStep f = MaterialScaleStep(WidthOf(b), HeightOf(b), x2 - x1, y2 - y1);
    const TPointD c = CentreOf(b);
    // The centre covers a fifth of what is still left in each round, so 100 px of distance shrink
    // to 80, 64, 51.2 and 40.96. FitInto then has to finish both place and size.
    ScaleAbout(*g, f.fx, f.fy, {c.x + (target.x - c.x) / 5, c.y + (target.y - c.y) / 5});
    ShowPage(true, static_cast<int>(target.x), static_cast<int>(target.y));
    Pause(200);
  }
  FitInto(*g, into);
  document_.Document().DocModified = true;
  ShowPage(true, static_cast<int>(target.x), static_cast<int>(target.y));
  return true;
}

void TStepDemonstrations::ShowOne(TG& g, TDrawing how, int ms) {
  TBitmap* paper = display_.PaperBitmap();
  TU* first = g.UnitCount > 0 ? g.Unit(0) : nullptr;
  switch (how) {
    case TDrawing::kReveal: {
      // The former state is kept and put back, so a group that was hidden before the demonstration
      // is hidden again after it.
      const bool hidden = g.G_Hide;
      g.G_Hide = true;
      ShowPage(false, 0, 0);
      Pause(std::max(ms / 2, 5));
      g.G_Hide = hidden;
      ShowPage(false, 0, 0);
      Pause(std::max(ms / 2, 5));
      return;
    }
    case TDrawing::kOutline:
    case TDrawing::kFill: {
      if (first == nullptr || paper == nullptr) return;
      const std::vector<TPoint> outline = PageOutline(*first);
      if (outline.empty()) return;
      // The empty outline is ruled out above, so the division is defined. The time is shared among
      // the points but never falls below 5 ms: 500 ms over 20 points give 25, over 200 points 5.
      const int pause = std::max(ms / static_cast<int>(outline.size()), 5);
      display_.RenderPage();
      TCanvas& c = *paper->Canvas;
      // i is the number of points drawn so far. A fill starts at 3, the fewest that enclose an
      // area, and so shows nothing for an outline of two points; a line starts at 1 to show the
      // pen at its first point.
      for (size_t i = how == TDrawing::kFill ? 3 : 1; i <= outline.size(); ++i) {
        if (how == TDrawing::kFill) {
          c.Pen->Color = first->BrushColor;
          c.Brush->Color = first->BrushColor;
          c.Brush->Style = bsSolid;
          c.Polygon(std::span<const TPoint>(outline.data(), i));
        } else {
          c.Pen->Color = first->PenColor;
          // Set again on every pass because the cross below leaves the pen at width 1.
          c.Pen->Width = std::max(1, static_cast<int>(first->PenWidth));
          c.Polyline(std::span<const TPoint>(outline.data(), i));
          // The pen: a 20-px cross at the point reached.
          const TPoint at = outline[i - 1];
          c.Pen->Width = 1;
          c.MoveTo(at.x - 10, at.y);
          c.LineTo(at.x + 10, at.y);
          c.MoveTo(at.x, at.y - 10);
          c.LineTo(at.x, at.y + 10);
        }
        display_.PaintPaper();
        CaptureTutorialFrameBlink();
        Pause(pause);
      }
      return;
    }
    case TDrawing::kGrow: {
      const TRectD own = g.GetBounds();
      if (!RectHasArea(own)) return;
      const TPointD c = CentreOf(own);
      const TPoint start = GrowStartSize(first != nullptr ? first->Shape : 0);
      double w = start.x, h = start.y;
      const bool wide = WidthOf(own) > HeightOf(own);
      for (int i = 0; i < 4; ++i) {
        // Each round closes a fifth of the gap to the full size: from 80 toward 180 the width runs
        // 100, 116, 128.8, 139.04.
        w += (WidthOf(own) - w) / 10 * 2;
        h += (HeightOf(own) - h) / 10 * 2;
        const TRectD step = AroundCentre(c, w, h);
        const TRectD b = g.GetBounds();
        // The factor relates the wanted size to the present bounds, which the round before has
        // changed. Only the longer side of the original bounds counts, so the material keeps its
        // proportions whatever the start rectangle's are.
        const double k = wide ? WidthOf(step) / WidthOf(b) : HeightOf(step) / HeightOf(b);
        if (k > 0) ScaleAbout(g, k, k, c);
        ShowPage(false, 0, 0);
        Pause(100);
      }
      // The rounds end below or beside the full size, so the group is fitted back into the bounds
      // saved at the start.
      FitInto(g, own);
      ShowPage(false, 0, 0);
      return;
    }
  }
}

bool TStepDemonstrations::DrawSelected(TDrawing how) {
  TP* page = document_.Document().Current();
  TL* layer = page == nullptr ? nullptr : page->Current();
  if (layer == nullptr) return false;
  page->ParseRawText();
  // Counted before the loop, which itself deselects. SelectedGroup gives the first selected group,
  // so with groups 2, 5 and 7 selected the rounds take 2, 5 and 7, and only 7 is selected again at
  // the end.
  const int n = layer->SelectedGroupCount();
  if (n < 1) return false;
  const int ms = DemonstrationElementTime(n);
  TG* last = nullptr;
  for (int i = 0; i < n; ++i) {
    TG* g = SelectedGroup();
    if (g == nullptr) break;
    g->Deselect();  // the next round takes the next one
    ShowOne(*g, how, ms);
    last = g;
  }
  if (last != nullptr) last->SelectWhole();
  display_.UpdateSelectionPanels();
  ShowPage(false, 0, 0);
  return true;
}

}  // namespace hlxk
