// The argument lists the builders hand to ffmpeg, recorded without running
// it, for paths that hold quotes, "&", ";" and "%".
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <functional>
#include <map>

#include "ffmpeg_test_support.h"
#include "foundation/ffmpeg_commands.h"
#include "platform/paths.h"
#include "platform/ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using testing_ffmpeg::ExecutorScope;
using testing_ffmpeg::ReadAll;
using testing_ffmpeg::RecordingExecutor;
using testing_ffmpeg::WorkFolder;
using testing_ffmpeg::WriteAll;

class FfmpegCommands : public ::testing::Test {
 public:
  void SetUp() override {
    ASSERT_TRUE(dir.Valid());
    QDir(dir.Fs()).mkdir("frames 100%");
    WriteAll(dir.Fs(kIn), "in");
    WriteAll(dir.Fs(kSound), "sound");
    WriteAll(dir.Fs(kVideo), "video");
  }

  // Names with characters that a shell, ffmpeg's list reader or its
  // frame-number patterns would take for their own.
  inline static const QString kIn = "in \"q\" & x;y.mp4";
  inline static const QString kOut = "out 'o' & (1).mp4";
  inline static const QString kSound = "snd & \"s\".wav";
  inline static const QString kVideo = "vid;v.mp4";
  inline static const QString kFrames = "frames 100%";

  AnsiString M(const QString& name) const { return dir.Model(name); }

  // Expected list: "$name" stands for the file-system path of that name in
  // the working folder; "$$" for the working folder itself.
  QStringList L(std::initializer_list<QString> items) const {
    QStringList l;
    for (const QString& s : items) {
      if (s == "$$") l << dir.Fs();
      else if (s.startsWith('$')) l << dir.Fs(s.mid(1));
      else l << s;
    }
    return l;
  }

  std::vector<QStringList> Record(const std::function<bool()>& build, bool* result = nullptr) {
    RecordingExecutor rec;
    rec.reply = reply;
    ExecutorScope scope(&rec);
    const bool r = build();
    if (result) *result = r;
    for (const auto& run : rec.runs) {
      EXPECT_TRUE(run.program.endsWith("ffmpeg")) << run.program.toStdString();
      EXPECT_EQ(QFileInfo(run.folder).canonicalFilePath(), QFileInfo(dir.Fs()).canonicalFilePath());
    }
    return rec.ArgLists();
  }

  WorkFolder dir;
  std::function<QByteArray(const CommandLine&)> reply;
};

struct OneCommandCase {
  const char* name;
  std::function<bool(const AnsiString& folder, const FfmpegCommands&)> build;
  std::function<QStringList(const FfmpegCommands&)> expected;
};

TEST_F(FfmpegCommands, SingleCommandBuilders) {
  const QString mix2 = "amix=inputs=2:duration=0:dropout_transition=2";
  using F = FfmpegCommands;
  auto m = [](const F& f, const QString& n) { return f.M(n); };
  const std::vector<OneCommandCase> cases = {
      {"ReencodeX264",
       [&](auto& d, auto& f) { return ReencodeX264(d, m(f, kIn), m(f, kOut)); },
       [&](auto& f) { return f.L({"-i", "$" + kIn, "-vcodec", "libx264", "$" + kOut, "-y"}); }},
      {"TranscodeVideo",
       [&](auto& d, auto& f) { return TranscodeVideo(d, m(f, kIn), m(f, kOut), "mpeg4"); },
       [&](auto& f) { return f.L({"-i", "$" + kIn, "-vcodec", "mpeg4", "$" + kOut, "-y"}); }},
      {"ReencodeBitrate",
       [&](auto& d, auto& f) { return ReencodeBitrate(d, m(f, kIn), m(f, kOut), "150k"); },
       [&](auto& f) { return f.L({"-i", "$" + kIn, "-b", "150k", "$" + kOut, "-y"}); }},
      {"CutVideo",
       [&](auto& d, auto& f) { return CutVideo(d, m(f, kIn), m(f, kOut), "00:00:01", "2.5"); },
       [&](auto& f) {
         return f.L({"-i", "$" + kIn, "-ss", "00:00:01", "-t", "2.5", "-vcodec", "mpeg4",
                     "$" + kOut, "-y"});
       }},
      {"ResizeVideo",
       [&](auto& d, auto& f) { return ResizeVideo(d, m(f, kIn), m(f, kOut), 320, 240); },
       [&](auto& f) { return f.L({"-y", "-i", "$" + kIn, "-s", "320*240", "$" + kOut}); }},
      {"CropVideo one tenth",
       [&](auto& d, auto& f) { return CropVideo(d, m(f, kIn), m(f, kOut), 10, 4, 1, 3); },
       [&](auto& f) {
         return f.L({"-i", "$" + kIn, "-vf", "crop=iw/10:ih*3/4", "$" + kOut, "-y"});
       }},
      {"CropVideo fractions",
       [&](auto& d, auto& f) { return CropVideo(d, m(f, kIn), m(f, kOut), 3, 2, 2, 1); },
       [&](auto& f) {
         return f.L({"-i", "$" + kIn, "-vf", "crop=iw*2/3:ih/2", "$" + kOut, "-y"});
       }},
      {"RotateVideo left",
       [&](auto& d, auto& f) { return RotateVideo(d, m(f, kIn), m(f, kOut), true); },
       [&](auto& f) { return f.L({"-i", "$" + kIn, "-vf", "transpose=2", "$" + kOut, "-y"}); }},
      {"RotateVideo right",
       [&](auto& d, auto& f) { return RotateVideo(d, m(f, kIn), m(f, kOut), false); },
       [&](auto& f) { return f.L({"-i", "$" + kIn, "-vf", "transpose=1", "$" + kOut, "-y"}); }},
      {"FirstFrameToPicture",
       [&](auto& d, auto& f) { return FirstFrameToPicture(d, m(f, kIn), m(f, "p & q.jpg")); },
       [&](auto& f) {
         return f.L({"-i", "$" + kIn, "-y", "-f", "image2", "-t", "0.001", "$p & q.jpg"});
       }},
      {"FirstFrameToPicture with % in the name",
       [&](auto& d, auto& f) { return FirstFrameToPicture(d, m(f, kIn), m(f, "p%d.jpg")); },
       [&](auto& f) {
         return f.L({"-i", "$" + kIn, "-y", "-f", "image2", "-t", "0.001", "-update", "1",
                     "$p%d.jpg"});
       }},
      {"VideoFrameAtSecond",
       [&](auto& d, auto& f) { return VideoFrameAtSecond(d, m(f, kIn), m(f, "at.jpg"), 3); },
       [&](auto& f) {
         return f.L({"-ss", "3", "-i", "$" + kIn, "-r", "1", "-vframes", "1", "-an", "-vcodec",
                     "mjpeg", "-y", "$at.jpg"});
       }},
      {"StripSound",
       [&](auto& d, auto& f) { return StripSound(d, m(f, kIn), m(f, kOut)); },
       [&](auto& f) { return f.L({"-i", "$" + kIn, "-vcodec", "copy", "-an", "$" + kOut}); }},
      {"MuxVideoSound",
       [&](auto& d, auto& f) { return MuxVideoSound(d, m(f, kVideo), m(f, kSound), m(f, kOut)); },
       [&](auto& f) {
         return f.L({"-i", "$" + kVideo, "-i", "$" + kSound, "-vcodec", "copy", "-acodec", "copy",
                     "$" + kOut, "-y"});
       }},
      {"VideoToFrames10Fps",
       [&](auto& d, auto& f) { return VideoToFrames10Fps(d, m(f, kVideo), m(f, kFrames)); },
       [&](auto& f) {
         return QStringList{"-i", f.dir.Fs(kVideo), "-r", "10", "-f", "image2", "-y",
                            f.dir.Fs("frames 100%%/%05d.jpg")};
       }},
      {"VideoToJpgFrames",
       [&](auto& d, auto& f) { return VideoToJpgFrames(d, m(f, kVideo), m(f, kFrames), 5, 75); },
       [&](auto& f) {
         return QStringList{"-i", f.dir.Fs(kVideo), "-r", "5", "-ss", "00:00:00", "-t",
                            "00:01:15", "-f", "image2", "-y", f.dir.Fs("frames 100%%/%05d.jpg")};
       }},
      {"VideoToBmpFrames",
       [&](auto& d, auto& f) {
         return VideoToBmpFrames(d, m(f, kVideo), m(f, kFrames), "p%", 5, 3);
       },
       [&](auto& f) {
         return QStringList{"-i", f.dir.Fs(kVideo), "-r", "5", "-ss", "00:00:00", "-t",
                            "00:00:03", "-f", "image2", "-y", f.dir.Fs("frames 100%%/p%%%d.bmp")};
       }},
      {"ExtractAudio",
       [&](auto& d, auto& f) { return ExtractAudio(d, m(f, kVideo), m(f, "a.m4a")); },
       [&](auto& f) { return f.L({"-i", "$" + kVideo, "-f", "mp4", "-vn", "-y", "$a.m4a"}); }},
      {"CutAudio",
       [&](auto& d, auto& f) { return CutAudio(d, m(f, kSound), m(f, "c.wav"), "00:00:00", "4"); },
       [&](auto& f) {
         return f.L({"-i", "$" + kSound, "-vn", "-acodec", "copy", "-ss", "00:00:00", "-t", "4",
                     "$c.wav", "-y"});
       }},
      {"ChangeSoundVolume",
       [&](auto& d, auto& f) { return ChangeSoundVolume(d, m(f, kSound), m(f, "v.wav"), "1.5"); },
       [&](auto& f) {
         return f.L({"-i", "$" + kSound, "-filter:a", "volume=1.5", "$v.wav", "-y"});
       }},
      {"ToMono22kAudio",
       [&](auto& d, auto& f) { return ToMono22kAudio(d, m(f, kSound), m(f, "m.wav")); },
       [&](auto& f) {
         return f.L({"-i", "$" + kSound, "-ar", "22050", "-ac", "1", "$m.wav", "-y"});
       }},
      {"ToPcm8kMonoWav",
       [&](auto& d, auto& f) { return ToPcm8kMonoWav(d, m(f, kSound), m(f, "8k.wav"), "1"); },
       [&](auto& f) {
         return f.L({"-i", "$" + kSound, "-ar", "8000", "-ac", "1", "-acodec", "pcm_u8",
                     "-filter:a", "volume=1", "$8k.wav"});
       }},
      {"CutToPcm8kMonoWav",
       [&](auto& d, auto& f) {
         return CutToPcm8kMonoWav(d, m(f, kSound), m(f, "8k.wav"), "1", "2");
       },
       [&](auto& f) {
         return f.L({"-i", "$" + kSound, "-ss", "1", "-t", "2", "-ar", "8000", "-ac", "1",
                     "-acodec", "pcm_u8", "-filter:a", "volume=2.5", "$8k.wav"});
       }},
      {"MixTwoSounds",
       [&](auto& d, auto& f) { return MixTwoSounds(d, m(f, kSound), m(f, kIn), m(f, "mx.m4a")); },
       [&](auto& f) {
         return f.L({"-i", "$" + kSound, "-i", "$" + kIn, "-filter_complex", mix2, "$mx.m4a",
                     "-y"});
       }},
      {"MixWithSilence",
       [&](auto& d, auto& f) { return MixWithSilence(d, m(f, kSound), m(f, "mx.m4a")); },
       [&](auto& f) {
         return f.L({"-i", "$" + kSound, "-i", "$basewav.m4a", "-filter_complex", mix2,
                     "$mx.m4a", "-y"});
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bool ok = false;
    const auto lists = Record([&] { return c.build(dir.Model(), *this); }, &ok);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0], c.expected(*this));
    EXPECT_TRUE(ok);  // the recorder made the output
  }
}

TEST_F(FfmpegCommands, FramesToVideoParts) {
  struct Case {
    int rate, width, height, rateClass;
    QStringList middle;  // between the input pattern and the target
    QString rateText;
  };
  const std::vector<Case> cases = {
      {25, 0, 0, 0, {"-vcodec", "libxvid"}, "25"},
      {0, 0, 0, 0, {"-vcodec", "libxvid"}, "10"},
      {-3, 0, 0, 1, {"-b:v", "1M", "-vcodec", "libxvid"}, "10"},
      {12, 0, 0, 4, {"-b:v", "4M", "-vcodec", "libxvid"}, "12"},
      {12, 0, 0, 7, {"-b:v", "8M", "-vcodec", "libxvid"}, "12"},
      {12, 320, 0, 0, {"-vcodec", "libxvid"}, "12"},
      {12, 320, 240, 2, {"-b:v", "2M", "-vcodec", "libxvid", "-s", "320x240"}, "12"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rate * 1000 + c.rateClass);
    const auto lists = Record([&] {
      return JpgFramesToVideo(dir.Model(), M(kFrames), M(kOut), "", c.rate, c.width, c.height,
                              c.rateClass);
    });
    ASSERT_EQ(lists.size(), 1u);
    QStringList expected{"-f", "image2", "-r", c.rateText, "-i", dir.Fs("frames 100%%/%05d.jpg")};
    expected << c.middle << dir.Fs(kOut) << "-y";
    EXPECT_EQ(lists[0], expected);
  }
  const auto bmp = Record([&] {
    return BmpFramesToVideo(dir.Model(), M(kFrames), M(kOut), "", 10, 0, 0, 0);
  });
  ASSERT_EQ(bmp.size(), 1u);
  EXPECT_EQ(bmp[0][5], dir.Fs("frames 100%%/%05d.bmp"));
}

TEST_F(FfmpegCommands, FramesToVideoWithSound) {
  bool ok = false;
  const auto lists = Record(
      [&] { return JpgFramesToVideo(dir.Model(), M(kFrames), M(kOut), M(kSound), 10, 0, 0, 0); },
      &ok);
  const QString target = "out 'o' & (1)_b.mp4";
  const QString mp3 = "snd & \"s\"_b.mp3";
  ASSERT_EQ(lists.size(), 3u);
  EXPECT_EQ(lists[0], (QStringList{"-f", "image2", "-r", "10", "-i",
                                   dir.Fs("frames 100%%/%05d.jpg"), "-vcodec", "libxvid",
                                   dir.Fs(target), "-y"}));
  EXPECT_EQ(lists[1], L({"-i", "$" + kSound, "-f", "mp3", "-ar", "22050", "-ac", "1", "$" + mp3,
                         "-y"}));
  EXPECT_EQ(lists[2], L({"-i", "$" + target, "-i", "$" + mp3, "-vcodec", "copy", "-acodec",
                         "copy", "$" + kOut, "-y"}));
  EXPECT_TRUE(ok);
  EXPECT_FALSE(QFileInfo::exists(dir.Fs(target)));  // the silent video is a temporary
  EXPECT_TRUE(QFileInfo::exists(dir.Fs(mp3)));      // the converted sound stays
}

TEST_F(FfmpegCommands, DelaySoundBySilenceWritesTheBlockList) {
  for (int blocks : {2, 0, -1}) {
    SCOPED_TRACE(blocks);
    const auto lists = Record([&] {
      return DelaySoundBySilence(dir.Model(), M(kSound), M(kOut), blocks);
    });
    ASSERT_EQ(lists.size(), 3u);
    EXPECT_EQ(lists[0], L({"-i", "$" + kSound, "-i", "$basewav.m4a", "-filter_complex",
                           "amix=inputs=2:duration=0:dropout_transition=0", "$tmp_mix.m4a",
                           "-y"}));
    EXPECT_EQ(lists[1], L({"-f", "concat", "-i", "$input.txt", "-acodec", "copy",
                           "$tmp_merge.m4a", "-y"}));
    EXPECT_EQ(lists[2], L({"-i", "$tmp_merge.m4a", "-i", "$basewav.m4a", "-filter_complex",
                           "amix=inputs=2:duration=0:dropout_transition=2", "$" + kOut, "-y"}));
    QByteArray expected;
    for (int i = 0; i < blocks; ++i) expected += "file 'basewav.m4a'\r\n";
    expected += "file 'tmp_mix.m4a'\r\n";
    EXPECT_EQ(ReadAll(dir.Fs("input.txt")), expected);
  }
}

TEST_F(FfmpegCommands, ConcatMediaFilesCopiesListsAndCleansUp) {
  TStringList files;
  files.Add(M(kVideo));
  files.Add(M(kIn));
  files.Add(M("no extension"));
  files.Add(M("odd.m'p4"));  // an extension that could break the list's quotes is left out
  WriteAll(dir.Fs("no extension"), "n");
  WriteAll(dir.Fs("odd.m'p4"), "o");
  const auto lists = Record([&] { return ConcatMediaFiles(dir.Model(), files, M(kOut)); });
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0], L({"-f", "concat", "-i", "$filelist.txt", "-c", "copy", "$" + kOut, "-y"}));
  EXPECT_EQ(ReadAll(dir.Fs("filelist.txt")),
            "file '__hl_0.mp4'\r\nfile '__hl_1.mp4'\r\nfile '__hl_2'\r\nfile '__hl_3'\r\n");
  EXPECT_FALSE(QFileInfo::exists(dir.Fs("__hl_0.mp4")));
  EXPECT_FALSE(QFileInfo::exists(dir.Fs("__hl_2")));
}

TEST_F(FfmpegCommands, ConcatAudioFilesKeepsItsCopies) {
  TStringList files;
  files.Add(M(kSound));
  files.Add(M(kSound));
  const auto lists = Record([&] { return ConcatAudioFiles(dir.Model(), files, M("all.wav")); });
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0], L({"-f", "concat", "-i", "filelist.txt", "-acodec", "copy", "$all.wav",
                         "-y"}));
  EXPECT_EQ(ReadAll(dir.Fs("__hl_1.wav")), "sound");
}

TEST_F(FfmpegCommands, EnsureHalfSecondSilenceRunsOnlyOnce) {
  const auto first = Record([&] { return EnsureHalfSecondSilence(dir.Model()); });
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0], L({"-i", "$basewav.m4a", "-vn", "-acodec", "copy", "-ss", "00:00:00.0",
                         "-t", "00:00:00.499", "$basewav_5.m4a", "-y"}));
  bool ok = false;
  EXPECT_TRUE(Record([&] { return EnsureHalfSecondSilence(dir.Model()); }, &ok).empty());
  EXPECT_TRUE(ok);
}

// --- sound fitted to a video -----------------------------------------------

QByteArray Report(const char* duration) {
  return QByteArray("Input #0, mov,mp4, from 'x':\n  Duration: ") + duration +
         ", start: 0.000000, bitrate: 34 kb/s\n";
}

class SoundFitting : public FfmpegCommands {
 public:
  void Lengths(const char* video, const char* sound) {
    const QString v = dir.Fs(kVideo);
    reply = [v, video, sound](const CommandLine& c) {
      if (c.args.size() != 2) return QByteArray();
      return Report(c.args[1] == v ? video : sound);
    };
  }
  QStringList Probe(const QString& name) const { return L({"-i", "$" + name}); }
  QStringList ToMp3(const QString& from) const {
    return L({"-i", "$" + from, "-f", "mp3", "-ar", "22050", "-ac", "1", "$snd & \"s\"_b.mp3",
              "-y"});
  }
  QStringList Join() const {
    return L({"-i", "$" + kVideo, "-i", "$snd & \"s\"_b.mp3", "-vcodec", "copy", "-acodec",
              "copy", "$" + kOut, "-y"});
  }
  std::vector<QStringList> Fit(CommandLog* log) {
    return Record([&] { return SetVideoSoundFromFile(dir.Model(), M(kOut), M(kVideo), M(kSound), log); });
  }
};

TEST_F(SoundFitting, ShorterSoundIsRepeatedToTheVideosLength) {
  Lengths("00:00:10.00", "00:00:05.00");
  CommandLog log;
  const auto lists = Fit(&log);
  ASSERT_EQ(lists.size(), 5u);
  EXPECT_EQ(lists[0], Probe(kVideo));
  EXPECT_EQ(lists[1], Probe(kSound));
  EXPECT_EQ(lists[2], L({"-f", "concat", "-i", "$filelist.txt", "-c", "copy",
                         "$snd & \"s\"_a.wav", "-y"}));
  EXPECT_EQ(ReadAll(dir.Fs("filelist.txt")), "file '__hl_0.wav'\r\nfile '__hl_1.wav'\r\n");
  EXPECT_EQ(lists[3], ToMp3("snd & \"s\"_a.wav"));  // 10 s joined: no cut
  EXPECT_EQ(lists[4], Join());
  // The temporaries are gone, the user's files are not.
  EXPECT_FALSE(QFileInfo::exists(dir.Fs("snd & \"s\"_a.wav")));
  EXPECT_FALSE(QFileInfo::exists(dir.Fs("snd & \"s\"_b.mp3")));
  EXPECT_TRUE(QFileInfo::exists(dir.Fs(kSound)));
}

TEST_F(SoundFitting, LongerSoundIsCutToTheVideosLength) {
  Lengths("00:00:04.00", "00:00:05.00");
  CommandLog log;
  const auto lists = Fit(&log);
  ASSERT_EQ(lists.size(), 5u);
  EXPECT_EQ(lists[2], L({"-i", "$" + kSound, "-vn", "-acodec", "copy", "-ss", "00:00:00", "-t",
                         "00:00:04", "$snd & \"s\"_c.wav", "-y"}));
  EXPECT_EQ(lists[3], ToMp3("snd & \"s\"_c.wav"));
  EXPECT_EQ(lists[4], Join());
}

TEST_F(SoundFitting, RepeatedPastTheVideoIsCutAgain) {
  Lengths("00:00:10.00", "00:00:03.00");
  CommandLog log;
  const auto lists = Fit(&log);
  ASSERT_EQ(lists.size(), 6u);
  EXPECT_EQ(ReadAll(dir.Fs("filelist.txt")).count("file '"), 4);  // 12 s
  EXPECT_EQ(lists[3], L({"-i", "$snd & \"s\"_a.wav", "-vn", "-acodec", "copy", "-ss", "00:00:00",
                         "-t", "00:00:10", "$snd & \"s\"_c.wav", "-y"}));
}

TEST_F(SoundFitting, SoundShorterThanOneSecondIsUsedAsItIs) {
  Lengths("00:00:10.00", "00:00:00.50");
  CommandLog log;
  const auto lists = Fit(&log);
  ASSERT_EQ(lists.size(), 4u);
  EXPECT_EQ(lists[2], ToMp3(kSound));
  EXPECT_EQ(lists[3], Join());
}

TEST_F(SoundFitting, WithoutLogTheSoundIsUsedAsItIs) {
  Lengths("00:00:10.00", "00:00:05.00");
  const auto lists = Fit(nullptr);
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_EQ(lists[0], ToMp3(kSound));
  EXPECT_EQ(lists[1], Join());
}

TEST_F(SoundFitting, TemporariesNeverTakeAUsersFile) {
  WriteAll(dir.Fs("snd & \"s\"_b.mp3"), "mine");
  Lengths("00:00:04.00", "00:00:04.00");
  const auto lists = Fit(nullptr);
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_EQ(lists[0][lists[0].size() - 2], dir.Fs("snd & \"s\"_b_2.mp3"));
  EXPECT_EQ(ReadAll(dir.Fs("snd & \"s\"_b.mp3")), "mine");
}

TEST_F(SoundFitting, SoundOfAnotherVideo) {
  WriteAll(dir.Fs("src.MP4"), "v");
  WriteAll(dir.Fs("src.mp3"), "the user's own song");
  Lengths("00:00:04.00", "00:00:04.00");
  const auto lists = Record([&] {
    return SetVideoSoundTrack(dir.Model(), M(kOut), M(kVideo), M("src.MP4"), nullptr);
  });
  ASSERT_EQ(lists.size(), 4u);
  EXPECT_EQ(lists[0], L({"-i", "$src.MP4", "-f", "mp4", "-vn", "-y", "$src_2.mp3"}));
  EXPECT_EQ(lists[1], L({"-i", "$src_2.mp3", "-ar", "8000", "-ac", "1", "-acodec", "pcm_u8",
                         "-filter:a", "volume=1", "$src.wav"}));
  EXPECT_EQ(lists[2], L({"-i", "$src.wav", "-f", "mp3", "-ar", "22050", "-ac", "1",
                         "$src_b.mp3", "-y"}));
  EXPECT_EQ(ReadAll(dir.Fs("src.mp3")), "the user's own song");
  EXPECT_FALSE(QFileInfo::exists(dir.Fs("src_2.mp3")));
  EXPECT_TRUE(QFileInfo::exists(dir.Fs("src.wav")));  // stays
}

TEST_F(FfmpegCommands, MixSoundIntoVideoSteps) {
  const auto lists =
      Record([&] { return MixSoundIntoVideo(dir.Model(), M(kVideo), M(kSound), M(kOut)); });
  ASSERT_EQ(lists.size(), 4u);
  EXPECT_EQ(lists[0], L({"-i", "$" + kVideo, "-vcodec", "copy", "-an", "$vid;v_tmp.mp4", "-y"}));
  EXPECT_EQ(lists[1], L({"-i", "$" + kVideo, "-f", "mp4", "-vn", "-y", "$snd & \"s\"_tmp.m4a"}));
  EXPECT_EQ(lists[2], L({"-i", "$snd & \"s\"_tmp.m4a", "-i", "$" + kSound, "-filter_complex",
                         "amix=inputs=2:duration=0:dropout_transition=2",
                         "$snd & \"s\"_mix.m4a", "-y"}));
  EXPECT_EQ(lists[3], L({"-i", "$vid;v_tmp.mp4", "-i", "$snd & \"s\"_mix.m4a", "-vcodec", "copy",
                         "-acodec", "copy", "$" + kOut, "-y"}));
  for (const char* temp : {"vid;v_tmp.mp4", "snd & \"s\"_tmp.m4a", "snd & \"s\"_mix.m4a"})
    EXPECT_FALSE(QFileInfo::exists(dir.Fs(temp))) << temp;
}

TEST_F(FfmpegCommands, ReplaceVideoSoundMp3Steps) {
  const auto lists =
      Record([&] { return ReplaceVideoSoundMp3(dir.Model(), M(kVideo), M(kSound), M(kOut)); });
  ASSERT_EQ(lists.size(), 3u);
  EXPECT_EQ(lists[0], L({"-i", "$" + kVideo, "-vcodec", "copy", "-an", "$vid;v_tmp.mp4", "-y"}));
  EXPECT_EQ(lists[1], L({"-i", "$" + kSound, "-f", "mp3", "-ar", "24000", "-ab", "8",
                         "$snd & \"s\"_tmp.wav"}));
  EXPECT_EQ(lists[2], L({"-i", "$vid;v_tmp.mp4", "-i", "$snd & \"s\"_tmp.wav", "-vcodec", "copy",
                         "-acodec", "copy", "$" + kOut}));
}

TEST_F(FfmpegCommands, ProbeAndOwnCommands) {
  const auto probe = Record([&] {
    CommandLog log;
    ProbeMedia(dir.Model(), M(kIn), &log);
    return true;
  });
  ASSERT_EQ(probe.size(), 1u);
  EXPECT_EQ(probe[0], L({"-i", "$" + kIn}));

  CommandLine own;
  own.Args({"-i"}).Path(M(kIn)).Arg("-y");
  const auto ran = Record([&] { return RunFfmpegCommand(dir.Model(), own); });
  ASSERT_EQ(ran.size(), 1u);
  EXPECT_EQ(ran[0], own.args);
}

// --- outputs and failures -------------------------------------------------

TEST_F(FfmpegCommands, FailedRunIsReportedAndLeavesNoStaleOutput) {
  WriteAll(dir.Fs(kOut), "stale");
  RecordingExecutor rec;
  rec.succeed = false;
  ExecutorScope scope(&rec);
  EXPECT_FALSE(ReencodeX264(dir.Model(), M(kIn), M(kOut)));
  EXPECT_FALSE(QFileInfo::exists(dir.Fs(kOut)));
}

TEST_F(FfmpegCommands, SuccessWithoutAnOutputIsAFailure) {
  RecordingExecutor rec;
  rec.reply = [](const CommandLine&) { return QByteArray("nothing written\n"); };
  ExecutorScope scope(&rec);
  // The recorder cannot write into a folder that does not exist.
  CommandLog log;
  EXPECT_FALSE(MuxVideoSound(dir.Model(), M(kVideo), M(kSound), M("missing/made.mp4"), &log));
  EXPECT_NE(log.Text().find("nothing written"), std::string::npos);
}

TEST_F(FfmpegCommands, OutputThatIsAlsoTheInputIsNotDeleted) {
  RecordingExecutor rec;
  rec.succeed = false;
  ExecutorScope scope(&rec);
  EXPECT_FALSE(ChangeSoundVolume(dir.Model(), M(kSound), M(kSound), "2"));
  EXPECT_EQ(ReadAll(dir.Fs(kSound)), "sound");
}

TEST_F(FfmpegCommands, RelativePathsAreTakenInTheWorkingFolder) {
  const auto lists = Record([&] { return ReencodeX264(dir.Model(), "a.mp4", "sub\\b.mp4"); });
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0], L({"-i", "$a.mp4", "-vcodec", "libx264", "$sub/b.mp4", "-y"}));
}

// A conversion started by a user action while another one waits (inside its
// pumped events) would share filelist.txt and the numbered copies.
class NestingUi : public platform::HeadlessUiServices {
 public:
  std::function<void()> once;
  void PumpEvents() override {
    if (once) {
      auto f = std::move(once);
      once = nullptr;
      f();
    }
  }
};

TEST_F(FfmpegCommands, BuilderStartedDuringAConversionIsRefused) {
  NestingUi ui;
  platform::SetUi(&ui);
  bool nested = true;
  CommandLog nestedLog;
  ui.once = [&] {
    TStringList files;
    files.Add(M(kIn));
    nested = ConcatMediaFiles(dir.Model(), files, M("nested.mp4"), &nestedLog);
  };
  CommandLine wait(QStandardPaths::findExecutable("sleep"));
  wait.Arg("0.1");
  EXPECT_TRUE(RunHiddenCommand(wait, dir.Model()));
  platform::SetUi(nullptr);
  EXPECT_FALSE(nested);
  EXPECT_EQ(nestedLog.Lines()[0], CommandBusyText());
  EXPECT_FALSE(QFileInfo::exists(dir.Fs("filelist.txt")));
  EXPECT_FALSE(QFileInfo::exists(dir.Fs("__hl_0.mp4")));
}

}  // namespace
}  // namespace hlxk
