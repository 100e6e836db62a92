// Restart requests and process replacement through execv: no shell, the
// arguments as they are.
#include "platform/program_restart.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QTimer>
#include <string>
#include <vector>

namespace hlxk::platform {

namespace {
QString g_restart;
}

void RequestRestart(const QString& programFsPath) {
  g_restart = programFsPath;
  // The zero timer queues the quit in the event loop, because quit() called before the loop runs
  // would have no effect. Without an application object only the path is kept.
  if (QCoreApplication* app = QCoreApplication::instance())
    QTimer::singleShot(0, app, [] { QCoreApplication::quit(); });
}

QString RequestedRestart() { return g_restart; }

void ReplaceProcess(const QString& programFsPath, const QStringList& arguments) {
  const std::string program = programFsPath.toLocal8Bit().toStdString();
  std::vector<std::string> args;
  args.reserve(static_cast<size_t>(arguments.size()) + 1);
  for (const QString& a : arguments) args.push_back(a.toLocal8Bit().toStdString());
  // The new program expects an argv[0], so an empty list gets the program path.
  if (args.empty()) args.push_back(program);
  std::vector<char*> argv;
  // These pointers lead into the strings of args, which must therefore stay unchanged until execv
  // has read them; the null pointer added last marks the end.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  ::execv(program.c_str(), argv.data());
}

}  // namespace hlxk::platform
