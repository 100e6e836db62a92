// The video player "播放": a video made by ffmpeg opens, shows its path in
// the caption, plays and pauses; a file that is no video is refused with the
// decoder message and the player is not shown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QProcess>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include "media/ui/video_module/video_player_window.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class VideoPlayerWindowTest : public ::testing::Test {
 protected:
  AnsiString Path(const char* name) const { return platform::QPathToModel(dir.filePath(name)); }
  QTemporaryDir dir;
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
};

TEST_F(VideoPlayerWindowTest, AFileThatIsNoVideoIsRefusedWithTheDecoderMessage) {
  const AnsiString file = Path("not_a_video.mp4");
  ASSERT_TRUE(platform::WriteWholeFile(file, "this is text, not a video").ok);
  const TVideoPlayOutcome outcome = PlayVideoWindow({file, {}, {}});  // returns at once: nothing is shown
  EXPECT_FALSE(outcome.opened);
  ASSERT_NE(VideoPlayerWindow(), nullptr);
  EXPECT_FALSE(VideoPlayerWindow()->isVisible());
  EXPECT_TRUE(VideoPlayerWindow()->PnT()->isVisibleTo(VideoPlayerWindow())) << "the top bar is made visible";
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "您的电脑里缺少视频解码程序，可以从网上下载一个叫LAV filters的。"_gbk);
  EXPECT_EQ(ui.messages[0].caption, "提示"_gbk);
  EXPECT_FALSE(VideoPlayerWindow()->OpenVideo(Path("missing.mp4")));
}

TEST_F(VideoPlayerWindowTest, AVideoOpensPlaysAndPauses) {
  if (QStandardPaths::findExecutable("ffmpeg").isEmpty()) GTEST_SKIP() << "ffmpeg is not installed";
  QProcess p;
  p.start("ffmpeg", {"-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                     "testsrc=size=64x48:rate=5:duration=4", "-f", "lavfi", "-i", "sine=frequency=440:duration=4",
                     "-pix_fmt", "yuv420p", "-shortest", "-y",
                     dir.filePath("clip.mp4")});
  ASSERT_TRUE(p.waitForFinished(60000) && p.exitCode() == 0);
  Tdlg_mp4_play player;
  const AnsiString file = Path("clip.mp4");
  if (!player.OpenVideo(file)) GTEST_SKIP() << "this Qt has no video decoding";
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(player.windowTitle(), dir.filePath("clip.mp4"));
  EXPECT_EQ(player.CurrentFile, file);
  EXPECT_TRUE(player.Playing);
  // It plays on with its sound, a sound device or none.
  QElapsedTimer played;
  played.start();
  while (played.elapsed() < 1500) QApplication::processEvents(QEventLoop::AllEvents, 50);
  player.PlayPauseClick();
  EXPECT_FALSE(player.Playing);
  player.PlayPauseClick();
  EXPECT_TRUE(player.Playing);

  // A folder named in Chinese, as the user's own folders are.
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("我的资源")));
  ASSERT_TRUE(QFile::copy(dir.filePath("clip.mp4"), dir.filePath(QStringLiteral("我的资源/片段.mp4"))));
  EXPECT_TRUE(player.OpenVideo(platform::QPathToModel(dir.filePath(QStringLiteral("我的资源/片段.mp4")))));
  EXPECT_TRUE(ui.messages.empty());
}

// "尺寸裁剪" takes a video of 30 seconds at most; the trim refuses equal
// start and length texts before anything runs.
TEST_F(VideoPlayerWindowTest, SizeCropTakesShortVideosAndTrimRefusesEqualTexts) {
  Tdlg_mp4_play player;
  player.DurationSeconds = 31;
  player.SizeCropClick();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "文件太长，先分割成30秒小片段再裁剪。"_gbk);
  EXPECT_NE(player.result(), 6);
  player.DurationSeconds = 30;
  player.SizeCropClick();
  EXPECT_EQ(player.result(), 6);
  EXPECT_EQ(ui.messages.size(), 1u);

  player.EdBg->setText(QStringLiteral("00:00:10"));
  player.EdEd->setText(QStringLiteral("00:00:10"));
  player.TrimPieces();
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[1].text, "起止时间不能一样！"_gbk);
  EXPECT_EQ(player.PageCount, 0) << "nothing was trimmed";
}

// A 3-second clip trimmed in the window: the piece is shown and becomes the
// first cut file; the next trim cuts the piece shown, and the browser page
// names the shown file.
TEST_F(VideoPlayerWindowTest, ATrimShowsItsLastPieceAndKeepsTheFirst) {
  if (QStandardPaths::findExecutable("ffmpeg").isEmpty()) GTEST_SKIP() << "ffmpeg is not installed";
  QProcess p;
  p.start("ffmpeg", {"-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                     "testsrc=size=64x48:rate=5:duration=3", "-pix_fmt", "yuv420p", "-y",
                     dir.filePath("clip.mp4")});
  ASSERT_TRUE(p.waitForFinished(60000) && p.exitCode() == 0);
  Tdlg_mp4_play player;
  player.SetFolders(platform::QPathToModel(dir.path()), Path("temp"));
  const AnsiString file = Path("clip.mp4");
  if (!player.OpenVideo(file)) GTEST_SKIP() << "this Qt has no video decoding";
  EXPECT_EQ(platform::QStringToGbk(player.PnT_Size->text()), "64x48");
  EXPECT_EQ(player.DurationSeconds, 3);
  player.EdBg->setText(QStringLiteral("00:00:01"));
  player.EdEd->setText(QStringLiteral("00:00:01"));
  player.EdBg->setText(QStringLiteral("00:00:00"));
  player.EdNum->setValue(2);
  player.TrimPieces();
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(player.FirstCutFile, Path("clip_cut_1.mp4"));
  EXPECT_EQ(player.ShownFile, Path("clip_cut_2.mp4"));
  EXPECT_EQ(player.windowTitle(), dir.filePath("clip_cut_2.mp4"));
  EXPECT_EQ(player.CurrentFile, file) << "the opened file stays the one replayed";
  EXPECT_EQ(player.PageCount, 1);

  player.EdNum->setValue(1);
  player.TrimPieces();
  EXPECT_EQ(player.FirstCutFile, Path("clip_cut_2_cut_1.mp4")) << "a second trim cuts the piece shown";
  const AnsiString page = player.WritePlayPage();
  EXPECT_EQ(page, Path("temp/_ie_tmp_play2.htm"));
  QFile written(platform::ModelToQPath(page));
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_TRUE(written.readAll().contains("clip_cut_2_cut_1.mp4\" height"));
}

}  // namespace
}  // namespace hlxk
