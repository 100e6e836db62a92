/*
 * Turns a track list into one mono WAV: each clip is decoded to 16-bit samples, added into a
 * shared 32-bit mix at a millisecond position, and the sums are clamped when the file bytes are
 * made. BuildRecordedSound walks the list in order with a running cursor, which places a clip when
 * clipStarts has no entry for its index. The mix is then padded to the length of the picture. The
 * background comes last because it is cut to the final size of the mix.
 */
#include "runtime/run_recording_sound.h"

#include <QFile>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "foundation/ffmpeg_commands.h"
#include "foundation/sound_files.h"
#include "foundation/text_helpers.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "runtime/runtime_object.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {


// Multiplies before dividing, in 64 bits, and drops the fraction: 100 ms is sample 2205, 1 ms is
// sample 22.
std::int64_t MsToSample(std::int64_t ms) { return ms * kRecordedSoundRate / 1000; }

// Least significant byte first, whatever the machine's own order: 22050 (0x5622) in 4 bytes is 22
// 56 00 00.
void PutLe(std::string& s, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// The samples of a sound file in the common format, decoded by ffmpeg into
// <work>\trk_<index>.wav (removed again); false when it cannot be read.
bool DecodeSamples(std::string_view folder, std::string_view work, std::string_view source,
                   int index, std::vector<std::int16_t>& samples, CommandLog* log) {
  const AnsiString pcm = platform::JoinPath(work, "trk_" + IntToText(index) + ".wav");
  CommandLine c;
  c.Arg("-i").Path(source);
  c.Args({"-vn", "-ac", "1", "-ar", "22050", "-c:a", "pcm_s16le", "-f", "wav"});
  c.Path(pcm).Arg("-y");
  const bool ran = RunFfmpegCommand(folder, c, log);
  WavInfo info;
  std::string bytes;
  // The header is checked as well as the exit state, since the loop below takes two bytes per
  // sample and the mixer assumes one channel at the common rate.
  const bool ok = ran && ReadWavInfo(pcm, info) && info.formatTag == 1 && info.channels == 1 &&
                  info.samplesPerSecond == kRecordedSoundRate && info.bitsPerSample == 16 &&
                  platform::ReadWholeFile(pcm, bytes).ok;
  QFile::remove(platform::ModelToQPath(pcm));
  if (!ok) return false;
  // The size in the header may exceed what was read, so the smaller one counts; 7 bytes give 3
  // samples.
  const std::int64_t available =
      std::max<std::int64_t>(0, static_cast<std::int64_t>(bytes.size()) - info.dataOffset);
  const std::int64_t n = std::min<std::int64_t>(info.dataSize, available) / 2;
  samples.resize(static_cast<size_t>(n));
  for (std::int64_t i = 0; i < n; ++i) {
    // Without unsigned char a low byte of 0x80 or more would sign-extend over the high byte.
    const auto lo = static_cast<unsigned char>(bytes[static_cast<size_t>(info.dataOffset + 2 * i)]);
    const auto hi =
        static_cast<unsigned char>(bytes[static_cast<size_t>(info.dataOffset + 2 * i + 1)]);
    samples[static_cast<size_t>(i)] = static_cast<std::int16_t>(lo | (hi << 8));
  }
  return true;
}

// Grows the mix with silence when the clip ends past it, then adds; two overlapping samples of
// 30000 are held as 60000.
void MixAt(std::vector<std::int32_t>& mix, std::int64_t at, const std::vector<std::int16_t>& s) {
  if (at < 0) at = 0;
  const std::int64_t end = at + static_cast<std::int64_t>(s.size());
  if (static_cast<std::int64_t>(mix.size()) < end) mix.resize(static_cast<size_t>(end), 0);
  for (size_t i = 0; i < s.size(); ++i) mix[static_cast<size_t>(at) + i] += s[i];
}

std::string PcmWavBytes(const std::vector<std::int32_t>& mix) {
  const auto data = static_cast<std::uint32_t>(mix.size() * 2);
  std::string s = "RIFF";
  // The RIFF size excludes its own 8 leading bytes: 44 header bytes - 8 = 36.
  PutLe(s, 36 + data, 4);
  s += "WAVEfmt ";
  PutLe(s, 16, 4);
  PutLe(s, 1, 2);  // PCM
  PutLe(s, 1, 2);  // mono
  PutLe(s, kRecordedSoundRate, 4);
  PutLe(s, kRecordedSoundRate * 2, 4);
  PutLe(s, 2, 2);
  PutLe(s, 16, 2);
  s += "data";
  PutLe(s, data, 4);
  s.reserve(s.size() + data);
  for (std::int32_t v : mix) {
    // 60000 is written as 32767; a bare cast would wrap it to -5536.
    const std::int32_t c = std::clamp<std::int32_t>(v, std::numeric_limits<std::int16_t>::min(),
                                                    std::numeric_limits<std::int16_t>::max());
    PutLe(s, static_cast<std::uint32_t>(static_cast<std::uint16_t>(c)), 2);
  }
  return s;
}

}  // namespace

TRecordedSound BuildRecordedSound(std::string_view folder, std::string_view work,
                                  const TStringList& track, const std::map<int, int>& clipStarts,
                                  bool speechPause, int totalFrames, std::string_view out,
                                  CommandLog* log) {
  TRecordedSound result;
  std::vector<std::int32_t> mix;
  AnsiString background;
  bool anySound = false;
  std::int64_t cursorMs = 0;
  for (int i = 0; i < track.Count(); ++i) {
    const AnsiString& entry = track[i];
    const size_t eq = entry.find('=');
    // A skipped entry still uses up its index, so the keys of clipStarts are positions in the
    // track, not clip numbers.
    if (eq == AnsiString::npos) continue;
    const AnsiString kind = entry.substr(0, eq);
    const AnsiString value = entry.substr(eq + 1);
    if (kind == "0") {
      background = value;
    } else if (kind == "1") {
      // A pause in seconds; a negative one counts as 0, so the cursor cannot run backwards.
      cursorMs += std::max(0, TextToInt(value)) * 1000LL;
    } else if (kind == "2" || kind == "4") {
      std::vector<std::int16_t> samples;
      if (!platform::FileExists(value) ||
          !DecodeSamples(folder, work, value, i, samples, log)) {
        result.problems.Add(value + "-不存在"_gbk);
        continue;
      }
      const auto start = clipStarts.find(i);
      const std::int64_t startMs =
          start != clipStarts.end() ? static_cast<std::int64_t>(start->second) * kFrameMs : cursorMs;
      MixAt(mix, MsToSample(startMs), samples);
      result.clipStartsMs.push_back(static_cast<int>(startMs));
      anySound = true;
      // The cursor follows the clip's real place: 33075 samples from 2000 ms end at 3500, or 4500
      // with the speech pause.
      cursorMs = startMs + static_cast<std::int64_t>(samples.size()) * 1000 / kRecordedSoundRate +
                 (speechPause ? 1000 : 0);
    }
  }
  const size_t total = static_cast<size_t>(MsToSample(static_cast<std::int64_t>(totalFrames) * kFrameMs));
  // Only lengthens; clips that run past the last frame are kept whole.
  if (mix.size() < total) mix.resize(total, 0);
  if (!background.empty()) {
    std::vector<std::int16_t> samples;
    if (platform::FileExists(background) &&
        DecodeSamples(folder, work, background, track.Count(), samples, log)) {
      // A shorter background is not repeated. With no clips and no frames the mix is empty, so
      // nothing of it remains.
      if (samples.size() > mix.size()) samples.resize(mix.size());
      MixAt(mix, 0, samples);
      anySound = anySound || !samples.empty();
    } else {
      result.problems.Add(background + "-不存在"_gbk);
    }
  }
  // Padding alone is not sound, so a silent run gets no file.
  if (!anySound || mix.empty()) return result;
  if (platform::WriteWholeFile(out, PcmWavBytes(mix))) result.file = AnsiString(out);
  return result;
}

}  // namespace hlxk
