/*
 * Finds the material files that a program's statements name, edits the scale line of action files,
 * and lets the file panel create project folders, move rows elsewhere and visit other folders and
 * return. The free functions work on lines and paths alone, while the class methods act on the
 * panel's current folder, rows and selection and leave choices to the owner. Visits share state:
 * the return folder is saved before the panel moves, and a non-empty ResourceReturnFolder marks a
 * resource visit as open. Back reads BackTag to know which visit to end.
 */
#include "blockeditor/video_projects.h"

#include <QFile>

#include "blockeditor/file_panel_operations.h"
#include "blockeditor/program_graph_model.h"
#include "blocklang/program_run_state.h"
#include "blocklang/statement_line_text.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

int Ask(const AnsiString& text, int type) { return platform::Ui().ShowMessage(text, "提示"_gbk, type); }
void Tell(const AnsiString& text) { Ask(text, platform::kMsgOk); }

// Counts files and folders alike, so a new folder is also refused when a plain file already has
// its name.
bool Exists(std::string_view path) { return platform::FileExists(path) || platform::DirectoryExists(path); }

// A value of a statement that names an action (or, with expression, an
// expression) file rather than a placeholder.
bool NamesAFile(const AnsiString& value, bool expression) {
  // Besides the shared placeholders, each kind has its own "clear the previous" one, which is why
  // the caller must say which kind it is asking about.
  if (value.empty() || value == "-继承-"_gbk || value == "----无----"_gbk) return false;
  return value != (expression ? "-清除前面表情-"_gbk : "-清除前面动作-"_gbk);
}

// A project name is one plain folder name: no separators, no drive, no
// parent step, nothing the file system refuses.
bool IsPlainName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    // In GBK a second byte may have the value of "\" or "|", so testing it alone would refuse
    // ordinary Chinese names. A lead byte that ends the name has no partner and goes through the
    // test below.
    if (IsGbkLeadByte(c) && i + 1 < name.size()) {
      ++i;  // a double-byte character: its second byte is no separator
      continue;
    }
    // c is unsigned so that bytes from 128 up do not turn negative and fall under the control
    // character test.
    if (c < 32 || std::string_view("\\/:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos)
      return false;
  }
  return true;
}

// The key of a "key=value" line.
std::string_view KeyOfLine(std::string_view line) { return line.substr(0, line.find('=')); }

// Compares whole keys without regard to case, so "track" does not match a "track_bg=1.5" line. A
// line without "=" counts as a key in full. Gives -1 when no line has the key.
int FirstLineWithKey(const TStringList& lines, std::string_view key) {
  for (int i = 0; i < lines.Count(); ++i)
    if (EqualsNoCase(KeyOfLine(lines[i]), key)) return i;
  return -1;
}

bool WriteLines(std::string_view path, const TStringList& lines) { return SaveTextFile(path, lines.Text()); }

}  // namespace

// Collects file names in program order and keeps repeats. Actions and expressions get their
// extension here; the value of 调出素材 is passed on as written, so it may lack one and
// FindMaterialFileIn then tries several.
TStringList MaterialsOfProgram(const TStringList& lines) {
  TStringList out;
  for (const AnsiString& raw : lines) {
    // A view into `raw`, trimmed without copying. The marks are taken off in a loop, so "#=!=" in
    // front of a statement goes as well, and whatever follows a \x03 is cut before the keyword is
    // read.
    std::string_view line = raw;
    while (line.starts_with("!=") || line.starts_with("#=")) line.remove_prefix(2);
    line = line.substr(0, line.find('\x03'));
    const std::string_view keyword = StatementKeyword(line);
    const auto value = [&](int n) { return TProgramGraphModel::StatementArg(line, n); };
    const auto action = [&](int n) {
      if (const AnsiString v = value(n); NamesAFile(v, false)) out.Add(v + ".trk");
    };
    const auto expression = [&](int n) {
      if (const AnsiString v = value(n); NamesAFile(v, true)) out.Add(v + ".hap");
    };
    if (keyword == "调出素材"_gbk) {
      if (const AnsiString v = value(0); !v.empty()) out.Add(v);
    } else if (keyword == "人物动作"_gbk) {
      action(0);
    } else if (keyword == "人物表情"_gbk) {
      expression(0);
    } else if (keyword == "动作表情"_gbk) {
      // This statement carries both: the action in argument 1 and the expression in argument 4,
      // counted from 0.
      action(1);
      expression(4);
    }
  }
  return out;
}

AnsiString FindMaterialFileIn(std::string_view folder, std::string_view value) {
  // A statement's value names a file of the folder itself, never a path.
  const AnsiString name = platform::ExtractFileName(value);
  if (name.empty() || name == "." || name == "..") return {};
  const AnsiString base = AnsiString(folder) + "\\" + name;
  // Any dot means the name is complete and is tried just as it stands. Otherwise the extensions
  // are tried in order and the first file present wins: with cat.sc and cat.png in the folder,
  // "cat" gives cat.sc.
  if (name.find('.') != AnsiString::npos) return platform::FileExists(base) ? base : AnsiString();
  for (const char* ext : {".sc", ".jpg", ".jpeg", ".png", ".trk", ".hap"})
    if (platform::FileExists(base + ext)) return base + ext;
  return {};
}

// The item counts tenths: 15 gives "1.5", 5 gives "0.5", and 20 gives "2" without a decimal part.
AnsiString FirstActionScaleText(int item) {
  return item % 10 == 0 ? IntToText(item / 10) : IntToText(item / 10) + "." + IntToText(item % 10);
}

// True means the file was rewritten. False covers a scale that is already set, a file without a
// "track" line and a failed write.
bool SetFirstActionScale(std::string_view path, std::string_view scale) {
  TStringList lines(ReadTextFile(path));
  const AnsiString entry = "track_bg=" + AnsiString(scale);
  if (const int at = FirstLineWithKey(lines, "track_bg"); at >= 0) {
    if (lines[at] == entry) return false;
    lines[at] = entry;
  } else {
    // With no scale line yet, the new one goes directly in front of the first "track" line.
    const int track = FirstLineWithKey(lines, "track");
    if (track < 0) return false;
    lines.Insert(track, entry);
  }
  return WriteLines(path, lines);
}

bool RemoveFirstActionScale(std::string_view path) {
  TStringList lines(ReadTextFile(path));
  const int at = FirstLineWithKey(lines, "track_bg");
  if (at < 0) return false;
  lines.Delete(at);
  return WriteLines(path, lines);
}

// --- Projects ------------------------------------------------------------------------------

bool TVideoProjects::NewVideoProject(const AnsiString& name) {
  // An empty name ends quietly; the refusals after it each show a message.
  if (name.empty()) return false;
  if (!IsPlainName(name)) {
    Tell("项目名称不能含有 \\ / : * ? \" < > | 等符号"_gbk);
    return false;
  }
  const AnsiString base = panel_.WorkPathOrDrive();
  if (base.empty()) {
    // An empty base would put the project at the file-system root.
    Tell("请先选择工作文件夹"_gbk);
    return false;
  }
  const AnsiString folder = base + "\\" + name;
  if (Exists(folder)) {
    Tell("项目文件夹已存在"_gbk);
    return false;
  }
  if (!platform::ForceDirectories(folder)) {
    Tell("无法建立文件夹"_gbk + platform::DisplayPath(folder));
    return false;
  }
  panel_.SetCurrentFolder(folder);
  return true;
}

TStringList TVideoProjects::ItemsToMove() const {
  TStringList names;
  const auto take = [&](int index) {
    if (index < 0 || index >= panel_.Rows.Count()) return;
    const AnsiString& row = panel_.Rows[index];
    const int kind = RowKind(row);
    // Only rows of kind 0 and 1 can be moved, and the parent row "0=.." is left out because it
    // stands for the folder above.
    if ((kind == 0 || kind == 1) && row != "0=..") names.Add(RowName(row));
  };
  // A multiple selection takes precedence; the single selected row counts only when there is none.
  if (panel_.MultiSel.Empty()) {
    take(panel_.Selected);
  } else {
    TStringList seen;
    for (const AnsiString& n : panel_.MultiSel) {
      if (IndexOfTextNoCase(n, seen) >= 0) continue;
      seen.Add(n);
      take(TextToInt(n));
    }
  }
  return names;
}

bool TVideoProjects::MoveProjectsAway() {
  if (panel_.DemoMode) return false;
  const TStringList items = ItemsToMove();
  AnsiString destination = owner_->MoveDestination();
  // With nothing to move, the command offers to open the last destination instead. It still
  // returns false, as no item was moved.
  if (items.Empty()) {
    if (Ask("没有选择文件夹或文件！,打开上次移动到的文件夹吗？"_gbk, platform::kMsgYesNo) != platform::kIdYes)
      return false;
    if (destination.empty()) Tell("没有文件夹"_gbk);
    else if (DiffersNoCase(destination, panel_.CurrentFolder)) panel_.SetCurrentFolder(destination);
    return false;
  }
  const AnsiString label = items[0] + (items.Count() > 1 ? "等"_gbk : AnsiString());
  bool choose = destination.empty();
  if (!choose) {
    // Answer 1 keeps the remembered destination, 2 goes on to the folder chooser, and anything
    // else cancels.
    const int answer = owner_->AskKeepDestination("将("_gbk + label + ")移到("_gbk + destination + ")吗？"_gbk);
    if (answer == 2) choose = true;
    else if (answer != 1) return false;
  } else if (Ask("将("_gbk + label + ")移走吗？"_gbk, platform::kMsgYesNo) != platform::kIdYes) {
    return false;
  }
  if (choose) {
    const AnsiString chosen = owner_->ChooseMoveFolder(destination);
    if (chosen.empty()) return false;
    destination = chosen;
    owner_->RememberMoveDestination(destination);
  }
  // Tested after the choice, so it covers a remembered destination as well as a newly chosen one.
  if (IsSameOrInsideFolder(destination, panel_.CurrentFolder)) {
    Tell("不能移到同一个文件文件夹下"_gbk);
    return false;
  }
  if (MoveItems(items, panel_.CurrentFolder, destination) == 0) return false;
  // The selection holds row numbers, which would point at other items once the list is refilled.
  panel_.MultiSel.Clear();
  panel_.FillFileList();
  return true;
}

// Moves the items one by one and returns how many went. A source that no longer exists is passed
// over without counting as failed, and a failure does not stop the rest.
int TVideoProjects::MoveItems(const TStringList& names, const AnsiString& from, const AnsiString& destination) {
  int moved = 0;
  bool forAll = false, forAllYes = false;
  TStringList failed;
  for (const AnsiString& name : names) {
    const AnsiString source = from + "\\" + name;
    const AnsiString target = destination + "\\" + name;
    const bool folder = platform::DirectoryExists(source);
    if (!folder && !platform::FileExists(source)) continue;
    if (Exists(target)) {
      bool yes = forAllYes;
      if (!forAll) {
        const AnsiString question = (folder ? "文件夹("_gbk : "文件("_gbk) + name + ")已存在，覆盖吗？"_gbk;
        const TMoveClashAnswer answer = owner_->AskOverwrite(question);
        yes = answer.yes;
        // "For all" holds for a no as well as a yes: after a no for all, later clashes are skipped
        // without asking.
        if (answer.forAll) {
          forAll = true;
          forAllYes = answer.yes;
        }
      }
      if (!yes) continue;
    }
    if (folder) {
      // Every file is copied before its source goes; what could not be
      // copied stays where it was.
      platform::ForceDirectories(target);
      MoveFolder(source, target, nullptr);
      // The source folder still being there is the sign that something was left behind, so a
      // partly moved folder counts as failed.
      if (platform::DirectoryExists(source)) failed.Add(name);
      else ++moved;
    } else if (platform::CopyWholeFile(source, target).ok) {
      QFile::remove(platform::ModelToQPath(source));
      ++moved;
    } else {
      failed.Add(name);
    }
  }
  if (!failed.Empty()) Tell("有文件没有移动成功，原文件保留："_gbk + failed[0]);
  return moved;
}

// --- Visits ----------------------------------------------------------------------------------

AnsiString TVideoProjects::UpHint() const { return Visiting() ? "回到原文件夹"_gbk : "上一层"_gbk; }

// Does nothing for an empty folder or the one already shown, ignoring case.
void TVideoProjects::GoTo(const AnsiString& folder) {
  if (!folder.empty() && DiffersNoCase(folder, panel_.CurrentFolder)) panel_.SetCurrentFolder(folder);
}

void TVideoProjects::VisitResourceFolder(const AnsiString& resourceFolder) {
  if (panel_.DemoMode || resourceFolder.empty()) return;
  BackShown = true;
  BackTag = 0;
  // Must be taken before GoTo, which changes the current folder.
  ResourceReturnFolder = panel_.CurrentFolder;
  MaterialsInShown = false;
  GoTo(resourceFolder);
}

// The stage file holds the folder's path as text. True is returned only when that folder was
// opened; with no stage file the user may make the current folder the staging folder, which still
// gives false.
bool TVideoProjects::OpenTempMaterialFolder(const AnsiString& stageFile, bool messages) {
  if (platform::FileExists(stageFile)) {
    const AnsiString folder = Trim(ReadTextFile(stageFile));
    if (!folder.empty() && platform::DirectoryExists(folder)) {
      TempMaterialReturnFolder = panel_.CurrentFolder;
      BackShown = true;
      BackTag = 1;
      GoTo(folder);
      return true;
    }
    if (messages) Tell("文件夹("_gbk + platform::DisplayPath(folder) + ")不存在"_gbk);
    return false;
  }
  if (messages && Ask("将当前文件夹("_gbk + platform::DisplayPath(panel_.CurrentFolder) + ")作为暂存素材文件夹吗？"_gbk,
                      platform::kMsgYesNo) == platform::kIdYes)
    SetTempMaterialFolder(stageFile);
  return false;
}

bool TVideoProjects::SetTempMaterialFolder(const AnsiString& stageFile) {
  if (panel_.CurrentFolder.empty()) return false;
  if (!SaveTextFile(stageFile, panel_.CurrentFolder)) {
    Tell("无法写入文件"_gbk + platform::DisplayPath(stageFile));
    return false;
  }
  // Read back from the file, so the field holds the same trimmed text that OpenTempMaterialFolder
  // will find.
  MaterialStageFolder = Trim(ReadTextFile(stageFile));
  return true;
}

bool TVideoProjects::LeaveTempMaterialFolder() {
  if (TempMaterialReturnFolder.empty()) return false;
  const AnsiString folder = TempMaterialReturnFolder;
  TempMaterialReturnFolder.clear();
  GoTo(folder);
  return true;
}

// Ends one visit per call, the inner one first. Going from P to resource folder R and on to
// staging folder T, the first call returns to R and keeps the button, and the second returns to P
// and hides it.
void TVideoProjects::Back() {
  if (panel_.DemoMode) return;
  if (BackTag == 1) {
    LeaveTempMaterialFolder();
    // A resource visit still open gets the back button at its place.
    BackShown = !ResourceReturnFolder.empty();
    BackTag = 0;
    return;
  }
  BackShown = false;
  const AnsiString folder = ResourceReturnFolder;
  if (folder.empty()) return;
  ResourceReturnFolder.clear();
  MaterialsInShown = true;
  GoTo(folder);
}

int TVideoProjects::CopyMaterialsIn(const TStringList& programLines, const AnsiString& resourceFolder,
                                    AnsiString* first) {
  // Refused during a resource visit, when the current folder is not the project's own.
  if (panel_.DemoMode || !ResourceReturnFolder.empty() || panel_.CurrentFolder.empty()) return 0;
  int copied = 0;
  for (const AnsiString& name : MaterialsOfProgram(programLines)) {
    // Files already present are left alone. This also handles repeats, since the first copy makes
    // the second mention find its file.
    if (!FindMaterialFileIn(panel_.CurrentFolder, name).empty()) continue;
    const AnsiString source = FindMaterialFileIn(resourceFolder, name);
    if (source.empty()) continue;
    // The target takes the name of the file found, so "cat" found as cat.png arrives as cat.png.
    const AnsiString target = panel_.CurrentFolder + "\\" + platform::ExtractFileName(source);
    if (!platform::CopyWholeFile(source, target).ok) continue;
    // `first` may be null, and it stays untouched when nothing is copied.
    if (copied++ == 0 && first) *first = platform::ExtractFileName(source);
  }
  return copied;
}

}  // namespace hlxk
