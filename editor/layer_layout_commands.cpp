// The page effect that shrinks a layer away over pages and the regular
// layout of the current layer's material, from their menu items.
#include "document/layer.h"
#include "document/page.h"
#include "editor/main_window_model.h"
#include "editor/tool_modes.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

void TForm1::V6Click() {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  int pages = 2, strength = 100;
  if (!View().AskShrinkEffect(pages, strength) || pages <= 0) return;
  const int first = Doc.CurPage;
  const int layer = page->CurrentLayer;
  if (layer < 0) return;
  // The run needs its pages: the missing ones are added at the end, without
  // layers, so that they take a copy of the shrinking layer.
  while (Doc.PageCount < first + pages) Doc.AppendPage(false);
  if (!ShrinkToVanish(first, pages, strength, layer)) return;
  Doc.CurPage = first;
  RenderPage();
  RefreshPageList();
}

void TForm1::S2Click() {
  TP* page = CurrentPage();
  TL* layer = page != nullptr ? page->Current() : nullptr;
  if (layer == nullptr) return;
  if (layer->GroupCount < 1) {
    platform::Ui().ShowMessage("没有素材"_gbk, "提示"_gbk, platform::kMsgOk);
    return;
  }
  ToolMode = kToolLayerLayoutOpen;
  View().ShowLayerLayoutDialog(layer->GetText());
}

void TForm1::LayerLayoutClosed() {
  if (ToolMode == kToolLayerLayoutOpen) ToolMode = kToolSelect;
}

bool TForm1::LayoutLayerMaterials(int kind, int columns, const AnsiString& text, int rows) {
  TP* page = CurrentPage();
  TL* layer = page != nullptr ? page->Current() : nullptr;
  if (layer == nullptr) return false;
  PushLayerUndo();
  if (!layer->LayoutMaterials(kind, columns, text, PaperHeight, PaperWidth, rows)) return false;
  Doc.DocModified = true;
  InvalidatePageCache();
  RenderPage();
  return true;
}

}  // namespace hlxk
