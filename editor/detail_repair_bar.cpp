// The detail repair lens's button bar and what its buttons do: turning,
// scaling and separating the shapes selected in the lens, editing them in
// the drawing dialog, and on a skeleton figure replacing the selected part
// (the repair menu); also going through the selected shapes one by one and
// picking one by a click (TDetailRepairLens); the window's separating,
// editing and figure-part commands the bar asks for.
#include "document/document_file.h"
#include "document/page.h"
#include "editor/character_tool_services.h"
#include "editor/detail_repair_lens.h"
#include "editor/main_display.h"
#include "editor/main_window_model.h"
#include "editor/main_window_view.h"
#include "editor/open_document.h"
#include "editor/tool_modes.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "foundation/work_files.h"
#include "platform/ui_services.h"
#include "shapes/figure/figure_services.h"
#include "shapes/symbol_drawing.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

constexpr int kMainButtons = 8;
constexpr int kSeparateBarWidth = 186;
// The separate bar's boxes (x from its start): 11, 12 and 13.
constexpr int kSeparateFrom[] = {0, 80, 160}, kSeparateTo[] = {80, 160, 186};

}  // namespace

int TDetailRepairLens::RepairBarTop() const {
  const int above = RepairTop - 22;
  return above < 0 ? RepairTop + RepairHeight + 2 : above;
}

int TDetailRepairLens::RepairBarButtonAt(int x, int y) const {
  const int top = RepairBarTop();
  if (RepairSeparateBar) {
    const int x0 = RepairLeft + (RepairWidth - kSeparateBarWidth) / 2;
    for (int i = 0; i < 3; ++i)
      if (PointInBox(x, y, x0 + kSeparateFrom[i], top, x0 + kSeparateTo[i], top + 20)) return 11 + i;
    return -1;
  }
  const int x0 = RepairLeft + (RepairWidth - kMainButtons * 27) / 2;
  for (int i = 0; i < kMainButtons; ++i)
    if (PointInBox(x, y, x0 + i * 27, top, x0 + i * 27 + 26, top + 20)) return i;
  return -1;
}

void TDetailRepairLens::DrawRepairBar(TCanvas& c) {
  c.Font->Name = "宋体"_gbk;
  c.Font->SetSize(8);
  const int top = RepairBarTop();
  if (RepairSeparateBar) {
    const AnsiString captions[] = {"分离到本图层"_gbk, "分离到新图层"_gbk, "返回"_gbk};
    const int x0 = RepairLeft + (RepairWidth - kSeparateBarWidth) / 2;
    for (int i = 0; i < 3; ++i)
      DrawButtonBoxLit(c, x0 + kSeparateFrom[i], top, x0 + kSeparateTo[i], top + 20, captions[i]);
    return;
  }
  const AnsiString captions[kMainButtons] = {
      "左旋"_gbk, "右旋"_gbk, RepairKind == kSkeletonFigureKind ? "替换"_gbk : "分离"_gbk,
      "拖动"_gbk, "放大"_gbk, "缩小"_gbk, "编辑"_gbk, "关闭"_gbk};
  const int x0 = RepairLeft + (RepairWidth - kMainButtons * 27) / 2;
  for (int i = 0; i < kMainButtons; ++i) {
    const int x = x0 + i * 27;
    if (i == RepairPressed)
      DrawButtonBoxLit(c, x, top, x + 26, top + 20, captions[i]);
    else
      DrawButtonBox(c, x, top, x + 26, top + 20, captions[i]);
  }
}

void TDetailRepairLens::RepairBarClick(int button, TMouseButton mouse) {
  TDocument& doc = document_.Document();
  TP* page = doc.Current();
  const bool coarse = mouse == TMouseButton::kLeft;
  const int hw = RepairWidth / 2, hh = RepairHeight / 2;
  const int cx = RepairLeft + hw, cy = RepairTop + hh;
  const auto changed = [this] {
    document_.Document().DocModified = true;
    display_.InvalidatePageCache();
    display_.RenderPage();
  };
  switch (button) {
    case 0:
    case 1:
      if (page == nullptr) return;
      host_.PushLayerUndo();
      if (TL* layer = page->Current())
        layer->RegionRotateSelected(cx, cy, (button == 0 ? 1 : -1) * (coarse ? 5 : 1),
                                    doc.SideStream(), hw, hh);
      changed();
      return;
    case 2:
      if (RepairKind != kSkeletonFigureKind) {
        RepairSeparateBar = true;
        display_.RenderPage();
      } else {
        host_.ReplaceFigurePart();
      }
      return;
    case 4:
    case 5: {
      if (page == nullptr) return;
      host_.PushLayerUndo();
      const double step = coarse ? 0.05 : 0.02;
      if (TL* layer = page->Current())
        layer->RegionScaleSelected(cx, cy, button == 4 ? 1 + step : 1 - step, hw, hh);
      changed();
      return;
    }
    case 6:
      host_.EditLensDetail();
      return;
    case 7:
      host_.SetToolMode(kToolSelect);
      display_.RenderPage();
      return;
    case 11:
    case 12:
      if (host_.SeparateSelection(button == 12)) {
        host_.SetToolMode(kToolSelect);
        display_.RenderPage();
        display_.UpdateSelectionPanels();
      }
      return;
    case 13:
      RepairSeparateBar = false;
      display_.RenderPage();
      return;
    default:
      return;  // "拖动" acts while the mouse moves
  }
}

// --- The shapes selected in the lens ---------------------------------------------------------------

void TDetailRepairLens::ListLensShapes() {
  RepairShapes.Clear();
  TP* page = document_.Document().Current();
  TL* layer = page != nullptr ? page->Current() : nullptr;
  if (layer == nullptr || RepairGroup < 0 || RepairGroup >= layer->GroupCount) return;
  layer->Group(RepairGroup)->ListSelectedIndexes(RepairShapes);
}

void TDetailRepairLens::CycleLensSelection(bool backwards) {
  TP* page = document_.Document().Current();
  TL* layer = page != nullptr ? page->Current() : nullptr;
  const int n = RepairShapes.Count();
  if (layer == nullptr || RepairGroup < 0 || RepairGroup >= layer->GroupCount || n == 0) return;
  if (backwards)
    RepairCycle = RepairCycle - 1 < 0 ? n - 1 : RepairCycle - 1;
  else
    RepairCycle = RepairCycle + 1 >= n ? 0 : RepairCycle + 1;
  TG* g = layer->Group(RepairGroup);
  const int index = TextToInt(RepairShapes[RepairCycle]);
  if (index < 0 || index >= g->UnitCount) return;
  g->Deselect();
  g->Unit(index)->select = 2;
  g->G_select = 2;
  display_.InvalidatePageCache();
  display_.RenderPage();
}

bool TDetailRepairLens::PickLensShapeAt(int x, int y) {
  TP* page = document_.Document().Current();
  TL* layer = page != nullptr ? page->Current() : nullptr;
  if (layer == nullptr || RepairGroup < 0 || RepairGroup >= layer->GroupCount) return false;
  TG* g = layer->Group(RepairGroup);
  int best = -1;
  long long best_area = 0;
  for (int i = 0; i < RepairShapes.Count(); ++i) {
    const int index = TextToInt(RepairShapes[i]);
    if (index < 0 || index >= g->UnitCount) continue;
    TU* u = g->Unit(index);
    if (u->deleted || !u->ContainsPoint(x, y)) continue;
    const long long area = static_cast<long long>(u->Width) * u->Height;
    if (best < 0 || area < best_area) {
      best = index;
      best_area = area;
    }
  }
  if (best < 0) return false;
  g->Deselect();
  g->Unit(best)->select = 2;
  g->G_select = 2;
  display_.InvalidatePageCache();
  display_.RenderPage();
  return true;
}

// --- Separating, editing, the repair menu ----------------------------------------------------------

bool TForm1::SeparateSelection(bool to_new_layer) {
  TP* page = CurrentPage();
  if (page == nullptr) return false;
  page->ParseRawText();
  // The undo step comes first: taking the remainder marks the old group
  // deleted, and the step must hold it whole.
  const int layer_before = page->CurrentLayer;
  TL* layer = page->Current();
  AnsiString part = layer != nullptr ? layer->SplitSelectionText(true) : AnsiString{};
  if (part.empty()) return false;
  // A new layer is outside the current layer's history: the page snapshot
  // covers both.
  if (to_new_layer)
    Doc.SavePageUndoSnapshot();
  else
    PushLayerUndo();
  const AnsiString rest = layer->SplitSelectionText(false);
  DropSelection();
  if (!rest.empty()) InsertTextIntoPage(rest, 0, 0, false, false);
  if (to_new_layer && page->AddLayer() < 0) {
    // No new layer: the shapes go back where they were, as one group.
    page->CurrentLayer = layer_before;
    InsertTextIntoPage(part, 0, 0, true, false);
    Doc.DocModified = true;
    return false;
  }
  InsertTextIntoPage(part, 0, 0, true, false);
  Doc.DocModified = true;
  if (to_new_layer) RefreshLayerList();
  return true;
}

void TForm1::EditLensDetail() {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  TL* layer = page->Current();
  AnsiString text = layer != nullptr ? layer->WriteSelectionText() : AnsiString{};
  if (text.empty()) return;
  // The detail is edited fitted to the editor's canvas and comes back at
  // its own size.
  double scale = 1;
  if (!CharacterToolServices().EditDetail(text, scale) || text.empty()) return;
  if (scale <= 0) scale = 1;
  PushLayerUndo();
  if (layer->ReplaceSelectedShapesByMaterial(text, 1 / scale)) {
    Doc.DocModified = true;
    InvalidatePageCache();
  }
  RenderPage();
}

void TForm1::S9Click() {
  const int joint = SelectedFigureJoint();
  if (joint < 0) {
    platform::Ui().ShowMessage("未选部位"_gbk, "提示"_gbk, platform::kMsgOk);
    return;
  }
  // The material browser for the part, its choice put on the joint (the
  // browser marks the document and draws the page).
  const AnsiString part = SelectedFigurePartName();
  CharacterToolServices().ReplaceFigurePart(joint, part, FacePartCaption(part));
}

void TForm1::P8Click() { PasteFigureElement(); }

void TForm1::ReplaceFigurePart() {
  if (HasShapeBlock(ClipboardText())) {
    View().PanelMenu("RepairMenu1", 0);
    return;
  }
  PushLayerUndo();
  S9Click();
}

void TForm1::SetToolMode(int mode) { ToolMode = Doc.ToolMode = mode; }

void TForm1::ShowLensEdgeCursor(int edge) {
  SetPaperCursor(edge == 2 || edge == 4 ? kCursorSizeWE : edge == 3 ? kCursorSizeNS : kCursorDefault);
}

}  // namespace hlxk
