// Copies of the selection (one, or a grid), moving it into another layer,
// hanging it on a person's body place as a prop and taking it off again,
// the figure's paint order for holding poses, and the skewed shadow copy.
#include <algorithm>
#include <cmath>

#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "foundation/program_switches.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "runtime/runtime_object.h"
#include "shapes/figure/bone.h"
#include "shapes/shape.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The tag of a prop's shapes while it hangs on a bone.
constexpr int kPropTag = 100;

// A copy that moves towards the target point takes its step from it.
void AimCopy(TG& g, int target_x, int target_y) {
  // Copies with any other mode_style keep the motion they were written with.
  if (g.mode_style == "沿坐标方向"_gbk || g.mode_style == "沿目标方向"_gbk)
    g.AimAt(target_x, target_y);
}

// The last group the layer's last insertion made; nullptr when none.
TG* LastInserted(TL& layer) {
  // InsertFirst to InsertEnd is a half-open range: with 4 and 6 the groups 4 and 5 are new and 5
  // is returned; equal ends mean that nothing was inserted.
  return layer.InsertEnd > layer.InsertFirst ? layer.Group(layer.InsertEnd - 1) : nullptr;
}

// Every group of the layer's last insertion aimed at the target.
void AimInserted(TL& layer, int target_x, int target_y) {
  for (int i = layer.InsertFirst; i < layer.InsertEnd; ++i)
    if (TG* g = layer.Group(i)) AimCopy(*g, target_x, target_y);
}

// The groups of the layer's last insertion moved down to index `at`, so
// that they are painted before the groups from there on.  The other groups
// are kept as they are, with what the runtime noted on them.
void MoveInsertedTo(TL& layer, int at) {
  const int first = layer.InsertFirst, end = std::min(layer.InsertEnd, layer.GroupCount);
  // Nothing moves when the insertion is empty or already starts at or below the wanted index, so a
  // copy can only go down the paint order here.
  if (at < 0 || at >= first || first >= end) return;
  auto& groups = layer.Groups;
  // The rotation keeps the order inside both blocks: A B C D E with first 3, end 5 and at 1
  // becomes A D E B C.
  std::rotate(groups.begin() + at, groups.begin() + first, groups.begin() + end);
  // The insertion range and the current group have to follow the moved block (1, 3 and 2 in that
  // example), or LastInserted would return a group that was only pushed up.
  layer.InsertFirst = at;
  layer.InsertEnd = at + (end - first);
  layer.CurrentGroup = layer.InsertEnd - 1;
}

// The bone ending at the joint goes last in the figure's bones (painted in
// front); a bone that is already last goes one place back again.
void RaiseFigureBone(TU& figure, int joint) {
  const int i = figure.FindBoneByEndJoint(joint);
  auto& bones = figure.bones;
  // Fewer than two bones leave no order to change, which also keeps at - 1 below in range.
  if (i < 0 || bones.size() < 2) return;
  const size_t at = static_cast<size_t>(i);
  // For a bone in last place the call works as a toggle: raising the same joint twice in a row
  // puts it in front and then one step behind.
  if (at + 1 == bones.size()) {
    std::swap(bones[at], bones[at - 1]);
    return;
  }
  auto bone = std::move(bones[at]);
  bones.erase(bones.begin() + i);
  bones.push_back(std::move(bone));
}

}  // namespace

// Finds the lowest number not yet used for a copy of this family and records it at once, so that
// the next call moves on: with cat_1 taken the result is "_2". A family without a counter gives an
// empty suffix and records nothing.
AnsiString TXK::NewFamilySuffix(std::string_view instance) {
  const AnsiString family = FamilyOf(instance);
  int count = 0, current = 0;
  if (!FamilyCounter(family, count, current)) return {};
  int free = 1;
  for (int unused_count = 0, unused_current = 0; free < 10000; ++free)
    if (!FamilyCounter(family + "_" + IntToText(free), unused_count, unused_current)) break;
  // The new family starts with the count and current number of its source: a family cat at 5 and 2
  // gives the entry "cat_1=5=2".
  CopyCounters.Add(family + "_" + IntToText(free) + "=" + IntToText(count) + "=" +
                   IntToText(current));
  return "_" + IntToText(free);
}

TmyFun TXK::xk_copy(std::string_view args) {
  // Cleared before any early return, so the field is filled only when this very call copied a
  // family.
  run_.LastCopyFamilies.clear();
  if (!HasCurrentLayer()) return {};
  const TXKArgs a(args);
  const int x = a.Int(0), y = a.Int(1);
  // The name comes from the selection, so it has to be read before DeselectAll below.
  const AnsiString name = SelectedName();
  if (HasDollarMark(name)) {
    const AnsiString suffix = NewFamilySuffix(name);
    Page->DeselectAll();
    const auto [layer_index, group] = Page->CopyFamily(name, suffix, 0, 0);
    if (TL* layer = Page->Layer(layer_index)) {
      if (TG* last = LastInserted(*layer)) {
        // Only the last inserted member is centred on x, y; the others stay where CopyFamily put
        // them, while all of them are aimed at the target.
        last->MoveCenterTo(x, y);
        AimInserted(*layer, TargetX, TargetY);
      }
    }
    run_.LastCopyFamilies = FamilyOf(name) + suffix;
  } else {
    TL& layer = *Page->Current();
    // The text is taken while the element is still selected; an empty text means that there is
    // nothing to copy and the selection stays.
    const AnsiString text = layer.WriteSelectionText();
    if (!text.empty()) {
      Page->DeselectAll();
      layer.AddMaterial(name + "_1", {}, text, 0, 0, true, false);
      if (TG* copy = LastInserted(layer)) {
        copy->MoveCenterTo(x, y);
        AimCopy(*copy, TargetX, TargetY);
      }
      PaintFrame(Frame(), true, false);
    }
  }
  run_.NeedsRedraw = true;
  return {};
}

// Replaces the selection by a grid of copies: text and bounds are taken first, then the originals
// are deleted, then each cell is pasted from the saved text.
TmyFun TXK::xk_copys(std::string_view args) {
  if (!HasCurrentLayer()) return {};
  const TXKArgs a(args);
  const int columns = a.Int(0), rows = a.Int(1);
  TL& layer = *Page->Current();
  const AnsiString text = layer.WriteSelectionText();
  if (text.empty()) return {};
  const TRectD b = layer.GetSelectionBounds();
  const int w = static_cast<int>(std::floor(b.right - b.left));
  const int h = static_cast<int>(std::floor(b.bottom - b.top));
  // One and a half sizes per step leaves half an element between neighbours: a width of 100 gives
  // steps of 150.
  const int step_x = w + w / 2, step_y = h + h / 2;
  const int cx = static_cast<int>(std::floor((b.left + b.right) / 2));
  const int cy = static_cast<int>(std::floor((b.top + b.bottom) / 2));
  const int left0 = cx - columns * step_x / 2, top0 = cy - rows * step_y / 2;
  const AnsiString name = SelectedName();
  const bool family = HasDollarMark(name);
  TStringList copies;
  if (family) {
    // The family's text must be collected before DeleteFamily, as the cells are pasted from it.
    Page->CollectFamilyText(name, copies);
    Page->DeleteFamily(name);
  } else {
    for (int i = 0; i < layer.GroupCount; ++i)
      if (layer.Group(i)->G_select > 0) layer.Group(i)->Deleted = true;
    Page->DeselectAll();
  }
  // Single copies are numbered row by row from 1: with 3 columns the first cell of the second row
  // is name_4.
  int k = 0;
  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i < columns; ++i) {
      ++k;
      // Only the last cell is added as selected, so the grid does not end with every copy
      // selected.
      const bool last_cell = j == rows - 1 && i == columns - 1;
      // Offsets are relative to the original's place: with cx 300, 3 columns and a step of 150,
      // left0 is 75 and dx runs -225, -75, 75.
      const int dx = i * step_x + left0 - cx, dy = j * step_y + top0 - cy;
      if (family) {
        layer.PasteFamilyText(copies, name, last_cell, dx, dy, NewFamilySuffix(name));
      } else {
        layer.AddMaterial(name + "_" + IntToText(k), {}, text, dx, dy, last_cell, false);
      }
      if (TG* copy = LastInserted(layer)) AimCopy(*copy, TargetX, TargetY);
    }
  }
  if (!family) PaintFrame(Frame(), true, false);
  run_.NeedsRedraw = true;
  return {};
}

TmyFun TXK::xk_put_layer(std::string_view args) {
  if (!HasCurrentLayer()) return {};
  const TXKArgs a(args);
  const int n = a.Int(0);
  const bool behind = a.Text(1) == "后面"_gbk;
  // A layer number outside the page, or the layer the element is already in, leaves everything as
  // it is.
  if (n < 0 || n == Page->CurrentLayer || n >= Page->LayerCount) return {};
  TL& from = *Page->Current();
  TL& to = *Page->Layer(n);
  // One element into layer n: on top, or painted first with 后面.
  const auto move = [&](TG& g) {
    // The element travels as text, so it is written before the group is marked deleted; an empty
    // text leaves the group where it was.
    const AnsiString text = g.WriteText(true, {});
    if (text.empty()) return;
    const AnsiString name = g.GName;
    const bool selected = g.G_select > 0;
    g.Deleted = true;
    // Without its name the deleted group left behind cannot be matched by name when the moved
    // element is selected afterwards.
    g.GName.clear();
    to.AddMaterial(name, {}, text, 0, 0, selected, false);
    // Each element goes to index 0 in turn, so family members moved behind end up in reverse: $0,
    // $1, $2 are painted as $2, $1, $0.
    if (behind) MoveInsertedTo(to, 0);
    run_.NeedsRedraw = true;
  };
  const int first = from.FirstSelectedGroup(false);
  if (first < 0) return {};
  // Copied out first, because move clears the group's own name.
  const AnsiString name = from.Group(first)->GName;
  if (!HasDollarMark(name)) {
    move(*from.Group(first));
    xk_select("\"" + name + "\"");
    run_.NeedsRedraw = true;
    return {};
  }
  const AnsiString family = FamilyOf(name);
  // Members are taken in number order from $0, and the first number not found in the layer ends
  // the loop.
  for (int k = 0; k <= 1000; ++k) {
    const int i = from.IndexOfNamed(family + "$" + IntToText(k));
    if (i < 0) break;
    move(*from.Group(i));
  }
  xk_select("\"" + family + "\"");
  return {};
}

TmyFun TXK::xk_body_put(std::string_view args) {
  if (!HasCurrentLayer()) return {};
  const TXKArgs a(args);
  const AnsiString person = a.Text(0);
  const TP::TFoundFigure found = Page->FindNamedFigure(person);
  TG* prop = SelectedGroup();
  if (found.layer < 0 || prop == nullptr) return {};
  TG& figure_group = *Page->Layer(found.layer)->Group(found.group);
  // A figure cannot be hung on itself, as the prop's group is deleted further down.
  if (prop == &figure_group) return {};
  TU& figure = *figure_group.Unit(found.shape);
  // The prop is stored relative to the figure's corner: at x 340 with figure.Left 300 it is kept
  // at 40. xk_body_get adds the corner back.
  prop->MoveBy(-figure.Left, -figure.Top);
  // The tag must be set before the text is written, since it is how xk_body_get later tells the
  // prop's shapes from the bone's own.
  prop->SetShapeTags(kPropTag);
  const AnsiString prop_text = prop->WriteText(false, {});
  const AnsiString prop_name = prop->GName;
  prop->Deleted = true;
  run_.NeedsRedraw = true;
  Page->DeselectAll();
  Page->SelectByName(person, {});
  const int b = figure.FindBoneByEndJoint(BodyPartIndex(a.Text(1)));
  if (b < 0) return {};
  TKG& bone = *figure.bones[static_cast<size_t>(b)];
  const AnsiString own = bone.BlockText();
  // Later parts are painted over earlier ones, so 前 puts the prop after the bone's own shapes and
  // any other word puts it before them.
  bone.ReplaceParts(a.Text(2) == "前"_gbk ? own + prop_text : prop_text + own);
  // The bone holds one name, used by xk_body_get for the element it takes off; a further prop on
  // the same bone overwrites it.
  bone.tagname = prop_name;
  figure_group.RefreshFigureCache();
  return {};
}

TmyFun TXK::xk_body_get(std::string_view args) {
  if (!HasCurrentLayer()) return {};
  const TXKArgs a(args);
  TL& layer = *Page->Current();
  const int gi = layer.FirstSelectedGroup(false);
  TU* figure = layer.SelectedFigure(false);
  if (gi < 0 || figure == nullptr) return {};
  const int b = figure->FindBoneByEndJoint(BodyPartIndex(a.Text(1)));
  if (b < 0) return {};
  TKG& bone = *figure->bones[static_cast<size_t>(b)];
  const AnsiString prop_text = bone.TaggedBlockText(kPropTag);
  // No tagged shapes means that nothing hangs on this bone, and the figure is left untouched.
  if (Trim(prop_text).empty()) return {};
  // The figure's present corner is used, so a prop comes off where the figure stands now, not
  // where it was put on.
  const int left = static_cast<int>(figure->Left), top = static_cast<int>(figure->Top);
  const AnsiString prop_name = bone.tagname;
  bone.RemovePartsByTag(kPropTag);
  bone.ReplaceParts(bone.BlockText());
  layer.Group(gi)->RefreshFigureCache();
  Page->DeselectAll();
  layer.AddMaterial(prop_name, {}, prop_text, left, top, true, false);
  if (TG* prop = LastInserted(layer)) {
    // Back to tag 0, so that the free element's shapes no longer count as a hanging prop.
    prop->SetShapeTags(0);
    prop->GName = prop_name;
  }
  run_.NeedsRedraw = true;
  return {};
}

TmyFun TXK::xk_body_place(std::string_view args) {
  if (!HasCurrentLayer()) return {};
  const TXKArgs a(args);
  TL& layer = *Page->Current();
  TU* figure = layer.SelectedFigure(false);
  if (figure == nullptr) return {};
  struct Pose {
    const char* word;
    std::vector<int> joints;
  };
  static const Pose kPoses[] = {
      {"左手抱", {6, 7, 8}},
      {"右手抱", {2, 3, 4}},
      {"双手抱", {2, 3, 4, 6, 7, 8}},
      {"左腿夹", {16, 17, 18}},
      {"右腿夹", {12, 13, 14}},
  };
  const AnsiString pose = a.Text(0);
  bool known = false;
  for (const Pose& p : kPoses) {
    // The table is UTF-8 while script text is GBK, so each word is converted before comparing.
    if (pose != platform::Utf8ToGbk(p.word)) continue;
    known = true;
    // Each raised bone goes in front of the one before, so the last joint listed ends in front: 6,
    // 7, 8 leaves 8 on top, also when the pose is repeated.
    for (int joint : p.joints) {
      RaiseFigureBone(*figure, joint);
      layer.BringToFront();
    }
  }
  if (!known) {
    // Any other word is read as a body part, and its second argument decides whether the whole
    // element goes to the back or the front.
    RaiseFigureBone(*figure, BodyPartIndex(pose));
    if (a.Text(1) == "后"_gbk) layer.SendToBack();
    else layer.BringToFront();
  }
  run_.NeedsRedraw = true;
  return {};
}

TmyFun TXK::xk_shadow(std::string_view args) {
  if (!HasCurrentLayer()) return {};
  const int angle = TXKArgs(args).Int(0);
  TL& layer = *Page->Current();
  const AnsiString text = layer.WriteSelectionText();
  if (text.empty()) return {};
  const AnsiString value = SelectedName() + "_s";
  // The copy goes just below the first selected group and is the only one
  // selected.
  const int first = layer.FirstSelectedGroup(false);
  Page->DeselectAll();
  layer.AddMaterial({}, {}, text, 0, 0, true, false);
  // Moving to the original's index pushes the original up by one, so the copy is painted first and
  // lies under it.
  MoveInsertedTo(layer, first);
  // The sign chooses the lean and the command gets the size: -20 gives italic_left_ang=20, while
  // 20 gives italic_right_ang=20.
  layer.ExecEditCommand(ResourceStream, angle < 0 ? "italic_left_ang=" + IntToText(-angle)
                                                  : "italic_right_ang=" + IntToText(angle));
  Page->RenameSelectedGroups(value);
  run_.NeedsRedraw = true;
  // The copy's name is returned so that the calling script can address it.
  return {value, {}};
}

}  // namespace hlxk
