// The tutorial editor's drawing tools on the real main window: each widget
// drawing lands on the current page at (0, 0) as the one selected element,
// whatever was selected before dropped; the text tool and a flow box arm
// the paper as the main window's own buttons do.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "app/tutorials/tutorial_window_fixture.h"
#include "document/group.h"
#include "document/group_rect_fixtures.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/tool_modes.h"
#include "platform/qt_text.h"
#include "shapes/shape_kinds.h"
#include "tutorials/teach_edit_commands.h"
#include "tutorials/ui/teach_edit_commands.h"
#include "tutorials/ui/teach_edit_window.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class TeachEditToolsMainWindowTest : public testing_support::TutorialWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    ShowWithTutorials();
    services->TeachEditRecorder().OpenEditor();
  }
  QAction* ToolItem(std::initializer_list<AnsiString> path) {
    QMenu* menu = services->TeachEditRecorder().Editor()->Commands().ToolMenu();
    QAction* found = nullptr;
    for (const AnsiString& caption : path) {
      found = nullptr;
      for (QAction* a : menu != nullptr ? menu->actions() : QList<QAction*>())
        if (platform::QStringToGbk(a->text()) == caption) found = a;
      if (found == nullptr) return nullptr;
      menu = found->menu();
    }
    return found;
  }
  TL& Layer() { return *window->Form().CurrentPage()->Current(); }
  // The groups of the current layer that hold a selection.
  std::vector<const TG*> Selected() {
    std::vector<const TG*> selected;
    for (int i = 0; i < Layer().GroupCount; ++i)
      if (Layer().Group(i)->HasSelection()) selected.push_back(Layer().Group(i));
    return selected;
  }
};

TEST_F(TeachEditToolsMainWindowTest, EachWidgetDrawingLandsAtTheOriginWithTheSelectionDropped) {
  TForm1& form = window->Form();
  ASSERT_NE(form.CurrentPage(), nullptr);
  for (const TToolDrawing& tool : ToolDrawings()) {
    SCOPED_TRACE(tool.resource);
    // A square selected away from the origin first, alone.
    form.DropSelection();
    form.InsertTextIntoPage(testing_groups::SquareGroupText(40), 300, 200, true, false);
    ASSERT_EQ(Selected().size(), 1u);
    const TG* square = Selected()[0];
    const int before = Layer().GroupCount;
    QAction* item = ToolItem({tool.caption});
    ASSERT_NE(item, nullptr);
    item->trigger();
    ASSERT_EQ(Layer().GroupCount, before + 1);
    const std::vector<const TG*> selected = Selected();
    ASSERT_EQ(selected.size(), 1u) << "only the drawing is selected";
    EXPECT_NE(selected[0], square);
    EXPECT_GE(selected[0]->UnitCount, 1);
    const TRectD bounds = selected[0]->GetBoundsWithoutBlocks();
    EXPECT_NEAR(bounds.left, 0, 1);
    EXPECT_NEAR(bounds.top, 0, 1);
    EXPECT_GT(bounds.right, 10);
    EXPECT_GT(bounds.bottom, 10);
  }
  EXPECT_TRUE(form.Doc.DocModified);
}

TEST_F(TeachEditToolsMainWindowTest, TextToolAndFlowBoxArmThePaper) {
  TForm1& form = window->Form();
  form.DropSelection();
  QAction* text = ToolItem({"文字"_gbk});
  ASSERT_NE(text, nullptr);
  text->trigger();
  EXPECT_TRUE(form.DrawArmed);
  EXPECT_EQ(form.CanvasTools.Draw().Kind(), TShapeKind::kText);
  form.DrawArmed = false;
  QAction* box = ToolItem({"表格与流程图"_gbk, "框图(&C)"_gbk});
  ASSERT_NE(box, nullptr);
  box->trigger();
  EXPECT_TRUE(form.DrawArmed);
  EXPECT_EQ(form.CanvasTools.Draw().Kind(), TShapeKind::kTextFrame);
  EXPECT_EQ(form.FlowStyle, 3);
  QAction* minus = ToolItem({"表格与流程图"_gbk, "减号(&Z)"_gbk});
  ASSERT_NE(minus, nullptr);
  minus->trigger();
  EXPECT_EQ(form.CanvasTools.Draw().Kind(), TShapeKind::kSymbolBox);
  EXPECT_EQ(form.FlowStyle, 12);
}

}  // namespace
}  // namespace hlxk
