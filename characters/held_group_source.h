// Where the groups that bones hold come from.  The runtime may hang a
// group of the block editor's private page on a figure's bone (its held
// layer and group indexes); the bone paints that group before or after its
// own parts.  The block editor, which owns that page and the picture store
// of its runtime object, installs its source at start-up; until then there
// is no such page and bones paint only their parts.
#pragma once

class QIODevice;

namespace hlxk {

class TP;

class HeldGroupSource {
 public:
  virtual ~HeldGroupSource() = default;
  // The page whose groups bones hold; nullptr when there is none.
  virtual TP* HeldGroupPage() { return nullptr; }
  // The picture store the page's groups are painted with.
  virtual QIODevice* HeldGroupPictures() { return nullptr; }
};

// The installed source (the default until SetHeldGroupSource).
HeldGroupSource& HeldGroups();
// nullptr puts the default back.
void SetHeldGroupSource(HeldGroupSource* source);

}  // namespace hlxk
