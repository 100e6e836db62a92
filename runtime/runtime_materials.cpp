// Materials of a run: library materials and material files loaded as one
// element or as a copy family, the family counters, selection and renaming
// by name, showing families copy by copy and removing elements.
#include <algorithm>

#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "foundation/material_lookup.h"
#include "foundation/program_switches.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "runtime/runtime_object.h"
#include "shapes/shape.h"
#include "shapes/shape_kinds.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// <family>=<count>=<current> cut into its three parts.
struct TCounterLine {
  // The family name ends at the first equals sign, so it must not contain one itself.
  AnsiString family;
  int count = 0;
  // Index of the copy now showing, counted from 0. The value -1 marks the whole family as hidden,
  // see SetFamilyVisible.
  int current = 0;
};

// A line such as tree=5=2 gives family tree, count 5 and current 2. Without a second equals sign,
// as in tree=5, current is 0. Without any the answer is false and out is left untouched.
bool ParseCounter(std::string_view line, TCounterLine& out) {
  const size_t a = line.find('=');
  if (a == std::string_view::npos) return false;
  const size_t b = line.find('=', a + 1);
  out.family.assign(line.substr(0, a));
  out.count = TextToInt(line.substr(a + 1, b == std::string_view::npos ? line.npos : b - a - 1));
  out.current = b == std::string_view::npos ? 0 : TextToInt(line.substr(b + 1));
  return true;
}

AnsiString CounterText(const TCounterLine& c) {
  // This must stay the exact reverse of ParseCounter, because the counters live only as text lines
  // and are parsed again at each lookup.
  return c.family + "=" + IntToText(c.count) + "=" + IntToText(c.current);
}

// The file's name without folder and extension.
AnsiString BareName(std::string_view path) {
  const size_t slash = path.find_last_of("\\/");
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const size_t dot = name.rfind('.');
  // Only the last extension is cut, and a leading dot does not count as one: tree.v2.sc gives
  // tree.v2, while .sc stays whole.
  if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
  return AnsiString(name);
}

// A material file's text; empty when it cannot be read or is larger than a
// material can sensibly be.
AnsiString LoadFileText(std::string_view path) {
  std::string bytes;
  // The limit is 64 times 2 to the 20th, or 67108864 bytes. The read's own result is not looked
  // at, so callers see a failure only as empty text.
  platform::ReadWholeFile(path, bytes, int64_t{64} << 20);
  return bytes;
}

// The colon counts too, so a drive-relative name such as C:tree.sc is treated as having a folder.
bool HasFolder(std::string_view path) { return path.find_first_of("\\/:") != path.npos; }

bool HasExtension(std::string_view path) {
  const size_t slash = path.find_last_of("\\/");
  const size_t dot = path.rfind('.');
  // The dot must lie behind the last separator, otherwise the folder in a.b\tree would pass for an
  // extension.
  return dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
}

}  // namespace

// --- Family counters ------------------------------------------------------------------------

bool TXK::FamilyCounter(std::string_view family, int& count, int& current) const {
  TCounterLine c;
  // The first line whose family matches without regard to case decides, and lines that do not
  // parse are skipped. When nothing matches, count and current are not written, which is why the
  // callers set them beforehand.
  for (const AnsiString& line : CopyCounters) {
    if (!ParseCounter(line, c) || !EqualsNoCase(c.family, family)) continue;
    count = c.count;
    current = c.current;
    return true;
  }
  return false;
}

void TXK::SetFamilyCurrent(std::string_view family, int current) {
  TCounterLine c;
  for (AnsiString& line : CopyCounters) {
    if (!ParseCounter(line, c) || !EqualsNoCase(c.family, family)) continue;
    // Only the current index changes. The count is written back as it was read, and an unknown
    // family adds no line.
    c.current = current;
    line = CounterText(c);
    return;
  }
}

AnsiString TXK::UniqueFamilyName(std::string_view name) const {
  const auto taken = [this](std::string_view n) {
    int count = 0, current = 0;
    return FamilyCounter(n, count, current);
  };
  if (!taken(name)) return AnsiString(name);
  // <name>_1 ... <name>_1000 first; when all of those are in use the
  // numbering goes on, so that two families never share their copies' names.
  for (int n = 1;; ++n) {
    // With tree and tree_1 both in use, n = 1 is refused and n = 2 gives tree_2. The comparison
    // ignores case, so Tree would block tree as well.
    AnsiString candidate = AnsiString(name) + "_" + IntToText(n);
    if (!taken(candidate)) return candidate;
  }
}

bool TXK::LoadMaterialGroups(std::string_view text, std::string_view family) {
  TStringList groups;
  const bool figure = SplitMaterialGroups(text, groups);
  TL* layer = Page->Current();
  const AnsiString fam(family);
  for (int i = 0; i < groups.Count(); ++i) {
    Page->DeselectAll();
    // Each group becomes an element of its own named family$index, so a text with three groups
    // loaded as tree gives tree$0, tree$1 and tree$2. The other family methods rebuild these names
    // from the counter.
    layer->InsertMaterialCentred(fam + "$" + IntToText(i), {}, groups[i], 0, 0, true, false,
                                 PaperHeight, PaperWidth, run_.RunSegmentCount);
    layer->UpdateGroupBoxes(false);
  }
  Page->DeselectAll();
  // The selection made here is the one PlaceSelectionAtTarget moves at the end, so it must be in
  // place before that call.
  Page->SelectGroupsByName(fam + "$0");
  // All copies but the first are hidden, which agrees with the current index of 0 written into the
  // counter line below.
  for (int i = 1; i < groups.Count(); ++i) Page->ShowNamed(fam + "$" + IntToText(i), false);
  run_.NeedsRedraw = true;
  // The count must equal the number of copies inserted, because ShowNextCopy walks from 0 up to
  // it. Three groups of tree give tree=3=0.
  CopyCounters.Add(fam + "=" + IntToText(groups.Count()) + "=0");
  PlaceSelectionAtTarget();
  return figure;
}

void TXK::InsertMaterialElement(std::string_view name, std::string_view path,
                                std::string_view text, bool figure) {
  // Whatever stayed selected would be moved along by PlaceSelectionAtTarget, so the old selection
  // is dropped first.
  Page->DeselectAll();
  TL* layer = Page->Current();
  // A figure's whole text goes in as the frames of one group, while any other material arrives as
  // a single group's text. The callers choose the text by the same flag, so text and figure must
  // belong together.
  if (figure)
    layer->AddFramesGroup(name, text, true, PaperWidth, PaperHeight, run_.RunSegmentCount);
  else
    layer->InsertMaterialCentred(name, path, text, 0, 0, true, false, PaperHeight, PaperWidth,
                                 run_.RunSegmentCount);
  layer->UpdateGroupBoxes(false);
  PlaceSelectionAtTarget();
  run_.NeedsRedraw = true;
}

void TXK::PlaceSelectionAtTarget() {
  if (!PlaceAtTarget) return;
  // The flag is cleared on its first use, so a target holds for one load only and later elements
  // stay where they were inserted. With TargetX 100 and BlockOffsetX 20 the centre goes to 120.
  PlaceAtTarget = false;
  Page->MoveSelectedCentersTo(TargetX + BlockOffsetX, TargetY + BlockOffsetY);
}

// --- Loaders ------------------------------------------------------------------------------------

TmyFun TXK::LoadMaterial(std::string_view args, std::string_view) {
  TmyFun r;
  if (!HasCurrentLayer()) return r;
  const TXKArgs a(args);
  const AnsiString material = a.Text(0);
  int n = 0;
  AnsiString name = material;
  // A second argument picks a group and is also added to the name: tree with 2 takes group 2 and
  // is called tree_2. Negative numbers count as 0. Without it group 0 is taken and the name has no
  // suffix.
  if (a.Count() > 1) {
    n = std::max(0, a.Int(1));
    name = material + "_" + IntToText(n);
  }
  const AnsiString text = GetMaterialText(material);
  TStringList groups;
  const bool figure = SplitMaterialGroups(text, groups);
  // Missing text and a group number past the end give the same error, and both leave the page and
  // LastMaterialName unchanged.
  if (text.empty() || n >= groups.Count()) {
    r.ErrorText = "函数xk_load中素材"_gbk + material + "不存在"_gbk;
    return r;
  }
  InsertMaterialElement(name, ExpandBareFileName(material), figure ? text : groups[n], figure);
  LastMaterialName = name;
  r.Value = "\"" + name + "\"";
  return r;
}

TmyFun TXK::xk_load_all(std::string_view args, std::string_view) {
  TmyFun r;
  if (!HasCurrentLayer()) return r;
  const TXKArgs a(args);
  if (a.Count() != 1) return {{}, XkWrongArgsText("xk_load_all")};
  const AnsiString material = a.Text(0);
  const AnsiString text = GetMaterialText(material);
  if (text.empty()) return {{}, "函数xk_load_all中素材"_gbk + material + "不存在"_gbk};
  // A fresh family name lets the same material be loaded again beside the first: the second tree
  // becomes tree_1, with its own counter and copies.
  const AnsiString family = UniqueFamilyName(material);
  LoadMaterialGroups(text, family);
  // The answer names the whole family, tree$all for tree, rather than a single copy.
  r.Value = "\"" + family + "$all\"";
  return r;
}

// The material file a text language or the block language names: a bare
// name is taken from the folder, a name without extension gets ".sc", and
// in a package play only the package folder counts.  Names that would leave
// the folder they are joined onto are not joined.
AnsiString TXK::MaterialFilePath(std::string_view file, std::string_view folder) const {
  AnsiString path(file);
  // The extension is added first, so both the package branch and the folder branch work on the
  // complete file name.
  if (!HasExtension(path)) path += ".sc";
  if (run_.PackagedRun) {
    const size_t slash = path.find_last_of("\\/");
    const AnsiString leaf = slash == AnsiString::npos ? path : path.substr(slash + 1);
    // Any folder in the name is dropped and the prefix put before the leaf, so art\tree becomes
    // _o_tree.sc in UserResourceFolder.
    return UserResourceFolder + "\\_o_" + leaf;
  }
  // A name with a folder of its own, an empty folder argument or a name that is not contained
  // falls through to ExpandBareFileName below.
  if (!HasFolder(path) && !folder.empty() && IsContainedMaterialName(path)) {
    AnsiString dir(folder);
    // The folder may come with or without its closing separator, and one is added only when it is
    // missing.
    if (dir.back() != '\\' && dir.back() != '/') dir += '\\';
    return dir + path;
  }
  return ExpandBareFileName(path);
}

AnsiString TXK::MaterialFileName(std::string_view path) { return BareName(path); }
AnsiString TXK::MaterialFileText(std::string_view path) { return LoadFileText(path); }

TmyFun TXK::LoadMaterialFile(std::string_view args, std::string_view folder) {
  TmyFun r;
  if (!HasCurrentLayer()) return r;
  const TXKArgs a(args);
  const AnsiString path = MaterialFilePath(a.Text(0), folder);
  AnsiString name = BareName(path);
  int n = 0;
  if (a.Count() > 1) {
    // As in LoadMaterial, the number serves both as the group index and as the name's suffix, and
    // negative values become 0.
    n = std::max(0, a.Int(1));
    name += "_" + IntToText(n);
  }
  if (!platform::FileExists(path)) return {{}, "函数xk_load_file中文件"_gbk + platform::DisplayPath(path) + "不存在"_gbk};
  const AnsiString text = LoadFileText(path);
  TStringList groups;
  const bool figure = SplitMaterialGroups(text, groups);
  // SplitMaterialGroups decides between the two forms: a figure is inserted from the whole text,
  // anything else from the group numbered n.
  if (n < groups.Count()) InsertMaterialElement(name, path, figure ? text : groups[n], figure);
  r.Value = "\"" + name + "\"";
  return r;
}

TmyFun TXK::xk_load_file_all(std::string_view args, std::string_view folder) {
  TmyFun r;
  if (!HasCurrentLayer()) return r;
  const TXKArgs a(args);
  if (a.Count() < 1 || a.Count() > 2) return {{}, XkWrongArgsText("xk_load_file_all")};
  const AnsiString path = MaterialFilePath(a.Text(0), folder);
  AnsiString name = BareName(path);
  // Here the number only goes into the family name and picks no group: tree with 2 loads all
  // groups as tree_2$0, tree_2$1 and so on.
  if (a.Count() > 1) name += "_" + IntToText(std::max(0, a.Int(1)));
  if (!platform::FileExists(path)) return {{}, "函数xk_load_file_all中文件"_gbk + platform::DisplayPath(path) + "不存在"_gbk};
  const bool figure = LoadMaterialGroups(LoadFileText(path), name);
  // A figure is answered by its plain name, other files by the family form ending in $all.
  r.Value = "\"" + name + (figure ? "\"" : "$all\"");
  return r;
}

// --- Renaming, showing, deleting ---------------------------------------------------------

TmyFun TXK::xk_rename(std::string_view args) {
  TmyFun r;
  if (!HasCurrentLayer()) return r;
  const TXKArgs a(args);
  if (a.Count() != 1) return {{}, XkWrongArgsText("xk_rename")};
  const AnsiString new_name = a.Text(0);
  // The old name must be read before the renaming, since it is needed afterwards to find the
  // counter line or the actor entries.
  const AnsiString old_name = SelectedName();
  if (HasDollarMark(old_name)) {
    const AnsiString family = FamilyOf(old_name);
    Page->RenameFamily(old_name, new_name);
    TCounterLine c;
    // The counter line has to take the new name as well, otherwise FamilyCounter would no longer
    // find the family and ShowNextCopy would treat it as a single element. The answer stays empty
    // when the family has no counter.
    for (AnsiString& line : CopyCounters) {
      if (!ParseCounter(line, c) || !EqualsNoCase(c.family, family)) continue;
      c.family = FamilyOf(new_name);
      line = CounterText(c);
      r.Value = "\"" + c.family + "$all\"";
      break;
    }
  } else {
    Page->RenameSelectedGroups(new_name);
    r.Value = "\"" + new_name + "\"";
    // Entries of the actor list follow the rename when they match exactly, case included. The two
    // checks keep blank entries from being given a name and named entries from being blanked.
    if (!old_name.empty() && !new_name.empty())
      for (AnsiString& actor : ActorList.Lines())
        if (actor == old_name) actor = new_name;
  }
  run_.NeedsRedraw = true;
  return r;
}

void TXK::SetFamilyVisible(std::string_view name, std::string_view state) {
  const AnsiString family = FamilyOf(name);
  int count = 0, current = 0;
  if (!FamilyCounter(family, count, current)) return;
  // Only a change of state is written. Showing a family that is already visible keeps its current
  // copy, while showing a hidden one starts again from index 0.
  if (state == "1" && current == -1)
    SetFamilyCurrent(family, 0);
  else if (state != "1" && current != -1)
    SetFamilyCurrent(family, -1);
}

AnsiString TXK::ShowNextCopy(std::string_view name, std::string_view state, bool keep_first,
                             bool select) {
  const AnsiString family = FamilyOf(name);
  int count = 0, current = 0;
  // A name without a counter is an ordinary element: it is shown or hidden under its own name, and
  // the answer is 0.
  if (!FamilyCounter(family, count, current)) {
    Page->ShowNamed(name, state == "1");
    return "0";
  }
  // With three copies the index goes from 0 to 1, 1 to 2 and 2 back to 0. A hidden family at -1
  // gives 0, and keep_first forces 0 from any position.
  const int next = (current + 1 >= count || keep_first) ? 0 : current + 1;
  for (int i = 0; i < count; ++i) {
    // At most one copy is shown, and none while the state is not 1 or the family is marked hidden.
    const bool shown = i == next && state == "1" && current != -1;
    const AnsiString copy = family + "$" + IntToText(i);
    Page->ShowNamedSelect(copy, shown, select && shown);
    if (!select) Page->ShowNamed(copy, shown);
  }
  // The hidden mark -1 is kept, or the next call would take the family for a visible one.
  if (current != -1) SetFamilyCurrent(family, next);
  return IntToText(next);
}

TmyFun TXK::xk_show(std::string_view args) {
  TmyFun r;
  if (Page == nullptr) return r;
  const TXKArgs a(args);
  if (a.Count() != 2) return {{}, XkWrongArgsText("xk_show")};
  AnsiString name = a.Text(0);
  const AnsiString state = a.Text(1);
  TL* layer = Page->Current();
  // Here the given name becomes the selection and is then cleared, so that the line below derives
  // the family from the new selection.
  if (layer != nullptr && layer->SelectedShapeKind() == 2222 && !Trim(name).empty()) {
    Page->DeselectAll();
    Page->SelectGroupsByName(name);
    name.clear();
  }
  if (Trim(name).empty()) name = FamilyOf(SelectedName());
  // This must run before ShowNextCopy, which shows nothing while the counter is -1. When a hidden
  // family of three is shown, the counter first goes to 0, and ShowNextCopy then moves on to copy
  // 1.
  SetFamilyVisible(name, state);
  r.Value = ShowNextCopy(name, state, false, true);
  RenderFrame();
  // The frame has just been drawn, so the pending redraw is withdrawn.
  run_.NeedsRedraw = false;
  return r;
}

void TXK::ApplyToFamily(std::string_view name, std::string_view command, bool toggle_mirror) {
  if (Page == nullptr) return;
  const bool family = HasDollarMark(name);
  const AnsiString base = FamilyOf(name);
  for (int li = 0; li < Page->LayerCount; ++li) {
    TL& layer = *Page->Layer(li);
    for (int gi = 0; gi < layer.GroupCount; ++gi) {
      TG& g = *layer.Group(gi);
      if (g.Deleted) continue;
      // A name with a dollar mark reaches every copy of its family but not an element called just
      // by the family name: tree$1 matches tree$0 and not tree. A plain name must match whole.
      // Both comparisons ignore case.
      const bool match = family ? (HasDollarMark(g.GName) && EqualsNoCase(FamilyOf(g.GName), base))
                                : EqualsNoCase(g.GName, name);
      if (!match) continue;
      // The group is marked selected only while the command runs, and its former value is put
      // back, so the user's selection stays as it was.
      const int kept = g.G_select;
      g.G_select = 1;
      g.ExecEditCommand(ResourceStream, command);
      g.G_select = kept;
      // The value flips between 0 and 1, so a second call with toggle_mirror undoes the first. Any
      // other non-zero value goes to 0.
      if (toggle_mirror) g.mode_old_ang = g.mode_old_ang == 0 ? 1 : 0;
    }
  }
}

TmyFun TXK::xk_del(std::string_view) {
  if (!HasCurrentLayer()) return {};
  const AnsiString name = SelectedName();
  // Deleting one copy of a family deletes the family through the page, while a plain element is
  // deleted through the current layer.
  if (HasDollarMark(name))
    Page->DeleteFamily(name);
  else
    Page->Current()->DeleteSelectedClearName();
  run_.NeedsRedraw = true;
  return {};
}

// --- Block statements on the current layer ----------------------------------------------

void TXK::ClearCurrentLayer() {
  if (!HasCurrentLayer()) return;
  // Background elements are spared here, whereas xk_layer_clear frees the layer's groups without
  // that distinction.
  Page->Current()->DeleteNonBackground();
  run_.NeedsRedraw = true;
}

void TXK::MarkAsBackground(std::string_view word) {
  if (HasCurrentLayer()) Page->Current()->MarkAsBackground(word);
}

void TXK::MarkAsLead(std::string_view text) {
  if (HasCurrentLayer()) Page->Current()->SetSelectedRole(text);
}

void TXK::DeleteLayerCategory(std::string_view word) {
  if (!HasCurrentLayer()) return;
  Page->Current()->DeleteCategory(word);
  run_.NeedsRedraw = true;
}

void TXK::SetFamilyTransparency(int value) {
  if (Page == nullptr) return;
  const AnsiString family = FamilyOf(SelectedName());
  // Without this check an empty family name would match every group whose own family is empty, on
  // all layers.
  if (family.empty()) return;
  // The scale is that of xk_layer_tr: 40 is stored as 50, while 0 and negative values stay as they
  // are. Here the change reaches one family on every layer instead of all areas of the current
  // layer.
  const int light = value > 0 ? value + 10 : value;
  for (int li = 0; li < Page->LayerCount; ++li) {
    TL& layer = *Page->Layer(li);
    for (int gi = 0; gi < layer.GroupCount; ++gi) {
      TG& g = *layer.Group(gi);
      if (!EqualsNoCase(FamilyOf(g.GName), family)) continue;
      for (int k = 0; k < g.UnitCount; ++k) {
        TU* u = g.Unit(k);
        if (u->Shape != TShapeKind::kArea) continue;
        u->light = light;
        u->PenWidth = 0;
      }
    }
  }
  run_.NeedsRedraw = true;
}

int TXK::ExpireLayerElements(std::string_view event) {
  if (!HasCurrentLayer()) return -1;
  const int last = Page->Current()->ExpireByEvent(event);
  // A negative answer asks for no redraw, and -1 is also what a call without a current layer
  // gives.
  if (last >= 0) run_.NeedsRedraw = true;
  return last;
}

void TXK::DeleteAllVideos() {
  if (Page == nullptr) return;
  for (int li = 0; li < Page->LayerCount; ++li) {
    TL& layer = *Page->Layer(li);
    for (int gi = 0; gi < layer.GroupCount; ++gi)
      if (!layer.Group(gi)->MP4_file.empty()) layer.Group(gi)->Deleted = true;
  }
}

void TXK::InsertPictureFile(int index, std::string_view file) {
  if (!HasCurrentLayer()) return;
  TL& layer = *Page->Current();
  // Any negative index adds the picture as a new group, while 0 and above address the group at
  // that position.
  if (index < 0)
    layer.AddPictureGroup(file, true, run_.RunSegmentCount);
  else
    layer.SetPictureGroup(index, file, true, run_.RunSegmentCount);
  run_.NeedsRedraw = true;
}

void TXK::InsertSequenceFile(std::string_view file) {
  if (!HasCurrentLayer()) return;
  Page->Current()->AddFrameSequenceGroup(file, true, run_.RunSegmentCount);
  run_.NeedsRedraw = true;
}

void TXK::SetSelectedProperty(std::string_view text) {
  TG* g = SelectedGroup();
  if (g == nullptr) return;
  const size_t comma = text.find(',');
  // Both parts are needed, so a text without a comma changes nothing. The first comma is the cut,
  // and later ones stay in the second part.
  if (comma == std::string_view::npos) return;
  // What stands before the first colon is dropped and a part without a colon counts as empty.
  const auto after_colon = [](std::string_view part) {
    const size_t colon = part.find(':');
    return colon == std::string_view::npos ? std::string_view() : part.substr(colon + 1);
  };
  // Two labelled values are turned into one pair: a:1,b:2 becomes 1=2, and a,b:2 becomes =2.
  g->SetShapeMode(AnsiString(after_colon(text.substr(0, comma))) + "=" +
                  AnsiString(after_colon(text.substr(comma + 1))));
}

}  // namespace hlxk
