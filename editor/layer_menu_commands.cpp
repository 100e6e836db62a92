// The layer menu commands of the main window: moving the selection to the
// layer below, above or a new one, copying and merging layers, the hidden
// and tracing switches, mirroring a layer on every page, copying the
// selection onto the next page and the ends of the page and layer lists.
// Layer 0 is the uppermost in the lists: "up" is a smaller index.  A command
// that rebuilds layers saves the page (or, over every page, the document)
// snapshot first, so that Undo brings the work back.
#include "editor/layer_menu_commands.h"

#include <algorithm>
#include <vector>

#include "document/document_file.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/main_display.h"
#include "editor/main_window_model.h"
#include "editor/open_document.h"
#include "foundation/text_helpers.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

void ClearPageCaches(TP& page) { page.PlaybackCached = page.ThumbCached = false; }

}  // namespace

TDocument& TLayerMenuCommands::Doc() const { return document_.Document(); }

TP* TLayerMenuCommands::CurrentPage() const { return Doc().Current(); }

// After a command that changed the page's layers: the page and the layer
// list are drawn again.
void TLayerMenuCommands::ShowChangedLayers(TP& page) {
  Doc().DocModified = true;
  ClearPageCaches(page);
  display_.InvalidatePageCache();
  display_.RenderPage();
  display_.RefreshLayerList();
}

// The steps after the selection went to another layer of the page.
void TLayerMenuCommands::ShowMovedSelection(TP& page, int target, bool target_is_new) {
  ClearPageCaches(page);
  if (target_is_new || !IsLayerLocked(page.CurrentLayer)) page.CurrentLayer = target;
  Doc().DocModified = true;
  display_.InvalidatePageCache();
  host_.ScrollLayerListToCurrent();
  display_.RenderPage();
  display_.RefreshLayerList();
}

bool TLayerMenuCommands::IsLayerLocked(int layer) const {
  return std::find(Doc().LockedLayers.begin(), Doc().LockedLayers.end(), layer) !=
         Doc().LockedLayers.end();
}

void TLayerMenuCommands::ToggleLayerHidden() {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  page->ToggleCurrentLayerHidden();
  ShowChangedLayers(*page);
}

void TLayerMenuCommands::ToggleTracingLayer() {
  TP* page = CurrentPage();
  if (page == nullptr || page->Current() == nullptr) return;
  page->ToggleCurrentLayerBackBmp();
  Doc().DocModified = true;
  // The user sees which way it went: the footer says it, the layer's row
  // carries the mark while it lasts.
  display_.ShowFootMessage(page->Current()->bl_backbmp ? "已设为描摹图层：本层不能添加元素"_gbk
                                              : "已取消描摹图层"_gbk);
  display_.RefreshLayerList();
}

void TLayerMenuCommands::N_ToLayerClick() {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  const AnsiString text = host_.SelectionText();
  if (text.empty()) return;
  host_.DeleteSelection();
  int target = page->CurrentLayer + 1;
  const bool appended = target >= page->LayerCount;
  if (appended) {
    const int keep = page->CurrentLayer;
    target = page->AddLayer();
    page->CurrentLayer = keep;
  }
  page->Layer(target)->AddMaterial({}, {}, text, 0, 0, true, false);
  ShowMovedSelection(*page, target, appended);
}

void TLayerMenuCommands::N_ToLayerUpClick() {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  if (page->CurrentLayer <= 0) return;
  const AnsiString text = host_.SelectionText();
  if (text.empty()) return;
  host_.DeleteSelection();
  const int target = page->CurrentLayer - 1;
  page->Layer(target)->AddMaterial({}, {}, text, 0, 0, true, false);
  ShowMovedSelection(*page, target, false);
}

void TLayerMenuCommands::N_NewLayerClick() {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  const AnsiString text = host_.SelectionText();
  if (text.empty()) return;
  // A layer is added: the page snapshot takes the page as it was.
  Doc().SavePageUndoSnapshot();
  if (TL* layer = page->Current(); layer != nullptr && layer->DeleteSelection(Doc().SideStream()))
    display_.RenderPage();
  const int target = page->AddLayer();
  page->Layer(target)->AddMaterial({}, {}, text, 0, 0, true, false);
  ShowMovedSelection(*page, target, true);
}

void TLayerMenuCommands::L4Click() {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  TL* layer = page->Current();
  if (layer == nullptr) return;
  Doc().SavePageUndoSnapshot();
  const int at = page->CurrentLayer;
  page->InsertLayerText(at, layer->GetText());
  page->CurrentLayer = std::min(at, page->LayerCount - 1);
  ShowChangedLayers(*page);
}

void TLayerMenuCommands::A6Click() {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  // Every layer becomes one: the page snapshot brings them back.
  Doc().SavePageUndoSnapshot();
  page->MergeAllLayers();
  if (page->LayerCount > 0) page->CurrentLayer = 0;
  ShowChangedLayers(*page);
}

void TLayerMenuCommands::N_Layer_HClick() {
  TP* current = CurrentPage();
  if (current == nullptr) return;
  current->ParseRawText();
  const int k = current->CurrentLayer;
  if (k < 0) return;
  // Every page changes: the document snapshot brings them all back.
  Doc().SaveUndoSnapshot();
  platform::Ui().ProgressStart({}, Doc().PageCount);
  for (int i = 0; i < Doc().PageCount; ++i) {
    platform::Ui().ProgressStep(1);
    TP* page = Doc().Page(i);
    page->ParseRawText();
    if (!page->ValidLayer(k)) continue;
    page->Layer(k)->MirrorAll(Doc().SideStream(), 0, paperWidth_);
    ClearPageCaches(*page);
  }
  platform::Ui().ProgressFinish();
  Doc().DocModified = true;
  display_.InvalidatePageCache();
  display_.RenderPage();
  display_.RefreshPageList();
  display_.RefreshLayerList();
  display_.UpdateSelectionPanels();
}

void TLayerMenuCommands::I_CopyOne_To_NextPageClick() {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  const AnsiString text = host_.SelectionText();
  if (text.empty()) return;
  if (Doc().CurPage >= Doc().PageCount - 1) document_.AppendNewPage();
  Doc().CurPage += 1;
  TP* next = CurrentPage();
  next->ParseRawText();
  int target = next->FirstEmptyLayer();
  if (target < 0) target = next->AddLayer();
  next->CurrentLayer = target;
  TL& layer = *next->Layer(target);
  const int before = layer.GroupCount;
  layer.AddMaterial({}, {}, text, 0, 0, true, false);
  for (int i = before; i < layer.GroupCount; ++i) {
    TG& g = *layer.Group(i);
    if (TForm1::IsAutoGroupName(g.GName)) g.GName.clear();
  }
  Doc().DocModified = true;
  ClearPageCaches(*next);
  display_.InvalidatePageCache();
  display_.ShowPage(Doc().CurPage);
}

void TLayerMenuCommands::N76Click() {
  if (Doc().PageCount > 0) display_.ShowPage(0);
}

void TLayerMenuCommands::B5Click() {
  if (Doc().PageCount > 0) display_.ShowPage(Doc().PageCount - 1);
}

bool TLayerMenuCommands::CanScrollToFirstLayer() const { return list_.top != 2; }

bool TLayerMenuCommands::CanScrollToLastLayer() {
  TP* page = CurrentPage();
  const int layers = page != nullptr ? page->LayerCount : 0;
  const int rows = layers * (list_.thumbHeight + 6);
  return rows > list_.height && list_.top != list_.height - rows - 10;
}

void TLayerMenuCommands::E6Click() {
  if (!CanScrollToFirstLayer()) return;
  list_.top = 2;
  display_.RefreshLayerList();
}

void TLayerMenuCommands::F5Click() {
  if (!CanScrollToLastLayer()) return;
  TP* page = CurrentPage();
  const int rows = page->LayerCount * (list_.thumbHeight + 6);
  list_.top = list_.height - rows - 10;
  display_.RefreshLayerList();
}

}  // namespace hlxk
