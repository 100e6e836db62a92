// Costume suits on pages: dressing the selected figure in a suit by its
// facing, taking a bone's clothing off as suit material, the seamless
// connector marks, and the frame rectangle and positioning block of
// material pages.
#include <algorithm>

#include "document/page.h"
#include "document/page_scene_walk.h"
#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"
#include "shapes/figure/body_part.h"
#include "shapes/figure/bone.h"

namespace hlxk {

namespace {

constexpr int kSkirtKind = 10;
constexpr int kPantsTopKind = 30;
constexpr int kLongTopKind = 100;
constexpr int kLeftFootKind = 14;
constexpr int kRightFootKind = 18;
constexpr int kMirroredRightFootKind = 118;

// The bone that takes the mirrored copy of a limb part; 0 for the kinds
// that have none.
int MirrorBoneOf(int kind) {
  switch (kind) {
    case 6: return 2;
    case 7: return 3;
    case 8: return 4;
    case 16: return 12;
    case 17: return 13;
    default: return 0;
  }
}

struct TEntry {
  AnsiString kind;
  int group = 0;
};

bool HasKind(const std::vector<TEntry>& list, std::string_view kind) {
  return std::any_of(list.begin(), list.end(), [&](const TEntry& e) { return e.kind == kind; });
}

// The group is whole (a file that ends early leaves its last group without
// GEnd) and its parts cover an area: a damaged part (no shapes, or shapes of
// fewer than two points, which a bone's text leaves out) would leave its
// bone bare or boxed and counts as no suit part.
bool DrawsAPart(std::string_view group) {
  const std::string_view whole = TrimView(group);
  if (whole.size() < 4 || !EqualsNoCase(whole.substr(whole.size() - 4), "GEnd")) return false;
  TKG probe;
  probe.ReadPartList({}, group, 0);
  std::erase_if(probe.parts, [](const std::unique_ptr<TKU>& part) { return part->LeftOutOfBoneText(); });
  probe.CommitPartOffsets();
  const TRectD box = probe.PlacedBounds(false);
  return box.right > box.left && box.bottom > box.top;
}

}  // namespace

std::vector<TP::TSuitStep> TP::PlanSuitDressing(std::string_view suit_text, int facing) {
  TStringList groups;
  SplitMaterialGroups(suit_text, groups);

  std::vector<TEntry> chosen;
  std::vector<TEntry> front;
  int front_left_foot = -1;
  int left_foot_30 = -1;
  bool chosen_foot = false;
  for (int i = 0; i < groups.Count(); ++i) {
    const AnsiString kind = ValueOfKeyInText("suitStyle", groups[i]);
    if (kind.empty() || !DrawsAPart(groups[i])) continue;
    const int ori = TextToInt(ValueOfKeyInText("suit_ori", groups[i]));
    if (ori == facing) {
      chosen.push_back({kind, i});
      if (kind == "14" || kind == "18") chosen_foot = true;
    } else if (ori == 0) {
      if (kind == "14")
        front_left_foot = i;
      else
        front.push_back({kind, i});
    } else if (ori == -30 && kind == "14") {
      left_foot_30 = i;
    }
  }

  // Feet drawn for another facing stand in when none was drawn for this one.
  if (!chosen_foot) {
    if (facing == -30 && front_left_foot >= 0) {
      chosen.push_back({"18", front_left_foot});
    } else if ((facing == -60 || facing == -90 || facing == -120 || facing == -150) &&
               left_foot_30 >= 0) {
      chosen.push_back({"14", left_foot_30});
      chosen.push_back({"18", left_foot_30});
    } else if (facing == -180 && front_left_foot >= 0) {
      chosen.push_back({"14", front_left_foot});
      chosen.push_back({"118", front_left_foot});
    }
  }

  // Front parts fill in the kinds that have no part for this facing.
  for (const TEntry& e : front)
    if (!HasKind(chosen, e.kind)) chosen.push_back(e);

  std::vector<TSuitStep> steps;
  steps.reserve(chosen.size());
  for (const TEntry& e : chosen) steps.push_back({TextToInt(e.kind), groups[e.group]});
  return steps;
}

bool TP::CanDressFigure(std::string_view suit_text) {
  TL* layer = Current();
  // Without a selected figure nothing can be dressed: the limb and foot
  // parts would otherwise count as applied.
  return layer != nullptr && layer->SelectedFigure(false) != nullptr &&
         !PlanSuitDressing(suit_text, layer->SelectedFigureBodyOri()).empty();
}

int TP::DressFigure(std::string_view suit_text, int refresh) {
  if (!CanDressFigure(suit_text)) return 0;
  TL* layer = Current();
  const std::vector<TSuitStep> steps = PlanSuitDressing(suit_text, layer->SelectedFigureBodyOri());

  bool skirt = false;
  bool pants_top = false;
  bool no_long_top = true;
  bool left_foot = false;
  bool right_foot = false;
  AnsiString right_foot_text;
  int count = 0;
  for (const TSuitStep& step : steps) {
    const int k = step.kind;
    if (k == kSkirtKind) skirt = true;
    if (k == kPantsTopKind) {
      skirt = true;
      pants_top = true;
    }
    if (k == kLongTopKind) no_long_top = false;

    if (const int mirror = MirrorBoneOf(k); mirror != 0) {
      layer->SetFigureBoneItem(k, step.text, false);
      layer->SetFigureBoneItem(mirror, step.text, true);
      count += 2;
    } else if (k == kLeftFootKind) {
      layer->SetFigureBoneItem(k, step.text, false);
      left_foot = true;
      ++count;
    } else if (k == kRightFootKind) {
      layer->SetFigureBoneItem(k, step.text, false);
      right_foot = true;
      right_foot_text = step.text;
      ++count;
    } else if (k == kMirroredRightFootKind) {
      layer->SetFigureBoneItem(k, step.text, true);
      right_foot = true;
      ++count;
    } else if (layer->SetFigureBoneItem(k, step.text, false)) {
      ++count;
    }
  }
  // A right foot alone also dresses the left foot, mirrored.
  if (!left_foot && !right_foot_text.empty()) {
    layer->SetFigureBoneItem(kLeftFootKind, right_foot_text, true);
    ++count;
  }
  if (count > 0 && refresh == 1)
    layer->OrderFigureBones(skirt, left_foot || right_foot, no_long_top, pants_top);
  return count;
}

void TP::SetSeamlessConnector(int kind) {
  TL* layer = Current();
  if (layer == nullptr) return;
  TG* selected = layer->Group(layer->FirstSelectedGroup(false));
  if (selected == nullptr) return;
  for (int i = 0; i < layer->GroupCount; ++i) {
    TG& g = *layer->Group(i);
    const bool mine = &g == selected;
    if (kind == 1) {
      g.SetMainUnitFlag(mine);
    } else if (kind == 2) {
      g.SetMainUnitDownFlag(mine);
    } else {
      g.SetMainUnitFlag(false);
      g.SetMainUnitDownFlag(false);
    }
  }
}

void TP::SetFrameRect(const TRectD& rect) {
  for (int i = 0; i < LayerCount; ++i) {
    TL& layer = *Layer(i);
    const int g = layer.FirstFrameGroup();
    if (g < 0) continue;
    TG& group = *layer.Group(g);
    group.SetFrameUnitRect(group.FindFrameUnit(), rect, false);
    return;
  }
  TL* first = Layer(0);
  if (first == nullptr) return;
  TG& group = *first->Group(first->AddGroup(static_cast<int>(rect.left), static_cast<int>(rect.top)));
  group.AddFrameUnit(rect, false);
  group.UpdateBox();
}

void TP::AddPositioningBlock(bool only_suit) {
  TL* first = Layer(0);
  if (first == nullptr || FirstPositionBlockLayer() >= 0) return;
  if (only_suit && suitStyle != "10" && suitStyle != "30") return;
  const TRectD bounds = GetBounds();
  TG& group = *first->Group(first->AddGroup(static_cast<int>(bounds.left), static_cast<int>(bounds.top)));
  group.AddPositionBlock(bounds);
  group.UpdateBox();
}

AnsiString TP::FirstPoseLine() {
  ParseRawText();
  return page_walk::FirstText(*this, [](TL& l) { return l.FirstPoseLine(); });
}

AnsiString TP::FirstExpressionText() {
  ParseRawText();
  return page_walk::FirstText(*this, [](TL& l) { return l.FirstExpressionText(); });
}

}  // namespace hlxk
