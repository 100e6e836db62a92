/*
 * Checks the built-in drawings at three levels: the text kept for each code, the path pieces
 * parsed from that text, and the pixels a stamped shape leaves on a page. Variants in the text are
 * separated by carriage returns and the path lines of a variant by tabs, so the tests split it
 * twice before they build pieces. The drawing tests render one kind with its own text, with a
 * replaced text or with an empty one, and compare the pages pixel by pixel. A separate table pins
 * the order of body parts for an angle and two clothing flags.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "document/group.h"
#include "platform/canvas.h"
#include "shapes/builtin_drawings.h"
#include "shapes/outline_tables.h"
#include "shapes/path_piece.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

// Keeps empty fields, so n separators give n + 1 strings and an empty text gives one empty string;
// element 0 therefore exists in each result. The strings are copies, which lets callers pass a
// temporary text and keep the parts.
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

TEST(BuiltinDrawings, EveryMenuDrawingHasItsTextAndName) {
  std::vector<int> codes = {29, 30, 32, 300, 301, 302, 303, 304, 305, 404, 405, 406};
  for (int k = 34; k <= 75; ++k) codes.push_back(k);
  // The 12 codes listed above and the 42 from 34 to 75 make 54.
  EXPECT_EQ(codes.size(), 54u);
  for (int code : codes) {
    EXPECT_FALSE(BuiltinDrawing(code).empty()) << code;
    EXPECT_FALSE(BuiltinDrawingName(code).empty()) << code;
  }
  // Codes in the gaps and just past the ranges must give empty results, not a neighbour's drawing.
  for (int code : {0, 31, 33, 76, 306, 1010}) {
    EXPECT_EQ(BuiltinDrawing(code), "") << code;
    EXPECT_EQ(BuiltinDrawingName(code), "") << code;
  }
  EXPECT_EQ(BuiltinDrawingName(29), "树枝"_gbk);
  EXPECT_EQ(BuiltinDrawingName(54), "一棵树"_gbk);
  EXPECT_EQ(BuiltinDrawingName(406), "波浪纹3"_gbk);
}

// Variants and path lines per variant as the decoration table lists them
// (the first variant's count where the variants differ).
TEST(BuiltinDrawings, VariantsAndLinesOfTheTable) {
  struct Case {
    int code;
    size_t variants;
    size_t lines;
  };
  const Case cases[] = {
      {34, 3, 6},  {35, 3, 32}, {36, 2, 4}, {37, 3, 1},  {38, 1, 4},  {39, 1, 11}, {40, 1, 3},
      {41, 1, 2},  {42, 1, 3},  {44, 1, 8}, {45, 3, 2},  {46, 2, 10}, {47, 3, 13}, {49, 1, 1},
      {53, 3, 3},  {54, 1, 37}, {57, 1, 7}, {58, 1, 21}, {60, 3, 3},  {62, 2, 17}, {64, 3, 1},
      {65, 3, 8},  {67, 1, 15}, {72, 2, 3}, {73, 1, 1},  {74, 3, 1},  {75, 2, 1},  {300, 3, 1},
      {303, 1, 12}, {304, 1, 9}, {305, 1, 12}, {404, 1, 3}, {405, 1, 3}, {406, 1, 3},
  };
  for (const Case& c : cases) {
    AnsiString text = BuiltinDrawing(c.code);
    // These codes carry a prefix up to the first equals sign, which is not part of the path lines.
    // Without an equals sign, find gives npos, adding 1 wraps to 0, and the text stays whole.
    if (c.code >= 404) text = text.substr(text.find('=') + 1);
    const auto variants = Split('\r', text);
    EXPECT_EQ(variants.size(), c.variants) << c.code;
    EXPECT_EQ(Split('\t', variants[0]).size(), c.lines) << c.code;
  }
}

// The piece mixes of variant 0 that the decoration menus promise: how many
// filled outlines (0), open lines (81), ellipses (2) and lit outlines (77).
TEST(BuiltinDrawings, PieceMixes) {
  struct Case {
    int code;
    std::map<int, int> pieces;
  };
  const Case cases[] = {
      {34, {{0, 1}, {81, 5}}},  {35, {{0, 1}, {81, 31}}}, {36, {{81, 4}}},
      {37, {{0, 1}}},           {38, {{0, 3}, {81, 1}}},  {39, {{0, 6}, {81, 5}}},
      {40, {{77, 3}}},          {41, {{77, 2}}},          {44, {{77, 8}}},
      {45, {{0, 1}, {81, 1}}},  {46, {{0, 5}, {81, 5}}},  {48, {{0, 1}, {81, 3}}},
      {50, {{0, 3}, {81, 2}}},  {54, {{0, 22}, {81, 15}}}, {58, {{0, 1}, {2, 20}}},
      {67, {{0, 9}, {81, 6}}},  {69, {{77, 6}}},          {72, {{81, 3}}},
      {305, {{0, 8}, {81, 4}}}, {404, {{0, 3}}},
  };
  for (const Case& c : cases) {
    AnsiString text = BuiltinDrawing(c.code);
    if (c.code >= 404) text = text.substr(text.find('=') + 1);
    std::map<int, int> pieces;
    // Counts the parsed codes of variant 0. The whole maps are compared below, so a piece of an
    // unlisted code fails the case as surely as a wrong count does. For code 54, 22 filled
    // outlines and 15 open lines account for its 37 lines.
    for (const auto& line : Split('\t', Split('\r', text)[0])) ++pieces[TGP(line, true).code];
    EXPECT_EQ(pieces, c.pieces) << c.code;
  }
}

TEST(BuiltinDrawings, ShadesOfTheStonesAndGrass) {
  // 60 小石头: plain, 30% and 40% darker; 304 小叶草: black pen, brush 30% lighter.
  const auto stone = Split('\t', Split('\r', BuiltinDrawing(60))[0]);
  ASSERT_EQ(stone.size(), 3u);
  EXPECT_EQ(TGP(stone[0], true).brush_percent, 0);
  EXPECT_EQ(TGP(stone[1], true).brush_percent, -30);
  EXPECT_EQ(TGP(stone[2], true).brush_percent, -40);
  // Counted because the loop skips unshaded pieces: without the final count, a drawing with no
  // lighter brush at all would pass.
  int lighter = 0;
  for (const auto& line : Split('\t', BuiltinDrawing(304))) {
    const TGP p(line, true);
    if (p.brush_percent == 0) continue;
    EXPECT_EQ(p.brush_percent, 30);
    EXPECT_EQ(p.pen_color, 0);
    ++lighter;
  }
  EXPECT_EQ(lighter, 4);
}

// A page with a stamp shape of the kind added at (150, 150) drawn on it,
// every stamp position carrying the flag; the shape's text replaced when
// text is given.
void StampedPage(platform::TBitmap& page, int kind, int flag, const AnsiString* text = nullptr) {
  page.SetSize(700, 700);
  // Against mid grey, both black and white drawing changes pixels.
  page.Canvas->Brush->Color = platform::RGB(128, 128, 128);
  page.Canvas->FillRect({0, 0, 700, 700});
  TG g;
  g.AddUnit(150, 150, 0, 0, kind, 0, {}, {}, 0, 0, false);
  TU& u = *g.Unit(0);
  for (TPo3Point& v : u.Po_3) v.flag = flag;
  // A null pointer leaves the shape its own text, while a pointer to an empty string blanks it;
  // the tests use the latter for a page with nothing drawn.
  if (text) u.Text = *text;
  u.Draw(page, nullptr);
}

// The fixed size matches the pages StampedPage makes, so both bitmaps have to come from there or
// be as large.
bool SamePixels(platform::TBitmap& a, platform::TBitmap& b) {
  for (int y = 0; y < 700; ++y)
    for (int x = 0; x < 700; ++x)
      if (a.Canvas->Pixels(x, y) != b.Canvas->Pixels(x, y)) return false;
  return true;
}

TEST(BuiltinDrawings, FlagsChooseTheVariant) {
  // Flag 0 everywhere draws the first of the three ginkgo leaves only.
  const AnsiString first = Split('\r', BuiltinDrawing(37))[0];
  const AnsiString none;
  platform::TBitmap all, only_first, blank;
  StampedPage(all, 37, 0);
  StampedPage(only_first, 37, 0, &first);
  StampedPage(blank, 37, 0, &none);
  EXPECT_TRUE(SamePixels(all, only_first));
  // Guards the comparison above, which would also hold if neither page had anything drawn on it.
  EXPECT_FALSE(SamePixels(all, blank));
  // The willow has two variants: flag 2 draws nothing.
  platform::TBitmap willow, nothing, drawn;
  StampedPage(willow, 36, 2);
  StampedPage(nothing, 36, 2, &none);
  // Flag 1 picks the second and last variant, which shows that the blank result for flag 2 comes
  // from the flag and not from the kind.
  StampedPage(drawn, 36, 1);
  EXPECT_TRUE(SamePixels(willow, nothing));
  EXPECT_FALSE(SamePixels(drawn, nothing));
}

// Rows hold the same 16 numbers and differ only in their order, which the comparison checks. At
// angle 0, a false pants_top moves 10 from before 12 to after 17. With no_long_top false, as at
// 30, 0 comes after 17 instead of before 14.
TEST(BuiltinDrawings, BodyPartOrderRows) {
  struct Case {
    int angle;
    bool no_long_top, pants_top;
    TAInt order;
  };
  const Case cases[] = {
      {0, true, true, {19, 20, 2, 6, 10, 12, 16, 0, 14, 13, 18, 17, 3, 4, 7, 8}},
      // The default dress state facing front.
      {0, true, false, {19, 20, 2, 6, 12, 16, 0, 14, 13, 18, 17, 10, 3, 4, 7, 8}},
      {180, false, true, {19, 20, 2, 6, 10, 12, 16, 14, 13, 18, 17, 0, 3, 4, 7, 8}},
      {30, false, false, {19, 20, 2, 6, 12, 16, 14, 13, 18, 17, 10, 0, 3, 4, 7, 8}},
      {45, true, true, {19, 20, 2, 6, 10, 12, 16, 0, 14, 13, 18, 17, 3, 4, 7, 8}},
      {-30, true, true, {19, 20, 2, 3, 4, 10, 12, 14, 13, 16, 0, 6, 18, 17, 7, 8}},
      {-60, true, false, {19, 20, 2, 3, 4, 12, 14, 13, 16, 0, 6, 18, 17, 10, 7, 8}},
      {-120, false, true, {19, 20, 2, 3, 4, 10, 12, 14, 13, 16, 0, 6, 7, 18, 17, 8}},
      {-90, false, false, {19, 20, 2, 3, 4, 12, 14, 13, 10, 16, 0, 6, 7, 8, 18, 17}},
      {-150, false, false, {19, 20, 2, 3, 4, 12, 14, 13, 10, 16, 0, 6, 7, 8, 18, 17}},
      {-45, false, false, {19, 20, 2, 6, 12, 16, 14, 13, 18, 17, 10, 0, 3, 4, 7, 8}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BodyPartOrder(c.angle, c.no_long_top, c.pants_top), c.order)
        << c.angle << " " << c.no_long_top << " " << c.pants_top;
}

}  // namespace
}  // namespace hlxk
