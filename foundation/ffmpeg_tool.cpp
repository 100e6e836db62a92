// Finding, fetching and running ffmpeg, and the pieces every builder shares.
#include <filesystem>
#include <system_error>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <utility>
#include <QStandardPaths>

#include "foundation/ffmpeg_commands.h"
#include "foundation/ffmpeg_internal.h"
#include "foundation/file_helpers.h"
#include "foundation/helper_download.h"
#include "platform/file_io.h"
#include "platform/paths.h"

namespace hlxk {

namespace {

// Folders usually carry the execute permission too, so the test for a plain file is needed as
// well.
bool IsRunnableFile(const QString& fs) {
  if (fs.isEmpty()) return false;
  QFileInfo fi(fs);
  return fi.isFile() && fi.isExecutable();
}

// Looks at the configured path, then the working folder, then PATH. A configured path that cannot
// be run is passed over without a message. The first two come back absolute, so they still hold
// when the program starts in another folder; the result is empty when nothing is found.
QString FindTool(std::string_view configured, std::string_view folder, const QString& name) {
  if (!configured.empty()) {
    const QString fs = FsPathOf(configured);
    if (IsRunnableFile(fs)) return QFileInfo(fs).absoluteFilePath();
  }
  if (!folder.empty()) {
    const QString fs = FsPathOf(platform::JoinPath(folder, platform::QStringToGbk(name)));
    if (IsRunnableFile(fs)) return QFileInfo(fs).absoluteFilePath();
  }
  return QStandardPaths::findExecutable(name);
}

// A file that does not exist also gives an empty result, so it cannot equal the real path of an
// existing one.
QString Canonical(const QString& fs) {
  return fs.isEmpty() ? QString() : QFileInfo(fs).canonicalFilePath();
}

// Both sides are compared with links resolved, so a PATH entry that reaches the folder through a
// link still counts.
bool IsPathFolder(const QString& canonicalDir) {
  const QStringList dirs = qEnvironmentVariable("PATH").split(QDir::listSeparator(),
                                                               Qt::SkipEmptyParts);
  for (const QString& d : dirs)
    if (QFileInfo(d).canonicalFilePath() == canonicalDir) return true;
  return false;
}

}  // namespace

// One object for the whole program, handed out by reference: the word size EnsureFfmpeg stores
// here is what DeleteFfmpegOnWordSizeMismatch compares later.
FfmpegToolSettings& FfmpegTool() {
  static FfmpegToolSettings settings;
  return settings;
}

AnsiString HostWordSize() { return IsWindows64() ? "64" : "32"; }

// Searches anew at each call, so a changed setting or a freshly fetched program is found at once.
QString FindFfmpeg(std::string_view folder) {
  return FindTool(FfmpegTool().ffmpegPath, folder, QStringLiteral("ffmpeg"));
}

// Downloads only when the search finds nothing, and judges success by searching again, not by the
// download's own result. The word size is recorded only on the download path, before the download
// starts.
bool EnsureFfmpeg(std::string_view folder) {
  if (!FindFfmpeg(folder).isEmpty()) return true;
  const bool wide = HostWordSize() == "64";
  FfmpegTool().ffmpegVer = wide ? "64" : "32";
  const AnsiString target = platform::JoinPath(folder, "ffmpeg");
  DownloadWithDialog(HelperPackageAddress(wide ? "/hl/download/ffmpeg.wzp"
                                               : "/hl/download/ffmpeg32.wzp"),
                     platform::JoinPath(folder, "ffmpeg.wzp"), target);
  // The fetched tool must be runnable here.
  const QString fs = FsPathOf(target);
  // A downloaded file may lack the execute permission, and FindTool would then pass it over; the
  // owner's permission is added to those already set.
  QFileInfo fi(fs);
  if (fi.isFile() && !fi.isExecutable())
    QFile::setPermissions(fs, QFile::permissions(fs) | QFileDevice::ExeOwner);
  return !FindFfmpeg(folder).isEmpty();
}

// Removes a fetched program of the wrong word size, for example "32" recorded on a "64" host, so
// that EnsureFfmpeg can fetch the other one. True means that a file was really removed.
bool DeleteFfmpegOnWordSizeMismatch(std::string_view folder) {
  if (folder.empty() || FfmpegTool().ffmpegVer == HostWordSize()) return false;
  const QString fs = FsPathOf(platform::JoinPath(folder, "ffmpeg"));
  QFileInfo fi(fs);
  if (!fi.isFile()) return false;
  // Only the copy fetched into the working folder: never the configured
  // program, one on PATH, or anything in a PATH folder.
  const QString canon = fi.canonicalFilePath();
  if (canon == Canonical(FsPathOf(FfmpegTool().ffmpegPath))) return false;
  if (canon == Canonical(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")))) return false;
  // The search of PATH above yields only its first hit; this also keeps a copy hidden behind an
  // earlier one.
  if (IsPathFolder(QFileInfo(fi.absolutePath()).canonicalFilePath())) return false;
  return QFile::remove(fs);
}

bool RunFfmpegCommand(std::string_view folder, const CommandLine& args, CommandLog* log,
                      CommandProgress* progress) {
  ffmpeg_detail::Job job(folder, log, progress);
  if (job.Refused()) return false;
  EnsureFfmpeg(folder);
  CommandLine command = job.Ffmpeg();
  // Only the arguments are taken over; the program and its working folder come from the job. No
  // output is known here, so the result is that of the run alone, without the check in
  // Output::Done.
  command.args = args.args;
  return RunHiddenCommand(command, folder, log, progress);
}

namespace ffmpeg_detail {

AnsiString WithoutExtension(std::string_view path) {
  const AnsiString ext = platform::ExtractFileExt(path);
  return AnsiString(path.substr(0, path.size() - ext.size()));
}

AnsiString ExtensionNoDot(std::string_view path) {
  const AnsiString ext = platform::ExtractFileExt(path);
  // The empty case is split off because there is no dot to skip.
  return ext.empty() ? AnsiString() : ext.substr(1);
}

// Remembers the state of the output before the run, so it must be built before the command starts.
// An old file is deleted first on request, unless it is also an input, which is recognised by its
// real path even under another name.
Output::Output(QString fsPath, bool deleteFirst, const QStringList& fsInputs)
    : fs_(std::move(fsPath)) {
  QFileInfo before(fs_);
  if (deleteFirst && before.isFile()) {
    const QString canon = before.canonicalFilePath();
    bool isInput = false;
    for (const QString& in : fsInputs)
      if (QFileInfo(in).canonicalFilePath() == canon) isInput = true;
    if (!isInput) QFile::remove(fs_);
  }
  // Looked at again after the deletion: if that worked, the file counts as new and whatever the
  // run writes is fresh.
  QFileInfo after(fs_);
  existedBefore_ = after.exists();
  if (existedBefore_) {
    modifiedBefore_ = after.lastModified();
    sizeBefore_ = after.size();
  }
}

// Success needs both a run that went well and a file that is new or differs in time or size. A run
// that reports success but leaves an old 1000-byte file with the same time gives false.
bool Output::Done(bool ran) {
  QFileInfo now(fs_);
  const bool fresh = now.isFile() && (!existedBefore_ || now.lastModified() != modifiedBefore_ ||
                                      now.size() != sizeBefore_);
  if (ran && fresh) return true;
  // A failed run's half-written output must not pass for a result later.
  if (!existedBefore_ && now.isFile()) QFile::remove(fs_);
  return false;
}

Job::Job(std::string_view folderPath, CommandLog* logSink, CommandProgress* bar)
    : folder(folderPath), log(logSink), progress(bar),
      fsFolder_(folderPath.empty() ? QString() : FsPathOf(folderPath)) {}

// Callers ask this before they touch files, because only one command runs at a time. The log, if
// given, is cleared and then holds just the busy message.
bool Job::Refused() const {
  if (!CommandIsRunning()) return false;
  if (log) {
    log->Clear();
    log->AddLine(CommandBusyText());
  }
  return true;
}

CommandLine Job::Ffmpeg() const {
  QString program = FindFfmpeg(folder);
  // Nothing found: the bare name, so that the log says what could not start.
  if (program.isEmpty()) program = QStringLiteral("ffmpeg");
  return CommandLine(program, fsFolder_);
}

QString Job::Fs(std::string_view path) const { return FsPathOf(path, fsFolder_); }

AnsiString Job::InFolder(std::string_view name) const { return platform::JoinPath(folder, name); }

bool Job::Exists(std::string_view path) const {
  return !path.empty() && QFileInfo(Fs(path)).isFile();
}

void Job::Remove(std::string_view path) const {
  if (path.empty()) return;
  const QString fs = Fs(path);
  if (QFileInfo(fs).isFile()) QFile::remove(fs);
}

bool Job::CopyOver(std::string_view from, std::string_view to) const {
  const QString src = Fs(from);
  const QString dst = Fs(to);
  if (!QFileInfo(src).isFile()) return false;
  // Must precede the removal: if both names lead to one file, removing the target would destroy
  // the source.
  if (QFileInfo(src).canonicalFilePath() == QFileInfo(dst).canonicalFilePath()) return true;
  // Neither a hard link nor QFile::copy replaces an existing file, so the old target has to go
  // first.
  QFile::remove(dst);
  // The inputs of a join are only read: a second name of the same file
  // does, without writing the bytes again; a copy where the file system
  // has no such names (or the two folders lie on different ones).
  std::error_code error;
  // The error code form does not throw, so a failed link simply leads to the copy. Removing the
  // second name later leaves the source in place.
  std::filesystem::create_hard_link(QFile::encodeName(src).toStdString(), QFile::encodeName(dst).toStdString(), error);
  return !error || QFile::copy(src, dst);
}

// The lines are held in GBK, while ffmpeg expects UTF-8 names in its list.
bool Job::WriteListFile(std::string_view path, const TStringList& lines) const {
  return platform::WriteWholeFsFile(Fs(path), platform::GbkToUtf8(lines.Text())).ok;
}

// A "%" in the folder is doubled, or ffmpeg would read it as part of the frame number: "/tmp/50%"
// with "%05d.jpg" gives "/tmp/50%%/%05d.jpg". The name pattern is left alone, so callers double a
// literal "%" in it themselves.
QString Job::FramePattern(std::string_view frames, std::string_view namePattern) const {
  QString dir = Fs(frames);
  dir.replace(QLatin1Char('%'), QStringLiteral("%%"));
  if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
  return dir + platform::GbkToQString(namePattern);
}

AnsiString Job::FreeName(std::string_view base, std::string_view suffix,
                         std::string_view ext) const {
  AnsiString name = AnsiString(base) + AnsiString(suffix) + AnsiString(ext);
  // Counting starts at 2: "clip_cut.mp4", then "clip_cut_2.mp4", "clip_cut_3.mp4". Folders count
  // as taken names too.
  for (int n = 2; QFileInfo::exists(Fs(name)); ++n)
    name = AnsiString(base) + AnsiString(suffix) + "_" + std::to_string(n) + AnsiString(ext);
  return name;
}

Output Job::Out(std::string_view path, bool deleteFirst,
                std::initializer_list<std::string_view> inputs) const {
  QStringList fsInputs;
  for (auto in : inputs)
    if (!in.empty()) fsInputs << Fs(in);
  return Output(Fs(path), deleteFirst, fsInputs);
}

// Takes the Output made before the run, as Done compares the file with the state stored there.
bool Job::Run(const CommandLine& command, Output& out, bool withLog, bool withProgress) const {
  return out.Done(
      RunHiddenCommand(command, folder, withLog ? log : nullptr, withProgress ? progress : nullptr));
}

bool Job::RunFed(const CommandLine& command, CommandInput& input, Output& out) const {
  return out.Done(RunHiddenCommandFed(command, folder, input, log, progress));
}

// Has no output to check, as a probe writes no file; the report goes to the log passed in, not to
// the job's own.
bool Job::RunQuiet(const CommandLine& command, CommandLog* report) const {
  return RunHiddenCommandQuiet(command, folder, report);
}

}  // namespace ffmpeg_detail

}  // namespace hlxk
