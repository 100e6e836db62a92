// The file panel's media tools: the slice plan, and the sound of a small
// ffmpeg-made clip extracted beside it without touching the user's files.
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>

#include "blockeditor/file_panel_media.h"
#include "document/frame_sequence.h"
#include "shapes/png_image.h"
#include "editor/scoped_data_folder.h"
#include "foundation/command_runner.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/ffmpeg_test_support.h"
#include "foundation/sound_files.h"
#include "foundation/text_helpers.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// A started slice counts: 95 seconds in steps of 30 make three full slices and a last one of 5
// seconds starting at 00:01:30. Numbers are padded to the width of the count, so twelve slices run
// from 01 to 12 and four need no zero.
TEST(VideoSlices, CountNumberingAndStarts) {
  const auto four = PlanVideoSlices("C:\\v\\a.mp4", 95, 30);
  ASSERT_EQ(four.size(), 4u);
  const char* starts[] = {"00:00:00", "00:00:30", "00:01:00", "00:01:30"};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(four[i].path, "C:\\v\\a_" + std::to_string(i + 1) + ".mp4");
    EXPECT_EQ(four[i].start, starts[i]);
  }
  EXPECT_TRUE(PlanVideoSlices("a.mp4", 30, 30).empty()) << "exactly 30 s is too short";
  const auto twelve = PlanVideoSlices("a.mp4", 120, 10);
  ASSERT_EQ(twelve.size(), 12u);
  EXPECT_EQ(twelve.front().path, "a_01.mp4");
  EXPECT_EQ(twelve.back().path, "a_12.mp4");
}

class FilePanelMediaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping in SetUp also keeps the test body from running, so the tests below can assume a
    // working ffmpeg.
    if (!testing_ffmpeg::HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
    ASSERT_TRUE(home.Valid());
    program = platform::ProgramFolderModelPath();
    work = program + "\\proj";
    platform::ForceDirectories(work);
    // The clip is generated, two seconds of a test picture with a 440 Hz tone. Later checks count
    // on that length.
    CommandLine c;
    c.Args({"-f", "lavfi", "-i", "testsrc=size=32x24:rate=10", "-f", "lavfi", "-i",
            "sine=frequency=440:sample_rate=22050", "-t", "2", "-vcodec", "mpeg4", "-acodec", "aac"});
    c.Path(work + "\\a.mp4").Arg("-y");
    CommandLog log;
    ASSERT_TRUE(RunFfmpegCommand(program, c, &log)) << log.Text();
    // The folder has to be set before FindRow can look up the clip's row in it.
    panel.SetCurrentFolder(work);
    panel.Selected = panel.FindRow("1=a.mp4");
  }
  testing_support::ScopedDataFolder home;
  fakes::FakeUiServices ui;
  // Built from ui, so it must stay declared after it.
  fakes::ScopedUi useUi{ui};
  TFilePanelModel panel;
  AnsiString program, work;
};

// The user already has an a.mp3 and an a.wav beside the video. Answering No to the question about
// the wav makes the sound go to a_1.wav, and neither existing file may change, not even the mp3,
// which isn't the output.
TEST_F(FilePanelMediaTest, SoundOfAVideoNeverTouchesTheUsersFiles) {
  ASSERT_TRUE(platform::WriteWholeFile(work + "\\a.mp3", "my song").ok);
  ASSERT_TRUE(platform::WriteWholeFile(work + "\\a.wav", "my wav").ok);
  TFilePanelMedia media(panel, program, program + "\\temp");
  ui.answers = {platform::kIdNo};  // keep my a.wav
  ASSERT_TRUE(media.ExtractSound());
  std::string text;
  platform::ReadWholeFile(work + "\\a.mp3", text, 1 << 20);
  EXPECT_EQ(text, "my song");
  platform::ReadWholeFile(work + "\\a.wav", text, 1 << 20);
  EXPECT_EQ(text, "my wav");
  EXPECT_EQ(panel.SelectedRow(), "1=a_1.wav");
  // The sound should last about the clip's two seconds; the margin allows for encoder padding.
  const int ms = WavDurationMs(work + "\\a_1.wav");
  EXPECT_GT(ms, 1500);
  EXPECT_LT(ms, 2500);
  EXPECT_TRUE(platform::ListFolder(program + "\\temp", "sound_*").empty()) << "no intermediate left";

  // A mirrored copy takes the next free name.
  ASSERT_TRUE(platform::WriteWholeFile(work + "\\m_镜像.gsc"_gbk, "x").ok);
  // This name gets its number without an underscore, m_镜像1, unlike the a_1 form of the extracted
  // sound.
  EXPECT_EQ(TFilePanelMedia::CopyName(work + "\\m.gsc", "_镜像"_gbk), work + "\\m_镜像1.gsc"_gbk);
}

// Two seconds are less than one slice of 30, so the user gets a message and nothing is cut. In
// steps of one second the same clip gives two files, and cutting starts only after the user
// answers Yes.
TEST_F(FilePanelMediaTest, ShortVideoIsNotSliced) {
  TFilePanelMedia media(panel, program, program + "\\temp");
  EXPECT_FALSE(media.SliceVideo(30));
  EXPECT_EQ(ui.messages.back().text, "视频太短，没有必要分割。"_gbk);
  panel.Selected = panel.FindRow("1=a.mp4");
  ui.answers = {platform::kIdYes};
  ASSERT_TRUE(media.SliceVideo(1));
  EXPECT_EQ(ui.messages.back().text, "大概要分割成 2 个文件，分割吗？"_gbk);
  EXPECT_TRUE(platform::FileExists(work + "\\a_1.mp4"));
  EXPECT_TRUE(platform::FileExists(work + "\\a_2.mp4"));
}

TEST_F(FilePanelMediaTest, BackgroundSoundGoesIntoANewVideo) {
  ASSERT_EQ(testing_ffmpeg::MakeClip(program, work + "\\song.wav",
                                     {"-f", "lavfi", "-i", "sine=frequency=880:sample_rate=22050", "-t", "1"}),
            "");
  CommandLog log;
  ASSERT_TRUE(platform::WriteWholeFile(work + "\\a_m.mp4", "mine").ok);
  panel.Selected = panel.FindRow("1=a.mp4");
  TFilePanelMedia media(panel, program, program + "\\temp");
  ui.answers = {platform::kIdNo};  // keep my a_m.mp4
  ASSERT_TRUE(media.SetBackgroundSound(work + "\\song.wav"));
  std::string text;
  platform::ReadWholeFile(work + "\\a_m.mp4", text, 1 << 20);
  EXPECT_EQ(text, "mine");
  EXPECT_EQ(panel.SelectedRow(), "1=a_m_1.mp4");
  // The probe writes its findings into the log, where an "Audio:" entry shows that the new file
  // really has a sound track.
  ProbeMedia(program, work + "\\a_m_1.mp4", &log);
  EXPECT_NE(log.Text().find("Audio:"), AnsiString::npos) << log.Text();
  EXPECT_EQ(ClockToSeconds(MediaDurationClock(program, work + "\\a_m_1.mp4", &log)), 2)
      << "the sound is fitted to the video";

  // The successful run moved the selection to the new file, so the source video is selected again.
  // This time only the missing sound can be the reason for failing.
  panel.Selected = panel.FindRow("1=a.mp4");
  EXPECT_FALSE(media.SetBackgroundSound(work + "\\absent.wav"));
}

TEST(FilePanelCopies, MirroredAndSlowCopiesOfAnAnimatedMaterial) {
  testing_support::ScopedDataFolder home;
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  const AnsiString work = platform::ProgramFolderModelPath() + "\\g";
  platform::ForceDirectories(work + "\\frames");
  // The frames are 8 pixels wide and red, with one blue pixel in the top left corner. Mirroring
  // must move it from x = 0 to x = 7, which the last frame check looks for.
  for (int i = 1; i <= 3; ++i) {
    QImage frame(8, 4, QImage::Format_RGB32);
    frame.fill(Qt::red);
    frame.setPixelColor(0, 0, Qt::blue);
    ASSERT_TRUE(frame.save(platform::ModelToQPath(work + "\\frames\\" + IntToTextPadded(i, 5) + ".png")));
  }
  Tgsc builder;
  ASSERT_TRUE(builder.Build(work + "\\frames", work + "\\m.gsc"));
  TFilePanelModel panel;
  panel.SetCurrentFolder(work);
  TFilePanelMedia media(panel, platform::ProgramFolderModelPath(), {});
  // The order matters: the second mirrored copy gets the name m_镜像1 only because the first one
  // exists by then. The slow copy doubles the three frames to six.
  const struct {
    bool slow;
    const char* row;
    int frames;
  } cases[] = {{false, "1=m_镜像.gsc", 3}, {false, "1=m_镜像1.gsc", 3}, {true, "1=m_慢速.gsc", 6}};
  for (const auto& c : cases) {
    // Selected anew in each round, since the copy just made becomes the selected row.
    panel.Selected = panel.FindRow("1=m.gsc");
    ASSERT_TRUE(media.MirroredCopy(c.slow)) << c.row;
    EXPECT_EQ(panel.SelectedRow(), platform::Utf8ToGbk(c.row));
    Tgsc copy;
    ASSERT_TRUE(copy.Open(panel.PathOf(RowName(panel.SelectedRow()))));
    EXPECT_EQ(copy.FrameCount(), c.frames) << c.row;
  }
  Tgsc mirrored;
  ASSERT_TRUE(mirrored.Open(work + "\\m_镜像.gsc"_gbk));
  const QImage first = mirrored.Frame(0).Image();
  EXPECT_EQ(first.pixelColor(7, 0), QColor(Qt::blue)) << "left and right change places";
  panel.Selected = panel.FindRow("1=frames");
  EXPECT_FALSE(media.MirroredCopy(false)) << "only .gsc files";
}

// Kinds are numbers: 0 takes mp4, 1 gsc, 2 wav and mp3 together, 3 trk and 4 hap. The m4a file
// belongs to none of them, and earlier merge results are kept out of the mp4 list.
TEST(FilePanelMerge, CandidatesOfEachKind) {
  testing_support::ScopedDataFolder home;
  const AnsiString work = platform::ProgramFolderModelPath() + "\\m";
  platform::ForceDirectories(work + "\\d.mp4");  // a folder is no candidate
  for (const char* name : {"x.mp4", "x合并.mp4", "b.MP4", "s.wav", "t.mp3", "u.m4a", "g.gsc", "k.trk", "e.hap"})
    ASSERT_TRUE(platform::WriteWholeFile(work + "\\" + platform::Utf8ToGbk(name), "x").ok);
  TFilePanelModel panel;
  panel.SetCurrentFolder(work);
  TFilePanelMedia media(panel, platform::ProgramFolderModelPath(), {});
  EXPECT_EQ(media.MergeCandidates(0).Text(), "b.MP4\r\nx.mp4\r\n") << "names holding 合并 are left out";
  EXPECT_EQ(media.MergeCandidates(2).Text(), "s.wav\r\nt.mp3\r\n");
  EXPECT_EQ(media.MergeCandidates(1).Text(), "g.gsc\r\n");
  EXPECT_EQ(media.MergeCandidates(3).Text(), "k.trk\r\n");
  EXPECT_EQ(media.MergeCandidates(4).Text(), "e.hap\r\n");

  // Two or more chosen rows: those of the kind, in the order they were chosen.
  const int x = panel.FindRow("1=x.mp4"), b = panel.FindRow("1=b.MP4"), s = panel.FindRow("1=s.wav");
  // x is chosen twice but listed once, and the wav is dropped as the wrong kind. The result
  // follows the choosing, x before b, where the folder listing above had b first. Asking also
  // empties the multiple selection, so it can't be asked for a second time.
  for (int row : {x, s, b, x}) panel.MultiSel.Add(IntToText(row));
  EXPECT_EQ(media.MergeCandidates(0).Text(), "x.mp4\r\nb.MP4\r\n");
  EXPECT_TRUE(panel.MultiSel.Empty());

  const std::pair<int, const char*> messages[] = {{0, "没有扩展名为mp4的文件！"},
                                                  {2, "没有扩展名为wav,mp3的文件！"},
                                                  {1, "没有扩展名为gsc的文件！"},
                                                  {3, "没有扩展名为trk的文件！"},
                                                  {4, "没有扩展名为hap的文件！"}};
  for (const auto& [kind, text] : messages)
    EXPECT_EQ(TFilePanelMedia::NoMergeFilesMessage(kind), platform::Utf8ToGbk(text));
}

}  // namespace
}  // namespace hlxk
