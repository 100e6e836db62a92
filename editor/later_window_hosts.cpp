// The main window's side of the narrow interfaces the later windows reach
// it through (editor/work_folders.h, open_document.h, page_pictures.h,
// main_display.h, paper_drawing.h, web_user.h, workspace_entry.h,
// lesson_host.h); the rest
// of them are the model's own methods.
#include "editor/main_window_model.h"
#include "editor/settings_file.h"

namespace hlxk {

using namespace hlxk::literals;

const platform::TBitmap* TForm1::PageBackground(int page) {
  PrepareBackground(page);
  return BackBmp.get();
}

void TForm1::MarkListedPage(int page) {
  Doc.CurPage = page;
  CurPageRow = PageListIndexOf(page);
}

void TForm1::RegroupPageList() {
  if (PageGroupMode) RebuildPageGroups();
}

void TForm1::SetSuitStyle(int speed, int low, int high) {
  SuitSpeed = speed;
  SuitStyleLow = low;
  SuitStyleHigh = high;
}

void TForm1::PickColour(int colour, bool border) {
  SetCurrentColour(colour);
  ApplyPickedColour(colour, border);
}

bool TForm1::InsertPicture(const QImage& picture, bool select) {
  HeldPicture = picture;
  return InsertHeldPicture(select);
}

AnsiString TForm1::WebUserId() const { return Settings != nullptr ? Settings->UserId : AnsiString(); }
AnsiString TForm1::WebUserName() const { return Settings != nullptr ? Settings->UserName : AnsiString(); }

// --- lessons
void TForm1::StopForLesson() {
  StopPlayback();
  Cover.StopTimedGraphRun();
}

void TForm1::UpdateForTutorial(const AnsiString& tutorial) {
  if (Settings != nullptr) {
    Settings->TeachDownFile = tutorial;
    Settings->WriteSettings();
  }
  ShowFloatMessage("系统开始自动升级...."_gbk);
  DownloadUpdateAndRestart();
}
// --- end of lessons

void TForm1::EnterVideoProgramming() {
  ProgramLanguage = "g";
  P10Click();
}

}  // namespace hlxk
