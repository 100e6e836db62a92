/*
 * Splits a material text into groups and puts them into layers of the document, either over
 * successive pages or only the first group on the current page. Both ways parse the page and drop
 * its cached pictures before choosing a layer, then centre the last group of that layer and delete
 * the frame rectangles, which have to last until the centring is done. The display is refreshed by
 * a separate call, for which the caller must note the page count before placing.
 */
#include "editor/material_placing.h"

#include <algorithm>

#include "document/page.h"
#include "editor/character_tool_services.h"
#include "document/document_file.h"
#include "editor/main_display.h"
#include "editor/open_document.h"
#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"

namespace hlxk {

int PlaceMaterialOnPages(TOpenDocument& document, TMainDisplay& display, const AnsiString& name, const AnsiString& file,
                         TMaterialInsertion how, const AnsiString& text) {
  TDocument& doc = document.Document();
  TStringList groups;
  SplitMaterialGroups(text, groups);
  int suitLow = 1000;
  display.SetSuitStyle(0, suitLow, 1005);
  int largestSuit = 0;
  bool suitSeen = false;
  const int first = std::max(doc.CurPage, 0);
  for (int k = 0; k < groups.Count(); ++k) {
    const int index = first + k;
    TP* page = doc.Page(index);
    if (page != nullptr) {
      page->ParseRawText();
      page->PlaybackCached = page->ThumbCached = false;
    } else {
      page = doc.Page(document.AppendNewPage());
      if (page == nullptr) break;
    }
    int target = page->FirstEmptyLayer();
    if (target < 0) target = page->AddLayer();
    page->CurrentLayer = target;
    TL& layer = *page->Layer(target);
    // The last two arguments are select, then oneGroup, the reverse of their order in
    // TMaterialInsertion.
    layer.AddMaterial(name, file, groups[k], 0, 0, how.select, how.oneGroup);
    page->suitStyle = layer.suitStyle;
    page->suit_ori = layer.suit_ori;
    if (!page->suitStyle.empty()) {
      largestSuit = std::max(largestSuit, TextToInt(page->suitStyle));
      suitSeen = true;
    }
    doc.DocModified = true;
    if (layer.GroupCount < 1) return groups.Count();
    layer.Group(layer.GroupCount - 1)->CenterFrameAt(doc.PaperWidth / 2.0, doc.PaperHeight / 2.0);
    page->DeleteFrameRects();
    // suitSeen stays set for the rest of the call, so once one page had a suit style, later pages
    // without one also get their layers rebuilt and a positioning block.
    if (!suitSeen) continue;
    // A largest style of 1150 gives the range 1100 … 1150, and 1005 gives 1000 … 1005. Below 1000
    // the range stays as it was and only the edit mode rises, from 0 to 1.
    if (largestSuit >= 1000) {
      if (largestSuit >= 1200)
        suitLow = 1200;
      else if (largestSuit >= 1100)
        suitLow = 1100;
      display.SetSuitStyle(0, suitLow, largestSuit);
      // The mode is only ever raised: a document already above 2 keeps its mode.
      doc.EditMode = std::max(doc.EditMode, 2);
    } else if (doc.EditMode <= 0) {
      doc.EditMode = 1;
    }
    page->RebuildLayers();
    page->AddPositioningBlock(true);
  }
  CharacterToolServices().NumberRepeatedSuits();
  return groups.Count();
}

int PlaceMaterialOnCurrentPage(TDocument& doc, const AnsiString& name, const AnsiString& file, TMaterialInsertion how,
                               const AnsiString& text) {
  TP* page = doc.Current();
  if (page == nullptr) return 0;
  TStringList groups;
  SplitMaterialGroups(text, groups);
  if (groups.Empty()) return 0;
  page->ParseRawText();
  page->PlaybackCached = page->ThumbCached = false;
  int target = page->FirstEmptyLayer();
  if (target < 0) target = page->AddLayer();
  page->CurrentLayer = target;
  TL& layer = *page->Layer(target);
  layer.AddMaterial(name, file, groups[0], 0, 0, how.select, how.oneGroup);
  doc.DocModified = true;
  if (layer.GroupCount < 1) return 0;
  layer.Group(layer.GroupCount - 1)->CenterFrameAt(doc.PaperWidth / 2.0, doc.PaperHeight / 2.0);
  page->DeleteFrameRects();
  return 1;
}

void ShowPlacedMaterial(const TDocument& doc, TMainDisplay& display, int pagesBefore) {
  if (doc.PageCount != pagesBefore) display.RegroupPageList();
  display.InvalidatePageCache();
  display.RenderPage();
  display.RefreshPageList();
  display.RefreshLayerList();
  display.UpdateSelectionPanels();
}

}  // namespace hlxk
