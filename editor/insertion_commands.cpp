// Commands that put new elements on the current page from a dialog, or arm
// the paper so that the next drag draws one: a material of the library, a
// shape of the shape library, flow-chart boxes and arrows, a table, text
// traced into outlines and a person made by the face builder.
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/character_tool_services.h"
#include "editor/main_window_model.h"
#include "shapes/shape_kinds.h"
#include "editor/page_services.h"
#include "foundation/text_helpers.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The chosen element text as a selected group; false for blank text.
bool InsertChosenText(TForm1& form, const AnsiString& text) {
  if (Trim(text).empty() || form.CurrentPage() == nullptr) return false;
  form.PushLayerUndo();
  form.DropSelection();
  form.InsertTextIntoPage(text, 0, 0, true, false);
  form.Doc.DocModified = true;
  return true;
}

void ShowInserted(TForm1& form) {
  form.RenderPage();
  form.UpdateSelectionPanels();
}

// Whether a selected shape of the current layer is of the kind.
bool SelectionHasKind(TForm1& form, int kind) {
  TP* page = form.CurrentPage();
  const TL* layer = page != nullptr ? page->Current() : nullptr;
  for (int i = 0; layer != nullptr && i < layer->GroupCount; ++i) {
    const TG* g = layer->Group(i);
    if (g->Deleted || g->G_select < 1) continue;
    for (int k = 0; k < g->UnitCount; ++k) {
      const TU* u = g->Unit(k);
      if (!u->deleted && u->Shape == kind && u->select > 0) return true;
    }
  }
  return false;
}

// A flow box or arrow: the selected boxes (arrows) take the form at once;
// with none selected it is armed for the next drag.
void FlowItem(TForm1& form, int kind, const char* command, int tag) {
  if (!SelectionHasKind(form, kind)) {
    form.FlowStyle = tag;
    form.ArmTool(kind);
    return;
  }
  form.PushLayerUndo();
  form.PageCommand(AnsiString(command) + IntToText(tag));
  form.Doc.DocModified = true;
  form.RenderPage();
}

}  // namespace

bool TForm1::PlaceElementText(const AnsiString& text) {
  if (!InsertChosenText(*this, text)) return false;
  ShowInserted(*this);
  return true;
}

void TForm1::SB_ShapeClick() {
  if (!InsertChosenText(*this, PageServices().ChooseShapeText())) return;
  TP& page = *CurrentPage();
  const auto [layer, group] = page.FirstSelectedGroup();
  if (layer >= 0 && group >= 0)
    page.Layer(layer)->Group(group)->MoveCenterTo(PaperWidth / 2.0, PaperHeight / 2.0);
  InvalidatePageCache();
  ShowInserted(*this);
}

bool TForm1::R_SCClick() {
  if (TutorialTakesButton("R_SC")) return false;
  // The browser places what it chose, draws the page and refreshes the
  // lists; its 编辑 opens the chosen file as the document instead.
  AnsiString entry;
  const bool placed = PageServices().ChooseMaterialToPlace(entry, true) == 1;
  // A material file chosen is the name 所有保存为素材 proposes next.
  if (!entry.empty()) LastBrowserItem = entry;
  return placed;
}

void TForm1::SpeedButton35Click() {
  if (TutorialTakesButton("SpeedButton35")) return;
  View().PanelMenu("Flow_Box_Menu", 0);
}

void TForm1::N_Flow_Box_AClick(int tag) { FlowItem(*this, TShapeKind::kTextFrame, "set_flow_box=", tag); }

void TForm1::N_Flow_Arow_AClick(int tag) {
  FlowItem(*this, TShapeKind::kSymbolBox, "set_flow_arrow=", tag);
}

void TForm1::H1Click() {
  AnsiString rows, cols;
  View().AskTableSize(rows, cols);
  if (Trim(rows).empty() || Trim(cols).empty()) return;
  TableRows = Trim(rows);
  TableCols = Trim(cols);
  ArmTool(TShapeKind::kTable);
}

void TForm1::SpeedButton113Click(const AnsiString& text, const AnsiString& font) {
  AnsiString traced;
  if (!CharacterToolServices().TraceText(text, font, traced)) return;
  if (InsertChosenText(*this, traced)) ShowInserted(*this);
}

bool TForm1::SB_MakePersonClick() {
  if (TutorialTakesButton("SB_MakePerson")) return false;
  if (!IsDocumentEmpty()) {
    if (platform::Ui().ShowMessage("要清空内容后生成，清空吗？"_gbk, "提示"_gbk, 4) != platform::kIdYes)
      return false;
    NewDocument();
    BuildHistoryMenus();
  }
  // The builder makes a new person from the parts the child picks.
  RunFaceBuilder(true);
  return true;
}

}  // namespace hlxk
