// 人体侧面选择: a person made from a material takes another of the
// material's bodies, chosen in the group list, at the size and place it
// had.  The material is the group's file (SC_File) or, for a person placed
// from the built-in materials (the standard person of 人物动作), the
// built-in material of its name, as the side turn takes it.
#include "chartools/figure_sides.h"
#include "chartools/ui/character_tools.h"
#include "document/document_file.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/main_display.h"
#include "editor/open_document.h"
#include "pages/ui/material_group_list_dialog.h"
#include "platform/paths.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

void TCharacterTools::ChooseFigureSide() {
  TP* page = hosts_.document.Document().Current();
  if (page == nullptr) return;
  page->ParseRawText();
  TL* layer = page->Current();
  TG* g = layer != nullptr ? layer->Group(layer->FirstSelectedGroup(false)) : nullptr;
  if (g == nullptr) return;
  AnsiString why;
  const AnsiString text = GroupSourceMaterial(*g, why);
  if (!why.empty()) {
    platform::Ui().ShowMessage(why, "提示"_gbk, platform::kMsgOk);
    return;
  }
  Tdlg_sc_select& list = MaterialGroupList();
  const AnsiString name =
      g->SC_File.empty() ? g->GName : platform::ChangeFileExt(platform::ExtractFileName(g->SC_File), "");
  if (list.ListMaterialGroups(g->SC_File, name, text) < 2) {
    platform::Ui().ShowMessage("该素材文件只有一项，没有可选的"_gbk, "提示"_gbk, platform::kMsgOk);
    return;
  }
  list.RG->hide();
  if (list.exec() != QDialog::Accepted) return;
  const AnsiString body = list.GetSelectedGroup();
  if (body.empty()) return;
  ReplaceKeepingPlace(*g, body, false);
  page->PlaybackCached = page->ThumbCached = false;
  hosts_.document.Document().DocModified = true;
  hosts_.display.RenderPage();
  hosts_.display.UpdateSelectionPanels();
}

}  // namespace hlxk
