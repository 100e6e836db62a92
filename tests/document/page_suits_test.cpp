// Costume suits on pages: the dressing plan by facing, the bone items a
// dressing sets on the selected figure, the re-ordering switches, the
// seamless connector marks, the frame rectangle and the positioning block.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "document/layer_page_fixtures.h"
#include "document/page.h"
#include "shapes/figure/figure_services.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

using layer_fixtures::SquareGroup;
using layer_fixtures::SquareUnit;

// One suit group of the kind drawn for the facing.
AnsiString SuitGroup(int kind, int ori, int x = 0) {
  return "G\r\nsuitStyle=" + std::to_string(kind) + "\r\nsuit_ori=" + std::to_string(ori) + "\r\n" +
         SquareUnit(x, 0, 10) + "GEnd\r\n";
}

// "kind@ori" of each planned step, joined by spaces.
AnsiString Plan(std::string_view suit, int facing) {
  AnsiString out;
  for (const TP::TSuitStep& s : TP::PlanSuitDressing(suit, facing)) {
    if (!out.empty()) out += " ";
    out += std::to_string(s.kind) + "@" + ValueOfKeyInText("suit_ori", s.text);
  }
  return out;
}

TEST(SuitPlan, FrontSuitDressesEveryFacingWithSubstitutes) {
  const AnsiString suit = SuitGroup(0, 0) + SuitGroup(6, 0) + SuitGroup(14, 0) + SuitGroup(18, 0);
  EXPECT_EQ(Plan(suit, 0), "0@0 6@0 14@0 18@0");
  // Side facings take the front parts; the front left foot only stands in
  // for the right foot at -30 and for both feet at the back.
  EXPECT_EQ(Plan(suit, -90), "0@0 6@0 18@0");
  EXPECT_EQ(Plan(suit, -30), "18@0 0@0 6@0");
  // At the back the front right foot is not a kind of the chosen list
  // (118 is), so it stays as well.
  EXPECT_EQ(Plan(suit, -180), "14@0 118@0 0@0 6@0 18@0");
}

TEST(SuitPlan, PartsForTheFacingWinOverFrontParts) {
  const AnsiString suit = SuitGroup(0, 0, 1) + SuitGroup(0, -90, 2) + SuitGroup(7, 0) + SuitGroup(14, -30);
  // The -90 top replaces the front top; the left foot drawn at -30 gives
  // both feet.
  EXPECT_EQ(Plan(suit, -90), "0@-90 14@-30 18@-30 7@0");
  // Groups without suitStyle are passed over.
  EXPECT_EQ(Plan("G\r\n" + SquareUnit(0, 0, 5) + "GEnd\r\n" + SuitGroup(10, 0), 0), "10@0");
  EXPECT_EQ(Plan("", 0), "");
}

TEST(SuitPlan, DamagedPartsArePassedOver) {
  // A part without shapes, or with shapes of no points, would leave its
  // bone bare: the good front top stands in for the damaged -90 one.
  const AnsiString no_shapes = "G\r\nsuitStyle=6\r\nGEnd\r\n";
  const AnsiString no_points = "G\r\nsuitStyle=0\r\nsuit_ori=-90\r\nU=1\r\nShape=zz\r\nPo=a;b\r\nUEnd\r\nGEnd\r\n";
  // A file that ends early, inside its last group.
  const AnsiString cut = "G\r\nsuitStyle=7\r\nU=1\r\nShape=";
  EXPECT_EQ(Plan(no_shapes + no_points + SuitGroup(0, 0), -90), "0@0");
  EXPECT_EQ(Plan(no_shapes + no_points + cut, -90), "");
}

// Records the bone items and the re-ordering a dressing asks for.
class RecordingFigures : public FigureServices {
 public:
  bool SetBoneItem(TU&, int joint, std::string_view text, bool on) override {
    items.emplace_back(joint, ValueOfKeyInText("suitStyle", text), on);
    return accept;
  }
  void OrderBonesByFacing(TU&, bool skirt, bool foot, bool no_long_top, bool pants_top) override {
    order = std::to_string(skirt) + std::to_string(foot) + std::to_string(no_long_top) +
            std::to_string(pants_top);
  }
  std::vector<std::tuple<int, AnsiString, bool>> items;
  AnsiString order;
  bool accept = true;
};

class DressFigureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetFigureServices(&figures);
    AnsiString figure = SquareGroup(0, 0, 50);
    figure.replace(figure.find("Shape=0"), 7, "Shape=2222");
    page.InsertText("L\r\n" + figure + "LEnd\r\n", 0, 0, true);
    page.CurrentLayer = 0;
  }
  void TearDown() override { SetFigureServices(nullptr); }
  void Facing(int ori) {
    TG& g = *page.Layer(0)->Group(0);
    g.Unit(g.FindShape(2222))->Body_Ori = ori;
  }
  RecordingFigures figures;
  TP page;
};

TEST_F(DressFigureTest, LimbsGoOnBothSidesAndARightFootAloneGivesTheLeftOne) {
  EXPECT_EQ(page.DressFigure(SuitGroup(6, 0) + SuitGroup(18, 0), 0), 4);
  using Item = std::tuple<int, AnsiString, bool>;
  const std::vector<Item> expected = {
      {6, "6", false}, {2, "6", true}, {18, "18", false}, {14, "18", true}};
  EXPECT_EQ(figures.items, expected);
  EXPECT_EQ(figures.order, "");  // no re-ordering without refresh
}

TEST_F(DressFigureTest, OtherKindsCountOnlyWhenTheFigureTakesThem) {
  figures.accept = false;
  EXPECT_EQ(page.DressFigure(SuitGroup(0, 0) + SuitGroup(14, 0), 1), 1);  // the foot counts anyway
  EXPECT_EQ(figures.order, "0110");  // a foot; the no-long-top switch starts set
  figures.accept = true;
  figures.order.clear();
  EXPECT_EQ(page.DressFigure(SuitGroup(30, 0) + SuitGroup(100, 0), 1), 2);
  EXPECT_EQ(figures.order, "1001");  // skirt, no foot, long top given, pants top
}

TEST_F(DressFigureTest, DressingFollowsTheFigureFacing) {
  Facing(-90);
  EXPECT_EQ(page.DressFigure(SuitGroup(0, -90) + SuitGroup(0, 0) + SuitGroup(14, -30), 0), 3);
  ASSERT_EQ(figures.items.size(), 3u);
  EXPECT_EQ(std::get<0>(figures.items[1]), 14);
  EXPECT_EQ(std::get<0>(figures.items[2]), 18);
}

TEST_F(DressFigureTest, NothingWithoutCurrentLayerOrFigure) {
  page.CurrentLayer = -1;
  EXPECT_EQ(page.DressFigure(SuitGroup(6, 0), 1), 0);
  page.CurrentLayer = 0;
  page.DeselectAll();
  // Without a selected figure nothing is applied, and nothing is counted.
  EXPECT_EQ(page.DressFigure(SuitGroup(6, 0), 1), 0);
  EXPECT_TRUE(figures.items.empty());
  TL* layer = page.Current();
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->GetBoneSuitMaterial(6), "");
}

// Two groups on one layer; the first selected.
std::unique_ptr<TP> TwoGroups() {
  auto page = std::make_unique<TP>();
  page->InsertText("L\r\n" + SquareGroup(0, 0, 10) + SquareGroup(50, 0, 10) + "LEnd\r\n", 0, 0, false);
  page->CurrentLayer = 0;
  page->Layer(0)->Group(0)->G_select = 1;
  return page;
}

TEST(PageSuits, SeamlessConnectorMarksOnlyTheSelectedGroup) {
  auto page = TwoGroups();
  TG& a = *page->Layer(0)->Group(0);
  TG& b = *page->Layer(0)->Group(1);
  b.Unit(0)->bl_main_u = true;
  page->SetSeamlessConnector(1);
  EXPECT_TRUE(a.Unit(0)->bl_main_u);
  EXPECT_FALSE(b.Unit(0)->bl_main_u);
  page->SetSeamlessConnector(2);
  EXPECT_TRUE(a.Unit(0)->bl_main_u_d);
  EXPECT_TRUE(a.Unit(0)->bl_main_u);
  page->SetSeamlessConnector(0);
  EXPECT_FALSE(a.Unit(0)->bl_main_u);
  EXPECT_FALSE(a.Unit(0)->bl_main_u_d);
  // Without a selected group nothing changes.
  a.G_select = 0;
  b.Unit(0)->bl_main_u = true;
  page->SetSeamlessConnector(0);
  EXPECT_TRUE(b.Unit(0)->bl_main_u);
}

TEST(PageSuits, FrameRectIsMadeOnceThenSet) {
  auto page = TwoGroups();
  page->SetFrameRect({10, 20, 110, 220});
  ASSERT_EQ(page->FirstFrameLayer(), 0);
  TL& layer = *page->Layer(0);
  ASSERT_EQ(layer.GroupCount, 3);
  TG& frame = *layer.Group(layer.FirstFrameGroup());
  TU& u = *frame.Unit(frame.FindFrameUnit());
  EXPECT_EQ(u.Width, 100);
  EXPECT_EQ(u.Height, 200);
  EXPECT_FALSE(u.frame_visible);
  page->SetFrameRect({0, 0, 40, 30});
  EXPECT_EQ(layer.GroupCount, 3);
  EXPECT_EQ(u.Width, 40);
  TP empty;
  empty.SetFrameRect({0, 0, 40, 30});
  EXPECT_EQ(empty.LayerCount, 0);
}

TEST(PageSuits, PositioningBlockOnlyOnSkirtOrPantsTopPagesWhenAsked) {
  auto page = TwoGroups();
  page->suitStyle = "100";
  page->AddPositioningBlock(true);
  EXPECT_EQ(page->FirstPositionBlockLayer(), -1);
  page->suitStyle = "30";
  page->AddPositioningBlock(true);
  EXPECT_EQ(page->FirstPositionBlockLayer(), 0);
  EXPECT_EQ(page->Layer(0)->GroupCount, 3);
  page->AddPositioningBlock(false);  // one is there already
  EXPECT_EQ(page->Layer(0)->GroupCount, 3);
  const TRectD block = page->PositionBlockBounds();
  EXPECT_EQ(block.left, 0);
  EXPECT_EQ(block.right, 60);
}

}  // namespace
}  // namespace hlxk
