// Finding, installing and running the speech helper, and speaking a text
// line by line into one track with its timing list.
#include "foundation/sound_files_speech.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include "foundation/caches.h"
#include "foundation/command_runner.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/helper_download.h"
#include "foundation/file_helpers.h"
#include "foundation/service_settings.h"
#include "foundation/sound_files.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "foundation/work_files.h"
#include "platform/paths.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

constexpr const char* kAccessEnvironment = "HLXK_TTS_ACCESS";

bool IsRunnableFile(const QString& fs) {
  const QFileInfo info(fs);
  return info.isFile() && info.isExecutable();
}

AnsiString Sha256Of(const QString& fs) {
  QFile file(fs);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QCryptographicHash hash(QCryptographicHash::Sha256);
  if (!hash.addData(&file)) return {};
  return hash.result().toHex().toStdString();
}

// A copy of the helper that did not ship with the program is trusted only
// when it is the program whose digest was recorded.
bool MatchesRecordedDigest(const QString& fs) {
  const AnsiString expected = PackageDigest(kSpeechHelperDigestName);
  return !expected.empty() && QFileInfo(fs).isFile() && Sha256Of(fs) == expected;
}

void MakeExecutable(const QString& fs) {
  QFile::setPermissions(fs, QFile::permissions(fs) | QFileDevice::ExeOwner | QFileDevice::ReadOwner);
}

bool IsBareName(std::string_view name) {
  return !name.empty() && name.find_first_of("\\/:") == std::string_view::npos;
}

// The access argument in the helper's environment for the time of one run.
class AccessEnvironment {
 public:
  explicit AccessEnvironment(const AnsiString& access) : set_(!access.empty()) {
    if (set_) qputenv(kAccessEnvironment, QByteArray::fromStdString(access));
  }
  ~AccessEnvironment() {
    if (set_) qunsetenv(kAccessEnvironment);
  }
  AccessEnvironment(const AccessEnvironment&) = delete;
  AccessEnvironment& operator=(const AccessEnvironment&) = delete;

 private:
  bool set_;
};

}  // namespace

SpeechHelperSettings& SpeechHelper() {
  static SpeechHelperSettings settings;
  return settings;
}

bool ReadSpeechSetting(std::string_view key, std::string_view value) {
  if (EqualsNoCase(key, kSpeechHelperPathKey)) {
    SpeechHelper().helperPath = Trim(value);
    return true;
  }
  if (EqualsNoCase(key, kSpeechAccessKey)) {
    SpeechHelper().accessArgument = Trim(value);
    return true;
  }
  return false;
}

void WriteSpeechSettings(TStringList& lines) {
  if (!SpeechHelper().helperPath.empty())
    lines.Add(AnsiString(kSpeechHelperPathKey) + "=" + SpeechHelper().helperPath);
  if (!SpeechHelper().accessArgument.empty())
    lines.Add(AnsiString(kSpeechAccessKey) + "=" + SpeechHelper().accessArgument);
}

QString FindSpeechHelper(std::string_view speakFolder) {
  if (!SpeechHelper().helperPath.empty()) {
    const QString fs = platform::ModelToQPath(SpeechHelper().helperPath);
    if (IsRunnableFile(fs)) return QFileInfo(fs).absoluteFilePath();
  }
  if (QCoreApplication::instance()) {
    const QString beside = QCoreApplication::applicationDirPath() + "/" +
                           QString::fromLatin1(kSpeechHelperName.data(), kSpeechHelperName.size());
    if (IsRunnableFile(beside)) return beside;
  }
  const QString local = platform::ModelToQPath(platform::JoinPath(speakFolder, kSpeechHelperName));
  if (IsRunnableFile(local) && MatchesRecordedDigest(local)) return QFileInfo(local).absoluteFilePath();
  return {};
}

bool InstallSpeechHelper(std::string_view speakFolder) {
  platform::ForceDirectories(speakFolder);
  if (!FindSpeechHelper(speakFolder).isEmpty()) return true;

  const AnsiString localModel = platform::JoinPath(speakFolder, kSpeechHelperName);
  const QString local = platform::ModelToQPath(localModel);
  const QString backup = platform::ModelToQPath(platform::JoinPath(speakFolder, kSpeechHelperBackupName));
  // A copy that is not the recorded program is never run; it makes room for
  // a checked one.
  if (QFileInfo(local).isFile()) QFile::remove(local);

  if (MatchesRecordedDigest(backup)) {
    platform::Ui().ShowStatusHint("语音合成程序缺失，已从备份恢复。"_gbk);
    if (QFile::copy(backup, local)) MakeExecutable(local);
    return !FindSpeechHelper(speakFolder).isEmpty();
  }

  const AnsiString packed = platform::JoinPath(speakFolder, "tts.wzp");
  if (!DownloadWithDialog(HelperPackageAddress(kSpeechHelperPackage), packed, localModel)) return false;
  if (!QFileInfo(local).isFile()) return false;
  // The package was checked against its digest; the program it held is
  // recorded so that its backup can be checked later.
  const AnsiString digest = Sha256Of(local);
  const AnsiString expected = PackageDigest(kSpeechHelperDigestName);
  if (expected.empty()) {
    SetPackageDigest(kSpeechHelperDigestName, digest);
  } else if (digest != expected) {
    QFile::remove(local);
    return false;
  }
  MakeExecutable(local);
  QFile::remove(backup);
  QFile::copy(local, backup);
  return !FindSpeechHelper(speakFolder).isEmpty();
}

AnsiString TtsParameterText(std::string_view voice, std::string_view text,
                            std::string_view fileName, int speed, int volume, int pitch, int rdn) {
  TStringList lines;
  lines.Add("voice_name=" + StripLineBreaks(voice));
  lines.Add("text=" + StripLineBreaks(text));
  lines.Add("filename=" + StripLineBreaks(fileName));
  lines.Add("speed=" + IntToText(speed));
  lines.Add("volume=" + IntToText(volume));
  lines.Add("pitch=" + IntToText(pitch));
  lines.Add("rdn=" + IntToText(rdn));
  return lines.Text();
}

bool SpeakWithTtsHelper(std::string_view programFolder, std::string_view listFolder,
                        std::string_view voice, std::string_view text, std::string_view fileName,
                        int speed, int volume, int pitch, int rdn, CommandProgress* progress) {
  const AnsiString speak = platform::JoinPath(StripTrailingBackslash(programFolder), "speak");
  InstallSpeechHelper(speak);

  const AnsiString list = StripTrailingBackslash(listFolder);
  platform::ForceDirectories(list);
  // The helper knows file-system paths only: a name with a folder is handed
  // over as its absolute file-system path.
  const bool bare = IsBareName(fileName);
  const AnsiString target = bare ? platform::JoinPath(list, fileName) : AnsiString(fileName);
  const QString targetFs = QFileInfo(platform::ModelToQPath(target)).absoluteFilePath();
  const AnsiString nameForHelper =
      bare ? AnsiString(fileName) : platform::Utf8ToGbk(targetFs.toStdString());
  if (!SaveTextFile(platform::JoinPath(list, "tts.txt"),
                    TtsParameterText(voice, text, nameForHelper, speed, volume, pitch, rdn)))
    return false;

  const QString program = FindSpeechHelper(speak);
  if (program.isEmpty()) return false;
  CommandLine command(program);
  command.Arg("tts.txt");
  {
    AccessEnvironment access(SpeechHelper().accessArgument);
    RunHiddenCommand(command, list, nullptr, progress);
  }
  return QFileInfo(targetFs).size() > 44;
}

bool SpeakLinesToTrack(std::string_view programFolder, std::string_view workFolder,
                       std::string_view voice, std::string_view lines,
                       std::string_view outputName, std::string_view speedName, int volume,
                       int pitch, int rdn, CommandProgress* progress) {
  const AnsiString work = StripTrailingBackslash(workFolder);
  return SpeakLinesToTrackWith(programFolder, workFolder, voice, lines, outputName, speedName,
                               [&](const AnsiString& line, const AnsiString& name) {
                                 SpeakWithTtsHelper(programFolder, work, voice, line, name,
                                                    SpeedPercent(speedName), volume, pitch, rdn,
                                                    progress);
                               });
}

bool SpeakLinesToTrackWith(std::string_view programFolder, std::string_view workFolder,
                           std::string_view voice, std::string_view lines,
                           std::string_view outputName, std::string_view speedName,
                           const LineSpeaker& speak) {
  const AnsiString work = StripTrailingBackslash(workFolder);
  const TStringList spoken(UnescapeBreaks4(lines));
  const AnsiString stem = SplitBeforeLast(".", outputName);
  const AnsiString ext = SplitAfterLast(".", outputName);

  TStringList joinList, timing;
  for (const AnsiString& line : spoken) {
    if (Trim(line).empty()) continue;
    const AnsiString name = SpeechCacheName(voice, line, speedName) + "." + ext;
    const AnsiString path = platform::JoinPath(work, name);
    if (!platform::FileExists(path)) speak(line, name);
    if (FileSizeReal(path) > 0) {
      joinList.Add("file '" + name + "'");
      timing.Add(IntToText(WavDurationMs(path)) + "=" + line);
    }
  }
  const AnsiString listFile = platform::JoinPath(work, stem + "_t.txt");
  SaveTextFile(listFile, joinList.Text());
  SaveTextFile(platform::JoinPath(work, stem + ".ti"), timing.Text());

  // A fetched ffmpeg of the program folder serves the work folder too.
  const AnsiString workFfmpeg = platform::JoinPath(work, "ffmpeg");
  const AnsiString programFfmpeg = platform::JoinPath(StripTrailingBackslash(programFolder), "ffmpeg");
  if (!platform::FileExists(workFfmpeg) && platform::FileExists(programFfmpeg))
    QFile::copy(platform::ModelToQPath(programFfmpeg), platform::ModelToQPath(workFfmpeg));

  const AnsiString output = platform::JoinPath(work, outputName);
  QFile::remove(platform::ModelToQPath(output));
  if (joinList.Empty()) return false;
  CommandLine command;
  command.Args({"-f", "concat", "-i"}).Path(listFile).Args({"-acodec", "copy"}).Path(output).Arg("-y");
  return RunFfmpegCommand(work, command) && platform::FileExists(output);
}

}  // namespace hlxk
