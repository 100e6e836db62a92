// Speech through the platform's voices (espeak-ng): the voice list and the
// current voice, speaking into files, the line-by-line sound file with its
// cached clips, and texts that never reach the command line.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "editor/scoped_data_folder.h"
#include "foundation/caches.h"
#include "media/platform_speech.h"
#include "platform/paths.h"
#include "runtime/sound_track.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Each test gets its own data folder, with the work caches pointed at it, so clips cached by one
// test are not found by another.
class PlatformSpeechTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.Valid());
    QDir(folder.Fs()).mkpath("temp");
    InitWorkCaches(platform::kProgramFolderModelPath,
                   AnsiString(platform::kProgramFolderModelPath) + "\\temp");
  }
  // A stand-in espeak-ng: two voices, and every speech call written to
  // calls.txt beside the WAV it makes.
  QString FakeProgram() {
    const QString path = folder.Fs("fake-espeak");
    // Each argument is logged with a bar after it and each call ends its line, so tests can search
    // for pairs such as -v|gmw/en| and count lines as calls. Listing the voices exits before the
    // logging and is not counted. The 200 zero bytes only need to exist as a file.
    folder.Write("fake-espeak",
                 "#!/bin/sh\n"
                 "if [ \"$1\" = \"--voices\" ]; then\n"
                 "  printf 'Pty Language Age/Gender VoiceName File Other\\n'\n"
                 "  printf ' 5 cmn --/M Chinese_Test sit/cmn\\n 5 en --/M English gmw/en\\n'\n"
                 "  exit 0\n"
                 "fi\n"
                 "printf '%s|' \"$@\" >> calls.txt; echo >> calls.txt\n"
                 "while [ $# -gt 0 ]; do\n"
                 "  if [ \"$1\" = \"-w\" ]; then head -c 200 /dev/zero > \"$2\"; fi\n"
                 "  shift\n"
                 "done\n");
    // The script is started as a program, so its owner needs the right to execute it.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
    return path;
  }
  testing_support::ScopedDataFolder folder;
};

TEST_F(PlatformSpeechTest, VoiceListAndCurrentVoice) {
  TPlatformSpeech speech;
  speech.program = FakeProgram();
  // The heading line is dropped and only the name column is kept, in the order of the listing.
  // Indexes start at 0, so 2 is already past the end.
  EXPECT_EQ(speech.ListVoices(), "Chinese_Test\r\nEnglish\r\n");
  EXPECT_EQ(speech.VoiceName(1), "English");
  EXPECT_EQ(speech.VoiceName(2), "");
  EXPECT_EQ(speech.FindVoice("chinese_test"), 0);
  EXPECT_EQ(speech.FindVoice("nobody"), -1);
  // Names match without regard to case, but the current voice takes the spelling of the list.
  speech.SelectVoice("ENGLISH");
  EXPECT_EQ(speech.CurrentVoice(), "English");
  // An unknown or empty name keeps the voice; the speech still happens.
  speech.SelectVoice("nobody");
  speech.SelectVoice("");
  EXPECT_EQ(speech.CurrentVoice(), "English");
  // An empty result means the speech succeeded; otherwise the result is the message for the user.
  EXPECT_EQ(speech.SpeakToWavFile("nobody", "hello", 0, platform::QPathToModel(folder.Fs("a.wav"))), "");
  EXPECT_NE(folder.Read("calls.txt").find("-v|gmw/en|"), std::string::npos)
      << "espeak-ng is given the voice's file, not its name";
}

TEST_F(PlatformSpeechTest, NoSpeechProgram) {
  TPlatformSpeech speech;
  // Nothing is written under this name, so starting the program fails. The voice list is then
  // empty, while both ways of speaking return the message.
  speech.program = folder.Fs("missing-espeak");
  EXPECT_EQ(speech.ListVoices(), "");
  EXPECT_EQ(speech.SpeakAloud("", "hi", true, 0), "没有安装语音库"_gbk);
  EXPECT_EQ(speech.SpeakToWavFile("", "hi", 0, platform::QPathToModel(folder.Fs("a.wav"))),
            "没有安装语音库"_gbk);
}

TEST_F(PlatformSpeechTest, TextNeverBecomesAnArgument) {
  TPlatformSpeech speech;
  speech.program = FakeProgram();
  // As arguments these words would be read as an option or by a shell. The text goes through a
  // temporary speech_ file instead, so the logged arguments must not contain it.
  const AnsiString text = "--help; rm -rf / $(id)";
  EXPECT_EQ(speech.SpeakToWavFile("", text, 3, platform::QPathToModel(folder.Fs("a.wav"))), "");
  const std::string calls = folder.Read("calls.txt");
  EXPECT_EQ(calls.find("--help"), std::string::npos) << calls;
  EXPECT_NE(calls.find("-s|" + std::to_string(TPlatformSpeech::WordsPerMinute(3)) + "|"),
            std::string::npos);
  // The text file is gone afterwards.
  EXPECT_TRUE(QDir(folder.Fs()).entryList({"speech_*"}).isEmpty());
}

TEST_F(PlatformSpeechTest, RatesBecomeWordsPerMinute) {
  EXPECT_EQ(TPlatformSpeech::WordsPerMinute(0), 175);
  EXPECT_LT(TPlatformSpeech::WordsPerMinute(-5), 175);
  EXPECT_GT(TPlatformSpeech::WordsPerMinute(5), 175);
  // Rates below -10 are held at -10, so -100 gives the same speed.
  EXPECT_EQ(TPlatformSpeech::WordsPerMinute(-100), TPlatformSpeech::WordsPerMinute(-10));
  EXPECT_LE(TPlatformSpeech::WordsPerMinute(10), 450);
}

TEST_F(PlatformSpeechTest, LinesBecomeCachedClipsAndTheirLists) {
  TPlatformSpeech speech;
  speech.program = FakeProgram();
  QDir(folder.Fs()).mkpath("work");
  const AnsiString target = platform::QPathToModel(folder.Fs("work/out.wav"));
  // Character 4 separates the lines, and the middle one holds only spaces and is skipped, which
  // leaves two clips. A hex escape takes every hex digit after it, so a line starting with a to f
  // or a digit would need its literal split after the escape.
  const AnsiString text = "one\x04  \x04three";
  speech.SpeakLinesToSoundFile(platform::kProgramFolderModelPath, "", text, "中速"_gbk, target);
  // The clip list and the timing file are named after the target, out.wav, and lie beside it.
  const std::string list = folder.Read("work/out_t.txt");
  EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), 2) << list;
  const std::string timing = folder.Read("work/out.ti");
  EXPECT_NE(timing.find("=one"), std::string::npos);
  EXPECT_NE(timing.find("=three"), std::string::npos);
  EXPECT_EQ(std::count(timing.begin(), timing.end(), '\n'), 2);
  // One logged call per spoken line. The log lies in work because the speech program runs in the
  // target's folder.
  const std::string calls = folder.Read("work/calls.txt");
  EXPECT_EQ(std::count(calls.begin(), calls.end(), '\n'), 2);
  // The same lines again: the clips are taken from the cache.
  speech.SpeakLinesToSoundFile(platform::kProgramFolderModelPath, "", text, "中速"_gbk, target);
  // The log only ever grows, so an unchanged one proves that the second run started no speech.
  EXPECT_EQ(folder.Read("work/calls.txt"), calls);
}

TEST_F(PlatformSpeechTest, RealVoiceSpeaksChineseIntoAWavFile) {
  if (QStandardPaths::findExecutable("espeak-ng").isEmpty()) GTEST_SKIP() << "espeak-ng is missing";
  TPlatformSpeech speech;
  ASSERT_GE(speech.FindVoice("Chinese_(Mandarin,_latin_as_Pinyin)"), 0);
  const QString wav = folder.Fs("hello.wav");
  EXPECT_EQ(speech.SpeakToWavFile("", "你好，小朋友"_gbk, 0, platform::QPathToModel(wav)), "");
  // A WAV header alone takes some 44 bytes, so this size means that sound was really written.
  EXPECT_GT(QFileInfo(wav).size(), 10000);
  // A chosen voice whose name espeak-ng cannot look up by itself.
  const AnsiString name = "Chinese_(Mandarin,_latin_as_English)";
  ASSERT_GE(speech.FindVoice(name), 0);
  EXPECT_EQ(speech.SpeakToWavFile(name, "hello", 0, platform::QPathToModel(wav)), "");
  // Speaking with a known voice also makes it the current one, whereas the unknown name in the
  // voice list test changed nothing.
  EXPECT_EQ(speech.CurrentVoice(), name);
  EXPECT_GT(QFileInfo(wav).size(), 1000);
}

// Runs with a system voice speak through the program's platform voice
// object once the media layer installed it; the speed word gives the rate.
TEST_F(PlatformSpeechTest, RunsSpeakThroughThePlatformVoices) {
  PlatformSpeech().program = FakeProgram();
  InstallRunPlatformSpeech();
  // The speed word 高速 stands for rate 5, as the -s check below shows.
  EXPECT_TRUE(SpeechServices().SynthesisePlatform("English", "hello", "高速"_gbk,
                                                  platform::QPathToModel(folder.Fs("run.wav"))));
  const std::string calls = folder.Read("calls.txt");
  EXPECT_NE(calls.find("-v|gmw/en|"), std::string::npos) << calls;
  EXPECT_NE(calls.find("-s|" + std::to_string(TPlatformSpeech::WordsPerMinute(5)) + "|"),
            std::string::npos);
  // The services and the voice object are shared by the whole process, so both are put back for
  // later tests. The checks above are EXPECTs, which do not return early, so these lines are
  // reached even when one fails.
  SetSpeechServices(nullptr);
  PlatformSpeech().program.clear();
}

}  // namespace
}  // namespace hlxk
