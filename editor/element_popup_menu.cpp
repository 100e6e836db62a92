// The paper's right-button menu and its copy commands: the menu's items
// and their visibility, replacing the selected material, copying one
// element in place, copying the current page and copying the current layer
// onto every page.
#include "editor/element_popup_menu.h"

#include <algorithm>
#include <memory>

#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/main_window_model.h"
#include "editor/tutorial_services.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/ui_services.h"
#include "shapes/graphics_helpers.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// After a mark set on the page's groups: the page and the panels again.
void ShowMarkedPage(TForm1& form) {
  form.Doc.DocModified = true;
  form.RefreshPage();
  form.UpdateSelectionPanels();
}

// The menu passes 1 for 上, 2 for 下 and 0 for 清除, so clearing goes through the same path as
// setting. The page is parsed first because its groups come from the raw text.
void SetSeamless(TForm1& form, int kind) {
  TP* page = form.CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  page->SetSeamlessConnector(kind);
  ShowMarkedPage(form);
}

// One command both sets and takes back the mark: the page decides from the selection, so nothing
// about the old state is passed in.
void ToggleSkin(TForm1& form) {
  TP* page = form.CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  page->ToggleSelectedSkin();
  ShowMarkedPage(form);
}

void AddPositioningBlock(TForm1& form) {
  TP* page = form.CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  page->AddPositioningBlock(false);
  ShowMarkedPage(form);
}

// The current layer of the current page, parsed; nullptr without one.
TL* CurrentLayerOf(TForm1& form) {
  TP* page = form.CurrentPage();
  if (page == nullptr) return nullptr;
  page->ParseRawText();
  // The result can still be nullptr on a valid page, so callers test it before use.
  return page->Current();
}

// The current layer shows groups to select or merge.
bool LayerShowsGroups(TForm1& form) {
  const TL* layer = CurrentLayerOf(form);
  // A hidden layer counts as showing nothing, which greys 全选 and 全部合并成素材 even when it holds live
  // groups.
  if (layer == nullptr || layer->bl_hide) return false;
  // Deleted groups stay in the list with their flag set, so GroupCount > 0 alone would not prove
  // there is something to select.
  for (int i = 0; i < layer->GroupCount; ++i)
    if (!layer->Group(i)->Deleted) return true;
  return false;
}

// The current layer holds a locked piece.
bool LayerHasLocked(TForm1& form) {
  const TL* layer = CurrentLayerOf(form);
  if (layer == nullptr) return false;
  for (int i = 0; i < layer->GroupCount; ++i) {
    const TG& g = *layer->Group(i);
    // The Deleted test in the loop condition skips the units of a deleted group, so a locked piece
    // left in one does not enable 解锁素材.
    for (int k = 0; !g.Deleted && k < g.UnitCount; ++k)
      if (g.Unit(k)->locked) return true;
  }
  return false;
}

bool LayerAboveExists(TForm1& form) {
  TP* page = form.CurrentPage();
  // CurrentLayerOf must stay on the left: it yields nullptr for a missing page, and the short
  // circuit then keeps page from being dereferenced. Layer 0 has nothing above it; layer 1 does.
  return CurrentLayerOf(form) != nullptr && page->CurrentLayer > 0;
}

}  // namespace

// The table is built at the first call and lives until the program ends, so the returned reference
// stays valid. The lambdas capture nothing, which lets them convert to plain function pointers.
// PopupMenuShown refers to these items by the same name strings, so a rename has to be made in
// both places.
const std::vector<TPopupMenuItem>& PopupMenuItems() {
  static const std::vector<TPopupMenuItem> items = {
      {"I_As_Main_U", "作为无缝连接件(&V)", nullptr, nullptr},
      {"U8", "上(&U)", "I_As_Main_U", [](TForm1& f) { SetSeamless(f, 1); }},
      {"D16", "下(&D)", "I_As_Main_U", [](TForm1& f) { SetSeamless(f, 2); }},
      {"C14", "清除(&C)", "I_As_Main_U", [](TForm1& f) { SetSeamless(f, 0); }},
      {"I_As_Skin", "作为皮肤/取消(&W)", nullptr, ToggleSkin},
      {"N_Add_Loc", "加定位块(&T)", nullptr, AddPositioningBlock},
      {"I_CopyOne", "复制一个(&O)", nullptr, [](TForm1& f) { f.I_CopyOneClick(); }},
      {"I_CopyOne_To_NextPage", "复制到下一页(&Q)", nullptr,
       [](TForm1& f) { f.LayerMenu.I_CopyOne_To_NextPageClick(); }},
      {"N_Layer", "只显示当前编辑图层(&L)", nullptr, [](TForm1& f) { f.N_LayerClick(); }},
      {"M_SC_Replace", "替换素材(&D)", nullptr, [](TForm1& f) { f.M_SC_ReplaceClick(); }},
      {"N_Lock", "锁住素材", nullptr, [](TForm1& f) { f.N_LockClick(); }},
      {"N_Lock_no", "解锁素材", nullptr, [](TForm1& f) { f.SB_LockClick(); }, LayerHasLocked},
      {"N_Splitter1", nullptr, nullptr, nullptr},
      {"Clip_Cut", "剪切(&X)      Ctrl+X", nullptr, [](TForm1& f) { f.Clip_CutClick(); }},
      {"Clip_Copy", "复制(&C)      Ctrl+C", nullptr, [](TForm1& f) { f.Clip_CopyClick(); }},
      {"Clip_Paste", "粘贴(&P)      Ctrl+V", nullptr, [](TForm1& f) { f.Clip_PasteClick(); }},
      {"M_SelectAll", "全选(&A)      Ctrl+A", nullptr, [](TForm1& f) { f.M_SelectAllClick(); }, LayerShowsGroups},
      {"M_MergeAll", "全部合并成素材(&M)", nullptr, [](TForm1& f) { f.M2Click(); }, LayerShowsGroups},
      {"U_Lock", "定位块锁住与解锁(&U)", nullptr, [](TForm1& f) { f.U_LockClick(); }},
      {"N_Splitter2", nullptr, nullptr, nullptr},
      {"T_Dot", "作为点缀元素(&T)", nullptr, [](TForm1& f) { f.Z_DotDrawClick(); }},
      {"N_ToLayer", "放到下一图层(&N)", nullptr, [](TForm1& f) { f.LayerMenu.N_ToLayerClick(); }},
      {"N_ToLayerUp", "放到上一图层(&H)", nullptr, [](TForm1& f) { f.LayerMenu.N_ToLayerUpClick(); },
       LayerAboveExists},
      {"N_NewLayer", "放到新的图层(&I)", nullptr, [](TForm1& f) { f.LayerMenu.N_NewLayerClick(); }},
      {"N_placeBehind", "放到后面(&B)", nullptr, [](TForm1& f) { f.N_placeBehindClick(); }},
      {"N_placeBefore", "放到前面(&F)", nullptr, [](TForm1& f) { f.N_placeBeforeClick(); }},
      {"N_Splitter3", nullptr, nullptr, nullptr},
      {"N_add_light", "涂一亮层(&J)", nullptr, [](TForm1& f) { f.N_add_lightClick(); }},
      {"N_add_dark", "涂一暗层(&K)", nullptr, [](TForm1& f) { f.N_add_darkClick(); }},
      {"N_Splitter4", nullptr, nullptr, nullptr},
      {"Png_tr", "图片透明(&R)", nullptr, [](TForm1& f) { f.Pictures.Png_trClick(); }},
      {"Png_Cut", "图片剪切(&E)", nullptr, [](TForm1& f) { f.Png_CutClick(); }},
      {"Png_save", "图片另存为(&G)", nullptr, [](TForm1& f) { f.Pictures.Png_saveClick(); }},
      {"N_Splitter5", nullptr, nullptr, nullptr},
      {"Y_Get", "提取与放下(&Y)", nullptr, [](TForm1& f) { f.Y_GetClick(); }},
      {"S_Get", "提取-放下一片(&S)", nullptr, [](TForm1& f) { f.S_GetClick(); }},
  };
  return items;
}

TPopupMenuState PopupMenuStateOf(TForm1& form) {
  TPopupMenuState s;
  TP* page = form.CurrentPage();
  s.page = page != nullptr;
  s.rotatable = form.SelectionState.ElementButtonsEnabled;
  s.mergeable = form.SelectionState.MergeButtonEnabled;
  s.pasteable = form.SelectionState.PasteButtonEnabled;
  // Without a page the button flags are already filled in, while kind stays -1 and suit and
  // positionBlock stay false.
  if (page == nullptr) return s;
  page->ParseRawText();
  TL* layer = page->Current();
  // A missing layer gives the same -1 as a selection that is not exactly one shape, so the tests
  // for kinds 0, 3 and 33 all fail.
  s.kind = layer != nullptr ? layer->SelectedShapeKind() : -1;
  s.suit = !page->suitStyle.empty();
  if (TL* layer = page->Current()) {
    // The scan ends at the first group with a positioning block, as FindPositionBlock gives a
    // negative index when there is none.
    for (int i = 0; i < layer->GroupCount && !s.positionBlock; ++i)
      s.positionBlock = layer->Group(i)->FindPositionBlock() >= 0;
  }
  return s;
}

// Works from the state alone, with no look at the window. With mergeable set and rotatable clear,
// v is true and c false: cut, copy and the layer moves show, while 复制一个 and 替换素材 are hidden.
// N_Lock follows v and N_Lock_no follows !v, so exactly one of the two is visible.
std::vector<TPopupItemShown> PopupMenuShown(const TPopupMenuState& s) {
  // An imported picture is kind 3, or 33 as the shape factory made it.
  const bool c = s.rotatable, v = s.mergeable || s.rotatable, picture = s.kind == 3 || s.kind == 33;
  std::vector<TPopupItemShown> shown = {
      {"I_As_Main_U", s.page && s.suit && s.kind == 0},
      {"I_As_Skin", s.page && s.suit && s.kind == 0},
      {"N_Add_Loc", s.page && s.suit},
      {"U_Lock", !c && s.positionBlock},
      {"N_Lock_no", !v},
      {"Clip_Paste", s.pasteable},
  };
  for (const char* name : {"M_SC_Replace", "I_CopyOne", "I_CopyOne_To_NextPage", "T_Dot",
                           "N_Splitter5", "Y_Get"})
    shown.push_back({name, c});
  for (const char* name : {"N_Lock", "N_Splitter1", "Clip_Cut", "Clip_Copy", "N_Splitter2",
                           "N_ToLayerUp", "N_placeBehind", "N_placeBefore", "N_ToLayer",
                           "N_NewLayer"})
    shown.push_back({name, v});
  // The separator is listed with the picture items so that it disappears together with them.
  for (const char* name : {"N_Splitter4", "Png_tr", "Png_save", "Png_Cut"})
    shown.push_back({name, picture});
  for (const char* name : {"N_Splitter3", "N_add_light", "N_add_dark"})
    shown.push_back({name, s.kind == 0 && c});
  return shown;
}

// --- The copy commands ---------------------------------------------------------------------------

void TForm1::M_SC_ReplaceClick() {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  const AnsiString material = PickMaterialGroupText();
  // An empty pick returns before the undo step is pushed, so a cancelled replacement leaves
  // neither a change nor an empty undo entry.
  if (material.empty()) return;
  PushLayerUndo();
  page->ParseRawText();
  page->ReplaceSelectedMaterial(Doc.SideStream(), MaterialHasSkeleton(material), material);
  Doc.DocModified = true;
  // Both cached pictures still show the old material, so their flags are cleared for a fresh
  // drawing.
  page->PlaybackCached = page->ThumbCached = false;
  RefreshPage();
}

void TForm1::I_CopyOneClick() {
  // The tutorial may take the press for itself, and then neither the clipboard nor the page
  // changes.
  if (TutorialTakesButton("I_CopyOne")) return;
  // The text has to be read before DropSelection, which would leave nothing to read. The
  // clipboard's former content is replaced on the way.
  const AnsiString text = SelectionText();
  if (text.empty()) return;
  SetClipboardText(text);
  DropSelection();
  InsertTextIntoPage(text, 20, 20, true, false);
  Doc.DocModified = true;
  RenderPage();
  UpdateSelectionPanels();
}

// Repeats the group of pages that ends at the current one until count pages are added. With
// CurPage 4, group_length 3 and count 5, the bodies come from pages 2, 3 and 4, and new pages 5 to
// 9 receive 2, 3, 4, 2, 3.
void TForm1::InsertPageCopies(int count, int group_length) {
  const int c = Doc.CurPage;
  if (c < 0 || c >= Doc.PageCount || count < 1) return;
  // A group longer than the pages available is cut at page 0: c = 1 with length 3 gives two
  // bodies. A length of 1 or less takes the current page alone.
  const int first = group_length > 1 ? std::max(0, c - group_length + 1) : c;
  // Each member of the repeating group as a page body without narration.
  std::vector<AnsiString> bodies;
  for (int i = first; i <= c; ++i) {
    TP* page = Doc.Page(i);
    page->ParseRawText();
    AnsiString text = page->GetText(false);
    // The body lies between the P line and the PEnd line.
    const std::size_t from = text.find('\n');
    // Searching backwards finds the closing PEnd even if the same letters occur earlier in the
    // body. If either boundary is missing, the body is empty and an empty page is still inserted.
    const std::size_t to = text.rfind("PEnd");
    bodies.push_back(from != AnsiString::npos && to != AnsiString::npos && to > from
                         ? text.substr(from + 1, to - from - 1)
                         : AnsiString{});
  }
  // Pages may hold more entries than PageCount; the surplus is dropped so that the vector's size
  // and the count grow in step below.
  if (static_cast<int>(Doc.Pages.size()) > Doc.PageCount)
    Doc.Pages.resize(static_cast<std::size_t>(Doc.PageCount));
  for (int k = 0; k < count; ++k) {
    auto copy = std::make_unique<TP>(false);
    // The modulo is never by zero, since first <= c guarantees at least one body.
    copy->RawText = bodies[static_cast<std::size_t>(k) % bodies.size()];
    copy->ParseRawText();
    // Adding k keeps the copies in group order; a fixed position would insert them in reverse.
    Doc.Pages.insert(Doc.Pages.begin() + c + 1 + k, std::move(copy));
    ++Doc.PageCount;
  }
  Doc.DocModified = true;
  InvalidatePageCache();
  ShowPage(c + 1);
}

void TForm1::A5Click() {
  if (CurrentPage() == nullptr) return;
  // One copy of the current page alone goes in right behind it, and InsertPageCopies then shows
  // that copy.
  InsertPageCopies(1, 1);
  Doc.MergedLayerCounts.clear();
  UpdateSelectionPanels();
}

void TForm1::L2Click() {
  TP* current = CurrentPage();
  if (current == nullptr) return;
  current->ParseRawText();
  // The layer's text is taken once, before the loop, and the same text goes to each of the other
  // pages.
  const AnsiString text = current->GetCurrentLayerText();
  platform::Ui().ProgressStart({}, Doc.PageCount);
  // Every page changes: the document snapshot brings them all back.
  Doc.SaveUndoSnapshot();
  for (int i = 0; i < Doc.PageCount; ++i) {
    platform::Ui().ProgressStep(1);
    // The current page already has this layer and would get it twice. The progress step comes
    // before the test so that the bar still counts all PageCount pages.
    if (i == Doc.CurPage) continue;
    TP* page = Doc.Page(i);
    page->ParseRawText();
    // An empty layer is reused before a new one is added, which keeps pages from collecting blank
    // layers. A negative index means there was none.
    int target = page->FirstEmptyLayer();
    if (target < 0) target = page->AddLayer();
    page->Layer(target)->AddMaterial({}, {}, text, 0, 0, false, false);
    // The move comes after the filling because target is a position, which may name another layer
    // once the order has changed.
    page->MoveLayerToEnd(target);
    page->PlaybackCached = page->ThumbCached = false;
    // Set inside the loop, so a document with only the current page is not marked modified here.
    Doc.DocModified = true;
  }
  platform::Ui().ProgressFinish();
  InvalidatePageCache();
  RenderPage();
  RefreshPageList();
  RefreshLayerList();
}

}  // namespace hlxk
