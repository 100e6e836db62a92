/*
 * Turns the open pages back into a motion file. WriteCompanion picks the writer by extension and,
 * for a track, first settles the scale that SaveMotionTrack then reads from TrackScale.
 * SaveMotionTrack gathers one pose line a page and writes them as one track.
 */
#include "characters/motion_files.h"
#include "document/page.h"
#include "editor/character_tool_services.h"
#include "editor/main_window_model.h"
#include "editor/program_window_operations.h"
#include "foundation/text_helpers.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

bool TForm1::WriteCompanion(std::string_view extension, const AnsiString& path) {
  if (EqualsNoCase(extension, ".hap")) return WriteExpressionFile(path);
  // The material beside every saved .hl is not written: only a document
  // under a material file's name goes back to it.
  if (EqualsNoCase(extension, ".sc"))
    return EqualsNoCase(platform::ExtractFileExt(Doc.DocFileName), ".sc") && ResaveMaterialDocument(path, false, false);
  if (!EqualsNoCase(extension, ".trk")) return false;
  AnsiString scale = TrackScale;
  // The dialog works on a copy, so a false answer leaves TrackScale as it was and writes no file.
  if (!CharacterToolServices().AskTrackScale(scale)) return false;
  TrackScale = scale;
  return SaveMotionTrack(path, true);
}

bool TForm1::SaveMotionTrack(const AnsiString& file, bool from_first_page) {
  TTrackFile track;
  track.name = platform::ChangeFileExt(platform::ExtractFileName(file), "");
  track.has_background = !TrackScale.empty();
  track.background = TrackScale;
  // A negative CurPage counts as page 0. Pages without a pose line give no frame, so five pages
  // with one such page make four frames.
  for (int p = from_first_page ? 0 : std::max(0, Doc.CurPage); p < Doc.PageCount; ++p) {
    const AnsiString pose = Doc.Page(p)->FirstPoseLine();
    if (!Trim(pose).empty()) track.frames.Add("track=" + pose);
  }
  bool written = false;
  // Without a frame nothing is written, and a file already at that path stays as it was.
  if (track.frames.Count() == 0) {
    platform::Ui().ShowMessage("未发现人物"_gbk, "提示"_gbk, platform::kMsgOk);
  } else if (const platform::FileResult result = platform::WriteWholeFile(file, WriteTrackFile(track)); !result) {
    platform::Ui().ShowMessage(platform::SaveFailedMessage(result, file), "提示"_gbk, platform::kMsgOk);
  } else {
    written = true;
  }
  Doc.DocModified = false;
  ClearProgramPickCaches();
  return written;
}

}  // namespace hlxk
