// The thumbnails of a traced video's frames in the layer list.
#pragma once

#include "platform/points.h"

namespace hlxk {

// A traced video's thumbnail box in the layer list (the layer thumbnail's
// height, the paper's proportion, centred in the list's width), and where a
// frame goes in it: a narrower frame fills the height and stands left,
// centred or right (align 0, 1, 2), a wider one fills the width, centred.
TRect TracingThumbBox(int paperWidth, int paperHeight, int thumbHeight, int listWidth);
TRect TracingFramePlace(int pictureWidth, int pictureHeight, int boxWidth, int boxHeight, int align);

}  // namespace hlxk
