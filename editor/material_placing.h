// Putting a material onto the pages of the main window's document: one
// group of the material text per page from the current page on, each in
// the page's first empty layer (or a new one) and centred on the paper,
// pages appended as needed.  Suit materials also set the suit style range
// and the edit mode of the document.
#pragma once

#include "platform/gbk.h"

namespace hlxk {

class TDocument;
class TMainDisplay;
class TOpenDocument;

// How the groups go into their layer: all shapes of a group as one new
// group (otherwise one per G block), each new group selected as a whole.
struct TMaterialInsertion {
  bool oneGroup = true;
  bool select = true;
};

// Group k of the text goes to page CurPage + k, named `name` and carrying
// `file`; the answer is the number of groups of the text (a text without G
// blocks counts as one).  A group that leaves its layer empty ends the
// placing there.  The display's suit style starts again (speed 0, styles
// 1000 … 1005) and follows the largest suit placed; rendering and the lists
// are the caller's.
int PlaceMaterialOnPages(TOpenDocument& document, TMainDisplay& display, const AnsiString& name, const AnsiString& file,
                         TMaterialInsertion how, const AnsiString& text);

// Only the first group of the text, on the current page, in its first
// empty layer (or a new one), centred on the paper; the page keeps its
// suit style.  1 when a group was placed, 0 without a current page or a
// group.
int PlaceMaterialOnCurrentPage(TDocument& doc, const AnsiString& name, const AnsiString& file, TMaterialInsertion how,
                               const AnsiString& text);

// After a placing: the page groups again when it added pages to a grouped
// list, and the paper, the page and layer lists and the panels shown anew.
void ShowPlacedMaterial(const TDocument& doc, TMainDisplay& display, int pagesBefore);

}  // namespace hlxk
