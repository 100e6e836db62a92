// What the block writers are told about the write at hand.  A shape, group
// or layer block is written the same way for every save; the few writes
// that differ say so here, passed down the writers of one call, not through
// program-wide switches.
#pragma once

namespace hlxk {

struct TBlockWriteContext {
  // Written for the tutorial editor: shape blocks keep their selection
  // state, group blocks their G_select.
  bool tutorial_edit = false;
  // The text of a layer a page copies: light curves are left out.
  bool layer_copy = false;
  // A page written as one material block: figures leave their box parts
  // (kind 5000) out of the part blocks.
  bool page_as_material = false;
};

}  // namespace hlxk
