// Reading a media file's report (duration, picture sizes) and the time codes
// written into and read from commands.
#include <cmath>

#include "foundation/ffmpeg_commands.h"
#include "foundation/ffmpeg_internal.h"
#include "foundation/text_helpers.h"
#include "platform/saturating.h"

namespace hlxk {

namespace {

AnsiString FirstWord(std::string_view text) { return SplitBefore(" ", text); }

// The size item of a video stream line: the first word split at its first
// "x" or "X"; both 0 without one.
void ReadSize(std::string_view item, int& w, int& h) {
  // Taking the first word drops what ffmpeg prints after the size, as in "1280x720 [SAR 1:1 DAR
  // 16:9]", so the part behind the "x" is "720" alone.
  const AnsiString word = FirstWord(item);
  const size_t x = word.find_first_of("xX");
  if (x == AnsiString::npos) {
    w = h = 0;
    return;
  }
  w = TextToInt(word.substr(0, x));
  h = TextToInt(word.substr(x + 1));
}

AnsiString Pad2(int v) { return IntToTextPadded(v, 2); }

}  // namespace

// Builds "key=value" lines for ValueOfKeyInText to look up. "Duration: 00:01:05.32, start: 0.0"
// gives "timemx=00:01:05.32" and "times=00:01:05". Lines of other kinds add nothing, so a report
// without these two kinds yields an empty text.
AnsiString ParseProbeReport(const TStringList& report) {
  AnsiString result;
  for (const auto& raw : report) {
    const AnsiString line = Trim(raw);
    const AnsiString key = SplitBefore(":", line);
    if (EqualsNoCase(key, "Duration")) {
      const AnsiString duration = Trim(SplitBefore(",", SplitAfter(":", line)));
      result += "timemx=" + duration + "\r\n";
      result += "times=" + SplitBefore(".", duration) + "\r\n";
    } else if (EqualsNoCase(FirstWord(key), "Stream")) {
      // The stream number has a colon of its own, so two cuts are needed: "Stream #0:0: Video:
      // h264, 1280x720" leaves "0: Video: h264, ..." and then "Video: h264, ...".
      const AnsiString t = Trim(SplitAfter(":", line));
      const AnsiString u = Trim(SplitAfter(":", t));
      if (Trim(SplitBefore(":", u)) != "Video") continue;
      TStringList items;
      SplitToList(",", Trim(SplitAfter(":", u)), items);
      for (const auto& rawItem : items) {
        int w = 0;
        int h = 0;
        ReadSize(Trim(rawItem), w, h);
        // Both sides must exceed 10, so an item such as "0x31637661", read as width 0, is not
        // taken for a size. The first item that fits ends the search, which gives at most one size
        // per video stream.
        if (w > 10 && h > 10) {
          result += "size=" + IntToText(w) + "x" + IntToText(h) + "\r\n";
          break;
        }
      }
    }
  }
  return result;
}

AnsiString ProbeMedia(std::string_view folder, std::string_view file, CommandLog* log) {
  ffmpeg_detail::Job job(folder, log, nullptr);
  EnsureFfmpeg(folder);
  CommandLine c = job.Ffmpeg();
  c.Arg("-i").Path(file);
  // With no output named, ffmpeg prints what it knows of the input and ends with an error, so the
  // result of the run says nothing here and is ignored.
  job.RunQuiet(c, log);
  // Without a log there is no report to parse; the caller gets a message that holds no "key=value"
  // line.
  if (!log) return "memo为空，无法获取数据"_gbk;
  return ParseProbeReport(log->Lines());
}

AnsiString MediaDurationClock(std::string_view folder, std::string_view file, CommandLog* log) {
  return ValueOfKeyInText("times", ProbeMedia(folder, file, log));
}

AnsiString MediaDurationExact(std::string_view folder, std::string_view file, CommandLog* log) {
  return ValueOfKeyInText("timemx", ProbeMedia(folder, file, log));
}

// --- time codes -------------------------------------------------------------

AnsiString SecondsToClock(int seconds) {
  if (seconds < 0) seconds = 0;
  if (seconds < 3600) return Pad2(seconds / 60) + ":" + Pad2(seconds % 60);
  return SecondsToClockLong(seconds);
}

AnsiString SecondsToClockLong(int seconds) {
  if (seconds < 0) seconds = 0;
  return Pad2(seconds / 3600) + ":" + Pad2(seconds / 60 % 60) + ":" + Pad2(seconds % 60);
}

AnsiString SecondsToClockFrac(double seconds) {
  if (!(seconds > 0)) seconds = 0;  // also NaN
  const long long s = static_cast<long long>(std::floor(seconds));
  const long long hours = s / 3600;
  const long long minutes = s < 3600 ? s / 60 : s / 60 % 60;
  // Whole hours and minutes are taken off the real value, so the fraction stays with the seconds:
  // 3725.5 leaves 5.5.
  const double rest = seconds - 3600.0 * static_cast<double>(hours) -
                      60.0 * static_cast<double>(minutes);
  // Hundredths cut off, not rounded (a tiny allowance keeps 0.29 from
  // reading as 0.28 through binary fractions).
  const double secs = std::floor(rest * 100.0 + 1e-7) / 100.0;
  const AnsiString mm = Pad2(static_cast<int>(minutes));
  if (s < 3600) return mm + ":" + RealToText(secs);
  return Pad2(static_cast<int>(hours)) + ":" + mm + ":" + RealToText(secs);
}

// Needs all three parts, as the first is taken for hours. The sum is made in long long and clamped
// at the end, so large hours cannot overflow an int.
int ClockToSecondsRounded(std::string_view text) {
  const AnsiString h = Trim(SplitBefore(":", text));
  const AnsiString rest = SplitAfter(":", text);
  const AnsiString m = Trim(SplitBefore(":", rest));
  const AnsiString sf = Trim(SplitAfter(":", rest));
  const AnsiString s = Trim(SplitBefore(".", sf));
  const AnsiString ff = Trim(SplitAfter(".", sf));
  long long total = 3600LL * TextToInt(h) + 60LL * TextToInt(m) + TextToInt(s);
  // The limit is 20 hundredths, not half a second: "00:01:05.32" gives 66, "00:01:05.19" gives 65.
  if (TextToInt(ff) >= 20) ++total;
  return SaturateToInt(total);
}

// Keeps the fraction, so "00:01:05.32" gives 65.32; hours must be present here too.
double ClockToRealSeconds(std::string_view text) {
  const AnsiString h = Trim(SplitBefore(":", text));
  const AnsiString rest = SplitAfter(":", text);
  const AnsiString m = Trim(SplitBefore(":", rest));
  const AnsiString s = Trim(SplitAfter(":", rest));
  return 3600.0 * TextToInt(h) + 60.0 * TextToInt(m) + TextToReal(s);
}

// Drops the fraction and reads both forms SecondsToClock writes: one colon means minutes and
// seconds, so "01:15" gives 75, while "01:02:05.9" gives 3725.
int ClockToSeconds(std::string_view text) {
  const AnsiString whole = SplitBefore(".", text);
  if (CountCharIn(':', whole) == 1)
    return SaturateToInt(60LL * TextToInt(SplitBefore(":", whole)) + TextToInt(SplitAfter(":", whole)));
  const AnsiString h = SplitBefore(":", whole);
  const AnsiString rest = SplitAfter(":", whole);
  return SaturateToInt(3600LL * TextToInt(h) + 60LL * TextToInt(SplitBefore(":", rest)) +
                       TextToInt(SplitAfter(":", rest)));
}

}  // namespace hlxk
