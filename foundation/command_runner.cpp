// The hidden command runner over QProcess: an argument list, no shell.
#include "foundation/command_runner.h"

#include <QDir>
#include <QProcess>
#include <QStringDecoder>

#include "platform/paths.h"
#include "platform/ui_services.h"

namespace hlxk {

// --- CommandLine -----------------------------------------------------------

CommandLine& CommandLine::Arg(std::string_view gbk) {
  args << platform::GbkToQString(gbk);
  return *this;
}

CommandLine& CommandLine::Args(std::initializer_list<std::string_view> gbk) {
  for (auto a : gbk) Arg(a);
  return *this;
}

CommandLine& CommandLine::Path(std::string_view modelPath) {
  args << FsPathOf(modelPath, base);
  return *this;
}

QString FsPathOf(std::string_view modelPath, const QString& fsBase) {
  const QString fs = platform::ModelToQPath(modelPath);
  if (fs.isEmpty() || QDir::isAbsolutePath(fs)) return fs;
  const QString base = fsBase.isEmpty() ? QDir::currentPath() : QDir(fsBase).absolutePath();
  return QDir::cleanPath(base + QLatin1Char('/') + fs);
}

namespace {

bool NeedsQuotes(const QString& s) {
  if (s.isEmpty()) return true;
  static const QString special = QStringLiteral(" \t\r\n\"'&|;%<>()$`*?!#\\^");
  for (QChar c : s)
    if (special.contains(c)) return true;
  return false;
}

QString Quoted(const QString& s) {
  if (!NeedsQuotes(s)) return s;
  QString q = s;
  q.replace(QLatin1Char('"'), QStringLiteral("\\\""));
  return QLatin1Char('"') + q + QLatin1Char('"');
}

}  // namespace

AnsiString CommandLine::Text() const {
  QString line = Quoted(program);
  for (const QString& a : args) line += QLatin1Char(' ') + Quoted(a);
  return platform::QStringToGbk(line);
}

// --- CommandLog ------------------------------------------------------------

void CommandLog::Clear() {
  text_.clear();
  Changed();
}

void CommandLog::Append(std::string_view gbk) {
  if (gbk.empty()) return;
  text_.append(gbk);
  Changed();
}

void CommandLog::AddLine(std::string_view gbk) {
  if (!text_.empty() && text_.back() != '\n' && text_.back() != '\r') text_ += "\r\n";
  text_.append(gbk);
  text_ += "\r\n";
  Changed();
}

void UiCommandProgress::Step() { platform::Ui().ProgressStep(1); }
void UiCommandProgress::Finish() { platform::Ui().ProgressFinish(); }

// --- executors -------------------------------------------------------------

namespace {

class QProcessExecutor final : public CommandExecutor {
 public:
  bool Execute(const CommandLine& command, const QString& folder, bool pump,
               const std::function<void(const QByteArray&)>& output, bool& exitOk) override {
    exitOk = false;
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    if (!folder.isEmpty()) p.setWorkingDirectory(folder);
    p.setProgram(command.program);
    p.setArguments(command.args);
    p.start(QIODevice::ReadWrite);
    if (!p.waitForStarted(-1)) return false;
    // Empty standard input: a question of the program reads an end of input.
    p.closeWriteChannel();
    for (;;) {
      if (pump) platform::Ui().PumpEvents();
      if (p.bytesAvailable() == 0 && !p.waitForReadyRead(pump ? 30 : 1000)) {
        if (p.state() == QProcess::NotRunning) break;
        continue;
      }
      QByteArray chunk = p.readAll();
      if (!chunk.isEmpty()) output(chunk);
    }
    p.waitForFinished(-1);
    QByteArray rest = p.readAll();
    if (!rest.isEmpty()) output(rest);
    exitOk = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return true;
  }
};

CommandExecutor* g_executor = nullptr;
bool g_running = false;

CommandExecutor& Executor() { return g_executor ? *g_executor : SystemCommandExecutor(); }

// Output arrives as UTF-8 (file names included); the log holds GBK.  The
// decoder keeps a character split between two chunks for the next one.
class OutputToLog {
 public:
  explicit OutputToLog(CommandLog* log) : log_(log) {}
  void operator()(const QByteArray& chunk) {
    if (!log_) return;
    log_->Append(platform::QStringToGbk(decoder_.decode(chunk)));
  }

 private:
  CommandLog* log_;
  QStringDecoder decoder_{QStringDecoder::Utf8};
};

struct RunningFlag {
  RunningFlag() { g_running = true; }
  ~RunningFlag() { g_running = false; }
};

AnsiString NotStartedText(const CommandLine& command) {
  using namespace hlxk::literals;
  return "无法启动程序："_gbk + platform::QStringToGbk(command.program);
}

bool Run(const CommandLine& command, std::string_view folder, CommandLog* log,
         CommandProgress* progress, bool quiet) {
  if (log) {
    log->Clear();
    log->AddLine(command.Text());
  }
  if (g_running) {
    if (log) {
      log->AddLine(CommandBusyText());
      if (!quiet) log->AddLine(kCommandEndMarker);
    }
    if (progress && !quiet) progress->Finish();
    return false;
  }
  bool exitOk = false;
  bool started = false;
  {
    RunningFlag running;
    OutputToLog toLog(log);
    const QString fsFolder = folder.empty() ? QString() : FsPathOf(folder);
    started = Executor().Execute(command, fsFolder, !quiet,
                                 [&](const QByteArray& chunk) {
                                   toLog(chunk);
                                   if (progress && !quiet) progress->Step();
                                 },
                                 exitOk);
  }
  if (log && !started) log->AddLine(NotStartedText(command));
  if (!quiet) {
    if (log) log->AddLine(kCommandEndMarker);
    if (progress) progress->Finish();
  }
  return started && exitOk;
}

}  // namespace

CommandExecutor& SystemCommandExecutor() {
  static QProcessExecutor executor;
  return executor;
}

void SetCommandExecutor(CommandExecutor* executor) { g_executor = executor; }

bool CommandIsRunning() { return g_running; }

AnsiString CommandBusyText() {
  using namespace hlxk::literals;
  return "另一个转换正在进行，请等它结束后再试"_gbk;
}

bool RunHiddenCommand(const CommandLine& command, std::string_view folder, CommandLog* log,
                      CommandProgress* progress) {
  return Run(command, folder, log, progress, false);
}

bool RunHiddenCommandQuiet(const CommandLine& command, std::string_view folder, CommandLog* log) {
  return Run(command, folder, log, nullptr, true);
}

}  // namespace hlxk
