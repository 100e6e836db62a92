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
    LastCommandAnswer = page->ExecCommand(name, argument).value_or(AnsiString{});
    Doc.DocModified = true;
    return;
  }
  LastCommandAnswer = page->ExecCommand(name, IntToText(target) + "," + argument).value_or(AnsiString{});
  InvalidatePageCache();
  RenderPage();
  Doc.DocModified = true;
}

void TForm1::CommandCurrentPage(const AnsiString& name, const AnsiString& args,
                                const AnsiString& value) {
  CommandPage(Doc.CurPage, name, value, args);
}

void TForm1::CommandPage(int index, const AnsiString& name, const AnsiString& value,
                         const AnsiString& args) {
  TP* page = index >= 0 ? Doc.Page(index) : nullptr;
  if (page == nullptr) return;
  page->ParseRawText();
  page->ExecCommand(name, value + "," + args);
}

void TForm1::CommandAllPages(const AnsiString& name, const AnsiString& args,
                             const AnsiString& value) {
  for (int i = 0; i < Doc.PageCount; ++i) {
    TP* page = Doc.Page(i);
    if (page == nullptr) continue;
    page->ParseRawText();
    page->SelectFigureGroups();
    page->ExecCommand(name, value + "," + args);
  }
  InvalidatePageCache();
  RenderPage();
  RefreshPageList();
}

}  // namespace hlxk
