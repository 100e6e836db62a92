// The sound clipper window as the user drives it: opening sounds (the
// script of the one before saved beside it), clicking the timeline, adding
// the marks' times to the script, cutting from the cut bar, the video-merge
// caller, and what it tells when something fails.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTemporaryDir>
#include <QTimer>

#include "blockeditor/ui/block_editor_window_services.h"
#include "blockeditor/ui/program_graph_window.h"
#include "foundation/ffmpeg_test_support.h"
#include "foundation/sound_files.h"
#include "foundation/work_files.h"
#include "media/ui/sound_clipper_window.h"
#include "media/ui/video_merge_dialog.h"
#include "editor/workspace_entry.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/sound_output.h"
#include "support/fake_main_display.h"
#include "support/fake_ui_services.h"
#include "support/fake_work_folders.h"
#include "support/silent_wav.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Notes every play with its start, and the stops and releases.
struct NotedPlay {
  AnsiString file;  // empty: a stop or release
  int startMs = 0;
};
class StartNotingOutput : public platform::TSoundOutput {
 public:
  explicit StartNotingOutput(std::vector<NotedPlay>& noted) : noted_(noted) {}
  void Play(const AnsiString& file, int startMs, bool) override { noted_.push_back({file, startMs}); }
  void Stop() override { noted_.push_back({}); }
  void Release() override { noted_.push_back({}); }

 private:
  std::vector<NotedPlay>& noted_;
};

class NoWorkspaces : public TWorkspaceEntry {
 public:
  void EnterVideoProgramming() override {}
};

class SoundClipperWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    platform::InstallSoundOutputs([this](int) { return std::make_unique<StartNotingOutput>(plays); });
    window.resize(760, 520);
    window.show();
  }
  void TearDown() override {
    platform::InstallSoundOutputs({});
    FfmpegTool().ffmpegPath.clear();
  }
  AnsiString Path(const char* name) const { return platform::QPathToModel(dir.filePath(QString::fromUtf8(name))); }
  AnsiString Wav(const char* name, int ms) const {
    const AnsiString path = Path(name);
    EXPECT_TRUE(platform::WriteWholeFile(path, testing_support::SilentWav(ms)));
    return path;
  }
  static void Click(QWidget* strip, int x) {
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent e(type, QPointF(x, 10), strip->mapToGlobal(QPointF(x, 10)), Qt::LeftButton,
                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(strip, &e);
    }
  }
  AnsiString Script() const { return platform::QStringToGbk(window.Memo1->toPlainText()); }

  QTemporaryDir dir;
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  std::vector<NotedPlay> plays;
  Tdlg_play_music window;
};

TEST_F(SoundClipperWindowTest, OpeningASecondSoundSavesTheFirstOnesScript) {
  EXPECT_FALSE(window.BtPlay->isEnabled());
  EXPECT_FALSE(window.BtCut->isEnabled());
  const AnsiString a = Wav("a.wav", 3000), b = Wav("b.wav", 2000);
  testing_ffmpeg::WriteAll(dir.filePath("b.tim"), "00:01 b\r\n");
  window.OpenMedia(a);
  EXPECT_EQ(platform::QStringToGbk(window.windowTitle()), platform::DisplayPath(a));
  EXPECT_TRUE(window.BtPlay->isEnabled());
  EXPECT_TRUE(window.BtCut->isEnabled());
  window.Memo1->setPlainText(QStringLiteral("00:00 a\n00:02 aa"));
  window.OpenMedia(b);
  EXPECT_EQ(testing_ffmpeg::ReadAll(dir.filePath("a.tim")), "00:00 a\r\n00:02 aa\r\n");
  EXPECT_EQ(Script(), "00:01 b");  // b's own script is shown

  // "清空剧本" and closing: an empty script writes nothing.
  window.BtClear->click();
  window.close();
  EXPECT_EQ(testing_ffmpeg::ReadAll(dir.filePath("b.tim")), "00:01 b\r\n");

  window.show();
  window.OpenMedia(Path("gone.wav"));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "该文件可能正在播放"_gbk);
  EXPECT_TRUE(window.Clipper().CurrentFile().empty());
  EXPECT_FALSE(window.BtPlay->isEnabled());
}

TEST_F(SoundClipperWindowTest, ChosenFilesGoToTheHistoryMenuAndTheClipboard) {
  window.Clipper().LoadHistory(platform::QPathToModel(dir.path()));
  window.Reset();
  EXPECT_FALSE(window.BtHistory->isEnabled()) << "no history yet";
  const AnsiString a = Wav("a&b.wav", 1000), b = Wav("b.wav", 1000);
  ui.fileNames = {a, b};
  window.OpenClick();
  EXPECT_FALSE(window.BtHistory->isEnabled()) << "only the open file";
  window.OpenClick();
  EXPECT_TRUE(window.BtHistory->isEnabled());
  EXPECT_EQ(window.Clipper().CurrentFile(), b);
  EXPECT_EQ(testing_ffmpeg::ReadAll(dir.filePath("_play_music.ini")),
            QByteArray::fromStdString(a + "\r\n" + b + "\r\n"));
  // The menu leaves out the open file; choosing an entry opens it.
  window.BtHistory->click();
  const QList<QAction*> entries = window.HistoryMenu->actions();
  window.HistoryMenu->hide();
  ASSERT_EQ(entries.size(), 1);
  EXPECT_EQ(entries[0]->text(), dir.filePath("a&b.wav").replace("&", "&&"));
  entries[0]->trigger();
  EXPECT_EQ(window.Clipper().CurrentFile(), a);
  // The menu is made again for the file now open.
  window.BtHistory->click();
  ASSERT_EQ(window.HistoryMenu->actions().size(), 1);
  EXPECT_EQ(window.HistoryMenu->actions()[0]->text(), dir.filePath("b.wav"));
  window.HistoryMenu->hide();
  EXPECT_EQ(window.Clipper().History().Count(), 2);  // opened from the menu: not added again

  window.CopyClick();
  EXPECT_EQ(ClipboardFiles(false), a);

  // A double click in the auxiliary panel copies its line into the script.
  window.BtMemo2->click();
  EXPECT_TRUE(window.Memo2->isVisible());
  window.Memo2->setPlainText(QStringLiteral("first\nsecond"));
  window.Memo1->clear();
  const QPointF at = window.Memo2->cursorRect(QTextCursor(window.Memo2->document()->findBlockByNumber(1))).center();
  QMouseEvent dbl(QEvent::MouseButtonDblClick, at, window.Memo2->viewport()->mapToGlobal(at), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window.Memo2->viewport(), &dbl);
  EXPECT_EQ(Script(), "second\n");
}

TEST_F(SoundClipperWindowTest, TimelineClicksSeekAndTheirTimesGoToTheScript) {
  window.OpenMedia(Wav("s.wav", 10000));
  window.Memo1->clear();
  const int w = window.Timeline->width();
  const int x = 10 + (w - 20) / 2;  // half way: 5 seconds
  Click(window.Timeline, x);
  EXPECT_TRUE(window.Playing());
  ASSERT_FALSE(plays.empty());
  EXPECT_EQ(plays.back().file, Path("s.wav"));
  EXPECT_NEAR(plays.back().startMs, 5000, 10000 / (w - 20) + 1);
  window.AddMarkTimes();
  EXPECT_EQ(Script(), "00:05");

  // A second click on the mark takes it away: no times to add.
  Click(window.Timeline, x + 2);
  EXPECT_TRUE(window.Clipper().Marks.empty());
  window.AddMarkTimes();
  EXPECT_EQ(Script(), "00:05");

  // "播放" clears the marks and starts from the beginning; pausing keeps
  // the place for the next play.
  Click(window.Timeline, x);
  window.PlayClick();
  EXPECT_TRUE(window.Clipper().Marks.empty());
  EXPECT_EQ(plays.back().startMs, 0);
  window.PauseClick();
  EXPECT_FALSE(window.Playing());
  window.PauseClick();
  EXPECT_TRUE(window.Playing());

  // Dragging the cut bar's end mark plays from the new end.
  window.CutClick();  // 1 .. 8 seconds
  const int cw = window.CutBar->width();
  const auto press = [&](QEvent::Type type, int px) {
    QMouseEvent e(type, QPointF(px, 20), window.CutBar->mapToGlobal(QPointF(px, 20)), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.CutBar, &e);
  };
  press(QEvent::MouseButtonPress, window.Clipper().CutMarkX(8, cw));
  press(QEvent::MouseMove, window.Clipper().CutMarkX(6, cw));
  press(QEvent::MouseButtonRelease, window.Clipper().CutMarkX(6, cw));
  EXPECT_EQ(window.Clipper().CutStart, 1);
  EXPECT_EQ(window.Clipper().CutEnd, 6);
  EXPECT_EQ(plays.back().startMs, 6000);
  window.CancelCut();
  EXPECT_TRUE(window.PnCut->isHidden());
  EXPECT_EQ(window.PlayStartMs(), 0);
  EXPECT_TRUE(plays.back().file.empty());  // the file let go
}

TEST_F(SoundClipperWindowTest, ConfirmedCutOpensTheCutAndReturnsWhenAsked) {
  if (!testing_ffmpeg::HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
  const AnsiString source = Wav("song.wav", 8000);
  window.OpenMedia(source);
  window.TrimTail(10);  // longer than the sound: all of it
  EXPECT_FALSE(window.PnCut->isHidden());
  EXPECT_TRUE(window.PnTools->isHidden());
  EXPECT_EQ(window.Clipper().CutStart, 0);
  EXPECT_EQ(window.Clipper().CutEnd, 8);
  window.CutClick();
  EXPECT_EQ(window.Clipper().CutStart, 1);
  EXPECT_EQ(window.Clipper().CutEnd, 6);

  window.ReturnAfterCut = true;
  window.ConfirmCut();
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(window.Clipper().CurrentFile(), Path("song1.wav"));
  EXPECT_EQ(platform::QStringToGbk(window.windowTitle()), platform::DisplayPath(Path("song1.wav")));
  EXPECT_TRUE(window.PnCut->isHidden());
  EXPECT_EQ(window.result(), 6);
  EXPECT_EQ(window.PlayStartMs(), 0);
}

TEST_F(SoundClipperWindowTest, VideoMergeCallerGetsTheCutOrNothingOpens) {
  if (!testing_ffmpeg::HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
  const AnsiString source = Wav("part.wav", 4000);
  window.SetContext("video_merge");
  EXPECT_FALSE(window.BtCopy->isEnabled());
  window.OpenMedia(source);
  window.CutClick();
  // The merge window is gone: the cut is made, the source stays open.
  window.ConfirmCut();
  EXPECT_TRUE(platform::FileExists(Path("part1.wav")));
  EXPECT_EQ(window.Clipper().CurrentFile(), source);

  // With the merge window made, its entry of the source becomes the cut.
  fakes::FakeWorkFolders folders(platform::QPathToModel(dir.path()));
  fakes::FakeMainDisplay display;
  NoWorkspaces workspaces;
  Tdlg_video_merge& merge = VideoMergeWindow({folders, display, workspaces}, nullptr);
  merge.Model().Entries = TStringList(source + "\t00:00:03.00\r\nother.wav\t\r\n");
  window.ConfirmCut();
  EXPECT_EQ(TVideoMerge::EntryPath(merge.Model().Entries[0]), Path("part2.wav"));
  EXPECT_EQ(TVideoMerge::EntryPath(merge.Model().Entries[1]), "other.wav");
  delete &merge;
  EXPECT_EQ(window.Clipper().CurrentFile(), Path("part2.wav"));
  window.SetContext({});
  EXPECT_TRUE(window.BtCopy->isEnabled());
}

TEST_F(SoundClipperWindowTest, ScriptBecomesABlockProgramOverTheSound) {
  auto editor = InstallBlockEditorWindow();
  const AnsiString song = Wav("song.wav", 6000);
  window.OpenMedia(song);
  window.Memo1->setPlainText(Q("00:00 第一句\n00:04 第二句"_gbk));
  window.MakeProgram();
  EXPECT_FALSE(window.isVisible());
  const TStringList& lines = editor->Window().Model.ProgramLines;
  UninstallBlockEditorWindow();
  ASSERT_GE(lines.Count(), 3);
  EXPECT_EQ(lines[0].rfind("背景音=文件名:\""_gbk + song + "\"", 0), 0u) << lines[0];
  std::vector<AnsiString> subtitles;
  for (const AnsiString& line : lines)
    if (line.rfind("字幕="_gbk, 0) == 0) subtitles.push_back(line);
  // The words from 0 on keep in step with the sound: no blank before them.
  ASSERT_EQ(subtitles.size(), 2u);
  EXPECT_EQ(subtitles[0].rfind("字幕=秒数:4,字幕:第一句,"_gbk, 0), 0u) << subtitles[0];
  EXPECT_EQ(subtitles[1].rfind("字幕=秒数:3,字幕:第二句,"_gbk, 0), 0u) << subtitles[1];
}

TEST_F(SoundClipperWindowTest, FailuresAreTold) {
  testing_ffmpeg::RecordingExecutor executor;
  executor.succeed = false;
  testing_ffmpeg::ExecutorScope use(&executor);
  testing_ffmpeg::UseStandInFfmpeg(dir.filePath("ffmpeg"));
  window.OpenMedia(Wav("s.wav", 5000));
  window.CutClick();
  window.ConfirmCut();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "很遗憾，没有剪辑成功!"_gbk);
  EXPECT_EQ(ui.messages[0].caption, "提示"_gbk);
  EXPECT_FALSE(window.PnCut->isHidden());  // the selection stays for another try
  EXPECT_EQ(window.Clipper().CurrentFile(), Path("s.wav"));

  // A video whose sound cannot be taken out opens nothing.
  testing_ffmpeg::WriteAll(dir.filePath("v.mp4"), "not a video");
  window.OpenMedia(Path("v.mp4"));
  EXPECT_TRUE(window.VideoTimer.isActive());
  window.ConvertPendingVideo();
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[1].text, "该文件可能正在播放"_gbk);

  window.Memo1->clear();
  window.MakeProgram();
  ASSERT_EQ(ui.messages.size(), 3u);
  EXPECT_EQ(ui.messages[2].text, "没有内容!"_gbk);
}

}  // namespace
}  // namespace hlxk
