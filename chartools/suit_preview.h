// What the suit preview shows and makes of the open document: the suit
// text of all its pages, the motion frame the current page belongs to, the
// facing angles a suit offers, the frame interval of the speed bar and the
// cache file of a played frame.
#pragma once

#include <vector>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

class TDocument;

// The suit material text of every page (each page parsed), joined: what a
// suit document dresses the preview's person in (the dressing picks the
// groups of the person's facing).
AnsiString AllPagesSuitText(TDocument& doc);
// The frame the current page belongs to (its ordinal among the pages of
// its style, from 1): the material of each style code's page of that frame
// added to the list; false without a current styled page.
bool CollectCurrentSuitFrame(TDocument& doc, int low, int high, TStringList& list);
// The facing angles the suit's groups carry (suit_ori) and 0, in the order
// the person pages are made: 0, -30, -60, -90, -120, -150, 180.
std::vector<int> OfferedSuitAngles(const AnsiString& suit_text);
// Milliseconds between two played frames at the speed bar's position
// (0 … 9, 9 fastest): (1000 div frame rate) × (10 − position).
int SuitFrameInterval(int frame_rate, int position);
// The picture cache of played frame i in the temporary folder.
AnsiString SuitFrameCacheFile(const AnsiString& temp_folder, int frame);

}  // namespace hlxk
