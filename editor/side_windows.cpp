// The main window's side-window buttons and the panels in its paper area
// that reopen those windows (PnScr, PnSuitView, PnJpg, Pn_Light_set).
#include "editor/character_tool_services.h"
#include "editor/main_window_model.h"
#include "editor/media_services.h"
#include "editor/side_panels.h"
#include "editor/tutorial_services.h"

namespace hlxk {

using namespace hlxk::literals;

// With a client height of 600 a panel of 26 x 18 gets top 580 and the place {2, 580, 28, 598}. In
// an area lower than the panel plus 2 pixels, top turns negative and the panel's upper part is cut
// off.
TRect BottomLeftPanelPlace(int clientHeight, int width, int height) {
  const int top = clientHeight - height - 2;
  return {2, top, 2 + width, top + height};
}

// With a client width of 800 a panel of 26 x 24 gets left 773 and the place {773, 1, 799, 25}.
TRect TopRightPanelPlace(int clientWidth, int width, int height) {
  const int left = clientWidth - width - 1;
  return {left, 1, left + width, 1 + height};
}

namespace {

// The panel sizes.
constexpr int kTracingPanelWidth = 26, kTracingPanelHeight = 18;
constexpr int kSuitPanelWidth = 22, kSuitPanelHeight = 40;
constexpr int kPicturePanelWidth = 26, kPicturePanelHeight = 24;

}  // namespace

// Place and visibility are set before the view is told, so it finds both up to date. The place
// follows from the client height at the moment of the call.
void TForm1::ShowTracingButton() {
  PnScr.place = BottomLeftPanelPlace(ScrollClientHeight, kTracingPanelWidth, kTracingPanelHeight);
  PnScr.visible = true;
  View().SidePanelsChanged();
}

// One button serves three states: a minimised window comes back, a visible one closes, and in any
// other state the window is shown.
void TForm1::SpeedButton78Click() {
  TMediaServices& media = MediaServices();
  switch (media.TracingWindowState()) {
    case TMediaServices::kTracingMinimised: media.RestoreTracingWindow(); break;
    case TMediaServices::kTracingVisible: media.CloseTracingWindow(); break;
    default: media.ShowTracingWindow(); break;
  }
}

void TForm1::ShowSuitViewButton(bool show) {
  if (show) {
    PnSuitView.place = BottomLeftPanelPlace(ScrollClientHeight, kSuitPanelWidth, kSuitPanelHeight);
    PnSuitView.visible = true;
    View().SidePanelsChanged();
    return;
  }
  // The view is told only if the panel was really showing, while the preview is closed in either
  // case, since it may be open without the panel.
  const bool was = PnSuitView.visible;
  PnSuitView.visible = false;
  if (was) View().SidePanelsChanged();
  CharacterToolServices().CloseSuitPreview();
}

void TForm1::SB_SuitViewClick() { CharacterToolServices().SuitPreviewClick(); }

void TForm1::ShowLightSetPanel() {
  ShowPanel(TElementPanel::kLightSet, true);
  View().SelectionPanelsChanged();
}

// The caller supplies the size here, unlike the panels above with their fixed sizes; the corner
// rule is the same.
TRect TForm1::LightSetPanelPlace(int width, int height) const {
  return BottomLeftPanelPlace(ScrollClientHeight, width, height);
}

void TForm1::ShowReferencePictureButton() {
  ReferencePictureShown = true;
  PnJpg.place = TopRightPanelPlace(ScrollClientWidth, kPicturePanelWidth, kPicturePanelHeight);
  PnJpg.visible = true;
  View().SidePanelsChanged();
}

void TForm1::SBJPGClick() {
  TutorialServices().ShowReferencePicture();
}

void TForm1::BN_PasteMouseDown(TMouseButton button) {
  // The tutorial is asked first; when it takes the button, neither the paste nor the reference
  // picture follows.
  if (TutorialTakesButton("BN_Paste")) return;
  if (button == TMouseButton::kLeft) {
    Clip_PasteClick();
    return;
  }
  // The window shows, and its button with it, with or without a bitmap.
  if (!TutorialServices().PasteReferencePicture()) return;
  ShowReferencePictureButton();
}

void TForm1::SB_HisClick() { View().ShowHistoryPopup(); }

void TForm1::SB_Edit_unitMouseDown(TMouseButton button) {
  if (button == TMouseButton::kLeft)
    CharacterToolServices().EditFigurePart();
  else
    View().PanelMenu("replace_unit_Menu", 0);
}

void TForm1::SpeedButton79Click() { CharacterToolServices().TurnFigure(1); }
void TForm1::SpeedButton82Click() { CharacterToolServices().TurnFigure(0); }
void TForm1::SpeedButton83Click() { CharacterToolServices().ChooseFigureSide(); }

void TForm1::SpeedButton84Click() {
  if (TutorialTakesButton("SpeedButton84")) return;
  PageSetClick();
  // Runs after the page settings, so that the paper area is laid out from the values they leave
  // behind.
  ScrollBox1Resize();
}

}  // namespace hlxk
