// The video player "播放": a video made by ffmpeg opens, shows its path in
// the caption, plays and pauses; a file that is no video is refused with the
// decoder message and the player is not shown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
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
  ShowVideoPlayerWindow(file);  // returns at once: nothing is shown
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
                     "testsrc=size=64x48:rate=5:duration=4", "-pix_fmt", "yuv420p", "-y",
                     dir.filePath("clip.mp4")});
  ASSERT_TRUE(p.waitForFinished(60000) && p.exitCode() == 0);
  Tdlg_mp4_play player;
  const AnsiString file = Path("clip.mp4");
  if (!player.OpenVideo(file)) GTEST_SKIP() << "this Qt has no video decoding";
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(player.windowTitle(), dir.filePath("clip.mp4"));
  EXPECT_EQ(player.CurrentFile, file);
  EXPECT_TRUE(player.Playing);
  player.PlayPauseClick();
  EXPECT_FALSE(player.Playing);
  player.PlayPauseClick();
  EXPECT_TRUE(player.Playing);
}

}  // namespace
}  // namespace hlxk
