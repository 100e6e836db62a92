// WAV headers, lengths and joins, loudness copies and the sound-length
// cache.
#include "foundation/sound_files.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <vector>

#include "foundation/caches.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/paths.h"

namespace hlxk {

namespace {

// Reads four bytes with the lowest first, whatever the byte order of the machine: 44 AC 00 00 in
// hex gives 44100. Going through unsigned char keeps bytes above 0x7F from being sign-extended.
std::uint32_t Le32(const char* p) {
  const auto* b = reinterpret_cast<const unsigned char*>(p);
  return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
         (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}
std::uint16_t Le16(const char* p) {
  const auto* b = reinterpret_cast<const unsigned char*>(p);
  return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}
// The counterpart of Le32: appends the lowest byte first.
void Put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void Put16(std::string& out, std::uint16_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}

bool SaveBytes(std::string_view path, const std::string& bytes) {
  return SaveTextFile(path, bytes);
}

// The part of the fmt chunk that decides how samples are laid out.
std::string FormatKey(const WavInfo& info) { return info.fmtChunk.substr(0, 16); }

}  // namespace

// Walks the chunks from offset 12 until it meets the data chunk, skipping those it does not know.
// On failure info may be partly filled, so its fields count only after true. The data size is
// taken from the chunk header and not compared with the file size; JoinWavFiles makes that check
// itself.
bool ReadWavInfo(std::string_view path, WavInfo& info) {
  info = WavInfo{};
  QFile file(platform::ModelToQPath(path));
  if (!file.open(QIODevice::ReadOnly)) return false;
  info.fileSize = file.size();
  char head[12];
  if (file.read(head, 12) != 12) return false;
  if (std::string_view(head, 4) != "RIFF" || std::string_view(head + 8, 4) != "WAVE") return false;
  bool haveFmt = false;
  std::int64_t pos = 12;
  // Another chunk is read only if its 8-byte header, id and size, still fits in the file.
  while (pos + 8 <= info.fileSize) {
    char ch[8];
    if (!file.seek(pos) || file.read(ch, 8) != 8) return false;
    const std::string_view id(ch, 4);
    const std::uint32_t size = Le32(ch + 4);
    if (id == "fmt ") {
      // The fields below reach up to byte 15, so a shorter chunk cannot be read; the upper limit
      // bounds what a damaged size can make the string allocate.
      if (size < 16 || size > 4096) return false;
      info.fmtChunk.resize(size);
      if (file.read(info.fmtChunk.data(), size) != static_cast<qint64>(size)) return false;
      const char* f = info.fmtChunk.data();
      info.formatTag = Le16(f);
      info.channels = Le16(f + 2);
      info.samplesPerSecond = static_cast<int>(Le32(f + 4));
      info.bytesPerSecond = static_cast<int>(Le32(f + 8));
      info.blockAlign = Le16(f + 12);
      info.bitsPerSample = Le16(f + 14);
      haveFmt = true;
    } else if (id == "data") {
      info.dataOffset = pos + 8;
      info.dataSize = size;
      // The walk ends here, so a fmt chunk that comes after the data is not found and the file is
      // refused.
      return haveFmt;
    }
    // Chunks are padded to an even length.
    pos += 8 + static_cast<std::int64_t>(size) + (size & 1);
  }
  return false;
}

// Writes a 44-byte PCM header with no samples: 12 bytes of RIFF start, 24 of fmt chunk and 8 of
// data header. The sizes stand for an empty file, 36 and 0, until CompleteWavHeader fills them in
// after the samples have been appended.
bool WriteWavHeader(int channels, int bitsPerSample, int samplesPerSecond, std::string_view path) {
  const int bytesPerSample = bitsPerSample / 8;
  std::string h = "RIFF";
  Put32(h, 36);
  h += "WAVEfmt ";
  Put32(h, 16);
  Put16(h, 1);
  Put16(h, static_cast<std::uint16_t>(channels));
  Put32(h, static_cast<std::uint32_t>(samplesPerSecond));
  // For 2 channels of 16 bits at 44100 samples this is 44100 * 2 * 2 = 176400 bytes per second,
  // and the block size below is 4.
  Put32(h, static_cast<std::uint32_t>(samplesPerSecond * channels * bytesPerSample));
  Put16(h, static_cast<std::uint16_t>(channels * bytesPerSample));
  Put16(h, static_cast<std::uint16_t>(bitsPerSample));
  h += "data";
  Put32(h, 0);
  return SaveBytes(path, h);
}

// Fits only files whose header has the 44-byte layout of WriteWavHeader, because the sizes go to
// the fixed offsets 4 and 40. A file of 1044 bytes gets 1036 and 1000.
bool CompleteWavHeader(std::string_view path) {
  QFile file(platform::ModelToQPath(path));
  if (!file.open(QIODevice::ReadWrite)) return false;
  const qint64 size = file.size();
  // Both sizes are 32-bit fields, so a larger file cannot be described.
  if (size < 44 || size > 0xFFFFFFFFLL) return false;
  std::string riff, data;
  Put32(riff, static_cast<std::uint32_t>(size - 8));
  Put32(data, static_cast<std::uint32_t>(size - 44));
  return file.seek(4) && file.write(riff.data(), 4) == 4 && file.seek(40) && file.write(data.data(), 4) == 4;
}

int WavDurationMs(std::string_view path) {
  QFile file(platform::ModelToQPath(path));
  if (!file.open(QIODevice::ReadOnly)) return 0;
  const QByteArray head = file.read(192);
  const qsizetype n = head.size();
  if (n < 32) return 0;
  // Offset 28 is the byte rate when the fmt chunk comes first: 12 bytes of RIFF start, 8 of chunk
  // header and 8 into the chunk.
  const std::uint32_t byteRate = Le32(head.constData() + 28);
  if (byteRate == 0) return 0;
  std::uint32_t dataSize = 0;
  // Searches byte by byte for the data id and does not follow chunk sizes. When it is not among
  // the first 192 bytes, the size stays 0 and so does the length.
  for (qsizetype i = 32; i + 8 <= n; ++i) {
    if (std::string_view(head.constData() + i, 4) == "data") {
      dataSize = Le32(head.constData() + i + 4);
      break;
    }
  }
  // Rounds up to a whole millisecond: 176401 bytes at 176400 per second give 1001. The product
  // needs 64 bits, since a 32-bit size times 1000 overflows from about 4.3 MB on.
  const std::uint64_t ms = (static_cast<std::uint64_t>(dataSize) * 1000 + byteRate - 1) / byteRate;
  return static_cast<int>(ms);
}

// Collects the samples of all files in memory and writes the output last, so a file that cannot be
// read or does not match leaves the output untouched. Returns 1 on success and 0 otherwise; chunks
// other than fmt and data are not carried over.
int JoinWavFiles(const TStringList& files, std::string_view out) {
  if (files.Empty()) return 0;
  WavInfo first;
  std::string samples;
  for (int i = 0; i < files.Count(); ++i) {
    WavInfo info;
    if (!ReadWavInfo(files[i], info)) return 0;
    if (info.dataOffset + info.dataSize > info.fileSize) return 0;  // cut short
    if (i == 0) {
      first = info;
    } else if (FormatKey(info) != FormatKey(first)) {
      return 0;
    }
    if (samples.size() + info.dataSize > 0xFFFFFFF0u - first.fmtChunk.size()) return 0;
    QFile file(platform::ModelToQPath(files[i]));
    if (!file.open(QIODevice::ReadOnly) || !file.seek(info.dataOffset)) return 0;
    const size_t at = samples.size();
    samples.resize(at + info.dataSize);
    if (file.read(samples.data() + at, info.dataSize) != static_cast<qint64>(info.dataSize))
      return 0;
  }
  const std::uint32_t total = static_cast<std::uint32_t>(samples.size());
  const std::uint32_t fmtSize = static_cast<std::uint32_t>(first.fmtChunk.size());
  const std::uint32_t pad = (fmtSize & 1) ? 1 : 0;
  const std::uint32_t dataPad = total & 1;
  std::string bytes = "RIFF";
  // Counts everything after this field: with a 16-byte fmt chunk and 1000 sample bytes it is 4 + 8
  // + 16 + 8 + 1000 = 1036.
  Put32(bytes, 4 + 8 + fmtSize + pad + 8 + total + dataPad);
  bytes += "WAVEfmt ";
  Put32(bytes, fmtSize);
  bytes += first.fmtChunk;
  if (pad) bytes += '\0';
  bytes += "data";
  // The data size leaves out the padding byte, while the RIFF size above includes it.
  Put32(bytes, total);
  bytes += samples;
  if (dataPad) bytes += '\0';
  return SaveBytes(out, bytes) ? 1 : 0;
}

// --- Loudness copies -------------------------------------------------------------

AnsiString SoundVolumeFactor(int percent) {
  if (percent < 0) percent = 0;
  // Above 100 the factor climbs faster and is rounded to one decimal: 150 gives 2.5 and 200 gives
  // 4. At 100 both formulas give 1, so there is no jump between them.
  if (percent >= 100) return RealToText(std::round(10.0 + 30.0 * (percent - 100) / 100.0) / 10.0);
  return RealToText(percent / 100.0);
}

AnsiString SoundVolumeCopyPath(std::string_view path, std::string_view percent) {
  const int p = TextToInt(percent);
  // For 0 and 100 the sound's own path comes back, so a caller can tell from an unchanged path
  // that no copy is needed.
  if (path.empty() || p == 0 || p == 100) return AnsiString(path);
  const AnsiString folder = WorkFolderForFile(path, true);
  // The percentage becomes part of the file name, so copies of one sound at different loudness do
  // not overwrite each other.
  return folder + "\\" + InsertBeforeExt(platform::ExtractFileName(path), IntToText(p));
}

bool MakeSoundVolumeCopy(std::string_view path, std::string_view percent, std::string_view copy) {
  if (path.empty() || copy.empty()) return false;
  // The converter deletes its output first: a copy onto the sound itself
  // would lose the sound.
  const QFileInfo src(platform::ModelToQPath(path)), dst(platform::ModelToQPath(copy));
  // Absolute paths can be compared even when the copy does not exist yet; canonical paths also
  // catch a link that leads back to the sound, but need an existing file.
  if (src.absoluteFilePath() == dst.absoluteFilePath() ||
      (dst.exists() && src.canonicalFilePath() == dst.canonicalFilePath()))
    return false;
  platform::ForceDirectories(platform::ExtractFileDir(copy));
  return ChangeSoundVolume(ProgramFolderPath, path, copy, SoundVolumeFactor(TextToInt(percent)));
}

// --- Sound-length cache -------------------------------------------------------------

TStringList& SoundSecondsCache() {
  // Each line is "seconds=path", and the cache lasts until the program ends or
  // ClearSoundSecondsCache is called.
  static TStringList cache;
  return cache;
}

namespace {
int LineOfPath(std::string_view path) {
  const TStringList& cache = SoundSecondsCache();
  for (int i = 0; i < cache.Count(); ++i)
    if (EqualsNoCase(SplitAfter("=", cache[i]), path)) return i;
  return -1;
}
}  // namespace

void CacheSoundSeconds(std::string_view path, std::string_view seconds) {
  // A negative length is not stored, so such a sound stays unknown to the cache.
  if (TextToReal(seconds) < 0) return;
  // The first length stored for a path stays. After a sound file has changed, the old length is
  // returned until the cache is cleared.
  if (LineOfPath(path) >= 0) return;
  SoundSecondsCache().Add(AnsiString(seconds) + "=" + AnsiString(path));
}

AnsiString CachedSoundSeconds(std::string_view path) {
  const int i = LineOfPath(path);
  // Empty text means the path is not cached, which keeps it apart from a stored length of "0".
  return i < 0 ? AnsiString() : SplitBefore("=", SoundSecondsCache()[i]);
}

void ClearSoundSecondsCache() { SoundSecondsCache().Clear(); }

}  // namespace hlxk
