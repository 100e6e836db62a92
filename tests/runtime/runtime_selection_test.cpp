// Size, turn and place of the selection and the bounds queries, on a paper
// of 80 x 60.
#include <gtest/gtest.h>

#include "foundation/program_switches.h"
#include "runtime/runtime_fixture.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using fakes::RuntimeFixture;

// G block text of a filled polygon in a w x h box at (x, y), named name.
AnsiString PolygonText(std::string_view name, int x, int y, int w, int h,
                       std::string_view points) {
  return "G\r\nU=1\r\nLeft=" + IntToText(x) + "\r\nTop=" + IntToText(y) + "\r\nWidth=" +
         IntToText(w) + "\r\nHeight=" + IntToText(h) +
         "\r\nShape=0\r\nBrushColor=255\r\nPenColor=255\r\nPo=" + AnsiString(points) +
         "\r\nUEnd\r\nGName=" + AnsiString(name) + "\r\nGEnd\r\n";
}

class SelectionTest : public RuntimeFixture {
 protected:
  // A fresh page for the next case of a table.
  void NewPage() {
    page_ = std::make_unique<TP>(true);
    xk_->Page = page_.get();
  }
  // A 20 x 10 rectangle at (x, y).
  TG& AddRect(std::string_view name, int x, int y) {
    Layer().AddMaterial({}, {}, PolygonText(name, x, y, 20, 10, "0,0;0,10;20,10;20,0;"), 0, 0,
                        false, false);
    return *Layer().Group(Layer().GroupCount - 1);
  }
  // "left,top,right,bottom" of the selection, by the bound queries.
  AnsiString Box(std::string_view name = {}) {
    return xk_->Call("xk_select_x", name).Value + "," + xk_->Call("xk_select_y", name).Value +
           "," + xk_->Call("xk_select_xr", name).Value + "," +
           xk_->Call("xk_select_yd", name).Value;
  }
  AnsiString Size(std::string_view name = {}) {
    return xk_->Call("xk_select_w", name).Value + "x" + xk_->Call("xk_select_h", name).Value;
  }
  // Copies <family>$i: 10 x 10 right triangles at (10 i, 5).
  void Family(std::string_view family, int count) {
    for (int i = 0; i < count; ++i)
      Layer().AddMaterial({}, {},
                          PolygonText(AnsiString(family) + "$" + IntToText(i), 10 * i, 5, 10, 10,
                                      "0,0;10,0;0,10;"),
                          0, 0, false, false);
    xk_->CopyCounters.Add(AnsiString(family) + "=" + IntToText(count) + "=0");
  }
};

TEST_F(SelectionTest, WrongArgumentsAndEmptySelectionsGiveTheirTexts) {
  AddSquare("ball", 10, 10, 20);
  struct Case {
    const char* name;
    const char* args;
    const char* error;
  };
  const Case cases[] = {
      {"xk_zoom", "1,2", "函数xk_zoom参数不对"},
      {"xk_zoom_def_w", "1,2", "函数xk_zoom_def_w参数不对"},
      {"xk_zoom_def_h", "1,2", "函数xk_zoom_def_h参数不对"},
      {"xk_expand", "1", "函数xk_expand参数不对"},
      {"xk_move", "1", "函数xk_move参数不对"},
      {"xk_move_to", "1,2,3", "函数xk_move_to参数不对"},
      {"xk_move_xy", "30", "函数xk_move_xy参数不对"},
      {"xk_move_xy", "", "函数xk_move_xy参数不对"},
      {"xk_move_x", "30,40", "函数xk_move_xy参数不对"},
      {"xk_move_yd", "1,2", "函数xk_move_xy参数不对"},
      // Nothing selected: the fits cannot be made.
      {"xk_zoom_def", "100", "函数xk_zoom_def运行错误"},
      {"xk_zoom_def_w", "100", "函数xk_zoom_def_w运行错误"},
      {"xk_zoom_def_h", "100", "函数xk_zoom_def_h运行错误"},
      // Nothing selected: nothing happens and nothing is reported.
      {"xk_zoom", "2", ""},
      {"xk_expand", "5,5", ""},
      {"xk_move", "5,5", ""},
      {"xk_move_xr", "", ""},
      {"xk_zoom_def", "0,50", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(AnsiString(c.name) + "(" + c.args + ")");
    EXPECT_EQ(xk_->Call(c.name, c.args).ErrorText, platform::Utf8ToGbk(c.error));
    EXPECT_EQ(Box("ball"), "10,10,30,30");
  }
  // The same wrong counts change nothing with the element selected.
  xk_->xk_select("ball");
  EXPECT_EQ(xk_->Call("xk_move_x", "30,40").ErrorText, "函数xk_move_xy参数不对"_gbk);
  EXPECT_EQ(Box("ball"), "10,10,30,30");
}

TEST_F(SelectionTest, SizesFitAndScaleAboutTheCentre) {
  struct Case {
    const char* name;
    const char* args;
    double size_factor;
    const char* box;
  };
  const Case cases[] = {
      {"xk_zoom", "2", 1.0, "0,10,40,30"},
      {"xk_zoom", "0.5", 1.0, "15,17,25,22"},
      {"xk_zoom_def", "10", 1.0, "15,17,25,22"},       // 10 x 10 limits the width
      {"xk_zoom_def", "40,5", 1.0, "15,17,25,22"},     // the height limits
      {"xk_zoom_def", "0,50", 1.0, "10,15,30,25"},     // not above 0: unchanged
      {"xk_zoom_def", "80,80", 0.5, "0,10,40,30"},     // fitted into 40 x 40
      {"xk_zoom_def", "80,80", 0.0, "-20,0,60,40"},    // a factor 0 is left out
      {"xk_zoom_def_w", "40", 0.5, "0,10,40,30"},      // no size factor here
      {"xk_zoom_def_h", "5", 1.0, "15,17,25,22"},
      {"xk_expand", "4,30", 1.0, "18,5,22,35"},        // each by itself, centre kept
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(AnsiString(c.name) + "(" + c.args + ")");
    NewPage();
    AddRect("box", 10, 15);  // centred at (20, 20)
    xk_->SizeFactor = c.size_factor;
    xk_->xk_select("box");
    ASSERT_EQ(Box(), "10,15,30,25");
    EXPECT_EQ(xk_->Call(c.name, c.args).ErrorText, "");
    EXPECT_EQ(Box(), c.box);
  }
}

TEST_F(SelectionTest, MovesKeepTheCentreNearThePaper) {
  struct Case {
    const char* name;
    const char* args;
    const char* box;
  };
  const Case cases[] = {
      {"xk_move", "5,-3", "15,7,25,17"},
      {"xk_move", "500,0", "10,10,20,20"},       // the centre would leave (-W,-H)-(2W,2H)
      {"xk_move", "140,0", "150,10,160,20"},     // centre 155 still inside 160
      {"xk_move_to", "40,30", "37,27,47,37"},    // block offset (2, 2)
      {"xk_move_to", ",", "37,27,47,37"},        // empty: the paper's centre
      {"xk_move_to", "--,40", "10,37,20,47"},    // x kept, no offset on it
      {"xk_drag_to", "\"--\",\"--\"", "10,10,20,20"},
      {"xk_move_xy", "30,40", "30,40,40,50"},
      {"xk_move_x", "", "0,10,10,20"},
      {"xk_move_x", "\"7\"", "7,10,17,20"},
      {"xk_move_y", " ", "10,0,20,10"},
      {"xk_move_y", "3", "10,3,20,13"},
      {"xk_move_xr", "", "70,10,80,20"},
      {"xk_move_xr", "50", "40,10,50,20"},
      {"xk_move_yd", "", "10,50,20,60"},
      {"xk_move_yd", "12", "10,2,20,12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(AnsiString(c.name) + "(" + c.args + ")");
    NewPage();
    AddSquare("ball", 10, 10, 10);
    xk_->BlockOffsetX = 2;
    xk_->BlockOffsetY = 2;
    xk_->xk_select("ball");
    run_.NeedsRedraw = false;
    EXPECT_EQ(xk_->Call(c.name, c.args).ErrorText, "");
    EXPECT_EQ(Box(), c.box);
    EXPECT_TRUE(run_.NeedsRedraw);
  }
}

TEST_F(SelectionTest, AMovementRectangleBoundsTheMove) {
  TG& g = AddSquare("ball", 10, 10, 10);
  g.def_move_Rect = TRect{0, 0, 40, 40};
  xk_->xk_select("ball");
  xk_->xk_move("30,0");  // centre 45: outside its rectangle
  EXPECT_EQ(Box(), "10,10,20,20");
  xk_->xk_move("20,0");
  EXPECT_EQ(Box(), "30,10,40,20");
}

TEST_F(SelectionTest, AFamilyIsSizedAndMovedAsAWhole) {
  Family("鸟"_gbk, 3);  // copies at x = 0, 10, 20
  xk_->xk_select("鸟$1"_gbk);
  xk_->xk_move("0,10");
  EXPECT_EQ(Box("鸟$all"_gbk), "0,15,30,25");
  xk_->xk_zoom("2");
  EXPECT_EQ(Box("鸟$0"_gbk), "-5,10,35,30");  // each copy about its own centre
  xk_->xk_move_to("50,50");
  EXPECT_EQ(Box("鸟$1"_gbk), "40,40,60,60");  // every copy centred on the point
  xk_->xk_expand("4,6");
  EXPECT_EQ(Size("鸟$2"_gbk), "4x6");
}

TEST_F(SelectionTest, BoundsOfNamesFamiliesAndTheSelection) {
  AddSquare("ball", 10, 10, 10);
  AddSquare("ball", 30, 20, 10);
  Family("cat", 2);
  struct Case {
    const char* name;
    const char* args;
    const char* value;
  };
  const Case cases[] = {
      {"xk_select_x", "", "0"},  // nothing selected: the zero rectangle
      {"xk_select_w", "", "0"},
      {"xk_select_x", "ball", "10"},  // every element of the name
      {"xk_select_y", "ball", "10"},
      {"xk_select_w", "ball", "30"},
      {"xk_select_h", "\"ball\"", "20"},
      {"xk_select_cx", "ball", "25"},
      {"xk_select_cy", "ball", "20"},
      {"xk_select_xr", "ball", "40"},
      {"xk_select_yd", "ball", "30"},
      {"xk_select_w", "cat$0", "20"},  // the whole family
      {"xk_select_w", "nobody", "-200000"},
      {"xk_select_x", "nobody", "100000"},
      {"xk_select_cx", "nobody", "0"},
      {"xk_select_x", "ball,cat", "0"},  // two items: the selection
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(AnsiString(c.name) + "(" + c.args + ")");
    EXPECT_EQ(xk_->Call(c.name, c.args).Value, c.value);
  }
  page_->SelectByName("cat$1", {});  // by whole name
  EXPECT_EQ(Box(), "10,5,20,15");
  page_->Current()->Group(3)->G_Hide = true;  // hidden: measured as shown
  EXPECT_EQ(Box(), "10,5,20,15");
}

TEST_F(SelectionTest, TurnsGoToTheSelectionOrEveryCopyOfItsFamily) {
  TG& plain = AddRect("box", 10, 15);
  xk_->xk_select("box");
  const TmyFun r = xk_->Call("xk_rotate", " \"30\" ");
  EXPECT_EQ(r.Value, "30");
  EXPECT_EQ(plain.G_Ang, -30);  // the command turns the other way round

  Family("鸟"_gbk, 4);
  std::vector<AnsiString> before;
  for (int i = 0; i < 4; ++i)
    before.push_back(Named("鸟$"_gbk + IntToText(i))->WriteText(false, {}));
  page_->DeselectAll();
  page_->SelectByName("鸟$2"_gbk, {});  // by whole name
  xk_->xk_rotate_h("ignored");
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NE(Named("鸟$"_gbk + IntToText(i))->WriteText(false, {}), before[i]);
  }
  EXPECT_EQ(xk_->SelectedName(), "鸟$2"_gbk);
  EXPECT_EQ(plain.G_select, 0);
  xk_->xk_rotate("90");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Named("鸟$"_gbk + IntToText(i))->G_Ang, -90);
  // A family without a counters line is left alone.
  xk_->CopyCounters.Clear();
  xk_->xk_rotate("90");
  EXPECT_EQ(Named("鸟$0"_gbk)->G_Ang, -90);
}

TEST_F(SelectionTest, WithoutACurrentLayerNothingIsDone) {
  TP empty(false);
  TXK bare(run_, &empty, kW, kH, &clock_, &random_);
  for (const char* name : {"xk_zoom", "xk_zoom_def", "xk_move", "xk_move_xy", "xk_select_x"}) {
    const TmyFun r = bare.Call(name, "1,2,3");
    EXPECT_EQ(r.Value, "") << name;
    EXPECT_EQ(r.ErrorText, "") << name;
  }
}

}  // namespace
}  // namespace hlxk
