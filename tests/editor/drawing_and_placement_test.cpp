// The drawing tools' arming, brush strokes, lifting and dropping copies,
// the group paste, a pasted picture made the page background, screen grabs
// and the refusal of broken clipboard blocks.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include "editor/decoration_tools.h"
#include "editor/editor_form_fixture.h"
#include "foundation/work_files.h"
#include "shapes/picture_store.h"
#include "shapes/png_image.h"
#include "support/fake_ui_services.h"
#include "support/scoped_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using platform::RGB;
using testing_support::EditorFormTest;

// The window as the model sees it, answering the group paste dialog.
class GroupPasteView : public fakes::FakeMainWindowView {
 public:
  // What the test wants the dialog to return. It replaces the whole request, so nothing the model
  // filled in beforehand survives the call.
  TGroupPasteRequest answer;
  bool confirm = true;
  bool AskGroupPaste(TGroupPasteRequest& request) override {
    request = answer;
    return confirm;
  }
};

class DrawingAndPlacementTest : public EditorFormTest {
 protected:
  // A group can keep its slot with Deleted set or without any live shape, so GroupCount alone
  // would overstate what is on the layer.
  static int LiveGroups(TL& layer) {
    int n = 0;
    for (int i = 0; i < layer.GroupCount; ++i)
      if (!layer.Group(i)->Deleted && layer.Group(i)->LiveUnitCount() > 0) ++n;
    return n;
  }
  // A one-rectangle group's block text of the colour at (l, t) - (r, b).
  AnsiString RectText(double l, double t, double r, double b, int colour) {
    // The block is built on a layer of its own, so the form's page stays untouched.
    // WriteSelectionText writes the selection, hence SelectWhole before it, and the box is brought
    // up to date first.
    TL scratch;
    TG& g = *scratch.Group(scratch.AddGroup(0, 0));
    TU& u = testing_groups::AddRect(g, l, t, r, b);
    u.BrushColor = u.PenColor = colour;
    g.UpdateBox();
    g.SelectWhole();
    return scratch.WriteSelectionText();
  }
  // Declared before useUi, which is initialised from it. Members are built in this order and
  // destroyed in reverse, so the fake outlives its registration.
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
};

// --- Arming -----------------------------------------------------------------------------------------

TEST_F(DrawingAndPlacementTest, EveryDecorationItemArmsItsStampAndTheSeparableOnesSaySo) {
  const auto items = DecorationItems();
  ASSERT_EQ(items.size(), 72u) << "the decoration menu's stamps";
  for (const TDecorationItem& item : items) {
    // Every round starts from cleared state, so a flag left by the previous stamp cannot satisfy
    // the checks. DecorationSeparable needs this most, because arming sets it but does not clear
    // it.
    form.DrawArmed = false;
    form.DecorationSeparable = false;
    form.ToolMode = kToolSelect;
    form.ArmDecoration(item.toolMode);
    EXPECT_TRUE(form.DrawArmed) << item.name;
    EXPECT_EQ(form.ToolMode, kToolDraw) << item.name;
    EXPECT_EQ(form.ArmedShapeKind(), item.toolMode) << item.name;
    EXPECT_EQ(form.DecorationSeparable, item.separable) << item.name;
  }
  // The separable switch is never cleared by arming.
  form.DecorationSeparable = true;
  form.ArmDecoration(9);
  EXPECT_TRUE(form.DecorationSeparable);
}

TEST_F(DrawingAndPlacementTest, TheSelfDrawnStampNeedsOneDecoratableGroup) {
  form.Z_DotDrawClick();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "没有选择点缀元素,或元素不可点缀"_gbk);
  EXPECT_FALSE(form.DrawArmed);
  // The last argument selects the rectangle, which gives the command its one usable group. The
  // message count then has to stay at 1.
  AddRect(0, 0, 40, 40, RGB(1, 0, 0), true);
  form.Z_DotDrawClick();
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_TRUE(form.DrawArmed);
  EXPECT_EQ(form.ToolMode, kToolDraw);
  EXPECT_EQ(form.ArmedShapeKind(), 1010);
  EXPECT_FALSE(form.DecorationText.empty());
}

TEST_F(DrawingAndPlacementTest, SprayBrushSuckerRubberAndGridSwitches) {
  // Starts with a stamp armed, so the first press of the spray button is spent on putting the
  // stamp away and the second one switches the spray on.
  form.ArmDecoration(32);
  form.SpeedButton52Click();
  EXPECT_FALSE(form.DrawArmed) << "the leaf is disarmed, the spray not armed";
  EXPECT_EQ(form.ToolMode, kToolSelect);
  form.SpeedButton52Click();
  EXPECT_EQ(form.ToolMode, kToolSpray);

  form.SpeedButton50Click();
  EXPECT_EQ(form.ToolMode, kToolPointEntry);
  form.SpeedButton50Click();
  EXPECT_EQ(form.ToolMode, kToolSelect);

  form.SB_SuckClick();
  EXPECT_EQ(form.ToolMode, kToolColourSucker);
  form.SB_SuckClick();
  EXPECT_EQ(form.ToolMode, kToolSelect);
  form.SB_RubberClick();
  EXPECT_EQ(form.ToolMode, kToolRubber);
  form.SB_RubberClick();
  EXPECT_EQ(form.ToolMode, kToolSelect);
  // Each comparison adds 0 or 1. The sucker hint says Ctrl or Shift allows picking several
  // colours, the rubber hint that left rubs out everything and right keeps a little. Both tools
  // were switched on and off once, so a count of 1 shows that switching off is silent.
  int sucker = 0, rubber = 0;
  for (const AnsiString& m : view.floatMessages) {
    sucker += m == "按住Ctrl或Shift键可多次吸色"_gbk;
    rubber += m == "左键全擦，右键保留一点擦除其余"_gbk;
  }
  EXPECT_EQ(sucker, 1) << "only when it switches on";
  EXPECT_EQ(rubber, 1);

  // The hint says that the right button sets the grid's width and height. Three left presses must
  // yield it twice, so it stops appearing after a while.
  for (int i = 0; i < 3; ++i) form.SB_GridMouseDown(TMouseButton::kLeft);
  EXPECT_TRUE(form.GridShown);
  int grid = 0;
  for (const AnsiString& m : view.floatMessages) grid += m == "按右键设置宽度和高度"_gbk;
  EXPECT_EQ(grid, 2) << "the hint the first two times";

  form.SpeedButton7Click();
  EXPECT_EQ(form.ToolMode, kToolDraw);
  EXPECT_EQ(form.ArmedShapeKind(), 16);
  form.SpeedButton8Click();
  EXPECT_EQ(form.ToolMode, kToolDraw);
  EXPECT_EQ(form.ArmedShapeKind(), 15);
  EXPECT_TRUE(form.DrawArmed);
}

// --- Brush strokes ----------------------------------------------------------------------------------

TEST_F(DrawingAndPlacementTest, StrokeSidePointsLieAcrossTheLineFromThePreviousPoint) {
  // A width of 10 puts the side points 5 away from the centre. The step from 100,100 to 110,100 is
  // horizontal, so its sides are at y 95 and 105; the step down to 110,120 is vertical, so its
  // sides are at x 105 and 115. The first point has no step before it and stores its centre alone.
  form.DotWidth = 10;
  form.AddStrokePoint(100, 100);
  form.AddStrokePoint(110, 100);
  form.AddStrokePoint(110, 120);
  ASSERT_EQ(form.StrokePoints.Count(), 3);
  EXPECT_EQ(form.StrokePoints[0], "100,100");
  // Across the horizontal step, and the smaller x first across the vertical.
  const AnsiString second = form.StrokePoints[1];
  // Either order of the two sides is accepted for a horizontal step, where both share the same x.
  EXPECT_TRUE(second == "110,95;110,100;110,105" || second == "110,105;110,100;110,95") << second;
  EXPECT_EQ(form.StrokePoints[2], "105,120;110,120;115,120");

  // Tapered: the first point, the left of entry 1, the last centre, the
  // right of entry 1.
  form.StrokeMode = false;
  // Points 1 and 3 of the outline are the two sides of entry 1, whose order is left open above, so
  // the checks cover just the start and the far end.
  const std::vector<TPoint> tapered = form.StrokeOutline();
  ASSERT_EQ(tapered.size(), 4u);
  EXPECT_EQ(tapered[0], (TPoint{100, 100}));
  EXPECT_EQ(tapered[2], (TPoint{110, 120}));
  form.StrokeMode = true;
  // With StrokeMode on, the side points are ignored and the outline is the three centres.
  EXPECT_EQ(form.StrokeOutline(),
            (std::vector<TPoint>{{100, 100}, {110, 100}, {110, 120}}));

  // StrokeMode is still on here. Finishing turns the points into one group and empties the list,
  // so the next stroke does not continue this one.
  form.FinishStroke({});
  ASSERT_EQ(LiveGroups(Layer()), 1);
  const TU& u = *Layer().Group(0)->Unit(0);
  EXPECT_EQ(u.Ustyle, 1);
  EXPECT_EQ(u.PenWidth, 0) << "no edge smoothing";
  EXPECT_EQ(form.StrokePoints.Count(), 0);
}

// A single point gives no step and therefore no outline, so finishing must not leave an empty
// group behind.
TEST_F(DrawingAndPlacementTest, AOneEntryStrokeMakesNothing) {
  form.AddStrokePoint(100, 100);
  form.FinishStroke({});
  EXPECT_EQ(LiveGroups(Layer()), 0);
}

// --- Lift and drop ------------------------------------------------------------------------------------

TEST_F(DrawingAndPlacementTest, ALiftedElementDropsAsAnExactCopyAtEveryLeftClick) {
  AddRect(0, 0, 40, 20, RGB(1, 0, 0), true);
  form.Y_GetClick();
  EXPECT_EQ(form.ToolMode, kToolDropHeld);
  EXPECT_EQ(form.HeldCentreX, 20);
  EXPECT_EQ(form.HeldCentreY, 10);
  // The held centre lands on the click: 300 - 20 and 200 - 10 give the corner 280,190, and the
  // size of 40 by 20 gives 320,210. Group 0 is still the original, so this copy is group 1.
  form.DropHeld({}, 300, 200);
  form.DropHeld({}, 100, 100);
  ASSERT_EQ(LiveGroups(Layer()), 3);
  const TRectD b = Layer().Group(1)->GetBounds();
  EXPECT_EQ(b, (TRectD{280, 190, 320, 210}));
  EXPECT_EQ(form.DropCount, 2);
  EXPECT_EQ(form.ToolMode, kToolDropHeld) << "the mode goes on";

  // Emptying the hand directly shows that the mode is left at the next click, not at the moment
  // the material goes.
  form.HeldMaterial.clear();
  form.DropHeld({}, 10, 10);
  EXPECT_EQ(form.ToolMode, kToolSelect) << "an empty hand ends the mode";
  EXPECT_EQ(LiveGroups(Layer()), 3);
}

TEST_F(DrawingAndPlacementTest, TheStripeTexturesDropAtTheCursor) {
  form.L11Click();
  EXPECT_EQ(form.ToolMode, kToolDropHeld);
  form.DropHeld({}, 100, 100);
  ASSERT_EQ(LiveGroups(Layer()), 1);
  const TU& u = *Layer().Group(0)->Unit(0);
  EXPECT_EQ(u.light, 151);
  // The box is 52 by 48 and starts 28 left of the click and 24 above it. Its middle is therefore
  // 98,100, so the point held at the cursor is not exactly the middle of the box.
  EXPECT_EQ(Layer().Group(0)->GetBounds(), (TRectD{72, 76, 124, 124}));
  form.D12Click();
  form.DropHeld({}, 200, 200);
  EXPECT_EQ(Layer().Group(1)->Unit(0)->light, 152);
}

TEST_F(DrawingAndPlacementTest, AListInTheHandFillsPagesFromTheCurrentOneAndWraps) {
  // Page numbers count from 0. With 6 pages and page 4 current, three texts need pages 4, 5 and 6,
  // so one page is added. With 5 pages and page 1 current, two texts are repeated over pages 1 to
  // 4 and none is added.
  const struct {
    int pages, current, texts, pages_after;
    std::vector<int> text_on_page;  // from the current page to the end
  } cases[] = {
      {6, 4, 3, 7, {0, 1, 2}},
      {5, 1, 2, 5, {0, 1, 0, 1}},
  };
  for (const auto& c : cases) {
    TForm1 f;
    f.FormCreate(settings);
    while (f.Doc.PageCount < c.pages) f.Doc.AppendPage(true);
    f.Doc.CurPage = c.current;
    // The single held text is empty while the list is filled. A filled list must count as
    // something in the hand, otherwise the drop would just end the mode.
    f.HeldMaterial.clear();
    // The colour k + 1 marks which text landed on which page, and the check below adds the same 1.
    for (int k = 0; k < c.texts; ++k) f.HeldMaterialList.Add(RectText(0, 0, 10, 10, k + 1));
    f.DropHeld({}, 50, 50);
    ASSERT_EQ(f.Doc.PageCount, c.pages_after) << c.pages;
    for (size_t i = 0; i < c.text_on_page.size(); ++i) {
      TP& page = *f.Doc.Page(c.current + static_cast<int>(i));
      TL& top = *page.Layer(page.LayerCount - 1);
      ASSERT_EQ(LiveGroups(top), 1) << c.pages << " page " << i;
      EXPECT_EQ(top.Group(0)->Unit(0)->BrushColor, c.text_on_page[i] + 1) << c.pages << " page " << i;
    }
  }
}

// The pitch is the held size plus 10. For 40 by 40 that is 50, giving 4 columns and 4 rows in 200
// by 200. At a width of 100 the pitch is 110, and 200 / 110 is 1.8, yet two columns are expected,
// so a column that fits in part still counts.
TEST_F(DrawingAndPlacementTest, AnAreaFillUsesThePitchOfTheHeldSizeAndAnEllipseUnlessRightDragged) {
  const struct {
    int width;
    bool whole;
    int copies;
  } cases[] = {
      {40, true, 4 * 4},   // pitch 50 over 200 x 200
      {40, false, 13},     // three corner cells lie outside the inscribed ellipse
      {100, true, 2 * 4},  // pitch 110 across
  };
  for (const auto& c : cases) {
    TForm1 f;
    f.FormCreate(settings);
    f.HoldMaterial(RectText(0, 0, c.width, 40, 1));
    f.StampRect = {0, 0, 200, 200};
    f.StampIsRect = c.whole ? 1 : 0;
    f.FillAreaWithHeld();
    EXPECT_EQ(LiveGroups(*f.CurrentPage()->Current()), c.copies) << c.width << " " << c.whole;
  }
}

// --- Paste ---------------------------------------------------------------------------------------------

TEST_F(DrawingAndPlacementTest, ABrokenOrOversizedClipboardBlockIsRefusedWithAMessage) {
  // The blocks break in three ways: a group and shape that are never closed, a shape outside any
  // group, and a group opened inside another with one end for both. Each must be refused whole,
  // with nothing placed from its readable part.
  for (const char* text : {"G\r\nU=1\r\nShape=0\r\n", "U=1\r\nUEnd\r\n", "G\r\nG\r\nGEnd\r\n"}) {
    SetClipboardText(text);
    view.floatMessages.clear();
    form.Clip_PasteClick();
    EXPECT_EQ(LiveGroups(Layer()), 0) << text;
    ASSERT_EQ(view.floatMessages.size(), 1u) << text;
    EXPECT_EQ(view.floatMessages[0], "粘贴的元素数据不完整，没有粘贴"_gbk);
  }
}

TEST_F(DrawingAndPlacementTest, AGroupPasteLaysCopiesOutByTheFirstCopysSize) {
  GroupPasteView grid;
  form.SetView(&grid);
  const AnsiString text = RectText(0, 0, 30, 20, 1);
  SetClipboardText(text);
  // The numbers arrive as typed text. A copy is 30 by 20, so the gaps of 10 and 5 make steps of 40
  // across and 25 down, and the groups are expected in the layer row by row.
  grid.answer.columns = "3";
  grid.answer.rows = "2";
  grid.answer.columnGap = "10";
  grid.answer.rowGap = "5";
  form.SB_GroupClick();
  ASSERT_EQ(LiveGroups(Layer()), 6);
  std::vector<std::pair<double, double>> corners;
  for (int i = 0; i < Layer().GroupCount; ++i) {
    const TRectD b = Layer().Group(i)->GetBounds();
    corners.push_back({b.left, b.top});
  }
  const std::vector<std::pair<double, double>> expected = {{0, 0},  {40, 0},  {80, 0},
                                                           {0, 25}, {40, 25}, {80, 25}};
  EXPECT_EQ(corners, expected);

  // Staggered columns sit half a cell lower.
  TForm1 f;
  // A second form gives an empty page, while the clipboard and the 3 by 2 answer carry over. It is
  // declared after grid and so is destroyed before the view it points to.
  f.FormCreate(settings);
  f.SetView(&grid);
  grid.answer.staggerColumns = true;
  f.SB_GroupClick();
  // Group 1 is the second column of the first row. Its shift of 10 is half the copy's height of
  // 20, not half of the step of 25, and the third column is back at 0.
  EXPECT_EQ(f.CurrentPage()->Current()->Group(1)->GetBounds().top, 10);
  EXPECT_EQ(f.CurrentPage()->Current()->Group(2)->GetBounds().top, 0);
  // The form belongs to the fixture and outlives the local grid, so it gets the fixture's view
  // back before grid goes.
  form.SetView(&view);
}

TEST_F(DrawingAndPlacementTest, APastedPictureMadeTheBackgroundIsKeptInTheSideFileAndUndoable) {
  QImage picture(200, 100, QImage::Format_RGB32);
  picture.fill(QColor(10, 200, 30));
  QGuiApplication::clipboard()->setImage(picture);
  form.Clip_PasteClick();
  ASSERT_EQ(LiveGroups(Layer()), 1);
  EXPECT_TRUE(form.AsBackShown);
  form.SB_As_BackClick();
  EXPECT_FALSE(form.AsBackShown);
  EXPECT_EQ(LiveGroups(Layer()), 0) << "no picture element is left";
  TP& page = *form.CurrentPage();
  // Bk_File just marks the kind of background. The picture itself lies in the side stream and is
  // found through Bk_data, which is why the load below takes both.
  EXPECT_EQ(page.Bk_File, "Bmp");
  ASSERT_FALSE(page.Bk_data.empty());
  TPngImage stored;
  ASSERT_TRUE(PictureStoreLoadPng(form.Doc.SideStream(), page.Bk_data, stored));
  // The stored width is compared with the paper, not with the 200 pixels of the clipboard picture,
  // so the picture is resized when it becomes the background.
  EXPECT_EQ(stored.Image().width(), form.PaperWidth);
  form.UndoExecute();
  EXPECT_EQ(LiveGroups(Layer()), 1) << "undo brings the element back";
}

// The grab window's answer: a rectangle and a colour, or cancelled.
class TGrabAnswer : public TMediaServices {
 public:
  bool Accept = true;
  // A cancelled grab returns false and leaves both outputs as they were; an accepted one reports a
  // 40 by 30 rectangle and a colour. The element command and the colour command share this answer.
  bool ScreenCut(int, const TBitmap&, TRect& chosen, int& colour) override {
    if (!Accept) return false;
    chosen = {10, 10, 50, 40};
    colour = static_cast<int>(RGB(9, 8, 7));
    return true;
  }
};

TEST_F(DrawingAndPlacementTest, AScreenGrabBecomesAPictureElementOrTheCurrentColour) {
  TGrabAnswer answer;
  fakes::ScopedMedia useMedia{answer};
  answer.Accept = false;
  // A known colour unlike the grab's 9, 8, 7, so a cancelled grab that still wrote the colour
  // would show up.
  form.CurColour = RGB(1, 2, 3);
  form.S3Click();
  form.B3Click();
  EXPECT_EQ(LiveGroups(Layer()), 0) << "a cancelled grab places nothing";
  EXPECT_EQ(form.CurColour, RGB(1, 2, 3));

  answer.Accept = true;
  form.S3Click();
  ASSERT_EQ(LiveGroups(Layer()), 1);
  EXPECT_EQ(Layer().Group(0)->Unit(0)->Shape, 3);
  form.B3Click();
  EXPECT_EQ(form.CurColour, RGB(9, 8, 7));
  EXPECT_EQ(form.CellHint.Blink, 1) << "the current-colour cell flashes";
  EXPECT_TRUE(form.CellHint.Timer.Enabled);
}

}  // namespace
}  // namespace hlxk
