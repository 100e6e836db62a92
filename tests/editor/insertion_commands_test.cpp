// The insertion commands: a library shape centred on the paper, flow boxes
// and arrows armed or applied to the selection, the table armed with the
// dialog's numbers, traced text, and the person material's question.
#include <gtest/gtest.h>

#include "editor/character_tool_services.h"
#include "editor/editor_form_fixture.h"
#include "editor/page_services.h"
#include "support/fake_ui_services.h"
#include "support/scoped_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// A group with one square of 20 by 20, used both as the library's choice and as the outcome of
// tracing.
const char* const kSquare = "G\r\nU=1\r\nShape=0\r\nColor=255\r\nPo=0,0;20,0;20,20;0,20;\r\nUEnd\r\nGEnd\r\n";

// Each fake is declared before the scope that installs it, so the scopes are undone while their
// fakes still exist.
class InsertionCommandsTest : public testing_support::EditorFormTest {
 protected:
  struct Pages : TPageServices {
    // Empty means that the user cancelled the choice.
    AnsiString shape;
    AnsiString ChooseShapeText() override { return shape; }
  } pages;
  struct Tools : TCharacterToolServices {
    AnsiString traced;
    // The text and the font are ignored; an empty result counts as a failed tracing.
    bool TraceText(const AnsiString&, const AnsiString&, AnsiString& group) override {
      group = traced;
      return !traced.empty();
    }
  } tools;
  fakes::ScopedPages usePages{pages};
  fakes::ScopedCharacterTools useTools{tools};
  fakes::FakeFaceBuilder builder;
  fakes::ScopedFaceBuilder useBuilder{builder};
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
};

TEST_F(InsertionCommandsTest, ALibraryShapeLandsSelectedInThePapersCentre) {
  form.SB_ShapeClick();  // cancelled
  EXPECT_EQ(Layer().GroupCount, 0);
  pages.shape = kSquare;
  form.SB_ShapeClick();
  ASSERT_EQ(Layer().GroupCount, 1);
  TG& g = *Layer().Group(0);
  // The box fields are brought up to date from the points before the centre is read from them.
  g.UpdateBox();
  EXPECT_GT(g.G_select, 0);
  EXPECT_NEAR(g.BoxX + g.BoxW / 2, form.PaperWidth / 2.0, 1);
  EXPECT_NEAR(g.BoxY + g.BoxH / 2, form.PaperHeight / 2.0, 1);
  form.UndoExecute();
  // The layer is fetched afresh through the page, not through a reference held from before the
  // undo.
  EXPECT_EQ(form.CurrentPage()->Current()->GroupCount, 0) << "undo takes it away";
}

// Arrows are shape kind 3100 and boxes 3000. A command reshapes the selection only if it holds its
// own kind; otherwise it arms the drawing tool.
TEST_F(InsertionCommandsTest, FlowItemsArmWithoutASelectionAndReshapeOne) {
  form.N_Flow_Arow_AClick(9);
  EXPECT_EQ(form.ToolMode, kToolDraw);
  EXPECT_EQ(form.ArmedShapeKind(), 3100);
  EXPECT_EQ(form.FlowStyle, 9);
  EXPECT_EQ(Layer().GroupCount, 0) << "nothing drawn before the drag";
  form.ToolMode = kToolSelect;
  TG& g = AddRect(0, 0, 40, 20, RGB(1, 1, 1), true);
  // Turned into a flow box by hand, so that the box command finds its own kind; the style then
  // lands in the unit's light field.
  g.Unit(0)->Shape = 3000;
  form.N_Flow_Box_AClick(5);
  EXPECT_EQ(form.ToolMode, kToolSelect);
  EXPECT_EQ(Layer().Group(0)->Unit(0)->light, 5);
  // A selection that holds no shape of the form cannot take it: the form
  // is armed for a new one, the selection stays as it was.
  const AnsiString before = Layer().GetText();
  form.N_Flow_Arow_AClick(3);
  EXPECT_EQ(form.ToolMode, kToolDraw);
  EXPECT_EQ(form.ArmedShapeKind(), 3100);
  EXPECT_EQ(form.FlowStyle, 3);
  EXPECT_EQ(Layer().GetText(), before);
}

// The dialog's numbers are kept from arming to drawing. Emptying the view in between proves that
// the drag uses the kept ones, and these are gone once the table is drawn.
TEST_F(InsertionCommandsTest, TheTableIsArmedOnlyWithTheDialogsNumbers) {
  form.H1Click();
  EXPECT_EQ(form.ToolMode, kToolSelect) << "cancelled";
  view.tableRows = "3";
  view.tableCols = "4";
  form.H1Click();
  EXPECT_EQ(form.ToolMode, kToolDraw);
  EXPECT_EQ(form.ArmedShapeKind(), 10101);
  view.tableRows.clear();  // the drag does not ask again
  form.AddShapeFromDrag(10, 10, 110, 90);
  ASSERT_EQ(Layer().GroupCount, 1);
  EXPECT_EQ(Layer().Group(0)->Unit(0)->Shape, 10101);
  EXPECT_TRUE(form.TableRows.empty());
}

TEST_F(InsertionCommandsTest, TracedTextBecomesTheSelection) {
  // Nothing has been traced yet, so the first call must add no group.
  form.SpeedButton113Click("字"_gbk, "宋体"_gbk);
  EXPECT_EQ(Layer().GroupCount, 0);
  tools.traced = kSquare;
  form.SpeedButton113Click("字"_gbk, "宋体"_gbk);
  ASSERT_EQ(Layer().GroupCount, 1);
  EXPECT_GT(Layer().Group(0)->G_select, 0);
}

// No leaves the drawing and starts no builder. Yes clears the document and runs the person builder
// once, without the figure builder.
TEST_F(InsertionCommandsTest, ThePersonMaterialAsksBeforeClearingTheDocument) {
  AddRect(0, 0, 10, 10);
  ui.answers.push_back(platform::kIdNo);
  EXPECT_FALSE(form.SB_MakePersonClick());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "要清空内容后生成，清空吗？"_gbk);
  EXPECT_EQ(Layer().GroupCount, 1);
  EXPECT_EQ(builder.personRuns, 0);
  ui.answers.push_back(platform::kIdYes);
  EXPECT_TRUE(form.SB_MakePersonClick());
  EXPECT_TRUE(form.IsDocumentEmpty());
  EXPECT_EQ(builder.personRuns, 1);
  EXPECT_EQ(builder.figureRuns, 0);
}

}  // namespace
}  // namespace hlxk
