// The small panels that the main window places inside its paper area
// (ScrollBox1) to reopen a side window, and where they go: the bottom-left
// ones at left 2 and 2 pixels above the client area's bottom, the top-right
// one 1 pixel from the right edge and the top.
#pragma once

#include "platform/points.h"

namespace hlxk {

struct TSidePanel {
  bool visible = false;
  TRect place;  // in the paper area's client coordinates
};

// A panel of width x height at the bottom left / top right of a client
// area of that height / width.
TRect BottomLeftPanelPlace(int clientHeight, int width, int height);
TRect TopRightPanelPlace(int clientWidth, int width, int height);

}  // namespace hlxk
