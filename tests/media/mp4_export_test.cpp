// The video export of a document: the whole road through ffmpeg on a small
// fixture, the sound track's placing of every narration, frames written on
// several workers, and the failures the user is told about.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "foundation/ffmpeg_commands.h"
#include "foundation/ffmpeg_test_support.h"
#include "foundation/text_helpers.h"
#include "mp4_export_fixture.h"
#include "platform/ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using testing_media::Mp4ExportTest;
using testing_media::TtsHelperProgram;

TEST_F(Mp4ExportTest, WholeRoadGivesTheVideoWithItsSound) {
  if (!testing_media::HaveFfmpegAndFfprobe()) GTEST_SKIP() << "ffmpeg or ffprobe is missing";
  if (TtsHelperProgram().isEmpty()) GTEST_SKIP() << "the speech helper hlxk_tts is not built";
  form.Doc.DocFileName = Model("film.hl");
  form.Doc.FrameRate = 12;
  form.Doc.MainWavFile = Tone("music.wav", 1.0);
  Narrate(1, 100, Tone("said.wav", 0.5));
  Narrate(2, 2, "你好"_gbk);  // a platform voice: spoken, not looked up as a file

  CommandLog log;
  // An odd size is made even for the encoder.
  const TMp4ExportResult r = RenderMp4(form, 97, 65, log);
  ASSERT_EQ(r.video, Model("film.mp4")) << r.failure << log.Text();
  EXPECT_TRUE(r.soundProblems.Empty()) << r.soundProblems.Text();
  EXPECT_TRUE(ReportMp4Export(form, r, log));
  EXPECT_TRUE(ui.messages.empty());

  const testing_media::TProbe p = testing_media::ProbeVideo(r.video);
  ASSERT_TRUE(p.ok);
  EXPECT_EQ(p.videoStreams, 1);
  EXPECT_EQ(p.audioStreams, 1);
  EXPECT_EQ(p.videoFrames, 3);
  EXPECT_EQ(p.width, 96);
  EXPECT_EQ(p.height, 64);
  // The track lasts as long as its longest part (the one-second music).
  EXPECT_GT(p.seconds, 0.9);
  EXPECT_LT(p.seconds, 2.5);

  // The frame folder is gone; of the sound folder only the final mix and the
  // spoken page's files stay.
  EXPECT_FALSE(folder.Exists("mp4_film"));
  EXPECT_TRUE(folder.Exists("voice/voice_m_1.m4a"));
  for (const char* gone : {"voice/voice_bk.m4a", "voice/voice_1.m4a", "voice/voice_2.m4a",
                           "voice/voice_m_0.m4a"})
    EXPECT_FALSE(folder.Exists(gone)) << gone;
  EXPECT_TRUE(folder.Exists("voice/voice_b_2.wav"));
  EXPECT_EQ(folder.Read("voice/voice_b_2.txt"), "你好"_gbk + "\r\n");
  // The export changes nothing in the document.
  EXPECT_FALSE(form.Doc.DocModified);
  EXPECT_EQ(form.Doc.PageCount, 3);
}

TEST_F(Mp4ExportTest, SilentDocumentMakesNoSoundFolder) {
  if (!testing_media::HaveFfmpegAndFfprobe()) GTEST_SKIP() << "ffmpeg or ffprobe is missing";
  // Untitled, frame rate 0 (read as one page a second).
  form.Doc.DocFileName.clear();
  form.Doc.FrameRate = 0;
  CommandLog log;
  const TMp4ExportResult r = RenderMp4(form, 96, 64, log);
  ASSERT_EQ(r.video, platform::JoinPath(form.TempDir, "__tmp__.mp4")) << log.Text();
  EXPECT_FALSE(platform::DirectoryExists(platform::JoinPath(form.TempDir, "mp4___tmp__")));
  EXPECT_FALSE(folder.Exists("voice"));
  const testing_media::TProbe p = testing_media::ProbeVideo(r.video);
  EXPECT_EQ(p.audioStreams, 0);
  EXPECT_EQ(p.videoFrames, 3);
  EXPECT_NEAR(p.seconds, 3.0, 0.2);
}

TEST_F(Mp4ExportTest, FramesAreTheSameBytesOnOneWorkerAndOnMany) {
  PagesUpTo(9);
  const auto frames = [&](std::string_view name, int threads) {
    const AnsiString dir = Model(name);
    platform::ForceDirectories(dir);
    AnsiString reason;
    int steps = 0;
    EXPECT_TRUE(WriteJpegFrames(form, dir, threads, reason, [&] { ++steps; })) << reason;
    EXPECT_EQ(steps, 9);
    QByteArray all;
    for (int i = 0; i < 9; ++i) {
      QFile f(platform::ModelToQPath(platform::JoinPath(dir, Mp4FrameName(i))));
      EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << i;
      all += QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }
    return all;
  };
  EXPECT_EQ(Mp4FrameName(0), "00001.jpg");
  EXPECT_EQ(Mp4FrameName(99), "00100.jpg");
  EXPECT_EQ(frames("one", 1), frames("many", 4));
}

// Records the commands; the concat list of each placing step is read as it
// was written, and the speech helper "speaks" unless told to fail.
class TrackRecorder : public testing_ffmpeg::RecordingExecutor {
 public:
  std::vector<int> silenceBlocks;
  bool speechFails = false;
  int spoken = 0;
  bool Execute(const CommandLine& command, const QString& folder, bool pump,
               const std::function<void(const QByteArray&)>& output, bool& exitOk) override {
    if (command.program.endsWith(QStringLiteral("espeak-ng"))) {
      ++spoken;
      exitOk = !speechFails;
      const int w = static_cast<int>(command.args.indexOf(QStringLiteral("-w")));
      if (!speechFails && w >= 0) {
        QFile wav(command.args[w + 1]);
        wav.open(QIODevice::WriteOnly);
        wav.write(QByteArray(64, 'w'));
      }
      return true;
    }
    if (command.program.endsWith(QStringLiteral("hlxk_tts"))) {
      ++spoken;
      exitOk = !speechFails;
      if (speechFails) return true;
      QFile params(folder + "/tts.txt");
      params.open(QIODevice::ReadOnly);
      for (const QByteArray& line : params.readAll().split('\n'))
        if (line.startsWith("filename=")) {
          QString name = QString::fromUtf8(line.mid(9).trimmed());
          QFile wav(QDir::isAbsolutePath(name) ? name : folder + "/" + name);
          wav.open(QIODevice::WriteOnly);
          wav.write(QByteArray(64, 'w'));  // more than a bare header
        }
      return true;
    }
    const int concat = static_cast<int>(command.args.indexOf(QStringLiteral("concat")));
    if (concat >= 0) {
      QFile list(command.args[concat + 2]);
      list.open(QIODevice::ReadOnly);
      silenceBlocks.push_back(static_cast<int>(list.readAll().count("basewav.m4a")));
    }
    return RecordingExecutor::Execute(command, folder, pump, output, exitOk);
  }
};

TEST_F(Mp4ExportTest, EveryNarrationIsPlacedAtTheSecondOfItsPage) {
  if (TtsHelperProgram().isEmpty()) GTEST_SKIP() << "the speech helper hlxk_tts is not built";
  struct Case {
    int fps;
    std::vector<int> blocks;  // silence blocks before the narrations of pages 0, 2, 5
  };
  const Case cases[] = {{12, {0, 0, 0}}, {2, {0, 1, 2}}, {0, {0, 2, 5}}};
  PagesUpTo(6);
  const AnsiString said = Tone("said.wav", 0.2);
  for (const Case& c : cases) {
    TrackRecorder rec;
    testing_ffmpeg::ExecutorScope use(&rec);
    form.Doc.FrameRate = c.fps;
    // One narration of each kind: the offline engine, a platform voice, a
    // stored sound file.
    Narrate(0, 0, "一"_gbk);
    Narrate(2, 2, "三"_gbk);
    Narrate(5, 100, said);
    TStringList problems;
    const AnsiString track = BuildDocumentSoundTrack(form, nullptr, nullptr, &problems);
    EXPECT_TRUE(problems.Empty()) << problems.Text();
    EXPECT_EQ(rec.spoken, 2);
    EXPECT_EQ(rec.silenceBlocks, c.blocks) << "fps " << c.fps;
    EXPECT_EQ(track, platform::JoinPath(Mp4VoiceFolder(form), "voice_m_1.m4a"));
  }
}

TEST_F(Mp4ExportTest, FailedSpeechIsReportedWithTheVideo) {
  if (TtsHelperProgram().isEmpty()) GTEST_SKIP() << "the speech helper hlxk_tts is not built";
  TrackRecorder rec;
  rec.speechFails = true;
  testing_ffmpeg::ExecutorScope use(&rec);
  form.Doc.DocFileName = Model("film.hl");
  Narrate(1, 2, "你好"_gbk);
  CommandLog log;
  const TMp4ExportResult r = RenderMp4(form, 96, 64, log);
  ASSERT_FALSE(r.video.empty());
  ASSERT_EQ(r.soundProblems.Count(), 1);
  EXPECT_NE(r.soundProblems[0].find("第2页"_gbk), AnsiString::npos);
  EXPECT_TRUE(ReportMp4Export(form, r, log));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("第2页"_gbk), AnsiString::npos);
}

// ffmpeg cannot be started: every command fails before it runs.
class NoProgram : public CommandExecutor {
 public:
  int runs = 0;
  bool Execute(const CommandLine&, const QString&, bool, const std::function<void(const QByteArray&)>&,
               bool& exitOk) override {
    ++runs;
    exitOk = false;
    return false;
  }
};

TEST_F(Mp4ExportTest, MissingFfmpegIsReportedWithTheLog) {
  NoProgram none;
  testing_ffmpeg::ExecutorScope use(&none);
  form.Doc.DocFileName = Model("film.hl");
  FfmpegTool().ffmpegPath = Model("ffmpeg");  // configured, so nothing is fetched
  folder.Write("ffmpeg", "#!/bin/sh\nexit 1\n");
  QFile::setPermissions(folder.Fs("ffmpeg"), QFile::permissions(folder.Fs("ffmpeg")) | QFileDevice::ExeOwner);
  CommandLog log;
  const TMp4ExportResult r = RenderMp4(form, 96, 64, log);
  EXPECT_TRUE(r.video.empty());
  EXPECT_GE(none.runs, 1);
  EXPECT_FALSE(folder.Exists("mp4_film"));
  EXPECT_FALSE(ReportMp4Export(form, r, log));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "提示"_gbk);
  EXPECT_EQ(ui.messages[0].text.rfind("遗憾，没有正确生成！"_gbk, 0), 0u);
  EXPECT_EQ(ui.messages[0].details, log.Text()) << "the log behind the details";
  EXPECT_FALSE(log.Text().empty());
}

TEST_F(Mp4ExportTest, BrokenFrameFolderIsReportedAndRunsNothing) {
  testing_ffmpeg::RecordingExecutor rec;
  testing_ffmpeg::ExecutorScope use(&rec);
  form.Doc.DocFileName = Model("film.hl");
  folder.Write("mp4_film", "not a folder");
  CommandLog log;
  const TMp4ExportResult r = RenderMp4(form, 96, 64, log);
  EXPECT_TRUE(r.video.empty());
  EXPECT_TRUE(rec.runs.empty());
  EXPECT_NE(r.failure.find("mp4_film"), AnsiString::npos);
  EXPECT_FALSE(ReportMp4Export(form, r, log));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find(r.failure), AnsiString::npos);
  // Nothing of the user's is touched.
  EXPECT_EQ(folder.Read("mp4_film"), "not a folder");
  EXPECT_FALSE(form.Doc.DocModified);
}

}  // namespace
}  // namespace hlxk
