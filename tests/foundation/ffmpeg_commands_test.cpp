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

// GoogleTest builds a new fixture for each test, so each test starts with its own working folder
// and an empty reply. The members are public because the case tables' lambdas reach them through a
// FfmpegCommands reference, which protected access would not allow from a derived test class.
class FfmpegCommands : public ::testing::Test {
 public:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
    // folder.
    ASSERT_TRUE(dir.Valid());
    QDir(dir.Fs()).mkdir("frames 100%");
    // The contents are short words, not media: the recorder stands in for ffmpeg, so only copying
    // and deleting touch these files. Later tests compare the bytes "sound" to prove that a file
    // was copied or left alone. kOut is left out on purpose of the setup, so a test that wants an
    // old output writes it itself.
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
  // The same text is spelled out in SetUp and again where the numbered pictures are written, so a
  // change here must be made there too. In an expected frame pattern its percent sign appears
  // doubled, as "frames 100%%/%05d.jpg", because a single one would begin a number field.
  inline static const QString kFrames = "frames 100%";

  // Paths go to the builders in this form, while expectations are written with dir.Fs. Comparing
  // the two also checks the conversion between them.
  AnsiString M(const QString& name) const { return dir.Model(name); }

  // Expected list: "$name" stands for the file-system path of that name in
  // the working folder; "$$" for the working folder itself.
  QStringList L(std::initializer_list<QString> items) const {
    QStringList l;
    // "$$" has to be tested before the general "$" case, since it starts with "$" too and would
    // otherwise become the path of a file named "$". For example "$a.m4a" becomes the folder's
    // path for a.m4a, while "-y" passes through unchanged.
    for (const QString& s : items) {
      if (s == "$$") l << dir.Fs();
      else if (s.startsWith('$')) l << dir.Fs(s.mid(1));
      else l << s;
    }
    return l;
  }

  // The program's video encoding after the filters, its sound and its
  // container options.
  static QStringList H264(const QString& filters = {}) {
    // The rounding to even sides comes last, after the caller's filters, so it also covers the
    // size that a crop or resize leaves. yuv420p halves the colour planes in both directions, and
    // x264 refuses odd sides for it: 97x65 becomes 96x64. Without filters there must be no leading
    // comma, which would be an empty filter.
    const QString chain = (filters.isEmpty() ? QString() : filters + ",") +
                          "scale=trunc(iw/2)*2:trunc(ih/2)*2";
    return {"-vf", chain, "-c:v", "libx264", "-pix_fmt", "yuv420p"};
  }
  inline static const QStringList kAac = {"-c:a", "aac"};
  // This option belongs to the MP4 and MOV writer, which is why the expected lists for .wmv, .mkv
  // and .m4a outputs leave it out.
  inline static const QStringList kFast = {"-movflags", "+faststart"};
  // An encoding builder's list: -i <in>, the options, the encoding, out, -y.
  QStringList Encoded(const QStringList& options, const QString& filters,
                      const QStringList& bitRate = {}) const {
    // ffmpeg applies an option to the next file named after it, so everything between the input
    // and kOut acts on the output. The bit rate sits between the video encoding and the sound
    // encoding; argument order counts, as the lists are compared whole.
    return L({"-i", "$" + kIn}) + options + H264(filters) + bitRate + kAac + kFast +
           L({"$" + kOut, "-y"});
  }

  // Runs a builder with a recorder in ffmpeg's place and returns the argument list of each run in
  // order. The recorder is installed just for this call, and the scope, declared after it, is
  // destroyed first. The builder's own result is dropped unless the caller passes a place for it.
  std::vector<QStringList> Record(const std::function<bool()>& build, bool* result = nullptr) {
    RecordingExecutor rec;
    // The recorder gets a copy, so reply must be set before Record is called; changing it
    // afterwards has no effect on runs already made.
    rec.reply = reply;
    ExecutorScope scope(&rec);
    const bool r = build();
    if (result) *result = r;
    for (const auto& run : rec.runs) {
      EXPECT_TRUE(run.program.endsWith("ffmpeg")) << run.program.toStdString();
      // Canonical paths are compared because a temporary folder may be reached through a symbolic
      // link, so two different spellings can mean the same folder.
      EXPECT_EQ(QFileInfo(run.folder).canonicalFilePath(), QFileInfo(dir.Fs()).canonicalFilePath());
    }
    return rec.ArgLists();
  }

  WorkFolder dir;
  // Gives the text a run is to print, chosen by its command. The tests recognise a run that just
  // reads a file by its two arguments, "-i" and the path, and answer other runs with nothing. A
  // lambda stored here outlives the statement that made it, so whatever it captures by reference
  // must still exist at the next Record.
  std::function<QByteArray(const CommandLine&)> reply;
};

struct OneCommandCase {
  const char* name;
  // Both functions take the fixture, because the working folder's path is known just when the test
  // runs; the table itself can then hold names and plain values.
  std::function<bool(const AnsiString& folder, const FfmpegCommands&)> build;
  std::function<QStringList(const FfmpegCommands&)> expected;
};

// Checks the builders that need a single ffmpeg run, one table row each. The rows share one
// working folder, so an output made for one row can still be there when the next begins.
TEST_F(FfmpegCommands, SingleCommandBuilders) {
  const QString mix2 = "amix=inputs=2:duration=0:dropout_transition=2";
  using F = FfmpegCommands;
  auto m = [](const F& f, const QString& n) { return f.M(n); };
  // In the CropVideo rows the four numbers are two divisors followed by two multipliers: 10, 4, 1,
  // 3 gives iw/10 by ih*3/4, and 3, 2, 2, 1 gives iw*2/3 by ih/2. A multiplier of 1 is left out of
  // the text. For RotateVideo, transpose=2 is a quarter turn counterclockwise and transpose=1
  // clockwise.
  const std::vector<OneCommandCase> cases = {
      {"ReencodeX264",
       [&](auto& d, auto& f) { return ReencodeX264(d, m(f, kIn), m(f, kOut)); },
       [&](auto& f) { return f.Encoded({}, {}); }},
      {"TranscodeVideo to the program's format",
       [&](auto& d, auto& f) { return TranscodeVideo(d, m(f, kIn), m(f, kOut), "h264"); },
       [&](auto& f) { return f.Encoded({}, {}); }},
      {"TranscodeVideo to a codec of the user's",
       [&](auto& d, auto& f) { return TranscodeVideo(d, m(f, kIn), m(f, kOut), "mpeg4"); },
       [&](auto& f) {
         // A codec other than "h264" is handed on as given, without the scale filter or pixel
         // format of the program's own encoding. The output is still an MP4, so the AAC sound and
         // the container option stay.
         return f.L({"-i", "$" + kIn, "-vcodec", "mpeg4"}) + kAac + kFast + f.L({"$" + kOut, "-y"});
       }},
      {"TranscodeVideo to a file that is no MP4",
       [&](auto& d, auto& f) { return TranscodeVideo(d, m(f, kIn), m(f, "w.wmv"), "wmv2"); },
       [&](auto& f) { return f.L({"-i", "$" + kIn, "-vcodec", "wmv2", "$w.wmv", "-y"}); }},
      {"ReencodeBitrate",
       [&](auto& d, auto& f) { return ReencodeBitrate(d, m(f, kIn), m(f, kOut), "150k"); },
       [&](auto& f) { return f.Encoded({}, {}, {"-b:v", "150k"}); }},
      {"CutVideo",
       [&](auto& d, auto& f) { return CutVideo(d, m(f, kIn), m(f, kOut), "00:00:01", "2.5"); },
       [&](auto& f) { return f.Encoded({"-ss", "00:00:01", "-t", "2.5"}, {}); }},
      {"ResizeVideo",
       [&](auto& d, auto& f) { return ResizeVideo(d, m(f, kIn), m(f, kOut), 320, 240); },
       [&](auto& f) { return f.Encoded({}, "scale=320:240"); }},
      {"CropVideo one tenth",
       [&](auto& d, auto& f) { return CropVideo(d, m(f, kIn), m(f, kOut), 10, 4, 1, 3); },
       [&](auto& f) { return f.Encoded({}, "crop=iw/10:ih*3/4"); }},
      {"CropVideo fractions",
       [&](auto& d, auto& f) { return CropVideo(d, m(f, kIn), m(f, kOut), 3, 2, 2, 1); },
       [&](auto& f) { return f.Encoded({}, "crop=iw*2/3:ih/2"); }},
      {"RotateVideo left",
       [&](auto& d, auto& f) { return RotateVideo(d, m(f, kIn), m(f, kOut), true); },
       [&](auto& f) { return f.Encoded({}, "transpose=2"); }},
      {"RotateVideo right",
       [&](auto& d, auto& f) { return RotateVideo(d, m(f, kIn), m(f, kOut), false); },
       [&](auto& f) { return f.Encoded({}, "transpose=1"); }},
      {"OverlayPictureOnVideo scaled",
       [&](auto& d, auto& f) { return OverlayPictureOnVideo(d, m(f, kIn), m(f, kSound), m(f, kOut), 7, 0, 40, 30); },
       [&](auto& f) {
         // kSound stands for the picture here, as the file is not opened by a real ffmpeg. Once a
         // filter's output is mapped by its label, ffmpeg no longer picks streams by itself, so
         // the sound needs its own -map; the "?" lets a video without sound through instead of
         // failing.
         return f.L({"-i", "$" + kIn, "-i", "$" + kSound, "-filter_complex",
                     "[1:v]scale=40:30[s];[0:v][s]overlay=7:0,scale=trunc(iw/2)*2:trunc(ih/2)*2[v]", "-map",
                     "[v]", "-map", "0:a?", "-c:v", "libx264", "-pix_fmt", "yuv420p"}) +
                kAac + kFast + f.L({"$" + kOut, "-y"});
       }},
      {"OverlayPictureOnVideo at its own size, a place left of the frame taken as 0",
       [&](auto& d, auto& f) { return OverlayPictureOnVideo(d, m(f, kIn), m(f, kSound), m(f, "o.mkv"), -3, 12, 0, 0); },
       [&](auto& f) {
         // Width and height 0 drop the scale step, so the second input goes straight into the
         // overlay, and x = -3 is raised to 0.
         return f.L({"-i", "$" + kIn, "-i", "$" + kSound, "-filter_complex",
                     "[0:v][1:v]overlay=0:12,scale=trunc(iw/2)*2:trunc(ih/2)*2[v]", "-map", "[v]", "-map",
                     "0:a?", "-c:v", "libx264", "-pix_fmt", "yuv420p"}) +
                kAac + f.L({"$o.mkv", "-y"});
       }},
      {"FirstFrameToPicture",
       [&](auto& d, auto& f) { return FirstFrameToPicture(d, m(f, kIn), m(f, "p & q.jpg")); },
       [&](auto& f) {
         return f.L({"-i", "$" + kIn, "-y", "-f", "image2", "-t", "0.001", "$p & q.jpg"});
       }},
      {"FirstFrameToPicture with % in the name",
       [&](auto& d, auto& f) { return FirstFrameToPicture(d, m(f, kIn), m(f, "p%d.jpg")); },
       [&](auto& f) {
         // The picture writer reads "%d" in a name as a frame number. "-update 1" makes it take
         // the name literally and write a single file, so p%d.jpg comes out under just that name;
         // the row above shows that the option is added when it is needed.
         return f.L({"-i", "$" + kIn, "-y", "-f", "image2", "-t", "0.001", "-update", "1",
                     "$p%d.jpg"});
       }},
      {"VideoFrameAtSecond",
       [&](auto& d, auto& f) { return VideoFrameAtSecond(d, m(f, kIn), m(f, "at.jpg"), 3); },
       [&](auto& f) {
         // With -ss ahead of -i ffmpeg seeks in the input before decoding, unlike CutVideo, where
         // -ss follows the input.
         return f.L({"-ss", "3", "-i", "$" + kIn, "-r", "1", "-vframes", "1", "-an", "-vcodec",
                     "mjpeg", "-y", "$at.jpg"});
       }},
      {"VideoToFrames10Fps",
       [&](auto& d, auto& f) { return VideoToFrames10Fps(d, m(f, kVideo), m(f, kFrames)); },
       [&](auto& f) {
         // The folder's own percent sign is doubled so that the pattern reader turns it back into
         // one, while %05d stays a number field: the first picture is frames 100%/00001.jpg.
         return QStringList{"-i", f.dir.Fs(kVideo), "-r", "10", "-f", "image2", "-y",
                            f.dir.Fs("frames 100%%/%05d.jpg")};
       }},
      {"VideoToJpgFrames",
       [&](auto& d, auto& f) { return VideoToJpgFrames(d, m(f, kVideo), m(f, kFrames), 5, 75); },
       [&](auto& f) {
         // The length of 75 seconds is written as a clock time, one minute and fifteen seconds.
         return QStringList{"-i", f.dir.Fs(kVideo), "-r", "5", "-ss", "00:00:00", "-t",
                            "00:01:15", "-f", "image2", "-y", f.dir.Fs("frames 100%%/%05d.jpg")};
       }},
      {"VideoToBmpFrames",
       [&](auto& d, auto& f) {
         return VideoToBmpFrames(d, m(f, kVideo), m(f, kFrames), "p%", 5, 3);
       },
       [&](auto& f) {
         // The prefix "p%" becomes "p%%" and is followed by the number field %d, which together
         // read "p%%%d". With number 1 that names p%1.bmp, without the zero padding of the JPG
         // names.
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
      {"MixTwoSounds",
       [&](auto& d, auto& f) { return MixTwoSounds(d, m(f, kSound), m(f, kIn), m(f, "mx.m4a")); },
       [&](auto& f) {
         return f.L({"-i", "$" + kSound, "-i", "$" + kIn, "-filter_complex", mix2, "$mx.m4a",
                     "-y"});
       }},
      {"MixWithSilence",
       [&](auto& d, auto& f) { return MixWithSilence(d, m(f, kSound), m(f, "mx.m4a")); },
       [&](auto& f) {
         // The second input is basewav.m4a, a fixed name in the working folder that the caller
         // does not pass.
         return f.L({"-i", "$" + kSound, "-i", "$basewav.m4a", "-filter_complex", mix2,
                     "$mx.m4a", "-y"});
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bool ok = false;
    const auto lists = Record([&] { return c.build(dir.Model(), *this); }, &ok);
    // This must be fatal, since lists[0] below would read past the end if the builder had started
    // no run.
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0], c.expected(*this));
    EXPECT_TRUE(ok);  // the recorder made the output
  }
}

// A report of ffmpeg's for a file with the given streams.
QByteArray StreamReport(const char* duration, const char* video, const char* sound = nullptr, int input = 0) {
  // The input number goes into the header line alone; the stream lines say #0 whatever it is. When
  // several reports are joined, as for ConcatMediaFiles, the "Input #" lines are therefore what
  // separates the files. A null video or sound leaves that stream's line out.
  QByteArray r = QByteArray("Input #") + QByteArray::number(input) +
                 ", mov,mp4,m4a,3gp,3g2,mj2, from 'x':\n  Duration: " + duration +
                 ", start: 0.000000, bitrate: 34 kb/s\n";
  if (video) r += QByteArray("  Stream #0:0[0x1](und): Video: ") + video + "\n";
  if (sound) r += QByteArray("  Stream #0:1[0x2](und): Audio: ") + sound + "\n";
  return r;
}
// Counts as the program's own format: H.264, yuv420p and even sides. Tests that expect "-c:v copy"
// depend on all three.
constexpr const char* kH264Stream =
    "h264 (High) (avc1 / 0x31637661), yuv420p(progressive), 320x240, 20 kb/s, 12 fps";
// Differs from the program's format by its codec; the pixel format and the even sides would pass.
// The bracketed ratios after the size check that reading the size stops in time.
constexpr const char* kMpeg4Stream =
    "mpeg4 (Simple Profile) (mp4v / 0x7634706D), yuv420p, 320x240 [SAR 1:1 DAR 4:3], 10 fps";
constexpr const char* kAacStream = "aac (LC) (mp4a / 0x6134706D), 22050 Hz, mono, fltp, 69 kb/s";

TEST_F(FfmpegCommands, FramesToVideoParts) {
  struct Case {
    int rate, width, height, rateClass;
    QString filters;
    QStringList bitRate;
    QString rateText;
  };
  // A rate of 0 or below becomes 10. Rate class 0 adds no bit rate, and classes 1, 2, 4 and 7 give
  // 1M, 2M, 4M and 8M. A width of 320 with height 0 adds no scale filter: both sides must be given
  // for a resize.
  const std::vector<Case> cases = {
      {25, 0, 0, 0, {}, {}, "25"},
      {0, 0, 0, 0, {}, {}, "10"},
      {-3, 0, 0, 1, {}, {"-b:v", "1M"}, "10"},
      {12, 0, 0, 4, {}, {"-b:v", "4M"}, "12"},
      {12, 0, 0, 7, {}, {"-b:v", "8M"}, "12"},
      {12, 320, 0, 0, {}, {}, "12"},
      {12, 320, 240, 2, "scale=320:240", {"-b:v", "2M"}, "12"},
  };
  const QStringList input{"-f", "image2", "-framerate"};
  for (const auto& c : cases) {
    // Packs both numbers into one label for the failure message: rate 12 with class 7 shows as
    // 12007. The size is not part of it.
    SCOPED_TRACE(c.rate * 1000 + c.rateClass);
    const auto lists = Record([&] {
      return JpgFramesToVideo(dir.Model(), M(kFrames), M(kOut), "", c.rate, c.width, c.height,
                              c.rateClass);
    });
    ASSERT_EQ(lists.size(), 1u);
    // Without a sound there is neither a -map nor a sound codec in the list.
    const QStringList expected = input + QStringList{c.rateText, "-i", dir.Fs("frames 100%%/%05d.jpg")} +
                                 H264(c.filters) + c.bitRate + kFast + L({"$" + kOut, "-y"});
    EXPECT_EQ(lists[0], expected);
  }
  const auto bmp = Record([&] {
    return BmpFramesToVideo(dir.Model(), M(kFrames), M(kOut), "", 10, 0, 0, 0, nullptr, nullptr,
                            TVideoCodec::kXvid);
  });
  ASSERT_EQ(bmp.size(), 1u);
  // Index 5 is the input pattern, after -f, image2, -framerate, the rate and -i. The six arguments
  // from index 6 are the video encoding, where just the codec name differs from H264().
  EXPECT_EQ(bmp[0][5], dir.Fs("frames 100%%/%05d.bmp"));
  // The user's choice of the older codec.
  EXPECT_EQ(bmp[0].mid(6, 6), (QStringList{"-vf", "scale=trunc(iw/2)*2:trunc(ih/2)*2", "-c:v",
                                           "libxvid", "-pix_fmt", "yuv420p"}));
}

// With a sound: one run, the sound encoded in, and the last picture held
// for as many frames as the sound lasts beyond the pictures.
TEST_F(FfmpegCommands, FramesToVideoWithSound) {
  // QString::arg replaces "%1" and leaves the "%/" before it alone, as no digit follows. For i = 1
  // the name is frames 100%/00001.jpg. The three files give the builder its picture count.
  for (int i = 1; i <= 3; ++i) WriteAll(dir.Fs(QString("frames 100%/%1.jpg").arg(i, 5, 10, QChar('0'))), "f");
  struct Case {
    const char* duration;
    int rate;
    QString filters;
    QString seconds;  // the file ends with the last frame
  };
  // For 3.00 s at rate 12, 36 frames are needed; three pictures exist, so the last is held for 33
  // more. For 3.01 s, 36.12 is rounded up to 37, hence 34 more, and 37/12 s is written rounded up
  // as 3.083334. For 0.10 s two frames would do, so the three pictures decide: 3/12 = 0.25 s and
  // no hold.
  const Case cases[] = {
      {"00:00:03.00", 12, "tpad=stop_mode=clone:stop=33", "3.000000"},  // 36 frames
      {"00:00:03.01", 12, "tpad=stop_mode=clone:stop=34", "3.083334"},  // a part frame is whole
      {"00:00:00.10", 12, "", "0.250000"},  // shorter than the pictures
      {"N/A", 12, "", "0.250000"},          // a length nobody knows
      {"00:00:01.00", 0, "tpad=stop_mode=clone:stop=7", "1.000000"},  // rate 0 is 10
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.duration);
    // The lambda refers to the loop's c, so it is set anew on each pass and cleared after the
    // loop, before anything could call it with c gone.
    reply = [&](const CommandLine& command) {
      return command.args.size() == 2 ? StreamReport(c.duration, nullptr, kAacStream) : QByteArray();
    };
    bool ok = false;
    const auto lists = Record(
        [&] { return JpgFramesToVideo(dir.Model(), M(kFrames), M(kOut), M(kSound), c.rate, 0, 0, 0); },
        &ok);
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0], L({"-i", "$" + kSound}));  // its length read
    // With two inputs the streams are chosen by hand: the picture from input 0 and the sound from
    // input 1. The -t comes after both, so it limits the output and not the sound's reading.
    const QStringList expected =
        QStringList{"-f", "image2", "-framerate", c.rate > 0 ? QString::number(c.rate) : "10", "-i",
                    dir.Fs("frames 100%%/%05d.jpg")} +
        L({"-i", "$" + kSound, "-map", "0:v:0", "-map", "1:a:0"}) + H264(c.filters) + kAac +
        QStringList{"-t", c.seconds} + kFast + L({"$" + kOut, "-y"});
    EXPECT_EQ(lists[1], expected);
    EXPECT_TRUE(ok);
  }
  reply = nullptr;
  struct Count {
    int pictures, rate;
    double seconds;
    int frames;
  };
  // The result is the larger of the picture count and the sound's length in frames, rounded up.
  // 3.0001 s at 12 is 36.0012 frames and gives 37; 40 pictures stay 40 against 36. A length of 0
  // or -1 leaves the picture count, rate 0 counts as 10, and no pictures with 0.5 s at 12 gives 6.
  for (const Count& c : {Count{3, 12, 3.0, 36}, Count{3, 12, 0, 3}, Count{40, 12, 3.0, 40},
                         Count{3, 12, 3.0001, 37}, Count{3, 0, 1.0, 10}, Count{0, 12, 0.5, 6},
                         Count{2, 25, -1, 2}})
    EXPECT_EQ(FramesForSound(c.pictures, c.rate, c.seconds), c.frames)
        << c.pictures << " " << c.rate << " " << c.seconds;
}

// Frames from a source: the same encoding and sound rules as from a folder,
// the pictures' count from the source; a frame of the wrong size fails the
// run and leaves no video.
class TestFrames : public TRawFrameSource {
 public:
  // The default of -1 matches no index, so such a source delivers each frame in the right size.
  explicit TestFrames(int count, int badFrame = -1) : count_(count), bad_(badFrame) {}
  int FrameWidth() const override { return 4; }
  int FrameHeight() const override { return 2; }
  int FrameCount() const override { return count_; }
  QByteArray Frame(int index) override {
    // The request is noted before the frame is returned, so a frame that is refused still shows up
    // in asked. A right frame has 4 x 2 pixels of four bytes, 32 in all; the bad one is a byte
    // short.
    asked.push_back(index);
    return QByteArray(index == bad_ ? 31 : 32, static_cast<char>(index));
  }
  std::vector<int> asked;

 private:
  int count_, bad_;
};

TEST_F(FfmpegCommands, RawFramesToVideoTakesTheFramesFromTheirSource) {
  reply = [&](const CommandLine& command) {
    return command.args.size() == 2 ? StreamReport("00:00:03.00", nullptr, kAacStream) : QByteArray();
  };
  TestFrames three(3);
  bool ok = false;
  const auto lists = Record(
      [&] { return RawFramesToVideo(dir.Model(), three, M(kOut), M(kSound), 12, 0, 0, 0); }, &ok);
  ASSERT_EQ(lists.size(), 2u);
  // Raw pictures carry no header, so the pixel format, size and rate must all stand before "-i"
  // for ffmpeg to cut its standard input (pipe:0) into frames. The sound rules match those for a
  // folder: 36 frames less 3 pictures leaves 33 to hold.
  const QStringList expected =
      QStringList{"-f", "rawvideo", "-pixel_format", "bgr0", "-video_size", "4x2", "-framerate", "12", "-i",
                  "pipe:0"} +
      L({"-i", "$" + kSound, "-map", "0:v:0", "-map", "1:a:0"}) + H264("tpad=stop_mode=clone:stop=33") + kAac +
      QStringList{"-t", "3.000000"} + kFast + L({"$" + kOut, "-y"});
  EXPECT_EQ(lists[1], expected);
  EXPECT_TRUE(ok);
  EXPECT_EQ(three.asked, (std::vector<int>{0, 1, 2}));
  reply = nullptr;

  // Frame 1 of five has the wrong size, so the source is asked for 0 and 1 and no further. The
  // builder must return false and leave no partial video behind.
  TestFrames broken(5, 1);
  ok = true;
  Record([&] { return RawFramesToVideo(dir.Model(), broken, M(kOut), "", 12, 0, 0, 0); }, &ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(broken.asked, (std::vector<int>{0, 1}));
  EXPECT_FALSE(QFileInfo::exists(dir.Fs(kOut)));

  // A source without frames starts no run at all.
  TestFrames none(0);
  EXPECT_TRUE(Record([&] { return RawFramesToVideo(dir.Model(), none, M(kOut), "", 12, 0, 0, 0); }).empty());
}

// The sound changes copy a video stream that is in the program's format and
// encode any other; AAC sound is copied, any other encoded.
TEST_F(FfmpegCommands, SoundChangesCopyOnlyTheProgramsFormat) {
  struct Case {
    const char* video;
    const char* sound;
    QStringList videoArgs, soundArgs;
  };
  // The first row alone may be copied. The others fail by codec, by odd sides and by pixel format
  // in turn, and each one sends the video through the full encoding. Where the sound is null the
  // report has no sound line, and the sound is encoded.
  const Case cases[] = {
      {kH264Stream, kAacStream, {"-c:v", "copy"}, {"-c:a", "copy"}},
      {kMpeg4Stream, "mp3, 22050 Hz, mono, fltp, 64 kb/s", H264(), kAac},
      {"h264 (High), yuv420p(progressive), 97x65", nullptr, H264(), kAac},  // odd sides
      {"h264 (High 4:4:4 Predictive), yuv444p(progressive), 96x64", nullptr, H264(), kAac},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.video);
    const QString video = dir.Fs(kVideo);
    // The video's path gets a report with a picture stream; any other file read gets one with
    // sound alone. MuxVideoSound must therefore take the sound's codec from the sound file's own
    // report.
    reply = [&](const CommandLine& command) {
      if (command.args.size() != 2) return QByteArray();
      return command.args[1] == video ? StreamReport("00:00:02.00", c.video, c.sound)
                                      : StreamReport("00:00:02.00", nullptr, c.sound);
    };
    const auto muxed = Record([&] { return MuxVideoSound(dir.Model(), M(kVideo), M(kSound), M(kOut)); });
    // Two runs read the video and the sound, and the third joins them. StripSound below has no
    // second file to read, so it needs two.
    ASSERT_EQ(muxed.size(), 3u);
    EXPECT_EQ(muxed[2], L({"-i", "$" + kVideo, "-i", "$" + kSound, "-map", "0:v:0", "-map", "1:a:0"}) +
                            c.videoArgs + c.soundArgs + kFast + L({"$" + kOut, "-y"}));
    QFile::remove(dir.Fs(kOut));
    const auto mute = Record([&] { return StripSound(dir.Model(), M(kVideo), M(kOut)); });
    ASSERT_EQ(mute.size(), 2u);
    EXPECT_EQ(mute[1], L({"-i", "$" + kVideo}) + c.videoArgs + QStringList{"-an"} + kFast +
                           L({"$" + kOut}));
    QFile::remove(dir.Fs(kOut));
  }
  reply = nullptr;
  TStringList report;
  report.Add("  Duration: 00:01:02.50, start: 0.000000, bitrate: 34 kb/s");
  // The colour details hold a comma inside their parentheses, so splitting the line at each comma
  // would cut the pixel format apart. The sound line tests the same with brackets inside the
  // codec's tag.
  report.Add("  Stream #0:0: Video: mjpeg (Baseline), yuvj420p(pc, bt470bg/unknown/unknown), 97x65, 25 tbr");
  report.Add("  Stream #0:1: Audio: pcm_u8 ([1][0][0][0] / 0x0001), 8000 Hz, mono, u8, 64 kb/s");
  const TMediaStreams s = ParseMediaStreams(report);
  // One minute and 2.50 seconds.
  EXPECT_DOUBLE_EQ(s.seconds, 62.5);
  EXPECT_EQ(s.videoCodec, "mjpeg");
  EXPECT_EQ(s.pixelFormat, "yuvj420p");
  EXPECT_EQ(s.width, 97);
  EXPECT_EQ(s.height, 65);
  EXPECT_EQ(s.soundCodec, "pcm_u8");
  EXPECT_EQ(s.soundRate, 8000);
  EXPECT_EQ(s.soundChannels, 1);
  EXPECT_EQ(s.frameRate, 0) << "a rate of the container (tbr) is not the stream's";
  EXPECT_FALSE(IsProgramVideoStream(s));

  // The frame rate and the sound's layout as ffmpeg words them.
  const struct {
    const char* video;
    const char* audio;
    double fps;
    int rate, channels;
  } lines[] = {
      {"h264 (High) (avc1 / 0x31637661), yuv420p(progressive), 64x48 [SAR 1:1 DAR 4:3], 10 kb/s, 29.97 fps, "
       "29.97 tbr, 30k tbn",
       "aac (LC) (mp4a / 0x6134706D), 48000 Hz, 5.1(side), fltp, 69 kb/s", 29.97, 48000, 6},
      {"h264, yuv420p, 1280x720, 25 fps, 25 tbr", "aac, 44100 Hz, stereo, fltp", 25, 44100, 2},
      {"h264, yuv420p, 1280x720, 23.98 fps", "opus, 48000 Hz, 3 channels, fltp", 23.98, 48000, 3},
      {"h264, yuv420p, 1280x720", "aac, 22050 Hz, hexadecagonal, fltp", 0, 22050, 0},
  };
  // These rows check that fps is read and not the tbr after it, and that 0 stands for a missing
  // rate. Layouts are turned into counts: 5.1(side) is 6, stereo 2 and "3 channels" 3. A layout
  // name the parser does not know gives 0 channels, while the sample rate is still read.
  for (const auto& l : lines) {
    TStringList r;
    r.Add(std::string("  Stream #0:0: Video: ") + l.video);
    r.Add(std::string("  Stream #0:1: Audio: ") + l.audio);
    const TMediaStreams m = ParseMediaStreams(r);
    EXPECT_DOUBLE_EQ(m.frameRate, l.fps) << l.video;
    EXPECT_EQ(m.soundRate, l.rate) << l.audio;
    EXPECT_EQ(m.soundChannels, l.channels) << l.audio;
  }
}

// The delay takes three runs: the sound is mixed with the silence into tmp_mix.m4a, the silence
// blocks and that file are joined by copy, and the joined file is mixed with the silence into the
// output. The first mix has a dropout_transition of 0, the last one of 2.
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
    // Two blocks give two silence lines and then the sound. For 0 and -1 the loop adds nothing, so
    // the list holds the sound alone, and all three runs still happen.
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
  // The four inputs must exist on disk, because the builder copies each one to a numbered name
  // before the join.
  WriteAll(dir.Fs("no extension"), "n");
  WriteAll(dir.Fs("odd.m'p4"), "o");
  // Into a video: the inputs' streams read first, by one run over them all;
  // one that is not in the program's format makes the join an encoding.
  const QString first = dir.Fs(kVideo);
  // The arguments come in pairs of "-i" and a path, so paths stand at 1, 3, 5 and 7 and i / 2
  // gives input numbers 0 to 3. The captured path is a copy. The join itself starts with "-f" and
  // gets an empty answer.
  reply = [first](const CommandLine& c) {
    QByteArray report;
    for (qsizetype i = 1; i < c.args.size(); i += 2)
      report += c.args[i] == first ? StreamReport("00:00:02.00", kH264Stream, kAacStream, int(i / 2))
                                   : StreamReport("00:00:02.00", kMpeg4Stream, kAacStream, int(i / 2));
    return c.args.size() >= 2 && c.args[0] == "-i" ? report : QByteArray();
  };
  auto lists = Record([&] { return ConcatMediaFiles(dir.Model(), files, M(kOut)); });
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_EQ(lists[0], L({"-i", "$" + kVideo, "-i", "$" + kIn, "-i", "$no extension", "-i", "$odd.m'p4"}));
  EXPECT_EQ(lists[1], L({"-f", "concat", "-i", "$filelist.txt"}) + H264() + kAac + kFast +
                          L({"$" + kOut, "-y"}));
  // The numbered copies keep quotes, "&" and ";" out of the list file. Names in it are relative,
  // and ffmpeg's concat reader resolves them against the list's own folder.
  EXPECT_EQ(ReadAll(dir.Fs("filelist.txt")),
            "file '__hl_0.mp4'\r\nfile '__hl_1.mp4'\r\nfile '__hl_2'\r\nfile '__hl_3'\r\n");
  // The copies are gone after the join, but the list file stays, which is why it can be read here.
  EXPECT_FALSE(QFileInfo::exists(dir.Fs("__hl_0.mp4")));
  EXPECT_FALSE(QFileInfo::exists(dir.Fs("__hl_2")));

  // All in the program's format: copied.  A report that stops early (at an
  // input ffmpeg could not open) leaves the rest to runs of their own.
  reply = [](const CommandLine& c) {
    // For several inputs this answers for inputs 0 and 1 alone, so the last two of the four files
    // must each be read again. That makes four runs: the shared one, two single ones and the join.
    if (c.args.empty() || c.args[0] != "-i") return QByteArray();
    return StreamReport("00:00:02.00", kH264Stream, kAacStream, 0) +
           (c.args.size() == 2 ? QByteArray() : StreamReport("00:00:02.00", kH264Stream, kAacStream, 1));
  };
  lists = Record([&] { return ConcatMediaFiles(dir.Model(), files, M(kOut)); });
  ASSERT_EQ(lists.size(), 4u);
  EXPECT_EQ(lists[1], L({"-i", "$no extension"}));
  EXPECT_EQ(lists[2], L({"-i", "$odd.m'p4"}));
  EXPECT_EQ(lists[3], L({"-f", "concat", "-i", "$filelist.txt", "-c", "copy"}) + kFast +
                          L({"$" + kOut, "-y"}));
  // Sounds are joined by copy, unread.
  lists = Record([&] { return ConcatMediaFiles(dir.Model(), files, M("all.m4a")); });
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0], L({"-f", "concat", "-i", "$filelist.txt", "-c", "copy", "$all.m4a", "-y"}));
}

TEST_F(FfmpegCommands, ConcatAudioFilesKeepsItsCopies) {
  TStringList files;
  files.Add(M(kSound));
  files.Add(M(kSound));
  const auto lists = Record([&] { return ConcatAudioFiles(dir.Model(), files, M("all.wav")); });
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0], L({"-f", "concat", "-i", "filelist.txt", "-acodec", "copy", "$all.wav",
                         "-y"}));
  // The same sound given twice gets two numbered copies, and they are still there after the join,
  // unlike those of ConcatMediaFiles. The list is named without its folder, which works because
  // the run's folder is the working folder.
  EXPECT_EQ(ReadAll(dir.Fs("__hl_1.wav")), "sound");
}

TEST_F(FfmpegCommands, EnsureHalfSecondSilenceRunsOnlyOnce) {
  const auto first = Record([&] { return EnsureHalfSecondSilence(dir.Model()); });
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0], L({"-i", "$basewav.m4a", "-vn", "-acodec", "copy", "-ss", "00:00:00.0",
                         "-t", "00:00:00.499", "$basewav_5.m4a", "-y"}));
  bool ok = false;
  // The first call's recorded run left basewav_5.m4a behind. The second finds it, starts nothing
  // and still reports success.
  EXPECT_TRUE(Record([&] { return EnsureHalfSecondSilence(dir.Model()); }, &ok).empty());
  EXPECT_TRUE(ok);
}

// --- sound fitted to a video -----------------------------------------------

class SoundFitting : public FfmpegCommands {
 public:
  // The video is H.264 (so its picture is copied), the sound a plain one.
  void Lengths(const char* video, const char* sound) {
    // Everything is captured by value because reply is called after this method has returned; the
    // two lengths are string literals and stay valid. Any file read other than the video is given
    // the sound's length.
    const QString v = dir.Fs(kVideo);
    reply = [v, video, sound](const CommandLine& c) {
      if (c.args.size() != 2) return QByteArray();
      return c.args[1] == v ? StreamReport(video, kH264Stream, kAacStream)
                            : StreamReport(sound, nullptr, "pcm_s16le, 22050 Hz, mono");
    };
  }
  QStringList Probe(const QString& name) const { return L({"-i", "$" + name}); }
  // The fitted track encoded into the video, whose picture is copied.
  QStringList Join(const QString& track) const {
    // The sound is reported as plain PCM, so it is encoded to AAC here while the H.264 picture is
    // copied.
    return L({"-i", "$" + kVideo, "-i", "$" + track, "-map", "0:v:0", "-map", "1:a:0", "-c:v",
              "copy"}) +
           kAac + kFast + L({"$" + kOut, "-y"});
  }
  std::vector<QStringList> Fit(CommandLog* log) {
    // The log decides more than the reporting: with a null log the builder does not measure or fit
    // the sound.
    return Record([&] { return SetVideoSoundFromFile(dir.Model(), M(kOut), M(kVideo), M(kSound), log); });
  }
};

TEST_F(SoundFitting, ShorterSoundIsRepeatedToTheVideosLength) {
  Lengths("00:00:10.00", "00:00:05.00");
  CommandLog log;
  const auto lists = Fit(&log);
  // The runs are: read the video's length, read the sound's, join two copies of the 5 s sound,
  // then read the video again and put the track in. The second reading belongs to the final step,
  // which has to decide between copying and encoding.
  ASSERT_EQ(lists.size(), 5u);
  EXPECT_EQ(lists[0], Probe(kVideo));
  EXPECT_EQ(lists[1], Probe(kSound));
  EXPECT_EQ(lists[2], L({"-f", "concat", "-i", "$filelist.txt", "-c", "copy",
                         "$snd & \"s\"_a.wav", "-y"}));
  EXPECT_EQ(ReadAll(dir.Fs("filelist.txt")), "file '__hl_0.wav'\r\nfile '__hl_1.wav'\r\n");
  EXPECT_EQ(lists[3], Probe(kVideo));
  EXPECT_EQ(lists[4], Join("snd & \"s\"_a.wav"));  // 10 s joined: no cut
  // The temporaries are gone, the user's files are not.
  EXPECT_FALSE(QFileInfo::exists(dir.Fs("snd & \"s\"_a.wav")));
  EXPECT_TRUE(QFileInfo::exists(dir.Fs(kSound)));
}

TEST_F(SoundFitting, LongerSoundIsCutToTheVideosLength) {
  Lengths("00:00:04.00", "00:00:05.00");
  CommandLog log;
  const auto lists = Fit(&log);
  ASSERT_EQ(lists.size(), 5u);
  // The 5 s sound is cut by copy to the video's 4 s, into a temporary named after the sound with
  // "_c" added.
  EXPECT_EQ(lists[2], L({"-i", "$" + kSound, "-vn", "-acodec", "copy", "-ss", "00:00:00", "-t",
                         "00:00:04", "$snd & \"s\"_c.wav", "-y"}));
  EXPECT_EQ(lists[4], Join("snd & \"s\"_c.wav"));
}

TEST_F(SoundFitting, RepeatedPastTheVideoIsCutAgain) {
  Lengths("00:00:10.00", "00:00:03.00");
  CommandLog log;
  const auto lists = Fit(&log);
  ASSERT_EQ(lists.size(), 6u);
  // Three copies of 3 s would fall short of 10 s, so four are joined to 12 s and then cut back to
  // 10.
  EXPECT_EQ(ReadAll(dir.Fs("filelist.txt")).count("file '"), 4);  // 12 s
  EXPECT_EQ(lists[3], L({"-i", "$snd & \"s\"_a.wav", "-vn", "-acodec", "copy", "-ss", "00:00:00",
                         "-t", "00:00:10", "$snd & \"s\"_c.wav", "-y"}));
}

TEST_F(SoundFitting, SoundShorterThanOneSecondIsUsedAsItIs) {
  Lengths("00:00:10.00", "00:00:00.50");
  CommandLog log;
  const auto lists = Fit(&log);
  // Both lengths are read, but 0.5 s is neither repeated nor cut, so just the final step's two
  // runs follow.
  ASSERT_EQ(lists.size(), 4u);
  EXPECT_EQ(lists[3], Join(kSound));
}

TEST_F(SoundFitting, WithoutLogTheSoundIsUsedAsItIs) {
  Lengths("00:00:10.00", "00:00:05.00");
  const auto lists = Fit(nullptr);
  // Neither run measures the sound: the first is the final step reading the video's streams, the
  // second the join.
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_EQ(lists[0], Probe(kVideo));
  EXPECT_EQ(lists[1], Join(kSound));
}

TEST_F(SoundFitting, TemporariesNeverTakeAUsersFile) {
  // Takes the name the cut would use first, so the builder must move on to "_c_2" and delete just
  // that one afterwards.
  WriteAll(dir.Fs("snd & \"s\"_c.wav"), "mine");
  Lengths("00:00:04.00", "00:00:05.00");
  CommandLog log;
  const auto lists = Fit(&log);
  ASSERT_EQ(lists.size(), 5u);
  EXPECT_EQ(lists[4], Join("snd & \"s\"_c_2.wav"));
  EXPECT_EQ(ReadAll(dir.Fs("snd & \"s\"_c.wav")), "mine");
  EXPECT_FALSE(QFileInfo::exists(dir.Fs("snd & \"s\"_c_2.wav")));
}

TEST_F(SoundFitting, SoundOfAnotherVideo) {
  WriteAll(dir.Fs("src.MP4"), "v");
  // Takes the first name for the extracted sound, so src_2.mp3 is used instead. That file is
  // removed at the end, whereas src.wav, the track made from it, is kept.
  WriteAll(dir.Fs("src.mp3"), "the user's own song");
  Lengths("00:00:04.00", "00:00:04.00");
  const auto lists = Record([&] {
    return SetVideoSoundTrack(dir.Model(), M(kOut), M(kVideo), M("src.MP4"), nullptr);
  });
  ASSERT_EQ(lists.size(), 4u);
  EXPECT_EQ(lists[0], L({"-i", "$src.MP4", "-f", "mp4", "-vn", "-y", "$src_2.mp3"}));
  EXPECT_EQ(lists[1], L({"-i", "$src_2.mp3", "-ar", "8000", "-ac", "1", "-acodec", "pcm_u8",
                         "-filter:a", "volume=1", "$src.wav"}));
  EXPECT_EQ(lists[3], Join("src.wav"));
  EXPECT_EQ(ReadAll(dir.Fs("src.mp3")), "the user's own song");
  EXPECT_FALSE(QFileInfo::exists(dir.Fs("src_2.mp3")));
  EXPECT_TRUE(QFileInfo::exists(dir.Fs("src.wav")));  // stays
}

TEST_F(FfmpegCommands, MixSoundIntoVideoSteps) {
  const auto lists =
      Record([&] { return MixSoundIntoVideo(dir.Model(), M(kVideo), M(kSound), M(kOut)); });
  // The steps are: the picture without sound, the video's own sound, the mix of both sounds, a
  // reading of the original video, and the join. The join needs no -map, since each of its inputs
  // holds one kind of stream.
  ASSERT_EQ(lists.size(), 5u);
  EXPECT_EQ(lists[0], L({"-i", "$" + kVideo, "-vcodec", "copy", "-an", "$vid;v_tmp.mp4", "-y"}));
  EXPECT_EQ(lists[1], L({"-i", "$" + kVideo, "-f", "mp4", "-vn", "-y", "$snd & \"s\"_tmp.m4a"}));
  EXPECT_EQ(lists[2], L({"-i", "$snd & \"s\"_tmp.m4a", "-i", "$" + kSound, "-filter_complex",
                         "amix=inputs=2:duration=0:dropout_transition=2",
                         "$snd & \"s\"_mix.m4a", "-y"}));
  EXPECT_EQ(lists[3], L({"-i", "$" + kVideo}));
  // A video whose streams could not be read is encoded.
  EXPECT_EQ(lists[4], (L({"-i", "$vid;v_tmp.mp4", "-i", "$snd & \"s\"_mix.m4a"}) + H264() +
                       QStringList{"-c:a", "copy"} + kFast + L({"$" + kOut, "-y"})));
  for (const char* temp : {"vid;v_tmp.mp4", "snd & \"s\"_tmp.m4a", "snd & \"s\"_mix.m4a"})
    EXPECT_FALSE(QFileInfo::exists(dir.Fs(temp))) << temp;
}

TEST_F(FfmpegCommands, ReplaceVideoSoundMp3Steps) {
  reply = [](const CommandLine& c) {
    return c.args.size() == 2 ? StreamReport("00:00:02.00", kH264Stream, kAacStream) : QByteArray();
  };
  const auto lists =
      Record([&] { return ReplaceVideoSoundMp3(dir.Model(), M(kVideo), M(kSound), M(kOut)); });
  // The sound file is not read first: it is encoded to AAC at 24000 Hz whatever it holds, and just
  // the picture depends on the report.
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_EQ(lists[0], L({"-i", "$" + kVideo}));
  EXPECT_EQ(lists[1], (L({"-i", "$" + kVideo, "-i", "$" + kSound, "-map", "0:v:0", "-map",
                          "1:a:0", "-c:v", "copy"}) +
                       kAac + QStringList{"-ar", "24000"} + kFast + L({"$" + kOut})));
}

TEST_F(FfmpegCommands, ProbeAndOwnCommands) {
  const auto probe = Record([&] {
    CommandLog log;
    ProbeMedia(dir.Model(), M(kIn), &log);
    return true;
  });
  ASSERT_EQ(probe.size(), 1u);
  EXPECT_EQ(probe[0], L({"-i", "$" + kIn}));

  // The command names no program. Record still checks that ffmpeg was run, so RunFfmpegCommand has
  // to supply it while leaving the arguments untouched.
  CommandLine own;
  own.Args({"-i"}).Path(M(kIn)).Arg("-y");
  const auto ran = Record([&] { return RunFfmpegCommand(dir.Model(), own); });
  ASSERT_EQ(ran.size(), 1u);
  EXPECT_EQ(ran[0], own.args);
}

// --- outputs and failures -------------------------------------------------

TEST_F(FfmpegCommands, FailedRunIsReportedAndLeavesNoStaleOutput) {
  // An old output must be gone after a failed run, or a caller that looks for the file would take
  // it for a new result.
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
  // The run itself succeeds, so the false result has to come from the check that the output
  // exists. What the run printed must still reach the log.
  EXPECT_FALSE(MuxVideoSound(dir.Model(), M(kVideo), M(kSound), M("missing/made.mp4"), &log));
  EXPECT_NE(log.Text().find("nothing written"), std::string::npos);
}

TEST_F(FfmpegCommands, OutputThatIsAlsoTheInputIsNotDeleted) {
  RecordingExecutor rec;
  rec.succeed = false;
  ExecutorScope scope(&rec);
  // Input and output are the same file. Clearing away the old output before the run, or after its
  // failure, would destroy the user's sound, so the file must come through unchanged.
  EXPECT_FALSE(ChangeSoundVolume(dir.Model(), M(kSound), M(kSound), "2"));
  EXPECT_EQ(ReadAll(dir.Fs(kSound)), "sound");
}

TEST_F(FfmpegCommands, RelativePathsAreTakenInTheWorkingFolder) {
  // Both names are placed in the working folder, and the backslash in the second becomes a slash.
  const auto lists = Record([&] { return ReencodeX264(dir.Model(), "a.mp4", "sub\\b.mp4"); });
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0], L({"-i", "$a.mp4"}) + H264() + kAac + kFast + L({"$sub/b.mp4", "-y"}));
}

// A conversion started by a user action while another one waits (inside its
// pumped events) would share filelist.txt and the numbered copies.
class NestingUi : public platform::HeadlessUiServices {
 public:
  std::function<void()> once;
  void PumpEvents() override {
    if (once) {
      // The function is moved out and cleared before it is called, so events pumped from inside it
      // cannot start it again. The explicit nullptr matters because a moved-from std::function may
      // still hold something.
      auto f = std::move(once);
      once = nullptr;
      f();
    }
  }
};

TEST_F(FfmpegCommands, BuilderStartedDuringAConversionIsRefused) {
  NestingUi ui;
  platform::SetUi(&ui);
  // Starts as true, so a false at the end proves that the nested builder was called and refused.
  bool nested = true;
  CommandLog nestedLog;
  ui.once = [&] {
    TStringList files;
    files.Add(M(kIn));
    nested = ConcatMediaFiles(dir.Model(), files, M("nested.mp4"), &nestedLog);
  };
  // A real process is needed here: RunHiddenCommand pumps events while it waits, and that is where
  // the nested call starts. The test depends on a "sleep" program being found on the path.
  CommandLine wait(QStandardPaths::findExecutable("sleep"));
  wait.Arg("0.1");
  EXPECT_TRUE(RunHiddenCommand(wait, dir.Model()));
  // ui is a local object, so it has to be taken out of use before the test ends.
  platform::SetUi(nullptr);
  EXPECT_FALSE(nested);
  EXPECT_EQ(nestedLog.Lines()[0], CommandBusyText());
  // The refusal must come before any work on disk: neither the list nor a numbered copy may have
  // been written.
  EXPECT_FALSE(QFileInfo::exists(dir.Fs("filelist.txt")));
  EXPECT_FALSE(QFileInfo::exists(dir.Fs("__hl_0.mp4")));
}

}  // namespace
}  // namespace hlxk
