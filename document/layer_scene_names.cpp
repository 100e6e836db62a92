// Scene operations of the layer: names, values and texts, colours,
// deleting by name and category, and ending groups on program events.
#include "document/layer.h"
#include "document/layer_scene_walk.h"
#include "document/scene_services.h"
#include "foundation/text_helpers.h"
#include "platform/gbk.h"
#include "shapes/shape.h"
#include "shapes/shape_kinds.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

using scene_names::BaseOf;
using scene_names::CategoryOf;
using scene_names::TagOf;
using scene_walk::ForFamily;
using scene_walk::ForSelected;
using scene_walk::ForWhole;

// Changes or deletes the groups picked by selection, family name, whole name or category word,
// going through the group list from index 0. The shared walks also visit groups already marked
// Deleted, so a name that was kept still matches after a delete. Deleting only sets the flag; the
// group keeps its place and index in the list. bl_as_bk, set by MarkAsBackground, shields a group
// from DeleteNonBackground, ExpireByEvent and the last branch of DeleteCategory.
bool IsFigureGroup(const TG& g) { return g.FirstUnitShape() == kSkeletonFigureKind; }

}  // namespace

// --- Names, values and texts -------------------------------------------------------------------

bool TL::RenameSelected(std::string_view name) {
  return ForSelected(*this, [name](TG& g) { g.GName.assign(name); });
}

// Only the base changes and each group keeps its own tag: with base cat, a group tagged 2 becomes
// cat$2. The answer is true even when no group matched, unlike RenameSelected.
bool TL::RenameFamily(std::string_view name, std::string_view new_name) {
  const AnsiString base(BaseOf(new_name));
  ForFamily(*this, name, [&base](TG& g) { g.GName = base + "$" + AnsiString(TagOf(g.GName)); });
  return true;
}

bool TL::SetFamilyValue(std::string_view name, int value) {
  ForFamily(*this, name, [value](TG& g) { g.G_Value = value; });
  return true;
}

// True means that a group carried the name, even if it holds no text unit and nothing was written.
bool TL::SetNamedText(std::string_view name, std::string_view text, std::string_view size_text) {
  return ForWhole(*this, name, [text, size_text](TG& g) {
    for (int k = 0; k < g.UnitCount; ++k) {
      TU* u = g.Unit(k);
      if (u->Shape != TShapeKind::kText && u->Shape != TShapeKind::kCentredText) continue;
      u->Text.assign(text);
      if (!size_text.empty()) u->FontSize = TextToInt(size_text);
    }
  });
}

void TL::SetSelectedRole(std::string_view word) {
  ForSelected(*this, [word](TG& g) { g.RoleText.assign(word); });
}

void TL::MarkAsBackground(std::string_view word) {
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    const std::string_view category = CategoryOf(g.GName);
    bool mark;
    if (word == "所有"_gbk) {
      mark = true;
    } else if (word == "所有素材"_gbk) {
      // Chosen by exclusion, so a group of any category besides these three is marked.
      mark = category != "标签"_gbk && category != "视频"_gbk && category != "箭头"_gbk;
    } else if (word == "所有标签"_gbk) {
      mark = category == "标签"_gbk;
    } else {
      mark = g.G_select > 0;
    }
    // The mark is only added here, so groups marked by an earlier call stay marked.
    if (mark) g.bl_as_bk = true;
  }
}

// --- Colours ---------------------------------------------------------------------------------------

bool TL::SetSelectedFill(int colour) {
  ForSelected(*this, [colour](TG& g) { g.SetBrushColour(colour); });
  return true;
}

bool TL::SetSelectedBorder(int colour) {
  ForSelected(*this, [colour](TG& g) { g.SetPenColour(colour); });
  return true;
}

void TL::SetSelectedAllColours(int colour) {
  ForSelected(*this, [colour](TG& g) { g.SetAllColours(colour); });
}

void TL::AdjustSelectedBrightness(int step) {
  ForSelected(*this, [step](TG& g) { g.AdjustBrightness(step); });
}

bool TL::SetFamilyFill(std::string_view name, int colour) {
  ForFamily(*this, name, [colour](TG& g) { g.SetBrushColour(colour); });
  return true;
}

bool TL::SetFamilyBorder(std::string_view name, int colour) {
  ForFamily(*this, name, [colour](TG& g) { g.SetPenColour(colour); });
  return true;
}

bool TL::SetFamilyAllColours(std::string_view name, int colour) {
  ForFamily(*this, name, [colour](TG& g) { g.SetAllColours(colour); });
  return true;
}

// --- Deleting ----------------------------------------------------------------------------------------

void TL::DeleteSelectedClearName() {
  ForSelected(*this, [](TG& g) {
    g.Deleted = true;
    // Later walks for the old name ignore Deleted, so clearing the name is what keeps them from
    // reaching this group.
    g.GName.clear();
  });
}

bool TL::DeleteFamily(std::string_view name) {
  ForFamily(*this, name, [](TG& g) { g.Deleted = true; });
  return true;
}

bool TL::DeleteFamilyClearName(std::string_view name) {
  ForFamily(*this, name, [](TG& g) {
    g.Deleted = true;
    g.GName.clear();
  });
  return false;
}

void TL::DeleteNonBackground() {
  for (int i = 0; i < GroupCount; ++i)
    if (!Group(i)->bl_as_bk) Group(i)->Deleted = true;
}

void TL::DeleteCategory(std::string_view word) {
  const AnsiString none = NoActionWord();
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    // This word and the next one delete background groups too; bl_as_bk is checked only in the
    // last branch.
    if (word == "说话人"_gbk) {
      if (IsFigureGroup(g)) g.Deleted = true;
    } else if (word == "封面"_gbk) {
      if (CategoryOf(g.GName) == word) g.Deleted = true;
    } else if (word == "说话人表情动作"_gbk) {
      // The figure itself stays; only its action and expression tracks are replaced, using the
      // no-action word.
      if (!IsFigureGroup(g)) continue;
      g.ApplyActionTrack(none, {});
      g.ApplyExpressionTrack(none, {});
    } else if (word == "说话人表情"_gbk) {
      if (IsFigureGroup(g)) g.ApplyExpressionTrack(none, {});
    } else if (word == "说话人动作"_gbk) {
      if (IsFigureGroup(g)) g.ApplyActionTrack(none, {});
    } else if (!g.bl_as_bk && CategoryOf(g.GName) == word) {
      g.Deleted = true;
    }
  }
}

namespace {

// Whether the group ends on the event word (lifetime code c, run marker
// m); counts tells whether an ended group counts for the answer.  The two
// two-step words only set the end mark on their first event.
bool EndsOnEvent(TG& g, std::string_view word, bool& counts) {
  struct TMarkerRule {
    AnsiString word;
    const char* marker;
    int code;
  };
  // Words whose condition is (marker and code -1) or a code of their own.
  static const TMarkerRule kMarked[] = {{"下一素材"_gbk, "-1", -4},  {"下一视频"_gbk, "-10", -5},
                                        {"下一标签"_gbk, "-11", -6}, {"下一箭头"_gbk, "-13", -7},
                                        {"下一按钮"_gbk, "-12", -8}};
  const int c = g.LifetimeCode;
  const std::string_view m = g.RunMarker;
  counts = true;
  for (const TMarkerRule& r : kMarked) {
    if (word != r.word) continue;
    // A group without a graph_file still ends on this word, but its index is not reported.
    if (word == "下一素材"_gbk) counts = !g.graph_file.empty();
    // For the second rule, marker -10 with code -1 ends the group, and so does code -5 with any
    // marker; marker -10 with code 3 does not.
    return (m == r.marker && c == -1) || c == r.code;
  }
  if (word == "下一个"_gbk) return c == -1;
  if (word == "下一动作"_gbk) return c == -9;
  if (word == "下一表情"_gbk) return c == -10;
  if (word == "下一说话"_gbk || word == "下一字幕"_gbk) {
    const bool speech = word == "下一说话"_gbk;
    if (c != (speech ? -11 : -12)) return false;
    // A reference, so the mark stays in the group between calls. A group with code -11 is only
    // marked by the first speech event and ends on the second; code -12 does the same for
    // subtitles.
    bool& mark = speech ? g.SpeechEndMarked : g.SubtitleEndMarked;
    if (mark) return true;
    mark = true;
    return false;
  }
  if (word == "下一分段"_gbk) return c == -2 || c == -1;
  if (word == "下一备注"_gbk) return c == -22 || c == -1;
  if (word == "下一背景"_gbk) return c == -3 || c == -1;
  // A word that matches nothing above ends every group that reaches this point.
  return true;
}

}  // namespace

// Returns the highest index among the ended groups that count. An answer of -1 does not prove that
// nothing ended, since a group may end without counting.
int TL::ExpireByEvent(std::string_view word) {
  int last = -1;
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    // A group that is already gone cannot end again.
    if (g.bl_as_bk || g.Deleted) continue;
    bool counts = true;
    if (!EndsOnEvent(g, word, counts)) continue;
    g.Deleted = true;
    if (counts) last = i;
  }
  return last;
}

}  // namespace hlxk
