// The block editor's window over a program folder of a test's own: the
// program's switches put back after the test, a data folder under a
// temporary home and the fake UI services in place before the window is
// made.  Each test's SetUp names and fills `root`.
#pragma once

#include <gtest/gtest.h>

#include "blockeditor/ui/program_graph_window.h"
#include "editor/scoped_data_folder.h"
#include "support/fake_ui_services.h"
#include "support/program_switches_reset.h"

namespace hlxk::testing_support {

class ProgramFolderWindowFixture : public ::testing::Test {
 protected:
  fakes::ScopedSwitchesReset switches;
  ScopedDataFolder home;
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  Tdlg_program_graph window;
  AnsiString root;
};

}  // namespace hlxk::testing_support
