// The speaker chooser: its list, its answers, and its place.
#include "media/ui/speaker_chooser.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "foundation/program_switches.h"
#include "foundation/work_files.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Queues the key on a zero timer, so it must be called before ChooseSpeakerAt: the key is
// delivered once events run inside that call, and it is what ends the wait.
void PressWhenShown(Qt::Key key) {
  QTimer::singleShot(0, [key] {
    // Fetched when the timer fires, so queuing a key does not touch the chooser ahead of
    // ChooseSpeakerAt.
    Tdlg_sel_man& chooser = SpeakerChooser();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&chooser, &press);
  });
}

TEST(SpeakerChooserTest, EnterTakesTheSelectedFigureEscCancelsAndThePlaceIsKept) {
  fakes::ScopedSwitchesReset switches;
  QTemporaryDir dir;
  const AnsiString work = platform::QPathToModel(dir.path());
  ASSERT_TRUE(SaveTextFile(platform::JoinPath(work, "兔子.sc"_gbk), "G\r\nU=1\r\nKG=\r\nUEnd\r\nGEnd\r\n"));
  ASSERT_TRUE(SaveTextFile(platform::JoinPath(work, "Cat.sc"), "G\r\nU=1\r\nKG=\r\nUEnd\r\nGEnd\r\n"));
  ProgramWorkFolder = work;
  // With no user folder, only the two figures just written can fill the list.
  UserResourceFolder.clear();

  PressWhenShown(Qt::Key_Return);
  EXPECT_EQ(ChooseSpeakerAt(40, 60), 1);
  Tdlg_sel_man& chooser = SpeakerChooser();
  EXPECT_EQ(chooser.windowTitle(), Q("选择说话人"_gbk));
  ASSERT_EQ(chooser.ListBox1->count(), 2);
  EXPECT_EQ(chooser.GetSpeakerName(), "Cat") << "the first row is selected";
  const QPoint placed = chooser.pos();

  // Cat holds row 0, so row 1 is the rabbit; Escape must answer 2 without undoing this choice.
  chooser.ListBox1->setCurrentRow(1);
  PressWhenShown(Qt::Key_Escape);
  EXPECT_EQ(ChooseSpeakerAt(300, 300), 2);
  EXPECT_EQ(chooser.pos(), placed) << "placed only when first made";
  EXPECT_EQ(chooser.GetSpeakerName(), "兔子"_gbk) << "the selection stays";

  // A new figure appears after "刷新(&R)", not before.
  ASSERT_TRUE(SaveTextFile(platform::JoinPath(work, "狗.sc"_gbk), "G\r\nU=1\r\nKG=\r\nUEnd\r\nGEnd\r\n"));
  // Three files are on disk now, but asking again for the same folders keeps the two rows already
  // read; RefreshClick reads the folder anew.
  chooser.RefreshList(ProgramWorkFolder, UserResourceFolder);
  EXPECT_EQ(chooser.ListBox1->count(), 2);
  chooser.RefreshClick();
  EXPECT_EQ(chooser.ListBox1->count(), 3);
  chooser.ListBox1->clearSelection();
  chooser.ListBox1->setCurrentRow(-1);
  EXPECT_EQ(chooser.GetSpeakerName(), "");
}

}  // namespace
}  // namespace hlxk
