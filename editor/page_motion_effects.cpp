// Page motion ("页面运动(&L)") and page effects ("页面特效(&J)"): one layer of
// the current page becomes an animation over a run of pages.  The run takes
// the document undo snapshot first (one undo brings the document back with
// the pages it added), adds the pages it lacks as copies of the document (or
// of its last page), then changes layer L of every page of the run a little
// differently: six motions inside the motion area (the region frame,
// optionally its ellipse) and eleven effects.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/every_page_change.h"
#include "editor/main_window_model.h"
#include "editor/page_rebuild.h"
#include "platform/clock.h"
#include "platform/ui_services.h"
#include "shapes/colour_math.h"
#include "shapes/geometry.h"
#include "shapes/shape.h"

namespace hlxk {

namespace {

int Rand(int m) { return m <= 0 ? 0 : platform::Random().Random(m); }

// One run: start page s, layer L, n pages, strength P, the area and its
// ellipse, and page s's layer L as text for the pages that lack it.
struct TRun {
  int s = 0, n = 0, L = 0, P = 0;
  TRect area;
  bool oval = false;
  AnsiString layerText;
};

// Keeps x (half extent h) inside [lo, hi] by jumps of the span.
double Wrap(double x, double h, double lo, double hi) {
  const double w = hi - lo;
  if (w <= 0) return x;
  if (x - h < lo) {
    while (x - h < lo) x += w;
  } else if (x + h > hi) {
    while (x + h > hi) x -= w;
  }
  return x;
}

// A group whose centre lies outside the area's inscribed ellipse is marked
// deleted on this page (neither drawn nor saved); one inside is live.
void OvalMask(const TRun& run, TG& g) {
  if (!run.oval) return;
  const TPoint c = g.CenterPoint();
  const TRect& a = run.area;
  const int rx = (a.right - a.left) / 2, ry = (a.bottom - a.top) / 2;
  g.Deleted = rx == 0 || ry == 0 || !PointInEllipseAt(c.x, c.y, (a.left + a.right) / 2, (a.top + a.bottom) / 2, rx, ry);
}

struct THalf {
  double w = 0, h = 0;
};

THalf HalfExtents(TG& g) {
  const TRectD b = g.GetBounds();
  return {std::floor((b.right - b.left) / 2), std::floor((b.bottom - b.top) / 2)};
}

// step(k, page, layer) for the pages first … last of the run that exist
// (k counted from the run's start), each parsed and given layer L (a copy of
// page s's) when it lacks it, then marked stale.
template <typename Step>
void ForRunPages(TForm1& form, const TRun& run, int first, int last, Step step) {
  platform::Ui().ProgressStart({}, run.n);
  for (int i = first; i <= last && i < form.Doc.PageCount; ++i) {
    platform::Ui().ProgressStep(1);
    TP& page = *form.Doc.Page(i);
    page.ParseRawText();
    if (!page.ValidLayer(run.L)) {
      while (page.LayerCount <= run.L) page.AddLayer();
      page.Layer(run.L)->AddMaterial({}, {}, run.layerText, 0, 0, false, false);
    }
    step(i - run.s, page, *page.Layer(run.L));
    MarkPagePicturesStale(page);
  }
  platform::Ui().ProgressFinish();
}

std::vector<TPointD> Centres(TL& layer) {
  std::vector<TPointD> out;
  for (int k = 0; k < layer.GroupCount; ++k) {
    const TPoint c = layer.Group(k)->CenterPoint();
    out.push_back({static_cast<double>(c.x), static_cast<double>(c.y)});
  }
  return out;
}

// --- Motions ---------------------------------------------------------------------------------------

// The track of every group moved by `change`, wrapped with loop, put back.
template <typename Change>
void TrackMotion(TForm1& form, const TRun& run, bool loop, Change change) {
  std::vector<TPointD> track = Centres(*form.Doc.Page(run.s)->Layer(run.L));
  ForRunPages(form, run, run.s, run.s + run.n - 1, [&](int, TP&, TL& layer) {
    for (std::size_t k = 0; k < track.size(); ++k) {
      TPointD& p = track[k];
      change(p);
      TG* g = layer.Group(static_cast<int>(k));
      if (g == nullptr) continue;  // a page with fewer groups: nothing to move or measure
      if (loop) {
        const THalf half = HalfExtents(*g);
        p.x = Wrap(p.x, half.w, run.area.left, run.area.right);
        p.y = Wrap(p.y, half.h, run.area.top, run.area.bottom);
      }
      g->MoveCenterTo(p.x, p.y);
      OvalMask(run, *g);
    }
  });
}

void RandomMove(TForm1& form, const TRun& run, int dir, bool loop) {
  const int a = std::max(run.P / 10, 1);
  TrackMotion(form, run, loop, [&](TPointD& p) {
    switch (dir) {
      case 1: p.x -= Rand(2 * a), p.y += a - Rand(2 * a); break;
      case 2: p.x += Rand(2 * a), p.y += a - Rand(2 * a); break;
      case 3: p.x += a - Rand(2 * a), p.y -= Rand(2 * a); break;
      case 4: p.x += a - Rand(2 * a), p.y += Rand(2 * a); break;
      default: p.x += a - Rand(2 * a), p.y += a - Rand(2 * a); break;
    }
  });
}

void RandomShake(TForm1& form, const TRun& run, int dir, bool loop) {
  const int b = run.P / 20;
  const int c = b > 1 ? b : 2, m = 2 * std::max(b, 1);
  int t = 0, d = 1;
  TrackMotion(form, run, loop, [&](TPointD& p) {
    double& v = dir == 1 ? p.y : p.x;
    v += t < 0 ? -Rand(m) : Rand(m);
    t += d;
    if (t >= c) d = -1;
    if (t <= -c) d = 1;
  });
}

int Slant(int dir, int c) {
  switch (dir) {
    case 1: return -(c / 4);
    case 2: return -(c / 2);
    case 3: return c / 4;
    case 4: return c / 2;
    default: return 0;
  }
}

void Fall(TForm1& form, const TRun& run, int dir, bool loop) {
  const int c = run.P / 6 + 8, e = Slant(dir, c);
  const TRect& a = run.area;
  const double aw = a.right - a.left, ah = a.bottom - a.top;
  ForRunPages(form, run, run.s, run.s + run.n - 1, [&](int k, TP&, TL& layer) {
    for (int i = 0; i < layer.GroupCount; ++i) {
      TG& g = *layer.Group(i);
      g.MoveBy(k * e, k * c);
      const THalf half = HalfExtents(g);
      const TPoint p = g.CenterPoint();
      double x = p.x, y = p.y;
      if (aw > 0 && e > 0)
        while (x + half.w > a.right) x -= aw;
      if (aw > 0 && e < 0)
        while (x - half.w < a.left) x += aw;
      if (loop && ah > 0)
        while (y + half.h > a.bottom) y -= ah;
      if (x != p.x || y != p.y) g.MoveCenterTo(x, y);
      OvalMask(run, g);
    }
  });
}

void LoopScroll(TForm1& form, const TRun& run, int dir, bool loop) {
  const int w = form.Doc.PaperWidth, h = form.Doc.PaperHeight;
  const bool horizontal = dir <= 1;
  const int step = (dir == 0 || dir == 2) ? -run.P : run.P;
  const int span = horizontal ? w : h;
  const TRect& a = run.area;
  const bool whole = a.left <= 0 && a.top <= 0 && a.right >= w && a.bottom >= h && !run.oval;
  int offset = 0;
  ForRunPages(form, run, run.s + 1, run.s + run.n - 1, [&](int, TP&, TL& layer) {
    offset += step;
    if (loop) {
      if (offset > span) offset -= span;
      if (offset < 0) offset += span;
    }
    const int dx = horizontal ? offset : 0, dy = horizontal ? 0 : offset;
    if (!loop) {
      layer.MoveBy(dx, dy);
      return;
    }
    if (whole) {
      // The picture scrolls without a gap: a copy of every group one paper
      // before, so that what leaves one side comes in at the other.
      const int groups = layer.GroupCount;
      for (int i = 0; i < groups; ++i) {
        const AnsiString text = layer.Group(i)->WriteText(true, {});
        if (!text.empty())
          layer.AddMaterial({}, {}, text, horizontal ? -span : 0, horizontal ? 0 : -span, false, false);
      }
      layer.MoveBy(dx, dy);
      return;
    }
    for (int i = 0; i < layer.GroupCount; ++i) {
      layer.Group(i)->MoveBy(dx, dy);
      layer.WrapGroup(a, i, step, horizontal ? 0 : step, run.oval);
    }
  });
}

// Wraps a moved group into the area on both axes, then the ellipse.
void WrapIntoArea(const TRun& run, TG& g) {
  const THalf half = HalfExtents(g);
  const TPoint p = g.CenterPoint();
  const double x = Wrap(p.x, half.w, run.area.left, run.area.right);
  const double y = Wrap(p.y, half.h, run.area.top, run.area.bottom);
  if (x != p.x || y != p.y) g.MoveCenterTo(x, y);
  OvalMask(run, g);
}

void RandomDrift(TForm1& form, const TRun& run, bool loop) {
  const int c = run.P / 10 + 2;
  std::vector<TPointD> centres = Centres(*form.Doc.Page(run.s)->Layer(run.L));
  ForRunPages(form, run, run.s, run.s + run.n - 1, [&](int, TP&, TL& layer) {
    for (int i = 0; i < layer.GroupCount && i < static_cast<int>(centres.size()); ++i) {
      TG& g = *layer.Group(i);
      TPointD& p = centres[static_cast<std::size_t>(i)];
      g.MoveCenterTo(p.x, p.y);
      const int dx = Rand(c) - c / 2, dy = std::max(c / 3, 2) + Rand(c);
      g.MoveBy(dx, dy);
      const TRectD b = g.GetBounds();
      if (b.left < run.area.left || b.right > run.area.right) g.MoveBy(-dx, 0);
      if (loop) WrapIntoArea(run, g);
      const TPoint now = g.CenterPoint();
      p = {static_cast<double>(now.x), static_cast<double>(now.y)};
    }
  });
}

void RandomBounce(TForm1& form, const TRun& run, int dir, bool loop) {
  const int b = run.P / 5, d = Slant(dir, b);
  ForRunPages(form, run, run.s, run.s + run.n - 1, [&](int, TP&, TL& layer) {
    for (int i = 0; i < layer.GroupCount; ++i) {
      const int digit = Rand(10);
      if (digit < 3 || digit > 7) continue;
      TG& g = *layer.Group(i);
      g.MoveBy(d, -b);
      if (loop) WrapIntoArea(run, g);
    }
  });
}

// --- Effects ---------------------------------------------------------------------------------------

// Random colour (0), zoom (1) and rotation (2): each group's running value
// carried from page to page.
void RandomSteps(TForm1& form, const TRun& run, int kind) {
  const int a = kind == 2 ? run.P / 20 : run.P / 8;
  if (kind != 0 && a == 0) return;
  std::vector<double> state;
  ForRunPages(form, run, run.s, run.s + run.n - 1, [&](int, TP&, TL& layer) {
    if (state.size() < static_cast<std::size_t>(layer.GroupCount)) state.resize(static_cast<std::size_t>(layer.GroupCount));
    for (int i = 0; i < layer.GroupCount; ++i) {
      TG& g = *layer.Group(i);
      double& v = state[static_cast<std::size_t>(i)];
      switch (kind) {
        case 0: {
          v = a / 2 + v - Rand(a);
          const int by = static_cast<int>(v);
          if (by == 0) break;
          for (int u = 0; u < g.UnitCount; ++u) {
            TU* shape = g.Unit(u);
            if (shape == nullptr || shape->deleted) continue;
            shape->PenColor = by > 0 ? ColorLighterBy(shape->PenColor, by) : ColorDarkerBy(shape->PenColor, -by);
            shape->BrushColor =
                by > 0 ? ColorLighterBy(shape->BrushColor, by) : ColorDarkerBy(shape->BrushColor, -by);
          }
          break;
        }
        case 1:
          v += static_cast<double>(a / 2 - Rand(a)) / (5.0 * a);
          g.ScaleAboutBoundsCenter(1 + v);
          break;
        default:
          v += a / 2 - Rand(a);
          g.RotateAtCenter(v);
          break;
      }
    }
  });
}

// A spot for a w × h copy: the first of ten random points, averaged with
// every later one whose box is not wholly off the paper.
TPoint PickSpot(TForm1& form, TL& layer, int w, int h) {
  const int W = form.Doc.PaperWidth, H = form.Doc.PaperHeight;
  const auto onPaper = [&](int x, int y) {
    if (layer.GroupCount == 0) return false;
    return x + w / 2 > 0 && x - w / 2 < W && y + h / 2 > 0 && y - h / 2 < H;
  };
  TPoint spot{Rand(W), Rand(H)};
  for (int k = 1; k < 10; ++k) {
    const int x = Rand(W), y = Rand(H);
    if (onPaper(x, y)) spot = {(spot.x + x) / 2, (spot.y + y) / 2};
  }
  return spot;
}

void MoreAndMore(TForm1& form, const TRun& run) {
  TL& source = *form.Doc.Page(run.s)->Layer(run.L);
  const int c = source.GroupCount * (run.P / 20);
  if (c <= 0 || run.n <= 0) return;
  const int last = std::min(run.s + run.n - 1, form.Doc.PageCount - 1);
  int made = 0;
  ForRunPages(form, run, run.s + 1, last, [&](int k, TP&, TL& layer) {
    const int target = k * c / run.n;
    for (; made < target; ++made) {
      if (layer.GroupCount == 0) return;
      const int index = Rand(layer.GroupCount);
      TG& g = *layer.Group(index);
      const TRectD b = g.GetBounds();
      const TPoint spot =
          PickSpot(form, layer, static_cast<int>(b.right - b.left), static_cast<int>(b.bottom - b.top));
      // The copy goes onto this page and every later page of the run, each
      // taken from that page's group of the same index.
      for (int i = run.s + k; i <= last; ++i) {
        TP& page = *form.Doc.Page(i);
        page.ParseRawText();
        if (!page.ValidLayer(run.L)) {
          while (page.LayerCount <= run.L) page.AddLayer();
          page.Layer(run.L)->AddMaterial({}, {}, run.layerText, 0, 0, false, false);
        }
        TL& l = *page.Layer(run.L);
        TG* same = l.Group(index);
        if (same == nullptr) continue;
        const TPoint centre = same->CenterPoint();
        const AnsiString text = same->WriteText(true, {});
        if (!text.empty()) l.AddMaterial({}, {}, text, spot.x - centre.x, spot.y - centre.y, false, false);
      }
    }
  });
}

void Flicker(TForm1& form, const TRun& run) {
  const int k = std::max(form.Doc.FrameRate * (run.P / 2) / 100, 1);
  ForRunPages(form, run, run.s + 1, run.s + run.n - 1, [&](int j, TP&, TL& layer) {
    const bool hidden = ((j - 1) / k) % 2 == 1;
    for (int i = 0; i < layer.GroupCount; ++i) layer.Group(i)->G_Hide = hidden;
  });
}

void ColourCycle(TForm1& form, const TRun& run) {
  const int b = form.Doc.FrameRate * std::abs(100 - run.P) / 100;
  const int d = std::max(b, 1);
  int c = 0;
  ForRunPages(form, run, run.s, run.s + run.n - 1, [&](int, TP&, TL& layer) {
    const int e = c * 200 / d;
    layer.AdjustColours(run.P > 100 ? e : -e);
    if (++c > d) c = 0;
  });
}

void LightSteps(TForm1& form, const TRun& run, int kind) {
  const int b = kind == 9 ? run.P / 10 : run.P / 20;
  if (b == 0) return;
  ForRunPages(form, run, run.s, run.s + run.n - 1, [&](int k, TP&, TL& layer) {
    const int i = run.s + k;  // the page's own index
    if (kind == 8) {
      layer.StripeStep(i, b);
    } else if (kind == 9) {
      layer.TransparencyStep(i, b);
    } else {
      layer.ShadowFlickerStep(i, b);
    }
  });
}

}  // namespace

// --- Commands --------------------------------------------------------------------------------------

TRect TForm1::GetMotionArea() const {
  if (MotionFrame.Empty()) return {0, 0, Doc.PaperWidth, Doc.PaperHeight};
  return MotionFrame.area;
}

bool TForm1::AskPageRun(bool motion, TPageRunChoice& choice) {
  TP* page = CurrentPage();
  if (Doc.PageCount <= 0 || page == nullptr) return false;
  page->ParseRawText();
  if (page->Current() == nullptr) return false;
  choice.pageCount = Doc.PageCount;
  choice.frameRate = Doc.FrameRate;
  choice.hasSound = !Doc.MainWavFile.empty();
  choice.byPages = MotionByPages;
  choice.length = MotionSeconds;
  if (!(motion ? View().AskPageMotion(choice) : View().AskPageEffect(choice))) return false;
  MotionSeconds = choice.length;
  MotionByPages = choice.byPages;
  return true;
}

void TForm1::S10Click() {
  TPageRunChoice choice;
  if (!AskPageRun(true, choice)) return;
  PendingMotion = choice;
  if (choice.loop && choice.local) {
    // The region frame sets the area; its 确定 runs the motion.
    OpenRegionFrame();
    return;
  }
  MotionFrame.area = {0, 0, 0, 0};
  GeneratePageMotion();
}

void TForm1::V6Click() {
  TPageRunChoice choice;
  if (!AskPageRun(false, choice)) return;
  MotionFrame.area = {0, 0, 0, 0};
  RunPageRun(false, choice);
}

void TForm1::GeneratePageMotion() { RunPageRun(true, PendingMotion); }

bool TForm1::RunPageRun(bool motion, const TPageRunChoice& choice) {
  TP* current = CurrentPage();
  if (current == nullptr || choice.runPages <= 0) return false;
  current->ParseRawText();
  if (current->Current() == nullptr) return false;
  TRun run;
  run.s = Doc.CurPage;
  run.L = current->CurrentLayer;
  run.n = choice.runPages;
  run.P = choice.strength;
  run.area = GetMotionArea();
  run.oval = MotionFrame.oval;
  Doc.SaveUndoSnapshot();
  if (Doc.PageCount < run.s + run.n) {
    // The missing positions repeat the document (循环加页) or its last page.
    AnsiString text;
    std::vector<AnsiString> sources;
    for (int i = 0; i < Doc.PageCount; ++i) {
      AnsiString block;
      AppendPageBlock(*this, block, i);
      text += block;
      if (choice.loopPages || i == Doc.PageCount - 1) sources.push_back(std::move(block));
    }
    for (int k = Doc.PageCount; k < run.s + run.n; ++k) text += sources[static_cast<std::size_t>(k) % sources.size()];
    RebuildFromText(*this, text, run.s);
  }
  TP& start = *Doc.Page(run.s);
  start.ParseRawText();
  TL* layer = start.Layer(run.L);
  if (layer == nullptr) return false;
  run.layerText = layer->GetText();
  platform::Random().Randomize();
  const int dir = choice.direction;
  if (motion) {
    switch (choice.kind) {
      case 0: RandomMove(*this, run, dir, choice.loop); break;
      case 1: RandomShake(*this, run, dir, choice.loop); break;
      case 2: Fall(*this, run, dir, choice.loop); break;
      case 3: LoopScroll(*this, run, dir, choice.loop); break;
      case 4: RandomDrift(*this, run, choice.loop); break;
      default: RandomBounce(*this, run, dir, choice.loop); break;
    }
  } else {
    switch (choice.kind) {
      case 0:
      case 1:
      case 2: RandomSteps(*this, run, choice.kind); break;
      case 3: MoreAndMore(*this, run); break;
      case 4: ShrinkLayerAway(run.s, run.n, run.P, run.L); break;
      case 5: RandomShowHide(run.s, run.n, run.P, run.L); break;
      case 6: Flicker(*this, run); break;
      case 7: ColourCycle(*this, run); break;
      default: LightSteps(*this, run, choice.kind); break;
    }
  }
  InvalidatePageCache();
  Doc.DocModified = true;
  Doc.CurPage = run.s;
  RebuildPageGroups();
  CurPageRow = PageListIndexOf(Doc.CurPage);
  ScrollPageListToCurrent();
  RenderPage();
  RefreshPageList();
  return true;
}

}  // namespace hlxk
