// The offline speech helper: a small program of ours, `hlxk_tts`, that reads
// the parameter file `tts.txt` from its working folder and speaks its text
// with espeak-ng into the WAV file the file names.  The program ships beside
// the main program; a copy fetched from the download service may live in the
// speak folder (`<program folder>\speak`) with its backup `hlxk_tts.eee`.
//
// Parameter file tts.txt (GBK, key=value lines, CR LF, in this order):
//   voice_name=<voice id of the voice list, e.g. "aisBABYXu">
//   text=<the text, every CR and LF removed>
//   filename=<the WAV file: a bare name is written beside tts.txt>
//   speed=<0..100, 50 normal>  volume=<50 normal>  pitch=<50 normal>  rdn=<2>
//
// The access argument of a speech engine is a setting, never part of a
// command line or a log: it reaches the helper only through its environment
// (HLXK_TTS_ACCESS), and only when one is configured.  espeak-ng needs none.
//
// Paths are model paths.  Runs on the user-interface thread.
#pragma once

#include <QString>
#include <functional>
#include <string_view>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

class CommandProgress;

// The helper's file name, and that of its backup in the speak folder.
inline constexpr std::string_view kSpeechHelperName = "hlxk_tts";
inline constexpr std::string_view kSpeechHelperBackupName = "hlxk_tts.eee";
// The helper package on the download service.
inline constexpr std::string_view kSpeechHelperPackage = "/hl/download/tts.wzp";
// The name under which the helper program's own SHA-256 digest is kept in
// the service settings (settings key "sha256_hlxk_tts"); a backup or fetched
// copy of the helper is run only when it matches.
inline constexpr std::string_view kSpeechHelperDigestName = "hlxk_tts";

// Settings keys (key=value lines of the settings file).
inline constexpr std::string_view kSpeechHelperPathKey = "tts_helper";  // model path
inline constexpr std::string_view kSpeechAccessKey = "tts_access";

struct SpeechHelperSettings {
  // A configured helper program; empty: look beside the program, then in
  // the speak folder.
  AnsiString helperPath;
  // The engine's access argument; empty when the engine needs none.
  AnsiString accessArgument;
};
SpeechHelperSettings& SpeechHelper();

// True when the key is one of the above (its value is then taken).
bool ReadSpeechSetting(std::string_view key, std::string_view value);
// Appends key=value lines for the values that are set.
void WriteSpeechSettings(TStringList& lines);

// The helper to run (file-system path), or empty when there is none: the
// configured program, else hlxk_tts beside the running program, else the
// copy in the speak folder when it matches its recorded digest.
QString FindSpeechHelper(std::string_view speakFolder);

// Makes sure a helper can be run: creates the speak folder; when no helper
// ships with the program and the speak folder has none, restores the backup
// (only when its digest matches the recorded one) or fetches the helper
// package (DownloadWithDialog, digest-checked) and keeps a backup.  True when
// a helper can be run afterwards.
bool InstallSpeechHelper(std::string_view speakFolder);

// The text of tts.txt for one line of speech.
AnsiString TtsParameterText(std::string_view voice, std::string_view text,
                            std::string_view fileName, int speed, int volume, int pitch, int rdn);

// Speaks the text into fileName: InstallSpeechHelper(<programFolder>\speak),
// writes tts.txt into listFolder and runs the helper there (argument list,
// no shell), stepping the progress.  A bare file name lands in listFolder.
// True when the WAV file exists with data afterwards.
bool SpeakWithTtsHelper(std::string_view programFolder, std::string_view listFolder,
                        std::string_view voice, std::string_view text, std::string_view fileName,
                        int speed, int volume, int pitch, int rdn,
                        CommandProgress* progress = nullptr);

// Speaks a text line by line (byte 4 separates lines) into one sound file
// outputName (a bare name in workFolder): each line that is not blank is
// spoken once into its cached file `<SpeechCacheName(voice, line,
// speedName)>.<ext of outputName>` in workFolder (kept for later runs); the
// join list goes to `<stem>_t.txt`, the timing list `<ms>=<line>` to
// `<stem>.ti`, and ffmpeg joins the pieces.  True when the output was made.
bool SpeakLinesToTrack(std::string_view programFolder, std::string_view workFolder,
                       std::string_view voice, std::string_view lines,
                       std::string_view outputName, std::string_view speedName, int volume,
                       int pitch, int rdn, CommandProgress* progress = nullptr);

// The same with another speaker: `speak` (line, bare file name) makes the
// line's clip in workFolder.
using LineSpeaker = std::function<void(const AnsiString& line, const AnsiString& fileName)>;
bool SpeakLinesToTrackWith(std::string_view programFolder, std::string_view workFolder,
                           std::string_view voice, std::string_view lines,
                           std::string_view outputName, std::string_view speedName,
                           const LineSpeaker& speak);

}  // namespace hlxk
