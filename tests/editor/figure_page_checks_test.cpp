// The checks over the document behind face generation, figure materials,
// the standard-person views and the locate lines' zoom.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "document/document_file.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/figure_page_checks.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// The Shape value that makes a unit a figure. The tests write it into a plain square, so no real
// skeleton is needed.
constexpr int kFigure = 2222;

// Works on a bare document without the editor form. Each test gets its own fixture and so starts
// with no pages.
class FigurePageChecks : public ::testing::Test {
 protected:
  // The document owns the page, so the pointer is good only until the pages are freed. Layer 0 is
  // made current because some of the checks read the page's current layer.
  TP* NewPage() {
    const int i = doc.AppendPage(true);
    TP* page = doc.Page(i);
    page->CurrentLayer = 0;
    return page;
  }
  // A group of one square shape (side `size` at x, y) on the page's layer.
  TG* AddShape(TP* page, AnsiString part = {}, int size = 10, int x = 0, int y = 0, int layer = 0) {
    // The layer must already exist; a caller passing 1 has to add it first. With the part name
    // left empty, the shape counts as unnamed.
    TL* l = page->Layer(layer);
    TG* g = l->Group(l->AddGroup(x, y));
    g->AddUnit(x, y, size, size, 0, 255, {}, {}, 0, 0, false);
    g->Unit(g->UnitCount - 1)->KUName = part;
    g->UpdateBox();
    return g;
  }
  TDocument doc;
};

TEST_F(FigurePageChecks, FacePartNamesAreCheckedInOrder) {
  const std::vector<AnsiString> parts = {"左眼"_gbk, "左眼珠"_gbk, "右眼"_gbk,    "右眼珠"_gbk,
                                         "左眉"_gbk, "右眉"_gbk,   "鼻子"_gbk,    "嘴唇-上"_gbk,
                                         "嘴唇-中"_gbk, "嘴唇-下"_gbk, "脸"_gbk};
  // The expected text is empty when the names are complete, a message for a missing or doubled
  // part, or else the number of unnamed shapes.
  struct Case {
    const char* name;
    std::vector<AnsiString> leftOut;
    int faces, unnamed, unnamedOnTracing;
    AnsiString expected;
  };
  // The second case leaves out both brows and lists the right one first, yet the left one is
  // reported, because it comes earlier in the checking order.
  const std::vector<Case> cases = {
      {"all named", {}, 1, 0, 0, ""},
      {"the first missing one is named", {"右眉"_gbk, "左眉"_gbk}, 1, 0, 0, "(左眉)没有定义"_gbk},
      {"two faces", {}, 2, 0, 0, "(脸)只能有一个定义"_gbk},
      {"unnamed shapes are counted, not those of a tracing layer", {}, 1, 2, 3, "2"},
  };
  for (const Case& c : cases) {
    // Frees the pages of the previous case, so no page or group pointer may be carried from one
    // round to the next.
    doc.FreeAllPages(true);
    TP* page = NewPage();
    page->AddLayer();
    page->Layer(1)->bl_backbmp = true;
    // The face is skipped here and added by the next loop, as many times as the case asks, which
    // is how a page can get two.
    for (const AnsiString& p : parts)
      if (std::find(c.leftOut.begin(), c.leftOut.end(), p) == c.leftOut.end() && p != "脸"_gbk)
        AddShape(page, p);
    for (int i = 0; i < c.faces; ++i) AddShape(page, "脸"_gbk);
    for (int i = 0; i < c.unnamed; ++i) AddShape(page);
    for (int i = 0; i < c.unnamedOnTracing; ++i) AddShape(page, {}, 10, 0, 0, 1);
    EXPECT_EQ(CheckFacePartNames(page), c.expected) << c.name;
  }
}

TEST_F(FigurePageChecks, UnnamedShapesAreMarkedAndPartColoursFound) {
  TP* page = NewPage();
  TG* named = AddShape(page, "鼻子"_gbk);
  TG* unnamed = AddShape(page);
  named->G_select = 1;
  named->Unit(0)->BrushColor = 0x123456;
  // Counting also rewrites the selection: the named group drops from 1 to 0 and the unnamed one
  // gets 2.
  EXPECT_EQ(CountUnnamedShapes(page, true), 1);
  EXPECT_EQ(named->G_select, 0);
  EXPECT_EQ(unnamed->G_select, 2);
  EXPECT_EQ(PartFillColour(page, "鼻子"_gbk), 0x123456);
  // A part that is not on the page gives 16777215 (0xFFFFFF), not an error.
  EXPECT_EQ(PartFillColour(page, "嘴"_gbk), 16777215);
  EXPECT_EQ(CountPartNameOnPage(nullptr, "鼻子"_gbk), 0);
}

// The rule holds page by page: two pages with one figure each still pass, and so does a document
// with no pages. One extra shape beside a figure is enough to fail.
TEST_F(FigurePageChecks, SingleFigureDocuments) {
  EXPECT_TRUE(DocumentIsSingleFigure(doc));  // no figure at all
  TP* a = NewPage();
  AddShape(a)->Unit(0)->Shape = kFigure;
  TP* b = NewPage();
  AddShape(b)->Unit(0)->Shape = kFigure;
  EXPECT_TRUE(DocumentHasFigure(doc));
  EXPECT_TRUE(DocumentIsSingleFigure(doc));
  AddShape(b);  // a line beside the figure
  EXPECT_FALSE(DocumentIsSingleFigure(doc));
}

TEST_F(FigurePageChecks, StandardPersonPagesAreScaledAndCentred) {
  doc.PaperWidth = 800;
  doc.PaperHeight = 600;
  // Page 0 holds a figure 300 high, page 1 one of 455 off centre, page 2 one
  // of 450 nearly centred.
  const int sizes[7] = {300, 455, 450, 450, 450, 450, 450};
  // Page 2's centre is (410, 305), within 20 pixels of the paper's.
  const int lefts[7] = {200, 200, 185, 200, 200, 200, 200};
  const int tops[7] = {70, 70, 80, 70, 70, 70, 70};
  std::vector<TG*> groups;
  for (int i = 0; i < 7; ++i) {
    TP* page = NewPage();
    TG* g = AddShape(page, {}, sizes[i], lefts[i], tops[i]);
    g->Unit(0)->Shape = kFigure;
    // Gives seven different facings, from 0 to 180 in steps of 30. The call below succeeds with
    // these and is refused once two pages share one.
    g->Unit(0)->Body_Ori = i * 30;
    groups.push_back(g);
  }
  const TRectD before2 = groups[2]->GetBounds();
  ASSERT_TRUE(NormaliseStandardPersonPages(doc));
  const TRectD b0 = groups[0]->GetBounds();
  EXPECT_NEAR(b0.bottom - b0.top, 450, 1);
  for (int i : {0, 1}) {
    const TRectD b = groups[static_cast<size_t>(i)]->GetBounds();
    EXPECT_NEAR((b.left + b.right) / 2, 400, 1) << i;
    EXPECT_NEAR((b.top + b.bottom) / 2, 300, 1) << i;
  }
  const TRectD b1 = groups[1]->GetBounds();
  EXPECT_NEAR(b1.bottom - b1.top, 455, 1);
  EXPECT_EQ(groups[2]->GetBounds(), before2);

  // Two pages facing the same way: nothing changes.
  groups[6]->Unit(0)->Body_Ori = 0;
  // Moved well off centre, so that a call which wrongly went on to centre the page would show in
  // its bounds.
  groups[6]->MoveBy(-100, 0);
  const TRectD moved = groups[6]->GetBounds();
  EXPECT_FALSE(NormaliseStandardPersonPages(doc));
  EXPECT_EQ(groups[6]->GetBounds(), moved);
}

// The first seven pages become the seven view files, each one material
// block named after its view; an eighth page is left out.
TEST_F(FigurePageChecks, StandardPersonViewsAreWrittenAsMaterialFiles) {
  QTemporaryDir dir;
  const AnsiString exeDir = platform::QPathToModel(dir.path());
  // Plain squares will do, since saving the views does not require a figure on the page.
  for (int i = 0; i < 8; ++i) AddShape(NewPage(), {}, 10 + i);
  ASSERT_TRUE(SaveStandardPersonViews(doc, exeDir, 800, 600));
  const AnsiString folder = exeDir + "\\" + "系统素材"_gbk + "\\" + "标准人"_gbk;
  for (int i = 0; i < kStandardPersonViews; ++i) {
    const AnsiString view = StandardPersonViewName(i);
    std::string text;
    ASSERT_TRUE(platform::ReadWholeFile(folder + "\\" + view + ".sc", text)) << i;
    EXPECT_EQ(text.rfind("____HL_Block=" + view + "\r\nG", 0), 0u) << i;
    EXPECT_GE(text.size(), 17u);
    // 17 is the length of the closing line, 15 characters and the line break, so the file must end
    // right after its block.
    EXPECT_EQ(text.substr(text.size() - 17), "____HL_BlockEnd\r\n") << i;
  }
  // Counting the files shows that the eighth page was not written under some other name.
  EXPECT_EQ(QDir(platform::ModelToQPath(folder)).entryList(QDir::Files).size(), kStandardPersonViews);
}

TEST_F(FigurePageChecks, LocateLinesZoomAndSimilarGroups) {
  doc.LocateLinesX = {200};
  doc.LocateLinesY = {0};
  // Distances from the fixed point (100, 100) grow by 1.1: 200 becomes 100 + 110 = 210, and 0
  // becomes 100 - 110 = -10. A line pushed off the paper this way stays in the list.
  ZoomLocateLines(doc, 100, 100, 1.1);
  EXPECT_DOUBLE_EQ(doc.LocateLinesX[0], 210);
  EXPECT_DOUBLE_EQ(doc.LocateLinesY[0], -10);

  TP* page = NewPage();
  EXPECT_FALSE(SelectSimilarGroups(page));
  TG* pattern = AddShape(page);
  // Four times the size and in another place, yet still similar, so neither size nor position
  // counts. The next group fails to match because of its second unit, while the hidden one has a
  // matching shape and is passed over.
  TG* same = AddShape(page, {}, 40, 100, 100);
  TG* other = AddShape(page);
  other->AddUnit(0, 0, 5, 5, 0, 0, {}, {}, 0, 0, false);
  TG* hidden = AddShape(page, {}, 60, 100, 100);
  hidden->G_Hide = true;
  pattern->G_select = 1;
  EXPECT_TRUE(SelectSimilarGroups(page));
  EXPECT_GT(same->G_select, 0) << "selected whole";
  EXPECT_EQ(other->G_select, 0);
  EXPECT_EQ(hidden->G_select, 0) << "a hidden group is left as it is";
  EXPECT_FALSE(CurrentLayerIsTracing(page));
  page->Current()->bl_backbmp = true;
  EXPECT_TRUE(CurrentLayerIsTracing(page));
}

}  // namespace
}  // namespace hlxk
