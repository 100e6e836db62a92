/*
 * Records into a WAV file in two steps that belong together: StartRecording writes a first header
 * and starts the platform input on the same file, and StopRecording finishes that header.
 * SetWorkFolder comes before SetFolder, or the chosen folder is not remembered. A failed start or
 * stop leaves its message in info_, which the next start clears.
 */
#include "media/sound_recorder.h"

#include <QFile>

#include "foundation/file_helpers.h"
#include "foundation/sound_files.h"
#include "foundation/text_helpers.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/sound_input.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

AnsiString IniPath(const AnsiString& folder) { return platform::JoinPath(folder, "__record.ini"); }

}  // namespace

void TSoundRecorder::SetWorkFolder(const AnsiString& settingsFolder) {
  settings_ = settingsFolder;
  const AnsiString remembered = Trim(FileToText(IniPath(settings_)));
  if (!remembered.empty()) folder_ = remembered;
}

void TSoundRecorder::SetFolder(const AnsiString& folder) {
  folder_ = StripTrailingBackslash(folder);
  if (!settings_.empty()) platform::WriteWholeFile(IniPath(settings_), folder_);
}

AnsiString TSoundRecorder::NewRecordingPath(double now) const {
  return StripTrailingBackslash(folder_) + "\\" + DateTimeStamp(now) + ".wav";
}

bool TSoundRecorder::StartRecording(const AnsiString& file) {
  recording_ = file;
  info_.clear();
  // The header comes first because the samples are appended behind it; if it fails, the || skips
  // the device.
  if (!WriteWavHeader(kRecordChannels, kRecordBits, kRecordRate, file) ||
      !platform::SoundInput().Start(file, kRecordChannels, kRecordBits, kRecordRate)) {
    info_ = "媒体设备初始化失败！"_gbk;
    return false;
  }
  return true;
}

bool TSoundRecorder::StopRecording() {
  if (!Recording()) return true;
  const bool saved = platform::SoundInput().Stop();
  // The header is completed only after a successful Stop, when no more samples arrive.
  if (!saved || !CompleteWavHeader(recording_)) {
    info_ = "保存声音文件出错!"_gbk;
    return false;
  }
  return true;
}

bool TSoundRecorder::Recording() const { return platform::SoundInput().Recording(); }

TStringList TSoundRecorder::WavFiles() const {
  TStringList names;
  for (const platform::FolderEntry& e : platform::ListFolder(folder_, "*.wav"))
    if (!e.isFolder) names.Add(e.name);
  return names;
}

AnsiString TSoundRecorder::Rename(const AnsiString& path, std::string_view text) {
  const AnsiString name = Trim(text);
  // Separators and the colon are refused so that the name cannot lead out of the file's own
  // folder; a dot inside is kept, so a.b becomes a.b.wav for a .wav file.
  if (name.empty() || name.find_first_of("\\/:") != AnsiString::npos || name == "." || name == "..") return {};
  const AnsiString target = platform::JoinPath(platform::ExtractFileDir(path), name + platform::ExtractFileExt(path));
  if (platform::FileExists(target) || !platform::FileExists(path)) return {};
  if (!QFile::rename(platform::ModelToQPath(path), platform::ModelToQPath(target))) return {};
  return target;
}

}  // namespace hlxk
