// Qt's mouse buttons and modifier keys as the editor's button and shift
// state (platform/input_events.h).
#pragma once

#include <QMouseEvent>

#include "platform/input_events.h"

namespace hlxk {

inline TMouseButton ButtonOf(const QMouseEvent* event) {
  switch (event->button()) {
    case Qt::RightButton: return TMouseButton::kRight;
    case Qt::MiddleButton: return TMouseButton::kMiddle;
    default: return TMouseButton::kLeft;
  }
}

// Shift, Ctrl and Alt of the modifiers.
inline TShiftState ShiftOf(Qt::KeyboardModifiers m) {
  TShiftState s;
  s.shift = (m & Qt::ShiftModifier) != 0;
  s.ctrl = (m & Qt::ControlModifier) != 0;
  s.alt = (m & Qt::AltModifier) != 0;
  return s;
}

// The modifiers and the buttons held during a mouse event.
inline TShiftState ShiftOf(const QMouseEvent* event) {
  TShiftState s = ShiftOf(event->modifiers());
  const Qt::MouseButtons b = event->buttons();
  s.left = (b & Qt::LeftButton) != 0;
  s.right = (b & Qt::RightButton) != 0;
  s.middle = (b & Qt::MiddleButton) != 0;
  return s;
}

}  // namespace hlxk
