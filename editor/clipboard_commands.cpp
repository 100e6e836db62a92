// The main window's commands on the current page's selection: copy, cut
// and paste of element blocks through the system clipboard (plain text),
// delete, select all, back and front, and the selection read as text.
#include "document/document_state.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/main_window_model.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

bool FigureInJointEditing(TP& page) {
  return page.SelectedShapeKind() == 2222 && page.SelectedShapeMode() == 2;
}

// After a group was deleted on several pages: the lists, the page and the
// panels are shown again.
void RefreshAfterEverywhere(TForm1& form) {
  form.RefreshLists();
  form.RenderPage();
  form.UpdateSelectionPanels();
}

}  // namespace

// --- The selection as text and text into the page -------------------------------------------------

AnsiString TForm1::SelectionText() {
  TP* page = CurrentPage();
  return page != nullptr ? page->GetSelectionText() : AnsiString{};
}

AnsiString TForm1::ShadowText() {
  TP* page = CurrentPage();
  return page != nullptr ? page->GetShadowText() : AnsiString{};
}

void TForm1::InsertTextIntoPage(const AnsiString& text, int x, int y, bool select, bool offset) {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  InvalidatePageCache();
  page->AddMaterial(text, x, y, select, offset);
}

bool TForm1::IsAutoGroupName(const AnsiString& name) {
  const std::size_t cut = name.find('_');
  return EqualsNoCase(cut == AnsiString::npos ? std::string_view(name)
                                              : std::string_view(name).substr(0, cut),
                      "~auto");
}

// --- Deleting ------------------------------------------------------------------------------------

bool TForm1::DeleteGroupEverywhere(const AnsiString& name) {
  if (name.empty()) return false;
  bool any = false;
  for (int i = 0; i < Doc.PageCount; ++i) {
    TP* page = Doc.Page(i);
    if (page == nullptr) continue;
    page->ParseRawText();
    page->PlaybackCached = false;
    page->ThumbCached = false;
    if (page->DeleteNamedGroups(name)) any = true;
  }
  if (any) Doc.DocModified = true;
  return any;
}

void TForm1::DeleteSelection() {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  Doc.DocModified = true;
  const AnsiString name = page->QueryCommand(Doc.SideStream(), "Get_GName");
  if (Doc.PageCount > 1 && IsAutoGroupName(name)) {
    PushLayerUndo();
    if (DeleteGroupEverywhere(name)) RefreshAfterEverywhere(*this);
    return;
  }
  PushLayerUndo();
  if (page->DeleteSelection(Doc.SideStream())) {
    InvalidatePageCache();
    RenderPage();
    UpdateSelectionPanels();
  }
}

void TForm1::DeleteForCut() {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  PushLayerUndo();
  Doc.DocModified = true;
  const AnsiString name = page->QueryCommand(Doc.SideStream(), "Get_GName");
  if (Doc.PageCount > 1 && IsAutoGroupName(name)) {
    if (DeleteGroupEverywhere(name)) RefreshAfterEverywhere(*this);
  } else if (page->CutSelection(Doc.SideStream())) {
    RenderPage();
  }
  InvalidatePageCache();
}

void TForm1::DeleteSelectionWith(QIODevice* stream) {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  if (page->DeleteSelection(stream)) {
    InvalidatePageCache();
    RenderPage();
  }
}

// --- Order ---------------------------------------------------------------------------------------

void TForm1::SendSelectionBack() {
  TP* page = CurrentPage();
  TL* layer = page != nullptr ? page->Current() : nullptr;
  if (layer == nullptr) return;
  if (FigureInJointEditing(*page))
    PageNamedCommand("skeleton_place_before", 0, "1");
  else
    layer->SendToBack();
  Doc.DocModified = true;
  InvalidatePageCache();
  RenderPage();
}

void TForm1::BringSelectionFront() {
  TP* page = CurrentPage();
  TL* layer = page != nullptr ? page->Current() : nullptr;
  if (layer == nullptr) return;
  if (FigureInJointEditing(*page))
    PageNamedCommand("skeleton_place_back", 0, "1");
  else
    layer->BringToFront();
  Doc.DocModified = true;
  InvalidatePageCache();
  RenderPage();
}

// --- Clipboard -----------------------------------------------------------------------------------

bool TForm1::EditBoxFocused(bool* group_name_box) {
  bool name_box = false;
  const bool focused = KeyHooks.editBoxFocused && KeyHooks.editBoxFocused(name_box);
  if (group_name_box) *group_name_box = focused && name_box;
  return focused;
}

void TForm1::CopyFigure() {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  CommandAnswer.clear();
  PageNamedCommand("skeleton_copy_to", 0, "1");
  LastCommandAnswer = CommandAnswer;
  if (LastCommandAnswer.empty())
    ShowFloatMessage("未选元素"_gbk);
  else
    SetClipboardText(LastCommandAnswer);
}

namespace {

// The copy step shared by copy and cut; false when an edit box had the
// focus (then only the group-name box gives its selected text).
bool CopyStep(TForm1& form, bool cut) {
  bool name_box = false;
  if (form.EditBoxFocused(&name_box)) {
    if (name_box && form.KeyHooks.takeGroupNameSelection)
      SetClipboardText(form.KeyHooks.takeGroupNameSelection(cut));
    return false;
  }
  TP* page = form.CurrentPage();
  if (page != nullptr && FigureInJointEditing(*page))
    form.CopyFigure();
  else
    SetClipboardText(form.SelectionText());
  return true;
}

}  // namespace

void TForm1::Clip_CopyClick() { CopyStep(*this, false); }

void TForm1::Clip_CutClick() {
  if (CopyStep(*this, true)) DeleteForCut();
}

void TForm1::Clip_PasteClick() {
  TP* page = CurrentPage();
  // While a footer edit box has the focus the paste is the box's.
  if (page == nullptr || EditBoxFocused()) return;
  const AnsiString text = ClipboardText();
  if (Trim(text).empty()) return;
  page->ParseRawText();
  if (page->Current() == nullptr) return;
  PushLayerUndo();
  // The pasted groups become the selection.
  page->DeselectCurrentLayer();
  InsertTextIntoPage(text, 0, 0, true, false);
  Doc.DocModified = true;
  RenderPage();
  UpdateSelectionPanels();
}

// --- Select all ----------------------------------------------------------------------------------

int TForm1::SelectAllShapes() {
  TP* page = CurrentPage();
  if (page == nullptr) return 0;
  page->ParseRawText();
  // A hidden layer shows nothing to select.
  const TL* layer = page->Current();
  const int n = layer != nullptr && !layer->bl_hide ? page->SelectAll() : 0;
  UpdateSelectionPanels();
  RenderPage();
  return n;
}

void TForm1::M_SelectAllClick() {
  const int n = SelectAllShapes();
  if (n > 0) ShowFloatMessage("基本元素: "_gbk + IntToText(n) + " 项"_gbk);
}

int TForm1::CountShownPages() const { return Doc.PageCount; }

bool TForm1::MoveSelectedShapesBy(int dx, int dy) {
  TP* page = CurrentPage();
  if (page == nullptr) return false;
  const bool moved = page->MoveSelectedShapesBy(dx, dy);
  if (moved) InvalidatePageCache();
  return moved;
}

}  // namespace hlxk
