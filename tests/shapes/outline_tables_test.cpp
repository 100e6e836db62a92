/*
 * Checks the drawing texts that OutlineTables returns for a kind code, first as text and then as
 * paint. A text splits on carriage returns into variants and on tabs into path lines, which TGP
 * parses; kinds 29, 30 and 32 are bare point lists instead. The last test gives each drawing to a
 * TU as its Text, stamps it at one vertex and measures the painted box, so a table that still
 * parses but is displaced or oversized shows up there.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/canvas.h"
#include "shapes/outline_tables.h"
#include "shapes/path_piece.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

// An empty text gives one empty element and a separator at the end gives an empty last one, so the
// size is the number of separators plus one: "a;b;" split on ';' gives 3.
std::vector<std::string> Split(char sep, std::string_view text) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(sep, start);
    out.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return out;
    start = end + 1;
  }
}

// The drawing text without the stamp width of kinds 404-406.
AnsiString Drawing(int code) {
  AnsiString text = OutlineTables(code);
  // Cuts at the first '=' and keeps the later ones: "113=0,1,0,15513209=..." becomes
  // "0,1,0,15513209=...", an ordinary path line with its head intact.
  if (code >= 404 && code <= 406) text = text.substr(text.find('=') + 1);
  return text;
}

// The path-stamp kinds, every one of which has a drawing.
std::vector<int> PathStampKinds() {
  std::vector<int> kinds = {29, 30, 32, 300, 301, 302, 303, 304, 305, 404, 405, 406};
  for (int k = 34; k <= 75; ++k) kinds.push_back(k);
  return kinds;
}

TEST(OutlineTables, EveryPathStampKindHasADrawingAndNoOtherCode) {
  for (int code : PathStampKinds()) EXPECT_FALSE(OutlineTables(code).empty()) << code;
  // Neighbours of the listed ranges, so that a range widened by one is caught; 1010 is the Shape
  // under which the last test stamps 404-406.
  for (int code : {0, 28, 31, 33, 76, 77, 299, 306, 403, 407, 1010})
    EXPECT_EQ(OutlineTables(code), "") << code;
}

TEST(OutlineTables, OlderLayoutsAreBarePointListsInTheirGroups) {
  struct Case {
    int code;
    size_t lines;
  };
  for (Case c : {Case{29, 23}, Case{30, 2}, Case{32, 18}}) {
    SCOPED_TRACE(c.code);
    const AnsiString text = OutlineTables(c.code);
    EXPECT_EQ(text.find('\r'), AnsiString::npos);
    EXPECT_EQ(text.find('='), AnsiString::npos);
    const auto lines = Split('\t', text);
    ASSERT_EQ(lines.size(), c.lines);
    for (const auto& l : lines) EXPECT_GE(std::count(l.begin(), l.end(), ';'), 2) << l;
  }
}

TEST(OutlineTables, VariantsAndPiecesOfTheDrawings) {
  struct Case {
    int code;
    size_t variants;
    size_t lines;  // path lines of variant 0
  };
  const Case cases[] = {
      {34, 3, 6},  {35, 3, 32}, {36, 2, 4},   {37, 3, 1},   {38, 1, 4},   {39, 1, 11},
      {40, 1, 3},  {41, 1, 2},  {42, 1, 3},   {43, 1, 2},   {44, 1, 8},   {45, 3, 2},
      {46, 2, 10}, {47, 3, 13}, {48, 3, 4},   {49, 1, 1},   {50, 1, 5},   {51, 1, 4},
      {52, 1, 3},  {53, 3, 3},  {54, 1, 37},  {55, 3, 15},  {56, 1, 3},   {57, 1, 7},
      {58, 1, 21}, {59, 3, 11}, {60, 3, 3},   {61, 3, 2},   {62, 2, 17},  {63, 1, 6},
      {64, 3, 1},  {65, 3, 8},  {66, 3, 8},   {67, 1, 15},  {68, 1, 10},  {69, 1, 6},
      {70, 1, 6},  {71, 3, 21}, {72, 2, 3},   {73, 1, 1},   {74, 3, 1},   {75, 2, 1},
      {300, 3, 1}, {301, 3, 1}, {302, 3, 1},  {303, 1, 12}, {304, 1, 9},  {305, 1, 12},
      {404, 1, 3}, {405, 1, 3}, {406, 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // The number of lines is compared for variant 0 alone, but the loop parses the lines of each
    // variant. A stray tab would add an empty line, which has no points and fails there.
    const auto variants = Split('\r', Drawing(c.code));
    ASSERT_EQ(variants.size(), c.variants);
    EXPECT_EQ(Split('\t', variants[0]).size(), c.lines);
    for (const auto& v : variants) {
      for (const auto& line : Split('\t', v)) {
        TGP p(line, true);
        EXPECT_TRUE(p.code == 0 || p.code == 2 || p.code == 77 || p.code == 81) << line;
        EXPECT_FALSE(p.points.empty()) << line;
      }
    }
  }
}

TEST(OutlineTables, FixedHeadsAndStampWidths) {
  // The fields after the code are pen width, pen colour, brush colour, light, light_per,
  // light_shadowH, light_type and light_border, so light_per is 20 here and 14 for code 64.
  for (const auto& line : Split('\t', OutlineTables(40)))
    EXPECT_TRUE(line.starts_with("77,1,0,32768,1,20,2,1,2=")) << line;
  EXPECT_TRUE(OutlineTables(64).starts_with("77,1,0,10990591,1,14,2,0,2="));
  EXPECT_TRUE(OutlineTables(404).starts_with("113=0,1,0,15513209="));
  EXPECT_TRUE(OutlineTables(405).starts_with("274=0,1,0,10584887="));
  EXPECT_TRUE(OutlineTables(406).starts_with("264=0,1,0,10584887="));
  // The lit outlines of the water kinds: black pen, brush 32768, line stripes.
  for (int code : {41, 42, 43, 44, 69, 70}) {
    for (const auto& line : Split('\t', OutlineTables(code))) {
      TGP p(line, true);
      EXPECT_EQ(p.code, 77) << code;
      EXPECT_EQ(p.pen_color, 0) << code;
      EXPECT_EQ(p.brush_color, 32768) << code;
      EXPECT_EQ(p.light_type, 1) << code;
    }
  }
}

// Every drawing draws something round its stamp position and nothing far
// from it.
TEST(OutlineTables, EveryDrawingStampsAroundItsVertex) {
  constexpr int kSize = 700;
  constexpr TColor kGrey = RGB(128, 128, 128);
  for (int code : PathStampKinds()) {
    SCOPED_TRACE(code);
    TBitmap page;
    page.SetSize(kSize, kSize);
    // Mid grey leaves room for lighter and darker paint, so a stripe shows whichever way it shifts
    // the page.
    page.Canvas->Brush->Color = kGrey;
    page.Canvas->FillRect({0, 0, kSize, kSize});
    TU u;
    u.Shape = code >= 404 ? 1010 : code;
    u.Text = Drawing(code);
    // Kind 32 is scaled by PenWidth / 40, so 40 stamps it at its natural size, where 1 would
    // shrink it to a fortieth.
    u.PenWidth = code == 32 ? 40 : 1;
    u.arc_mode = true;
    u.Po_3 = {{kSize / 2.0, kSize / 2.0, 0}};
    u.Po = {{kSize / 2.0, kSize / 2.0}};
    u.Left = 0;
    u.Top = 0;
    page.Canvas->Pen->Color = u.PenColor;
    page.Canvas->Brush->Color = u.BrushColor;
    switch (code) {
      case 29: u.DrawStampsKind29(page); break;
      case 30: u.DrawOutlineStamps(page); break;
      case 32: u.DrawStampsKind32(page); break;
      default: u.DrawPathStamps(page); break;
    }
    // The box starts inside out, so r is still -1 if no pixel differs from the grey.
    int l = kSize, t = kSize, r = -1, b = -1;
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        if (page.Canvas->Pixels(x, y) == kGrey) continue;
        l = std::min(l, x);
        r = std::max(r, x);
        t = std::min(t, y);
        b = std::max(b, y);
      }
    }
    ASSERT_GE(r, 0) << "nothing drawn";
    EXPECT_LE(r - l, 520);
    EXPECT_LE(b - t, 520);
    EXPECT_LE(std::abs((l + r) / 2 - kSize / 2), 12);
    EXPECT_LE(std::abs((t + b) / 2 - kSize / 2), 12);
  }
}

}  // namespace
}  // namespace hlxk
