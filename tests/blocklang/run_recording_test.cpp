// Recording a block program to a video with ffmpeg: the sound stays in step
// with the picture (every clip, also those after a timed narration, starts
// within one frame of its picture, read back from the video with ffprobe and
// ffmpeg), the joined sound's pieces, the names of the results, the old
// video kept until a new one is made, the volume step and the GIF.
// Speech is made by a stand-in synthesiser writing tones of known length.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "blocklang/graph_interpreter.h"
#include "blocklang/graph_test_support.h"
#include "blocklang/run_recording.h"
#include "document/group.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/file_helpers.h"
#include "foundation/program_switches.h"
#include "foundation/sound_files.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "runtime/run_recording_sound.h"
#include "runtime/runtime_fixture.h"
#include "runtime/sound_track.h"
#include "shapes/figure_fixtures.h"
#include "support/fake_speech.h"
#include "support/silent_wav.h"
#include "support/video_facts.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using testing_graph::G;
using testing_support::ToneWav;

// Runs a tool on PATH; its output, or nothing when it failed.
std::optional<QString> ToolOutput(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
    return std::nullopt;
  return QString::fromUtf8(p.readAllStandardOutput());
}

std::string Bytes(const AnsiString& path) {
  std::string bytes;
  platform::ReadWholeFile(path, bytes);
  return bytes;
}

// Where sound starts after at least 300 ms of quiet, in milliseconds, in a
// 22050 Hz mono 16-bit wav: the first of five loud 10-ms windows in a row
// (a click of the encoder is no sound).
std::vector<int> SoundOnsets(const QString& wav) {
  QFile f(wav);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = f.readAll();
  constexpr int kWindow = 2205 / 10;
  std::vector<bool> loud;
  for (qsizetype w = 44; w + 2 * kWindow <= bytes.size(); w += 2 * kWindow) {
    long long sum = 0;
    for (qsizetype i = w; i < w + 2 * kWindow; i += 2)
      sum += std::abs(static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) |
                                           (static_cast<uint8_t>(bytes[i + 1]) << 8)));
    loud.push_back(sum / kWindow > 3000);
  }
  std::vector<int> onsets;
  int quiet = 30;
  for (size_t w = 0; w < loud.size(); ++w) {
    if (!loud[w]) {
      ++quiet;
      continue;
    }
    bool held = true;
    for (size_t k = w; k < w + 5; ++k) held = held && k < loud.size() && loud[k];
    if (held && quiet >= 30) onsets.push_back(static_cast<int>(w * 10));
    if (held) quiet = 0;
  }
  return onsets;
}

class RunRecording : public fakes::SpeechRunFixture {
 protected:
  void SetUp() override {
    SpeechRunFixture::SetUp();
    graph.Program = &program;
    graph.Runtime = xk_.get();
    speech_.tone = true;
    speech_.clipMs = 800;
    speech_.lengths = {{"甲"_gbk, 1500}, {"丙"_gbk, 1200}};
    speech_.timedMs = 2000;
    speech_.timedSubtitles = "2000=乙\r\n"_gbk;
    programFile_ = platform::ProgramFolderModelPath() + "\\work\\story.g";
    ASSERT_TRUE(platform::ForceDirectories(platform::ExtractFileDir(programFile_)));
  }
  // Runs the program recorded; the frame number before each line is noted.
  void RunRecorded(std::initializer_list<const char*> lines) {
    program.Clear();
    for (const char* line : lines) program.Add(G(line));
    graph.ResetRegisters();
    graph.ResetRun(false);
    StartRecording();
    for (int r = 0; r < program.Count(); ++r) {
      frameBefore_.push_back(run_.RuntimeFrameCounter);
      TGraphCall call;
      graph.BeginCall(call, r, {});
      graph.ExecuteStatement(call);
    }
  }
  AnsiString Folder() const { return platform::ProgramFolderModelPath(); }

  // The video has every recorded frame and a sound stream; each clip starts
  // in its sound within one frame of the expected milliseconds, and the
  // music is heard before the first clip.
  void ExpectInStep(const TRecordingResult& result, int frames, const std::vector<int>& expected) {
    const QString video = platform::ModelToQPath(result.file);
    const QString probe = ToolOutput("ffprobe", {"-v", "error", "-count_frames", "-show_entries",
                                                  "stream=codec_type,nb_read_frames,start_time",
                                                  "-of", "csv=p=0", video})
                              .value_or(QString());
    ASSERT_FALSE(probe.isEmpty());
    EXPECT_TRUE(probe.contains(QString("video,%1").arg(frames)) ||
                probe.contains(QString(",%1\n").arg(frames)))
        << probe.toStdString() << " frames " << frames;
    EXPECT_TRUE(probe.contains("audio")) << probe.toStdString();
    // The program's format: it plays in a browser and on a phone.
    const testing_support::TVideoFacts facts = testing_support::VideoFactsOf(video);
    EXPECT_TRUE(testing_support::IsProgramFormat(facts)) << facts;
    EXPECT_EQ(facts.soundCodec, "aac");

    const QString decoded = platform::ModelToQPath(RunFolder() + "\\decoded.wav");
    ASSERT_TRUE(ToolOutput("ffmpeg", {"-v", "error", "-y", "-i", video, "-vn", "-ac", "1", "-ar",
                                      "22050", "-c:a", "pcm_s16le", decoded}));
    const std::vector<int> onsets = SoundOnsets(decoded);
    ASSERT_EQ(onsets.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(onsets[i], expected[i], 100);
    }
    QFile f(decoded);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pcm = f.read(44 + 2 * 22050);
    long long level = 0;
    for (qsizetype i = 44 + 2 * 2205; i + 1 < pcm.size(); i += 2)
      level += std::abs(static_cast<int16_t>(static_cast<uint8_t>(pcm[i]) |
                                             (static_cast<uint8_t>(pcm[i + 1]) << 8)));
    EXPECT_GT(level / 19845, 500);
  }

  TStringList program;
  TPro_Graph graph;
  AnsiString programFile_;
  std::vector<int> frameBefore_;
  fakes::FakeSpeech speech_;
};

// Several speeches, subtitles, a speaker, quiet background music and a timed
// narration: each clip starts in the video's sound within one frame of the
// frame its statement began at; the video has every recorded frame at 10 per
// second, the music is heard under it, and the track list names every clip,
// the ones after the narration too.
TEST_F(RunRecording, TheVideosSoundStaysInStepWithItsPicture) {
  AddSquare(G("小明"), 10, 10, 20);
  xk_->AutoSpeaker = true;
  ASSERT_TRUE(platform::WriteWholeFile(platform::ExtractFileDir(programFile_) + "\\music.wav",
                                       ToneWav(20000, 6)));
  ProgramWorkFolder = platform::ExtractFileDir(programFile_);
  RunRecorded({"背景音=文件名:music.wav,音量:", "字幕=秒数:1.3,字幕:开始", "说话=发音人:,说话:甲,速度:,字幕:,完后删除:,说话人:小明",
               "运动=次数:7", "语音解说=文字:乙,发音人:,语速:,字幕:", "运动=次数:25",
               "说话=发音人:,说话:丙", "运动秒数=秒数:1.5", "说话=发音人:,说话:丁", "运动=次数:4"});
  ProgramWorkFolder.clear();
  const int frames = run_.RuntimeFrameCounter;
  TRecordingSettings settings;
  const TRecordingResult result = FinishRecording(*xk_, settings, programFile_, Folder());
  ASSERT_FALSE(result.file.empty());
  EXPECT_EQ(result.file, Folder() + "\\work\\story.mp4");
  EXPECT_TRUE(result.soundProblems.Empty());

  const TStringList list(FileToText(RunFolder() + "\\wav_list.txt"));
  std::vector<char> kinds;
  for (const AnsiString& e : list)
    if (e.size() > 1 && e[1] == '=' && (e[0] == '2' || e[0] == '4')) kinds.push_back(e[0]);
  EXPECT_EQ(kinds, (std::vector<char>{'2', '4', '2', '2'}));
  // Each file is named by its path on this system, and is there.
  for (const AnsiString& e : list) {
    if (e.size() < 2 || e[1] != '=' || (e[0] != '0' && e[0] != '2' && e[0] != '4')) continue;
    const AnsiString path = e.substr(2);
    EXPECT_EQ(path.find('\\'), AnsiString::npos) << e;
    EXPECT_EQ(path.find(':'), AnsiString::npos) << e;
    EXPECT_TRUE(QFile::exists(platform::GbkToQString(path))) << e;
  }

  // Expected: the frames before each speaking statement, 100 ms apiece.
  const std::vector<int> expected = {frameBefore_[2] * 100, frameBefore_[4] * 100,
                                     frameBefore_[6] * 100, frameBefore_[8] * 100};
  EXPECT_EQ(expected[0], 1300);
  ExpectInStep(result, frames, expected);
  EXPECT_TRUE(list.Lines()[0].substr(0, 2) == "0=");
}

// A story with a person: music, a subtitle, and a walker that plays its
// walking track while it walks and speaks twice.  The video has every frame
// and its sound stays in step; the walker walked from where it was placed,
// playing its track frame by frame.
TEST_F(RunRecording, AStoryWithAWalkingSpeakingPersonRecordsInStep) {
  xk_->PaperWidth = 320;
  xk_->PaperHeight = 240;
  UserResourceFolder = Folder() + "\\res";
  ASSERT_TRUE(platform::ForceDirectories(UserResourceFolder));
  ASSERT_TRUE(platform::WriteWholeFile(UserResourceFolder + "\\walker.sc",
                                       figure_fixtures::StandardFigureGroupText()));
  ASSERT_TRUE(platform::WriteWholeFile(UserResourceFolder + "\\walk.trk",
                                       "frame=0\r\nframe=1\r\nframe=2\r\nframe=3\r\n"));
  ASSERT_TRUE(platform::WriteWholeFile(platform::ExtractFileDir(programFile_) + "\\music.wav",
                                       ToneWav(20000, 6)));
  ProgramWorkFolder = platform::ExtractFileDir(programFile_);
  RunRecorded({"背景音=文件名:music.wav,音量:",
               "调出素材=名称:walker,大小:,坐标X:,坐标Y:,|存活:,前后位置:,进入模式:,同名替换:是",
               "运算器取值=来源:坐标X", "运算器存值=目标:变量1",
               "人物动作=动作:walk,次数:连续,方向:,顺序:,速度:很快,方式:替换",
               "运动模式=模式:走动,方向与程度:右,速度:低速,连续:连续,|素材名称:walker",
               "字幕=秒数:1.3,字幕:开始", "说话=发音人:,说话:甲,速度:,字幕:,完后删除:,说话人:walker",
               "运动=次数:7", "说话=发音人:,说话:丙,速度:,字幕:,完后删除:,说话人:walker",
               "运动=次数:4"});
  ProgramWorkFolder.clear();
  TG* walker = Named("walker");
  ASSERT_NE(walker, nullptr);
  EXPECT_GT(walker->Runtime.action_lines.Count(), 0);
  const int frames = run_.RuntimeFrameCounter;
  TRecordingSettings settings;
  const TRecordingResult result = FinishRecording(*xk_, settings, programFile_, Folder());
  ASSERT_FALSE(result.file.empty());
  EXPECT_TRUE(result.soundProblems.Empty());
  EXPECT_EQ(frameBefore_[7], 13) << "the subtitle's 1.3 seconds come first";
  ExpectInStep(result, frames, {frameBefore_[7] * 100, frameBefore_[9] * 100});
  // The walker went right from where it was placed, a step a frame, its
  // track playing.
  const double start = TextToReal(graph.Variables[0]);
  EXPECT_EQ(start, 160) << "the paper's centre";
  EXPECT_GT(walker->CenterXY().x - start, frames);
  EXPECT_LE(walker->CenterXY().x, 2 * 320) << "not beyond the move range";
  EXPECT_GE(walker->Runtime.action_index, 0);
}

// The joined sound places clips at their frames when the frames are known,
// one after the other with the list's silences when not; missing clips are
// named; a track without sound gives no file.
TEST_F(RunRecording, JoinedSoundPlacesEachClip) {
  const AnsiString a = RunFolder() + "\\a.wav";
  const AnsiString b = RunFolder() + "\\b.wav";
  ASSERT_TRUE(platform::WriteWholeFile(a, ToneWav(500)));
  ASSERT_TRUE(platform::WriteWholeFile(b, ToneWav(300)));
  const TStringList track("1=2\r\n2=" + a + "\r\n1=1\r\n2=" + RunFolder() + "\\gone.wav\r\n4=" + b +
                          "\r\n");
  struct Case {
    std::map<int, int> starts;
    bool pause;
    std::vector<int> startsMs;
  };
  const Case cases[] = {
      {{}, true, {2000, 4500}},
      {{}, false, {2000, 3500}},
      {{{1, 7}, {4, 31}}, true, {700, 3100}},
  };
  for (const Case& c : cases) {
    const AnsiString out = RunFolder() + "\\joined.wav";
    const TRecordedSound sound = BuildRecordedSound(Folder(), RunFolder(), track, c.starts,
                                                    c.pause, 60, out);
    ASSERT_EQ(sound.file, out);
    EXPECT_EQ(sound.clipStartsMs, c.startsMs);
    ASSERT_EQ(sound.problems.Count(), 1);
    EXPECT_EQ(sound.problems[0], RunFolder() + "\\gone.wav-不存在"_gbk);
    EXPECT_GE(WavDurationMs(out), 6000);  // at least as long as the picture
    const std::vector<int> onsets = SoundOnsets(platform::ModelToQPath(out));
    ASSERT_EQ(onsets.size(), 2u);
    EXPECT_NEAR(onsets[0], c.startsMs[0], 10);  // the onsets are read in 10-ms steps
    EXPECT_NEAR(onsets[1], c.startsMs[1], 10);
  }
  EXPECT_TRUE(BuildRecordedSound(Folder(), RunFolder(), TStringList("1=3\r\n"), {}, true, 30,
                                 RunFolder() + "\\none.wav")
                  .file.empty());
}

// Names: a free name or the next number; the old video is kept while the
// recording may still fail, replaced once the new one is made, and a video
// made meanwhile under the name is kept; the volume step and a GIF.
TEST_F(RunRecording, ResultsKeepEarlierVideosUntilANewOneIsMade) {
  const AnsiString dir = platform::ExtractFileDir(programFile_);
  EXPECT_EQ(FreeResultPath(dir, "story", ".mp4"), dir + "\\story.mp4");
  const AnsiString old = dir + "\\story.mp4";
  ASSERT_TRUE(platform::WriteWholeFile(old, "old video"));
  ASSERT_TRUE(platform::WriteWholeFile(dir + "\\story_1.mp4", "earlier numbered video"));
  EXPECT_EQ(FreeResultPath(dir, "story", ".mp4"), dir + "\\story_2.mp4");
  EXPECT_TRUE(OldVideoLockedMessage(programFile_).empty());
  EXPECT_EQ(RecordingTargetOf("", RunFolder()).dir, RunFolder());
  EXPECT_EQ(RecordingTargetOf("", RunFolder()).name.substr(0, 4), "MP4_");

  TRecordingSettings settings;
  NoteOldVideo(settings, programFile_);
  EXPECT_EQ(settings.OldVideo, old);

  // A recording without frames fails: the old video stays.
  run_.Recording = true;
  xk_->StartRecording();
  EXPECT_TRUE(FinishRecording(*xk_, settings, programFile_, Folder()).file.empty());
  EXPECT_EQ(Bytes(old), "old video");

  // A confirmed recording replaces the old video; the earlier numbered
  // video (the re-encode's old temporary name) is untouched.
  RunRecorded({"说话=发音人:,说话:甲", "运动=次数:3"});
  settings.VolumeFactor = 3;
  TRecordingResult r = FinishRecording(*xk_, settings, programFile_, Folder());
  ASSERT_EQ(r.file, old);
  EXPECT_TRUE(testing_support::IsProgramFormat(testing_support::VideoFactsOf(platform::ModelToQPath(old))));
  EXPECT_EQ(r.sound, RunFolder() + "\\voiceb.wav");
  EXPECT_NE(Bytes(old), "old video");
  EXPECT_EQ(Bytes(dir + "\\story_1.mp4"), "earlier numbered video");

  // Not noted (or made meanwhile): the next free number.
  RunRecorded({"运动=次数:3"});
  settings = {};
  settings.WantCover = true;
  r = FinishRecording(*xk_, settings, programFile_, Folder());
  EXPECT_EQ(r.file, dir + "\\story_2.mp4");
  EXPECT_TRUE(r.sound.empty());  // no speech, no sound: a silent video
  EXPECT_EQ(r.cover, dir + "\\story_2_封面.jpg"_gbk);
  EXPECT_TRUE(platform::FileExists(r.cover));

  // With the universal format turned off, the older MPEG-4 codec the user
  // chose.
  RunRecorded({"运动=次数:3"});
  settings = {};
  settings.UniversalFormat = false;
  r = FinishRecording(*xk_, settings, programFile_, Folder());
  EXPECT_EQ(r.file, dir + "\\story_3.mp4");
  EXPECT_EQ(testing_support::VideoFactsOf(platform::ModelToQPath(r.file)).videoCodec, "mpeg4");

  RunRecorded({"运动=次数:3"});
  settings = {};
  settings.RecordAsGif = 1;
  r = FinishRecording(*xk_, settings, programFile_, Folder());
  EXPECT_EQ(r.file, dir + "\\story.gif");
  EXPECT_TRUE(platform::FileExists(r.file));
}

// A pages recording becomes a document of its pages (the header made for
// their number) and ends the pages mode; a transparent recording becomes a
// frame-sequence file of its PNG frames.
TEST_F(RunRecording, PagesAndFrameSequenceRecordings) {
  run_.RecordPagesMode = true;
  RunRecorded({"运动=次数:4"});
  TRecordingSettings settings;
  settings.PagesFirstLine = "HL";
  settings.PagesHeader = [](int pages) { return "Pages=" + IntToText(pages); };
  settings.PagesDocument = Folder() + "\\_tmp.tmp";
  TRecordingResult r = FinishRecording(*xk_, settings, programFile_, Folder());
  EXPECT_EQ(r.file, settings.PagesDocument);
  EXPECT_FALSE(run_.RecordPagesMode);
  const TStringList doc(FileToText(r.file));
  ASSERT_GE(doc.Count(), 3);
  int pages = 0;
  for (const AnsiString& line : doc) pages += line == "PEnd";
  EXPECT_GE(pages, 4);
  EXPECT_EQ(doc[1], "Pages=" + IntToText(pages));
  EXPECT_EQ(doc[doc.Count() - 1], "HLEnd");

  run_.TransparentFrames = true;
  RunRecorded({"运动=次数:3"});
  settings = {};
  settings.GscTarget = platform::ExtractFileDir(programFile_) + "\\story.gsc";
  r = FinishRecording(*xk_, settings, programFile_, Folder());
  run_.TransparentFrames = false;
  EXPECT_EQ(r.file, settings.GscTarget);
  EXPECT_TRUE(platform::FileExists(r.file));
}

}  // namespace
}  // namespace hlxk
