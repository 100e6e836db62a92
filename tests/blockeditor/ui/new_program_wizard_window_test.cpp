// The new-program dialog "新建文件" and the block editor's wizard over a
// temporary data folder: the dialog's pages, lists, checks and buttons, and
// each of its results carried out by the editor.
#include <gtest/gtest.h>

#include <QApplication>
#include <QRadioButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest/QTest>

#include "blockeditor/ui/program_graph_new_dialog.h"
#include "blockeditor/ui/program_graph_window.h"
#include "blockeditor/ui/program_folder_window_fixture.h"
#include "blocklang/statement_line_text.h"
#include "editor/scoped_data_folder.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui/path_text.h"
#include "support/fake_ui_services.h"
#include "support/program_switches_reset.h"
#include "support/fake_program_graph_questions.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Drives the new-program dialog and the block editor window together over real files in a
// temporary data folder. In most tests NewWith presses the editor's new command, a callback works
// the shown dialog, and the number it returns goes back to the window as the dialog's result. The
// tests then check the program model, the files on disk and the messages recorded by the fake UI.
// Names and texts with Chinese characters pass through G, because the model and the file calls
// take GBK while the source literals are UTF-8.
AnsiString G(const char* utf8) { return platform::Utf8ToGbk(utf8); }

class NewProgramWizardWindowTest : public testing_support::ProgramFolderWindowFixture {
 protected:
  // The folder's last part, "proj", is the name the dialog later proposes, and the two pictures
  // are the two rows the tests count on. They are written before the window is pointed at the
  // folder, so nothing has to be listed again.
  void SetUp() override {
    ASSERT_TRUE(home.Valid());
    root = platform::ProgramFolderModelPath() + "\\proj";
    ASSERT_TRUE(platform::ForceDirectories(root));
    File("a.png");
    File("b.png");
    window.Model.VideoCreation = true;
    window.SetCurrentFolder(root);
  }
  // One byte is enough content where a test needs only the name. The ASSERT leaves just this
  // helper, so after a failed write the test runs on, already marked as failed.
  void File(const char* name, const char* bytes = "x") {
    ASSERT_TRUE(platform::WriteWholeFile(root + "\\" + G(name), bytes).ok);
  }
  // Arguments and line ids are left out, so a test compares only which statements were made and in
  // what order.
  TStringList Keywords() const {
    TStringList out;
    for (const AnsiString& line : window.Model.ProgramLines) out.Add(AnsiString(StatementKeyword(line)));
    return out;
  }
  // The dialog as "新建" opens it, handled by `act`, which answers the result.
  void NewWith(std::function<int(Tdlg_program_graph_new&)> act) {
    // The dialog shown, handled by `act`.
    struct TActingQuestions : fakes::FakeProgramGraphQuestions {
      std::function<int(Tdlg_program_graph_new&)> act;
      // The base's answer is dropped: the result is whatever act returns.
      int NewProgram(Tdlg_program_graph_new& d) override {
        FakeProgramGraphQuestions::NewProgram(d);
        // The dialog is shown without a modal loop, so act runs straight through and SBNewClick
        // gets its answer before it returns.
        d.show();
        QApplication::processEvents();
        const int result = act(d);
        d.hide();
        return result;
      }
    } questions;
    questions.act = std::move(act);
    window.Questions = &questions;
    window.SBNewClick();
    // The questions object lives on this function's stack; a pointer left in the window would
    // dangle after the return.
    window.Questions = nullptr;
  }
  // The dialog is kept between uses, so its result is cleared first. A refused finish then reads
  // as 0 and not as the code of an earlier one.
  static int Finish(Tdlg_program_graph_new& d) {
    d.setResult(0);
    d.BitBtn1Click();
    return d.result();
  }
};

TEST_F(NewProgramWizardWindowTest, TicksOfThePicturePageBecomeTheSavedProgram) {
  NewWith([](Tdlg_program_graph_new& d) {
    EXPECT_EQ(d.windowTitle(), Q("新建文件"_gbk));
    EXPECT_EQ(d.EdFile->text(), "proj") << "the folder's name is proposed";
    EXPECT_FALSE(d.PageControl1->isTabVisible(kWizardFun));
    d.PageControl1->setCurrentIndex(kWizardPictures);
    EXPECT_EQ(d.P1_ListBox1->count(), 2) << "the list fills when its page shows";
    // The rows are a.png and b.png; only the second is ticked, so the tick has to travel with the
    // row when it moves.
    d.P1_ListBox1->item(1)->setCheckState(Qt::Checked);
    // b.png moves up with its tick.
    d.P1_ListBox1->setCurrentRow(1);
    d.MoveListItem(d.P1_ListBox1, true);
    EXPECT_EQ(d.P1_ListBox1->item(0)->text(), "b.png");
    EXPECT_EQ(d.P1_ListBox1->item(0)->checkState(), Qt::Checked);
    d.MoveListItem(d.P1_ListBox1, true);
    EXPECT_EQ(d.P1_ListBox1->currentRow(), 0) << "nothing above the top";
    d.P1_Voice->setChecked(false);
    d.EdCover->setText(Q(G("小故事")));
    return Finish(d);
  });
  const AnsiString file = root + "\\proj.g";
  EXPECT_TRUE(platform::FileExists(file));
  EXPECT_EQ(window.Model.ProgramFileName, file);
  // Only one 调出素材 stands here, because a.png was never ticked; the next check shows that it names
  // b.png.
  EXPECT_EQ(Keywords(), TStringList(G("背景\r\n封面\r\n调出素材\r\n字幕")));
  EXPECT_EQ(TProgramGraphModel::StatementArg(window.Model.ProgramLines[2], 0), "b.png");
  EXPECT_EQ(window.ListFile()->currentItem()->text(), "proj.g") << "the new file is listed and selected";

  // The next proposal does not take the name again.
  NewWith([](Tdlg_program_graph_new& d) {
    // proj.g now exists from the first round, so the folder's own name is no longer free and a
    // numbered one is proposed.
    EXPECT_EQ(d.EdFile->text(), Q(G("文件1")));
    EXPECT_EQ(d.PageControl1->currentIndex(), kWizardPictures) << "the same folder keeps the page";
    EXPECT_EQ(d.P1_ListBox1->count(), 2);
    return int(Tdlg_program_graph_new::kCancel);
  });
  EXPECT_TRUE(window.Model.ProgramLines.Empty()) << "cancelled: the program stays reset";
}

TEST_F(NewProgramWizardWindowTest, TheHiddenFunAnimationPageStillBuildsItsStatementsAndLoopCount) {
  NewWith([](Tdlg_program_graph_new& d) {
    // A hidden tab can still be made current by its index, and finishing builds the program from
    // the current page.
    d.PageControl1->setCurrentIndex(kWizardFun);
    EXPECT_FALSE(d.PageControl1->isTabVisible(kWizardFun));
    d.P4_Memo1->setPlainText(Q(G("开始")));
    d.P4_RB2->setChecked(true);
    d.P4_EdLoop->setText("2");
    return Finish(d);
  });
  EXPECT_EQ(Keywords(), TStringList(G("背景\r\n文字解说")));
  // The text "2" typed in the page's loop box arrives as a number in the program's header.
  EXPECT_EQ(window.Model.ProgramHeader.packLoopCount, 2);
}

TEST_F(NewProgramWizardWindowTest, FinishingIsRefusedForAnExistingFileOrALongLyricLine) {
  File("taken.g");
  NewWith([this](Tdlg_program_graph_new& d) {
    d.EdFile->setText("taken");
    EXPECT_EQ(Finish(d), 0);
    // A double click on a list row is a second way to finish and must pass the same name check.
    // The signal is emitted by hand, and the result is still the 0 that Finish set.
    d.PageControl1->setCurrentIndex(kWizardDrawing);
    d.P7_ListBox1->addItem("m.sc");
    Q_EMIT d.P7_ListBox1->itemDoubleClicked(d.P7_ListBox1->item(0));
    EXPECT_EQ(d.result(), 0);
    d.EdFile->setText("new");
    d.PageControl1->setCurrentIndex(kWizardSong);
    // The line has 26 characters, 52 bytes in GBK, just over the limit of 25 characters or 50
    // bytes.
    d.P3_Memo1->setPlainText(Q(G("一二三四五六七八九十一二三四五六七八九十一二三四五六")));
    EXPECT_EQ(Finish(d), 0);
    EXPECT_EQ(ui.messages.size(), 3u);
    // The picture page has no memo to check.
    d.PageControl1->setCurrentIndex(kWizardPictures);
    // The overlong text is still in the song page's memo, yet finishing succeeds, as only the
    // current page counts.
    return Finish(d);
  });
  ASSERT_EQ(ui.messages.size(), 3u);
  EXPECT_EQ(ui.messages[0].text, G("文件名已存在！"));
  EXPECT_EQ(ui.messages[1].text, G("文件名已存在！"));
  EXPECT_EQ(ui.messages[2].text, G("第1行文字太长，不能大于25个汉字(50字符)"));
  EXPECT_TRUE(platform::FileExists(root + "\\new.g"));
}

TEST_F(NewProgramWizardWindowTest, ASelectedSongOpensTheLyricsPageWithItsWords) {
  File("歌.mp3");
  File("歌.txt", "la la");
  // The song and its words were written after SetUp chose the folder, so the panel is filled again
  // before the song's row can be selected.
  window.FillFileList();
  window.SelectFileInPanel(G("歌.mp3"));
  NewWith([this](Tdlg_program_graph_new& d) {
    EXPECT_EQ(d.PageControl1->currentIndex(), kWizardSong);
    EXPECT_TRUE(d.Lab_Voice->text().endsWith(Q(G("歌.mp3"))));
    // Paths show as the platform writes them; the program reads its own form back.
    EXPECT_EQ(d.Lab_Voice->text(), platform::ModelToQPath(root + G("\\歌.mp3")));
    EXPECT_EQ(platform::PathShownIn(d.Lab_Voice), root + G("\\歌.mp3"));
    EXPECT_FALSE(d.Lab_Path->text().contains(QLatin1Char('\\')));
    // The words come from the text file that shares the song's base name.
    EXPECT_EQ(d.P3_Memo1->toPlainText(), "la la");
    EXPECT_EQ(d.P3_ListBox1->item(0)->text(), Q(G("人物禾禾")));
    EXPECT_EQ(d.P3_ed->value(), 4);
    return Finish(d);
  });
  EXPECT_EQ(Keywords(), TStringList(G("背景\r\n背景音\r\n字幕")));
}

TEST_F(NewProgramWizardWindowTest, AnotherFolderEmptiesTheListsAndShowsTheFirstPage) {
  // The dialog is taken straight from the window and never shown; its methods and widgets work
  // without NewWith.
  Tdlg_program_graph_new& d = window.NewProgramDialog();
  d.SetFolder(root);
  d.PageControl1->setCurrentIndex(kWizardPictures);
  ASSERT_EQ(d.P1_ListBox1->count(), 2);
  // This folder was never created; changing to it is enough to clear the lists and go back to the
  // first page.
  d.SetFolder(root + "\\other");
  EXPECT_EQ(d.PageControl1->currentIndex(), kWizardBasic);
  EXPECT_EQ(d.P1_ListBox1->count(), 0);
  // "更改文件夹" changes where the program goes, not where the lists come from.
  ui.folderNames.push_back(root + "\\elsewhere");
  // The button is found by its caption. If the caption changed, the loop would click nothing and
  // the check of the target name below would fail.
  for (QPushButton* b : d.findChildren<QPushButton*>())
    if (b->text() == Q(G("更改文件夹"))) b->click();
  EXPECT_EQ(d.TargetFileName(), root + "\\elsewhere\\" + platform::QStringToGbk(d.EdFile->text()) + ".g");
  EXPECT_EQ(d.Folder, root + "\\other");
  // Swapping the size, and the cover taken from the folder's name.
  d.EdWidth->setText("800");
  d.EdHeight->setText("450");
  for (QToolButton* b : d.findChildren<QToolButton*>())
    if (b->toolTip() == Q(G("宽度与高度交换"))) b->click();
  EXPECT_EQ(d.EdWidth->text(), "450");
  EXPECT_EQ(d.EdHeight->text(), "800");
  QTest::mouseDClick(d.EdCover, Qt::LeftButton);
  // The cover follows Folder, whose last part is "other", and not the changed target "elsewhere".
  EXPECT_EQ(d.EdCover->text(), "other");
}

TEST_F(NewProgramWizardWindowTest, ImportCopiesTheProgramUnderTheNewNameWithoutReplacingOne) {
  // The source lies one level above the project folder, so copy.g can only be there if the import
  // made it.
  const AnsiString source = platform::ProgramFolderModelPath() + "\\in.g";
  ASSERT_TRUE(platform::WriteWholeFile(source, G("标签=名称:甲\r\n")).ok);
  const auto import = [&](const char* name) {
    NewWith([&](Tdlg_program_graph_new& d) {
      d.EdFile->setText(name);
      // The fake UI hands this name to the file question that ImportClick asks, so it is queued
      // first.
      ui.fileNames.push_back(source);
      d.ImportClick();
      return d.result();
    });
  };
  import("copy");
  EXPECT_EQ(window.Model.ProgramFileName, root + "\\copy.g");
  EXPECT_EQ(Keywords(), TStringList(G("标签")));
  // The text "mine" differs from the imported program, so any overwriting would show when the file
  // is read back.
  File("kept.g", "mine");
  import("kept");
  std::string kept;
  ASSERT_TRUE(platform::ReadWholeFile(root + "\\kept.g", kept).ok);
  EXPECT_EQ(kept, "mine");
  EXPECT_EQ(ui.messages.back().text, G("文件名已存在！"));
}

TEST_F(NewProgramWizardWindowTest, MakingAPersonFirstClosesTheEditor) {
  // The window has to be visible first, or the check that it was closed would pass without
  // anything happening.
  window.show();
  NewWith([](Tdlg_program_graph_new& d) {
    d.PageControl1->setCurrentIndex(kWizardCartoon);
    EXPECT_EQ(d.P5_ListBox1->currentRow(), 0) << "the first person is chosen";
    for (QPushButton* b : d.PageControl1->currentWidget()->findChildren<QPushButton*>())
      if (b->text() == Q(G("创建一个人物素材"))) b->click();
    return d.result();
  });
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(platform::FileExists(root + "\\proj.g"));
}

TEST_F(NewProgramWizardWindowTest, ATemplateSavedAsAndOpenedFromTheFilePanelDoesNotStartByItself) {
  window.Model.InsertStatementWith("背景"_gbk, {{0, G("--绿色--")}});
  window.Model.ProgramFileName = root + "\\a.g";
  ui.fileNames.push_back(root + "\\t.gmd");
  window.SB_SaveAsClick();
  EXPECT_TRUE(platform::FileExists(root + "\\t.gmd"));
  EXPECT_EQ(window.Model.ProgramFileName, root + "\\a.g") << "the program keeps its own file";
  EXPECT_NE(ui.fileQuestions.back().request.filter.find(G("模板文件( *.gmd )|*.gmd")), AnsiString::npos);

  // Emptying the model first makes sure that the one line found later was read from the template.
  window.Model.NewProgram();
  window.FillFileList();
  window.SelectFileInPanel("t.gmd");
  window.OpenSelectedRow();
  // Opening t.gmd makes a folder named after the template, t, beside it and puts the program
  // there, and the editor moves to that folder.
  EXPECT_EQ(window.Model.ProgramFileName, root + "\\t\\" + G("模板程序.g"));
  ASSERT_EQ(window.Model.ProgramLines.Count(), 1);
  EXPECT_EQ(window.CurrentFolder(), root + "\\t");
  EXPECT_FALSE(window.Run->Running());
}

// A template whose picture is missing is not written; the message lists
// the picture, and while tracing the trace names it too.
TEST_F(NewProgramWizardWindowTest, ATemplateWithAMissingPictureIsNotWrittenAndIsTraced) {
  window.Model.InsertStatementWith("调出素材"_gbk, {{0, G("\"gone.png\"")}});
  window.Run->Runtime().TraceMode = true;
  // Cleared after tracing is switched on, so the text found below can only come from this save.
  window.Run->Runtime().DebugText.clear();
  ui.fileNames.push_back(root + "\\t.gmd");
  window.SB_SaveAsClick();
  // Switched off before the checks, since a failed ASSERT would leave the test early.
  window.Run->Runtime().TraceMode = false;
  EXPECT_FALSE(platform::FileExists(root + "\\t.gmd"));
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text, G("素材(gone.png)不存在\r\n"));
  EXPECT_NE(window.Run->Runtime().DebugText.find(G("素材(gone.png)不存在")), AnsiString::npos);
}

}  // namespace
}  // namespace hlxk
