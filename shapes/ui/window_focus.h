// Giving a window the keyboard focus and keeping it above the others.
#pragma once

#include "platform/gbk.h"

class QWidget;

namespace hlxk {

// Raises and activates the window's top-level window and gives the window
// the focus; nothing for a null window.
void FocusWindow(QWidget* window);
// Puts the window into the always-on-top layer (on) or takes it out,
// keeping its place and size (and showing it again when it was shown).
void SetWindowTopmost(QWidget* window, bool on);

}  // namespace hlxk
