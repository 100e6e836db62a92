// The transcoding, video-plus-sound and equal-split dialogs on small clips
// made by ffmpeg: the named outputs, the refusals, and nothing shown as made
// that was not.
#include "media/ui/video_convert_dialogs.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>

#include "editor/scoped_data_folder.h"
#include "foundation/command_runner.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/ffmpeg_test_support.h"
#include "foundation/text_helpers.h"
#include "media/ui/recorded_file_actions.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui/path_text.h"
#include "support/fake_ui_services.h"
#include "support/video_facts.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class VideoConvertDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.Valid());
    program = platform::ProgramFolderModelPath();
  }
  // Makes a clip in the program folder and returns its path in the model's backslash form. With
  // video it is a 64x48 test picture at 10 frames a second with a tone; without, the tone alone.
  // MakeClip answers with an empty string on success; a failure is recorded, but the path is
  // returned all the same.
  AnsiString Clip(const char* name, int seconds, bool video) {
    const AnsiString out = program + "\\" + name, length = IntToText(seconds);
    const std::string failed =
        video ? testing_ffmpeg::MakeClip(program, out,
                                         {"-f", "lavfi", "-i", "testsrc=size=64x48:rate=10", "-f", "lavfi", "-i",
                                          "sine=frequency=440:sample_rate=22050", "-t", length, "-vcodec", "mpeg4",
                                          "-acodec", "aac"})
              : testing_ffmpeg::MakeClip(program, out,
                                         {"-f", "lavfi", "-i", "sine=frequency=660:sample_rate=22050", "-t", length});
    EXPECT_EQ(failed, "");
    return out;
  }
  testing_support::ScopedDataFolder home;
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  testing_media::RecordedFileActions actions;
  AnsiString program;
};

TEST_F(VideoConvertDialogs, TranscodesIntoTheNextFreeNameOfTheCodecsKind) {
  if (!testing_ffmpeg::HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
  Tdlg_video_change_code dialog(program);
  dialog.SetFileActions(&actions);
  // Asked before a source is set: the empty result means that nothing was made.
  EXPECT_EQ(dialog.Transcode(), "") << "nothing without a source";
  dialog.SetSourceFile(Clip("clip.avi", 1, true));
  dialog.CB->setCurrentText("wmv2");
  EXPECT_EQ(dialog.Transcode(), program + "\\clip_1.wmv");
  // clip_1.wmv exists from the call before, so the number moves on instead of replacing it.
  EXPECT_EQ(dialog.Transcode(), program + "\\clip_2.wmv");
  dialog.CB->setCurrentText("libx264");
  const AnsiString mp4 = dialog.Transcode();
  // Numbers are counted for each extension: the two wmv files do not push the first mp4 to 3.
  EXPECT_EQ(mp4, program + "\\clip_1.mp4");
  // The box takes the name of ffmpeg's encoder, libx264, while the finished file reports its
  // codec, h264.
  EXPECT_EQ(testing_support::VideoFactsOf(platform::ModelToQPath(mp4)).videoCodec, "h264");
  dialog.CB->setCurrentText("nosuchcodec");
  EXPECT_EQ(dialog.Transcode(), "");
  EXPECT_EQ(ui.messages.back().text, "遗憾，没有正确生成！"_gbk) << "a failure is not shown as a result";
}

TEST_F(VideoConvertDialogs, SoundMixedIntoTheVideoAndAskedBeforeReplacing) {
  Tdlg_video_audio_merge dialog(program);
  // This refusal comes ahead of the ffmpeg check, so it is tested even where ffmpeg is not
  // installed.
  dialog.Merge();
  EXPECT_EQ(ui.messages.back().text, "没有视频文件"_gbk);
  if (!testing_ffmpeg::HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
  platform::ShowPathIn(dialog.EdV, Clip("v.mp4", 2, true));
  dialog.Merge();
  EXPECT_EQ(ui.messages.back().text, "没有视频文件"_gbk) << "the same message for a missing sound";
  platform::ShowPathIn(dialog.EdA, Clip("s.wav", 3, false));
  const AnsiString made = dialog.Merge();
  ASSERT_EQ(made, program + "\\v_merge.mp4");
  const auto facts = testing_support::VideoFactsOf(platform::ModelToQPath(made));
  // The width of 64 shows that the picture came from the test clip; the sound stream is checked
  // separately.
  EXPECT_EQ(facts.width, 64);
  EXPECT_GT(facts.soundStreams, 0);
  // v_merge.mp4 is there from the first merge, so the second one asks. The answer must be queued
  // beforehand.
  ui.answers.push_back(platform::kIdNo);
  EXPECT_EQ(dialog.Merge(), "") << "declined: the earlier file stays";
  EXPECT_TRUE(platform::FileExists(made));
}

TEST_F(VideoConvertDialogs, SplitsIntoOverlappingPieces) {
  if (!testing_ffmpeg::HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
  Tdlg_mp4_split dialog(program);
  dialog.SetFile(Clip("long.mp4", 6, true));
  // The length is read from the clip by SetFile, and Split divides it into the pieces.
  EXPECT_EQ(dialog.TotalSeconds, 6);
  // 6 seconds in 2 pieces gives 3 each. The first runs 1 second over, from 0 to 4; the second
  // starts at 3, not 4, and has nothing after it to overlap, so it lasts 3.
  dialog.EdNum->setValue(2);
  dialog.EdTime->setValue(1);
  const std::vector<AnsiString> pieces = dialog.Split();
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0], program + "\\long_cut_1.mp4");
  CommandLog log;
  EXPECT_EQ(ClockToSeconds(MediaDurationClock(program, pieces[0], &log)), 4) << "3 s and 1 s of overlap";
  EXPECT_EQ(ClockToSeconds(MediaDurationClock(program, pieces[1], &log)), 3) << "from 3 s to the end";
  EXPECT_EQ(dialog.Pieces->count(), 2);
  // Both pieces exist from the first split. Declining gives an empty list, not the names of the
  // earlier pieces.
  ui.answers.push_back(platform::kIdNo);
  EXPECT_TRUE(dialog.Split().empty()) << "pieces already there are replaced only when asked";
}

}  // namespace
}  // namespace hlxk
