// Where the groups that bones hold come from.  The runtime may hang a
// group of the block editor's private page on a figure's bone (its held
// layer and group indexes); the bone paints that group before or after its
// own parts.  The block editor, which owns that page and the picture store
// of its runtime object, installs its source at start-up; until then there
// is no such page and bones paint only their parts.
#pragma once

#include "platform/canvas.h"

namespace hlxk {

class HeldGroupSource {
 public:
  virtual ~HeldGroupSource() = default;
  // Paints the group `group` of layer `layer` of the page whose groups
  // bones hold, with that page's picture store; nothing when there is no
  // such page, layer or group.
  virtual void PaintHeldGroup(int layer, int group, platform::TBitmap& bitmap) {
    (void)layer;
    (void)group;
    (void)bitmap;
  }
};

// The installed source (the default until SetHeldGroupSource).
HeldGroupSource& HeldGroups();
// nullptr puts the default back.
void SetHeldGroupSource(HeldGroupSource* source);

}  // namespace hlxk
