// The main window's menu "编程" opens the text-language editors, and a
// program run from the C-like editor lands in the open document's current
// page through the main window's host.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "document/page.h"
#include "editor/program_entry.h"
#include "editor/scoped_data_folder.h"
#include "editor/settings_file.h"
#include "editor/text_editor_host_form.h"
#include "editor/ui/main_window.h"
#include "editor/ui/main_window_fixture.h"
#include "foundation/ui/qt_ui_services.h"
#include "platform/gbk.h"
#include "textlang/ui/program_editor_window.h"
#include "textlang/ui/text_editor_windows.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class ProgramMenuTest : public testing_support::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    host = std::make_unique<TFormTextEditorHost>(window->Form());
    SetTextEditorHost(host.get());
    editors = &InstallTextEditorWindows();
  }
  void TearDown() override {
    editors->CEditor().SetModified(false);
    UninstallTextEditorWindows();
    SetTextEditorHost(nullptr);
    MainWindowFixture::TearDown();
  }
  QAction* ProgramItem(const char* utf8) {
    for (QMenu* menu : window->menuBar()->findChildren<QMenu*>())
      if (menu->objectName() == QStringLiteral("M_Program"))
        for (QAction* a : menu->actions())
          if (a->text() == QString::fromUtf8(utf8)) return a;
    return nullptr;
  }

  std::unique_ptr<TFormTextEditorHost> host;
  TTextEditorWindows* editors = nullptr;
};

TEST_F(ProgramMenuTest, TheMenuOpensTheEditorsAndARunFillsTheCurrentPage) {
  QAction* c = ProgramItem("C语言(&C)");
  ASSERT_NE(c, nullptr);
  c->trigger();
  Tdlg_program& editor = editors->CEditor();
  EXPECT_TRUE(editor.isVisible());
  EXPECT_EQ(window->Form().ProgramLanguage, "");
  editor.SetMemoLines(TStringList("int main()\r\n{\r\n  xk_draw_rect(10,10,40,40);\r\n}\r\n"));
  editor.SB_PlayClick();
  TP* page = window->Form().Doc.Current();
  ASSERT_NE(page, nullptr);
  EXPECT_NE(page->GetTextWithVoice().find("画长方形"_gbk), AnsiString::npos);
  EXPECT_TRUE(window->Form().Doc.DocModified);

  QAction* py = ProgramItem("Python语言(&P)");
  ASSERT_NE(py, nullptr);
  py->trigger();
  EXPECT_TRUE(editors->PyEditor().isVisible());
  EXPECT_FALSE(editor.isVisible());
  EXPECT_EQ(window->Form().ProgramLanguage, "p");
}

}  // namespace
}  // namespace hlxk
