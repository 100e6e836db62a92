// The video export of a document: the whole road through ffmpeg on a small
// fixture, the sound track's placing of every narration, frames written on
// several workers, and the failures the user is told about.
#include <algorithm>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "foundation/ffmpeg_commands.h"
#include "foundation/ffmpeg_test_support.h"
#include "foundation/text_helpers.h"
#include "mp4_export_fixture.h"
#include "document/page_repeat.h"
#include "platform/ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using testing_media::Mp4ExportTest;
using testing_media::TtsHelperProgram;
using testing_support::IsProgramFormat;
using testing_support::TVideoFacts;
using testing_support::VideoFactsOf;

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
  const TMp4ExportResult r = RenderMp4(form.Doc, form, form, 97, 65, log);
  ASSERT_EQ(r.video, Model("film.mp4")) << log.Text();
  EXPECT_TRUE(r.soundProblems.Empty()) << r.soundProblems.Text();
  EXPECT_TRUE(ReportMp4Export(form, r, log));
  EXPECT_TRUE(ui.messages.empty());

  const TVideoFacts p = VideoFactsOf(platform::ModelToQPath(r.video));
  ASSERT_TRUE(p.ok);
  EXPECT_TRUE(IsProgramFormat(p)) << p;
  EXPECT_EQ(p.videoStreams, 1);
  EXPECT_EQ(p.soundStreams, 1);
  EXPECT_EQ(p.soundCodec, "aac");
  EXPECT_EQ(p.width, 96);
  EXPECT_EQ(p.height, 64);
  // The three pages last a quarter of a second; the track (the one-second
  // music over the silence block) is longer, so the last page is held to
  // its end.
  const TVideoFacts track =
      VideoFactsOf(platform::ModelToQPath(platform::JoinPath(Mp4VoiceFolder(form), "voice_m_1.m4a")));
  ASSERT_GT(track.seconds, 0.9);
  EXPECT_GE(p.videoSeconds, track.seconds - 0.01) << p;
  EXPECT_LT(p.videoSeconds, track.seconds + 1.0 / 12) << p;
  EXPECT_NEAR(p.videoFrames, p.videoSeconds * 12, 0.5) << p;
  EXPECT_NEAR(p.seconds, track.seconds, 1.0 / 12) << p;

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
  const TMp4ExportResult r = RenderMp4(form.Doc, form, form, 96, 64, log);
  ASSERT_EQ(r.video, platform::JoinPath(form.TempDir, "__tmp__.mp4")) << log.Text();
  EXPECT_FALSE(platform::DirectoryExists(platform::JoinPath(form.TempDir, "mp4___tmp__")));
  EXPECT_FALSE(folder.Exists("voice"));
  const TVideoFacts p = VideoFactsOf(platform::ModelToQPath(r.video));
  EXPECT_TRUE(IsProgramFormat(p)) << p;
  EXPECT_EQ(p.soundStreams, 0);
  EXPECT_EQ(p.videoFrames, 3);
  EXPECT_NEAR(p.seconds, 3.0, 1.0 / 24);
}

// The video lasts as the document's timing says: page count over the frame
// rate (pages repeated to fill a time are pages like any other), and at
// least as long as the sound, the last page held.
TEST_F(Mp4ExportTest, VideoLastsAsLongAsTheDocumentsTiming) {
  if (!testing_media::HaveFfmpegAndFfprobe()) GTEST_SKIP() << "ffmpeg or ffprobe is missing";
  struct Case {
    const char* name;
    int fps;
    double repeatToSeconds;  // 0: the three pages as they are
    const char* narration;   // a sound as page 0's narration
    const char* music;       // a background sound
    int frames;
    double seconds;
    const char* track;       // the document's sound track that the export made
    double trackSeconds;     // and the length of its sound
  };
  // The pages are repeated by the last case only.
  const Case cases[] = {
      {"three pages at 12", 12, 0, nullptr, nullptr, 3, 0.25, nullptr, 0},
      {"three pages at 2", 2, 0, nullptr, nullptr, 3, 1.5, nullptr, 0},
      {"3 s of speech under three pages", 12, 0, "said.wav", nullptr, 36, 3.0, "voice_0.m4a", 3.0},
      {"3 s of music under three pages", 12, 0, nullptr, "music.wav", 36, 3.0, "voice_bk.m4a", 3.0},
      {"speech shorter than the pages", 1, 0, "short.wav", nullptr, 3, 3.0, "voice_0.m4a", 2.0},
      {"last page repeated to 2 s", 12, 2.0, nullptr, nullptr, 24, 2.0, nullptr, 0},
  };
  Tone("said.wav", 3.0);
  Tone("music.wav", 3.0);
  Tone("short.wav", 2.0);
  form.Doc.DocFileName = Model("film.hl");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form.Doc.Page(0)->ClearVoice();
    form.Doc.MainWavFile.clear();
    form.Doc.FrameRate = c.fps;
    if (c.repeatToSeconds > 0) RepeatPagesToSeconds(form.Doc, 1, c.repeatToSeconds);
    if (c.narration) Narrate(0, 100, Model(c.narration));
    if (c.music) form.Doc.MainWavFile = Model(c.music);
    CommandLog log;
    const TMp4ExportResult r = RenderMp4(form.Doc, form, form, 96, 64, log);
    ASSERT_FALSE(r.video.empty()) << log.Text();
    const TVideoFacts p = VideoFactsOf(platform::ModelToQPath(r.video));
    EXPECT_TRUE(IsProgramFormat(p)) << p;
    EXPECT_EQ(p.soundStreams, c.narration || c.music ? 1 : 0) << p;
    // The pages' time, or the whole track when it is longer: the last page
    // is held to the track's end, in whole frames.  (Placing a narration
    // may lengthen it by a few of the sound encoder's blocks.)
    double timing = c.seconds;
    if (c.track) {
      const TVideoFacts track =
          VideoFactsOf(platform::ModelToQPath(platform::JoinPath(Mp4VoiceFolder(form), c.track)));
      ASSERT_TRUE(track.ok);
      EXPECT_NEAR(track.seconds, c.trackSeconds, 0.15);
      timing = std::max(timing, track.seconds);
    }
    EXPECT_GE(p.videoFrames, c.frames) << p;
    EXPECT_GE(p.videoSeconds, timing - 0.01) << p;
    EXPECT_LT(p.videoSeconds, timing + 1.0 / c.fps) << p;
    // The file ends with the last frame.
    EXPECT_NEAR(p.seconds, p.videoSeconds, 1e-3) << p;
    EXPECT_LE(p.soundSeconds, p.videoSeconds + 1e-3) << p;
  }
}

// Takes ffmpeg's standard input as a real ffmpeg would, and keeps it.
class InputRecorder : public testing_ffmpeg::RecordingExecutor {
 public:
  QByteArray input;
  bool ExecuteFed(const CommandLine& command, const QString& folder, bool pump, CommandInput& in,
                  const std::function<void(const QByteArray&)>& output, bool& exitOk) override {
    for (QByteArray piece = in.Next(); !piece.isEmpty(); piece = in.Next()) input += piece;
    return Execute(command, folder, pump, output, exitOk);
  }
};

TEST_F(Mp4ExportTest, EveryPageReachesFfmpegAsARawFrameInPageOrder) {
  InputRecorder rec;
  testing_ffmpeg::ExecutorScope use(&rec);
  form.Doc.DocFileName = Model("film.hl");
  form.Doc.FrameRate = 12;
  CommandLog log;
  const TMp4ExportResult r = RenderMp4(form.Doc, form, form, 97, 65, log);
  EXPECT_EQ(r.video, Model("film.mp4"));
  ASSERT_EQ(rec.runs.size(), 1u);
  const QStringList& args = rec.runs[0].args;
  const QStringList raw = {"-f", "rawvideo", "-pixel_format", "bgr0", "-video_size", "96x64", "-framerate",
                           "12", "-i", "pipe:0"};
  EXPECT_EQ(args.mid(0, raw.size()), raw) << args.join(' ').toStdString();
  // Scaled to the size asked for, made even.
  const qsizetype filters = args.indexOf("-vf");
  ASSERT_GE(filters, 0);
  EXPECT_TRUE(args[filters + 1].startsWith("scale=96:64,")) << args[filters + 1].toStdString();
  QByteArray pages;
  for (int i = 0; i < 3; ++i) {
    TBitmap page(96, 64);
    form.DrawPageTo(page, i, true, false, false, false);
    pages += PagePixels(page);
  }
  ASSERT_EQ(rec.input.size(), 3 * 96 * 64 * 4);
  EXPECT_TRUE(rec.input == pages);
  // The first frame is the first page's: red inside its rectangle.
  const auto pixel = [&](int frame, int x, int y) {
    return rec.input.mid((qsizetype{frame} * 64 * 96 + y * 96 + x) * 4, 3);
  };
  EXPECT_EQ(pixel(0, 20, 20), QByteArray("\x00\x00\xff", 3));
  EXPECT_EQ(pixel(2, 60, 20), QByteArray("\xff\x00\x00", 3));
  // One step of the progress per page painted.
  const auto steps = std::count_if(ui.progress.begin(), ui.progress.end(),
                                   [](const auto& e) { return e.kind == fakes::FakeUiServices::ProgressEvent::kStep; });
  EXPECT_GE(steps, 3);
  EXPECT_FALSE(folder.Exists("mp4_film"));
}

TEST_F(Mp4ExportTest, FrameNamesAreFiveDigitsFromOne) {
  EXPECT_EQ(Mp4FrameName(0), "00001.jpg");
  EXPECT_EQ(Mp4FrameName(99), "00100.jpg");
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
    const AnsiString track = BuildDocumentSoundTrack(form.Doc, form, nullptr, nullptr, &problems);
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
  const TMp4ExportResult r = RenderMp4(form.Doc, form, form, 96, 64, log);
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
  const TMp4ExportResult r = RenderMp4(form.Doc, form, form, 96, 64, log);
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

// ffmpeg that fails while it takes the frames (a full disk): the export
// ends without waiting for ever on the pipe, the half-written video is
// removed and the user is told, with ffmpeg's words behind the details.
TEST_F(Mp4ExportTest, FfmpegFailingMidwayLeavesNoVideo) {
  form.Doc.DocFileName = Model("film.hl");
  PagesUpTo(40);
  folder.Write("ffmpeg",
               "#!/bin/sh\n"
               "prev=; last=; for a; do prev=$last; last=$a; done\n"
               "head -c 30000 > /dev/null\n"
               "printf half > \"$prev\"\n"
               "echo 'No space left on device' >&2\n"
               "exit 1\n");
  QFile::setPermissions(folder.Fs("ffmpeg"), QFile::permissions(folder.Fs("ffmpeg")) | QFileDevice::ExeOwner);
  FfmpegTool().ffmpegPath = Model("ffmpeg");
  CommandLog log;
  const TMp4ExportResult r = RenderMp4(form.Doc, form, form, 96, 64, log);
  EXPECT_TRUE(r.video.empty());
  EXPECT_FALSE(folder.Exists("film.mp4"));
  EXPECT_NE(log.Text().find("No space left on device"), AnsiString::npos) << log.Text();
  EXPECT_FALSE(ReportMp4Export(form, r, log));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "遗憾，没有正确生成！"_gbk);
  EXPECT_EQ(ui.messages[0].details, log.Text());
  EXPECT_FALSE(form.Doc.DocModified);
}

}  // namespace
}  // namespace hlxk
