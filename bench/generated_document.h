// A generated document page for the document benchmarks: a note and a
// narration, and three layers with pictures, areas with real coordinates, a
// skeleton figure, lines and texts, as the program writes them.
#pragma once

#include <string_view>

#include "foundation/text_helpers.h"

namespace hlxk::bench {

using namespace hlxk::literals;

// The line must hold no line break of its own, since CR LF is what ends a key's line; breaks
// inside a value are written as \x05\x06 by the callers.
inline void Add(AnsiString& out, std::string_view line) {
  out += line;
  out += "\r\n";
}

// n points, some of them off the whole-pixel grid as turned shapes are.
inline AnsiString Outline(int n, int seed) {
  // Everything follows from k and seed, so equal arguments give equal text on every run. With seed
  // 1, point 0 becomes "11,7;" and point 2 becomes "85.16,59;", because (2 + 1) % 3 is 0 and the
  // fraction is 1 + 15 % 99.
  AnsiString po;
  for (int k = 0; k < n; ++k) {
    po += IntToText((k * 37 + seed * 11) % 200);
    if ((k + seed) % 3 == 0) {
      po += '.';
      // Adding 1 keeps the fraction in 1 to 99, so it is never a bare zero. It is not padded: 5
      // gives ".5", five tenths.
      po += IntToText(1 + (k * 7 + seed) % 99);
    }
    po += ',';
    po += IntToText((k * k * 13 + seed * 7) % 150);
    if ((k + seed) % 4 == 0) po += ".25";
    po += ';';
  }
  return po;
}

inline AnsiString GeneratedShape(int kind, int left, int top, int seed, int points) {
  AnsiString u;
  Add(u, "U=1");
  // The half pixel is appended as text: left 100 gives 100.5, but a negative left would move away
  // from zero, -3 to -3.5.
  Add(u, "Left=" + IntToText(left) + ".5");
  Add(u, "Top=" + IntToText(top));
  Add(u, "Width=200");
  Add(u, "Height=150");
  Add(u, "BrushClear=0");
  Add(u, "border_width=1");
  Add(u, "Shape=" + IntToText(kind));
  Add(u, "PenWidth=" + IntToText(1 + seed % 3));
  Add(u, "PenColor=" + IntToText(seed * 7919 % 16777216));
  Add(u, "BrushColor=" + IntToText(seed * 104729 % 16777216));
  if (kind == 4) Add(u, "FontName=" + "黑体"_gbk);
  Add(u, kind == 4 ? "FontSize=28" : "FontSize=50");
  Add(u, "FontShadeW=3");
  if (kind == 3) Add(u, "png_name=pic_" + IntToText(seed % 50) + ".png");
  Add(u, "dot_xi=1");
  Add(u, "Po=" + Outline(points, seed));
  if (seed % 4 == 0) {
    Add(u, "angle=12.5");
    Add(u, "light=2");
    Add(u, "light_per=30");
  }
  // A digit or a letter from a to f straight after \x06 would be taken into the escape, so such
  // text needs a split literal.
  if (kind == 4) Add(u, "Text=" + "第"_gbk + IntToText(seed) + "页\x05\x06小猫去上学"_gbk);
  if (kind == 2222) {
    AnsiString bones;
    // The index pairs run from 0,1 to 15,16, each bone starting at the number where the previous
    // one ended. The whole chain is built as one value, with \x05\x06 between its inner lines, and
    // seed + b gives neighbouring bones different outlines.
    for (int b = 0; b < 16; ++b) {
      bones += "KG\x05\x06p_idx1=" + IntToText(b) + "\x05\x06p_idx2=" + IntToText(b + 1) +
               "\x05\x06U=1\x05\x06Po=" + Outline(12, seed + b) + "\x05\x06UEnd\x05\x06KGEnd\x05\x06";
    }
    Add(u, "KG=" + bones);
  }
  Add(u, "UEnd");
  return u;
}

// Returns only what stands between P and PEnd; callers that need a whole page block add those
// lines themselves.
inline AnsiString GeneratedPageBody(int p) {
  AnsiString b;
  Add(b, "BackColor=" + IntToText(16777215 - p));
  Add(b, "Note=" + "第"_gbk + IntToText(p) + "页"_gbk);
  Add(b, "voice_txt=" + "从前有一只小猫，它每天都去上学。"_gbk);
  Add(b, "voice_name=cmn-latn-pinyin");
  Add(b, "voice_nameb=" + "小明"_gbk);
  Add(b, "voice_speed=" + "中速"_gbk);
  Add(b, "voice_rate=0");
  Add(b, "voice_type=0");
  // A page draws 30 shapes (8, 1, 18 and 3 by layer), so page 2 uses seeds 201 to 230 and never
  // meets those of page 3. More than 100 shapes would make pages share seeds.
  int seed = p * 100;
  Add(b, "L");
  Add(b, "LName=" + "背景"_gbk);
  Add(b, "bl_as_bk=1");
  for (int g = 0; g < 4; ++g) {
    Add(b, "G");
    b += GeneratedShape(g == 0 ? 3 : 0, g * 50, 400, ++seed, g == 0 ? 4 : 40);
    b += GeneratedShape(2, g * 50 + 20, 420, ++seed, 2);
    Add(b, "GName=" + "房子-"_gbk + IntToText(g));
    Add(b, "long_live=0");
    Add(b, "cartoon=0");
    Add(b, "GEnd");
  }
  Add(b, "LEnd");
  // This has to stay the second layer: the layer motion benchmark addresses the figure's layer by
  // index 1.
  Add(b, "L");
  Add(b, "LName=" + "人物"_gbk);
  Add(b, "PaintOrder=1,1;1,2;1,3;2,0;3,0;");
  Add(b, "G");
  b += GeneratedShape(2222, 300 + p % 50, 200, ++seed, 21);
  Add(b, "GName=" + "小猫"_gbk);
  Add(b, "long_live=0");
  Add(b, "cartoon=0");
  Add(b, "Order=1");
  Add(b, "mode_style=" + "走路"_gbk);
  Add(b, "GEnd");
  for (int g = 0; g < 6; ++g) {
    Add(b, "G");
    for (int k = 0; k < 3; ++k) b += GeneratedShape(k == 2 ? 81 : 0, 100 + g * 60, 100 + k * 30, ++seed, 24);
    Add(b, "GName=" + "道具"_gbk + IntToText(g));
    Add(b, "long_live=0");
    Add(b, "cartoon=0");
    Add(b, "Order=" + IntToText(g + 2));
    Add(b, "GEnd");
  }
  Add(b, "LEnd");
  Add(b, "L");
  Add(b, "LName=" + "文字"_gbk);
  for (int g = 0; g < 3; ++g) {
    Add(b, "G");
    b += GeneratedShape(4, 40, 20 + g * 60, ++seed, 4);
    Add(b, "GName=" + "标题"_gbk + IntToText(g));
    Add(b, "long_live=0");
    Add(b, "cartoon=0");
    Add(b, "id=t" + IntToText(g));
    Add(b, "GEnd");
  }
  Add(b, "LEnd");
  return b;
}

}  // namespace hlxk::bench
