/*
 * Derives what the preview shows and plays: joined suit text, the current motion frame, facing
 * angles, timing and cache names. The frame is found through the page ordinals and style lookup of
 * suit_pages.
 */
#include "chartools/suit_preview.h"

#include <algorithm>

#include "chartools/suit_pages.h"
#include "document/document_file.h"
#include "document/page.h"
#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"

namespace hlxk {

AnsiString AllPagesSuitText(TDocument& doc) {
  AnsiString text;
  for (int i = 0; i < doc.PageCount; ++i) {
    TP* page = doc.Page(i);
    page->ParseRawText();
    text += page->GetSuitMaterialText(doc.PaperWidth, doc.PaperHeight);
  }
  return text;
}

bool CollectCurrentSuitFrame(TDocument& doc, int low, int high, TStringList& list) {
  const int ordinal = SuitPageOrdinal(doc);
  // Ordinals count from 1, frames from 0. The empty style is refused here because SuitPageOrdinal
  // counts unstyled pages as well.
  if (ordinal <= 0 || doc.Current()->suitStyle.empty()) return false;
  return CollectSuitFrameAt(doc, ordinal - 1, low, high, list);
}

std::vector<int> OfferedSuitAngles(const AnsiString& suit_text) {
  static constexpr int kOrder[] = {0, -30, -60, -90, -120, -150, 180};
  TStringList groups;
  SplitMaterialGroups(suit_text, groups);
  // 0 is offered even when no group names it; a carried angle missing from kOrder, such as 30, is
  // dropped.
  std::vector<int> carried{0};
  for (const AnsiString& g : groups.Lines())
    if (const AnsiString ori = Trim(ValueOfKeyInText("suit_ori", g)); !ori.empty())
      carried.push_back(TextToInt(ori));
  std::vector<int> offered;
  for (int angle : kOrder)
    if (std::find(carried.begin(), carried.end(), angle) != carried.end()) offered.push_back(angle);
  return offered;
}

int SuitFrameInterval(int frame_rate, int position) {
  // At 12 frames a second and position 7: 83 x 3 = 249 ms.
  return (1000 / std::max(frame_rate, 1)) * (10 - std::clamp(position, 0, 9));
}

AnsiString SuitFrameCacheFile(const AnsiString& temp_folder, int frame) {
  return temp_folder + "\\__p_act_" + IntToText(frame) + ".m";
}

}  // namespace hlxk
