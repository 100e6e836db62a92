// Scene operations of the layer that make groups: action-frame groups,
// merging the layer into one group, and copies of a family.
#include "document/layer.h"
#include "document/layer_scene_walk.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/gbk.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

using scene_names::BaseOf;
using scene_names::TagOf;

}  // namespace

// --- Making groups ---------------------------------------------------------------------------

int TL::AddFramesGroup(std::string_view name, std::string_view material, bool select,
                       int paper_width, int paper_height, int segment) {
  // The new group is reached through CurrentGroup, so the index is taken straight after the append
  // and is also what the caller gets back.
  AppendGroup(select);
  const int index = CurrentGroup;
  TG& g = *Group(index);
  g.LoadActionFrames(material, paper_height, paper_width);
  g.run_run_idx = segment;
  // The name may carry a folder after a tab: "walk", a tab and "frames" give GName "walk" and
  // FrameFolder "frames". Without a tab both take the whole name.
  const size_t tab = name.find('\t');
  if (tab != std::string_view::npos) {
    g.GName.assign(name.substr(0, tab));
    g.FrameFolder.assign(name.substr(tab + 1));
  } else {
    g.GName.assign(name);
    g.FrameFolder.assign(name);
  }
  g.mode_style = "连续"_gbk;
  g.mode_continue = "连续"_gbk;
  return index;
}

AnsiString TL::MergeIntoOneGroup(int layer_index, std::string_view name) {
  // Everything is selected first because the text below is asked of each group only as far as it
  // is selected.
  SelectAll();
  AnsiString text;
  for (int i = 0; i < GroupCount; ++i) text += Group(i)->AllUnitsTextIfSelected();
  // Leaves before FreeGroups, so a layer with nothing to write keeps its groups, though now
  // selected, and the name comes back as given, even if empty.
  if (Trim(text).empty()) return AnsiString(name);
  FreeGroups();
  // The collected text is complete before the groups are freed; the G and GEnd lines around it
  // make the units of all of them read back as one group.
  AddMaterial({}, {}, "G\r\n" + text + "GEnd\r\n", 0, 0, true, false);
  // With no name given, layer index 3 yields "sc_3".
  const AnsiString final_name = name.empty() ? "sc_" + IntToText(layer_index) : AnsiString(name);
  if (GroupCount > 0) Group(GroupCount - 1)->GName = final_name;
  return final_name;
}

// --- Copies of a family ------------------------------------------------------------------------

bool TL::CollectFamilyText(std::string_view name, TStringList& list) {
  scene_walk::ForFamily(*this, name, [&list](TG& g) {
    // The group is marked selected just long enough to be written, then gets its own state back,
    // so collecting leaves the selection as it was.
    const int select = g.G_select;
    g.G_select = 1;
    const AnsiString text = g.WriteSelectionText({});
    g.G_select = select;
    list.Add(g.GName + "=" + text);
  });
  return true;
}

// The family's text is collected in full before anything is pasted, so the copies cannot be picked
// up as sources. Answers -1 when the family has no member.
int TL::CopyFamily(std::string_view name, std::string_view suffix, double dx, double dy) {
  TStringList list;
  CollectFamilyText(name, list);
  if (list.Count() == 0) return -1;
  return PasteFamilyText(list, name, true, dx, dy, suffix);
}

int TL::PasteFamilyText(const TStringList& list, std::string_view name, bool select, double dx,
                        double dy, std::string_view suffix) {
  if (list.Count() == 0) return -1;
  for (int n = 0; n < list.Count(); ++n) {
    const AnsiString& line = list[n];
    // Only the first equals sign separates name from text, so later ones stay in the text; a line
    // without one is all name with empty text.
    const size_t eq = line.find('=');
    const std::string_view old_name =
        eq == AnsiString::npos ? std::string_view(line) : std::string_view(line).substr(0, eq);
    const std::string_view text =
        eq == AnsiString::npos ? std::string_view{} : std::string_view(line).substr(eq + 1);
    // Compares the whole name, tag included and case ignored, so other members of the same family
    // do not count as named.
    const bool is_named = EqualsNoCase(old_name, name);
    // The suffix goes between base and tag: "cat$2" with suffix "_b" becomes "cat_b$2". The dollar
    // sign is added even when there is no tag.
    const AnsiString new_name =
        AnsiString(BaseOf(old_name)) + AnsiString(suffix) + "$" + AnsiString(TagOf(old_name));
    // The offsets lose their fraction towards zero: 2.7 becomes 2 and -2.7 becomes -2.
    AddMaterial(new_name, {}, text, static_cast<int>(dx), static_cast<int>(dy),
                select && is_named, false);
    if (is_named) continue;
    // Copies other than the named one end up hidden and unselected. The range is read after
    // AddMaterial, with InsertEnd itself left out.
    for (int i = InsertFirst; i < InsertEnd && i < GroupCount; ++i) {
      TG& g = *Group(i);
      g.UpdateBox();
      g.G_Hide = true;
      g.G_select = 0;
    }
  }
  return CurrentGroup;
}

}  // namespace hlxk
