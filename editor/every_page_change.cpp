/*
 * Closes a whole-document change: the modified flag is set before the views are redrawn.
 */
#include "editor/every_page_change.h"

namespace hlxk {

void ShowEveryPageChanged(TForm1& form) {
  form.Doc.DocModified = true;
  form.RefreshPageList();
  form.RefreshLayerList();
  form.RenderPage();
  form.UpdateSelectionPanels();
}

}  // namespace hlxk
