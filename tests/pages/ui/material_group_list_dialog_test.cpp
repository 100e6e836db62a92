// The group list of a material and the paste question, offscreen: choosing
// one or all, deleting and marking groups with the file rewritten, the
// numbers, and the answers of the question's buttons.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWheelEvent>

#include "foundation/material_files.h"
#include "foundation/material_lookup.h"
#include "foundation/model_temp_folder.h"
#include "pages/ui/file_over_dialog.h"
#include "pages/ui/material_group_list_dialog.h"
#include "pages/ui/material_widgets.h"
#include "platform/file_io.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using testing_support::ModelTempFolder;

// n groups "G", "name=g<i>", a rectangle, "GEnd"; extra lines go into the
// first.
AnsiString Groups(int n, const AnsiString& extra = {}) {
  // The block is named x whatever the test's file is called, so a rewritten file can be told from
  // the one first put there. The right edge grows with i (10, 20, 30), which gives each group a
  // different shape.
  AnsiString text = "____HL_Block=x\r\n";
  for (int i = 0; i < n; ++i)
    text += "G\r\nname=g" + std::to_string(i) + "\r\n" + (i == 0 ? extra : AnsiString()) +
            "U=1\r\nShape=1\r\nLeft=0\r\nTop=0\r\nRight=" + std::to_string(10 + 10 * i) + "\r\nBottom=20\r\nUEnd\r\nGEnd\r\n";
  return text + "____HL_BlockEnd\r\n";
}

// Reads the file unconverted, so comparisons cover line ends too. EXPECT is used because ASSERT
// cannot return from a function that has a result.
std::string Bytes(const AnsiString& path) {
  std::string b;
  EXPECT_TRUE(platform::ReadWholeFile(path, b).ok);
  return b;
}

// Searches depth first through the submenus. The caption must match in full, with its "(&D)"
// mnemonic; without a match the result is null, which the tests do not check before they trigger
// it.
QAction* MenuItem(QMenu* menu, const char* caption) {
  for (QAction* a : menu->actions()) {
    if (a->text() == QString::fromUtf8(caption)) return a;
    if (a->menu() != nullptr)
      if (QAction* inner = MenuItem(a->menu(), caption)) return inner;
  }
  return nullptr;
}

// The dialog is one shared instance that outlives each test, so its list, selected row and radio
// buttons carry over from one test to the next. Only the temporary folder is new each time; a test
// has to list its own groups before it looks at anything.
class GroupListTest : public ::testing::Test {
 protected:
  // OneOrAll leaves the choice showing. With 全选 checked, a visible choice would make the selection
  // mean all groups in the next test.
  void SetUp() override { list.RG->hide(); }
  AnsiString Put(std::string_view name, const AnsiString& text) const {
    tmp.Write(name, text);
    return tmp.Model(name);
  }
  Tdlg_sc_select& list = MaterialGroupList();
  ModelTempFolder tmp;
};

TEST_F(GroupListTest, OneGroupIsNotListedAndSeveralAreFromTheFirst) {
  // The count is returned even when nothing is listed: a single group gives 1 but leaves the box
  // empty, so there is no selected group either. The empty first argument means there is no file
  // behind the material.
  EXPECT_EQ(list.ListMaterialGroups({}, "a", Groups(1)), 1);
  EXPECT_EQ(list.ListBox1->count(), 0);
  EXPECT_EQ(list.GetSelectedGroup(), "");
  EXPECT_EQ(list.ListMaterialGroups({}, "a", Groups(3)), 3);
  EXPECT_EQ(list.ListBox1->count(), 3);
  EXPECT_EQ(list.ListBox1->currentRow(), 0);
  EXPECT_FALSE(list.Numbering);
  EXPECT_NE(list.GetSelectedGroup().find("name=g0"), AnsiString::npos);
  // The same dialog every time.
  EXPECT_EQ(&MaterialGroupList(), &list);
}

TEST_F(GroupListTest, FiveGroupsOrMoreAreNumberedWithTheProgressBar) {
  fakes::FakeUiServices ui;
  fakes::ScopedUi use(ui);
  list.ListMaterialGroups({}, "a", Groups(4));
  EXPECT_FALSE(list.Numbering);
  EXPECT_TRUE(ui.progress.empty());
  // The image is taken before the next call fills the list again. Group g0 is the same in both
  // lists, so a difference between the two pictures comes from the numbering.
  const QImage plain = list.ListBox1->item(0)->icon().pixmap(kMaterialThumb).toImage();
  list.ListMaterialGroups({}, "a", Groups(5));
  EXPECT_TRUE(list.Numbering);
  EXPECT_EQ(ui.progress.size(), 7u);  // start, five steps, finish
  const QImage numbered = list.ListBox1->item(0)->icon().pixmap(kMaterialThumb).toImage();
  ASSERT_EQ(plain.size(), numbered.size());
  EXPECT_NE(plain, numbered);
}

TEST_F(GroupListTest, OneOrAll) {
  list.ListMaterialGroups({}, "a", Groups(3));
  list.ListBox1->setCurrentRow(2);
  list.All->setChecked(true);
  // 全选 counts only while the choice shows.
  EXPECT_EQ(list.SelectedCount(), 1);
  EXPECT_NE(list.GetSelectedGroup().find("name=g2"), AnsiString::npos);
  list.RG->show();
  EXPECT_EQ(list.SelectedCount(), 3);
  // With all chosen there is no single group to return, so the text is empty although row 2 is
  // still selected.
  EXPECT_EQ(list.GetSelectedGroup(), "");

  // The wheel over the buttons: up to 单选, down to 全选.
  const auto wheel = [this](int dy) {
    // Only the angle delta is filled in; 120 is one notch of an ordinary wheel, positive for up.
    QWheelEvent e(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, dy), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(list.ButtonPanel, &e);
  };
  wheel(120);
  EXPECT_TRUE(list.Single->isChecked());
  wheel(-120);
  EXPECT_TRUE(list.All->isChecked());

  // Enter chooses the selected one.
  QTimer::singleShot(0, [this] {
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(list.ListBox1, &enter);
  });
  EXPECT_EQ(list.exec(), QDialog::Accepted);
  EXPECT_TRUE(list.Single->isChecked());
  EXPECT_NE(list.GetSelectedGroup().find("name=g2"), AnsiString::npos);
}

TEST_F(GroupListTest, DeletingRewritesTheFile) {
  const AnsiString file = Put("花.sc"_gbk, Groups(3));
  list.ListMaterialGroups(file, "花"_gbk, Groups(3));
  // Deleting the last row moves the selection up, from 2 to 1. Deleting row 0 afterwards leaves it
  // at 0, where g1 has moved up, so g1 is the one group left.
  list.ListBox1->setCurrentRow(2);
  MenuItem(list.PopupMenu1, "删除(&D)")->trigger();
  EXPECT_EQ(list.ListBox1->count(), 2);
  EXPECT_EQ(list.ListBox1->currentRow(), 1) << "the new last one";
  list.ListBox1->setCurrentRow(0);
  list.DeleteSelected();
  EXPECT_EQ(list.ListBox1->currentRow(), 0);
  ASSERT_EQ(list.Groups().Count(), 1);
  EXPECT_NE(list.Groups()[0].find("name=g1"), AnsiString::npos);
  EXPECT_EQ(Bytes(file), GroupListFileText(file, list.Groups()));
  // The name now comes from the file name, no longer the x that Groups() wrote.
  EXPECT_EQ(Bytes(file).rfind("____HL_Block=花\r\n"_gbk, 0), 0u);

  // A library material: nothing on disk.
  const std::string kept = Bytes(file);
  // Same material name but no path: the file of that name must stay untouched while the list still
  // loses its group.
  list.ListMaterialGroups({}, "花"_gbk, Groups(3));
  list.DeleteSelected();
  EXPECT_EQ(list.ListBox1->count(), 2);
  EXPECT_EQ(Bytes(file), kept);
}

TEST_F(GroupListTest, MarkingASuitPartReplacesTheStyleAndRewritesTheFile) {
  // Only the first group carries a style, and that is enough to turn PartKind on.
  const AnsiString text = Groups(2, "suitStyle=10\r\n");
  const AnsiString file = Put("衣服.sc"_gbk, text);
  list.ListMaterialGroups(file, "衣服"_gbk, text);
  EXPECT_TRUE(list.PartKind);
  const QImage before = list.ListBox1->item(0)->icon().pixmap(kMaterialThumb).toImage();
  MenuItem(list.PopupMenu1, "上臂(&C)")->trigger();
  EXPECT_NE(list.Groups()[0].find("suitStyle=6\r\n"), AnsiString::npos);
  EXPECT_EQ(list.Groups()[0].find("suitStyle=10"), AnsiString::npos);
  EXPECT_NE(list.ListBox1->item(0)->icon().pixmap(kMaterialThumb).toImage(), before) << "its caption changed";
  EXPECT_EQ(Bytes(file), GroupListFileText(file, list.Groups()));

  // The file still holds the mark made above, but the text passed in has none: PartKind follows
  // the text. Marking one group turns it on again.
  list.ListMaterialGroups(file, "衣服"_gbk, Groups(2));
  EXPECT_FALSE(list.PartKind);
  list.ListBox1->setCurrentRow(1);
  MenuItem(list.PopupMenu1, "鞋子-右(&G)")->trigger();
  EXPECT_TRUE(list.PartKind);
  // A group without a style gets the line directly after its "G", ahead of the name.
  EXPECT_NE(list.Groups()[1].find("G\r\nsuitStyle=18\r\nname=g1"), AnsiString::npos);
}

TEST_F(GroupListTest, AFailedRewriteSaysSoAndKeepsTheFile) {
  fakes::FakeUiServices ui;
  fakes::ScopedUi use(ui);
  const AnsiString file = Put("a.sc", Groups(3));
  list.ListMaterialGroups(file, "a", Groups(3));
  {
    // The budget is too small for the rewrite and ends with this block, so it affects nothing but
    // the delete.
    platform::ScopedWriteBudget full(5);
    list.DeleteSelected();
  }
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("原来的文件没有改动"_gbk), AnsiString::npos);
  EXPECT_EQ(Bytes(file), Groups(3));
}

TEST(FileOverQuestion, EachButtonGivesItsAnswer) {
  // The null button stands for Esc, which has to give the same answer as BtnCancel.
  const struct {
    const char* button;
    int answer;
  } cases[] = {{"BtnOver", 1}, {"BtnNotOver", 7}, {"BtnAllOver", 8}, {"BtnCancel", 2}, {nullptr, 2}};
  Tdlg_file_over& question = FileOverQuestion();
  EXPECT_EQ(question.windowTitle(), QString::fromUtf8("提示"));
  for (const auto& c : cases) {
    // Queued first because Ask() does not return until the question is answered. The buttons are
    // found by object name, so renaming one breaks this lookup. All five rounds use the same kept
    // box, so an earlier answer must not show through in a later one.
    QTimer::singleShot(0, [&question, &c] {
      if (c.button != nullptr) {
        question.findChild<QPushButton*>(QString::fromLatin1(c.button))->click();
      } else {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&question, &esc);
      }
    });
    EXPECT_EQ(question.Ask("文件\"猫.sc\"存在，覆盖吗？"_gbk), c.answer) << (c.button ? c.button : "Esc");
    EXPECT_EQ(question.Label1->text(), QString::fromUtf8("文件\"猫.sc\"存在，覆盖吗？"));
  }
}

}  // namespace
}  // namespace hlxk
