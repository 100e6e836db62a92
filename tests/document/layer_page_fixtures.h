// Small texts for the layer and page tests: lines joined with CR LF, and G
// blocks of square shapes.
#pragma once

#include <initializer_list>
#include <string_view>

#include "foundation/text_helpers.h"
#include "platform/gbk.h"

namespace hlxk::layer_fixtures {

// Every line followed by CR LF.
inline AnsiString Lines(std::initializer_list<std::string_view> lines) {
  AnsiString out;
  for (std::string_view l : lines) {
    out += l;
    out += "\r\n";
  }
  return out;
}

// The U block of a square of the size at (x, y).
inline AnsiString SquareUnit(int x, int y, int size) {
  const AnsiString s = IntToText(size);
  return Lines({"U=1", "Left=" + IntToText(x), "Top=" + IntToText(y), "Width=" + s,
                "Height=" + s, "Shape=0", "Po=0,0;0," + s + ";" + s + "," + s + ";" + s + ",0;",
                "UEnd"});
}

// A G block holding one square, with extra group lines after the shape.
inline AnsiString SquareGroup(int x, int y, int size, std::string_view extra = {}) {
  AnsiString out = "G\r\n";
  out += SquareUnit(x, y, size);
  out += extra;
  out += "GEnd\r\n";
  return out;
}

}  // namespace hlxk::layer_fixtures
