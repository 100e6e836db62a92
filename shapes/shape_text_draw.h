// Text helpers of the text shapes that the rest of the program uses too:
// vertical text (one character under the other, GBK double-byte characters
// kept whole), turned text and text measuring on a scratch bitmap.
#pragma once

#include <vector>

#include "platform/canvas.h"
#include "platform/gbk.h"

namespace hlxk {

// Splits the text into the characters of the vertical walk: a byte up to
// 140 is one character, a byte above 140 and the byte after it are one.
std::vector<AnsiString> VerticalTextCharacters(const AnsiString& text);

// Draws the characters one under the other from (x, y), `gap` pixels apart.
// out = (widest character width, total height including a gap after the
// last character).
void DrawVerticalText(TCanvas& canvas, int x, int y, TSize& out, const AnsiString& text, int gap);
// The same walk without drawing; the height has gaps between characters
// only: (widest, sum of heights + (n - 1) gaps, less one gap more when that
// sum exceeds one gap).
void MeasureVerticalTextOn(TCanvas& canvas, int gap, const AnsiString& text, TSize& out);
// On a scratch bitmap with the default face at the given font size.
void MeasureVerticalText(int gap, int font_size, const AnsiString& text, TSize& out);

// The text turned by the angle (degrees, counter-clockwise) about (x, y) in
// a font made from the canvas's font (height 1.4 x size, width 0.75 x
// size), in the canvas's font colour; the canvas's font is left as it was.
void TextOutTurned(TCanvas& canvas, int x, int y, const AnsiString& text, double angle);

// Width and height of the text in the font (bold or no style), measured on
// a scratch bitmap.
void MeasureText(const AnsiString& text, const AnsiString& font_name, int font_size, TSize& out,
                 bool bold);

}  // namespace hlxk
