// Small commands beside the page commands: the current layer copied to the
// following pages, a layer taken and put down again, a shadow for every
// element of one name, the point data of a layer rounded, the whole layer
// merged into one element, and the page list's number and time labels.
#include <algorithm>

#include "document/layer.h"
#include "document/page.h"
#include "document/same_name_shadow.h"
#include "editor/every_page_change.h"
#include "editor/main_window_model.h"
#include "foundation/text_helpers.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

void Notice(const AnsiString& text) {
  platform::Ui().ShowMessage(text, "提示"_gbk, platform::kMsgOk);
}

}  // namespace

void TForm1::NC1Click() {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  TL* layer = page->Current();
  if (layer == nullptr) return;
  int n = 0;
  if (!View().AskNumber("请输入页数"_gbk, n)) return;
  if (n < 1) {
    Notice("超出范围"_gbk);
    return;
  }
  const AnsiString groups = layer->WriteGroupsText();
  const int first = Doc.CurPage + 1;
  const int last = static_cast<int>(std::min<long long>(static_cast<long long>(Doc.CurPage) + n, Doc.PageCount - 1));
  if (first > last) return;
  ChangePageRange(*this, first, last, [&](int, TP& p) {
    int target = p.FirstEmptyLayer();
    if (target < 0) target = p.AddLayer();
    p.Layer(target)->AddMaterial({}, {}, groups, 0, 0, false, false);
    // The copy is painted on top.
    p.MoveLayerToEnd(target);
  });
  ShowEveryPageChanged(*this);
}

void TForm1::N_GetLayerClick() {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  if (page->Current() == nullptr) return;
  HeldLayerText = page->CurrentLayerText();
  Messages.ShowFloatMessage("图层已提取，右击图层选【放下图层】放下。"_gbk);
}

namespace {

// The held layer's groups in place of the target layer's.
void PutHeldLayer(TForm1& form, bool into_new) {
  TP* page = form.CurrentPage();
  if (page == nullptr || form.HeldLayerText.empty()) return;
  page->ParseRawText();
  TL* current = page->Current();
  const bool reuse = current != nullptr && (!into_new || current->GroupCount == 0);
  if (reuse) {
    form.PushLayerUndo();
  } else {
    form.Doc.SavePageUndoSnapshot();
    page->CurrentLayer = page->AddLayer();
  }
  TL& target = *page->Current();
  target.FreeGroups();
  target.AddMaterial({}, {}, form.HeldLayerText, 0, 0, false, false);
  MarkPagePicturesStale(*page);
  form.Doc.DocModified = true;
  form.InvalidatePageCache();
  form.RenderPage();
  form.RefreshLayerList();
}

}  // namespace

void TForm1::N_PutLayerClick() { PutHeldLayer(*this, true); }
void TForm1::N_PutLayerBClick() { PutHeldLayer(*this, false); }

void TForm1::V3Click() {
  if (CurrentPage() == nullptr) return;
  const AnsiString name = HasSelection() ? SelectionState.LastGroupName : AnsiString();
  if (name.empty()) {
    Notice("未选素材"_gbk);
    return;
  }
  int angle = 0;
  if (!View().AskShadowAngle(angle)) return;
  Doc.SaveUndoSnapshot();
  if (!ShadowSameNameMaterial(name, angle)) return;
  ShowEveryPageChanged(*this);
}

bool TForm1::ShadowSameNameMaterial(const AnsiString& name, int angle) {
  platform::Ui().ProgressStart({}, Doc.PageCount);
  const bool any = AddSameNameShadows(Doc, name, angle);
  platform::Ui().ProgressFinish();
  InvalidatePageCache();
  return any;
}

void TForm1::M2Click() {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  if (TL* layer = page->Current()) layer->SelectAll();
  UpdateSelectionPanels();
  RefreshPage();
  SB_MergerClick();
}

void TForm1::N_Bmp_SnoClick() {
  N_Bmp_Sno = !N_Bmp_Sno;
  RefreshPageList();
}

void TForm1::N_Bmp_TimeClick() {
  N_Bmp_Time = !N_Bmp_Time;
  RefreshPageList();
}

}  // namespace hlxk
