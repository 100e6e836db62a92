// The entry states of called materials (a person's action and props bound
// to its body places), the pace words of tracks and the small element
// states: facing, centring, freezing, family transparency, place offsets
// and the current copy's name.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "shapes/figure_fixtures.h"
#include "foundation/program_switches.h"
#include "platform/file_io.h"
#include "runtime/runtime_fixture.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using fakes::RuntimeFixture;
using fakes::SquareGroupText;

// Drives the runtime's entry states, pace words and small element states on a fixture page, then
// reads back the action text, the bindings and the element fields. The constructor writes each
// prop as a square of 10 into a temporary folder and points UserResourceFolder at it, so a state
// loads its props from real files. AddPerson leaves the figure selected, ready for SetPersonState,
// and Props turns the bound elements of the layer into one text that a test can compare.
class PersonStatesTest : public RuntimeFixture {
 protected:
  // The bodies of the tests name things in GBK, so the UTF-8 prop names are converted before they
  // become file names. The checks are EXPECT because gtest's ASSERT macros cannot be used in a
  // constructor.
  PersonStatesTest() {
    UserResourceFolder = platform::QStringToGbk(dir_.path());
    for (const char* prop : {"伞2", "被子", "背带", "塑料桶", "吉他"})
      EXPECT_TRUE(platform::WriteWholeFile(UserResourceFolder + "/" + platform::Utf8ToGbk(prop) +
                                               ".sc",
                                           SquareGroupText({}, 0, 0, 10))
                      .ok);
  }
  // The standard figure named standard, selected.
  TG& AddPerson() {
    Layer().AddMaterial({}, {}, figure_fixtures::StandardFigureGroupText(), 0, 0, false, false);
    xk_->xk_select("standard");
    // The figure was appended last, so it is the last group; adding anything before this line
    // would return the wrong element.
    return *Layer().Group(Layer().GroupCount - 1);
  }
  // The props in the order they were loaded: "name size place dx dy".
  AnsiString Props() {
    AnsiString out;
    for (int i = 0; i < Layer().GroupCount; ++i) {
      const TG& g = *Layer().Group(i);
      // An element without a binding target is the person or a plain element, not a prop, and
      // stays out of the text.
      if (g.Binding.target.empty()) continue;
      const TRectD b = g.GetBounds();
      // The width is read from the bounds after loading. The files hold squares of 10, so another
      // number such as 320 shows that the state resized the prop. A prop with a target but no
      // bound flag gets " unbound" and fails the comparison.
      out += g.GName + " " + IntToText(static_cast<int>(b.right - b.left)) + " " +
             g.Binding.place + " " + IntToText(static_cast<int>(g.Binding.dx)) + " " +
             IntToText(static_cast<int>(g.Binding.dy)) + (g.Binding.bound ? "" : " unbound") +
             ";";
    }
    return out;
  }

  // Built before the constructor body runs, which already needs its path, and removed with its
  // files when the fixture goes.
  QTemporaryDir dir_;
};

// A track is slowed by writing its frame lines several times: twice for 慢一点 or an empty pace,
// three times for 再慢一点, four times for 最慢. 默认 and 快 leave the text as it is. The name=x line does
// not reach the result.
TEST_F(PersonStatesTest, PacesRepeatTheFrameLines) {
  const struct {
    const char* text;
    const char* pace;
    const char* result;
  } cases[] = {
      {"a\r\nb", "默认", "a\r\nb"},
      {"a\r\nb", "快", "a\r\nb"},
      {"name=x\r\na\r\nb", "", "a\r\na\r\nb\r\nb"},
      {"a", "再慢一点", "a\r\na\r\na"},
      {"a", "最慢", "a\r\na\r\na\r\na"},
      // The first background line and the frame after it once; later
      // background lines go.
      {"track_bg=1\r\nf1\r\nf2\r\ntrack_bg=2\r\nf3", "慢一点", "track_bg=1\r\nf1\r\nf2\r\nf2\r\nf3\r\nf3"},
      // A background after the first frame: every frame is repeated.
      {"f1\r\ntrack_bg=1\r\nf2", "慢一点", "f1\r\nf1\r\ntrack_bg=1\r\nf2\r\nf2"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TXK::SlowTrack(c.text, platform::Utf8ToGbk(c.pace)), c.result) << c.text << c.pace;
}

TEST_F(PersonStatesTest, APersonsStateGivesItsActionAndBindsItsProps) {
  AddPerson();
  EXPECT_TRUE(xk_->SetPersonState("standard", "200", "1", "打雨伞"_gbk));
  EXPECT_EQ(xk_->LastActionText, "再见,一次,,,慢一点,替换,100,100,,"_gbk);
  // The umbrella fits 320 and hangs 120 up from the right hand.
  EXPECT_EQ(Props(), "伞2 320 右手 0 -120;"_gbk);
  // Loading the prop is not enough: the state must also switch binding on.
  EXPECT_TRUE(xk_->BindActive);
}

// Props walks the layer by index, so the expected text fixes the loading order as well as the
// sizes and places.
TEST_F(PersonStatesTest, PropsComeInTheirOrder) {
  AddPerson();
  xk_->SetPersonState("standard", "100", "1", "背行囊"_gbk);
  EXPECT_EQ(xk_->LastActionText, "正面走,连续,,,慢一点,替换,100,100,,"_gbk);
  EXPECT_EQ(Props(), "被子 80 背后 -10 -10;背带 40 胸前 0 3;塑料桶 40 右手 0 18;"_gbk);
}

TEST_F(PersonStatesTest, EntryModesByKindOfElement) {
  const struct {
    const char* mode;
    const char* person;
    // True does not mean that something changed: 打雨伞 without a person returns true and leaves
    // action, motion and props empty.
    bool result;
    const char* action;
    const char* motion;
    const char* props;
  } cases[] = {
      {"", "1", false, "", "", ""},
      {"静止", "1", false, "", "", ""},
      {"打雨伞", "", true, "", "", ""},  // a person's state needs a person
      {"弹吉他-快", "1", true, "弹吉他,连续,,,默认,替换,100,100,,", "", "吉他 100 胸前 10 1;"},
      {"弹吉他-最慢", "1", true, "弹吉他,连续,,,最慢,替换,100,100,,", "", "吉他 100 胸前 10 1;"},
      {"坐着", "1", true, "坐-松弛,一次,,,默认,替换,100,100,,", "", ""},
      {"隐藏", "", true, "隐藏,,,,,,100,100,,", "", ""},
      {"动态绘画-低速", "", true, "", "动态绘画1", ""},
      {"来回移动", "", true, "", "来回移动", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    // A new page keeps the props of one row out of the next. The assignment destroys the old page,
    // so Page must be set again before xk_ is used; LastActionText belongs to xk_ and is cleared
    // by hand.
    page_ = std::make_unique<TP>(true);
    xk_->Page = page_.get();
    xk_->LastActionText.clear();
    // The element is a plain square in every row, so the person argument decides, not the shape.
    TG& g = AddSquare("ball", 10, 10, 10);
    xk_->xk_select("ball");
    EXPECT_EQ(xk_->SetPersonState("ball", "100", c.person, platform::Utf8ToGbk(c.mode)), c.result);
    EXPECT_EQ(xk_->LastActionText, platform::Utf8ToGbk(c.action));
    EXPECT_EQ(g.mode_style, platform::Utf8ToGbk(c.motion));
    EXPECT_EQ(Props(), platform::Utf8ToGbk(c.props));
  }
}

TEST_F(PersonStatesTest, FacingsFlipOnlyWhenNeeded) {
  TG& g = AddSquare("ball", 10, 10, 10);
  // The steps share one element and build on each other. Kind 3 twice must stay flipped, which a
  // plain toggle would undo; 2 and 0 must both end unflipped.
  const struct {
    int kind;
    bool h;
    bool v;
  } steps[] = {{3, false, true}, {3, false, true}, {2, false, false}, {0, false, false},
               {1, true, false}, {1, true, false}, {0, false, false}};
  for (const auto& s : steps) {
    xk_->xk_select("ball");
    xk_->FlipToFacing(s.kind);
    EXPECT_EQ(g.MirroredH, s.h) << s.kind;
    EXPECT_EQ(g.MirroredV, s.v) << s.kind;
  }
  // A family's copies turn together.
  for (int i = 0; i < 2; ++i) AddSquare("鸟$"_gbk + IntToText(i), 30 + 10 * i, 10, 10);
  // The counters line gives the family's number of copies, here 2 for 鸟$0 and 鸟$1.
  xk_->CopyCounters.Add("鸟=2=0"_gbk);
  xk_->xk_select("鸟$0"_gbk);
  xk_->FlipToFacing(1);
  EXPECT_TRUE(Named("鸟$0"_gbk)->MirroredH);
  EXPECT_TRUE(Named("鸟$1"_gbk)->MirroredH);
  EXPECT_FALSE(g.MirroredH);
}

TEST_F(PersonStatesTest, SmallElementStates) {
  TG& ball = AddSquare("ball", 10, 10, 10);
  xk_->xk_select("ball");
  // "0,0" means the paper's centre, not its corner.
  xk_->CenterSelectionAt("0,0");
  EXPECT_EQ(ball.CenterPoint().x, kW / 2);
  EXPECT_EQ(ball.CenterPoint().y, kH / 2);
  xk_->CenterSelectionAt("10.5,");
  EXPECT_EQ(ball.CenterPoint().y, kH / 2);
  // The fraction survives: centre 10.5 less half the width of 10 gives 5.5.
  EXPECT_NEAR(ball.GetBounds().left, 5.5, 1e-9);

  EXPECT_EQ(xk_->FreezeElement("nobody"), "");
  EXPECT_EQ(xk_->FreezeElement("ball"), "1");
  EXPECT_TRUE(ball.frozen);
}

TEST_F(PersonStatesTest, TransparencyOfTheSelectedFamily) {
  TG& a = AddSquare("鸟$0"_gbk, 0, 0, 10);
  page_->AddLayer();
  page_->CurrentLayer = 1;
  TG& b = AddSquare("鸟$1"_gbk, 0, 0, 10);
  TG& other = AddSquare("cat", 0, 0, 10);
  b.Unit(0)->PenWidth = 3;
  // 5 is stored as light 15, while 0 and -3 are stored unchanged. Selecting the copy on layer 1
  // must also reach the one on layer 0, and the pen width of 3 set above must fall to 0.
  for (auto [v, light] : {std::pair{5, 15}, {0, 0}, {-3, -3}}) {
    xk_->xk_select("鸟$1"_gbk);
    xk_->SetFamilyTransparency(v);
    EXPECT_EQ(a.Unit(0)->light, light) << v;
    EXPECT_EQ(b.Unit(0)->light, light) << v;
    EXPECT_EQ(b.Unit(0)->PenWidth, 0);
    EXPECT_EQ(other.Unit(0)->light, 0);
  }
}

TEST_F(PersonStatesTest, PlaceOffsetsFromABodyPlace) {
  TG& person = AddPerson();
  AddSquare("ball", 300, 20, 10);
  const TG::TBodyPartPoint hand = person.BodyPartPoint("右手"_gbk);
  TPoint d = xk_->PlaceOffset({}, "standard", 200, 100, true, "右手"_gbk);
  // The offset is the target less the body place, rounded down, so -0.5 would give -1 where a bare
  // cast gives 0.
  EXPECT_EQ(d.x, static_cast<int>(std::floor(200 - hand.x)));
  EXPECT_EQ(d.y, static_cast<int>(std::floor(100 - hand.y)));
  // With false the point (0, 0) is ignored and the centre of ball is the target: 300 + 5 = 305.
  d = xk_->PlaceOffset("ball", "standard", 0, 0, false, "右手"_gbk);
  EXPECT_EQ(d.x, static_cast<int>(std::floor(305 - hand.x)));
  d = xk_->PlaceOffset("ball", "standard", 0, 0, false, "上边靠下"_gbk);
  EXPECT_EQ(d.x, 0);
  EXPECT_EQ(d.y, 0);
  // An unknown person gives 0, as the place 上边靠下 does above.
  d = xk_->PlaceOffset("ball", "nobody", 0, 0, false, "右手"_gbk);
  EXPECT_EQ(d.x, 0);
}

}  // namespace
}  // namespace hlxk
