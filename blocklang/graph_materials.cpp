// The material and element statements of the block language: bringing
// library materials, pictures, frame sequences, documents and videos onto
// the runtime page, naming, selecting, showing, hiding, copying and
// deleting elements, and the name registry that maps a program's names to
// the runtime's element names.
#include <algorithm>
#include <unordered_map>

#include "blocklang/graph_interpreter.h"
#include "blocklang/graph_statements.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "foundation/file_helpers.h"
#include "foundation/material_lookup.h"
#include "foundation/program_switches.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "runtime/runtime_object.h"

namespace hlxk {

using graph_statements::ValueAt;

namespace graph_statements {

// A value holding a comma gets quotes again so that it stays one item when the text is split: the
// values a and b,c become a,"b,c".
AnsiString JoinValues(const std::vector<AnsiString>& values) {
  AnsiString out;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += ',';
    if (values[i].find(',') != AnsiString::npos) out += "\"" + values[i] + "\"";
    else out += values[i];
  }
  return out;
}

void TagSelection(TXK& xk, std::string_view id, std::string_view life, int kind) {
  xk.SetSelectionLifetime(id, life, IntToText(kind));
}

}  // namespace graph_statements

namespace {

// The key of a registry line (before "="), the value after it.
std::string_view KeyOf(std::string_view line) { return line.substr(0, line.find('=')); }
// A line without "=" has an empty value, while KeyOf takes the whole line as its key.
std::string_view ValueOf(std::string_view line) {
  const size_t eq = line.find('=');
  return eq == std::string_view::npos ? std::string_view() : line.substr(eq + 1);
}
// The family part of an element name: tree$3 gives tree, and a name without "$" comes back whole.
std::string_view BeforeDollar(std::string_view name) { return name.substr(0, name.find('$')); }

// The first matching line wins and the scan does not rely on any order of the list, so callers may
// append to it or sort it.
int RegistryIndex(const TStringList& registry, std::string_view name) {
  for (int i = 0; i < registry.Count(); ++i)
    if (EqualsNoCase(KeyOf(registry[i]), name)) return i;
  return -1;
}

}  // namespace

// --- Registry ------------------------------------------------------------------------------

AnsiString TPro_Graph::RegisteredElement(std::string_view name, bool* found) const {
  const int i = RegistryIndex(NameRegistry, name);
  if (found) *found = i >= 0;
  // A name that was never registered is passed on as the element name, so a program can also
  // address elements by their runtime names.
  return AnsiString(i >= 0 ? ValueOf(NameRegistry[i]) : name);
}

void TPro_Graph::Register(std::string_view name, std::string_view element) {
  const AnsiString line = AnsiString(name) + "=" + AnsiString(element);
  // Replacing the line in place keeps one entry per name, ignoring ASCII case; the spelling of the
  // newest call is the one stored.
  const int i = RegistryIndex(NameRegistry, name);
  if (i >= 0) NameRegistry[i] = line;
  else NameRegistry.Add(line);
}

AnsiString TPro_Graph::SelectRegistered(std::string_view nameAndExtra) {
  if (!Runtime) return {};
  // CommaItem leaves the quotes on an item, so they are taken off here before the registry lookup
  // and put back for the runtime call.
  const AnsiString name = TrimUnquote(CommaItem(0, nameAndExtra));
  const AnsiString extra = TrimUnquote(CommaItem(1, nameAndExtra));
  const AnsiString element = RegisteredElement(name);
  const TmyFun r = Runtime->xk_select("\"" + element + "\"");
  // A failed select is only traced. The return comes before the reordering, which would otherwise
  // move whatever else was selected.
  if (r.Value.empty()) {
    Trace("选择素材"_gbk, name + ":"_gbk + "没有选到"_gbk);
    return r.Value;
  }
  // The extra word puts the selection at the back or the front of its layer.
  if (TL* layer = Runtime->Page->Current()) {
    if (extra == "最后面"_gbk) layer->SendToBack();
    else if (extra == "最前面"_gbk) layer->BringToFront();
  }
  return r.Value;
}

bool TPro_Graph::NameIsLive(std::string_view name) const {
  if (!Runtime || !Runtime->Page) return false;
  // Both sides are compared up to "$", so one remaining member such as tree$2 keeps the name tree
  // alive for its whole family.
  const std::string_view base = BeforeDollar(name);
  TP& page = *Runtime->Page;
  for (int li = 0; li < page.LayerCount; ++li) {
    TL& layer = *page.Layer(li);
    // Layers with this mark are passed over: a name found only there counts as not live.
    if (layer.bl_as_bk) continue;
    for (int gi = 0; gi < layer.GroupCount; ++gi) {
      const TG& g = *layer.Group(gi);
      // Deleting by --所有-- only sets the Deleted flag and leaves the group in its layer, so the
      // flag has to be tested along with the name.
      if (!g.Deleted && EqualsNoCase(BeforeDollar(g.GName), base)) return true;
    }
  }
  return false;
}

void TPro_Graph::PruneRegistry() {
  // A line is judged by its key, the program's name, and not by the element name behind "=". When
  // the runtime has no page no name is live, and both lists are emptied.
  const auto dead = [this](const AnsiString& line) { return !NameIsLive(KeyOf(line)); };
  auto& names = NameRegistry.Lines();
  names.erase(std::remove_if(names.begin(), names.end(), dead), names.end());
  if (Runtime) {
    // The copy counters are keyed by name in the same way and are pruned by the same test, so that
    // they lose the dead names together with the registry.
    auto& counters = Runtime->CopyCounters.Lines();
    counters.erase(std::remove_if(counters.begin(), counters.end(), dead), counters.end());
  }
}

void TPro_Graph::RenameFamilyEntries(std::string_view elementName, std::string_view newName) {
  // Only lines whose value is the whole family are changed. With the element tree$3 and the new
  // name oak, a line ending in =tree$all becomes oak=oak$all, whatever its key was.
  const AnsiString old = AnsiString(BeforeDollar(elementName)) + "$all";
  for (AnsiString& line : NameRegistry.Lines())
    if (EqualsNoCase(ValueOf(line), old)) line = AnsiString(newName) + "=" + AnsiString(newName) + "$all";
  // The sort moves lines, so an index into the registry taken before this call no longer holds.
  std::sort(NameRegistry.begin(), NameRegistry.end());
}

void TPro_Graph::NameMaterial(std::string_view newName) {
  if (!Runtime) return;
  const AnsiString name(newName);
  // The old name is read before xk_rename runs, because it is what finds the registry line to
  // change.
  const AnsiString old = Runtime->SelectedName();
  // A marked name belongs to a family, whose registry value ends in $all, so the lines are found
  // by value. The search by key below is for unmarked names.
  if (HasDollarMark(old)) {
    RenameFamilyEntries(old, name);
    Runtime->xk_rename("\"" + name + "\"");
    return;
  }
  const int i = RegistryIndex(NameRegistry, old);
  if (i < 0) {
    NameRegistry.Add(name + "=" + name);
  } else {
    const AnsiString key(KeyOf(NameRegistry[i]));
    const AnsiString value(ValueOf(NameRegistry[i]));
    // When key and value differ, the value's part from "$" on is kept: tree=tree$all renamed to
    // oak gives oak=oak$all. A value without "$" stays as it is, so tree=pine gives oak=pine. When
    // both were equal, both take the new name.
    if (key != value) {
      const size_t dollar = value.find('$');
      NameRegistry[i] = name + "=" + (dollar != AnsiString::npos ? name + value.substr(dollar) : value);
    } else {
      NameRegistry[i] = name + "=" + name;
    }
  }
  Runtime->xk_rename("\"" + name + "\"");
}

void TPro_Graph::DeleteByName(std::string_view word) {
  if (!Runtime) return;
  TXK& xk = *Runtime;
  // The words in dashes are commands and are tested before anything is looked up as an element
  // name. The word --无-- has an empty branch on purpose of the chain: it ends there and deletes
  // nothing.
  const AnsiString w = Trim(word);
  if (w.empty() || w == "--默认--"_gbk) {
    xk.xk_del({});
  } else if (w == "--隐藏说话人--"_gbk) {
    xk.FreezeElement(xk.HiddenSpeaker);
  } else if (w == "--无--"_gbk) {
  } else if (w == "--所有--"_gbk) {
    // This reaches the current layer only and leaves the registry alone; the 删除 statement prunes
    // the names afterwards.
    if (xk.Page && xk.Page->Current()) {
      TL& layer = *xk.Page->Current();
      for (int gi = 0; gi < layer.GroupCount; ++gi) layer.Group(gi)->Deleted = true;
      RunContext().NeedsRedraw = true;
    }
  } else if (w == "--所有素材--"_gbk) {
    // With all materials going, the names and copy counters are dropped outright instead of being
    // tested one by one.
    NameRegistry.Clear();
    xk.CopyCounters.Clear();
    xk.ExpireLayerElements({});
  } else if (w == "--出界素材--"_gbk) {
    xk.DeleteElementsOffPaper();
  } else {
    // The words are UTF-8 literals, while the program's text is GBK, so each is converted before
    // it is compared. Left is the word of the statement, right the category handed to the runtime.
    static const std::pair<const char*, const char*> kCategories[] = {
        {"--封面删除--", "封面"},         {"--所有说话人--", "说话人"},
        {"--说话人表情动作--", "说话人表情动作"}, {"--说话人表情--", "说话人表情"},
        {"--说话人动作--", "说话人动作"}, {"--所有标签--", "标签"},
        {"--所有箭头--", "箭头"},         {"--所有视频--", "视频"},
    };
    for (const auto& [delete_word, category] : kCategories) {
      if (w == platform::Utf8ToGbk(delete_word)) {
        xk.DeleteLayerCategory(platform::Utf8ToGbk(category));
        return;
      }
    }
    // Any other word is an element's name. The return matters: xk_del with no argument acts on the
    // selection, so after a failed select it could delete an element the program did not name.
    if (xk.xk_select("\"" + RegisteredElement(w) + "\"").Value.empty()) return;
    xk.xk_del({});
  }
}

// --- Statements ------------------------------------------------------------------------------

namespace {

enum class Mat : int {
  kLoad,
  kAddPicture,
  kShowPicture,
  kVideo,
  kVideoBox,
  kOwnMaterial,
  kReadFile,
  kReadPicture,
  kSelect,
  kName,
  kShowHide,
  kHiddenAct,
  kDelete,
  kDeleteAllMaterials,
  kDeleteAllLabels,
  kDeleteAllArrows,
  kAsBackground,
  kAsLead,
  kCopyOne,
  kCopyGrid,
  kCopyToTrack,
  kPutLayer,
  kBodyPut,
  kBodyGet,
  kBodyPlace,
  kShadow,
  kShapeTrim,
  kTransparent,
  kClearCanvas,
  kClearDesignCanvas,
  kBackground,
  kDecoration,
  kDecorationSize,
  kGreyBox,
  kTouchShow,
  kTouchHide,
  kTouch,
  kPersonTouch,
};

// The map is built on the first call and kept. Several keywords may lead to one code, as 删除 and
// 删除素材 do, so a new spelling needs just a row here and no new case in the switch.
const std::unordered_map<AnsiString, Mat>& MaterialTable() {
  static const graph_statements::TKeywordRow<Mat> kRows[] = {
      {"调出素材", Mat::kLoad},          {"追加图片", Mat::kAddPicture},
      {"查看追加图片", Mat::kShowPicture}, {"视频", Mat::kVideo},
      {"视频框", Mat::kVideoBox},        {"自绘素材", Mat::kOwnMaterial},
      {"读取文件", Mat::kReadFile},      {"读取图片", Mat::kReadPicture},
      {"选择素材", Mat::kSelect},        {"命名素材", Mat::kName},
      {"显示与隐藏", Mat::kShowHide},    {"所有隐藏素材", Mat::kHiddenAct},
      {"删除", Mat::kDelete},            {"删除素材", Mat::kDelete},
      {"删除所有素材", Mat::kDeleteAllMaterials}, {"删除所有标签", Mat::kDeleteAllLabels},
      {"删除所有箭头", Mat::kDeleteAllArrows}, {"作为背景", Mat::kAsBackground},
      {"作为主角", Mat::kAsLead},        {"复制一个", Mat::kCopyOne},
      {"复制一组", Mat::kCopyGrid},      {"复制到轨迹线", Mat::kCopyToTrack},
      {"放到图层", Mat::kPutLayer},      {"放到人物", Mat::kBodyPut},
      {"人物取下", Mat::kBodyGet},       {"人物摆放", Mat::kBodyPlace},
      {"阴影", Mat::kShadow},            {"形状修剪", Mat::kShapeTrim},
      {"透明", Mat::kTransparent},       {"画布清空", Mat::kClearCanvas},
      {"设计画布清空", Mat::kClearDesignCanvas}, {"背景", Mat::kBackground},
      {"点缀", Mat::kDecoration},        {"点缀伸缩", Mat::kDecorationSize},
      {"灰盒子", Mat::kGreyBox},         {"接触显示", Mat::kTouchShow},
      {"接触隐藏", Mat::kTouchHide},     {"碰撞", Mat::kTouch},
      {"人物碰撞", Mat::kPersonTouch},
  };
  static const auto table = graph_statements::KeywordMap(kRows);
  return table;
}

// What counts is the text after the last dot, in either case: walk.v2.GSC matches gsc. A name
// without a dot matches nothing.
bool HasExtension(std::string_view name, std::string_view ext) {
  const size_t dot = name.rfind('.');
  return dot != std::string_view::npos && EqualsNoCase(name.substr(dot + 1), ext);
}

// The selection's centre to (x, y), shifted by the block offset.
void MoveSelectionTo(TXK& xk, int x, int y) {
  xk.Page->MoveSelectedCentersTo(x + xk.BlockOffsetX, y + xk.BlockOffsetY);
  xk.RunContext().NeedsRedraw = true;
}

// 调出素材 (名称, 大小, 坐标X, 坐标Y, 存活, 前后位置, 进入模式, 同名替换).
void LoadMaterialStatement(TPro_Graph& g, const TGraphLine& line, const std::vector<AnsiString>& v) {
  // Runtime is used without a test; RunMaterialStatement has already returned when there is none.
  TXK& xk = *g.Runtime;
  if (!xk.Page) return;
  const AnsiString& name = ValueAt(v, 0);
  const AnsiString& size = ValueAt(v, 1);
  const AnsiString& xText = ValueAt(v, 2);
  const AnsiString& yText = ValueAt(v, 3);
  const AnsiString& life = ValueAt(v, 4);
  const AnsiString& order = ValueAt(v, 5);
  const AnsiString& replace = ValueAt(v, 7);

  g.RunContext().DrawingHandShown = false;
  // Elements whose life ends with the next material go before the new one arrives, so that it is
  // not taken for one of them. The returned place is used by the picture branch alone.
  const int place = xk.ExpireLayerElements("下一素材"_gbk);
  xk.ApplyPendingTrackMotion();
  // The old element has to go before the load: afterwards the registry line for this name points
  // to the new element, and the delete would hit that one.
  if (replace == "是"_gbk) g.DeleteByName(name);
  if (!xk.Page->Current()) return;

  bool family = false;
  bool person = false;
  // A dashed name takes the picture route here and is placed by its raw coordinate texts further
  // down.
  const bool colourPicture = IsDashedName(name);
  if (IsPictureFileName(name) || colourPicture) {
    xk.InsertPictureFile(place, ResolveMaterialFile(name));
  } else if (HasExtension(name, "gsc")) {
    xk.InsertSequenceFile(ResolveMaterialFile(name));
  } else if (IsProjectFileName(name)) {
    xk.Call("xk_load_document", "\"" + name + "\"");
  } else {
    // The group count picks the loader: 0 is a person, loaded as a single item by setting n to 1;
    // 1 is a single material; more is a family loaded whole with xk_load_all.
    int n = MaterialGroupCount(name);
    if (n == 0) {
      person = true;
      // A person: one of the run's actors, and a recent role when it is
      // the user's own material.
      xk.NoteActor(name);
      n = 1;
    }
    TmyFun r;
    if (n == 1) {
      r = xk.LoadMaterial("\"" + name + "\"", {});
    } else {
      r = xk.xk_load_all("\"" + name + "\"", {});
      // Only a load that succeeded and returned a name counts as a family; this decides the motion
      // mode and the $all mark of the registry line.
      family = r.Ok() && !r.Value.empty();
      if (family) xk.SetMotionMode("动图动作,小,中速,连续"_gbk);
    }
    if (r.Ok() && !r.Value.empty()) {
      // The answer is cut at "$": for tree$1 a family is registered with the value tree$all, a
      // single material with tree. Pictures, sequences and project files get no registry line
      // here.
      const AnsiString answer = TrimUnquote(r.Value);
      const AnsiString instance = answer.substr(0, answer.find('$'));
      g.Register(name, instance + (family ? "$all" : ""));
    }
  }
  // Size, place, lifetime and naming all work on the selection, so without one the rest is
  // skipped.
  if (!xk.SelectedGroup()) return;

  // Size: "w-h" makes the first shape a placeholder rectangle; a number fits
  // the selection into a square of that side.
  const size_t dash = size.find('-');
  if (dash != AnsiString::npos) {
    xk.SetRectPlaceholder(TextToInt(size.substr(0, dash)), TextToInt(size.substr(dash + 1)));
  } else if (!Trim(size).empty()) {
    xk.Call("xk_zoom_def", size);
  }

  // Place.
  const int x = TextToInt(xText), y = TextToInt(yText);
  // Only when both numbers are 0 does the material go to the middle of the paper: 0,0 on a paper
  // of 800 by 600 gives 400,300, but 0,5 is used as given. The block offset is added in both
  // cases.
  if (colourPicture) {
    xk.CenterSelectionAt(xText + "," + yText);
  } else if (x != 0 || y != 0) {
    MoveSelectionTo(xk, x, y);
  } else {
    MoveSelectionTo(xk, xk.PaperWidth / 2, xk.PaperHeight / 2);
  }
  xk.RestartFigureAction();

  graph_statements::TagSelection(xk, line.id, life, graph_statements::kMaterialKind);
  xk.NoteSelectionArgs(line.args);
  // SelectRegistered reads the order word as its second item and looks the name up in the
  // registry, so this step has to come after Register and before the renaming below.
  if (order == "最后面"_gbk || order == "最前面"_gbk) g.SelectRegistered(name + "," + order);
  xk.SetPersonState(name, size, person ? "1" : "", ValueAt(v, 6));
  // The last value has three uses: 是 has already deleted the old element, 否 or empty does nothing,
  // and any other text is the new name of what was just loaded.
  if (!replace.empty() && replace != "是"_gbk && replace != "否"_gbk) g.NameMaterial(replace);
}

// 复制一个 and 复制到轨迹线: every copy the runtime reports goes into the
// registry as a family of its own.
void RegisterCopies(TPro_Graph& g) {
  // A reported name tree2 is registered as tree2=tree2$all, so that later statements reach all
  // elements of that copy. Blank names are skipped.
  const TStringList families(g.RunContext().LastCopyFamilies);
  for (const AnsiString& f : families) {
    const AnsiString name = Trim(f);
    if (!name.empty()) g.Register(name, name + "$all");
  }
}

}  // namespace

bool RunMaterialStatement(TPro_Graph& g, TGraphCall&, const TGraphLine& line,
                          const std::vector<AnsiString>& v) {
  const auto it = MaterialTable().find(line.keyword);
  // False leaves the keyword to another family. Without a runtime the keyword is still claimed
  // below, so the statement passes without effect.
  if (it == MaterialTable().end()) return false;
  if (!g.Runtime) return true;
  TXK& xk = *g.Runtime;
  // The runtime calls take their arguments as one text, which is why the separate values are
  // joined again.
  const AnsiString values = graph_statements::JoinValues(v);
  const AnsiString& first = ValueAt(v, 0);
  switch (it->second) {
    case Mat::kLoad:
      LoadMaterialStatement(g, line, v);
      break;
    case Mat::kAddPicture:
      xk.Call("xk_add_graph", values);
      break;
    case Mat::kShowPicture:
      xk.ShowPicture(values);
      break;
    case Mat::kVideo:
    case Mat::kVideoBox: {
      // A 视频框 keeps the place -1 and ends no earlier element; only 视频 expires the previous video,
      // applies the waiting track motion and drops the pending frames first.
      int place = -1;
      if (it->second == Mat::kVideo) {
        place = xk.ExpireLayerElements("下一视频"_gbk);
        xk.ApplyPendingTrackMotion();
        g.RunContext().PendingRunFrames = 0;
      }
      // The lifetime comes back from PlaceVideo and is needed for the tag, so the tagging stands
      // last.
      const AnsiString life = xk.PlaceVideo(place, values, it->second == Mat::kVideoBox);
      ++g.RunContext().VideoStatementCount;
      if (it->second == Mat::kVideo) xk.QueueSilentVideos();
      graph_statements::TagSelection(xk, line.id, life, graph_statements::kVideoKind);
      break;
    }
    case Mat::kOwnMaterial:
      if (ValueAt(v, 1) == "多幅"_gbk) xk.xk_load_file_all("\"" + first + "\"", {});
      else xk.LoadMaterialFile("\"" + first + "\"", {});
      if (xk.Page && xk.SelectedGroup()) xk.Page->MoveSelectedCentersTo(xk.PaperWidth / 2, xk.PaperHeight / 2);
      break;
    case Mat::kReadFile:
      xk.Call("xk_read_file", values);
      break;
    case Mat::kReadPicture:
      xk.Call("xk_read_jpg", values);
      break;
    case Mat::kSelect:
      // Selection words are tried first, so an element named like one of them cannot be selected
      // by name here. On the other route the accumulator gets the runtime's answer, which is empty
      // when nothing was selected.
      if (TPro_Graph::IsSelectionWord(first)) {
        g.SelectMaterialByWord(first);
      } else {
        g.Accumulator = g.SelectRegistered(first + "," + ValueAt(v, 1));
        g.Trace("选择素材"_gbk, g.Accumulator);
      }
      break;
    case Mat::kName:
      g.NameMaterial(first);
      break;
    case Mat::kShowHide: {
      // Every word other than 隐藏, an empty one included, means show.
      const AnsiString state = ValueAt(v, 1) == "隐藏"_gbk ? "0" : "1";
      bool registered = false;
      const AnsiString element = g.RegisteredElement(first, &registered);
      // Hiding a name registered as tree$all sends "tree$all",0. A name that is not registered is
      // sent as an empty quoted text and not under its own name.
      xk.xk_show((registered ? "\"" + element + "\"" : AnsiString("\"\"")) + "," + state);
      g.MotionPending = false;
      break;
    }
    case Mat::kHiddenAct:
      xk.Call("xk_hide_act", values);
      break;
    case Mat::kDelete:
      g.RunContext().DrawingHandShown = false;
      g.DeleteByName(first);
      // Pruning has to follow the delete, because it keeps each name that still has an element not
      // marked Deleted.
      g.PruneRegistry();
      break;
    case Mat::kDeleteAllMaterials:
      // Unlike the delete word --所有素材--, this statement leaves the name registry and the copy
      // counters as they are.
      xk.ExpireLayerElements("素材"_gbk);
      break;
    case Mat::kDeleteAllLabels:
      xk.DeleteLayerCategory("标签"_gbk);
      break;
    case Mat::kDeleteAllArrows:
      xk.DeleteLayerCategory("箭头"_gbk);
      break;
    case Mat::kAsBackground:
      xk.MarkAsBackground(first == "选择"_gbk ? AnsiString() : first);
      break;
    case Mat::kAsLead:
      xk.MarkAsLead(first);
      break;
    case Mat::kCopyOne:
      xk.ApplyPendingTrackMotion();
      // The list is emptied first so that RegisterCopies sees only the copies made by this call
      // and not those of an earlier statement.
      g.RunContext().LastCopyFamilies.clear();
      xk.Call("xk_copy", values);
      RegisterCopies(g);
      graph_statements::TagSelection(xk, line.id, "0", graph_statements::kMaterialKind);
      break;
    case Mat::kCopyGrid:
      xk.ApplyPendingTrackMotion();
      xk.Call("xk_copys", values);
      break;
    case Mat::kCopyToTrack:
      g.RunContext().LastCopyFamilies.clear();
      xk.xk_copy_to_trk({});
      // The copies have used the track, so the waiting motion is dropped here, where 复制一个 applies
      // it before copying.
      xk.PendingTrackMotion = false;
      RegisterCopies(g);
      break;
    case Mat::kPutLayer:
      xk.Call("xk_put_layer", values);
      break;
    case Mat::kBodyPut:
      xk.Call("xk_body_put", values);
      break;
    case Mat::kBodyGet:
      xk.Call("xk_body_get", values);
      break;
    case Mat::kBodyPlace:
      xk.Call("xk_body_place", values);
      break;
    case Mat::kShadow:
      // The round trip through a number means the runtime is given plain digits whatever text
      // stood in the value.
      xk.Call("xk_shadow", IntToText(TextToInt(first)));
      break;
    case Mat::kShapeTrim:
      // This call gets the labelled text, not the bare values, so the labels are still there to
      // tell the properties apart.
      xk.SetSelectedProperty(line.args);
      break;
    case Mat::kTransparent:
      xk.SetFamilyTransparency(TextToInt(first));
      break;
    case Mat::kClearCanvas:
    case Mat::kClearDesignCanvas:
      // The design canvas keeps the pointer overlay but loses the narration.
      if (it->second == Mat::kClearCanvas) g.RunContext().DrawingHandShown = false;
      else xk.NarrationLines.Clear();
      // Track lines and long-lived elements stay unless the background goes too.
      if (xk.Page) xk.ClearCanvas(values);
      g.RunContext().NeedsRedraw = true;
      // The whole registry goes, even when some elements stay on the canvas. Such an element can
      // then be reached only by its runtime name, which RegisteredElement passes through.
      g.NameRegistry.Clear();
      xk.CopyCounters.Clear();
      break;
    case Mat::kBackground:
      // The old background's elements expire even when KeepBackground is set; the flag only holds
      // back the new one.
      xk.ExpireLayerElements("下一背景"_gbk);
      if (!xk.KeepBackground) xk.Call("xk_bk", values);
      break;
    case Mat::kDecoration:
      xk.Call("xk_d", values);
      break;
    case Mat::kDecorationSize:
      xk.Call("xk_d_size", values);
      break;
    case Mat::kGreyBox:
      xk.Call("xk_grey_box", values);
      break;
    case Mat::kTouchShow:
      // The argument is fixed for this statement and the next; values written on the line are not
      // used.
      xk.Call("xk_touch_show", "0.2");
      break;
    case Mat::kTouchHide:
      xk.Call("xk_touch_hide", "0.2");
      break;
    case Mat::kTouch:
      xk.Call("xk_touch_set", values);
      break;
    case Mat::kPersonTouch:
      xk.Call("xk_person_touch_set", values);
      break;
  }
  // A known keyword counts as handled even if the runtime call behind it failed, so no other
  // family is asked to run it.
  return true;
}

}  // namespace hlxk
