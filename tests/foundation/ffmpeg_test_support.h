// Shared pieces of the command runner and ffmpeg builder tests.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/command_runner.h"
#include "foundation/ffmpeg_commands.h"
#include "platform/paths.h"

namespace hlxk::testing_ffmpeg {

// One command as the builders handed it over.
struct Recorded {
  QString program;
  QStringList args;
  QString folder;
};

// Records the commands instead of running them.  A "successful" command
// leaves an empty file as its output (its last argument that is not "-y",
// with a frame pattern's first number), so that builders of several steps go
// on; `reply` gives the output text of a command (a probe's report).
class RecordingExecutor : public CommandExecutor {
 public:
  std::vector<Recorded> runs;
  bool succeed = true;
  std::function<QByteArray(const CommandLine&)> reply;

  bool Execute(const CommandLine& command, const QString& folder, bool,
               const std::function<void(const QByteArray&)>& output, bool& exitOk) override {
    runs.push_back({command.program, command.args, folder});
    if (reply) {
      const QByteArray r = reply(command);
      if (!r.isEmpty()) output(r);
    }
    exitOk = succeed;
    const bool probe = command.args.size() == 2 && command.args[0] == "-i";
    if (succeed && !probe) {
      QString out;
      for (int i = static_cast<int>(command.args.size()) - 1; i >= 0; --i)
        if (command.args[i] != "-y") {
          out = command.args[i];
          break;
        }
      if (!command.args.contains("-update"))
        out.replace("%05d", "00001").replace("%d", "1").replace("%%", "%");
      // Appended, so that an output that was there before changes size:
      // the builders judge a run by a changed output, and a rewrite within
      // the file system's clock tick would keep its time and its size.
      if (QDir::isAbsolutePath(out)) {
        QFile f(out);
        if (f.open(QIODevice::WriteOnly | QIODevice::Append)) f.write("x");
      }
    }
    return true;
  }

  std::vector<QStringList> ArgLists() const {
    std::vector<QStringList> l;
    for (const auto& r : runs) l.push_back(r.args);
    return l;
  }
};

// Installs an executor for the lifetime of the object.
class ExecutorScope {
 public:
  explicit ExecutorScope(CommandExecutor* e) { SetCommandExecutor(e); }
  ~ExecutorScope() { SetCommandExecutor(nullptr); }
  ExecutorScope(const ExecutorScope&) = delete;
  ExecutorScope& operator=(const ExecutorScope&) = delete;
};

// A temporary working folder with its model path.
class WorkFolder {
 public:
  WorkFolder() : fs_(tmp_.path()) {}
  const QString& Fs() const { return fs_; }
  QString Fs(const QString& name) const { return fs_ + "/" + name; }
  AnsiString Model() const { return platform::QPathToModel(fs_); }
  AnsiString Model(const QString& name) const { return platform::QPathToModel(Fs(name)); }
  bool Valid() const { return tmp_.isValid(); }

 private:
  QTemporaryDir tmp_;
  QString fs_;
};

inline bool HaveFfmpeg() { return !FindFfmpeg("").isEmpty(); }

// A clip made by ffmpeg in the folder from its test sources: `args`, then
// the output (model path) and "-y".  Empty when it was made, else ffmpeg's
// log.
inline std::string MakeClip(std::string_view folder, std::string_view out,
                            std::initializer_list<std::string_view> args) {
  CommandLine c;
  c.Args(args);
  c.Path(out).Arg("-y");
  CommandLog log;
  return RunFfmpegCommand(folder, c, &log) ? std::string() : log.Text();
}

// A configured ffmpeg that is only a file (for tests whose executor records
// the commands): nothing is fetched and no ffmpeg on PATH is needed.  The
// data folder fixtures put the setting back.
inline void UseStandInFfmpeg(const QString& fsPath) {
  QFile f(fsPath);
  if (f.open(QIODevice::WriteOnly)) f.write("stand-in");
  FfmpegTool().ffmpegPath = platform::QPathToModel(fsPath);
}

inline QByteArray ReadAll(const QString& fs) {
  QFile f(fs);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void WriteAll(const QString& fs, const QByteArray& bytes) {
  QFile f(fs);
  if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

}  // namespace hlxk::testing_ffmpeg
