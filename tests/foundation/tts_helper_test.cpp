// The speech helper: speaking through hlxk_tts and espeak-ng into real WAV
// files, how the helper is found, restored and handed its settings.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdlib>

#include "ffmpeg_test_support.h"
#include "foundation/caches.h"
#include "foundation/command_runner.h"
#include "foundation/service_settings.h"
#include "foundation/sound_files.h"
#include "foundation/sound_files_speech.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"
#include "support/fake_ui_services.h"
#include "support/speech_helper_program.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using testing_ffmpeg::ExecutorScope;
using testing_ffmpeg::HaveFfmpeg;
using testing_ffmpeg::ReadAll;
using testing_ffmpeg::WorkFolder;
using testing_ffmpeg::WriteAll;

using testing_support::TtsHelperProgram;

// The largest sample of a 16-bit PCM file's data.
int Peak(const AnsiString& path) {
  WavInfo info;
  // An unreadable file gives -1, which fails the callers' "greater than" checks just as silence
  // does.
  if (!ReadWavInfo(path, info)) return -1;
  const QByteArray bytes = ReadAll(platform::ModelToQPath(path));
  // The size in the header may exceed the bytes that are there, so the end is capped at the real
  // length.
  const qsizetype end = std::min<qsizetype>(bytes.size(), info.dataOffset + info.dataSize);
  int peak = 0;
  // Testing i + 1 leaves out an odd last byte, which is no whole sample.
  for (qsizetype i = info.dataOffset; i + 1 < end; i += 2) {
    const unsigned lo = static_cast<unsigned char>(bytes.at(i));
    const unsigned hi = static_cast<unsigned char>(bytes.at(i + 1));
    // Samples are little-endian and signed: bytes 00 FF join to 0xFF00, which the cast turns into
    // -256. Widening to int before abs lets -32768 become 32768 without overflow.
    const int s = static_cast<std::int16_t>(lo | (hi << 8));
    peak = std::max(peak, std::abs(s));
  }
  return peak;
}

// Works in a folder of its own, but the caches, service settings and speech helper settings are
// shared by the whole process. They are therefore reset both before and after each test.
class SpeechTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed ASSERT in SetUp keeps the test body from running, so no test works on an invalid
    // folder.
    ASSERT_TRUE(dir_.Valid());
    QDir(dir_.Fs()).mkpath("temp");
    QDir(dir_.Fs()).mkpath("speak");
    InitWorkCaches(dir_.Model(), dir_.Model("temp"));
    ResetServiceSettings();
    SpeechHelper() = SpeechHelperSettings{};
  }
  void TearDown() override {
    // TearDown also runs after a skipped test or a failed ASSERT, so a helper path set by one test
    // does not reach the next.
    SpeechHelper() = SpeechHelperSettings{};
    ResetServiceSettings();
    InitWorkCaches(platform::kProgramFolderModelPath,
                   AnsiString(platform::kProgramFolderModelPath) + "\\temp");
  }
  // Points the settings at the built helper; false when it is missing.
  bool UseBuiltHelper() {
    // Being able to start the helper is not enough: the espeak-ng program or its data folder must
    // be present too. The callers skip their test on false instead of failing.
    const QString helper = TtsHelperProgram();
    if (helper.isEmpty() || !QFileInfo(helper).isExecutable()) return false;
    if (QStandardPaths::findExecutable("espeak-ng").isEmpty() &&
        !QFileInfo::exists("/usr/lib/x86_64-linux-gnu/espeak-ng-data"))
      return false;
    SpeechHelper().helperPath = platform::QPathToModel(helper);
    return true;
  }
  // A stand-in helper: a shell script that records its arguments and
  // environment and writes a small WAV file.
  QString WriteFakeHelper(const QString& path) {
    // The script uses bare file names, so its files land in the folder it is started in. Finding
    // them under speak later shows that the helper ran there. Its out.wav holds only four bytes
    // and cannot be read as sound.
    WriteAll(path,
             "#!/bin/sh\n"
             "printf '%s\\n' \"$@\" > args.txt\n"
             "printf '%s' \"$HLXK_TTS_ACCESS\" > access.txt\n"
             "printf 'RIFF' > out.wav\n");
    // A newly written file is not executable by itself; without this permission the script could
    // not be started.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
    return path;
  }
  // Gives 64 lower-case hexadecimal digits, the form in which the digest is recorded below.
  static AnsiString Sha256(const QString& path) {
    return QCryptographicHash::hash(ReadAll(path), QCryptographicHash::Sha256).toHex().toStdString();
  }

  WorkFolder dir_;
};

TEST_F(SpeechTest, ParameterFileHasTheKeysInOrder) {
  // The line break inside the spoken text is removed, because each key takes one line and the rest
  // of the text would otherwise start a line of its own.
  EXPECT_EQ(TtsParameterText("aisBABYXu", "你好\r\n小朋友"_gbk, "a.wav", 50, 50, 50, 2),
            "voice_name=aisBABYXu\r\ntext=" + "你好小朋友"_gbk +
                "\r\nfilename=a.wav\r\nspeed=50\r\nvolume=50\r\npitch=50\r\nrdn=2\r\n");
}

TEST_F(SpeechTest, SpeaksAChineseLineIntoARealWav) {
  if (!UseBuiltHelper()) GTEST_SKIP() << "hlxk_tts or espeak-ng is missing";
  // The bare name "line.wav" is resolved against the speak folder, while a full path, as used in a
  // later test, is taken as it is.
  ASSERT_TRUE(SpeakWithTtsHelper(dir_.Model(), dir_.Model("speak"), "aisBABYXu",
                                 "你好，小朋友们，今天我们来画一只小猫。"_gbk, "line.wav", 50, 50, 50, 2));
  WavInfo info;
  ASSERT_TRUE(ReadWavInfo(dir_.Model("speak/line.wav"), info));
  EXPECT_EQ(info.formatTag, 1);
  EXPECT_EQ(info.channels, 1);
  EXPECT_EQ(info.bitsPerSample, 16);
  // The sound data must end exactly where the file ends, which catches header sizes that were not
  // brought up to date after writing.
  EXPECT_EQ(info.dataOffset + info.dataSize, info.fileSize);
  const int ms = WavDurationMs(dir_.Model("speak/line.wav"));
  EXPECT_GT(ms, 1000);   // sixteen syllables
  EXPECT_LT(ms, 15000);
  // A silent file could pass all checks of format and length, so the loudness is measured as well.
  EXPECT_GT(Peak(dir_.Model("speak/line.wav")), 1000);
  EXPECT_NE(ReadAll(dir_.Fs("speak/tts.txt")).indexOf("filename=line.wav"), -1);
}

TEST_F(SpeechTest, SpeedChangesTheLengthAndEnglishVoicesSpeak) {
  if (!UseBuiltHelper()) GTEST_SKIP() << "hlxk_tts or espeak-ng is missing";
  const AnsiString text = "Hello children, let us draw a cat today.";
  // The same text is spoken at speeds 0 and 100. Only the order of the two lengths is compared, as
  // exact durations depend on the voice.
  ASSERT_TRUE(SpeakWithTtsHelper(dir_.Model(), dir_.Model("speak"), "aiscatherine", text, "slow.wav",
                                 0, 50, 50, 2));
  ASSERT_TRUE(SpeakWithTtsHelper(dir_.Model(), dir_.Model("speak"), "aisjohn", text, "fast.wav",
                                 100, 50, 50, 2));
  const int slow = WavDurationMs(dir_.Model("speak/slow.wav"));
  const int fast = WavDurationMs(dir_.Model("speak/fast.wav"));
  EXPECT_GT(fast, 300);
  EXPECT_GT(slow, fast);
  EXPECT_GT(Peak(dir_.Model("speak/fast.wav")), 1000);
}

TEST_F(SpeechTest, SpeaksIntoAFileOutsideTheListFolder) {
  if (!UseBuiltHelper()) GTEST_SKIP() << "hlxk_tts or espeak-ng is missing";
  QDir(dir_.Fs()).mkpath("out");
  ASSERT_TRUE(SpeakWithTtsHelper(dir_.Model(), dir_.Model("speak"), "xiaoyan", "一二三"_gbk,
                                 dir_.Model("out/full.wav"), 50, 50, 50, 2));
  EXPECT_GT(WavDurationMs(dir_.Model("out/full.wav")), 300);
}

TEST_F(SpeechTest, SpeakLinesToTrackSpeaksEachLineOnce) {
  if (!UseBuiltHelper()) GTEST_SKIP() << "hlxk_tts or espeak-ng is missing";
  if (!HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
  QDir(dir_.Fs()).mkpath("work");
  // Byte 4 separates the lines, so two in a row enclose an empty line. That line gets no entry,
  // which is why two timings are expected and not three.
  const AnsiString text = "小猫跳起来了"_gbk + "\x04" + "\x04" + "它很开心"_gbk;
  ASSERT_TRUE(SpeakLinesToTrack(dir_.Model(), dir_.Model("work"), "xiaoyan", text, "track.wav",
                                "中速"_gbk, 50, 50, 2));
  const TStringList timing(ReadAll(dir_.Fs("work/track.ti")).toStdString());
  ASSERT_EQ(timing.Count(), 2);
  // Each timing line holds the duration in milliseconds, then "=" and the spoken text.
  const int a = TextToInt(SplitBefore("=", timing[0]));
  const int b = TextToInt(SplitBefore("=", timing[1]));
  EXPECT_GT(a, 300);
  EXPECT_GT(b, 300);
  EXPECT_EQ(SplitAfter("=", timing[1]), "它很开心"_gbk);
  const int total = WavDurationMs(dir_.Model("work/track.wav"));
  // The track must be as long as its two lines together, give or take 2 ms, so a line spoken twice
  // or a pause added between them would fail.
  EXPECT_GE(total, a + b - 2);
  EXPECT_LE(total, a + b + 2);
  EXPECT_GT(Peak(dir_.Model("work/track.wav")), 1000);
}

TEST_F(SpeechTest, AccessArgumentGoesThroughTheEnvironmentOnly) {
  const QString helper = WriteFakeHelper(dir_.Fs("fake_tts"));
  SpeechHelper().helperPath = platform::QPathToModel(helper);
  SpeechHelper().accessArgument = "abc_defg_12345678";
  CommandLog log;
  // Notes the text of each command and then passes it on to the system executor, so the script
  // really runs and leaves its files for the checks.
  struct Recorder : CommandExecutor {
    QStringList lines;
    bool Execute(const CommandLine& c, const QString& folder, bool pump,
                 const std::function<void(const QByteArray&)>& output, bool& exitOk) override {
      lines << QString::fromStdString(c.Text());
      return SystemCommandExecutor().Execute(c, folder, pump, output, exitOk);
    }
  } recorder;
  ExecutorScope scope(&recorder);
  SpeakWithTtsHelper(dir_.Model(), dir_.Model("speak"), "xiaoyan", "hi", "out.wav", 50, 50, 50, 2);
  ASSERT_EQ(recorder.lines.size(), 1);
  // The value must be absent from the command text, the script's arguments and the parameter file,
  // and present only in the environment of the started helper. The last check makes sure this
  // process did not set the variable for itself.
  EXPECT_FALSE(recorder.lines[0].contains("abc_defg_12345678"));
  EXPECT_EQ(ReadAll(dir_.Fs("speak/args.txt")), "tts.txt\n");  // an argument list, no shell
  EXPECT_EQ(ReadAll(dir_.Fs("speak/access.txt")), "abc_defg_12345678");
  EXPECT_EQ(ReadAll(dir_.Fs("speak/tts.txt")).indexOf("abc_defg"), -1);
  EXPECT_EQ(qgetenv("HLXK_TTS_ACCESS"), QByteArray());

  TStringList settings;
  WriteSpeechSettings(settings);
  EXPECT_EQ(settings.Count(), 2);
}

TEST_F(SpeechTest, BackupIsRestoredOnlyWhenItMatchesTheRecordedDigest) {
  fakes::FakeUiServices ui;
  platform::SetUi(&ui);
  // The backup is a script whose content matters only for its digest; this test never starts it.
  const QString backup = WriteFakeHelper(dir_.Fs("speak/hlxk_tts.eee"));
  const AnsiString speak = dir_.Model("speak");

  // No digest recorded: the backup is not trusted.
  EXPECT_FALSE(InstallSpeechHelper(speak));
  EXPECT_FALSE(QFile::exists(dir_.Fs("speak/hlxk_tts")));

  // A digest of another program: still not.
  ASSERT_TRUE(SetPackageDigest(kSpeechHelperDigestName, std::string(64, 'a')));
  EXPECT_FALSE(InstallSpeechHelper(speak));
  EXPECT_FALSE(QFile::exists(dir_.Fs("speak/hlxk_tts")));

  // With the digest of the backup itself recorded, the same call that was refused twice now puts
  // the program in place.
  ASSERT_TRUE(SetPackageDigest(kSpeechHelperDigestName, Sha256(backup)));
  EXPECT_TRUE(InstallSpeechHelper(speak));
  EXPECT_EQ(FindSpeechHelper(speak), QFileInfo(dir_.Fs("speak/hlxk_tts")).absoluteFilePath());

  // A changed copy in the speak folder is never run.
  WriteAll(dir_.Fs("speak/hlxk_tts"), "#!/bin/sh\necho changed\n");
  // Looking up the helper compares the digest too, so replacing the content is enough to get an
  // empty path although the file still exists.
  EXPECT_TRUE(FindSpeechHelper(speak).isEmpty());
  EXPECT_TRUE(InstallSpeechHelper(speak));  // restored again from the good backup
  EXPECT_EQ(Sha256(dir_.Fs("speak/hlxk_tts")), Sha256(backup));

  // The searched word is about removing viruses; no hint shown during the refused or successful
  // installs may contain it.
  for (const auto& hint : ui.hints) EXPECT_EQ(hint.find("杀毒"_gbk), AnsiString::npos) << hint;
  platform::SetUi(nullptr);
}

}  // namespace
}  // namespace hlxk
