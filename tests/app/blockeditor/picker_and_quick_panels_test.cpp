// The picker PnSort and the quick property panels in the block editor
// window: a picker editor opens the picker, typed letters narrow it, a
// double click writes the pick (with an action's defaults), previews leave
// the document alone; a second click on a block shows its quick panel,
// whose buttons rewrite the statement.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFocusEvent>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QListWidget>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include "blockeditor/block_editor_dialogs.h"
#include "blockeditor/model_fixture.h"
#include "blockeditor/ui/block_editor_window_services.h"
#include "blockeditor/ui/material_picker_panel.h"
#include "blockeditor/ui/program_graph_window.h"
#include "blockeditor/ui/quick_property_panels.h"
#include "blockeditor/ui/statement_panel_view.h"
#include "blocklang/statement_line_text.h"
#include "document/group.h"
#include "editor/editor_form_fixture.h"
#include "editor/main_window_files.h"
#include "editor/ui/developer_dialogs.h"
#include "editor/tutorial_program_services.h"
#include "foundation/packed_file.h"
#include "foundation/program_switches.h"
#include "foundation/ui/desktop_opener.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "support/fake_ui_services.h"
#include "support/block_editor_hosts.h"
#include "support/fake_block_editor_main_window.h"
#include "support/fake_material_list_source.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Drives one block editor window, built on the form fixture's hosts, through its picker, quick
// panels, dialogs and previews, then checks what became of the program, the page or the paper. The
// usual path is Program, which adds statements and rebuilds the statement panel, then an action
// through a widget or the model, then StatementParamValue to read a value back by its position in
// the line. Expected values often rest on the defaults a new statement gets, such as 兔子 for a
// material. Globals such as PointTaking, CanvasMode, the dialogs object and the desktop opener
// steer the window from outside, so a test sets them before the action they affect.
class PickerAndQuickPanelsTest : public testing_support::EditorFormTest {
 protected:
  void SetUp() override {
    EditorFormTest::SetUp();
    window = std::make_unique<Tdlg_program_graph>(FormHosts(form));
    // Kind 3 is the list the act editor shows. The names are converted because the literals are
    // UTF-8 while the model compares GBK text.
    for (const char* a : {"挥手", "舞蹈2", "跳舞"}) source.kinds[3].Add(platform::Utf8ToGbk(a));
    source.index = LoadResourceText("Material_sc");
    // The model keeps the address of this member, so the source has to stay alive as long as the
    // window.
    window->Model.MaterialLists.Source = &source;
    window->show();
    window->SB_WinClick();
    QApplication::processEvents();
  }
  // The window goes first because it works on the form through the hosts it was given; the base
  // class then takes the form's own state down.
  void TearDown() override {
    window.reset();
    EditorFormTest::TearDown();
  }
  // Adds to the statements already there, so a second call in one test continues the numbering and
  // `selected` counts from the first line of the whole program. Pass -1 to select nothing. The
  // returned reference is the window's own model, not a copy.
  TProgramGraphModel& Program(std::initializer_list<std::pair<AnsiString, const char*>> lines, int selected) {
    TProgramGraphModel& m = testing_support::AddStatements(window->Model, lines, selected);
    // PanelLine is the line the panel shows. Setting it to -1 makes Refresh rebuild the editors
    // even when the new selection has the same index as the old one.
    m.PanelLine = -1;
    window->StatementPanel().Refresh();
    return m;
  }
  // Searches the statement panel by object name and gives null when the selected statement has no
  // such editor, so callers assert the result before using it.
  QLineEdit* Editor(const char* name) const {
    for (auto* e : window->PnB()->findChildren<QLineEdit*>())
      if (e->objectName() == name) return e;
    return nullptr;
  }
  fakes::FakeUiServices ui;
  // Holds on to ui, so ui must be declared above it: members are built in order of declaration and
  // destroyed in reverse.
  fakes::ScopedUi useUi{ui};
  // Declared before the window, so that even without TearDown the window, whose model points here,
  // is destroyed first.
  fakes::FakeMaterialListSource source;
  std::unique_ptr<Tdlg_program_graph> window;
};

TEST_F(PickerAndQuickPanelsTest, PickingAnActionWritesItWithItsDefaults) {
  TProgramGraphModel& m = Program({{"人物动作"_gbk, "a"}}, 0);
  QLineEdit* act = Editor("act");
  ASSERT_NE(act, nullptr);
  // Taking the focus is what opens the picker; the events are then processed so that its list is
  // filled before it is read.
  act->setFocus();
  QApplication::processEvents();
  TMaterialPickerPanel& picker = window->PnSort();
  ASSERT_TRUE(picker.isVisible());
  EXPECT_EQ(picker.ListBox1()->count(), 4) << "隐藏 and the three actions";
  EXPECT_FALSE(picker.SB_Make()->isHidden());
  EXPECT_TRUE(picker.SpeedButton6()->isHidden()) << "categories are for materials only";

  // The letters are pinyin initials: 舞蹈 gives w and d, while 挥手 starts with h and 跳舞 with t, so
  // one of the four entries is left. They are typed into the list, yet appear in the search box.
  QTest::keyClicks(picker.ListBox1(), "wd");
  ASSERT_EQ(picker.ListBox1()->count(), 1);
  EXPECT_EQ(picker.EdSort()->text(), "wd");
  picker.ListBox1()->setCurrentRow(0);
  picker.ListBox1DblClick();
  EXPECT_FALSE(picker.isVisible());
  const AnsiString& line = m.ProgramLines[0];
  // Value 0 is the pick itself, 1 and 4 are defaults written along with it. The line is rewritten
  // in place, so the id that ties it to its element must survive.
  EXPECT_EQ(StatementParamValue(line, 0), "舞蹈2"_gbk);
  EXPECT_EQ(StatementParamValue(line, 1), "连续"_gbk);
  EXPECT_EQ(StatementParamValue(line, 4), "默认"_gbk);
  EXPECT_EQ(StatementLineId(line), "a");
}

TEST_F(PickerAndQuickPanelsTest, AListWithADroppedWidthWidensWhileDroppedAndNarrowsWhenLeft) {
  Program({{"调出素材"_gbk, "a"}}, 0);
  QComboBox* mode = nullptr;
  for (auto* c : window->PnB()->findChildren<QComboBox*>())
    if (c->objectName() == "cb_mode") mode = c;
  ASSERT_NE(mode, nullptr);
  // Measured before the list drops, as the width to come back to.
  const int narrow = mode->width();
  mode->showPopup();
  EXPECT_GT(mode->width(), narrow) << "the dropped list takes its wider width";
  mode->hidePopup();
  // The width is given back on focus out, so the event is sent straight to the list; no other
  // widget has to take the focus.
  QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(mode, &left);
  EXPECT_EQ(mode->width(), narrow) << "leaving it gives the list its own width back";
}

TEST_F(PickerAndQuickPanelsTest, ColourEntryOpensTheColourListThatWritesItsName) {
  Program({{"调出素材"_gbk, "a"}}, 0);
  QLineEdit* sc = Editor("sc");
  ASSERT_NE(sc, nullptr);
  sc->setFocus();
  QApplication::processEvents();
  TMaterialPickerPanel& picker = window->PnSort();
  ASSERT_GE(picker.ListBox1()->count(), 1);
  // The first row is not a material but the way into the colours, so a double click on it switches
  // lists and leaves the picker open.
  ASSERT_EQ(picker.ListBox1()->item(0)->text(), Q("--颜色--"_gbk));
  picker.ListBox1()->setCurrentRow(0);
  picker.ListBox1DblClick();
  ASSERT_TRUE(picker.ListBox_Color()->isVisible());
  EXPECT_EQ(picker.ListBox_Color()->count(), 32);
  EXPECT_EQ(StatementParamValue(window->Model.ProgramLines[0], 0), "兔子"_gbk) << "nothing written yet";
  picker.ListBox_Color()->setCurrentRow(2);
  // The signal is emitted directly with its item, which spares working out where the row lies on
  // the screen.
  Q_EMIT picker.ListBox_Color()->itemDoubleClicked(picker.ListBox_Color()->item(2));
  EXPECT_EQ(StatementParamValue(window->Model.ProgramLines[0], 0), "--红色--"_gbk);
  EXPECT_FALSE(picker.isVisible());
}

TEST_F(PickerAndQuickPanelsTest, PreviewsLeaveTheDocumentAndItsModifiedMarkAlone) {
  AddRect(10, 10, 50, 50);
  // Starts as true because a preview that loaded or restored a document could quietly reset the
  // mark; with false that would not be noticed.
  form.Doc.DocModified = true;
  const AnsiString page = form.CurrentPage()->GetTextWithVoice();
  const int pages = form.Doc.PageCount;
  Program({{"人物动作"_gbk, "a"}}, 0);
  TMaterialPickerPanel& picker = window->PnSort();
  picker.EnterEditor("act", {});
  picker.PreviewPickerItem("挥手"_gbk);
  // One timer tick by hand advances the action's preview, so the page is compared after a frame
  // has been played and not just after the start.
  picker.Timer_sortTimer();
  picker.EnterEditor("sc", {});
  // A file that does not exist takes the failing path, which must leave the page alone as well.
  picker.PreviewPickerItem("不存在的图片.png"_gbk);
  EXPECT_EQ(form.CurrentPage()->GetTextWithVoice(), page);
  EXPECT_EQ(form.Doc.PageCount, pages);
  EXPECT_TRUE(form.Doc.DocModified);
}

TEST_F(PickerAndQuickPanelsTest, ADocumentEntryShowsItsFirstPageWithoutOpeningIt) {
  AddRect(100, 100, 200, 200, platform::RGB(255, 0, 0));
  ASSERT_TRUE(platform::ForceDirectories(UserResourceFolder));
  ASSERT_TRUE(form.Doc.SaveDocument(UserResourceFolder + "\\画.hl"_gbk, true));
  // Added after the save, so the file holds the red square alone while the open page has both. The
  // two can then be told apart by colour.
  AddRect(300, 300, 350, 350, platform::RGB(0, 0, 255));
  form.Doc.DocModified = true;
  const AnsiString page = form.CurrentPage()->GetTextWithVoice();
  TMaterialPickerPanel& picker = window->PnSort();
  picker.EnterEditor("sc", {});
  picker.PreviewPickerItem("画.hl"_gbk);
  // The point 150,150 lies in the red square from 100 to 200, and 320,320 in the blue one from 300
  // to 350, which the file does not have.
  EXPECT_EQ(picker.PaperPicture().Canvas->Pixels(150, 150), platform::RGB(255, 0, 0)) << "its first page is shown";
  EXPECT_NE(picker.PaperPicture().Canvas->Pixels(320, 320), platform::RGB(0, 0, 255)) << "not the open page";
  EXPECT_EQ(form.CurrentPage()->GetTextWithVoice(), page) << "the open document stays";
  EXPECT_TRUE(form.Doc.DocModified);
  // Still without a name: neither writing the file above nor previewing it makes it the open
  // document.
  EXPECT_EQ(form.Doc.DocFileName, "");
}

// The tools of the main window the picker's new and edit buttons hand
// their work to, recorded.
struct RecordingDialogs : TBlockEditorDialogs {
  std::vector<AnsiString> calls;
  bool person = true;
  // The answer decides how many kinds of material the new button offers: with true the menu has
  // two items.
  bool PersonMaterialOffered() override { return person; }
  bool NewAction(const AnsiString& material) override {
    calls.push_back("new act " + material);
    return false;
  }
  // Not offered: the editor stays open and the file is only named here.
  bool OpenMotionFile(const AnsiString& figure, const AnsiString& file) override {
    // Just the file name is kept, so the expected text needs no folder.
    calls.push_back("edit " + figure + "/" + platform::ExtractFileName(file));
    return false;
  }
};

TEST_F(PickerAndQuickPanelsTest, TheNewAndEditButtonsWorkOnTheKindAndTheChosenEntry) {
  RecordingDialogs dialogs;
  SetBlockEditorDialogs(&dialogs);
  QTemporaryDir listFolder;
  window->SetCurrentFolder(platform::QPathToModel(listFolder.path()));
  // The action is selected and the material stands above it; the default name 兔子 of that line is
  // the figure both buttons work on.
  Program({{"调出素材"_gbk, "m"}, {"人物动作"_gbk, "a"}}, 1);
  TMaterialPickerPanel& picker = window->PnSort();
  picker.EnterEditor("act", {});
  picker.SB_Make()->click();
  picker.SB_Edit()->click();
  EXPECT_EQ(dialogs.calls, (std::vector<AnsiString>{"new act 兔子"_gbk})) << "nothing chosen: nothing to edit";
  picker.ListBox1()->setCurrentRow(2);
  picker.SB_Edit()->click();
  ASSERT_EQ(dialogs.calls.size(), 2u);
  // The action's name is read from the row itself, so the check does not depend on the order in
  // which the list shows the actions.
  EXPECT_EQ(dialogs.calls[1], "edit 兔子/"_gbk + platform::QStringToGbk(picker.ListBox1()->item(2)->text()) + ".trk");
  // Emitting the signal prepares the menu's captions for the current kind without popping the menu
  // up.
  Q_EMIT picker.PopupMenu3()->aboutToShow();
  EXPECT_EQ(picker.PopupMenu3()->actions().at(1)->text(), Q("编辑动作(&E)"_gbk));

  picker.EnterEditor("sc", {});
  picker.ListBox1()->setCurrentRow(0);
  picker.SB_Edit()->click();
  EXPECT_EQ(dialogs.calls.size(), 2u) << "a material is not edited here";
  picker.SB_Make()->click();
  ASSERT_NE(window->SCMenu(), nullptr);
  EXPECT_EQ(window->SCMenu()->actions().size(), 2);
  window->SCMenu()->hide();
  // Takes out the pointer to the local recorder, and has to come before the next check:
  // NewItemCaptions must answer without its offer of a second kind.
  SetBlockEditorDialogs(nullptr);
  // Without the face builder only the plain material is offered: it runs
  // at once, with no menu.
  EXPECT_EQ(Tdlg_program_graph::NewItemCaptions("sc"), (std::vector<AnsiString>{"一般素材(&A)"_gbk}));
}

TEST_F(PickerAndQuickPanelsTest, TheSearchLabelShowsThePaletteFilterUntilItIsEmptied) {
  ASSERT_NE(window->Lab(), nullptr);
  window->Edit1KeyPress("s", false, false);
  window->Edit1KeyPress("h", false, false);
  // The typed letters are gathered and shown in capitals.
  EXPECT_EQ(window->Lab()->text(), "SH");
  EXPECT_LT(window->Model.PaletteLines.Count(), window->Model.CatalogueLines.Count());
  QTest::mouseDClick(window->Lab(), Qt::LeftButton);
  EXPECT_EQ(window->Lab()->text(), "");
  // Equal counts mean that the filter itself is lifted, not merely that its label is blank.
  EXPECT_EQ(window->Model.PaletteLines.Count(), window->Model.CatalogueLines.Count());
  window->Edit1KeyPress("s", false, false);
  window->Edit1KeyPress(" ", false, false);
  EXPECT_EQ(window->Lab()->text(), "") << "Space empties the search too";
  EXPECT_EQ(window->Model.PaletteLines.Count(), window->Model.CatalogueLines.Count());
}

TEST_F(PickerAndQuickPanelsTest, PointsTakenFromThePaperFillTheStatementAndPreviewItsShape) {
  TProgramGraphModel& m = Program({{"画长方形"_gbk, "r"}, {"相对移动"_gbk, "m"}}, 0);
  // Reads the line afresh on each call through the captured model, since taking a point replaces
  // the statement's text.
  const auto values = [&m](int line) {
    std::vector<AnsiString> out;
    for (int n = 0; n < 4; ++n) out.push_back(StatementParamValue(m.ProgramLines[line], n));
    return out;
  };
  // Mode 2 takes two opposite corners: the first click fills values 0 and 1, the second fills 2
  // and 3.
  PointTaking = 2;
  form.ToolPoints.Add("20,30");
  window->TakePaperPoint(20, 30);
  // After one click the second corner still has its default of 100,100.
  EXPECT_EQ(values(0), (std::vector<AnsiString>{"20", "30", "100", "100"}));
  window->TakePaperPoint(120, 90);
  EXPECT_EQ(values(0), (std::vector<AnsiString>{"20", "30", "120", "90"}));
  EXPECT_TRUE(form.ToolPoints.Empty()) << "the second corner previews the shape and forgets the points";
  TP& run = window->Run->Page();
  ASSERT_NE(run.Current(), nullptr);
  EXPECT_EQ(run.Current()->GroupCount, 1) << "the rectangle alone on the run's page";

  m.SelStart = m.SelEnd = 1;
  m.PanelLine = -1;
  window->StatementPanel().Refresh();
  // Mode 3 takes a distance: nothing is written until the second click, and then the difference
  // is. From 10,10 to 40,5 that is 40 - 10 = 30 and 5 - 10 = -5.
  PointTaking = 3;
  window->TakePaperPoint(10, 10);
  EXPECT_EQ(StatementParamValue(m.ProgramLines[1], 0), "20") << "the first click only remembers its point";
  window->TakePaperPoint(40, 5);
  EXPECT_EQ(StatementParamValue(m.ProgramLines[1], 0), "30");
  EXPECT_EQ(StatementParamValue(m.ProgramLines[1], 1), "-5");
}

TEST_F(PickerAndQuickPanelsTest, SecondClickOnABlockShowsItsQuickPanel) {
  // Nothing is selected at first, so the first click has a selection to make and the second one
  // falls on a block already selected.
  TProgramGraphModel& m = Program({{"停顿"_gbk, "a"}, {"字幕"_gbk, "b"}}, -1);
  QWidget* paper = window->Paper();
  // Rows are kRowStep high, so half a step is the middle of the first row; adding whole steps
  // reaches the rows below.
  const QPoint block(m.ColumnCentre(m.ProgramWidth()), kRowStep / 2);
  QTest::mouseClick(paper, Qt::LeftButton, {}, block);
  QTest::mouseClick(paper, Qt::LeftButton, {}, block);
  TQuickPropertyPanels& panels = window->QuickPanels();
  QWidget* stop = panels.Panel(TQuickPanel::Stop);
  ASSERT_TRUE(stop->isVisible());
  EXPECT_FALSE(window->PnPack()->isVisible());
  panels.Button("SpeedButton76")->click();
  EXPECT_EQ(StatementParamValue(m.ProgramLines[0], 0), "3");

  const QPoint second(block.x(), block.y() + kRowStep);
  QTest::mouseClick(paper, Qt::LeftButton, {}, second);
  EXPECT_FALSE(stop->isVisible()) << "another selection hides the panel";
  QTest::mouseClick(paper, Qt::LeftButton, {}, second);
  EXPECT_TRUE(panels.Panel(TQuickPanel::Mouth)->isVisible());
  EXPECT_TRUE(panels.Button("SB_T_Add")->isEnabled());
  // A real mouse event is sent because click() on a button cannot say which mouse button was used,
  // and here the right one has its own meaning.
  QTest::mouseClick(panels.Button("SpeedButton48"), Qt::RightButton);
  EXPECT_EQ(StatementParamValue(m.ProgramLines[1], 4), "") << "the right button clears the action";
}

TEST_F(PickerAndQuickPanelsTest, TheActorPanelReplacesEverySpeakerWithItsMaterial) {
  TProgramGraphModel& m = Program({{"调出素材"_gbk, "a"}, {"说话"_gbk, "b"}, {"字幕"_gbk, "c"}}, 0);
  // Queued before the click, since the button asks its question while the click is still being
  // handled.
  ui.answers.push_back(platform::kIdYes);  // "替换吗?"
  window->QuickPanels().Button("SB_Actor_1")->click();
  // The speaker sits at a different position in each kind of statement: value 5 in 说话, value 3 in
  // 字幕.
  EXPECT_EQ(StatementParamValue(m.ProgramLines[1], 5), "兔子"_gbk);
  EXPECT_EQ(StatementParamValue(m.ProgramLines[2], 3), "兔子"_gbk);
}

// "提取": the material's name is carried and written as the speaker of the
// block clicked next, until Esc drops it.
TEST_F(PickerAndQuickPanelsTest, ACarriedSpeakerIsDroppedOnTheBlockClicked) {
  TProgramGraphModel& m = Program({{"调出素材"_gbk, "a"}, {"说话"_gbk, "b"}, {"说话"_gbk, "c"}}, 0);
  window->QuickPanels().Button("SB_Actor_2")->click();
  QWidget* paper = window->Paper();
  const int x = m.ColumnCentre(m.ProgramWidth());
  // One whole step plus a half is the middle of the second row.
  QTest::mouseClick(paper, Qt::LeftButton, {}, QPoint(x, kRowStep + kRowStep / 2));
  ASSERT_EQ(m.SelStart, 1);
  EXPECT_EQ(StatementParamValue(m.ProgramLines[1], 5), "兔子"_gbk);
  EXPECT_EQ(m.PanelLine, 1) << "the panel shows the new speaker";
  QTest::keyClick(paper, Qt::Key_Escape);
  // Read after Esc and before the click, so the comparison shows what the click alone does to the
  // line.
  const AnsiString third = StatementParamValue(m.ProgramLines[2], 5);
  QTest::mouseClick(paper, Qt::LeftButton, {}, QPoint(x, 2 * kRowStep + kRowStep / 2));
  ASSERT_EQ(m.SelStart, 2);
  EXPECT_EQ(StatementParamValue(m.ProgramLines[2], 5), third) << "dropped by Esc";
}

}  // namespace
}  // namespace hlxk

namespace hlxk {
namespace {

TEST_F(PickerAndQuickPanelsTest, DoubleClickOnAnActionPlaysItOnTheMaterialAbove) {
  form.Doc.DocModified = true;
  const AnsiString page = form.CurrentPage()->GetTextWithVoice();
  TProgramGraphModel& m = Program({{"调出素材"_gbk, "a"}, {"人物动作"_gbk, "b"}}, 1);
  // Written straight into the line, without the picker, so that any preview found below was
  // started by the double click.
  m.ProgramLines[1] = SetParamValue(m.ProgramLines[1], 0, "挥手"_gbk);
  window->DoubleClickStatement();
  TMaterialPickerPanel& picker = window->PnSort();
  EXPECT_TRUE(picker.Timer_sort()->isActive());
  EXPECT_TRUE(picker.LabItem()->text().endsWith(Q("幅"_gbk)));
  EXPECT_EQ(form.CurrentPage()->GetTextWithVoice(), page);
  EXPECT_TRUE(form.Doc.DocModified);

  // Without a material above there is nothing to play on.
  picker.Timer_sort()->stop();
  Program({{"人物动作"_gbk, "c"}}, 0);
  window->Model.ProgramLines[0] = SetParamValue(window->Model.ProgramLines[0], 0, "挥手"_gbk);
  window->DoubleClickStatement();
  EXPECT_FALSE(picker.Timer_sort()->isActive());
}

TEST_F(PickerAndQuickPanelsTest, DeveloperMenuShowsTheProgramSource) {
  QWidget* top = window->findChild<QWidget*>("PnTop");
  ASSERT_NE(top, nullptr);
  // A press is enough, as the menu opens on the press and not on the release.
  QTest::mousePress(top, Qt::RightButton, {}, QPoint(5, 5));
  EXPECT_FALSE(window->TestMenu()->isVisible()) << "only with the developer marker file";
  form.DebugOutputOn = true;
  QTest::mousePress(top, Qt::RightButton, {}, QPoint(5, 5));
  ASSERT_TRUE(window->TestMenu()->isVisible());
  window->TestMenu()->hide();
  Program({{"停顿"_gbk, "a"}}, 0);
  DebugOn = true;  // the main window's debug window is the developer's
  // The main window shows its debug text in its debug window.
  struct TDebugShowingMainWindow : fakes::FakeBlockEditorMainWindow {
    TForm1* form = nullptr;
    void ShowDebugText() override {
      // The base class does the counting that debugTextShows is checked for, so it is called
      // first.
      FakeBlockEditorMainWindow::ShowDebugText();
      // Running the timer's handler by hand fills the window at once, so the test need not wait
      // for it. The pointer is checked because the window may be refused.
      if (Tdlg_msg* shown = ShowDebugWindow(*form)) shown->Timer1Timer();
    }
  } mainWindow;
  mainWindow.form = &form;
  window->MainWindow = &mainWindow;
  window->TestMenu()->actions()[0]->trigger();
  // Cleared before mainWindow, a local object, goes out of scope.
  window->MainWindow = nullptr;
  EXPECT_EQ(mainWindow.debugTextShows, 1);
  // Asks again for the debug window in order to read the text it was given during the trigger.
  Tdlg_msg* shown = ShowDebugWindow(form);
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->isVisible());
  const QString text = shown->Memo1->toPlainText();
  EXPECT_TRUE(text.contains(Q(window->Model.ProgramLines[0])));
  EXPECT_TRUE(text.contains(';'));
  shown->ClearClick();
  shown->hide();
}

// The test menu's two items for the built-in help text of the program
// folder: one hands the text file to the desktop, the other packs it.
TEST_F(PickerAndQuickPanelsTest, DeveloperMenuOpensAndPacksTheHelpText) {
  // Finds an item by object name, so the order of the menu does not matter; null when there is
  // none.
  auto item = [this](const char* name) -> QAction* {
    for (QAction* a : window->TestMenu()->actions())
      if (a->objectName() == name) return a;
    return nullptr;
  };
  QAction* open = item("prographhelptxt1");
  QAction* pack = item("prographhelpwzp1");
  ASSERT_NE(open, nullptr);
  ASSERT_NE(pack, nullptr);
  EXPECT_EQ(open->text(), QStringLiteral("打开系统动画文件pro_graph_help.txt"));
  EXPECT_EQ(pack->text(), QStringLiteral("压缩系统动画文件pro_graph_help.wzp"));

  std::vector<QUrl> opened;
  // Records the address instead of handing it on, so no program is started. Returning true reports
  // success.
  SetDesktopOpener([&opened](const QUrl& url) {
    opened.push_back(url);
    return true;
  });
  open->trigger();
  // Put back right after the click because the recorder refers to a local list.
  SetDesktopOpener({});
  ASSERT_EQ(opened.size(), 1u);
  // The URL is turned back into the model's form of a path before the two are compared.
  EXPECT_EQ(platform::QPathToModel(opened[0].toLocalFile()), GraphHelpTextFile(form.ExeDir));

  const AnsiString text = GraphHelpTextFile(form.ExeDir);
  const AnsiString packed = platform::JoinPath(form.ExeDir, "pro_graph_help.wzp");
  const AnsiString cache = platform::JoinPath(form.ExeDir, "files.res");
  // Without the text nothing is packed; the stale cache goes either way.
  ASSERT_TRUE(platform::WriteWholeFile(cache, "old").ok);
  pack->trigger();
  EXPECT_FALSE(platform::FileExists(packed));
  EXPECT_FALSE(platform::FileExists(cache));
  ASSERT_FALSE(ui.messages.empty());
  // The message is the same OK although nothing was packed, so it says nothing about the result;
  // the file checks do.
  EXPECT_EQ(ui.messages.back().text, "OK");

  ASSERT_TRUE(platform::WriteWholeFile(text, "#start_run_list\r\n画\r\n"_gbk).ok);
  pack->trigger();
  std::string bytes;
  ASSERT_TRUE(platform::ReadWholeFile(packed, bytes, 1 << 20).ok);
  // Compared after unpacking, which shows that the line breaks and the GBK text come through the
  // packing unchanged.
  EXPECT_EQ(UnpackText(bytes), "#start_run_list\r\n画\r\n"_gbk);
}

}  // namespace
}  // namespace hlxk

namespace hlxk {
namespace {

TEST_F(PickerAndQuickPanelsTest, APanelEditResizesItsElementAndAPaperEditRewritesTheStatement) {
  TProgramGraphModel& m = Program({{"调出素材"_gbk, "a"}}, 0);
  TG& g = AddRect(100, 100, 200, 150);
  // The shared id is what links the element to its statement; edits in either direction find their
  // partner by it.
  g.id = "a";
  // Set to true so that the false checked below must come from the edit.
  form.Doc.DocModified = true;
  // Value 1 is the width: the rectangle, 100 wide at first, becomes 300 wide, give or take one for
  // rounding.
  ASSERT_TRUE(m.ApplyParamEdit(1, "300"));
  TRectD b = g.GetBounds();
  EXPECT_NEAR(b.right - b.left, 300, 1);
  EXPECT_FALSE(form.Doc.DocModified);

  // The element dragged on the paper while it shows the design picture.
  g.SelectWhole();
  g.CenterAt(250, 260);
  b = g.GetBounds();
  // Mode 100 is the one in which the paper shows the program, so a drag there belongs to a
  // statement.
  CanvasMode = 100;
  window->SyncFromCanvas(false, 250, 260);
  // Values 2 and 3 are the centre. They are worked out from the bounds with the same rounding
  // down, as the moved element need not lie on whole numbers.
  EXPECT_EQ(StatementParamValue(m.ProgramLines[0], 2), IntToText(FloorToInt((b.left + b.right) / 2)));
  EXPECT_EQ(StatementParamValue(m.ProgramLines[0], 3), IntToText(FloorToInt((b.top + b.bottom) / 2)));
}

// The sound chooser, the recorder and the text editor the statement
// panel's buttons open, answering as the user would.
struct SoundDialogs : TBlockEditorDialogs {
  std::vector<AnsiString> calls;
  // Answering with a name stands for a user who chose a file; an empty optional would carry no
  // name.
  std::optional<AnsiString> ChooseSound(const AnsiString& folder) override {
    calls.push_back("choose " + folder);
    return AnsiString("chosen.wav");
  }
  std::optional<AnsiString> RecordSound() override {
    calls.push_back("record");
    return AnsiString("recorded.wav");
  }
  std::optional<AnsiString> EditText(const TNarrationEdit& edit) override {
    // The bars keep the fields apart, so an empty one, such as the speaker in this test, shows up
    // as two bars in a row.
    calls.push_back("text " + edit.mode + "|" + edit.text + "|" + edit.speaker + "|" + edit.speed + "|" +
                    edit.voiceInForce);
    return "第一行\r\n第二行"_gbk;
  }
};

TEST_F(PickerAndQuickPanelsTest, TheSoundRecordAndTextButtonsOpenTheirTools) {
  SoundDialogs dialogs;
  SetBlockEditorDialogs(&dialogs);
  // Buttons are found by caption, and `nth` picks one when several share it.
  const auto click = [this](const char* caption, int nth = 0) {
    QList<QToolButton*> found;
    for (auto* b : window->PnB()->findChildren<QToolButton*>())
      if (b->text() == QString::fromUtf8(caption)) found << b;
    ASSERT_GT(found.size(), nth) << caption;
    found[nth]->click();
  };
  Program({{"背景音"_gbk, "a"}}, 0);
  click("选声音文件");
  ASSERT_NE(Editor("hl_wav_file_b"), nullptr);
  EXPECT_EQ(Editor("hl_wav_file_b")->text(), QStringLiteral("chosen.wav"));

  Program({{"配音"_gbk, "b"}}, 1);
  click("录音");
  ASSERT_NE(Editor("hl_wav_file"), nullptr);
  EXPECT_EQ(Editor("hl_wav_file")->text(), QStringLiteral("recorded.wav"));

  TProgramGraphModel& m = Program({{"语音解说"_gbk, "c"}}, 2);
  // Inside a statement the character 4 parts the lines of a text, because the statement itself has
  // to stay on one line. The dialog is given CR LF in its place, and its answer is turned back on
  // the way in.
  ASSERT_TRUE(m.ApplyParamEdit(0, "你好\x04再见"_gbk));
  ASSERT_TRUE(m.ApplyParamEdit(2, "高速"_gbk));
  m.CurrentVoice = "xiaoqi";
  m.PanelLine = -1;
  window->StatementPanel().Refresh();
  click("编辑文字");
  ASSERT_EQ(dialogs.calls.size(), 3u);
  // The first seven characters are compared, as the folder that follows depends on where the test
  // runs.
  EXPECT_EQ(dialogs.calls[0].substr(0, 7), "choose ");
  EXPECT_EQ(dialogs.calls[1], "record");
  EXPECT_EQ(dialogs.calls[2], "text 语音解说|你好\r\n再见||高速|xiaoqi"_gbk) << "the voice in force comes along";
  EXPECT_EQ(TProgramGraphModel::StatementArg(m.ProgramLines[2], 0), "第一行\x04第二行"_gbk);
  SetBlockEditorDialogs(nullptr);
}

}  // namespace
}  // namespace hlxk

namespace hlxk {
namespace {

TEST(TutorialProgramServicesTest, ThePlayerReachesTheEditorsProgramsThroughItsServices) {
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  // Asked before anything is installed: the services must answer false rather than need a window.
  EXPECT_FALSE(TutorialProgramServices().TutorialProgramStep("g_add", "说话"_gbk)) << "no editor yet";
  auto services = InstallBlockEditorWindow();
  ASSERT_TRUE(TutorialProgramServices().TutorialProgramStep("g_add", "说话"_gbk));
  TProgramGraphModel& m = services->Window().Model;
  ASSERT_EQ(m.TeacherLines.Count(), 1);
  EXPECT_TRUE(m.TeacherMode) << "the panel shows the tutor's statement";
  // Taking the program over brings the tutor's statement into the user's own lines, which were
  // empty until now.
  EXPECT_TRUE(TutorialProgramServices().TakeTeacherProgram());
  EXPECT_EQ(m.ProgramLines.Count(), 1);
  EXPECT_FALSE(TutorialProgramServices().TutorialProgramStep("g_unknown", {}));
  // Taken out while the window still exists; the local pointer that owns it destroys it at the end
  // of the test.
  UninstallBlockEditorWindow();
}

// A position statement shows its point on the white main paper, with the
// square of the size statement beside it; a size statement its square
// around the position beside it, or around the paper's centre.
TEST_F(PickerAndQuickPanelsTest, PositionAndSizeStatementsAreMarkedOnThePaper) {
  AddRect(0, 0, 800, 600, platform::RGB(0, 0, 255));
  form.RenderPage();
  platform::TBitmap* paper = form.PaperPicture();
  ASSERT_NE(paper, nullptr);
  // The default square spans 400 ± 75 by 300 ± 75, so it reaches 475 and 375; the paper has to be
  // a little larger to hold it.
  ASSERT_GT(paper->Width(), 480);
  ASSERT_GT(paper->Height(), 380);
  const auto at = [paper](int x, int y) { return paper->Canvas->Pixels(x, y); };
  ASSERT_NE(at(10, 10), platform::clWhite);
  // Defaults: 位置 at 400,300 and 大小 150; the position statement clicked.
  TProgramGraphModel& m = Program({{"位置"_gbk, "p"}, {"大小"_gbk, "s"}}, -1);
  QTest::mouseClick(window->Paper(), Qt::LeftButton, {}, QPoint(m.ColumnCentre(m.ProgramWidth()), kRowStep / 2));
  ASSERT_EQ(m.SelStart, 0);
  EXPECT_EQ(at(400, 300), platform::clRed) << "the dot";
  EXPECT_EQ(at(419, 300), platform::clRed) << "the cross";
  // The left edge of the square: 400 - 150 / 2 = 325.
  EXPECT_EQ(at(325, 300), platform::clRed) << "the square of the size beside it";
  EXPECT_EQ(at(10, 10), platform::clWhite) << "on white paper";

  window->Model.SelStart = window->Model.SelEnd = 1;
  window->Model.PanelLine = -1;
  window->StatementPanel().Refresh();
  EXPECT_EQ(at(325, 300), platform::clRed) << "the square around the position";
  EXPECT_EQ(at(400, 300), platform::clWhite) << "no dot for a size";

  // With the position gone the size statement moves up to index 0, so the selection has to follow.
  window->Model.ProgramLines.Delete(0);
  window->Model.SelStart = window->Model.SelEnd = 0;
  window->Model.PanelLine = -1;
  window->StatementPanel().Refresh();
  const int cx = paper->Width() / 2, cy = paper->Height() / 2;
  EXPECT_EQ(at(cx - 75, cy), platform::clRed) << "around the paper's centre";
  EXPECT_EQ(at(cx, cy), platform::clWhite);

  // Other statements leave the paper as it was.
  form.RenderPage();
  Program({{"延时"_gbk, "d"}}, 1);
  EXPECT_NE(at(10, 10), platform::clWhite);
}

}  // namespace
}  // namespace hlxk
