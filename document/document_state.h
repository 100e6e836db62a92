// Program-wide switches of the document code that shapes read.
#pragma once

#include "editor/program_state.h"
#include "platform/gbk.h"

namespace hlxk {

// Set while a page builds the text of its current layer for a layer copy;
// light curves are left out of that text.
extern bool LayerCopyActive;

// While set, positioning blocks (kind 5000) draw nothing (material previews).
extern bool HidePositionBlocks;

// The answer of the last group, shape, layer or page command that has one;
// the caller reads it right after the call.  Commands without an answer
// leave it unchanged.
extern AnsiString CommandAnswer;

// While on (the tutorial editor is open), group blocks carry G_select and
// shape blocks their select state: the tutorial editor's switch under the
// document's name.
inline bool& KeepEditState = TutorialEditActive;

// Group number that the flat layer writer stamps into the shapes of one
// group (group_no); it sets it to 1 and advances it by one per group.
extern int GroupCounter;

// Pen width of new plain polygons (1 at start).  It is the remembered pen
// width that the shape style command "边框" sets to the pen width of the
// shape it toggles, so it is that same value under the document's name.
inline int& LastBorderWidth = LastPenWidth;

}  // namespace hlxk
