// The window's action-and-expression commands, the picker list's edit item
// and the drawing-hand menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolButton>

#include "blockeditor/block_editor_dialogs.h"
#include "chartools/ui/character_tools.h"
#include "chartools/ui/motion_dialog.h"
#include "blockeditor/model_fixture.h"
#include "blockeditor/ui/material_picker_panel.h"
#include "blockeditor/ui/program_graph_window.h"
#include "blocklang/statement_line_text.h"
#include "foundation/material_lookup.h"
#include "foundation/program_switches.h"
#include "foundation/script_text.h"
#include "foundation/work_files.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "runtime/runtime_object.h"
#include "support/fake_character_tool_hosts.h"
#include "support/fake_ui_services.h"
#include "support/modal_answers.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// The main window's side of editing actions and expressions, recorded.
class MotionEditing final : public TBlockEditorDialogs {
 public:
  bool offered = true;
  // Both calls below write figure, but file is set only by OpenMotionFile and text only by
  // LayOutMotionText. An empty file or text therefore tells a test that the matching call never
  // came.
  AnsiString figure, file, text;
  bool isTrack = false;
  bool MotionEditingOffered() override { return offered; }
  bool OpenMotionFile(const AnsiString& f, const AnsiString& path) override {
    figure = f;
    file = path;
    return true;
  }
  bool LayOutMotionText(const AnsiString& t, const AnsiString& f, bool track) override {
    text = t;
    figure = f;
    isTrack = track;
    return true;
  }
};

class MotionMenusWindowTest : public ::testing::Test {
 protected:
  // The temporary directory becomes the current folder, so motion files made by a test land there
  // and vanish with the fixture. The hooks are registered before the window is shown and used.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    folder = platform::QPathToModel(dir.path());
    window.SetCurrentFolder(folder);
    SetBlockEditorDialogs(&editing);
    window.show();
    QApplication::processEvents();
  }
  // The registered pointer refers to a fixture member, so it is withdrawn before the members are
  // destroyed. A test may already have set it to null; doing so again is harmless. Menus a click
  // left open are hidden so that none stays up into the next test.
  void TearDown() override {
    SetBlockEditorDialogs(nullptr);
    for (QMenu* m : window.findChildren<QMenu*>()) m->hide();
  }
  // Starts from the catalogue's line and overwrites single parameters by index, in the order
  // given. For example {{0, "兔子"}, {4, "微笑"}} replaces parameters 0 and 4 and leaves the others as
  // the catalogue has them.
  AnsiString Line(const AnsiString& keyword, const char* id,
                  std::initializer_list<std::pair<int, AnsiString>> values = {}) const {
    AnsiString line = testing_support::CatalogueLine(window.Model, keyword, id);
    for (const auto& [n, v] : values) line = SetParamValue(line, n, v);
    return line;
  }
  // Equal ends select exactly one line. The index is into ProgramLines, so it must be set again
  // after lines are added or cleared.
  void Select(int i) { window.Model.SelStart = window.Model.SelEnd = i; }
  // Searches by object name because captions can change while the program runs, as the
  // emphasised-line item's does. A missing name records a failure and gives null, which callers
  // that use the result at once do not expect.
  QAction* Item(QMenu* menu, const char* name) const {
    for (QAction* a : menu->actions())
      if (a->objectName() == name) return a;
    ADD_FAILURE() << "no item " << name;
    return nullptr;
  }
  // Members are destroyed in reverse order, so the window, declared last, goes first, while the
  // services, folder and hooks it may use still exist. Keep it last, and keep ui ahead of useUi,
  // which refers to it.
  fakes::ScopedSwitchesReset switches;
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  QTemporaryDir dir;
  AnsiString folder;
  MotionEditing editing;
  Tdlg_program_graph window;
};

TEST_F(MotionMenusWindowTest, ActionButtonOffersItsMenuOnlyOnPersonStatements) {
  auto* button = window.findChild<QToolButton*>("SpeedButton33");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->toolTip(), Q("插入/编辑人物动作表情"_gbk));
  // Nothing selected: a 动作表情 at once.
  button->click();
  ASSERT_EQ(window.Model.ProgramLines.Count(), 1);
  EXPECT_EQ(StatementKeyword(window.Model.ProgramLines[0]), "动作表情"_gbk);
  EXPECT_FALSE(window.Act_Menu()->isVisible());

  window.Model.ProgramLines.Add(Line("延时"_gbk, "d"));
  Select(1);
  // Its edit item is greyed for a statement without a person.
  Q_EMIT window.Act_Menu()->aboutToShow();
  EXPECT_FALSE(Item(window.Act_Menu(), "N23")->isEnabled());
  Q_EMIT window.Act_Menu()->aboutToHide();
  button->click();
  EXPECT_EQ(window.Model.ProgramLines.Count(), 3) << "not a person statement: inserted";

  window.Model.ProgramLines.Clear();
  window.Model.ProgramLines.Add(Line("说话"_gbk, "s"));
  Select(0);
  // A second button leads to the same menu. On a 说话 the click only opens it, so the count stays at
  // 1 until N_Say is triggered and makes it 2.
  window.findChild<QToolButton*>("SB_Act")->click();
  EXPECT_TRUE(window.Act_Menu()->isVisible());
  EXPECT_TRUE(Item(window.Act_Menu(), "N23")->isEnabled());
  EXPECT_EQ(window.Model.ProgramLines.Count(), 1);
  ASSERT_EQ(window.Act_Menu()->actions().size(), 2);
  EXPECT_EQ(window.Act_Menu()->actions()[0]->text(), Q("插入(&A)"_gbk));
  EXPECT_EQ(window.Act_Menu()->actions()[1]->text(), Q("编辑(&E)"_gbk));
  Item(window.Act_Menu(), "N_Say")->trigger();
  EXPECT_EQ(window.Model.ProgramLines.Count(), 2);
}

TEST_F(MotionMenusWindowTest, EditingOpensTheActionElseTheExpressionAndClosesTheEditor) {
  // A 说话 without an action and without expression: nothing at all.
  window.Model.ProgramLines.Add(Line("说话"_gbk, "s", {{6, "----无----"_gbk}}));
  Select(0);
  Item(window.Act_Menu(), "N23")->trigger();
  EXPECT_TRUE(editing.file.empty());
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(window.isVisible());

  // A hidden person with a smile: the expression's file, made in the file
  // panel's folder, on the speaker; the editor closes first.
  window.Model.ProgramLines.Add(Line("动作表情"_gbk, "a", {{0, "兔子"_gbk}, {1, "隐藏"_gbk}, {4, "微笑"_gbk}}));
  Select(1);
  window.N23Click();
  EXPECT_EQ(editing.file, platform::JoinPath(folder, "微笑.hap"_gbk));
  EXPECT_EQ(editing.figure, "兔子"_gbk);
  // Reading the file back shows that it was really written, not just named in the call.
  EXPECT_NE(ReadTextFile(editing.file).find("face="), AnsiString::npos);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(MotionMenusWindowTest, WithoutTheMainWindowsLayoutTheMotionChooserOpensTheFile) {
  SetBlockEditorDialogs(nullptr);
  // Declared before the tools, so it outlives them.
  fakes::FakeCharacterToolHosts hosts;
  std::unique_ptr<TCharacterTools> tools = InstallCharacterTools(hosts.Hosts(), nullptr);
  window.Model.ProgramLines.Add(Line("动作表情"_gbk, "a", {{1, "走路"_gbk}}));
  Select(0);
  const AnsiString track = platform::JoinPath(folder, "走路.trk"_gbk);
  // The answer has to be in place before the click, because a modal dialog keeps N23Click from
  // returning until it is closed. The checks on the chooser therefore run inside the callback.
  testing_support::ModalAnswers answers({[&track](QWidget* w) {
    auto* chooser = qobject_cast<Tdlg_motion*>(w);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->Chooser().CaptionLine, track) << "the chooser plays the file";
    EXPECT_GT(chooser->Chooser().Player().FrameCount(), 0);
    // 2 is neither of Qt's own results, Rejected (0) or Accepted (1); the test counts it as
    // cancelling.
    chooser->done(2);
  }});
  window.N23Click();
  // Uninstalled while the local pointer still holds the tools.
  UninstallCharacterTools();
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(platform::FileExists(track));
  EXPECT_EQ(hosts.documents.newDocuments, 0) << "cancelled: nothing changes";
}

TEST_F(MotionMenusWindowTest, PickerListEditsTheSelectedEntryOnTheStatementsFigure) {
  TMaterialPickerPanel& picker = window.PnSort();
  QAction* edit = Item(picker.PopupMenu3(), "Edit_act_exp");
  ASSERT_NE(edit, nullptr);
  for (const char* kind : {"act", "sc", "exp"}) {
    picker.Picker.Kind = kind;
    Q_EMIT picker.PopupMenu3()->aboutToShow();
    // kind is a plain char pointer; the string_view makes this compare the text instead of the
    // addresses.
    EXPECT_EQ(edit->text(), Q(kind == std::string_view("exp") ? "编辑表情(&E)"_gbk : "编辑动作(&E)"_gbk)) << kind;
  }
  // No entry selected: greyed while the menu is open, and nothing when
  // its shortcut reaches it.
  EXPECT_FALSE(edit->isEnabled());
  // QAction::trigger does nothing on a disabled action, so the menu is closed first; the next
  // check is about the handler with no entry selected, not about the greying.
  Q_EMIT picker.PopupMenu3()->aboutToHide();
  edit->trigger();
  EXPECT_TRUE(editing.text.empty());
  EXPECT_TRUE(window.isVisible());

  picker.Picker.Kind = "exp";
  // Shown and the list box are filled alike, so that row 0 means the same entry in both.
  picker.Picker.Shown.Clear();
  picker.Picker.Shown.Add("微笑"_gbk);
  picker.ListBox1()->clear();
  picker.ListBox1()->addItem(Q("微笑"_gbk));
  picker.ListBox1()->setCurrentRow(0);
  edit->trigger();
  EXPECT_EQ(editing.text, GetExpressionText("微笑"_gbk));
  EXPECT_FALSE(editing.isTrack);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(MotionMenusWindowTest, DrawingHandMenuChoosesPensAndTheEmphasisedLine) {
  QMenu* menu = window.Draw_Hand_Menu();
  QStringList captions;
  for (QAction* a : menu->actions()) captions << a->text();
  EXPECT_EQ(captions, QStringList({Q("一(&A)"_gbk), Q("二(&B)"_gbk), Q("三(&C)"_gbk), Q("四(&D)"_gbk), Q("五(&E)"_gbk),
                                   Q("所选素材作为绘画人(&P)"_gbk), Q("突出绘画线(&L)"_gbk)}));
  TXK& xk = window.Run->Runtime();
  // The pen already chosen: neither modified nor the frame cache cleared.
  xk.FrameCacheIndex.Add("1=x");
  Item(menu, "N11")->trigger();
  EXPECT_FALSE(window.Model.Modified);
  EXPECT_EQ(xk.FrameCacheIndex.Count(), 1);

  // Set beforehand so that the check below can show that choosing a pen drops the drawing person.
  window.Model.ProgramHeader.drawingPerson = "小明"_gbk;
  Item(menu, "C6")->trigger();
  EXPECT_TRUE(window.Model.Modified);
  EXPECT_TRUE(xk.FrameCacheIndex.Empty());
  EXPECT_EQ(window.Model.ProgramHeader.drawingPen, 2);
  EXPECT_TRUE(window.Model.ProgramHeader.drawingPerson.empty());
  EXPECT_EQ(window.Run->RunContext().DrawingHandPen, 2);
  // The menu shows the hand in use checked, none while a material draws.
  const auto checkedHands = [menu] {
    Q_EMIT menu->aboutToShow();
    QStringList checked;
    for (QAction* a : menu->actions())
      if (a->isChecked()) checked << a->objectName();
    return checked;
  };
  EXPECT_EQ(checkedHands(), QStringList{"C6"});
  // The pen is still 2 here, so the empty result shows that a drawing person takes precedence over
  // the pen.
  window.Model.ProgramHeader.drawingPerson = "小明"_gbk;
  EXPECT_EQ(checkedHands(), QStringList{});
  window.Model.ProgramHeader.drawingPerson.clear();

  // Choosing C6 already set this; without the reset the check after the line item would pass
  // whatever that item did.
  window.Model.Modified = false;
  Item(menu, "M_Draw_Line")->trigger();
  EXPECT_TRUE(window.Model.ProgramHeader.drawLine);
  EXPECT_TRUE(window.Run->RunContext().DrawingLineOption);
  EXPECT_TRUE(window.Model.Modified);
  Q_EMIT menu->aboutToShow();
  EXPECT_EQ(Item(menu, "M_Draw_Line")->text(), Q("√  突出绘画线(&L)"_gbk));
  // The same item switches back: drawLine was true, so this trigger turns it off and the caption
  // loses its √ prefix.
  Item(menu, "M_Draw_Line")->trigger();
  Q_EMIT menu->aboutToShow();
  EXPECT_EQ(Item(menu, "M_Draw_Line")->text(), Q("突出绘画线(&L)"_gbk));
}

TEST_F(MotionMenusWindowTest, ARunTakesTheProgramsPenAndLine) {
  // Written straight to the header, bypassing the menu, whose items also update the run context.
  // The values expected below can thus come only from HandProgramToRun.
  window.Model.ProgramHeader.drawingPen = 3;
  window.Model.ProgramHeader.drawLine = true;
  window.HandProgramToRun();
  EXPECT_EQ(window.Run->RunContext().DrawingHandPen, 3);
  EXPECT_TRUE(window.Run->RunContext().DrawingLineOption);
}

}  // namespace
}  // namespace hlxk
