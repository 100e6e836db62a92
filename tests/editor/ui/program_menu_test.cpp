// The main window's menu "编程" opens the text-language editors, and a
// program run from them, finished or stopped, leaves the open document as
// it was: its bytes, its pages, its undo and its modified mark.  The run's
// last frame, printed lines and all, stays on the paper until a press there
// brings the page back (and does nothing else); only the "动画文件" output
// replaces the drawing, after the save question.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include "document/page.h"
#include "editor/program_entry.h"
#include "editor/scoped_data_folder.h"
#include "editor/settings_file.h"
#include "editor/text_editor_host_form.h"
#include "editor/ui/main_window.h"
#include "editor/ui/main_window_fixture.h"
#include "foundation/program_switches.h"
#include "foundation/run_context.h"
#include "foundation/ui/qt_ui_services.h"
#include "platform/canvas.h"
#include "platform/gbk.h"
#include "platform/input_events.h"
#include "support/fake_ui_services.h"
#include "textlang/ui/program_editor_window.h"
#include "textlang/ui/text_editor_windows.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class ProgramMenuTest : public testing_support::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    host = std::make_unique<TFormTextEditorHost>(window->Form());
    SetTextEditorHost(host.get());
    editors = &InstallTextEditorWindows();
  }
  void TearDown() override {
    editors->CEditor().SetModified(false);
    editors->PyEditor().SetModified(false);
    UninstallTextEditorWindows();
    SetTextEditorHost(nullptr);
    MainWindowFixture::TearDown();
  }
  QAction* ProgramItem(const char* utf8) {
    for (QMenu* menu : window->menuBar()->findChildren<QMenu*>())
      if (menu->objectName() == QStringLiteral("M_Program"))
        for (QAction* a : menu->actions())
          if (a->text() == QString::fromUtf8(utf8)) return a;
    return nullptr;
  }
  // The document as its file would hold it.
  AnsiString DocumentBytes() {
    TDocument& doc = window->Form().Doc;
    return doc.DocumentFileBytes(doc.WriteAllPages());
  }
  QColor PaperAt(int x, int y) { return window->Form().PaperBmp->Image().pixelColor(x, y); }
  // Dark pixels of the paper in the box: text drawn there.
  int DarkPixels(const QRect& box) {
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x) n += PaperAt(x, y).lightness() < 100 ? 1 : 0;
    return n;
  }

  std::unique_ptr<TFormTextEditorHost> host;
  TTextEditorWindows* editors = nullptr;
};

TEST_F(ProgramMenuTest, TheMenuOpensTheEditors) {
  QAction* c = ProgramItem("C语言(&C)");
  ASSERT_NE(c, nullptr);
  c->trigger();
  EXPECT_TRUE(editors->CEditor().isVisible());
  EXPECT_EQ(window->Form().ProgramLanguage, "");
  QAction* py = ProgramItem("Python语言(&P)");
  ASSERT_NE(py, nullptr);
  py->trigger();
  EXPECT_TRUE(editors->PyEditor().isVisible());
  EXPECT_FALSE(editors->CEditor().isVisible());
  EXPECT_EQ(window->Form().ProgramLanguage, "p");
}

// The editor's close button lets go of the paper: no point picking, no
// program's events and no input wait hold it any more.
TEST_F(ProgramMenuTest, ClosingAnEditorReleasesThePaper) {
  ProgramItem("C语言(&C)")->trigger();
  ASSERT_TRUE(editors->CEditor().isVisible());
  TRunContext& run = window->Form().RunContext();
  PointTaking = 3;
  run.CLikeEventsActive = run.BlockEventsActive = run.WaitingForInput = true;
  auto* close = editors->CEditor().findChild<QToolButton*>(QStringLiteral("SpeedButton43"));
  ASSERT_NE(close, nullptr);
  close->click();
  EXPECT_FALSE(editors->CEditor().isVisible());
  EXPECT_EQ(PointTaking, 0);
  EXPECT_FALSE(run.CLikeEventsActive || run.BlockEventsActive || run.WaitingForInput);
}

// A red square on the second of two pages; runs that draw, print, stay
// alive for a timer and are stopped: after each the document is the same to
// the byte, modified or not, and its undo has nothing new.
TEST_F(ProgramMenuTest, ATextProgramsRunNeverTouchesTheDocument) {
  TForm1& form = window->Form();
  TDocument& doc = form.Doc;
  doc.AppendPage(true);
  doc.CurPage = 1;
  TP* page = doc.Current();
  ASSERT_NE(page, nullptr);
  page->AddShape(300, 300, 80, 80, 2, platform::RGB(255, 0, 0), {}, {}, 0, 0, false, false);
  form.RenderPage();
  ASSERT_EQ(PaperAt(340, 340), QColor(255, 0, 0));

  const struct {
    bool cLike;
    const char* source;
    bool alive;  // stays alive for its timer until Stop
  } runs[] = {
      {true, "int main()\r\n{\r\n  xk_draw_rect(10,10,40,40);\r\n  printf(\"done\");\r\n}\r\n", false},
      {true,
       "int main()\r\n{\r\n  xk_draw_rect(10,10,40,40);\r\n  printf(\"alive\");\r\n  timer(20,\"t\");\r\n}\r\n"
       "void t()\r\n{\r\n  xk_move(1,0);\r\n}\r\n",
       true},
      {false, "xk_draw_rect(10,10,40,40)\r\nprint(123)\r\n", false},
      {false, "xk_draw_rect(10,10,40,40)\r\nprint(456)\r\ndef t():\r\n  pass\r\ntimer(20,\"t\")\r\n", true},
  };
  bool modified = false;
  for (const auto& r : runs) {
    SCOPED_TRACE(r.source);
    modified = !modified;
    doc.DocModified = modified;
    const AnsiString before = DocumentBytes();
    const int pages = doc.PageCount;
    const bool couldUndo = page->CanUndo();
    TProgramEditorWindow& editor =
        r.cLike ? static_cast<TProgramEditorWindow&>(editors->CEditor()) : editors->PyEditor();
    editor.SetMemoLines(TStringList(r.source));
    editor.SB_PlayClick();
    ASSERT_EQ(editor.Run.Alive(), r.alive) << platform::GbkToUtf8(editor.Run.Messages.Text());
    if (r.alive) {
      EXPECT_FALSE(form.RunResultShown) << "the paper's presses go to the running program";
      editor.SB_StopClick();
    }
    EXPECT_FALSE(editor.Run.Running());
    EXPECT_EQ(DocumentBytes(), before);
    EXPECT_EQ(doc.DocModified, modified);
    EXPECT_EQ(doc.PageCount, pages);
    EXPECT_EQ(doc.CurPage, 1);
    EXPECT_EQ(page->CanUndo(), couldUndo);

    // The last frame with its printed line is on the paper, not the page.
    EXPECT_TRUE(form.RunResultShown);
    EXPECT_NE(PaperAt(340, 340), QColor(255, 0, 0));
    EXPECT_GT(DarkPixels(QRect(20, 20, 60, 16)), 0) << "the printed line";
    // A press on the paper brings the page back and does nothing else.
    form.PaperMouseDown(TMouseButton::kLeft, {}, 340, 340);
    form.PaperMouseUp(TMouseButton::kLeft, {}, 340, 340);
    EXPECT_FALSE(form.RunResultShown);
    EXPECT_EQ(PaperAt(340, 340), QColor(255, 0, 0));
    EXPECT_EQ(DocumentBytes(), before);
    EXPECT_EQ(doc.DocModified, modified);
  }
}

// Only the "动画文件" output opens the recorded pages, as a new untitled
// document, and only after the save question: Cancel keeps the drawing.
TEST_F(ProgramMenuTest, ARecordedPagesDocumentReplacesTheDrawingOnlyAfterTheSaveQuestion) {
  TForm1& form = window->Form();
  TDocument& doc = form.Doc;
  doc.Current()->AddShape(300, 300, 80, 80, 2, platform::RGB(255, 0, 0), {}, {}, 0, 0, false, false);
  doc.DocModified = true;
  const AnsiString before = DocumentBytes();
  fakes::FakeUiServices asked;
  platform::SetUi(&asked);
  TTextRecordOptions pages;
  pages.PagesDocument = true;
  Tdlg_program_python& editor = editors->PyEditor();
  editor.show();
  editor.SetMemoLines(TStringList("xk_draw_rect(10,10,40,40)\r\ndelay(300)\r\n"));
  editor.SetModified(false);

  asked.answers = {platform::kIdCancel};
  editor.Record(pages);
  ASSERT_EQ(asked.messages.size(), 1u);
  EXPECT_EQ(platform::GbkToUtf8(asked.messages[0].text), "保存文件吗?");
  EXPECT_EQ(DocumentBytes(), before);
  EXPECT_TRUE(doc.DocModified);
  EXPECT_TRUE(editor.isVisible()) << "the editor stays with its recording";

  asked.answers = {platform::kIdNo};
  editor.Record(pages);
  platform::SetUi(&ui);
  EXPECT_EQ(asked.messages.size(), 2u);
  EXPECT_NE(DocumentBytes(), before);
  EXPECT_GE(doc.PageCount, 3) << "a page for every recorded frame";
  EXPECT_TRUE(doc.DocFileName.empty()) << "untitled";
  EXPECT_FALSE(editor.isVisible()) << "the editor steps aside";
}

// Another page shown draws the document again: the run's frame is gone
// with it.
TEST_F(ProgramMenuTest, AnotherPageEndsTheRunsPicture) {
  TForm1& form = window->Form();
  form.Doc.AppendPage(true);
  editors->PyEditor().SetMemoLines(TStringList("print(1)\r\n"));
  editors->PyEditor().SB_PlayClick();
  ASSERT_TRUE(form.RunResultShown);
  form.ShowPage(1);
  EXPECT_FALSE(form.RunResultShown);
  EXPECT_EQ(DarkPixels(QRect(20, 20, 60, 16)), 0) << "an empty page";
}

}  // namespace
}  // namespace hlxk
