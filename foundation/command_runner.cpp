// The hidden command runner over QProcess: an argument list, no shell.
#include "foundation/command_runner.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <QDir>
#include <QProcess>
#include <QStringDecoder>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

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

// The pipe into a program's standard input, written on a thread of its
// own so that the pipe keeps flowing while the caller makes the next
// piece: pieces wait in a queue of at most kCommandInputQueue bytes.  A
// program that has closed its input (or ended) makes the pipe broken: what
// waits is dropped and nothing more is taken.
class InputPipe {
 public:
  InputPipe() {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return;
    readEnd_ = fds[0];
    writeEnd_ = fds[1];
    // A larger pipe: fewer turns between the writer and the program.
    ::fcntl(writeEnd_, F_SETPIPE_SZ, 1 << 20);
    writer_ = std::thread([this] { Write(); });
  }
  ~InputPipe() {
    Close();
    if (writer_.joinable()) writer_.join();
    if (readEnd_ >= 0) ::close(readEnd_);
  }
  bool Valid() const { return writeEnd_ >= 0; }
  // In the child, between fork and exec: the pipe's end as standard input.
  void UseAsStandardInput() const { ::dup2(readEnd_, STDIN_FILENO); }
  // In the parent once the child has started: its end is the child's only.
  void Started() {
    ::close(readEnd_);
    readEnd_ = -1;
  }
  bool Full() {
    std::lock_guard<std::mutex> lock(mutex_);
    return queued_ >= kCommandInputQueue && !broken_;
  }
  bool Broken() {
    std::lock_guard<std::mutex> lock(mutex_);
    return broken_;
  }
  void Push(QByteArray piece) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (broken_) return;
    queued_ += piece.size();
    pieces_.push_back(std::move(piece));
    changed_.notify_all();
  }
  // No more pieces: the writer ends the input once the queue is written.
  void Close() {
    std::lock_guard<std::mutex> lock(mutex_);
    closing_ = true;
    changed_.notify_all();
  }

 private:
  void Write() {
    // A write into a pipe the program has closed answers EPIPE here
    // instead of a signal that would end this program.
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
    for (;;) {
      QByteArray piece;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return !pieces_.empty() || closing_; });
        if (pieces_.empty()) break;
        piece = std::move(pieces_.front());
        pieces_.pop_front();
      }
      qsizetype done = 0;
      while (done < piece.size()) {
        const ssize_t n = ::write(writeEnd_, piece.constData() + done, static_cast<size_t>(piece.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += n;
      }
      std::lock_guard<std::mutex> lock(mutex_);
      queued_ -= piece.size();
      if (done < piece.size()) {
        broken_ = true;
        pieces_.clear();
        queued_ = 0;
        break;
      }
    }
    ::close(writeEnd_);
    // A broken pipe's signal, held back above, is dropped with the thread.
    struct timespec none = {0, 0};
    while (sigtimedwait(&pipeSignal, nullptr, &none) == SIGPIPE) {
    }
  }

  int readEnd_ = -1, writeEnd_ = -1;
  std::thread writer_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<QByteArray> pieces_;
  qsizetype queued_ = 0;
  bool closing_ = false, broken_ = false;
};

class QProcessExecutor final : public CommandExecutor {
 public:
  bool Execute(const CommandLine& command, const QString& folder, bool pump,
               const std::function<void(const QByteArray&)>& output, bool& exitOk) override {
    return Run(command, folder, pump, nullptr, output, exitOk);
  }
  bool ExecuteFed(const CommandLine& command, const QString& folder, bool pump, CommandInput& input,
                  const std::function<void(const QByteArray&)>& output, bool& exitOk) override {
    return Run(command, folder, pump, &input, output, exitOk);
  }

 private:
  static bool Run(const CommandLine& command, const QString& folder, bool pump, CommandInput* input,
                  const std::function<void(const QByteArray&)>& output, bool& exitOk) {
    exitOk = false;
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    if (!folder.isEmpty()) p.setWorkingDirectory(folder);
    p.setProgram(command.program);
    p.setArguments(command.args);
    std::optional<InputPipe> pipe;
    if (input != nullptr) {
      pipe.emplace();
      if (!pipe->Valid()) return false;
      p.setChildProcessModifier([&pipe] { pipe->UseAsStandardInput(); });
    }
    p.start(QIODevice::ReadWrite);
    if (!p.waitForStarted(-1)) return false;
    // Without an input, standard input is empty: a question of the program
    // reads an end of input.
    p.closeWriteChannel();
    const auto readOutput = [&] {
      QByteArray chunk = p.readAll();
      if (!chunk.isEmpty()) output(chunk);
    };
    if (pipe) {
      pipe->Started();
      // The input while the program runs, a bounded amount ahead of it; the
      // waits collect the program's output, so neither side stalls the other.
      while (p.state() == QProcess::Running && !pipe->Broken()) {
        if (pipe->Full()) {
          p.waitForReadyRead(2);
        } else {
          QByteArray piece = input->Next();
          if (piece.isEmpty()) break;
          pipe->Push(std::move(piece));
        }
        readOutput();
        if (pump) platform::Ui().PumpEvents();
      }
      pipe->Close();
    }
    for (;;) {
      if (pump) platform::Ui().PumpEvents();
      if (p.bytesAvailable() == 0 && !p.waitForReadyRead(pump ? 30 : 1000)) {
        if (p.state() == QProcess::NotRunning) break;
        continue;
      }
      readOutput();
    }
    p.waitForFinished(-1);
    readOutput();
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
         CommandProgress* progress, bool quiet, CommandInput* input = nullptr) {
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
    const auto output = [&](const QByteArray& chunk) {
      toLog(chunk);
      if (progress && !quiet) progress->Step();
    };
    started = input ? Executor().ExecuteFed(command, fsFolder, !quiet, *input, output, exitOk)
                    : Executor().Execute(command, fsFolder, !quiet, output, exitOk);
  }
  if (log && !started) log->AddLine(NotStartedText(command));
  if (!quiet) {
    if (log) log->AddLine(kCommandEndMarker);
    if (progress) progress->Finish();
  }
  return started && exitOk;
}

}  // namespace

bool CommandExecutor::ExecuteFed(const CommandLine& command, const QString& folder, bool pump,
                                 CommandInput& input,
                                 const std::function<void(const QByteArray&)>& output, bool& exitOk) {
  while (!input.Next().isEmpty()) {
  }
  return Execute(command, folder, pump, output, exitOk);
}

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

bool RunHiddenCommandFed(const CommandLine& command, std::string_view folder, CommandInput& input,
                         CommandLog* log, CommandProgress* progress) {
  return Run(command, folder, log, progress, false, &input);
}

bool RunHiddenCommandQuiet(const CommandLine& command, std::string_view folder, CommandLog* log) {
  return Run(command, folder, log, nullptr, true);
}

}  // namespace hlxk
