// The main window's paper picture as the block editor's material picker
// sees it: what it shows now, and a repaint of it.
#pragma once

namespace hlxk {

namespace platform {
class TBitmap;
}

class TPaperPicture {
 public:
  virtual ~TPaperPicture() = default;
  // The paper as shown, to draw a preview on; null while there is none.
  virtual platform::TBitmap* PaperPicture() = 0;
  virtual void RepaintPaper() = 0;
};

}  // namespace hlxk
