// Layer motion across pages and the layer effects: one layer number turned
// into an animation over a run of pages (nine motions from where the layer
// stands on the first page to where it stands on the last), or given one
// of 28 effects on every page, each stepping a small state from page to
// page; and the random show and hide the page effects use.  Every run is
// one undo step of the whole document.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "document/layer.h"
#include "document/page.h"
#include "editor/every_page_change.h"
#include "editor/main_window_model.h"
#include "foundation/argument_text.h"
#include "foundation/text_helpers.h"
#include "platform/clock.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

void Notice(const AnsiString& text) {
  platform::Ui().ShowMessage(text, "提示"_gbk, platform::kMsgOk);
}

int Rand(int n) { return platform::Random().Random(n); }

struct TCentre {
  double x, y, w, h;
};

TCentre CentreOf(const TL& layer) {
  const TRectD b = layer.GetBounds();
  return {(b.left + b.right) / 2, (b.top + b.bottom) / 2, b.right - b.left, b.bottom - b.top};
}

// A counter walking 0, 1, … c − 1, c − 1, … −c, −c, … back and forth; d is
// its direction.
struct TBackForth {
  // Next returns the value held before the step, and each turning value comes twice. With c = 3
  // the run is 0, 1, 2, 2, 1, 0, −1, −2, −3, −3, −2, −1, then 0 again.
  int c, e = 0, d = 1;
  int Next() {
    const int v = e;
    e += d;
    if (d == 1 && e >= c) {
      d = -1;
      e = c - 1;
    } else if (d == -1 && e < -c) {
      d = 1;
      e = -c;
    }
    return v;
  }
};

// The strength's band of ten (0–9 … 90–100).
int Band(int strength) { return std::clamp(strength / 10, 0, 9); }

// The effects' constants by band.  The band 20–29 lies between its
// neighbours so that the strength grows the effect steadily.
using TLadder = std::array<int, 10>;
// c is where the counter turns. b multiplies the counter's value in the sways, and is the
// exclusive upper bound of the random step in effects 8 and 9.
struct TPairLadder {
  TLadder c, b;
};
const TPairLadder kSway = {{3, 3, 3, 3, 4, 6, 10, 5, 6, 10}, {1, 2, 3, 3, 3, 3, 3, 5, 8, 10}};
const TPairLadder kColourSway = {{3, 3, 3, 3, 4, 6, 8, 9, 10, 10},
                                 {5, 8, 10, 12, 15, 15, 10, 10, 10, 15}};
const TPairLadder kRandomTurn = {{3, 3, 3, 3, 4, 5, 4, 4, 4, 4}, {1, 2, 3, 3, 3, 3, 5, 6, 8, 10}};
const TLadder kSpread = {1, 2, 3, 3, 5, 7, 10, 15, 20, 20};
const TLadder kJitter = {3, 5, 7, 8, 12, 15, 20, 30, 40, 50};
const TLadder kSkew = {1, 2, 3, 3, 4, 5, 6, 7, 8, 9};
const TLadder kSplit = {1, 2, 3, 3, 4, 5, 6, 10, 15, 20};
const TLadder kCount = {15, 30, 35, 40, 50, 60, 70, 80, 90, 100};
const TLadder kHorizon = {90, 85, 83, 80, 75, 70, 65, 60, 55, 50};

void Squeeze(TL& layer, int kind, double x) {
  switch (kind) {
    case 0: layer.SqueezeSlantRight(x); break;
    case 1: layer.SqueezeSlantLeft(x); break;
    case 2: layer.SqueezeFoldDown(x); break;
    default: layer.SqueezeFoldUp(x); break;
  }
}

}  // namespace

// --- Layer motion -------------------------------------------------------------------------------

void TForm1::L10Click() {
  if (Doc.PageCount <= 1) {
    ShowFloatMessage("小于2页"_gbk);
    return;
  }
  TP* page = CurrentPage();
  if (page == nullptr) {
    ShowFloatMessage("没有选择页"_gbk);
    return;
  }
  page->ParseRawText();
  const int layer = page->CurrentLayer;
  if (layer < 0) {
    ShowFloatMessage("没有选择图层"_gbk);
    return;
  }
  // The dialog starts from the whole document as its range. RunLayerMotion clamps whatever range
  // comes back.
  TLayerMotionRequest r;
  r.currentPage = Doc.CurPage;
  r.pageCount = Doc.PageCount;
  r.firstPage = 0;
  r.lastPage = Doc.PageCount - 1;
  if (!View().AskLayerMotion(r)) return;
  RunLayerMotion(layer, r.motion, r.strength, r.firstPage, r.lastPage);
}

// Every refusal comes before ChangePageRange, so a false return means that no layer was moved or
// reshaped. l is a layer number looked up anew on each page, and pages without that layer are
// passed over.
bool TForm1::RunLayerMotion(int l, int motion, int strength, int first, int last) {
  first = std::max(first, 0);
  last = std::min(last, Doc.PageCount - 1);
  const int n = last - first + 1;
  // n counts both end pages, so pages 0 to 2 make 3 and are refused.
  if (n < 4) {
    ShowFloatMessage("所选页面数量太少"_gbk);
    return false;
  }
  TP& pf = *Doc.Page(first);
  TP& pt = *Doc.Page(last);
  pf.ParseRawText();
  pt.ParseRawText();
  if (!pf.ValidLayer(l)) {
    ShowFloatMessage("所选第一页没有"_gbk + IntToText(l) + "层"_gbk);
    return false;
  }
  if (!pt.ValidLayer(l)) {
    ShowFloatMessage("所选最后一页没有"_gbk + IntToText(l) + "层"_gbk);
    return false;
  }
  // Both ends are measured into plain values before the run, because the run alters the layers on
  // these pages too.
  const TCentre a = CentreOf(*pf.Layer(l)), b = CentreOf(*pt.Layer(l));
  const double sx = (b.x - a.x) / n, sy = (b.y - a.y) / n;
  const double dw = (a.w - b.w) / n, dh = (a.h - b.h) / n;
  // Motions 3, 4, 7 and 8 work without a displacement and go on. Motion 0 goes on too as long as
  // the size differs.
  if (a.x == b.x && a.y == b.y) {
    if (motion == 0 && dw == 0 && dh == 0) {
      Notice("最后一页与第一页没有位移,也没有缩放"_gbk);
      return false;
    }
    if (motion == 1 || motion == 2 || motion == 5 || motion == 6) {
      Notice("最后一页与第一页没有位移"_gbk);
      return false;
    }
  }
  // With the range settled here, the default case of the switch below can only be motion 8.
  if (motion < 0 || motion > 8) return false;
  platform::Random().Randomize();
  const bool accelerating = motion == 1;
  // Only motions 1 and 2 read these units.
  const double unit_x = accelerating ? EaseInUnit(n, b.x - a.x) : EaseOutUnit(n, b.x - a.x);
  const double unit_y = accelerating ? EaseInUnit(n, b.y - a.y) : EaseOutUnit(n, b.y - a.y);
  // Motion 5 walks out and back, each step being twice the even one. With 10 pages and a distance
  // of 100, half is 4 and the step 20: the offsets are 0, 20, 40, 60, 80, 100, then 80, 60, 40,
  // 20.
  const int half = (n - 1) / 2;
  const double walk_step = (b.x - a.x) * 2 / n;
  double walk_x = a.x, sway = 0;
  const bool moving = sx != 0 || sy != 0;
  // Motion 7 circles the midpoint of the two centres, or the middle of the paper when they
  // coincide.
  const double ox = moving ? (a.x + b.x) / 2 : PaperWidth / 2, oy = moving ? (a.y + b.y) / 2 : PaperHeight / 2;
  QIODevice* side = Doc.SideStream();
  ChangePageRange(*this, first, last, [&](int i, TP& p) {
    const int k = i - first;
    // The sway is a random walk carried from page to page. At strength 50 each step lies between
    // −24 and 25. It is drawn before the layer is looked up, so a page without the layer still
    // moves it on.
    if (motion == 3 || motion == 4) sway += strength / 2 - Rand(strength);
    TL* layer = p.ValidLayer(l) ? p.Layer(l) : nullptr;
    if (layer == nullptr) {
      // The walk advances here as well, otherwise the later pages would lag behind and turn at the
      // wrong place.
      if (motion == 5) walk_x += k <= half ? walk_step : -walk_step;
      return;
    }
    // The size on this page, against the first page's.
    const double fx = a.w != 0 ? (a.w - dw * k) / a.w : 1, fy = a.h != 0 ? (a.h - dh * k) / a.h : 1;
    // The straight-line place is the default. The cases below replace or shift one or both
    // coordinates, and motion 6 keeps both.
    double tx = a.x + sx * k, ty = a.y + sy * k;
    switch (motion) {
      case 0:
        // The end pages already have their own sizes and are not scaled.
        if (i != first && i != last && (fx != 1 || fy != 1)) layer->Scale(fx, fy);
        break;
      case 1:
      case 2:
        if (fx != 1 || fy != 1) layer->Scale(fx, fy);
        tx = a.x + (accelerating ? EaseInOffset(k, n, unit_x) : EaseOutOffset(k, n, unit_x));
        ty = a.y + (accelerating ? EaseInOffset(k, n, unit_y) : EaseOutOffset(k, n, unit_y));
        break;
      case 3: tx += sway; break;
      case 4: ty += sway; break;
      case 5:
        // The groups face the other way on the way back.
        if (k > half) layer->MirrorEachGroup(side);
        tx = walk_x;
        walk_x += k <= half ? walk_step : -walk_step;
        break;
      // Strength 50 means no turn and lower values turn the opposite way. At 70 the angle grows by
      // 20 a page, so page 3 gets 60.
      case 6: layer->RotateEachGroup(side, k * (strength - 50.0)); break;
      case 7: {
        // The last page's layer is first taken back to the starting centre, so that it circles
        // from the same place as the first one.
        if (i == last) layer->MoveBy(a.x - b.x, a.y - b.y);
        // Dividing by n − 1 makes the last page close the full circle. With 13 pages the step is
        // 30, and the layer is mirrored from the seventh page on, where e reaches 180.
        const double e = k * 360.0 / (n - 1);
        if (e >= 180) layer->MirrorEachGroup(side);
        layer->RotateAbout(side, static_cast<int>(std::floor(ox)), static_cast<int>(std::floor(oy)), e);
        return;
      }
      default:
        // The sign is the reverse of motion 6. This motion and motion 7 return early and so skip
        // the move to tx, ty.
        layer->RotateGroups(k * (50.0 - strength));
        return;
    }
    // Scaling, mirroring and turning can shift the bounds, so the centre is measured again and the
    // layer moved by what is left to the target.
    const TCentre now = CentreOf(*layer);
    layer->MoveBy(tx - now.x, ty - now.y);
  });
  ShowEveryPageChanged(*this);
  return true;
}

// --- Layer effects ------------------------------------------------------------------------------

void TForm1::J7Click() {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  const int layer = page->CurrentLayer;
  if (layer < 0) return;
  int effect = 0, strength = 50;
  if (!View().AskLayerEffect(effect, strength)) return;
  RunLayerEffect(layer, effect, strength);
}

// The counter and the running total live outside the page callback and carry the effect from one
// page to the next. Changing the page order would therefore change the result.
bool TForm1::RunLayerEffect(int l, int effect, int strength) {
  if (effect < 0 || effect > 27 || Doc.PageCount <= 0) return false;
  platform::Random().Randomize();
  const int band = Band(strength);
  const int count = Doc.PageCount;
  const int cx = PaperWidth / 2, cy = PaperHeight / 2;
  const int w = PaperWidth, h = PaperHeight;

  // Only effects 0, 1, 4, 8 and 9 use the pair. The others get kRandomTurn without reading it.
  const TPairLadder* pair = effect <= 1 ? &kSway : effect == 4 ? &kColourSway : &kRandomTurn;
  TBackForth counter{pair->c[static_cast<size_t>(band)]};
  const int pb = pair->b[static_cast<size_t>(band)];
  double total = 0;
  // The shuffled group order of the gradual count, from the current page.
  std::vector<int> order;
  // One shuffle serves the whole run. A new one on each page would replace the visible groups at
  // random instead of adding to them or taking from them. The order stays empty when the current
  // page lacks the layer.
  if (effect == 16 || effect == 17) {
    TP* page = CurrentPage();
    TL* layer = page != nullptr && page->ValidLayer(l) ? page->Layer(l) : nullptr;
    const int g = layer != nullptr ? layer->GroupCount : 0;
    for (int i = 0; i < g; ++i) order.push_back(i);
    for (int i = g - 1; i > 0; --i) std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(Rand(i + 1))]);
  }
  const size_t bi = static_cast<size_t>(band);
  ChangeEveryPage(*this, [&](int i, TP& p) {
    TL* layer = p.ValidLayer(l) ? p.Layer(l) : nullptr;
    switch (effect) {
      case 0:
      case 1:
      case 4: {
        // The counter moves on even where the layer is missing, so the sway keeps its rhythm. At
        // strength 50 the shift runs between 3 × −6 = −18 and 3 × 5 = 15.
        const int e = counter.Next();
        if (layer == nullptr) return;
        if (effect == 0) layer->MoveBy(pb * e, 0);
        if (effect == 1) layer->MoveBy(0, pb * e);
        if (effect == 4) layer->AdjustColours(pb * e);
        return;
      }
      case 2:
      case 3:
        // The amount grows with the page index: at strength 50 page 4 gets 7 × 4 = 28, and page 0
        // stays as it is.
        if (layer != nullptr) layer->SpreadFromPoint(cx, cy, (effect == 2 ? 1 : -1) * kSpread[bi] * i);
        return;
      case 5:
      case 6:
      case 7: {
        // Size and sign are drawn separately for each axis. Effect 5 uses both axes, 6 only the
        // horizontal and 7 only the vertical.
        int r1 = Rand(kJitter[bi]), r2 = Rand(kJitter[bi]);
        if (Rand(10) >= 5) r1 = -r1;
        if (Rand(10) < 5) r2 = -r2;
        if (layer == nullptr) return;
        layer->MoveBy(effect == 7 ? 0 : r1, effect == 6 ? 0 : r2);
        return;
      }
      case 8:
      case 9:
        // Only the counter's direction matters here, its value is dropped. At strength 50 the
        // total rises or rests for 5 pages in steps of 0 to 2, then falls for 10 and rises for 10.
        // A total of 12 means a zoom of 1.12 or a turn of 12.
        total += Rand(pb) * counter.d;
        counter.Next();
        if (layer == nullptr) return;
        if (effect == 8)
          layer->ZoomGroupsInPlace(total / 100 + 1);
        else
          layer->RotateGroups(total);
        return;
      case 10: {
        const int r = Rand(3);
        if (layer == nullptr) return;
        // At strength 50 the factor is 0.90, 0.89 or 0.88, applied to one of the four shapes at
        // random.
        Squeeze(*layer, Rand(4), (95.0 - kSkew[bi] - r) / 100);
        return;
      }
      case 11: {
        const int r = Rand(3), z = Rand(40), t = Rand(10);
        if (layer == nullptr) return;
        // Kinds 0 to 3 squeeze, 4 turns by −5 to 4, and 5 zooms by 0.81 to 1.2. Only the squeeze
        // depends on the strength.
        const int kind = Rand(6);
        if (kind < 4)
          Squeeze(*layer, kind, (95.0 - kSkew[bi] - r) / 100);
        else if (kind == 4)
          layer->RotateGroups(t - 5);
        else
          layer->ZoomGroupsInPlace(1.2 - z / 100.0);
        return;
      }
      case 12:
      case 13:
        if (layer != nullptr) layer->SplitApartVertically(cy, (effect == 12 ? 1 : -1) * kSplit[bi] * i);
        return;
      case 14:
      case 15:
        if (layer != nullptr) layer->SplitApartHorizontally(cx, (effect == 14 ? 1 : -1) * kSplit[bi] * i);
        return;
      case 16:
      case 17: {
        if (layer == nullptr) return;
        // Growing from b percent by 100 / pages a page; shrinking is the
        // same run backwards, ending at b percent on the last page.
        const double x = 100.0 / count;
        const int step = effect == 16 ? i : count - 1 - i;
        // At strength 0 with 20 pages x is 5, so step 4 gives 15 + 20 = 35. The sum is not capped
        // here and reaches 110 at step 19.
        const int percent = kCount[bi] + static_cast<int>(std::floor(x * step));
        layer->ShowListedPercentage(order, percent);
        return;
      }
      case 18:
      case 19: {
        // These two effects restack the whole page and ignore the chosen layer number. Layer 0 or
        // the last layer travels through the stack as the pages go by.
        const int m = p.LayerCount;
        if (m < 2) return;
        const double v = static_cast<double>(m) * i / count;
        // Rounding down in the first half and up in the second lets the layer reach the far end.
        // With 4 layers and 10 pages, page 3 gives 1, page 6 gives 3, and page 9 gives 4, clamped
        // to 3.
        int c = static_cast<int>(v > m / 2.0 ? std::ceil(v) : std::floor(v));
        c = std::clamp(c, 0, m - 1);
        if (effect == 18)
          p.MoveLayerTo(0, c, false);
        else
          p.MoveLayerTo(m - 1, c, true);
        return;
      }
      default: {
        // The receding edge lies b percent of the paper away from the far
        // side: the larger the strength, the deeper the view.
        if (layer == nullptr) return;
        const bool flat = effect == 20 || effect == 21 || effect == 24 || effect == 25;
        // At strength 50 the share is 70 percent, so on a paper 1000 wide across is 700 and the
        // left edge's effects pass 300. The page index plays no part.
        const double across = kHorizon[bi] * w / 100.0, down = kHorizon[bi] * h / 100.0;
        if (effect == 20 || effect == 22)
          layer->ApplyPerspective(flat, w / 2, h - down, w, h);
        else if (effect == 21 || effect == 23)
          layer->ApplyPerspectiveBottom(flat, w / 2, down, w, h);
        else if (effect == 24 || effect == 26)
          layer->ApplyPerspectiveLeft(flat, w - across, h / 2, w, h);
        else
          layer->ApplyPerspectiveRight(flat, across, h / 2, w, h);
        return;
      }
    }
  });
  ShowEveryPageChanged(*this);
  return true;
}

// --- Random show and hide ------------------------------------------------------------------------

namespace {

// 0 … g − 1 with floor(g × (100 − keep) / 100) random entries removed.
std::vector<int> RandomSubset(int g, int keep) {
  std::vector<int> list;
  for (int i = 0; i < g; ++i) list.push_back(i);
  // With g = 10 and keep = 25, floor(7.5) = 7 entries go and 3 stay. Those left remain in
  // ascending order.
  int remove = static_cast<int>(std::floor(g * (100 - keep) / 100.0));
  while (remove-- > 0 && !list.empty())
    list.erase(list.begin() + Rand(static_cast<int>(list.size())));
  return list;
}

// The groups 0 … g − 1 missing from the shown list, one a line.
TStringList HiddenLines(int g, const std::vector<int>& shown) {
  TStringList lines;
  for (int i = 0; i < g; ++i)
    if (std::find(shown.begin(), shown.end(), i) == shown.end()) lines.Add(IntToText(i));
  return lines;
}

}  // namespace

// The first page's layer j sets the group count and the source for the whole run. This function
// takes no undo snapshot and draws nothing, it only marks the pages' pictures stale.
void TForm1::RandomShowHide(int start, int n, int a, int j) {
  TP* first = Doc.Page(start);
  if (first == nullptr || n <= 0) return;
  first->ParseRawText();
  if (!first->ValidLayer(j)) return;
  const int keep = a / 2;
  // The number of pages one random choice lasts: keep 50 at 24 frames a second gives 6. The
  // minimum of 2 also keeps the modulo below from dividing by zero.
  const int period = std::max(static_cast<int>(std::floor(keep / 100.0 * Doc.FrameRate / 2)), 2);
  const int g = first->Layer(j)->GroupCount;
  std::vector<int> shown = RandomSubset(g, keep);
  // Nothing is done when all groups or none would show. The subset's size depends only on g and
  // keep, so later draws need no such test.
  if (shown.empty() || static_cast<int>(shown.size()) == g) return;
  // The text is taken before the loop begins hiding groups.
  const AnsiString source = first->Layer(j)->WriteGroupsText();
  const int last = std::min(start + n - 1, Doc.PageCount - 1);
  platform::Ui().ProgressStart({}, n);
  for (int i = start, step = 0; i <= last; ++i, ++step) {
    platform::Ui().ProgressStep(1);
    TP& p = *Doc.Page(i);
    p.ParseRawText();
    if (!p.ValidLayer(j)) {
      while (p.LayerCount <= j) p.AddLayer();
      // Missing layers are added up to number j, and only j receives the first page's material.
      p.Layer(j)->AddMaterial({}, {}, source, 0, 0, false, false);
    }
    if (step > 0 && step % period == 0) shown = RandomSubset(g, keep);
    // The list names groups to hide, so the shown subset is inverted. It covers the first page's g
    // groups even where this layer holds another number.
    p.Layer(j)->HiddenFromList(HiddenLines(g, shown));
    MarkPagePicturesStale(p);
  }
  platform::Ui().ProgressFinish();
}

}  // namespace hlxk
