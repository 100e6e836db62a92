// The skeleton part editor on the selected figure's bone, and the
// material picked for a bone, a face part or as a suit.
#include "chartools/ui/character_tools.h"
#include "chartools/ui/skeleton_part_dialog.h"
#include "document/document_file.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/bone_menu_items.h"
#include "editor/main_display.h"
#include "editor/open_document.h"
#include "pages/material_browser.h"
#include "pages/ui/material_browser_dialog.h"
#include "pages/ui/material_group_list_dialog.h"
#include "foundation/text_helpers.h"
#include "platform/ui_services.h"
#include "shapes/figure/figure_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

TL* CurrentLayer(TDocument& doc) {
  TP* page = doc.Current();
  if (page == nullptr) return nullptr;
  page->ParseRawText();
  return page->Current();
}

}  // namespace

void TCharacterTools::EditFigurePart() { EditSelectedBonePart(); }

bool TCharacterTools::EditSelectedBonePart() {
  TDocument& doc = hosts_.document.Document();
  TL* layer = CurrentLayer(doc);
  if (layer == nullptr) return false;
  const int joint = layer->SelectedFigureJoint();
  if (joint < 0) {
    platform::Ui().ShowMessage("未选部位"_gbk, "提示"_gbk, platform::kMsgOk);
    return false;
  }
  Tdlg_skeleton_sc_edit& dialog = SkeletonPartDialog(&hosts_.face, window_);
  dialog.SetCaption(BoneMenuCaption(joint));
  dialog.LoadVariants(joint, layer->FigureBoneLine(joint));
  if (dialog.exec() != 1) return false;
  // The page may have changed under a modal dialog only through it.
  layer = CurrentLayer(doc);
  if (layer == nullptr) return false;
  // One undo step takes the bone back to what it was.
  hosts_.document.PushLayerUndo();
  layer->SetBonePartsByJoint(joint, dialog.GetVariants());
  doc.DocModified = true;
  hosts_.display.InvalidatePageCache();
  hosts_.display.RenderPage();
  return true;
}

void TCharacterTools::ReplaceFigurePart(int joint, const AnsiString& key, const AnsiString& category) {
  Tdlg_sc& browser = MaterialBrowser();
  browser.InitBrowser(0);
  if (!category.empty()) browser.SelectCategory(category);
  if (browser.exec() != 1) return;
  AnsiString text = browser.GetSelectedText();
  if (Trim(text).empty()) return;
  TDocument& doc = hosts_.document.Document();
  TP* page = doc.Current();
  if (page == nullptr) return;
  page->ParseRawText();
  if (joint == kWearSuitJoint) {
    // A text that is no suit leaves the page as it was: no undo step, no
    // modified mark.
    if (!page->CanDressFigure(text)) {
      hosts_.display.ShowFloatMessage("不是套装"_gbk);
      return;
    }
    hosts_.document.PushLayerUndo();
    if (page->DressFigure(text, 1) < 1) hosts_.display.ShowFloatMessage("不是套装"_gbk);
  } else {
    Tdlg_sc_select& groups = MaterialGroupList();
    if (groups.ListMaterialGroups(browser.GetSelectedFile(), browser.GetSelectedName(), text) > 1) {
      groups.RG->hide();
      // A cancelled list keeps the whole material; a list left without a
      // choice changes nothing.
      if (groups.exec() == QDialog::Accepted) {
        text = groups.GetSelectedGroup();
        if (text.empty()) return;
      }
    }
    // A part's placing frame would size it as a part of the bone.
    text = WithoutPlacingFrames(text);
    TL* layer = page->Current();
    if (layer == nullptr) return;
    hosts_.document.PushLayerUndo();
    if (!key.empty()) {
      TFacePartRequest request;
      request.joint = joint;
      request.size_class = -1;
      request.text = text;
      request.part_name = key;
      request.option = -1;
      layer->SetFigureFacePart(request);
    } else if (!layer->ReplaceFigureBoneParts(joint, text, false, false)) {
      return;
    }
  }
  doc.DocModified = true;
  hosts_.display.InvalidatePageCache();
  hosts_.display.RenderPage();
}

}  // namespace hlxk
