// 角色替换 from the role menu: the picker beside the button lists the
// program's roles and the materials, and the role chosen on the left becomes
// the material chosen on the right everywhere in the program.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QTimer>

#include "blockeditor/model_fixture.h"
#include "blockeditor/ui/program_graph_window.h"
#include "blocklang/statement_line_text.h"
#include "pages/ui/replacement_pickers_dialog.h"
#include "platform/qt_text.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

int RowOf(const QListWidget* list, const AnsiString& text) {
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->text() == Q(text)) return i;
  return -1;
}

TEST(RoleReplacementWindowTest, TheRoleChosenLeftBecomesTheMaterialChosenRight) {
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  Tdlg_program_graph window;
  window.Model.ProgramLines.Add(testing_support::CatalogueLine(window.Model, "调出素材"_gbk, "1"));
  window.Model.ProgramLines[0] = SetParamValue(window.Model.ProgramLines[0], 0, "小明"_gbk);
  auto* replace = window.findChild<QAction*>(QStringLiteral("A5"));
  ASSERT_NE(replace, nullptr);

  bool shown = false;
  QTimer::singleShot(0, [&shown] {
    Tdlg_Chg_SC& picker = ChangeMaterialPicker();
    shown = picker.isVisible();
    ASSERT_EQ(picker.ListBox1->count(), 1);
    EXPECT_EQ(picker.ListBox1->item(0)->text(), Q("小明"_gbk));
    picker.ListBox1->setCurrentRow(0);
    const int red = RowOf(picker.ListBox2, "小红"_gbk);
    ASSERT_GE(red, 0);
    picker.ListBox2->setCurrentRow(red);
    picker.Confirm();
  });
  replace->trigger();
  EXPECT_TRUE(shown);
  EXPECT_EQ(TProgramGraphModel::StatementArg(window.Model.ProgramLines[0], 0), "小红"_gbk);
  EXPECT_TRUE(window.Model.Modified);
  EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
}  // namespace hlxk
