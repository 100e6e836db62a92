// The ready colours found in nature that the colour mixer's "自然界颜色"
// button offers, grouped by theme in menu order.  Choosing one makes it the
// mixer's colour (TForm1::SetMixColour); the drawing colour and the
// selection stay.
#pragma once

#include <array>

namespace hlxk {

struct TNaturalColour {
  const char* name;     // the menu item's name
  const char* submenu;  // UTF-8
  const char* caption;  // UTF-8
  int red, green, blue;
};

extern const std::array<TNaturalColour, 31> kNaturalColours;

}  // namespace hlxk
