// Copies of the selection and of copy families, the move into another
// layer, props hung on the standard figure's bones and taken off again, the
// holding poses and the shadow copy.
#include <gtest/gtest.h>

#include "shapes/figure_fixtures.h"
#include "foundation/program_switches.h"
#include "runtime/runtime_fixture.h"
#include "shapes/figure/bone.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using fakes::RuntimeFixture;
using fakes::SquareGroupText;

// G block text of a w x h rectangle at (x, y), named name.
AnsiString RectText(std::string_view name, int x, int y, int w, int h) {
  const AnsiString sw = IntToText(w), sh = IntToText(h);
  return "G\r\nU=1\r\nLeft=" + IntToText(x) + "\r\nTop=" + IntToText(y) + "\r\nWidth=" + sw +
         "\r\nHeight=" + sh + "\r\nShape=0\r\nBrushColor=255\r\nPenColor=255\r\nPo=0,0;0," + sh +
         ";" + sw + "," + sh + ";" + sw + ",0;\r\nUEnd\r\nGName=" + AnsiString(name) +
         "\r\nGEnd\r\n";
}

class CopiesTest : public RuntimeFixture {
 protected:
  // Copies <family>$i of 10 x 10 squares at (10 i, 5); copy 1 shown and
  // selected, the others hidden; the counters line <family>=<count>=1.
  void Family(std::string_view family, int count) {
    for (int i = 0; i < count; ++i) {
      TG& g = AddSquare(AnsiString(family) + "$" + IntToText(i), 10 * i, 5, 10);
      g.G_Hide = i != 1;
    }
    xk_->CopyCounters.Add(AnsiString(family) + "=" + IntToText(count) + "=1");
    xk_->xk_select("\"" + AnsiString(family) + "$1\"");
  }
  // The live elements of the current layer as "name[*][h]" in layer order
  // (* selected, h hidden).
  AnsiString Elements(int layer = -1) {
    TL& l = layer < 0 ? Layer() : *page_->Layer(layer);
    AnsiString out;
    for (int i = 0; i < l.GroupCount; ++i) {
      const TG& g = *l.Group(i);
      if (g.Deleted) continue;
      if (!out.empty()) out += " ";
      out += g.GName + (g.G_select > 0 ? "*" : "") + (g.G_Hide ? "h" : "");
    }
    return out;
  }
  // The centre of the element's bounds, measured as if shown.
  AnsiString Centre(TG* g) {
    if (g == nullptr) return "none";
    const bool hidden = g->G_Hide;
    g->G_Hide = false;
    const TRectD b = g->GetBounds();
    g->G_Hide = hidden;
    return IntToText(static_cast<int>((b.left + b.right) / 2)) + "," +
           IntToText(static_cast<int>((b.top + b.bottom) / 2));
  }
  // The standard figure named standard at (100, 40).
  TG& AddFigure() {
    Layer().AddMaterial({}, {}, figure_fixtures::StandardFigureGroupText(), 0, 0, false, false);
    return *Layer().Group(Layer().GroupCount - 1);
  }
  static TU& FigureOf(TG& g) { return *g.Unit(g.FindShape(2222)); }
  // The end joints of the figure's bones in paint order.
  static AnsiString BoneOrder(TU& figure) {
    AnsiString out;
    for (const auto& b : figure.bones) out += IntToText(b->p_idx2) + ",";
    return out;
  }
  // Parts of the bone ending at the joint as "t" (tagged prop) and "." (own).
  static AnsiString PartTags(TU& figure, int joint) {
    AnsiString out;
    for (const auto& p : figure.bones[figure.FindBoneByEndJoint(joint)]->parts)
      if (!p->Removed) out += p->tag == 100 ? "t" : ".";
    return out;
  }
};

TEST_F(CopiesTest, WrongArgumentCountsChangeNothing) {
  AddSquare("ball", 10, 10, 10);
  xk_->xk_select("ball");
  const struct {
    const char* name;
    const char* args;
    const char* error;
  } cases[] = {
      {"xk_copy", "1", "函数xk_copy参数不对"},
      {"xk_copy", "1,2,3", "函数xk_copy参数不对"},
      {"xk_copys", "3", "函数xk_copys参数不对"},
      {"xk_body_put", "standard,右手", "函数xk_body_put参数不对"},
      {"xk_body_get", "右手", "函数xk_body_get参数不对"},
      {"xk_body_place", "双手抱", "函数xk_body_place参数不对"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(AnsiString(c.name) + "(" + c.args + ")");
    EXPECT_EQ(xk_->Call(c.name, platform::Utf8ToGbk(c.args)).ErrorText,
              platform::Utf8ToGbk(c.error));
    EXPECT_EQ(Elements(), "ball*");
  }
}

TEST_F(CopiesTest, APlainCopyIsCentredOnThePointAndKeepsOneName) {
  AddSquare("猫"_gbk, 10, 10, 10);
  xk_->xk_select("猫"_gbk);
  EXPECT_EQ(xk_->Call("xk_copy", "200,150").ErrorText, "");
  EXPECT_EQ(Elements(), "猫 猫_1*"_gbk);
  EXPECT_EQ(Centre(Named("猫_1"_gbk)), "200,150");
  EXPECT_EQ(Centre(Named("猫"_gbk)), "15,15");
  xk_->xk_select("猫"_gbk);
  xk_->Call("xk_copy", "20,30");
  EXPECT_EQ(Elements(), "猫 猫_1 猫_1*"_gbk);
  EXPECT_EQ(Centre(Layer().Group(2)), "20,30");
  EXPECT_EQ(run_.LastCopyFamilies, "");
}

TEST_F(CopiesTest, ACopyOfAFamilyMemberIsANewFamily) {
  Family("鸟"_gbk, 3);
  xk_->Call("xk_copy", "200,150");
  EXPECT_EQ(xk_->CopyCounters.Text(), "鸟=3=1\r\n鸟_1=3=1\r\n"_gbk);
  EXPECT_EQ(Elements(), "鸟$0h 鸟$1 鸟$2h 鸟_1$0h 鸟_1$1* 鸟_1$2h"_gbk);
  EXPECT_EQ(Centre(Named("鸟_1$2"_gbk)), "200,150");  // the last inserted copy
  EXPECT_EQ(Centre(Named("鸟_1$1"_gbk)), "15,10");
  EXPECT_EQ(run_.LastCopyFamilies, "鸟_1"_gbk);
  // The next copy takes the next free suffix.
  xk_->Call("xk_copy", "0,0");
  EXPECT_EQ(run_.LastCopyFamilies, "鸟_1_1"_gbk);
  EXPECT_EQ(xk_->NewFamilySuffix("鸟$0"_gbk), "_2");
  EXPECT_EQ(xk_->NewFamilySuffix("unknown$0"), "");
}

TEST_F(CopiesTest, AGridReplacesThePlainSelection) {
  Layer().AddMaterial({}, {}, RectText("box", 80, 90, 40, 20), 0, 0, false, false);
  xk_->xk_select("box");
  EXPECT_EQ(xk_->Call("xk_copys", "3,2").ErrorText, "");
  EXPECT_EQ(Elements(), "box_1 box_2 box_3 box_4 box_5 box_6*");
  // Spacings 60 and 30; the grid reaches half a spacing further left and up.
  const char* centres[] = {"10,70", "70,70", "130,70", "10,100", "70,100", "130,100"};
  for (int k = 0; k < 6; ++k)
    EXPECT_EQ(Centre(Named("box_" + IntToText(k + 1))), centres[k]) << k;
  // No cells: the selection goes and nothing comes.
  xk_->xk_select("box_6");
  xk_->Call("xk_copys", "0,5");
  EXPECT_EQ(Elements(), "box_1 box_2 box_3 box_4 box_5");
}

TEST_F(CopiesTest, AGridOfAFamilyMakesOneFamilyACell) {
  Family("鸟"_gbk, 2);
  xk_->Call("xk_copys", "2,1");
  EXPECT_EQ(xk_->CopyCounters.Text(), "鸟=2=1\r\n鸟_1=2=1\r\n鸟_2=2=1\r\n"_gbk);
  EXPECT_EQ(Elements(), "鸟_1$0h 鸟_1$1 鸟_2$0h 鸟_2$1*"_gbk);
  // The selected 10 x 10 copy centred at (15, 10), cells 15 apart: the grid
  // starts 15 to the left and 7 up.
  EXPECT_EQ(Centre(Named("鸟_1$1"_gbk)), "0,3");
  EXPECT_EQ(Centre(Named("鸟_2$1"_gbk)), "15,3");
  EXPECT_EQ(Centre(Named("鸟_2$0"_gbk)), "5,3");
}

TEST_F(CopiesTest, PuttingIntoAnotherLayer) {
  AddSquare("tree", 0, 0, 10);
  page_->AddLayer();
  page_->CurrentLayer = 1;
  AddSquare("ball", 10, 10, 10);
  AddSquare("cat", 30, 10, 10);
  // Ignored layer numbers change nothing.
  for (const char* args : {"-1", "1", "2", "5,后面"}) {
    xk_->xk_select("ball");
    xk_->Call("xk_put_layer", platform::Utf8ToGbk(args));
    EXPECT_EQ(page_->CurrentLayer, 1) << args;
    EXPECT_EQ(Elements(1), "ball* cat") << args;
  }
  xk_->Call("xk_put_layer", "0,后面"_gbk);
  EXPECT_EQ(page_->CurrentLayer, 0);
  EXPECT_EQ(Elements(0), "ball* tree");  // painted first
  EXPECT_EQ(Elements(1), "cat");
  EXPECT_EQ(Centre(Named("ball")), "15,15");
  page_->CurrentLayer = 1;
  xk_->xk_select("cat");
  xk_->Call("xk_put_layer", "0");
  EXPECT_EQ(Elements(0), "ball tree cat*");  // on top
  EXPECT_EQ(Elements(1), "");
}

TEST_F(CopiesTest, AFamilyGoesIntoAnotherLayerWhole) {
  page_->AddLayer();
  page_->CurrentLayer = 1;
  Family("鸟"_gbk, 3);
  xk_->Call("xk_put_layer", "0");
  // Selecting by the bare family name afterwards finds no element.
  EXPECT_EQ(Elements(0), "鸟$0h 鸟$1 鸟$2h"_gbk);
  EXPECT_EQ(Elements(1), "");
  EXPECT_EQ(Centre(Named("鸟$2"_gbk)), "25,10");
}

TEST_F(CopiesTest, APropHangsOnABoneAndComesOffAgain) {
  TG& person = AddFigure();
  AddSquare("伞"_gbk, 300, 20, 10);
  TU& figure = FigureOf(person);
  const int own = static_cast<int>(PartTags(figure, 4).size());
  ASSERT_GT(own, 0);

  xk_->xk_select("伞"_gbk);
  EXPECT_EQ(xk_->Call("xk_body_put", "standard,右手,前"_gbk).ErrorText, "");
  EXPECT_EQ(Elements(), "standard*");
  EXPECT_EQ(PartTags(figure, 4), AnsiString(own, '.') + "t");  // in front of the hand
  EXPECT_EQ(figure.bones[figure.FindBoneByEndJoint(4)]->tagname, "伞"_gbk);

  EXPECT_EQ(xk_->Call("xk_body_get", "anyone,右手"_gbk).ErrorText, "");
  EXPECT_EQ(PartTags(figure, 4), AnsiString(own, '.'));
  EXPECT_EQ(Elements(), "standard 伞*"_gbk);
  EXPECT_EQ(Centre(Named("伞"_gbk)), "305,25");  // back at its own place
  EXPECT_EQ(Named("伞"_gbk)->Unit(0)->tag, 0);

  // Behind the hand's parts with another word.
  xk_->Call("xk_body_put", "standard,右手,后"_gbk);
  EXPECT_EQ(PartTags(figure, 4), "t" + AnsiString(own, '.'));
  // Nothing tagged on the chest: nothing comes off.
  xk_->Call("xk_body_get", ",胸前"_gbk);
  EXPECT_EQ(Elements(), "standard*");
}

TEST_F(CopiesTest, PropsOnUnknownPersonsAndPlaces) {
  TG& person = AddFigure();
  AddSquare("伞"_gbk, 300, 20, 10);
  const AnsiString before = person.WriteText(true, {});
  xk_->xk_select("伞"_gbk);
  xk_->Call("xk_body_put", "nobody,右手,前"_gbk);
  EXPECT_EQ(Elements(), "standard 伞*"_gbk);
  // A known person without a bone ending there: the prop is gone all the same.
  xk_->Call("xk_body_put", "standard,右肩,前"_gbk);
  EXPECT_EQ(Elements(), "standard*");
  EXPECT_EQ(person.WriteText(true, {}), before);
  // Taking off needs a selected figure.
  xk_->xk_select_clear({});
  xk_->Call("xk_body_get", ",右手"_gbk);
  EXPECT_EQ(Elements(), "standard");
}

TEST_F(CopiesTest, HoldingPosesRaiseTheirBones) {
  TG& person = AddFigure();
  TU& figure = FigureOf(person);
  xk_->xk_select("standard");
  const AnsiString order = BoneOrder(figure);
  xk_->Call("xk_body_place", "双手抱,前"_gbk);
  EXPECT_EQ(BoneOrder(figure).substr(BoneOrder(figure).size() - 12), "2,3,4,6,7,8,");
  // A place word raises its own bone; raising it again puts it back a step.
  xk_->Call("xk_body_place", "胸前,后"_gbk);
  EXPECT_EQ(BoneOrder(figure).substr(BoneOrder(figure).size() - 4), "8,0,");
  xk_->Call("xk_body_place", "胸前,前"_gbk);
  EXPECT_EQ(BoneOrder(figure).substr(BoneOrder(figure).size() - 4), "0,8,");
  EXPECT_EQ(BoneOrder(figure).size(), order.size());
}

TEST_F(CopiesTest, AShadowIsASkewedCopyBehind) {
  AddSquare("tree", 0, 0, 10);
  AddSquare("ball", 20, 10, 10);
  for (int angle : {-30, 30}) {
    SCOPED_TRACE(angle);
    xk_->xk_select("ball");
    const TmyFun r = xk_->Call("xk_shadow", IntToText(angle));
    EXPECT_EQ(r.Value, "ball_s");
    TG* shadow = Named("ball_s");
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->G_select, 1);
    EXPECT_EQ(Named("ball")->G_select, 0);
    const TRectD b = shadow->GetBounds();
    EXPECT_GT(b.right - b.left, 14);  // leaning by tan 30 of its height
    shadow->Deleted = true;
  }
  EXPECT_EQ(Elements(), "tree ball");
  // Nothing selected: no shadow and no value.
  xk_->xk_select_clear({});
  EXPECT_EQ(xk_->Call("xk_shadow", "30").Value, "");
}

}  // namespace
}  // namespace hlxk
