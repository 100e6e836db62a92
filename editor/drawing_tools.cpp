// The drawing tool buttons of TForm1: each arms the tool that creates an
// element of its kind at the next drag on the paper; the picture from the
// computer; showing the current layer alone.
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include "document/layer.h"
#include "document/page.h"
#include "editor/character_tool_services.h"
#include "editor/main_window_model.h"
#include "editor/page_services.h"
#include "editor/tutorial_services.h"
#include "foundation/file_helpers.h"
#include "foundation/text_helpers.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "shapes/picture_file_io.h"

namespace hlxk {

using namespace hlxk::literals;

bool TForm1::TutorialTakesButton(const char* button) {
  return TutorialServices().ButtonClick(button);
}

bool TForm1::AwaitTutorialTarget() const { return TutorialServices().WaitingForTarget(); }

// Shared by the tool buttons below. The selection is dropped before the panels are updated, so
// that they are built for the state without a selection. The spray tool gets cursor 117, and every
// other kind gets the cross.
void TForm1::ArmTool(int kind) {
  DrawArmed = true;
  ArmShapeKind(kind);
  PointToolState = 0;
  SetPaperCursor(kind == kToolSpray ? 117 : kCursorCross);
  DropSelection();
  UpdateSelectionPanels();
}

// The tutorial is asked first. When it takes the press, the tool stays as it was; the other
// buttons here keep to the same order.
void TForm1::SpeedButton15Click() {
  if (!TutorialTakesButton("SpeedButton15")) ArmTool(2);
}

void TForm1::SpeedButton13Click() {
  if (TutorialTakesButton("SpeedButton13")) return;
  // Points left over from an earlier use must not run into the new drawing, so the list is emptied
  // before this kind is armed. Kind 81 does the same.
  ToolPoints.Clear();
  ArmTool(0);
}

void TForm1::SpeedButton1Click() {
  if (TutorialTakesButton("SpeedButton1")) return;
  ToolPoints.Clear();
  ArmTool(81);
}

void TForm1::SpeedButton16Click() {
  if (!TutorialTakesButton("SpeedButton16")) ArmTool(4);
}

void TForm1::SpeedButton23Click() {
  if (!TutorialTakesButton("SpeedButton23")) ArmTool(5);
}

void TForm1::SpeedButton24Click() {
  if (!TutorialTakesButton("SpeedButton24")) ArmTool(6);
}

void TForm1::SpeedButton25Click() {
  if (!TutorialTakesButton("SpeedButton25")) ArmTool(7);
}

void TForm1::SpeedButton26Click() {
  if (!TutorialTakesButton("SpeedButton26")) ArmTool(8);
}

void TForm1::SpeedButton29Click() {
  if (TutorialTakesButton("SpeedButton29")) return;
  View().DecorationMenu();
}

namespace {

// The reference picture remembered by the tracing help: "__look_jpg.ini" in
// the program folder, written less than 10 days ago, naming a picture that
// exists.  Empty when none.
AnsiString RememberedReferencePicture(const AnsiString& program_folder) {
  const AnsiString ini = program_folder + "\\__look_jpg.ini";
  if (!platform::FileExists(ini)) return {};
  const QFileInfo info(platform::ModelToQPath(ini));
  // The limit is 864000 seconds, and an age of exactly that is already too old.
  if (info.lastModified().secsTo(QDateTime::currentDateTime()) >= 10LL * 24 * 3600) return {};
  // Trimming takes off a line end after the path, which would otherwise make the existence test
  // fail.
  const AnsiString path = Trim(FileToText(ini));
  return !path.empty() && platform::FileExists(path) ? path : AnsiString();
}

}  // namespace

// While no reference picture is shown, a remembered one is shown and ends the click. Otherwise the
// user chooses a file, the picture dialog may fit it, and PlacePicture puts HeldPicture on the
// page.
void TForm1::SpeedButton14Click() {
  if (TutorialTakesButton("SpeedButton14")) return;
  if (!ReferencePictureShown) {
    const AnsiString remembered = RememberedReferencePicture(ExeDir);
    if (!remembered.empty()) {
      QImage image;
      // A remembered file that exists but cannot be loaded is passed over, and the click goes on
      // to the file choice.
      if (image.load(platform::ModelToQPath(remembered))) {
        ShowReferencePictureButton();
        TutorialServices().ShowReferencePicture(image, false);
        return;
      }
    }
  }
  const AnsiString file = View().OpenPictureFile();
  if (file.empty()) return;
  TPictureChoice choice;
  const TPageServices::TPictureAnswer answer =
      PageServices().PictureDialog(file, choice, HeldPicture);
  if (answer == TPageServices::kPictureCancelled) return;
  // The dialog leaves the fitted picture in HeldPicture; without a dialog the
  // file itself is taken.
  if (answer == TPageServices::kNoPictureDialog) {
    QImage image;
    // Loading is tried only when PictureFileProblem reports nothing, so its more exact message
    // wins over the general "图片打不开".
    if (const AnsiString problem = PictureFileProblem(file); !problem.empty() ||
                                                            !image.load(platform::ModelToQPath(file))) {
      Messages.ShowFloatMessage(!problem.empty() ? problem : "图片打不开"_gbk);
      return;
    }
    // Converting gives HeldPicture one pixel layout, whatever format the file had.
    HeldPicture = image.convertToFormat(QImage::Format_ARGB32);
  }
  PlacePicture(choice.trace, choice.smallWindow);
}

AnsiString TForm1::PictureFileProblem(const AnsiString& file) { return picture_io::PictureFileProblem(file); }

void TForm1::PlacePicture(bool trace, bool small_window) {
  InsertHeldPicture(true);
  const AnsiString ini = ExeDir + "\\__look_jpg.ini";
  // With the remembered file gone, the next press of SpeedButton14 goes to the file choice instead
  // of bringing the old reference picture back.
  if (platform::FileExists(ini)) QFile::remove(platform::ModelToQPath(ini));
  TP* page = CurrentPage();
  if (trace) {
    if (page != nullptr && page->Current() != nullptr) {
      // The current layer is marked as the background picture before a layer is added, because
      // after that Current() means the new one. With three layers after AddLayer, CurrentLayer
      // becomes 2, so drawing goes on in the last layer and not in the marked one.
      page->Current()->bl_backbmp = true;
      page->AddLayer();
      page->CurrentLayer = page->LayerCount - 1;
      Doc.DocModified = true;
      RefreshLists();
      RenderPage();
    }
    // The small window choice has two meanings: with tracing it adds the head outline, without
    // tracing it shows HeldPicture as the reference picture.
    if (small_window) AddHeadOutline();
  } else if (small_window) {
    ShowReferencePictureButton();
    TutorialServices().ShowReferencePicture(HeldPicture, true);
  }
}

void TForm1::N_LayerClick() {
  if (TutorialTakesButton("SB_Layer")) return;
  N_Layer = !N_Layer;
  // The hint is set after the switch has flipped and names what the next press will do: with the
  // current layer shown alone it offers the merged display.
  LayerButtonHint = N_Layer ? "图层合并显示"_gbk : "只显示当前编辑图层"_gbk;
  RenderPage();
}

}  // namespace hlxk
