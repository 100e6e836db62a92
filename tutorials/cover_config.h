// The look of a tutorial's cover screen: text and shadow colours
// (blue-green-red integers), font size in points, the tutor picture's size
// factor and the layout.  Its settings text travels with the tutorial (its
// cover settings) and is kept in "_cover_.ini" in the program folder:
//
//   fontcolor=<int>  fontcolorB=<int>  fontsize=<int>  Image_Xi=<real>  Layout=<int>
//
// one key a line in that order.  Reading splits each line at its first "=",
// compares keys ASCII case-insensitively, takes values that are not numbers
// as 0 and leaves settings whose key is absent as they were.
#pragma once

#include <string_view>

#include "platform/gbk.h"

namespace hlxk {

inline constexpr std::string_view kCoverConfigFile = "_cover_.ini";

struct TCoverConfig {
  int textColour = 255;
  int shadowColour = 16777215;
  int fontSize = 80;
  double imageFactor = 3.0;
  int layout = 0;  // 0 picture left, text right; 1 picture over text; 2 text over picture

  AnsiString ConfigText() const;
  void ApplyConfig(std::string_view text);
  // A text colour of the context menu; white text gets a black shadow,
  // every other colour a white one.
  void SetTextColour(int colour);
};

// Where the cover's parts go on a window of width × height: the picture
// (its size already scaled) and the text block of `lines` lines of line
// height h, spaced h + h div 3.
struct TCoverPlaces {
  int pictureLeft = 0, pictureTop = 0;
  int textLeft = 0, textRight = 0;  // each line centred between them
  int textTop = 0;
};
TCoverPlaces CoverPlaces(int layout, int width, int height, int pictureWidth, int pictureHeight,
                         int lines, int lineHeight);

}  // namespace hlxk
