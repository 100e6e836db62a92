// What the character panel PnMan shows: its sixteen body-part buttons
// (object name, the joint of the bone, hint) and the standing person they
// lie over, drawn from the standard body with a button over each bone.
#pragma once

#include <span>
#include <vector>

#include "platform/gbk.h"
#include "platform/points.h"

namespace hlxk {

namespace platform {
class TBitmap;
}

struct TBodyPartButton {
  const char* name;
  int joint;
  const char* hint;  // UTF-8
};

std::span<const TBodyPartButton> BodyPartButtons();

// The standard body drawn on white into the picture (its size as given),
// and for each body-part button the box its bone covers there (empty when
// the bone drew nothing).
std::vector<TRect> PaintCharacterPanelPerson(platform::TBitmap& picture);

}  // namespace hlxk
