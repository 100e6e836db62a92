// The canvas mouse tools without a window: drag-to-create sizes, point
// entry and its closing rule, the hand-off to waiting and running programs,
// the rubber, the sucker, the zoom, moving the page with the middle button,
// selecting and moving elements.
#include <gtest/gtest.h>

#include <memory>

#include "document/layer.h"
#include "document/page.h"
#include "editor/main_window_model.h"
#include "editor/program_entry.h"
#include "editor/scoped_data_folder.h"
#include "editor/settings_file.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/input_events.h"
#include "shapes/colour_math.h"
#include "shapes/link_line.h"
#include "shapes/shape.h"
#include "support/fake_main_window_view.h"
#include "support/scoped_services.h"
#include "textlang/text_program_events.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using platform::RGB;

// Drives the main form's model with made-up mouse presses, moves and releases, then checks the
// current layer, the tool mode and the undo history. The fixture builds a form over a scoped data
// folder and a fake window, and its helpers turn coordinates into event sequences. A test arms a
// tool, through a button handler or by setting ToolMode, sends events in paper pixels and reads
// back the form, the layer and the fake window's counters. Order matters: the paper is rendered
// before a colour is picked from it, and an installed text program or face command handler is
// taken out again by the test that set it.
constexpr TMouseButton kLeft = TMouseButton::kLeft;
constexpr TMouseButton kRight = TMouseButton::kRight;
constexpr TMouseButton kMiddle = TMouseButton::kMiddle;

// Moves carry no button argument, so the pressed button has to travel in the shift state.
// Held(kRight) sets right, leaves left and middle false and doesn't touch the keyboard flags.
TShiftState Held(TMouseButton b) {
  TShiftState s;
  s.left = b == kLeft;
  s.right = b == kRight;
  s.middle = b == kMiddle;
  return s;
}

// GoogleTest makes a new fixture object for each test, so the elements, tool mode and undo steps
// of one test aren't there in the next. Members are destroyed in reverse order of declaration,
// which puts the form before the view it points to.
class CanvasToolsTest : public fakes::SwitchesReset {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.Valid());
    // The session is started before the form exists, and FormCreate gets the same settings object.
    // The view is attached after FormCreate, so nothing FormCreate does can reach its counters.
    StartEditorSession(settings);
    form = std::make_unique<TForm1>();
    form->FormCreate(settings);
    form->SetView(&view);
  }
  // The form is destroyed here, while the view, the settings and the data folder still exist.
  void TearDown() override { form.reset(); }

  TL& Layer() { return *form->CurrentPage()->Current(); }
  // Groups marked Deleted can still sit within GroupCount, so they are skipped; GroupCount itself
  // would then be too high.
  int LiveGroups() {
    int n = 0;
    for (int i = 0; i < Layer().GroupCount; ++i)
      if (!Layer().Group(i)->Deleted) ++n;
    return n;
  }
  // Returns the first unit of the group with the highest index, without looking at Deleted. The
  // layer must hold a group, or the index becomes -1, so check LiveGroups or draw something first.
  TU& LastShape() {
    TG& g = *Layer().Group(Layer().GroupCount - 1);
    return *g.Unit(0);
  }
  // A press, moves in steps of 5 pixels and a release.
  void Drag(int x1, int y1, int x2, int y2, TMouseButton b = kLeft, TShiftState keys = {}) {
    // The press and the release name their button as an argument, so their state holds just the
    // keys. The moves get the button through Held, with Ctrl and Shift copied over.
    TShiftState s = keys;
    form->PaperMouseDown(b, s, x1, y1);
    TShiftState h = Held(b);
    h.ctrl = keys.ctrl;
    h.shift = keys.shift;
    const int steps = 5;
    // The path is cut into five equal moves, whatever its length, and the last one is on the
    // release point: from 100 to 200 they fall on 120, 140, 160, 180 and 200. Multiplying before
    // dividing keeps the integer rounding from adding up.
    for (int i = 1; i <= steps; ++i)
      form->PaperMouseMove(h, x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps);
    form->PaperMouseUp(b, s, x2, y2);
  }
  // Sends no move at all, so a test that depends on the hover state has to call Hover first.
  void Click(int x, int y, TMouseButton b = kLeft) {
    form->PaperMouseDown(b, {}, x, y);
    form->PaperMouseUp(b, {}, x, y);
  }
  void Hover(int x, int y) { form->PaperMouseMove({}, x, y); }

  testing_support::ScopedDataFolder folder;
  TMainSettings settings;
  fakes::FakeMainWindowView view;  // the window as the model sees it
  std::unique_ptr<TForm1> form;
};

// --- Drag-to-create --------------------------------------------------------------------------

struct DragCase {
  const char* what;
  int x1, y1, x2, y2;
  // True when the dragged width and height are expected, false for the kind's default size.
  bool sized;
};

class DragToCreateTest : public CanvasToolsTest,
                         public ::testing::WithParamInterface<DragCase> {};

// Both distances have to exceed 20. One side that is too short is enough to make width and height
// fall back to the default together.
TEST_P(DragToCreateTest, OnlyADragOfMoreThan20RightAndDownGivesTheDraggedSize) {
  const DragCase& c = GetParam();
  form->SpeedButton15Click();  // circle
  ASSERT_TRUE(form->DrawArmed);
  ASSERT_EQ(form->ToolMode, kToolDraw);
  ASSERT_EQ(form->ArmedShapeKind(), 2);
  Drag(c.x1, c.y1, c.x2, c.y2);
  ASSERT_EQ(LiveGroups(), 1) << c.what;
  TU& u = LastShape();
  EXPECT_EQ(u.Shape, 2);
  // The press point becomes the left and top even when the drag goes up and left: the case from
  // 300,300 to 200,200 expects 300,300.
  EXPECT_EQ(u.LeftInt(), c.x1) << c.what;
  EXPECT_EQ(u.TopInt(), c.y1) << c.what;
  if (c.sized) {
    EXPECT_EQ(u.Width, c.x2 - c.x1) << c.what;
    EXPECT_EQ(u.Height, c.y2 - c.y1) << c.what;
  } else {
    // The kind's default size, whatever the drag.
    TL fresh;
    // A width and height of 0 make a separate, empty layer use the default size, so the test
    // needn't repeat those numbers.
    fresh.AddShape(c.x1, c.y1, 0, 0, 2, 0, {}, {}, 0, 0, false, false);
    EXPECT_EQ(u.Width, fresh.Group(0)->Unit(0)->Width) << c.what;
    EXPECT_EQ(u.Height, fresh.Group(0)->Unit(0)->Height) << c.what;
  }
  // One element disarms the tool.
  EXPECT_FALSE(form->DrawArmed);
  EXPECT_EQ(form->ToolMode, kToolSelect);
  EXPECT_TRUE(form->Doc.DocModified);
}

// The limit is tried on one axis at a time: 121 - 100 = 21 passes on both, while 120 - 100 = 20
// fails although the other side is 100.
INSTANTIATE_TEST_SUITE_P(
    Sizes, DragToCreateTest,
    ::testing::Values(DragCase{"right and down", 100, 100, 250, 180, true},
                      DragCase{"exactly 21", 100, 100, 121, 121, true},
                      DragCase{"exactly 20 right", 100, 100, 120, 200, false},
                      DragCase{"exactly 20 down", 100, 100, 200, 120, false},
                      DragCase{"up and left", 300, 300, 200, 200, false},
                      DragCase{"a click", 50, 60, 50, 60, false}));

TEST_F(CanvasToolsTest, EachElementOfADragPushesOneLayerUndoStep) {
  form->SpeedButton15Click();
  Drag(100, 100, 200, 200);
  ASSERT_EQ(LiveGroups(), 1);
  EXPECT_TRUE(form->CurrentPage()->CanUndo());
  // A single Undo has to take the whole element away, although its drag consisted of a press, five
  // moves and a release.
  EXPECT_TRUE(form->CurrentPage()->Undo());
  EXPECT_EQ(LiveGroups(), 0);
}

TEST_F(CanvasToolsTest, ARightDragOfADecorationWithoutSeparationMakesNothing) {
  form->ArmTool(23);  // a decoration kind
  // SeparateOnRelease isn't set, so the right release has nothing to make for this kind. It still
  // disarms the tool, which would otherwise stay in drawing mode.
  Drag(100, 100, 200, 200, kRight);
  EXPECT_EQ(LiveGroups(), 0);
  EXPECT_FALSE(form->DrawArmed);
  EXPECT_EQ(form->ToolMode, kToolSelect);
}

TEST_F(CanvasToolsTest, ARightDragWithSeparationMakesTheElementAsPlainOutlines) {
  form->ArmTool(404);  // a stamp decoration
  form->SeparateOnRelease = true;
  Drag(100, 100, 200, 200, kRight);
  // A stamp may break up into several outlines, so the count is left open upwards.
  EXPECT_GE(LiveGroups(), 1);
  // The request holds for one release; if it stayed set, the next right drag would separate its
  // element too.
  EXPECT_FALSE(form->SeparateOnRelease);
  EXPECT_FALSE(form->DrawArmed);
  EXPECT_EQ(form->ToolMode, kToolSelect);
  EXPECT_TRUE(form->CurrentPage()->CanUndo());
}

TEST_F(CanvasToolsTest, LightAndDarkDotsTakeThePaperColourAtTheRelease) {
  const int ground = RGB(100, 50, 20);
  form->CurrentPage()->BackColor = ground;
  // BackColor reaches the paper picture through RenderPage, and the ASSERT confirms that the
  // ground is there before the dots take their colour from it.
  form->RenderPage();
  ASSERT_EQ(form->PaperPixel(150, 150), ground);
  form->SpeedButton23Click();  // light dot
  Drag(100, 100, 150, 150);
  EXPECT_EQ(form->PickedPixel, ground);
  EXPECT_EQ(LastShape().BrushColor, LightenColor(ground, 60));
  EXPECT_EQ(form->CurColour, LightenColor(ground, 60));
  form->SpeedButton24Click();  // dark dot
  // Released well away from the first dot, so the pixel picked is the ground again and not the
  // lightened colour.
  Drag(300, 300, 350, 350);
  EXPECT_EQ(LastShape().BrushColor, DarkenColor(ground, 60));
  EXPECT_EQ(form->CurColour, DarkenColor(ground, 60));
}

TEST_F(CanvasToolsTest, ATracingLayerRefusesNewElementsAndDisarms) {
  Layer().bl_backbmp = true;
  form->SpeedButton15Click();
  Drag(100, 100, 200, 200);
  // The whole list is compared, so one refused drag has to give this message exactly once.
  EXPECT_EQ(view.footMessages, std::vector<AnsiString>{"描摹图层，不能添加"_gbk});
  EXPECT_FALSE(form->DrawArmed);
  EXPECT_EQ(LiveGroups(), 0);
}

// --- Point entry ---------------------------------------------------------------------------------

TEST_F(CanvasToolsTest, ALineClosesNearItsFirstPointAndRepeatsIt) {
  form->SpeedButton1Click();  // straight line
  Click(10, 10);
  EXPECT_EQ(form->ToolMode, kToolPointEntry);
  Click(100, 10);
  Click(100, 100);
  // Each click added one point, and none of the later ones was near enough to the first to close
  // the line.
  ASSERT_EQ(form->ToolPoints.Count(), 3);
  Click(15, 15);  // within 5 pixels (inclusive)
  ASSERT_EQ(LiveGroups(), 1);
  TU& u = LastShape();
  EXPECT_EQ(u.Shape, 81);
  // These are the three clicked points and the repeated first one; the closing click's own
  // position, 15,15, isn't stored.
  ASSERT_EQ(u.Po.size(), 4u);
  // Po holds points relative to the shape's left and top, so the origin is added to get paper
  // pixels back.
  EXPECT_EQ(u.LeftInt() + static_cast<int>(u.Po[3].x), 10);
  EXPECT_EQ(u.TopInt() + static_cast<int>(u.Po[3].y), 10);
  EXPECT_EQ(form->ToolMode, kToolSelect);
  EXPECT_FALSE(form->DrawArmed);
  EXPECT_EQ(form->ToolPoints.Count(), 0);
}

TEST_F(CanvasToolsTest, AnAreaClosesWithoutRepeatingItsFirstPoint) {
  form->SpeedButton13Click();  // flat area
  Click(10, 10);
  Click(100, 10);
  Click(100, 100);
  // This press is 2 pixels off the first point on both axes, so it closes the area and isn't added
  // as a fourth point.
  Click(8, 12);
  ASSERT_EQ(LiveGroups(), 1);
  EXPECT_EQ(LastShape().Shape, 0);
  EXPECT_EQ(LastShape().Po.size(), 3u);
  EXPECT_EQ(LastShape().BrushColor, form->CurColour);
}

TEST_F(CanvasToolsTest, PressesFartherThan5PixelsOrWithTwoPointsAddPoints) {
  form->SpeedButton13Click();
  Click(10, 10);
  Click(12, 12);  // near the first, but only one point before it: no close
  EXPECT_EQ(form->ToolPoints.Count(), 2);
  Click(100, 100);
  Click(16, 10);  // 6 pixels off
  // There were enough points to close, so it was the distance that kept the last press from
  // closing: 16 - 10 = 6 is over the limit of 5.
  EXPECT_EQ(form->ToolPoints.Count(), 4);
  EXPECT_EQ(LiveGroups(), 0);
  EXPECT_EQ(form->ToolMode, kToolPointEntry);
}

TEST_F(CanvasToolsTest, ARightPressFinishesThePointsOrDrawsOneDefaultElement) {
  form->SpeedButton1Click();
  Click(10, 10);
  Click(100, 50);
  // The right press ends the line with the points already clicked. Its own position, 200,200,
  // doesn't become a third point.
  form->PaperMouseDown(kRight, {}, 200, 200);
  form->PaperMouseUp(kRight, {}, 200, 200);
  ASSERT_EQ(LiveGroups(), 1);
  EXPECT_EQ(LastShape().Shape, 81);
  EXPECT_EQ(LastShape().Po.size(), 2u);
  EXPECT_EQ(form->ToolMode, kToolSelect);

  // Fewer than two points: the kept kind's default element at the point.
  form->SpeedButton1Click();
  Click(300, 300);
  form->PaperMouseDown(kRight, {}, 300, 300);
  form->PaperMouseUp(kRight, {}, 300, 300);
  EXPECT_EQ(LiveGroups(), 2);
  EXPECT_EQ(LastShape().Shape, 81);
  EXPECT_EQ(form->ToolMode, kToolSelect);
}

// A drag with the straight line, in any direction, is the line from the
// press to the release (one undo step); the rubber line follows the pointer,
// no dragged rectangle.  A drag after clicked points adds one corner.
TEST_F(CanvasToolsTest, AStraightLineDragDrawsTheLineFromPressToRelease) {
  // The second drag goes up and left and the third is level. Both would fail the rule of more than
  // 20 right and down that gives other kinds their dragged size.
  const struct {
    int x1, y1, x2, y2;
  } drags[] = {{100, 100, 300, 200}, {300, 200, 120, 60}, {50, 300, 400, 300}};
  for (const auto& d : drags) {
    SCOPED_TRACE(IntToText(d.x1) + "," + IntToText(d.y1) + " -> " + IntToText(d.x2) + "," + IntToText(d.y2));
    const int before = LiveGroups();
    form->SpeedButton1Click();
    form->PaperMouseDown(kLeft, {}, d.x1, d.y1);
    form->PaperMouseMove(Held(kLeft), (d.x1 + d.x2) / 2, (d.y1 + d.y2) / 2);
    EXPECT_FALSE(form->DragRectShown);
    EXPECT_EQ(form->PointerX, (d.x1 + d.x2) / 2);
    form->PaperMouseUp(kLeft, {}, d.x2, d.y2);
    ASSERT_EQ(LiveGroups(), before + 1);
    TU& u = LastShape();
    EXPECT_EQ(u.Shape, 81);
    ASSERT_EQ(u.Po.size(), 2u);
    // Po[0] is the press and Po[1] the release, so the line keeps its direction: for 300,200 to
    // 120,60 the first point is the right-hand one.
    EXPECT_EQ(u.LeftInt() + static_cast<int>(u.Po[0].x), d.x1);
    EXPECT_EQ(u.TopInt() + static_cast<int>(u.Po[0].y), d.y1);
    EXPECT_EQ(u.LeftInt() + static_cast<int>(u.Po[1].x), d.x2);
    EXPECT_EQ(u.TopInt() + static_cast<int>(u.Po[1].y), d.y2);
    EXPECT_EQ(form->ToolMode, kToolSelect);
    EXPECT_FALSE(form->DrawArmed);
  }
  // Three lines were drawn, so one step back leaves two.
  ASSERT_TRUE(form->CurrentPage()->Undo());
  EXPECT_EQ(LiveGroups(), 2);

  form->SpeedButton1Click();
  Click(10, 10);
  Click(100, 10);
  // The press gives the third point and the release the fourth, and point entry stays open for
  // more.
  Drag(100, 100, 200, 150);
  EXPECT_EQ(form->ToolMode, kToolPointEntry);
  EXPECT_EQ(form->ToolPoints.Count(), 4);
  // Points are kept as text in the form x,y.
  EXPECT_EQ(form->ToolPoints[3], "200,150");
  EXPECT_EQ(LiveGroups(), 2);
}

TEST_F(CanvasToolsTest, AFreeStrokeAfterAPointBecomesAnArea) {
  form->SpeedButton13Click();
  // The pen: point entry without click mode.
  form->DrawArmed = false;
  form->ToolMode = kToolPointEntry;
  form->PointToolState = 0;
  form->PointToolClosed = true;
  form->PaperMouseDown(kLeft, {}, 50, 50);
  // The y values run through 57, 64 and 50, so the points don't lie on one line and the stroke can
  // enclose an area.
  for (int i = 1; i <= 10; ++i) form->PaperMouseMove(Held(kLeft), 50 + i * 10, 50 + (i % 3) * 7);
  form->PaperMouseUp(kLeft, {}, 150, 50);
  ASSERT_EQ(LiveGroups(), 1);
  EXPECT_EQ(LastShape().Shape, 0);
  // The number of points kept from the stroke isn't fixed here; three is the least that can span
  // an area.
  EXPECT_GE(LastShape().Po.size(), 3u);
}

// --- Programs and waiting statements take the events -----------------------------------------------

TEST_F(CanvasToolsTest, AWaitingProgramRecordsTheEventAndNothingIsDrawn) {
  // A tool is armed so that an event getting past the waiting statement could draw something,
  // which the count at the end would show.
  form->SpeedButton15Click();
  form->RunContext().WaitingForInput = true;
  form->PaperMouseDown(kRight, {}, 40, 50);
  EXPECT_EQ(form->RunContext().InputEvent, kInputRightPress);
  EXPECT_EQ(form->RunContext().InputX, 40);
  EXPECT_EQ(form->RunContext().InputY, 50);
  form->PaperMouseMove({}, 60, 70);
  EXPECT_EQ(form->RunContext().InputEvent, kInputRightPress) << "a move does not overwrite a recorded event";
  // Unlike a move, a release does replace the event recorded before it.
  form->PaperMouseUp(kLeft, {}, 80, 90);
  EXPECT_EQ(form->RunContext().InputEvent, kInputLeftRelease);
  // Once the recorded event is cleared, the next move is let in.
  form->RunContext().InputEvent = kInputNone;
  form->PaperMouseMove({}, 61, 71);
  EXPECT_EQ(form->RunContext().InputEvent, kInputMove);
  EXPECT_EQ(LiveGroups(), 0);
}

// Stands in for a running text program. It notes the calls in the order they come, and reenter
// lets a test send another event from inside the press handler.
class RecordingProgram : public TextProgramEvents {
 public:
  void FireMouseDown(TMouseButton, TShiftState, int x, int) override {
    // The x goes into the text so that a nested press would show up as down99, apart from the
    // first one, down10.
    events.push_back("down" + IntToText(x));
    // An event arriving while the handler runs is dropped.
    if (reenter) reenter();
  }
  void ElementMouseDown(int, int) override { events.push_back("element"); }
  void FireMouseUp(TMouseButton, TShiftState, int, int) override { events.push_back("up"); }
  std::vector<AnsiString> events;
  std::function<void()> reenter;
};

TEST_F(CanvasToolsTest, ARunningTextProgramTakesCanvasEventsOneAtATime) {
  // Ownership goes to SetCLikeProgram; the raw pointer stays usable until the program is replaced
  // at the end of the test.
  auto owned = std::make_unique<RecordingProgram>();
  RecordingProgram* program = owned.get();
  SetCLikeProgram(std::move(owned));
  form->RunContext().CLikeEventsActive = true;
  program->reenter = [&] { form->PaperMouseDown(kLeft, {}, 99, 99); };
  form->SpeedButton15Click();
  form->PaperMouseDown(kLeft, {}, 10, 10);
  form->PaperMouseUp(kLeft, {}, 10, 10);
  // One press reaches the program as FireMouseDown and then as ElementMouseDown, while the press
  // sent from within the handler leaves no trace.
  EXPECT_EQ(program->events, (std::vector<AnsiString>{"down10", "element", "up"}));
  EXPECT_FALSE(form->RunContext().EventHandlerBusy);
  EXPECT_EQ(LiveGroups(), 0);
  // The program is held outside the fixture and its reenter lambda refers to this test's form, so
  // it has to go before the form does.
  SetCLikeProgram(nullptr);
}

// --- Select, move, rubber band ------------------------------------------------------------------

TEST_F(CanvasToolsTest, AClickSelectsAndABodyDragMovesTheElement) {
  form->SpeedButton15Click();
  Drag(100, 100, 200, 200);
  // A new element is left selected by its drag. Dropping the selection lets the click below prove
  // that it selects.
  form->DropSelection();
  ASSERT_EQ(form->SelectedCount(), 0);
  Hover(150, 150);
  Click(150, 150);
  EXPECT_GT(form->SelectedCount(), 0);
  Hover(150, 150);
  const int hover = form->HoverCode;
  ASSERT_LE(hover, 0) << "the body of the selection";
  // The drag goes 30 right and 20 down, so 100,100 becomes 130,120. Its five moves have to count
  // as one undo step, since a single Undo below must cover them all.
  Drag(150, 150, 180, 170);
  EXPECT_EQ(LastShape().LeftInt(), 130);
  EXPECT_EQ(LastShape().TopInt(), 120);
  EXPECT_FALSE(form->MouseIsDown);
  // One undo brings the element back where it was before the drag.
  ASSERT_TRUE(form->CurrentPage()->Undo());
  EXPECT_EQ(LastShape().LeftInt(), 100);
  EXPECT_EQ(LastShape().TopInt(), 100);
}

TEST_F(CanvasToolsTest, ARubberBandSelectsTheSameShapesInEitherDirection) {
  form->SpeedButton15Click();
  Drag(100, 100, 150, 150);
  form->SpeedButton15Click();
  Drag(300, 300, 350, 350);
  form->DropSelection();
  Hover(20, 20);
  // The band covers the circle from 100 to 150 and leaves out the one from 300 to 350.
  Drag(20, 20, 200, 200);
  const int forward = form->SelectedCount();
  EXPECT_GT(forward, 0);
  form->DropSelection();
  Hover(200, 200);
  Drag(200, 200, 20, 20);
  EXPECT_EQ(form->SelectedCount(), forward);
}

TEST_F(CanvasToolsTest, APressOnAnEmptyDocumentStartsNoRubberBand) {
  ASSERT_TRUE(form->IsDocumentEmpty());
  form->PaperMouseDown(kLeft, {}, 100, 100);
  // On a page without elements there is nothing a band could select, so the press leaves the flag
  // off.
  EXPECT_FALSE(form->RubberBand);
  form->PaperMouseUp(kLeft, {}, 100, 100);
}

TEST_F(CanvasToolsTest, AMiddleDragMovesThePageAndEndsTheTool) {
  form->SpeedButton15Click();
  Drag(100, 100, 200, 200);
  // Another tool is active first, to show that the middle drag ends in plain selection and doesn't
  // return to the earlier tool.
  form->ToolMode = kToolColourSucker;
  form->PaperMouseDown(kMiddle, {}, 10, 10);  // switches the zoom tool on
  form->PaperMouseMove(Held(kMiddle), 30, 25);
  form->PaperMouseUp(kMiddle, {}, 30, 25);
  EXPECT_EQ(form->ToolMode, kToolSelect);
  // The page moved by 30 - 10 = 20 to the right and 25 - 10 = 15 down, and the circle went with
  // it.
  EXPECT_EQ(LastShape().LeftInt(), 120);
  EXPECT_EQ(LastShape().TopInt(), 115);
}

TEST_F(CanvasToolsTest, ARightClickOnAPointEditedOutlineAddsAPointWithoutTheMenu) {
  form->SpeedButton13Click();
  Click(100, 100);
  Click(300, 100);
  Click(200, 300);
  Click(102, 98);
  ASSERT_EQ(LiveGroups(), 1);
  TG& g = *Layer().Group(0);
  // Point editing is set on the group and on its shape; the ASSERT below checks that the form sees
  // it.
  g.G_select = 2;
  LastShape().select = 2;  // point editing
  ASSERT_EQ(form->FirstShapeSelectState(0, 0), 2);
  // A reference, so each later check reads the view's current count.
  const int& menus = view.paperMenus;
  const size_t before = LastShape().Po.size();
  Hover(200, 100);
  Click(200, 100, kRight);  // on the top edge
  EXPECT_EQ(menus, 0);
  EXPECT_NE(LastShape().Po.size(), before);
  // Elsewhere with nothing in point editing the menu pops up.
  form->DropSelection();
  Click(500, 500, kRight);
  EXPECT_EQ(menus, 1);
}

TEST_F(CanvasToolsTest, ALocateLineFollowsTheLeftButton) {
  form->Doc.LocateLinesX = {200};
  form->Doc.LocateLinesY = {150};
  form->SpeedButton15Click();
  Drag(400, 400, 450, 450);  // something on the page, away from the lines
  form->DropSelection();
  // The codes tell the lines apart: 10000 is the first vertical line, 20000 the first horizontal
  // one, and -1 means nothing is hit. Being 2 pixels off, at 202 for 200 or 148 for 150, still
  // counts as a hit.
  EXPECT_EQ(form->HoverCodeAt(202, 50), 10000);
  EXPECT_EQ(form->HoverCodeAt(50, 148), 20000);
  EXPECT_EQ(form->HoverCodeAt(50, 50), -1);
  Hover(202, 50);
  ASSERT_EQ(form->HoverCode, 10000);
  Drag(202, 50, 260, 60);
  // The line goes to the pointer's own x. The 2 pixels between the press at 202 and the line at
  // 200 aren't carried along, or it would stand at 258.
  EXPECT_EQ(form->Doc.LocateLinesX[0], 260);
  // The entries are indexes into LocateLinesX, so 0 is the line just moved.
  EXPECT_EQ(form->SelectedLocateLinesX, std::vector<int>{0});
  form->M_locateline_hide = true;
  EXPECT_EQ(form->HoverCodeAt(260, 50), -1) << "hidden lines are not hit";
}

// --- Special tools ------------------------------------------------------------------------------

TEST_F(CanvasToolsTest, TheSuckerPicksThePaperColourAndEnds) {
  form->CurrentPage()->BackColor = RGB(10, 20, 30);
  // The new back colour has to be painted into the paper picture before the sucker can find it
  // there.
  form->RenderPage();
  form->ToolMode = kToolColourSucker;
  Click(5, 5);
  EXPECT_EQ(form->CurColour, RGB(10, 20, 30));
  EXPECT_EQ(form->ToolMode, kToolSelect);
}

TEST_F(CanvasToolsTest, TheSuckerWithCtrlStaysAndFillsTheSelectionWithOneUndoStep) {
  form->CurrentPage()->BackColor = RGB(10, 20, 30);
  form->SpeedButton15Click();
  Drag(100, 100, 200, 200);
  ASSERT_GT(form->SelectedCount(), 0);
  form->RenderPage();
  // Read after the circle was made, so the circle's own undo step isn't part of the difference.
  const int undo_before = Layer().UndoHistory.Count();
  form->ToolMode = kToolColourSucker;
  TShiftState ctrl;
  ctrl.ctrl = true;
  form->PaperMouseDown(kLeft, ctrl, 5, 5);
  form->PaperMouseUp(kLeft, ctrl, 5, 5);
  // The second pick lands on the same back colour and has to leave the history as it is.
  form->PaperMouseDown(kLeft, ctrl, 6, 6);
  form->PaperMouseUp(kLeft, ctrl, 6, 6);
  EXPECT_EQ(form->ToolMode, kToolColourSucker) << "Ctrl keeps the sucker";
  EXPECT_EQ(LastShape().BrushColor, RGB(10, 20, 30));
  EXPECT_EQ(Layer().UndoHistory.Count(), undo_before + 1) << "only the first pick";
}

TEST_F(CanvasToolsTest, ColourReplaceOffTheSelectionEndsTheTool) {
  form->SpeedButton15Click();
  Drag(100, 100, 200, 200);
  form->ToolMode = kToolColourReplace;
  Click(400, 400);
  EXPECT_EQ(form->ToolMode, kToolSelect);
}

TEST_F(CanvasToolsTest, TheZoomToolZoomsInAndOutAboutTheClick) {
  form->SpeedButton15Click();
  Drag(100, 100, 200, 200);
  form->DropSelection();
  form->Bn_ZoomClick();
  ASSERT_EQ(form->ToolMode, kToolZoom);
  Click(100, 100);
  // The click is on the circle's left edge, so the point the zoom keeps fixed and LeftInt are the
  // same value.
  EXPECT_EQ(LastShape().LeftInt(), 100) << "the click point stays in place";
  // One step in gives 100 x 1.1 = 110 and one step out gives 110 x 0.9 = 99, so the two don't
  // cancel out. The tolerance of 1 leaves room for rounding.
  EXPECT_NEAR(LastShape().Width, 110, 1);
  Click(100, 100, kRight);
  EXPECT_NEAR(LastShape().Width, 99, 1);
  EXPECT_EQ(form->ToolMode, kToolZoom) << "the zoom tool stays";
  // The button is a toggle: using it again ends the tool, which the clicks on the paper didn't.
  form->Bn_ZoomClick();
  EXPECT_EQ(form->ToolMode, kToolSelect);
}

TEST_F(CanvasToolsTest, TheRubberErasesUnderThePointer) {
  form->SpeedButton13Click();
  Click(100, 100);
  Click(200, 100);
  Click(150, 200);
  Click(101, 101);
  ASSERT_EQ(LiveGroups(), 1);
  const size_t before = LastShape().Po.size();
  // The rubber works on shapes in point editing.
  LastShape().select = 2;
  form->ToolMode = kToolRubber;
  // The pointer is on the area's first corner, so at least one of its points has to go.
  Click(100, 100);
  EXPECT_LT(LastShape().Po.size(), before);
  EXPECT_EQ(form->ToolMode, kToolRubber);
}

TEST_F(CanvasToolsTest, ThePlaceToolPutsTheHeldMaterialCentredAtThePointer) {
  form->SpeedButton15Click();
  Drag(0, 0, 40, 40);
  TL* layer = form->CurrentPage()->Current();
  ASSERT_NE(layer, nullptr);
  // The circle is still selected from its drag, so its text can serve as the held material.
  const AnsiString material = layer->WriteSelectionText();
  ASSERT_FALSE(material.empty());
  form->HoldMaterial(material);
  EXPECT_EQ(form->HeldWidth, 40);
  form->ToolMode = kToolDropHeld;
  form->PaperMouseMove({}, 300, 200);
  form->PaperMouseDown(kLeft, {}, 300, 200);
  form->PaperMouseUp(kLeft, {}, 300, 200);
  ASSERT_EQ(LiveGroups(), 2);
  EXPECT_EQ(form->ToolMode, kToolDropHeld) << "the tool stays for more placements";
  const TRectD b = Layer().Group(Layer().GroupCount - 1)->GetBounds();
  EXPECT_NEAR((b.left + b.right) / 2, 300, 1);
  EXPECT_NEAR((b.top + b.bottom) / 2, 200, 1);
  // A left press places a copy and keeps the tool, while a right press ends it.
  form->PaperMouseDown(kRight, {}, 300, 200);
  EXPECT_EQ(form->ToolMode, kToolSelect);
}

TEST_F(CanvasToolsTest, TheStampToolFillsTheDraggedRectangle) {
  form->SpeedButton15Click();
  Drag(0, 0, 40, 40);
  TL* layer = form->CurrentPage()->Current();
  ASSERT_NE(layer, nullptr);
  form->HoldMaterial(layer->WriteSelectionText());
  form->ToolMode = kToolFillAreaWithHeld;
  // Right button: the whole rectangle, 100 x 50 with cells of 50 x 50.
  Drag(100, 100, 200, 150, kRight);
  // The drawn circle and one copy for each cell: 100 / 50 = 2 columns in 50 / 50 = 1 row.
  EXPECT_EQ(LiveGroups(), 1 + 2);
  EXPECT_EQ(form->ToolMode, kToolSelect);
}

// --- Strokes on figures, link-line hover, presses beside the paper ---------------------------

AnsiString g_face_command;
// The recorder is a free function and can't reach the fixture, so it leaves its findings in
// globals. The count is set back to 0 before use.
int g_face_calls = 0;
std::optional<AnsiString> RecordFaceCommand(TG&, std::string_view name, std::string_view value) {
  ++g_face_calls;
  g_face_command = AnsiString(name) + "|" + AnsiString(value);
  return std::nullopt;
}

TEST_F(CanvasToolsTest, AFreeStrokeOnASelectedSkeletonFigureBecomesOneOfItsParts) {
  form->AddElement(300, 300, 60, 60, 2, {}, {}, true, false);
  // The element is made as a plain kind and then relabelled, so the test needs no complete figure.
  // The ASSERT below confirms that the selection reports 2222.
  Layer().Group(0)->Unit(0)->Shape = 2222;
  TL* layer = form->CurrentPage()->Current();
  ASSERT_NE(layer, nullptr);
  ASSERT_EQ(layer->SelectedShapeKind(), 2222);
  // Keep ASSERTs out of the stretch from here to the reset: one that failed would leave the test
  // early with the handler still installed.
  layer_face_commands::SetHandler(&RecordFaceCommand);
  g_face_calls = 0;
  form->CurColour = 65280;
  // The pen width is the edge smoothing of the dot panel, at most 1.
  form->DotSmoothEdges = 5;
  form->ToolMode = kToolPointEntry;
  form->PointToolState = 0;
  form->PointToolClosed = true;
  form->PaperMouseDown(kLeft, {}, 50, 50);
  form->PaperMouseMove(Held(kLeft), 60, 50);
  form->PaperMouseMove(Held(kLeft), 60, 60);
  form->PaperMouseMove(Held(kLeft), 50, 60);
  form->PaperMouseUp(kLeft, {}, 50, 60);
  layer_face_commands::SetHandler(nullptr);
  EXPECT_EQ(LiveGroups(), 1) << "no shape of its own";
  EXPECT_EQ(g_face_calls, 1) << "the figure's group takes the command";
  // After the leading 0 come the colour 65280, the pen width cut from 5 to 1, and the points. The
  // press at 50,50 isn't among them, and the release at 50,60 doesn't repeat the last move.
  EXPECT_EQ(g_face_command, "skeleton_add_areab|0,65280,1,60,50;60,60;50,60;");
}

TEST_F(CanvasToolsTest, TheHoverNearAPointOfALinkLineShowsTheDragCursor) {
  form->AddElement(10, 10, 40, 40, 2, {}, {}, false, false);
  Layer().Group(0)->Unit(0)->LineCrosser().line_a = {{300, 300}, {400, 300}};
  // The line ends at 400,300. Being 3 pixels off on both axes still counts as near, while 4 pixels
  // off on x doesn't.
  Hover(403, 297);
  EXPECT_EQ(form->PaperCursor, TForm1::kCursorDrag);
  Hover(404, 300);
  EXPECT_EQ(form->PaperCursor, TForm1::kCursorDefault);
}

TEST_F(CanvasToolsTest, APressBesideThePaperWithTheMixerShownOnlyHidesIt) {
  form->SpeedButton3Click();
  ASSERT_TRUE(form->MixerVisible);
  form->ToolMode = kToolPointEntry;
  form->ScrollBox1MouseDown(kLeft, {}, -5, -5);
  // The first press is used up by hiding the mixer, so the tool survives it; with the mixer gone,
  // the same press ends the tool.
  EXPECT_FALSE(form->MixerVisible);
  EXPECT_EQ(form->ToolMode, kToolPointEntry);
  form->ScrollBox1MouseDown(kLeft, {}, -5, -5);
  EXPECT_EQ(form->ToolMode, kToolSelect);
}

TEST_F(CanvasToolsTest, APressOnThePaperGivesTheKeysBackToItAndHidesThePasteButtons) {
  // Both counters are expected to reach 1, although the click below sends a press and a release.
  const int& focused = view.edit1Focuses;
  const int& buttons = view.pasteButtonChanges;
  form->KeyTarget = 1;
  form->AsBackShown = true;
  Click(100, 100);
  EXPECT_EQ(form->KeyTarget, 0);
  EXPECT_EQ(focused, 1);
  EXPECT_FALSE(form->AsBackShown);
  EXPECT_EQ(buttons, 1);
}

TEST_F(CanvasToolsTest, TheBlockEditorTakesPressesUnlessItsProgramRuns) {
  PointTaking = 2;
  // Counts the points and stops it receives, and lets the test choose what Running answers.
  struct BlockEditor : TBlockEditorServices {
    int taken = 0, stopped = 0;
    bool running = false;
    void TakePaperPoint(int, int) override { ++taken; }
    bool Running() override { return running; }
    void Stop() override { ++stopped; }
  } block_editor;
  // Declared after block_editor and therefore destroyed first, so it doesn't outlast the object it
  // was given.
  fakes::ScopedBlockEditor use(block_editor);
  const int& taken = block_editor.taken;
  const int& stopped = block_editor.stopped;
  bool& running = block_editor.running;
  // With a tool armed, MouseIsDown tells the two cases apart: it stays false when the block editor
  // takes the press and turns true when the press goes on.
  form->SpeedButton15Click();
  form->PaperMouseDown(kLeft, {}, 100, 120);
  EXPECT_EQ(taken, 1);
  ASSERT_EQ(form->PickedPoints.Count(), 1);
  EXPECT_EQ(form->PickedPoints[0], "100,120");
  EXPECT_FALSE(form->MouseIsDown) << "the press ends there";
  running = true;
  form->PaperMouseDown(kLeft, {}, 100, 120);
  // The press stops the running program and no point is handed over, so taken stays at 1.
  EXPECT_EQ(stopped, 1);
  EXPECT_EQ(taken, 1);
  EXPECT_TRUE(form->MouseIsDown) << "the press goes on to the armed tool";
}

}  // namespace
}  // namespace hlxk
