// The open document's pages drawn as the main window draws them, for
// exports and viewers that need a page's picture: the paper's size, a page
// drawn whole into a picture, and a page's prepared background.
#pragma once

namespace hlxk {

namespace platform {
class TBitmap;
}

class TPagePictures {
 public:
  virtual ~TPagePictures() = default;
  // The paper's size in pixels.
  virtual int PaperPixelWidth() const = 0;
  virtual int PaperPixelHeight() const = 0;
  // Page `page` of the open document drawn into `picture` (resized to the
  // paper): `fill` paints the background first, the two paint flags are the
  // page painting's, `frame` draws a playback frame (the page's motions at
  // their frame).
  virtual void DrawPageTo(platform::TBitmap& picture, int page, bool fill, bool paint_flag1, bool paint_flag2,
                          bool frame) = 0;
  // The background (colour, picture, background drawing) of page `page` at
  // the paper's size; null while the window has no background picture.
  virtual const platform::TBitmap* PageBackground(int page) = 0;
};

}  // namespace hlxk
