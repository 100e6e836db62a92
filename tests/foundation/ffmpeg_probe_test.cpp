// Reading ffmpeg's report of a file, and the time codes.
#include <gtest/gtest.h>

#include <climits>

#include "ffmpeg_test_support.h"
#include "foundation/ffmpeg_commands.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using testing_ffmpeg::HaveFfmpeg;
using testing_ffmpeg::WorkFolder;

// Checks how ffmpeg's report becomes key=value text and how clock texts and seconds turn into each
// other. Most tests feed fixed strings and need no ffmpeg; one makes a real clip and is skipped
// without it. That one follows the whole path: ProbeMedia fills the log and returns the keys, the
// duration functions give clock texts, and the ClockTo functions make numbers of them.
TEST(ProbeReport, DurationAndVideoSize) {
  // Lines as Debian's ffmpeg 5.1 prints them.
  const TStringList report(
      "/usr/bin/ffmpeg -i /tmp/clip.mp4\r\n"
      "Input #0, mov,mp4,m4a,3gp,3g2,mj2, from '/tmp/clip.mp4':\n"
      "  Metadata:\n"
      "    major_brand     : isom\n"
      "  Duration: 00:01:23.45, start: 0.000000, bitrate: 101 kb/s\n"
      "  Stream #0:0[0x1](und): Video: mpeg4 (Simple Profile) (mp4v / 0x7634706D), yuv420p, "
      "1280x720 [SAR 1:1 DAR 16:9], 30 kb/s, 10 fps, 10 tbr, 10240 tbn (default)\n"
      "  Stream #0:1[0x2](und): Audio: aac (LC) (mp4a / 0x6134706D), 22050 Hz, mono, fltp\n"
      "At least one output file must be specified\n");
  // The duration appears twice, with its fraction as timemx and in whole seconds as times. The
  // sound stream adds no key, and every entry ends in CR LF.
  EXPECT_EQ(ParseProbeReport(report),
            "timemx=00:01:23.45\r\ntimes=00:01:23\r\nsize=1280x720\r\n");
}

TEST(ProbeReport, StreamLineEdgeCases) {
  struct Case {
    const char* line;
    const char* expected;
  };
  // Each line is parsed on its own, so a missing key leaves no empty entry. For the small sizes
  // the border lies between 10x10, still passed over, and 11x11, which is taken.
  const Case cases[] = {
      // Codec and pixel format come first and are passed over.
      {"Stream #0:0: Video: h264 (High), yuv420p(progressive), 64x48, 25 fps", "size=64x48\r\n"},
      // Without the bracketed stream id; a capital X.
      {"Stream #0:0(eng): Video: mjpeg, yuvj420p, 320X240", "size=320x240\r\n"},
      // Small numbers (a sample aspect ratio written as 1x1) are passed over.
      {"Stream #0:0: Video: rawvideo, 1x1, 10x10, 11x11", "size=11x11\r\n"},
      // Only the first size of a line counts.
      {"Stream #0:0: Video: png, rgb24, 64x48, 128x96", "size=64x48\r\n"},
      {"Stream #0:1: Audio: aac, 48000 Hz, stereo", ""},
      {"Stream #0:0: Video: mpeg4, yuv420p", ""},
      {"Streams: 2", ""},
      {"  DURATION: 00:00:03.50, start: 0", "timemx=00:00:03.50\r\ntimes=00:00:03\r\n"},
      {"Duration: N/A, bitrate: N/A", "timemx=N/A\r\ntimes=N/A\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(ParseProbeReport(TStringList(c.line)), c.expected);
  }
}

TEST(ProbeReport, NeedsALog) {
  // Without a log there is no report to parse, so the caller gets a message in place of the keys.
  EXPECT_EQ(ProbeMedia("", "/nonexistent.mp4", nullptr), "memo为空，无法获取数据"_gbk);
}

TEST(ProbeReport, RealReportOfAClipMadeHere) {
  if (!HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
  WorkFolder dir;
  CommandLine make;
  make.Args({"-f", "lavfi", "-i", "testsrc=size=64x48:rate=10", "-f", "lavfi", "-i",
             "sine=frequency=440:sample_rate=22050", "-t", "2", "-vcodec", "mpeg4", "-acodec",
             "aac"});
  make.Path(dir.Model("片段 & \"clip\".mp4")).Arg("-y");
  ASSERT_TRUE(RunFfmpegCommand(dir.Model(), make));

  CommandLog log;
  // Blanks, an ampersand, quotes and Chinese characters in the name must all come through to
  // ffmpeg unchanged.
  const AnsiString clip = dir.Model("片段 & \"clip\".mp4");
  EXPECT_EQ(ProbeMedia(dir.Model(), clip, &log), "timemx=00:00:02.00\r\ntimes=00:00:02\r\nsize=64x48\r\n");
  EXPECT_EQ(MediaDurationClock(dir.Model(), clip, &log), "00:00:02");
  EXPECT_EQ(ClockToSeconds(MediaDurationClock(dir.Model(), clip, &log)), 2);
  EXPECT_DOUBLE_EQ(ClockToRealSeconds(MediaDurationExact(dir.Model(), clip, &log)), 2.0);

  // A file ffmpeg cannot read gives no keys, and so 0 seconds.
  testing_ffmpeg::WriteAll(dir.Fs("junk.mp4"), "not a video");
  EXPECT_EQ(ProbeMedia(dir.Model(), dir.Model("junk.mp4"), &log), "");
  // With no keys the clock text has no usable number, so a caller cannot tell an unreadable file
  // from one of length 0 by this value.
  EXPECT_EQ(ClockToSeconds(MediaDurationClock(dir.Model(), dir.Model("junk.mp4"), &log)), 0);
  EXPECT_EQ(ProbeMedia(dir.Model(), dir.Model("missing.mp4"), &log), "");
}

TEST(TimeCodes, SecondsToClock) {
  // Hours appear only from 3600 on and may pass two digits: 360000/3600 is 100. A negative count
  // is shown as zero.
  const std::pair<int, const char*> cases[] = {
      {0, "00:00"},       {59, "00:59"},       {61, "01:01"},         {3599, "59:59"},
      {3600, "01:00:00"}, {3725, "01:02:05"},  {360000, "100:00:00"}, {-5, "00:00"},
  };
  for (auto [s, text] : cases) EXPECT_EQ(SecondsToClock(s), text) << s;
  // The long form writes the hours even when they are zero.
  EXPECT_EQ(SecondsToClockLong(75), "00:01:15");
  EXPECT_EQ(SecondsToClockLong(59), "00:00:59");
  EXPECT_EQ(SecondsToClockLong(3725), "01:02:05");
}

TEST(TimeCodes, SecondsToClockFrac) {
  // The seconds are not padded and are cut, not rounded, to two decimals, so 59.999 never shows as
  // 60. A plain cut of 0.29*100 would give 28, because the product falls just below 29 in binary;
  // the expected text is still 0.29.
  const std::pair<double, const char*> cases[] = {
      {65.5, "01:5.5"},    {0.29, "00:0.29"},      {59.999, "00:59.99"},
      {3725.25, "01:02:5.25"}, {120, "02:0"},      {-1, "00:0"},
  };
  for (auto [s, text] : cases) EXPECT_EQ(SecondsToClockFrac(s), text) << s;
}

TEST(TimeCodes, ClockTextsToSeconds) {
  // Two fields are minutes and seconds, 1*60 + 30 = 90, but a single one counts as hours, 2*3600 =
  // 7200. With four fields only the first two add anything: 3600 + 120 = 3720. Fractions are
  // dropped.
  const std::pair<const char*, int> whole[] = {
      {"01:30", 90}, {"00:01:30.75", 90}, {"2", 7200}, {"01:02:03", 3723},
      {"", 0},       {"ab:cd", 0},        {"1:2:3:4", 3720},
      // Durations no int holds saturate.
      {"99999999:00:00.00", INT_MAX}, {"-99999999:00:00", INT_MIN}, {"2147483647:59", INT_MAX},
  };
  for (auto [text, s] : whole) EXPECT_EQ(ClockToSeconds(text), s) << text;

  // Rounding up starts well below one half: 83.20 already gives 84, while 83.15 gives 83. Blanks
  // around the fields are ignored.
  const std::pair<const char*, int> rounded[] = {
      {"00:01:23.45", 84}, {"00:01:23.15", 83}, {"00:01:23.20", 84}, {" 01 : 00 : 00 ", 3600},
      {"99999999:00:00.50", INT_MAX}, {"-99999999:00:00", INT_MIN},
  };
  for (auto [text, s] : rounded) EXPECT_EQ(ClockToSecondsRounded(text), s) << text;

  // Keeps the fraction: 1*60 + 23.45 = 83.45.
  EXPECT_DOUBLE_EQ(ClockToRealSeconds("00:01:23.45"), 83.45);
  EXPECT_DOUBLE_EQ(ClockToRealSeconds("01:00:00.5"), 3600.5);
}

}  // namespace
}  // namespace hlxk
