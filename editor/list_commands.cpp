// The page list's and layer list's commands: the buttons under both lists,
// the footer buttons drawn inside them, their popup items, and the Pages
// menu's commands over the whole document.
//
// Commands that restructure the page sequence write the pages they keep as
// P blocks (with narration), join them in the new order and let the
// document parser re-create the pages; the header (paper, frame rate,
// sound) stays.  Then the current page is restored (kept within the pages),
// the folded rows rebuilt and the lists refreshed (ShowRebuiltDocument).
#include <algorithm>
#include <cmath>

#include "document/document_file.h"
#include "document/layer.h"
#include "document/page.h"
#include "document/page_repeat.h"
#include "editor/character_tool_services.h"
#include "editor/every_page_change.h"
#include "editor/main_window_model.h"
#include "editor/media_services.h"
#include "editor/page_rebuild.h"
#include "editor/page_services.h"
#include "editor/tutorial_services.h"
#include "foundation/text_helpers.h"
#include "platform/ui_services.h"
#include "shapes/graphics_helpers.h"

namespace hlxk {

using namespace hlxk::literals;

void ForgetMergeRecord(TForm1& form) { form.Doc.MergedLayerCounts.clear(); }

void AppendPageBlock(TForm1& form, AnsiString& out, int index, bool with_voice) {
  TP* page = form.Doc.Page(index);
  if (page == nullptr) return;
  // A page never parsed holds its narration keys in its raw text.
  if (!with_voice) page->ParseRawText();
  page->AppendText(out, with_voice, {});
}

AnsiString PageBlock(TForm1& form, int index) {
  AnsiString out;
  AppendPageBlock(form, out, index);
  return out;
}

void RebuildFromText(TForm1& form, const AnsiString& text, int current) {
  form.Doc.ParseDocument(text, false);
  if (form.Doc.PageCount == 0) form.Doc.AppendPage(true);
  form.Doc.CurPage = std::clamp(current, 0, form.Doc.PageCount - 1);
}

void ShowRebuiltDocument(TForm1& form, bool panels) {
  form.RebuildPageGroups();
  form.CurPageRow = form.PageListIndexOf(form.Doc.CurPage);
  form.ScrollPageListToCurrent();
  form.RenderPage();
  form.RefreshPageList();
  form.RefreshLayerList();
  if (panels) form.UpdateSelectionPanels();
}

namespace {

// While the video-tracing frames stand in the layer list, its commands rest.
bool TracingFramesShown(const TForm1& form) { return !form.TracingFolder.empty(); }

TP* ParsedCurrentPage(TForm1& form) {
  TP* page = form.CurrentPage();
  if (page != nullptr) page->ParseRawText();
  return page;
}

void Tell(const char* text) { platform::Ui().ShowMessage(platform::Utf8ToGbk(text), "提示"_gbk, platform::kMsgOk); }

}  // namespace

int TForm1::AskYesNo(const AnsiString& question) { return View().AskYesNo(question); }

// --- Pages ---------------------------------------------------------------------------------------

void TForm1::SpeedButton2Click() {
  if (TutorialTakesButton("SpeedButton2")) return;
  ForgetMergeRecord(*this);
  if (TP* page = ParsedCurrentPage(*this); page != nullptr && page->Current() != nullptr)
    page->Current()->Deselect();
  AddPageAndShow();
  // Suit documents go on with the previous page's suit style.
  if (Doc.SuitDocumentKind() > 0 && Doc.CurPage > 0) {
    Doc.Current()->suitStyle = Doc.Page(Doc.CurPage - 1)->suitStyle;
    RenderPage();
  }
}

void TForm1::SB_DelClick() {
  if (CurrentPage() == nullptr) return;
  if (AskYesNo("删除所选页面吗?"_gbk) != 1) return;
  ForgetMergeRecord(*this);
  DeletePageAndShow();
}

namespace {

// A page moved a place: a move that did not happen keeps the merge record.
void ShowMovedPage(TForm1& form, bool moved) {
  if (!moved) return;
  ForgetMergeRecord(form);
  form.Doc.DocModified = true;
  form.ScrollPageListToCurrent();
  form.RenderPage();
  form.RefreshPageList();
}

}  // namespace

void TForm1::SpeedButton18Click() { ShowMovedPage(*this, SwapPageWithPrevious()); }
void TForm1::SpeedButton19Click() { ShowMovedPage(*this, SwapPageWithNext()); }

namespace {

// The two pages change places whole: their layers, narration and page keys
// (background, suit style) go with them.
bool SwapPages(TForm1& form, int other) {
  const int c = form.Doc.CurPage;
  TP* current = form.Doc.Current();
  TP* neighbour = form.Doc.Page(other);
  if (current == nullptr || neighbour == nullptr) return false;
  std::swap(form.Doc.Pages[static_cast<std::size_t>(c)], form.Doc.Pages[static_cast<std::size_t>(other)]);
  MarkPagePicturesStale(*current);
  MarkPagePicturesStale(*neighbour);
  form.Doc.CurPage = other;
  form.CurPageRow = form.PageListIndexOf(other);
  return true;
}

}  // namespace

bool TForm1::SwapPageWithNext() {
  if (CurrentPage() == nullptr || Doc.CurPage >= Doc.PageCount - 1) return false;
  return SwapPages(*this, Doc.CurPage + 1);
}

bool TForm1::SwapPageWithPrevious() {
  if (CurrentPage() == nullptr || Doc.CurPage <= 0) return false;
  return SwapPages(*this, Doc.CurPage - 1);
}

bool TForm1::DeleteCurrentPage() {
  TP* page = CurrentPage();
  if (page == nullptr) return false;
  if (Doc.PageCount == 1) {
    page->ResetPage();
    page->AddLayer();
    MarkPagePicturesStale(*page);
    return true;
  }
  const int c = Doc.CurPage;
  AnsiString text;
  for (int i = 0; i < Doc.PageCount; ++i)
    if (i != c) text += PageBlock(*this, i);
  RebuildFromText(*this, text, c);
  CharacterToolServices().NumberRepeatedSuits();
  return true;
}

void TForm1::DeletePageAndShow() {
  if (!DeleteCurrentPage()) return;
  Doc.DocModified = true;
  InvalidatePageCache();
  ShowRebuiltDocument(*this, false);
}

// --- Layers --------------------------------------------------------------------------------------

void TForm1::SpeedButton11Click() {
  if (TracingFramesShown(*this)) return;
  TP* page = ParsedCurrentPage(*this);
  if (page == nullptr) return;
  ForgetMergeRecord(*this);
  if (page->Current() != nullptr) page->Current()->Deselect();
  Doc.SavePageUndoSnapshot();
  AddLayerAndShow();
}

void TForm1::SB_Del_LayerClick() {
  if (TracingFramesShown(*this)) return;
  TP* page = ParsedCurrentPage(*this);
  if (page == nullptr || page->Current() == nullptr) return;
  if (AskYesNo("删除所选图层吗?"_gbk) != 1) return;
  ForgetMergeRecord(*this);
  DeleteCurrentLayer();
}

void TForm1::SpeedButton21Click() {
  if (TracingFramesShown(*this) || ParsedCurrentPage(*this) == nullptr) return;
  ForgetMergeRecord(*this);
  CurrentLayerUp();
}

void TForm1::SpeedButton22Click() {
  if (TracingFramesShown(*this) || ParsedCurrentPage(*this) == nullptr) return;
  ForgetMergeRecord(*this);
  CurrentLayerDown();
}

namespace {

bool MoveCurrentLayer(TForm1& form, bool up) {
  TP* page = ParsedCurrentPage(form);
  if (page == nullptr) return false;
  form.Doc.SavePageUndoSnapshot();
  if (!(up ? page->MoveLayerUp() : page->MoveLayerDown())) return false;
  MarkPagePicturesStale(*page);
  form.Doc.DocModified = true;
  form.ScrollLayerListToCurrent();
  form.RenderPage();
  form.RefreshLayerList();
  return true;
}

}  // namespace

bool TForm1::CurrentLayerUp() { return MoveCurrentLayer(*this, true); }
bool TForm1::CurrentLayerDown() { return MoveCurrentLayer(*this, false); }

bool TForm1::DeleteCurrentLayer() {
  TP* page = ParsedCurrentPage(*this);
  if (page == nullptr) return false;
  Doc.SavePageUndoSnapshot();
  if (!page->DeleteCurrentLayer()) return false;
  MarkPagePicturesStale(*page);
  Doc.DocModified = true;
  ScrollLayerListToCurrent();
  RenderPage();
  RefreshPageList();
  RefreshLayerList();
  return true;
}

void TForm1::N118Click() {
  if (TracingFramesShown(*this)) return;
  TP* page = ParsedCurrentPage(*this);
  TL* layer = page != nullptr ? page->Current() : nullptr;
  if (layer == nullptr) return;
  const AnsiString name = AskText("输入图层名"_gbk, layer->LName, 100);
  if (name == layer->LName) return;
  layer->LName = name;
  Doc.DocModified = true;
  RefreshLayerList();
}

// --- Footer buttons ------------------------------------------------------------------------------

void TForm1::AppendPageCopies(int page, int count, int group_length) {
  if (page < 0 || page >= Doc.PageCount || count < 1) return;
  const int first = group_length > 1 ? std::max(0, page - group_length + 1) : page;
  std::vector<AnsiString> copies;
  for (int i = first; i <= page; ++i) {
    TP* p = Doc.Page(i);
    p->ParseRawText();
    copies.push_back(p->GetText(false));
  }
  AnsiString text;
  for (int i = 0; i < Doc.PageCount; ++i) text += PageBlock(*this, i);
  for (int k = 0; k < count; ++k) text += copies[static_cast<std::size_t>(k) % copies.size()];
  RebuildFromText(*this, text, Doc.PageCount + count - 1);
  Doc.DocModified = true;
  ShowRebuiltDocument(*this, false);
}

int TForm1::RepeatPagesToSeconds(int repeat_count, double seconds) {
  const int c = Doc.CurPage;
  const int added = hlxk::RepeatPagesToSeconds(Doc, repeat_count, seconds);
  if (added <= 0) return 0;
  Doc.CurPage = std::clamp(c, 0, Doc.PageCount - 1);
  Doc.DocModified = true;
  CharacterToolServices().NumberRepeatedSuits();
  ShowRebuiltDocument(*this, false);
  return added;
}

int TForm1::PageFooterCommand(int button) {
  switch (button) {
    case 100:
      if (CurrentPage() == nullptr) return 0;
      InsertPageCopies(1, 1);
      break;
    case 101:
      AppendPageCopies(0, 1, 0);
      ForgetMergeRecord(*this);
      UpdateSelectionPanels();
      return 0;
    case 102: {
      int repeat = 0;
      double seconds = 0;
      if (!MediaServices().AskPageSeconds(Doc.FrameRate, Doc.PageCount, Doc.MainWavFile, repeat, seconds))
        return 0;
      RepeatPagesToSeconds(repeat, seconds);
      break;
    }
    default:
      return 0;
  }
  if (PageGroupMode) {
    Doc.CurPage = Doc.PageCount - 1;
    CurPageRow = PageListIndexOf(Doc.CurPage);
    ScrollPageListToCurrent();
    RefreshPageList();
  }
  UpdateSelectionPanels();
  return 1;
}

bool TForm1::LayerFooterCommand(int button) {
  switch (button) {
    case 110:
      SpeedButton11Click();
      return true;
    case 111:
      if (!TracingFramesShown(*this) && CurrentPage() != nullptr) {
        PushLayerUndo();
        MergeLayerUp();
      }
      return true;
    case 112:
      N118Click();
      return true;
    default:
      return false;
  }
}

bool TForm1::PageFooterClick(int x, int y) { return PageFooterCommand(PageFooterButtonAt(x, y)) == 1; }

bool TForm1::LayerFooterClick(int x, int y) { return LayerFooterCommand(LayerFooterButtonAt(x, y)); }

// --- Folding -------------------------------------------------------------------------------------

void TForm1::N_Bmp_FolderClick() {
  const int rate = std::max(1, Doc.FrameRate);
  if (!PageGroupMode) {
    PageGroupMode = true;
    PageGroupSize = rate;
  } else if (PageGroupSize >= Doc.PageCount) {
    return;
  } else {
    PageGroupSize += rate;
  }
  PageListTop = 0;
  PageRows.clear();
  RebuildPageGroups();
  if (Doc.PageCount > 0) Doc.CurPage = 0;
  CurPageRow = 0;
  RenderPage();
  RefreshPageList();
  RefreshLayerList();
}

void TForm1::N_Bmp_ExpendClick() {
  if (!PageGroupMode) {
    Tell("没有折叠");
    return;
  }
  PageGroupSize -= std::max(1, Doc.FrameRate);
  if (PageGroupSize <= 0) {
    PageGroupSize = 0;
    PageGroupMode = false;
    PageRows.clear();
  }
  CurPageRow = PageListIndexOf(Doc.CurPage);
  RefreshPageList();
}

// --- Delete to the next voice point --------------------------------------------------------------

void TForm1::N141Click() {
  const int c = Doc.CurPage;
  if (CurrentPage() == nullptr) return;
  AnsiString text;
  for (int i = 0; i < c; ++i) text += PageBlock(*this, i);
  int next = -1;
  for (int i = c + 1; i < Doc.PageCount && next < 0; ++i) {
    TP* page = Doc.Page(i);
    page->ParseRawText();
    if (!page->voice_txt.empty()) next = i;
  }
  if (next >= 0)
    for (int i = next; i < Doc.PageCount; ++i) text += PageBlock(*this, i);
  RebuildFromText(*this, text, c);
  ForgetMergeRecord(*this);
  Doc.DocModified = true;
  ShowRebuiltDocument(*this, true);
}

// --- The whole document --------------------------------------------------------------------------

void TForm1::N125Click() {
  if (CurrentPage() == nullptr) return;
  const int c = Doc.CurPage;
  Doc.SaveUndoSnapshot();
  AnsiString text;
  for (int i = Doc.PageCount - 1; i >= 0; --i) text += PageBlock(*this, i);
  RebuildFromText(*this, text, c);
  Doc.DocModified = true;
  ShowRebuiltDocument(*this, true);
}

bool TForm1::ReorderPages(const std::vector<AnsiString>& lines) {
  std::vector<int> order;
  for (const AnsiString& line : lines) {
    const int n = TextToInt(Trim(line));
    if (n >= 1 && n <= Doc.PageCount) order.push_back(n - 1);
  }
  // A list naming no page would leave a blank document: nothing changes.
  if (order.empty()) return false;
  const int c = Doc.CurPage;
  Doc.SaveUndoSnapshot();
  AnsiString text;
  for (int k : order) text += PageBlock(*this, k);
  RebuildFromText(*this, text, c);
  Doc.DocModified = true;
  ShowRebuiltDocument(*this, true);
  return true;
}

void TForm1::P2Click() {
  if (CurrentPage() == nullptr) return;
  std::vector<AnsiString> lines;
  if (!View().AskPageOrder(Doc.PageCount, lines)) return;
  if (!ReorderPages(lines)) Tell("没有可用的页码");
}

void TForm1::T6Click() {
  if (CurrentPage() == nullptr) return;
  const int cx = Doc.PaperWidth / 2, cy = Doc.PaperHeight / 2;
  ChangeEveryPage(*this, [&](int, TP& page) {
    const TRectD b = page.GetBounds();
    const int mx = static_cast<int>(std::floor((b.left + b.right) / 2));
    const int my = static_cast<int>(std::floor((b.top + b.bottom) / 2));
    page.MoveBy(cx - mx, cy - my);
  });
  Doc.DocModified = true;
  RenderPage();
  RefreshPageList();
  RefreshLayerList();
}

void TForm1::D6Click() {
  if (CurrentPage() == nullptr) return;
  TUniformChangeRequest request;
  request.caption = "页-统一移位"_gbk;
  request.x = IntToText(Guides.MeasuredWidth());
  request.y = IntToText(Guides.MeasuredHeight());
  if (!View().AskUniformShift(request)) return;
  const int dx = TextToInt(Trim(request.x)), dy = TextToInt(Trim(request.y));
  ChangeEveryPage(*this, [&](int, TP& page) { page.MoveBy(dx, dy); });
  ShowEveryPageChanged(*this);
}

void TForm1::Z1Click() {
  TP* current = ParsedCurrentPage(*this);
  if (current == nullptr) return;
  TUniformChangeRequest request;
  request.caption = "统一缩放"_gbk;
  if (!View().AskUniformZoom(request)) return;
  const double f = TextToReal(Trim(request.factor));
  if (!(f > 0)) return;
  if (request.fat) {
    ChangeEveryPage(*this, [&](int, TP& page) { page.ScaleFigureParts(f); });
  } else {
    const int cx = Doc.PaperWidth / 2, cy = Doc.PaperHeight / 2;
    const int dx = cx - static_cast<int>(std::floor(f * cx));
    const int dy = cy - static_cast<int>(std::floor(f * cy));
    // A named group selected leaves the pages as they are (the snapshot and
    // the modified mark still come).
    const bool named = !current->SelectedGroupName().empty();
    ChangeEveryPage(*this, [&](int, TP& page) {
      if (named) return;
      page.ScaleUniform(f);
      page.MoveBy(dx, dy);
    });
  }
  ShowEveryPageChanged(*this);
}

int TForm1::ReplaceSameNameMaterials(const AnsiString& skeleton, const AnsiString& name,
                                     const AnsiString& material, const AnsiString& new_name) {
  int changed = 0;
  platform::Ui().ProgressStart({}, Doc.PageCount);
  for (int i = 0; i < Doc.PageCount; ++i) {
    TP& page = *Doc.Page(i);
    page.ParseRawText();
    if (page.ReplaceNamedMaterial(Doc.SideStream(), skeleton, material, new_name, name)) {
      MarkPagePicturesStale(page);
      ++changed;
    }
    platform::Ui().ProgressStep(1);
  }
  platform::Ui().ProgressFinish();
  if (changed > 0) Doc.DocModified = true;
  return changed;
}

void TForm1::N_SCClick() {
  TP* page = ParsedCurrentPage(*this);
  const AnsiString name = page != nullptr ? page->SelectedGroupName() : AnsiString{};
  if (name.empty()) {
    Tell("未选素材");
    return;
  }
  const AnsiString material = PageServices().ChooseMaterialText();
  if (Trim(material).empty()) return;
  Doc.SaveUndoSnapshot();
  if (ReplaceSameNameMaterials(MaterialHasSkeleton(material), name, material, name) == 0) return;
  RefreshPageList();
  RefreshLayerList();
  RenderPage();
}

void TForm1::G_Name_EditChange(const AnsiString& text) {
  TP* page = ParsedCurrentPage(*this);
  TL* layer = page != nullptr ? page->Current() : nullptr;
  if (layer == nullptr) return;
  if (layer->SetGroupName(Doc.SideStream(), "Set_GName", Trim(text))) Doc.DocModified = true;
}

void TForm1::BN_CutClick() {
  if (!TutorialServices().ButtonClick("BN_Cut")) Clip_CutClick();
}

void TForm1::BN_CopyClick() {
  if (!TutorialServices().ButtonClick("BN_Copy")) Clip_CopyClick();
}

}  // namespace hlxk
