// The merge dialogs driven with QTest (their results for the choices made),
// and the main window's merge entries: their captions, their recent-file
// entries, and the merge commands they run through the dialogs.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "document/layer.h"
#include "document/layer_page_fixtures.h"
#include "document/page.h"
#include "editor/program_entry.h"
#include "editor/scoped_data_folder.h"
#include "editor/settings_file.h"
#include "editor/ui/main_window.h"
#include "editor/ui/merge_dialogs.h"
#include "foundation/text_helpers.h"
#include "foundation/ui/qt_ui_services.h"
#include "platform/gbk.h"
#include "platform/paths.h"
#include "support/fake_ui_services.h"
#include "platform/qt_text.h"
#include "platform/ui/menu_items_maker.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Runs step on the modal dialog as soon as one is shown (polling, since the
// command that opens it may itself still be queued).
void WhenModal(std::function<void(QWidget*)> step, int tries = 200) {
  QTimer::singleShot(5, [step, tries] {
    if (QWidget* modal = QApplication::activeModalWidget())
      step(modal);
    else if (tries > 0)
      WhenModal(step, tries - 1);
  });
}

// A click on the button; on a radio button or check box on its indicator,
// since only the indicator and the text take clicks.
void Click(QAbstractButton* button) {
  const bool indicator = qobject_cast<QRadioButton*>(button) || qobject_cast<QCheckBox*>(button);
  QTest::mouseClick(button, Qt::LeftButton, {},
                    indicator ? QPoint(6, button->height() / 2) : QPoint());
}

// --- The dialogs ---------------------------------------------------------------------------

class MergeDialogsTest : public ::testing::Test {
 protected:
  fakes::FakeUiServices ui;
  fakes::ScopedUi use{ui};
};

TEST_F(MergeDialogsTest, MergeOptionsGiveTheChosenKind) {
  Tdlg_infile dialog;
  EXPECT_EQ(dialog.windowTitle(), Q("合并文件选项"_gbk));
  const char* const captions[] = {"加在后面", "从第一页开始合并", "从当前页开始合并", "加在前面"};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(dialog.RGItems[static_cast<size_t>(i)]->text(), QString::fromUtf8(captions[i]));
  // Confirmed at once: the first item.
  WhenModal([&](QWidget*) { Click(dialog.BtnOk); });
  EXPECT_EQ(dialog.AskKind(), 0);
  for (int kind : {2, 3, 1}) {
    WhenModal([&, kind](QWidget*) {
      Click(dialog.RGItems[static_cast<size_t>(kind)]);
      Click(dialog.BtnOk);
    });
    EXPECT_EQ(dialog.AskKind(), kind);
  }
  WhenModal([&](QWidget*) { Click(dialog.BtnCancel); });
  EXPECT_EQ(dialog.AskKind(), -1);
  WhenModal([&](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
  EXPECT_EQ(dialog.AskKind(), -1);
  EXPECT_EQ(dialog.ItemIndex(), 1) << "the choice is kept for the next use";
}

TEST_F(MergeDialogsTest, AddToOptionsShowContinuousOnlyFromTheFirstPage) {
  Tdlg_file_merge dialog;
  EXPECT_EQ(dialog.windowTitle(), Q("加入选项"_gbk));
  EXPECT_TRUE(dialog.RB1->isChecked());
  EXPECT_TRUE(dialog.CBAll->isChecked());
  EXPECT_TRUE(dialog.Pn->isVisibleTo(&dialog));

  struct Case {
    std::function<void()> choose;
    int choice;
    bool continuous;
    bool panel;
  };
  const Case cases[] = {
      {[&] {}, TAddToOptions::kFromFirstPage, true, true},
      {[&] { Click(dialog.CBAll); }, TAddToOptions::kFromFirstPage, false, true},
      {[&] { Click(dialog.RB2); }, TAddToOptions::kAfter, false, false},
      {[&] { Click(dialog.RB3); }, TAddToOptions::kBefore, false, false},
      {[&] { Click(dialog.RB1); }, TAddToOptions::kFromFirstPage, false, true},
  };
  for (const Case& c : cases) {
    bool panel = false;
    WhenModal([&](QWidget*) {
      c.choose();
      panel = dialog.Pn->isVisible();
      Click(dialog.BtnOk);
    });
    TAddToOptions options;
    ASSERT_TRUE(dialog.Ask(options));
    EXPECT_EQ(options.choice, c.choice);
    EXPECT_EQ(options.continuous, c.continuous);
    EXPECT_EQ(panel, c.panel);
  }
  WhenModal([&](QWidget*) {
    Click(dialog.RB3);
    Click(dialog.BtnCancel);
  });
  TAddToOptions options;
  options.choice = TAddToOptions::kAfter;
  EXPECT_FALSE(dialog.Ask(options));
  EXPECT_EQ(options.choice, TAddToOptions::kAfter) << "a cancel leaves the options alone";
}

TEST_F(MergeDialogsTest, SplitDialogModesSetTitleLabelAndControls) {
  Tdlg_split_scr dialog;
  struct Case {
    int mode;
    const char* title;
    const char* label;
    bool rg, pn;
  };
  const Case cases[] = {{0, "分屏设置", "", true, false},
                        {1, "穿插设置", "", false, true},
                        {2, "链接文件", "页面加在后面", false, false},
                        {3, "组合文件", "页面从第一页开始合并", false, false}};
  for (const Case& c : cases) {
    dialog.SetSplitMode(c.mode);
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.title));
    EXPECT_EQ(dialog.PnT->text(), QString::fromUtf8(c.title));
    EXPECT_EQ(dialog.Lab->text(), QString::fromUtf8(c.label));
    EXPECT_EQ(dialog.RG->isVisibleTo(&dialog), c.rg) << c.mode;
    EXPECT_EQ(dialog.Pn->isVisibleTo(&dialog), c.pn) << c.mode;
  }
  EXPECT_EQ(dialog.RG->title(), Q("分屏方式"_gbk));
  EXPECT_EQ(dialog.EdT->text(), QStringLiteral("1"));
}

TEST_F(MergeDialogsTest, SplitScreenAndInterleaveTakeAtMostTwoFiles) {
  Tdlg_split_scr dialog;
  dialog.SetSplitMode(0);
  EXPECT_TRUE(dialog.AddFile("a.hl"));
  EXPECT_TRUE(dialog.AddFile("b.hl"));
  EXPECT_FALSE(dialog.AddFile("c.hl"));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "不能大于2个文件"_gbk);
  EXPECT_EQ(ui.messages[0].caption, "提示"_gbk);
  // "添加文件" with a full list opens no file dialog.
  Click(dialog.SpeedButton11);
  EXPECT_TRUE(ui.fileQuestions.empty());
  EXPECT_EQ(ui.messages.size(), 2u);
  dialog.SetSplitMode(1);
  EXPECT_EQ(dialog.Files(), (std::vector<AnsiString>{"a.hl", "b.hl"})) << "two files are kept";

  // Link mode takes any number; interleave then empties the list of three.
  dialog.SetSplitMode(2);
  EXPECT_TRUE(dialog.AddFile("c.hl"));
  EXPECT_EQ(dialog.ListBox1->count(), 3);
  dialog.SetSplitMode(3);
  EXPECT_EQ(dialog.ListBox1->count(), 3);
  dialog.SetSplitMode(1);
  EXPECT_EQ(dialog.ListBox1->count(), 0);
}

TEST_F(MergeDialogsTest, AddFileAsksWithTheDialogsFilter) {
  Tdlg_split_scr dialog;
  dialog.SetSplitMode(2);
  const AnsiString chinese = "/家/动画.hl"_gbk;
  ui.fileNames = {chinese};
  Click(dialog.SpeedButton11);
  ASSERT_EQ(ui.fileQuestions.size(), 1u);
  EXPECT_EQ(ui.fileQuestions[0].request.filter, "*.hl|*.hl|*.*|*.*");
  EXPECT_EQ(ui.fileQuestions[0].request.defaultExt, "hl");
  EXPECT_EQ(dialog.Files(), std::vector<AnsiString>{chinese});
  Click(dialog.SpeedButton11);  // cancelled: nothing added
  EXPECT_EQ(dialog.ListBox1->count(), 1);
}

TEST_F(MergeDialogsTest, ListButtonsDeleteMoveAndClear) {
  Tdlg_split_scr dialog;
  dialog.SetSplitMode(2);
  for (const char* f : {"a", "b", "c", "d"}) dialog.AddFile(f);
  EXPECT_EQ(dialog.ListBox1->currentRow(), 3) << "each added file becomes the selected row";
  dialog.ListBox1->setCurrentRow(1);
  Click(dialog.SpeedButton21);  // up
  EXPECT_EQ(dialog.Files(), (std::vector<AnsiString>{"b", "a", "c", "d"}));
  EXPECT_EQ(dialog.ListBox1->currentRow(), 1) << "the selection stays on its index";
  Click(dialog.SpeedButton22);  // down
  EXPECT_EQ(dialog.Files(), (std::vector<AnsiString>{"b", "c", "a", "d"}));
  dialog.ListBox1->setCurrentRow(3);
  Click(dialog.SpeedButton22);  // the last row cannot go down
  EXPECT_EQ(dialog.Files(), (std::vector<AnsiString>{"b", "c", "a", "d"}));
  Click(dialog.SpeedButton20);  // delete the last: the new last is selected
  EXPECT_EQ(dialog.Files(), (std::vector<AnsiString>{"b", "c", "a"}));
  EXPECT_EQ(dialog.ListBox1->currentRow(), 2);
  dialog.ListBox1->setCurrentRow(0);
  Click(dialog.SpeedButton20);
  EXPECT_EQ(dialog.Files(), (std::vector<AnsiString>{"c", "a"}));
  EXPECT_EQ(dialog.ListBox1->currentRow(), 0);
  Click(dialog.SpeedButton1);
  EXPECT_EQ(dialog.ListBox1->count(), 0);
  Click(dialog.SpeedButton20);  // nothing to delete
  Click(dialog.SpeedButton21);
  EXPECT_EQ(dialog.ListBox1->count(), 0);
}

TEST_F(MergeDialogsTest, RecentMenuAddsItsFilesWithTheLimit) {
  Tdlg_split_scr dialog;
  TStringList recent;
  recent.Add("/d/x&y.hl");
  recent.Add("");
  recent.Add("/d/z.hl");
  recent.Add("/d/w.hl");
  dialog.SetRecentFiles(recent);
  dialog.SetSplitMode(0);
  dialog.BuildRecentMenu();
  const QList<QAction*> items = dialog.RecentMenu()->actions();
  ASSERT_EQ(items.size(), 3) << "no item for an empty entry";
  EXPECT_EQ(items[0]->text(), QStringLiteral("/d/x&&y.hl"));
  for (QAction* item : items) item->trigger();
  EXPECT_EQ(dialog.Files(), (std::vector<AnsiString>{"/d/x&y.hl", "/d/z.hl"}));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "不能大于2个文件"_gbk);
  dialog.SetSplitMode(2);
  EXPECT_TRUE(dialog.RecentMenu()->isEmpty()) << "a new mode empties the recent-file menu";
}

TEST_F(MergeDialogsTest, AskGivesFilesDirectionAndSeconds) {
  Tdlg_split_scr dialog;
  TMergeFilesRequest request;
  WhenModal([&](QWidget*) {
    dialog.AddFile("l.hl");
    dialog.AddFile("r.hl");
    Click(dialog.RGItems[1]);
    Click(dialog.BtnOk);
  });
  ASSERT_TRUE(dialog.Ask(request));
  EXPECT_EQ(request.files, (std::vector<AnsiString>{"l.hl", "r.hl"}));
  EXPECT_EQ(request.direction, 1);

  request = {};
  request.mode = 1;
  WhenModal([&](QWidget*) {
    EXPECT_EQ(dialog.windowTitle(), Q("穿插设置"_gbk));
    dialog.EdT->setText(QStringLiteral("3"));
    Click(dialog.BtnOk);
  });
  ASSERT_TRUE(dialog.Ask(request));
  EXPECT_EQ(request.seconds, "3");
  EXPECT_EQ(request.files.size(), 2u) << "the list is kept between uses";

  request = {};
  request.mode = 2;
  WhenModal([&](QWidget*) { Click(dialog.BtnClose); });
  EXPECT_FALSE(dialog.Ask(request));
  EXPECT_TRUE(request.files.empty());
}

TEST(MergeMenuTextTest, DoublesThePathsAmpersandsAndDropsTheClosingMark) {
  EXPECT_EQ(MergeMenuText("a&b.hl& "), QStringLiteral("a&&b.hl"));
  EXPECT_EQ(MergeMenuText("选择文件...& "_gbk), QString::fromUtf8("选择文件..."));
  EXPECT_EQ(MergeMenuText("plain"), QStringLiteral("plain"));
}

// --- The window's menu entries -------------------------------------------------------------

AnsiString NamedDocument(const AnsiString& prefix, int pages) {
  AnsiString out = "quhuazone=33\r\nHL\r\nPages=" + IntToText(pages) +
                   "\r\nPaperWidth=800\r\nPaperHeight=600\r\n";
  for (int i = 0; i < pages; ++i)
    out += "P\r\nL\r\n" +
           layer_fixtures::SquareGroup(0, 0, 100, "GName=" + prefix + IntToText(i) + "\r\n") +
           "LEnd\r\nPEnd\r\n";
  return out + "HLEnd\r\n\r\n";
}

class MergeMenusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.Valid());
    StartEditorSession(settings);
    window = std::make_unique<MainWindow>(qt_ui, settings);
    platform::SetUi(&ui);  // the window's questions and file dialogs are scripted
    window->Form().Doc.DocModified = false;
  }
  void TearDown() override {
    window.reset();
    platform::SetUi(nullptr);
  }
  TForm1& Form() { return window->Form(); }
  AnsiString File(const char* name, const AnsiString& text) {
    folder.Write(name, text);
    return platform::FsToModelPath(folder.Fs(name).toUtf8().toStdString());
  }
  QMenu* FileMenu() { return window->menuBar()->actions().value(0)->menu(); }
  QMenu* SubMenu(const AnsiString& caption) {
    for (QAction* a : FileMenu()->actions())
      if (a->menu() != nullptr && a->text() == Q(caption)) return a->menu();
    return nullptr;
  }
  QAction* Entry(QMenu* menu, const QString& text) {
    for (QAction* a : menu->actions())
      if (a->text() == text) return a;
    return nullptr;
  }
  AnsiString Names() {
    AnsiString out;
    for (int i = 0; i < Form().Doc.PageCount; ++i) {
      TP* p = Form().Doc.Page(i);
      p->ParseRawText();
      if (!out.empty()) out += " ";
      for (int l = 0; l < p->LayerCount; ++l)
        for (int g = 0; g < p->Layer(l)->GroupCount; ++g) out += p->Layer(l)->Group(g)->GName;
    }
    return out;
  }
  // Lets queued commands (and the dialogs they open) run until done.
  void RunUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 400 && !done(); ++i) QTest::qWait(5);
  }

  testing_support::ScopedDataFolder folder;
  platform::QtUiServices qt_ui;
  fakes::FakeUiServices ui;
  TMainSettings settings;
  std::unique_ptr<MainWindow> window;
};

TEST_F(MergeMenusTest, FileMenuHoldsTheMergeEntries) {
  QStringList texts;
  for (QAction* a : FileMenu()->actions()) texts << a->text();
  for (const AnsiString& caption : {"合并文件(&L)"_gbk, "加到其他文件(&E)"_gbk, "分屏合并文件(&K)"_gbk,
                                    "穿插合并文件(&H)"_gbk, "链接文件(&C)"_gbk, "组合文件(&K)"_gbk})
    EXPECT_TRUE(texts.contains(Q(caption))) << platform::GbkToUtf8(caption);
}

TEST_F(MergeMenusTest, MergeEntriesFollowTheRecentFiles) {
  const AnsiString b = File("b.hl", NamedDocument("b", 1));
  Form().AddRecentFile(b);
  for (const AnsiString& caption : {"合并文件(&L)"_gbk, "加到其他文件(&E)"_gbk}) {
    QMenu* menu = SubMenu(caption);
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> items = menu->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->text(), QString::fromUtf8("选择文件..."));
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_EQ(items[2]->text(), Q(platform::DisplayPath(b)));
  }
}

TEST_F(MergeMenusTest, MergeThroughTheMenuAddsThePages) {
  const AnsiString a = File("a.hl", NamedDocument("a", 2));
  const AnsiString b = File("b.hl", NamedDocument("b", 1));
  ASSERT_TRUE(window->OpenFile(a));
  Form().AddRecentFile(b);
  QAction* entry = Entry(SubMenu("合并文件(&L)"_gbk), Q(platform::DisplayPath(b)));
  ASSERT_NE(entry, nullptr);
  QString title;
  WhenModal([&](QWidget* modal) {
    title = modal->windowTitle();
    auto* options = qobject_cast<Tdlg_infile*>(modal);
    ASSERT_NE(options, nullptr);
    Click(options->BtnOk);  // "加在后面"
  });
  entry->trigger();
  RunUntil([&] { return Form().Doc.PageCount == 3; });
  EXPECT_EQ(title, Q("合并文件选项"_gbk));
  EXPECT_EQ(Names(), "a0 a1 b0");
  EXPECT_EQ(Form().Doc.CurPage, 2) << "the first added page is current";
}

TEST_F(MergeMenusTest, AddToThroughTheMenuOpensTheOtherFile) {
  const AnsiString a = File("a.hl", NamedDocument("a", 1));
  const AnsiString c = File("c.hl", NamedDocument("c", 2));
  ASSERT_TRUE(window->OpenFile(a));
  Form().AddRecentFile(c);
  QAction* entry = Entry(SubMenu("加到其他文件(&E)"_gbk), Q(platform::DisplayPath(c)));
  ASSERT_NE(entry, nullptr);
  WhenModal([&](QWidget* modal) {
    auto* options = qobject_cast<Tdlg_file_merge*>(modal);
    ASSERT_NE(options, nullptr);
    Click(options->RB3);  // "加在前面"
    Click(options->BtnOk);
  });
  entry->trigger();
  RunUntil([&] { return Form().Doc.PageCount == 3; });
  EXPECT_EQ(Names(), "a0 c0 c1");
  EXPECT_EQ(Form().Doc.DocFileName, c);
}

TEST_F(MergeMenusTest, LinkThroughTheMenuUsesTheFileListDialog) {
  const AnsiString x = File("x.hl", NamedDocument("x", 2));
  const AnsiString y = File("y.hl", NamedDocument("y", 1));
  ui.fileNames = {x, y};
  bool done = false;
  WhenModal([&](QWidget* modal) {
    auto* files = qobject_cast<Tdlg_split_scr*>(modal);
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(files->windowTitle(), Q("链接文件"_gbk));
    Click(files->SpeedButton11);
    Click(files->SpeedButton11);
    Click(files->BtnOk);
    done = true;
  });
  QAction* link = FileMenu()->findChild<QAction*>(QStringLiteral("C10"));
  ASSERT_NE(link, nullptr);
  link->trigger();
  RunUntil([&] { return done && Form().Doc.PageCount == 3; });
  EXPECT_EQ(Names(), "x0 x1 y0");
}

TEST_F(MergeMenusTest, SplitScreenWithOneFileIsRefused) {
  const AnsiString x = File("x.hl", NamedDocument("x", 2));
  bool done = false;
  WhenModal([&](QWidget* modal) {
    auto* files = qobject_cast<Tdlg_split_scr*>(modal);
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(files->windowTitle(), Q("分屏设置"_gbk));
    files->AddFile(x);
    Click(files->BtnOk);
    done = true;
  });
  QAction* split = hlxk::platform::FindMenuAction(*window, QStringLiteral("M7"));
  ASSERT_NE(split, nullptr);
  EXPECT_EQ(split->text(), Q("分屏合并文件(&K)"_gbk));
  split->trigger();
  RunUntil([&] { return done && !ui.messages.empty(); });
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "文件数不能小于2个文件"_gbk);
  EXPECT_EQ(Form().Doc.PageCount, 1) << "the new empty document stays";
}

}  // namespace
}  // namespace hlxk
