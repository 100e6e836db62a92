// The program's windows as the program entry makes them (the main window
// with its media, page, character and tutorial services, the block editor,
// the text editors and the demo list), in a data folder of their own, with
// the windowed interface services (the program's own, or a test's answering
// ones) and the window keeper.
#pragma once

#include <QApplication>
#include <QPoint>
#include <memory>

#include "blockeditor/ui/block_editor_window_services.h"
#include "blockeditor/ui/program_graph_window.h"
#include "chartools/ui/character_tools.h"
#include "editor/program_entry.h"
#include "editor/scoped_data_folder.h"
#include "editor/settings_file.h"
#include "editor/step_target_host_form.h"
#include "editor/text_editor_host_form.h"
#include "editor/ui/main_window.h"
#include "foundation/ui/download_dialog.h"
#include "foundation/ui/qt_ui_services.h"
#include "media/ui/media_window_services.h"
#include "pages/ui/page_window_services.h"
#include "platform/ui/interface_look.h"
#include "platform/ui/window_keeper.h"
#include "platform/ui_services.h"
#include "runtime/ui/script_dialog_window.h"
#include "textlang/text_editor_host.h"
#include "textlang/ui/debug_window.h"
#include "textlang/ui/text_editor_windows.h"
#include "tutorials/ui/demo_list_window.h"
#include "tutorials/ui/tutorial_window_services.h"
#include "support/block_editor_hosts.h"

namespace hlxk::testing_support {

class ProgramWindows {
 public:
  explicit ProgramWindows(platform::QtUiServices* answering = nullptr)
      : ui(answering != nullptr ? *answering : ownUi) {
    // The program's face and Qt's texts in Chinese, as the captions' widths
    // depend on them.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) platform::ApplyInterfaceLook(*app);
    platform::SetUi(&ui);
    InstallWindowKeeper();
    InstallDownloadWindow();
    InstallDebugWindow();
    InstallScriptDialogWindow();
    StartEditorSession(settings);
    window = std::make_unique<MainWindow>(ui, settings);
    TForm1& form = window->Form();  // implements the later windows' interfaces
    media = InstallMediaWindowServices({form, form, form, form, form, form, form}, window.get());
    pages = InstallPageWindowServices(form, form, form, window.get());
    characterTools = InstallCharacterTools({form, form, form, form, form, form, form}, window.get());
    tutorials = InstallTutorialWindowServices({form, form, form, form, form, form, form, form}, window.get());
    stepTargetHost = std::make_unique<TFormStepTargetHost>(form);
    tutorials->InstallStepPointing(form, *stepTargetHost);
    tutorials->TeachEditRecorder().AttachDocument(&form);
    blockEditor = InstallBlockEditorWindow(FormHosts(form));
    blockEditor->SetMainWindow(window.get());
    textEditorHost = std::make_unique<TFormTextEditorHost>(window->Form());
    SetTextEditorHost(textEditorHost.get());
    textEditors = &InstallTextEditorWindows();
    InstallDemoListDialog();
  }
  ~ProgramWindows() {
    EndEditorSession(settings);
    UninstallMediaWindowServices();
    media.reset();
    UninstallPageWindowServices();
    pages.reset();
    UninstallCharacterTools();
    characterTools.reset();
    tutorials.reset();
    stepTargetHost.reset();
    UninstallBlockEditorWindow();
    blockEditor.reset();
    UninstallTextEditorWindows();
    SetTextEditorHost(nullptr);
    textEditorHost.reset();
    window.reset();
    platform::SetUi(nullptr);
  }

  ScopedDataFolder folder;
  platform::QtUiServices ownUi;
  platform::QtUiServices& ui;
  TMainSettings settings;
  std::unique_ptr<MainWindow> window;
  std::unique_ptr<TMediaWindowServices> media;
  std::unique_ptr<TPageWindowServices> pages;
  std::unique_ptr<TCharacterTools> characterTools;
  std::unique_ptr<TTutorialWindowServices> tutorials;
  std::unique_ptr<TFormStepTargetHost> stepTargetHost;
  std::unique_ptr<TBlockEditorWindowServices> blockEditor;
  std::unique_ptr<TFormTextEditorHost> textEditorHost;
  TTextEditorWindows* textEditors = nullptr;
};

}  // namespace hlxk::testing_support
