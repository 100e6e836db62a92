// The editor model over a temporary project folder: `project` and a folder
// `outside` it under one root, files written there by name, the message box
// faked, and the program's work folder put back after each test.
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "blockeditor/model_fixture.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "support/fake_ui_services.h"
#include "support/program_switches_reset.h"

namespace hlxk::testing_support {

class ProjectFolderModelTest : public EditorModelTest {
 protected:
  void SetUp() override {
    EditorModelTest::SetUp();
    ASSERT_TRUE(dir.isValid());
    root = platform::QPathToModel(dir.path());
    project = root + "\\proj";
    outside = root + "\\outside";
    ASSERT_TRUE(platform::ForceDirectories(project));
    ASSERT_TRUE(platform::ForceDirectories(outside));
  }
  // The file `name` (UTF-8) written into the folder; its path.
  AnsiString File(const AnsiString& folder, const char* name, const char* bytes = "x") {
    const AnsiString path = folder + "\\" + platform::Utf8ToGbk(name);
    EXPECT_TRUE(platform::WriteWholeFile(path, bytes));
    return path;
  }
  QTemporaryDir dir;
  AnsiString root, project, outside;
  fakes::ScopedSwitchesReset switches_;
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
};

}  // namespace hlxk::testing_support
