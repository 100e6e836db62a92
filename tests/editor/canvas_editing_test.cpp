// Canvas editing operations and the drawing tool buttons without a window:
// the wrappers without a page, element creation by kind, the layer under a
// click, held pictures, tracing layers and the layer-alone switch.
#include <gtest/gtest.h>

#include <QFile>
#include <QImageReader>

#include <memory>

#include "document/layer.h"
#include "document/page.h"
#include "editor/main_window_model.h"
#include "editor/program_entry.h"
#include "editor/scoped_data_folder.h"
#include "editor/settings_file.h"
#include "platform/input_events.h"
#include "platform/paths.h"
#include "shapes/picture_store.h"
#include "shapes/png_image.h"
#include "shapes/shape.h"
#include "support/fake_main_window_view.h"
#include "support/scoped_services.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Gives every test its own data folder and a form created on it. The session must be started
// before the form is constructed, which is why the form is a pointer filled in SetUp. It is
// declared last, so it is destroyed before the settings and the folder.
class CanvasEditingTest : public fakes::SwitchesReset {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.Valid());
    StartEditorSession(settings);
    form = std::make_unique<TForm1>();
    form->FormCreate(settings);
  }
  // Needs a current page, as the result of CurrentPage is dereferenced unchecked; a test that sets
  // CurPage to -1 must not call it.
  TL& Layer() { return *form->CurrentPage()->Current(); }
  // Finds the newest element through the last group of the current layer and its first unit. The
  // layer must hold at least one group, and the lookup follows the current layer if that changes.
  TU& LastShape() { return *Layer().Group(Layer().GroupCount - 1)->Unit(0); }

  testing_support::ScopedDataFolder folder;
  TMainSettings settings;
  std::unique_ptr<TForm1> form;
};

// With CurPage at -1 there is no page to work on, so each wrapper has to return its neutral
// answer: -1 for an index or hover code, 0 for a count or state, false for an action.
TEST_F(CanvasEditingTest, EveryWrapperAnswersNothingWithoutACurrentPage) {
  form->Doc.CurPage = -1;
  ASSERT_EQ(form->CurrentPage(), nullptr);
  TForm1& f = *form;
  EXPECT_EQ(f.AddElement(1, 1, 10, 10, 2, {}, {}, true, true), -1);
  EXPECT_FALSE(f.StartEdit(1, 1, {}));
  EXPECT_FALSE(f.StartPointEdit(1, 1));
  EXPECT_FALSE(f.EndShapeEdit(1, 1));
  EXPECT_FALSE(f.ReleaseSelectedShapes(1, 1));
  EXPECT_FALSE(f.CommitPointEdit(1, 1));
  EXPECT_FALSE(f.RebaseAfterEdit(1, 1));
  EXPECT_FALSE(f.CommitPointEditKeepBase(1, 1));
  EXPECT_FALSE(f.MoveSelectionBy(1, 1));
  EXPECT_FALSE(f.DragHandle(1, 1, false));
  EXPECT_FALSE(f.DragSelectedPoints(1, 1, 1, 1));
  EXPECT_FALSE(f.DragEditedVertices(1, 1, 1, 1));
  EXPECT_FALSE(f.DeselectPage());
  EXPECT_FALSE(f.DropSelection());
  EXPECT_FALSE(f.LeavePointEditing());
  EXPECT_FALSE(f.IsOnSelection(1, 1));
  EXPECT_FALSE(f.IsNearSelectedFigure(1, 1));
  EXPECT_EQ(f.FirstShapeSelectState(1, 1), 0);
  EXPECT_FALSE(f.AddOrRemovePoint(1, 1));
  EXPECT_FALSE(f.DeselectOtherLayers());
  EXPECT_FALSE(f.ToggleSelectAt(1, 1));
  EXPECT_FALSE(f.SelectInRect(1, 1, 5, 5));
  EXPECT_EQ(f.HoverCodeAt(1, 1), -1);
  EXPECT_FALSE(f.SelectLayerAt(1, 1));
  EXPECT_EQ(f.SelectedCount(), 0);
  // There is no result to check here; the call only has to return without touching a page.
  f.ClickSelectAt(1, 1, false);
  // The mouse handlers do nothing harmful either.
  f.SpeedButton15Click();
  // The rectangle tool was armed just before, so this full press, move and release would draw an
  // element if a page were current.
  f.PaperMouseDown(TMouseButton::kLeft, {}, 10, 10);
  f.PaperMouseMove({}, 50, 50);
  f.PaperMouseUp(TMouseButton::kLeft, {}, 50, 50);
  // Back on the real page, the document must still be empty: none of the calls above may have
  // added anything to it.
  f.Doc.CurPage = 0;
  EXPECT_TRUE(f.IsDocumentEmpty());
}

TEST_F(CanvasEditingTest, TextElementsTakeTheTextSettingsOrTheGivenText) {
  form->TextFontSize = 33;
  form->TextHollow = true;
  form->AddElement(10, 10, 0, 0, 4, {}, {}, true, true);
  EXPECT_EQ(LastShape().FontSize, 33);
  EXPECT_TRUE(LastShape().FontHollow);
  // The text tool: "字" in size 20 at the press point.
  form->ArmTool(4);
  // Start and end are the same point, so this is a click without a drag. The size comes out as 20
  // although TextFontSize is still 33.
  form->AddShapeFromDrag(40, 50, 40, 50);
  EXPECT_EQ(LastShape().Shape, 4);
  EXPECT_EQ(LastShape().FontSize, 20);
  EXPECT_EQ(LastShape().Text, "字"_gbk);
  // The text tool serves for one element, then selection takes over again.
  EXPECT_EQ(form->ToolMode, kToolSelect);
}

TEST_F(CanvasEditingTest, LinesTakeTheLineWidthAndSprayStaysArmed) {
  form->LineWidth = 7;
  form->ArmTool(281);
  form->AddShapeFromDrag(10, 10, 10, 10);  // default size: the width is not rescaled
  EXPECT_EQ(LastShape().PenWidth, 7);
  // Arming 99999 gives the spray tool rather than a drawing tool, and unlike the text tool it is
  // still armed after its drag.
  form->ArmTool(99999);
  form->AddShapeFromDrag(10, 10, 100, 100);
  EXPECT_TRUE(form->DrawArmed);
  EXPECT_EQ(form->ToolMode, kToolSpray);
}

// SelectLayerAt returns true only when it changes the current layer. Layer 0 starts empty, and the
// two 50 x 50 shapes lie apart, so each click point hits exactly one other layer: (120, 120) hits
// layer 1 and (320, 320) hits layer 2.
TEST_F(CanvasEditingTest, TheLayerUnderAClickBecomesCurrentUnlessLocked) {
  TP& page = *form->CurrentPage();
  page.AddLayer();
  page.AddLayer();
  page.CurrentLayer = 0;
  page.Layer(1)->AddShape(100, 100, 50, 50, 2, 0, {}, {}, 0, 0, false, false);
  page.Layer(2)->AddShape(300, 300, 50, 50, 2, 0, {}, {}, 0, 0, false, false);
  form->Doc.LockedLayers = {2};
  EXPECT_FALSE(form->SelectLayerAt(320, 320)) << "locked";
  EXPECT_EQ(page.CurrentLayer, 0);
  EXPECT_TRUE(form->SelectLayerAt(120, 120));
  EXPECT_EQ(page.CurrentLayer, 1);
  // The current layer has a group there: it stays.
  page.Layer(0)->AddShape(300, 300, 50, 50, 2, 0, {}, {}, 0, 0, false, false);
  page.CurrentLayer = 0;
  // With the lock lifted, only the group just added to layer 0 can keep layer 2 from being chosen.
  form->Doc.LockedLayers.clear();
  EXPECT_FALSE(form->SelectLayerAt(320, 320));
  EXPECT_EQ(page.CurrentLayer, 0);
}

// The picture is twice as wide as the paper and equally high, so the width forces a scale of one
// half. The height becomes H / 2, and centring leaves (H - H / 2) / 2 = H / 4 above it.
TEST_F(CanvasEditingTest, AHeldPictureLargerThanThePaperIsShrunkAndCentred) {
  form->HeldPicture = QImage(form->PaperWidth * 2, form->PaperHeight, QImage::Format_RGB32);
  form->HeldPicture.fill(Qt::red);
  ASSERT_TRUE(form->InsertHeldPicture(true));
  TU& u = LastShape();
  EXPECT_EQ(u.Shape, 3);
  EXPECT_EQ(u.Width, form->PaperWidth);
  EXPECT_EQ(u.Height, form->PaperHeight / 2);
  EXPECT_EQ(u.LeftInt(), 0);
  EXPECT_EQ(u.TopInt(), form->PaperHeight / 4);
  // The shape refers to its picture by name, so the document's side stream must hold an entry
  // under that name.
  EXPECT_GE(PictureStoreFind(form->Doc.SideStream(), u.png_name), 0);
  // Pixels are read from the rendered paper, so the page has to be rendered after the insertion.
  form->RenderPage();
  EXPECT_EQ(form->PaperPixel(form->PaperWidth / 2, form->PaperHeight / 2), platform::RGB(255, 0, 0));
}

// Placing the picture marks layer 0 with bl_backbmp and makes the added layer 1 current. The drag
// that follows proves it: its group lands on layer 1, not on top of the picture's layer.
TEST_F(CanvasEditingTest, APictureForTracingLocksItsLayerAndANewLayerTakesTheDrawing) {
  form->HeldPicture = QImage(40, 40, QImage::Format_RGB32);
  form->HeldPicture.fill(Qt::blue);
  form->PlacePicture(true, false);
  TP& page = *form->CurrentPage();
  ASSERT_EQ(page.LayerCount, 2);
  EXPECT_TRUE(page.Layer(0)->bl_backbmp);
  EXPECT_EQ(page.CurrentLayer, 1);
  form->SpeedButton15Click();
  form->PaperMouseDown(TMouseButton::kLeft, {}, 10, 10);
  form->PaperMouseUp(TMouseButton::kLeft, {}, 60, 60);
  EXPECT_EQ(page.Layer(1)->GroupCount, 1);
}

TEST_F(CanvasEditingTest, ToolButtonsArmTheirKindsUnlessTheTutorTakesTheClick) {
  // Pairs a click handler, as a member pointer, with the shape kind it must arm.
  struct Button {
    void (TForm1::*click)();
    int kind;
  };
  const Button buttons[] = {{&TForm1::SpeedButton15Click, 2}, {&TForm1::SpeedButton13Click, 0},
                            {&TForm1::SpeedButton1Click, 81}, {&TForm1::SpeedButton16Click, 4},
                            {&TForm1::SpeedButton23Click, 5}, {&TForm1::SpeedButton24Click, 6},
                            {&TForm1::SpeedButton25Click, 7}, {&TForm1::SpeedButton26Click, 8}};
  for (const Button& b : buttons) {
    // Each round starts from another tool with nothing armed; otherwise the state left by the
    // previous button could pass for the work of this one.
    form->ToolMode = kToolColourSucker;
    form->DrawArmed = false;
    (form.get()->*b.click)();
    EXPECT_TRUE(form->DrawArmed);
    EXPECT_EQ(form->ToolMode, kToolDraw);
    EXPECT_EQ(form->ArmedShapeKind(), b.kind);
  }
  // Stands in for the tutorial and claims every click by returning true, keeping the button name
  // it was given.
  struct Recorder : TTutorialServices {
    AnsiString taken;
    bool ButtonClick(const AnsiString& name) override {
      taken = name;
      return true;
    }
  } recorder;
  // Installed only now, so the loop above ran without this recorder. The recorder is declared
  // first and therefore outlives its registration.
  fakes::ScopedTutorials use(recorder);
  const AnsiString& taken = recorder.taken;
  // The last button of the loop left drawing armed, so it is cleared to show that the claimed
  // click arms nothing.
  form->DrawArmed = false;
  form->ToolMode = kToolSelect;
  form->SpeedButton15Click();
  EXPECT_EQ(taken, "SpeedButton15");
  EXPECT_FALSE(form->DrawArmed);
}

// A 60 x 30 picture fits the paper, so it keeps its size and is only centred: its left edge is at
// half of the remaining width.
TEST_F(CanvasEditingTest, ThePictureButtonPlacesTheChosenFile) {
  QImage image(60, 30, QImage::Format_RGB32);
  image.fill(Qt::green);
  const QString file = folder.Fs("pic.png");
  ASSERT_TRUE(image.save(file, "PNG"));
  fakes::FakeMainWindowView view;
  form->SetView(&view);
  view.pictureFiles = {platform::QPathToModel(file)};
  form->SpeedButton14Click();
  EXPECT_EQ(LastShape().Shape, 3);
  EXPECT_EQ(LastShape().Width, 60);
  EXPECT_EQ(LastShape().LeftInt(), (form->PaperWidth - 60) / 2);
  // Cancelled: nothing more.
  const int groups = Layer().GroupCount;
  // The fake view's single file was used by the first click, so this one behaves like a cancelled
  // dialog.
  form->SpeedButton14Click();
  EXPECT_EQ(Layer().GroupCount, groups);
  // The view is a local that dies with the test body while the form lives on in the fixture, so
  // the form must let go of it first.
  form->SetView(nullptr);
}

// A file that is no picture, or a picture larger than the reader takes,
// is refused with a message that says which it is (and the limit).
TEST_F(CanvasEditingTest, PicturesThatCannotBeTakenSaySo) {
  const QString broken = folder.Fs("broken.png");
  QFile f(broken);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("not a picture");
  f.close();
  // At 4 bytes a pixel, 2000 x 1100 takes 8.8 million bytes, just over the 8 megabytes allowed
  // below. That limit corresponds to about 2 million pixels, the figure the message names.
  QImage image(2000, 1100, QImage::Format_RGB32);
  image.fill(Qt::green);
  const QString large = folder.Fs("large.png");
  ASSERT_TRUE(image.save(large, "PNG"));
  // The limit is global to the process, so it is saved here and put back before the checks. It is
  // changed only after the last ASSERT, so an early exit cannot leave it lowered for other tests.
  const int limit = QImageReader::allocationLimit();
  QImageReader::setAllocationLimit(8);  // megabytes: 2 million pixels
  fakes::FakeMainWindowView view;
  form->SetView(&view);
  const int groups = Layer().GroupCount;
  // Each click takes the next file, so the messages must come in this order: undecodable first,
  // too large second.
  view.pictureFiles = {platform::QPathToModel(broken), platform::QPathToModel(large)};
  form->SpeedButton14Click();
  form->SpeedButton14Click();
  QImageReader::setAllocationLimit(limit);
  EXPECT_EQ(view.floatMessages,
            (std::vector<AnsiString>{"图片打不开"_gbk, "图片太大(2000x1100)，最多 2 百万像素"_gbk}));
  EXPECT_EQ(Layer().GroupCount, groups);
  form->SetView(nullptr);
}

// The hint names what the next click will do, not the present state: while the current layer is
// shown alone it offers the merged view, and the other way round.
TEST_F(CanvasEditingTest, TheLayerButtonSwitchesTheCurrentLayerAlone) {
  EXPECT_FALSE(form->N_Layer);
  form->N_LayerClick();
  EXPECT_TRUE(form->N_Layer);
  EXPECT_EQ(form->LayerButtonHint, "图层合并显示"_gbk);
  form->N_LayerClick();
  EXPECT_FALSE(form->N_Layer);
  EXPECT_EQ(form->LayerButtonHint, "只显示当前编辑图层"_gbk);
}

}  // namespace
}  // namespace hlxk
