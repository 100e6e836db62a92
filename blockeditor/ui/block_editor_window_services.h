// The block editor's window behind the main window's seam: the start
// choices "视频创作" and "少儿编程" open the block editor window, and the
// tutorials put programs into it, run it and lock it on a statement.
#pragma once

#include <memory>

#include "blockeditor/block_editor_hosts.h"
#include "editor/block_editor_services.h"
#include "editor/tutorial_program_services.h"

class QWidget;

namespace hlxk {

class TBlockEditorMainWindow;
class TBlockFolderPackServices;
class TProgramEditorTarget;
class Tdlg_program_graph;

class TBlockEditorWindowServices : public TBlockEditorServices, public TTutorialProgramServices {
 public:
  // The editor's runs draw on the main window's paper (none: kept apart).
  explicit TBlockEditorWindowServices(const TBlockEditorHosts& hosts = {});
  ~TBlockEditorWindowServices() override;
  void OpenVideoCreation() override;
  void OpenProgramming() override;
  void OpenFromTextEditor(bool lesson, bool fromCLike) override;
  void ShowPointerCoordinates(int x, int y) override;
  // A click on the main paper while it shows the program ends the preview
  // that Timer_MP4_play plays there.
  bool StopVideoPreview() override;
  void TakePaperPoint(int x, int y) override;
  void SyncFromCanvas(int x, int y) override;
  void SyncAfterZoom(bool wheel, int x, int y) override;
  void SaveTrackLineEdit() override;
  bool TutorialProgramStep(const AnsiString& step, const AnsiString& argument) override;
  bool TakeTeacherProgram() override;
  bool Running() override;
  void Stop() override;
  // The start screen's help show runs on the editor window's runtime.
  void LoadCoverPrograms(const AnsiString& background, const AnsiString& sound) override;
  void RunRandomCoverProgram() override;
  void RunProgramText(const AnsiString& text, bool run) override;
  bool RunIfShowing() override;
  AnsiString ProgramText() override;
  bool EditorShowing() override;
  void ClearPickCaches() override;
  void LockForTutorial() override;
  AnsiString ProgramFile() override;
  void ResetFrameCache() override;
  AnsiString RuntimeStateText() override;
  // Generated tutorials.
  bool EditorExists() override { return window_ != nullptr; }
  bool WriteProgramTutorial(const AnsiString& title, TStringList& steps) override;
  bool WriteSelectedRowsTutorial(TStringList& steps) override;
  bool WritePhoneTutorial(const AnsiString& name, TStringList& steps) override;
  // The editor's window, made at its first use (a start that never opens
  // the editor never builds it).
  Tdlg_program_graph& Window();
  // The main window the editor stands beside, for the window now or later.
  void SetMainWindow(TBlockEditorMainWindow* main);

 private:
  void Open(bool videoCreation);
  // A running program stopped, the program run.
  void RunAfresh();
  TBlockEditorHosts hosts_;
  std::unique_ptr<Tdlg_program_graph> window_;
  TBlockEditorMainWindow* mainWindow_ = nullptr;
  // The statement the tutorial locked the panel on last.
  int lockedStatement_ = -1;
  // Installed for the folder packer while the window lives.
  std::unique_ptr<TBlockFolderPackServices> pack_;
  // The editor a phone's program text goes to (Tdlg_sj_program).
  std::unique_ptr<TProgramEditorTarget> phoneTarget_;
  bool restored_ = false;  // the autosave was taken at the first opening
};

// Creates the window services and installs them; the caller keeps them.
std::unique_ptr<TBlockEditorWindowServices> InstallBlockEditorWindow(const TBlockEditorHosts& hosts = {});
void UninstallBlockEditorWindow();

}  // namespace hlxk
