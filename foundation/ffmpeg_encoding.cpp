// The program's video format: the one place where the encoding arguments of
// the videos it writes are made, and the reading of a file's streams that
// tells whether its video may be copied as it is.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "foundation/ffmpeg_commands.h"
#include "foundation/ffmpeg_internal.h"
#include "foundation/mp4_header.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"

namespace hlxk {

namespace {

// The encoders want even sides for 4:2:0 pictures: an odd side loses its
// last row or column (an even picture passes unchanged).
constexpr std::string_view kEvenSides = "scale=trunc(iw/2)*2:trunc(ih/2)*2";

// The items of a stream description, split at the commas that stand
// outside parentheses ("yuvj420p(pc, bt470bg/unknown/unknown)" is one).
std::vector<AnsiString> StreamItems(std::string_view text) {
  std::vector<AnsiString> items;
  AnsiString item;
  int depth = 0;
  for (char ch : text) {
    if (ch == '(') ++depth;
    if (ch == ')' && depth > 0) --depth;
    if (ch == ',' && depth == 0) {
      items.push_back(Trim(item));
      item.clear();
      continue;
    }
    item += ch;
  }
  if (!Trim(item).empty()) items.push_back(Trim(item));
  return items;
}

// "yuv420p(progressive)" -> "yuv420p"; "h264 (High) (avc1 / …)" -> "h264".
AnsiString LeadingName(std::string_view item) {
  const size_t end = item.find_first_of(" (");
  return AnsiString(item.substr(0, end));
}

void ReadVideoItems(const std::vector<AnsiString>& items, TMediaStreams& s) {
  if (items.empty()) return;
  s.videoCodec = LeadingName(items[0]);
  if (items.size() > 1) s.pixelFormat = LeadingName(items[1]);
  for (size_t i = 1; i < items.size(); ++i) {
    const AnsiString word = LeadingName(items[i]);
    const size_t x = word.find_first_of("xX");
    if (x == AnsiString::npos) continue;
    const int w = TextToInt(word.substr(0, x));
    const int h = TextToInt(word.substr(x + 1));
    if (w > 0 && h > 0 && s.width == 0) {
      s.width = w;
      s.height = h;
    }
  }
  for (size_t i = 1; i < items.size(); ++i) {
    const AnsiString item = Trim(items[i]);
    if (item.size() > 4 && item.compare(item.size() - 4, 4, " fps") == 0) {
      s.frameRate = std::round(TextToReal(Trim(item.substr(0, item.size() - 4))) * 100.0) / 100.0;
      break;
    }
  }
}

// "aac (LC) (mp4a / …), 44100 Hz, stereo, fltp, 128 kb/s": the sample rate
// and the channel count of the layout ("mono", "stereo", "5.1(side)",
// "3 channels" …; 0 for a layout not named here).
void ReadSoundItems(const std::vector<AnsiString>& items, TMediaStreams& s) {
  s.soundCodec = LeadingName(items[0]);
  if (items.size() > 1 && items[1].size() > 3 && items[1].compare(items[1].size() - 3, 3, " Hz") == 0)
    s.soundRate = TextToInt(Trim(items[1].substr(0, items[1].size() - 3)));
  if (items.size() < 3) return;
  static constexpr std::pair<std::string_view, int> kLayouts[] = {
      {"mono", 1}, {"stereo", 2}, {"2.1", 3}, {"3.0", 3}, {"4.0", 4}, {"quad", 4}, {"5.0", 5},
      {"5.1", 6},  {"6.0", 6},    {"6.1", 7}, {"7.0", 7}, {"7.1", 8}};
  const AnsiString layout = LeadingName(items[2]);
  for (const auto& [name, channels] : kLayouts)
    if (layout == name) s.soundChannels = channels;
  if (items[2].size() > 9 && items[2].compare(items[2].size() - 9, 9, " channels") == 0)
    s.soundChannels = TextToInt(Trim(items[2].substr(0, items[2].size() - 9)));
}

}  // namespace

void AddVideoEncoding(CommandLine& c, std::string_view filters, std::string_view bitRate,
                      TVideoCodec codec) {
  AnsiString chain(filters);
  if (!chain.empty()) chain += ",";
  chain += kEvenSides;
  c.Arg("-vf").Arg(chain);
  AddVideoCodec(c, bitRate, codec);
}

std::string_view EvenSidesFilter() { return kEvenSides; }

void AddVideoCodec(CommandLine& c, std::string_view bitRate, TVideoCodec codec) {
  if (codec == TVideoCodec::kXvid)
    c.Args({"-c:v", "libxvid"});
  else
    c.Args({"-c:v", "libx264"});
  c.Args({"-pix_fmt", "yuv420p"});
  if (!bitRate.empty()) c.Arg("-b:v").Arg(bitRate);
}

void AddSoundEncoding(CommandLine& c) { c.Args({"-c:a", "aac"}); }

bool IsMp4Video(std::string_view path) {
  const AnsiString ext = platform::ExtractFileExt(path);
  return EqualsNoCase(ext, ".mp4") || EqualsNoCase(ext, ".m4v") || EqualsNoCase(ext, ".mov");
}

void AddContainerOptions(CommandLine& c, std::string_view out) {
  if (IsMp4Video(out)) c.Args({"-movflags", "+faststart"});
}

TMediaStreams ParseMediaStreams(const TStringList& report) {
  TMediaStreams s;
  bool video = false;
  bool sound = false;
  for (const auto& raw : report) {
    const AnsiString line = Trim(raw);
    const AnsiString key = SplitBefore(":", line);
    if (EqualsNoCase(key, "Duration")) {
      const AnsiString duration = Trim(SplitBefore(",", SplitAfter(":", line)));
      if (s.seconds <= 0 && duration.find(':') != AnsiString::npos)
        s.seconds = ClockToRealSeconds(duration);
      continue;
    }
    if (!EqualsNoCase(SplitBefore(" ", key), "Stream")) continue;
    const AnsiString u = Trim(SplitAfter(":", Trim(SplitAfter(":", line))));
    const AnsiString kind = Trim(SplitBefore(":", u));
    const std::vector<AnsiString> items = StreamItems(Trim(SplitAfter(":", u)));
    if (kind == "Video" && !video) {
      video = true;
      ReadVideoItems(items, s);
    } else if (kind == "Audio" && !sound && !items.empty()) {
      sound = true;
      ReadSoundItems(items, s);
    }
  }
  return s;
}

TMediaStreams ProbeMediaStreams(std::string_view folder, std::string_view file) {
  ffmpeg_detail::Job job(folder, nullptr, nullptr);
  EnsureFfmpeg(folder);
  CommandLine c = job.Ffmpeg();
  c.Arg("-i").Path(file);
  CommandLog report;
  job.RunQuiet(c, &report);
  return ParseMediaStreams(report.Lines());
}

std::vector<TMediaStreams> ProbeMediaStreamsOf(std::string_view folder, const TStringList& files) {
  std::vector<TMediaStreams> streams;
  streams.reserve(static_cast<size_t>(files.Count()));
  constexpr int kPerRun = 32;  // inputs one run opens at once
  ffmpeg_detail::Job job(folder, nullptr, nullptr);
  EnsureFfmpeg(folder);
  for (int first = 0; first < files.Count(); first += kPerRun) {
    const int last = std::min(files.Count(), first + kPerRun);
    CommandLine c = job.Ffmpeg();
    for (int i = first; i < last; ++i) c.Arg("-i").Path(files[i]);
    CommandLog report;
    job.RunQuiet(c, &report);
    // The report names each input "Input #<n>, …" before its streams.
    std::vector<TStringList> parts(static_cast<size_t>(last - first));
    int at = -1;
    for (const AnsiString& line : report.Lines()) {
      const AnsiString trimmed = Trim(line);
      if (trimmed.rfind("Input #", 0) == 0) at = TextToInt(SplitBefore(",", trimmed.substr(7)));
      if (at >= 0 && at < last - first) parts[static_cast<size_t>(at)].Add(line);
    }
    for (int i = first; i < last; ++i) {
      const TStringList& part = parts[static_cast<size_t>(i - first)];
      // ffmpeg stops at the first input it cannot open: that one and the
      // rest of the run are probed alone.
      streams.push_back(part.Empty() ? ProbeMediaStreams(folder, files[i]) : ParseMediaStreams(part));
    }
  }
  return streams;
}

bool IsProgramVideoStream(const TMediaStreams& s) {
  return s.videoCodec == "h264" && s.pixelFormat == "yuv420p" && s.width > 0 && s.height > 0 &&
         s.width % 2 == 0 && s.height % 2 == 0;
}

bool JoinsByCopy(const std::vector<TMediaStreams>& inputs) {
  if (inputs.empty()) return false;
  const TMediaStreams& first = inputs.front();
  for (const TMediaStreams& s : inputs) {
    if (!IsProgramVideoStream(s) || s.width != first.width || s.height != first.height ||
        std::abs(s.frameRate - first.frameRate) > 0.005)
      return false;
    if (s.soundCodec != first.soundCodec || s.soundRate != first.soundRate || s.soundChannels != first.soundChannels)
      return false;
    if (!s.soundCodec.empty() && s.soundCodec != "aac") return false;
  }
  return true;
}

std::vector<TMediaStreams> JoinInputStreams(std::string_view folder, const TStringList& files) {
  ffmpeg_detail::Job job(folder, nullptr, nullptr);
  std::vector<TMediaStreams> streams;
  streams.reserve(static_cast<size_t>(files.Count()));
  for (const AnsiString& file : files) {
    std::optional<TMediaStreams> read;
    if (IsMp4Video(file)) read = ReadMp4Streams(job.Fs(file));
    if (!read) return ProbeMediaStreamsOf(folder, files);
    streams.push_back(*read);
  }
  return streams;
}

void AddVideoStreamFrom(CommandLine& c, const TMediaStreams& input) {
  if (IsProgramVideoStream(input))
    c.Args({"-c:v", "copy"});
  else
    AddVideoEncoding(c);
}

void AddSoundStreamFrom(CommandLine& c, const TMediaStreams& input) {
  if (input.soundCodec == "aac")
    c.Args({"-c:a", "copy"});
  else
    AddSoundEncoding(c);
}

int FramesForSound(int pictures, int rate, double soundSeconds) {
  if (rate <= 0) rate = 10;
  if (!(soundSeconds > 0)) return pictures;
  // A millionth of a frame spared, so that a sound of exactly n frames'
  // time does not get one more through the binary fraction.
  const double needed = std::ceil(soundSeconds * rate - 1e-6);
  if (needed > 1e7) return std::max(pictures, 10'000'000);
  return std::max(pictures, static_cast<int>(needed));
}

}  // namespace hlxk
