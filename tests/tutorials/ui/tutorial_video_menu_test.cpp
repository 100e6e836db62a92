// The tutor window's video items: shown only while the tutorial editor
// exists, the settings they write into the editor's tutorial, the clips they
// delete, a whole recording started from the menu, the double click that
// stops one, and the editor's single-step recording.
#include "tutorials/ui/tutorial_video_menu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QUrl>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QTemporaryDir>

#include "foundation/program_switches.h"
#include "foundation/ui/desktop_opener.h"
#include "foundation/work_files.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "support/fake_main_display.h"
#include "support/fake_open_document.h"
#include "support/fake_tutorial_player.h"
#include "support/fake_ui_services.h"
#include "support/fake_work_folders.h"
#include "support/video_facts.h"
#include "tutorials/teach_control.h"
#include "tutorials/tutorial_state.h"
#include "tutorials/ui/teach_edit_hook.h"
#include "tutorials/ui/teach_edit_window.h"
#include "tutorials/ui/tutor_window.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Shared setup for the video menu tests: a real player, editor holder and tutor window over fake
// services, with files kept in a temporary folder. Recordings really run, and their clips and
// settings are then read back from disk and from the editor's model.
class TutorialVideoMenuTest : public ::testing::Test {
 protected:
  TutorialVideoMenuTest() {
    folders.program = platform::QPathToModel(dir.path());
    folders.temp = folders.program + "\\temp";
    folders.work = folders.program + "\\work";
    platform::ForceDirectories(folders.temp);
    platform::ForceDirectories(folders.work);
    editors.AttachPlayer(&player);
    teacher.AttachVideoRecording(editors, display, folders);
  }
  // The body runs before any member is destroyed, so a recording left going by a test that
  // returned early ends while the window, player and folders still exist.
  ~TutorialVideoMenuTest() override { EndTutorialRecording(); }

  // The menu as it opens.
  QMenu* Menu() {
    // Emitting the signal runs the handlers that prepare the items without putting a popup on the
    // screen. Visibility, check marks and enabled states are settled here, so tests call this
    // again after each change.
    Q_EMIT teacher.PopupMenu1()->aboutToShow();
    return teacher.PopupMenu1();
  }
  // The whole caption must match, mnemonic included, as in "关闭(&C)". The result is null when
  // nothing matches, and most callers use it unchecked.
  static QAction* Item(QMenu* menu, const char* text) {
    for (QAction* a : menu->actions())
      if (a->text() == QString::fromUtf8(text)) return a;
    return nullptr;
  }
  // Only the parent menu's aboutToShow is emitted, so the submenu's check marks have to be right
  // without a signal of its own.
  QAction* SubItem(const char* menu, const char* text) { return Item(Item(Menu(), menu)->menu(), text); }
  // The editor with a saved tutorial of these steps, the first row selected.
  Tdlg_teach_edit& EditorWith(std::initializer_list<const char*> lines) {
    // Asking for the editor brings it into being; until a test calls this helper the video items
    // stay hidden.
    Tdlg_teach_edit& editor = *editors.Editor();
    TStringList steps;
    for (const char* line : lines) steps.Add(platform::Utf8ToGbk(line));
    editor.Model().SetSteps(steps);
    // Expected values hang on this number: 低速 is the speed item checked at 500, and two steps of
    // 500 ms make the one-second film of the whole recording.
    editor.Model().Settings().speed = 500;
    editor.Model().Settings().showUrlAtEnd = false;
    EXPECT_TRUE(editor.Model().Save(Tutorial(), {}).ok);
    editor.Model().Select(0);
    editor.show();
    return editor;
  }
  AnsiString Tutorial() const { return platform::JoinPath(folders.program, "lesson.tch"); }
  // The folder depends on both the temp path and the tutorial's path. Tests get the folder itself
  // by taking the directory of any name in it, such as "x".
  AnsiString Capture(const char* name) const {
    return platform::JoinPath(TutorialCaptureFolder(folders.temp, Tutorial()), name);
  }
  TTutorialVideoRecorder& Recorder() { return teacher.VideoMenu()->Recorder(); }

  // Declaration order matters from here on. The directory comes first so that it is removed last,
  // and the tutor window comes last so that it goes before the control, player and pointer it was
  // given.
  QTemporaryDir dir;
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  fakes::FakeWorkFolders folders;
  fakes::FakeOpenDocument document;
  fakes::FakeMainDisplay display{&document.doc};
  fakes::FakeHost host;
  fakes::FakeWindows windows;
  fakes::FakeVoice voice;
  fakes::FakeTargets targets;
  fakes::FakePointer pointer;
  TTutorialPlayer player{host, display, document, folders, windows, voice};
  TTeachControl control{player, targets};
  QMainWindow main;
  TTeachEditRecorder editors{folders, display, &main};
  Tdlg_teacher teacher{control, player, pointer};
};

TEST_F(TutorialVideoMenuTest, TheItemsShowOnlyWhileTheEditorExists) {
  QAction* whole = Item(Menu(), "全部生成视频-无语音");
  ASSERT_NE(whole, nullptr);
  EXPECT_FALSE(whole->isVisible());
  EditorWith({"voice=一"});
  // Opened a second time because the editor now exists and the items' visibility is settled on
  // opening.
  Menu();
  QStringList shown;
  for (QAction* a : teacher.PopupMenu1()->actions())
    if (a->isVisible() && !a->isSeparator()) shown << a->text();
  // Between "显示封面" and "关闭(&C)"; the paste item only with a file on the
  // clipboard.
  const QStringList video = {"全部生成视频-有语音", "全部生成视频-无语音", "单行生成视频-有语音", "单行生成视频-无语音",
                             "重新合并视频-有语音", "重新合并视频-无语音", "背景音乐-无语音",     "视频速度-无语音",
                             "视频字幕颜色",        "删除所选行的视频",    "删除所选行以下视频", "打开视频临时文件夹"};
  const qsizetype cover = shown.indexOf("显示封面");
  // Without this check a missing cover item would give -1, and the comparison below would silently
  // start at entry 0.
  ASSERT_GE(cover, 0);
  // Takes as many entries as the list has, so a missing, extra or reordered item among them fails.
  EXPECT_EQ(shown.mid(cover + 1, video.size()), video);
  EXPECT_EQ(shown.last(), "关闭(&C)");
}

TEST_F(TutorialVideoMenuTest, TheSettingsItemsWriteTheEditorsTutorial) {
  Tdlg_teach_edit& editor = EditorWith({"voice=一"});
  // A reference, not a copy: each expectation below reads what the last triggered item wrote.
  const TTutorialSettings& settings = editor.Model().Settings();
  EXPECT_TRUE(SubItem("视频速度-无语音", "低速")->isChecked());
  SubItem("视频速度-无语音", "高速")->trigger();
  EXPECT_EQ(settings.speed, 1500);
  EXPECT_TRUE(editor.Model().Modified());
  EXPECT_TRUE(SubItem("视频速度-无语音", "高速")->isChecked());

  EXPECT_TRUE(SubItem("视频字幕颜色", "蓝色")->isChecked()) << "blue on white at first";
  SubItem("视频字幕颜色", "绿色")->trigger();
  EXPECT_EQ(settings.captionColour, 0x008000);
  EXPECT_EQ(settings.captionOutline, 0xFFFFFF);
  SubItem("视频字幕颜色", "黄色")->trigger();
  // The low byte is red: 0x00FFFF is red FF, green FF, blue 00, hence yellow. Read as RGB it would
  // be cyan.
  EXPECT_EQ(settings.captionColour, 0x00FFFF);
  EXPECT_EQ(settings.captionOutline, 0x000000);
  EXPECT_TRUE(SubItem("视频字幕颜色", "黄色")->isChecked());

  // The music: chosen (checked while set), chosen again to take it away.
  ui.fileNames.push_back(platform::JoinPath(folders.program, "music.mp3"));
  Item(Menu(), "背景音乐-无语音")->trigger();
  EXPECT_EQ(settings.backgroundMusic, platform::JoinPath(folders.program, "music.mp3"));
  EXPECT_TRUE(Item(Menu(), "背景音乐-无语音")->isChecked());
  // No further file name is queued for this trigger, since a track already set is taken away.
  Item(Menu(), "背景音乐-无语音")->trigger();
  EXPECT_TRUE(settings.backgroundMusic.empty());
  EXPECT_FALSE(Item(Menu(), "背景音乐-无语音")->isChecked());

  // "粘贴背景音乐-无语音" shows while the clipboard holds a file, and takes it.
  const AnsiString copied = platform::JoinPath(folders.program, "copied.m4a");
  ASSERT_TRUE(platform::WriteWholeFile(copied, "x").ok);
  // Plain text first, so that the item is seen to need a file and not just a clipboard that holds
  // something.
  QGuiApplication::clipboard()->setText("no file");
  EXPECT_FALSE(Item(Menu(), "粘贴背景音乐-无语音")->isVisible());
  ASSERT_TRUE(SetClipboardFile(copied));
  ASSERT_TRUE(Item(Menu(), "粘贴背景音乐-无语音")->isVisible());
  Item(Menu(), "粘贴背景音乐-无语音")->trigger();
  EXPECT_EQ(settings.backgroundMusic, copied);
  // The clipboard is shared by the whole process; a file left on it would show the paste item in
  // other tests.
  QGuiApplication::clipboard()->clear();
}

TEST_F(TutorialVideoMenuTest, TheDeleteItemsTakeTheSelectedRowsClips) {
  Tdlg_teach_edit& editor = EditorWith({"voice=一", "voice=二", "voice=三", "voice=四"});
  platform::ForceDirectories(Capture("bmp"));
  // Clips are numbered from 1 and rows from 0, so row 0 owns 1.mp4 and row 2 owns 3.mp4.
  for (const char* clip : {"1.mp4", "2.mp4", "3.mp4", "4.mp4"}) ASSERT_TRUE(platform::WriteWholeFile(Capture(clip), "x").ok);
  ASSERT_TRUE(WriteRecordedStepCount(platform::ExtractFileDir(Capture("x")), 4));
  editor.Model().Select(0);
  Item(Menu(), "删除所选行的视频")->trigger();
  EXPECT_FALSE(platform::FileExists(Capture("1.mp4")));
  EXPECT_TRUE(platform::FileExists(Capture("2.mp4")));
  editor.Model().Select(2);
  Item(Menu(), "删除所选行以下视频")->trigger();
  EXPECT_TRUE(platform::FileExists(Capture("2.mp4")));
  EXPECT_FALSE(platform::FileExists(Capture("3.mp4")) || platform::FileExists(Capture("4.mp4")));
  // The count follows the selected row, 2 + 1 = 3. It is not the number of clips left, which is
  // one.
  EXPECT_EQ(RecordedStepCount(platform::ExtractFileDir(Capture("x"))), 3);

  // "打开视频临时文件夹" hands the capture folder to the file manager.
  std::vector<QUrl> opened;
  SetDesktopOpener([&](const QUrl& url) {
    opened.push_back(url);
    return true;
  });
  Item(Menu(), "打开视频临时文件夹")->trigger();
  // Reset before the assertion, which may return early: the opener is global and its lambda refers
  // to the local vector.
  SetDesktopOpener({});
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], QUrl::fromLocalFile(platform::ModelToQPath(platform::ExtractFileDir(Capture("x")))));
}

TEST_F(TutorialVideoMenuTest, AWholeRecordingFromTheMenuAndTheDoubleClickThatStopsOne) {
  if (!testing_support::HaveFfprobe()) GTEST_SKIP() << "no ffmpeg";
  Tdlg_teach_edit& editor = EditorWith({"voice=一", "voice=二"});
  // Queued before the start, because the question comes up while the ticks below finish the
  // recording.
  ui.answers.push_back(platform::kIdNo);  // "生成完毕,压缩码？"
  Item(Menu(), "全部生成视频-无语音")->trigger();
  EXPECT_TRUE(Recorder().Recording());
  EXPECT_TRUE(Recorder().CaptureTimer().isActive()) << "Timer_CaptureScreen runs the steps";
  EXPECT_TRUE(editor.isHidden()) << "the editor makes way";
  EXPECT_TRUE(teacher.Label1()->isHidden());
  EXPECT_FALSE(Item(Menu(), "全部生成视频-有语音")->isEnabled()) << "nothing else starts meanwhile";
  EXPECT_FALSE(Item(Menu(), "重听(&R)")->isEnabled()) << "the recording runs the steps";
  EXPECT_TRUE(Item(Menu(), "关闭(&C)")->isEnabled());
  // Ticks are made by hand instead of waiting for the timer. The limit of ten keeps a recording
  // that never ends from hanging the test.
  for (int ticks = 0; Recorder().Recording() && ticks < 10; ++ticks) Recorder().CaptureTick();
  EXPECT_FALSE(Recorder().Recording());
  EXPECT_FALSE(editor.isHidden());
  EXPECT_FALSE(teacher.Label1()->isHidden());
  EXPECT_TRUE(Item(Menu(), "重听(&R)")->isEnabled());
  EXPECT_TRUE(teacher.VideoMenu()->PBar()->isHidden());
  const testing_support::TVideoFacts facts =
      testing_support::VideoFactsOf(platform::ModelToQPath(platform::JoinPath(folders.program, "lesson.mp4")));
  EXPECT_NEAR(facts.seconds, 1.0, 0.25) << facts;

  // A double click stops a recording between two steps.
  platform::WriteWholeFile(Capture("count.txt"), "0");
  // The first run left both clips behind; unless they go, the checks on 1.mp4 and 2.mp4 below
  // would say nothing about this run.
  for (const char* clip : {"1.mp4", "2.mp4"}) QFile::remove(platform::ModelToQPath(Capture(clip)));
  ui.answers.push_back(platform::kIdNo);  // "删除已生成的临时视频吗？"
  Item(Menu(), "全部生成视频-无语音")->trigger();
  Recorder().CaptureTick();
  QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(20, 20), QPointF(20, 20), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  // sendEvent delivers the click before it returns, so the stop can be checked at once and the
  // event may live on the stack.
  QCoreApplication::sendEvent(&teacher, &click);
  EXPECT_FALSE(Recorder().Recording());
  EXPECT_FALSE(Recorder().CaptureTimer().isActive());
  EXPECT_FALSE(editor.isHidden());
  EXPECT_TRUE(platform::FileExists(Capture("1.mp4")));
  EXPECT_FALSE(platform::FileExists(Capture("2.mp4"))) << "the step after the click is not recorded";
  EXPECT_FALSE(teacher.Continuous()) << "the double click does not start continuous mode";
}

TEST_F(TutorialVideoMenuTest, TheEditorsSingleStepRecordsItsSelectedRow) {
  if (!testing_support::HaveFfprobe()) GTEST_SKIP() << "no ffmpeg";
  Tdlg_teach_edit& editor = EditorWith({"voice=一", "voice=二", "voice=三"});
  editor.Model().Select(1);
  // The clip is complete when this returns; no ticks are needed, unlike the whole recording.
  EXPECT_TRUE(teacher.RecordSelectedStepVideo());
  EXPECT_FALSE(platform::FileExists(Capture("1.mp4")));
  const testing_support::TVideoFacts facts = testing_support::VideoFactsOf(platform::ModelToQPath(Capture("2.mp4")));
  // A spoken step whose sentence gave no sound: the one-second silence
  // (longer than the step time), then the half-second pause.
  EXPECT_NEAR(facts.seconds, 1.7, 0.25) << facts;
  EXPECT_EQ(facts.soundStreams, 1);
  // Row 1 is step 2, so the count becomes 2 although 1.mp4 was never recorded.
  EXPECT_EQ(RecordedStepCount(platform::ExtractFileDir(Capture("x"))), 2);
  EXPECT_FALSE(editor.isHidden());
}

}  // namespace
}  // namespace hlxk
