// The character tools that work on one person or on the suit pages of the
// document as a whole: the person's facing side and the numbering of
// repeated suit pages.
#include "chartools/figure_sides.h"
#include "chartools/suit_pages.h"
#include "chartools/ui/character_tools.h"
#include "document/document_file.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/main_display.h"
#include "editor/open_document.h"

namespace hlxk {

void TCharacterTools::TurnFigure(int direction) {
  TP* page = hosts_.document.Document().Current();
  TL* layer = page != nullptr ? page->Current() : nullptr;
  if (layer == nullptr) return;
  TG* g = layer->Group(layer->FirstSelectedGroup(false));
  if (g == nullptr) return;
  const AnsiString why = TurnGroupToFacing(*g, NextFacing(layer->SelectedFigureBodyOri(), direction));
  if (!why.empty()) {
    hosts_.display.ShowFloatMessage(why);
    return;
  }
  page->PlaybackCached = page->ThumbCached = false;
  hosts_.document.Document().DocModified = true;
  hosts_.display.RenderPage();
  hosts_.display.UpdateSelectionPanels();
}

void TCharacterTools::NumberRepeatedSuits() { hlxk::NumberRepeatedSuits(hosts_.document.Document()); }

}  // namespace hlxk
