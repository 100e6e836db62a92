// The main window on Qt Widgets (offscreen) in a data folder of its own,
// with the windowed interface services; what the window tests share.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "editor/program_entry.h"
#include "editor/scoped_data_folder.h"
#include "editor/settings_file.h"
#include "editor/ui/main_window.h"
#include "foundation/ui/qt_ui_services.h"

namespace hlxk::testing_support {

class MainWindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.Valid());
    previous = &platform::Ui();
    platform::SetUi(&ui);
    StartEditorSession(settings);
    window = std::make_unique<MainWindow>(ui, settings);
  }
  void TearDown() override {
    window.reset();
    platform::SetUi(previous == &ui ? nullptr : previous);
  }

  ScopedDataFolder folder;
  platform::QtUiServices ui;
  platform::UiServices* previous = nullptr;
  TMainSettings settings;
  std::unique_ptr<MainWindow> window;
};

}  // namespace hlxk::testing_support
