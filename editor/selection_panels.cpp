// Which tool panels, buttons and fields fit the current page's selection:
// TForm1::UpdateSelectionPanels recomputes them after every change of the
// selection, the tool mode or the clipboard; the window shows what the
// fields say (TMainWindowView::SelectionPanelsChanged).
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/block_editor_services.h"
#include "editor/main_window_model.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "shapes/symbol_drawing.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

using P = TElementPanel;

// Kinds of the single selected shape and the panels they show.
bool IsAreaKind(int kind) { return kind == 0 || kind == 2 || kind == 200 || kind == 201; }
bool IsDotKind(int kind) { return (kind >= 5 && kind <= 8) || kind == 15 || kind == 16; }

// The flags are collected here before any panel is touched, so a later step of
// UpdateSelectionPanels, such as the one for the tool mode, can still withdraw a panel that an
// earlier step asked for.
struct TPanelFlags {
  bool light = false, line = false, pattern = false, leaf = false, picture = false,
       figure = false, face = false, dots = false, text = false, groupName = false,
       group = false, zoom = false, multi = false, getPut = false, dot = false;
};

}  // namespace

// Asks the current layer of the current page. The answer is also empty when there is no page or no
// layer, so callers take an empty text as "nothing to show".
AnsiString TForm1::PageQuery(const AnsiString& name) {
  TP* page = CurrentPage();
  if (page == nullptr) return {};
  page->ParseRawText();
  TL* layer = page->Current();
  return layer != nullptr ? layer->QueryCommand(Doc.SideStream(), name) : AnsiString{};
}

void TForm1::ShowPanel(TElementPanel panel, bool show) { ElementPanels.Show(panel, show); }

// UpdateSelectionPanels comes through here on each full pass, so a hand-shape trial ends as soon
// as the selection no longer asks for the figure panel.
void TForm1::ShowSkeletonPanel(bool show) {
  ShowPanel(P::kSkeleton, show);
  SkeletonPanelVisible = show;
  // The person panel goes with it; hiding it ends a hand-shape trial.
  if (show) {
    ShowCharacterPanel();
  } else {
    CharacterPanelVisible = false;
    HandTrialMode = 0;
  }
}

// Each time the panel is shown, the button whose tag equals DotWidth is pressed again. When none
// of the ten tags matches, no button is pressed here.
void TForm1::ShowDotPanel(bool show) {
  ShowPanel(P::kDot, show);
  if (!show) return;
  for (int k = 0; k < 10; ++k)
    if (PanelButtonTag(P::kDot, k) == DotWidth) ElementPanels.Press(P::kDot, k);
}

void TForm1::ShowGroupNamePanel(bool show, const AnsiString& name) {
  ElementPanels.groupNameShown = show;
  ElementPanels.groupName = name;
}

void TForm1::EnableElementButtons(bool enable) { SelectionState.ElementButtonsEnabled = enable; }

void TForm1::HideFigurePanels() {
  for (P p : {P::kSkeleton, P::kFace, P::kLight, P::kLine, P::kPicture, P::kLeaf})
    ShowPanel(p, false);
  // The loop has already hidden the skeleton panel itself; this call is needed for the person
  // panel and the hand-shape trial, which ShowPanel leaves alone.
  ShowSkeletonPanel(false);
  View().SelectionPanelsChanged();
}

// Does not tell the window: the caller sends SelectionPanelsChanged once its own fields are set,
// unlike HideFigurePanels, which sends it itself.
void TForm1::HideElementPanels() {
  EnableElementButtons(false);
  RefreshSelectionFields();
  // The dot and zoom panels belong to a tool rather than to a selection, so here they follow the
  // tool mode instead of being hidden.
  ShowDotPanel(ToolMode == kToolPointEntry);
  ShowPanel(P::kZoom, ToolMode == kToolZoom);
  ShowSkeletonPanel(false);
  for (P p : {P::kFace, P::kLine1, P::kLight, P::kLine, P::kPicture, P::kLeaf, P::kLightDot,
              P::kMultiSelect, P::kGroup})
    ShowPanel(p, false);
  ElementPanels.lightPartName.clear();
  ElementPanels.linePartName.clear();
  ElementPanels.groupPartName.clear();
  ElementPanels.textShown = TextPanelShown = false;
  ShowGroupNamePanel(false, {});
}

// The text panel takes the selected text and its font (its controls are
// the text settings of new texts too).
void TForm1::ShowSelectedTextProperties() {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  TL* layer = page->Current();
  SelectionState.SelectedTextShown = layer != nullptr ? layer->SelectedTextBoxText() : AnsiString{};
  const AnsiString name = PageQuery("FontName");
  // An empty answer keeps the font chosen before, since these fields also serve the next new text;
  // the size below is guarded in the same way.
  if (!name.empty()) TextFontName = name;
  const AnsiString size = PageQuery("FontSize");
  if (!size.empty()) TextFontSize = TextToInt(size);
  // These four are set whatever the answer: anything but "1", an empty answer included, turns them
  // off.
  TextShade = PageQuery("FontShade") == "1";
  TextVertical = PageQuery("FontV") == "1";
  TextHollow = PageQuery("FontHollow") == "1";
  TextFontStyle = PageQuery("FontStyle") == "1";
}

void TForm1::RefreshSelectionFields() { ShowSelectionState(PageQuery("GetRect")); }

// bounds is the text "x,y,width,height", or empty when there is nothing to measure. Besides the
// position boxes this sets the paste, merge and split buttons and takes over the colours of a
// single selected shape.
void TForm1::ShowSelectionState(const AnsiString& bounds) {
  const bool text = !ClipboardText().empty();
  SelectionState.PasteButtonEnabled = text || ClipboardHasPicture() || !ClipboardFiles(false).empty();
  SelectionState.GroupPasteEnabled = text;
  TP* page = CurrentPage();
  bool colours_taken = false;
  int border = 0, fill = 0;
  if (page != nullptr) {
    page->ParseRawText();
    TL* layer = page->Current();
    // Groups holding a selection; among them those selected whole or by
    // their shapes (not in point editing).
    int holding = 0;
    const TU* first = nullptr;
    SelectionState.SplitButtonEnabled = false;
    SelectionState.SplitButtonTag = 0;
    bool styled = false;
    for (int i = 0; layer != nullptr && i < layer->GroupCount; ++i) {
      TG* g = layer->Group(i);
      if (g->Deleted || g->G_select <= 0) continue;
      ++holding;
      // A group in point editing has already been counted for the merge button, but it offers
      // nothing to split and gives no colours.
      if (g->G_select > 2) continue;
      if (g->G_select == 1 && g->LiveUnitCount() > 1) SelectionState.SplitButtonEnabled = true;
      for (int k = 0; k < g->UnitCount; ++k) {
        const TU* u = g->Unit(k);
        if (u->deleted) continue;
        if (u->Ustyle == 1) styled = true;
        // In a group selected whole, the first shape not deleted will do; otherwise the shape must
        // be selected itself. Only the first one found over all groups is kept.
        if (first == nullptr && (g->G_select == 1 || u->select > 0)) first = u;
      }
    }
    SelectionState.MergeButtonEnabled = holding >= 2;
    // Splitting a group comes first and leaves the tag 0. Tag 1 is used only when no group can be
    // split: a lone group with one live shape of Ustyle 1 enables the button with tag 1.
    if (!SelectionState.SplitButtonEnabled && styled) {
      SelectionState.SplitButtonEnabled = true;
      SelectionState.SplitButtonTag = 1;
    }
    if (layer != nullptr && layer->SelectedShapeCount() == 1 && first != nullptr) {
      // A shape without a pen has no border colour of its own, so its fill colour serves for both.
      border = first->PenWidth > 0 ? first->PenColor : first->BrushColor;
      fill = first->BrushColor;
      colours_taken = true;
    }
  }
  // x, y, width and height; the fourth field takes the rest.
  AnsiString rest = bounds;
  // "10,20,300,40" gives "10", "20" and "300" here and leaves "40" for the last box. When the
  // commas run out the rest becomes empty, so an empty bounds clears all four boxes.
  for (int i = 0; i < 3; ++i) {
    const size_t comma = rest.find(',');
    SelectionState.PositionFields[static_cast<size_t>(i)] = rest.substr(0, comma);
    rest = comma == AnsiString::npos ? AnsiString{} : rest.substr(comma + 1);
  }
  SelectionState.PositionFields[3] = rest;
  View().ShowSelectionRect();
  if (colours_taken) {
    BorderColour = border;
    SetCurrentColour(fill);
    Mixer.UpdateMixerColour(fill);
  }
}

// Works in three stages: early returns for the repair tools, free bending and an empty selection;
// then flags gathered from the kind of the selected shape and the names of its group; then the
// flags corrected for the tool mode and applied together. Except in free bending, each path ends
// with SelectionPanelsChanged.
void TForm1::UpdateSelectionPanels() {
  // 1. The repair tools keep their own panel.
  if (ToolMode == kToolDetailRepair) {
    SelectionState.ArcButtonEnabled = false;
    ShowPanel(P::kRepair, true);
    View().SelectionPanelsChanged();
    return;
  }
  // Free bending leaves the panels and the state exactly as they were, and the window is not told.
  if (ToolMode == kToolFreeBend) return;
  TP* page = CurrentPage();
  if (page != nullptr) page->ParseRawText();
  TL* layer = page != nullptr ? page->Current() : nullptr;
  const int n = SelectedCount();
  if (n == 0) {
    // 8. Nothing selected.
    HideElementPanels();
    SelectionState.ArcButtonEnabled = false;
    // Unlock and unhide are offered only while nothing is selected; the path for a selection
    // switches both off.
    SelectionState.UnlockButtonShown = page != nullptr && page->CurrentLayerHasLocked();
    SelectionState.UnhideButtonShown = page != nullptr && page->CurrentLayerHasHidden();
    View().SelectionPanelsChanged();
    return;
  }
  // 3. to 5.
  TPanelFlags f;
  f.multi = n > 1;
  EnableElementButtons(true);
  SelectionState.UnlockButtonShown = SelectionState.UnhideButtonShown = false;
  const int kind = layer != nullptr ? layer->SelectedShapeKind() : -1;
  SelectionState.LastSelectedKind = kind;
  SelectionState.ArcButtonEnabled = CanToggleCorners();
  SelectionState.RubberButtonEnabled = layer != nullptr && layer->SelectedShapeMode() == 2;
  AnsiString part_name, group_name;
  if (ToolMode == kToolPointEntry) {
    f.dot = true;
  } else {
    if (IsAreaKind(kind)) {
      // The name goes to either the light or the line panel. The kinds behind the two flags never
      // overlap, so one variable is enough.
      part_name = PageQuery("getKUName");
      f.light = true;
    }
    if (kind == 77) f.pattern = true;
    if (kind == 81) {
      part_name = PageQuery("getKUName");
      f.line = true;
    }
    if (kind == 78) f.leaf = true;
    if (kind == 3) f.picture = true;
    if (kind == kSkeletonFigureKind) f.figure = true;
    if (IsDotKind(kind)) f.dots = true;
    if (kind == 4 || kind == 3000) {
      f.text = true;
      ElementPanels.textBoxEnabled = true;
      ShowSelectedTextProperties();
    } else if (kind == 3100) {
      if (!SelectionState.RightPanelVisible) {
        SelectionState.SelectedTextShown.clear();
        ElementPanels.textBoxEnabled = false;
        f.text = true;
      }
    } else if (kind == -1 && (layer == nullptr || !layer->HasSelection())) {
      // Kind -1 alone does not mean an empty selection. With a selection in the layer it goes on
      // to the group name below; only without one does the footer show the time of the last
      // rendering.
      Messages.ShowFootMessage("<速度"_gbk + IntToText(RenderMs) + "毫秒>"_gbk);
    } else {
      // Reached by all kinds without a text panel, areas and pictures too, so a shape can have its
      // own panel and a group name at once.
      const AnsiString name = PageQuery("Get_GName");
      SelectionState.LastFaceName.clear();
      if (IsFaceName(name)) {
        // A face name opens the face panel and is not passed on as a group name, so group_name
        // stays empty.
        SelectionState.LastFaceName = "face";
        f.face = true;
      } else {
        group_name = name;
        f.groupName = !name.empty() || !PageQuery("Edit_GName").empty();
      }
    }
    // Skipped in point entry, where the position boxes and the paste, merge and split buttons keep
    // their last state.
    RefreshSelectionFields();
    if (ToolMode == kToolZoom) {
      f.figure = f.leaf = f.picture = f.pattern = f.face = f.light = false;
    }
  }
  // 7. Finishing.
  if (ToolMode == kToolDropHeld) {
    // While a held element is being dropped, only these two flags survive the reset; the get/put
    // panel replaces the others.
    const bool dots = f.dots, multi = f.multi;
    f = TPanelFlags{};
    f.getPut = true;
    f.dots = dots;
    f.multi = multi;
  } else {
    // A figure or an area shows its own panel instead of the group panel. In zoom mode both flags
    // are already cleared, so a named area does get the group panel there.
    f.group = f.groupName && !f.figure && !f.light;
  }
  if (BlockEditorServices().EditorShowing()) f.figure = false;
  // Comes after f.group is decided on purpose: several units bring up the name box, possibly with
  // an empty name, but not the group panel.
  if (!f.groupName && TextToInt(PageQuery("U_Count")) > 1) f.groupName = true;
  AnsiString group_part_name;
  if (f.group) group_part_name = PageQuery("getKUName_G");
  ShowDotPanel(f.dot);
  ShowSkeletonPanel(f.figure);
  ShowPanel(P::kFace, f.face);
  ShowPanel(P::kLine1, f.line);
  ElementPanels.linePartName = f.line ? part_name : AnsiString{};
  ShowPanel(P::kLight, f.light);
  ElementPanels.lightPartName = f.light ? part_name : AnsiString{};
  ShowPanel(P::kLine, f.pattern);
  ShowPanel(P::kPicture, f.picture);
  ShowPanel(P::kLeaf, f.leaf);
  ShowPanel(P::kZoom, false);  // hidden while something is selected
  ShowPanel(P::kGroup, f.group);
  ElementPanels.groupPartName = group_part_name;
  ShowGroupNamePanel(f.groupName, group_name);
  SelectionState.LastGroupName = group_name;
  ShowPanel(P::kRepair, false);
  ElementPanels.textShown = TextPanelShown = f.text;
  ShowPanel(P::kGetPut, f.getPut);
  ShowPanel(P::kLightDot, f.dots);
  ShowPanel(P::kMultiSelect, f.multi);
  ShowPanel(P::kLightSet, false);
  // An enabled footer timer keeps running.
  if (!Messages.PnFootHint.caption.empty() && !Messages.Timer_FootHint.Enabled)
    Messages.Timer_FootHint.Start();
  View().SelectionPanelsChanged();
}

void TForm1::SkeletonSelectMenuClick(int joint) {
  RouteNamedCommand("skeleton_select_one", IntToText(joint), 0);
}

void TForm1::M_ShowXYClick() {
  PageCommand("show_xy");
  RenderPage();
}

}  // namespace hlxk
