// Scene operations of the page that search the whole page: the named
// look-up of the touch reactions, figure groups, values, the element
// pickers, counting, selecting at a point and the debug listing.
#include <algorithm>
#include <cmath>
#include <vector>

#include "document/page.h"
#include "foundation/text_helpers.h"
#include "platform/clock.h"
#include "platform/gbk.h"
#include "shapes/shape.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

constexpr int kFigureKind = 2222;
// The number of tries for a group; for a layer it is multiplied by the layer count.
constexpr int kRandomDraws = 100;

// Tests the group's own flags only. The layer's background flag is checked separately, by Scan or
// by the caller.
bool Eligible(const TG& g) { return !g.GName.empty() && !g.Deleted && !g.G_Hide && !g.bl_as_bk; }

// Looks at the first unit alone, so a group with a figure further back does not pass;
// FirstFigureGroup accepts those too.
bool IsFigureGroup(const TG& g) { return !g.Deleted && g.FirstUnitShape() == kFigureKind; }

// Calls f(layer index, group index, group) on the groups of the layers that
// are not background layers, forwards or backwards, until f answers true.
template <typename F>
bool Scan(TP& page, bool forwards, F&& f) {
  const int n = page.LayerCount;
  for (int k = 0; k < n; ++k) {
    // Layers and groups are both mirrored, so the backward walk is the exact reverse of the
    // forward one.
    const int i = forwards ? k : n - 1 - k;
    TL& l = *page.Layer(i);
    if (l.bl_as_bk) continue;
    for (int m = 0; m < l.GroupCount; ++m) {
      const int j = forwards ? m : l.GroupCount - 1 - m;
      if (f(i, j, *l.Group(j))) return true;
    }
  }
  return false;
}

TP::TLayerGroup EndElement(TP& page, bool forwards) {
  page.ParseRawText();
  TP::TLayerGroup found{-1, -1};
  Scan(page, forwards, [&](int i, int j, TG& g) {
    // Answering true ends the scan, so found holds the first eligible group in the walking
    // direction.
    if (!Eligible(g)) return false;
    found = {i, j};
    return true;
  });
  return found;
}

// The first eligible element after the first selected one whose base
// differs from the selected one's (compared exactly).
TP::TLayerGroup NeighbourElement(TP& page, bool forwards) {
  page.ParseRawText();
  TP::TLayerGroup found{-1, -1};
  bool started = false;
  AnsiString base;
  Scan(page, forwards, [&](int i, int j, TG& g) {
    // This test comes before the look for a selection, so a selected group that is hidden, deleted
    // or unnamed cannot be the starting point. With no starting point the answer is {-1, -1}, and
    // the walk does not wrap round at the end.
    if (!Eligible(g)) return false;
    if (!started) {
      if (g.G_select > 0) {
        started = true;
        base = AnsiString(scene_names::BaseOf(g.GName));
      }
      return false;
    }
    // Groups sharing the selected one's base are stepped over as one element. An empty base is not
    // compared, so the very next eligible group is taken.
    if (!base.empty() && scene_names::BaseOf(g.GName) == base) return false;
    found = {i, j};
    return true;
  });
  return found;
}

// The result serves as an index into n items, so callers make sure that n is not zero first.
int RandomInt(int n) { return platform::Random().Random(n); }

// (layer, group) of the first group, in page order and background layers
// included, that pick accepts.
template <typename P>
TP::TLayerGroup FirstWhere(TP& page, P&& pick) {
  page.ParseRawText();
  for (int i = 0; i < page.LayerCount; ++i) {
    const TL& l = *page.Layer(i);
    for (int j = 0; j < l.GroupCount; ++j)
      if (pick(*l.Group(j))) return {i, j};
  }
  return {-1, -1};
}

}  // namespace

// --- Named look-up -------------------------------------------------------------------------------

TRectD TP::FindNamedGroup(std::string_view name) {
  // Reset before the early return, so that an empty name or a failed search does not leave the
  // previous hit behind.
  FoundLayer = -1;
  FoundGroup = -1;
  TRectD b{};
  if (name.empty()) return b;
  ParseRawText();
  for (int i = 0; i < LayerCount; ++i) {
    TL& l = *Layer(i);
    b = l.FindNamedBounds(name);
    // A box without width or height counts as no match and the search goes on to the next layer.
    if (b.right != b.left && b.bottom != b.top) {
      FoundGroup = l.HotSpotGroup;
      FoundLayer = i;
      break;
    }
  }
  // After a failed search this is just the last layer's answer; FoundLayer tells whether there was
  // a hit.
  return b;
}

// --- Figure groups and values --------------------------------------------------------------------

TP::TLayerGroup TP::FirstFigureGroup() {
  return FirstWhere(*this,
                    [](const TG& g) { return !g.Deleted && g.IndexOfShape(kFigureKind) >= 0; });
}

TP::TLayerGroup TP::FindFigureGroup() {
  // This call also parses the page, which the loop below relies on.
  const TLayerGroup selected = FirstSelectedGroup();
  if (selected.first >= 0 && IsFigureGroup(*Layer(selected.first)->Group(selected.second)))
    return selected;
  TLayerGroup last{-1, -1};
  for (int i = 0; i < LayerCount; ++i) {
    const TL& l = *Layer(i);
    // Each match overwrites the one before, so the last figure group in page order is the
    // fallback.
    for (int j = 0; j < l.GroupCount; ++j)
      if (IsFigureGroup(*l.Group(j))) last = {i, j};
  }
  return last;
}

AnsiString TP::NameByValue(int value) {
  if (value <= 0) return {};
  // The value is the sole test, so hidden and deleted groups can supply the name as well.
  const auto [i, j] = FirstWhere(*this, [value](const TG& g) { return g.G_Value == value; });
  if (i < 0) return {};
  return AnsiString(scene_names::BaseOf(Layer(i)->Group(j)->GName));
}

// --- Element pickers -------------------------------------------------------------------------------

TP::TLayerGroup TP::FirstElement() { return EndElement(*this, true); }
TP::TLayerGroup TP::LastElement() { return EndElement(*this, false); }
TP::TLayerGroup TP::NextElement() { return NeighbourElement(*this, true); }
// Going backwards reaches the last group of the preceding base: with bases A, B, B, C and C
// selected, the answer is the second B.
TP::TLayerGroup TP::PreviousElement() { return NeighbourElement(*this, false); }

TP::TLayerGroup TP::PickRandomGroup() {
  ParseRawText();
  platform::Random().Randomize();
  bool any_layer = false;
  for (int i = 0; i < LayerCount; ++i)
    if (!Layer(i)->bl_as_bk) any_layer = true;
  // Without this check a page of background layers would use up every draw for nothing.
  if (!any_layer) return {-1, -1};
  // Layers are drawn until one is not a background layer; the number of
  // draws is bounded so that a poor generator cannot hang the run.
  int layer = -1;
  for (int n = 0; n < kRandomDraws * LayerCount && layer < 0; ++n) {
    const int i = RandomInt(LayerCount);
    if (!Layer(i)->bl_as_bk) layer = i;
  }
  if (layer < 0) return {-1, -1};
  const TL& l = *Layer(layer);
  // An empty layer ends the pick; no other layer is drawn in its place.
  if (l.GroupCount == 0) return {-1, -1};
  for (int n = 0; n < kRandomDraws; ++n) {
    const int j = RandomInt(l.GroupCount);
    if (Eligible(*l.Group(j))) return {layer, j};
  }
  // Not proof that nothing is eligible: with one eligible group among 100, a hundred draws miss it
  // about 37% of the time.
  return {-1, -1};
}

TP::TLayerGroup TP::PickRandomGroupInLayer() {
  ParseRawText();
  const TL* l = Current();
  if (l == nullptr || l->GroupCount == 0) return {-1, -1};
  platform::Random().Randomize();
  for (int n = 0; n < kRandomDraws; ++n) {
    const int j = RandomInt(l->GroupCount);
    const TG& g = *l->Group(j);
    // Hidden groups are accepted here, unlike in PickRandomGroup, and the current layer may itself
    // be a background layer.
    if (!g.GName.empty() && !g.Deleted && !g.bl_as_bk) return {CurrentLayer, j};
  }
  return {-1, -1};
}

// --- Counting ---------------------------------------------------------------------------------------

int TP::CountElements(int mode) {
  // Mode 1 counts shown groups, mode 2 hidden ones, and 100 means the current layer alone with
  // both kinds counted.
  ParseRawText();
  int first = 0, last = LayerCount - 1;
  if (mode == 100) {
    // An invalid current layer falls back to 0; the loop's test against LayerCount covers the page
    // with no layers.
    first = last = ValidLayer(CurrentLayer) ? CurrentLayer : 0;
    mode = 0;
  }
  int singles = 0;
  std::vector<AnsiString> bases;  // upper-cased, sorted, each once
  for (int i = first; i <= last && i < LayerCount; ++i) {
    const TL& l = *Layer(i);
    if (l.bl_as_bk) continue;
    for (int j = 0; j < l.GroupCount; ++j) {
      const TG& g = *l.Group(j);
      if (g.GName.empty() || g.Deleted || g.bl_as_bk) continue;
      if (mode == 1 && g.G_Hide) continue;
      if (mode == 2 && !g.G_Hide) continue;
      if (g.GName.find('$') == AnsiString::npos) {
        ++singles;
        continue;
      }
      const AnsiString key = UpperAscii(scene_names::BaseOf(g.GName));
      // Inserting at the lower bound keeps the list sorted, which the next search needs. Two
      // groups named a plus two '$' names with bases b and B give 2 + 1 = 3.
      const auto at = std::lower_bound(bases.begin(), bases.end(), key);
      if (at == bases.end() || *at != key) bases.insert(at, key);
    }
  }
  return singles + static_cast<int>(bases.size());
}

// --- Selecting at a point ---------------------------------------------------------------------------

bool TP::SelectAtPoint(int x, int y, int mode, bool deselect) {
  ParseRawText();
  TLayerGroup winner{-1, -1};
  // Below any distance, so a group centred exactly on the point can still win.
  double best = -1;
  for (int i = 0; i < LayerCount; ++i) {
    TL& l = *Layer(i);
    if (l.bl_as_bk) continue;
    for (int j = 0; j < l.GroupCount; ++j) {
      TG& g = *l.Group(j);
      // A deleted group is gone and never picked.
      if (g.Deleted) continue;
      if (mode == 0 && g.G_Hide) continue;
      if (mode == 2 && !g.G_Hide) continue;
      const bool hidden = g.G_Hide;
      // The hidden flag is lifted while the box is measured and then put back, so a hidden group
      // is measured as a shown one.
      g.G_Hide = false;
      const TRectD b = g.GetBounds();
      g.G_Hide = hidden;
      // The comparison is strict: a point on the edge misses, and a box without area cannot be
      // hit.
      if (!(b.left < x && x < b.right && b.top < y && y < b.bottom)) continue;
      const double d = std::hypot(x - (b.left + b.right) / 2, y - (b.top + b.bottom) / 2);
      // The group whose centre is farthest from the point wins, and on a tie the earlier one
      // stays.
      if (d > best) {
        best = d;
        winner = {i, j};
      }
    }
  }
  const bool won = winner.first >= 0;
  // A miss without deselect leaves the selection alone. Otherwise it is cleared on all layers,
  // background ones included, so that a hit ends as the single selected group.
  if (deselect || won) {
    for (int i = 0; i < LayerCount; ++i) {
      TL& l = *Layer(i);
      for (int j = 0; j < l.GroupCount; ++j) l.Group(j)->G_select = 0;
    }
  }
  if (won) Layer(winner.first)->Group(winner.second)->G_select = 1;
  return won;
}

// --- The debug listing -------------------------------------------------------------------------------

AnsiString TP::ListText() {
  ParseRawText();
  AnsiString out;
  // No layer or group is skipped; hidden, deleted and background ones are listed with a mark.
  for (int i = 0; i < LayerCount; ++i) {
    TL& l = *Layer(i);
    out += "图层"_gbk + IntToText(i) + ":";
    if (i == CurrentLayer) out += "√"_gbk;
    if (l.bl_as_bk) out += "背景,"_gbk;
    out += "\r\n";
    for (int j = 0; j < l.GroupCount; ++j) {
      TG& g = *l.Group(j);
      const TPoint c = g.CenterPoint();
      const TRectD b = g.CalcBounds(false);
      out += "    " + g.GName + ":(" + IntToText(c.x) + "," + IntToText(c.y) + ")";
      // Sizes are rounded down, so a width of 10.7 is listed as 10.
      out += "[" + IntToText(static_cast<int>(std::floor(b.right - b.left))) + "," +
             IntToText(static_cast<int>(std::floor(b.bottom - b.top))) + "]";
      if (g.G_Hide) out += "隐藏"_gbk;
      if (g.Deleted) out += "删除"_gbk;
      if (g.bl_as_bk) out += "背景"_gbk;
      if (g.G_select > 0) out += "[状态"_gbk + IntToText(g.G_select) + "]";
      if (g.G_Value > 0) out += "[身份号"_gbk + IntToText(g.G_Value) + "]";
      if (!g.mode_style.empty()) out += "[" + g.mode_style + "-" + g.mode_ori + "]";
      if (!g.act_name.empty()) out += "(" + g.act_name + ")";
      out += "\r\n";
    }
  }
  return out;
}

}  // namespace hlxk
