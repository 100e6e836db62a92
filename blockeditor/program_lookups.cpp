// Read-only questions about the program being edited (program_lookups.h).
#include "blockeditor/program_lookups.h"

#include <algorithm>
#include <set>

#include "blocklang/statement_line_text.h"
#include "foundation/work_files.h"
#include "foundation/file_helpers.h"
#include "foundation/material_lookup.h"
#include "foundation/program_switches.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

AnsiString Param(const AnsiString& line, int n) { return StatementParamValue(line, n); }

// The name a "调出素材" gives: its "同名替换" value when that names another
// element, else its own name.
AnsiString LoadedName(const AnsiString& line) {
  const AnsiString replace = Param(line, 7);
  // Parameter 7 holds either a plain yes or no or another element's name. With parameter 0 "猫", a
  // 7 of "是" gives "猫" and a 7 of "狗" gives "狗".
  if (!replace.empty() && replace != "是"_gbk && replace != "否"_gbk) return replace;
  return Param(line, 0);
}

// The name an element statement gives; found is false for other keywords.
AnsiString ElementName(const AnsiString& line, bool materialsOnly, bool& found) {
  const std::string_view k = StatementKeyword(line);
  found = true;
  if (k == "调出素材"_gbk) return LoadedName(line);
  if (k == "命名素材"_gbk) return Param(line, 0);
  if (!materialsOnly) {
    if (k == "视频"_gbk || k == "箭头"_gbk) return Param(line, 0);
    // The prefix keeps a label and a button of the same name apart in the sorted set: both named
    // "A", they are listed as "标签-A" and "按钮-A".
    if (k == "标签"_gbk) return "标签-"_gbk + Param(line, 0);
    if (k == "按钮"_gbk) return "按钮-"_gbk + Param(line, 0);
  }
  found = false;
  return {};
}

// The program is read after the output is emptied, so the two must not be the same list. The set
// does the sorting and drops repeats; names differing only in case both stay.
bool ListNames(const TStringList& program, bool materialsOnly, TStringList& out) {
  out.Clear();
  std::set<AnsiString> names;
  bool any = false;
  for (const AnsiString& line : program) {
    bool found = false;
    AnsiString name = ElementName(line, materialsOnly, found);
    if (!found) continue;
    // Set before the name is looked at: a statement of the right kind with an empty name still
    // makes the result true, and the empty name is listed.
    any = true;
    names.insert(std::move(name));
  }
  for (const AnsiString& n : names) out.Add(n);
  return any;
}

}  // namespace

AnsiString MaterialAbove(const TStringList& program, int index) {
  // An index past the end starts at the last line (9 in a program of 4 lines starts at 3); a
  // negative index or an empty program skips the loop. The result is the material's own name, not
  // its "同名替换" value.
  for (int i = std::min(index, program.Count() - 1); i >= 0; --i)
    if (StatementKeyword(program[i]) == "调出素材"_gbk) return Param(program[i], 0);
  return {};
}

AnsiString MaterialAboveOrFirst(const TStringList& program, int index) {
  for (int i = std::min(index, program.Count() - 1); i >= 0; --i)
    if (StatementKeyword(program[i]) == "调出素材"_gbk) return Param(program[i], 0);
  // Reached only when nothing matched at or above the index, so a hit here lies below it.
  for (const AnsiString& line : program)
    if (StatementKeyword(line) == "调出素材"_gbk) return Param(line, 0);
  return {};
}

bool ListElementNames(const TStringList& program, TStringList& out) {
  return ListNames(program, false, out);
}

bool ListMaterialNames(const TStringList& program, TStringList& out) {
  return ListNames(program, true, out);
}

AnsiString SpeakerVoiceAbove(const TStringList& program, int index, std::string_view speaker) {
  for (int i = std::min(index, program.Count()) - 1; i >= 0; --i)
    if (StatementKeyword(program[i]) == "说话"_gbk && EqualsNoCase(Param(program[i], 5), speaker))
      return Param(program[i], 0);
  return {};
}

AnsiString CollectModuleNames(const TStringList& program) {
  // The table stores addresses of what the literals yield, so those objects must outlive the call
  // that first fills it.
  static const AnsiString* const kHeads[] = {&"模块"_gbk,     &"自定义模块"_gbk, &"鼠标单击"_gbk,
                                             &"鼠标双击"_gbk, &"鼠标按下"_gbk,   &"鼠标弹起"_gbk,
                                             &"鼠标移动"_gbk, &"按键"_gbk};
  AnsiString out;
  for (const AnsiString& line : program) {
    const std::string_view k = StatementKeyword(line);
    if (std::none_of(std::begin(kHeads), std::end(kHeads), [&](const AnsiString* h) { return k == *h; }))
      continue;
    const std::string_view params = StatementParamText(line);
    // Only the first colon splits, so a name may hold colons itself: "x:A:B" gives "A:B".
    const size_t colon = params.find(':');
    if (colon == std::string_view::npos) continue;
    const AnsiString name = Trim(params.substr(colon + 1));
    if (name.empty()) continue;
    // Names stay in program order and repeats are kept, unlike in the name lists above.
    out += name;
    out += "\r\n";
  }
  return out;
}

void BuildVoiceList(const TStringList& systemVoices, TStringList& out) {
  out.Clear();
  TStringList table;
  ListTtsVoices(table);
  for (const AnsiString& line : table) out.Add(SplitBefore("=", line));
  for (const AnsiString& name : systemVoices)
    if (!name.empty()) out.Add("[系统]"_gbk + name);
}

bool TPersonCache::IsPersonMaterial(std::string_view name) {
  // Only names found to hold a figure are remembered. Others have their material text fetched
  // again at each question, so a figure added later is noticed, while a known name stays known
  // even if its material changes.
  if (IndexOfTextNoCase(name, known_) >= 0) return true;
  if (!HasSkeletonFigure(GetMaterialText(name))) return false;
  known_.Add(AnsiString(name));
  return true;
}

bool TPersonCache::ListPersonNames(const TStringList& program, TStringList& out) {
  TStringList names;
  const bool any = ListMaterialNames(program, names);
  out.Clear();
  for (const AnsiString& n : names)
    if (IsPersonMaterial(n)) out.Add(n);
  // Tells whether the program has material statements, not whether a person was found: it can be
  // true with the output empty.
  return any;
}

TProgramMaterialFiles ListProgramMaterialFiles(const TStringList& program, std::string_view programFolder,
                                               std::string_view listFolder) {
  TProgramMaterialFiles out;
  const auto in = [](std::string_view folder, const AnsiString& name) {
    return StripTrailingBackslash(folder) + "\\" + name + ".sc";
  };
  for (const AnsiString& line : program) {
    if (StatementKeyword(line) != "调出素材"_gbk) continue;
    // The file is looked up by the material's own name, so a "同名替换" value plays no part here.
    const AnsiString name = Trim(Param(line, 0));
    // This test has to come before the name is joined into a path below.
    if (!IsContainedMaterialName(name)) continue;
    AnsiString file = in(programFolder, name);
    if (!platform::FileExists(file)) file = in(UserResourceFolder, name);
    // The second existence test is needed because the fallback path has not been checked yet.
    // Repeats are found by whole path, ignoring case.
    if (platform::FileExists(file) && IndexOfTextNoCase(file, out.materials) < 0) out.materials.Add(file);
  }
  if (!listFolder.empty()) ListFilePathsByExt(listFolder, "hl", out.documents);
  return out;
}

}  // namespace hlxk
