// Shared pieces of the ffmpeg builders (not for other callers).
#pragma once

#include <QDateTime>
#include <QString>
#include <initializer_list>
#include <string_view>

#include "foundation/command_runner.h"
#include "foundation/ffmpeg_commands.h"
#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk::ffmpeg_detail {

// "a\b.mp4" -> "a\b"; a name without extension stays whole.
AnsiString WithoutExtension(std::string_view path);
// The extension without its dot ("mp4"), empty when none.
AnsiString ExtensionNoDot(std::string_view path);

// The output of one run.  Before the run a stale file is deleted (when the
// command would overwrite it anyway, or the template asks for it), unless it
// names one of the inputs.  Done() tells whether the run succeeded and the
// output is there and new; a failed run's half-written output is removed.
class Output {
 public:
  Output(QString fsPath, bool deleteFirst, const QStringList& fsInputs);
  bool Done(bool ran);

 private:
  QString fs_;
  bool existedBefore_ = false;
  QDateTime modifiedBefore_;
  qint64 sizeBefore_ = -1;
};

// One builder's run in its working folder with the caller's log and
// progress.  Relative model paths are taken inside the working folder.
class Job {
 public:
  Job(std::string_view folder, CommandLog* log, CommandProgress* progress);

  // True (with the note in the log) when another command runs: the builder
  // must not start, it would share the working folder's fixed files.
  bool Refused() const;

  // An ffmpeg command: FindFfmpeg's program, relative paths in the folder.
  CommandLine Ffmpeg() const;

  QString Fs(std::string_view path) const;
  AnsiString InFolder(std::string_view name) const;
  bool Exists(std::string_view path) const;
  void Remove(std::string_view path) const;
  // The file under a second name (a hard link, else a copy), replacing one
  // there; true when it is there.
  bool CopyOver(std::string_view from, std::string_view to) const;
  // The lines as a list file for ffmpeg's concat reader (UTF-8, CR LF).
  bool WriteListFile(std::string_view path, const TStringList& lines) const;
  // A numbered-frame pattern inside a folder: the folder's "%" doubled so
  // that ffmpeg reads it literally, then "/" and the (GBK) name pattern.
  QString FramePattern(std::string_view frames, std::string_view namePattern) const;

  // A temporary beside a user's file: base + suffix + ext when no such file
  // exists, else base + suffix + "_2" + ext and so on, so that a file of the
  // user's is never overwritten or deleted as a temporary.
  AnsiString FreeName(std::string_view base, std::string_view suffix, std::string_view ext) const;

  Output Out(std::string_view path, bool deleteFirst,
             std::initializer_list<std::string_view> inputs = {}) const;

  // Runs the command in the folder and judges the output.  Without `withLog`
  // the caller's log is left alone, without `withProgress` its progress.
  bool Run(const CommandLine& command, Output& out, bool withLog = true,
           bool withProgress = true) const;
  // Run with `input` as the command's standard input.
  bool RunFed(const CommandLine& command, CommandInput& input, Output& out) const;
  // Runs it for its report only (no output file).
  bool RunQuiet(const CommandLine& command, CommandLog* log) const;

  std::string_view folder;
  CommandLog* log;
  CommandProgress* progress;

 private:
  QString fsFolder_;
};

// The usual one-command builder: busy check, EnsureFfmpeg, the output
// prepared, the command filled in and run.
template <class Fill>
bool OneCommand(std::string_view folder, CommandLog* log, CommandProgress* progress,
                std::string_view out, bool deleteFirst,
                std::initializer_list<std::string_view> inputs, Fill fill) {
  Job job(folder, log, progress);
  if (job.Refused()) return false;
  EnsureFfmpeg(folder);
  Output o = job.Out(out, deleteFirst, inputs);
  CommandLine c = job.Ffmpeg();
  fill(c);
  return job.Run(c, o);
}

}  // namespace hlxk::ffmpeg_detail
