// Materials fitted into boxes and placed again, the element queries and
// name-addressed actions, and the marks a block statement leaves on the
// elements it placed, on a paper of 80 x 60.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "foundation/program_switches.h"
#include "platform/file_io.h"
#include "runtime/runtime_fixture.h"
#include "platform/paths.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using fakes::RuntimeFixture;
using fakes::SquareGroupText;

// Calls the runtime's functions by name with one argument text and checks the returned value, the
// error text and what became of the page. The constructor writes star.sc with three blocks of
// different sizes, so a test can tell which block was placed. Box and Live then read the page
// back: the first gives the bounds of a name as text, the second counts its elements that are not
// deleted. Many tests are one sequence in which a call depends on the selection, the last loaded
// material or the positions left by earlier calls, so their order matters.
class PlacementTest : public RuntimeFixture {
 protected:
  PlacementTest() {
    // Must be set before the first Write, which builds its path from folder_.
    folder_ = platform::QStringToGbk(dir_.path());
    UserResourceFolder = folder_;
    // Three blocks: squares of 10, 14 and 18.
    Write("star.sc", SquareGroupText({}, 0, 0, 10) + SquareGroupText({}, 0, 0, 14) +
                         SquareGroupText({}, 0, 0, 18));
  }
  void Write(const AnsiString& name, const AnsiString& text) {
    // ASSERT leaves only Write itself, so after a failed write the caller goes on and later checks
    // fail too.
    ASSERT_TRUE(platform::WriteWholeFile(folder_ + "/" + name, text).ok);
  }
  // "left,top,right,bottom" of the named elements.
  AnsiString Box(std::string_view name) {
    // The casts cut fractions off towards zero, so a box that is off by less than one unit can
    // still compare equal.
    const TRectD b = page_->NamedGroupsBounds(name);
    return IntToText(static_cast<int>(b.left)) + "," + IntToText(static_cast<int>(b.top)) + "," +
           IntToText(static_cast<int>(b.right)) + "," + IntToText(static_cast<int>(b.bottom));
  }
  // A deleted element stays in the layer with its flag set, so GroupCount alone would count too
  // many.
  int Live(std::string_view name) {
    int n = 0;
    for (int i = 0; i < Layer().GroupCount; ++i)
      if (!Layer().Group(i)->Deleted && Layer().Group(i)->GName == name) ++n;
    return n;
  }

  QTemporaryDir dir_;
  AnsiString folder_;
};

TEST_F(PlacementTest, WrongArgumentsAndMissingThingsGiveTheirTexts) {
  AddSquare("ball", 10, 10, 10);
  // Blocks are numbered from 0, so 3 is past the end of the three in star and gets the same text
  // as a missing material. The xk_put rows need every load before them to fail, since one success
  // would leave a material to place.
  const struct {
    const char* name;
    const char* args;
    const char* error;
  } cases[] = {
      {"xk_load_to", "0,0,200,100", "函数xk_load_to参数不对"},
      {"xk_load_to", "0,0,200,100,nothing", "函数xk_load_to中素材不存在"},
      {"xk_load_to", "0,0,200,100,star,3", "函数xk_load_to中素材不存在"},
      {"xk_put", "", "没有用函数xk_load或xk_load_sys载入素材"},
      {"xk_put_to", "1", "没有用函数xk_load或xk_load_sys载入素材"},  // tested first
      {"xk_load_file_to", "0,0,1,1", "函数xk_load_file_to参数不对"},
      {"xk_exists", "a,b", "函数xk_exists参数不对"},
      {"xk_mouse_select", "1", "函数xk_mouse_select参数不对"},
      {"xk_mouse_in", "1,2,3", "函数xk_mouse_in参数不对"},
      {"xk_mouse_in", "1,2", "函数xk_mouse_in运行错误"},  // nothing selected
      {"xk_select_show", "ball", "函数xk_select_show参数不对"},
      {"xk_select_show", "nobody,1", "函数xk_select_show参数nobody不存在"},
      {"xk_select_move", "ball,1", "函数xk_select_move参数不对"},
      {"xk_select_move", "\"nobody\",1,1", "函数xk_select_move参数nobody不存在"},
      {"xk_select_move_to", "ball,1", "函数xk_select_move_to参数不对"},
      {"xk_select_move_to", "鸟$0,1,1", "函数xk_select_move_to参数鸟$0不存在"},
      {"xk_dis", "ball", "函数xk_dis参数不对"},
      {"xk_text_put", "ball", "函数xk_text_put参数不对"},
      {"xk_showing", "ball,1", "函数xk_showing参数不对"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(AnsiString(c.name) + "(" + c.args + ")");
    EXPECT_EQ(xk_->Call(c.name, platform::Utf8ToGbk(c.args)).ErrorText,
              platform::Utf8ToGbk(c.error));
    // A refused call must have no side effect: the one element stays where it was and nothing is
    // added.
    EXPECT_EQ(Box("ball"), "10,10,20,20");
    EXPECT_EQ(Layer().GroupCount, 1);
  }
  // A missing file names the file looked for.
  xk_->MaterialDir = folder_;
  EXPECT_EQ(xk_->Call("xk_load_file_to", "0,0,1,1,tree").ErrorText,
            "函数xk_load_file_to中文件"_gbk + platform::DisplayPath(folder_ + "\\tree.sc") + "不存在"_gbk);
}

TEST_F(PlacementTest, AMaterialIsFittedIntoTheBoxAndPlacedAgain) {
  // The 10 block would fit 20 times across and 10 times down; the smaller factor wins, so the
  // shape is not stretched.
  TmyFun r = xk_->Call("xk_load_to", "0,0,200,100,star");
  EXPECT_EQ(r.ErrorText, "");
  EXPECT_EQ(r.Value, "\"star\"");
  EXPECT_EQ(Box("star"), "50,0,150,100");  // ten times, centred on (100, 50)
  r = xk_->Call("xk_load_to", "0,0,40,40,star,2");
  EXPECT_EQ(r.Value, "\"star_2\"");
  EXPECT_EQ(Box("star_2"), "0,0,40,40");  // the 18 block
  // The newly placed element takes the selection over from the one before.
  EXPECT_EQ(Named("star_2")->G_select, 1);
  EXPECT_EQ(Named("star")->G_select, 0);
  // Placed again at the block's own place and size, then into a box.
  EXPECT_EQ(xk_->Call("xk_put", "").ErrorText, "");
  // Stops the test here if the copy is missing, because the next line indexes group 2. The groups
  // are now star, star_2 and the copy.
  ASSERT_EQ(Live("star_2"), 2);
  // The copy measures 18, not the 40 of the fitted element: xk_put goes back to the block, not to
  // the last placement.
  EXPECT_EQ(Layer().Group(2)->GetBounds().right, 18);
  // The same function with too few arguments now gets the argument error, because a material is
  // loaded. The count of 3 below shows that this call placed nothing.
  EXPECT_EQ(xk_->Call("xk_put_to", "0,0,9").ErrorText, "函数xk_put_to参数不对"_gbk);
  EXPECT_EQ(xk_->Call("xk_put_to", "10,20,30,50").ErrorText, "");
  EXPECT_EQ(Live("star_2"), 3);
  // Three elements share the name star_2, so the new one is taken by index. The box is 20 x 30;
  // the width limits the square to 20, centred on (20, 35), hence 25 to 45 down.
  const TRectD b = Layer().Group(3)->GetBounds();
  EXPECT_EQ(IntToText(static_cast<int>(b.left)) + "," + IntToText(static_cast<int>(b.top)) + "," +
                IntToText(static_cast<int>(b.right)) + "," + IntToText(static_cast<int>(b.bottom)),
            "10,25,30,45");
}

TEST_F(PlacementTest, AMaterialFileFromTheMaterialFolderOrThePackage) {
  // A second folder, so a file found there cannot have come from UserResourceFolder.
  QTemporaryDir other;
  xk_->MaterialDir = platform::QStringToGbk(other.path());
  ASSERT_TRUE(platform::WriteWholeFile(xk_->MaterialDir + "/树.sc"_gbk,
                                       SquareGroupText({}, 0, 0, 8) + SquareGroupText({}, 0, 0, 4))
                  .ok);
  EXPECT_EQ(xk_->Call("xk_load_file_to", "0,0,20,20,树"_gbk).Value, "\"树\""_gbk);
  EXPECT_EQ(Box("树"_gbk), "0,0,20,20");
  // The key joins folder and name with a backslash, although the file was written with a slash.
  EXPECT_EQ(xk_->LastMaterialKey, xk_->MaterialDir + "\\树.sc"_gbk);
  EXPECT_EQ(xk_->Call("xk_load_file_to", "0,0,20,20,树,1"_gbk).Value, "\"树_1\""_gbk);
  EXPECT_EQ(Box("树_1"_gbk), "0,0,20,20");
  // Beyond the last block: the name, nothing placed.
  EXPECT_EQ(xk_->Call("xk_load_file_to", "0,0,20,20,树,2"_gbk).Value, "\"树_2\""_gbk);
  // Unlike xk_load_to, which reports a block past the end as a missing material, this function
  // returns the name, so the name is no proof that something was placed.
  EXPECT_EQ(Named("树_2"_gbk), nullptr);
  // A package play reads the package's own copy.
  run_.PackagedRun = true;
  // The file is still in MaterialDir, yet the packaged run does not take it. It finds the copy
  // once _o_树.sc stands in UserResourceFolder.
  EXPECT_NE(xk_->Call("xk_load_file_to", "0,0,20,20,树"_gbk).ErrorText, "");
  Write("_o_树.sc"_gbk, SquareGroupText({}, 0, 0, 8));
  EXPECT_EQ(xk_->Call("xk_load_file_to", "0,0,20,20,树"_gbk).ErrorText, "");
}

TEST_F(PlacementTest, SelectingByPointKeepsOrClearsTheSelection) {
  AddSquare("big", 0, 0, 40);
  AddSquare("small", 10, 10, 10);
  TG& hidden = AddSquare("ghost", 50, 10, 10);
  hidden.G_Hide = true;
  // LastMoveDX is set to 3 before the calls below to show which of them reset it: a change of
  // selection does, picking the same element again does not.
  xk_->LastMoveDX = xk_->LastMoveDY = 3;
  // Inside both: the one whose centre lies farther from the point.
  EXPECT_EQ(xk_->Call("xk_mouse_select", "12,12").Value, "1");
  EXPECT_EQ(xk_->SelectedName(), "big");
  EXPECT_EQ(xk_->LastMoveDX, 0);
  xk_->LastMoveDX = 3;
  EXPECT_EQ(xk_->Call("xk_mouse_select", "18,18").Value, "1");
  EXPECT_EQ(xk_->SelectedName(), "small");
  EXPECT_EQ(xk_->LastMoveDX, 0);
  xk_->LastMoveDX = 3;
  EXPECT_EQ(xk_->Call("xk_mouse_select", "30,30").Value, "1");
  EXPECT_EQ(xk_->SelectedName(), "big");
  EXPECT_EQ(xk_->LastMoveDX, 0);
  xk_->LastMoveDX = 3;
  xk_->Call("xk_mouse_select", "30,30");  // the same element again
  EXPECT_EQ(xk_->LastMoveDX, 3);
  // An empty spot: kept with 否, else cleared.
  xk_->LastMoveDX = 3;
  EXPECT_EQ(xk_->Call("xk_mouse_select", "70,50,否"_gbk).Value, "");
  EXPECT_EQ(xk_->SelectedName(), "big");
  EXPECT_EQ(xk_->LastMoveDX, 3);
  // Hidden elements only with 含 or 只含.
  EXPECT_EQ(xk_->Call("xk_mouse_select", "55,15").Value, "");
  EXPECT_EQ(xk_->SelectedName(), "");
  EXPECT_EQ(xk_->Call("xk_mouse_select", "55,15,,只含"_gbk).Value, "1");
  EXPECT_EQ(xk_->SelectedName(), "ghost");
  // With 只含 the two visible squares under the point do not count, and 否 keeps ghost selected.
  EXPECT_EQ(xk_->Call("xk_mouse_select", "12,12,否,只含"_gbk).Value, "");
  EXPECT_EQ(xk_->SelectedName(), "ghost");
  EXPECT_EQ(xk_->Call("xk_mouse_select", "12,12,,含"_gbk).Value, "1");
}

TEST_F(PlacementTest, APointInTheSelectionsBounds) {
  AddSquare("ball", 10, 10, 10);
  xk_->xk_select("ball");
  const struct {
    const char* args;
    // The edges belong to the bounds, and the point is not cut to whole numbers: 20.5 is outside
    // where 20 would be inside.
    const char* value;
  } cases[] = {{"20,15", "1"}, {"10,10", "1"}, {"20.5,15", "0"}, {"15,9.9", "0"}};
  for (const auto& c : cases) EXPECT_EQ(xk_->Call("xk_mouse_in", c.args).Value, c.value) << c.args;
}

TEST_F(PlacementTest, NamedElementsAreShownMovedAndMeasured) {
  AddSquare("甲"_gbk, 0, 0, 10);
  AddSquare("甲乙"_gbk, 30, 40, 10);
  for (int i = 0; i < 2; ++i) AddSquare("鸟$"_gbk + IntToText(i), 20 * i, 0, 10);
  // A family on every copy, any other name on that whole name only.
  EXPECT_EQ(xk_->Call("xk_select_show", "鸟$0,0"_gbk).Value, "1");
  EXPECT_TRUE(Named("鸟$1"_gbk)->G_Hide);
  EXPECT_EQ(xk_->Call("xk_showing", "鸟$1"_gbk).Value, "0");
  // 甲乙 begins with 甲 but must stay visible; matching by part of a name would hide both.
  EXPECT_EQ(xk_->Call("xk_select_show", "甲,0"_gbk).Value, "1");
  EXPECT_EQ(xk_->Call("xk_showing", "甲乙"_gbk).Value, "1");
  EXPECT_EQ(xk_->Call("xk_showing", "甲"_gbk).Value, "0");
  EXPECT_EQ(xk_->Call("xk_select_show", "甲,1"_gbk).Value, "1");
  // A missing element reads as not showing, without an error, while xk_exists answers with an
  // empty text instead of 0.
  EXPECT_EQ(xk_->Call("xk_showing", "nobody").Value, "0");

  EXPECT_EQ(xk_->Call("xk_exists", "甲乙"_gbk).Value, "1");
  EXPECT_EQ(xk_->Call("xk_exists", "乙"_gbk).Value, "");
  TG& both = *Named("甲乙"_gbk);
  // The element is still in the layer, so this shows that xk_exists looks at the flag. It is put
  // back because the distances below need it.
  both.Deleted = true;
  EXPECT_EQ(xk_->Call("xk_exists", "甲乙"_gbk).Value, "");
  both.Deleted = false;
  TP empty;  // no layer: nothing exists, nothing is reported
  TXK none(run_, &empty, kW, kH, &clock_, &random_);
  EXPECT_EQ(none.Call("xk_exists", "甲"_gbk).Value, "");
  EXPECT_EQ(none.Call("xk_exists", "甲"_gbk).ErrorText, "");

  EXPECT_EQ(xk_->Call("xk_dis", "甲,甲"_gbk).Value, "0");
  EXPECT_EQ(xk_->Call("xk_dis", "甲,甲乙"_gbk).Value, "50");  // (5, 5) to (35, 45)
  EXPECT_EQ(xk_->Call("xk_dis", "nobody,甲"_gbk).Value, "7");  // from (0, 0)

  xk_->Call("xk_select_show", "鸟$1,1"_gbk);
  EXPECT_EQ(xk_->Call("xk_select_move", "鸟$1,5,-1"_gbk).Value, "1");
  EXPECT_EQ(Box("鸟$0"_gbk), "5,-1,15,9");
  EXPECT_EQ(Box("鸟$1"_gbk), "25,-1,35,9");
  // The family moves as one block: its centre goes from (20, 4) to (40, 40), so each copy shifts
  // by (20, 36) and the spacing stays. xk_move_to instead centres every copy on the point.
  EXPECT_EQ(xk_->Call("xk_select_move_to", "鸟$0,40,40"_gbk).Value, "1");
  EXPECT_EQ(Box("鸟$0"_gbk), "25,35,35,45");  // the family's centre (20, 4) moves there
  EXPECT_EQ(Box("鸟$1"_gbk), "45,35,55,45");
  EXPECT_EQ(xk_->Call("xk_select_move_to", "甲,100,100"_gbk).Value, "1");
  EXPECT_EQ(Box("甲"_gbk), "95,95,105,105");
  EXPECT_EQ(Box("甲乙"_gbk), "30,40,40,50");
}

TEST_F(PlacementTest, TextGoesIntoTheNamedElementsTextShapes) {
  TG& label = AddSquare("title", 0, 0, 10);
  // Both elements are named title, but only this one has a text shape, so only this one may
  // receive the text.
  label.Unit(0)->Shape = 4;
  TG& other = AddSquare("title", 20, 0, 10);
  // Cleared first, so that the flag found set below comes from the call.
  run_.NeedsRedraw = false;
  EXPECT_EQ(xk_->Call("xk_text_put", "title,你好"_gbk).ErrorText, "");
  EXPECT_EQ(label.Unit(0)->Text, "你好"_gbk);
  EXPECT_EQ(other.Unit(0)->Text, "");
  EXPECT_EQ(label.GName, "title");
  EXPECT_TRUE(run_.NeedsRedraw);
  // A name that matches nothing does nothing, and reports nothing.
  EXPECT_EQ(xk_->Call("xk_text_put", "nobody,x").ErrorText, "");
}

TEST_F(PlacementTest, StatementMarksOnTheSelectionOrItsFamily) {
  AddSquare("ball", 0, 0, 10);
  AddSquare("cat", 20, 0, 10);
  // A word gives a negative code and a number is stored as itself. 长期 sets long_live and leaves
  // the code 0; 永远 also gives 0 but must not set long_live.
  const struct {
    const char* life;
    bool long_live;
    int code;
  } cases[] = {{"长期", true, 0},      {"下一个", false, -1}, {"下一标签", false, -6},
               {"下一备注", false, -22}, {"7", false, 7},      {"永远", false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.life);
    // The element is shared by all rows, so the true left by 长期 must not be read as the next row's
    // result.
    Named("ball")->long_live = false;
    xk_->xk_select("ball");
    xk_->SetSelectionLifetime("12", platform::Utf8ToGbk(c.life), "-11");
    TG& g = *Named("ball");
    EXPECT_EQ(g.long_live, c.long_live);
    EXPECT_EQ(g.LifetimeCode, c.code);
    EXPECT_EQ(g.id, "12");
    EXPECT_EQ(g.RunMarker, "-11");
    // An element outside the selection gets no mark.
    EXPECT_EQ(Named("cat")->id, "");
  }
  xk_->NoteSelectionArgs("ball,100");
  EXPECT_EQ(Named("ball")->SourceArgs, "ball,100");
  // A selected family: every copy on every layer, and no argument text.
  AddSquare("鸟$0"_gbk, 40, 0, 10);
  page_->AddLayer();
  // Puts the second copy on another layer. Selecting it must also mark 鸟$0 on the first one.
  page_->CurrentLayer = 1;
  AddSquare("鸟$1"_gbk, 40, 0, 10);
  xk_->xk_select("鸟$1"_gbk);
  xk_->SetSelectionLifetime("3", "下一素材"_gbk, "-1");
  xk_->NoteSelectionArgs("x");
  for (const char* copy : {"鸟$0", "鸟$1"}) {
    EXPECT_EQ(Named(platform::Utf8ToGbk(copy))->LifetimeCode, -4) << copy;
    // NoteSelectionArgs stored the text for the single ball above, but for a family it leaves the
    // copies empty.
    EXPECT_EQ(Named(platform::Utf8ToGbk(copy))->SourceArgs, "") << copy;
  }
}

}  // namespace
}  // namespace hlxk
