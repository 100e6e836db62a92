// The commands the footer buttons of the page and layer lists and the
// current layer's marks run: a copy of the current page after it, a copy of
// the first page at the end, pages up to a number of seconds; a new layer,
// the current layer merged into the one before it, the layer's name; the
// current layer up or down a place and deleted after its question.
#include "document/layer.h"
#include "document/page.h"
#include "document/page_repeat.h"
#include "editor/main_window_model.h"
#include "foundation/text_helpers.h"

namespace hlxk {

bool TForm1::PageFooterClick(int x, int y) {
  using namespace hlxk::literals;
  const int code = PageFooterButtonAt(x, y);
  if (code < 0 || CurrentPage() == nullptr) return false;
  if (code == 101) {
    // A copy of the first page at the end; the press goes on.
    TP* first = Doc.Page(0);
    first->ParseRawText();
    const int index = Doc.AppendPage(false);
    Doc.Page(index)->RawText = first->GetTextWithVoice();
    Doc.Page(index)->ParseRawText();
    Doc.MergedLayerCounts.clear();
    Doc.DocModified = true;
    RebuildPageGroups();
    RefreshPageList();
    UpdateSelectionPanels();
    return false;
  }
  if (code == 100) {
    InsertPageCopies(1, 1);
  } else {
    int seconds = 0;
    if (!View().AskNumber("生成N秒页面"_gbk, seconds) || seconds <= 0) return false;
    if (RepeatPagesToSeconds(Doc, 1, seconds) <= 0) return false;
    Doc.DocModified = true;
  }
  RebuildPageGroups();
  if (PageGroupMode) Doc.CurPage = Doc.PageCount - 1;
  CurPageRow = PageListIndexOf(Doc.CurPage);
  ScrollPageListToCurrent();
  RenderPage();
  RefreshLists();
  UpdateSelectionPanels();
  return true;
}

bool TForm1::LayerFooterClick(int x, int y) {
  using namespace hlxk::literals;
  const int code = LayerFooterButtonAt(x, y);
  TP* page = CurrentPage();
  if (code < 0 || page == nullptr) return false;
  if (code == 110) {
    AddLayerAndShow();
  } else if (code == 111) {
    MergeLayerUp();
  } else {
    TL* layer = page->Current();
    if (layer == nullptr) return true;
    AnsiString name = layer->LName;
    if (View().SmallInputBox("输入图层名"_gbk, name, 100) && name != layer->LName) {
      layer->LName = name;
      Doc.DocModified = true;
      RefreshLayerView(page->CurrentLayer);
    }
  }
  return true;
}

namespace {

void MoveCurrentLayer(TForm1& f, bool up) {
  TP* page = f.CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  f.Doc.SavePageUndoSnapshot();
  if (!(up ? page->MoveLayerUp() : page->MoveLayerDown())) return;
  f.Doc.DocModified = true;
  f.ScrollLayerListToCurrent();
  f.RenderPage();
  f.RefreshLayerList();
}

}  // namespace

void TForm1::CurrentLayerUp() { MoveCurrentLayer(*this, true); }

void TForm1::CurrentLayerDown() { MoveCurrentLayer(*this, false); }

void TForm1::SB_Del_LayerClick() {
  using namespace hlxk::literals;
  TP* page = CurrentPage();
  if (page == nullptr || page->Current() == nullptr) return;
  if (View().SmallQuestionBox("删除所选图层吗?"_gbk) != 1) return;
  page->ParseRawText();
  Doc.SavePageUndoSnapshot();
  Doc.MergedLayerCounts.clear();
  if (!page->DeleteCurrentLayer()) return;
  Doc.DocModified = true;
  page->ThumbCached = page->PlaybackCached = false;
  RenderPage();
  RefreshLayerList();
  UpdateSelectionPanels();
}

}  // namespace hlxk
