/*
 * Plays the programs of a restored package folder and gathers what they report. The language
 * letter picks the path: "g" goes to the block services, "c" and "p" to one text runner that takes
 * the programs in turn, and other letters are refused with an error. A text program that can't be
 * read or started ends the play, and the result still holds the messages and count gathered up to
 * then.
 */
#include "textlang/runnable_player.h"

#include <QCoreApplication>
#include <QEventLoop>

#include "blocklang/program_packages.h"
#include "foundation/file_helpers.h"
#include "foundation/program_switches.h"
#include "platform/bounded_read.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "textlang/block_pack_services.h"
#include "textlang/c_interpreter.h"
#include "textlang/program_folder_pack.h"
#include "textlang/py_interpreter.h"
#include "textlang/script_runtime.h"
#include "textlang/text_program_run.h"

namespace hlxk {

namespace {

// Block programs play through the block editor's services, as packaged
// runs from the folder (blocklang/program_packages.h).
TPackagePlay PlayBlockPrograms(const AnsiString& folder, const std::function<bool()>& stop) {
  TPackagePlay play;
  TRunContext& run = BlockPackServices().RunContext();
  const bool any = RunFolderPrograms(run, folder, [&](const AnsiString& file, const TStringList& lines) {
    if (!BlockPackServices().PlayProgram(file, lines, stop)) {
      // A program the user stopped ends the play without a complaint.
      if (!run.StopRequested) play.error = "程序没有运行："_gbk + platform::ExtractFileName(file);
      return false;
    }
    ++play.played;
    return true;
  });
  if (!any) play.error = "自运行文件里没有程序"_gbk;
  return play;
}

}  // namespace

TPackagePlay PlayPackageFolder(const AnsiString& folder, const TRunnableSettings& settings,
                               const std::function<bool()>& stop) {
  TPackagePlay play;
  if (settings.Language == "g") return PlayBlockPrograms(folder, stop);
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
    // Both checks come before Run, so a file over either limit never reaches the interpreter.
    AnsiString source;
    // A packaged program is outside input: bounded in bytes and lines.
    if (!platform::ReadWholeFile(program, source, platform::kMaxProgramTextBytes) ||
        platform::CheckLineBounds(source, platform::kProgramTextLines) != platform::LineSplit::Ok) {
      play.error = "打不开文件："_gbk + program;
      return play;
    }
    run.ProgramFile = program;
    // The runner is shared by the whole loop; without this clear, the second program's result
    // would repeat the first one's messages.
    run.Messages.Clear();
    const bool started = run.Run(source);
    // Without a stop callback the body never runs, and a program still alive after Run goes
    // straight to Stop. With one, pumping events lets timers and handlers work until the program
    // ends or the callback returns true.
    while (run.Running() && stop && !stop())
      QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    if (run.Running()) run.Stop();
    // Copied before the check of started, so the messages of a program that failed to start still
    // reach the caller.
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

}  // namespace hlxk
