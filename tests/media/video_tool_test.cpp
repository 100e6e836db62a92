// The video tool window's model on small ffmpeg-made clips: opening with
// the probe, the preview page, and the operations' outputs, which never
// replace a file of the user's unasked.
#include "media/video_tool.h"

#include <gtest/gtest.h>

#include "editor/scoped_data_folder.h"
#include "foundation/command_runner.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/ffmpeg_test_support.h"
#include "foundation/sound_files.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Each line holds path, length and size, parted by tabs, with the newest line last. The page is
// built from the end, and the order is checked by comparing where each name is found in the text.
TEST(VideoToolPage, NewestFirstFittedAndEscaped) {
  TStringList lines;
  lines.Add("C:\\hlxk\\v\\a.mp4\t00:00:03\t640x480");
  lines.Add("C:\\hlxk\\v\\a.gif\t-gif-\t-gif-");
  lines.Add("C:\\hlxk\\v\\<b>&.wav\t00:00:01\t");
  const AnsiString page = TVideoTool::PreviewPageText(lines, 400);
  const size_t sound = page.find("&lt;b&gt;&amp;.wav"), gif = page.find("<img src="), video = page.find("a.mp4");
  ASSERT_NE(sound, AnsiString::npos) << "names are escaped for the page";
  ASSERT_NE(gif, AnsiString::npos);
  ASSERT_NE(video, AnsiString::npos);
  EXPECT_LT(sound, gif);
  EXPECT_LT(gif, video) << "the newest line comes first";
  EXPECT_EQ(page.find("<b>"), AnsiString::npos);
  EXPECT_NE(page.find("height=\"50\" width=\"200\""), AnsiString::npos) << "no size: half the browser wide, 50 high";
  // Half of the 400 wide browser is 200, and 640 x 480 brought to that width is 150 high.
  EXPECT_NE(page.find("height=\"150\" width=\"200\""), AnsiString::npos) << "640x480 fitted into 200 x 200";
  EXPECT_NE(page.find("<p>时长:00:00:03尺寸:640x480</p>"_gbk), AnsiString::npos);
  const std::string end = "</body>\r\n</html>\r\n";
  EXPECT_EQ(page.substr(page.size() - end.size()), end);
}

class VideoToolTest : public ::testing::Test {
 protected:
  // A skip in SetUp also skips the test body. The clips are made anew for each test: three seconds
  // of 32 x 24 pictures with a tone, and two seconds of tone alone.
  void SetUp() override {
    if (!testing_ffmpeg::HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
    ASSERT_TRUE(home.Valid());
    program = platform::ProgramFolderModelPath();
    work = program + "\\clips";
    platform::ForceDirectories(work);
    Make("a.mp4", {"-f", "lavfi", "-i", "testsrc=size=32x24:rate=10", "-f", "lavfi", "-i",
                   "sine=frequency=440:sample_rate=22050", "-t", "3", "-vcodec", "mpeg4", "-acodec", "aac"});
    Make("s.wav", {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=22050", "-t", "2"});
  }
  // Any text from MakeClip counts as a failure; an empty one means the clip was made.
  void Make(const char* name, std::initializer_list<std::string_view> args) {
    ASSERT_EQ(testing_ffmpeg::MakeClip(program, work + "\\" + name, args), "");
  }
  AnsiString At(const char* name) const { return work + "\\" + name; }
  // The data folder is declared first, so it is set up before the other members and removed after
  // them.
  testing_support::ScopedDataFolder home;
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  AnsiString program, work;
};

TEST_F(VideoToolTest, OpeningReadsTheSizeOrSaysTheFileIsUnreadable) {
  TVideoTool tool(program, program + "\\temp");
  ASSERT_TRUE(tool.OpenFile(At("a.mp4")));
  EXPECT_EQ(tool.VideoWidth, 32);
  EXPECT_EQ(tool.VideoHeight, 24);
  // The line has the form the preview page takes: path, length and size with tabs between.
  EXPECT_EQ(tool.SourceLine, At("a.mp4") + "\t00:00:03\t32x24");
  ASSERT_TRUE(platform::WriteWholeFile(At("x.mp4"), "no video").ok);
  EXPECT_FALSE(tool.OpenFile(At("x.mp4")));
  EXPECT_EQ(ui.messages.back().text,
            "没有正常读取文件信息，检查是否是不规范的文件名，如文件名中有汉字、标点符号等。"_gbk);
}

TEST_F(VideoToolTest, CutsAreNumberedAndEqualTextsRefused) {
  TVideoTool tool(program, program + "\\temp");
  ASSERT_TRUE(tool.OpenFile(At("a.mp4")));
  // Equal texts are refused with a message and give an empty name. No number is used up, as the
  // next cut is still a1.
  EXPECT_TRUE(tool.Cut("00:00:01", "00:00:01").empty());
  EXPECT_EQ(ui.messages.back().text, "起止时间不能一样！"_gbk);
  EXPECT_EQ(tool.Cut("00:00:00", "00:00:01"), At("a1.mp4"));
  // The source stays a.mp4, so the number goes up from the cut that already exists, not from the
  // name of the last result.
  EXPECT_EQ(tool.Cut("00:00:01", "00:00:01.5"), At("a2.mp4"));
  EXPECT_TRUE(platform::FileExists(At("a1.mp4")) && platform::FileExists(At("a2.mp4")));
  ASSERT_TRUE(tool.OpenFile(At("s.wav")));
  ASSERT_EQ(tool.Cut("00:00:00", "00:00:01"), At("s1.wav"));
  EXPECT_NEAR(WavDurationMs(At("s1.wav")), 1000, 100) << "a sound is cut by stream copy";
}

// The player's length trim: consecutive pieces that stop at the video's end
// and at the first piece that was not made; a count below 1 makes one.
TEST_F(VideoToolTest, PlayerTrimsConsecutivePiecesUpToTheEnd) {
  // The clip is 50 seconds long, which is also the length handed to TrimVideoPieces below.
  Make("long.mp4", {"-f", "lavfi", "-i", "testsrc=size=32x24:rate=5", "-t", "50", "-vcodec", "mpeg4"});
  const AnsiString video = At("long.mp4");
  // This file is a marker: it must outlive the call, which shows that no third piece was started.
  ASSERT_TRUE(platform::WriteWholeFile(At("long_cut_3.mp4"), "an old third piece").ok);
  // The second time is the length of a piece, not its end: the pieces run from 10 to 30 and from
  // 30 to 50, and the third would start at 50, where the video ends.
  TVideoTrimRequest request{"00:00:10", "00:00:20", 3};
  const TVideoTrimPieces pieces = TrimVideoPieces(program, video, request, 50);
  EXPECT_EQ(pieces.made, 2);
  EXPECT_EQ(pieces.first, At("long_cut_1.mp4"));
  EXPECT_EQ(pieces.last, At("long_cut_2.mp4"));
  TVideoTool tool(program, program + "\\temp");
  EXPECT_EQ(tool.ProbeLine(pieces.first), pieces.first + "\t00:00:20\t32x24");
  EXPECT_EQ(tool.ProbeLine(pieces.last), pieces.last + "\t00:00:20\t32x24");
  EXPECT_TRUE(platform::FileExists(At("long_cut_3.mp4"))) << "no third piece was tried: the next start is the end";

  struct Case {
    TVideoTrimRequest request;
    int made;
  } cases[] = {{{"00:00:00", "00:00:02", 0}, 1},   // count 0 makes one piece
               {{"00:00:48", "00:00:05", 4}, 1}};  // the next start 53 lies past the end
  for (const Case& c : cases) {
    // Numbering begins at 1 on each call, so these pieces take the place of long_cut_1.mp4 from
    // before.
    const TVideoTrimPieces made = TrimVideoPieces(program, video, c.request, 50);
    EXPECT_EQ(made.made, c.made) << c.request.start;
    EXPECT_EQ(made.first, At("long_cut_1.mp4")) << c.request.start;
  }
  // A piece ffmpeg cannot make ends the series; its old file is gone.
  ASSERT_TRUE(platform::WriteWholeFile(At("gone_cut_1.mp4"), "old").ok);
  // The source gone.mp4 does not exist. The old piece has to be deleted before the attempt,
  // otherwise it would be taken for a fresh result and counted.
  const TVideoTrimPieces none = TrimVideoPieces(program, At("gone.mp4"), request, 50);
  EXPECT_EQ(none.made, 0);
  EXPECT_TRUE(none.first.empty() && none.last.empty());
  // The old piece is deleted even though nothing takes its place.
  EXPECT_FALSE(platform::FileExists(At("gone_cut_1.mp4")));
}

TEST(VideoPlayerPage, PlaysTheShownFileInAVideoElement) {
  // The number goes before the extension of the file name only. A dot in a folder name is no
  // extension, so the second path simply gets the ending added.
  EXPECT_EQ(VideoTrimPieceName("C:\\hlxk\\v\\a.b\\clip.mp4", 2), "C:\\hlxk\\v\\a.b\\clip_cut_2.mp4");
  EXPECT_EQ(VideoTrimPieceName("C:\\hlxk\\v.d\\clip", 1), "C:\\hlxk\\v.d\\clip_cut_1");
  EXPECT_EQ(VideoPlayPagePath("C:\\hlxk\\temp", 3), "C:\\hlxk\\temp\\_ie_tmp_play3.htm");
  const AnsiString page = VideoPlayPageText("C:\\hlxk\\v\\a\"&b.mp4");
  // Searching backwards from position 0 can only match at the very start, so this checks how the
  // page begins.
  EXPECT_EQ(page.rfind("<html>\r\n<head>\r\n<title>视频</title>\r\n"_gbk, 0), 0u);
  EXPECT_NE(page.find("charset=gb2312"), AnsiString::npos);
  EXPECT_NE(page.find("a&quot;&amp;b.mp4\" height=\"100%\" width=\"100%\" controls=\"controls\" "
                      "autoplay=\"autoplay\">不支持的视频格式</video></p>\r\n</div>\r\n</body>\r\n</html>\r\n"_gbk),
            AnsiString::npos)
      << "the name is escaped, so that it cannot end the attribute";
}

TEST_F(VideoToolTest, StreamsTurnsAndSizes) {
  TVideoTool tool(program, program + "\\temp");
  ASSERT_TRUE(tool.OpenFile(At("s.wav")));
  // A sound file has nothing to extract, so the answer is an empty name and a message.
  EXPECT_TRUE(tool.ExtractSound().empty());
  EXPECT_EQ(ui.messages.back().text, "已是音频文件"_gbk);

  ASSERT_TRUE(tool.OpenFile(At("a.mp4")));
  // The user's file has the name an intermediate sound could take. Its content is compared
  // afterwards, since its mere existence would prove nothing.
  ASSERT_TRUE(platform::WriteWholeFile(At("a_split.mp3"), "mine").ok);
  const AnsiString wav = tool.ExtractSound();
  EXPECT_EQ(wav, At("a_split.wav"));
  EXPECT_NEAR(WavDurationMs(wav), 3000, 300);
  std::string mine;
  platform::ReadWholeFile(At("a_split.mp3"), mine, 100);
  EXPECT_EQ(mine, "mine") << "no intermediate replaces the user's file";

  ASSERT_TRUE(platform::WriteWholeFile(At("a_split.mp4"), "mine").ok);
  // The answer must be queued before the call, because the question about a_split.mp4 comes up
  // while ExtractPicture runs.
  ui.answers = {platform::kIdNo};
  const AnsiString picture = tool.ExtractPicture();
  EXPECT_EQ(picture, At("a_split1.mp4")) << "the user keeps a_split.mp4";
  EXPECT_TRUE(platform::FileExists(picture));

  EXPECT_TRUE(tool.Resize(32, 24).empty()) << "the video's own size runs nothing";
  const AnsiString turned = tool.Rotate(true);
  EXPECT_EQ(turned, At("a_rotate_l.mp4"));
  // The turned clip is opened to read its size back. A quarter turn swaps the sides, so 32 x 24
  // becomes 24 x 32.
  ASSERT_TRUE(tool.OpenFile(turned));
  EXPECT_EQ(tool.VideoWidth, 24);
  EXPECT_EQ(tool.VideoHeight, 32);

  // The turned clip is the open file now, so a.mp4 must be opened again. The outputs below are
  // named after it.
  ASSERT_TRUE(tool.OpenFile(At("a.mp4")));
  EXPECT_TRUE(platform::FileExists(tool.Resize(16, 12)));
  EXPECT_TRUE(platform::FileExists(tool.MakeGif()));
  EXPECT_TRUE(platform::FileExists(tool.TakeCover()));
  EXPECT_EQ(ui.messages.back().text, At("a.jpg"));
  EXPECT_TRUE(platform::FileExists(tool.ReplaceSound(At("s.wav"))));
  // This needs the a.gif that MakeGif made above, as a file that does not exist is not shown.
  EXPECT_TRUE(tool.ShowResult(At("a.gif"), 400));
  std::string page;
  platform::ReadWholeFile(tool.PreviewPage, page, 1 << 20);
  EXPECT_NE(page.find("<img src="), std::string::npos);
  EXPECT_FALSE(tool.ShowResult(At("never.mp4"), 400));
}

}  // namespace
}  // namespace hlxk
