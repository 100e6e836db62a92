#include "textlang/runnable_player.h"

#include <QCoreApplication>
#include <QEventLoop>

#include "foundation/file_helpers.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "textlang/c_interpreter.h"
#include "textlang/program_folder_pack.h"
#include "textlang/py_interpreter.h"
#include "textlang/script_runtime.h"
#include "textlang/text_program_run.h"

namespace hlxk {

TPackagePlay PlayPackageFolder(const AnsiString& folder, const TRunnableSettings& settings,
                               const std::function<bool()>& stop) {
  TPackagePlay play;
  if (settings.Language != "c" && settings.Language != "p") {
    play.error = "这个自运行文件的程序不能在这里播放"_gbk;
    return play;
  }
  const TStringList programs = PackagePrograms(folder, settings.Language);
  if (programs.Empty()) {
    play.error = "自运行文件里没有程序"_gbk;
    return play;
  }
  TTextProgramRun run(settings.Language == "c" ? TProgramLanguage::CLike : TProgramLanguage::PyLike);
  for (const AnsiString& program : programs) {
    AnsiString source;
    if (!platform::ReadWholeFile(program, source, 16 << 20)) {
      play.error = "打不开文件："_gbk + program;
      return play;
    }
    run.ProgramFile = program;
    run.Messages.Clear();
    const bool started = run.Run(source);
    while (run.Running() && stop && !stop())
      QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    if (run.Running()) run.Stop();
    for (const AnsiString& line : run.Messages) play.messages.Add(line);
    ScriptRuntime* rt = run.CLike() ? run.CLike()->Runtime : run.PyLike() ? run.PyLike()->Runtime : nullptr;
    if (rt)
      for (const AnsiString& line : rt->PrintLines) play.printed.Add(line);
    if (!started) {
      play.error = "程序没有运行："_gbk + platform::ExtractFileName(program);
      return play;
    }
    ++play.played;
  }
  return play;
}

TPackagePlay PlayRunnablePackage(const AnsiString& package, const AnsiString& workFolder,
                                 const std::function<bool()>& stop) {
  TPackagePlay play;
  DeleteFolderTree(workFolder, true);
  TRunnableSettings settings;
  if (!UnpackRunnable(package, workFolder, settings, play.error)) return play;
  return PlayPackageFolder(workFolder, settings, stop);
}

}  // namespace hlxk
