// The pages of a suit or hand/foot motion document, told apart by their
// suit style: the numbering painted on repeated styles, the number of
// frames of the motion and the pages that make up one frame.
//
// A motion document holds for every style code (1100 and 1101 for the two
// hands, 1200 and 1201 for the feet) its successive shapes, one page each;
// frame k takes, for each code from low to high, the k-th page of that code
// (counting round when a code has fewer pages).
#pragma once

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

class TDocument;

// The number of distinct styles the numbering keeps count of; pages of a
// further style get no number.
inline constexpr int kNumberedSuitStyles = 6;

// In a hand/foot motion document (EditMode 2) every page is parsed and its
// number text (suitStyleB) cleared; the second, third … page of a style
// gets "2", "3" …  Nothing happens in other documents.
void NumberRepeatedSuits(TDocument& doc);
// The most pages any style has (the frames of the motion); 0 without
// styled pages.
int MaxSuitRepeat(TDocument& doc);
// Pages from the first to the current one (included) whose style is the
// current page's; 0 without a current page.
int SuitPageOrdinal(TDocument& doc);
// The index of the (k mod n)-th page of the style, n being the number of
// such pages; -1 when there is none.
int NthPageOfSuitStyle(TDocument& doc, int k, const AnsiString& style);
// Frame k: for each code from low to high the suit material of its k-th
// page added to the list; true when any was added.
bool CollectSuitFrameAt(TDocument& doc, int k, int low, int high, TStringList& list);

}  // namespace hlxk
