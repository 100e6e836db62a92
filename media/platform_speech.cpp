/*
 * Speaks text by running espeak-ng as a child process, aloud or into a WAV file. Both paths begin
 * with EnsureVoice, which fills the two parallel voice lists that SelectVoice searches and
 * VoiceFor turns into the -v argument. The chosen voice is shared, so one picked for a call also
 * speaks the next call that names none. Speaking line by line and the service installed for
 * program runs both end in SpeakToWavFile.
 */
#include "media/platform_speech.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <algorithm>
#include <cmath>

#include "foundation/command_runner.h"
#include "foundation/sound_files_speech.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "platform/paths.h"
#include "runtime/sound_track.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

bool HasNonAscii(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// The VoiceName column of `espeak-ng --voices`.
// The voices of `espeak-ng --voices`: their names (VoiceName column) and
// the voice files (File column) espeak-ng's -v takes; it does not find a
// voice by a name with brackets or commas in it.
void ParseVoiceList(const QByteArray& report, TStringList& names, TStringList& files) {
  names.Clear();
  files.Clear();
  const QList<QByteArray> lines = report.split('\n');
  // Row 0 is the heading. simplified() folds the column padding into single blanks, so the split
  // gives one entry a column; rows with under four, such as the empty one after the last newline,
  // are skipped. Each kept row adds to both lists, so one index serves both.
  for (qsizetype i = 1; i < lines.size() && names.Count() < kMaxPlatformVoices; ++i) {
    const QList<QByteArray> cols = lines[i].simplified().split(' ');
    if (cols.size() < 4) continue;
    names.Add(cols[3].toStdString());
    files.Add(cols.size() >= 5 ? cols[4].toStdString() : cols[3].toStdString());
  }
}

}  // namespace

TPlatformSpeech::TPlatformSpeech() = default;
TPlatformSpeech::~TPlatformSpeech() {
  if (aloud_) {
    // Waiting lets the finished signal arrive, whose handler deletes the text file.
    aloud_->kill();
    aloud_->waitForFinished(1000);
  }
}

TPlatformSpeech& PlatformSpeech() {
  static TPlatformSpeech speech;
  return speech;
}

QString TPlatformSpeech::Program() const {
  return program.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("espeak-ng")) : program;
}

// Each step up is a tenth faster: rate 2 gives 175 × 1.21 = 211.75, so 212. The outer limits act
// only near the ends: −10 gives 67 and becomes 80, 10 gives 454 and becomes 450.
int TPlatformSpeech::WordsPerMinute(int rate) {
  rate = std::clamp(rate, -10, 10);
  return std::clamp(static_cast<int>(std::lround(175 * std::pow(1.1, rate))), 80, 450);
}

bool TPlatformSpeech::EnsureVoice() {
  const QString exe = Program();
  // Another program (tests point elsewhere) has voices of its own.
  if (made_ && exe == madeWith_) return true;
  // Cleared before the attempt, so a failure leaves no voice object and a voice chosen from
  // another program's list is not carried over.
  made_ = false;
  current_.clear();
  if (exe.isEmpty()) return false;
  QProcess list;
  list.start(exe, {QStringLiteral("--voices")});
  if (!list.waitForFinished(10000) || list.exitStatus() != QProcess::NormalExit || list.exitCode() != 0)
    return false;
  ParseVoiceList(list.readAllStandardOutput(), voices_, voiceFiles_);
  made_ = !voices_.Empty();
  madeWith_ = exe;
  return made_;
}

AnsiString TPlatformSpeech::ListVoices() {
  if (!EnsureVoice()) return {};
  AnsiString out;
  for (int i = 0; i < voices_.Count(); ++i) out += voices_[i] + "\r\n";
  return out;
}

AnsiString TPlatformSpeech::VoiceName(int index) {
  if (!EnsureVoice() || index < 0 || index >= voices_.Count()) return {};
  return voices_[index];
}

int TPlatformSpeech::FindVoice(std::string_view name) {
  if (!EnsureVoice()) return -1;
  for (int i = 0; i < voices_.Count(); ++i)
    if (EqualsNoCase(voices_[i], name)) return i;
  return -1;
}

void TPlatformSpeech::SelectVoice(std::string_view name) {
  if (name.empty()) return;
  const int i = FindVoice(name);
  // The list's own spelling is stored, not the caller's, because VoiceFor compares exactly.
  if (i >= 0) current_ = voices_[i];
}

// A current voice wins whatever the text is. Without one, a single byte of 0x80 or above picks
// Mandarin: "abc" goes to en, "abc中" to cmn-latn-pinyin.
AnsiString TPlatformSpeech::VoiceFor(std::string_view text) const {
  if (!current_.empty()) {
    for (int i = 0; i < voices_.Count(); ++i)
      if (voices_[i] == current_) return voiceFiles_[i];
    return current_;
  }
  return HasNonAscii(text) ? "cmn-latn-pinyin" : "en";
}

QString TPlatformSpeech::WriteTextFile(std::string_view text, const QString& folder) {
  QTemporaryFile file(folder + QStringLiteral("/speech_XXXXXX.txt"));
  // The file has to survive this object, as espeak-ng opens it later; deleting it is left to the
  // callers.
  file.setAutoRemove(false);
  if (!file.open()) return {};
  file.write(QByteArray::fromStdString(platform::GbkToUtf8(text)));
  file.close();
  return file.fileName();
}

AnsiString TPlatformSpeech::SpeakAloud(std::string_view voice, std::string_view text, bool wait,
                                       int rate) {
  if (!EnsureVoice()) return "没有安装语音库"_gbk;
  SelectVoice(voice);
  rate_ = rate;
  const QString textFile = WriteTextFile(text, QDir::tempPath());
  if (textFile.isEmpty()) return "语音错误"_gbk;
  // One text is spoken aloud at a time. The new file is already written here, so a failure to make
  // it has left the earlier speech running.
  if (aloud_) {
    aloud_->kill();
    aloud_->waitForFinished(1000);
  }
  aloud_ = std::make_unique<QProcess>();
  // The name is captured by value, since without wait this method returns while espeak-ng may
  // still need the file.
  QObject::connect(aloud_.get(), &QProcess::finished, [textFile] { QFile::remove(textFile); });
  aloud_->start(Program(), {QStringLiteral("-v"), QString::fromStdString(platform::GbkToUtf8(VoiceFor(text))),
                            QStringLiteral("-s"), QString::number(WordsPerMinute(rate_)),
                            QStringLiteral("-f"), textFile});
  // A process that could not be started sends no finished signal, so the file is deleted here.
  if (!aloud_->waitForStarted(5000)) {
    QFile::remove(textFile);
    return "语音错误"_gbk;
  }
  // Without wait, "OK" says only that the program started; with it the thread blocks, without a
  // time limit, and the exit code decides.
  if (wait) {
    aloud_->waitForFinished(-1);
    if (aloud_->exitStatus() != QProcess::NormalExit || aloud_->exitCode() != 0) return "语音错误"_gbk;
  }
  return "OK";
}

bool TPlatformSpeech::SpeakingAloud() const {
  return aloud_ != nullptr && aloud_->state() != QProcess::NotRunning;
}

AnsiString TPlatformSpeech::SpeakToWavFile(std::string_view voice, std::string_view text, int rate,
                                           std::string_view target) {
  if (!EnsureVoice()) return "没有安装语音库"_gbk;
  const AnsiString failed = "语音处理出错"_gbk;
  SelectVoice(voice);
  rate_ = rate;
  const QString targetFs = FsPathOf(target);
  // An older file must go first, or it could pass the size test below as this run's speech.
  QFile::remove(targetFs);
  const QString folder = QFileInfo(targetFs).absolutePath();
  const QString textFile = WriteTextFile(text, folder);
  if (textFile.isEmpty()) return failed;
  CommandLine c(Program());
  c.args = {QStringLiteral("-v"), QString::fromStdString(platform::GbkToUtf8(VoiceFor(text))),
            QStringLiteral("-s"), QString::number(WordsPerMinute(rate_)), QStringLiteral("-w"),
            targetFs, QStringLiteral("-f"), textFile};
  const bool ok = RunHiddenCommand(c, platform::QPathToModel(folder));
  QFile::remove(textFile);
  // A header alone is no speech.
  if (!ok || QFileInfo(targetFs).size() <= 44) {
    QFile::remove(targetFs);
    return failed;
  }
  return {};
}

bool TPlatformSpeech::SpeakLinesToSoundFile(std::string_view programFolder, std::string_view voice,
                                            std::string_view text, std::string_view speedName,
                                            std::string_view target) {
  const AnsiString folder = platform::ExtractFileDir(target);
  const AnsiString name = platform::ExtractFileName(target);
  const int rate = SpeedStep(speedName);
  // The callback holds references to these locals, so it may run only during this call. It drops
  // the status text; a failed espeak-ng run shows by its clip being absent.
  return SpeakLinesToTrackWith(programFolder, folder, voice, text, name, speedName,
                               [&](const AnsiString& line, const AnsiString& clip) {
                                 SpeakToWavFile(voice, line, rate, platform::JoinPath(folder, clip));
                               });
}

namespace {

// Runs with a system voice speak through the program's platform voices;
// everything else keeps the runtime's own sound services.
class TRunPlatformSpeech : public TSpeechServices {
 public:
  bool SynthesisePlatform(std::string_view voice, std::string_view text, std::string_view speed,
                          const AnsiString& clip) override {
    return PlatformSpeech().SpeakToWavFile(voice, text, SpeedStep(speed), clip).empty();
  }
};

}  // namespace

void InstallRunPlatformSpeech() {
  // Static because its address is handed over and has to stay valid after this call.
  static TRunPlatformSpeech speech;
  SetSpeechServices(&speech);
}

}  // namespace hlxk
