// The block editor window's run menu and its generated programs: the items
// are there with their captions, 分段内运行 shows only before a 分段, and
// the generator items show the program as C-like or Python-like text.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>

#include "blockeditor/partial_runs.h"
#include "blockeditor/program_run.h"
#include "blockeditor/ui/program_graph_window.h"
#include "platform/gbk.h"
#include "platform/qt_text.h"
#include "textlang/text_program_events.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

QAction* Item(QMenu* menu, const char* name) {
  for (QAction* a : menu->findChildren<QAction*>())
    if (a->objectName() == name) return a;
  for (QAction* a : menu->actions())
    if (a->objectName() == name) return a;
  return nullptr;
}

class ProgramGraphWindowRunsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.show();
    QApplication::processEvents();
    window.Model.ProgramLines.Clear();
    for (const char* line : {"位置=x:1,y:2", "分段=名称:一,开始:0", "循环=次数:3", "endloop="})
      window.Model.ProgramLines.Add(platform::Utf8ToGbk(line));
  }
  Tdlg_program_graph window;
};

TEST_F(ProgramGraphWindowRunsTest, RunMenuItemsAndTheSegmentItemBeforeASegment) {
  EXPECT_EQ(window.BnRun()->toolTip(), QStringLiteral("运行"));
  EXPECT_EQ(window.SB_C()->toolTip(), QStringLiteral("编程语言选择"));
  const struct { const char* name; const char* caption; } items[] = {
      {"B1", "从头开始(&B)"}, {"C2", "从当前位置开始(&C)"}, {"I_Run_Part", "分段内运行(&P)"},
      {"MenuItem3", "运行所选模块(&B)"}, {"W2", "调试运行-字幕(&W)"}};
  for (const auto& item : items) {
    QAction* a = Item(window.Run_Menu(), item.name);
    ASSERT_NE(a, nullptr) << item.name;
    EXPECT_EQ(a->text(), QString::fromUtf8(item.caption));
  }
  QAction* part = Item(window.Run_Menu(), "I_Run_Part");
  for (const auto& [selected, visible] : {std::pair{0, true}, std::pair{2, false}}) {
    window.Model.SelStart = selected;
    // The menu decides when it is about to show.
    QTimer::singleShot(0, [this] { window.Run_Menu()->close(); });
    window.Run_Menu()->exec(QPoint(10, 10));
    EXPECT_EQ(part->isVisible(), visible) << selected;
  }
  EXPECT_EQ(Item(window.LanguageMenu(), "CA1")->text(), QStringLiteral("当前程序生成C语言代码(&B)"));
  EXPECT_EQ(Item(window.LanguageMenu(), "PythonA1")->text(), QStringLiteral("当前程序生成Python语言代码(&B)"));
  EXPECT_EQ(Item(window.PopupMenu1(), "N_to_C")->text(), QStringLiteral("生成C语言代码(&G)"));
  EXPECT_EQ(Item(window.PopupMenu1(), "N_to_P")->text(), QStringLiteral("生成Python语言代码(&P)"));
}

TEST_F(ProgramGraphWindowRunsTest, GeneratorItemsShowTheProgramAsText) {
  Item(window.PopupMenu1(), "N_to_P")->trigger();
  ASSERT_NE(window.GeneratedProgramView(), nullptr);
  EXPECT_TRUE(window.GeneratedProgramView()->isVisible()) << "without an editor window the text is shown here";
  auto* text = window.GeneratedProgramView()->findChild<QPlainTextEdit*>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->toPlainText(), QStringLiteral("xk_move_to(1,2)#位置\nfor v0 in range(0,3):#循环\n"));
  Item(window.LanguageMenu(), "CA1")->trigger();
  EXPECT_TRUE(text->toPlainText().startsWith(QStringLiteral("int main()\n{\n  xk_move_to(1,2);//位置")));

  // An editor window that takes the text gets it, and the block editor closes.
  struct Editors : TextProgramEditors {
    bool ShowProgramText(std::string_view letter, const TStringList& lines) override {
      shown = AnsiString(letter) + ":" + lines[0];
      return true;
    }
    AnsiString shown;
  };
  auto editors = std::make_unique<Editors>();
  Editors* seen = editors.get();
  SetTextEditors(std::move(editors));
  window.GeneratedProgramView()->hide();
  window.N_to_PClick();
  EXPECT_EQ(seen->shown, "p:xk_move_to(1,2)#位置"_gbk);
  EXPECT_FALSE(window.GeneratedProgramView()->isVisible());
  SetTextEditors(nullptr);
}

// With nothing selected the design preview looks as far as the row last
// worked on (the green line), not at the whole program.
TEST_F(ProgramGraphWindowRunsTest, DesignPreviewWithoutASelectionStopsAtTheMarkedRow) {
  window.Model.ProgramLines.Clear();
  for (const char* line : {"画长方形=x:10,y:10,宽:8,高:6,颜色:红", "画圆=x:40,y:40,r:5"})
    window.Model.ProgramLines.Add(platform::Utf8ToGbk(line));
  window.Model.SelStart = window.Model.SelEnd = -1;
  window.Model.CurrentRow = 0;
  window.DesignPreview();
  EXPECT_EQ(window.Run->LastPreviewText, DesignPreviewList(window.Model.ProgramLines, 0).Text());
  EXPECT_NE(window.Run->LastPreviewText, DesignPreviewList(window.Model.ProgramLines, -1).Text());
}

// A run is greyed while it has nothing to run: no statement, none selected,
// no timed statement; the menu's closing enables it again for its shortcut.
TEST_F(ProgramGraphWindowRunsTest, RunsAreGreyedWhileThereIsNothingToRun) {
  const auto caption = [](QMenu* menu, const char* text) -> QAction* {
    for (QAction* a : menu->actions())
      if (a->text() == QString::fromUtf8(text)) return a;
    return nullptr;
  };
  QMenu* run = window.Run_Menu();
  QMenu* popup = window.PopupMenu1();
  const struct {
    const char* line;  // the program's only statement; none when empty
    int selected;
    bool whole, chosen, timed;
  } cases[] = {{"", -1, false, false, false},
               {"位置=x:1,y:2", -1, true, false, false},
               {"位置=x:1,y:2", 0, true, true, false},
               {"字幕=秒数:1,字幕:好", -1, true, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.line) + " selected " + std::to_string(c.selected));
    window.Model.ProgramLines.Clear();
    if (*c.line != 0) window.Model.ProgramLines.Add(platform::Utf8ToGbk(c.line));
    window.Model.SelStart = window.Model.SelEnd = c.selected;
    for (QMenu* menu : {run, popup}) Q_EMIT menu->aboutToShow();
    EXPECT_EQ(Item(run, "B1")->isEnabled(), c.whole);
    EXPECT_EQ(Item(run, "C2")->isEnabled(), c.whole);
    EXPECT_EQ(Item(run, "MenuItem3")->isEnabled(), c.chosen);
    EXPECT_EQ(Item(run, "W2")->isEnabled(), c.timed);
    EXPECT_EQ(caption(popup, "调试运行-跳过打包模块(&H)")->isEnabled(), c.whole);
    EXPECT_EQ(caption(popup, "调试运行-字幕(&W)")->isEnabled(), c.timed);
    for (QMenu* menu : {run, popup}) Q_EMIT menu->aboutToHide();
    EXPECT_TRUE(Item(run, "W2")->isEnabled());
  }
}

}  // namespace
}  // namespace hlxk
