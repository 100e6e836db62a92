// Text shapes in a box: the button (kind 4005), the grey box (4006) and the
// framed box of stacked words (3000).
#include <algorithm>

#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "platform/string_list.h"
#include "shapes/geometry.h"
#include "shapes/shape.h"

namespace hlxk {

namespace {

bool SetUpBoxFont(const TU& u, TCanvas& canvas) {
  const int s = FloorToInt(u.FontSize);
  if (s <= 4) return false;
  canvas.Font->Name = u.FontName;
  canvas.Brush->Style = bsClear;
  canvas.Font->SetSize(s);
  canvas.Font->Style = u.FontStyle ? TFontStyles{fsBold} : TFontStyles{0};
  canvas.Font->Orientation = 0;
  canvas.Font->Color = u.BrushColor;
  return true;
}

}  // namespace

void TU::DrawButton(TCanvas& canvas) {
  if (!SetUpBoxFont(*this, canvas)) return;
  const int x1 = LeftInt();
  const int y1 = TopInt();
  const int x2 = FloorToInt(Width + Left);
  const int y2 = FloorToInt(Height + Top);
  const int c = std::min(FloorToInt(Width / 8.0), FloorToInt(Height / 8.0));
  if (light == 1) {
    canvas.Pen->Color = clBlack;
    canvas.Brush->Style = bsClear;
    canvas.RoundRect(x1, y1, x2, y2, c, c);
    canvas.Pen->Color = RGB(160, 160, 160);
    canvas.RoundRect(x1 + 1, y1 + 1, x2 - 1, y2 - 1, c, c);
  } else if (light != 2) {
    canvas.Pen->Color = clBlack;
    canvas.Brush->Style = bsSolid;
    canvas.Brush->Color = RGB(160, 160, 160);
    canvas.RoundRect(x1, y1, x2, y2, c, c);
    canvas.Pen->Color = RGB(60, 60, 60);
    canvas.Brush->Color = RGB(60, 60, 60);
    canvas.RoundRect(x1 + 3, y1 + 3, x2 - 1, y2 - 1, c, c);
    canvas.Pen->Color = PenColor;
    canvas.Brush->Color = PenColor;
    canvas.RoundRect(x1 + 3, y1 + 3, x2 - 3, y2 - 3, c, c);
  }
  canvas.Brush->Style = bsClear;
  const TSize size = canvas.TextExtent(Text);
  canvas.TextOut(FloorToInt(Width / 2.0 + Left) - size.cx / 2, FloorToInt(Height / 2.0 + Top) - size.cy / 2,
                 Text);
}

void TU::DrawGreyBox(TCanvas& canvas) {
  if (!SetUpBoxFont(*this, canvas)) return;
  canvas.Pen->Color = clBlack;
  canvas.Brush->Color = RGB(200, 200, 200);
  canvas.Brush->Style = bsSolid;
  canvas.RoundRect(LeftInt(), TopInt(), FloorToInt(Left + Width), FloorToInt(Top + Height), 10, 10);
}

void TU::DrawTextFrame(TBitmap& target, const TmyPo&) {
  TCanvas& canvas = *target.Canvas;
  canvas.Pen->Width = FloorToInt(PenWidth);
  canvas.Pen->Style = psSolid;
  canvas.Pen->Color = PenColor;
  canvas.Brush->Color = BrushColor;
  canvas.Brush->Style = bsSolid;
  const int x1 = LeftInt();
  const int y1 = TopInt();
  const int x2 = FloorToInt(Left + Width);
  const int y2 = FloorToInt(Top + Height);
  switch (light) {
    case 1: canvas.Rectangle(x1, y1, x2, y2); break;
    case 2: {
      const int c = std::min(Width / 4, Height / 4);
      canvas.RoundRect(x1, y1, x2, y2, c, c);
      break;
    }
    case 3:
      canvas.Polygon({{x1, y1 + Height / 2}, {x1 + Width / 2, y1}, {x1 + Width, y1 + Height / 2},
                      {x1 + Width / 2, y1 + Height}});
      break;
    case 4: {
      const int t = Width / 4;
      canvas.Polygon({{x1, y1 + Height / 2}, {x1 + t, y1}, {x1 + Width - t, y1}, {x1 + Width, y1 + Height / 2},
                      {x1 + Width - t, y1 + Height}, {x1 + t, y1 + Height}});
      break;
    }
    case 5: canvas.Ellipse(x1, y1, x2, y2); break;
    case 6: {
      const int v = Width / 6;
      canvas.Polygon({{x1, y1 + Height}, {x1 + v, y1}, {x1 + Width - v, y1}, {x1 + Width, y1 + Height}});
      break;
    }
    default: break;
  }
  canvas.Pen->Width = 1;

  if (Trim(Text).empty()) return;
  const int size = FloorToInt(FontSize);
  if (size <= 4) return;  // too small to draw; the frame stays
  canvas.Brush->Style = bsClear;
  canvas.Font->Color = PenColor;
  canvas.Font->Name = FontName;
  canvas.Font->SetSize(size);
  canvas.Font->Style = FontStyle ? TFontStyles{fsBold} : TFontStyles{0};
  canvas.Font->Orientation = 0;

  TStringList lines;
  if (light == 7)
    lines.SetText(Text);
  else
    SplitToList(" ", Text, lines);
  const int lh = canvas.TextHeight("家"_gbk);
  if (light == 7) Height = lh;
  const int count = lines.Count();
  const int gap = lh / 6;
  const int total = count * lh + (count - 1) * gap;
  int y = (Height - total) / 2;
  for (int i = 0; i < count; ++i) {
    const AnsiString& line = lines[i];
    const int line_width = canvas.TextWidth(line);
    int offset = 0;
    if (light == 7)
      Width = line_width;
    else
      offset = (Width - line_width) / 2;
    canvas.TextOut(FloorToInt(offset + Left), FloorToInt(y + Top), line);
    y += lh + gap;
  }
}

}  // namespace hlxk
