// The sound recorder's work: a recording becomes a complete PCM WAV file,
// device and save failures are told, new names come from the time, renames
// stay in the folder, and the listed folder is remembered.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "foundation/file_helpers.h"
#include "foundation/sound_files.h"
#include "media/sound_recorder.h"
#include "platform/paths.h"
#include "support/fake_sound_input.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Each test works in its own temporary folder, which serves both as the work folder and as the
// folder for recordings. The member order matters: device and use stand before recorder, so the
// fake input is in place when the recorder is built and outlives it, since members are destroyed
// in reverse order.
class SoundRecorderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    root = platform::QPathToModel(dir.path());
    recorder.SetWorkFolder(root);
    recorder.SetFolder(root);
  }
  AnsiString Path(const char* name) const { return platform::JoinPath(root, name); }
  QTemporaryDir dir;
  AnsiString root;
  fakes::FakeSoundInput::State device;
  fakes::ScopedFakeSoundInput use{device};
  TSoundRecorder recorder;
};

TEST_F(SoundRecorderTest, RecordingMakesACompleteWavFile) {
  ASSERT_TRUE(recorder.StartRecording(Path("a.wav")));
  EXPECT_TRUE(recorder.Recording());
  ASSERT_TRUE(recorder.StopRecording());
  EXPECT_FALSE(recorder.Recording());
  WavInfo info;
  ASSERT_TRUE(ReadWavInfo(Path("a.wav"), info));
  EXPECT_EQ(info.formatTag, 1);
  EXPECT_EQ(info.channels, 1);
  EXPECT_EQ(info.bitsPerSample, 8);
  EXPECT_EQ(info.samplesPerSecond, 11025);
  EXPECT_EQ(info.dataOffset, 44);
  // In 8-bit mono a sample is one byte, so 100 bytes are 100 samples; with the 44 bytes before
  // them the file has 144.
  EXPECT_EQ(info.dataSize, 100u);
  EXPECT_EQ(info.fileSize, 144);
  QFile f(dir.filePath("a.wav"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // mid(4) skips the four letters of the RIFF tag and leaves the little-endian size. The length 4
  // must be given, or the literal would end at its first zero byte.
  EXPECT_EQ(f.read(8).mid(4), QByteArray("\x88\x00\x00\x00", 4));  // 136 = file size - 8
  EXPECT_EQ(recorder.WavFiles(), TStringList("a.wav\r\n"));
}

TEST_F(SoundRecorderTest, FailuresAreTold) {
  device.failStart = true;
  EXPECT_FALSE(recorder.StartRecording(Path("b.wav")));
  EXPECT_EQ(recorder.Info(), "媒体设备初始化失败！"_gbk);
  EXPECT_FALSE(recorder.Recording());
  device.failStart = false;
  // A folder that cannot hold the file fails before the device starts.
  const int starts = device.starts;
  EXPECT_FALSE(recorder.StartRecording(Path("missing\\b.wav")));
  // Both failures give the same text, so only the unchanged count of starts tells them apart.
  EXPECT_EQ(device.starts, starts);
  EXPECT_EQ(recorder.Info(), "媒体设备初始化失败！"_gbk);

  ASSERT_TRUE(recorder.StartRecording(Path("c.wav")));
  // A good start clears the text of the failure before it.
  EXPECT_TRUE(recorder.Info().empty());
  device.failStop = true;
  EXPECT_FALSE(recorder.StopRecording());
  EXPECT_EQ(recorder.Info(), "保存声音文件出错!"_gbk);
}

TEST_F(SoundRecorderTest, NamesRenamesAndTheRememberedFolder) {
  TDateTimeParts t{2024, 3, 5, 7, 8, 9, 100};
  const double now = EncodeDateTime(t);
  // Still the same second: 9.1 s and 9.9 s both give _9, where rounding would turn the second into
  // _10.
  t.ms = 900;
  EXPECT_EQ(recorder.NewRecordingPath(now), Path("2024_3_5_7_8_9.wav"));
  EXPECT_EQ(recorder.NewRecordingPath(EncodeDateTime(t)), recorder.NewRecordingPath(now));

  QFile(dir.filePath("r.wav")).open(QIODevice::WriteOnly);
  QFile(dir.filePath("taken.wav")).open(QIODevice::WriteOnly);
  struct Case {
    const char* text;
    const char* renamed;  // empty: refused
  } cases[] = {{"taken", ""}, {"", ""}, {"../out", ""}, {"a\\b", ""}, {"  my.voice  ", "my.voice.wav"}};
  // The cases share one r.wav and run in order: a refusal must leave it in place, because the last
  // case renames it.
  for (const Case& c : cases) {
    const AnsiString got = TSoundRecorder::Rename(Path("r.wav"), c.text);
    EXPECT_EQ(got, *c.renamed ? Path(c.renamed) : AnsiString()) << c.text;
  }
  EXPECT_TRUE(QFile::exists(dir.filePath("my.voice.wav")));
  EXPECT_TRUE(QFile::exists(dir.filePath("taken.wav")));

  QDir(dir.path()).mkdir("sub");
  recorder.SetFolder(Path("sub\\"));
  EXPECT_EQ(recorder.Folder(), Path("sub"));
  // The first recorder is still alive here, so the folder has to be stored by then and not only
  // when that recorder goes away.
  TSoundRecorder again;
  again.SetWorkFolder(root);
  EXPECT_EQ(again.Folder(), Path("sub"));
}

}  // namespace
}  // namespace hlxk
