/*
 * Moves settings between one text file and the program's memory. ApplySettingsLine puts one
 * decoded line into its field and SettingsLines turns the fields back into lines, so the two must
 * cover the same keys. Part of the state lies outside the object: the ffmpeg tool, the picture
 * cache limit and the speech and service settings are shared with the rest of the program. Since a
 * write replaces the whole file, ReadSettings has to run before the first write, or stored values
 * are lost. savedText_ holds the last known text and lets WriteChangedSettings tell whether
 * anything differs.
 */
#include "editor/settings_file.h"

#include <algorithm>

#include "foundation/base_code.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/file_helpers.h"
#include "foundation/service_settings.h"
#include "foundation/sound_files_speech.h"
#include "foundation/text_helpers.h"
#include "platform/clock.h"
#include "platform/data_folder.h"
#include "platform/paths.h"
#include "platform/ui_services.h"
#include "shapes/picture_cache.h"

namespace hlxk {

using namespace hlxk::literals;

TMainSettings::TMainSettings(std::string_view exeDir)
    : ExeDir(exeDir), TempDir(platform::JoinPath(exeDir, "temp")) {
  // Taken in the body, when all fields have their defaults, so that WriteChangedSettings has
  // something to compare with even if no file is ever read.
  savedText_ = SettingsLines().Text();
}

TMainSettings::TMainSettings() : TMainSettings(platform::ProgramFolderModelPath()) {}

AnsiString TMainSettings::FileName() const { return platform::JoinPath(ExeDir, kSettingsFileName); }

bool TMainSettings::ApplySettingsLine(std::string_view line) {
  const AnsiString key = SplitBefore("=", line);
  const AnsiString value = SplitAfter("=", line);
  const auto is = [&key](std::string_view name) { return EqualsNoCase(key, name); };

  // A key added to this chain also needs its line in SettingsLines; otherwise the next write drops
  // it from the file.
  if (is("TempPath")) TempDir = value;
  else if (is("Proj_Move_Path")) ProjMovePath = value;
  else if (is("teach_voice")) TeachVoice = value;
  else if (is("teach_voicename")) TeachVoiceName = value;
  else if (is("MainColor")) MainColor = value;
  else if (is("start_idx")) StartIdx = TextToInt(value);
  else if (is("pro_block_show")) pro_block_show = TextToInt(value);
  else if (is("start_bk_jpg")) StartBkJpg = value;
  else if (is("start_bk_voice")) StartBkVoice = value;
  else if (is("bl_teach_voice_sys")) SysVoiceForTutor = TextToBool(value);
  else if (is("teach_down_file")) TeachDownFile = value;
  else if (is("teach_code")) TeachCode = value;
  else if (is("program_language")) ProgramLanguage = value;
  else if (is("ffmpeg_ver")) {
    // Both copies are set here, but SettingsLines reads only the tool's, so a later change to this
    // field alone is not saved.
    ffmpeg_ver = value;
    FfmpegTool().ffmpegVer = value;
  } else if (is("bl_upexe")) bl_upexe = IsTrueText(value);
  else if (is(kFfmpegPathKey)) FfmpegTool().ffmpegPath = value;
  else if (is(kWindowGeometryKey)) WindowGeometry = value;
  else if (is(kUserIdKey)) UserId = value;
  else if (is(kUserNameKey)) UserName = value;
  else if (is(kAutosaveSecondsKey)) AutosaveSeconds = std::max(0, TextToInt(value));
  else if (is(kFolderSharePortKey)) {
    // Ports of 1024 and below are the system's; anything else keeps the port.
    const int port = TextToInt(value);
    if (port > 1024 && port <= 65535) FolderSharePort = port;
  } else if (is(kPictureCacheMbKey)) {
    // Whole megabytes, 1 … 65536; anything else keeps the limit as it is.
    const int mb = TextToInt(value);
    // Widened before the shift that turns megabytes into bytes: 65536 << 20 is 2^36, more than a
    // 32-bit int holds.
    if (mb >= 1 && mb <= 65536) SetPictureCacheLimit(static_cast<long long>(mb) << 20);
  }
  else return ReadSpeechSetting(key, value) || ReadServiceSetting(key, value);
  // True means that the key was known, not that its value was taken: a port of 80 is ignored above
  // and still ends here.
  return true;
}

bool TMainSettings::ReadSettings() {
  TeachDownFile.clear();
  TeachCode.clear();
  const AnsiString file = FileName();
  bool read = false;
  if (platform::FileExists(file)) {
    TStringList lines;
    read = LoadEncodedSettings(file, lines);
    for (const AnsiString& line : lines) ApplySettingsLine(line);
  }
  // Built from the fields instead of the raw file, so unknown keys or another line order do not
  // count as a change at the end of the run. It is taken before a missing code is made up, which
  // leaves that code as a difference still to be saved.
  savedText_ = SettingsLines().Text();
  // After a missing or failed read no code is made and nothing is written here, so a file that
  // could not be read is not replaced by defaults at this point.
  if (!read) return false;
  if (TeachCode.empty()) {
    TeachCode = DateTimeMsStamp(platform::Clock().Now());
    // The result is not needed: if the write fails, the new code stays in its field for this run
    // and WriteChangedSettings tries again.
    WriteSettings();
  }
  return true;
}

// The result is both what is stored and what is compared with savedText_, so equal settings must
// give equal text, in the same order. Leaving out a default is enough for the next run, because a
// new object starts with it.
TStringList TMainSettings::SettingsLines() const {
  TStringList l;
  l.Add("TempPath=" + TempDir);
  l.Add("Proj_Move_Path=" + ProjMovePath);
  l.Add("teach_voice=" + TeachVoice);
  l.Add("teach_voicename=" + TeachVoiceName);
  if (MainColor != "0") l.Add("MainColor=" + MainColor);
  if (StartIdx >= 0) l.Add("start_idx=" + IntToText(StartIdx));
  if (pro_block_show == 0) l.Add("pro_block_show=0");
  l.Add("start_bk_jpg=" + StartBkJpg);
  l.Add("start_bk_voice=" + StartBkVoice);
  if (SysVoiceForTutor) l.Add("bl_teach_voice_sys=1");
  l.Add("teach_down_file=" + TeachDownFile);
  l.Add("teach_code=" + TeachCode);
  l.Add("program_language=" + ProgramLanguage);
  const AnsiString& wordSize = FfmpegTool().ffmpegVer;
  if (wordSize != "64") l.Add("ffmpeg_ver=" + wordSize);
  if (bl_upexe) l.Add("bl_upexe=1");

  const FfmpegToolSettings& tool = FfmpegTool();
  if (!tool.ffmpegPath.empty()) l.Add(AnsiString(kFfmpegPathKey) + "=" + tool.ffmpegPath);
  if (!UserId.empty()) l.Add(AnsiString(kUserIdKey) + "=" + UserId);
  if (!UserName.empty()) l.Add(AnsiString(kUserNameKey) + "=" + UserName);
  if (!WindowGeometry.empty()) l.Add(AnsiString(kWindowGeometryKey) + "=" + WindowGeometry);
  if (AutosaveSeconds != kDefaultAutosaveSeconds) {
    l.Add(AnsiString(kAutosaveSecondsKey) + "=" + IntToText(AutosaveSeconds));
  }
  if (FolderSharePort != kDefaultFolderSharePort)
    l.Add(AnsiString(kFolderSharePortKey) + "=" + IntToText(FolderSharePort));
  if (PictureCacheLimit() != kDefaultPictureCacheBytes) {
    // Back to whole megabytes, rounded down: 67108864 bytes are written as 64.
    l.Add(AnsiString(kPictureCacheMbKey) + "=" + IntToText(static_cast<int>(PictureCacheLimit() >> 20)));
  }
  WriteSpeechSettings(l);
  WriteServiceSettings(l);
  return l;
}

bool TMainSettings::WriteSettings() {
  const TStringList lines = SettingsLines();
  const platform::FileResult written = SaveEncodedSettings(FileName(), lines);
  if (!written) {
    // Said once until a write succeeds again: the settings are written on
    // every change, and a full disk would otherwise ask at each one.
    if (!failureShown_) {
      // Set before the message, so that a failing write while the message is open does not bring
      // up a second one.
      failureShown_ = true;
      platform::Ui().ShowMessage(platform::SaveFailedMessage(written, FileName()), "提示"_gbk,
                                 platform::kMsgOk);
    }
    // savedText_ is left alone, so WriteChangedSettings still sees the difference and makes
    // another attempt.
    return false;
  }
  failureShown_ = false;
  savedText_ = lines.Text();
  return true;
}

void TMainSettings::SetProgramLanguage(std::string_view language) {
  if (language == ProgramLanguage) return;
  ProgramLanguage = AnsiString(language);
  WriteSettings();
}

// False covers two cases: nothing had changed, or the write failed.
bool TMainSettings::WriteChangedSettings() {
  if (SettingsLines().Text() == savedText_) return false;
  return WriteSettings();
}

}  // namespace hlxk
