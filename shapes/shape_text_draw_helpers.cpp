// Vertical text, turned text and text measuring.
#include <algorithm>

#include "shapes/geometry.h"
#include "shapes/shape_text_draw.h"

namespace hlxk {

std::vector<AnsiString> VerticalTextCharacters(const AnsiString& text) {
  std::vector<AnsiString> out;
  // Splits the text into one-byte and two-byte units. A byte above 140 takes the next byte with
  // it, so the bytes 65, 176, 161 give a unit of one byte and a unit of two. Such a byte at the
  // very end has no partner and stays alone, which keeps the index inside the text.
  size_t i = 0;
  while (i < text.size()) {
    const auto b = static_cast<unsigned char>(text[i]);
    const size_t len = (b > 140 && i + 1 < text.size()) ? 2 : 1;
    out.push_back(text.substr(i, len));
    i += len;
  }
  return out;
}

void DrawVerticalText(TCanvas& canvas, int x, int y, TSize& out, const AnsiString& text, int gap) {
  int widest = 0;
  int total = 0;
  for (const AnsiString& ch : VerticalTextCharacters(text)) {
    canvas.TextOut(x, y, ch);
    const TSize size = canvas.TextExtent(ch);
    widest = std::max(widest, size.cx);
    total += size.cy + gap;
    y += size.cy + gap;
  }
  out = {widest, total};
}

void MeasureVerticalTextOn(TCanvas& canvas, int gap, const AnsiString& text, TSize& out) {
  int widest = 0;
  int sum = 0;
  int n = 0;
  for (const AnsiString& ch : VerticalTextCharacters(text)) {
    const TSize size = canvas.TextExtent(ch);
    widest = std::max(widest, size.cx);
    sum += size.cy;
    ++n;
  }
  if (n > 0) sum += (n - 1) * gap;
  if (sum > gap) sum -= gap;
  out = {widest, sum};
}

void MeasureVerticalText(int gap, int font_size, const AnsiString& text, TSize& out) {
  // The bitmap only lends its canvas for measuring; nothing is drawn, so its 10 by 10 pixels do
  // not limit the text. The font name is not set here, only the size.
  TBitmap scratch(10, 10);
  scratch.Canvas->Font->SetSize(font_size);
  MeasureVerticalTextOn(*scratch.Canvas, gap, text, out);
}

void TextOutTurned(TCanvas& canvas, int x, int y, const AnsiString& text, double angle) {
  const TFont kept = *canvas.Font;
  const int size = kept.Size();
  TFont& f = *canvas.Font;
  // The caller's font is changed in place and put back from the copy after drawing. Size 20 gives
  // height 28 and width 15; Orientation counts tenths of a degree, so 12.5 degrees becomes 125.
  f.Height = FloorToInt(size * 1.4);
  f.Width = FloorToInt(size * 0.75);
  f.Orientation = FloorToInt(angle * 10);
  f.Weight = (kept.Style & fsBold) ? 1000 : 500;
  canvas.TextOut(x, y, text);
  *canvas.Font = kept;
}

void MeasureText(const AnsiString& text, const AnsiString& font_name, int font_size, TSize& out,
                 bool bold) {
  TBitmap scratch(100, 30);
  TFont& f = *scratch.Canvas->Font;
  f.Name = font_name;
  f.SetSize(font_size);
  f.Style = bold ? TFontStyles{fsBold} : TFontStyles{0};
  out = scratch.Canvas->TextExtent(text);
}

}  // namespace hlxk
