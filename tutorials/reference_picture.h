// The reference picture window's picture mode without the window: how the
// picture is scaled into the window and zoomed, the window's three sizes,
// and how the last picture is remembered for the next start.
//
// Scale is picture pixels per screen pixel: 2 shows the picture at half its
// size.  The remembered picture is named by "__look_jpg.ini" in the program
// folder (one line, its full path); a picture that came from the clipboard
// is kept as "__look_jpg.png" there.
#pragma once

#include <string_view>

#include "platform/gbk.h"
#include "platform/points.h"

namespace hlxk {

class TPngImage;

enum class TReferenceZoom { kOut, kIn, kWheelDown, kWheelUp, kOriginal };

struct TReferencePictureScale {
  double scale = 1;
  // The larger of picture width / window width and picture height / window
  // height; a picture smaller than the window keeps its own size (1).
  void Fit(int pictureWidth, int pictureHeight, int windowWidth, int windowHeight);
  // 缩小 × 1.15, 放大 × 0.95, wheel down × 1.1, wheel up × 0.9, 原始尺寸 1.
  void Zoom(TReferenceZoom zoom);
  // The picture's rectangle on screen, centred on the window (a scale of 0
  // counts as 1).
  TRect PictureRect(int pictureWidth, int pictureHeight, int windowWidth, int windowHeight);
};

// The window size of each size step (SB_Max's tag 0, 1, 2) and the step
// that follows.
TPoint ReferenceWindowSize(int step);
int NextReferenceWindowStep(int step);

// Records the picture: a name other than "_default_" becomes the only line
// of "__look_jpg.ini"; an empty name saves the picture as "__look_jpg.png"
// and records that; "_default_" records nothing.  False when a file could
// not be written (what was there stays).
bool RememberReferencePicture(const AnsiString& programFolder, std::string_view name, const TPngImage& picture);

// What the window's page mode takes of a whole-document text: the back
// colour of its "Main_BackColor" line (white without one, 0 when it is no
// number) and the body of its first page, the lines after the first line
// whose key is "P" up to, not including, the first "PEnd" line.  The last
// line of the text is never looked at.  `found` is false without a page.
struct TDemoPageText {
  int backColour = 16777215;
  AnsiString pageText;
  bool found = false;
};
TDemoPageText ReadDemoPageText(std::string_view documentText);

// The slide to the right screen edge: the step of each of its five ticks.
inline int ReferenceSlideStep(int screenWidth, int windowWidth, int windowLeft) {
  return (screenWidth - windowWidth - windowLeft) / 5;
}
inline constexpr int kReferenceSlideTicks = 5;

}  // namespace hlxk
