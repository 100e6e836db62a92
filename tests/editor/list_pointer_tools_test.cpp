// The point and zoom tools pressed on the lists: a dot or band armed and
// clicked on a layer's thumbnail lands on that layer at the paper point
// under the pointer in the list's colour there, the cross cursor shows it;
// the zoom tool zooms at the paper point of the current page's or a
// layer's thumbnail.
#include <gtest/gtest.h>

#include "editor/editor_form_fixture.h"
#include "shapes/colour_math.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

using testing_support::EditorFormTest;

constexpr int kH = 120, kPitch = 126, kLeft = 15, kTop = 2;

class ListPointerToolsTest : public EditorFormTest {
 protected:
  void SetUp() override {
    EditorFormTest::SetUp();
    form.SetPaperSize(800, 600);
    form.PageListBmp->SetSize(form.PageListWidth, 600);
    form.LayerListBmp->SetSize(form.LayerListWidth, 600);
    form.PageListTop = form.LayerListTop = kTop;
    TP& page = *form.CurrentPage();
    while (page.LayerCount < 2) page.AddLayer();
    form.RefreshPageList();
    form.RefreshLayerList();
  }
  static int RowTop(int r) { return kTop + r * kPitch; }
};

TEST_F(ListPointerToolsTest, AnArmedDotLandsOnTheClickedLayerAtThePaperPoint) {
  EXPECT_FALSE(form.PointToolArmed());
  EXPECT_EQ(form.LayerListCursorAt(kLeft + 40, RowTop(1) + 30), 0);
  form.SpeedButton23Click();  // 光点
  ASSERT_TRUE(form.PointToolArmed());
  EXPECT_EQ(form.LayerListCursorAt(kLeft + 40, RowTop(1) + 30), -3);
  TP& page = *form.CurrentPage();
  page.CurrentLayer = 0;
  // The thumbnail's pixel under the pointer, as the list shows it.
  const int x = kLeft + 40, y = RowTop(1) + 30;
  const int listColour = form.LayerListBmp->Canvas->Pixels(x, y);
  form.LayerListMouseDown(TMouseButton::kLeft, {}, x, y);
  EXPECT_EQ(page.CurrentLayer, 1);
  ASSERT_EQ(page.Layer(1)->GroupCount, 1);
  EXPECT_EQ(page.Layer(0)->GroupCount, 0);
  const TPoint at = form.LayerThumbToPaper(1, x, y);
  TG& dot = *page.Layer(1)->Group(0);
  dot.UpdateBox();
  EXPECT_NEAR(dot.BoxX, at.x, 30);
  EXPECT_NEAR(dot.BoxY, at.y, 30);
  // The dot is made from the list's colour there, as on the paper from
  // the paper's.
  EXPECT_EQ(form.PickedPixel, listColour);
  EXPECT_EQ(dot.Unit(0)->BrushColor, LightenColor(listColour, 60));
  EXPECT_EQ(form.CurColour, LightenColor(listColour, 60));
  EXPECT_FALSE(form.PointToolArmed()) << "the tool is put down after one dot";
  EXPECT_FALSE(form.LayerListPress.pressed);
  // Undo takes it away.
  form.UndoExecute();
  EXPECT_EQ(form.CurrentPage()->Layer(1)->GroupCount, 0);
}

// A dot takes the colour it was made in also where that colour keeps its
// plain (white or black) form: over white a light dot stays white, over
// black a dark one black, and both remember it as their fill.
TEST_F(ListPointerToolsTest, DotsAndBandsTakeTheirColourAlsoInTheirPlainForm) {
  struct Case {
    void (TForm1::*arm)();
    int under, kind, fill;
  };
  const int red = platform::RGB(200, 0, 0);
  const Case cases[] = {
      {&TForm1::SpeedButton23Click, platform::clWhite, 5, platform::clWhite},
      {&TForm1::SpeedButton24Click, platform::clBlack, 6, platform::clBlack},
      {&TForm1::SpeedButton23Click, red, 15, LightenColor(red, 60)},
      {&TForm1::SpeedButton24Click, red, 15, DarkenColor(red, 60)},
  };
  for (const Case& c : cases) {
    TL& layer = Layer();
    layer.FreeGroups();
    (form.*c.arm)();
    form.ApplyPointTool(100, 100, c.under);
    ASSERT_EQ(layer.GroupCount, 1) << c.under;
    const TU& u = *layer.Group(0)->Unit(0);
    EXPECT_EQ(u.Shape, c.kind) << c.under;
    EXPECT_EQ(u.BrushColor, c.fill) << c.under;
    EXPECT_EQ(form.CurColour, c.fill) << c.under;
  }
}

TEST_F(ListPointerToolsTest, ADotBelowTheThumbnailsOrOffTheRowsIsNotMade) {
  form.SpeedButton24Click();  // 暗点
  form.LayerListMouseDown(TMouseButton::kLeft, {}, 2, RowTop(0) + 30);  // left of the rows
  EXPECT_EQ(form.CurrentPage()->Layer(0)->GroupCount + form.CurrentPage()->Layer(1)->GroupCount, 0);
  EXPECT_TRUE(form.PointToolArmed());
}

TEST_F(ListPointerToolsTest, TheZoomToolZoomsAtThePaperPointOfTheThumbnail) {
  AddRect(380, 280, 420, 320);
  form.Bn_ZoomClick();
  ASSERT_EQ(form.ToolMode, kToolZoom);
  TG& g = *Layer().Group(0);
  g.UpdateBox();
  const double before = g.BoxW;
  // Another page's thumbnail is not the current page: nothing.
  form.PaperListMouseDown(TMouseButton::kLeft, {}, kLeft + 80, RowTop(3) + 60);
  g.UpdateBox();
  EXPECT_EQ(g.BoxW, before);
  form.PaperListMouseDown(TMouseButton::kLeft, {}, kLeft + 80, RowTop(0) + 60);
  g.UpdateBox();
  EXPECT_GT(g.BoxW, before);
  const double zoomed = g.BoxW;
  form.LayerListMouseDown(TMouseButton::kRight, {}, kLeft + 80, RowTop(0) + 60);
  Layer().Group(0)->UpdateBox();
  EXPECT_LT(Layer().Group(0)->BoxW, zoomed);
  EXPECT_FALSE(form.PageListPress.pressed);
  EXPECT_FALSE(form.LayerListPress.pressed);
}

}  // namespace
}  // namespace hlxk
