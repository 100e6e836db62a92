// The target point with its place words and the moves relative to it, on a
// paper of 80 x 60.
#include <gtest/gtest.h>

#include "foundation/program_switches.h"
#include "runtime/runtime_fixture.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using fakes::RuntimeFixture;

// Counts the frames shown, which lets the tests tell how many steps a move took.
class CountingHost : public TRuntimeHost {
 public:
  void ShowFrame(const platform::TBitmap&) override { ++frames; }
  int frames = 0;
};

class TargetTest : public RuntimeFixture {
 protected:
  // The host is handed over by address and stays a member of the fixture.
  void SetUp() override { xk_->SetHost(&host_); }
  AnsiString Target() const { return IntToText(xk_->TargetX) + "," + IntToText(xk_->TargetY); }
  // The selection's left, top, right and bottom as text. The empty argument asks for the selected
  // element; a name asks for that one.
  AnsiString Box() {
    return xk_->xk_select_x({}).Value + "," + xk_->xk_select_y({}).Value + "," +
           xk_->xk_select_xr({}).Value + "," + xk_->xk_select_yd({}).Value;
  }
  // The outline line of the element's text: a mirror changes it, a move does not.
  static AnsiString Outline(TG& g) {
    // The element is written out as text and its first line beginning with "Po=" is taken. Without
    // such a line the result is empty, which the caller has to rule out before comparing.
    const TStringList lines(g.WriteText(false, {}));
    for (const AnsiString& line : lines)
      if (line.rfind("Po=", 0) == 0) return line;
    return {};
  }
  CountingHost host_;
};

TEST_F(TargetTest, PlaceWordsSetTheTarget) {
  struct Case {
    const char* args;
    int random;
    const char* target;
  };
  // The selected element "ball" covers (10, 10)-(20, 20).
  const Case cases[] = {
      {"10,20", 0, "10,20"},           {"0,0,右下角", 0, "80,60"},
      {"0,0,中心", 0, "40,30"},        {"0,0,上边", 0, "40,0"},
      {"0,0,下边", 0, "40,60"},        {"0,0,左边", 0, "0,30"},
      {"0,0,右边", 0, "80,30"},        {"0,0,左上角", 0, "0,0"},
      {"0,0,右上角", 0, "80,0"},       {"0,0,左下角", 0, "0,60"},
      {"0,0,上边随机", 7, "7,0"},      {"0,0,下边随机", 7, "7,60"},
      {"0,0,左边随机", 9, "0,9"},      {"0,0,右边随机", 9, "80,9"},
      {"0,0,素材右上边", 3, "18,0"},   {"0,0,素材右下边", 3, "18,60"},
      {"0,0,素材左上边", 4, "4,0"},    {"0,0,素材左下边", 4, "4,60"},
      {"0,0,素材上部", 0, "15,10"},    {"0,0,素材下部", 0, "15,20"},
      {"0,0,素材左部", 0, "10,15"},    {"0,0,素材右部", 0, "20,15"},
      {"0,0,素材", 0, "15,15"},        {"0,0,选中素材", 0, "15,15"},
      {"3,4,不认识的词", 0, "3,4"},
  };
  AddSquare("ball", 10, 10, 10);
  xk_->xk_select("ball");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    // Cleared before each word so that the check below proves this very call set it, even for a
    // word that is not known and leaves the coordinates as given.
    xk_->PlaceAtTarget = false;
    // The number the generator will hand out. For the ball's right side a 3 gives x = 15 + 3 = 18,
    // counted from the ball's centre; for its left side a 4 gives x = 4, counted from the paper's
    // edge.
    random_.ints = {c.random};
    EXPECT_EQ(xk_->xk_cursor(platform::Utf8ToGbk(c.args)).ErrorText, "");
    EXPECT_EQ(Target(), c.target);
    EXPECT_TRUE(xk_->PlaceAtTarget);
  }
  // The random words ask the generator within the paper (or beside the element).
  random_.asked.clear();
  xk_->xk_cursor("0,0,上边随机"_gbk);
  xk_->xk_cursor("0,0,素材右上边"_gbk);
  // The first range is the paper's width, 80. The second is what lies right of the ball's centre,
  // 80 - 15 = 65.
  EXPECT_EQ(random_.asked, (std::vector<int>{80, 65}));
}

TEST_F(TargetTest, WithoutASelectionAndWithWrongCounts) {
  // A target that no call below would produce by itself, so a refused call shows up as "5,6"
  // unchanged.
  xk_->TargetX = 5;
  xk_->TargetY = 6;
  EXPECT_EQ(xk_->Call("xk_cursor", "1").ErrorText, "函数xk_cursor参数不对"_gbk);
  EXPECT_EQ(xk_->Call("xk_cursor_dxy", "1").ErrorText, "函数xk_cursor_dxy参数不对"_gbk);
  EXPECT_EQ(Target(), "5,6");
  EXPECT_FALSE(xk_->PlaceAtTarget);
  xk_->xk_cursor("0,0,素材上部"_gbk);  // needs a selection: nothing changes
  EXPECT_EQ(Target(), "5,6");
  EXPECT_FALSE(xk_->PlaceAtTarget);
  xk_->xk_cursor("0,0,素材"_gbk);  // no target; y kept
  EXPECT_EQ(Target(), "-10000,6");
  EXPECT_TRUE(xk_->PlaceAtTarget);
  xk_->PlaceAtTarget = false;
  // The step is added to whatever the target holds, even the no-target mark: -10000 + 3 = -9997
  // and 6 - 4 = 2.
  xk_->xk_cursor_dxy("3,-4");
  EXPECT_EQ(Target(), "-9997,2");
  EXPECT_TRUE(xk_->PlaceAtTarget);
}

TEST_F(TargetTest, StepsTowardsTheTargetRenderOneFrameEach) {
  struct Case {
    const char* args;
    int frames;
    const char* box;
  };
  // The ball's centre goes from (15, 15) to (45, 35), so its box ends at 40,30,50,40 whatever the
  // number of steps. A count of 0 or none at all still takes one step.
  const Case cases[] = {
      {"4,极高速", 4, "40,30,50,40"},
      {"0", 1, "40,30,50,40"},
      {"", 1, "40,30,50,40"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    // The element has moved in the previous case, so a new page is made. The old one is destroyed
    // by this assignment, and Page has to be pointed at the new one before the next call.
    page_ = std::make_unique<TP>(true);
    xk_->Page = page_.get();
    AddSquare("ball", 10, 10, 10);
    xk_->xk_select("ball");
    xk_->TargetX = 45;
    xk_->TargetY = 35;
    host_.frames = 0;
    xk_->xk_move_to_cursor(platform::Utf8ToGbk(c.args));
    EXPECT_EQ(host_.frames, c.frames);
    EXPECT_EQ(Box(), c.box);
  }
  // The last move is kept per step, not as a whole. The final case has a single step, hence the
  // full distance of 30 and 20.
  EXPECT_EQ(xk_->LastMoveDX, 30);
  EXPECT_EQ(xk_->LastMoveDY, 20);
  // Without a target nothing moves and nothing is rendered.
  xk_->TargetX = -10000;
  host_.frames = 0;
  xk_->xk_move_to_cursor("3");
  EXPECT_EQ(host_.frames, 0);
  EXPECT_EQ(Box(), "40,30,50,40");
}

TEST_F(TargetTest, AReversalMirrorsByTheMirrorWord) {
  struct Case {
    const char* word;
    int second_x;  // the second target's x (the first is to the right)
    int second_y;
    bool mirrored;
  };
  // The first move goes from (15, 15) to (60, 40), right and down. A second target of (0, 40)
  // turns only the horizontal direction, (60, 0) only the vertical one, and (0, 0) both, which
  // without a mirror word changes nothing.
  const Case cases[] = {
      {"左右", 0, 40, true},        // back to the left
      {"上下", 0, 40, false},       // only the horizontal direction turned
      {"上下", 60, 0, true},        // upwards after downwards
      {"上下左右", 0, 40, true},
      {"", 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    page_ = std::make_unique<TP>(true);
    xk_->Page = page_.get();
    // The direction left by the previous case is wiped; otherwise the first move could already
    // count as a reversal.
    xk_->LastMoveDX = 0;
    xk_->LastMoveDY = 0;
    // A right-angled triangle is used because its points differ after a mirror in either
    // direction.
    Layer().AddMaterial({}, {},
                        "G\r\nU=1\r\nLeft=10\r\nTop=10\r\nWidth=10\r\nHeight=10\r\nShape=0\r\n"
                        "Po=0,0;10,0;0,10;\r\nUEnd\r\nGName=kite\r\nGEnd\r\n",
                        0, 0, false, false);
    TG& kite = *Layer().Group(0);
    xk_->xk_select("kite");
    xk_->TargetX = 60;
    xk_->TargetY = 40;
    const AnsiString word = platform::Utf8ToGbk(c.word);
    xk_->xk_move_to_cursor("5,中速," + word);  // to the right and down
    // Taken after the first move, so that only the second one can account for a difference.
    const AnsiString before = Outline(kite);
    ASSERT_FALSE(before.empty());
    xk_->TargetX = c.second_x;
    xk_->TargetY = c.second_y;
    xk_->xk_move_to_cursor("5,中速," + word);
    EXPECT_EQ(Outline(kite) != before, c.mirrored);
  }
}

TEST_F(TargetTest, ArcAndBesideAnotherElement) {
  // The odd size gives a centre on a half pixel, which shows below that the half is dropped.
  AddSquare("tree", 30, 20, 11);  // centre (35.5, 25.5)
  AddSquare("ball", 0, 0, 10);
  xk_->xk_select("ball");
  // The arguments are the circle's centre, its radius and the angle in degrees. At 90 the ball's
  // centre is (40, 30 - 20); at 0 it is (40 + 20, 30).
  EXPECT_EQ(xk_->Call("xk_move_arc", "40,30,20,90").ErrorText, "");
  EXPECT_EQ(Box(), "35,5,45,15");  // centred on (40, 10): counter-clockwise
  xk_->xk_move_arc("40,30,20,0");
  EXPECT_EQ(Box(), "55,25,65,35");
  EXPECT_EQ(xk_->Call("xk_move_arc", "1,2,3").ErrorText, "函数xk_move_arc参数不对"_gbk);
  EXPECT_EQ(xk_->Call("xk_sc_po", "tree,10,-5").ErrorText, "");
  EXPECT_EQ(Box(), "40,15,50,25");  // on (35 + 10, 25 - 5)
  // An unknown name and an empty one both leave the selection where it is.
  xk_->xk_sc_po("nobody,0,0");
  xk_->xk_sc_po(",0,0");
  EXPECT_EQ(Box(), "40,15,50,25");
  EXPECT_EQ(xk_->Call("xk_sc_po", "tree,1").ErrorText, "函数xk_sc_po参数不对"_gbk);
}

TEST_F(TargetTest, BlockPlacesBesideTheMouseAtRandomAndOnThePaper) {
  struct Case {
    const char* word;
    int random;
    const char* centre;  // "x,y" the selection is centred on
  };
  // The mouse is at (30, 20). A side word replaces one coordinate by the paper's edge and keeps
  // the mouse's other one; "中" keeps both.
  const Case sides[] = {{"上", 0, "30,0"}, {"下", 0, "30,60"}, {"左", 0, "0,20"},
                        {"右", 0, "80,20"}, {"中", 0, "30,20"}};
  // With 5 drawn, the plain side words and "别处" give 75 = 80 - 5 across and 55 = 60 - 5 down. "左中"
  // and "右中" take the mouse's y of 20 instead.
  const Case random_places[] = {
      {"上", 5, "75,0"},    {"下", 5, "75,60"},    {"左", 5, "0,55"},    {"右", 5, "80,55"},
      {"上中", 5, "25,0"},  {"下中", 5, "25,60"},  {"左中", 5, "0,20"},  {"右中", 5, "80,20"},
      {"左上", 5, "35,0"},  {"左下", 5, "35,60"},  {"右上", 5, "45,0"},  {"右下", 5, "45,60"},
      {"鼠标左", 5, "5,20"}, {"鼠标右", 5, "35,20"}, {"鼠标上", 5, "30,5"}, {"鼠标下", 5, "30,25"},
      {"别处", 5, "75,55"},
  };
  AddSquare("ball", 0, 0, 10);
  xk_->xk_select("ball");
  const auto centre = [this] {
    return xk_->xk_select_cx({}).Value + "," + xk_->xk_select_cy({}).Value;
  };
  for (const Case& c : sides) {
    SCOPED_TRACE(c.word);
    xk_->MoveSelectionToMouseSide(platform::Utf8ToGbk(c.word), "30,20");
    EXPECT_EQ(centre(), c.centre);
  }
  for (const Case& c : random_places) {
    SCOPED_TRACE(c.word);
    // Two numbers are supplied, enough for a word that draws both coordinates.
    random_.ints = {c.random, c.random};
    xk_->MoveSelectionToRandomPlace(platform::Utf8ToGbk(c.word), "30,20");
    EXPECT_EQ(centre(), c.centre);
  }
  xk_->TargetX = 20;
  xk_->TargetY = 30;
  // The centre lands on the target plus the offset: (20 + 5, 30 - 5).
  xk_->MoveSelectionToTarget("5,-5");
  EXPECT_EQ(centre(), "25,25");
  xk_->MoveSelectionToTarget("5");
  // A wrong argument count is reported in the debug text, here under the name xk_sc_po.
  EXPECT_EQ(xk_->DebugText, "函数xk_sc_po参数不对\r\n"_gbk);
}

TEST_F(TargetTest, TheLayerMovesSoThatThePaperCentreReachesTheTarget) {
  AddSquare("a", 0, 0, 10);
  AddSquare("b", 30, 30, 10);
  xk_->TargetX = 50;   // paper centre (40, 30): the layer moves by (10, -6)
  xk_->TargetY = 24;
  // Nothing is selected here: both elements shift by the same amount and keep their distance from
  // one another.
  xk_->MoveLayerToTarget("2,高速");
  EXPECT_EQ(host_.frames, 2);
  EXPECT_EQ(xk_->xk_select_x("a").Value + "," + xk_->xk_select_y("a").Value, "10,-6");
  EXPECT_EQ(xk_->xk_select_x("b").Value + "," + xk_->xk_select_y("b").Value, "40,24");
  // Again the share of one step: (10, -6) over two steps is (5, -3).
  EXPECT_EQ(xk_->LastMoveDX, 5);
  EXPECT_EQ(xk_->LastMoveDY, -3);
}

// A binding's offset: the element's centre (or the point given) less the
// target's place point; nothing for an edge place or a missing target.
TEST_F(TargetTest, ABindingOffsetIsTakenFromThePlacePoint) {
  AddSquare("ball", 10, 10, 10);  // centre (15, 15)
  AddSquare("man", 40, 20, 20);   // no figure: its places are the centre (50, 30)
  struct Case {
    const char *element, *target;
    int x, y;
    bool usePoint;
    const char* place;
    TPoint offset;
  };
  // The first row is (15 - 50, 15 - 30). The second uses the given point instead of an element,
  // whose name may then be empty: (60 - 50, 35 - 30). The remaining rows give (0, 0), so a zero
  // offset does not tell a missing element from an exact fit.
  const Case cases[] = {
      {"ball", "man", 0, 0, false, "左手", {-35, -15}},
      {"", "man", 60, 35, true, "脸", {10, 5}},
      {"ball", "man", 0, 0, false, "上边", {0, 0}},
      {"ball", "man", 0, 0, false, "右边靠左", {0, 0}},
      {"ball", "nobody", 0, 0, false, "左手", {0, 0}},
      {"nothing", "man", 0, 0, false, "左手", {0, 0}},
  };
  for (const Case& c : cases) {
    const TPoint got = xk_->PlaceOffset(platform::Utf8ToGbk(c.element), platform::Utf8ToGbk(c.target), c.x,
                                        c.y, c.usePoint, platform::Utf8ToGbk(c.place));
    EXPECT_EQ(got.x, c.offset.x) << c.element << " " << c.place;
    EXPECT_EQ(got.y, c.offset.y) << c.element << " " << c.place;
  }
}

}  // namespace
}  // namespace hlxk
