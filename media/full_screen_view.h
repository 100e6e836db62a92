// The full-screen page viewer's picture ("幻灯片(&G)"): a copy of a page,
// scaled by min(screen width ÷ paper width, screen height ÷ paper height)
// and placed so that what stood at the paper's centre stands at the
// screen's centre.  The page's background is scaled the same way: it fills
// the paper's frame on the screen, the rest of the screen in the page's
// background colour.  The document's page is never changed.  The window is
// media/ui/full_screen_window.h.
#pragma once

#include <memory>

#include "platform/canvas.h"

namespace hlxk {

class TOpenDocument;
class TPagePictures;
class TP;

double FullScreenScale(int screenWidth, int screenHeight, int paperWidth, int paperHeight);
// The paper's place on the screen at that scale, centred.
TRect FullScreenPaperFrame(int screenWidth, int screenHeight, int paperWidth, int paperHeight);

// Where a viewer key or button moves from page `index` of `pages`: the page
// index, or −1 when it stays.
enum class TViewerMove { kPrevious, kNext, kFirst, kLast };
int ViewerMoveTarget(TViewerMove move, int index, int pages);

class TFullScreenView {
 public:
  TFullScreenView();
  ~TFullScreenView();
  // Draws page `index` of the form's document into the picture (its size
  // is the screen's); false for a page that does not exist.
  bool ShowPage(const TOpenDocument& document, TPagePictures& pictures, int index, platform::TBitmap& picture);

 private:
  std::unique_ptr<TP> copy_;
};

}  // namespace hlxk
