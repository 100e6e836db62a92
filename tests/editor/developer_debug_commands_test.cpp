// The developer menu's data commands: shape source lines and the
// decoration on the clipboard, the layer's groups, the selected shape and
// the block editor's runtime in the debug text (only in developer mode).
#include <gtest/gtest.h>

#include "editor/block_editor_services.h"
#include "editor/editor_form_fixture.h"
#include "foundation/file_helpers.h"
#include "foundation/program_switches.h"
#include "foundation/work_files.h"
#include "support/scoped_services.h"

namespace hlxk {
namespace {

class DeveloperDebugCommandsTest : public testing_support::EditorFormTest {
 protected:
  void SetUp() override {
    EditorFormTest::SetUp();
    DebugOn = true;
    DebugText.clear();
  }
  void TearDown() override {
    DebugOn = false;
    DebugText.clear();
  }
};

TEST_F(DeveloperDebugCommandsTest, SourceLinesOfTheKindsAndTheDecorationGoToTheClipboard) {
  EXPECT_EQ(form.N171Click(), "") << "no shapes";
  TG& rect = AddRect(10, 20, 40, 50, platform::RGB(255, 0, 0), true);
  TG& line = AddRect(0, 0, 5, 5);
  line.Unit(0)->Shape = 81;
  form.Doc.AppendPage(true);
  form.Doc.Page(1)->Layer(0)->AddMaterial({}, {}, rect.WriteText(false, {}), 0, 0, false, false);
  const AnsiString lines = form.N171Click();
  // Kind 0 on both pages, then kind 81: one line per kind.
  const AnsiString area = "  ss:=ss+#9+'0=10,20;";
  const size_t first = lines.find(area);
  ASSERT_NE(first, AnsiString::npos) << lines;
  EXPECT_NE(lines.find(area, first + 1), AnsiString::npos);
  EXPECT_GT(lines.find("'81=0,0;"), lines.rfind(area));
  EXPECT_EQ(ClipboardText(), lines);

  const AnsiString decoration = form.N172Click();
  EXPECT_EQ(decoration, Layer().DecorationText());
  EXPECT_FALSE(decoration.empty());
  EXPECT_EQ(ClipboardText(), decoration);
}

TEST_F(DeveloperDebugCommandsTest, LayerGroupsAndTheSelectedShapeGoToTheDebugText) {
  TG& g = AddRect(10, 20, 40, 50, platform::RGB(255, 0, 0), true);
  g.GName = "BIRD";
  AddRect(0, 0, 5, 5).Unit(0)->deleted = true;
  form.N173Click();
  EXPECT_EQ(DebugText,
            "G----(10,20,40,50)\r\nGName=BIRD\r\nG_delete=0\r\nG_Hide=0\r\nG_Select=" + IntToText(g.G_select) +
                "\r\nshape=0,U_delete=0\r\n"
                "G----(0,0,0,0)\r\nGName=\r\nG_delete=0\r\nG_Hide=0\r\nG_Select=0\r\nshape=0,U_delete=1\r\n")
      << DebugText;
  DebugText.clear();
  form.N174Click();
  EXPECT_EQ(DebugText, g.Unit(0)->BlockText({}) + "\r\n");
  // Outside developer mode nothing is collected.
  DebugOn = false;
  DebugText.clear();
  form.N173Click();
  form.N174Click();
  EXPECT_EQ(DebugText, "");
}

TEST_F(DeveloperDebugCommandsTest, TheBlockEditorsRuntimeStateGoesToTheDebugText) {
  struct Editor : TBlockEditorServices {
    AnsiString RuntimeStateText() override { return "layer 0"; }
  } editor;
  fakes::ScopedBlockEditor use(editor);
  form.N42Click();
  EXPECT_EQ(DebugText, "layer 0\r\n");
}

}  // namespace
}  // namespace hlxk
