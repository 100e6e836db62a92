// A drawing over every finished frame of a run, installed from above (the
// main window draws its start texts over the start-up animation's frames);
// nothing is drawn until one is installed.
#pragma once

#include <functional>

#include "platform/canvas.h"

namespace hlxk {

using TFrameOverlay = std::function<void(platform::TBitmap& frame)>;
// An empty overlay removes it.
void SetFrameOverlay(TFrameOverlay overlay);
void PaintFrameOverlay(platform::TBitmap& frame);

}  // namespace hlxk
