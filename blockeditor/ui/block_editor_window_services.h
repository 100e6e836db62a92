// The block editor's window behind the main window's seam: the start
// choices "视频创作" and "少儿编程" open the block editor window.
#pragma once

#include <memory>

#include "editor/block_editor_services.h"

class QWidget;

namespace hlxk {

class Tdlg_program_graph;

class TBlockEditorWindowServices : public TBlockEditorServices {
 public:
  TBlockEditorWindowServices();
  ~TBlockEditorWindowServices() override;
  void OpenVideoCreation() override;
  void OpenProgramming() override;
  Tdlg_program_graph& Window() { return *window_; }

 private:
  void Open(bool videoCreation);
  std::unique_ptr<Tdlg_program_graph> window_;
};

// Creates the window services and installs them; the caller keeps them.
std::unique_ptr<TBlockEditorWindowServices> InstallBlockEditorWindow();
void UninstallBlockEditorWindow();

}  // namespace hlxk
