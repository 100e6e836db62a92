// The main window's own settings and their file hlxk.ini in the program
// folder.  The file holds key=value lines passed through the settings codec
// (foundation/base_code.h), so on disk it is lines of 100 codec symbols.
// It is read once per run and rewritten whole whenever a value changes:
// other windows set a field and call WriteSettings.
//
// Keys (compared without regard to ASCII letter case; a key given twice
// takes its last value; unknown keys are ignored and not written back):
//   TempPath            TempDir           default <program folder>\temp
//   Proj_Move_Path      ProjMovePath      default empty
//   teach_voice         TeachVoice        default "VW liang"
//   teach_voicename     TeachVoiceName    default empty
//   MainColor           MainColor         default "0"   (written when not "0")
//   start_idx           StartIdx          default -1    (written when >= 0)
//   pro_block_show      pro_block_show    default 1     (written as 0 only)
//   start_bk_jpg        StartBkJpg        default empty
//   start_bk_voice      StartBkVoice      default empty
//   bl_teach_voice_sys  SysVoiceForTutor  default false (written as 1 only)
//   teach_down_file     TeachDownFile     cleared before reading
//   teach_code          TeachCode         cleared before reading; a fresh
//                                         date-time stamp when the file has
//                                         none
//   program_language    ProgramLanguage   default "g"
//   ffmpeg_ver          ffmpeg_ver and FfmpegTool().ffmpegVer; written from
//                                         the latter, only when not "64"
//   bl_upexe            bl_upexe          default false (written as 1 only)
// Keys this program adds after those, each written only when set:
//   ffmpeg_path         FfmpegTool().ffmpegPath   a configured ffmpeg program
//                       (model paths; empty: the program folder, then PATH)
//   user_id, user_name  UserId, UserName          the user's id on the web service,
//                       which its requests carry, and the name shown
//   window_geometry     WindowGeometry            the main window's place
//                       when it last closed ("left,top,width,height,
//                       maximised", editor/window_placement.h)
//   autosave_seconds    AutosaveSeconds           seconds between the background
//                       emergency copies of unsaved changes (editor/autosave.h);
//                       default 120, 0 switches them off; written when not 120
//   picture_cache_mb    PictureCacheLimit() in MB  what the decoded store
//                       pictures may hold together (shapes/picture_cache.h);
//                       written when not the default
//   folder_share_port   FolderSharePort           the port of the block editor's
//                       folder sharing, 1025 … 65535; default 8096, written
//                       when not the default
//   download_url, download_max_mb, sha256_<package>
//                       the download service (foundation/service_settings.h)
#pragma once

#include <string_view>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

inline constexpr std::string_view kSettingsFileName = "hlxk.ini";
inline constexpr std::string_view kFfmpegPathKey = "ffmpeg_path";
inline constexpr std::string_view kWindowGeometryKey = "window_geometry";
inline constexpr std::string_view kUserIdKey = "user_id";
inline constexpr std::string_view kUserNameKey = "user_name";
inline constexpr std::string_view kAutosaveSecondsKey = "autosave_seconds";
inline constexpr int kDefaultAutosaveSeconds = 120;
inline constexpr std::string_view kPictureCacheMbKey = "picture_cache_mb";
inline constexpr std::string_view kFolderSharePortKey = "folder_share_port";
inline constexpr int kDefaultFolderSharePort = 8096;

class TMainSettings {
 public:
  // exeDir: the program folder as the model sees it (TForm1.ExeDir, no
  // trailing backslash); every field gets its default.
  explicit TMainSettings(std::string_view exeDir);
  // The program folder of this run (platform::ProgramFolderModelPath()).
  TMainSettings();

  AnsiString ExeDir;

  AnsiString TempDir;         // temporary folder; its pro, tmpmp4, play below
  AnsiString ProjMovePath;    // where finished video projects are moved
  AnsiString TeachVoice = "VW liang";
  AnsiString TeachVoiceName;
  AnsiString MainColor = "0";  // tag of the chosen colour scheme, as text
  int StartIdx = -1;           // remembered start-dialog choice; -1 asks
  int pro_block_show = 1;      // 0: the block editor centres its block column, else at the left
  AnsiString StartBkJpg;
  AnsiString StartBkVoice;
  bool SysVoiceForTutor = false;
  AnsiString TeachDownFile;    // tutorial to open at the next start
  AnsiString TeachCode;        // code of this installation
  AnsiString ProgramLanguage = "g";  // "g", "c" (or empty), "p", "j"
  AnsiString ffmpeg_ver = "64";      // word size as read at start
  bool bl_upexe = false;             // an update is to be installed
  AnsiString WindowGeometry;         // the main window's last place, or empty
  AnsiString UserId, UserName;       // the web service's user; empty: anonymous
  int AutosaveSeconds = kDefaultAutosaveSeconds;  // 0: no background emergency copies
  int FolderSharePort = kDefaultFolderSharePort;  // above 1024

  // ExeDir + "\hlxk.ini".
  AnsiString FileName() const;

  // Clears TeachDownFile and TeachCode, then reads the file when it exists
  // (the other fields keep their values for keys it lacks).  A file without
  // an installation code gets one (DateTimeMsStamp of now) and is written
  // at once.  True when a file was read.
  bool ReadSettings();
  // Rewrites the whole file from the fields.  True when it was written; a
  // failed write leaves the previous file as it was and is said in a
  // message (once, until a write succeeds again).
  bool WriteSettings();
  // Stores a different language (exact comparison) and writes the file;
  // the same language again does nothing.
  void SetProgramLanguage(std::string_view language);
  // At the end of the run: writes the file when what it would hold differs
  // from what was last read or written (a changed ffmpeg word size, or a
  // field changed without a write).  True when it wrote.
  bool WriteChangedSettings();

  // The lines WriteSettings stores, in their order, before encoding.
  TStringList SettingsLines() const;
  // Applies one decoded key=value line (the whole line is the key when it
  // has no "="); false when the key is unknown.
  bool ApplySettingsLine(std::string_view line);

 private:
  AnsiString savedText_;  // SettingsLines().Text() as last read or written
  bool failureShown_ = false;  // a failed write was reported, none succeeded since
};

}  // namespace hlxk
