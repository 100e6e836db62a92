#include "editor/list_marks.h"

#include "foundation/ffmpeg_commands.h"
#include "foundation/text_helpers.h"
#include "shapes/symbol_drawing.h"

namespace hlxk {

using platform::RGB;
using platform::TCanvas;

namespace {

void Pen(TCanvas& c, int colour, int width = 1) {
  c.Pen->Style = platform::psSolid;
  c.Pen->Mode = platform::pmCopy;
  c.Pen->Color = colour;
  c.Pen->Width = width;
}

void Brush(TCanvas& c, int colour) {
  c.Brush->Style = platform::bsSolid;
  c.Brush->Color = colour;
}

}  // namespace

void DrawLockMark(TCanvas& c, int x, int y, bool locked) {
  // A shackle over a body; the locked one is filled dark and closed.
  const int body = locked ? RGB(200, 60, 40) : RGB(255, 255, 255);
  Pen(c, RGB(60, 60, 60), 2);
  c.Brush->Style = platform::bsClear;
  if (locked)
    c.Arc(x + 4, y + 1, x + 16, y + 17, x + 16, y + 9, x + 4, y + 9);
  else
    c.Arc(x + 4, y + 1, x + 16, y + 17, x + 16, y + 9, x + 4, y + 5);
  c.MoveTo(x + 15, y + 9);
  c.LineTo(x + 15, y + 12);
  if (locked) {
    c.MoveTo(x + 5, y + 9);
    c.LineTo(x + 5, y + 12);
  }
  Pen(c, RGB(60, 60, 60));
  Brush(c, body);
  c.Rectangle(x + 2, y + 11, x + 19, y + 23);
  Brush(c, locked ? RGB(255, 255, 255) : RGB(60, 60, 60));
  c.Rectangle(x + 9, y + 15, x + 12, y + 19);
  Brush(c, platform::clWhite);
}

void DrawVisibilityMark(TCanvas& c, int x, int y, bool hidden) {
  // An eye; struck through when the layer is hidden.
  Pen(c, RGB(40, 40, 40));
  Brush(c, platform::clWhite);
  c.Ellipse(x, y, x + 16, y + 9);
  Brush(c, hidden ? RGB(160, 160, 160) : RGB(30, 30, 30));
  c.Ellipse(x + 5, y + 1, x + 11, y + 8);
  if (hidden) {
    Pen(c, RGB(220, 30, 30), 2);
    c.MoveTo(x, y + 9);
    c.LineTo(x + 16, y);
  }
  Brush(c, platform::clWhite);
}

void DrawDeleteMark(TCanvas& c, int x, int y) {
  Pen(c, RGB(150, 20, 20));
  Brush(c, RGB(230, 60, 50));
  c.Ellipse(x, y, x + 16, y + 16);
  Pen(c, platform::clWhite, 2);
  c.MoveTo(x + 5, y + 5);
  c.LineTo(x + 11, y + 11);
  c.MoveTo(x + 11, y + 5);
  c.LineTo(x + 5, y + 11);
  Brush(c, platform::clWhite);
}

void DrawArrowMark(TCanvas& c, int x, int y, bool up) {
  Pen(c, RGB(20, 90, 150));
  Brush(c, RGB(60, 160, 230));
  if (up)
    c.Polygon({TPoint{x + 8, y + 1}, TPoint{x + 15, y + 9}, TPoint{x + 11, y + 9},
               TPoint{x + 11, y + 15}, TPoint{x + 5, y + 15}, TPoint{x + 5, y + 9},
               TPoint{x + 1, y + 9}});
  else
    c.Polygon({TPoint{x + 8, y + 15}, TPoint{x + 15, y + 7}, TPoint{x + 11, y + 7},
               TPoint{x + 11, y + 1}, TPoint{x + 5, y + 1}, TPoint{x + 5, y + 7},
               TPoint{x + 1, y + 7}});
  Brush(c, platform::clWhite);
}

void DrawFoldMark(TCanvas& c, int x, int y, TFoldMark mark) {
  Pen(c, RGB(60, 60, 60));
  Brush(c, mark == TFoldMark::kMember ? RGB(230, 230, 230) : RGB(255, 230, 120));
  c.Rectangle(x, y, x + 18, y + 18);
  Brush(c, RGB(60, 60, 60));
  switch (mark) {
    case TFoldMark::kMember:  // a dot: one page of an open group
      c.Ellipse(x + 6, y + 6, x + 12, y + 12);
      break;
    case TFoldMark::kOpenHead:  // pointing down
      c.Polygon({TPoint{x + 4, y + 6}, TPoint{x + 14, y + 6}, TPoint{x + 9, y + 13}});
      break;
    case TFoldMark::kClosedHead:  // pointing right
      c.Polygon({TPoint{x + 6, y + 4}, TPoint{x + 13, y + 9}, TPoint{x + 6, y + 14}});
      break;
  }
  Brush(c, platform::clWhite);
}

void DrawTracingCrosses(TCanvas& c, const TRect& r) {
  Pen(c, RGB(255, 120, 120));
  for (const TPoint p : {TPoint{r.left + 20, r.top + 20}, TPoint{r.right - 20, r.top + 20},
                         TPoint{r.left + 20, r.bottom - 20}, TPoint{r.right - 20, r.bottom - 20}}) {
    c.MoveTo(p.x - 6, p.y);
    c.LineTo(p.x + 7, p.y);
    c.MoveTo(p.x, p.y - 6);
    c.LineTo(p.x, p.y + 7);
  }
}

namespace {

void EntryFont(TCanvas& c) {
  using namespace hlxk::literals;
  c.Font->Name = "宋体"_gbk;
  c.Font->SetSize(8);
  c.Font->Style = 0;
  c.Font->Color = platform::clBlack;
  Brush(c, platform::clWhite);
}

}  // namespace

void DrawEntryNumber(TCanvas& c, int x, int y, int number) {
  EntryFont(c);
  c.TextOut(x, y, IntToText(number));
}

void DrawEntryTime(TCanvas& c, int right, int y, int seconds) {
  EntryFont(c);
  const AnsiString text = SecondsToClock(seconds);
  c.TextOut(right - c.TextWidth(text), y, text);
}

namespace {

bool FooterShown(int rows_bottom, int height) { return rows_bottom >= 0 && rows_bottom < height - 20; }
int FooterCell(int width) { return (width - 12) / 3; }
int FooterMargin(int width) { return (width - 3 * FooterCell(width)) / 2; }

}  // namespace

int ListFooterCellAt(int x, int y, int rows_bottom, int width, int height) {
  const int cell = FooterCell(width), margin = FooterMargin(width);
  if (!FooterShown(rows_bottom, height) || cell <= 0) return -1;
  if (y < rows_bottom || y >= rows_bottom + 20 || x < margin) return -1;
  const int k = (x - margin) / cell;
  return k < 3 ? k : -1;
}

void DrawListFooter(TCanvas& c, int rows_bottom, int width, int height, const AnsiString (&labels)[3]) {
  if (!FooterShown(rows_bottom, height)) return;
  const int cell = FooterCell(width), margin = FooterMargin(width);
  for (int k = 0; k < 3; ++k)
    DrawButtonBox(c, margin + k * cell, rows_bottom, margin + (k + 1) * cell, rows_bottom + 20,
                  labels[k]);
}

}  // namespace hlxk
