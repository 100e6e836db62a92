// The hidden command runner: runs one program with an argument list (never
// through a shell), collects its standard output and standard error into an
// optional log, steps an optional activity indicator and keeps the user
// interface alive while it waits.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

// A program and its arguments.  Every argument reaches the program as one
// argument, whatever characters it holds (blanks, quotes, &, |, ;, %).
struct CommandLine {
  QString program;    // a path, or a bare name looked up on PATH
  QStringList args;   // in the file system's form
  // Where relative model paths given to Path() are taken from (file-system
  // form); empty: the program's current folder.
  QString base;

  CommandLine() = default;
  explicit CommandLine(QString prog, QString baseFolder = {})
      : program(std::move(prog)), base(std::move(baseFolder)) {}

  // An option or value given as model text (GBK).
  CommandLine& Arg(std::string_view gbk);
  CommandLine& Args(std::initializer_list<std::string_view> gbk);
  // A model path (GBK, "\" separators), converted by FsPathOf.
  CommandLine& Path(std::string_view modelPath);

  // The command as one readable line (GBK) for the log: the program and each
  // argument, in double quotes when it is empty or holds a blank or a
  // character that a shell would treat specially ("\"" inside is written \").
  AnsiString Text() const;
};

// The file-system form of a model path, absolute: a relative one is taken
// inside `fsBase` (or the current folder when that is empty).  An absolute
// path also keeps a name like "concat:x" from being read as a protocol.
QString FsPathOf(std::string_view modelPath, const QString& fsBase = {});

// The text that a command writes while it runs.  A window that shows the log
// derives from it and refreshes (and scrolls to the end) in Changed().
class CommandLog {
 public:
  virtual ~CommandLog() = default;

  void Clear();
  // Appends the bytes at the very end of the text.
  void Append(std::string_view gbk);
  // Appends the text as a line of its own (a line break is added before it
  // when the text does not end in one, and after it).
  void AddLine(std::string_view gbk);

  const AnsiString& Text() const { return text_; }
  TStringList Lines() const { return TStringList(text_); }

 protected:
  virtual void Changed() {}

 private:
  AnsiString text_;
};

// Activity indicator of a running command: stepped once per chunk of output
// (it does not measure real progress), finished when the command has ended.
// A long job's check between two of its steps (a frame, a picture): false
// stops the job.  The caller shows how far it is and whether the user asked
// to stop.
using TJobStep = std::function<bool()>;

class CommandProgress {
 public:
  virtual ~CommandProgress() = default;
  virtual void Step() = 0;
  virtual void Finish() = 0;
};

// Steps the progress of the user-interface services (platform::Ui()): one
// step per chunk, then the end.  The caller starts it (ProgressStart).
class UiCommandProgress final : public CommandProgress {
 public:
  void Step() override;
  void Finish() override;
};

// Standard input of a command that is made while the command runs: handed
// out piece by piece as the program takes it.
class CommandInput {
 public:
  virtual ~CommandInput() = default;
  // The next piece; an empty one ends the input.
  virtual QByteArray Next() = 0;
};

// The line that ends the log of every RunHiddenCommand.
inline constexpr std::string_view kCommandEndMarker = "------end------";

// Runs the command with the folder (a model path) as its working folder.
// The log (when given) is cleared, gets the command's text form as its first
// line, then the output as it arrives, then kCommandEndMarker.  Standard input
// is empty, so a question of the program reads an end of input.  Events are
// pumped while it waits, and the progress (when given) is stepped per chunk
// and finished at the end.  Returns true only when the program started and
// ended normally with exit code 0.  While one command runs, another one
// started from inside the pumped events is refused (false, with a note in its
// log), because conversions share files in the working folder.
bool RunHiddenCommand(const CommandLine& command, std::string_view folder,
                      CommandLog* log = nullptr, CommandProgress* progress = nullptr);

// RunHiddenCommand with `input` as the program's standard input.  The next
// piece is asked for only while less than kCommandInputQueue bytes wait for
// the program, so making the input runs beside the program's work and
// never far ahead of it; once the program has ended no more is asked for.
// Events are pumped between pieces.
inline constexpr qsizetype kCommandInputQueue = 16 << 20;
bool RunHiddenCommandFed(const CommandLine& command, std::string_view folder, CommandInput& input,
                         CommandLog* log = nullptr, CommandProgress* progress = nullptr);

// The same without progress, without pumping events and without the end
// marker; the output is appended after the command's text line.
bool RunHiddenCommandQuiet(const CommandLine& command, std::string_view folder,
                           CommandLog* log = nullptr);

// True while a command runs (also while its events are pumped).
bool CommandIsRunning();

// The text a refused nested command leaves in its log.
AnsiString CommandBusyText();

// What actually starts the process.  Tests install a recorder.
class CommandExecutor {
 public:
  virtual ~CommandExecutor() = default;
  // Runs the command in the working folder (file-system form), hands every
  // chunk of raw output to `output`, pumps events between chunks when `pump`
  // is set.  Returns false when the program could not be started; otherwise
  // sets `exitOk` to whether it ended normally with exit code 0.
  virtual bool Execute(const CommandLine& command, const QString& folder, bool pump,
                       const std::function<void(const QByteArray&)>& output, bool& exitOk) = 0;
  // The same with `input` as the standard input (see RunHiddenCommandFed).
  // An executor that stands in for the program and has no pipe to feed
  // takes the whole input first, then runs Execute.
  virtual bool ExecuteFed(const CommandLine& command, const QString& folder, bool pump, CommandInput& input,
                          const std::function<void(const QByteArray&)>& output, bool& exitOk);
};

// The executor over QProcess.
CommandExecutor& SystemCommandExecutor();
// Installs a replacement; nullptr restores the system executor.
void SetCommandExecutor(CommandExecutor* executor);

}  // namespace hlxk
