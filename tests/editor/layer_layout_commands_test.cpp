// The page effect "素材变小到消失" and the layer layout from their menu
// items: the dialogs' answers reach the document, with one undo step each.
#include <gtest/gtest.h>

#include "editor/editor_form_fixture.h"
#include "editor/tool_modes.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Runs two menu commands whose dialogs are answered by a view of the test's own. SetUp hands that
// view to the form; a handler then asks it for a page effect or gives it the layer's text, and the
// tests check the pages, groups and tool mode that follow. The layout test also plays the dialog's
// part, calling LayoutLayerMaterials and LayerLayoutClosed itself.
class LayerLayoutCommandsTest : public testing_support::EditorFormTest {
 protected:
  struct View : fakes::FakeMainWindowView {
    bool confirm = true;
    int pages = 4, strength = 0;
    AnsiString layoutText;
    bool AskPageEffect(TPageRunChoice& choice) override {
      choice.kind = 4;  // "素材变小到消失"
      choice.runPages = pages;
      choice.strength = strength;
      return confirm;
    }
    void ShowLayerLayoutDialog(const AnsiString& text) override { layoutText = text; }
  } effects;
  void SetUp() override {
    EditorFormTest::SetUp();
    form.SetView(&effects);
  }
  void TearDown() override {
    // The form belongs to the base fixture and outlives effects, so the pointer is cleared before
    // effects is destroyed.
    form.SetView(nullptr);
    EditorFormTest::TearDown();
  }
  double Width(int page) {
    TP& p = *form.Doc.Page(page);
    p.ParseRawText();
    TL* layer = p.Layer(0);
    // -1 tells a page without material apart from a group of width 0.
    if (layer == nullptr || layer->GroupCount < 1) return -1;
    const TRectD b = layer->Group(0)->GetBounds();
    return b.right - b.left;
  }
  fakes::FakeUiServices ui;
  fakes::ScopedUi use{ui};
};

TEST_F(LayerLayoutCommandsTest, ShrinkingAwayAddsThePagesItNeeds) {
  AddRect(100, 100, 200, 200);
  effects.confirm = false;
  form.V6Click();
  EXPECT_EQ(form.Doc.PageCount, 1) << "cancelled";
  effects.confirm = true;
  form.V6Click();
  // The document had one page and the answer asks for four, so three are added. The width falls by
  // a quarter of 100 a page: 100, 75, 50, 25.
  ASSERT_EQ(form.Doc.PageCount, 4);
  EXPECT_EQ(form.Doc.CurPage, 0);
  EXPECT_NEAR(Width(0), 100, 1);
  EXPECT_NEAR(Width(1), 75, 1) << "each following page smaller";
  EXPECT_NEAR(Width(3), 25, 1);
}

TEST_F(LayerLayoutCommandsTest, TheLayoutDialogGetsTheLayerAndLaysItOut) {
  form.S2Click();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "没有素材"_gbk);
  EXPECT_EQ(form.ToolMode, kToolSelect);

  AddRect(100, 100, 140, 120);
  form.S2Click();
  EXPECT_EQ(form.ToolMode, kToolLayerLayoutOpen) << "the paper ignores presses meanwhile";
  ASSERT_FALSE(effects.layoutText.empty());
  // One rectangle with 3 and 2 gives 3 × 2 = 6 groups, not 7, so the source group does not stay on
  // as an extra.
  ASSERT_TRUE(form.LayoutLayerMaterials(0, 3, effects.layoutText, 2));
  EXPECT_EQ(Layer().GroupCount, 6);
  EXPECT_TRUE(form.Doc.DocModified);
  form.UndoExecute();
  EXPECT_EQ(form.CurrentPage()->Current()->GroupCount, 1) << "one undo step";
  form.LayerLayoutClosed();
  EXPECT_EQ(form.ToolMode, kToolSelect);
}

}  // namespace
}  // namespace hlxk
