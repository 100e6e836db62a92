// Sound files: WAV headers, lengths and joins, loudness-changed copies of
// sounds and the run-wide cache of sound lengths.  The speech helper that
// speaks texts into WAV files is in sound_files_speech.h.
//
// Paths are model paths (GBK, "\" between folders).  Runs on the
// user-interface thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

// --- WAV files -----------------------------------------------------------------

// What the chunks of a RIFF WAVE file say.
struct WavInfo {
  int formatTag = 0;        // 1: PCM
  int channels = 0;
  int samplesPerSecond = 0;
  int bytesPerSecond = 0;
  int blockAlign = 0;
  int bitsPerSample = 0;
  std::string fmtChunk;     // the bytes of the "fmt " chunk's body
  std::int64_t dataOffset = 0;  // where the samples start in the file
  std::uint32_t dataSize = 0;   // bytes of samples the "data" chunk announces
  std::int64_t fileSize = 0;
};

// Walks the chunks of the file.  False when it is no RIFF WAVE file or has
// no "fmt " or "data" chunk; a data chunk that claims more bytes than the
// file holds is reported as it stands (dataOffset + dataSize > fileSize).
bool ReadWavInfo(std::string_view path, WavInfo& info);

// Writes an empty 44-byte PCM WAV file (header only, data size 0) as the
// whole file.  False when it cannot be written.
bool WriteWavHeader(int channels, int bitsPerSample, int samplesPerSecond, std::string_view path);

// After samples were appended to such a file: the RIFF size and the data
// size of its 44-byte header set to what the file holds.  False when it is
// shorter than the header or cannot be written.
bool CompleteWavHeader(std::string_view path);

// The length in milliseconds: the data size of the first "data" tag within
// the file's first 192 bytes over the byte rate at offset 28, rounded up.
// 0 for a missing file, a byte rate of 0 or no "data" tag.
int WavDurationMs(std::string_view path);

// Joins the samples of the files, in order, into one WAV file `out` with
// the first file's format.  Returns 1 when out was written; 0, and out left
// alone, when the list is empty, a file is no WAV file, is shorter than its
// data chunk claims, or has another format (format tag, channels, rate,
// block size, bits) than the first.
int JoinWavFiles(const TStringList& files, std::string_view out);

// --- Loudness copies ------------------------------------------------------------

// The ffmpeg volume factor of a loudness percentage, as text: 100 and more
// give 1 + 3·(p − 100)/100 rounded to one decimal (150 → "2.5"); below 100
// the percentage scales the sound (50 → "0.5"); below 0 counts as 0.
AnsiString SoundVolumeFactor(int percent);

// Where the loudness copy of a sound lives: the path itself for an empty
// path or a percentage (TextToInt) of 0 or 100; otherwise the sound's cache
// folder (WorkFolderForFile, with its write time) + "\" + its file name with
// the percentage inserted before the extension.
AnsiString SoundVolumeCopyPath(std::string_view path, std::string_view percent);

// Makes the copy with ffmpeg (ChangeSoundVolume in ProgramFolderPath),
// creating its folder when missing.  False when ffmpeg failed, or when the
// copy would be the sound itself (nothing is touched then).
bool MakeSoundVolumeCopy(std::string_view path, std::string_view percent, std::string_view copy);

// --- Sound-length cache ---------------------------------------------------------

// Lines "<seconds>=<path>", one per path, for the whole run.
TStringList& SoundSecondsCache();
// Adds "<seconds>=<path>" when the seconds read as 0 or more and the path
// (ASCII letter case ignored) has no line yet.
void CacheSoundSeconds(std::string_view path, std::string_view seconds);
// The seconds of the path's line; empty when there is none.
AnsiString CachedSoundSeconds(std::string_view path);
void ClearSoundSecondsCache();

}  // namespace hlxk
