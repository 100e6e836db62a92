// A real main window in a fresh data folder with the media windows'
// services installed over it, and the phone share on the loopback address
// at a free port: the start of the program's tests that drive the window as
// its user does.  A test that needs more windows installs them after
// SetUp() and takes them away before TearDown().
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <memory>
#include <string_view>

#include "editor/program_entry.h"
#include "editor/scoped_data_folder.h"
#include "editor/settings_file.h"
#include "editor/ui/main_window.h"
#include "foundation/ui/qt_ui_services.h"
#include "media/phone_server.h"
#include "media/phone_shares.h"
#include "media/ui/media_window_services.h"
#include "platform/paths.h"
#include "platform/ui/menu_items_maker.h"

namespace hlxk::testing_support {

class MainWindowMediaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.Valid());
    SetPhoneShareAddressSource([] { return AnsiString("127.0.0.1"); });
    SetPhoneSharePort(0);
    previous = &platform::Ui();
    platform::SetUi(&ui);
    StartEditorSession(settings);
    window = std::make_unique<MainWindow>(ui, settings);
    TForm1& form = window->Form();  // implements the later windows' interfaces
    media = InstallMediaWindowServices({form, form, form, form, form, form, form}, window.get());
  }
  void TearDown() override {
    UninstallMediaWindowServices();
    media.reset();
    window.reset();
    platform::SetUi(previous == &ui ? nullptr : previous);
    SetPhoneShareAddressSource(nullptr);
    SetPhoneSharePort(kPhonePort);
  }
  TForm1& Form() { return window->Form(); }
  QAction* Action(const char* name) { return hlxk::platform::FindMenuAction(*window, QString::fromLatin1(name)); }
  AnsiString Model(std::string_view name) const { return platform::QPathToModel(folder.Fs(name)); }

  ScopedDataFolder folder;
  platform::QtUiServices ui;
  platform::UiServices* previous = nullptr;
  TMainSettings settings;
  std::unique_ptr<MainWindow> window;
  std::unique_ptr<TMediaWindowServices> media;
};

}  // namespace hlxk::testing_support
