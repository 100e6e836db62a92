// The sound recorder's work without its window: the folder it lists (kept
// in `__record.ini` of its settings folder), recording from the computer's
// input into PCM WAV files (1 channel, 8 bits, 11025 Hz) through the
// platform's sound input, naming new recordings by the time, and renaming
// and deleting the folder's WAV files.
#pragma once

#include <string_view>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

inline constexpr int kRecordChannels = 1;
inline constexpr int kRecordBits = 8;
inline constexpr int kRecordRate = 11025;

class TSoundRecorder {
 public:
  // SetWorkFolder: keeps the settings folder; a folder remembered in its
  // `__record.ini` (trimmed, not empty) becomes the listed folder.
  void SetWorkFolder(const AnsiString& settingsFolder);
  // The listed folder; moving it is remembered in `__record.ini`.
  const AnsiString& Folder() const { return folder_; }
  void SetFolder(const AnsiString& folder);

  // The new recording's path: the folder, "\", DateTimeStamp of the time,
  // ".wav".
  AnsiString NewRecordingPath(double now) const;
  // Records into the file: its WAV header written, then the samples
  // appended.  False ("媒体设备初始化失败！" in Info) when the header cannot be
  // written or no device records.
  bool StartRecording(const AnsiString& file);
  // Stops and completes the file's header.  False ("保存声音文件出错!" in
  // Info) when the samples or the header could not be saved.  True when
  // nothing was recording.
  bool StopRecording();
  bool Recording() const;
  const AnsiString& RecordingFile() const { return recording_; }
  const AnsiString& Info() const { return info_; }

  // The names of the folder's WAV files, in byte order.
  TStringList WavFiles() const;
  // The file renamed to the trimmed text with its old extension, in its
  // folder; the new path, or empty when it could not be renamed (an
  // existing name, an empty or unusable text).
  static AnsiString Rename(const AnsiString& path, std::string_view text);

 private:
  AnsiString settings_, folder_, recording_, info_;
};

}  // namespace hlxk
