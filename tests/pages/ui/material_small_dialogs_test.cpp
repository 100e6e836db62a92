// The material name list: 改名 offers the selected name, 确定 renames with a
// new name only and lists the document's names again.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>

#include "editor/page_services.h"
#include "pages/ui/material_small_dialogs.h"
#include "platform/qt_text.h"

namespace hlxk {
namespace {

// A fake naming service stands in for the document: it hands out its names, logs each rename
// request and applies it, so the dialog's second listing can differ from its first. The test
// selects the second name, tries texts that must be refused, then one that must pass, and checks
// both the logged calls and the rows on show.
struct Names : TMaterialNaming {
  std::vector<AnsiString> names{"CAT", "DOG"};
  std::vector<std::pair<AnsiString, AnsiString>> renames;
  TStringList GroupNames() override {
    TStringList list;
    for (const AnsiString& n : names) list.Add(n);
    return list;
  }
  bool RenameEverywhere(const AnsiString& old_name, const AnsiString& new_name) override {
    renames.emplace_back(old_name, new_name);
    for (AnsiString& n : names)
      if (n == old_name) n = new_name;
    return true;
  }
};

TEST(MaterialNameListTest, RenamesOnlyToANewNameAndListsTheNamesAgain) {
  Names names;
  Tdlg_sc_list dialog(names);
  ASSERT_EQ(dialog.ListBox1->count(), 2);
  EXPECT_EQ(dialog.ListBox1->currentRow(), 0);
  dialog.ListBox1->setCurrentRow(1);
  dialog.RenameClicked();
  EXPECT_FALSE(dialog.PnRename->isHidden());
  EXPECT_EQ(dialog.EdName->text(), QStringLiteral("DOG"));
  // Blank text counts as no name, and the old name in another case or with spaces around it counts
  // as no change.
  for (const char* same : {"", "  ", "dog", " Dog "}) {
    dialog.EdName->setText(QString::fromLatin1(same));
    EXPECT_FALSE(dialog.ConfirmRename()) << same;
  }
  // The refusal must come before the service is called, since the fake logs even a request that
  // alters nothing.
  EXPECT_TRUE(names.renames.empty());
  dialog.EdName->setText(QStringLiteral(" PUP "));
  EXPECT_TRUE(dialog.ConfirmRename());
  ASSERT_EQ(names.renames.size(), 1u);
  EXPECT_EQ(names.renames[0], (std::pair<AnsiString, AnsiString>{"DOG", "PUP"}));
  EXPECT_TRUE(dialog.PnRename->isHidden());
  EXPECT_EQ(dialog.ListBox1->item(1)->text(), QStringLiteral("PUP"));
}

}  // namespace
}  // namespace hlxk
