// Recording a tutorial as a video: the step clips, the cover and closing
// clips joined into one MP4 beside the tutorial (read back with ffprobe),
// clips kept and reused, deleting clips from a row on, count.txt, the
// spoken sentences as the clips' sound, and a tutorial without a name.
#include "tutorials/tutorial_video.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <algorithm>
#include <QFileInfo>
#include <QProcess>

#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "support/fake_main_display.h"
#include "support/fake_open_document.h"
#include "support/fake_tutorial_player.h"
#include "support/fake_ui_services.h"
#include "support/fake_work_folders.h"
#include "support/scoped_home.h"
#include "support/silent_wav.h"
#include "support/video_facts.h"
#include "tutorials/teach_control.h"
#include "tutorials/tutorial_player.h"
#include "tutorials/tutorial_state.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using testing_support::TVideoFacts;
using testing_support::VideoFactsOf;

// The editor and the windows around the recorder, as plain fields.
class FakeVideoHost : public TTutorialVideoHost {
 public:
  // Without an editor the caller's settings stay untouched and the recorder must give up, which
  // the last test checks.
  bool VideoSettings(TTutorialVideoSettings& s) override {
    if (!editor) return false;
    s = settings;
    return true;
  }
  void ShowEditor(bool shown) override { editorShown = shown; }
  void ShowNextLabel(bool shown) override { labelShown = shown; }
  // Counts calls, not changes, while talking keeps the last state. Together they show that the
  // picture moved and came to rest.
  void ShowTutorPicture(bool t) override {
    ++pictureSwaps;
    talking = t;
  }
  // Only a cover that is really shown is noted, so the call list tells a recording with a cover
  // from one without.
  bool ShowCover() override {
    if (cover) calls.push_back("cover");
    return cover;
  }
  void CloseCover() override { calls.push_back("cover closed"); }
  void ShowPlacard() override { calls.push_back("placard"); }
  void ClosePlacard() override { calls.push_back("placard closed"); }
  // No progress display is offered, so the recorder has to work with a null pointer here.
  CommandProgress* Progress() override { return nullptr; }

  TTutorialVideoSettings settings;
  bool editor = true, cover = true;
  bool editorShown = true, labelShown = true, talking = false;
  int pictureSwaps = 0;
  std::vector<std::string> calls;
};

// Each sentence is a silent sound of 1.5 s.
class TimedVoice : public fakes::FakeVoice {
 public:
  // Writes a real sound file of known length in place of speech, so the length of a spoken clip
  // can be worked out beforehand. The text is noted first, even if the write then fails.
  bool MakeSentence(const AnsiString& text, const AnsiString& file, bool, const AnsiString&) override {
    spoken.push_back(text);
    return platform::WriteWholeFile(file, testing_support::SilentWav(1500)).ok;
  }
};

class TutorialVideoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping in SetUp keeps the test body from running, so no test fails merely because the
    // video tools are absent.
    if (!testing_support::HaveFfprobe()) GTEST_SKIP() << "no ffmpeg";
    ASSERT_TRUE(home.Valid());
    platform::ForceDirectories(folders.temp);
    // This name decides both places the tests look in: the video is 第一课.mp4 in the same folder,
    // and the capture folder is derived from the same path.
    video.settings.tutorialFile = platform::JoinPath(folders.program, "第一课.tch"_gbk);
    video.settings.stepTime = 500;  // the steps are filmed in real time
    // Two steps are the default. Each is one line of key=value fields parted by tabs, and only the
    // first has a txt field, which a later test relies on.
    Steps({"voice=看画笔\tarrow=图标-画笔\ttxt=画一笔", "voice=很好\thint=画好了"});
  }
  void TearDown() override { EndTutorialRecording(); }

  // The literals are UTF-8 while the player is given GBK, so each line is converted before it is
  // added.
  void Steps(std::initializer_list<const char*> lines) {
    TStringList steps;
    for (const char* line : lines) steps.Add(platform::Utf8ToGbk(line));
    player.SetTeachSteps(steps, 0);
  }
  // A whole recording, its ticks run one after the other; the question
  // after it ("压缩码？") is answered No.
  bool RecordWhole(bool silent) {
    // Answers are used in the order they were pushed. A test that expects the question about old
    // clips must therefore push its answer before calling this method, as this one goes to the
    // last question.
    ui.answers.push_back(platform::kIdNo);
    if (!recorder.RecordWholeTutorial(silent)) return false;
    EXPECT_FALSE(video.editorShown) << "the editor makes way";
    EXPECT_FALSE(video.labelShown);
    // The limit of 100 ticks turns a recording that never ends into a failed expectation instead
    // of a hanging test.
    for (int ticks = 0; recorder.Recording() && ticks < 100; ++ticks) recorder.CaptureTick();
    EXPECT_FALSE(recorder.Recording());
    EXPECT_TRUE(video.editorShown && video.labelShown);
    return platform::FileExists(VideoFile());
  }
  AnsiString VideoFile() const { return platform::JoinPath(folders.program, "第一课.mp4"_gbk); }
  // The folder comes from the same function the recorder's side offers, so a test names only the
  // file inside it, such as "1.mp4" or "bmp\\00001.bmp".
  AnsiString Capture(const char* name) const {
    return platform::JoinPath(TutorialCaptureFolder(folders.temp, video.settings.tutorialFile), name);
  }
  // count.txt as it is on disk.
  std::string CountText() const {
    std::string bytes;
    platform::ReadWholeFile(Capture("count.txt"), bytes);
    return bytes;
  }
  // The tests use the time of the last change to tell a kept clip from one recorded again.
  static QDateTime Written(const AnsiString& path) {
    return QFileInfo(platform::ModelToQPath(path)).lastModified();
  }
  static TVideoFacts Facts(const AnsiString& path) { return VideoFactsOf(platform::ModelToQPath(path)); }
  // The "x" is only a placeholder that ExtractFileDir strips again to get the capture folder.
  // Subfolders such as bmp are left out, and sorting makes the result independent of the order in
  // which the disk lists the files.
  std::vector<AnsiString> CaptureFiles() const {
    std::vector<AnsiString> names;
    for (const auto& e : platform::ListFolder(platform::ExtractFileDir(Capture("x")), "*"))
      if (!e.isFolder) names.push_back(e.name);
    std::sort(names.begin(), names.end());
    return names;
  }

  // The order of these members matters, since they are built from top to bottom and destroyed in
  // reverse. The home comes before the folders that ask for the program folder, the document
  // before the display that points into it, and the recorder last because it is given the player,
  // control, video, pointer and folders.
  testing_support::ScopedHome home;
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  fakes::FakeWorkFolders folders{platform::ProgramFolderModelPath()};
  fakes::FakeOpenDocument document;
  fakes::FakeMainDisplay display{&document.doc};
  fakes::FakeHost host;
  fakes::FakeWindows windows;
  TimedVoice voice;
  fakes::FakeTargets targets;
  fakes::FakePointer pointer;
  TTutorialPlayer player{host, display, document, folders, windows, voice};
  TTeachControl control{player, targets};
  FakeVideoHost video;
  TTutorialVideoRecorder recorder{video, player, control, pointer, folders};
};

TEST_F(TutorialVideoTest, ASilentTutorialBecomesOneVideo) {
  ASSERT_TRUE(RecordWhole(true));
  // Cover twice (2 s), two steps of the silent step time (2 × 0.5 s), the
  // placard three times (3 s); no sound at all.
  const TVideoFacts facts = Facts(VideoFile());
  EXPECT_TRUE(testing_support::IsProgramFormat(facts)) << facts;
  EXPECT_NEAR(facts.seconds, 6.0, 0.35) << facts;
  EXPECT_EQ(facts.soundStreams, 0);
  EXPECT_NEAR(Facts(Capture("1.mp4")).seconds, 0.5, 0.15) << "a silent step lasts the step time";

  // The clips stay for the next recording; the pieces, sounds and frames go.
  EXPECT_EQ(CaptureFiles(), (std::vector<AnsiString>{"1.mp4", "2.mp4", "count.txt", "cover.mp4", "show_url.mp4"}));
  // The bytes are compared exactly, so the file holds the bare number with no line break.
  EXPECT_EQ(CountText(), "2");
  EXPECT_TRUE(platform::ListFolder(Capture("bmp"), "*.bmp").empty());
  EXPECT_TRUE(voice.spoken.empty()) << "a silent video makes no sentence";
  EXPECT_EQ(pointer.results.front(), "120,40") << "the step's arrow is shown while it is filmed";
  EXPECT_GT(video.pictureSwaps, 0) << "the tutor seems to speak";
  EXPECT_FALSE(video.talking) << "and is still again afterwards";
  // The cover is closed before the placard appears, and each is closed once, however often its
  // clip is repeated in the video.
  EXPECT_EQ(video.calls, (std::vector<std::string>{"cover", "cover closed", "placard", "placard closed"}));
  EXPECT_EQ(ui.messages.back().text, "生成完毕,压缩码？"_gbk);
}

TEST_F(TutorialVideoTest, ClipsThatExistAreOnlyExecutedAgain) {
  ASSERT_TRUE(RecordWhole(true));
  const QDateTime first = Written(Capture("1.mp4")), second = Written(Capture("2.mp4"));
  // Only the first step has a txt field, so one more "text" call means that it was executed
  // exactly once more.
  const size_t texts = std::count(windows.calls.begin(), windows.calls.end(), "text");
  // Plain text has no playing time, so the length checked below can only come from a newly joined
  // video.
  platform::WriteWholeFile(VideoFile(), "old video");

  ui.answers.push_back(platform::kIdNo);  // "删除已生成的临时视频吗？": keep them
  ASSERT_TRUE(RecordWhole(true));
  // The message before the last is meant, because the question about the small copy always follows
  // at the end of a finished recording.
  EXPECT_EQ(ui.messages[ui.messages.size() - 2].text, "删除已生成的临时视频吗？"_gbk);
  EXPECT_EQ(Written(Capture("1.mp4")), first);
  EXPECT_EQ(Written(Capture("2.mp4")), second);
  EXPECT_EQ(std::count(windows.calls.begin(), windows.calls.end(), "text"), static_cast<long>(texts + 1))
      << "the first step was executed again, bringing the document into its state";
  EXPECT_NEAR(Facts(VideoFile()).seconds, 6.0, 0.35) << "the old video is replaced by the new one";

  // Yes empties the capture folder: everything is recorded again.
  ui.answers.push_back(platform::kIdYes);
  ASSERT_TRUE(RecordWhole(true));
  EXPECT_NE(Written(Capture("1.mp4")), first);
}

TEST_F(TutorialVideoTest, DeletingFromARowRecordsOnlyThoseStepsAgain) {
  Steps({"voice=一", "voice=二", "voice=三", "voice=四"});
  // With neither cover nor closing clips the length is that of the steps alone: 4 × 0.5 s = 2 s.
  video.cover = false;
  video.settings.addressAtEnd = false;
  ASSERT_TRUE(RecordWhole(true));
  EXPECT_NEAR(Facts(VideoFile()).seconds, 2.0, 0.3);
  std::vector<QDateTime> before;
  for (const char* clip : {"1.mp4", "2.mp4", "3.mp4", "4.mp4"}) before.push_back(Written(Capture(clip)));

  // "删除所选行以下视频" on row 2: count.txt 3, the clips of steps 3 and 4 gone.
  ASSERT_TRUE(recorder.DeleteClipsFrom(2));
  EXPECT_EQ(CountText(), "3");
  EXPECT_EQ(CaptureFiles(), (std::vector<AnsiString>{"1.mp4", "2.mp4", "count.txt"}));

  // No keeps clips 1 and 2, so only the two missing ones are filmed.
  ui.answers.push_back(platform::kIdNo);
  ASSERT_TRUE(RecordWhole(true));
  EXPECT_EQ(Written(Capture("1.mp4")), before[0]);
  EXPECT_EQ(Written(Capture("2.mp4")), before[1]);
  EXPECT_TRUE(platform::FileExists(Capture("3.mp4")) && platform::FileExists(Capture("4.mp4")));
  EXPECT_EQ(CountText(), "4");
  EXPECT_NEAR(Facts(VideoFile()).seconds, 2.0, 0.3);

  // "删除所选行的视频" on row 0 takes that clip only; a deleted step is
  // passed over and gets no clip.
  ASSERT_TRUE(recorder.DeleteRowClip(0));
  EXPECT_EQ(CaptureFiles(), (std::vector<AnsiString>{"2.mp4", "3.mp4", "4.mp4", "count.txt"}));
  // The deleted step stays in the list as a row. Taking it out would shift the others, and 2.mp4
  // would then belong to the wrong step. Three clips remain: 3 × 0.5 s = 1.5 s.
  Steps({"voice=一\tdel=1", "voice=二", "voice=三", "voice=四"});
  ui.answers.push_back(platform::kIdNo);
  ASSERT_TRUE(RecordWhole(true));
  EXPECT_FALSE(platform::FileExists(Capture("1.mp4")));
  EXPECT_NEAR(Facts(VideoFile()).seconds, 1.5, 0.3) << "the missing clip is skipped";
}

TEST_F(TutorialVideoTest, TheCountFileNamesTheClipsJoined) {
  video.cover = false;
  video.settings.addressAtEnd = false;
  // One row: its clip, count.txt raised to its number.
  ASSERT_TRUE(recorder.RecordOneRow(true, 1));
  EXPECT_EQ(CaptureFiles(), (std::vector<AnsiString>{"2.mp4", "count.txt"}));
  EXPECT_EQ(CountText(), "2");
  EXPECT_FALSE(recorder.Recording());
  // A higher count stays.
  ASSERT_TRUE(WriteRecordedStepCount(platform::ExtractFileDir(Capture("x")), 5));
  ASSERT_TRUE(recorder.RecordOneRow(true, 0));
  EXPECT_EQ(CountText(), "5");

  // Joining takes the clips up to the count that exist; Yes to "压缩码？"
  // also makes the small copy.
  ui.answers.push_back(platform::kIdYes);
  // The count is 5 but only clips 1 and 2 exist. Numbers 3 to 5 are passed over, which gives 2 ×
  // 0.5 s = 1 s.
  ASSERT_TRUE(recorder.JoinAgain(true));
  EXPECT_NEAR(Facts(VideoFile()).seconds, 1.0, 0.25);
  // The small copy stands beside the video with a "b" after its name and has the same length.
  EXPECT_NEAR(Facts(platform::JoinPath(folders.program, "第一课b.mp4"_gbk)).seconds, 1.0, 0.25);
  // Without a positive number nothing is joined, and the old video stays.
  for (const char* count : {"0", "abc", ""}) {
    SCOPED_TRACE(count);
    ASSERT_TRUE(platform::WriteWholeFile(Capture("count.txt"), count).ok);
    ui.messages.clear();
    EXPECT_FALSE(recorder.JoinAgain(true));
    // Exactly one message means that the failure is reported and the question about the small copy
    // is not asked.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "遗憾，没有正确生成！"_gbk);
    EXPECT_NEAR(Facts(VideoFile()).seconds, 1.0, 0.25);
  }
  EXPECT_EQ(RecordedStepCount(platform::ExtractFileDir(Capture("x"))), 0);
}

TEST_F(TutorialVideoTest, AFullDiskLeavesTheOldVideoAsItWas) {
  video.cover = false;
  video.settings.addressAtEnd = false;
  // The clip is made while writing still works, so only the joining can fail below.
  ASSERT_TRUE(recorder.RecordOneRow(true, 0));
  ASSERT_TRUE(platform::WriteWholeFile(VideoFile(), "the old video").ok);
  ui.messages.clear();
  {
    // The block ends the write limit before the results are read and checked.
    platform::ScopedWriteBudget full(0);
    EXPECT_FALSE(recorder.JoinAgain(true));
  }
  std::string bytes;
  ASSERT_TRUE(platform::ReadWholeFile(VideoFile(), bytes).ok);
  // The old file is compared byte for byte, so the join must not touch it until a new video is
  // complete.
  EXPECT_EQ(bytes, "the old video");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "遗憾，没有正确生成！"_gbk);
  EXPECT_FALSE(ui.messages[0].details.empty()) << "the log behind the message";
  EXPECT_TRUE(CaptureFiles() == (std::vector<AnsiString>{"1.mp4", "count.txt"})) << "nothing half-made is left";
}

TEST_F(TutorialVideoTest, SpokenStepsCarryTheirSentencesAndAPause) {
  video.cover = false;
  video.settings.addressAtEnd = false;
  // False asks for speech. The step time of 0.5 s no longer sets the length: each step takes 1.5 s
  // + 0.5 s, and two of them make 4 s.
  ASSERT_TRUE(RecordWhole(false));
  // Each step lasts its sentence (1.5 s) and a half-second pause after it.
  const TVideoFacts facts = Facts(VideoFile());
  EXPECT_TRUE(testing_support::IsProgramFormat(facts)) << facts;
  EXPECT_NEAR(facts.seconds, 4.0, 0.35) << facts;
  ASSERT_EQ(facts.soundStreams, 1);
  EXPECT_EQ(facts.soundCodec, "aac");
  EXPECT_NEAR(facts.soundSeconds, facts.videoSeconds, 0.3) << facts;
  // Each sentence is made once, in the order of the steps.
  EXPECT_EQ(voice.spoken, (std::vector<AnsiString>{"看画笔"_gbk, "很好"_gbk}));
  EXPECT_TRUE(voice.played.empty()) << "nothing is played aloud while filming";
}

TEST_F(TutorialVideoTest, ASilentVideoGetsTheBackgroundMusic) {
  video.cover = false;
  video.settings.addressAtEnd = false;
  video.settings.music = platform::JoinPath(folders.program, "music.m4a");
  // ffmpeg makes a tone of 3 s, longer than the video of two silent steps (1 s), so the cut can be
  // measured. The call waits for the program to end, and 0 means that it succeeded, so the music
  // exists before the recording starts.
  ASSERT_EQ(QProcess::execute("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i", "sine=frequency=440:duration=3",
                                         platform::ModelToQPath(video.settings.music)}),
            0);
  ASSERT_TRUE(RecordWhole(true));
  const TVideoFacts facts = Facts(VideoFile());
  // A silent recording makes no sentences, so the one sound stream must be the music.
  ASSERT_EQ(facts.soundStreams, 1) << facts;
  EXPECT_NEAR(facts.soundSeconds, 1.0, 0.2) << "the music is cut to the video's length";
  EXPECT_FALSE(platform::FileExists(platform::JoinPath(folders.program, "第一课v.mp4"_gbk)));
}

TEST_F(TutorialVideoTest, PreparingTakesTheEditorsCaptionColoursAndStartsAtTheFirstStep) {
  // Green differs from the blue that beginning a recording sets by itself, so this value can only
  // have come from the editor's settings.
  video.settings.captionColour = 0x008000;
  video.settings.outlineColour = 0xFFFFFF;
  // The player is put on the second step, so the 0 expected below proves that the start moved it
  // back.
  player.SetTeachStep(1);
  // Frames an earlier run left never get into a new clip.
  platform::ForceDirectories(Capture("bmp"));
  ASSERT_TRUE(platform::WriteWholeFile(Capture("bmp\\00001.bmp"), "stale").ok);
  // No tick follows, so the recording is still running when the test ends, and TearDown stops it.
  ASSERT_TRUE(recorder.StartCapture(false));
  EXPECT_TRUE(recorder.Recording());
  EXPECT_EQ(TutorialCaptionColour, 0x008000);
  EXPECT_EQ(TutorialShadowColour, 0xFFFFFF);
  EXPECT_EQ(TutorialCaptionSize, 40);
  EXPECT_EQ(TutorialFrameInterval, 100);
  EXPECT_EQ(player.TeachStep(), 0);
  EXPECT_TRUE(platform::ListFolder(Capture("bmp"), "*.bmp").empty());
  EXPECT_TRUE(ui.messages.empty()) << "only a whole recording asks about the old clips";
}

TEST_F(TutorialVideoTest, ATutorialWithoutANameIsNotRecorded) {
  video.settings.tutorialFile.clear();
  EXPECT_FALSE(recorder.RecordWholeTutorial(true));
  // A single message shows that the missing name is noticed before the question about old clips.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "没有文件名"_gbk);
  EXPECT_EQ(ui.messages[0].caption, "告知"_gbk);
  EXPECT_FALSE(recorder.Recording());
  EXPECT_TRUE(video.editorShown) << "the editor comes back";
  // The other entries refuse as well: no row is recorded, no clips are deleted, and the folder to
  // open is an empty path.
  EXPECT_FALSE(recorder.RecordOneRow(false, 0));
  EXPECT_FALSE(recorder.DeleteClipsFrom(0));
  EXPECT_TRUE(recorder.OpenableCaptureFolder().empty());
  // Without an editor nothing is offered at all.
  video.editor = false;
  // Cleared so that the next check sees only the refusal without an editor, which is silent, while
  // a missing name is told to the user.
  ui.messages.clear();
  EXPECT_FALSE(recorder.RecordWholeTutorial(false));
  EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
}  // namespace hlxk
