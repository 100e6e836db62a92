// Program-wide switches of the document code that shapes read.
#pragma once

namespace hlxk {

// Set while a page builds the text of its current layer for a layer copy;
// light curves are left out of that text.
extern bool LayerCopyActive;

// While set, positioning blocks (kind 5000) draw nothing (material previews).
extern bool HidePositionBlocks;

}  // namespace hlxk
