// The regular layout of the current layer's material, from its menu item.
#include "document/layer.h"
#include "document/page.h"
#include "editor/main_window_model.h"
#include "editor/tool_modes.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

// The tool mode is set before the dialog opens, and LayerLayoutClosed sets it back to selecting.
// The layout itself runs through LayoutLayerMaterials.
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
  // A tool chosen in the meantime is kept, because the mode is reset only while it is still the
  // layout's.
  if (ToolMode == kToolLayerLayoutOpen) ToolMode = kToolSelect;
}

bool TForm1::LayoutLayerMaterials(int kind, int columns, const AnsiString& text, int rows) {
  TP* page = CurrentPage();
  TL* layer = page != nullptr ? page->Current() : nullptr;
  if (layer == nullptr) return false;
  // The undo step has to hold the layer as it stood before LayoutMaterials rearranges it.
  PushLayerUndo();
  // The paper's height goes before its width here.
  if (!layer->LayoutMaterials(kind, columns, text, PaperHeight, PaperWidth, rows)) return false;
  Doc.DocModified = true;
  InvalidatePageCache();
  RenderPage();
  return true;
}

}  // namespace hlxk
