// The main window's commands on the selected elements: text properties of
// the selected text, merging and splitting groups, flips and the typed
// geometry of the coordinate boxes, the stacking order, locking, unhiding,
// similar and random selection, round corners and the drag-stretch switch.
// Each acts on the current page's current layer; a command that changes the
// page pushes its undo step first, so that Undo brings the work back.
#include <algorithm>
#include <cmath>
#include <vector>

#include "document/document_file.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/block_editor_services.h"
#include "editor/figure_page_checks.h"
#include "editor/main_display.h"
#include "editor/main_window_model.h"
#include "editor/open_document.h"
#include "editor/text_properties.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/clock.h"
#include "platform/ui_services.h"
#include "shapes/shape.h"
#include "shapes/shape_kinds.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// A page may still hold raw text that has not been made into layers and groups, so it is parsed
// before the layer is taken. Null means no page or no current layer, and callers must test for it.
TL* CurrentLayerOf(TP* page) {
  if (page == nullptr) return nullptr;
  page->ParseRawText();
  return page->Current();
}

TL* CurrentLayerOf(TForm1& form) { return CurrentLayerOf(form.CurrentPage()); }

// Deleted groups keep their place in the layer's list and are only flagged, so a loop up to
// GroupCount has to skip them by this test.
bool LiveGroup(const TG& g) { return !g.Deleted; }

// After a command that changed the current page: its picture is stale, the
// page is drawn again, the panels follow the selection.
void ShowChangedPage(TForm1& form, bool panels = true) {
  // The cached picture is dropped before drawing, since otherwise the draw could show the page as
  // it was before the command.
  form.InvalidatePageCache();
  form.RenderPage();
  if (panels) form.UpdateSelectionPanels();
}

}  // namespace

// --- Text properties ------------------------------------------------------------------------

TP* TTextProperties::CurrentPage() const { return document_.Document().Current(); }

bool TTextProperties::SetTextProperty(const AnsiString& property, const AnsiString& value) {
  TP* page = CurrentPage();
  if (page == nullptr) return false;
  document_.Document().DocModified = true;
  // The undo step is taken before the layer is touched, so it holds the old value. The answer is
  // false without a layer, or else whatever the layer says, and several callers redraw only on
  // true.
  host_.PushLayerUndo();
  TL* layer = page->Current();
  return layer != nullptr &&
         layer->SetTextProperty(document_.Document().SideStream(), property, value);
}

AnsiString TTextProperties::SelectedText() {
  TP* page = CurrentPage();
  if (page == nullptr) return {};
  page->ParseRawText();
  TL* layer = page->Current();
  return layer != nullptr ? layer->SelectedTextBoxText() : AnsiString{};
}

// Finds the one selected text, text frame or symbol box on the current layer, and answers null
// when there is none or more than one. The pointer leads into the layer's own groups, so it should
// not be kept across commands that rebuild them.
const TU* TTextProperties::SelectedTextShape() {
  TL* layer = CurrentLayerOf(CurrentPage());
  if (layer == nullptr) return nullptr;
  const TU* found = nullptr;
  for (int i = 0; i < layer->GroupCount; ++i) {
    const TG& g = *layer->Group(i);
    if (!LiveGroup(g) || g.G_select <= 0) continue;
    for (int k = 0; k < g.UnitCount; ++k) {
      const TU& u = *g.Unit(k);
      if (u.deleted || (u.Shape != TShapeKind::kText && u.Shape != TShapeKind::kTextFrame &&
                        u.Shape != TShapeKind::kSymbolBox))
        continue;
      // G_select 1 means the whole group is selected, so each of its text shapes counts. With any
      // other positive value, a shape counts only when it is selected itself.
      if (g.G_select != 1 && u.select <= 0) continue;
      // A second match makes the choice ambiguous, so the search ends at once. A whole selected
      // group with two text shapes therefore answers null.
      if (found != nullptr) return nullptr;
      found = &u;
    }
  }
  return found;
}

int TForm1::SelectedShapeKind() {
  TP* page = CurrentPage();
  TL* layer = page != nullptr ? page->Current() : nullptr;
  // -1 stands for no page or no current layer.
  return layer != nullptr ? layer->SelectedShapeKind() : -1;
}

int TForm1::SelectedShapeMode() {
  TP* page = CurrentPage();
  TL* layer = page != nullptr ? page->Current() : nullptr;
  return layer != nullptr ? layer->SelectedShapeMode() : -1;
}

// Steps the size in the box and returns the text the box should show next. With step -1, "3" gives
// "2", while "2" comes back as it was given and nothing is sent to the layer.
AnsiString TTextProperties::FontSizeStep(const AnsiString& size_text, int step) {
  const int n = TextToInt(Trim(size_text));
  // Smaller stops at 2; larger has no limit.
  if (step < 0 && n <= 2) return size_text;
  const AnsiString next = IntToText(n + step);
  // The new size is remembered whether or not a selected text takes it; only the redraw depends on
  // that.
  choices_.fontSize = n + step;
  if (SetTextProperty("FontSize", next)) display_.RenderPage();
  return next;
}

void TTextProperties::FontNameListChange(const AnsiString& name) {
  // The choice is stored first, so it stays even when SetTextProperty answers false.
  choices_.fontName = name;
  if (SetTextProperty("FontName", name)) display_.RenderPage();
}

void TTextProperties::FontSizeChange(const AnsiString& text) {
  choices_.fontSize = TextToInt(Trim(text));
  if (SetTextProperty("FontSize", text)) display_.RenderPage();
}

void TTextProperties::EdTxtChange(const AnsiString& text) {
  if (SetTextProperty("txt", text)) display_.RenderPage();
}

namespace {

// Shared by the shade, vertical and style switches. The caller's field in choices_ is passed by
// reference and follows the button, the property goes out as "1" or "0", and the page is drawn
// again whatever SetTextProperty answers.
void TextSwitch(TTextProperties& text, TMainDisplay& display, bool& remembered,
                const char* property, bool on) {
  remembered = on;
  text.SetTextProperty(property, on ? "1" : "0");
  display.RenderPage();
}

}  // namespace

void TTextProperties::FontShadeClick(bool on) { TextSwitch(*this, display_, choices_.shade, "FontShade", on); }
void TTextProperties::FontVClick(bool on) { TextSwitch(*this, display_, choices_.vertical, "FontV", on); }
void TTextProperties::FontStyleClick(bool on) { TextSwitch(*this, display_, choices_.fontStyle, "FontStyle", on); }

void TTextProperties::ShadeDistanceStep(bool farther) {
  // The direction lies in the property name; the value is "1" both ways.
  SetTextProperty(farther ? "FontShadeW2" : "FontShadeW1", "1");
  display_.RenderPage();
}

// Gives the text panel a top that keeps it off the selection, comparing vertical ranges only. A
// panel that does not meet the selection stays where it is; ranges that just touch count as
// meeting.
int TTextProperties::TextPanelTopFor(int panel_top, int panel_height, int selection_top,
                            int selection_height, int screen_height) {
  const int y = selection_top, h = selection_height;
  if (!(panel_top + panel_height >= y && y + h >= panel_top)) return panel_top;
  // A selection starting in the upper half of the screen gets the panel below it, any other gets
  // it above. On a screen 1000 high, a selection at 250 with height 50 puts an overlapping panel
  // at 310; one at 700 puts a panel of height 200 at 480.
  return y < screen_height / 2 ? y + h + 10 : y - panel_height - 20;
}

// --- Merge, split, flips, typed geometry ---------------------------------------------------------

void TForm1::SB_MergerClick() {
  if (TutorialTakesButton("SB_Merger")) return;
  TP* page = CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  // The groups are rebuilt from their text: a layer snapshot first.
  PushLayerUndo();
  AnsiString units;
  if (TL* current = page->Current()) {
    // The order matters: ellipses are converted before the text is taken, so the text holds their
    // converted form, and the text is taken before the deletion, which removes the shapes it is
    // read from.
    current->ConvertSelectedEllipses();
    units = current->SelectedUnitsAllText();
    // The merged group names the same pictures: the side file keeps them.
    current->DeleteSelection(nullptr);
  }
  // The shapes of all selected groups are joined inside a single G ... GEnd pair, which is what
  // makes them one group. With no text nothing is added, so no empty group appears.
  if (!units.empty()) page->AddMaterial("G\r\n" + units + "GEnd\r\n", 0, 0, true);
  InvalidatePageCache();
  // The group is found by its selection mark, so its place must be read before DropSelection
  // clears the marks. Afterwards it alone is selected, as a whole.
  const auto [layer, group] = page->FirstSelectedGroup();
  if (layer < 0 || group < 0) return;
  DropSelection();
  page->Layer(layer)->Group(group)->G_select = 1;
  RenderPage();
  UpdateSelectionPanels();
}

// Splits the selection in one of two ways, chosen by SplitButtonTag: with 1 the groups stay and
// their shapes become selectable one by one, otherwise the groups are replaced by new ones made
// from the layer's split text.
void TForm1::SB_SplitterClick() {
  if (TutorialTakesButton("SB_Splitter")) return;
  TP* page = CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  TL* layer = page->Current();
  if (layer == nullptr) return;
  PushLayerUndo();
  if (SelectionState.SplitButtonTag == 1) {
    // One-piece shapes: the style is cleared and every shape is selected.
    for (int i = 0; i < layer->GroupCount; ++i) {
      TG& g = *layer->Group(i);
      if (!LiveGroup(g) || g.G_select <= 0) continue;
      for (int k = 0; k < g.UnitCount; ++k) {
        TU& u = *g.Unit(k);
        if (u.deleted) continue;
        u.Ustyle = 0;
        u.select = 1;
      }
      // The value 2 leaves the choice to each shape's own select mark, which was just set, where 1
      // would mean the group as a whole.
      g.G_select = 2;
    }
  } else {
    // The text is taken while the old groups still exist, because they are deleted before it is
    // added back. An empty text returns before that, so the page keeps its groups; only a shadow
    // gets a message.
    const TBreakApartText split = layer->SplitText();
    const AnsiString& text = split.text;
    if (text.empty()) {
      if (split.shadow)
        platform::Ui().ShowMessage("投影不可打散！"_gbk, "提示"_gbk, platform::kMsgOk);
      return;
    }
    // The new groups name the same pictures: the side file keeps them.
    for (int i = 0; i < layer->GroupCount; ++i) {
      TG& g = *layer->Group(i);
      if (!LiveGroup(g) || g.G_select <= 0) continue;
      g.DeleteSelectedGroup(nullptr);
    }
    page->AddMaterial(text, 0, 0, true);
  }
  ShowChangedPage(*this);
}

namespace {

// Carries out the six flip and turn buttons, which differ only in the button name given to the
// tutorial and the page command. The undo step comes before the command, so it holds the shapes as
// they were.
void Flip(TForm1& form, const char* button, const char* command) {
  if (form.TutorialTakesButton(button)) return;
  TP* page = form.CurrentPage();
  if (page == nullptr) return;
  form.PushLayerUndo();
  form.PageCommand(command);
  // A track line edited on the paper goes back into its statement; the
  // document itself keeps its modified mark.
  BlockEditorServices().SaveTrackLineEdit();
  form.RenderPage();
}

}  // namespace

void TForm1::SB_R3Click() { Flip(*this, "SB_R3", "rotate_hor"); }
void TForm1::SB_R4Click() { Flip(*this, "SB_R4", "rotate_ver"); }
void TForm1::SB_R1Click() { Flip(*this, "SB_R1", "rotate_left"); }
void TForm1::SB_R2Click() { Flip(*this, "SB_R2", "rotate_right"); }
void TForm1::SB_R5Click() { Flip(*this, "SB_R5", "rotate_left90"); }
void TForm1::SB_R6Click() { Flip(*this, "SB_R6", "rotate_right90"); }

namespace {

// A typed angle: positive turns left.
void TurnByTypedAngle(TForm1& form, TMouseButton button, int sign) {
  // Only the right button asks for an angle; other buttons do nothing here, and the fixed turns
  // belong to the click handlers above.
  if (button != TMouseButton::kRight || form.CurrentPage() == nullptr) return;
  const int a = form.AskAngle("输入角度"_gbk, 0);
  if (a == 0) return;
  // The sign comes from the button: 30 typed on SB_R1 sends "rotate_ang=30", and on SB_R2
  // "rotate_ang=-30". A typed 0 has already returned.
  form.PageCommand("rotate_ang=" + IntToText(sign * a));
  BlockEditorServices().SaveTrackLineEdit();
  form.RenderPage();
}

}  // namespace

void TForm1::SB_R1MouseDown(TMouseButton button) { TurnByTypedAngle(*this, button, 1); }
void TForm1::SB_R2MouseDown(TMouseButton button) { TurnByTypedAngle(*this, button, -1); }

// Passes a typed coordinate to the current layer, where code says which value the text is for.
// False means no page, no layer or a refusal by the layer. With a page the drawing is renewed in
// every case, so the paper shows what the layer now holds.
bool TForm1::SetSelectionGeometry(int code, const AnsiString& text) {
  TP* page = CurrentPage();
  if (page == nullptr) return false;
  page->ParseRawText();
  Doc.DocModified = true;
  TL* layer = page->Current();
  const bool answer = layer != nullptr && layer->EditPointCoordinate(Doc.SideStream(), code, text);
  InvalidatePageCache();
  RenderPage();
  return answer;
}

// --- Order ---------------------------------------------------------------------------------------

namespace {

// One step forward (or back): the only selected group passes the nearest
// overlapping unselected group; false when it could not move.
bool StepOrder(TForm1& form, bool forward) {
  form.PushLayerUndo();
  TL* layer = CurrentLayerOf(form);
  if (layer == nullptr) return false;
  // An empty answer from the layer means that nothing moved. The caller then goes on to the full
  // move to the front or back.
  const bool moved = (forward ? layer->BringForward() : layer->SendBackward()).has_value();
  if (!moved) return false;
  ShowChangedPage(form);
  return true;
}

}  // namespace

// A single step is tried first unless the full move is asked for. When the step is not possible,
// for example with no overlapping group to pass, the selection goes all the way to the front.
// MoveBackwardOrToBack mirrors this.
void TForm1::MoveForwardOrToFront(bool to_front) {
  if (TutorialTakesButton("SB_place_B")) return;
  if (!to_front && StepOrder(*this, true)) return;
  BringSelectionFront();
}

void TForm1::MoveBackwardOrToBack(bool to_back) {
  if (TutorialTakesButton("SB_Place_F")) return;
  if (!to_back && StepOrder(*this, false)) return;
  SendSelectionBack();
}

namespace {

// Repeats the order command on every page, each time on that page's own current layer and
// selection. Pages without a current layer are skipped.
void OrderOnAllPages(TForm1& form, bool front) {
  const int current = form.Doc.CurPage;
  for (int i = 0; i < form.Doc.PageCount; ++i) {
    TP* page = form.Doc.Page(i);
    page->ParseRawText();
    TL* layer = page->Current();
    if (layer == nullptr) continue;
    // With a figure part selected on the page, the part is moved through a skeleton command and
    // the page's groups keep their order.
    if (layer->SelectedFigurePart() > 0) {
      layer->ExecCommand(front ? "skeleton_place_back" : "skeleton_place_before", "0,1");
    } else if (front) {
      layer->BringToFront();
    } else {
      layer->SendToBack();
    }
    // RenderPage draws only the current page, so the cached playback and thumbnail pictures of
    // each page have to be marked stale here.
    page->PlaybackCached = page->ThumbCached = false;
  }
  form.Doc.CurPage = current;
  form.Doc.DocModified = true;
  form.InvalidatePageCache();
  form.RenderPage();
  form.RefreshPageList();
}

}  // namespace

void TForm1::BringToFrontOnAllPages() { OrderOnAllPages(*this, true); }
void TForm1::SendToBackOnAllPages() { OrderOnAllPages(*this, false); }

bool TForm1::MergeLayerUp() {
  TP* page = CurrentPage();
  if (page == nullptr) return false;
  page->ParseRawText();
  // Two layers become one: the page snapshot brings both back.
  Doc.SavePageUndoSnapshot();
  const TLayerMerge merge = page->MergeLayerUp();
  // A refusal carries its own text for the user, and the document does not get its modified mark.
  if (!merge.merged) {
    Messages.ShowFloatMessage(merge.refusal);
    return false;
  }
  Doc.DocModified = true;
  page->PlaybackCached = page->ThumbCached = false;
  // The panels are left alone here; what has to follow a merge is the layer list, refreshed next.
  ShowChangedPage(*this, false);
  RefreshLayerList();
  return true;
}

// --- Lock and visibility -------------------------------------------------------------------------

TLayerContents TForm1::CurrentLayerContents() {
  TP* page = CurrentPage();
  if (page == nullptr) return {};
  page->ParseRawText();
  const TL* layer = page->Current();
  // No page and no current layer both answer a default TLayerContents, so callers need no null
  // test.
  return layer != nullptr ? layer->Contents() : TLayerContents{};
}

void TForm1::N_LockClick() {
  TL* layer = CurrentLayerOf(*this);
  if (layer == nullptr) return;
  bool any = false;
  for (int i = 0; i < layer->GroupCount; ++i) {
    TG& g = *layer->Group(i);
    if (!LiveGroup(g) || g.G_select <= 0) continue;
    any = true;
    // The lock is kept on each shape, not on the group. A group with only some of its shapes
    // selected is still locked as a whole.
    for (int k = 0; k < g.UnitCount; ++k) g.Unit(k)->locked = true;
  }
  // With no group selected the command ends here, so the document does not count as modified.
  if (!any) return;
  Doc.DocModified = true;
  DropSelection();
  ShowChangedPage(*this);
}

void TForm1::SB_LockClick() {
  if (TutorialTakesButton("SB_Lock")) return;
  TL* layer = CurrentLayerOf(*this);
  if (layer == nullptr) return;
  // The old selection goes first, so that only the groups unlocked below are selected at the end.
  // With three groups, one of them holding a locked shape, just that one ends up selected.
  layer->Deselect();
  for (int i = 0; i < layer->GroupCount; ++i) {
    TG& g = *layer->Group(i);
    if (!LiveGroup(g)) continue;
    bool had_lock = false;
    for (int k = 0; k < g.UnitCount; ++k) {
      TU& u = *g.Unit(k);
      if (!u.locked) continue;
      u.locked = false;
      had_lock = true;
    }
    // One locked shape is enough to select the whole group, which shows the user what has come
    // free.
    if (had_lock) g.G_select = 1;
  }
  Doc.DocModified = true;
  ShowChangedPage(*this);
}

void TForm1::U_LockClick() {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  // Locking is switched inside the layer; the panels are not updated afterwards because the call
  // below passes false.
  if (TL* layer = page->Current()) layer->TogglePositionBlockLocks();
  Doc.DocModified = true;
  ShowChangedPage(*this, false);
}

void TForm1::SB_HideClick() {
  if (TutorialTakesButton("SB_Hide")) return;
  TL* layer = CurrentLayerOf(*this);
  if (layer == nullptr) return;
  // Every hidden group of the layer is shown again and selected. There is no Deselect before the
  // loop, so groups that were already selected stay in the selection.
  for (int i = 0; i < layer->GroupCount; ++i) {
    TG& g = *layer->Group(i);
    if (!LiveGroup(g) || !g.G_Hide) continue;
    g.G_Hide = false;
    g.SelectWhole();
  }
  Doc.DocModified = true;
  ShowChangedPage(*this);
}

// --- Similar and random selection ------------------------------------------------------------------

void TForm1::S16Click() {
  if (SelectSimilarGroups(CurrentPage())) ShowChangedPage(*this);
}

// Selects a random share of the current layer's groups in place of the old selection. The draw
// works on a list of group indexes, each of which can be drawn once.
void TForm1::I_Sel_PerClick(int percent) {
  TL* layer = CurrentLayerOf(*this);
  if (layer == nullptr) return;
  layer->Deselect();
  std::vector<int> left;
  for (int i = 0; i < layer->GroupCount; ++i) left.push_back(i);
  const int n = layer->GroupCount;
  // The share is rounded up: 30 percent of 5 groups gives (150 + 99) / 100 = 2, and 1 percent
  // still gives 1, while 0 percent gives 0. A percentage above 100 does no harm, since the loop
  // also ends when the list is empty.
  const int wanted = (percent * n + 99) / 100;
  platform::Random().Randomize();
  for (int k = 0; k < wanted && !left.empty(); ++k) {
    const int at = platform::Random().Random(static_cast<int>(left.size()));
    TG& g = *layer->Group(left[static_cast<size_t>(at)]);
    // Taking the drawn index out of the list keeps the same group from being drawn twice.
    left.erase(left.begin() + at);
    if (LiveGroup(g)) g.SelectWhole();
  }
  ShowChangedPage(*this, false);
}

// --- Round corners, drag-stretch -------------------------------------------------------------------

void TForm1::SB_ArcMouseDown(TMouseButton button) {
  if (TutorialTakesButton("SB_Arc")) return;
  // The left button rounds corners, and any other button clears all of them. The foot message
  // about the right button appears for the first three left presses counted in ArcHintUses, then
  // no more.
  if (button == TMouseButton::kLeft) {
    RouteNamedCommand("act_light", "Modi_to_Arc", 0);
    if (ArcHintUses < 3) {
      ++ArcHintUses;
      Messages.ShowFootMessage("右键清除所有圆角"_gbk);
    }
  } else {
    RouteNamedCommand("act_light", "Clear_All_Arc", 0);
  }
  InvalidatePageCache();
  RenderPage();
}

void TForm1::SB_dragClick() {
  if (TutorialTakesButton("SB_drag")) return;
  // The button works as a switch. ToolMode and StretchMode describe the same state and must change
  // together.
  if (ToolMode != kToolDragStretch) {
    ToolMode = kToolDragStretch;
    StretchMode = true;
    RenderPage();
  } else {
    ToolMode = kToolSelect;
    StretchMode = false;
  }
}

}  // namespace hlxk
