// The main window's side of the element panels: the panels' presses run
// on the form through TFormPanelTarget, and the figure panel's element
// copy and paste, the selected figure joint and part, the zoom ratio.
#include <cstdio>

#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/character_tool_services.h"
#include "editor/element_panel_commands.h"
#include "editor/main_window_model.h"
#include "editor/tutorial_services.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "foundation/work_files.h"
#include "shapes/figure/figure_services.h"
#include "shapes/shape.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// Binds the abstract panel target to the live form. It keeps no state besides the reference f_, so
// a query such as ToolMode() or CurColour() reads the form's value at the moment of the call, and
// a setter takes effect on the form at once. The form creates it in TForm1::PanelTarget and holds
// it in panelTarget_; it must not be used once the form is gone.
class TFormPanelTarget final : public TPanelCommandTarget {
 public:
  explicit TFormPanelTarget(TForm1& form) : f_(form) {}

  bool TutorialTakes(TElementPanel panel, const AnsiString& hint) override {
    // The tutorial key is the panel's catalogue name, a dot and the hint, for example
    // "PnZoom.50%". Renaming a panel or a hint in the catalogue therefore changes the key that the
    // tutorial services receive.
    return TutorialServices().ButtonClick(AnsiString(PanelLayout(panel).name) + "." + hint);
  }
  bool AwaitingTutorialTarget() override { return f_.AwaitTutorialTarget(); }
  void PushLayerUndo() override { f_.PushLayerUndo(); }
  void Route(const AnsiString& name, const AnsiString& args, int code) override {
    f_.RouteNamedCommand(name, args, code);
  }
  void PageCommand(const AnsiString& command) override { f_.PageCommand(command); }
  void Redraw() override { f_.RenderPage(); }
  void DropSelection() override { f_.DropSelection(); }
  void UpdatePanels() override { f_.UpdateSelectionPanels(); }
  AnsiString CommandAnswer() override { return f_.LastCommandAnswer; }
  void FloatMessage(const AnsiString& text) override { f_.Messages.ShowFloatMessage(text); }
  void FloatAtCursor(int dx, int dy, const AnsiString& text) override {
    f_.Messages.ShowFloatAtCursor(dx, dy, text);
  }
  void FootHint(const AnsiString& text) override { f_.Messages.ShowFootMessage(text); }
  int AskAngle(const AnsiString& prompt, int def) override { return f_.AskAngle(prompt, def); }
  void PopupMenu(const AnsiString& menu, int tag) override { f_.View().PanelMenu(menu, tag); }
  int ToolMode() override { return f_.ToolMode; }
  // The form and its document each hold a copy of the tool mode, and both are written here
  // together. ToolMode() reads only the form's copy, so setting one alone would let them drift
  // apart unnoticed.
  void SetToolMode(int mode) override { f_.ToolMode = f_.Doc.ToolMode = mode; }
  void DrawReplaceColourCursor() override { f_.ApplyToolCursor(); }
  int CurColour() override { return f_.CurColour; }
  int BorderColour() override { return f_.BorderColour; }
  bool RepairingFigure() override { return f_.Lens.RepairKind == kSkeletonFigureKind; }
  int SelectedFigureJoint() override { return f_.SelectedFigureJoint(); }
  void PressToggle(TElementPanel panel, int button) override { f_.ElementPanels.Press(panel, button); }
  void Run(TPanelOperation operation, int argument) override;

 private:
  void RepairRegion(int code);
  TForm1& f_;
};

// The argument matters only to the repair region, zoom ratio, put-down, dot and transparency
// cases; the others ignore it. The switch has no default, so an operation added to the enum does
// nothing until it gets a case here.
void TFormPanelTarget::Run(TPanelOperation operation, int argument) {
  using Op = TPanelOperation;
  switch (operation) {
    case Op::kFreeBendSwitch:
      f_.ToggleFreeBend();
      break;
    case Op::kBringToFront: f_.BringSelectionFront(); break;
    case Op::kSendToBack: f_.SendSelectionBack(); break;
    case Op::kCopyFigureElement: f_.CopyFigure(); break;
    case Op::kPasteFigureElement: f_.PasteFigureElement(); break;
    case Op::kMotionDemo: f_.MotionPreview.PlayRandom(false); break;
    case Op::kBrighten: f_.LightenStep(); break;
    case Op::kDarken: f_.DarkenStep(); break;
    case Op::kRepairRegion: RepairRegion(argument); break;
    // The two directions share one method: true steps to the previous element, false to the next.
    case Op::kRepairPrevious: f_.Lens.CycleLensSelection(true); break;
    case Op::kRepairNext: f_.Lens.CycleLensSelection(false); break;
    case Op::kRepairEdit: f_.EditLensDetail(); break;
    case Op::kShowZoomRatio: f_.ShowZoomRatio(); break;
    case Op::kZoomOriginal: f_.RestoreOriginalSize(); break;
    case Op::kZoomPreviousPage: f_.MatchPreviousPageSize(); break;
    case Op::kZoomNextPage: f_.MatchNextPageSize(); break;
    // The argument is a whole percent and the page wants a fraction: 30 becomes 0.3. The divisor
    // must stay a floating-point number, since 30 / 100 in integers would give 0.
    case Op::kZoomRatio: f_.ScalePageToFraction(argument / 100.0); break;
    // The four put-down switches only store a flag on the form. Any nonzero argument turns one on,
    // and nothing is redrawn here.
    case Op::kPutRandomSize: f_.PutRandomSize = argument != 0; break;
    case Op::kPutRandomAngle: f_.PutRandomAngle = argument != 0; break;
    case Op::kPutRandomLight: f_.PutRandomLight = argument != 0; break;
    case Op::kPutColourMelt: f_.PutColourMelt = argument != 0; break;
    case Op::kDotWidth: f_.DotWidth = argument; break;
    case Op::kDotSmoothEdges: f_.DotSmoothEdges = argument; break;
    case Op::kKeepTransparency: f_.LastTransparency = argument; break;
    case Op::kShowPersonPanel: f_.ShowCharacterPanel(); break;
    case Op::kTextureDialog: f_.ChooseTexture(); break;
    case Op::kTracePicture: f_.TracePictureToShapes(); break;
    case Op::kPictureTransparent: f_.Pictures.Png_trClick(); break;
    case Op::kPictureCut: f_.Png_CutClick(); break;
    case Op::kPictureCopy: f_.CopySelectionPicture(); break;
    case Op::kPictureSaveAs: f_.Pictures.Png_saveClick(); break;
    case Op::kAddLightLayer: f_.N_add_lightClick(); break;
    case Op::kAddDarkLayer: f_.N_add_darkClick(); break;
    case Op::kShowLightSetPanel: f_.ShowLightSetPanel(); break;
  }
}

// The repair panel's region operation on the lens rectangle (centre, half
// width and height); the page is refreshed when it changed anything.
void TFormPanelTarget::RepairRegion(int code) {
  const TDetailRepairLens& lens = f_.Lens;
  // Integer halves, so an odd size rounds down: RepairLeft 40 with RepairWidth 101 gives hw 50 and
  // a centre x of 90.
  const int hw = lens.RepairWidth / 2, hh = lens.RepairHeight / 2;
  if (f_.Lens.LensOperation(code, lens.RepairLeft + hw, hh, hw, lens.RepairTop + hh)) f_.RefreshPage();
}

}  // namespace

// Tells whether the text holds a shape: some line must begin with "U=" and some line must be
// exactly "UEnd". The two flags are set independently, so the order of the lines is not tested,
// and empty text gives false. PasteFigureElement uses this as its gate for clipboard text.
bool TForm1::HasShapeBlock(const AnsiString& text) {
  bool key = false, end = false;
  size_t start = 0;
  // The test is <= so that the last line is handled even without a newline after it. For a text of
  // 2 characters with no newline, stop becomes 2 and start then 3, which ends the loop.
  while (start <= text.size()) {
    size_t stop = text.find('\n', start);
    if (stop == AnsiString::npos) stop = text.size();
    AnsiString line = text.substr(start, stop - start);
    // Text with CR LF line ends leaves the CR on the line, and "UEnd" plus CR would fail the exact
    // comparison below.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Searching backwards from position 0 can match only at the start of the line, so this is a
    // prefix test.
    if (line.rfind("U=", 0) == 0) key = true;
    if (line == "UEnd") end = true;
    start = stop + 1;
  }
  return key && end;
}

TPanelCommandTarget& TForm1::PanelTarget() {
  // Created on the first use and reused for later presses.
  if (!panelTarget_) panelTarget_ = std::make_unique<TFormPanelTarget>(*this);
  return *panelTarget_;
}

void TForm1::ElementPanelClick(TElementPanel panel, int button) {
  // The hlxk:: prefix is needed: inside the member function the plain name finds TForm1's own
  // two-argument method, which hides the free function. The down and move handlers below need it
  // for the same reason.
  hlxk::ElementPanelClick(PanelTarget(), panel, button);
}

void TForm1::ElementPanelDown(TElementPanel panel, int button, TMouseButton mouse) {
  hlxk::ElementPanelDown(PanelTarget(), panel, button, mouse);
}

void TForm1::ElementPanelMove(TElementPanel panel, int button) {
  hlxk::ElementPanelMove(PanelTarget(), panel, button);
}

void TForm1::LinePartNameChange(const AnsiString& text) {
  ShapePartNameChanged(PanelTarget(), text);
}

void TForm1::GroupPartNameChange(const AnsiString& text) {
  GroupPartNameChanged(PanelTarget(), text);
}

// --- The figure's selected joint and part ------------------------------------------------------

int TForm1::SelectedFigureJoint() {
  // Besides returning the joint, this method leaves the selected group's index in SelGroupIndex,
  // which SelectedFigurePartName reads. The reset comes first so that a missing page or layer
  // cannot leave an older index behind.
  SelGroupIndex = -1;
  TP* page = CurrentPage();
  TL* layer = page != nullptr ? page->Current() : nullptr;
  if (layer == nullptr) return -1;
  SelGroupIndex = layer->FirstSelectedGroup(true);
  if (SelGroupIndex < 0) return -1;
  const TG* group = layer->Group(SelGroupIndex);
  // The first selected unit of the group decides. Its kind is not tested here, whereas
  // SelectedFigurePartName returns a name only for a skeleton figure.
  const int unit = group->FirstSelectedUnit();
  if (unit < 0) return -1;
  return group->Unit(unit)->SelectedJoint();
}

AnsiString TForm1::SelectedFigurePartName() {
  TP* page = CurrentPage();
  TL* layer = page != nullptr ? page->Current() : nullptr;
  // SelGroupIndex was stored by an earlier call, and the layer may have changed or lost groups
  // since then. An index outside the current layer gives an empty name instead of reaching
  // Group().
  if (layer == nullptr || SelGroupIndex < 0 || SelGroupIndex >= layer->GroupCount) return {};
  const TG* group = layer->Group(SelGroupIndex);
  const int unit = group->FirstSelectedUnit();
  if (unit < 0) return {};
  TU* figure = group->Unit(unit);
  // An empty result tells PasteFigureElement that there is no named part to replace, so it then
  // works on the joint.
  return figure->Shape == kSkeletonFigureKind ? figure->SelectedPartNameAutoAdd() : AnsiString{};
}

void TForm1::PasteFigureElement() {
  const AnsiString text = ClipboardText();
  // Tested before anything is touched: a clipboard without a shape leaves the page, the undo list
  // and the screen as they were.
  if (!HasShapeBlock(text)) return;
  TP* page = CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  if (ToolMode == kToolDetailRepair) {
    // No dialog follows in this mode, so the undo step can be taken right away, still ahead of the
    // change.
    PushLayerUndo();
    // The joint must be asked for before the name, because this call sets the SelGroupIndex that
    // the name lookup uses. Swapped, the name would come from the previously stored group.
    const int joint = SelectedFigureJoint();
    const AnsiString name = SelectedFigurePartName();
    // With a part name the clipboard text replaces that part of the figure's face; without one it
    // replaces the bone parts at the joint.
    if (!name.empty()) {
      TFacePartRequest request;
      request.joint = joint;
      request.size_class = -1;
      request.text = text;
      request.part_name = name;
      request.option = -1;
      if (TL* layer = page->Current()) layer->SetFigureFacePart(request);
    } else {
      if (TL* layer = page->Current()) layer->ReplaceFigureBoneParts(joint, text, false, false);
    }
  } else {
    // The part chooser "复制到" of the character tools decides where.
    const int joint = SelectedFigureJoint();
    // The choice goes in filled with the current selection and comes back with the user's answer.
    // From here on its joint counts, not the local one, which is only the starting proposal.
    TFigurePartChoice choice;
    choice.joint = joint;
    choice.partName = SelectedFigurePartName();
    choice.colour = UiColour;
    // Cancelling returns before PushLayerUndo, so it leaves no undo step behind.
    if (!CharacterToolServices().ChooseFigurePart(choice)) return;
    PushLayerUndo();
    // Adding on top is tested first and ignores the face part. Otherwise a face part is replaced
    // only for joint 20 with a facePart of at least 1: joint 20 with facePart 3 goes to the last
    // branch, while joint 20 with 0, or joint 5 with any value, replaces bone parts.
    if (choice.addOnTop) {
      if (TL* layer = page->Current()) layer->AddBonePartText(choice.joint, text, {});
    } else if (choice.joint != 20 || choice.facePart < 1) {
      if (TL* layer = page->Current())
        layer->ReplaceFigureBoneParts(choice.joint, text, false, false);
    } else {
      TFacePartRequest request;
      request.joint = choice.joint;
      request.size_class = -1;
      request.text = text;
      // The chooser answers with a number but the request wants a key text. The branch condition
      // guarantees that the code is 1 or more here.
      request.part_name = FacePartKeyByCode(choice.facePart);
      request.option = -1;
      if (TL* layer = page->Current()) layer->SetFigureFacePart(request);
    }
  }
  // The cache has to be dropped before the drawing, otherwise RenderPage could show the page as it
  // was before the paste.
  InvalidatePageCache();
  RenderPage();
}

void TForm1::ShowZoomRatio() {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  // Fifteen significant digits with sign, point and exponent take at most 22 characters, so 32 is
  // enough. The format drops trailing zeros and binary noise: 0.3 shows as 0.3, and 1 as 1.
  char ratio[32];
  std::snprintf(ratio, sizeof ratio, "%.15g", page->ZoomRatio());
  Messages.ShowFloatMessage("当前缩放比例："_gbk + ratio);
}

}  // namespace hlxk
