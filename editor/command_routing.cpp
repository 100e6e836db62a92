// Named text commands of the main window down the document tree: to the
// current page (page → current layer → groups → shapes), to one page or to
// every page, or to the skeleton part editor.
#include "document/page.h"
#include "editor/character_tool_services.h"
#include "editor/element_panels.h"
#include "editor/main_window_model.h"
#include "foundation/text_helpers.h"

namespace hlxk {

void TForm1::RouteNamedCommand(const AnsiString& name, const AnsiString& argument, int target) {
  if (target == kRouteToPartEditor) {
    // The part editor answers nothing back.
    LastCommandAnswer.clear();
    CharacterToolServices().RouteToEditor(name, IntToText(target) + "," + argument);
    Doc.DocModified = true;
    return;
  }
  TP* page = CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  if (target == kRouteToPageAsIs) {
    TL* layer = page->Current();
    LastCommandAnswer = (layer != nullptr ? layer->ExecCommand(name, argument) : std::nullopt)
                            .value_or(AnsiString{});
    Doc.DocModified = true;
    return;
  }
  TL* layer = page->Current();
  LastCommandAnswer =
      (layer != nullptr ? layer->ExecCommand(name, IntToText(target) + "," + argument)
                        : std::nullopt)
          .value_or(AnsiString{});
  InvalidatePageCache();
  RenderPage();
  Doc.DocModified = true;
}

void TForm1::CommandAllPages(const AnsiString& name, const AnsiString& args,
                             const AnsiString& value) {
  for (int i = 0; i < Doc.PageCount; ++i) {
    TP* page = Doc.Page(i);
    if (page == nullptr) continue;
    page->ParseRawText();
    if (TL* layer = page->Current()) {
      layer->SelectFigureGroups();
      layer->ExecCommand(name, value + "," + args);
    }
  }
  InvalidatePageCache();
  RenderPage();
  RefreshPageList();
}

}  // namespace hlxk
