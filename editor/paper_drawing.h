// Drawing on the main window's paper as the later windows take part in it:
// the stroke the pen is drawing and its colour (the drawing recorder keeps
// them), a colour picked for the pen and the selection, a picture placed on
// the page, and text lines written onto the page.
#pragma once

#include <vector>

#include "platform/gbk.h"
#include "platform/points.h"

class QImage;

namespace hlxk {

class TPaperDrawing {
 public:
  virtual ~TPaperDrawing() = default;
  // The points of the stroke being drawn, in paper coordinates; empty when
  // none is.
  virtual std::vector<TPoint> StrokeLine() const = 0;
  virtual int PenColour() const = 0;
  // The colour becomes the pen's and goes to the selection: its border
  // (border) or its fill.
  virtual void PickColour(int colour, bool border) = 0;
  // The picture placed on the current page as a picture shape (selected
  // when `select`); false when nothing was placed.
  virtual bool InsertPicture(const QImage& picture, bool select) = 0;
  // The text as one text shape per line, the first at (x, y); the number
  // of lines placed.
  virtual int AddTextLines(int x, int y, const AnsiString& text) = 0;
};

}  // namespace hlxk
