// The builders end to end with the installed ffmpeg, on tiny clips made here.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <memory>

#include "ffmpeg_test_support.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"
#include "support/video_facts.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using testing_ffmpeg::HaveFfmpeg;
using testing_ffmpeg::ReadAll;
using testing_ffmpeg::WorkFolder;
using testing_ffmpeg::WriteAll;
using testing_support::IsProgramFormat;
using testing_support::VideoFactsOf;

// Runs the builders against the installed ffmpeg and checks the files they leave. The suite makes
// four small clips once, in one temporary folder that its tests share, so outputs need names of
// their own and a test can find files left by another. SetUp skips a test when ffmpeg is missing
// and fails it when a clip could not be made. Results are then read back in three ways: keys
// parsed from ffmpeg's report, the raw report text, and the facts gathered by VideoFactsOf.
class FfmpegMedia : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Without ffmpeg dir_ stays null. The path helpers dereference it, so they may be used only in
    // tests that got past the skip in SetUp.
    if (!HaveFfmpeg()) return;
    dir_ = std::make_unique<WorkFolder>();
    Make({"-f", "lavfi", "-i", "testsrc=size=64x48:rate=10", "-f", "lavfi", "-i",
          "sine=frequency=440:sample_rate=22050", "-t", "2", "-vcodec", "mpeg4", "-acodec", "aac"},
         kClip);
    Make({"-f", "lavfi", "-i", "testsrc=size=64x48:rate=10", "-t", "2", "-vcodec", "mpeg4"},
         kSilentClip);
    Make({"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=22050", "-t", "1"}, kTone);
    Make({"-f", "lavfi", "-i", "sine=frequency=660:sample_rate=22050", "-t", "0.5"}, kBlip);
  }
  // Destroying the WorkFolder removes the temporary folder with the clips and the outputs of the
  // suite.
  static void TearDownTestSuite() { dir_.reset(); }

  void SetUp() override {
    if (!HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
    ASSERT_TRUE(ready_) << "the test clips could not be made";
  }

  // Appends the output path and -y to the given arguments, then runs ffmpeg in the shared folder.
  // It needs dir_ to be set already.
  static void Make(std::initializer_list<std::string_view> args, const QString& name) {
    CommandLine c;
    c.Args(args);
    c.Path(dir_->Model(name)).Arg("-y");
    CommandLog log;
    // The run stands left of && so that it happens even after an earlier clip failed. Once false,
    // ready_ stays false, and every test then stops in SetUp.
    ready_ = RunFfmpegCommand(dir_->Model(), c, &log) && ready_;
    if (!ready_) ADD_FAILURE() << log.Text();
  }

  static AnsiString Folder() { return dir_->Model(); }
  static AnsiString M(const QString& name) { return dir_->Model(name); }
  static QString Fs(const QString& name) { return dir_->Fs(name); }
  static bool Exists(const QString& name) { return QFileInfo(Fs(name)).isFile(); }
  // Gives the parsed key=value text, from which ValueOfKeyInText picks one entry such as size or
  // timemx.
  static AnsiString Probe(const QString& name) {
    CommandLog log;
    return ProbeMedia(Folder(), M(name), &log);
  }
  // Drops the parsed keys and returns the whole log, for details the keys do not carry, such as
  // sample rate and channel count.
  static AnsiString Report(const QString& name) {
    CommandLog log;
    ProbeMedia(Folder(), M(name), &log);
    return log.Text();
  }
  // Relies on the wording of ffmpeg's stream lines, as in "Stream #0:1: Audio: aac".
  static bool HasAudio(const QString& name) {
    return Report(name).find(": Audio: ") != std::string::npos;
  }
  static testing_support::TVideoFacts Facts(const QString& name) { return VideoFactsOf(Fs(name)); }

  // A name with quotes, "&", ";" and a Chinese word.
  inline static const QString kClip = "片段 \"q\" & x;y.mp4";
  // Made from a picture source only, so any sound found in a video built from it was put there by
  // the builder.
  inline static const QString kSilentClip = "silent.mp4";
  // The tone lasts 1 s, the blip 0.5 s and both videos 2 s; the lengths expected in the tests are
  // sums of these.
  inline static const QString kTone = "tone 'a'.wav";
  inline static const QString kBlip = "blip.wav";

  static inline std::unique_ptr<WorkFolder> dir_;
  static inline bool ready_ = true;
};

TEST_F(FfmpegMedia, StreamsOfManyFilesFromOneRunMatchEachAlone) {
  TStringList files;
  // The missing file stands third, so the two behind it show that each result keeps the index of
  // its file and that one failure does not end the reading.
  for (const QString& name : {kClip, kTone, QString("absent.mp4"), kSilentClip, kBlip}) files.Add(M(name));
  const std::vector<TMediaStreams> all = ProbeMediaStreamsOf(Folder(), files);
  ASSERT_EQ(all.size(), 5u);
  // The combined run has to agree with a separate probe of each file, the missing one included.
  for (int i = 0; i < files.Count(); ++i) {
    const TMediaStreams alone = ProbeMediaStreams(Folder(), files[i]);
    const TMediaStreams& s = all[static_cast<size_t>(i)];
    EXPECT_EQ(s.videoCodec, alone.videoCodec) << i;
    EXPECT_EQ(s.soundCodec, alone.soundCodec) << i;
    EXPECT_EQ(s.width, alone.width) << i;
    EXPECT_DOUBLE_EQ(s.seconds, alone.seconds) << i;
  }
  EXPECT_EQ(all[0].videoCodec, "mpeg4");
  EXPECT_EQ(all[0].soundCodec, "aac");
  EXPECT_EQ(all[1].videoCodec, "") << "a sound has no picture";
  EXPECT_EQ(all[2].soundCodec, "") << "a missing file has no streams";
  EXPECT_EQ(all[3].width, 64) << "files after a missing one are read too";
  EXPECT_EQ(all[3].soundCodec, "");
}

TEST_F(FfmpegMedia, VideoToFramesAndBack) {
  // The percent sign in the folder name must reach ffmpeg as plain text, although the frame files
  // in that folder are named through a number pattern.
  QDir(dir_->Fs()).mkdir("frames 100%");
  const AnsiString frames = M("frames 100%");
  CommandLog log;
  ASSERT_TRUE(VideoToFrames10Fps(Folder(), M(kClip), frames, &log)) << log.Text();
  TStringList list;
  ListFilesByMask(frames, "*.jpg", list);
  // Two seconds at 10 pictures a second make about 20 files; 19 allows for one less at the end of
  // the clip.
  ASSERT_GE(list.Count(), 19);
  EXPECT_EQ(list[0], "00001.jpg");

  // An empty sound path gives a video without sound, and a width and height of 0 keep the 64x48 of
  // the pictures.
  ASSERT_TRUE(JpgFramesToVideo(Folder(), frames, M("back.mp4"), "", 10, 0, 0, 0, &log))
      << log.Text();
  EXPECT_EQ(ValueOfKeyInText("size", Probe("back.mp4")), "64x48");
  // About 20 pictures at 10 a second last 2.0 s; the margin is a little more than one picture, 0.1
  // s.
  EXPECT_NEAR(ClockToRealSeconds(ValueOfKeyInText("timemx", Probe("back.mp4"))), 2.0, 0.15);

  ASSERT_TRUE(JpgFramesToVideo(Folder(), frames, M("small.mp4"), "", 10, 32, 24, 7, &log));
  EXPECT_EQ(ValueOfKeyInText("size", Probe("small.mp4")), "32x24");

  // With a sound shorter than the pictures: encoded in, no temporary left.
  ASSERT_TRUE(JpgFramesToVideo(Folder(), frames, M("voiced.mp4"), M(kTone), 10, 0, 0, 1, &log))
      << log.Text();
  const auto voiced = Facts("voiced.mp4");
  EXPECT_TRUE(IsProgramFormat(voiced)) << voiced;
  EXPECT_EQ(voiced.soundCodec, "aac");
  // The 1 s tone ends halfway through the pictures, yet every picture must be in the video: the
  // shorter sound may not cut it.
  EXPECT_EQ(voiced.videoFrames, list.Count());
  EXPECT_FALSE(Exists("voiced_b.mp4"));
  EXPECT_FALSE(Exists("tone 'a'_b.mp3"));
  for (const char* made : {"back.mp4", "small.mp4"}) {
    SCOPED_TRACE(made);
    EXPECT_TRUE(IsProgramFormat(Facts(made))) << Facts(made);
  }

  // Frames that do not exist: a failure, and no video.
  QDir(dir_->Fs()).mkdir("none");
  EXPECT_FALSE(JpgFramesToVideo(Folder(), M("none"), M("nothing.mp4"), "", 10, 0, 0, 0, &log));
  EXPECT_FALSE(Exists("nothing.mp4"));
  // The end marker is written after a failed run too, so a reader waiting for it is not left
  // hanging.
  EXPECT_NE(log.Text().find(std::string(kCommandEndMarker)), std::string::npos);
}

TEST_F(FfmpegMedia, BmpFramesAndJpgFramesWithARate) {
  QDir(dir_->Fs()).mkdir("bmp");
  for (int i = 1; i <= 3; ++i) {
    QImage img(64, 48, QImage::Format_RGB32);
    // Each picture gets its own shade of red: 40, 80 and 120.
    img.fill(QColor(40 * i, 0, 0));
    // Pads the number to five digits, so the files are 00001.bmp to 00003.bmp, the same naming as
    // the extracted frames.
    ASSERT_TRUE(img.save(Fs(QString("bmp/%1.bmp").arg(i, 5, 10, QChar('0')))));
  }
  CommandLog log;
  ASSERT_TRUE(BmpFramesToVideo(Folder(), M("bmp"), M("bmp.mp4"), "", 5, 0, 0, 0, &log))
      << log.Text();
  EXPECT_EQ(ValueOfKeyInText("size", Probe("bmp.mp4")), "64x48");

  // Three pictures at 12 a second under a 2.5 s sound: the last picture is
  // held until the sound ends (30 frames); an odd size is made even.
  WorkFolder own;
  // The long sound is made in a second folder, so the builder gets an input from outside the
  // folder it works in.
  CommandLine tone;
  tone.Args({"-f", "lavfi", "-i", "sine=frequency=330:sample_rate=22050:duration=2.5", "-ac", "1"});
  tone.Path(own.Model("long.wav")).Arg("-y");
  ASSERT_TRUE(RunFfmpegCommand(own.Model(), tone, &log)) << log.Text();
  ASSERT_TRUE(BmpFramesToVideo(Folder(), M("bmp"), M("held.mp4"), own.Model("long.wav"), 12, 97,
                               65, 0, &log))
      << log.Text();
  const auto held = Facts("held.mp4");
  EXPECT_TRUE(IsProgramFormat(held)) << held;
  // 2.5 s times 12 is 30 frames, whereas the three pictures alone would fill only 0.25 s.
  EXPECT_EQ(held.videoFrames, 30) << held;
  EXPECT_NEAR(held.videoSeconds, 2.5, 1.0 / 12) << held;
  EXPECT_NEAR(held.seconds, 2.5, 1.0 / 12) << held;
  // The odd sizes asked for go down to the next even number: 97 to 96 and 65 to 64.
  EXPECT_EQ(held.width, 96);
  EXPECT_EQ(held.height, 64);
  // The older codec when the user asks for it.
  ASSERT_TRUE(BmpFramesToVideo(Folder(), M("bmp"), M("xvid.mp4"), "", 5, 0, 0, 0, &log, nullptr,
                               TVideoCodec::kXvid))
      << log.Text();
  EXPECT_EQ(Facts("xvid.mp4").videoCodec, "mpeg4");

  QDir(dir_->Fs()).mkdir("jpg5");
  ASSERT_TRUE(VideoToJpgFrames(Folder(), M(kClip), M("jpg5"), 5, 1, &log)) << log.Text();
  TStringList list;
  ListFilesByMask(M("jpg5"), "*.jpg", list);
  // Five pictures, give or take one. The whole 2 s clip at 5 a second would give about ten, so the
  // upper bound shows that only a part is taken.
  EXPECT_GE(list.Count(), 4);
  EXPECT_LE(list.Count(), 6);

  QDir(dir_->Fs()).mkdir("bmpout");
  ASSERT_TRUE(VideoToBmpFrames(Folder(), M(kClip), M("bmpout"), "f", 5, 1, &log)) << log.Text();
  // The prefix stands before a number that starts at 1 and is not padded, unlike the five-digit
  // names above.
  EXPECT_TRUE(QImage(Fs("bmpout/f1.bmp")).size() == QSize(64, 48));
}

TEST_F(FfmpegMedia, PicturesOutOfAVideo) {
  CommandLog log;
  ASSERT_TRUE(FirstFrameToPicture(Folder(), M(kClip), M("first & \"1\".jpg"), &log)) << log.Text();
  EXPECT_EQ(QImage(Fs("first & \"1\".jpg")).size(), QSize(64, 48));
  // A "%" in the name is no frame-number pattern.
  ASSERT_TRUE(FirstFrameToPicture(Folder(), M(kClip), M("first %d.jpg"), &log)) << log.Text();
  // Had %d been read as a pattern, ffmpeg would have written a numbered name and this file would
  // not exist.
  EXPECT_TRUE(Exists("first %d.jpg"));

  ASSERT_TRUE(VideoFrameAtSecond(Folder(), M(kClip), M("at1.jpg"), 1, &log)) << log.Text();
  EXPECT_EQ(QImage(Fs("at1.jpg")).size(), QSize(64, 48));
}

TEST_F(FfmpegMedia, PictureGeometry) {
  struct Case {
    const char* out;
    // The lambdas capture nothing; they can call Folder and M because those are static members of
    // the fixture.
    std::function<bool(CommandLog*)> run;
    const char* size;
  };
  // The first pair of crop numbers divides the 64x48 picture and the second says how many parts to
  // keep: 4, 4, 3, 3 gives 64/4*3 = 48 by 48/4*3 = 36. With a divisor of 3 the width would be 21,
  // and the expected 20 is the even number below it. A quarter turn swaps the sides to 48x64.
  const Case cases[] = {
      {"crop.mp4", [](CommandLog* l) { return CropVideo(Folder(), M(kClip), M("crop.mp4"), 2, 2, 1, 1, l); }, "32x24"},
      {"crop34.mp4", [](CommandLog* l) { return CropVideo(Folder(), M(kClip), M("crop34.mp4"), 4, 4, 3, 3, l); }, "48x36"},
      {"crop3.mp4", [](CommandLog* l) { return CropVideo(Folder(), M(kClip), M("crop3.mp4"), 3, 2, 1, 1, l); }, "20x24"},
      {"left.mp4", [](CommandLog* l) { return RotateVideo(Folder(), M(kClip), M("left.mp4"), true, l); }, "48x64"},
      {"resized.mp4", [](CommandLog* l) { return ResizeVideo(Folder(), M(kClip), M("resized.mp4"), 32, 24, l); }, "32x24"},
      {"x264.mp4", [](CommandLog* l) { return ReencodeX264(Folder(), M(kClip), M("x264.mp4"), l); }, "64x48"},
      {"coded.avi", [](CommandLog* l) { return TranscodeVideo(Folder(), M(kClip), M("coded.avi"), "mpeg4", l); }, "64x48"},
      {"rate.mp4", [](CommandLog* l) { return ReencodeBitrate(Folder(), M(kClip), M("rate.mp4"), "100k", l); }, "64x48"},
      {"cut.mp4", [](CommandLog* l) { return CutVideo(Folder(), M(kClip), M("cut.mp4"), "00:00:00", "1", l); }, "64x48"},
      {"mute.mp4", [](CommandLog* l) { return StripSound(Folder(), M(kClip), M("mute.mp4"), l); }, "64x48"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.out);
    // A fresh log for each case, so a failure prints only the run it belongs to.
    CommandLog log;
    ASSERT_TRUE(c.run(&log)) << log.Text();
    EXPECT_EQ(ValueOfKeyInText("size", Probe(c.out)), c.size);
    // The clip is MPEG-4 Part 2: every video made of it is H.264 but the
    // one transcoded to the codec the user chose.
    const auto facts = Facts(c.out);
    if (QString(c.out) == "coded.avi")
      EXPECT_EQ(facts.videoCodec, "mpeg4");
    else
      EXPECT_TRUE(IsProgramFormat(facts)) << facts;
  }
  EXPECT_FALSE(HasAudio("mute.mp4"));
  // Coding the picture anew must not lose the sound that came with the clip.
  EXPECT_EQ(Facts("x264.mp4").soundCodec, "aac");
  // The 2 s clip is cut from its start for 1 s; times holds whole seconds only.
  EXPECT_EQ(ValueOfKeyInText("times", Probe("cut.mp4")), "00:00:01");
}

TEST_F(FfmpegMedia, SoundConversions) {
  struct Case {
    const char* out;
    std::function<bool(CommandLog*)> run;
  };
  // The order matters: own.m4a, made by the first case, is the input of part.m4a and of muxed.mp4.
  const Case cases[] = {
      {"own.m4a", [](CommandLog* l) { return ExtractAudio(Folder(), M(kClip), M("own.m4a"), l); }},
      {"part.m4a", [](CommandLog* l) { return CutAudio(Folder(), M("own.m4a"), M("part.m4a"), "00:00:00", "1", l); }},
      {"loud.wav", [](CommandLog* l) { return ChangeSoundVolume(Folder(), M(kTone), M("loud.wav"), "1.5", l); }},
      {"mono.wav", [](CommandLog* l) { return ToMono22kAudio(Folder(), M(kClip), M("mono.wav"), l); }},
      {"8k.wav", [](CommandLog* l) { return ToPcm8kMonoWav(Folder(), M(kTone), M("8k.wav"), "1", l); }},
      {"mix.m4a", [](CommandLog* l) { return MixTwoSounds(Folder(), M(kTone), M(kBlip), M("mix.m4a"), l); }},
      {"withsilence.m4a", [](CommandLog* l) { return MixWithSilence(Folder(), M(kBlip), M("withsilence.m4a"), l); }},
      {"muxed.mp4", [](CommandLog* l) { return MuxVideoSound(Folder(), M(kSilentClip), M("own.m4a"), M("muxed.mp4"), l); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.out);
    CommandLog log;
    ASSERT_TRUE(c.run(&log)) << log.Text();
    // Only the presence of a sound stream is checked for every case; length and loudness are not.
    EXPECT_TRUE(HasAudio(c.out));
  }
  EXPECT_TRUE(IsProgramFormat(Facts("muxed.mp4"))) << Facts("muxed.mp4");
  // The tone was made at 22050 Hz, so 8000 Hz proves that it was resampled.
  EXPECT_NE(Report("8k.wav").find("8000 Hz, mono"), std::string::npos);
  EXPECT_NE(Report("mono.wav").find("22050 Hz, mono"), std::string::npos);
}

TEST_F(FfmpegMedia, SilenceTracks) {
  WorkFolder own;
  WriteAll(own.Fs("basewav.wav"), "mine");  // written only when missing
  ASSERT_TRUE(EnsureBaseWav(own.Model()));
  // A basewav.wav that is already there keeps its content, even when that content is not a sound.
  EXPECT_EQ(ReadAll(own.Fs("basewav.wav")), "mine");
  QFile::remove(own.Fs("basewav.wav"));
  ASSERT_TRUE(EnsureBaseWav(own.Model()));

  const QByteArray wav = ReadAll(own.Fs("basewav.wav"));
  // A 44-byte header and 44218 bytes of samples: at two bytes each that is 22109 samples, or about
  // 1.003 s at 22050 Hz.
  ASSERT_EQ(wav.size(), 44 + 44218);
  EXPECT_EQ(wav.left(4), "RIFF");
  EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
  EXPECT_EQ(wav.mid(36, 4), "data");
  // In signed 16-bit samples zero is silence, so every data byte has to be zero.
  EXPECT_EQ(wav.mid(44).count('\0'), 44218);
  // Reads four bytes, lowest first, as WAV headers store numbers. The cast to uchar keeps bytes
  // above 127 from turning negative: 44218 is stored as BA AC 00 00, which gives 186 + 172*256.
  const auto u32 = [&wav](int at) {
    return static_cast<quint32>(static_cast<uchar>(wav[at])) |
           static_cast<quint32>(static_cast<uchar>(wav[at + 1])) << 8 |
           static_cast<quint32>(static_cast<uchar>(wav[at + 2])) << 16 |
           static_cast<quint32>(static_cast<uchar>(wav[at + 3])) << 24;
  };
  EXPECT_EQ(u32(24), 22050u);  // sample rate
  EXPECT_EQ(u32(40), 44218u);  // data bytes
  CommandLog log;
  ProbeMedia(own.Model(), own.Model("basewav.wav"), &log);
  EXPECT_NE(log.Text().find("pcm_s16le"), std::string::npos);
  EXPECT_NE(log.Text().find("22050 Hz, mono"), std::string::npos);

  // EnsureBaseWav also leaves an AAC copy, at 48000 Hz in stereo rather than in the format of the
  // WAV.
  ProbeMedia(own.Model(), own.Model("basewav.m4a"), &log);
  EXPECT_NE(log.Text().find("Audio: aac"), std::string::npos);
  EXPECT_NE(log.Text().find("48000 Hz, stereo"), std::string::npos);
  // The coded copy runs slightly longer than the 1.003 s WAV, which matters wherever several
  // copies are joined.
  EXPECT_EQ(ValueOfKeyInText("timemx", ParseProbeReport(log.Lines())), "00:00:01.02");

  ASSERT_TRUE(EnsureHalfSecondSilence(own.Model()));
  const AnsiString half = MediaDurationExact(own.Model(), own.Model("basewav_5.m4a"), &log);
  // Compared with a margin because coded sound comes in whole blocks and seldom hits a length
  // exactly.
  EXPECT_NEAR(ClockToRealSeconds(half), 0.5, 0.05) << half;
}

TEST_F(FfmpegMedia, DelayAndJoin) {
  CommandLog log;
  ASSERT_TRUE(DelaySoundBySilence(Folder(), M(kTone), M("delayed.m4a"), 2, &log)) << log.Text();
  // Two silences of about 1.02 s and the 1 s tone come to roughly 3.04 s.
  EXPECT_NEAR(ClockToRealSeconds(MediaDurationExact(Folder(), M("delayed.m4a"), &log)), 3.05, 0.1);
  // The list names the silence once for each second of delay, then the converted tone. The names
  // are relative and the lines end in CR LF.
  EXPECT_EQ(ReadAll(Fs("input.txt")),
            "file 'basewav.m4a'\r\nfile 'basewav.m4a'\r\nfile 'tmp_mix.m4a'\r\n");

  TStringList clips;
  // The same file may appear more than once in a join; 2 s twice must give 4 s.
  clips.Add(M(kSilentClip));
  clips.Add(M(kSilentClip));
  ASSERT_TRUE(ConcatMediaFiles(Folder(), clips, M("twice.mp4"), &log)) << log.Text();
  EXPECT_EQ(ValueOfKeyInText("times", Probe("twice.mp4")), "00:00:04");
  // The numbered intermediate files of a video join are removed, while those of the sound join
  // further down stay.
  EXPECT_FALSE(Exists("__hl_0.mp4"));
  EXPECT_TRUE(IsProgramFormat(Facts("twice.mp4"))) << Facts("twice.mp4");
  // Videos already in the program's format are joined as they are.
  clips.Clear();
  // Uses the output of the join above, so that step has to come first and to have given the
  // program's format.
  clips.Add(M("twice.mp4"));
  clips.Add(M("twice.mp4"));
  ASSERT_TRUE(ConcatMediaFiles(Folder(), clips, M("four.mp4"), &log)) << log.Text();
  EXPECT_NE(log.Text().find("-c copy"), std::string::npos) << log.Text();
  EXPECT_TRUE(IsProgramFormat(Facts("four.mp4"))) << Facts("four.mp4");
  EXPECT_NEAR(Facts("four.mp4").seconds, 8.0, 0.15);

  TStringList tones;
  tones.Add(M(kTone));
  tones.Add(M(kBlip));
  ASSERT_TRUE(ConcatAudioFiles(Folder(), tones, M("tones.wav"), &log)) << log.Text();
  // 1 s of tone and 0.5 s of blip.
  EXPECT_NEAR(ClockToRealSeconds(MediaDurationExact(Folder(), M("tones.wav"), &log)), 1.5, 0.05);
  // Numbering starts at 0, so this is the intermediate file of the second sound.
  EXPECT_TRUE(Exists("__hl_1.wav"));

  // Nothing to join: ffmpeg fails on the empty list and no file is made.
  EXPECT_FALSE(ConcatMediaFiles(Folder(), TStringList(), M("empty.mp4"), &log));
  EXPECT_EQ(ReadAll(Fs("filelist.txt")), "");
  EXPECT_FALSE(Exists("empty.mp4"));
  EXPECT_NE(log.Text().find(std::string(kCommandEndMarker)), std::string::npos);
}

// A list of our own naming files with blanks, quotes and Chinese characters
// is read as written.
TEST_F(FfmpegMedia, ConcatListWithQuotedNames) {
  CommandLog log;
  const AnsiString name = "声 it's.wav"_gbk;
  // Turns the tone into 22050 Hz mono, the format of basewav.wav, because ffmpeg's list joining
  // expects streams with the same parameters. The name holds a blank, an apostrophe and a Chinese
  // character.
  ASSERT_TRUE(ToMono22kAudio(Folder(), M(kTone), Folder() + "\\" + name, &log)) << log.Text();
  ASSERT_TRUE(EnsureBaseWav(Folder()));
  TStringList lines;
  // An apostrophe would end a quoted name in ffmpeg's list syntax, so ConcatListLine has to escape
  // it.
  lines.Add(ConcatListLine(name));
  lines.Add(ConcatListLine("basewav.wav"));
  lines.Add(ConcatListLine(name));
  ASSERT_TRUE(WriteConcatList(M("quoted list.txt"), lines));
  ASSERT_TRUE(ConcatByList(Folder(), M("quoted list.txt"), M("joined.wav"), &log)) << log.Text();
  // Two 1 s tones around the silence of about 1.003 s; a skipped entry would leave about 2 s.
  EXPECT_NEAR(ClockToRealSeconds(MediaDurationExact(Folder(), M("joined.wav"), &log)), 3.0, 0.1);
}

TEST_F(FfmpegMedia, SoundOfAVideoReplaced) {
  CommandLog log;
  // A 1 s tone under a 2 s video is repeated.
  ASSERT_TRUE(SetVideoSoundTrack(Folder(), M("toned.mp4"), M(kSilentClip), M(kTone), &log))
      << log.Text();
  EXPECT_TRUE(HasAudio("toned.mp4"));
  // The intermediate sound, named after the source with _a added, must not remain beside it.
  EXPECT_FALSE(Exists("tone 'a'_a.wav"));

  // A sound shorter than one second is used once; the work ends.
  ASSERT_TRUE(SetVideoSoundFromFile(Folder(), M("blipped.mp4"), M(kSilentClip), M(kBlip), &log))
      << log.Text();
  EXPECT_TRUE(HasAudio("blipped.mp4"));

  // The sound of another video.
  ASSERT_TRUE(SetVideoSoundTrack(Folder(), M("dubbed.mp4"), M(kSilentClip), M(kClip), &log))
      << log.Text();
  EXPECT_TRUE(HasAudio("dubbed.mp4"));

  ASSERT_TRUE(MixSoundIntoVideo(Folder(), M(kClip), M(kTone), M("mixed.mp4"), &log)) << log.Text();
  EXPECT_TRUE(HasAudio("mixed.mp4"));

  ASSERT_TRUE(ReplaceVideoSoundMp3(Folder(), M(kClip), M(kTone), M("mp3.mp4"), &log))
      << log.Text();
  const AnsiString report = Report("mp3.mp4");
  // Both inputs are at 22050 Hz, so 24000 Hz shows that the sound was coded anew.
  EXPECT_NE(report.find("24000 Hz"), std::string::npos) << report;
  for (const char* made : {"toned.mp4", "blipped.mp4", "dubbed.mp4", "mixed.mp4", "mp3.mp4"}) {
    SCOPED_TRACE(made);
    const auto facts = Facts(made);
    EXPECT_TRUE(IsProgramFormat(facts)) << facts;
    // This holds for mp3.mp4 as well: whatever its name suggests, the finished video carries AAC.
    EXPECT_EQ(facts.soundCodec, "aac");
  }
  // A video in the program's format keeps its picture as it is.
  ASSERT_TRUE(SetVideoSoundTrack(Folder(), M("again.mp4"), M("toned.mp4"), M(kBlip), &log))
      << log.Text();
  // Needs toned.mp4 from the start of this test, whose format the loop above has just checked.
  EXPECT_NE(log.Text().find("-c:v copy"), std::string::npos) << log.Text();
}

TEST_F(FfmpegMedia, FailuresAreReportedWithTheLog) {
  // A stale output of an earlier run is not taken for this run's result.
  WriteAll(Fs("stale.mp4"), "old");
  CommandLog log;
  EXPECT_FALSE(ReencodeX264(Folder(), M("missing.mp4"), M("stale.mp4"), &log));
  // The old output has to be gone after the failure, or a caller looking only for the file would
  // take it for a result.
  EXPECT_FALSE(Exists("stale.mp4"));
  // The log opens with the command itself, then carries ffmpeg's own messages, and closes with the
  // end marker; hence at least three lines.
  const TStringList lines = log.Lines();
  ASSERT_GE(lines.Count(), 3);
  EXPECT_NE(lines[0].find("-c:v libx264"), std::string::npos);
  EXPECT_NE(log.Text().find("No such file or directory"), std::string::npos);
  EXPECT_EQ(lines[lines.Count() - 1], kCommandEndMarker);

  // Without -y an existing output stays as it was, and that is no success.
  WriteAll(Fs("kept.mp4"), "keep me");
  EXPECT_FALSE(StripSound(Folder(), M(kClip), M("kept.mp4"), &log));
  // Unlike the re-encoding above, this builder must leave an existing file untouched when it
  // fails.
  EXPECT_EQ(ReadAll(Fs("kept.mp4")), "keep me");
}

}  // namespace
}  // namespace hlxk
