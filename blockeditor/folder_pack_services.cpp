#include "blockeditor/folder_pack_services.h"

#include <QCoreApplication>
#include <QFile>

#include "blockeditor/program_run.h"
#include "blocklang/block_program_file.h"
#include "blocklang/graph_file_collection.h"
#include "blocklang/program_packages.h"
#include "editor/main_window_model.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"

namespace hlxk {

bool TBlockFolderPackServices::CollectProgramFiles(const AnsiString& /*sourceFolder*/,
                                                   const AnsiString& workFolder, int mode,
                                                   const AnsiString& program) {
  CollectGraphFiles(program, workFolder, mode == 1, DefaultGraphFileCollection());
  return true;
}

bool TBlockFolderPackServices::MakeVideo(const AnsiString& program, const AnsiString& video) {
  TStringList lines;
  if (!ReadBlockProgramFile(program, lines)) return false;
  TBlockProgramRun run(form_);
  run.ProgramFileName = program;
  TRecordingSettings settings;
  settings.RecordWidth = run.Runtime().PaperWidth;
  settings.RecordHeight = run.Runtime().PaperHeight;
  TRecordingResult result = run.Record(lines, settings);
  if (run.RecordingAlive()) {
    run.RecordingFinished = [&result](const TRecordingResult& r) { result = r; };
    run.Stop();
  }
  if (result.file.empty() || !platform::FileExists(result.file)) return false;
  if (!EqualsNoCase(result.file, video)) {
    QFile::remove(platform::ModelToQPath(video));
    if (!QFile::rename(platform::ModelToQPath(result.file), platform::ModelToQPath(video))) return false;
  }
  return platform::FileExists(video);
}

bool TBlockFolderPackServices::PlayPackage(const AnsiString& package) {
  const AnsiString temp = form_ ? form_->TempDir : platform::JoinPath(ProgramFolderPath, "temp");
  const AnsiString folder = platform::JoinPath(temp, "gm");
  if (!UnpackProgramPackage(package, folder, true)) return false;
  return RunFolderPrograms(folder, [this](const AnsiString& file, const TStringList& lines) {
    TBlockProgramRun run(form_);
    run.ProgramFileName = file;
    if (!run.Start(lines)) return true;
    bool done = false;
    while (run.State() == TBlockProgramRun::TState::Statements) {
      if (!run.Tick()) done = true;
      QCoreApplication::processEvents();
    }
    done = done || run.State() == TBlockProgramRun::TState::Alive;
    if (run.Running()) run.Stop();
    return done;
  });
}

}  // namespace hlxk
