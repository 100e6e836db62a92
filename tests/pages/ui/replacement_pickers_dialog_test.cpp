// The role-replacement pickers: the filters find entries by a part of their
// text or of their pinyin initials and give the whole list back in order;
// the material list is rebuilt only for another folder; confirming with a
// side missing says which and keeps the picker open.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>

#include "pages/ui/replacement_pickers_dialog.h"
#include "platform/qt_text.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Two helpers build the name lists the pickers take and read a list widget's rows back in order,
// so that a filter's result is compared as a whole list. The tests fill a picker's sides, type
// filters or select rows, then check the rows left, the need for new candidates, and the message
// or result of Confirm.
TStringList Names(std::initializer_list<AnsiString> names) {
  TStringList list;
  for (const AnsiString& n : names) list.Add(n);
  return list;
}

QStringList Shown(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

TEST(ReplacementPickersTest, FiltersFindTextOrInitialsAndClearingRestoresTheOrder) {
  Tdlg_Chg_SC picker;
  picker.SetCandidates("d:\\work", Names({"小明"_gbk, "cat", "小红"_gbk, "Cart"}));
  const QStringList all = Shown(picker.ListBox2);
  const struct {
    const char* filter;
    QStringList shown;
  } cases[] = {
      {"XH", {Q("小红"_gbk)}},
      {"xm", {Q("小明"_gbk)}},  // upper-cased before it is compared
      {"CA", {QStringLiteral("cat"), QStringLiteral("Cart")}},
      {"  ", all},
      {"zz", {}},
  };
  // The cases share one picker with no reset between them, so each filter has to search the full
  // list and not the rows the last one left: CA finds two entries right after xm had cut the list
  // to one.
  for (const auto& c : cases) {
    picker.Edit2->setText(QString::fromLatin1(c.filter));
    EXPECT_EQ(Shown(picker.ListBox2), c.shown) << c.filter;
  }
  picker.Edit2->clear();
  EXPECT_EQ(Shown(picker.ListBox2), all);
  picker.SetCharacters(Names({"爸爸"_gbk, "妈妈"_gbk}));
  picker.Edit1->setText(QStringLiteral("MM"));
  EXPECT_EQ(Shown(picker.ListBox1), QStringList{Q("妈妈"_gbk)});
}

TEST(ReplacementPickersTest, MaterialsAreListedAgainOnlyForAnotherFolder) {
  Tdlg_Chg_SC picker;
  // Before the first SetCandidates even an empty folder name counts as another folder, so a new
  // picker is filled in any case.
  EXPECT_TRUE(picker.NeedsCandidates(""));
  picker.SetCandidates("D:\\Work", Names({"a"}));
  // Folder names are compared without regard to case.
  EXPECT_FALSE(picker.NeedsCandidates("d:\\work"));
  EXPECT_TRUE(picker.NeedsCandidates("d:\\other"));
}

TEST(ReplacementPickersTest, ConfirmingSaysWhichSideIsMissing) {
  fakes::FakeUiServices ui;
  fakes::ScopedUi use(ui);
  Tdlg_Chg_SC picker;
  picker.SetCharacters(Names({"小明"_gbk}));
  picker.SetCandidates("f", Names({"cat"}));
  picker.ListBox2->setCurrentRow(0);
  picker.Confirm();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "左边没有选择"_gbk);
  // clearSelection leaves the current row at 0, so the message expected next shows that Confirm
  // goes by the selection and not by the current row.
  picker.ListBox2->clearSelection();
  picker.ListBox1->setCurrentRow(0);
  picker.Confirm();
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[1].text, "右边没有选择"_gbk);
  EXPECT_EQ(picker.result(), 0) << "still open";
  picker.ListBox2->setCurrentRow(0);
  picker.Confirm();
  EXPECT_EQ(picker.result(), 1);
  EXPECT_EQ(picker.GetLeftSelection(), "小明"_gbk);
  EXPECT_EQ(picker.GetRightSelection(), "cat");

  Tdlg_replace_sc replace;
  replace.SetCharacters(Names({"小明"_gbk}));
  replace.Confirm();
  EXPECT_EQ(ui.messages.back().text, "未选素材"_gbk);
  Tdlg_replace_actor actor;
  actor.Confirm();
  EXPECT_EQ(ui.messages.back().text, "未选角色！"_gbk);
  // Two messages come from the first picker and one from each of the others; the confirmation that
  // succeeded added none.
  EXPECT_EQ(ui.messages.size(), 4u);
}

}  // namespace
}  // namespace hlxk
