// The text-language editor windows under the offscreen platform: keyword
// colouring shown by the highlighter, completion while typing, member
// completion after a full stop, the settings files, the size buttons, a
// run's message lines with the program's own lines painted red, Play and
// the video button while a run goes, the help window, and one whole road:
// a C-like program typed into the window, run, recorded to an MP4 and the
// MP4 probed.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QGuiApplication>
#include <QProgressBar>
#include <QScreen>
#include <QWindow>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

#include "foundation/ffmpeg_test_support.h"
#include "foundation/program_switches.h"
#include "foundation/ui/desktop_opener.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "runtime/runtime_object.h"
#include "textlang/text_editor_fixture.h"
#include "textlang/text_editor_host.h"
#include "textlang/ui/c_syntax_highlighter.h"
#include "textlang/ui/html_browser.h"
#include "textlang/ui/web_module/html_browser_window.h"
#include "textlang/ui/program_editor_window.h"
#include "textlang/ui/program_help_window.h"
#include "textlang/ui/text_editor_windows.h"
#include "textlang/ui/web_engine_start.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class SharingHost : public TTextEditorHost {
 public:
  int PaperWidth() override { return 320; }
  int PaperHeight() override { return 240; }
  void ShowRunResult(const platform::TBitmap&) override { ++results; }
  void ShareRecording(const AnsiString&, const AnsiString&, const AnsiString& file,
                      CommandProgress* lentProgress) override {
    shared.push_back(file);
    lent.push_back(lentProgress);
  }
  void OpenBlockEditor(bool fromCLike) override { blockSwitches.push_back(fromCLike); }
  AnsiString LastShareAddress() override { return shareAddress; }
  void ShowShareQrCode(const AnsiString& address) override { codesShown.push_back(address); }
  void OpenLessons() override { ++lessonsOpened; }
  void CloseShowWindows() override { ++showWindowsClosed; }
  bool TutorialEditorShowing() override { return tutorialEditor; }
  bool HeldMaterial(AnsiString& file, AnsiString& name) override {
    file.clear();
    name = held;
    return !held.empty();
  }
  void DropHeldMaterial() override { held.clear(); }
  AnsiString held;
  int results = 0;  // finished runs' last frames shown on the paper
  std::vector<AnsiString> shared;
  std::vector<CommandProgress*> lent;
  std::vector<bool> blockSwitches;  // fromCLike of each switch to the block editor
  AnsiString shareAddress;
  std::vector<AnsiString> codesShown;
  int lessonsOpened = 0;
  int showWindowsClosed = 0;
  bool tutorialEditor = false;
};

class EditorWindowTest : public testing_support::TextEditorFixture<SharingHost> {
 protected:
  static QString U(const char* utf8) { return QString::fromUtf8(utf8); }
  // Typed key by key; a character without a key of its own comes as text.
  static void Type(QWidget* w, const char* utf8) {
    for (const QChar ch : U(utf8)) {
      if (ch.unicode() < 0x80) {
        QTest::keyClick(w, ch.toLatin1());
        continue;
      }
      QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
      QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
  }
};

TEST_F(EditorWindowTest, ANewCLikeEditorHoldsTheMainTemplateAndColoursIt) {
  Tdlg_program w;
  EXPECT_EQ(w.MemoLines().Text(), "int main()\r\n{\r\n  printf(\"123\");\r\n}\r\n");
  w.ColourSyntax();
  const QTextBlock first = w.Memo1->document()->begin();
  // "int " is bold (a keyword followed by a blank), "main" is bold too,
  // the parentheses have their own colour.
  EXPECT_EQ(w.Highlighter()->StyleAt(0, 0), TCodeStyle::Keyword);
  EXPECT_EQ(w.Highlighter()->StyleAt(0, 4), TCodeStyle::Keyword);
  EXPECT_EQ(w.Highlighter()->StyleAt(0, 8), TCodeStyle::Paren);
  EXPECT_EQ(w.Highlighter()->StyleAt(2, 9), TCodeStyle::String);
  bool boldShown = false;
  for (const QTextLayout::FormatRange& r : first.layout()->formats())
    boldShown |= r.start == 0 && r.format.fontWeight() == QFont::Bold;
  EXPECT_TRUE(boldShown);
  // An edited line stays plain until the next recolouring.
  QTextCursor c(first);
  c.insertText(QStringLiteral("x"));
  EXPECT_TRUE(first.layout()->formats().isEmpty());
  w.SetModified(false);
}

TEST_F(EditorWindowTest, TheExampleMenuOffersTheHelpsExamplesAndOnePutsItsProgramIn) {
  Tdlg_program w;
  ASSERT_NE(w.DemoMenu, nullptr);
  Q_EMIT w.DemoMenu->aboutToShow();
  Q_EMIT w.DemoMenu->aboutToShow();  // built once
  QStringList captions;
  for (QAction* a : w.DemoMenu->actions()) captions << a->text();
  EXPECT_EQ(captions, QStringList({U("移动的方块"), U("彩色图形"), U("鼠标画点")}));
  w.DemoMenu->actions()[0]->trigger();
  const AnsiString program = w.MemoLines().Text();
  EXPECT_NE(program.find("//画一个方块，让它向右移动\r\nint main()"_gbk), AnsiString::npos) << program;
  EXPECT_NE(program.find("xk_move(10,0);"), AnsiString::npos);
  EXPECT_FALSE(w.Modified());
  // A changed program is kept while the save question is cancelled.
  w.SetMemoLines(TStringList("int a;"));
  w.SetModified(true);
  ui.answers.push_back(platform::kIdCancel);
  w.DemoMenu->actions()[1]->trigger();
  EXPECT_EQ(w.MemoLines().Text(), "int a;\r\n");
  w.SetModified(false);
}

TEST_F(EditorWindowTest, TypingOffersCompletionAndOnlyAChoiceTakesIt) {
  Tdlg_program w;
  w.show();
  w.Memo1->clear();
  w.Memo1->setFocus();
  Type(w.Memo1, "  xk_mo");
  ASSERT_TRUE(w.PnFun->isVisible());
  ASSERT_GE(w.ListBox1->count(), 2);
  for (int i = 0; i < w.ListBox1->count(); ++i)
    EXPECT_TRUE(w.ListBox1->item(i)->text().startsWith("xk_mo")) << w.ListBox1->item(i)->text().toStdString();
  const QString second = w.ListBox1->item(1)->text();
  // Down chooses the entry shown as current, a second Down the next one;
  // Enter takes it and does not indent.
  QTest::keyClick(w.Memo1, Qt::Key_Down);
  EXPECT_EQ(w.ListBox1->currentRow(), 0);
  QTest::keyClick(w.ListBox1, Qt::Key_Down);
  QTest::keyClick(w.ListBox1, Qt::Key_Return);
  EXPECT_FALSE(w.PnFun->isVisible());
  EXPECT_EQ(w.MemoText(), "  " + platform::QStringToGbk(second));
  QTest::keyClick(w.Memo1, Qt::Key_Return);
  EXPECT_EQ(w.MemoText(), "  " + platform::QStringToGbk(second) + "\r\n  ") << "the next Enter indents";
  // Tab takes the current entry that begins with what was typed.
  Type(w.Memo1, "xk_mo");
  ASSERT_TRUE(w.PnFun->isVisible());
  QTest::keyClick(w.Memo1, Qt::Key_Tab);
  EXPECT_TRUE(w.MemoText().ends_with("\r\n  xk_move(10,0);")) << platform::GbkToUtf8(w.MemoText());
  w.SetModified(false);
}

// Typing goes into the text as typed: one letter opens no list, and Enter
// after a typed name breaks the line whatever the list shows.
TEST_F(EditorWindowTest, EnterAfterATypedNameBreaksTheLine) {
  for (const bool c : {true, false}) {
    std::unique_ptr<TProgramEditorWindow> w;
    if (c) w = std::make_unique<Tdlg_program>();
    else w = std::make_unique<Tdlg_program_python>();
    w->show();
    w->Memo1->clear();
    w->Memo1->setFocus();
    Type(w->Memo1, "a = a + i");
    EXPECT_FALSE(w->PnFun->isVisible()) << "one letter";
    QTest::keyClick(w->Memo1, Qt::Key_Return);
    Type(w->Memo1, "b = if");
    EXPECT_TRUE(w->PnFun->isVisible()) << "two letters";
    QTest::keyClick(w->Memo1, Qt::Key_Return);
    EXPECT_FALSE(w->PnFun->isVisible());
    EXPECT_EQ(w->MemoText(), "a = a + i\r\nb = if\r\n") << c;
    // Typing on in the list (after Down) goes on in the text.
    Type(w->Memo1, "xk");
    ASSERT_TRUE(w->PnFun->isVisible());
    QTest::keyClick(w->Memo1, Qt::Key_Down);
    Type(w->ListBox1, "_mo");
    EXPECT_TRUE(w->MemoText().ends_with("\r\nxk_mo")) << platform::GbkToUtf8(w->MemoText());
    EXPECT_TRUE(w->PnFun->isVisible());
    // Ctrl+Space opens the list on one letter, and Enter then takes the
    // matching entry; the space itself is not typed.
    QTest::keyClick(w->Memo1, Qt::Key_Return);
    Type(w->Memo1, "i");
    QTest::keyClick(w->Memo1, Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(w->PnFun->isVisible());
    const QString first = w->ListBox1->item(0)->text();
    EXPECT_TRUE(first.startsWith('i')) << first.toStdString();
    QTest::keyClick(w->Memo1, Qt::Key_Return);
    EXPECT_TRUE(w->MemoText().ends_with("\r\n" + platform::QStringToGbk(first.trimmed())))
        << platform::GbkToUtf8(w->MemoText());
    w->SetModified(false);
  }
}

TEST_F(EditorWindowTest, ThePythonLikeEditorCompletesMembersByType) {
  Tdlg_program_python w;
  EXPECT_TRUE(w.MemoLines().Empty());  // no settings file: an empty editor
  w.show();
  w.Memo1->setFocus();
  w.SetMemoLines(TStringList("s = \"abc\"\r\nimport turtle as t\r\n"));
  QTextCursor end(w.Memo1->document());
  end.movePosition(QTextCursor::End);
  w.Memo1->setTextCursor(end);
  QTest::keyClick(w.Memo1, Qt::Key_Return);
  Type(w.Memo1, "s.u");
  ASSERT_TRUE(w.PnFun->isVisible());
  EXPECT_EQ(w.MemberType, "str");
  EXPECT_EQ(w.ListBox1->item(0)->text(), "upper()");
  QTest::keyClick(w.Memo1, Qt::Key_Tab);
  EXPECT_TRUE(w.MemoText().ends_with("s.upper()"));
  QTest::keyClick(w.Memo1, Qt::Key_Return);
  Type(w.Memo1, "t.");
  EXPECT_EQ(w.MemberType, "turtle");
  EXPECT_TRUE(w.PnFun->isVisible()) << platform::GbkToUtf8(w.MemoText());
  w.SetModified(false);
}

TEST_F(EditorWindowTest, SettingsFilesAndSizeButtons) {
  {
    Tdlg_program w;
    w.SetMemoLines(TStringList("int main()\r\n{\r\n  xk_run(3);   \r\n}\r\n"));
    w.SizeButtonClick(true);
    EXPECT_TRUE(w.Memo2->toPlainText().contains(U("大小:14,重新打开生效。")));
    w.SetModified(false);
  }  // written when the window goes
  std::string bytes;
  ASSERT_TRUE(platform::ReadWholeFile(platform::JoinPath(host.ExeDir(), "_tmp_pro.c"), bytes));
  EXPECT_EQ(bytes, "FontSize=14\r\nFileName=\r\nKey_Color=1\r\nV=int main()\r\nV={\r\nV=  xk_run(3);\r\nV=}\r\n");
  Tdlg_program again;
  EXPECT_EQ(again.FontSize, 14);
  EXPECT_EQ(again.MemoLines().Text(), "int main()\r\n{\r\n  xk_run(3);\r\n}\r\n");
  again.SetModified(false);
}

TEST_F(EditorWindowTest, ARunShowsItsMessagesAndPaintsTheProgramsLinesRed) {
  Tdlg_program w;
  w.SetMemoLines(TStringList("int main()\r\n{\r\n  nothing(1);\r\n}\r\n"));
  w.SB_PlayClick();
  EXPECT_EQ(w.Memo2->toPlainText(), U("[行:3]函数nothing不存在"));
  EXPECT_TRUE(w.Highlighter()->HasMarks());
  const QTextBlock third = w.Memo1->document()->findBlockByNumber(2);
  ASSERT_FALSE(third.layout()->formats().isEmpty());
  EXPECT_EQ(third.layout()->formats()[0].format.foreground().color(), QColor(Qt::red));
  EXPECT_EQ(host.results, 1);
  // The next run clears the marks first.
  w.SetMemoLines(TStringList("int main()\r\n{\r\n}\r\n"));
  w.SB_PlayClick();
  EXPECT_FALSE(w.Highlighter()->HasMarks());
  w.SetModified(false);
}

TEST_F(EditorWindowTest, LessonStepsAndTheComparisonOfTheEditorsProgram) {
  Tdlg_program w;
  w.SetMemoLines(TStringList("int main()\r\n{\r\n  xk_move(1,2);\r\n}\r\n"));
  TStringList steps;
  steps.Add("old");
  w.MakeLessonSteps(steps);
  EXPECT_EQ(steps.Count(), 5 + 4 + 4);
  EXPECT_NE(platform::GbkToUtf8(steps[7]).find("加一行，函数,移动"), std::string::npos);
  EXPECT_EQ(w.CompareWithSource("int main()\r\n{\r\n  xk_move(1,3);\r\n}\r\n"), 1);
  EXPECT_EQ(w.Memo2->toPlainText(), U("3行不一致"));
  EXPECT_EQ(w.CompareWithSource(w.MemoText()), 0);
  EXPECT_TRUE(w.Memo2->toPlainText().isEmpty());
  w.SetModified(false);
}

// Opening a program file bounds it while it is read: a file of nothing but
// line ends and a device in its place are refused with a message, and the
// editor keeps its program and its file name.
TEST_F(EditorWindowTest, OpeningAFileThatIsNoProgramTextKeepsTheProgram) {
  Tdlg_program w;
  const AnsiString dir = host.ExeDir();
  const AnsiString lineEnds = platform::JoinPath(dir, "ends.c");
  ASSERT_TRUE(platform::WriteWholeFile(lineEnds, std::string(size_t{15} << 20, '\n')));
  const AnsiString device = platform::JoinPath(dir, "null.c");
  ASSERT_TRUE(QFile::link("/dev/null", platform::ModelToQPath(device)));
  const TStringList before = w.MemoLines();
  for (const AnsiString& file : {lineEnds, device}) {
    SCOPED_TRACE(platform::GbkToUtf8(file));
    ui.messages.clear();
    ui.fileNames = {file};
    w.SB_OpenClick();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text.rfind("打开文件失败"_gbk, 0), 0u);
    EXPECT_EQ(w.MemoLines().Text(), before.Text());
    EXPECT_TRUE(w.FileName.empty());
  }
}

TEST_F(EditorWindowTest, SaveAsNamesAndTheFileFolder) {
  Tdlg_program w;
  const AnsiString dir = host.ExeDir();
  // Lesson mode: the dialog comes back until the required name is chosen.
  LessonMode = true;
  w.RequiredFileName = "a.c";
  const AnsiString lesson = platform::JoinPath(dir, "我的程序"_gbk);
  ui.fileNames = {platform::JoinPath(lesson, "b.c"), lesson + "\\a.c"};
  w.SB_SaveAsClick();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text.substr(0, 10), AnsiString("输入名称与老师要求的不一致！"_gbk).substr(0, 10));
  EXPECT_TRUE(platform::FileExists(lesson + "\\a.c"));
  EXPECT_FALSE(platform::FileExists(platform::JoinPath(lesson, "b.c")));
  EXPECT_FALSE(w.Modified());
  // Outside lesson mode the proposal is the file's name with "_B"; a name
  // ending in .exe leaves the program beside it and builds the self-running
  // package around the player (here a small stand-in with the placeholder).
  LessonMode = false;
  w.RequiredFileName.clear();
  const AnsiString player = platform::JoinPath(dir, "player.bin");
  ASSERT_TRUE(platform::WriteWholeFile(player, std::string(100, 'p') + std::string(25, 'X') + std::string(2000, ' ')));
  RunnablePlayerFile = player;
  ui.fileNames = {platform::JoinPath(dir, "run.exe")};
  w.SB_SaveAsClick();
  EXPECT_EQ(ui.fileQuestions.back().request.defaultPath, lesson + "\\a_B.c");
  EXPECT_TRUE(platform::FileExists(platform::JoinPath(dir, "run.c")));
  EXPECT_TRUE(platform::FileExists(platform::JoinPath(dir, "run.exe")));
  EXPECT_EQ(w.PnHint->text(), U("已保存执行文件(点击打开文件夹)"));
  // Without a player that has the placeholder no package is reported.
  ASSERT_TRUE(platform::WriteWholeFile(player, std::string(3000, 'p')));
  ui.fileNames = {platform::JoinPath(dir, "run2.exe")};
  w.SB_SaveAsClick();
  EXPECT_TRUE(platform::FileExists(platform::JoinPath(dir, "run2.c")));
  EXPECT_FALSE(platform::FileExists(platform::JoinPath(dir, "run2.exe")));
  EXPECT_EQ(w.PnHint->text(), U("没有正确生成执行文件"));
  // The popup's folder item hands the file's folder to the desktop.
  QUrl opened;
  SetDesktopOpener([&](const QUrl& url) {
    opened = url;
    return true;
  });
  w.OpenFileFolder();
  SetDesktopOpener({});
  EXPECT_EQ(opened, QUrl::fromLocalFile(platform::ModelToQPath(dir)));
}

TEST_F(EditorWindowTest, PlayAndTheVideoButtonWaitWhileARunIsAlive) {
  Tdlg_program w;
  w.show();
  w.SetMemoLines(TStringList("int main()\r\n{\r\n  timer(50,\"t\");\r\n}\r\nvoid t()\r\n{\r\n}\r\n"));
  w.SB_PlayClick();
  EXPECT_TRUE(w.Run.Alive());
  EXPECT_FALSE(w.SB_Play->isVisible());
  EXPECT_TRUE(w.SB_Stop->isVisible());
  EXPECT_FALSE(w.SpeedButton6->isEnabled());
  w.SB_StopClick();
  EXPECT_FALSE(w.Run.Running());
  EXPECT_TRUE(w.SB_Play->isVisible());
  EXPECT_TRUE(w.SpeedButton6->isEnabled());
  w.SetModified(false);
}

// 关闭 asks to save a changed program; Cancel keeps the window.  The window
// lies within the screen, stays so after a run, and stands above its owner
// without the always-on-top layer that would hide the dialogs it opens.
TEST_F(EditorWindowTest, TheCloseButtonAsksAndTheWindowStaysOnTheScreen) {
  QWidget owner;
  owner.show();
  TTextEditorWindows windows(&owner);
  Tdlg_program& w = windows.CEditor();
  windows.OpenLanguage("c");
  ASSERT_TRUE(w.isVisible());
  EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  ASSERT_NE(w.windowHandle(), nullptr);
  EXPECT_EQ(w.windowHandle()->transientParent(), owner.windowHandle());
  QTest::qWait(200);  // the first layout
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(area.contains(w.frameGeometry())) << w.frameGeometry().width();
  const QRect before = w.geometry();
  w.SetMemoLines(TStringList("int main()\r\n{\r\n  printf(\"1\");\r\n}\r\n"));
  w.SB_PlayClick();
  QTest::qWait(50);
  EXPECT_EQ(w.geometry(), before) << "a run does not widen the window";

  w.SetModified(true);
  ui.answers = {platform::kIdCancel};
  w.SpeedButton43->click();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "保存文件吗?"_gbk);
  EXPECT_TRUE(w.isVisible());
  ui.answers = {platform::kIdNo};
  w.SpeedButton43->click();
  EXPECT_FALSE(w.isVisible());
  // Unchanged, it closes without a question.
  windows.OpenLanguage("c");
  w.SetModified(false);
  w.SpeedButton43->click();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(ui.messages.size(), 2u);
}

TEST_F(EditorWindowTest, ClosingThePythonLikeEditorEndsItsTimerRun) {
  Tdlg_program_python w;
  w.show();
  w.SetMemoLines(TStringList("n = 0\r\ndef tick():\r\n  global n\r\n  n = n + 1\r\ntimer(5,\"tick\")\r\n"));
  w.SB_PlayClick();
  ASSERT_TRUE(w.Run.Alive());
  w.SetModified(false);
  w.close();
  EXPECT_FALSE(w.Run.Running());
  EXPECT_FALSE(w.Run.ScriptTimer()->isActive());
}

TEST_F(EditorWindowTest, TheHelpWindowShowsTopicsWithTheirFormatMarks) {
  TTextEditorWindows windows;
  Tdlg_program& c = windows.CEditor();
  Tdlg_program_help& help = windows.Help();
  help.Attach("c", c.Memo1);
  ASSERT_GT(help.TreeView1->topLevelItemCount(), 0);
  // The first opening on a word that is no topic selects the fallback.
  help.OpenFromEditor("nosuchword", "认识C语言"_gbk);
  EXPECT_TRUE(help.isVisible());
  EXPECT_EQ(help.TreeView1->currentItem()->text(0), U("认识C语言"));
  help.OpenFromEditor("函数"_gbk, "认识C语言"_gbk);
  EXPECT_EQ(help.TreeView1->currentItem()->text(0), U("函数"));
  // Later unknown words keep the selection; the same word twice closes
  // the window.
  help.OpenFromEditor("xk_move", "认识C语言"_gbk);
  EXPECT_EQ(help.TreeView1->currentItem()->text(0), U("函数"));
  help.OpenFromEditor("xk_move", "认识C语言"_gbk);
  EXPECT_FALSE(help.isVisible());

  // A blue word, then the empty mark: black, size 12.
  help.ShowHelpText("#[cr=blue]one#[]two");
  QTextCursor at(help.Memo1->document());
  at.setPosition(1);
  EXPECT_EQ(at.charFormat().foreground().color(), QColor(Qt::blue));
  at.setPosition(5);
  EXPECT_EQ(at.charFormat().foreground().color(), QColor(Qt::black));
  EXPECT_EQ(at.charFormat().fontPointSize(), 12);

  // A topic whose own name has no item shows its path's item.
  ASSERT_TRUE(help.SelectItem("变量和类型"_gbk));
  EXPECT_TRUE(help.Memo1->toPlainText().contains(QStringLiteral("int")));
  // An example program: the run panel, and 运行 runs it in the editor.
  ASSERT_TRUE(help.SelectItem("移动的方块"_gbk));
  EXPECT_FALSE(help.PnRun->isHidden());
  c.SetModified(false);
  help.SB_Play->click();
  EXPECT_TRUE(c.MemoText().find("xk_move(10,0);") != AnsiString::npos);
  EXPECT_EQ(host.results, 1);
  // The body's popup: what copies the chosen text is greyed while none is
  // chosen.
  QMenu* popup = nullptr;
  for (QMenu* m : help.findChildren<QMenu*>())
    if (!m->actions().isEmpty() && m->actions()[0]->text() == U("复制到程序编辑器(&P)")) popup = m;
  ASSERT_NE(popup, nullptr);
  help.show();
  for (bool chosen : {false, true}) {
    QTextCursor cursor(help.Memo1->document());
    if (chosen) cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    help.Memo1->setTextCursor(cursor);
    Q_EMIT help.Memo1->customContextMenuRequested(QPoint(2, 2));
    std::vector<bool> enabled;
    for (QAction* a : popup->actions()) enabled.push_back(a->isEnabled());
    popup->hide();
    // 复制到程序编辑器, 全部复制到程序编辑器 (an example shows), 复制, 全选.
    EXPECT_EQ(enabled, (std::vector<bool>{chosen, true, chosen, true})) << (chosen ? "chosen" : "none chosen");
  }
  // Switching to the Python-like help rebuilds the tree and empties the body.
  help.Attach("p", windows.PyEditor().Memo1);
  EXPECT_TRUE(help.Memo1->toPlainText().isEmpty());
  EXPECT_EQ(help.TreeView1->topLevelItem(0)->text(0), U("认识Python语言"));
  c.SetModified(false);
}

// The message lines show every printed line of a run in order, with the
// messages where they came: a loop printing 40 lines shows all 40, though
// the page's list starts again after 30; they scroll to the newest line.
TEST_F(EditorWindowTest, TheMessageLinesShowEveryPrintedLine) {
  const struct {
    bool cLike;
    const char* source;
  } cases[] = {
      {true, "int main()\r\n{\r\n  for(int i=0;i<40;i++)\r\n  {\r\n    printf(\"i=%d\\n\", i);\r\n"
             "  }\r\n  nothing(1);\r\n}\r\n"},
      {false, "for i in range(40):\r\n    print(\"i=%d\" % i)\r\nnothing(1)\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    std::unique_ptr<TProgramEditorWindow> w;
    if (c.cLike) w = std::make_unique<Tdlg_program>();
    else w = std::make_unique<Tdlg_program_python>();
    w->resize(400, 500);
    w->show();
    w->SetMemoLines(TStringList(c.source));
    w->SB_PlayClick();
    QStringList lines = w->Memo2->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 41) << w->Memo2->toPlainText().toStdString();
    for (int i = 0; i < 40; ++i) EXPECT_EQ(lines[i], QStringLiteral("i=%1").arg(i));
    EXPECT_TRUE(lines[40].contains(QStringLiteral("nothing"))) << lines[40].toStdString();
    QScrollBar* bar = w->Memo2->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum()) << "the newest line shows";
    // The next run starts afresh.
    w->SetMemoLines(TStringList(c.cLike ? "int main()\r\n{\r\n  printf(\"x\");\r\n}\r\n" : "print(\"x\")\r\n"));
    w->SB_PlayClick();
    EXPECT_EQ(w->Memo2->toPlainText(), U("x"));
    w->SetModified(false);
  }
}

// A failed encode: one sentence in the message, the conversion log as its
// details.
TEST_F(EditorWindowTest, AFailedRecordingSaysWhatFailedWithTheLogAsDetails) {
  testing_ffmpeg::RecordingExecutor failing;
  failing.succeed = false;
  testing_ffmpeg::ExecutorScope use(&failing);
  Tdlg_program_python w;
  w.SetMemoLines(TStringList("print(1)\r\n"));
  TTextRecordOptions options;
  options.Width = 320;
  options.Height = 240;
  w.Record(options);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(platform::GbkToUtf8(ui.messages[0].text),
            "没有正确生成视频：视频转换程序ffmpeg没能把录下的画面做成视频。");
  EXPECT_EQ(ui.messages[0].details, w.Run.LastOutput().log);
  EXPECT_FALSE(ui.messages[0].details.empty());
  EXPECT_TRUE(host.shared.empty());
  w.SetModified(false);
}

TEST_F(EditorWindowTest, LanguageSwitchesBetweenTheEditors) {
  TTextEditorWindows windows;
  windows.OpenLanguage("c");
  EXPECT_TRUE(windows.CEditor().isVisible());
  windows.CEditor().OpenLanguage("p");
  EXPECT_FALSE(windows.CEditor().isVisible());
  EXPECT_TRUE(windows.PyEditor().isVisible());
  windows.PyEditor().OpenLanguage("j");
  EXPECT_TRUE(windows.CEditor().isVisible());
  EXPECT_TRUE(windows.CEditor().HtmlMode);
  windows.CEditor().OpenLanguage("c");
  EXPECT_FALSE(windows.CEditor().HtmlMode);
  // "图形化编程" closes the editor and opens the block editor, telling it
  // which editor asked (only the C-like one lays out its teacher strip).
  windows.CEditor().OpenLanguage("g");
  EXPECT_FALSE(windows.CEditor().isVisible());
  windows.OpenLanguage("p");
  windows.PyEditor().OpenLanguage("g");
  EXPECT_FALSE(windows.PyEditor().isVisible());
  EXPECT_EQ(host.blockSwitches, (std::vector<bool>{true, false}));
  windows.CEditor().SetModified(false);
}

TEST_F(EditorWindowTest, ATutorialStepComparesWithTheCLikeEditorOnceItIsMade) {
  TTextEditorWindows windows;
  EXPECT_EQ(windows.CompareWithSource("int main()\r\n{\r\n}\r\n"), -1) << "no editor yet";
  windows.SetCLikeFileName("lesson.c");
  EXPECT_EQ(windows.CEditor().FileName, "lesson.c");
  const AnsiString program = windows.CEditor().MemoText();
  EXPECT_EQ(windows.CompareWithSource(program), 0);
  EXPECT_GT(windows.CompareWithSource("int main()\r\n{\r\n  xk_move(1,3);\r\n}\r\n"), 0);
  windows.CEditor().SetModified(false);
}

TEST_F(EditorWindowTest, TheDevelopersRefreshReadsTheHelpTextFromTheProgramFolder) {
  TTextEditorWindows windows;
  Tdlg_program& c = windows.CEditor();
  Tdlg_program_help& help = windows.Help();
  help.Attach("c", c.Memo1);
  const int builtIn = help.TreeView1->topLevelItemCount();
  help.R1Click();
  EXPECT_EQ(help.TreeView1->topLevelItemCount(), builtIn) << "without the file nothing changes";
  ASSERT_TRUE(platform::WriteWholeFile(platform::JoinPath(host.ExeDir(), "program_help.txt"),
                                       "menu_item\r\n新主题\r\nmenu_item_end\r\n#Fun_List\r\nmy_fun(1);\r\n"
                                       "#Fun_List_end\r\n"_gbk));
  help.R1Click();
  ASSERT_EQ(help.TreeView1->topLevelItemCount(), 1);
  EXPECT_EQ(help.TreeView1->topLevelItem(0)->text(0), U("新主题"));
  EXPECT_EQ(c.CompletionEntries.Text(), "my_fun(1);\r\n") << "completion follows the new text";
  c.SetModified(false);
}

TEST_F(EditorWindowTest, TheDecorationListOffersWhatTheRuntimeDraws) {
  Tdlg_program w;
  w.ShowSideList(2, 3);
  QListWidget* list = w.SideLists[2];
  ASSERT_GT(list->count(), 2);
  EXPECT_EQ(list->item(0)->text(), U("光点"));
  EXPECT_EQ(list->item(1)->text(), U("暗点"));
  for (int i = 2; i < list->count(); ++i)
    EXPECT_GT(TXK::DecorationKind(platform::QStringToGbk(list->item(i)->text())), 0) << i;
  // Double-clicking one inserts its xk_d call.
  w.Memo1->clear();
  w.SideListDoubleClick(2, 2);
  EXPECT_EQ(w.MemoText(), "xk_d(\"" + platform::QStringToGbk(list->item(2)->text()) + "\");\r\n");
  w.SetModified(false);
}

TEST_F(EditorWindowTest, AChangedMaterialLibraryEmptiesBothSystemMaterialLists) {
  TTextEditorWindows windows;
  QListWidget* lists[] = {windows.CEditor().SideLists[1], windows.PyEditor().SideLists[1]};
  windows.CEditor().ShowSideList(1, 0);
  const int filled = lists[0]->count();
  ASSERT_GT(filled, 0);
  lists[1]->addItem(QStringLiteral("stale"));
  windows.EmptyMaterialLists();
  for (QListWidget* list : lists) EXPECT_EQ(list->count(), 0);
  windows.CEditor().ShowSideList(1, 0);
  EXPECT_EQ(lists[0]->count(), filled) << "filled again when next shown";
  windows.CEditor().SetModified(false);
  windows.PyEditor().SetModified(false);
}

TEST_F(EditorWindowTest, ReleasingAHeldMaterialInTheMemoWritesItsLoadLine) {
  host.held = "兔子"_gbk;
  for (const bool c : {true, false}) {
    std::unique_ptr<TProgramEditorWindow> w;
    if (c) w = std::make_unique<Tdlg_program>();
    else w = std::make_unique<Tdlg_program_python>();
    w->Memo1->clear();
    w->show();
    QTest::mouseRelease(w->Memo1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(w->MemoText(), c ? "  xk_load(\"兔子\");\r\n"_gbk : "  xk_load(\"兔子\")\r\n"_gbk);
    EXPECT_TRUE(host.held.empty()) << "the place tool is put down";
    // Without a held material a release inserts nothing.
    QTest::mouseRelease(w->Memo1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(w->MemoLines().Count(), 2);
    host.held = "兔子"_gbk;
    w->SetModified(false);
  }
}

TEST_F(EditorWindowTest, TheWheelScrollsAShownSideListLineByLine) {
  Tdlg_program w;
  w.resize(450, 300);
  w.show();
  EXPECT_FALSE(w.WheelOverSideList(1)) << "no list shown: the memo scrolls as usual";
  w.ShowSideList(0, 0);
  QListWidget* list = w.SideLists[0];
  ASSERT_GT(list->verticalScrollBar()->maximum(), 6);
  ASSERT_TRUE(w.WheelOverSideList(2));
  EXPECT_EQ(w.WheelPending[0], 6) << "three lines a notch";
  EXPECT_TRUE(QTest::qWaitFor([&] { return !w.WheelTimers[0]->isActive(); }, 2000));
  EXPECT_EQ(list->verticalScrollBar()->value(), 6);
  w.WheelOverSideList(-1);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !w.WheelTimers[0]->isActive(); }, 2000));
  EXPECT_EQ(list->verticalScrollBar()->value(), 3);
  w.SetModified(false);
}

TEST_F(EditorWindowTest, ACLikeRunPutsTheWindowBackWhereItStoodAndEscAsksItToStop) {
  Tdlg_program w;
  w.SetMemoLines(TStringList("int main()\r\n{\r\n  timer(50,\"t\");\r\n}\r\nvoid t()\r\n{\r\n}\r\n"));
  w.move(100, 50);
  w.SB_PlayClick();
  ASSERT_TRUE(w.Run.Alive());
  w.move(300, 50);
  // Esc in the message memo, or in the focus box the memo's recolouring
  // parks the focus in, asks the program to stop.
  for (QWidget* box : {static_cast<QWidget*>(w.Memo2), static_cast<QWidget*>(w.Edit1)}) {
    w.Run.RunContext().StopRequested = false;
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_TRUE(w.Run.RunContext().StopRequested) << box->objectName().toStdString();
  }
  EXPECT_EQ(w.Edit1->width(), 0);
  w.SB_StopClick();
  EXPECT_EQ(w.x(), 100);
  EXPECT_EQ(host.showWindowsClosed, 1) << "the C-like run closed the main window's show windows";
  w.SetModified(false);
}

TEST_F(EditorWindowTest, InLessonModeTheLessonBringsTheProgram) {
  LessonMode = true;
  {
    // No remembered program and no template: the memo waits for the lesson;
    // New keeps it empty; Save As still only checks a required name.
    Tdlg_program w;
    EXPECT_TRUE(w.MemoText().empty());
    w.SetMemoLines(TStringList("int main()\r\n{\r\n}\r\n"));
    w.SetModified(false);
    w.SB_NewClick();
    EXPECT_TRUE(w.MemoText().empty());
    // The first layout leaves the window restored beside the lesson.
    w.show();
    QTest::qWait(200);
    EXPECT_FALSE(w.Maximised);
    w.SetModified(false);
  }
  {
    // While the tutorial editor writes the lesson the editor starts as usual.
    host.tutorialEditor = true;
    Tdlg_program w;
    EXPECT_EQ(w.MemoLines().Text(), "int main()\r\n{\r\n  printf(\"123\");\r\n}\r\n");
    w.SetModified(false);
  }
  // The Python-like editor's run leaves the show windows alone.
  Tdlg_program_python py;
  py.SetMemoLines(TStringList("x = 1\r\n"));
  py.SB_PlayClick();
  EXPECT_EQ(host.showWindowsClosed, 0);
  py.SetModified(false);
}

TEST_F(EditorWindowTest, TheShareCodeAndLessonButtons) {
  for (const bool c : {true, false}) {
    host.shareAddress.clear();
    host.codesShown.clear();
    std::unique_ptr<TProgramEditorWindow> w;
    if (c) w = std::make_unique<Tdlg_program>();
    else w = std::make_unique<Tdlg_program_python>();
    w->show();
    EXPECT_FALSE(w->SB_Shareb->isVisible()) << "nothing shared yet";
    w->hide();
    host.shareAddress = "https://example.com/u/wx.php";
    w->show();
    ASSERT_TRUE(w->SB_Shareb->isVisible());
    w->SB_Shareb->click();
    EXPECT_EQ(host.codesShown, std::vector<AnsiString>{"https://example.com/u/wx.php"});
    w->SB_teach->click();
    w->SetModified(false);
  }
  EXPECT_EQ(host.lessonsOpened, 2);
}

TEST_F(EditorWindowTest, AnHtmlProgramIsSavedAndShownInTheBrowser) {
  TTextEditorWindows windows;
  Tdlg_program& c = windows.CEditor();
  c.Memo1->clear();
  windows.OpenLanguage("j");
  ASSERT_TRUE(c.HtmlMode);
  EXPECT_EQ(c.MemoLines()[0], "<html>") << "a blank memo takes the page template";
  c.SB_PlayClick();
  const AnsiString page = platform::JoinPath(platform::JoinPath(host.ProTempDir(), "html"), "index.htm");
  EXPECT_TRUE(platform::FileExists(page));
  ASSERT_NE(windows.Browser(), nullptr);
  auto& browser = dynamic_cast<TFrm_web&>(windows.Browser()->Window());
  EXPECT_TRUE(browser.isVisible());
  EXPECT_EQ(browser.Home(), page);
  ASSERT_EQ(browser.PG->count(), 1);
  EXPECT_TRUE(browser.LastRefused().isEmpty());
  c.SetModified(false);
}

// 网页Html与Javascript opens the page template, also over a C-like program,
// which waits aside with its file (a run of the page never writes into
// the .c file) and comes back with the C-like language.
TEST_F(EditorWindowTest, HtmlModeKeepsTheCProgramAside) {
  TTextEditorWindows windows;
  Tdlg_program& c = windows.CEditor();
  const AnsiString cFile = platform::JoinPath(host.ExeDir(), "a.c");
  c.SetMemoLines(TStringList("int main()\r\n{\r\n  xk_move(1,2);\r\n}\r\n"));
  c.FileName = cFile;
  c.SetModified(true);
  ui.answers = {platform::kIdCancel};
  windows.OpenLanguage("j");
  EXPECT_FALSE(c.HtmlMode) << "Cancel keeps the C-like program";
  ASSERT_EQ(ui.messages.size(), 1u);
  ui.answers = {platform::kIdNo};
  windows.OpenLanguage("j");
  ASSERT_TRUE(c.HtmlMode);
  EXPECT_EQ(c.MemoLines(), HtmlTemplate());
  EXPECT_TRUE(c.FileName.empty());
  EXPECT_FALSE(c.Modified());
  c.SB_PlayClick();
  EXPECT_FALSE(platform::FileExists(cFile));
  // From the Python-like editor too; the page stays while it is one.
  windows.OpenLanguage("p");
  windows.PyEditor().OpenLanguage("j");
  EXPECT_EQ(c.MemoLines(), HtmlTemplate());
  windows.CEditor().OpenLanguage("c");
  EXPECT_FALSE(c.HtmlMode);
  EXPECT_EQ(c.MemoLines()[2], "  xk_move(1,2);");
  EXPECT_EQ(c.FileName, cFile);
  EXPECT_TRUE(c.Modified()) << "its unsaved change is still there";
  EXPECT_EQ(ui.messages.size(), 2u) << "the unchanged page needed no question";
  c.SetModified(false);
}

// When the web engine cannot start here the page is offered to the
// system's browser, and the program goes on.
TEST_F(EditorWindowTest, APageWithoutTheWebEngineGoesToTheSystemBrowser) {
  TTextEditorWindows windows;
  Tdlg_program& c = windows.CEditor();
  c.Memo1->clear();
  windows.OpenLanguage("j");
  QUrl opened;
  SetDesktopOpener([&](const QUrl& url) {
    opened = url;
    return true;
  });
  SetWebEngineProbeProgram(QStringLiteral("/bin/false"));
  ui.answers = {platform::kIdYes};
  c.SB_PlayClick();
  SetWebEngineProbeProgram({});
  SetDesktopOpener({});
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("要用系统的浏览器打开这个网页吗"_gbk), AnsiString::npos);
  const AnsiString page = platform::JoinPath(platform::JoinPath(host.ProTempDir(), "html"), "index.htm");
  EXPECT_EQ(opened, QUrl::fromLocalFile(platform::ModelToQPath(page)));
  // An engine that starts shows the page in the browser window.
  SetWebEngineProbeProgram(QStringLiteral("/bin/true"));
  c.SB_PlayClick();
  SetWebEngineProbeProgram({});
  ASSERT_NE(windows.Browser(), nullptr);
  EXPECT_TRUE(windows.Browser()->Window().isVisible());
  EXPECT_EQ(ui.messages.size(), 1u);
  c.SetModified(false);
}

// Without the web module beside the program (a copy of the program file
// alone) there is no browser window: the page is offered to the system's
// browser, with the module's failure kept as the reason.
TEST_F(EditorWindowTest, WithoutTheWebModuleThePageGoesToTheSystemBrowser) {
  TWebBrowserModule* module = WebBrowserModule();
  ASSERT_NE(module, nullptr) << "the test program links the module";
  InstallWebBrowserModule(nullptr);
  SetWebEngineProbeProgram({});
  TTextEditorWindows windows;
  Tdlg_program& c = windows.CEditor();
  c.Memo1->clear();
  windows.OpenLanguage("j");
  ui.answers = {platform::kIdNo};
  c.SB_PlayClick();
  const TWebEngineState state = WebEngineState();
  EXPECT_EQ(windows.Browser(), nullptr);
  InstallWebBrowserModule(module);
  SetWebEngineProbeProgram({});
  EXPECT_FALSE(state.usable);
  EXPECT_TRUE(state.log.contains(QStringLiteral("libhlxk_web_module"))) << state.log.toStdString();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("网页浏览组件在这台电脑上不能启动"_gbk), AnsiString::npos);
  EXPECT_EQ(WebBrowserModule(), module);
  c.SetModified(false);
}

TEST_F(EditorWindowTest, AGeneratedProgramOpensInItsLanguagesEditor) {
  TTextEditorWindows windows;
  TStringList py;
  py.Add("xk_move_to(1,2)#位置"_gbk);
  ASSERT_TRUE(windows.ShowProgramText("p", py));
  EXPECT_TRUE(windows.PyEditor().isVisible());
  EXPECT_TRUE(windows.PyEditor().MemoText().find("xk_move_to(1,2)#"_gbk) != AnsiString::npos);
  TStringList c;
  c.Add("int main()");
  ASSERT_TRUE(windows.ShowProgramText("c", c));
  EXPECT_TRUE(windows.CEditor().isVisible());
  EXPECT_FALSE(windows.PyEditor().isVisible());
  EXPECT_TRUE(windows.CEditor().MemoText().find("int main()") != AnsiString::npos);
  windows.CEditor().SetModified(false);
  windows.PyEditor().SetModified(false);
}

// The whole road: typed into the window, run, recorded to an MP4, probed.
TEST_F(EditorWindowTest, ATypedProgramRunsAndRecordsToAnMp4) {
  Tdlg_program w;
  w.show();
  w.Memo1->clear();
  w.Memo1->setFocus();
  // Enter indents by the line above, so the lines are typed without blanks.
  for (const char* line : {"int main()", "{", "xk_draw_rect(10,10,40,40);", "xk_select(\"画长方形\");",
                           "for(int i=0;i<8;i++)", "{", "xk_move(10,0);", "xk_run(1);", "}", "}"}) {
    Type(w.Memo1, line);
    QTest::keyClick(w.Memo1, Qt::Key_Return);
  }
  ASSERT_NE(w.MemoText().find("xk_move(10,0);"), AnsiString::npos) << platform::GbkToUtf8(w.MemoText());
  w.SB_PlayClick();
  EXPECT_TRUE(w.Memo2->toPlainText().isEmpty()) << w.Memo2->toPlainText().toStdString();
  EXPECT_EQ(host.results, 1);

  TTextRecordOptions options;
  options.Width = 320;
  options.Height = 240;
  w.Record(options);
  ASSERT_EQ(host.shared.size(), 1u) << platform::GbkToUtf8(w.Run.LastOutput().log);
  // The share dialog gets the strip's second bar for its conversions.
  ASSERT_EQ(host.lent.size(), 1u);
  ASSERT_NE(host.lent[0], nullptr);
  host.lent[0]->Step();
  EXPECT_FALSE(w.PBarB->isHidden());
  host.lent[0]->Finish();
  EXPECT_TRUE(w.PBarB->isHidden());
  const QStringList fields =
      testing_support::ProbeVideo(host.shared[0], "codec_type,width,height,nb_read_frames");
  ASSERT_EQ(fields.size(), 4) << fields.join(',').toStdString();
  EXPECT_EQ(fields[0], "video");
  EXPECT_EQ(fields[1], "320");
  EXPECT_EQ(fields[2], "240");
  EXPECT_GE(fields[3].toInt(), 8);
  w.SetModified(false);
}

}  // namespace
}  // namespace hlxk
