// The tutorial editor's text editor: loading, saving, the question before
// changes are lost, its caption and the modal list editing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "support/fake_ui_services.h"
#include "tutorials/ui/lesson_memo_edit.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Edits real files in a temporary folder through the text editor, with a fake UI answering its
// questions and file dialogs. A file is loaded, changed in Memo and saved, and the bytes on disk
// are compared. The last test hands the same window a list of lines to edit modally.
class MemoEdit : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    folder = platform::QPathToModel(dir.path());
  }
  std::string Read(const AnsiString& path) {
    std::string bytes;
    platform::ReadWholeFile(path, bytes);
    return bytes;
  }
  QTemporaryDir dir;
  AnsiString folder;
  fakes::FakeUiServices ui;
  fakes::ScopedUi use{ui};
};

TEST_F(MemoEdit, LoadChangeAndSave) {
  const AnsiString file = folder + "\\a.txt";
  ASSERT_TRUE(platform::WriteWholeFile(file, "第一行\r\n第二行\r\n"_gbk).ok);
  Tdlg_memo_edit edit;
  EXPECT_EQ(edit.CaptionText(), "文本编辑"_gbk);
  // A failed load reports false and leaves the editor usable for the next one.
  EXPECT_FALSE(edit.LoadFile(folder + "\\missing.txt"));
  ASSERT_TRUE(edit.LoadFile(file));
  EXPECT_EQ(edit.Memo->toPlainText(), Q("第一行\n第二行\n"_gbk));
  EXPECT_EQ(edit.CaptionText(), "编辑-"_gbk + platform::DisplayPath(file));
  edit.Memo->appendPlainText(QStringLiteral("3"));
  EXPECT_EQ(edit.CaptionText(), "*编辑-"_gbk + platform::DisplayPath(file));
  ASSERT_TRUE(edit.SaveFile());
  // The loaded text ends with a line break, so Memo has an empty last line and "3" is appended
  // below it. This gives the blank line in the file. Saving ends the last line with a break as
  // well.
  EXPECT_EQ(Read(file), "第一行\r\n第二行\r\n\r\n3\r\n"_gbk);
  EXPECT_EQ(edit.CaptionText(), "编辑-"_gbk + platform::DisplayPath(file));
}

TEST_F(MemoEdit, TheQuestionBeforeLosingChanges) {
  const AnsiString file = folder + "\\a.txt";
  ASSERT_TRUE(platform::WriteWholeFile(file, "old\r\n").ok);
  Tdlg_memo_edit edit;
  ASSERT_TRUE(edit.LoadFile(file));
  edit.Memo->selectAll();
  // Replaces the selection as an edit by the user would, so the document counts as changed;
  // setPlainText would reset Qt's modified flag.
  edit.Memo->insertPlainText(QStringLiteral("new"));  // as typed
  // Answers are queued before NewFile, which asks its question during the call.
  ui.answers = {platform::kIdCancel};
  EXPECT_FALSE(edit.NewFile()) << "Cancel stops the command";
  EXPECT_EQ(edit.Memo->toPlainText(), QStringLiteral("new"));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "保存文件吗?"_gbk);
  EXPECT_EQ(ui.messages[0].caption, "文本编辑"_gbk);
  EXPECT_EQ(ui.messages[0].type, platform::kMsgYesNoCancel);
  ui.answers = {platform::kIdYes};
  EXPECT_TRUE(edit.NewFile());
  EXPECT_EQ(Read(file), "new\r\n") << "Yes saves first";
  // The name is dropped with the text, so the next save cannot overwrite the old file unasked.
  EXPECT_TRUE(edit.FileName.empty());
  EXPECT_TRUE(edit.Memo->toPlainText().isEmpty());
  // Saving without a name asks for one; none chosen saves nothing.
  edit.Memo->setPlainText(QStringLiteral("x"));
  // No file name is queued in the fake, which acts as a cancelled file dialog.
  EXPECT_FALSE(edit.SaveFile());
  ui.fileNames = {folder + "\\b.txt"};
  EXPECT_TRUE(edit.SaveFile());
  EXPECT_EQ(Read(folder + "\\b.txt"), "x\r\n");
}

TEST_F(MemoEdit, ListEditingReturnsTheLinesAfterOk) {
  Tdlg_memo_edit edit;
  TStringList lines;
  lines.Add("a");
  lines.Add("b");
  // EditLines blocks while the window is open, so the edits and the closing are queued to run
  // inside it.
  QTimer::singleShot(0, &edit, [&edit] {
    EXPECT_TRUE(edit.PnOk->isVisible());
    edit.Memo->appendPlainText(QStringLiteral("c"));
    edit.accept();
  });
  ASSERT_TRUE(edit.EditLines(lines));
  ASSERT_EQ(lines.Count(), 4);  // a, b, the empty last line, c
  EXPECT_EQ(lines[3], "c");
  // The panel belongs to list editing only and must not stay for ordinary files.
  EXPECT_FALSE(edit.PnOk->isVisible()) << "hidden again after closing";
  QTimer::singleShot(0, &edit, [&edit] { edit.reject(); });
  EXPECT_FALSE(edit.EditLines(lines));
}

}  // namespace
}  // namespace hlxk
