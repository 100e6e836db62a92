// Text shapes and their helpers: the vertical walk, turned, shaded and
// hollow text, centred text with frames and bubbles, buttons, grey boxes,
// framed word boxes, and the hexadecimal picture text.
#include <gtest/gtest.h>

#include <QBuffer>

#include "platform/canvas.h"
#include "shapes/colour_math.h"
#include "shapes/hex_picture_text.h"
#include "shapes/jpeg_image.h"
#include "shapes/ornament_glyphs.h"
#include "shapes/png_image.h"
#include "shapes/shape.h"
#include "shapes/shape_text_draw.h"
#include "tests/shapes/shape_draw_test_support.h"

namespace hlxk {
namespace {

using draw_testing::CountColour;
using draw_testing::CountOther;
using draw_testing::InkBox;
using draw_testing::MakeBoxShape;
using draw_testing::Page;
using draw_testing::SamePixels;

// --- The vertical walk ---------------------------------------------------------

TEST(VerticalText, CharactersOfTheWalk) {
  struct Case {
    std::string text;
    std::vector<std::string> chars;
  };
  // 140 is 0x8C, so a byte must be at least 0x8D to take the next one with it. In the fourth row
  // 8C stands alone and leaves A as its own character, while 8D swallows the 41 behind it. The
  // literal "\xB0\xA1" "A" is split because A would otherwise be read as another hexadecimal
  // digit.
  const Case cases[] = {
      {"AB", {"A", "B"}},
      {"\xB0\xA1" "A", {"\xB0\xA1", "A"}},       // a double-byte character stays whole
      {"\x81\x40", {"\x81", "\x40"}},            // lead bytes up to 140 stand alone
      {"\x8C\x41\x8D\x41", {"\x8C", "A", "\x8D\x41"}},
      {"A\xB0", {"A", "\xB0"}},                  // a lone lead byte at the end
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(VerticalTextCharacters(c.text), c.chars) << c.text;
}

TEST(VerticalText, DrawnTotalHasAGapAfterEveryCharacterMeasuredOneLess) {
  auto page = Page(60, 120);
  TCanvas& c = *page->Canvas;
  c.Font->SetSize(12);
  c.Brush->Style = bsClear;
  const int ha = c.TextExtent("A").cy;
  const int hb = c.TextExtent("B").cy;
  const int widest = std::max(c.TextExtent("A").cx, c.TextExtent("B").cx);
  TSize drawn;
  DrawVerticalText(c, 5, 5, drawn, "AB", 3);
  // With a gap of 3 the drawn height is ha + hb + 6, and the measured one below is ha + hb. The
  // two totals differ by two gaps for this text, so one cannot stand in for the other when a box
  // is sized.
  EXPECT_EQ(drawn.cy, ha + 3 + hb + 3);
  EXPECT_EQ(drawn.cx, widest);
  TSize measured;
  MeasureVerticalTextOn(c, 3, "AB", measured);
  EXPECT_EQ(measured.cy, ha + hb + 3 - 3);
  EXPECT_EQ(measured.cx, widest);
  // B is drawn under A.
  const TRect ink = InkBox(*page);
  EXPECT_GE(ink.top, 5);
  EXPECT_GT(ink.bottom, 5 + ha);
  EXPECT_LE(ink.bottom, 5 + ha + 3 + hb);

  TSize scratch;
  // This form takes a font size and no canvas, and no font name either; only the height is
  // compared with the measurement made on the page.
  MeasureVerticalText(3, 12, "AB", scratch);
  EXPECT_EQ(scratch.cy, measured.cy);
}

TEST(VerticalText, MeasureTextMatchesTheFont) {
  TSize plain;
  TSize bold;
  MeasureText("Hello", "宋体"_gbk, 20, plain, false);
  MeasureText("Hello", "宋体"_gbk, 20, bold, true);
  TBitmap bmp(10, 10);
  bmp.Canvas->Font->Name = "宋体"_gbk;
  bmp.Canvas->Font->SetSize(20);
  // The plain size has to be checked before the canvas font is made bold, because the same canvas
  // gives both reference sizes.
  EXPECT_EQ(plain, bmp.Canvas->TextExtent("Hello"));
  bmp.Canvas->Font->Style = fsBold;
  EXPECT_EQ(bold, bmp.Canvas->TextExtent("Hello"));
}

TEST(TurnedText, LeavesTheCanvasFontAsItWas) {
  auto page = Page(120, 120);
  TCanvas& c = *page->Canvas;
  c.Font->SetSize(16);
  c.Font->Color = clBlue;
  // A copy, not a reference: the checks below would otherwise compare the font with itself.
  const TFont before = *c.Font;
  TextOutTurned(c, 40, 80, "Text", 45);
  EXPECT_EQ(c.Font->Height, before.Height);
  EXPECT_EQ(c.Font->Orientation, before.Orientation);
  EXPECT_EQ(c.Font->Width, before.Width);
  // Makes sure that something was drawn, since a call that did nothing would leave the font
  // unchanged too.
  EXPECT_GT(CountColour(*page, clBlue), 0);
}

// --- Kind 4 ------------------------------------------------------------------------

std::unique_ptr<TU> TextShape(const char* text) {
  // The box of 10 x 10 is deliberately not the size of the text, so a test can tell whether
  // drawing resized it.
  auto u = MakeBoxShape(4, 20, 20, 10, 10);
  u->Text = text;
  u->FontSize = 16;
  u->BrushColor = clBlue;
  return u;
}

TEST(ShapeTextDraw, ShadedTextWithAutoSizeIsShadeWidthLarger) {
  auto u = TextShape("Hello");
  u->FontShade = true;
  u->FontShadeW = 3;
  auto page = Page(200, 100);
  u->Draw(*page, nullptr);
  TBitmap bmp(10, 10);
  bmp.Canvas->Font->Name = u->FontName;
  bmp.Canvas->Font->SetSize(16);
  const TSize size = bmp.Canvas->TextExtent("Hello");
  // Drawing writes the new size back into the shape: the text as the canvas measures it, plus the
  // shade width once in each direction.
  EXPECT_EQ(u->Width, size.cx + 3);
  EXPECT_EQ(u->Height, size.cy + 3);
  EXPECT_GT(CountColour(*page, clBlue), 0);
  EXPECT_GT(CountColour(*page, clBlack), 0);  // the shade
  // The shade lies 3 pixels lower right: its ink reaches further.
  const TRect ink = InkBox(*page);
  auto plain = TextShape("Hello");
  auto page2 = Page(200, 100);
  plain->Draw(*page2, nullptr);
  const TRect ink2 = InkBox(*page2);
  // The plain text starts at the same place, so the whole difference of 3 at the right and bottom
  // edges comes from the shade.
  EXPECT_EQ(ink.right, ink2.right + 3);
  EXPECT_EQ(ink.bottom, ink2.bottom + 3);
  EXPECT_EQ(plain->Width, size.cx);
}

TEST(ShapeTextDraw, WithoutAutoSizeTheBoxStays) {
  auto u = TextShape("Hello");
  // The same text as above, but the shape keeps the 10 x 10 it was given although the text does
  // not fit.
  u->auto_size = false;
  auto page = Page(200, 100);
  u->Draw(*page, nullptr);
  EXPECT_EQ(u->Width, 10);
  EXPECT_EQ(u->Height, 10);
}

TEST(ShapeTextDraw, TurnedTextUsesWholeDegreesModulo360) {
  // Draws on a fresh page each time, so two angles can be compared pixel by pixel. The position is
  // moved to (60, 80) to leave room for text that turns up, down or to the left.
  auto draw = [](double angle) {
    auto u = TextShape("Turn");
    u->angle = angle;
    auto page = Page(160, 160);
    u->Left = 60;
    u->Top = 80;
    u->Draw(*page, nullptr);
    return page;
  };
  const auto a30 = draw(30);
  // 390 - 360 = 30, and 30.7 loses its fraction, so both match 30 exactly. Negative angles keep
  // their direction: -390 matches -30, which differs from 30.
  EXPECT_TRUE(SamePixels(*draw(390), *a30));
  EXPECT_TRUE(SamePixels(*draw(30.7), *a30));
  EXPECT_FALSE(SamePixels(*draw(-30), *a30));
  EXPECT_TRUE(SamePixels(*draw(-30), *draw(-390)));
  EXPECT_TRUE(SamePixels(*draw(360), *draw(0)));
}

TEST(ShapeTextDraw, TooSmallFontsDrawNothing) {
  for (int code : {4, 4004, 4005, 4006}) {
    auto u = TextShape("Hello");
    u->Shape = code;
    // Gives the kinds that paint a face or a box a fair area to fill. With a font size of 4.9 they
    // have to leave even that out, not just their text.
    u->Width = 80;
    u->Height = 40;
    u->FontSize = 4.9;
    auto page = Page(200, 100);
    u->Draw(*page, nullptr);
    EXPECT_EQ(CountOther(*page, clWhite), 0) << code;
  }
}

TEST(ShapeTextDraw, VerticalShadedText) {
  auto u = TextShape("AB");
  u->FontV = true;
  u->FontShade = true;
  u->FontShadeW = 2;
  auto page = Page(100, 150);
  u->Draw(*page, nullptr);
  TBitmap bmp(10, 10);
  bmp.Canvas->Font->Name = u->FontName;
  bmp.Canvas->Font->SetSize(16);
  TSize size;
  TSize ignored;
  // The gap is the shade width + 3.
  DrawVerticalText(*bmp.Canvas, 0, 0, size, "AB", 5);
  // The box uses the drawn total, which has a gap after the last character too, and adds the shade
  // width of 2. With the total from MeasureVerticalTextOn the expected height would be too small.
  EXPECT_EQ(u->Width, size.cx + 2);
  EXPECT_EQ(u->Height, size.cy + 2);
  EXPECT_GT(CountColour(*page, clBlue), 0);
  EXPECT_GT(CountColour(*page, clBlack), 0);
  const TRect ink = InkBox(*page);
  EXPECT_GT(ink.bottom - ink.top, ink.right - ink.left);  // taller than wide
}

TEST(ShapeTextDraw, HollowTextIsTheGlyphOutlineInTheBrushColour) {
  auto u = TextShape("O");
  u->FontHollow = true;
  u->FontSize = 40;
  auto page = Page(120, 120);
  u->Draw(*page, nullptr);
  auto expected = Page(120, 120);
  TCanvas& e = *expected->Canvas;
  e.Font->Name = u->FontName;
  e.Font->SetSize(40);
  e.Pen->Color = clBlue;
  e.Brush->Style = bsClear;
  TextOutline(e, 20, 20, "O");
  // Comparing whole pages fixes the position (20, 20), the font and the pen colour at once, and
  // shows that nothing is filled inside the letter.
  EXPECT_TRUE(SamePixels(*page, *expected));
  EXPECT_GT(CountColour(*page, clBlue), 0);
}

// --- Kind 4004 -------------------------------------------------------------------------

std::unique_ptr<TU> CentredText(int light, int light_per) {
  // light picks the decoration (frame, bubble, halo) and light_per picks how the text lies against
  // the centre. Pen and brush differ, so frame and text can be counted apart by colour.
  auto u = MakeBoxShape(4004, 40, 40, 120, 60);  // centre (100, 70)
  u->Text = "Word";
  u->FontSize = 14;
  u->BrushColor = clBlue;
  u->PenColor = clYellow;
  u->light = light;
  u->light_per = light_per;
  return u;
}

TEST(ShapeTextDraw, CentredTextAnchors) {
  struct Case {
    int light_per;
    bool starts_at_centre, ends_at_centre;
  };
  // 0 starts the text at the centre x of 100, 1 lays it across the centre, and 2 ends it there;
  // the last check allows one pixel more, up to 101.
  for (Case c : {Case{0, true, false}, Case{1, false, false}, Case{2, false, true}}) {
    auto u = CentredText(0, c.light_per);
    auto page = Page(220, 140);
    u->Draw(*page, nullptr);
    const TRect ink = InkBox(*page);
    ASSERT_GE(ink.left, 0);
    if (c.starts_at_centre) {
      EXPECT_GE(ink.left, 100);
    }
    if (c.ends_at_centre) {
      EXPECT_LE(ink.right, 101);
    }
    if (!c.starts_at_centre && !c.ends_at_centre) {
      EXPECT_LT(ink.left, 100);
      EXPECT_GT(ink.right, 100);
    }
  }
}

TEST(ShapeTextDraw, CentredTextFramesAndBubbles) {
  // A rounded frame in the pen colour round the text.
  auto framed = CentredText(2, 1);
  auto page = Page(220, 140);
  framed->Draw(*page, nullptr);
  EXPECT_GT(CountColour(*page, clYellow), 100);
  EXPECT_GT(CountColour(*page, clBlue), 0);
  // Pen and brush the same colour: the frame takes the inverted colour.
  auto same = CentredText(1, 1);
  // The brush colours the text, so a frame in an equal pen colour could not be told from it.
  same->PenColor = clBlue;
  auto page2 = Page(220, 140);
  same->Draw(*page2, nullptr);
  EXPECT_GT(CountColour(*page2, InvertColor(clBlue)), 100);
  // Bubble 101: its tail reaches left of the frame, at the centre line.
  auto bubble = CentredText(101, 1);
  auto page3 = Page(220, 140);
  bubble->Draw(*page3, nullptr);
  const TRect ink = InkBox(*page3);
  // Looks at one column three pixels in from the left end. It is yellow at the centre line, y =
  // 70, and white near the top, so only the pointed tail reaches this far out.
  EXPECT_EQ(page3->Canvas->Pixels(ink.left + 3, 70), clYellow);
  EXPECT_EQ(page3->Canvas->Pixels(ink.left + 3, ink.top + 2), clWhite);
  // Bubble 104: the tail hangs below.
  auto below = CentredText(104, 1);
  auto page4 = Page(220, 140);
  below->Draw(*page4, nullptr);
  const TRect ink4 = InkBox(*page4);
  EXPECT_EQ(page4->Canvas->Pixels(100, ink4.bottom - 3), clYellow);
  // Measured from the centre at y = 70, the ink reaches further down than up, which a frame
  // without a tail would not do.
  EXPECT_GT(ink4.bottom - 70, 70 - ink4.top);
}

TEST(ShapeTextDraw, CentredTextHaloAndShadow) {
  for (int light : {4, 5, 6}) {
    auto u = CentredText(light, 1);
    // The page is grey because the halo is white for light 5 and black for 4 and 6; on a white
    // page the white one could not be counted.
    auto page = Page(220, 140, RGB(128, 128, 128));
    u->Draw(*page, nullptr);
    const TColor halo = light == 5 ? clWhite : clBlack;
    EXPECT_GT(CountColour(*page, halo), 0) << light;
    EXPECT_GT(CountColour(*page, clBlue), 0) << light;
  }
}

// --- Kinds 4005, 4006, 3000 --------------------------------------------------------------

TEST(ShapeTextDraw, ButtonFaces) {
  auto u = MakeBoxShape(4005, 10, 10, 80, 40);
  u->Text = "OK";
  u->FontSize = 10;
  u->PenColor = clYellow;
  u->BrushColor = clBlue;
  auto page = Page(110, 70);
  u->Draw(*page, nullptr);
  TCanvas& p = *page->Canvas;
  // The box runs from (10, 10) to (90, 50). The three points lie on the row y = 30: x = 11 is just
  // inside the left edge, 87 just inside the right one, and 15 is on the face, left of the label.
  EXPECT_EQ(p.Pixels(15, 30), clYellow);                // face
  EXPECT_EQ(p.Pixels(11, 30), RGB(160, 160, 160));     // light edge
  EXPECT_EQ(p.Pixels(87, 30), RGB(60, 60, 60));        // dark edge
  EXPECT_GT(CountColour(*page, clBlue), 0);            // the label
  // light 2: no frame, only the label.
  u->light = 2;
  auto page2 = Page(110, 70);
  u->Draw(*page2, nullptr);
  EXPECT_EQ(CountColour(*page2, clYellow), 0);
  EXPECT_GT(CountColour(*page2, clBlue), 0);
  // light 1: two outlines, no face.
  u->light = 1;
  auto page3 = Page(110, 70);
  u->Draw(*page3, nullptr);
  EXPECT_EQ(page3->Canvas->Pixels(15, 30), clWhite);
  EXPECT_EQ(page3->Canvas->Pixels(11, 30), RGB(160, 160, 160));
}

TEST(ShapeTextDraw, GreyBoxHasNoText) {
  auto u = MakeBoxShape(4006, 10, 10, 80, 40);
  u->Text = "Hidden";
  u->FontSize = 12;
  u->BrushColor = clBlue;
  auto page = Page(110, 70);
  u->Draw(*page, nullptr);
  // (50, 30) is the middle of the box, where a centred text would lie.
  EXPECT_EQ(page->Canvas->Pixels(50, 30), RGB(200, 200, 200));
  EXPECT_EQ(CountColour(*page, clBlue), 0);
}

TEST(ShapeTextDraw, TextFrameShapes) {
  struct Case {
    int light;
    TPoint inside;   // brush colour
    TPoint outside;  // left alone
  };
  // Box (20, 20)-(120, 80).
  const Case cases[] = {{1, {21, 21}, {19, 19}}, {2, {70, 50}, {20, 20}},  {3, {70, 50}, {25, 25}},
                        {4, {70, 50}, {21, 21}}, {5, {70, 50}, {22, 22}},  {6, {70, 78}, {21, 21}}};
  for (const Case& c : cases) {
    auto u = MakeBoxShape(3000, 20, 20, 100, 60);
    u->light = c.light;
    u->PenColor = clRed;
    u->BrushColor = clBlue;
    u->Text = "";
    auto page = Page(140, 100);
    u->Draw(*page, nullptr);
    EXPECT_EQ(page->Canvas->Pixels(c.inside.x, c.inside.y), clBlue) << c.light;
    EXPECT_EQ(page->Canvas->Pixels(c.outside.x, c.outside.y), clWhite) << c.light;
    EXPECT_GT(CountColour(*page, clRed), 0) << c.light;
  }
  auto none = MakeBoxShape(3000, 20, 20, 100, 60);
  // Light 7 draws no frame, so with a blank text the page has to stay white.
  none->light = 7;
  none->Text = " ";
  auto page = Page(140, 100);
  none->Draw(*page, nullptr);
  EXPECT_EQ(CountOther(*page, clWhite), 0);
}

TEST(ShapeTextDraw, TextFrameStacksItsWordsCentred) {
  auto u = MakeBoxShape(3000, 20, 20, 200, 100);
  u->light = 0;  // no frame
  u->Text = "AAAA B";
  u->FontSize = 12;
  u->PenColor = clRed;
  auto page = Page(260, 160);
  u->Draw(*page, nullptr);
  // Two lines, each centred: the long word is wider than the short one and
  // both are centred on x = 120; the block is centred on y = 70.
  TRect top_ink{-1, -1, -1, -1};
  TRect bottom_ink{-1, -1, -1, -1};
  {
    const TRect all = InkBox(*page);
    ASSERT_GE(all.left, 0);
    // The tolerance is needed because ink is not as tall as the line it stands in; only the lines
    // themselves are centred.
    EXPECT_NEAR((all.top + all.bottom) / 2.0, 70, 3);
    // Splits the ink between the two lines: red pixels above this row are copied to one page and
    // the rest to the other, so each word's extent can be measured by itself.
    const int mid = (all.top + all.bottom) / 2;
    auto top = Page(260, 160);
    auto bottom = Page(260, 160);
    for (int y = 0; y < 160; ++y)
      for (int x = 0; x < 260; ++x)
        if (page->Canvas->Pixels(x, y) == clRed) (y < mid ? top : bottom)->Canvas->SetPixel(x, y, clRed);
    top_ink = InkBox(*top);
    bottom_ink = InkBox(*bottom);
  }
  EXPECT_GT(top_ink.right - top_ink.left, bottom_ink.right - bottom_ink.left);
  EXPECT_NEAR((top_ink.left + top_ink.right) / 2.0, 120, 2);
  EXPECT_NEAR((bottom_ink.left + bottom_ink.right) / 2.0, 120, 3);
  EXPECT_EQ(u->Width, 200);  // the box stays

  // light 7: the text is one line and the box takes its size.
  auto one = MakeBoxShape(3000, 20, 20, 200, 100);
  one->light = 7;
  one->Text = "AAAA B";
  one->FontSize = 12;
  auto page2 = Page(260, 160);
  one->Draw(*page2, nullptr);
  TBitmap bmp(10, 10);
  bmp.Canvas->Font->Name = one->FontName;
  bmp.Canvas->Font->SetSize(12);
  // The space no longer breaks the line, so the width is that of the whole text. The height is
  // taken from a Chinese character, although the text holds none; the height of the Latin text may
  // differ.
  EXPECT_EQ(one->Width, bmp.Canvas->TextWidth("AAAA B"));
  EXPECT_EQ(one->Height, bmp.Canvas->TextHeight("家"_gbk));
}

// --- Hexadecimal picture text --------------------------------------------------------------

TEST(HexPictureText, BytesAndDigits) {
  EXPECT_EQ(BytesToHexText(std::string("\x89\x0A", 2)), "890A");
  EXPECT_EQ(HexTextToBytes("890A"), std::string("\x89\x0A", 2));
  EXPECT_EQ(HexTextToBytes("890a"), std::string("\x89\x0A", 2));  // any case
  // G1 is no number, so the first byte becomes 255; ff is a good pair and is 255 too. The bad pair
  // keeps its place, so the bytes after it do not shift.
  EXPECT_EQ(HexTextToBytes("G1ff"), std::string("\xFF\xFF", 2));  // a bad pair is 255
  EXPECT_EQ(HexTextToBytes("414"), "A");                           // odd digit dropped
  EXPECT_EQ(HexTextToBytes(""), "");
  std::string all;
  // Runs through all byte values, zero included, so neither direction may treat the data as text
  // that ends at a zero byte.
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  EXPECT_EQ(HexTextToBytes(BytesToHexText(all)), all);
}

TEST(HexPictureText, PngRoundTrip) {
  QImage img(7, 5, QImage::Format_RGB32);
  img.fill(QColor(10, 20, 30));
  img.setPixel(3, 2, qRgb(250, 0, 0));
  TPngImage png;
  png.SetImage(img);
  const AnsiString hex = PngToHexText(&png);
  ASSERT_FALSE(hex.empty());
  // Eight digits are four bytes, the start of the PNG signature: 89 and the letters P, N, G.
  EXPECT_EQ(hex.substr(0, 8), "89504E47");
  for (char ch : hex) EXPECT_TRUE((ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'F'));
  TPngImage back;
  ASSERT_TRUE(HexTextToPng(hex, &back));
  EXPECT_EQ(back.Width(), 7);
  EXPECT_EQ(back.Height(), 5);
  // The mask removes the alpha byte. Red 250 is FA, which gives FA0000.
  EXPECT_EQ(back.Image().pixel(3, 2) & 0xFFFFFF, 0xFA0000u);

  EXPECT_FALSE(HexTextToPng(hex, nullptr));
  EXPECT_FALSE(HexTextToPng("00112233", &back));  // not a picture: left as it was
  // Still the 7 pixels of the picture read above, so a failed read does not clear the target.
  EXPECT_EQ(back.Width(), 7);
  EXPECT_EQ(PngToHexText(nullptr), "");
  TPngImage empty;
  EXPECT_EQ(PngToHexText(&empty), "");
}

TEST(HexPictureText, JpegFromText) {
  TBitmap bmp(8, 6);
  bmp.Canvas->Brush->Color = clRed;
  bmp.Canvas->FillRect({0, 0, 8, 6});
  TJpegImage source;
  source.Assign(bmp);
  const AnsiString hex = BytesToHexText(source.SaveToMemory());
  TJpegImage jpeg;
  ASSERT_TRUE(HexTextToJpeg(hex, &jpeg));
  // Only the size is compared, because JPEG does not keep exact colours.
  EXPECT_EQ(jpeg.Width(), 8);
  EXPECT_FALSE(HexTextToJpeg("FFD8FF00", &jpeg));  // a damaged picture: left as it was
  EXPECT_EQ(jpeg.Width(), 8);
  EXPECT_FALSE(HexTextToJpeg(hex, nullptr));
}

}  // namespace
}  // namespace hlxk
