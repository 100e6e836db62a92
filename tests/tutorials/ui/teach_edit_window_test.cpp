// The tutorial editor window and the recorder hook: a small main window with
// tool bars, a colour panel and an element panel; targets captured from each
// kind of sender, arming edge cases, the try zone, the step panel, the target
// menu, the files with their questions, and the working copy at the end.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QFont>
#include <QToolButton>
#include <QUrl>

#include "foundation/ui/desktop_opener.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "document/group_rect_fixtures.h"
#include "document/layer.h"
#include "support/fake_main_display.h"
#include "support/fake_open_document.h"
#include "support/fake_paper_drawing.h"
#include "support/fake_ui_services.h"
#include "support/fake_work_folders.h"
#include "support/teach_edit_fixture.h"
#include "tutorials/teach_edit_fakes.h"
#include "tutorials/ui/teach_edit_hook.h"
#include "support/modal_answers.h"
#include "tutorials/ui/teach_edit_window.h"
#include "pages/ui/material_browser_dialog.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "tutorials/ui/win_select_dialog.h"
#include "tutorials/ui/tutorial_window_services.h"
#include "blockeditor/block_editor_dialogs.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// The parent owns the button. In a tool bar it must also be added as a widget, or the bar would
// neither lay it out nor list it among its actions. The hint matters as much as the name, since
// target texts are made from it.
QToolButton* AddButton(QWidget* parent, const char* name, const AnsiString& hint) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setToolTip(Q(hint));
  if (auto* bar = qobject_cast<QToolBar*>(parent)) bar->addWidget(b);
  return b;
}

// Builds a small main window whose object names and hints decide the target paths the recorder
// gives. The fixture's editor, recorder and player work against this window, so changing a name or
// hint here changes the expected texts below.
class TeachEditWindowTest : public testing_support::TeachEditFixture {
 protected:
  TeachEditWindowTest() : TeachEditFixture("work") {
    // The main window's tool bars, colour panel, element panel and menus.
    auto* pn1 = new QToolBar(&main);
    // Buttons in Pn1 and Pn2 both give targets that begin with 图标, while those in Panel4 begin
    // with 颜色区图标.
    pn1->setObjectName("Pn1");
    AddButton(pn1, "SpeedButton15", "圆"_gbk);
    auto* pn2 = new QToolBar(&main);
    pn2->setObjectName("Pn2");
    AddButton(pn2, "Bn_Zoom", "页面放大(Ctrl+)与缩小(Ctrl-)"_gbk);
    main.addToolBar(pn1);
    main.addToolBar(pn2);
    auto* central = new QWidget(&main);
    auto* colours = new QWidget(central);
    colours->setObjectName("Panel4");
    (new QWidget(colours))->setObjectName("ColorBox");
    // The part in brackets is there on purpose: the target must stop before it and read 颜色调亮.
    AddButton(colours, "SpeedButton9", "颜色调亮(长按连续调亮)"_gbk);
    auto* hintBar = new QWidget(central);
    hintBar->setObjectName("PnHint");
    (new QWidget(hintBar))->setObjectName("PnLight");
    main.setCentralWidget(central);
    // The bracketed shortcut letters must not reach the target menu, which shows the second entry
    // as 编辑_1, its name followed by its position counted from zero.
    main.menuBar()->addMenu(Q("文件(&F)"_gbk));
    main.menuBar()->addMenu(Q("编辑(&E)"_gbk));
    display.paper.SetSize(640, 480);
  }

  // Gives null for an unknown object name, and the callers use the result unchecked.
  QToolButton* EditorButton(const char* name) { return Editor().findChild<QToolButton*>(name); }
  AnsiString Path(const char* name) const { return platform::JoinPath(folders.program, name); }

};

// First asks the recorder directly for the path of each sender, then goes through arming and
// clicking, where the same path ends up in a new step together with a voice text made from the
// hint.
TEST_F(TeachEditWindowTest, EachSenderKindGivesItsTargetPath) {
  struct Case {
    const char* offered;
    AnsiString target;
  };
  const Case buttons[] = {
      {"SpeedButton15", "图标-圆"_gbk},
      {"Bn_Zoom", "图标-页面放大"_gbk},
      {"SpeedButton9", "颜色区图标-颜色调亮"_gbk},
      {"PnLight.眼睛", "下部图标-眼睛"_gbk},
  };
  for (const Case& c : buttons) {
    SCOPED_TRACE(c.offered);
    // The name with a dot is plain UTF-8 in this table because it lacks the _gbk suffix, so it is
    // converted here; the other names are ASCII and need no conversion.
    const AnsiString offered = AnsiString(c.offered).find('.') != AnsiString::npos
                                   ? platform::Utf8ToGbk(c.offered)
                                   : AnsiString(c.offered);
    // The hint is cut at its first bracket: 页面放大(Ctrl+)与缩小(Ctrl-) becomes 图标-页面放大.
    EXPECT_EQ(CapturedTarget(recorder.DescribeControl(offered)).target, c.target);
  }
  // Menu items are no buttons: they give nothing.
  EXPECT_EQ(recorder.DescribeControl("M_Save_SC_A").kind, TCapturedControl::kOther);

  // Through the hook: armed by the editor's button, one click each.
  Tdlg_teach_edit& e = Editor();
  // Arming lasts for one capture and locks the step list meanwhile, which is why the button is
  // clicked again before every offer that follows.
  EditorButton("SB_Arrow")->click();
  EXPECT_TRUE(recorder.WaitingForTarget());
  EXPECT_FALSE(e.ListBox1->isEnabled());
  // True tells the sender that its click was taken as a target, so the button's normal action must
  // not run.
  EXPECT_TRUE(recorder.OfferButton("SpeedButton15"));
  EXPECT_FALSE(recorder.WaitingForTarget());
  EXPECT_TRUE(e.ListBox1->isEnabled());
  EditorButton("SB_Arrow")->click();
  EXPECT_TRUE(recorder.OfferColourBox(3, 4));
  EditorButton("SB_Arrow")->click();
  EXPECT_TRUE(recorder.OfferPaper(120, 80));
  // The steps stand in the order of the clicks. A click on the paper has no hint to speak, so its
  // step has a target and no voice.
  EXPECT_EQ(e.Model().Steps()[0], "voice=圆\tarrow=图标-圆"_gbk);
  EXPECT_EQ(e.Model().Steps()[1], "voice=选颜色\tarrow=颜色区图标-颜色:3,4"_gbk);
  EXPECT_EQ(e.Model().Steps()[2], "arrow=画布-坐标:120,80"_gbk);
  EXPECT_EQ(player.steps, e.Model().Steps());
  // Not armed: clicks act as usual.
  EXPECT_FALSE(recorder.OfferButton("SpeedButton15"));
  EXPECT_FALSE(recorder.OfferPaper(1, 1));
}

TEST_F(TeachEditWindowTest, ArmingEdgeCases) {
  Tdlg_teach_edit& e = Editor();
  // A menu command while armed is swallowed and records nothing.
  EditorButton("SB_Arrow")->click();
  // Swallowed and disarmed although nothing is recorded: a command that gives no target still uses
  // up the arming.
  EXPECT_TRUE(recorder.OfferButton("M_Save_SC_A"));
  EXPECT_EQ(e.Model().Count(), 0);
  EXPECT_FALSE(recorder.WaitingForTarget());
  // The editor closed after arming: the first click clears the flag and acts.
  EditorButton("SB_Arrow")->click();
  e.close();
  // With the editor closed there is nobody to receive a target, so the click is handed back, but
  // the flag has to be cleared or later clicks would meet it again.
  EXPECT_FALSE(recorder.OfferButton("SpeedButton15"));
  EXPECT_FALSE(recorder.WaitingForTarget());
  EXPECT_EQ(e.Model().Count(), 0);

  // The selected step's target (SB_ArrowB) instead of a new step.
  e.show();
  // Setting the steps changes the model alone; Refresh brings them into the list before rows are
  // pressed.
  e.Model().SetSteps(TStringList("voice=a\r\nvoice=b"));
  e.Refresh();
  // The second argument is the horizontal position in the row. 5 lies at the left, outside the
  // zone that tries the step.
  e.RowPressed(1, 5);
  e.RowPressed(1, 5);  // the same row twice shows SB_ArrowB
  ASSERT_FALSE(e.SB_ArrowB->isHidden());
  EXPECT_TRUE(e.SB_Arrow->isHidden());
  e.SB_ArrowB->click();
  // The second step keeps its voice and gains the target; the count staying at 2 shows that no
  // step was added.
  EXPECT_TRUE(recorder.OfferButton("Bn_Zoom"));
  EXPECT_EQ(e.Model().Steps()[1], "voice=b\tarrow=图标-页面放大"_gbk);
  EXPECT_EQ(e.Model().Count(), 2);
  e.RowPressed(0, 5);  // another row: SB_Arrow again
  EXPECT_FALSE(e.SB_Arrow->isHidden());
}

TEST_F(TeachEditWindowTest, RightFifthTriesTheStepDoubleClickThereOpensNothing) {
  Tdlg_teach_edit& e = Editor();
  e.Model().SetSteps(TStringList("voice=a\r\nvoice=b"));
  e.Refresh();
  // Measured from the viewport, as the try zone is the right fifth of the visible row: two pixels
  // from the edge is inside it at any sensible width.
  const int width = e.ListBox1->viewport()->width();
  // Put in a known state so that the try can be seen to leave the player's voice switch as it
  // found it.
  player.voiceOff = false;
  e.RowPressed(1, width - 2);
  EXPECT_EQ(player.executed, (std::vector<fakes::FakeTutorialPlayer::Executed>{{1, true}}));
  EXPECT_FALSE(player.voiceOff) << "the switch is restored";
  // A real double click in the zone also delivers a press, which already tries the step, so the
  // editor must not open on top of it.
  e.RowDoubleClicked(1, width - 2);
  EXPECT_FALSE(e.StepEditorShown());
  e.RowPressed(0, 5);
  // A press at the left moves the player to that step without running it, so the number of runs
  // stays at one.
  EXPECT_EQ(player.executed.size(), 1u);
  EXPECT_EQ(player.step, 0);
  e.RowDoubleClicked(0, 5);
  ASSERT_TRUE(e.StepEditorShown());
  EXPECT_EQ(e.EdVoice->text(), "a");
}

TEST_F(TeachEditWindowTest, StepPanelWritesTheLineAndMirrors) {
  Tdlg_teach_edit& e = Editor();
  EditorButton("SB_ADD")->click();
  ASSERT_TRUE(e.StepEditorShown());
  // The equals sign inside the value must survive: the field is split at the first one, so the
  // voice stays 画=圆.
  e.EdVoice->setText(Q("画=圆"_gbk));
  e.EdArrow->setText(Q(" 图标-圆 "_gbk));
  e.EdTxt->setPlainText("  one\ntwo");
  EditorButton("SBChain")->click();
  EditorButton("sbOk")->click();
  EXPECT_FALSE(e.StepEditorShown());
  // The target loses its outer spaces while the text keeps its leading ones. The line break in the
  // text becomes the bytes 05 06, because a step has to stay on a single line of the list.
  EXPECT_EQ(e.Model().Steps()[0], "voice=画=圆\tarrow=图标-圆\ttxt=  one\x05\x06two\tChain=1"_gbk);
  EXPECT_EQ(player.steps, e.Model().Steps());
  EXPECT_TRUE(e.Model().Modified());
  // The text double-click names the caret's line of the text window.
  e.EditStep();
  // The caret goes to the end of "  one" and "two", which is the second line. Lines count from one
  // in the target, so it ends in 行数-2.
  QTextCursor cursor = e.EdTxt->textCursor();
  cursor.movePosition(QTextCursor::End);
  e.EdTxt->setTextCursor(cursor);
  e.TextDoubleClicked();
  EXPECT_EQ(platform::QStringToGbk(e.EdArrow->text()), "窗口-提示窗-行数-2"_gbk);
  EditorButton("sbCancel")->click();
  // Cancel must drop the target that the double click put into the field, leaving the stored step
  // as it was.
  EXPECT_EQ(e.Model().Steps()[0].find("行数"_gbk), AnsiString::npos);
}

// A rectangle is accepted after its own button was pressed in the open step panel. The test offers
// one with no panel, with a panel that is not armed, armed, and again after a cancelled panel.
TEST_F(TeachEditWindowTest, RectangleCaptureOnlyWhileArmedByItsButton) {
  Tdlg_teach_edit& e = Editor();
  recorder.OfferRect(1, 2, 3, 4);  // no step panel armed: nothing
  EditorButton("SB_ADD")->click();
  recorder.OfferRect(1, 2, 3, 4);
  EXPECT_TRUE(e.EdArrow->text().isEmpty());
  // Arming also fills in the voice text that goes with selecting by rectangle.
  EditorButton("SB_T_Rect")->click();
  EXPECT_EQ(platform::QStringToGbk(e.EdVoice->text()), "将它们选中后，合并"_gbk);
  // The four numbers go into the target in the order they are offered.
  recorder.OfferRect(10, 20, 110, 90);
  EXPECT_EQ(platform::QStringToGbk(e.EdArrow->text()), "画布-鼠标框选:10,20,110,90"_gbk);
  EditorButton("sbCancel")->click();  // cancelling disarms
  // A new panel must not inherit the arming of the cancelled one, or this rectangle would land in
  // a step that did not ask for it.
  EditorButton("SB_ADD")->click();
  recorder.OfferRect(5, 5, 6, 6);
  EXPECT_TRUE(e.EdArrow->text().isEmpty());
}

TEST_F(TeachEditWindowTest, BottomButtonsFollowTheSelectionAndTheStepPanel) {
  Tdlg_teach_edit& e = Editor();
  // The system clipboard decides whether pasting is possible, so text left there by something else
  // would upset the first checks.
  QGuiApplication::clipboard()->clear();
  e.Model().SetSteps(TStringList("voice=a"));
  e.Refresh();
  QTimer* timer = nullptr;
  // The timer is recognised by its interval of 200 milliseconds, so changing that interval in the
  // window needs a change here too.
  for (QTimer* t : e.findChildren<QTimer*>())
    if (t->interval() == 200) timer = t;
  ASSERT_NE(timer, nullptr);
  ASSERT_TRUE(timer->isActive());
  const auto enabled = [this](const char* name) { return EditorButton(name)->isEnabled(); };
  // Fires the timer's signal by hand, so the button states are updated at once and the test does
  // not depend on waiting.
  QMetaObject::invokeMethod(timer, "timeout");
  EXPECT_FALSE(enabled("SB_Copy"));
  EXPECT_FALSE(enabled("SB_Paste"));
  e.RowPressed(0, 5);
  QMetaObject::invokeMethod(timer, "timeout");
  EXPECT_TRUE(enabled("SB_Copy"));
  EXPECT_TRUE(enabled("SB_Copy_Line"));
  EXPECT_FALSE(enabled("SB_Paste")) << "both clipboards empty";
  // Text on the system clipboard is enough for pasting, even with nothing copied inside the
  // editor.
  QGuiApplication::clipboard()->setText("  line  ");
  QMetaObject::invokeMethod(timer, "timeout");
  EXPECT_TRUE(enabled("SB_Paste"));
  // While the step panel is open both buttons are off, although a row is selected and the
  // clipboard has text.
  e.StartStepEditor(kStepAppend);
  QMetaObject::invokeMethod(timer, "timeout");
  EXPECT_FALSE(enabled("SB_Copy"));
  EXPECT_FALSE(enabled("SB_Paste"));
  QGuiApplication::clipboard()->clear();
}

TEST_F(TeachEditWindowTest, OpensTheTutorialsFolderOrSaysWhereItIs) {
  Tdlg_teach_edit& e = Editor();
  e.Model().SetSteps(TStringList("voice=a"));
  ui.fileNames.push_back(Path("x.tch"));
  // The tutorial has to have a file first, as the menu entry opens the folder that file lies in.
  e.SaveTutorialAs();
  std::vector<QUrl> opened;
  bool answer = true;
  // The answer is captured by reference, so the same opener can first succeed and later fail.
  SetDesktopOpener([&](const QUrl& url) {
    opened.push_back(url);
    return answer;
  });
  QAction* item = nullptr;
  for (QAction* a : e.ListMenu->actions())
    if (a->text() == Q("打开文件所在的文件夹(&O)"_gbk)) item = a;
  ASSERT_NE(item, nullptr);
  item->trigger();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], QUrl::fromLocalFile(dir.path()));
  answer = false;
  ui.messages.clear();
  item->trigger();
  ASSERT_EQ(ui.messages.size(), 1u);
  // When the desktop refuses, the user gets the path in display form and can go there by hand.
  EXPECT_NE(ui.messages[0].text.find(platform::DisplayPath(folders.program)), AnsiString::npos);
  // The opener refers to local variables of this test and must be gone before they are.
  SetDesktopOpener({});
}

TEST_F(TeachEditWindowTest, CanvasTargetsAndFieldsReadThePageAndItsSelection) {
  fakes::FakeOpenDocument document;
  recorder.AttachDocument(&document);
  Tdlg_teach_edit& e = Editor();
  const auto arrow = [&e] { return platform::QStringToGbk(e.EdArrow->text()); };
  EditorButton("SB_ADD")->click();
  // Without a selected element the targets stand alone, the pull gives none.
  EditorButton("SB_T_Move")->click();
  EXPECT_EQ(arrow(), "画布-移动到"_gbk);
  EXPECT_EQ(platform::QStringToGbk(e.EdVoice->text()), "移动到合适位置"_gbk);
  EditorButton("SB_T_Pull")->click();
  // The pull needs a selected element, so it leaves the field untouched and the earlier move
  // target still stands in it.
  EXPECT_EQ(arrow(), "画布-移动到"_gbk);
  EditorButton("SpeedButton32")->click();
  // The toolbar's colour command writes a step straight into the list, so without a selection it
  // must add none.
  EXPECT_EQ(e.Model().Count(), 0);

  TL& layer = *document.doc.Current()->Current();
  TG& g = *layer.Group(layer.AddGroup(0, 0));
  // The fractions show that coordinates are cut and not rounded: 10.7, 20.2, 110.5 and 60.9 become
  // 10,20,110,60, where rounding would give 11 and 61.
  TU& line = testing_groups::AddRect(g, 10.7, 20.2, 110.5, 60.9, 81);
  line.BrushColor = platform::RGB(1, 2, 3);
  // The box is brought up to date once the rectangle is in the group and before the selection is
  // made, so the captures read the finished shape.
  g.UpdateBox();
  g.SelectWhole();
  struct Case {
    const char* button;
    AnsiString target;
  };
  const Case cases[] = {
      {"SB_T_Scale", "画布-素材缩放:10,20,110,60"_gbk},
      {"SB_T_Pull", "画布-素材拉线"_gbk},
      {"SB_T_Colour", "画布-换颜色:1,2,3"_gbk},
  };
  for (const Case& c : cases) {
    EditorButton(c.button)->click();
    EXPECT_EQ(arrow(), c.target) << c.button;
  }
  EditorButton("SB_T_Move")->click();
  // With a selection the move target has a colon and a position behind it; the numbers themselves
  // are not fixed by this test.
  EXPECT_NE(arrow().find("画布-移动到:"_gbk), AnsiString::npos);
  // The page picture and the sample document, stored with 07/08 breaks.
  EditorButton("SBImg")->click();
  EditorButton("SBFile")->click();
  EditorButton("sbOk")->click();
  const TStepFields f = ReadStepFields(e.Model().Steps()[0]);
  EXPECT_FALSE(f.image.empty());
  // A raw line break would split one step into several lines of the list, so both fields must be
  // free of them; the sample shows the 07 08 pair in their place.
  EXPECT_EQ(f.image.find_first_of("\r\n"), AnsiString::npos);
  EXPECT_EQ(f.sample.find_first_of("\r\n"), AnsiString::npos);
  EXPECT_NE(f.sample.find("\x07\x08"), AnsiString::npos);
  // "换颜色" of the toolbar writes a whole step, before the selected one.
  EditorButton("SpeedButton32")->click();
  ASSERT_EQ(e.Model().Count(), 2);
  // The new step takes index 0 and pushes the one from the panel to index 1.
  EXPECT_EQ(e.Model().Steps()[0], "voice=换颜色\tarrow=画布-换颜色:1,2,3"_gbk);
}

TEST_F(TeachEditWindowTest, TargetMenuIsBuiltOnceFromTheMainWindow) {
  Tdlg_teach_edit& e = Editor();
  QMenu* menu = e.TargetMenu();
  // Added after the menu was first asked for. The same menu comes back, and the caption list below
  // must not contain this button.
  AddButton(main.findChild<QToolBar*>("Pn1"), "SpeedButton13", "直面"_gbk);
  EXPECT_EQ(e.TargetMenu(), menu);
  QMenu* icons = nullptr;
  QMenu* menus = nullptr;
  for (QAction* a : menu->actions()) {
    if (a->text() == Q("图标& "_gbk)) icons = a->menu();
    if (a->text() == Q("菜单& "_gbk)) menus = a->menu();
  }
  ASSERT_NE(icons, nullptr);
  ASSERT_NE(menus, nullptr);
  QStringList texts;
  for (QAction* a : icons->actions()) texts << a->text();
  // The menu shows the full hint, brackets included; the shortening happens when an entry is
  // turned into a target.
  EXPECT_EQ(texts, (QStringList{Q("圆& "_gbk), Q("页面放大(Ctrl+)与缩小(Ctrl-)& "_gbk)}));
  EXPECT_EQ(menus->actions().at(1)->text(), Q("编辑_1& "_gbk));
  icons->actions().at(0)->trigger();
  EXPECT_EQ(platform::QStringToGbk(e.EdArrow->text()), "图标-圆"_gbk);
  // "窗口" opens the window item picker; its path becomes the target.
  QAction* windows = menu->findChild<QAction*>("WindowItemPicker");
  ASSERT_NE(windows, nullptr);
  // The picker runs modally and holds up the trigger below until it is closed, so the answer has
  // to be prepared first.
  testing_support::ModalAnswers answers({[](QWidget* w) {
    auto* picker = dynamic_cast<Tdlg_win_select*>(w);
    ASSERT_NE(picker, nullptr) << w->metaObject()->className();
    picker->SetKind(4);  // 行数
    picker->accept();
  }});
  windows->trigger();
  EXPECT_EQ(answers.answered, 1);
  // The path for 行数 ends in 1, the first line, as nothing else was chosen in the picker.
  EXPECT_EQ(platform::QStringToGbk(e.EdArrow->text()), "窗口-提示窗-行数-1"_gbk);
}

// "附加素材": the materials of a material folder chosen in the browser go
// with the tutorial and are the open tutorial's material list; the built-in
// library cannot go; attached ones are taken away after the question.
TEST_F(TeachEditWindowTest, AttachedMaterialsComeFromAMaterialFolder) {
  Tdlg_teach_edit& e = Editor();
  const AnsiString folder = Path("mine");
  ASSERT_TRUE(platform::ForceDirectories(folder));
  // One complete material block. It is compared byte for byte later, so its CR LF breaks count.
  const AnsiString block = "____HL_Block=猫\r\n____log=动物\r\nG\r\nGEnd\r\n____HL_BlockEnd\r\n"_gbk;
  ASSERT_TRUE(platform::WriteWholeFile(platform::JoinPath(folder, "猫.sc"_gbk), block).ok);
  // The two buttons take turns: SB_SCB is shown while nothing is attached, SB_SC once something
  // is.
  EXPECT_FALSE(e.SB_SCB->isHidden());
  EXPECT_TRUE(e.SB_SC->isHidden());
  // Makes the handler that answers the browser: it either stays on the built-in library page or
  // opens the given folder, then closes with 1, the value of an accepted dialog. Both values are
  // captured by copy, as the handler runs after this call has returned.
  const auto choose = [](bool library, const AnsiString& from) {
    return [library, from](QWidget* w) {
      auto* browser = dynamic_cast<Tdlg_sc*>(w);
      ASSERT_NE(browser, nullptr) << w->metaObject()->className();
      if (library)
        browser->PageControl1->setCurrentIndex(0);
      else
        browser->OpenFolder(from);
      browser->done(1);
    };
  };
  {
    // The inner scope limits the prepared answer to this one click, so the count of answered
    // dialogs starts afresh for the next.
    testing_support::ModalAnswers answers({choose(true, {})});
    e.SB_SCB->click();
    EXPECT_EQ(answers.answered, 1);
  }
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text, "系统素材，不能打包"_gbk);
  EXPECT_TRUE(e.Model().Settings().materials.empty());

  {
    testing_support::ModalAnswers answers({choose(false, folder)});
    e.SB_SCB->click();
    EXPECT_EQ(answers.answered, 1);
  }
  // Undoing the 07 08 breaks must give back the exact block, so attaching loses nothing.
  EXPECT_EQ(UnescapeBreaks78(e.Model().Settings().materials), block);
  EXPECT_EQ(e.Model().Settings().materials.find('\n'), AnsiString::npos) << "stored with its breaks as 07/08";
  ASSERT_NE(TutorialMaterialList(), nullptr);
  // The list of the open tutorial gets the same text with real line breaks, not the stored form.
  EXPECT_EQ(TutorialMaterialList()->Text(), block);
  EXPECT_TRUE(e.Model().Modified());
  EXPECT_FALSE(e.SB_SC->isHidden());
  EXPECT_TRUE(e.SB_SCB->isHidden());

  // "No" keeps them, "Yes" takes them away.
  ui.messages.clear();
  // The answers decide in turn: after No the field is still filled, after Yes both the field and
  // the list are empty and the attach button returns.
  ui.answers = {platform::kIdNo};
  e.SB_SC->click();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "有附加素材，清除吗？"_gbk);
  EXPECT_FALSE(e.Model().Settings().materials.empty());
  ui.answers = {platform::kIdYes};
  e.SB_SC->click();
  EXPECT_TRUE(e.Model().Settings().materials.empty());
  EXPECT_EQ(TutorialMaterialList()->Count(), 0);
  EXPECT_FALSE(e.SB_SCB->isHidden());
  // The list is reached through a free function and is not part of the fixture, so it is dropped
  // here to keep it from later tests.
  ForgetTutorialMaterials();
}

TEST_F(TeachEditWindowTest, SaveAskAndDamagedOpen) {
  Tdlg_teach_edit& e = Editor();
  e.Model().SetSteps(TStringList("voice=one"));
  ui.fileNames.push_back(Path("t.tzp"));
  // An untitled tutorial has no file to write to, so saving asks for a name and takes the one
  // queued above.
  EditorButton("SB_Save")->click();  // untitled: Save As
  ASSERT_TRUE(platform::FileExists(Path("t.tzp")));
  EXPECT_EQ(e.Model().TutorialFile(), Path("t.tzp"));
  EXPECT_FALSE(e.Model().Modified());

  // "保存文件吗?": Cancel keeps everything, No leaves an unsaved copy.
  e.Model().SetSteps(TStringList("voice=two"));
  ui.answers = {platform::kIdCancel};
  EditorButton("SB_New")->click();
  EXPECT_EQ(e.Model().Count(), 1);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "保存文件吗?"_gbk);
  EXPECT_EQ(ui.messages[0].caption, "教程编写提示"_gbk);
  ui.answers = {platform::kIdNo};
  EditorButton("SB_New")->click();
  EXPECT_EQ(e.Model().Count(), 0);
  EXPECT_TRUE(e.Model().TutorialFile().empty());
  // Choosing No gives an empty, untitled tutorial, but the discarded steps are kept in the work
  // folder.
  EXPECT_TRUE(platform::FileExists(folders.work + "\\_auto_save_.tzp"));

  // A damaged file: a message, nothing lost.
  ASSERT_TRUE(platform::WriteWholeFile(Path("bad.tzp"), "garbage").ok);
  e.Model().SetSteps(TStringList("voice=kept"));
  // Marked as unchanged so that opening asks no save question and the single message counted below
  // is the one about the damaged file.
  e.Model().SetModified(false);
  ui.messages.clear();
  ui.fileNames.push_back(Path("bad.tzp"));
  EditorButton("SB_Open")->click();
  EXPECT_EQ(ui.messages.size(), 1u);
  // The old steps are still there, so the file must be read successfully before the current
  // tutorial is given up.
  EXPECT_EQ(e.Model().Steps(), TStringList("voice=kept"));
  // The good one opens and is mirrored.
  ui.fileNames.push_back(Path("t.tzp"));
  EditorButton("SB_Open")->click();
  EXPECT_EQ(e.Model().Steps(), TStringList("voice=one"));
  EXPECT_EQ(player.steps, TStringList("voice=one"));
}

// Several recorders share the same folders here and so the same working copy: what one writes, the
// next one finds. This stands for ending the program and starting it again.
TEST_F(TeachEditWindowTest, WorkingCopyWhileShownAndAtTheEnd) {
  {
    TTeachEditRecorder first{folders, display, &main};
    first.AttachPlayer(&player);
    first.OpenEditor();
    Tdlg_teach_edit& e = *first.Editor();
    const auto running = [&e] {
      // The timer is found by its interval of 60000 milliseconds, one minute. It runs while the
      // editor is shown and stops when it closes.
      for (QTimer* t : e.findChildren<QTimer*>())
        if (t->interval() == 60000) return t->isActive();
      return false;
    };
    EXPECT_TRUE(running());
    // Each tick writes the working copy.
    e.Model().SetSteps(TStringList("voice=tick"));
    for (QTimer* t : e.findChildren<QTimer*>())
      if (t->interval() == 60000) QMetaObject::invokeMethod(t, "timeout");
    Tdlg_teach_edit* again = nullptr;
    {
      // A second recorder on the same folders shows that the tick put the steps on disk, since it
      // has no other way to know them.
      TTeachEditRecorder reader{folders, display, &main};
      reader.AttachPlayer(&player);
      again = reader.Editor();
      EXPECT_EQ(again->Model().Steps(), TStringList("voice=tick"));
    }
    e.close();
    EXPECT_FALSE(running());
    // Changed after closing, when the timer no longer runs, so these steps can reach the disk only
    // as the first recorder is destroyed at the end of the block.
    e.Model().SetSteps(TStringList("voice=unsaved"));
  }
  ASSERT_TRUE(platform::FileExists(Path("teach_edit.ini")));
  // The fixture's own editor is asked for here for the first time, after the copy was written, and
  // it passes the restored steps on to the player.
  Tdlg_teach_edit& next = Editor();
  EXPECT_EQ(next.Model().Steps(), TStringList("voice=unsaved"));
  EXPECT_EQ(player.steps, TStringList("voice=unsaved"));
  // Without steps the working copy goes.
  next.Model().New(false);
  // With an empty list the write removes the file, so an old tutorial does not come back at the
  // next start.
  next.WriteWorkingCopy();
  EXPECT_FALSE(platform::FileExists(Path("teach_edit.ini")));
}

TEST_F(TeachEditWindowTest, DamagedWorkingCopyIsToldAndKeptAside) {
  // The bytes have to be in place before the editor is first asked for, as that is when the
  // working copy is read.
  ASSERT_TRUE(platform::WriteWholeFile(Path("teach_edit.ini"), "no container").ok);
  Tdlg_teach_edit& e = Editor();
  ASSERT_EQ(ui.messages.size(), 1u);
  // The user is told under which name the unreadable copy was put aside.
  EXPECT_NE(ui.messages[0].text.find(platform::DisplayPath(Path("teach_edit.ini.bad"))), AnsiString::npos);
  EXPECT_EQ(e.Model().Count(), 0);
  // Writing with no steps removes the normal working copy, and this shows that the copy put aside
  // is not touched by it.
  e.WriteWorkingCopy();  // no steps: nothing to write, the damaged bytes stay
  std::string bytes;
  ASSERT_TRUE(platform::ReadWholeFile(Path("teach_edit.ini.bad"), bytes).ok);
  EXPECT_EQ(bytes, "no container");
}

TEST_F(TeachEditWindowTest, OpeningShowsTheTutorWindowWithoutPlaying) {
  recorder.OpenEditor();
  EXPECT_LE(recorder.Editor()->minimumSizeHint().width(), 691) << "its bars fit the editor's width";
  // A wider font wraps the bars instead of widening the window: every
  // button stays inside it with its caption whole.
  Tdlg_teach_edit& e = *recorder.Editor();
  QFont wide = e.font();
  // Half as large again in whole numbers: a size of 9 gives 27 / 2, that is 13.
  wide.setPointSize(wide.pointSize() * 3 / 2);
  e.setFont(wide);
  e.show();
  // The new font takes effect through pending layout events, so they are handled before positions
  // are measured.
  QApplication::processEvents();
  EXPECT_EQ(e.width(), 691);
  for (QToolButton* b : e.findChildren<QToolButton*>()) {
    // Leaves out hidden buttons, those without a caption, and the ones placed directly in the step
    // panel, which are not part of the wrapping bars.
    if (!b->isVisibleTo(&e) || b->text().isEmpty() || b->parentWidget() == e.PnEdit) continue;
    // A button's position is relative to its parent, so it is converted to the editor's
    // coordinates before being compared with its area.
    const QRect at(b->mapTo(&e, QPoint(0, 0)), b->size());
    EXPECT_TRUE(e.rect().contains(at)) << platform::QStringToGbk(b->toolTip()).c_str();
    EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text())) << platform::QStringToGbk(b->toolTip()).c_str();
  }
  // One call with false: the tutor window was shown once and told not to play.
  EXPECT_EQ(player.tutorShown, std::vector<bool>{false});
  EXPECT_TRUE(recorder.EditorShowing());
  EXPECT_TRUE(recorder.TutorialWritingOffered());
  // Without a player attached there is nothing to mirror the steps to, so this recorder offers no
  // tutorial writing and gives no editor.
  TTeachEditRecorder without{folders, display, &main};
  EXPECT_FALSE(without.TutorialWritingOffered());
  EXPECT_EQ(without.Editor(), nullptr);
}

}  // namespace
}  // namespace hlxk
