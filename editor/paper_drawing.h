// Drawing on the main window's paper as the later windows take part in it:
// the stroke the pen is drawing and its colour (the drawing recorder keeps
// them), a colour picked for the pen and the selection, a picture placed on
// the page, text lines written onto the page, and the drawing tools a
// later window hands over to (an element text placed, the text tool, the
// table, the flow boxes and arrows).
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
  // --- the tutorial editor's drawing tools
  // The element text (group blocks) placed on the current page at (0, 0)
  // and selected, the page's selection dropped first; the page is drawn
  // again and the selection's panels follow.  False without a page or
  // for blank text.
  virtual bool PlaceElementText(const AnsiString& text) = 0;
  // The main window's own commands: the text tool ("字") armed, the table
  // ("表格(&H)"), the flow box with shape 1 … 7 and the flow arrow with
  // shape 1 … 12 ("框图", "箭头" …).
  virtual void ArmTextTool() = 0;
  virtual void TableCommand() = 0;
  virtual void FlowBoxCommand(int shape) = 0;
  virtual void FlowArrowCommand(int shape) = 0;
  // --- end of the tutorial editor's drawing tools
};

}  // namespace hlxk
