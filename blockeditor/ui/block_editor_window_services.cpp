#include "blockeditor/ui/block_editor_window_services.h"

#include <algorithm>


#include "blockeditor/folder_pack_services.h"
#include "blockeditor/temp_file_cleaning.h"
#include "blockeditor/ui/program_graph_window.h"
#include "blockeditor/ui/statement_panel_view.h"
#include "blocklang/block_editor_setup.h"
#include "blocklang/block_program_file.h"
#include "editor/block_editor_folders.h"
#include "foundation/caches.h"
#include "foundation/program_switches.h"
#include "media/phone_program.h"
#include "platform/ui_services.h"
#include "runtime/runtime_object.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// A phone's program text: the editor takes it once its window was made;
// an empty program is no program of its own to keep.
class TPhoneProgramTarget : public TProgramEditorTarget {
 public:
  explicit TPhoneProgramTarget(TBlockEditorWindowServices& services) : services_(services) {}
  bool EditorOpen() override { return services_.EditorExists(); }
  AnsiString ProgramText() override {
    return services_.Window().Model.ProgramLines.Count() == 0 ? AnsiString() : services_.ProgramText();
  }
  void LoadProgramText(const AnsiString& text) override { services_.RunProgramText(text, false); }

 private:
  TBlockEditorWindowServices& services_;
};

}  // namespace

TBlockEditorWindowServices::TBlockEditorWindowServices(const TBlockEditorHosts& hosts) : hosts_(hosts) {
  SetUpBlockEditorState();
  pack_ = std::make_unique<TBlockFolderPackServices>(hosts.run);
  SetBlockPackServices(pack_.get());
  phoneTarget_ = std::make_unique<TPhoneProgramTarget>(*this);
  SetProgramEditorTarget(phoneTarget_.get());
}

TBlockEditorWindowServices::~TBlockEditorWindowServices() {
  SetBlockPackServices(nullptr);
  SetProgramEditorTarget(nullptr);
  // The program outlives the window only through its autosave.
  if (window_ && window_->isVisible()) window_->Model.AutosaveOnClose();
}

Tdlg_program_graph& TBlockEditorWindowServices::Window() {
  if (!window_) {
    window_ = std::make_unique<Tdlg_program_graph>(hosts_);
    window_->MainWindow = mainWindow_;
  }
  return *window_;
}

void TBlockEditorWindowServices::SetMainWindow(TBlockEditorMainWindow* main) {
  mainWindow_ = main;
  if (window_) window_->MainWindow = main;
}

void TBlockEditorWindowServices::Open(bool videoCreation) {
  Window().Model.VideoCreation = videoCreation;
  if (!restored_) {
    restored_ = true;
    Window().Model.RestoreAutosave();
  }
  Window().show();
  Window().ReapplyWindowSize();
  Window().raise();
  if (videoCreation) Window().OfferVideoStart();
}

void TBlockEditorWindowServices::OpenVideoCreation() { Open(true); }
void TBlockEditorWindowServices::OpenProgramming() { Open(false); }

void TBlockEditorWindowServices::OpenFromTextEditor(bool lesson, bool fromCLike) {
  Tdlg_program_graph& w = Window();
  w.Model.VideoCreation = false;
  // The C-like editor's switch shows the teacher strip exactly in lesson
  // mode (the window takes the width it needs).
  if (fromCLike) w.SetTeacherStripVisible(lesson);
  // A demonstration that was shown is not the child's program.
  if (w.Model.DemoMode) {
    w.Model.DemoMode = false;
    w.Model.NewProgram();
  }
  // A lesson starts from an empty program; otherwise the program left at
  // the last close comes back.  Edits not yet in the autosave go there
  // first; when they cannot be written the program stays as it is.
  bool replace = true;
  if (w.Model.Modified) {
    const platform::FileResult written = w.Model.WriteAutosave();
    if (!written) platform::Ui().ShowMessage(written.reason, "提示"_gbk, platform::kMsgOk);
    replace = static_cast<bool>(written);
  }
  restored_ = true;
  if (replace && lesson) w.Model.NewProgram();
  else if (replace) w.Model.RestoreAutosave();
  w.show();
  w.ReapplyWindowSize();
  w.raise();
  if (fromCLike) w.StartLayoutTimer();
}

void TBlockEditorWindowServices::ShowPointerCoordinates(int x, int y) {
  if (window_) window_->ShowPointerCoordinates(x, y);
}

bool TBlockEditorWindowServices::StopVideoPreview() {
  if (!window_ || !window_->PreviewPlaying()) return false;
  Window().StopPreviews();
  return true;
}

void TBlockEditorWindowServices::TakePaperPoint(int x, int y) {
  if (window_) window_->TakePaperPoint(x, y);
}
void TBlockEditorWindowServices::SyncFromCanvas(int x, int y) {
  if (window_) window_->SyncFromCanvas(false, x, y);
}
void TBlockEditorWindowServices::SyncAfterZoom(bool wheel, int x, int y) {
  if (window_) window_->SyncFromCanvas(wheel, x, y);
}
void TBlockEditorWindowServices::SaveTrackLineEdit() {
  if (window_) window_->SaveTrackLineEdit();
}
bool TBlockEditorWindowServices::TutorialProgramStep(const AnsiString& step, const AnsiString& argument) {
  return Window().TutorialProgramStep(step, argument);
}
bool TBlockEditorWindowServices::TakeTeacherProgram() { return Window().TakeTeacherProgram(); }
bool TBlockEditorWindowServices::Running() { return window_ && window_->Run->Running(); }
void TBlockEditorWindowServices::Stop() { Window().SB_StopClick(); }
void TBlockEditorWindowServices::LoadCoverPrograms(const AnsiString& background, const AnsiString& sound) {
  Window().LoadHelpShow(background, sound);
}
void TBlockEditorWindowServices::RunRandomCoverProgram() { Window().PlayRandomHelpProgram(); }

void TBlockEditorWindowServices::RunAfresh() {
  if (Window().Run->Running()) Window().SB_StopClick();
  Window().SB_PlayClick();
}

void TBlockEditorWindowServices::RunProgramText(const AnsiString& text, bool run) {
  Window().Model.AppendProgramText(TStringList(text), true);
  if (run) RunAfresh();
}

bool TBlockEditorWindowServices::EditorShowing() { return window_ && window_->isVisible(); }

bool TBlockEditorWindowServices::RunIfShowing() {
  if (!window_ || !window_->isVisible()) return false;
  RunAfresh();
  Window().SetTeacherMode(false);
  Window().EnableStatementPanel(true);
  return true;
}

AnsiString TBlockEditorWindowServices::ProgramText() {
  return window_ ? BlockProgramText(window_->Model.ProgramForFiles()) : AnsiString();
}

void TBlockEditorWindowServices::ClearPickCaches() {
  if (window_) window_->Model.MaterialLists.Forget();
}

void TBlockEditorWindowServices::LockForTutorial() {
  Tdlg_program_graph& w = Window();
  w.SetTeacherMode(true);
  const int current = w.Model.TeacherSel;  // the statement the tutor shows
  if (!w.PnB()->isEnabled() && current == lockedStatement_) {
    w.EnableStatementPanel(false);
    return;
  }
  lockedStatement_ = current;
  w.Model.PanelLine = -1;  // the panel is built again for the statement
  w.StatementPanel().Refresh();
  w.EnableStatementPanel(false);
}

AnsiString TBlockEditorWindowServices::ProgramFile() { return Window().Model.ProgramFileName; }

AnsiString TBlockEditorWindowServices::RuntimeStateText() {
  if (!window_ || !window_->Run) return {};
  return window_->Run->Runtime().DumpRuntimeState();
}

void TBlockEditorWindowServices::ResetFrameCache() {
  TXK& xk = Window().Run->Runtime();
  xk.FrameCacheIndex.Clear();
  xk.FrameCacheDir = WorkFolderForFile(Window().Model.ProgramFileName, false);
  xk.SaveFrameCacheIndex();
  if (hosts_.folders != nullptr && !hosts_.folders->TempFolder().empty())
    EmptyTempFolder(ProgramFolderPath, hosts_.folders->TempFolder());
}

// --- Generated tutorials ---------------------------------------------------------

bool TBlockEditorWindowServices::WriteProgramTutorial(const AnsiString& title, TStringList& steps) {
  if (!window_) return false;
  window_->GenerateTutorial(steps, title, -1, -1);
  return true;
}

bool TBlockEditorWindowServices::WriteSelectedRowsTutorial(TStringList& steps) {
  if (!window_) return false;
  const TProgramGraphModel& m = window_->Model;
  if (m.SelStart < 0 || m.SelStart >= m.ProgramLines.Count()) return false;
  window_->GenerateTutorial(steps, {}, std::max(m.SelStart, m.SelEnd), m.SelStart);
  return true;
}

bool TBlockEditorWindowServices::WritePhoneTutorial(const AnsiString& name, TStringList& steps) {
  if (!window_) return false;
  window_->GenerateLessonScript(name, steps);
  return true;
}

std::unique_ptr<TBlockEditorWindowServices> InstallBlockEditorWindow(const TBlockEditorHosts& hosts) {
  auto services = std::make_unique<TBlockEditorWindowServices>(hosts);
  SetBlockEditorServices(services.get());
  SetTutorialProgramServices(services.get());
  return services;
}

void UninstallBlockEditorWindow() {
  SetBlockEditorServices(nullptr);
  SetTutorialProgramServices(nullptr);
}

}  // namespace hlxk
