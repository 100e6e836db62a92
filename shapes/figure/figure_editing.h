// Look-ups the figure editing code shares: the bone and part under edit
// and where a bone's parts are drawn on the page.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "shapes/figure/body_part.h"
#include "shapes/figure/bone.h"
#include "shapes/shape.h"

namespace hlxk::figure_editing {

// The bone ending at the selected joint (the joint under edit becomes the
// selected joint when none is); nullptr when none.
TKG* CurrentBone(TU& figure);
// The bone's current part; nullptr when it has none.
TKU* CurrentPart(TKG& bone);
// The figure's current bone's current part; nullptr when either is missing.
TKU* CurrentPart(TU& figure);
// The bone ending at the joint; nullptr when none.
TKG* BoneAtJoint(TU& figure, int joint);
// The page offset of a bone's part points as the bone is drawn: the
// figure's origin plus the paint start less the anchor, each rounded down.
TPointD PartOrigin(const TU& figure, const TKG& bone);
// The joint's position relative to Left/Top; (0, 0) outside the list.
TPointD Joint(const TU& figure, int joint);
bool HasJoint(const TU& figure, int joint);

// The family of the name exchanged for the part list: a Face goes to the
// front (one part group above the bone's highest) and becomes current,
// any other family is appended with the part count as its group and its
// first part becomes current.  The index range [first, end) of the parts
// read.
std::pair<int, int> ExchangeFamily(TKG& bone, std::string_view name, std::string_view text);

// While it lives, the parts [first, end) of the bone that carry a name of
// their own outside the family they were read as (the cheeks of a face,
// the badge of a cap: "Other") count as that family, so that they are
// fitted, moved and mirrored with it; their own names come back at its end.
class TFamilyGuests {
 public:
  TFamilyGuests(TKG& bone, std::string_view family, std::pair<int, int> range);
  ~TFamilyGuests();
  TFamilyGuests(const TFamilyGuests&) = delete;
  TFamilyGuests& operator=(const TFamilyGuests&) = delete;

 private:
  TKG& bone_;
  std::vector<std::pair<TKU*, AnsiString>> names_;
};

}  // namespace hlxk::figure_editing
