// A double click on the paper: the running program's handler, then the
// editing step that fits the selection; and the paper's click.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "editor/character_tool_services.h"
#include "editor/editor_form_fixture.h"
#include "editor/tutorial_services.h"
#include "foundation/program_switches.h"
#include "support/scoped_services.h"
#include "textlang/text_program_events.h"

namespace hlxk {
namespace {

using testing_support::EditorFormTest;

// The tests send clicks to the form and look at who handles them: the running program, whose
// events are logged here as text, or the face dialog, played by a fake that rewrites the group
// text. The fixture hands a logging program to the form's environment before each test and removes
// it before the base fixture is torn down. The log itself belongs to the fixture, because
// ownership of the program is given away.
struct Clicks : TextProgramEvents {
  std::vector<AnsiString>& log;
  explicit Clicks(std::vector<AnsiString>& l) : log(l) {}
  void FireClick(int x, int y) override { log.push_back("click " + IntToText(x) + "," + IntToText(y)); }
  void FireDblClick(int x, int y) override {
    log.push_back("dbl " + IntToText(x) + "," + IntToText(y));
  }
};

// The face dialog: answers with the group text it was given, moved off to
// (0, 0) and doubled in size, or cancels.
struct FaceDialog : TCharacterToolServices {
  bool ok = true;
  // Counts cancelled openings too, which shows that the dialog was reached even when nothing
  // changed.
  int opened = 0;
  bool FaceEditor(const AnsiString&, AnsiString& text, int) override {
    ++opened;
    if (!ok) return false;
    TG g;
    g.LoadText(text, 0, 0, false, true);
    g.UpdateBox();
    // A 60 by 80 face goes back as 120 by 160 at (0, 0), so a caller that took the text over
    // unfitted would fail the place and size checks.
    g.SetBox(0, 0, g.BoxW * 2, g.BoxH * 2);
    text = g.WriteText(false, {});
    return true;
  }
};

class PaperDoubleClickTest : public EditorFormTest {
 protected:
  void SetUp() override {
    EditorFormTest::SetUp();
    SetCLikeProgram(std::make_unique<Clicks>(log));
  }
  void TearDown() override {
    // The program holds a reference to log, so it is removed while log still exists.
    SetCLikeProgram(nullptr);
    EditorFormTest::TearDown();
  }
  // The double click's second press and its release (the first click
  // selected the group).
  void DoubleClick(int x, int y) {
    form.PaperDblClick(TMouseButton::kLeft, {}, x, y);
    form.PaperMouseUp(TMouseButton::kLeft, {}, x, y);
  }
  std::vector<AnsiString> log;
};

TEST_F(PaperDoubleClickTest, AListeningProgramGetsItUnlessATutorialTargetIsAwaited) {
  // Without this flag the program gets no events, as the last click of the test shows.
  form.RunContext().CLikeEventsActive = true;
  struct Waiting : TTutorialServices {
    bool waiting = true;
    bool WaitingForTarget() const override { return waiting; }
  } recorder;
  fakes::ScopedTutorials use(recorder);
  form.PaperDoubleClick();
  EXPECT_TRUE(log.empty());
  recorder.waiting = false;
  // A double click reports the place where the button went down, DownX and DownY, while the plain
  // click below reports LastX and LastY.
  form.DownX = 30;
  form.DownY = 40;
  form.PaperDoubleClick();
  EXPECT_EQ(log, std::vector<AnsiString>{"dbl 30,40"});
  form.LastX = 7;
  form.LastY = 8;
  form.PaperClick();
  EXPECT_EQ(log.back(), "click 7,8");
  form.RunContext().CLikeEventsActive = false;
  form.PaperClick();
  EXPECT_EQ(log.size(), 2u) << "no program runs: a click does nothing";
}

TEST_F(PaperDoubleClickTest, AFaceGroupIsEditedInItsDialogAndKeepsItsPlaceAndSize) {
  FaceDialog dialog;
  fakes::ScopedCharacterTools use_dialog(dialog);
  TG& face = AddRect(200, 150, 260, 230, platform::RGB(255, 200, 150), true);
  // The group's name is what marks it as a face for the double click.
  face.GName = "Face";
  Layer().CurrentGroup = 0;
  dialog.ok = false;
  const AnsiString before = face.WriteText(false, {});
  DoubleClick(230, 190);
  EXPECT_EQ(dialog.opened, 1);
  EXPECT_EQ(Layer().Group(0)->WriteText(false, {}), before) << "cancel changes nothing";
  dialog.ok = true;
  DoubleClick(230, 190);
  EXPECT_EQ(dialog.opened, 2);
  // The group is fetched again, since the edit may have replaced the object that face refers to.
  TG& edited = *Layer().Group(0);
  edited.UpdateBox();
  EXPECT_DOUBLE_EQ(edited.BoxX, 200);
  EXPECT_DOUBLE_EQ(edited.BoxY, 150);
  EXPECT_DOUBLE_EQ(edited.BoxW, 60);
  EXPECT_DOUBLE_EQ(edited.BoxH, 80);
}

}  // namespace
}  // namespace hlxk
