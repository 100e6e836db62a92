// The main window's colour box: its 26 cells and the colours they hold when
// the window is made.
#pragma once

#include <array>

namespace hlxk {

inline constexpr int kPaletteCells = 26;

// The 26 colour-box cells at creation; the last is the current colour.
std::array<int, kPaletteCells> DefaultPalette(int current_colour);

}  // namespace hlxk
