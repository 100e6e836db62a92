// The button and the held keys that come with a mouse or key event, as the
// windows hand them to the model (the canvas handlers, the colour panel,
// the running programs' event handlers).
#pragma once

namespace hlxk {

// The mouse button of a press or release.
enum class TMouseButton : int { kLeft = 0, kRight = 1, kMiddle = 2 };

// Keys and buttons held during a mouse event; dbl marks the second press of
// a double click.
struct TShiftState {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool left = false;
  bool right = false;
  bool middle = false;
  bool dbl = false;
  bool CtrlOrShift() const { return ctrl || shift; }
};

}  // namespace hlxk
