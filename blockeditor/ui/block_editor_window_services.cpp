#include "blockeditor/ui/block_editor_window_services.h"

#include "blockeditor/ui/program_graph_window.h"
#include "blocklang/block_editor_setup.h"

namespace hlxk {

TBlockEditorWindowServices::TBlockEditorWindowServices() {
  SetUpBlockEditorState();
  window_ = std::make_unique<Tdlg_program_graph>();
}

TBlockEditorWindowServices::~TBlockEditorWindowServices() = default;

void TBlockEditorWindowServices::Open(bool videoCreation) {
  window_->Model.VideoCreation = videoCreation;
  window_->show();
  window_->ReapplyWindowSize();
  window_->raise();
}

void TBlockEditorWindowServices::OpenVideoCreation() { Open(true); }
void TBlockEditorWindowServices::OpenProgramming() { Open(false); }

std::unique_ptr<TBlockEditorWindowServices> InstallBlockEditorWindow() {
  auto services = std::make_unique<TBlockEditorWindowServices>();
  SetBlockEditorServices(services.get());
  return services;
}

void UninstallBlockEditorWindow() { SetBlockEditorServices(nullptr); }

}  // namespace hlxk
