// A double click on the paper: handed to a running program that listens
// for mouse events, then the quick way into the editor that fits the
// selection (a picked corner becomes an arc, a face group opens in the face
// drawing dialog, an area toggles between flat and wire-frame display).
// Also the paper's click for the running programs.
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/main_window_model.h"
#include "editor/program_event_router.h"
#include "foundation/text_helpers.h"
#include "shapes/symbol_drawing.h"

namespace hlxk {

using namespace hlxk::literals;

void TForm1::PaperDblClick(TMouseButton button, TShiftState shift, int x, int y) {
  PaperDoubleClick();
  // The second press of the double click, unless a dialog took it.
  if (SkipNextPaperDown) {
    SkipNextPaperDown = false;
    return;
  }
  shift.dbl = true;
  PaperMouseDown(button, shift, x, y);
}

void TForm1::PaperDoubleClick() {
  if (AwaitTutorialTarget()) return;
  RouteProgramDblClick(runContext_, DownX, DownY);
  if (ToolMode == kToolColourSucker) {
    ToolMode = Doc.ToolMode = kToolSelect;
    SetPaperCursor(kCursorDefault);
    ShowPanel(TElementPanel::kZoom, false);
  }
  MouseIsDown = Dragged = false;
  TP* page = CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  if (SelectionState.ArcButtonEnabled) {
    RouteNamedCommand("act_light", "Modi_to_Arc", 0);
    RenderPage();
    return;
  }
  const AnsiString name = PageQuery("Get_GName");
  if (EqualsNoCase(name, "JPG_File")) {
    SkipNextPaperDown = true;
    ChooseGroupPicture();
    MouseIsDown = Dragged = false;
  } else if (IsFaceName(name)) {
    AnsiString text = PageQuery("Get_G_toText");
    SkipNextPaperDown = true;
    if (OpenFaceEditor("Face", text, 0)) ReplaceGroupKeepBox(text);
    MouseIsDown = Dragged = false;
  } else if (ElementPanels.Shown(TElementPanel::kLight)) {
    RouteNamedCommand("act_light", "平面与线框"_gbk, 0);
  }
}

void TForm1::ChooseGroupPicture() {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  const AnsiString file = View().OpenPictureFile();
  TL* layer = page->Current();
  if (file.empty() || layer == nullptr || layer->Group(layer->CurrentGroup) == nullptr) return;
  // The picture is only looked at: the page is drawn again.
  InvalidatePageCache();
  RenderPage();
}

void TForm1::ReplaceGroupKeepBox(const AnsiString& text) {
  TP* page = CurrentPage();
  TL* layer = page != nullptr ? page->Current() : nullptr;
  TG* g = layer != nullptr && layer->CurrentGroup >= 0 && layer->CurrentGroup < layer->GroupCount
              ? layer->Group(layer->CurrentGroup)
              : nullptr;
  if (g == nullptr) return;
  PushLayerUndo();
  g->UpdateBox();
  const double left = g->BoxX, top = g->BoxY, width = g->BoxW, height = g->BoxH;
  g->ReplaceFromText(text);
  g->SetBox(left, top, width, height);
  Doc.DocModified = true;
  InvalidatePageCache();
  RenderPage();
}

void TForm1::PaperClick() {
  if (AwaitTutorialTarget()) return;
  RouteProgramClick(runContext_, LastX, LastY);
}

}  // namespace hlxk
