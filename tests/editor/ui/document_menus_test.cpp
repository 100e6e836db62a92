// The file-menu entries of the safety nets, the undo and redo actions of the
// window, and the list dialog of the backups (offscreen).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QMenu>
#include <QTimer>

#include "document/group_rect_fixtures.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/program_entry.h"
#include "editor/scoped_data_folder.h"
#include "editor/settings_file.h"
#include "editor/ui/document_menus.h"
#include "editor/ui/main_window.h"
#include "editor/ui/main_window_fixture.h"
#include "foundation/ui/qt_ui_services.h"
#include "platform/gbk.h"
#include "platform/ui/menu_items_maker.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Checks the main window's document menus from outside: that entries, hints and shortcuts are
// present, that undo and redo step the current layer back and forth, and what the backup list
// dialog returns. Each window test finds its action by caption or object name and then reads or
// triggers it. SetUp lets pending events run once the base fixture is ready, so lookups start from
// a settled window. The dialog test has to schedule its answer before the call that blocks.
class DocumentMenusTest : public testing_support::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    QCoreApplication::processEvents();
  }
  // Compares the full caption, including the & of the mnemonic and the shortcut letter in
  // brackets, after converting the GBK text to Qt's. Returns nullptr when no action matches, which
  // the caller tests for.
  QAction* ActionNamed(const AnsiString& text) {
    for (QAction* a : hlxk::platform::FindMenuActions(*window))
      if (a->text() == platform::GbkToQString(text)) return a;
    return nullptr;
  }

};

TEST_F(DocumentMenusTest, FileMenuHoldsTheSafetyNetsAndTheFolder) {
  for (const char* text : {"语音对白-文字合成语音(&T)", "语音对白-语音文件(&V)", "故障时紧急保存(&Z)",
                           "上次文件修复(&K)", "寻找自动备份文件(&O)", "打开文件夹", "项目(&P)"}) {
    SCOPED_TRACE(text);
    EXPECT_NE(ActionNamed(platform::Utf8ToGbk(text)), nullptr);
  }
}

TEST_F(DocumentMenusTest, FileToolButtonsCarryTheirHints) {
  for (const auto& [name, hint] : {std::pair{"SB_New", "新建文件"}, std::pair{"New_Page", "新建文件-续当前页"},
                                   std::pair{"M_Open", "打开文件"}, std::pair{"M_Save", "保存文件"}}) {
    SCOPED_TRACE(name);
    // Found by object name, not by caption, so a reworded caption does not break the lookup.
    QAction* a = hlxk::platform::FindMenuAction(*window, QString::fromLatin1(name));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->toolTip(), QString::fromUtf8(hint));
  }
}

TEST_F(DocumentMenusTest, UndoAndRedoActionsStepThroughTheLayerHistory) {
  QAction* undo = hlxk::platform::FindMenuAction(*window, QStringLiteral("Undo"));
  QAction* redo = hlxk::platform::FindMenuAction(*window, QStringLiteral("ReUnDo"));
  ASSERT_NE(undo, nullptr);
  ASSERT_NE(redo, nullptr);
  // shortcut() gives only the first key sequence of an action. The further redo keys are therefore
  // looked up in shortcuts() below.
  EXPECT_EQ(undo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
  EXPECT_EQ(redo->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Z));
  // The platform's redo keys as well.
  for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_Y),
                                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)})
    EXPECT_TRUE(redo->shortcuts().contains(keys)) << keys.toString().toStdString();
  // They sit in the edit menu too.
  QMenu* edit = nullptr;
  // The edit menu is known only by its title, and the pointer stays null if no menu has it.
  for (QMenu* m : window->findChildren<QMenu*>())
    if (m->title() == platform::GbkToQString("编辑(&E)"_gbk)) edit = m;
  ASSERT_NE(edit, nullptr);
  EXPECT_TRUE(edit->actions().contains(undo));

  TForm1& form = window->Form();
  TL& layer = *form.CurrentPage()->Current();
  // The state has to be pushed before the rectangle is added: undo then has the empty layer to go
  // back to, and the group count goes 1, 0, 1.
  form.PushLayerUndo();
  testing_groups::AddRect(*layer.Group(layer.AddGroup(0, 0)), 10, 10, 50, 50);
  ASSERT_EQ(layer.GroupCount, 1);
  undo->trigger();
  // The layer is fetched again through the page instead of through the reference above, so the
  // check holds even if a step swaps the layer object.
  EXPECT_EQ(form.CurrentPage()->Current()->GroupCount, 0);
  redo->trigger();
  EXPECT_EQ(form.CurrentPage()->Current()->GroupCount, 1);
}

TEST_F(DocumentMenusTest, ListDialogAnswersTheConfirmedRowOrMinusOne) {
  const std::vector<AnsiString> items = {"a_20260101000000.hl", "a_20260102000000.hl"};
  // The dialog blocks its caller, so the answer is set as a zero timer beforehand and fires inside
  // the dialog's own event loop. If no dialog is active by then, it does nothing.
  const auto answer = [](bool confirm) {
    QTimer::singleShot(0, [confirm] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      if (!confirm) return dialog->reject();
      dialog->accept();
    });
  };
  answer(true);
  // The entry asked for is selected at start.
  EXPECT_EQ(ChooseFromListDialog(window.get(), "寻找自动备份文件"_gbk, items, 1), 1);
  answer(false);
  EXPECT_EQ(ChooseFromListDialog(window.get(), "寻找自动备份文件"_gbk, items, 1), -1);
  // No answer is queued here: with an empty list the function must return -1 by itself, or the
  // test would wait for ever.
  EXPECT_EQ(ChooseFromListDialog(window.get(), "寻找自动备份文件"_gbk, {}, 0), -1);
}

}  // namespace
}  // namespace hlxk
