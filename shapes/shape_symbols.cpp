// Shapes drawn from their box: symbol boxes (kind 3100), tables (10101),
// pies (250) and rounded boxes (251).
#include <algorithm>

#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "platform/string_list.h"
#include "shapes/geometry.h"
#include "shapes/shape.h"
#include "shapes/symbol_drawing.h"

namespace hlxk {

// Paints four kinds of shape straight from the box and colours, without using the outline points
// as a path. Each method draws on the target's canvas and sets up what it needs there, and two of
// them put the pen width back to 1 for whatever is drawn next. Three only read the shape;
// DrawTable also writes the size it has worked out back into Width and Height, so the box is right
// only after the table has been drawn once.
void TU::DrawSymbolBox(TBitmap& target, const TmyPo&) {
  TCanvas& c = *target.Canvas;
  const int x = LeftInt();
  const int y = TopInt();
  const int w = Width;
  const int h = Height;
  const TColor fill = BrushColor;
  const TColor line = PenColor;
  // The value of light picks the symbol. The four straight arrows have two numbers each, for
  // instance 1 and 18 for up; a number that is not listed draws nothing.
  switch (light) {
    case 1: case 18: ArrowUp(c, x, y, w, h, fill, line); break;
    case 2: case 17: ArrowDown(c, x, y, w, h, fill, line); break;
    case 3: case 16: ArrowLeft(c, x, y, w, h, fill, line); break;
    case 4: case 15: ArrowRight(c, x, y, w, h, fill, line); break;
    case 5: ArrowUpRight(c, x, y, w, h, fill, line); break;
    case 6: ArrowDownRight(c, x, y, w, h, fill, line); break;
    case 7: ArrowDownLeft(c, x, y, w, h, fill, line); break;
    case 8: ArrowUpLeft(c, x, y, w, h, fill, line); break;
    case 9: TickSign(c, x, y, w, h, fill, line); break;
    case 10: CrossSign(c, x, y, w, h, fill, line); break;
    case 11: PlusPolygon(c, x, y, w, h, fill, line); break;
    case 12: MinusSign(c, x, y, w, h, fill, line); break;
    case 20:
      // The ring gets the brush colour twice, so PenColor has no effect on it.
      RingSign(c, x, y, w, h, light_type, BrushColor, BrushColor);
      c.Pen->Width = 1;
      break;
    default: break;
  }
}

void TU::DrawTable(TBitmap& target) {
  TCanvas& c = *target.Canvas;
  c.Pen->Width = FloorToInt(PenWidth);
  c.Pen->Style = psSolid;
  c.Pen->Color = PenColor;
  c.Brush->Color = BrushColor;
  c.Brush->Style = bsSolid;

  // Text holds row heights, a semicolon, then column widths: "20,30;40,60" is a table of two rows
  // and two columns, 100 wide and 50 high.
  const AnsiString rows_text = SplitBefore(";", Text);
  const AnsiString cols_text = SplitAfter(";", Text);
  TStringList rows;
  TStringList cols;
  SplitToList(",", rows_text, rows);
  SplitToList(",", cols_text, cols);
  double total_rows = 0;
  double total_cols = 0;
  for (const AnsiString& r : rows) total_rows += TextToReal(r);
  for (const AnsiString& col : cols) total_cols += TextToReal(col);
  const int table_h = FloorToInt(total_rows);
  const int table_w = FloorToInt(total_cols);
  const int x0 = LeftInt();
  const int y0 = TopInt();

  // The position is summed as a real and rounded down per line, so fractions do not pile up: rows
  // of 10.5 and 10.5 from 0 give lines at 10 and 21.
  double y = y0;
  c.MoveTo(x0, FloorToInt(y));
  c.LineTo(x0 + table_w, FloorToInt(y));
  for (const AnsiString& r : rows) {
    y += TextToReal(r);
    c.MoveTo(x0, FloorToInt(y));
    c.LineTo(x0 + table_w, FloorToInt(y));
  }
  double x = x0;
  c.MoveTo(FloorToInt(x), y0);
  c.LineTo(FloorToInt(x), y0 + table_h);
  for (const AnsiString& col : cols) {
    x += TextToReal(col);
    c.MoveTo(FloorToInt(x), y0);
    c.LineTo(FloorToInt(x), y0 + table_h);
  }
  c.Pen->Width = 1;
  // The box follows the cell sizes, so a changed Text changes the shape's size at the next
  // drawing.
  Width = table_w;
  Height = table_h;
}

void TU::DrawPie(TBitmap& target) {
  PieWithRim(LeftInt(), TopInt(), LeftInt() + Width, *target.Canvas, BrushColor, PenColor, Hand_L_Ang,
             Hand_R_Ang, 1, 3, TopInt() + Height);
}

void TU::DrawRoundBox(TBitmap& target) {
  const TRectD b = GetBounds();
  const int x1 = FloorToInt(b.left);
  const int y1 = FloorToInt(b.top);
  const int x2 = FloorToInt(b.right);
  const int y2 = FloorToInt(b.bottom);
  // The corner measure is an eighth of the shorter side: a box of 80 by 40 gets 5.
  const int c = std::min((x2 - x1) / 8, (y2 - y1) / 8);
  TCanvas& canvas = *target.Canvas;
  canvas.Pen->Color = PenColor;
  canvas.Brush->Color = BrushColor;
  canvas.Brush->Style = bsSolid;
  canvas.RoundRect(x1, y1, x2, y2, c, c);
}

}  // namespace hlxk
