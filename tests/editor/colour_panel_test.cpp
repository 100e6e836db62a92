// The colour panel: a picked palette colour goes to the selection's fill or
// border, or without a selection (right button) to the backs of this and
// every later page; the colour-replace tool only keeps the border colour;
// the mixer's channels stop at 0 and 255 with their labels; lighten and
// darken change the selection or only the current page's back; thicker and
// thinner change the pen width.
#include <gtest/gtest.h>

#include "editor/editor_form_fixture.h"
#include "editor/tutorial_services.h"
#include "support/scoped_services.h"
#include "platform/input_events.h"
#include "shapes/colour_math.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using platform::RGB;
using testing_support::EditorFormTest;

// Drives the editor form's palette, mixer and step-button handlers directly, without real mouse or
// timer events, and reads the results from the form's fields, the pages, the shapes and the drawn
// bitmaps. The fixture fixes the palette at one column, so a click at CellY(i) picks cell i and
// CellColour(i) gives the colour to expect. What a click does depends on the tool mode, the button
// and whether a shape is selected, so the tests set these first and also check what has to stay
// unchanged.
class ColourPanelTest : public EditorFormTest {
 protected:
  void SetUp() override {
    EditorFormTest::SetUp();
    // A column of 26 cells of 10 pixels.
    form.Panel4Resize(20, 260);
  }
  // The middle of palette cell i.
  static int CellY(int i) { return i * 10 + 5; }
  // Cell 25 mirrors the current colour and changes with a pick, so tests that need a fixed colour
  // use the cells before it.
  int CellColour(int i) const { return form.ColourPalette[i]; }
};

TEST_F(ColourPanelTest, RightClickWithoutSelectionColoursThisAndLaterPageBacks) {
  PagesUpTo(3);
  form.Doc.CurPage = 1;
  // A shared back that differs from the default white shows that page 0 is left alone rather than
  // reset.
  for (int i = 0; i < 3; ++i) form.Doc.Page(i)->BackColor = RGB(1, 2, 3);
  const int colour = CellColour(9);
  // CellY(9) is 95, which lies in the cell covering 90 to 99.
  form.ColorBoxMouseDown(TMouseButton::kRight, {}, 5, CellY(9));
  EXPECT_EQ(form.Doc.Page(0)->BackColor, RGB(1, 2, 3)) << "earlier pages keep their back";
  EXPECT_EQ(form.Doc.Page(1)->BackColor, colour);
  EXPECT_EQ(form.Doc.Page(2)->BackColor, colour);
  EXPECT_EQ(form.PageBackColour, colour);
  EXPECT_EQ(form.BorderColour, colour);
  EXPECT_EQ(form.CurColour, colour);
  EXPECT_EQ(form.ColourPalette[25], colour) << "the last cell holds the current colour";
}

TEST_F(ColourPanelTest, PickedColourGoesToTheSelectionsFillOrBorder) {
  TG& g = AddRect(10, 10, 50, 50, RGB(255, 0, 0), true);
  // Left click is the fill and right click the border; the two cells differ so that a mix-up of
  // the buttons shows.
  const int fill = CellColour(24), border = CellColour(9);
  form.ColorBoxMouseDown(TMouseButton::kLeft, {}, 5, CellY(24));
  EXPECT_EQ(g.Unit(0)->BrushColor, fill);
  EXPECT_EQ(form.CurColour, fill);
  form.ColorBoxMouseDown(TMouseButton::kRight, {}, 5, CellY(9));
  EXPECT_EQ(g.Unit(0)->PenColor, border);
  EXPECT_EQ(g.Unit(0)->BrushColor, fill);
  EXPECT_EQ(form.Doc.Page(0)->BackColor, kWhite) << "with a selection no page back changes";
  EXPECT_TRUE(form.CurrentPage()->CanUndo());
}

TEST_F(ColourPanelTest, ColourReplaceToolRightClickOnlyKeepsTheBorderColour) {
  TG& g = AddRect(10, 10, 50, 50, RGB(255, 0, 0), true);
  form.ToolMode = kToolColourReplace;
  // The right click must not touch the current colour, so its value is kept for comparison.
  const int before = form.CurColour;
  form.ColorBoxMouseDown(TMouseButton::kRight, {}, 5, CellY(24));
  EXPECT_EQ(form.BorderColour, CellColour(24));
  EXPECT_EQ(form.CurColour, before);
  EXPECT_EQ(form.ToolMode, kToolColourReplace);
  // AddRect gave pen and brush the same red, so this check and the brush check below both compare
  // with it, although the shape is selected.
  EXPECT_EQ(g.Unit(0)->PenColor, RGB(255, 0, 0));
  EXPECT_EQ(form.Doc.Page(0)->BackColor, kWhite);
  // A left click makes the colour current and keeps the tool.
  form.ColorBoxMouseDown(TMouseButton::kLeft, {}, 5, CellY(9));
  EXPECT_EQ(form.CurColour, CellColour(9));
  EXPECT_EQ(form.ToolMode, kToolColourReplace);
  EXPECT_EQ(g.Unit(0)->BrushColor, RGB(255, 0, 0));
}

TEST_F(ColourPanelTest, TheColourReplaceCursorIsABucketOfTheColourOnBlack) {
  form.ToolMode = kToolColourReplace;
  form.ColorBoxMouseDown(TMouseButton::kLeft, {}, 5, CellY(9));
  const QImage cursor = form.ReplaceCursorBmp->Image();
  // The mask drops the alpha byte of the ARGB pixel, leaving 0xRRGGBB.
  const auto at = [&](int x, int y) { return static_cast<int>(cursor.pixel(x, y) & 0xFFFFFF); };
  const int colour = CellColour(9);
  // The palette colour keeps red in its low byte while the image pixel keeps blue there, so the
  // outer bytes change places: RGB(1, 2, 3) is 0x030201 and becomes 0x010203.
  const int rgb = ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
  EXPECT_EQ(at(10, 12), rgb) << "inside the bucket";
  EXPECT_EQ(at(0, 0), 0) << "black, the transparent colour";
  EXPECT_EQ(at(28, 20), 0);
  EXPECT_EQ(at(4, 16), 0x0A0A0A) << "the handle line";
}

TEST_F(ColourPanelTest, DoubleClickClearsTheSelectionsOutlineInOneUndoStep) {
  TG& g = AddRect(10, 10, 50, 50, RGB(255, 0, 0), true);
  g.Unit(0)->select = 1;
  g.Unit(0)->PenWidth = 3;
  form.ColorBoxDblClick();
  // The shape is looked up through the layer again instead of through g, so the check holds even
  // if the undo rebuilds the group.
  EXPECT_EQ(Layer().Group(0)->Unit(0)->PenWidth, 0);
  EXPECT_TRUE(form.Doc.DocModified);
  form.UndoExecute();
  EXPECT_EQ(Layer().Group(0)->Unit(0)->PenWidth, 3);
}

TEST_F(ColourPanelTest, SuckerAndPointEntryOnlyTakeTheCurrentColour) {
  TG& g = AddRect(10, 10, 50, 50, RGB(255, 0, 0), true);
  form.ToolMode = kToolColourSucker;
  // The empty shift state matters: without Ctrl and Shift this one pick also ends the tool.
  form.ColorBoxMouseDown(TMouseButton::kLeft, {}, 5, CellY(24));
  EXPECT_EQ(form.ToolMode, kToolSelect) << "the sucker ends without Ctrl and Shift";
  EXPECT_EQ(form.SuckShownColour, CellColour(24));
  form.ToolMode = kToolPointEntry;
  // Here the right button sets the current colour too, unlike in the colour-replace tool, where it
  // sets only the border colour.
  form.ColorBoxMouseDown(TMouseButton::kRight, {}, 5, CellY(9));
  EXPECT_EQ(form.CurColour, CellColour(9));
  EXPECT_EQ(form.ToolMode, kToolPointEntry);
  EXPECT_EQ(g.Unit(0)->BrushColor, RGB(255, 0, 0));
}

TEST_F(ColourPanelTest, MixerChannelsStopAtTheEndsWithTheirLabels) {
  form.SpeedButton3Click();
  EXPECT_TRUE(form.Mixer.MixerVisible);
  EXPECT_EQ(form.Mixer.MixColour, form.PageBackColour) << "nothing selected: the page back";
  EXPECT_EQ(form.Mixer.MixLabels[0], "已满"_gbk);
  // Red starts one below its top and green one above its bottom, so few ticks reach the ends; blue
  // stays in the middle as the untouched channel.
  form.Mixer.SetMixColour(RGB(254, 1, 100));
  // Bars are numbered from 1 here while MixLabels counts from 0. The left button raises the
  // channel and the right one lowers it.
  form.Mixer.PBBarMouseDown(1, TMouseButton::kLeft);
  EXPECT_TRUE(form.Mixer.Timer_ColorOn);
  form.Mixer.Timer_ColorTimer();
  // The second tick would take red past 255 if the channel did not stop; in a packed colour that
  // would spill into green.
  form.Mixer.Timer_ColorTimer();
  form.Mixer.PBRedMouseUp();
  EXPECT_FALSE(form.Mixer.Timer_ColorOn);
  EXPECT_EQ(platform::GetRValue(form.Mixer.MixColour), 255);
  EXPECT_EQ(form.Mixer.MixLabels[0], "已满"_gbk);
  form.Mixer.PBBarMouseDown(2, TMouseButton::kRight);
  form.Mixer.Timer_ColorTimer();
  form.Mixer.PBRedMouseUp();
  EXPECT_EQ(platform::GetGValue(form.Mixer.MixColour), 0);
  EXPECT_EQ(form.Mixer.MixLabels[1], "已空"_gbk);
  EXPECT_EQ(form.Mixer.MixLabels[2], "100");
  EXPECT_EQ(form.CurColour, form.Mixer.MixColour) << "each step makes the mix current";
  EXPECT_EQ(form.ColourPalette[25], form.Mixer.MixColour);
  form.SpeedButton6Click();
  EXPECT_FALSE(form.Mixer.MixerVisible);
}

TEST_F(ColourPanelTest, MixerBarsFillFromTheBottomToTheirValue) {
  form.Mixer.MixBarWidth = 24;
  form.Mixer.MixBarHeight = 120;
  form.Mixer.SetMixColour(RGB(255, 0, 128));
  // The lambda below dereferences these bitmaps, so the test has to end here if one is null.
  ASSERT_TRUE(form.Mixer.MixBarBmps[0] && form.Mixer.MixBarBmps[1] && form.Mixer.MixBarBmps[2]);
  const auto at = [this](int bar, int y) { return form.Mixer.MixBarBmps[bar]->Canvas->Pixels(12, y); };
  EXPECT_EQ(at(0, 10), RGB(255, 0, 0));
  EXPECT_EQ(at(0, 110), RGB(255, 0, 0));
  EXPECT_NE(at(1, 60), RGB(0, 255, 0));
  // Blue 128 of 255 fills about 60 of the 120 rows, counted from the bottom: row 30 is above the
  // filled part and row 90 inside it.
  EXPECT_NE(at(2, 30), RGB(0, 0, 255)) << "the upper half stays empty";
  EXPECT_EQ(at(2, 90), RGB(0, 0, 255));
}

TEST_F(ColourPanelTest, MixerStartsFromTheCurrentColourWithASelection) {
  AddRect(10, 10, 50, 50, RGB(255, 0, 0), true);
  form.CurColour = RGB(10, 20, 30);
  form.SpeedButton3Click();
  EXPECT_EQ(form.Mixer.MixColour, RGB(10, 20, 30));
  EXPECT_EQ(form.Mixer.MixLabels, (std::array<AnsiString, 3>{"10", "20", "30"}));
  // A press on the mixed colour itself applies it to the selection's fill.
  form.PBColorMouseDown(TMouseButton::kLeft);
  EXPECT_EQ(Layer().Group(0)->Unit(0)->BrushColor, RGB(10, 20, 30));
}

TEST_F(ColourPanelTest, MixerSitsInTheScrollBoxCorner) {
  form.ScrollClientWidth = 700;
  form.ScrollClientHeight = 500;
  form.PageListVisible = true;
  form.PageListWidth = 190;
  const TPoint at = form.MixerPlace(10, 30, 150, 230);
  // The visible page list's width counts as part of the area: 10 + 700 + 190 - 150 - 2 = 748. The
  // height has no such part: 30 + 500 - 230 - 2 = 298.
  EXPECT_EQ(at.x, 10 + 700 + 190 - 150 - 2);
  EXPECT_EQ(at.y, 30 + 500 - 230 - 2);
}

TEST_F(ColourPanelTest, LightenWithoutSelectionChangesOnlyTheCurrentPageBack) {
  PagesUpTo(2);
  // Only the form's PageBackColour is set, not the page's own back. The step starts from the
  // form's value and writes the result to both, 10 a channel: 100 to 110, then two steps down to
  // 90.
  form.PageBackColour = RGB(100, 100, 100);
  form.LightenStep();
  EXPECT_EQ(form.PageBackColour, RGB(110, 110, 110));
  EXPECT_EQ(form.Doc.Page(0)->BackColor, RGB(110, 110, 110));
  EXPECT_EQ(form.Doc.Page(1)->BackColor, kWhite);
  form.DarkenStep();
  form.DarkenStep();
  EXPECT_EQ(form.Doc.Page(0)->BackColor, RGB(90, 90, 90));
}

TEST_F(ColourPanelTest, LightenAndDarkenReachTheSelectionAsEditCommands) {
  TG& g = AddRect(10, 10, 50, 50, RGB(100, 100, 100), true);
  form.LightenStep();
  EXPECT_GT(platform::GetRValue(g.Unit(0)->BrushColor), 100);
  // The colour is copied because the darken step overwrites it in the shape; only the direction of
  // each change is checked, not its size.
  const int lighter = g.Unit(0)->BrushColor;
  form.DarkenStep();
  EXPECT_LT(platform::GetRValue(g.Unit(0)->BrushColor), platform::GetRValue(lighter));
  EXPECT_EQ(form.Doc.Page(0)->BackColor, kWhite);
}

TEST_F(ColourPanelTest, PointEntryLightensTheCurrentColourOnly) {
  TG& g = AddRect(10, 10, 50, 50, RGB(100, 100, 100), true);
  form.ToolMode = kToolPointEntry;
  // One channel sits at 0 and one near 255, so the expected value also covers the ends of the
  // range.
  form.CurColour = RGB(100, 0, 250);
  form.LightenBorderStep();
  EXPECT_EQ(form.CurColour, ColorLighterBy(RGB(100, 0, 250), 2));
  EXPECT_EQ(g.Unit(0)->BrushColor, RGB(100, 100, 100));
}

TEST_F(ColourPanelTest, HeldLightenButtonStepsOnceOnAShortPressAndOnEveryTickWhenHeld) {
  form.PageBackColour = RGB(100, 100, 100);
  // The first argument chooses the direction: false lightens, true darkens.
  form.ColourStepPress(false, TMouseButton::kLeft);
  EXPECT_TRUE(form.ColourSteps.Timer_ColorBOn);
  EXPECT_EQ(form.ColourSteps.Timer_ColorBInterval, 200);
  form.ColourStepRelease();
  EXPECT_FALSE(form.ColourSteps.Timer_ColorBOn);
  EXPECT_EQ(form.PageBackColour, RGB(110, 110, 110)) << "a press without a tick steps once";
  // Held: every tick steps and the release adds none.
  form.ColourStepPress(true, TMouseButton::kLeft);
  // The first tick steps and shortens the interval from 200 to 20. Two ticks take 110 to 90; a
  // further step on release would give 80.
  form.ColourSteps.Timer_ColorBTimer();
  EXPECT_EQ(form.ColourSteps.Timer_ColorBInterval, 20);
  form.ColourSteps.Timer_ColorBTimer();
  form.ColourStepRelease();
  EXPECT_EQ(form.PageBackColour, RGB(90, 90, 90));
}

TEST_F(ColourPanelTest, TheTutorialRecorderCanTakeTheLightenAndDarkenButtons) {
  struct Recorder : TTutorialServices {
    std::vector<AnsiString> taken;
    bool ButtonClick(const AnsiString& button) override {
      taken.push_back(button);
      // Returning true tells the form that the click has been taken, so neither the timer nor the
      // colour step may follow.
      return true;
    }
  } recorder;
  fakes::ScopedTutorials use(recorder);
  form.PageBackColour = RGB(100, 100, 100);
  form.ColourStepPress(false, TMouseButton::kLeft);
  form.ColourStepRelease();
  form.ColourStepPress(true, TMouseButton::kRight);
  form.ColourStepRelease();
  // Each press and release pair is reported once, for the left and the right button alike.
  EXPECT_EQ(recorder.taken, (std::vector<AnsiString>{"SpeedButton9", "SpeedButton10"}));
  EXPECT_FALSE(form.ColourSteps.Timer_ColorBOn);
  EXPECT_EQ(form.PageBackColour, RGB(100, 100, 100));
  EXPECT_FALSE(form.CurrentPage()->CanUndo()) << "no undo step either";
}

TEST_F(ColourPanelTest, ThickerAndThinnerChangeThePenWidth) {
  TG& g = AddRect(10, 10, 50, 50, RGB(100, 100, 100), true);
  g.Unit(0)->PenWidth = 3;
  form.SpeedButton5Click();
  EXPECT_DOUBLE_EQ(g.Unit(0)->PenWidth, 4);
  EXPECT_EQ(form.LineWidth, 1) << "only a selected line or curve sets the new lines' width";
  form.SpeedButton4Click();
  EXPECT_DOUBLE_EQ(g.Unit(0)->PenWidth, 3);
  EXPECT_TRUE(form.CurrentPage()->CanUndo());
  // The kind is changed in place, so the next press finds a selected shape of kind 81 and copies
  // its new width, 3 + 1 = 4, to LineWidth.
  g.Unit(0)->Shape = 81;
  form.SpeedButton5Click();
  EXPECT_EQ(form.SelectedKind, 81);
  EXPECT_EQ(form.LineWidth, 4);
}

TEST_F(ColourPanelTest, PageCommandAnswersWhetherAnyGroupActed) {
  EXPECT_FALSE(form.PageCommand("move_left=1"));
  AddRect(10, 10, 50, 50, RGB(100, 100, 100), true);
  EXPECT_TRUE(form.PageCommand("move_left=1"));
  // With no current page the command has to answer false even though a group is still selected on
  // page 0.
  form.Doc.CurPage = -1;
  EXPECT_FALSE(form.PageCommand("move_left=1"));
}

TEST_F(ColourPanelTest, PaletteColumnShowsTheCellsAndTheCurrentColour) {
  form.SetCurrentColour(RGB(1, 2, 3));
  // Setting the current colour has to redraw this bitmap as well, since its last cell shows that
  // colour.
  const TBitmap& box = *form.ColorBoxBmp;
  EXPECT_EQ(box.Canvas->Pixels(10, CellY(0)), CellColour(0));
  EXPECT_EQ(box.Canvas->Pixels(10, CellY(24)), CellColour(24));
  EXPECT_EQ(box.Canvas->Pixels(10, CellY(25)), RGB(1, 2, 3));
}

}  // namespace
}  // namespace hlxk
