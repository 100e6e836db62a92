// The record button's run: the program recorded and made into a video
// beside the program file, with its speech; the open document stays as it
// was (a recorded run's page is not applied).
#include <gtest/gtest.h>

#include <QImageReader>

#include "blockeditor/program_run.h"
#include "blocklang/block_program_events.h"
#include "document/page.h"
#include "editor/editor_form_fixture.h"
#include "foundation/program_switches.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "runtime/sound_track.h"
#include "support/fake_clock.h"
#include "support/fake_speech.h"
#include "support/fake_ui_services.h"
#include "support/silent_wav.h"
#include "support/video_facts.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Notes every recording's result handed on.
class TNotedRecordings : public TRecordingObserver {
 public:
  void RecordingFinished(const TRecordingResult& result) override { finished.push_back(result); }
  std::vector<TRecordingResult> finished;
};

class ProgramRecordTest : public testing_support::EditorFormTest {
 protected:
  void SetUp() override {
    EditorFormTest::SetUp();
    form.RunContext().StopRequested = false;
    ASSERT_TRUE(platform::ForceDirectories(SpeechCacheFolder()));
    speech_.clipMs = 700;
    speech_.tone = true;
  }
  // The program hello.g in a folder of its own, as UTF-8 lines.
  AnsiString Program(TBlockProgramRun& run, std::initializer_list<const char*> lines) {
    const AnsiString dir = platform::ProgramFolderModelPath() + "\\work";
    EXPECT_TRUE(platform::ForceDirectories(dir));
    run.ProgramFileName = dir + "\\hello.g";
    program.Clear();
    for (const char* line : lines) program.Add(platform::Utf8ToGbk(line));
    return dir;
  }
  static int GifFrames(const AnsiString& file) {
    QImageReader reader(platform::ModelToQPath(file));
    return reader.imageCount();
  }
  TStringList program;
  fakes::FakeSpeech speech_;
  fakes::FakeClock clock;
  fakes::ScopedClock useClock{clock};
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
};

TEST_F(ProgramRecordTest, RecordingMakesAVideoBesideTheProgramAndLeavesTheDocument) {
  AddRect(100, 100, 200, 200, platform::RGB(255, 0, 0));
  const AnsiString page = form.Doc.Page(0)->GetTextWithVoice();
  const AnsiString dir = platform::ProgramFolderModelPath() + "\\work";
  ASSERT_TRUE(platform::ForceDirectories(dir));
  TBlockProgramRun run(&form);
  run.ProgramFileName = dir + "\\hello.g";
  TStringList program;
  for (const char* line : {"说话=发音人:,说话:你好", "运动=次数:5"}) program.Add(platform::Utf8ToGbk(line));
  TRecordingSettings settings;
  settings.RecordWidth = 321;  // odd: made even
  settings.RecordHeight = 240;
  const TRecordingResult r = run.Record(program, settings);
  EXPECT_EQ(r.file, dir + "\\hello.mp4");
  EXPECT_TRUE(platform::FileExists(r.file));
  EXPECT_FALSE(r.sound.empty());
  // By default the video is in the program's format, and it lasts at least
  // as long as its speech (0.7 s, the 5 frames are 0.5 s).
  if (testing_support::HaveFfprobe()) {
    const testing_support::TVideoFacts facts =
        testing_support::VideoFactsOf(platform::ModelToQPath(r.file));
    EXPECT_TRUE(testing_support::IsProgramFormat(facts)) << facts;
    EXPECT_EQ(facts.soundCodec, "aac");
    EXPECT_EQ(facts.width, 320);
    EXPECT_GE(facts.videoSeconds, 0.7 - 0.05) << facts;
  }
  EXPECT_FALSE(form.RunContext().Recording);
  EXPECT_FALSE(run.Running());
  EXPECT_EQ(form.Doc.Page(0)->GetTextWithVoice(), page);
}

// A program alive for its click block goes on recording what the clicks
// play; Stop makes the result of every frame so far and hands it on.
TEST_F(ProgramRecordTest, AProgramAliveForItsEventsRecordsUntilStop) {
  TBlockProgramRun run(&form);
  const AnsiString dir = Program(run, {"运动=次数:2", "鼠标单击=", "运动=次数:3", "endblock"});
  TNotedRecordings noted;
  run.SetRecordingObserver(&noted);
  const std::vector<TRecordingResult>& finished = noted.finished;
  TRecordingSettings settings;
  settings.RecordAsGif = 1;
  const TRecordingResult early = run.Record(program, settings);
  EXPECT_TRUE(early.file.empty());
  EXPECT_TRUE(run.RecordingAlive());
  EXPECT_TRUE(run.Running());
  EXPECT_TRUE(form.RunContext().Recording);
  EXPECT_TRUE(finished.empty());

  // Two clicks on the paper, handed on as the main window does.
  ASSERT_TRUE(form.RunContext().BlockEventsActive);
  BlockProgram().FireMouseUp(10, 10);
  BlockProgram().FireMouseUp(20, 20);
  EXPECT_EQ(form.RunContext().RuntimeFrameCounter, 8);

  run.Stop();
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_EQ(finished[0].file, dir + "\\hello.gif");
  EXPECT_EQ(GifFrames(finished[0].file), 8);
  EXPECT_FALSE(run.RecordingAlive());
  EXPECT_FALSE(run.Running());
  EXPECT_FALSE(form.RunContext().Recording);
  EXPECT_FALSE(form.RunContext().BlockEventsActive);  // later clicks reach no program
}

// The 动画文件 choice keeps one page per frame and opens them in the main
// window as a new, untitled document.
TEST_F(ProgramRecordTest, APagesRecordingOpensAsAnUntitledDocument) {
  AddRect(100, 100, 200, 200);
  TBlockProgramRun run(&form);
  Program(run, {"运动=次数:4"});
  TRecordingSettings settings;
  settings.PagesRecording = true;
  const TRecordingResult r = run.Record(program, settings);
  ASSERT_TRUE(r.pagesDocument);
  EXPECT_EQ(r.file, platform::ProgramFolderModelPath() + "\\_tmp.tmp");
  EXPECT_FALSE(form.RunContext().RecordPagesMode);
  ASSERT_TRUE(run.OpenPagesDocument(r.file));
  EXPECT_GE(form.Doc.PageCount, 4);
  EXPECT_TRUE(form.Doc.DocFileName.empty());
}

// Saving a program as a frame sequence records it with transparent frames
// into the .gsc file.
TEST_F(ProgramRecordTest, AFrameSequenceRecordingMakesItsFile) {
  TBlockProgramRun run(&form);
  const AnsiString dir = Program(run, {"运动=次数:3"});
  TRecordingSettings settings;
  settings.GscTarget = dir + "\\hello.gsc";
  const TRecordingResult r = run.Record(program, settings);
  EXPECT_EQ(r.file, settings.GscTarget);
  EXPECT_TRUE(platform::FileExists(settings.GscTarget));
  EXPECT_FALSE(form.RunContext().TransparentFrames);
}

}  // namespace
}  // namespace hlxk
