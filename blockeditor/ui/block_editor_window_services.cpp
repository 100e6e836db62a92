#include "blockeditor/ui/block_editor_window_services.h"

#include "blockeditor/folder_pack_services.h"
#include "blockeditor/ui/program_graph_window.h"
#include "blocklang/block_editor_setup.h"

namespace hlxk {

TBlockEditorWindowServices::TBlockEditorWindowServices(TForm1* mainForm) {
  SetUpBlockEditorState();
  window_ = std::make_unique<Tdlg_program_graph>(mainForm);
  pack_ = std::make_unique<TBlockFolderPackServices>(mainForm);
  SetBlockPackServices(pack_.get());
}

TBlockEditorWindowServices::~TBlockEditorWindowServices() {
  SetBlockPackServices(nullptr);
  // The program outlives the window only through its autosave.
  if (window_->isVisible()) window_->Model.AutosaveOnClose();
}

void TBlockEditorWindowServices::Open(bool videoCreation) {
  window_->Model.VideoCreation = videoCreation;
  if (!restored_) {
    restored_ = true;
    window_->Model.RestoreAutosave();
  }
  window_->show();
  window_->ReapplyWindowSize();
  window_->raise();
}

void TBlockEditorWindowServices::OpenVideoCreation() { Open(true); }
void TBlockEditorWindowServices::OpenProgramming() { Open(false); }

void TBlockEditorWindowServices::SyncFromCanvas(int x, int y) { window_->SyncFromCanvas(false, x, y); }
void TBlockEditorWindowServices::SyncAfterZoom(bool wheel, int x, int y) { window_->SyncFromCanvas(wheel, x, y); }
void TBlockEditorWindowServices::SaveTrackLineEdit() { window_->SaveTrackLineEdit(); }
bool TBlockEditorWindowServices::TutorialProgramStep(const AnsiString& step, const AnsiString& argument) {
  return window_->TutorialProgramStep(step, argument);
}
bool TBlockEditorWindowServices::TakeTeacherProgram() { return window_->TakeTeacherProgram(); }
bool TBlockEditorWindowServices::Running() { return window_->Run->Running(); }
void TBlockEditorWindowServices::Stop() { window_->SB_StopClick(); }
void TBlockEditorWindowServices::LoadCoverPrograms(const AnsiString& background, const AnsiString& sound) {
  window_->LoadHelpShow(background, sound);
}
void TBlockEditorWindowServices::RunRandomCoverProgram() { window_->PlayRandomHelpProgram(); }

std::unique_ptr<TBlockEditorWindowServices> InstallBlockEditorWindow(TForm1* mainForm) {
  auto services = std::make_unique<TBlockEditorWindowServices>(mainForm);
  SetBlockEditorServices(services.get());
  SetTutorialProgramServices(services.get());
  return services;
}

void UninstallBlockEditorWindow() {
  SetBlockEditorServices(nullptr);
  SetTutorialProgramServices(nullptr);
}

}  // namespace hlxk
