// A whole page with one shape of every kind code, each in its own cell of a
// grid, rendered through the drawing entry and compared pixel for pixel with
// tests/data/all_kinds.png.
//
// After a deliberate change of a drawer, write the picture again with
//   HLXK_UPDATE_FIXTURES=1 hlxk_test_shapes --gtest_filter='ShapeDrawPage.*'
// and look at it before keeping it.
//
// Text kinds are left out of the exact picture (their glyphs come from the
// installed fonts); they are checked on their own below.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPolygonF>
#include <cstdlib>
#include <string>

#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "shapes/outline_tables.h"
#include "shapes/picture_store.h"
#include "shapes/png_image.h"
#include "shapes/shape.h"
#include "tests/shapes/shape_draw_test_support.h"
#include "support/painted_reference.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using draw_testing::CountColour;

constexpr int kPageW = 640;
constexpr int kPageH = 480;
constexpr int kCellW = 64;
constexpr int kCellH = 60;
constexpr int kColumns = kPageW / kCellW;
const TColor kPaper = RGB(205, 225, 245);

// Every kind code with a drawer of its own, the area kind 0, and the kinds
// that draw nothing; text kinds are drawn without words.
const int kKinds[] = {0,   1,   2,   3,    5,    6,    7,    8,    9,    10,   11,   12,   13,  14,
                      15,  16,  17,  18,   19,   20,   21,   22,   23,   24,   25,   26,   27,  28,
                      29,  30,  31,  32,   33,   34,   76,   77,   78,   81,   98,   99,   100, 101,
                      102, 133, 200, 201,  250,  251,  281,  300,  381,  382,  383,  384,  1010, 2020,
                      2222, 2777, 3000, 3030, 3100, 4005, 4006, 5000, 5555, 10101};

// A picture of stripes and a dot, drawn by code, for the picture kinds.
TPngImage TestPicture() {
  QImage img(32, 24, QImage::Format_RGB32);
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 32; ++x) {
      const bool stripe = (x / 4) % 2 == 0;
      const int dx = x - 20, dy = y - 10;
      const bool dot = dx * dx + dy * dy < 25;
      img.setPixel(x, y, dot ? qRgb(250, 220, 0) : stripe ? qRgb(230, 60, 60) : qRgb(60, 90, 200));
    }
  TPngImage png;
  png.SetImage(img);
  return png;
}

// The twelve points of a rounded blob in a 52 x 48 box (p0 at the top, p6
// at the bottom).
TmyPoD Blob() {
  return {{26, 0}, {38, 3}, {47, 12}, {52, 24}, {47, 36}, {38, 45},
          {26, 48}, {14, 45}, {5, 36},  {0, 24},  {5, 12},  {14, 3}};
}

// A shape of the kind inside the cell whose top-left corner is (cx, cy).
std::unique_ptr<TU> KindInCell(int code, int cx, int cy) {
  auto u = std::make_unique<TU>();
  u->Shape = code;
  u->Left = cx + 6;
  u->Top = cy + 6;
  u->PenColor = RGB(20, 30, 120);
  u->BrushColor = RGB(240, 140, 40);
  u->PenWidth = 1;
  u->Po = Blob();
  u->dot_xi = 1;
  u->FontSize = 12;

  const TmyPoD points = {{14, 14}, {26, 28}, {38, 14}};
  const TmyPoD line = {{0, 30}, {10, 12}, {20, 26}, {30, 8}, {40, 28}, {50, 14}};
  switch (code) {
    case 1: u->Po = {{0, 40}, {10, 0}, {40, 0}, {50, 40}, {30, 30}, {10, 46}}; break;
    case 3:
    case 33:
      u->png_name = "picture";
      if (code == 33) u->Po = {{0, 0}, {50, 0}, {50, 48}, {0, 48}};
      break;
    case 5: case 6: case 15: u->Po = {{0, 0}, {52, 0}, {52, 46}, {0, 46}}; break;
    case 7: case 20: u->dot_xi = 0.2; u->Po = points; break;
    case 8: case 16: u->PenWidth = 2; u->Po = points; break;
    case 9: u->dot_xi = 0.6; u->Po = points; break;
    case 10: case 11: case 13: case 14: u->dot_xi = 1.2; u->Po = {{26, 24}}; break;
    case 12: u->dot_xi = 1.5; u->Po = {{26, 12}, {26, 36}}; break;
    case 17: case 18: case 19: u->PenWidth = 6; u->Po = {{4, 6}, {48, 20}, {6, 40}, {46, 44}}; break;
    case 21: case 22: case 23: case 24: case 25: case 26: case 27: case 28: case 31: case 76:
      u->dot_xi = 0.5;
      u->Po = {{26, 24}};
      break;
    case 29: case 30: case 32: case 34: case 300: case 1010:
      u->Text = code == 1010 ? SplitAfter("=", OutlineTables(404)) : OutlineTables(code);
      u->Po = {{14, 14}, {38, 34}};
      u->dot_xi = 0.3;
      u->PenWidth = code == 32 ? 10 : 1;
      break;
    case 77: u->light = 1; u->light_per = 8; break;
    case 81: case 281: u->PenWidth = 2; u->Po = line; break;
    case 100: case 3030:
      u->Po = {{0, 12}, {12, 4}, {26, 0}, {40, 4}, {52, 12}, {40, 22}, {26, 26}, {12, 22}};
      u->CenterLight = 2;
      u->tears = code == 100 ? 1 : 0;
      break;
    case 102: u->PenWidth = 2; u->Po = {{0, 0}, {8, 20}, {16, 40}, {28, 10}, {40, 40}, {46, 20}, {52, 0}}; break;
    case 133: {
      const TPngImage png = TestPicture();
      u->Width = 52;
      u->Height = 48;
      u->SetFacePicture(&png);
      break;
    }
    case 201:
      u->b_po = {{10, 10}, {40, 40}};
      break;
    case 250: u->Hand_L_Ang = 30; u->Hand_R_Ang = 300; break;
    case 381: case 382: u->light_type = 1; u->light_per = 200; u->Po = line; break;
    case 383: case 384: u->light_type = 2; u->light_per = 200; u->Po = {{20, 0}, {30, 10}, {18, 20}, {32, 30}, {20, 40}, {28, 48}}; break;
    case 2020: u->frame_visible = true; break;
    case 2222: case 2777: u->ReadBones("figure bones"); break;
    case 3000: u->light = 2; u->Text = ""; break;
    case 3100: u->light = 6; break;
    case 4005: u->Text = ""; break;
    case 10101: u->Text = "12,16,16;14,20,16"; break;
    default: break;
  }
  if (code != 133) u->Normalize();
  if (u->IsPathShape() || code == 1010) {
    // As the group's add-shape command leaves a stamp shape: the stamp
    // positions in Po_3, every flag 0, arc mode on.
    u->ResetPo3();
    u->arc_mode = true;
  }
  if (code == 5000 || code == 3100 || code == 4005 || code == 4006 || code == 250 || code == 251 ||
      code == 3000) {
    u->Width = 52;
    u->Height = 46;
  }
  return u;
}

// The page: every kind in reading order, cell by cell.
std::unique_ptr<TBitmap> RenderAllKinds() {
  QBuffer store;
  store.open(QIODevice::ReadWrite);
  PictureStoreAddPng(&store, "picture", TestPicture());
  auto page = draw_testing::Page(kPageW, kPageH, kPaper);
  int i = 0;
  for (int code : kKinds) {
    const int cx = (i % kColumns) * kCellW;
    const int cy = (i / kColumns) * kCellH;
    ++i;
    auto u = KindInCell(code, cx, cy);
    u->Draw(*page, &store);
  }
  // Grid lines, so that a stray pixel shows which cell it left.
  TCanvas& c = *page->Canvas;
  c.Pen->Color = RGB(170, 190, 210);
  c.Pen->Width = 1;
  c.Pen->Style = psSolid;
  c.CopyMode = cmSrcCopy;
  for (int x = 0; x < kPageW; x += kCellW) {
    c.MoveTo(x, 0);
    c.LineTo(x, kPageH);
  }
  for (int y = 0; y < kPageH; y += kCellH) {
    c.MoveTo(0, y);
    c.LineTo(kPageW, y);
  }
  return page;
}

class ShapeDrawPage : public fakes::SwitchesReset {
 protected:
  void SetUp() override {
    EdgeSmoothing = true;
    HidePositionBlocks = false;
  }
};

TEST_F(ShapeDrawPage, EveryKindOnOnePageMatchesTheFixture) {
  static_assert(std::size(kKinds) <= (kPageW / kCellW) * (kPageH / kCellH));
  const auto page = RenderAllKinds();
  const QString fixture = QStringLiteral(HLXK_TEST_DATA "/all_kinds.png");
  const char* update = std::getenv("HLXK_UPDATE_FIXTURES");
  if (update != nullptr && std::string(update) == "1") {
    ASSERT_TRUE(page->Image().save(fixture, "PNG"));
    GTEST_SKIP() << "fixture written: " << fixture.toStdString();
  }
  const QImage expected = QImage(fixture).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(expected.isNull()) << "missing fixture " << fixture.toStdString();
  ASSERT_EQ(expected.size(), QSize(kPageW, kPageH));
  int differing = 0;
  int first_x = -1, first_y = -1;
  for (int y = 0; y < kPageH; ++y)
    for (int x = 0; x < kPageW; ++x)
      if ((expected.pixel(x, y) & 0xFFFFFF) != (page->Image().pixel(x, y) & 0xFFFFFF)) {
        if (differing++ == 0) {
          first_x = x;
          first_y = y;
        }
      }
  const int cell = first_x < 0 ? -1 : (first_y / kCellH) * kColumns + first_x / kCellW;
  EXPECT_EQ(differing, 0) << "first at (" << first_x << ", " << first_y << "), kind "
                          << (cell >= 0 && cell < static_cast<int>(std::size(kKinds)) ? kKinds[cell] : -1);
}

// Beside the golden page: the area (kind 0) and the ellipse (kind 2) cells
// against the same outline filled by QPainter. Two pixels round the outline
// are left to the drawer's edge rules; deeper inside the shape is painted in
// its brush colour, further out the paper is left alone.
TEST_F(ShapeDrawPage, AreaAndEllipseCellsMatchAPainterDrawingOfTheirOutline) {
  const auto page = RenderAllKinds();
  const QImage picture = page->Image();
  struct Case {
    int code;
    int cell;
  };
  for (const Case c : {Case{0, 0}, Case{2, 2}}) {
    SCOPED_TRACE(c.code);
    ASSERT_EQ(kKinds[c.cell], c.code);
    const QImage mask = testing_pictures::PainterMask(kCellW, kCellH, [&](QPainter& painter) {
      if (c.code == 0) {
        QPolygonF outline;
        for (const auto& q : Blob()) outline << QPointF(6 + q.x, 6 + q.y);
        painter.drawPolygon(outline);
      } else {
        painter.drawEllipse(QRectF(6, 6, 52, 48));
      }
    });
    const auto result = testing_pictures::CompareWithMask(
        picture, {(c.cell % kColumns) * kCellW, (c.cell / kColumns) * kCellH}, mask, 2,
        testing_pictures::IsColour(qRgb(240, 140, 40)),
        [](QRgb c) { return (c & 0xFFFFFF) == 0xCDE1F5 || (c & 0xFFFFFF) == 0xAABED2; });  // paper or grid
    EXPECT_TRUE(result.Agrees()) << result.missing << " missing, " << result.stray << " stray, the first at ("
                                 << result.first.x() << ", " << result.first.y() << ")";
    EXPECT_GT(result.deep_inside, 1000) << "the painter's shape itself";
  }
}

TEST_F(ShapeDrawPage, EveryVisibleKindDrawsInsideItsOwnCell) {
  const auto page = RenderAllKinds();
  int i = 0;
  for (int code : kKinds) {
    const int cx = (i % kColumns) * kCellW;
    const int cy = (i / kColumns) * kCellH;
    ++i;
    auto alone = draw_testing::Page(kPageW, kPageH, kPaper);
    QBuffer store;
    store.open(QIODevice::ReadWrite);
    PictureStoreAddPng(&store, "picture", TestPicture());
    KindInCell(code, cx, cy)->Draw(*alone, &store);
    const TRect ink = draw_testing::InkBox(*alone, kPaper);
    const bool draws_nothing = code == 101 || code == 5555 || code == 2222 || code == 2777;
    if (draws_nothing) {
      EXPECT_EQ(ink.left, -1) << "kind " << code;
      continue;
    }
    ASSERT_GE(ink.left, 0) << "kind " << code << " drew nothing";
    EXPECT_GE(ink.left, cx) << "kind " << code;
    EXPECT_GE(ink.top, cy) << "kind " << code;
    EXPECT_LE(ink.right, cx + kCellW) << "kind " << code;
    EXPECT_LE(ink.bottom, cy + kCellH) << "kind " << code;
  }
}

// --- Text kinds: something in the font colour inside the box -------------------------

TEST_F(ShapeDrawPage, TextKindsDrawInTheirFontColourInsideTheirBox) {
  struct Case {
    int code;
    const char* what;
    void (*set)(TU&);
  };
  const Case cases[] = {
      {4, "plain", [](TU&) {}},
      {4, "vertical", [](TU& u) { u.FontV = true; }},
      {4, "shaded", [](TU& u) { u.FontShade = true; }},
      {4, "hollow", [](TU& u) { u.FontHollow = true; }},
      {4, "turned", [](TU& u) { u.angle = 20; }},
      {4004, "framed", [](TU& u) { u.light = 2; }},
      {4004, "bubble", [](TU& u) { u.light = 103; }},
      {4004, "vertical bubble", [](TU& u) { u.FontV = true; u.light = 106; }},
      {4005, "button", [](TU&) {}},
      {3000, "words", [](TU& u) { u.light = 5; }},
  };
  for (const Case& c : cases) {
    auto u = std::make_unique<TU>();
    u->Shape = c.code;
    u->Left = 100;
    u->Top = 100;
    u->Po = {{0, 0}, {0, 80}, {160, 80}, {160, 0}};
    u->Width = 160;
    u->Height = 80;
    u->Text = c.code == 3000 ? "Aa Bb" : "Ab\xD6\xD0";  // "Ab中"
    u->FontSize = 14;
    u->PenColor = RGB(20, 30, 120);
    u->BrushColor = RGB(200, 0, 0);
    u->auto_size = false;
    c.set(*u);
    const TColor ink_colour = c.code == 3000 ? u->PenColor : u->BrushColor;
    auto page = draw_testing::Page(360, 280, kPaper);
    u->Draw(*page, nullptr);
    EXPECT_GT(CountColour(*page, ink_colour), 0) << c.what;
    // Only within the box and a margin for the bubble tails and frames.
    const TRect ink = draw_testing::InkBox(*page, kPaper);
    EXPECT_GE(ink.left, 100 - 40) << c.what;
    EXPECT_GE(ink.top, 100 - 40) << c.what;
    EXPECT_LE(ink.right, 260 + 40) << c.what;
    EXPECT_LE(ink.bottom, 180 + 40) << c.what;
  }
}

}  // namespace
}  // namespace hlxk
