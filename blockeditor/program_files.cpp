// The block editor's file commands: the save question, save, save as, new,
// open and the autosave when the window closes.
#include "blockeditor/program_graph_model.h"
#include "blockeditor/program_templates.h"
#include "blocklang/block_program_file.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// Moves the block program between the editor and its files, asking first where unsaved work could
// be lost. New and open commit the in-place edit box, then go through AskSaveProgram, which may
// run SaveProgram and, for an untitled program, SaveProgramAs. What is written comes from
// ProgramForFiles, and a failed program write goes to Report, which shows nothing on success.
// DemoMode switches off the question, saving and the autosave.
void Report(const platform::FileResult& result) {
  if (!result) platform::Ui().ShowMessage(result.reason, "提示"_gbk, platform::kMsgOk);
}

bool IsProgramFile(std::string_view path) { return EqualsNoCase(platform::ExtractFileExt(path), ".g"); }
bool IsFrameSequenceFile(std::string_view path) {
  return EqualsNoCase(platform::ExtractFileExt(path), ".gsc");
}

}  // namespace

int TProgramGraphModel::AskSaveProgram() {
  if (DemoMode || !IsBlockProgramModified(ProgramForFiles())) return 1;
  const int answer = platform::Ui().ShowMessage(platform::DisplayPath(ProgramFileName) + " 内容有修改，保存吗?"_gbk, "提示"_gbk,
                                                platform::kMsgYesNoCancel);
  // A Yes without a completed save turns into cancel, because New and Open stop only on kIdCancel.
  // SaveProgramAs also returns false for a .gmd or .gsc choice, so those stop the caller too.
  if (answer == platform::kIdYes && !SaveProgram()) return platform::kIdCancel;
  return answer;
}

bool TProgramGraphModel::SaveProgram() {
  if (DemoMode) return false;
  // The edit box has to be stored before ProgramForFiles collects the lines, or its text would
  // miss the file.
  CommitInPlaceEdit();
  if (ProgramFileName.empty()) return SaveProgramAs();
  const platform::FileResult written = SaveBlockProgram(ProgramFileName, ProgramForFiles());
  Report(written);
  if (!written) return false;
  Modified = false;
  NoteRecentProgram(ProgramFileName);
  return true;
}

bool TProgramGraphModel::SaveProgramAs() {
  if (DemoMode) return false;
  CommitInPlaceEdit();
  platform::FileDialogRequest request;
  request.filter = "程序文件( *.g )|*.g|模板文件( *.gmd )|*.gmd|动画素材( *.gsc )|*.gsc|所有文件( *.* )|*.*"_gbk;
  request.defaultExt.assign(1, 'g');
  request.defaultPath = ProgramFileName;
  if (request.defaultPath.empty() && !ProgramWorkFolder.empty()) {
    const AnsiString name = platform::ExtractFileName(ProgramWorkFolder);
    // A work folder D:\films\cat proposes D:\films\cat\cat.g; a path without a last name part
    // falls back to 文件.g.
    request.defaultPath = ProgramWorkFolder + "\\" + (name.empty() ? "文件"_gbk : name) + ".g";
  }
  const AnsiString path = platform::Ui().AskSaveFileName(request);
  if (path.empty()) return false;
  if (IsFrameSequenceFile(path)) {
    // The program itself is not saved by this.
    View().RecordToFrameSequence(path);
    return false;
  }
  if (EqualsNoCase(platform::ExtractFileExt(path), ".gmd")) {
    // A template package: the program keeps its own file.
    SaveAsTemplate(*this, path);
    return false;
  }
  TBlockProgram program = ProgramForFiles();
  const platform::FileResult written = SaveBlockProgram(path, program);
  Report(written);
  if (!written) return false;
  // Another extension, such as .txt, gives a copy: the write counts as success, yet the program
  // keeps its file name, work folder and modified mark.
  if (!IsProgramFile(path)) return true;
  ProgramFileName = path;
  ProgramWorkFolder = platform::ExtractFileDir(path);
  Modified = false;
  NoteRecentProgram(path);
  View().CaptionChanged();
  return true;
}

bool TProgramGraphModel::NewProgramCommand() {
  CommitInPlaceEdit();
  if (AskSaveProgram() == platform::kIdCancel) return false;
  // Cleared only after the question, since AskSaveProgram answers 1 at once for a demonstration,
  // which is thus dropped without asking.
  DemoMode = false;
  NewProgram();
  return true;
}

bool TProgramGraphModel::OpenProgramCommand() {
  CommitInPlaceEdit();
  if (AskSaveProgram() == platform::kIdCancel) return false;
  platform::FileDialogRequest request;
  request.filter = "程序文件( *.g )|*.g|文本文件( *.txt )|*.txt|所有文件( *.* )|*.*"_gbk;
  request.defaultPath = !ProgramFileName.empty() ? platform::ExtractFileDir(ProgramFileName) : ProgramWorkFolder;
  const AnsiString path = platform::Ui().AskOpenFileName(request);
  if (path.empty()) return false;
  return OpenProgramFile(path);
}

bool TProgramGraphModel::OpenProgramFile(std::string_view path, bool keepDemoMode) {
  const TProgramFileRead read = OpenProgram(path);
  if (!read) {
    if (!read.missing) Report(read.result);
    return false;
  }
  // Reached only after a successful read. The flag is settled here because the recent-program note
  // below depends on it: a demonstration kept by keepDemoMode is not noted.
  if (!keepDemoMode) DemoMode = false;
  RefoldAll();
  ProgramWorkFolder = platform::ExtractFileDir(path);
  if (!DemoMode) NoteRecentProgram(path);
  Refresh();
  return true;
}

void TProgramGraphModel::AutosaveOnClose() {
  if (AutosaveDone) return;
  // Set before the other tests, so a second call returns at once even when the first wrote nothing
  // because of DemoMode or NoAutosave.
  AutosaveDone = true;
  if (DemoMode || NoAutosave) return;
  CommitInPlaceEdit();
  Report(WriteAutosave());
}

bool TProgramGraphModel::RestoreAutosave() {
  TBlockProgram program = ProgramForFiles();
  const AnsiString drive(platform::kProgramFolderModelPath.substr(0, 1));
  const TAutosaveRestore restored = RestoreBlockAutosave(
      [this](std::string_view keyword) { return CatalogueAttributes(keyword); }, VideoCreation, drive, program);
  if (!restored.message.empty()) platform::Ui().ShowMessage(restored.message, "提示"_gbk, platform::kMsgOk);
  // The message above appears even when no autosave was found; the editor takes the local program
  // only past this point.
  if (!restored.found) return false;
  TakeProgram(program);
  RefoldAll();
  if (!ProgramFileName.empty()) ProgramWorkFolder = platform::ExtractFileDir(ProgramFileName);
  Refresh();
  return true;
}

}  // namespace hlxk
