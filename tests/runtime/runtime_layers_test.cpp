// Layer operations of the runtime: indexes, copies, keeping and putting
// back, visibility, geometry, alignment, new page contents and swapping.
#include "runtime_fixture.h"

#include "platform/canvas.h"
#include "shapes/shape.h"
#include "shapes/symbol_drawing.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class RuntimeLayers : public fakes::RuntimeFixture {
 protected:
  TRectD Bounds(int layer) { return page_->Layer(layer)->GetBounds(); }
};

TEST_F(RuntimeLayers, IndexesOfInsertAndCopy) {
  // A page made with false has no layer at all: the index is then -1 and inserting gives an empty
  // text.
  TP empty(false);
  TXK bare(run_, &empty, kW, kH, &clock_, &random_);
  EXPECT_EQ(bare.xk_layer_no("").Value, "-1");
  EXPECT_EQ(bare.xk_layer_insert("").Value, "");

  page_->AddLayer();
  page_->AddLayer();
  page_->CurrentLayer = 2;
  AddSquare("a", 0, 0, 10);
  // The new layer takes the current index, 2, and the old one moves up to 3. The current index
  // stays 2 and so now means the empty layer.
  EXPECT_EQ(xk_->xk_layer_insert("").Value, "2");
  EXPECT_EQ(xk_->xk_layer_no("").Value, "2");
  EXPECT_TRUE(page_->Layer(2)->IsEmpty());
  EXPECT_FALSE(page_->Layer(3)->IsEmpty());  // the old layer 2

  page_->CurrentLayer = 3;
  // The copy goes right above its source, at 4, becomes the current layer and is shifted by the
  // two values given.
  EXPECT_EQ(xk_->xk_layer_copy("50, 50").Value, "4");
  EXPECT_EQ(page_->CurrentLayer, 4);
  EXPECT_DOUBLE_EQ(Bounds(4).left, Bounds(3).left + 50);
  EXPECT_DOUBLE_EQ(Bounds(4).top, Bounds(3).top + 50);
  EXPECT_EQ(platform::GbkToUtf8(xk_->xk_layer_copy("50").ErrorText), "函数xk_layer_copy参数不对");
}

TEST_F(RuntimeLayers, WrongCountsGiveTheOwnText) {
  struct Case {
    const char* name;
    const char* args;
  } cases[] = {{"xk_layer_move", "1"},   {"xk_layer_zoom", "1,2"}, {"xk_layer_rotate", "1,2"},
               {"xk_layer_light", "1,2"}, {"xk_layer_tr", "1,2"}, {"xk_layer_wh", "1"},
               {"xk_layer_layout", "a,b"}, {"xk_layer_top", "1,2"}, {"xk_layer_bottom", "1,2"},
               {"xk_layer_rand_move", "1"}, {"xk_layer_view", "1,2"}};
  // The square is there to show side effects: after all the refused calls its left edge must still
  // be at 0.
  AddSquare("a", 0, 0, 10);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(xk_->Call(c.name, c.args).ErrorText, XkWrongArgsText(c.name));
  }
  EXPECT_DOUBLE_EQ(Bounds(0).left, 0);
}

TEST_F(RuntimeLayers, KeepAndPutBack) {
  // Putting back needs a layer kept earlier; without one the call reports an error.
  EXPECT_EQ(platform::GbkToUtf8(xk_->xk_layer_put("").ErrorText), "没有用函数xk_layer_get载入图层");
  AddSquare("a", 5, 5, 10);
  xk_->xk_layer_get("");
  xk_->xk_layer_move("20, 0");
  xk_->xk_layer_put("");
  // The move took the square from 5 to 25, and the kept state brings it back to 5. A group count
  // of 1 shows that the kept contents replace the layer's and are not added to them.
  EXPECT_DOUBLE_EQ(Bounds(0).left, 5);
  EXPECT_EQ(Layer().GroupCount, 1);
}

TEST_F(RuntimeLayers, ShowHidesTheLayerOrEveryElement) {
  TG& a = AddSquare("a", 0, 0, 10);
  // With one value the layer's own flag changes and the elements keep theirs. A second value of 1
  // turns this round: the elements' flags change and the layer's does not.
  xk_->xk_layer_show("0");
  EXPECT_TRUE(Layer().bl_hide);
  EXPECT_FALSE(a.G_Hide);
  // The layer is shown again first, so that the check on its flag tests the call with two values.
  xk_->xk_layer_show("1");
  xk_->xk_layer_show("0, 1");
  EXPECT_FALSE(Layer().bl_hide);
  EXPECT_TRUE(a.G_Hide);
  xk_->xk_layer_show("1, 1");
  EXPECT_FALSE(a.G_Hide);
  xk_->xk_layer_show("");  // one empty item: visible 0
  EXPECT_TRUE(Layer().bl_hide);
}

TEST_F(RuntimeLayers, PolygonLight) {
  TG& a = AddSquare("a", 0, 0, 10);
  // A positive value is stored with 10 added, so 5 becomes 15; zero and negative values are stored
  // as they are.
  for (auto [arg, light] : {std::pair{"0", 0}, {"5", 15}, {"-3", -3}}) {
    xk_->xk_layer_tr(arg);
    EXPECT_EQ(a.Unit(0)->light, light) << arg;
  }
}

TEST_F(RuntimeLayers, ZoomKeepsTheCentreAndStretchKeepsSizes) {
  AddSquare("a", 10, 10, 10);
  AddSquare("b", 30, 10, 10);
  // The squares span 10 to 40 by 10 to 20, a box 30 wide with its centre at (25, 15). Doubled, it
  // is 60 wide around the same centre.
  xk_->xk_layer_zoom("2");
  const TRectD z = Bounds(0);
  EXPECT_DOUBLE_EQ(z.right - z.left, 60);
  EXPECT_DOUBLE_EQ((z.left + z.right) / 2, 25);
  EXPECT_DOUBLE_EQ((z.top + z.bottom) / 2, 15);

  TP page(true);
  TXK xk(run_, &page, kW, kH, &clock_, &random_);
  page.Current()->AddMaterial({}, {}, fakes::SquareGroupText("c", 20, 0, 10), 0, 0, false, false);
  xk.xk_layer_wh("200, 100");  // centre 25 lies 15 left of the paper's centre 40
  const TRectD s = page.Current()->GetBounds();
  // Stretching moves the elements and does not resize them: 200 per cent doubles the distance of
  // 15 to 30, so the centre goes to 40 - 30 = 10 while the width stays 10.
  EXPECT_DOUBLE_EQ((s.left + s.right) / 2, 10);
  EXPECT_DOUBLE_EQ(s.right - s.left, 10);
}

TEST_F(RuntimeLayers, LayoutWords) {
  // The box leaves 80 - 20 = 60 free across and 60 - 10 = 50 down, so the middle is at 30 and 25
  // and the far edges at 60 and 50. 左下 without its first character is no layout word and leaves
  // the layer at (7, 3).
  struct Case {
    const char* word;
    double left, top;
  } cases[] = {{"居中", 30, 25},  {"居左", 0, 25},    {"居右", 60, 25},
               {"居上", 30, 0},   {"居下", 30, 50},   {"居左上", 0, 0},
               {"居左下", 0, 50}, {"居右上", 60, 0}, {"居右下", 60, 50},
               {"左下", 7, 3}};
  AddSquare("a", 7, 3, 10);
  AddSquare("b", 17, 3, 10);  // bounds 20 x 10 on a paper of 80 x 60
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    // The layer goes back to (7, 3) before each word. The last case depends on this, since it
    // expects that nothing has moved.
    xk_->xk_layer_move(IntToText(7 - static_cast<int>(Bounds(0).left)) + "," +
                       IntToText(3 - static_cast<int>(Bounds(0).top)));
    xk_->xk_layer_layout("\"" + platform::Utf8ToGbk(c.word) + "\"");
    EXPECT_DOUBLE_EQ(Bounds(0).left, c.left);
    EXPECT_DOUBLE_EQ(Bounds(0).top, c.top);
  }
}

// A light curve: a live line shape with light type 1.
AnsiString CurveGroupText() {
  // NewPageContents counts on this shape answering true to IsLightCurve().
  return "G\r\nU=1\r\nLeft=0\r\nTop=50\r\nWidth=80\r\nHeight=5\r\nShape=81\r\nlight_type=1\r\n"
         "Po=0,0;40,5;80,0;\r\nUEnd\r\nGName=ground\r\nGEnd\r\n";
}

TEST_F(RuntimeLayers, NewPageContents) {
  platform::TBitmap bk(kW, kH);
  FillBitmap(bk, 0x0000FF);
  xk_->BkPicture = &bk;
  Layer().AddMaterial({}, {}, CurveGroupText(), 0, 0, false, false);
  AddSquare("a", 0, 0, 10).long_live = true;
  page_->AddLayer();

  // Without a value the light curve survives, but the square goes even though it is long-lived.
  // The second layer is dropped and the background picture is left alone.
  xk_->xk_new_b("");
  ASSERT_EQ(page_->LayerCount, 1);
  EXPECT_EQ(Layer().GroupCount, 1);
  EXPECT_TRUE(Layer().Group(0)->Unit(0)->IsLightCurve());
  EXPECT_EQ(bk.Canvas->Pixels(1, 1), 0x0000FF);

  xk_->xk_new("");
  AddSquare("a", 0, 0, 10).long_live = true;
  AddSquare("b", 0, 0, 10);
  // This clearing keeps elements by long_live: a stays and b goes, whereas xk_new_b above dropped
  // a long-lived square.
  xk_->ClearCanvas("不含背景"_gbk);
  ASSERT_EQ(page_->LayerCount, 1);
  ASSERT_EQ(Layer().GroupCount, 1);
  EXPECT_EQ(Layer().Group(0)->GName, "a");

  // The picture is painted red again before each check, so a white pixel can come just from the
  // call under test.
  FillBitmap(bk, 0x0000FF);
  xk_->xk_new_b("\"含背景\""_gbk);
  EXPECT_EQ(page_->LayerCount, 1);
  EXPECT_TRUE(Layer().IsEmpty());
  EXPECT_EQ(bk.Canvas->Pixels(1, 1), 0xFFFFFF);

  FillBitmap(bk, 0x0000FF);
  // KeepBackground protects the picture from xk_new; with the flag off, the same call paints it
  // white.
  xk_->KeepBackground = true;
  xk_->xk_new("");
  EXPECT_EQ(bk.Canvas->Pixels(1, 1), 0x0000FF);
  xk_->KeepBackground = false;
  xk_->xk_new("");
  EXPECT_EQ(bk.Canvas->Pixels(1, 1), 0xFFFFFF);
  // The picture is a local bitmap, so the runtime must let go of it before it is destroyed.
  xk_->BkPicture = nullptr;
}

TEST_F(RuntimeLayers, SwapLayersAndReselect) {
  AddSquare("a", 0, 0, 10);
  page_->AddLayer();
  page_->CurrentLayer = 1;
  AddSquare("b", 0, 0, 10);
  xk_->xk_select("b");
  // Layer 1 is the current layer itself and 2 lies past the end; both are errors. -1 is accepted
  // but swaps nothing, so the call with 0 is the one that changes the order.
  EXPECT_EQ(platform::GbkToUtf8(xk_->SwapLayers("1").ErrorText), "图层错误");
  EXPECT_EQ(platform::GbkToUtf8(xk_->SwapLayers("2").ErrorText), "图层错误");
  EXPECT_TRUE(xk_->SwapLayers("-1").Ok());
  EXPECT_TRUE(xk_->SwapLayers("0").Ok());
  // The current index follows the moved layer to 0, and b is still the selected element after the
  // swap.
  EXPECT_EQ(page_->CurrentLayer, 0);
  EXPECT_EQ(page_->Layer(0)->Group(0)->GName, "b");
  EXPECT_EQ(page_->Layer(1)->Group(0)->GName, "a");
  EXPECT_EQ(xk_->SelectedName(), "b");
}

TEST_F(RuntimeLayers, TopAndBottom) {
  AddSquare("a", 0, 0, 10);
  page_->AddLayer();
  page_->CurrentLayer = 1;
  AddSquare("b", 0, 0, 10);
  xk_->xk_layer_top("0");
  // Layer 0 goes to the last index, which is the top, so a is now in layer 1.
  EXPECT_EQ(page_->Layer(1)->Group(0)->GName, "a");
  xk_->xk_layer_bottom("5");  // outside the page: nothing
  EXPECT_EQ(page_->Layer(1)->Group(0)->GName, "a");
}

}  // namespace
}  // namespace hlxk

namespace hlxk {
namespace {

// 图层透视 presses the layer toward the paper's top: the top row goes down
// to the depth and narrows to the middle of the paper, the bottom row
// stays where it is.
TEST_F(RuntimeLayers, LayerViewRecedesTowardTheTopMiddle) {
  AddSquare("top", 0, 0, 10);
  AddSquare("bottom", 30, kH - 10, 10);
  const TRectD bottom_before = Named("bottom")->GetBounds();
  EXPECT_EQ(xk_->xk_layer_view("50").ErrorText, "");
  const TRectD top = Named("top")->GetBounds();
  // The depth of 50 is a percentage of the paper's height: the row at 0 sinks to 60 * 50 / 100 =
  // 30.
  EXPECT_NEAR(top.top, kH / 2, 0.5) << "the top row sinks to the depth";
  // Its top edge is drawn to a point in the middle, the rest leans to it.
  EXPECT_NEAR(top.right, kW / 2, 0.5) << "and narrows to the middle";
  EXPECT_GT(top.left, kW / 2 - 10);
  const TRectD bottom = Named("bottom")->GetBounds();
  EXPECT_NEAR(bottom.bottom, bottom_before.bottom, 0.5);
  // The bottom square is 10 high, so its upper edge already leans a little toward the middle; the
  // wider tolerance allows for that.
  EXPECT_NEAR(bottom.left, bottom_before.left, 3);
}

}  // namespace
}  // namespace hlxk
