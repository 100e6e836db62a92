/*
 * Saves a block program as a package, opens such a package again, and turns the videos a program
 * names into folders of pictures. Saving writes the model's lines into a list in memory and hands
 * that to the exporter, whose trace goes back to the model's view. Opening settles the target
 * folder first, unpacks unless the user declined, then loads the program found there under its
 * fixed name. Extraction needs no model, just the program lines, and takes an existing frame
 * folder as the sign that a video is done.
 */
#include "blockeditor/program_templates.h"

#include "blocklang/block_program_file.h"
#include "blocklang/graph_file_collection.h"
#include "blocklang/statement_line_text.h"
#include "foundation/caches.h"
#include "foundation/command_runner.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/folder_archive.h"
#include "foundation/material_lookup.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

constexpr int kTemplateVideoSeconds = 180;
// With the 180-second limit this gives about 1800 pictures at most for one video.
constexpr int kTemplateFramesPerSecond = 10;

AnsiString TemplateProgramName() { return "模板程序.g"_gbk; }

// The size check keeps a lone quote mark as it is; two quote marks with nothing between give empty
// text.
AnsiString Unquoted(const AnsiString& text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
  return text;
}

}  // namespace

bool SaveAsTemplate(TProgramGraphModel& model, const AnsiString& file) {
  const TBlockProgram program = model.ProgramForFiles();
  TStringList lines;
  WriteBlockProgram(program.lines, program.folded, true, nullptr, lines);
  const AnsiString error = ExportGraphProgram(lines, file, model.TempFolder(),
                                              [&model](std::string_view keyword, std::string_view text) {
                                                model.View().Trace(keyword, text);
                                              });
  // Empty error text stands for success, so the message and the result both depend on it.
  if (!error.empty()) platform::Ui().ShowMessage(error, "提示"_gbk, platform::kMsgOk);
  return error.empty();
}

bool OpenTemplate(TProgramGraphModel& model, const AnsiString& file) {
  const AnsiString folder = platform::ChangeFileExt(file, "");
  bool unpack = true;
  if (!platform::DirectoryExists(folder)) {
    platform::ForceDirectories(folder);
  } else if (!platform::ListFolder(folder).empty()) {
    // The user's files in a folder of that name go only when the user says so.
    unpack = platform::Ui().ShowMessage("文件夹("_gbk + platform::DisplayPath(folder) + ")已经存在，覆盖吗?"_gbk, "提示"_gbk,
                                        platform::kMsgYesNo) == platform::kIdYes;
    if (unpack) DeleteFolderFiles(folder);
  }
  // After a No the folder is left alone, and the program already in it is the one opened below.
  if (unpack) {
    model.View().ReleaseMediaFiles();
    UnpackFolder(folder, file);
  }
  model.View().ShowFileInPanel(folder, TemplateProgramName());
  const AnsiString program = platform::JoinPath(folder, TemplateProgramName());
  return platform::FileExists(program) && model.OpenProgramFile(program);
}

int ExtractTemplateVideos(const TStringList& program) {
  int extracted = 0;
  for (const AnsiString& line : program) {
    if (StatementKeyword(line) != "视频"_gbk) continue;
    const AnsiString video = ExpandBareFileName(Unquoted(Trim(TProgramGraphModel::StatementArg(line, 0))));
    if (video.empty() || !platform::FileExists(video)) continue;
    const AnsiString frames = WorkFolderForFile(video, true);
    // The folder is made before the conversion, so a second statement naming the same video is
    // skipped here.
    if (frames.empty() || platform::DirectoryExists(frames)) continue;
    platform::ForceDirectories(frames);
    platform::Ui().ProgressStart(platform::ExtractFileName(video), 0);
    UiCommandProgress progress;
    if (VideoToJpgFrames(ProgramFolderPath, video, frames, kTemplateFramesPerSecond, kTemplateVideoSeconds, nullptr,
                         &progress))
      ++extracted;
  }
  return extracted;
}

}  // namespace hlxk
