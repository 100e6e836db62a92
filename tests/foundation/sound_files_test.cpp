/*
 * Checks the WAV helpers, the volume copies, the cache of sound lengths and the speaking of lines
 * into one track. WAV input is built byte by byte, so that damaged headers and exact sample counts
 * can be tested. The fixture points the shared work caches at a temporary folder and puts them
 * back afterwards. Commands go through an executor that a scope object installs: one kind records
 * them, another also runs them. Only the last check of the spoken track needs ffmpeg to be
 * installed.
 */
#include "foundation/sound_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cstdint>
#include <string>

#include "ffmpeg_test_support.h"
#include "foundation/caches.h"
#include "foundation/command_runner.h"
#include "foundation/sound_files_speech.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using testing_ffmpeg::ExecutorScope;
using testing_ffmpeg::HaveFfmpeg;
using testing_ffmpeg::ReadAll;
using testing_ffmpeg::RecordingExecutor;
using testing_ffmpeg::WorkFolder;
using testing_ffmpeg::WriteAll;

// WAV numbers are stored with the lowest byte first, whatever the byte order of the machine: 16
// becomes 10 00 00 00 in hex.
void Put32(std::string& s, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void Put16(std::string& s, std::uint16_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>(v >> 8);
}
std::uint32_t Get32(const QByteArray& b, int at) {
  std::uint32_t v = 0;
  // The cast matters where char is signed: a byte of 0x80 or more would otherwise become negative
  // and fill the upper bits of the result with ones.
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}

// A PCM WAV file built by hand: optional LIST chunk before the data, and a
// data size that may claim more than is there.
QByteArray MakeWav(int channels, int bits, int rate, const std::string& samples,
                   bool listChunk = false, std::int64_t claimed = -1) {
  std::string fmt;
  Put16(fmt, 1);
  Put16(fmt, static_cast<std::uint16_t>(channels));
  Put32(fmt, static_cast<std::uint32_t>(rate));
  // Bytes per second, the value a length is worked out from: 22050 samples of 16 bits in one
  // channel make 44100.
  Put32(fmt, static_cast<std::uint32_t>(rate * channels * bits / 8));
  Put16(fmt, static_cast<std::uint16_t>(channels * bits / 8));
  Put16(fmt, static_cast<std::uint16_t>(bits));
  std::string body = "WAVEfmt ";
  Put32(body, 16);
  body += fmt;
  if (listChunk) {
    body += "LIST";
    // The size counts the five bytes of content and not the pad byte after them. A reader that
    // forgets the pad looks for the data chunk one byte too early.
    Put32(body, 5);
    body += "INFOx";
    body += '\0';  // pad byte of the odd chunk
  }
  body += "data";
  Put32(body, static_cast<std::uint32_t>(claimed >= 0 ? claimed : static_cast<std::int64_t>(samples.size())));
  body += samples;
  std::string file = "RIFF";
  // The RIFF size counts all that follows it, from "WAVE" on, but not its own eight bytes.
  Put32(file, static_cast<std::uint32_t>(body.size()));
  file += body;
  return QByteArray::fromStdString(file);
}

class SoundFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.Valid());
    QDir(dir_.Fs()).mkpath("temp");
    // The caches are shared by the whole process, so a test must not see lengths left by an
    // earlier one.
    InitWorkCaches(dir_.Model(), dir_.Model("temp"));
    ClearSoundSecondsCache();
  }
  void TearDown() override {
    InitWorkCaches(platform::kProgramFolderModelPath,
                   AnsiString(platform::kProgramFolderModelPath) + "\\temp");
    ClearSoundSecondsCache();
  }
  WorkFolder dir_;
};

// With no samples the RIFF size is 36: 4 for "WAVE", 24 for the format chunk and 8 for the head of
// the data chunk. Together with the first eight bytes the header is 44 long. In stereo with 16
// bits a block is 4 bytes, and 44100 of them make 176400 bytes per second.
TEST_F(SoundFilesTest, WriteWavHeaderWritesTheEmptyPcmHeader) {
  ASSERT_TRUE(WriteWavHeader(1, 8, 11025, dir_.Model("rec.wav")));
  std::string want = "RIFF";
  Put32(want, 36);
  want += "WAVEfmt ";
  Put32(want, 16);
  Put16(want, 1);
  Put16(want, 1);
  Put32(want, 11025);
  Put32(want, 11025);
  Put16(want, 1);
  Put16(want, 8);
  want += "data";
  Put32(want, 0);
  EXPECT_EQ(ReadAll(dir_.Fs("rec.wav")), QByteArray::fromStdString(want));

  ASSERT_TRUE(WriteWavHeader(2, 16, 44100, dir_.Model("st.wav")));
  const QByteArray st = ReadAll(dir_.Fs("st.wav"));
  ASSERT_EQ(st.size(), 44);
  EXPECT_EQ(Get32(st, 28), 176400u);  // bytes per second
  EXPECT_EQ(st[32], 4);               // block size
}

// Parts of a millisecond are rounded up: 44101 bytes at 44100 per second give 1001. With the LIST
// chunk in front, 16000 bytes at 32000 per second still give 500. A rate of zero, a missing data
// chunk and a missing file all give 0, the same as a sound without samples.
TEST_F(SoundFilesTest, WavDurationMs) {
  struct Case {
    const char* name;
    QByteArray bytes;
    int want;
  } cases[] = {
      {"second.wav", MakeWav(1, 16, 22050, std::string(44100, '\0')), 1000},
      {"round_up.wav", MakeWav(1, 16, 22050, std::string(44101, '\0')), 1001},
      {"listed.wav", MakeWav(2, 16, 8000, std::string(16000, '\0'), true), 500},
      {"empty.wav", MakeWav(1, 8, 11025, ""), 0},
      {"zero_rate.wav", MakeWav(1, 16, 0, std::string(100, '\0')), 0},
      {"no_data.wav", QByteArray("RIFF\x10\0\0\0WAVEfmt ", 16) + QByteArray(40, '\x01'), 0},
  };
  for (const auto& c : cases) {
    WriteAll(dir_.Fs(c.name), c.bytes);
    EXPECT_EQ(WavDurationMs(dir_.Model(c.name)), c.want) << c.name;
  }
  EXPECT_EQ(WavDurationMs(dir_.Model("missing.wav")), 0);
}

TEST_F(SoundFilesTest, JoinWavFilesOfOneFormatJoinsTheSamples) {
  WriteAll(dir_.Fs("a.wav"), MakeWav(1, 16, 22050, std::string(100, 'a')));
  // An odd number of bytes and a LIST chunk: the join must copy just the samples, 100 + 51 = 151,
  // and pad the result to 152.
  WriteAll(dir_.Fs("b.wav"), MakeWav(1, 16, 22050, std::string(51, 'b'), true));
  TStringList files;
  files.Add(dir_.Model("a.wav"));
  files.Add(dir_.Model("b.wav"));
  ASSERT_EQ(JoinWavFiles(files, dir_.Model("out.wav")), 1);
  WavInfo info;
  ASSERT_TRUE(ReadWavInfo(dir_.Model("out.wav"), info));
  EXPECT_EQ(info.channels, 1);
  EXPECT_EQ(info.samplesPerSecond, 22050);
  EXPECT_EQ(info.bitsPerSample, 16);
  EXPECT_EQ(info.dataOffset, 44);
  EXPECT_EQ(info.dataSize, 151u);
  const QByteArray out = ReadAll(dir_.Fs("out.wav"));
  EXPECT_EQ(out.mid(44, 151), QByteArray(100, 'a') + QByteArray(51, 'b'));
  EXPECT_EQ(Get32(out, 4), static_cast<std::uint32_t>(out.size() - 8));
  EXPECT_EQ(out.size(), 44 + 152);  // the odd data chunk is padded
}

TEST_F(SoundFilesTest, JoinWavFilesRefusesWhatWouldCorruptTheOutput) {
  WriteAll(dir_.Fs("a.wav"), MakeWav(1, 16, 22050, std::string(100, 'a')));
  WriteAll(dir_.Fs("stereo.wav"), MakeWav(2, 16, 22050, std::string(100, 's')));
  WriteAll(dir_.Fs("rate.wav"), MakeWav(1, 16, 44100, std::string(100, 'r')));
  // The header claims 1000 bytes where only 10 follow.
  WriteAll(dir_.Fs("cut.wav"), MakeWav(1, 16, 22050, std::string(10, 'c'), false, 1000));
  WriteAll(dir_.Fs("text.wav"), "not a sound");
  WriteAll(dir_.Fs("out.wav"), "previous");
  for (const char* second : {"stereo.wav", "rate.wav", "cut.wav", "text.wav", "missing.wav"}) {
    TStringList files;
    files.Add(dir_.Model("a.wav"));
    files.Add(dir_.Model(second));
    EXPECT_EQ(JoinWavFiles(files, dir_.Model("out.wav")), 0) << second;
    // A refused join must leave the file that was there before, so the inputs have to be checked
    // before the output is touched.
    EXPECT_EQ(ReadAll(dir_.Fs("out.wav")), "previous") << second;
  }
  EXPECT_EQ(JoinWavFiles(TStringList(), dir_.Model("out.wav")), 0);
}

// Up to 100 the factor is the percentage divided by 100, and negative values give 0. Above 100
// each percent adds 0.03: 130 gives 1 + 30 * 0.03 = 1.9, and 200 gives 4.
TEST(SoundVolumeFactorTest, ScalesBelowAndBoostsAboveOneHundred) {
  struct Case {
    int percent;
    const char* want;
  } cases[] = {{100, "1"}, {130, "1.9"}, {150, "2.5"}, {200, "4"}, {99, "0.99"},
               {85, "0.85"}, {50, "0.5"}, {0, "0"},   {-20, "0"}};
  for (const auto& c : cases) EXPECT_EQ(SoundVolumeFactor(c.percent), c.want) << c.percent;
}

TEST_F(SoundFilesTest, SoundVolumeCopyPathLivesInTheSoundsCacheFolder) {
  WriteAll(dir_.Fs("song.wav"), "x");
  const AnsiString song = dir_.Model("song.wav");
  // At 100 and also at 0 the path of the sound itself comes back, so a caller must compare the
  // paths before it makes a copy.
  EXPECT_EQ(SoundVolumeCopyPath(song, "100"), song);
  EXPECT_EQ(SoundVolumeCopyPath(song, "0"), song);
  EXPECT_EQ(SoundVolumeCopyPath("", "80"), "");
  const AnsiString copy = SoundVolumeCopyPath(song, "80");
  EXPECT_EQ(copy, WorkFolderForFile(song, true) + "\\song80.wav");
}

// The recorder stands in for ffmpeg, so the test looks at the arguments and not at a sound. The
// folder of the copy does not exist beforehand and is made by the call.
TEST_F(SoundFilesTest, MakeSoundVolumeCopyRunsFfmpegWithTheFactor) {
  RecordingExecutor rec;
  ExecutorScope scope(&rec);
  WriteAll(dir_.Fs("song.wav"), "x");
  const AnsiString copy = dir_.Model("cache/song130.wav");
  EXPECT_TRUE(MakeSoundVolumeCopy(dir_.Model("song.wav"), "130", copy));
  EXPECT_TRUE(QDir(dir_.Fs("cache")).exists());
  ASSERT_FALSE(rec.runs.empty());
  EXPECT_TRUE(rec.runs.back().args.contains("volume=1.9"));
  EXPECT_TRUE(MakeSoundVolumeCopy(dir_.Model("song.wav"), "90", dir_.Model("cache/song90.wav")));
  EXPECT_TRUE(rec.runs.back().args.contains("volume=0.9"));
}

// With the same path for source and copy the call fails before a command is started, so the sound
// keeps its bytes.
TEST_F(SoundFilesTest, MakeSoundVolumeCopyNeverOverwritesTheSound) {
  RecordingExecutor rec;
  ExecutorScope scope(&rec);
  WriteAll(dir_.Fs("song.wav"), "x");
  EXPECT_FALSE(MakeSoundVolumeCopy(dir_.Model("song.wav"), "130", dir_.Model("song.wav")));
  EXPECT_TRUE(rec.runs.empty());
  EXPECT_EQ(ReadAll(dir_.Fs("song.wav")), "x");
}

// A negative length is not stored, so a later real one can still take its place. After that the
// first value stays, and paths that differ only in letter case share one entry. A length of 0 is
// valid and is kept.
TEST_F(SoundFilesTest, SoundSecondsCacheKeepsTheFirstValuePerPath) {
  CacheSoundSeconds("C:\\a.wav", "-1");
  EXPECT_EQ(CachedSoundSeconds("C:\\a.wav"), "");
  CacheSoundSeconds("C:\\a.wav", "2.5");
  CacheSoundSeconds("c:\\A.WAV", "9");
  EXPECT_EQ(CachedSoundSeconds("C:\\a.wav"), "2.5");
  EXPECT_EQ(SoundSecondsCache().Count(), 1);
  CacheSoundSeconds("C:\\b.wav", "0");
  EXPECT_EQ(CachedSoundSeconds("C:\\b.wav"), "0");
  ClearSoundSecondsCache();
  EXPECT_EQ(CachedSoundSeconds("C:\\a.wav"), "");
}

// Runs commands for real and records which programs ran.
class ForwardingExecutor : public CommandExecutor {
 public:
  QStringList programs;
  bool Execute(const CommandLine& command, const QString& folder, bool pump,
               const std::function<void(const QByteArray&)>& output, bool& exitOk) override {
    // Only the file name is kept, so a check does not depend on the folder a program was found in.
    programs << QFileInfo(command.program).fileName();
    return SystemCommandExecutor().Execute(command, folder, pump, output, exitOk);
  }
};

// Lines whose speech is cached already are not spoken again; blank lines are
// skipped; the timing list holds the length of every piece.
TEST_F(SoundFilesTest, SpeakLinesToTrackUsesCachedPiecesAndWritesTheTimingList) {
  const AnsiString voice = "xiaoyan";
  const AnsiString first = "第一句"_gbk, second = "第二句"_gbk;
  QDir(dir_.Fs()).mkpath("work");
  // The name is made from voice, text and speed. The pieces are written under the names this
  // function gives; with another speed here they would not be found and the lines would have to be
  // spoken.
  const AnsiString a = SpeechCacheName(voice, first, "中速"_gbk);
  const AnsiString b = SpeechCacheName(voice, second, "中速"_gbk);
  // At 44100 bytes per second this piece lasts 1000 ms and the next one, half as long, 500 ms.
  // These are the numbers expected in the timing list.
  WriteAll(dir_.Fs("work/" + QString::fromStdString(a) + ".wav"),
           MakeWav(1, 16, 22050, std::string(44100, '\x10')));
  WriteAll(dir_.Fs("work/" + QString::fromStdString(b) + ".wav"),
           MakeWav(1, 16, 22050, std::string(22050, '\x20')));

  ForwardingExecutor exec;
  ExecutorScope scope(&exec);
  // A path where no helper exists. The setting is shared, so it is cleared right after the call,
  // before a failed assertion or the skip can end the test.
  SpeechHelper().helperPath = dir_.Model("no_helper_here");
  // The byte 4 ends each line; the middle line holds a single blank and must leave no entry in
  // either list.
  const AnsiString text = first + "\x04" + " " + "\x04" + second + "\x04";
  const bool made = SpeakLinesToTrack(dir_.Model(), dir_.Model("work"), voice, text, "track.wav",
                                      "中速"_gbk, 50, 50, 2);
  SpeechHelper().helperPath.clear();

  EXPECT_FALSE(exec.programs.contains("hlxk_tts"));
  const TStringList timing(ReadAll(dir_.Fs("work/track.ti")).toStdString());
  ASSERT_EQ(timing.Count(), 2);
  EXPECT_EQ(timing[0], "1000=" + first);
  EXPECT_EQ(timing[1], "500=" + second);
  const TStringList joins(ReadAll(dir_.Fs("work/track_t.txt")).toStdString());
  ASSERT_EQ(joins.Count(), 2);
  EXPECT_EQ(joins[0], "file '" + a + ".wav'");
  EXPECT_EQ(joins[1], "file '" + b + ".wav'");
  // The skip comes after the checks of the two lists, which are written even without ffmpeg; only
  // joining the pieces into the track needs it.
  if (!HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
  ASSERT_TRUE(made);
  EXPECT_EQ(WavDurationMs(dir_.Model("work/track.wav")), 1500);
}

}  // namespace
}  // namespace hlxk
