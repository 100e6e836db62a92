// Labels, arrow markers and the narration settings of the runtime.
#include "runtime_fixture.h"

#include "shapes/shape.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class RuntimeLabels : public fakes::RuntimeFixture {
 protected:
  // Needs a label or marker added just before: adding one leaves its group selected, and its first
  // shape is the one under test.
  TU& Shape() {
    TG* g = xk_->SelectedGroup();
    EXPECT_NE(g, nullptr);
    return *g->Unit(0);
  }
};

TEST_F(RuntimeLabels, TextLabelsByAlignment) {
  // The three names differ in the alignment key alone: 1 for centre, 0 for left, 2 for right. The
  // box itself is centred on the given point in each case.
  for (auto [op, align] : {std::pair{"xk_text", 1}, {"xk_text_l", 0}, {"xk_text_r", 2}}) {
    SCOPED_TRACE(op);
    ASSERT_TRUE(xk_->Call(op, "100, 50, \"你好\""_gbk).Ok());
    TG& g = *xk_->SelectedGroup();
    EXPECT_EQ(platform::GbkToUtf8(g.GName), "标签-你好");
    TU& u = *g.Unit(0);
    EXPECT_EQ(u.Shape, 4004);
    EXPECT_EQ(platform::GbkToUtf8(u.Text), "你好");
    EXPECT_EQ(u.light_per, align);  // the alignment key
    EXPECT_FALSE(u.FontV);
    EXPECT_EQ(u.light, 0);
    EXPECT_EQ(u.BrushColor, 0xFFFFFF);
    EXPECT_EQ(u.PenColor, 0xFFFFFF);
    // The box is centred on (100, 50).
    const TRectD b = g.GetBounds();
    EXPECT_NEAR((b.left + b.right) / 2, 100, 1);
    EXPECT_NEAR((b.top + b.bottom) / 2, 50, 1);
  }
  EXPECT_EQ(platform::GbkToUtf8(xk_->xk_text("1, 2").ErrorText), "函数xk_text参数不对");
}

TEST_F(RuntimeLabels, BlockLabelBorderAndVerticalText) {
  // The 11 stands for vertical text with alignment 1, which is why FontV is set and light_per is
  // 1.
  ASSERT_TRUE(xk_->AddLabel("10, 10, \"竖\""_gbk, "大"_gbk, 0, 11, "红色"_gbk, {}).Ok());
  EXPECT_TRUE(Shape().FontV);
  EXPECT_EQ(Shape().light_per, 1);
  EXPECT_EQ(Shape().light, 1);  // a border colour alone gives the small box
  // The red of the colour word is 0x0000FF because red is the low byte of a colour here.
  EXPECT_EQ(Shape().PenColor, 0x0000FF);
  ASSERT_TRUE(xk_->AddLabel("10, 10, \"x\"", {}, 6, 1, "红色"_gbk, {}).Ok());
  // A box kind that is given, 6, wins over the small box that a border colour brings by itself.
  EXPECT_EQ(Shape().light, 6);
}

TEST_F(RuntimeLabels, TextSettingsKeepBlankValues) {
  // An odd value put in beforehand shows that the blank colour leaves FillColor alone.
  xk_->FillColor = 7;
  ASSERT_TRUE(xk_->xk_text_set("\"楷体\", 0, \"\""_gbk).Ok());
  EXPECT_EQ(xk_->LabelFont, "楷体"_gbk);
  // A size of 0 is not taken as a size: the label size reads 50 afterwards.
  EXPECT_EQ(xk_->LabelFontSize, 50);
  EXPECT_EQ(xk_->FillColor, 7);
  ASSERT_TRUE(xk_->xk_text_set("\"\", 30, 255").Ok());
  EXPECT_EQ(xk_->LabelFont, "楷体"_gbk);
  EXPECT_EQ(xk_->LabelFontSize, 30);
  EXPECT_EQ(xk_->FillColor, 255);
  EXPECT_EQ(xk_->xk_text_set("1, 2").ErrorText, XkWrongArgsText("xk_text_set"));
}

TEST_F(RuntimeLabels, ArrowMarkersAreNumberedPerRun) {
  xk_->ResetForRun("");
  EXPECT_TRUE(xk_->AddArrowMarker("上, 小").Ok());  // too few: nothing
  EXPECT_EQ(xk_->SelectedGroup(), nullptr);
  // The sixth value comes back as the result, and the marker takes number 1: the refused call
  // above used up no number.
  EXPECT_EQ(xk_->AddArrowMarker("上"_gbk + ", 小"_gbk + ", 0, 10, 10, 长期"_gbk).Value, "长期"_gbk);
  EXPECT_EQ(platform::GbkToUtf8(xk_->SelectedGroup()->GName), "箭头-1");
  ASSERT_TRUE(xk_->AddArrowMarker("圆圈, 大, 1"_gbk).Ok());
  EXPECT_EQ(platform::GbkToUtf8(xk_->SelectedGroup()->GName), "箭头-2");
  EXPECT_EQ(Shape().Shape, 3100);
  EXPECT_EQ(Shape().light, 20);
  const TRectD b = xk_->SelectedGroup()->GetBounds();
  EXPECT_DOUBLE_EQ(b.right - b.left, 24);  // 25 / 2 either side of the centre
  // Three values give no position, so the marker goes to the middle of the paper.
  EXPECT_DOUBLE_EQ((b.left + b.right) / 2, kW / 2);
  // Numbering starts again at 1 with a new run.
  xk_->ResetForRun("");
  xk_->AddArrowMarker("上, 小, 0"_gbk);
  EXPECT_EQ(platform::GbkToUtf8(xk_->SelectedGroup()->GName), "箭头-1");
}

TEST_F(RuntimeLabels, NarrationAndPictureQueue) {
  // Values other than the defaults show that a new narration text resets both fields, while the
  // refused call comes first.
  xk_->NarrationC = 40;
  xk_->NarrationHidden = true;
  EXPECT_EQ(platform::GbkToUtf8(xk_->SetNarrationText("a, b").ErrorText), "函数xk_text参数不对");
  // The character with code 4 separates the lines inside the first value, so two lines are stored.
  ASSERT_TRUE(
      xk_->SetNarrationText("第一行\x04第二行, 黑体, 30, 居中, 下, 红色, 3, 2"_gbk).Ok());
  EXPECT_EQ(xk_->NarrationLines.Count(), 2);
  EXPECT_EQ(xk_->NarrationLines[1], "第二行"_gbk);
  EXPECT_EQ(xk_->NarrationColor, 0x0000FF);
  EXPECT_EQ(xk_->NarrationA, 3);
  EXPECT_EQ(xk_->NarrationB, 2);
  EXPECT_EQ(xk_->NarrationC, 0);
  EXPECT_FALSE(xk_->NarrationHidden);

  EXPECT_EQ(xk_->xk_png_say("a.png, 1").ErrorText, XkWrongArgsText("xk_png_say"));
  ASSERT_TRUE(xk_->xk_png_say("\"a.png\", 下, 100, 50, 2, 0"_gbk).Ok());
  ASSERT_EQ(xk_->PicSayQueue.Count(), 1);
  // The entry is one text: the values without quotes and outer blanks, joined by tabs in their
  // given order.
  EXPECT_EQ(xk_->PicSayQueue[0], "a.png\t下\t100\t50\t2\t0"_gbk);
}

}  // namespace
}  // namespace hlxk
