/*
 * Puts the groups of a material text onto pages, either one group per page from the current page
 * on, or just the first group onto the current page. Both ways use the page's first empty layer,
 * or add one, make it current and centre the layer's last group on the paper. The many-page way
 * also derives the form's suit range and edit mode from the layers it fills. Neither draws
 * anything, so ShowPlacedMaterial has to follow with the page count taken before placing.
 */
#include "pages/material_placing.h"

#include <algorithm>

#include "document/page.h"
#include "editor/character_tool_services.h"
#include "editor/main_window_model.h"
#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"

namespace hlxk {

int PlaceMaterialOnPages(TForm1& form, const AnsiString& name, const AnsiString& file, TMaterialInsertion how,
                         const AnsiString& text) {
  TStringList groups;
  SplitMaterialGroups(text, groups);
  // The range starts at 1000 to 1005 and moves only for a style of 1000 or more: a largest style
  // of 1103 gives 1100 to 1103, and 1050 gives 1000 to 1050.
  form.SuitSpeed = 0;
  form.SuitStyleLow = 1000;
  form.SuitStyleHigh = 1005;
  int largestSuit = 0;
  bool suitSeen = false;
  const int first = std::max(form.Doc.CurPage, 0);
  for (int k = 0; k < groups.Count(); ++k) {
    const int index = first + k;
    TP* page = form.Doc.Page(index);
    if (page != nullptr) {
      page->ParseRawText();
      page->PlaybackCached = page->ThumbCached = false;
    } else {
      // Groups beyond the last page get new pages. If none can be added the loop ends, yet the
      // numbering below still runs and the result is still the number of groups in the text.
      page = form.Doc.Page(form.AppendNewPage());
      if (page == nullptr) break;
    }
    int target = page->FirstEmptyLayer();
    if (target < 0) target = page->AddLayer();
    page->CurrentLayer = target;
    TL& layer = *page->Layer(target);
    layer.AddMaterial(name, file, groups[k], 0, 0, how.select, how.oneGroup);
    page->suitStyle = layer.suitStyle;
    page->suit_ori = layer.suit_ori;
    if (!page->suitStyle.empty()) {
      largestSuit = std::max(largestSuit, TextToInt(page->suitStyle));
      suitSeen = true;
    }
    form.Doc.DocModified = true;
    if (layer.GroupCount < 1) return groups.Count();
    layer.Group(layer.GroupCount - 1)->CenterFrameAt(form.Doc.PaperWidth / 2.0, form.Doc.PaperHeight / 2.0);
    page->DeleteFrameRects();
    if (!suitSeen) continue;
    if (largestSuit >= 1000) {
      form.SuitStyleHigh = largestSuit;
      if (largestSuit >= 1200)
        form.SuitStyleLow = 1200;
      else if (largestSuit >= 1100)
        form.SuitStyleLow = 1100;
      // The edit mode is only ever raised, so a document already in a higher mode keeps it.
      form.Doc.EditMode = std::max(form.Doc.EditMode, 2);
    } else if (form.Doc.EditMode <= 0) {
      form.Doc.EditMode = 1;
    }
    page->RebuildLayers();
    page->AddPositioningBlock(true);
  }
  CharacterToolServices().NumberRepeatedSuits();
  return groups.Count();
}

int PlaceMaterialOnCurrentPage(TForm1& form, const AnsiString& name, const AnsiString& file,
                               TMaterialInsertion how, const AnsiString& text) {
  TP* page = form.Doc.Current();
  if (page == nullptr) return 0;
  TStringList groups;
  SplitMaterialGroups(text, groups);
  // Tested before the page is touched, so an empty material leaves its caches and layers as they
  // were.
  if (groups.Empty()) return 0;
  page->ParseRawText();
  page->PlaybackCached = page->ThumbCached = false;
  int target = page->FirstEmptyLayer();
  if (target < 0) target = page->AddLayer();
  page->CurrentLayer = target;
  TL& layer = *page->Layer(target);
  layer.AddMaterial(name, file, groups[0], 0, 0, how.select, how.oneGroup);
  form.Doc.DocModified = true;
  if (layer.GroupCount < 1) return 0;
  layer.Group(layer.GroupCount - 1)->CenterFrameAt(form.Doc.PaperWidth / 2.0, form.Doc.PaperHeight / 2.0);
  page->DeleteFrameRects();
  return 1;
}

void ShowPlacedMaterial(TForm1& form, int pagesBefore) {
  if (form.Doc.PageCount != pagesBefore && form.GroupedPageList) form.RebuildPageGroups();
  form.InvalidatePageCache();
  form.RenderPage();
  form.RefreshPageList();
  form.RefreshLayerList();
  form.UpdateSelectionPanels();
}

}  // namespace hlxk
