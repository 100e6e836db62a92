// The layer's command and query channels and the doors through which one
// named edit reaches every group.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "document/group.h"
#include "document/layer.h"
#include "foundation/text_helpers.h"
#include "shapes/figure/figure_services.h"
#include "shapes/shape.h"

namespace hlxk {

namespace layer_face_commands {
namespace {
// One handler serves all layers. While it is null, ExecCommand uses the groups' own face commands.
Handler g_handler = nullptr;
}
void SetHandler(Handler handler) { g_handler = handler; }
Handler CurrentHandler() { return g_handler; }
}  // namespace layer_face_commands

namespace {

constexpr int kSkeletonKind = 2222;

bool IsTextBoxKind(int kind) { return kind == 4 || kind == 3000; }

// The only selected live shape of the group; nullptr when none or several.
const TU* SingleSelectedShape(const TG& g) {
  const TU* found = nullptr;
  for (int k = 0; k < g.UnitCount; ++k) {
    const TU* u = g.Unit(k);
    if (u->deleted || u->select <= 0) continue;
    // A second match settles the answer, so the remaining shapes need no look.
    if (found) return nullptr;
    found = u;
  }
  return found;
}

// Returns -1 when the group has no live shape, so callers must test the result before using it as
// an index.
int LastLiveShape(const TG& g) {
  for (int k = g.UnitCount - 1; k >= 0; --k)
    if (!g.Unit(k)->deleted) return k;
  return -1;
}

// The indexes come out in ascending order. Only G_select is tested, not Deleted.
std::vector<int> SelectedIndexes(const TL& layer) {
  std::vector<int> out;
  for (int i = 0; i < layer.GroupCount; ++i)
    if (layer.Group(i)->G_select > 0) out.push_back(i);
  return out;
}

// set_width_eq / set_height_eq: the selected groups take the largest size,
// each scaled uniformly about its own centre.
void EqualiseSize(TL& layer, bool width) {
  const std::vector<int> sel = SelectedIndexes(layer);
  auto size_of = [&](int i) {
    const TRectD b = layer.Group(i)->GetBounds();
    return width ? b.right - b.left : b.bottom - b.top;
  };
  double target = 0;
  // The target is fixed before anything is scaled. Widths 50 and 100 give 100, so the first group
  // is scaled by 2 and its height doubles as well.
  for (int i : sel) target = std::max(target, size_of(i));
  if (sel.size() < 2) return;
  for (int i : sel) {
    const double s = size_of(i);
    // A group without extent in this direction is left alone, which also keeps the division below
    // from dividing by zero.
    if (s <= 0 || s == target) continue;
    TG& g = *layer.Group(i);
    // The centre is read before scaling and restored after it, so the group stays in place
    // whatever point Scale works from.
    const TPointD c = g.CenterXY();
    g.Scale(target / s);
    g.MoveCenterTo(c.x, c.y);
  }
}

enum class Edge { Top, Bottom, Left, Right };

// Top and left align to the smallest edge, bottom and right to the largest. Left edges at 10 and
// 30 give the target 10, and the second group moves by -20. The target is found before any group
// moves, so the order of moving does not matter.
void AlignEdges(TL& layer, Edge edge) {
  const std::vector<int> sel = SelectedIndexes(layer);
  auto edge_of = [&](int i) {
    const TRectD b = layer.Group(i)->GetBounds();
    switch (edge) {
      case Edge::Top: return b.top;
      case Edge::Bottom: return b.bottom;
      case Edge::Left: return b.left;
      default: return b.right;
    }
  };
  const bool smallest = edge == Edge::Top || edge == Edge::Left;
  // Has to come before sel[0] is read; the later size test only saves work for a single group.
  if (sel.empty()) return;
  double target = edge_of(sel[0]);
  for (int i : sel) target = smallest ? std::min(target, edge_of(i)) : std::max(target, edge_of(i));
  if (sel.size() < 2) return;
  for (int i : sel) {
    const double d = target - edge_of(i);
    if (d == 0) continue;
    const bool vertical = edge == Edge::Top || edge == Edge::Bottom;
    layer.Group(i)->MoveBy(vertical ? 0 : d, vertical ? d : 0);
  }
}

// set_layout_h / set_layout_v: the selected groups spread evenly between
// the outermost centres, in the order of their whole-number centres (as
// numbers, negative ones too), equal centres by group index.
void SpreadEvenly(TL& layer, bool horizontal) {
  const std::vector<int> sel = SelectedIndexes(layer);
  const int n = static_cast<int>(sel.size());
  // With two groups both centres are already the outermost ones, so there is nothing to spread.
  // The test also keeps n - 1 above zero for the step.
  if (n <= 2) return;
  std::vector<std::pair<int, int>> order;  // (floored centre, group index)
  double lo = 0, hi = 0;
  for (int k = 0; k < n; ++k) {
    const TPointD c = layer.Group(sel[k])->CenterXY();
    const double v = horizontal ? c.x : c.y;
    if (k == 0 || v < lo) lo = v;
    if (k == 0 || v > hi) hi = v;
    // Floor, not a plain cast, keeps order around zero: -0.5 becomes -1 and 0.5 becomes 0, while a
    // cast would make both 0. Centres 10.8 and 10.2 both become 10 and then go by group index.
    order.emplace_back(static_cast<int>(std::floor(v)), sel[k]);
  }
  std::sort(order.begin(), order.end());
  const double step = (hi - lo) / (n - 1);
  for (int m = 0; m < n; ++m) {
    TG& g = *layer.Group(order[static_cast<size_t>(m)].second);
    const TPointD c = g.CenterXY();
    // The distance uses the exact centre, the floored one serves only for sorting. Centres 0, 10
    // and 100 give a step of 50, so the middle group moves by 40 and the outer two stay.
    const double d = lo + m * step - (horizontal ? c.x : c.y);
    g.MoveBy(horizontal ? d : 0, horizontal ? 0 : d);
  }
}

// The action is the text after the first comma; what stands before it is ignored. Without a comma,
// or with an unknown action, nothing happens.
void ActLayer(TL& layer, std::string_view value) {
  const size_t comma = value.find(',');
  const std::string_view sub =
      comma == std::string_view::npos ? std::string_view{} : value.substr(comma + 1);
  if (EqualsNoCase(sub, "hide_select")) {
    for (int i = 0; i < layer.GroupCount; ++i)
      if (layer.Group(i)->G_select > 0) layer.Group(i)->G_Hide = true;
  } else if (EqualsNoCase(sub, "lock_select")) {
    for (int i = 0; i < layer.GroupCount; ++i) {
      TG& g = *layer.Group(i);
      if (g.G_select <= 0) continue;
      // Locks every shape of a selected group, whether or not the shape itself is selected.
      for (int k = 0; k < g.UnitCount; ++k) g.Unit(k)->locked = true;
    }
  } else if (EqualsNoCase(sub, "other_select")) {
    for (int i = 0; i < layer.GroupCount; ++i) {
      TG& g = *layer.Group(i);
      // Only exactly 0 counts as unselected here; any other value, a negative one included, goes
      // through Deselect.
      if (g.G_select == 0)
        g.G_select = 1;
      else
        g.Deselect();
    }
  } else if (EqualsNoCase(sub, "set_width_eq")) {
    EqualiseSize(layer, true);
  } else if (EqualsNoCase(sub, "set_height_eq")) {
    EqualiseSize(layer, false);
  } else if (EqualsNoCase(sub, "set_align_top")) {
    AlignEdges(layer, Edge::Top);
  } else if (EqualsNoCase(sub, "set_align_bottom")) {
    AlignEdges(layer, Edge::Bottom);
  } else if (EqualsNoCase(sub, "set_align_left")) {
    AlignEdges(layer, Edge::Left);
  } else if (EqualsNoCase(sub, "set_align_right")) {
    AlignEdges(layer, Edge::Right);
  } else if (EqualsNoCase(sub, "set_layout_h")) {
    SpreadEvenly(layer, true);
  } else if (EqualsNoCase(sub, "set_layout_v")) {
    SpreadEvenly(layer, false);
  }
}

}  // namespace

// An empty result does not mean failure: act_layer returns it after doing its work, and so does a
// command that no group answered. The two names tested first are handled by the layer itself and
// never reach an installed handler.
std::optional<AnsiString> TL::ExecCommand(std::string_view name, std::string_view value) {
  if (EqualsNoCase(name, "act_layer")) {
    ActLayer(*this, value);
    return std::nullopt;
  }
  // The skeleton export of the first selected group, with its part list.
  if (EqualsNoCase(name, "skeleton_get_kg_toText")) {
    const int first = FirstSelectedGroup(false);
    if (first < 0) return std::nullopt;
    return Group(first)->SkeletonExportText(GroupPartList(first));
  }
  // The other face and figure commands go to every group's face and
  // skeleton commands (an installed handler takes them instead); a later
  // group's answer replaces an earlier one.
  const layer_face_commands::Handler handler = layer_face_commands::CurrentHandler();
  std::optional<AnsiString> answer;
  // Every group gets the command, selected or not and deleted or not; any choice among them is
  // left to the receiver.
  for (int i = 0; i < GroupCount; ++i) {
    std::optional<AnsiString> given =
        handler ? handler(*Group(i), name, value) : Group(i)->ExecFaceCommand(name, value);
    if (given) answer = std::move(given);
  }
  return answer;
}

AnsiString TL::QueryCommand(QIODevice* picture_store, std::string_view name) {
  // The two conditions differ: single asks for exactly one selected group, while g is the first of
  // however many are selected. Get_GName therefore answers nothing for two selected groups, but
  // GetRect answers for the first of them.
  const bool single = SelectedGroupCount() == 1;
  const int first = FirstSelectedGroup(false);
  TG* g = first >= 0 ? Group(first) : nullptr;
  if (EqualsNoCase(name, "Get_GName")) {
    return single && g ? g->QueryName(name) : AnsiString{};
  }
  if (EqualsNoCase(name, "Edit_GName")) {
    if (!single || !g) return {};
    const int last = LastLiveShape(*g);
    // One ordinary live shape gives an empty answer. Three live shapes, none at all, or a single
    // skeleton figure give "1". The test on last keeps Unit from being called with -1.
    if (g->LiveUnitCount() != 1 || (last >= 0 && g->Unit(last)->Shape == kSkeletonKind))
      return "1";
    return {};
  }
  if (EqualsNoCase(name, "Get_Po_Break_toText")) {
    if (!g || g->Deleted) return {};
    // One shape with a filled po_break is enough to return the text of the whole group; deleted
    // shapes count in this search.
    for (int k = 0; k < g->UnitCount; ++k)
      if (!g->Unit(k)->po_break.empty()) return g->WriteText(true, {});
    return {};
  }
  if (EqualsNoCase(name, "Get_G_toText")) {
    if (single && g && !g->Deleted) return g->WriteText(true, {});
    return {};
  }
  for (const char* q : {"GetRect", "GetKUName", "GetKUName_G", "getDraw_tx_mode",
                        "getDraw_tx_size", "getDraw_Quick"}) {
    // A matching name returns here even when no group is selected, so it never falls through to
    // the text box search below.
    if (EqualsNoCase(name, q)) return g ? g->QuerySelected(picture_store, name) : AnsiString{};
  }
  for (const char* q : {"getDraw_tx_mode_g", "getDraw_tx_size_g", "getDraw_quick_g"}) {
    if (EqualsNoCase(name, q))
      return g && g->UnitCount > 0 ? g->GetUnitProperty(name, 0) : AnsiString{};
  }
  // Any other name: the text box that is the single selected shape of the
  // last group holding one.
  int last_text = -1;
  for (int i = 0; i < GroupCount; ++i) {
    const TU* u = SingleSelectedShape(*Group(i));
    if (u && IsTextBoxKind(u->Shape)) last_text = i;
  }
  return last_text >= 0 ? Group(last_text)->QuerySelected(picture_store, name) : AnsiString{};
}

// No early exit on success: every group gets the command and the same answer pointer, and the
// result tells whether at least one accepted it.
bool TL::ExecEditCommand(QIODevice* picture_store, std::string_view command, AnsiString* answer) {
  bool any = false;
  for (int i = 0; i < GroupCount; ++i)
    if (Group(i)->ExecEditCommand(picture_store, command, answer)) any = true;
  return any;
}

bool TL::SetGroupName(QIODevice*, std::string_view name, std::string_view value) {
  if (!EqualsNoCase(name, "Set_GName") || SelectedGroupCount() != 1) return false;
  const int first = FirstSelectedGroup(false);
  if (first < 0) return false;
  AnsiString upper(value);
  // Only the letters a to z change, so "Box 1" becomes "BOX 1", while bytes outside that range,
  // such as those of multi-byte characters, stay as they are.
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  Group(first)->GName = upper;
  return true;
}

// Acts only when exactly one group has a picture or text box as its single selected shape; with
// two such groups nothing is changed and the result is false. QueryCommand is looser on number,
// taking the last match, but accepts text boxes only.
bool TL::SetTextProperty(QIODevice* picture_store, std::string_view property,
                         std::string_view value) {
  int found = -1, count = 0;
  for (int i = 0; i < GroupCount; ++i) {
    const TU* u = SingleSelectedShape(*Group(i));
    if (u && (u->IsPicture() || IsTextBoxKind(u->Shape))) {
      found = i;
      ++count;
    }
  }
  if (count != 1) return false;
  Group(found)->SetSelectedTextProperty(picture_store, property, value);
  return true;
}

bool TL::SetGroupsProperty(QIODevice*, int code, std::string_view value) {
  bool any = false;
  for (int i = 0; i < GroupCount; ++i)
    if (Group(i)->SetGeometryValue(code, value)) any = true;
  return any;
}

void TL::OptimizeSelectedPoints() {
  for (int i = 0; i < GroupCount; ++i)
    if (Group(i)->G_select > 0) Group(i)->OptimizePoints();
}

void TL::OptimizeAllPoints() {
  for (int i = 0; i < GroupCount; ++i) Group(i)->OptimizePoints();
}

void TL::TogglePositionBlockLocks() {
  for (int i = 0; i < GroupCount; ++i) Group(i)->TogglePositionBlockLock();
}

void TL::ReplacePureWhite() {
  for (int i = 0; i < GroupCount; ++i) Group(i)->ReplacePureWhite();
}

// True for a layer without groups as well.
bool TL::HasNoPictures() const {
  for (int i = 0; i < GroupCount; ++i)
    if (!Group(i)->HasNoPictures()) return false;
  return true;
}

// Gives a group index, or -1 when no group has a frame unit; FirstPositionBlockGroup follows the
// same rule.
int TL::FirstFrameGroup() {
  for (int i = 0; i < GroupCount; ++i)
    if (Group(i)->FindFrameUnit() >= 0) return i;
  return -1;
}

int TL::FirstPositionBlockGroup() {
  for (int i = 0; i < GroupCount; ++i)
    if (Group(i)->FindPositionBlock() >= 0) return i;
  return -1;
}

bool TL::DropFrameUnits() {
  bool any = false;
  for (int i = 0; i < GroupCount; ++i)
    if (Group(i)->DropFrameUnits()) any = true;
  return any;
}

// Each live shape counts as one, and a skeleton figure adds its bones' points on top. A group of
// three live shapes, one of them a figure with 20 bone points, counts 23. Deleted groups add
// nothing.
int TL::CountDrawPoints() const {
  int n = 0;
  for (int i = 0; i < GroupCount; ++i) {
    const TG& g = *Group(i);
    if (g.Deleted) continue;
    for (int k = 0; k < g.UnitCount; ++k)
      if (!g.Unit(k)->deleted) ++n;
    // A skeleton figure adds the points its bones draw.
    for (int k = 0; k < g.UnitCount; ++k)
      if (!g.Unit(k)->deleted && g.Unit(k)->Shape == kSkeletonKind)
        n += Figures().BoneDrawPointCount(*g.Unit(k));
  }
  return n;
}

bool TL::ScaleNamedMaterial(std::string_view name, std::string_view part_text, double factor) {
  bool any = false;
  for (int i = 0; i < GroupCount; ++i)
    if (Group(i)->ScaleNamed(name, part_text, factor)) any = true;
  return any;
}

bool TL::ErasePointsNear(int x, int y, bool keep_nearest) {
  bool any = false;
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    // Each shape gets keep_nearest separately, so points of different shapes are not compared with
    // each other here. Deleted shapes are visited too.
    for (int k = 0; k < g.UnitCount; ++k)
      if (g.Unit(k)->ErasePointsNear(x, y, keep_nearest)) any = true;
  }
  return any;
}

bool TL::HasLightCurve() const {
  for (int i = 0; i < GroupCount; ++i) {
    const TG& g = *Group(i);
    for (int k = 0; k < g.UnitCount; ++k)
      if (g.Unit(k)->IsLightCurve()) return true;
  }
  return false;
}

TRectD TL::PositionBlockBounds() const {
  for (int i = 0; i < GroupCount; ++i) {
    const TRectD b = Group(i)->PositionBlockBounds();
    // A rectangle equal to the default one stands for no position block, so the search moves on to
    // the next group; the same value is returned when no group has one.
    if (!(b == TRectD{})) return b;
  }
  return {};
}

// The selection is judged by group: a selected live group gives all its live shapes, even those
// not selected themselves. WriteSelectedShapesText instead asks every group for its selected
// units.
AnsiString TL::SelectedUnitsAllText() {
  AnsiString out;
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    if (g.Deleted || g.G_select <= 0) continue;
    for (int k = 0; k < g.UnitCount; ++k)
      if (!g.Unit(k)->deleted) out += g.Unit(k)->BlockText({});
  }
  return out;
}

}  // namespace hlxk
