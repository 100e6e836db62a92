// The block language's layer, colour, drawing, label and arrow statements
// on a runtime.
#include <gtest/gtest.h>

#include "blocklang/graph_interpreter.h"
#include "blocklang/graph_test_support.h"
#include "blocklang/statement_line_text.h"
#include "blocklang/graph_runtime_fixture.h"
#include "runtime/runtime_fixture.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using testing_graph::G;

// Runs statement lines through the block interpreter, then reads the page, its layers and the
// runtime object to see what the lines did. State carries over from one Run to the next inside a
// test, so a later line works on the layers and elements that earlier lines left. A newly placed
// shape, label or arrow is reached through the selection, which moves to it; an older one is
// looked up by name.
class GraphDrawing : public testing_graph::GraphOnRuntimeTest {};

TEST_F(GraphDrawing, LayerSelectionAndVisibility) {
  page_->AddLayer();
  page_->CurrentLayer = 0;
  Run({"图层选择=图层号:2"});
  EXPECT_EQ(page_->CurrentLayer, 0);  // 2 is the layer count: nothing
  Run({"图层选择=图层号:1"});
  EXPECT_EQ(page_->CurrentLayer, 1);
  TG& a = AddSquare("a", 0, 0, 10);
  // 素材 hides the elements and leaves the layer's own flag alone; 图层 sets that flag.
  Run({"图层显示与隐藏=方式:隐藏,类型:素材"});
  EXPECT_TRUE(a.G_Hide);
  EXPECT_FALSE(Layer().bl_hide);
  Run({"图层显示与隐藏=方式:隐藏,类型:图层"});
  EXPECT_TRUE(Layer().bl_hide);
  Run({"图层添加="});
  EXPECT_EQ(page_->LayerCount, 3);
  EXPECT_EQ(page_->CurrentLayer, 2);
}

TEST_F(GraphDrawing, LayerZoomTakesAPercentage) {
  AddSquare("a", 10, 10, 10);
  Run({"图层缩放=百分比:200"});
  const TRectD b = Layer().GetBounds();
  EXPECT_DOUBLE_EQ(b.right - b.left, 20);
}

TEST_F(GraphDrawing, LabelFontSizeBounds) {
  // 4 to 999 is accepted, both ends included. Starting each round from 50 lets a refused value, 3
  // or 1000, show as no change.
  for (auto [value, size] : {std::pair{"3", 50}, {"1000", 50}, {"4", 4}, {"999", 999}}) {
    xk_->LabelFontSize = 50;
    Run({(std::string("标签字号=字号:") + value).c_str()});
    EXPECT_EQ(xk_->LabelFontSize, size) << value;
  }
}

TEST_F(GraphDrawing, ShapesAreTaggedWithTheStatement) {
  Run({"颜色=红色分量:255,绿色分量:0,蓝色分量:0", "画长方形=X1:0,Y1:0,X2:10,Y2:10,角:直角,颜色:红色"});
  // Red 255 gives 0x0000FF because red sits in the low byte.
  EXPECT_EQ(xk_->FillColor, 0x0000FF);
  TG* g = xk_->SelectedGroup();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(platform::GbkToUtf8(g->GName), "画长方形");
  EXPECT_EQ(g->Unit(0)->PenColor, 0x0000FF);
}

TEST_F(GraphDrawing, VerticalLabelAtTheCentre) {
  // The comma inside the quotes belongs to the name instead of ending the item, and the two blank
  // coordinates centre the label on the paper.
  Run({"标签=名称:\"你好,世界\",大小:中,方向:纵向,边框:无,坐标X:,坐标Y:,颜色:红色,边框颜色:,存活:长期"});
  TG* g = xk_->SelectedGroup();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(platform::GbkToUtf8(g->GName), "标签-你好,世界");
  EXPECT_TRUE(g->Unit(0)->FontV);
  const TRectD b = g->GetBounds();
  EXPECT_NEAR((b.left + b.right) / 2, kW / 2, 1);
  EXPECT_NEAR((b.top + b.bottom) / 2, kH / 2, 1);
}

// Drawings, labels and arrows carry their statement's id and their kind
// code, so that the lifetime events of labels and arrows find them.
TEST_F(GraphDrawing, PlacedElementsCarryTheirKindCodes) {
  Run({"画线=X1:0,Y1:0,X2:10,Y2:10,颜色:红色"});
  TG* drawing = xk_->SelectedGroup();
  ASSERT_NE(drawing, nullptr);
  EXPECT_EQ(drawing->RunMarker, "0");
  EXPECT_EQ(drawing->id, StatementLineId(program[0]));
  Run({"标签=名称:甲,大小:中,方向:横向,边框:无,坐标X:10,坐标Y:10,颜色:红色,边框颜色:,存活:下一个",
       "箭头=方向:左,大小:中,闪动:否,坐标X:10,坐标Y:10,存活:下一个"});
  TG* arrow = xk_->SelectedGroup();
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow->RunMarker, "-13");
  EXPECT_EQ(xk_->Call("xk_exists", "标签-甲"_gbk).Value, "1");
  EXPECT_EQ(Named("标签-甲"_gbk)->RunMarker, "-11");
  // The next label and the next arrow end them.
  Run({"标签=名称:乙,大小:中,方向:横向,边框:无,坐标X:10,坐标Y:10,颜色:红色,边框颜色:,存活:长期",
       "箭头=方向:右,大小:中,闪动:否,坐标X:20,坐标Y:20,存活:长期"});
  EXPECT_EQ(xk_->Call("xk_exists", "标签-甲"_gbk).Value, "");
  EXPECT_EQ(xk_->Call("xk_exists", "标签-乙"_gbk).Value, "1");
  // Read through the old pointer, so an ended element has to stay allocated with its flag set.
  EXPECT_TRUE(arrow->Deleted);
}

}  // namespace
}  // namespace hlxk
