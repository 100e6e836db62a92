// Binding an element to a place of another (xk_move_bind and the frame's
// following), the decorations of xk_d, reading a picture into the page and
// the video words of the background command, on a paper of 80 x 60.
#include <QBuffer>
#include <QImage>

#include "shapes/figure_fixtures.h"
#include "shapes/figure/held_group_source.h"
#include "shapes/builtin_drawings.h"
#include "foundation/program_switches.h"
#include "platform/paths.h"
#include "runtime/runtime_fixture.h"
#include "shapes/figure/bone.h"
#include "shapes/picture_store.h"
#include "shapes/png_image.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using fakes::RuntimeFixture;

AnsiString G(const char* utf8) { return platform::Utf8ToGbk(utf8); }

class BindingTest : public RuntimeFixture {
 protected:
  TPoint Centre(const char* name) { return Named(G(name))->CenterPoint(); }
};

TEST_F(BindingTest, ABoundElementSitsOnTopOfItsTargetAtOnce) {
  AddSquare(G("球"), 10, 10, 10);
  AddSquare(G("车"), 40, 30, 20);
  xk_->xk_select(G("球"));
  ASSERT_TRUE(xk_->xk_move_bind(G("车,上边")).Ok());
  EXPECT_TRUE(xk_->BindActive);
  EXPECT_TRUE(Named(G("球"))->Binding.bound);
  xk_->RenderFrame();
  // Centred over the car, its lower part reaching a tenth of the car's half
  // height into it: 30 - 5 + 10 / 10.
  EXPECT_EQ(Centre("球").x, 50);
  EXPECT_EQ(Centre("球").y, 26);
  // The car moves on, the ball with it.
  Named(G("车"))->MoveBy(-20, 0);
  xk_->RenderFrame();
  EXPECT_EQ(Centre("球").x, 30);
}

TEST_F(BindingTest, AContactBindingWaitsUntilTheTwoTouch) {
  TG& ball = AddSquare(G("球"), 0, 0, 10);
  AddSquare(G("车"), 40, 30, 20);
  xk_->xk_select(G("球"));
  ASSERT_TRUE(xk_->xk_move_bind(G("车,上边,,,,,接触绑定")).Ok());
  EXPECT_FALSE(ball.Binding.bound);
  xk_->RenderFrame();
  EXPECT_EQ(Centre("球").x, 5);  // not yet
  ball.MoveBy(45, 35);           // now overlapping the car well
  xk_->RenderFrame();
  EXPECT_TRUE(ball.Binding.bound);
  EXPECT_EQ(Centre("球").x, 50);
}

TEST_F(BindingTest, TheLifetimeEndsTheBindingWithTheMotionSavedForAfter) {
  TG& ball = AddSquare(G("球"), 10, 10, 10);
  AddSquare(G("车"), 40, 30, 20);
  xk_->xk_select(G("球"));
  run_.RuntimeFrameCounter = 100;
  ASSERT_TRUE(xk_->xk_move_bind(G("车,上边,,,,,,0.5,走动")).Ok());
  run_.RuntimeFrameCounter = 104;
  xk_->RenderFrame();
  EXPECT_TRUE(ball.Binding.bound);
  run_.RuntimeFrameCounter = 105;  // half a second of frames later
  xk_->RenderFrame();
  EXPECT_FALSE(ball.Binding.bound);
  EXPECT_TRUE(ball.Binding.target.empty());
  EXPECT_EQ(platform::GbkToUtf8(ball.mode_style), "走动");
  EXPECT_EQ(platform::GbkToUtf8(ball.mode_continue), "连续");
  EXPECT_EQ(ball.act_value, 30);
}

TEST_F(BindingTest, TheNamedElementIsBoundAndAnEmptyTargetUnbinds) {
  TG& ball = AddSquare(G("球"), 10, 10, 10);
  AddSquare(G("车"), 40, 30, 20);
  // The sixth argument names the element to bind; offsets are kept.
  ASSERT_TRUE(xk_->xk_move_bind(G("车,头部,,3,4,球")).Ok());
  EXPECT_EQ(platform::GbkToUtf8(ball.Binding.target), "车");
  EXPECT_EQ(ball.Binding.dx, 3);
  EXPECT_EQ(ball.Binding.dy, 4);
  xk_->RenderFrame();  // no figure: the target's centre plus the offsets
  EXPECT_EQ(Centre("球").x, 53);
  EXPECT_EQ(Centre("球").y, 44);
  ASSERT_TRUE(xk_->xk_move_bind("").Ok());
  EXPECT_TRUE(ball.Binding.target.empty());
}

TEST_F(BindingTest, AMissingTargetIsRecordedButSwitchesNothingOn) {
  TG& ball = AddSquare(G("球"), 10, 10, 10);
  xk_->xk_select(G("球"));
  ASSERT_TRUE(xk_->Call("xk_move_bind", G("没有的,上边")).Ok());
  EXPECT_EQ(platform::GbkToUtf8(ball.Binding.target), "没有的");
  EXPECT_FALSE(xk_->BindActive);
}

// A prop bound to a body place of a person hangs on the bone that carries
// the place, while the figures take their held elements from this runtime's
// page: the bone paints it, the layer does not.  The links are made afresh
// every frame, so a prop let go is painted on its own again at once, and on
// a page the figures cannot take elements from nothing is hung at all.
TEST_F(BindingTest, APropBoundToABodyPlaceHangsOnItsBoneForAsLongAsItIsBound) {
  Layer().AddMaterial({}, {}, figure_fixtures::StandardFigureGroupText(), 0, 0, false, false);
  TG& person = *Layer().Group(0);
  TU& figure = *person.Unit(person.FindShape(2222));
  TKG& hand = *figure.bones[static_cast<size_t>(figure.FindBoneByEndJoint(4))];
  TG& umbrella = AddSquare(G("伞"), 300, 20, 10);
  const auto heldBones = [&figure] {
    int n = 0;
    for (const auto& b : figure.bones) n += b->HasHeldGroup() ? 1 : 0;
    return n;
  };
  TXKHeldGroups held(*xk_);
  SetHeldGroupSource(&held);
  xk_->xk_select(G("伞"));
  ASSERT_TRUE(xk_->xk_move_bind(G("standard,右手,不转,0,0,,,,")).Ok());
  xk_->RenderFrame();
  EXPECT_TRUE(umbrella.AttachedToBone);
  EXPECT_EQ(hand.held_layer, 0);
  EXPECT_EQ(hand.held_group, 1);
  EXPECT_EQ(heldBones(), 1);
  xk_->RenderFrame();
  EXPECT_EQ(heldBones(), 1) << "hung again, not twice";

  // Let go: the next frame paints it on its own.
  xk_->xk_select(G("伞"));
  ASSERT_TRUE(xk_->xk_move_bind("").Ok());
  xk_->RenderFrame();
  EXPECT_FALSE(umbrella.AttachedToBone);
  EXPECT_EQ(heldBones(), 0);

  // The figures take their held elements from no page of this runtime.
  SetHeldGroupSource(nullptr);
  xk_->xk_select(G("伞"));
  ASSERT_TRUE(xk_->xk_move_bind(G("standard,右手,不转,0,0,,,,")).Ok());
  xk_->RenderFrame();
  EXPECT_FALSE(umbrella.AttachedToBone);
  EXPECT_EQ(heldBones(), 0);
}

// --- Decorations ------------------------------------------------------------------------

TEST_F(BindingTest, DecorationsByNameAndTheLightAndDarkDots) {
  xk_->FillColor = 0x00FF00;
  for (const auto& [word, kind] : {std::pair{"光点", 5}, {"暗点", 6}}) {
    ASSERT_TRUE(xk_->xk_d(G(word)).Ok());
    TG* g = xk_->SelectedGroup();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Unit(0)->Shape, kind) << word;
    EXPECT_EQ(g->Unit(0)->Left, kW / 2) << word;
  }
  EXPECT_EQ(platform::GbkToUtf8(xk_->xk_d(G("无此点缀")).ErrorText), "没有这样的点缀 无此点缀");
  // A decoration of the menu by its item's name, centred on the paper.
  const AnsiString name = BuiltinDrawingName(29);
  ASSERT_FALSE(name.empty());
  EXPECT_EQ(TXK::DecorationKind(name), 29);
  ASSERT_TRUE(xk_->Call("xk_d", "\"" + name + "\"").Ok());
  TG* g = xk_->SelectedGroup();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->GName, name);
  EXPECT_EQ(g->Unit(0)->Shape, 29);
  EXPECT_NEAR(g->CenterPoint().x, kW / 2, 1);
  EXPECT_NEAR(g->CenterPoint().y, kH / 2, 1);
}

// --- Reading a picture --------------------------------------------------------------------

TEST_F(BindingTest, APictureIsReadInFittedAndKeptInThePictureStore) {
  testing_support::ScopedHome home;
  ASSERT_TRUE(home.Valid());
  const AnsiString file = platform::ProgramFolderModelPath() + "\\wide.png";
  QImage wide(400, 100, QImage::Format_RGB32);
  wide.fill(qRgb(200, 10, 10));
  ASSERT_TRUE(wide.save(platform::ModelToQPath(file), "PNG"));
  QBuffer store;
  store.open(QIODevice::ReadWrite);
  xk_->ResourceStream = &store;
  EXPECT_EQ(platform::GbkToUtf8(xk_->xk_read_jpg(file + "x").ErrorText), "文件不存在");
  EXPECT_EQ(platform::GbkToUtf8(xk_->Call("xk_read_jpg", "a,b").ErrorText), "函数xk_read_jpg参数不对");
  EXPECT_TRUE(xk_->xk_read_jpg(" ").Ok());
  EXPECT_EQ(Layer().GroupCount, 0);
  ASSERT_TRUE(xk_->Call("xk_read_jpg", "\"" + file + "\"").Ok());
  TG* g = xk_->SelectedGroup();
  ASSERT_NE(g, nullptr);
  // 400 x 100 into the 80 x 60 paper: 80 x 20, in the middle.
  const TRectD b = g->GetBounds();
  EXPECT_EQ(b.left, 0);
  EXPECT_EQ(b.top, 20);
  EXPECT_EQ(b.right, 80);
  EXPECT_EQ(b.bottom, 40);
  EXPECT_EQ(g->Unit(0)->Shape, 3);
  TPngImage kept;
  ASSERT_TRUE(PictureStoreLoadPng(&store, "2023_3_15_0_0_0", kept));
  EXPECT_EQ(kept.Width(), 80);
  EXPECT_EQ(kept.Height(), 20);
  xk_->ResourceStream = nullptr;
}

// --- The video words -----------------------------------------------------------------------

TEST_F(BindingTest, VideoWordsPauseRunOnAndTurnTheVideosOfTheirWindow) {
  TG& main = AddSquare("v1", 0, 0, 10);
  TG& small = AddSquare("v2", 20, 0, 10);
  AddSquare("still", 40, 0, 10);
  main.MP4_file = "a.mp4";
  small.MP4_file = "b.mp4";
  small.VideoInSmallWindow = true;
  struct Case {
    const char* word;
    bool main_paused, small_paused;
    int main_back, small_back;
  } cases[] = {
      {"视频暂停", true, false, 0, 0},      {"视频暂停-小窗", true, true, 0, 0},
      {"视频继续", false, true, 0, 0},      {"视频反向-小窗", false, false, 0, 1},
      {"视频反向", false, false, 1, 1},     {"视频反向", false, false, 0, 1},
      {"背景暂停", false, false, 0, 1},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(xk_->BackgroundVideoCommand(G(c.word)));
    EXPECT_EQ(main.VideoPaused, c.main_paused) << c.word;
    EXPECT_EQ(small.VideoPaused, c.small_paused) << c.word;
    EXPECT_EQ(main.mode_old_ang, c.main_back) << c.word;
    EXPECT_EQ(small.mode_old_ang, c.small_back) << c.word;
  }
  EXPECT_TRUE(xk_->BkPaused);
  EXPECT_EQ(Named("still")->VideoPaused, false);
  // A captioned run carries the words out through the background command.
  xk_->RunWithCaption(G("3,,,视频暂停"), false, true, true);
  EXPECT_TRUE(main.VideoPaused);
}

}  // namespace
}  // namespace hlxk
