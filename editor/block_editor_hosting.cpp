// The main window's model as the block editor sees it: its paper, its
// document, its folders and settings, and a run on its paper
// (editor/block_editor_paper.h, block_editor_documents.h,
// block_editor_folders.h, program_run_host.h).
#include <utility>

#include "editor/main_window_model.h"
#include "editor/settings_file.h"

namespace hlxk {

void TForm1::ToggleEraser() {
  // Any tool other than the rubber switches to the rubber; switching back always gives select, not
  // the tool held before.
  ToolMode = ToolMode == kToolRubber ? kToolSelect : kToolRubber;
  ApplyToolCursor();
}

bool TForm1::OpenDocumentFile(const AnsiString& path) {
  if (!Doc.OpenByExtension(path)) return false;
  BuildHistoryMenus();
  ShowLoadedDocument();
  return true;
}

void TForm1::PlaceTracingPicture(const AnsiString& name, const QImage& picture, bool trace, bool smallWindow) {
  // PlacePicture receives only the two flags, so the name and picture are put in the members
  // before the call.
  LastMaterialName = name;
  HeldPicture = picture;
  PlacePicture(trace, smallWindow);
}

void TForm1::KeepProjectMoveFolder(const AnsiString& folder) {
  // Without settings the new folder still holds in this member, but nothing is written.
  ProjMovePath = folder;
  if (Settings == nullptr) return;
  Settings->ProjMovePath = folder;
  Settings->WriteSettings();
}

bool TForm1::BlockColumnAtLeft() const { return Settings == nullptr || Settings->pro_block_show != 0; }

void TForm1::KeepBlockColumnAtLeft(bool left) {
  // Compared as truth values: a stored 2 with left true counts as no change, so it stays 2 and no
  // write happens.
  if (Settings == nullptr || (Settings->pro_block_show != 0) == left) return;
  Settings->pro_block_show = left ? 1 : 0;
  Settings->WriteSettings();
}

AnsiString TForm1::UserName() const { return Settings ? Settings->UserName : AnsiString(); }

std::optional<int> TForm1::FolderSharePort() const {
  if (Settings == nullptr) return std::nullopt;
  // A stored 0 is returned as a value, distinct from the nullopt of absent settings.
  return Settings->FolderSharePort;
}

void TForm1::PlayTimedSegments(TXK& runtime, int frames, TTimedSegmentRun& run) {
  Cover.TimedSegments.Start(runtime, frames, run);
}

bool TForm1::ShowRunFrame(const platform::TBitmap& frame) {
  // False tells the caller that there was no paper bitmap and the frame was not drawn.
  if (!PaperBmp) return false;
  PaperBmp->Canvas->Draw(0, 0, frame);
  View().PaperPaint();
  return true;
}

}  // namespace hlxk
