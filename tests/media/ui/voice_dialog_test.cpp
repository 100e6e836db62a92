// The voice dialog "语音" as its callers and the user drive it: the seven
// rates, Prepare and the getters, the controls of each source, the length
// of a played sound or a spoken text, the WAV conversion and the speech
// file.
#include "media/ui/voice_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "editor/scoped_data_folder.h"
#include "foundation/ffmpeg_test_support.h"
#include "foundation/sound_files.h"
#include "media/platform_speech.h"
#include "platform/data_folder.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "support/fake_ui_services.h"
#include "support/noting_sound_output.h"
#include "support/silent_wav.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Checks the rate table and the length text, then the voice dialog run against a fake speech
// program and a recorder of played sounds. Prepare loads the dialog with a voice, a text, a rate
// and a source, where 0 is speech and 1 a sound file; the getters, playing, measuring, conversion
// and the speech file all work from that state. Spoken lengths can be checked exactly because the
// fake program hands out copies of one 1200 ms WAV. Messages and file questions end in the fake
// services, and only part of the conversion test needs a real ffmpeg.
TEST(VoiceRates, SevenChoicesAndTheirValues) {
  const int values[] = {-9, -6, -3, 0, 3, 6, 9};
  for (int i = 0; i < 7; ++i) {
    // The value is index * 3 - 9, so index 5 gives 6 and 6 gives 5 back; the middle index, 3, is
    // rate 0.
    EXPECT_EQ(VoiceRateValue(i), values[i]);
    EXPECT_EQ(VoiceRateIndex(values[i]), i);
  }
  for (const int outside : {-1, 7, 100}) EXPECT_EQ(VoiceRateValue(outside), 0) << outside;
  // A value that is not in the table is neither rounded nor clamped: 2 does not go to its
  // neighbour 3, nor 10 to 9; both fall back to the middle.
  for (const int other : {1, -10, 10, 2}) EXPECT_EQ(VoiceRateIndex(other), 3) << "中 for " << other;
  EXPECT_EQ(VoiceLengthText(3), "时长3秒"_gbk) << "no decimal point for whole seconds";
  EXPECT_EQ(VoiceLengthText(2.34), "时长2.3秒"_gbk);
  // 0.96 becomes 1.0 when rounded to one decimal, so the test for a whole number has to come after
  // the rounding, or this would read "1.0".
  EXPECT_EQ(VoiceLengthText(0.96), "时长1秒"_gbk);
}

class VoiceDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.Valid());
    // A stand-in espeak-ng: English listed before the Chinese voice; every
    // WAV it speaks is a copy of said.wav.
    folder.Write("said.wav", testing_support::SilentWav(1200));
    const QString program = folder.Fs("fake-espeak");
    // With --voices the script prints its list and exits. Otherwise it steps through its arguments
    // and, on meeting -w, copies the WAV to the path that follows; text, voice and rate have no
    // influence on the sound.
    folder.Write("fake-espeak",
                 "#!/bin/sh\n"
                 "if [ \"$1\" = \"--voices\" ]; then\n"
                 "  printf 'Pty Language Age/Gender VoiceName File Other\\n'\n"
                 "  printf ' 5 en --/M English gmw/en\\n 5 cmn --/M Chinese_Test sit/cmn\\n'\n"
                 "  exit 0\n"
                 "fi\n"
                 "while [ $# -gt 0 ]; do\n"
                 "  if [ \"$1\" = \"-w\" ]; then cp \"" +
                     folder.Fs("said.wav").toStdString() +
                     "\" \"$2\"; fi\n"
                     "  shift\n"
                     "done\n");
    // Without the execute permission the script could not be started as a program.
    QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner);
    PlatformSpeech().program = program;
  }
  // The speech object is shared beyond one test, so its path is cleared; it would otherwise still
  // point into a folder that goes with the fixture.
  void TearDown() override { PlatformSpeech().program.clear(); }
  AnsiString Model(std::string_view name) const { return platform::QPathToModel(folder.Fs(name)); }
  testing_support::ScopedDataFolder folder;
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  // `sound` is built on this list and writes into it, so the list has to be declared first.
  std::vector<fakes::NotedSound> noted;
  fakes::ScopedNotingSound sound{noted};
};

TEST_F(VoiceDialogTest, PrepareShowsTheSourceAndTheGettersGiveItBack) {
  Tdlg_voice d;
  // English stands first in the list, so simply taking the first row would give the wrong voice.
  EXPECT_EQ(d.GetVoiceName(), "Chinese_Test") << "the first Chinese voice is chosen";
  EXPECT_EQ(d.GetSourceKind(), 0);
  EXPECT_EQ(d.GetRateValue(), 0);
  EXPECT_TRUE(d.LabInfo->text().isEmpty());

  d.Prepare("Nobody_Here", "你好"_gbk, 6, 0);
  EXPECT_EQ(d.GetVoiceName(), "Nobody_Here") << "a voice not in the list is still given back";
  EXPECT_EQ(d.GetVoiceText(), "你好"_gbk);
  EXPECT_EQ(d.GetRateValue(), 6);
  EXPECT_EQ(platform::QStringToGbk(d.LabEd->text()), "文字内容"_gbk);
  // The dialog is never shown here, so isVisible() would be false for all controls. isVisibleTo
  // tells whether a control would show if the dialog did.
  EXPECT_TRUE(d.PnVoice->isVisibleTo(&d));
  EXPECT_FALSE(d.PnFile->isVisibleTo(&d));
  EXPECT_FALSE(d.SB_File->isVisibleTo(&d));
  EXPECT_TRUE(d.BnMakeFile->isVisibleTo(&d));

  // A length is planted by hand to see what Prepare does with it: changing the rate and the source
  // keeps it, while another text, further below, resets it to 0.
  d.LastSeconds = 2.5;
  d.Prepare({}, "你好"_gbk, -9, 1);
  EXPECT_EQ(d.GetVoiceName(), "Nobody_Here") << "an empty name keeps the list's text";
  EXPECT_EQ(d.LastSeconds, 2.5) << "the same text keeps its length";
  EXPECT_EQ(d.GetSourceKind(), 1);
  EXPECT_EQ(platform::QStringToGbk(d.LabEd->text()), "语音文件"_gbk);
  EXPECT_FALSE(d.PnVoice->isVisibleTo(&d));
  EXPECT_TRUE(d.PnFile->isVisibleTo(&d));
  EXPECT_TRUE(d.SB_File->isVisibleTo(&d));
  EXPECT_FALSE(d.BnMakeFile->isVisibleTo(&d));
  d.Prepare({}, {}, 9, 0);
  EXPECT_EQ(d.LastSeconds, 0) << "another text";
  EXPECT_EQ(d.GetRateValue(), 0) << "an empty text takes 中 whatever the rate";
}

TEST_F(VoiceDialogTest, LengthsOfASoundAndOfASpokenText) {
  Tdlg_voice d;
  folder.Write("a.wav", testing_support::SilentWav(1500));
  d.Prepare({}, Model("a.wav"), 0, 1);
  d.PlayClick();
  EXPECT_DOUBLE_EQ(d.LastSeconds, 1.5);
  EXPECT_EQ(platform::QStringToGbk(d.LabInfo->text()), "时长1.5秒"_gbk);
  ASSERT_FALSE(noted.empty());
  EXPECT_EQ(noted.back(), (fakes::NotedSound{platform::kVoiceChannel, Model("a.wav")}));
  d.Prepare({}, Model("missing.wav"), 0, 1);
  EXPECT_EQ(d.MeasureVoiceSeconds(), 0);

  d.Prepare("English", "hello"_gbk, 3, 0);
  // Whatever length is stored at this point is noted, because measuring must return 1.2 and leave
  // the stored value alone; PlayClick is what stores one.
  const double before = d.LastSeconds;
  EXPECT_DOUBLE_EQ(d.MeasureVoiceSeconds(), 1.2) << "the speech's own length";
  EXPECT_EQ(d.LastSeconds, before) << "measuring stores nothing";
  // A text of blanks counts as no text and measures 0.
  d.Prepare("English", "  "_gbk, 3, 0);
  EXPECT_EQ(d.MeasureVoiceSeconds(), 0);
  // "播放" speaks it and keeps the speech's own length, whatever the sound
  // output did.
  d.Prepare("English", "hello"_gbk, 3, 0);
  d.PlayClick();
  EXPECT_DOUBLE_EQ(d.LastSeconds, 1.2);
  EXPECT_EQ(platform::QStringToGbk(d.LabInfo->text()), "时长1.2秒"_gbk);
}

TEST_F(VoiceDialogTest, SpeechFileIsShownAsALink) {
  Tdlg_voice d;
  d.Prepare("English", " hello "_gbk, 0, 0);
  // The chosen name is queued before the click, as the file question is answered while
  // MakeFileClick runs.
  ui.fileNames.push_back(Model("hello.wav"));
  d.MakeFileClick();
  ASSERT_EQ(ui.fileQuestions.size(), 1u);
  EXPECT_EQ(ui.fileQuestions[0].request.defaultPath, "hello") << "the trimmed text is proposed";
  EXPECT_EQ(ui.fileQuestions[0].request.defaultExt, "wav");
  // 1200 ms is the length of said.wav, which shows that the file came from the speech program.
  EXPECT_EQ(WavDurationMs(Model("hello.wav")), 1200);
  EXPECT_EQ(platform::QStringToGbk(d.LabInfo->text()), Model("hello.wav"));
  EXPECT_EQ(d.LabInfo->cursor().shape(), Qt::PointingHandCursor);
  // Playing replaces the path in the label with a length, so the hand cursor left by the speech
  // file has to go as well.
  d.Prepare({}, Model("hello.wav"), 0, 1);
  d.PlayClick();
  EXPECT_EQ(d.LabInfo->cursor().shape(), Qt::ArrowCursor) << "a length is no link";
}

TEST_F(VoiceDialogTest, ConversionTellsWhatIsWrongOrTakesTheWav) {
  Tdlg_voice d;
  // Both refusals are decided before any conversion starts, so these cases also run where ffmpeg
  // is not installed; the skip comes after them for that reason.
  struct Case {
    AnsiString text, said;
  } cases[] = {{"  ", "没有输入文件名"_gbk}, {Model("none.mp3"), "文件不存在"_gbk}};
  for (const Case& c : cases) {
    d.Prepare({}, c.text, 0, 1);
    d.ConvertClick();
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back().text, c.said);
    EXPECT_EQ(ui.messages.back().caption, "");
  }
  if (!testing_ffmpeg::HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
  ui.messages.clear();
  folder.Write("tone.wav", testing_support::SilentWav(1000));
  d.Prepare({}, Model("tone.wav"), 0, 1);
  d.ConvertClick();
  EXPECT_TRUE(ui.messages.empty());
  // On success the dialog takes over the new file. The "_wav" in its name keeps the result apart
  // from a source that is itself a .wav, as tone.wav is here.
  EXPECT_EQ(d.GetVoiceText(), Model("tone_wav.wav"));
  // The tolerance allows for a conversion that shifts the length by a few milliseconds.
  EXPECT_NEAR(WavDurationMs(Model("tone_wav.wav")), 1000, 50);
  // This file exists, so it passes the check for a missing file and fails in the conversion
  // itself; the dialog then keeps the old name.
  folder.Write("bad.mp3", "no sound");
  d.Prepare({}, Model("bad.mp3"), 0, 1);
  d.ConvertClick();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "转码不成功"_gbk);
  EXPECT_EQ(d.GetVoiceText(), Model("bad.mp3"));
}

}  // namespace
}  // namespace hlxk
