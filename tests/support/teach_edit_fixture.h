// The tutorial editor (Tdlg_teach_edit) over fakes of the main window: a
// temporary program folder with its work folder (`work` below it; empty:
// the program folder itself), the main window's display, paper drawing and
// open document, the scripted user interface and the player; the editor
// is made at the first Editor().  The editor windows' tests derive from it
// and add what their part of the editor needs.
#pragma once

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QTemporaryDir>
#include <string_view>

#include "platform/file_io.h"
#include "platform/paths.h"
#include "support/fake_main_display.h"
#include "support/fake_open_document.h"
#include "support/fake_paper_drawing.h"
#include "support/fake_ui_services.h"
#include "support/fake_work_folders.h"
#include "tutorials/teach_edit_fakes.h"
#include "tutorials/ui/teach_edit_hook.h"
#include "tutorials/ui/teach_edit_window.h"

namespace hlxk::testing_support {

class TeachEditFixture : public ::testing::Test {
 protected:
  explicit TeachEditFixture(std::string_view work) {
    folders.program = platform::QPathToModel(dir.path());
    folders.work = work.empty() ? folders.program : platform::JoinPath(folders.program, AnsiString(work));
    platform::ForceDirectories(folders.work);
    recorder.AttachPlayer(&player);
  }

  Tdlg_teach_edit& Editor() {
    recorder.OpenEditor();
    return *recorder.Editor();
  }

  QTemporaryDir dir;
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  fakes::FakeWorkFolders folders;
  fakes::FakeMainDisplay display;
  fakes::FakePaperDrawing drawing;
  fakes::FakeOpenDocument document;
  fakes::FakeTutorialPlayer player;
  QMainWindow main;
  TTeachEditRecorder recorder{folders, display, &main};
};

}  // namespace hlxk::testing_support
