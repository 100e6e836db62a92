// Shapes with coordinates far past any page: read from page texts, pasted
// blocks and documents, or moved, scaled, turned and resized there.  Every
// coordinate is held in the page square where it is read or moved, so the
// drawing code never meets one past it (the sanitizer build checks the
// arithmetic of every paint and bounds below).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "document/document_file.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "platform/canvas.h"
#include "shapes/coordinate_limit.h"
#include "shapes/shape.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

// Values a damaged or hostile text may hold where a coordinate belongs.
const char* const kHugeValues[] = {"2147483647", "-2147483648", "3000000000", "1e300", "-1e300",
                                   "nan",        "inf",         "-1e999",     "1e18"};

// Every shape kind code up to the path stamps' last, and the larger codes
// with drawing code of their own (frames, figures, flow boxes and arrows,
// centred texts, position blocks, tables).
std::vector<int> Kinds() {
  std::vector<int> kinds;
  for (int k = 0; k <= 500; ++k) kinds.push_back(k);
  for (int k : {1010, 2020, 2222, 2777, 3000, 3100, 4004, 5000, 10101}) kinds.push_back(k);
  return kinds;
}
const std::vector<int> kKinds = Kinds();

// Within twice the square's side: the points are relative to an origin
// inside it.
bool Held(double v) { return std::fabs(v) <= 2 * kCoordinateLimit; }

// A live shape: origin inside the square, size and absolute outline held.
void ExpectShapeHeld(const TU& u, const std::string& what) {
  EXPECT_TRUE(std::fabs(u.Left) <= kCoordinateLimit && std::fabs(u.Top) <= kCoordinateLimit)
      << what << ": origin " << u.Left << "," << u.Top;
  EXPECT_TRUE(Held(u.Width) && Held(u.Height)) << what << ": size " << u.Width << "," << u.Height;
  for (const TPointD& p : u.Po)
    EXPECT_TRUE(Held(u.Left + p.x) && Held(u.Top + p.y)) << what << ": point " << u.Left + p.x << "," << u.Top + p.y;
}

void ExpectGroupHeld(const TG& group, const std::string& what) {
  const TRectD b = group.GetBounds();
  EXPECT_TRUE(Held(b.left) && Held(b.top) && Held(b.right) && Held(b.bottom))
      << what << ": group bounds " << b.left << "," << b.top << "," << b.right << "," << b.bottom;
  for (int i = 0; i < group.UnitCount; ++i)
    if (!group.Unit(i)->deleted) ExpectShapeHeld(*group.Unit(i), what);
}

// Every live group of the page.
void ExpectHeld(TP& page, const std::string& what) {
  for (int l = 0; l < page.LayerCount; ++l) {
    TL* layer = page.Layer(l);
    for (int g = 0; g < layer->GroupCount; ++g) {
      const TG* group = layer->Group(g);
      if (group != nullptr && !group->Deleted) ExpectGroupHeld(*group, what);
    }
  }
}

void PaintEverything(TP& page) {
  platform::TBitmap small(64, 48), paper(320, 240);
  page.Paint(small, nullptr, true);
  page.Paint(paper, nullptr, true);
  page.PaintSelectionMarks(paper, true);
  (void)page.GetBounds();
}

// A page text read as the page reader reads it, checked and painted.
void ReadPageText(const std::string& text, const std::string& what) {
  SCOPED_TRACE(what);
  TP page(true);
  page.RawText = AnsiString(text);
  page.ParseRawText();
  ExpectHeld(page, what);
  PaintEverything(page);
}

// One group of one shape of the kind with the value in the given place.
std::string ShapeBlock(int kind, const std::string& left, const std::string& top,
                       const std::string& size, const std::string& point) {
  std::string s = "G\r\nU=1\r\n";
  s += "Left=" + left + "\r\nTop=" + top + "\r\n";
  s += "Width=" + size + "\r\nHeight=" + size + "\r\n";
  s += "Shape=" + std::to_string(kind) + "\r\nPenWidth=3\r\nBrushColor=255\r\nselect=1\r\n";
  s += "Text=ab\r\n";
  s += "Po=0,0;" + point + "," + point + ";80,60;10," + point + ";\r\n";
  s += "b_po=0,0;" + point + ",5;40,40;\r\n";
  s += "UEnd\r\n";
  s += "Locate_Po=" + point + ",1;2," + point + "\r\n";
  s += "GEnd\r\n";
  return s;
}

std::string PageText(const std::vector<std::string>& blocks) {
  std::string s = "L\r\n";
  for (const std::string& b : blocks) s += b;
  s += "LEnd\r\n";
  return s;
}

TEST(HugeCoordinates, ReadShapesAreHeldInThePageSquare) {
  fakes::FakeUiServices ui;
  fakes::ScopedUi use(ui);
  for (const char* value : kHugeValues) {
    const std::string v(value);
    // Every kind with the value as origin, as size and as a point.
    std::vector<std::string> blocks;
    for (int kind : kKinds) {
      blocks.push_back(ShapeBlock(kind, v, "10", "80", "40"));
      blocks.push_back(ShapeBlock(kind, "10", v, v, "40"));
      blocks.push_back(ShapeBlock(kind, "10", "10", "80", v));
      blocks.push_back(ShapeBlock(kind, v, "-" + v, v, v));
    }
    const std::string text = PageText(blocks);
    ReadPageText(text, "page text " + v);
    {
      SCOPED_TRACE("pasted block " + v);
      TP page(true);
      page.InsertText(text, 0, 0, true);
      ExpectHeld(page, "pasted block " + v);
      PaintEverything(page);
    }
  }
}

TEST(HugeCoordinates, AGroupsPictureAndVideoBoxesAreHeldWhenRead) {
  fakes::FakeUiServices ui;
  fakes::ScopedUi use(ui);
  for (const char* value : kHugeValues) {
    const std::string v(value);
    std::string block = ShapeBlock(0, "10", "10", "80", "40");
    block.insert(block.size() - 6, "graph_file=#ff0000\r\ngraph_rect_left=" + v + "\r\ngraph_rect_top=-" + v +
                                       "\r\ngraph_rect_right=" + v + "\r\ngraph_rect_bottom=" + v + "\r\n");
    std::string video = ShapeBlock(0, "10", "10", "80", "40");
    video.insert(video.size() - 6, "MP4_file=clip.mp4\r\nMP4_rect_left=-" + v + "\r\nMP4_rect_top=" + v +
                                       "\r\nMP4_rect_right=" + v + "\r\nMP4_rect_bottom=" + v + "\r\n");
    TP page(true);
    page.InsertText(PageText({block, video}), 0, 0, false);
    SCOPED_TRACE(v);
    ExpectHeld(page, "boxes " + v);
    const TG* g = page.Layer(0)->Group(0);
    for (double side : {g->graph_rect.left, g->graph_rect.top, g->graph_rect.right, g->graph_rect.bottom})
      EXPECT_LE(std::fabs(side), kCoordinateLimit);
    EXPECT_LE(std::fabs(g->Locate_Po[0].x), kCoordinateLimit);
    PaintEverything(page);
  }
}

TEST(HugeCoordinates, ADocumentWithHugeCoordinatesReadsAndPaints) {
  fakes::FakeUiServices ui;
  fakes::ScopedUi use(ui);
  std::string text = "quhuazone=33\r\nHL\r\nPages=1\r\nPaperWidth=800\r\nPaperHeight=600\r\nP\r\nBackColor=16777215\r\n";
  std::vector<std::string> blocks;
  for (int kind : kKinds) blocks.push_back(ShapeBlock(kind, "1e300", "-3000000000", "2147483647", "nan"));
  text += PageText(blocks);
  text += "PEnd\r\nHLEnd\r\n";
  TDocument doc;
  doc.ParseDocument(text, true);
  ASSERT_GE(doc.PageCount, 1);
  TP* page = doc.Page(0);
  page->ParseRawText();
  ExpectHeld(*page, "document");
  PaintEverything(*page);
}

std::string DocumentFixture(const std::string& name) {
  std::ifstream in(std::string(HLXK_TEST_DATA) + "/document/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The text with its n-th number (a run of digits, signs and points) replaced;
// empty when it has fewer numbers.
std::string WithNumberReplaced(const std::string& text, size_t n, const std::string& value) {
  const auto numeric = [](char c) { return (c >= '0' && c <= '9') || c == '-' || c == '.'; };
  size_t seen = 0;
  for (size_t i = 0; i < text.size();) {
    if (!numeric(text[i])) {
      ++i;
      continue;
    }
    size_t end = i;
    while (end < text.size() && numeric(text[end])) ++end;
    if (seen++ == n) return text.substr(0, i) + value + text.substr(end);
    i = end;
  }
  return {};
}

// A real document with a figure, and a real page: each number of them in
// turn (origins, sizes, points, joints, bone parts, boxes) made huge.
TEST(HugeCoordinates, EveryNumberOfRealTextsMadeHugeReadsAndPaints) {
  fakes::FakeUiServices ui;
  fakes::ScopedUi use(ui);
  const std::string figure = DocumentFixture("standard_figure.hl");
  const std::string page_text = DocumentFixture("realistic_page.txt");
  ASSERT_FALSE(figure.empty());
  ASSERT_FALSE(page_text.empty());
  for (const char* value : {"1e300", "-3000000000", "nan"}) {
    for (size_t n = 0;; ++n) {
      const std::string doc_text = WithNumberReplaced(figure, n, value);
      if (doc_text.empty()) break;
      SCOPED_TRACE("figure number " + std::to_string(n) + " " + value);
      TDocument doc;
      doc.ParseDocument(doc_text, true);
      for (int i = 0; i < doc.PageCount; ++i) {
        TP* page = doc.Page(i);
        page->ParseRawText();
        ExpectHeld(*page, "figure");
        PaintEverything(*page);
      }
    }
    for (size_t n = 0;; ++n) {
      const std::string text = WithNumberReplaced(page_text, n, value);
      if (text.empty()) break;
      ReadPageText(text, "page number " + std::to_string(n) + " " + value);
    }
  }
}

// A figure made from a stored pose (a motion text from a material or a
// track) with huge positions, joints and origin: with as many joints as the
// track's frame, and with fewer.
TEST(HugeCoordinates, AFigureFromAHugeStoredPoseIsHeld) {
  fakes::FakeUiServices ui;
  fakes::ScopedUi use(ui);
  for (const char* value : kHugeValues) {
    const std::string v(value);
    for (const std::string& track : {"track=" + v + ",5;1,1;2," + v + ";" + v + ",4;",
                                     "track=" + v + ",5;1,1;"}) {
      SCOPED_TRACE(track);
      const std::string motion = track + "\r\nold_track=" + v + ",-" + v + ";0,0;" + v + ",20;30,-" + v +
                                 ";\tx\r\nsmile=smile=1\r\nleft_top=" + v + ",4";
      TG g;
      g.AddFigureFromTrack(motion, true, 1, 1, 1, 1);
      ExpectGroupHeld(g, "stored pose");
      platform::TBitmap paper(320, 240);
      g.Paint(paper, nullptr);
      g.PaintSelection(paper, true);
      (void)g.GetBounds();
    }
  }
}

// Shapes made by the program's own builders (built-in drawings, block
// programs) from huge places, sizes and line parameters.
TEST(HugeCoordinates, ShapesBuiltFromHugeParametersAreHeld) {
  fakes::FakeUiServices ui;
  fakes::ScopedUi use(ui);
  for (const char* params : {"po=0,0;1e300,5;-1e300,nan;\r\ncenter=-2147483648,2147483647",
                             "rect=1\r\ndx=2147483647\r\ndy=-2147483648", "center=2147483647,-2147483648"}) {
    SCOPED_TRACE(params);
    TG g;
    for (int kind : {0, 2, 9, 81, 201, 251, 3000, 10101})
      g.AddUnit(2147483647, -2147483647, 2147483647, 2147483647, kind, 255, params, "1e300,1;2,3;", 1e300, -1e300,
                true);
    ExpectGroupHeld(g, params);
    platform::TBitmap paper(320, 240);
    g.Paint(paper, nullptr);
    (void)g.GetBounds();
  }
}

// Normal shapes of every kind moved, scaled, turned and resized far past
// the page: each step holds them in the square, and they still paint.
TEST(HugeCoordinates, MovesScalesAndTurnsStopAtTheSquare) {
  fakes::FakeUiServices ui;
  fakes::ScopedUi use(ui);
  struct Step {
    const char* name;
    void (*apply)(TG&);
  };
  const Step steps[] = {
      {"move far right", [](TG& g) { g.MoveBy(1e12, 5); }},
      {"move far up", [](TG& g) { g.MoveBy(-3, -1e300); }},
      {"move by nan", [](TG& g) { g.MoveBy(std::nan(""), 0); }},
      {"move selected", [](TG& g) { g.MoveSelectedUnitsBy(-1e15, 1e15); }},
      {"scale up", [](TG& g) { g.ScaleXY(1e9, 1e9); }},
      {"scale up again", [](TG& g) { g.Scale(1e200); }},
      {"zoom at centre", [](TG& g) { g.ZoomAtCenter(1e12); }},
      {"resize", [](TG& g) { g.ResizeSelected(1e12, 1e12); }},
      {"turn", [](TG& g) { g.Rotate(33); }},
      {"flip", [](TG& g) { g.FlipHorizontal(); }},
      {"flip vertically", [](TG& g) { g.FlipVertical(); }},
      {"move to", [](TG& g) { g.MoveXY(1e300, -1e300); }},
      {"set box", [](TG& g) { g.SetBox(-1e300, 1e300, 1e300, 1e300); }},
      {"set rectangle", [](TG& g) { g.SetUnitsRect(-1e20, -1e20, 1e20, 1e20); }},
      {"fit to box", [](TG& g) { g.FitToBox(1e12, 1e12, 30, 10, true, true); }},
      {"zoom to fit", [](TG& g) { g.ZoomToFit(1e15, 1e15); }},
      {"fit to rectangle", [](TG& g) { g.FitToRect({-1e300, -1e300, 1e300, 1e300}, true); }},
      {"zoom selected", [](TG& g) { g.ZoomSelected(1e10); }},
      {"scale about centre", [](TG& g) { g.ScaleAboutBoundsCenter(1e10); }},
      {"turn about a far point", [](TG& g) { g.RotateAbout(2147483647, -2147483647, 45); }},
      {"perspective", [](TG& g) { g.ProjectPerspective(true, -1e12, -1e12, 1e12, 1e12); }},
  };
  std::vector<std::string> blocks;
  for (int kind : kKinds) blocks.push_back(ShapeBlock(kind, "10", "20", "80", "40"));
  const std::string text = PageText(blocks);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    TP page(true);
    page.InsertText(text, 0, 0, true);
    TL* layer = page.Layer(0);
    for (int i = 0; i < layer->GroupCount; ++i) {
      step.apply(*layer->Group(i));
      // A second step from the edge stays there.
      step.apply(*layer->Group(i));
    }
    ExpectHeld(page, step.name);
    PaintEverything(page);
  }
}

}  // namespace
}  // namespace hlxk
