// The rounded, translucent look of several dialogs.
#pragma once

class QWidget;

namespace hlxk {

// Gives the window a rounded-rectangle shape of width x height pixels with
// corner ellipses of 10 by 10 pixels, and a constant opacity of alpha
// (0 transparent … 255 opaque).  Called when a dialog is created.
void RoundLayeredWindow(QWidget* window, int width, int height, int alpha);

}  // namespace hlxk
