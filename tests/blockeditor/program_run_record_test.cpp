// The record button's run: the program recorded and made into a video
// beside the program file, with its speech; the open document stays as it
// was (a recorded run's page is not applied).
#include <gtest/gtest.h>

#include "blockeditor/program_run.h"
#include "document/page.h"
#include "editor/editor_form_fixture.h"
#include "foundation/program_switches.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "runtime/sound_track.h"
#include "support/fake_clock.h"
#include "support/fake_ui_services.h"
#include "support/silent_wav.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class ProgramRecordTest : public testing_support::EditorFormTest {
 protected:
  void SetUp() override {
    EditorFormTest::SetUp();
    StopRequested = false;
    ASSERT_TRUE(platform::ForceDirectories(SpeechCacheFolder()));
    SpeechServices().synthesise = [](std::string_view, std::string_view, std::string_view,
                                     const AnsiString& clip) {
      return static_cast<bool>(platform::WriteWholeFile(clip, testing_support::ToneWav(700)));
    };
  }
  void TearDown() override {
    ResetSpeechServices();
    RunState.Recording = false;
    EditorFormTest::TearDown();
  }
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
  settings.RecordWidth = 320;
  settings.RecordHeight = 240;
  settings.UniversalFormat = false;
  const TRecordingResult r = run.Record(program, settings);
  EXPECT_EQ(r.file, dir + "\\hello.mp4");
  EXPECT_TRUE(platform::FileExists(r.file));
  EXPECT_FALSE(r.sound.empty());
  EXPECT_FALSE(RunState.Recording);
  EXPECT_FALSE(run.Running());
  EXPECT_EQ(form.Doc.Page(0)->GetTextWithVoice(), page);
}

}  // namespace
}  // namespace hlxk
