// The real main window, shown past its start choice, with the tutorials'
// services installed over it: the start of the tutorial windows' tests that
// drive the main window.  A test that needs more first (a fake user
// interface, a service, other windows' services) does it in its SetUp
// before ShowWithTutorials().
#pragma once

#include <QApplication>
#include <memory>

#include "editor/ui/main_window_fixture.h"
#include "platform/ui_services.h"
#include "support/fake_ui_services.h"
#include "tutorials/ui/tutorial_window_services.h"

namespace hlxk::testing_support {

class TutorialWindowFixture : public MainWindowFixture {
 protected:
  void ShowWithTutorials() {
    window->SkipStartChoice();
    window->show();
    QApplication::processEvents();
    TForm1& form = window->Form();  // implements the later windows' interfaces
    services = InstallTutorialWindowServices({form, form, form, form, form, form, form, form}, window.get());
  }
  void TearDown() override {
    services.reset();
    MainWindowFixture::TearDown();
  }
  std::unique_ptr<TTutorialWindowServices> services;
};

// The same with every question and message answered by a scripted fake
// user interface (fakeUi) while the tutorials are installed.
class AnsweredTutorialWindowFixture : public TutorialWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    platform::SetUi(&fakeUi);
    ShowWithTutorials();
  }
  void TearDown() override {
    services.reset();
    platform::SetUi(&ui);
    TutorialWindowFixture::TearDown();
  }
  fakes::FakeUiServices fakeUi;
};

}  // namespace hlxk::testing_support
