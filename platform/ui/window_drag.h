// Borderless windows move when the user presses on one of their panels (a
// caption bar, a title) and drags; so do panels that the user may move
// about inside their window.
#pragma once

class QWidget;

namespace hlxk {

// Pressing the left button on the handle and dragging moves the handle's
// window; the handle keeps every event for its own use too.
void MoveWindowByDragging(QWidget* handle);
// The same for a panel inside its parent: pressing and dragging moves it.
void MoveWidgetByDragging(QWidget* widget);

}  // namespace hlxk
