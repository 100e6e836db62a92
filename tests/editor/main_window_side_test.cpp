// The main window's model beyond the document: the workspaces the start
// choice opens, the overlays drawn over the rendered page (tool overlays,
// taken points, runtime captions, grid, place and stamp previews), "File"
// backgrounds, the paper's cursor per tool mode, scheme colours and the
// temporary-files question at close.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "document/group_rect_fixtures.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/main_window_model.h"
#include "editor/program_entry.h"
#include "editor/scoped_data_folder.h"
#include "editor/settings_file.h"
#include "foundation/program_switches.h"
#include "platform/input_events.h"
#include "platform/paths.h"
#include "runtime/canvas_captions.h"
#include "shapes/shape.h"
#include "support/fake_main_window_view.h"
#include "support/fake_ui_services.h"
#include "support/scoped_services.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using platform::RGB;

// Drives the window model without a real window: a test sets fields or clicks a command, lets the
// form render, then reads single pixels of the paper bitmap or the fakes' records. Questions are
// answered from queues in the fake UI service, and a fake view counts repaints once a test
// attaches it. Several inputs, such as PointTaking, CanvasMode, StartSoundOwed and the attached
// runtime, live outside the form, so they can outlast one form object. Creation order matters: the
// session starts on the settings first, and the form is created from those same settings last.
class MainWindowSideTest : public fakes::SwitchesReset {
 protected:
  // A fatal assertion here makes gtest skip the test body, so no test runs against a folder that
  // could not be made. The form is created last because it builds on the session and the settings.
  void SetUp() override {
    ASSERT_TRUE(folder.Valid());
    StartEditorSession(settings);
    ResetProgramInput();
    form.FormCreate(settings);
  }
  // Runs after the test body has returned, when a runtime declared in that body no longer exists;
  // detaching keeps its pointer from reaching a later render.
  void TearDown() override { AttachRuntime(nullptr); }
  // Adds a new group holding one rectangle to the page's current layer. Brush and pen share the
  // colour, so a probe on the edge reads the same as one inside. The page is parsed first because
  // its content may still be raw text, and the group's box is updated last, once the rectangle is
  // in it.
  void AddBox(TP& page, int l, int t, int r, int b, int colour) {
    page.ParseRawText();
    TL* layer = page.Current();
    TG* g = layer->Group(layer->AddGroup(0, 0));
    TU& u = testing_groups::AddRect(*g, l, t, r, b);
    u.BrushColor = u.PenColor = colour;
    g->UpdateBox();
  }
  // Reads the bitmap as the last render left it and renders nothing itself; after a bare field
  // change a test must call RenderPage first.
  platform::TColor Paper(int x, int y) const { return form.PaperBmp->Canvas->Pixels(x, y); }

  // Members are destroyed in reverse order, so the form goes first, while the view, settings and
  // UI service it uses still exist, and the folder goes last.
  testing_support::ScopedDataFolder folder;
  fakes::FakeUiServices ui;
  fakes::ScopedUi use{ui};
  TMainSettings settings;
  fakes::FakeMainWindowView view;  // attached by the tests that read it
  TForm1 form;
};

// --- Start workspaces ---------------------------------------------------------------------

// Each workspace choice does its own part and hands the workspace to the
// window; the two workspaces of the block editor become the choice in force.
TEST_F(MainWindowSideTest, WorkspaceChoicesRunTheirCommands) {
  // One start choice with the state expected afterwards; -1 in in_force means that no choice
  // became current.
  struct Case {
    int choice;
    int in_force;  // CurrentStartChoice afterwards
    bool remembers_paper;
  };
  const Case cases[] = {
      {kStartClassroom, -1, false},
      {kStartProject, -1, false},
      {kStartVideo, kStartVideo, true},
      {kStartProgramming, kStartProgramming, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    // Declared before the form so that it outlives it: the form holds a pointer to this view until
    // the end of the pass.
    fakes::FakeMainWindowView start;
    start.startChoices = {c.choice};
    // A new form for each case, because CurrentStartChoice must begin unset for the -1 rows to
    // mean anything.
    TForm1 f;
    f.FormCreate(settings);
    f.SetView(&start);
    fakes::RecordedWorkspaces workspaces;
    // Any value other than "g" would do; it shows below that the choice itself set the language.
    f.ProgramLanguage = "p";
    // Set on every pass, since the previous choice may have cleared this program-wide flag.
    StartSoundOwed = true;
    EXPECT_EQ(f.RunStartChoice(), c.choice);
    // Comparing with a one-element list proves both the workspace handed over and that it was
    // handed over once.
    EXPECT_EQ(workspaces.choices, std::vector<int>{c.choice});
    EXPECT_EQ(f.CurrentStartChoice, c.in_force);
    if (c.remembers_paper) {
      EXPECT_EQ(f.ProgramLanguage, "g");
      EXPECT_EQ(f.SavedPaperWidth, f.PaperWidth);
      EXPECT_EQ(f.SavedPaperHeight, f.PaperHeight);
    }
    // The project choice is left out here; the test asserts nothing about the sound for it.
    if (c.choice != kStartProject) {
      EXPECT_FALSE(StartSoundOwed) << "the start sound is no longer owed";
    }
    EXPECT_EQ(f.Doc.PageCount, 1) << "the empty first page stays";
  }
}

// A remembered drawing choice is followed at exit by the workspace entered
// last; without a remembered choice nothing is written.
TEST_F(MainWindowSideTest, EnteringAWorkspaceBecomesTheRememberedChoiceAtExit) {
  // With a remembered choice RunStartChoice returns it at once; no view is attached to this form
  // that could be asked.
  settings.StartIdx = kStartDrawing;
  {
    TForm1 f;
    f.FormCreate(settings);
    EXPECT_EQ(f.RunStartChoice(), kStartDrawing);
    // Enters another workspace after the start choice, so the value kept at exit must be this
    // later one.
    f.P14Click();
    f.FormDestroy();
  }
  EXPECT_EQ(settings.StartIdx, kStartProgramming);
  // A second settings object reads the file back, which shows that the choice was stored and not
  // just changed in memory.
  TMainSettings read;
  read.ReadSettings();
  EXPECT_EQ(read.StartIdx, kStartProgramming);

  // The same steps with nothing remembered: entering a workspace must not turn -1 into a choice.
  settings.StartIdx = -1;
  TForm1 f;
  f.FormCreate(settings);
  f.P10Click();
  f.FormDestroy();
  EXPECT_EQ(settings.StartIdx, -1);
}

TEST_F(MainWindowSideTest, DemoOpensFromTheProgramFolderAndPlays) {
  // Counts a playback only if it starts at page 0 and loops, so a start with other arguments
  // leaves the count at 0 and fails the test.
  struct Player : TMediaServices {
    int played = 0;
    // Looping from the first page.
    void StartPlayback(int startPage, bool loop) override {
      if (startPage == 0 && loop) ++played;
    }
  } player;
  fakes::ScopedMedia use_media(player);
  // A reference, so later reads see the live counter.
  const int& played = player.played;
  // Missing, and no service to fetch it from: the fetch's failure in the
  // footer, the user told; the document stays.
  EXPECT_FALSE(form.OpenDemoDocument());
  ASSERT_EQ(ui.hints.size(), 1u);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "没有发现示例文件"_gbk);
  EXPECT_EQ(played, 0);
  EXPECT_TRUE(form.Doc.DocFileName.empty());

  // A two-page demo in the program folder.
  {
    // A separate form writes the demo, which leaves the tested form's document untouched. A new
    // form has one page, and the added one makes two. The file name is set before SaveCommand so
    // that the save goes to that path.
    TForm1 maker;
    maker.FormCreate(settings);
    maker.AddPageAndShow();
    maker.Doc.DocFileName = maker.ExeDir + "\\demo.hl";
    ASSERT_TRUE(maker.Doc.SaveCommand());
    maker.FormDestroy();
  }
  // The failed first attempt left one hint; clearing it makes an empty list mean that the second
  // attempt fetched nothing.
  ui.hints.clear();
  form.Doc.CurPage = 0;
  EXPECT_TRUE(form.OpenDemoDocument());
  EXPECT_TRUE(ui.hints.empty()) << "nothing fetched";
  EXPECT_EQ(played, 1);
  EXPECT_EQ(form.Doc.PageCount, 2);
  EXPECT_EQ(form.Doc.CurPage, 0);
}

// --- Overlays over the rendered page --------------------------------------------------------

TEST_F(MainWindowSideTest, PaperToolOverlaysAreDrawnInTheirModesOnly) {
  // The region and crop frames darken the paper's corner; the free-bend
  // circle draws its red circle round the centre it was placed at.
  form.FreeBend.centreX = form.FreeBend.centreY = 300;
  // Radius 100 round (300, 300) puts the circle's leftmost point at (200, 300), the pixel read
  // below, and its top at the handle (300, 200).
  form.FreeBend.diameter = 200;
  form.FreeBend.handleX = 300;
  form.FreeBend.handleY = 200;
  // Modes next to the three drawing ones are included, so a range test in place of exact modes
  // would be caught.
  for (int mode : {0, 2345, 2346, 2347, 2348, 2349, 1515}) {
    form.ToolMode = mode;
    form.RenderPage();
    const bool frame = mode == 2347 || mode == 2349;
    EXPECT_EQ(Paper(2, 2), frame ? RGB(80, 80, 80) : RGB(255, 255, 255)) << mode;
    // Compares two truth values: red must appear in mode 2346 and must be absent in the others.
    EXPECT_EQ(Paper(200, 300) == RGB(255, 0, 0), mode == 2346) << mode;
  }
}

TEST_F(MainWindowSideTest, TheRepairLensDarkensAroundItsEllipseAndIsMovedAndSizedOnThePaper) {
  // The button is a toggle: this click enters the repair mode, and the one at the end returns to
  // the select tool.
  form.Lens.SB_RepairClick();
  ASSERT_EQ(form.ToolMode, kToolDetailRepair);
  ASSERT_EQ(form.Lens.RepairWidth, 216);
  ASSERT_EQ(form.Lens.RepairHeight, 200);
  EXPECT_EQ(form.Lens.RepairLeft, (form.PaperWidth - 216) / 2) << "centred on the paper";
  const int l = form.Lens.RepairLeft, t = form.Lens.RepairTop;
  // Row t + 100 is the middle of the 200 pixel box, where an ellipse filling the whole box would
  // cover l + 3; grey there shows that the ellipse is drawn with an inset.
  EXPECT_EQ(Paper(l + 3, t + 100), RGB(80, 80, 80)) << "grey outside the ellipse";
  // This point is 22 pixels right of and 10 below the centre, clear of the cross.
  EXPECT_EQ(Paper(l + 130, t + 110), RGB(255, 255, 255)) << "the page inside it";
  EXPECT_EQ(Paper(l + 108 + 2, t + 100), RGB(255, 0, 0)) << "the red cross at the centre";

  const TShiftState none{};
  // Plays a whole mouse gesture in its natural order: hover at the start point, press, move,
  // release.
  auto drag = [&](int x0, int y0, int x1, int y1) {
    form.PaperMouseMove(none, x0, y0);
    form.PaperMouseDown(TMouseButton::kLeft, none, x0, y0);
    form.PaperMouseMove(none, x1, y1);
    form.PaperMouseUp(TMouseButton::kLeft, none, x1, y1);
  };
  // Inside: the lens moves.  The right edge: its width follows, but never
  // below 20 pixels.
  drag(l + 100, t + 100, l + 130, t + 90);
  // The lens moves by the pointer's travel: 130 - 100 = 30 to the right and 90 - 100 = -10
  // upwards.
  EXPECT_EQ(form.Lens.RepairLeft, l + 30);
  EXPECT_EQ(form.Lens.RepairTop, t - 10);
  const int right = form.Lens.RepairLeft + form.Lens.RepairWidth;
  // Pulling the right edge 40 pixels to the left gives 216 - 40 = 176.
  drag(right, form.Lens.RepairTop + 50, right - 40, form.Lens.RepairTop + 50);
  EXPECT_EQ(form.Lens.RepairWidth, 176);
  // This would leave a width of 10, under the minimum, and the drag is ignored as a whole: the
  // width stays 176 instead of stopping at 20.
  drag(form.Lens.RepairLeft + 176, form.Lens.RepairTop + 50, form.Lens.RepairLeft + 10, form.Lens.RepairTop + 50);
  EXPECT_EQ(form.Lens.RepairWidth, 176) << "refused";

  form.Lens.SB_RepairClick();
  EXPECT_EQ(form.ToolMode, kToolSelect);
  EXPECT_EQ(Paper(l + 3, t + 100), RGB(255, 255, 255)) << "closed: the page alone";
}

TEST_F(MainWindowSideTest, TakenPointsShowWhileTheBlockEditorTakesPoints) {
  // The value doubles as the number of the user's points that are kept. The last argument of
  // AddPickedPoint picks the list, and a demonstration point takes no place among the user's two.
  PointTaking = 2;
  form.AddPickedPoint(100, 100, false);
  form.AddPickedPoint(200, 100, false);
  form.AddPickedPoint(300, 100, false);  // keeps the last two
  form.AddPickedPoint(300, 300, true);
  ASSERT_EQ(form.PickedPoints.Count(), 2);
  // Points are stored as "x,y" text, oldest first; (100, 100) was dropped when the third one came.
  EXPECT_EQ(form.PickedPoints[0], "200,100");
  EXPECT_EQ(form.DemoPickedPoints[0], "300,300");
  EXPECT_EQ(Paper(100, 100), RGB(255, 255, 255)) << "dropped point";
  // Probes 5 pixels off the centre on both axes, inside the disc but beside the arms of the cross.
  EXPECT_EQ(Paper(205, 105), RGB(255, 0, 0)) << "the user's point: a red disc";
  EXPECT_EQ(Paper(205, 100), RGB(0, 0, 255)) << "with a blue cross on it";
  EXPECT_EQ(Paper(215, 100), RGB(0, 0, 255)) << "the cross reaches 20 pixels out";
  EXPECT_EQ(Paper(305, 305), RGB(0, 0, 255)) << "a demonstration point: a blue disc";
  EXPECT_EQ(Paper(305, 300), RGB(255, 0, 0)) << "with a red cross on it";
  EXPECT_EQ(Paper(300, 318), RGB(255, 0, 0));

  PointTaking = 1;
  form.AddPickedPoint(400, 400, false);
  // Lowering the limit takes effect at the next point: two were held, one was added, and one
  // remains.
  ASSERT_EQ(form.PickedPoints.Count(), 1) << "point taking 1 keeps only the last point";

  PointTaking = 0;
  form.RenderPage();
  EXPECT_EQ(Paper(405, 405), RGB(255, 255, 255)) << "not shown while no points are taken";
  // A non-zero value does not by itself show the points; 100 hides them like 0 does.
  PointTaking = 100;  // a track line is edited
  form.RenderPage();
  EXPECT_EQ(Paper(405, 405), RGB(255, 255, 255));
}

TEST_F(MainWindowSideTest, RuntimeCaptionsOnlyWhileTheProgramIsShownOnThePaper) {
  // Counts the calls and leaves one odd-coloured pixel, which proves that the picture passed in is
  // the paper bitmap itself.
  struct Runtime : TRuntimeCanvas {
    int captions = 0, rolls = 0;
    void DrawCaptionText(TBitmap& picture) override {
      ++captions;
      picture.Canvas->SetPixel(5, 5, RGB(9, 9, 9));
    }
    void DrawRollText(TBitmap&) override { ++rolls; }
  } runtime;
  // The marker is on before the runtime is attached, so attachment and CanvasMode are what the
  // following renders test.
  runtime.TargetMarkerOn = true;
  runtime.TargetPoint = TPoint{300, 200};
  form.RenderPage();
  EXPECT_EQ(runtime.captions, 0) << "no runtime attached";
  AttachRuntime(&runtime);
  form.RenderPage();
  EXPECT_EQ(runtime.captions, 0) << "the block editor does not show its program";
  // Canvas mode 100 is the condition that was still missing; from here a render calls both caption
  // methods once.
  CanvasMode = 100;
  form.RenderPage();
  EXPECT_EQ(runtime.captions, 1);
  EXPECT_EQ(runtime.rolls, 1);
  EXPECT_EQ(Paper(5, 5), RGB(9, 9, 9));
  // One pixel short of each arm's end: 300 + 29 = 329 and 200 - 29 = 171. Row 165 is 35 above the
  // centre, so it stays paper.
  EXPECT_EQ(Paper(329, 200), RGB(255, 0, 0)) << "target cross, +-30 pixels";
  EXPECT_EQ(Paper(300, 171), RGB(255, 0, 0));
  EXPECT_EQ(Paper(300, 165), RGB(255, 255, 255));
  runtime.TargetMarkerOn = false;
  form.RenderPage();
  EXPECT_EQ(Paper(329, 200), RGB(255, 255, 255));
}

// Lines from 0 every cell, the tenth ones dark: vertical line k at 10·k
// (a width of 2 or less means 10), horizontal line k at 20·k.
TEST_F(MainWindowSideTest, GridLinesEveryCellWithDarkerTenthLines) {
  form.GridShown = true;
  // Takes the fallback: 2 counts as no usable width, so the vertical lines stand 10 apart.
  form.GridWidth = 2;
  form.GridHeight = 20;
  form.RenderPage();
  const platform::TColor light = RGB(200, 200, 200), dark = RGB(100, 100, 100), paper = RGB(255, 255, 255);
  const struct {
    int x, y;
    platform::TColor colour;
    const char* what;
  } cases[] = {
      {0, 7, dark, "vertical line 0"},      {10, 7, light, "vertical line 1"},
      {50, 7, light, "fifth vertical line"}, {100, 7, dark, "tenth vertical line"},
      {15, 7, paper, "between lines"},       {7, 0, dark, "horizontal line 0"},
      {7, 20, light, "horizontal line 1"},   {7, 100, light, "fifth horizontal line"},
      {7, 200, dark, "tenth horizontal line"}, {7, 30, paper, "between lines"},
  };
  for (const auto& c : cases) EXPECT_EQ(Paper(c.x, c.y), c.colour) << c.what;
}

TEST_F(MainWindowSideTest, PlaceAndStampPreviewsAreShortLivedFeedback) {
  form.SetView(&view);
  const int& paints = view.paperPaints;
  form.ToolMode = kToolDropHeld;
  // Without a width there is nothing to outline, so no feedback is set.
  form.HeldWidth = 0;
  form.DrawPlacePreview();
  EXPECT_EQ(form.PaperFeedback.kind, TForm1::TPaperFeedback::kNone) << "nothing held";
  form.HeldWidth = 40;
  form.HeldHeight = 20;
  form.PlaceX = 100;
  form.PlaceY = 100;
  form.DrawPlacePreview();
  ASSERT_EQ(form.PaperFeedback.kind, TForm1::TPaperFeedback::kRect);
  // The held size is centred on the place point: 100 -+ 20 across and 100 -+ 10 down.
  EXPECT_EQ(form.PaperFeedback.rect, (TRect{80, 90, 120, 110}));
  EXPECT_EQ(form.PaperFeedback.colour, RGB(255, 0, 0));
  EXPECT_EQ(form.PaperFeedback.width, 2);
  EXPECT_GT(paints, 0);
  // Painting uses the feedback up, so a preview has to be set again for each paint that should
  // show it.
  form.PaperPaint();
  EXPECT_EQ(form.PaperFeedback.kind, TForm1::TPaperFeedback::kNone) << "the next paint drops it";

  // The stamp area: an ellipse, or a rectangle for a right-button drag,
  // whichever way it was dragged.
  form.ToolMode = kToolFillAreaWithHeld;
  // Stored as dragged from bottom right to top left; the preview swaps the sides into order and
  // gives 50, 20, 150, 120.
  form.StampRect = TRect{150, 120, 50, 20};
  form.DownButton = TMouseButton::kLeft;
  form.DrawStampAreaPreview();
  EXPECT_EQ(form.PaperFeedback.kind, TForm1::TPaperFeedback::kEllipse);
  EXPECT_EQ(form.PaperFeedback.rect, (TRect{50, 20, 150, 120}));
  EXPECT_EQ(form.PaperFeedback.colour, RGB(0, 0, 255));
  form.DownButton = TMouseButton::kRight;
  form.DrawStampAreaPreview();
  EXPECT_EQ(form.PaperFeedback.kind, TForm1::TPaperFeedback::kRect);
}

// The layer list shows every layer of the current page alone, the current
// one framed; a render redraws only the current layer's row.
TEST_F(MainWindowSideTest, LayerListRowsShowEachLayerAlone) {
  form.SetView(&view);
  const int& shown = view.layerListPaints;
  form.LayerListVisible = true;
  TP* page = form.CurrentPage();
  // Both layers cover the whole paper, so a row showing the combined page would be blue. Red in
  // the first row can only come from drawing that layer by itself.
  AddBox(*page, 0, 0, form.PaperWidth, form.PaperHeight, RGB(255, 0, 0));
  form.AddLayerAndShow();
  AddBox(*page, 0, 0, form.PaperWidth, form.PaperHeight, RGB(0, 0, 255));
  ASSERT_EQ(page->CurrentLayer, 1);
  form.RefreshLayerList();
  EXPECT_GT(shown, 0);
  // Rows repeat at the thumbnail height plus 6 pixels.
  const int row = form.LayerThumbHeight + 6;
  const int x = form.LayerThumbLeft + form.LayerThumbWidth / 2;
  const auto list = [&](int px, int py) { return form.LayerListBmp->Canvas->Pixels(px, py); };
  EXPECT_EQ(list(x, form.LayerListTop + 60), RGB(255, 0, 0)) << "first layer alone";
  EXPECT_EQ(list(x, form.LayerListTop + row + 60), RGB(0, 0, 255)) << "second layer alone";
  // Probed on the thumbnail's left edge, where the frame runs: blue for the current layer, black
  // for the other one.
  EXPECT_EQ(list(form.LayerThumbLeft, form.LayerListTop + row + 20), RGB(23, 168, 236))
      << "the current layer is framed";
  EXPECT_EQ(list(form.LayerThumbLeft, form.LayerListTop + 20), RGB(0, 0, 0));
  // A render keeps the current layer drawn alone (what "只显示当前编辑图层"
  // shows) and its row.
  form.RenderPage();
  EXPECT_EQ(form.UnderlayBmp->Canvas->Pixels(300, 300), RGB(0, 0, 255));
}

// --- "File" backgrounds -----------------------------------------------------------------------

// A page of another document serves as background: its groups are painted
// over its own back colour, or over the built-in background it names.
TEST_F(MainWindowSideTest, FileBackgroundIsAPageTextPaintedAsALayer) {
  // Declared outside the inner scope because the page text must outlive the form that produced it.
  AnsiString body;
  {
    TForm1 other;
    other.FormCreate(settings);
    TP* p = other.CurrentPage();
    AddBox(*p, 10, 10, 60, 60, RGB(200, 0, 0));
    p->BackColor = RGB(0, 0, 90);
    body = p->GetBody();
    other.FormDestroy();
  }
  ASSERT_FALSE(body.empty());
  // An entry is a key, a tab and the page text; the page selects it with "File" in Bk_File and the
  // key in Bk_data.
  form.Doc.BackgroundList.Add("2026_1_2_3_4_5_0\t" + body);
  TP* page = form.CurrentPage();
  page->BackColor = RGB(255, 255, 255);
  page->Bk_File = "File";
  page->Bk_data = "2026_1_2_3_4_5_0";
  form.RenderPage();
  // (30, 30) lies in the 10 to 60 box of the background page and (300, 300) outside it, so the
  // second probe shows that the entry's back colour replaces the page's white.
  EXPECT_EQ(Paper(30, 30), RGB(200, 0, 0)) << "the background page's group";
  EXPECT_EQ(Paper(300, 300), RGB(0, 0, 90)) << "its own back colour applied";

  // An entry that names a built-in background draws it first, and its own
  // colour is not applied.
  form.Doc.BackgroundList.Add("res_key\tbk_file=Res\r\nBk_Data=aa_bk_cloud1\r\nBackColor=255\r\n");
  page->Bk_data = "res_key";
  page->BackColor = RGB(1, 2, 3);
  form.RenderPage();
  // Samples every tenth pixel and counts those that are neither the page's back colour nor that
  // red, which leaves those painted by the built-in picture.
  int changed = 0;
  for (int y = 10; y < form.PaperHeight - 10; y += 10)
    for (int x = 10; x < form.PaperWidth - 10; x += 10)
      if (Paper(x, y) != RGB(1, 2, 3) && Paper(x, y) != RGB(255, 0, 0)) ++changed;
  EXPECT_GT(changed, 100);

  // An unknown key leaves the back colour.
  page->Bk_data = "missing";
  form.RenderPage();
  EXPECT_EQ(Paper(30, 30), RGB(1, 2, 3));
}

// --- Cursors, scheme colours --------------------------------------------------------------------

TEST_F(MainWindowSideTest, PaperCursorFollowsTheToolMode) {
  struct Case {
    int mode;
    bool armed;
    int point_state;
    int cursor;
  };
  // Armed changes the cursor in mode 0 but not in 99999, and the point state switches 1515 between
  // its own cursor and the cross.
  const Case cases[] = {
      {0, false, 0, Qt::ArrowCursor},   {0, true, 0, Qt::CrossCursor},
      {kToolDraw, true, 0, Qt::CrossCursor},   {1000, false, 0, 109},
      {1001, false, 0, 112},            {1313, false, 0, 114},
      {1515, false, 0, 115},            {1515, false, 1, Qt::CrossCursor},
      {1616, false, 0, 116},            {99999, true, 0, 117},
      {2020, false, 0, Qt::DragLinkCursor}, {2021, false, 0, Qt::CrossCursor},
      {12345, false, 0, Qt::SizeAllCursor},
  };
  form.SetView(&view);
  const int& told = view.cursorChanges;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    form.ToolMode = c.mode;
    // All three inputs are set in each pass, so no value carries over from the row before.
    form.DrawArmed = c.armed;
    form.PointToolState = c.point_state;
    form.ApplyToolCursor();
    EXPECT_EQ(form.PaperCursor, c.cursor);
  }
  // The view is told at each call, even when the cursor stays the same, as between the second and
  // third rows.
  EXPECT_EQ(told, static_cast<int>(std::size(cases)));
}

TEST_F(MainWindowSideTest, SchemeColoursByMainColor) {
  // Both "0" and the unknown "x" fall to the default colour.
  const std::pair<const char*, int> cases[] = {
      {"1", RGB(189, 215, 248)}, {"2", RGB(236, 235, 232)}, {"3", RGB(250, 234, 205)},
      {"4", RGB(250, 226, 252)}, {"0", RGB(232, 250, 210)}, {"x", RGB(232, 250, 210)}};
  for (const auto& [scheme, colour] : cases) {
    form.MainColor = scheme;
    // SchemeColour also stores its result in UiColour, which the next line relies on.
    EXPECT_EQ(form.SchemeColour(), colour) << scheme;
    EXPECT_EQ(form.UiColour, colour);
  }
  settings.MainColor = "3";
  fakes::FakeMainWindowView scheme;
  TForm1 f;
  // Attached before FormCreate so that the one colour change made during creation is counted.
  f.SetView(&scheme);
  f.FormCreate(settings);
  EXPECT_EQ(f.UiColour, RGB(250, 234, 205));
  EXPECT_EQ(scheme.schemeColourChanges, 1);
}

TEST_F(MainWindowSideTest, EmptySideFileOfATitledDocumentIsDroppedAtExit) {
  for (const bool empty : {true, false}) {
    SCOPED_TRACE(empty);
    TForm1 f;
    f.FormCreate(settings);
    f.Doc.DocFileName = f.ExeDir + "\\titled.hl";
    // The side file shares the document's base name with the extension .hlt. Its length decides:
    // zero bytes and it is removed at exit, any content and it stays.
    folder.Write("titled.hlt", empty ? "" : "PNGDATA");
    f.FormDestroy();
    EXPECT_EQ(folder.Exists("titled.hlt"), !empty);
  }
}

// --- Closing ------------------------------------------------------------------------------------

TEST_F(MainWindowSideTest, TemporaryFilesAbove10GBAreOfferedForCleaningAtClose) {
  // A real file in the temporary folder; its presence later tells whether the folder was cleaned.
  const QString temp_file = platform::ModelToQPath(form.TempDir + "\\frame.bmp");
  {
    QFile f(temp_file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
  }
  // Reports a made-up size, so the 10 GB limit can be tried without filling the disk.
  struct TempFiles : TMediaServices {
    double size = 10;
    double TempFilesSizeGB(const AnsiString&, const AnsiString&) override { return size; }
  } temp_files;
  fakes::ScopedMedia use_media(temp_files);
  double& size = temp_files.size;
  // Exactly 10 raises no question, so the limit is exclusive.
  EXPECT_TRUE(form.FormCloseQuery());
  EXPECT_TRUE(ui.messages.empty()) << "10 GB is not too much";
  EXPECT_TRUE(form.RunContext().StopRequested) << "running programs are told to stop";

  size = 12.5;
  ui.answers.push_back(platform::kIdNo);
  // After No the window may close; the unmodified document raises no save question.
  EXPECT_TRUE(form.FormCloseQuery());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "临时文件占用空间太多(12.5G),清除吗？"_gbk);
  EXPECT_EQ(ui.messages[0].caption, "提示"_gbk);
  EXPECT_EQ(ui.messages[0].type, platform::kMsgYesNo);
  EXPECT_TRUE(QFile::exists(temp_file)) << "No keeps them";

  // Yes cleans them, then the save question follows; Cancel keeps the
  // window open.
  form.Doc.DocModified = true;
  ui.messages.clear();
  // Answers are used in order: the first goes to the cleaning question, the second to the save
  // question.
  ui.answers = {platform::kIdYes, platform::kIdCancel};
  EXPECT_FALSE(form.FormCloseQuery());
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[1].text, "保存文件吗?"_gbk);
  // The cleaning was done before the save question, so cancelling the close does not bring the
  // file back.
  EXPECT_FALSE(QFile::exists(temp_file));
  EXPECT_TRUE(platform::DirectoryExists(form.TempDir)) << "the temporary folder is made again";
}

TEST_F(MainWindowSideTest, TemporaryFilesAreMeasuredInGigabytes) {
  EXPECT_DOUBLE_EQ(form.TempFilesSizeGB(), 0);
  {
    QFile f(platform::ModelToQPath(form.TempDir + "\\a.bin"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 40 / 1024 is 0.0390625, so the comparison with 0.04 holds because the size is rounded to
    // hundredths.
    f.resize(qint64{40} << 20);  // 40 MB: 0.04 GB
  }
  EXPECT_DOUBLE_EQ(form.TempFilesSizeGB(), 0.04);
}

}  // namespace
}  // namespace hlxk
