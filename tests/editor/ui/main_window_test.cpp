// The main window on Qt Widgets (offscreen): creation shows a new document
// painted on the canvas, hints reach the footer panel, the start choice runs
// once, and pages added or a document saved and opened again show on the
// canvas.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWindow>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QLabel>
#include <QToolBar>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>
#include <QTemporaryDir>
#include <QUrl>

#include "document/group_rect_fixtures.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/program_entry.h"
#include "editor/scoped_data_folder.h"
#include "editor/settings_file.h"
#include "editor/ui/main_window.h"
#include "editor/ui/main_window_fixture.h"
#include "editor/ui/start_pad_closer.h"
#include "editor/window_placement.h"
#include "foundation/ui/desktop_opener.h"
#include "foundation/ui/qt_ui_services.h"
#include "platform/gbk.h"
#include "platform/data_folder.h"
#include "platform/paths.h"
#include "shapes/shape.h"
#include "support/fake_ui_services.h"
#include "platform/ui/menu_items_maker.h"

namespace hlxk {
namespace {

using platform::RGB;

class MainWindowTest : public testing_support::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
  }
  QImage CanvasPicture() { return window->Paper()->grab().toImage(); }

};

TEST_F(MainWindowTest, StartsWithANewDocumentPaintedOnTheCanvas) {
  using namespace hlxk::literals;
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8("智能趣画短片1.0.33[*]"));
  EXPECT_FALSE(window->isWindowModified());
  TForm1& form = window->Form();
  EXPECT_EQ(form.Doc.PageCount, 1);
  TP* page = form.CurrentPage();
  TG* g = page->Current()->Group(page->Current()->AddGroup(0, 0));
  TU& u = testing_groups::AddRect(*g, 100, 100, 200, 200);
  u.BrushColor = u.PenColor = RGB(255, 0, 0);
  form.RenderPage();
  const QImage shown = CanvasPicture();
  EXPECT_EQ(shown.size(), QSize(form.PaperWidth, form.PaperHeight));
  EXPECT_EQ(shown.pixelColor(150, 150), QColor(255, 0, 0));
  EXPECT_EQ(shown.pixelColor(300, 300), QColor(255, 255, 255));
}

// The block editor hides and shows the page list, layer list, tool bars
// and menu together, and reads back whether they show by the page list.
TEST_F(MainWindowTest, ToolPanelsHideAndShowTogether) {
  window->show();
  ASSERT_TRUE(window->PagePanelShown());
  const auto bars = window->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly);
  ASSERT_FALSE(bars.isEmpty());
  for (bool shown : {false, true}) {
    window->ShowToolPanels(shown);
    EXPECT_EQ(window->PagePanelShown(), shown);
    EXPECT_EQ(!window->LayerListView()->isHidden(), shown);
    EXPECT_EQ(!window->menuBar()->isHidden(), shown);
    for (QToolBar* bar : bars) EXPECT_EQ(!bar->isHidden(), shown) << bar->objectName().toStdString();
  }
}

TEST_F(MainWindowTest, HintsGoToTheFooterPanel) {
  using namespace hlxk::literals;
  ASSERT_NE(window->FootHint(), nullptr);
  platform::Ui().ShowStatusHint("已保存"_gbk);
  EXPECT_EQ(window->FootHint()->text(), QString::fromUtf8("已保存"));
}

TEST_F(MainWindowTest, StartChoiceRunsOnceAndClosedDialogKeepsThePage) {
  testing_support::StartPadCloser pads;
  window->RunStartChoiceOnce();
  window->RunStartChoiceOnce();
  EXPECT_EQ(pads.closed, 1);
  EXPECT_TRUE(window->StartChoiceDone());
  EXPECT_EQ(window->Form().Doc.PageCount, 1);
}

// The start pad comes after the window: the paper has painted before the
// start choice runs (once, as at its first paint).
TEST_F(MainWindowTest, StartChoiceFollowsThePapersFirstPaint) {
  testing_support::StartPadCloser pads;
  struct Watch : QObject {
    MainWindow* window = nullptr;
    int paints = 0;
    bool choiceBeforeFirstPaint = false;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint && paints++ == 0) choiceBeforeFirstPaint = window->StartChoiceDone();
      return false;
    }
  } watch;
  watch.window = window.get();
  window->Paper()->installEventFilter(&watch);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  for (int i = 0; i < 50 && pads.closed == 0; ++i) QTest::qWait(10);
  EXPECT_GT(watch.paints, 0);
  EXPECT_FALSE(watch.choiceBeforeFirstPaint);
  EXPECT_TRUE(window->StartChoiceDone());
  EXPECT_EQ(pads.closed, 1);
  window->Paper()->removeEventFilter(&watch);
}

// A document shown before the window first paints draws nothing of its
// lists: they are drawn as they first paint, the current page's picture
// at once, the other pages' thumbnails after that paint; rows scrolled
// into view later get theirs at once.
TEST_F(MainWindowTest, PageThumbnailsFollowTheListsFirstPaint) {
  window->SkipStartChoice();
  TForm1& form = window->Form();
  const TColor colours[] = {RGB(255, 0, 0), RGB(0, 160, 0), RGB(0, 0, 255)};
  for (int i = 0; i < 12; ++i) {
    if (i > 0) form.AddPageAndShow();
    TP* page = form.CurrentPage();
    TG* g = page->Current()->Group(page->Current()->AddGroup(0, 0));
    TU& u = testing_groups::AddRect(*g, 0, 0, form.PaperWidth, form.PaperHeight);
    u.BrushColor = u.PenColor = colours[i % 3];
  }
  form.ShowPage(0);
  form.RefreshPageList();
  const int row = form.PageRowHeight + 6;
  const auto middle = [&](int r) {
    return form.PageListBmp->Canvas->Pixels(form.PageThumbLeft + form.PageThumbWidth / 2,
                                            form.PageListTop + r * row + form.PageRowHeight / 2);
  };
  ASSERT_GT(form.PageListBmp->Height(), 2 * row);
  EXPECT_TRUE(form.PageListDue);
  for (int i = 0; i < 12; ++i) EXPECT_FALSE(form.Doc.Page(i)->ListThumb) << "page " << i;
  // The list's first paint: the current page from the paper, a blank
  // paper in the other rows.
  std::vector<TColor> firstPaint;
  struct FirstPaintLook : QObject {
    std::function<void()> seen;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint && seen) QTimer::singleShot(0, [f = std::exchange(seen, {})] { f(); });
      return false;
    }
  } look;
  look.seen = [&] {
    if (form.ListThumbsDeferred) firstPaint = {middle(0), middle(1)};
  };
  QWidget* list = window->findChild<QWidget*>(QStringLiteral("PaperList"));
  ASSERT_NE(list, nullptr);
  list->installEventFilter(&look);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  for (int i = 0; i < 50 && form.ListThumbsDeferred; ++i) QTest::qWait(10);
  EXPECT_FALSE(form.ListThumbsDeferred);
  list->removeEventFilter(&look);
  EXPECT_EQ(firstPaint, (std::vector<TColor>{colours[0], platform::clWhite}));
  const int rows = form.PageListBmp->Height() / row;
  for (int r = 0; r < std::min(rows, 12); ++r) EXPECT_EQ(middle(r), colours[r % 3]) << "row " << r;
  // Scrolled to the end: every page there shows its own picture.
  form.PageListTop = -(12 - rows) * row;
  form.RefreshPageList();
  for (int r = 12 - rows; r < 12; ++r) EXPECT_EQ(middle(r), colours[r % 3]) << "page " << r;
}

TEST_F(MainWindowTest, NewPageShowsOnCanvasAndInCounts) {
  TForm1& form = window->Form();
  form.CurrentPage()->BackColor = RGB(0, 0, 255);
  form.RenderPage();
  EXPECT_EQ(CanvasPicture().pixelColor(300, 300), QColor(0, 0, 255));
  window->NewPageCommand();
  EXPECT_EQ(form.Doc.PageCount, 2);
  EXPECT_EQ(form.Doc.CurPage, 1);
  EXPECT_EQ(CanvasPicture().pixelColor(300, 300), QColor(255, 255, 255));
  EXPECT_EQ(form.Lab_Papers, platform::Utf8ToGbk("2页"));
}

TEST_F(MainWindowTest, SavedDocumentOpensAgainAndIsPainted) {
  TForm1& form = window->Form();
  TP* page = form.CurrentPage();
  TG* g = page->Current()->Group(page->Current()->AddGroup(0, 0));
  TU& u = testing_groups::AddRect(*g, 50, 50, 150, 150);
  u.BrushColor = u.PenColor = RGB(0, 160, 0);
  g->UpdateBox();
  QTemporaryDir dir;
  const AnsiString path =
      platform::FsToModelPath((dir.path() + "/a.hl").toUtf8().toStdString());
  form.Doc.DocFileName = path;
  ASSERT_TRUE(window->SaveCommand());
  EXPECT_EQ(form.RecentFiles[0], path);

  window.reset();
  window = std::make_unique<MainWindow>(ui, settings);
  TForm1& again = window->Form();
  EXPECT_EQ(CanvasPicture().pixelColor(100, 100), QColor(255, 255, 255));
  ASSERT_TRUE(again.Doc.OpenByExtension(path));
  again.RenderPage();
  EXPECT_EQ(CanvasPicture().pixelColor(100, 100), QColor(0, 160, 0));
}

// The title bar shows the document's own path as the platform writes it and
// an unsaved mark while the document is modified: after a change the event
// loop puts the mark up, a save takes it down.
TEST_F(MainWindowTest, TheTitleShowsThePathAndTheUnsavedMark) {
  window->SkipStartChoice();
  window->show();
  const auto shown_title = [&] {
    // The event loop waits once: the mark is brought up to date then.
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
    return window->windowHandle()->title();
  };
  EXPECT_EQ(shown_title(), QString::fromUtf8("智能趣画短片1.0.33"));
  window->NewPageCommand();
  EXPECT_EQ(shown_title(), QString::fromUtf8("智能趣画短片1.0.33*"));

  QTemporaryDir dir;
  const QString file = dir.path() + QStringLiteral("/[*]a.hl");
  window->Form().Doc.DocFileName = platform::QPathToModel(file);
  ASSERT_TRUE(window->SaveCommand());
  window->Form().UpdateCaption(window->Form().Doc.DocFileName);  // as an open names it
  EXPECT_EQ(shown_title(), QString::fromUtf8("智能趣画短片1.0.33[") + file + QStringLiteral("]"));
  window->Form().Doc.DocModified = true;
  EXPECT_TRUE(shown_title().endsWith(QStringLiteral("]*")));

  // A document of the data folder is named by its place on this disk.
  window->Form().UpdateCaption("C:\\hlxk\\b.hl");
  const QString title = shown_title();
  EXPECT_TRUE(title.contains(QString::fromStdString(platform::DataFolderFsPath()) + QStringLiteral("/b.hl")))
      << title.toStdString();
  EXPECT_FALSE(title.contains(QLatin1Char('\\')));
  EXPECT_FALSE(title.contains(QStringLiteral("C:")));
}

// The offscreen screen (800 x 600) is smaller than the window's default:
// it opens maximised within the available area; the place it closes at is
// kept in the settings file and taken by the next window.
TEST_F(MainWindowTest, OpensWithinASmallScreenAndRemembersItsPlace) {
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_LT(available.width(), kMainWindowDefaultSize.width());
  window->SkipStartChoice();
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  EXPECT_TRUE(window->isMaximized());
  EXPECT_TRUE(available.contains(window->frameGeometry())) << window->frameGeometry().width();

  window->setWindowState(Qt::WindowNoState);
  window->setGeometry(50, 40, 500, 400);
  QCoreApplication::processEvents();
  ASSERT_TRUE(window->close());
  EXPECT_EQ(settings.WindowGeometry, "50,40,500,400,0");
  window.reset();
  EndEditorSession(settings);

  TMainSettings next;
  StartEditorSession(next);
  EXPECT_EQ(next.WindowGeometry, "50,40,500,400,0");
  MainWindow again(ui, next);
  EXPECT_EQ(again.geometry(), QRect(50, 40, 500, 400));
  EXPECT_FALSE(again.isMaximized());
}

// Closing the main window ends the program: its other windows close with it,
// each with its own question; one that stays open keeps the main window.
TEST_F(MainWindowTest, ClosingItClosesTheProgramsOtherWindows) {
  class Editor : public QWidget {
   public:
    bool keepOpen = false;  // its program's save question answered Cancel

   protected:
    void closeEvent(QCloseEvent* event) override {
      if (keepOpen) event->ignore();
    }
  };
  window->SkipStartChoice();
  window->show();
  QWidget tool(nullptr, Qt::Tool);
  Editor editor;
  tool.show();
  editor.show();
  editor.keepOpen = true;
  EXPECT_FALSE(window->close());
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(editor.isVisible());

  editor.keepOpen = false;
  EXPECT_TRUE(window->close());
  EXPECT_FALSE(editor.isVisible());
  EXPECT_FALSE(tool.isVisible());
}

// The layer list shows one row per layer of the current page: after a
// click in the page list, after paging with the keys, and after a paste.
TEST_F(MainWindowTest, TheLayerListShowsTheCurrentPagesLayers) {
  TForm1& form = window->Form();
  window->SkipStartChoice();
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  form.AddPageAndShow();
  form.AddLayerAndShow();
  form.AddLayerAndShow();
  ASSERT_EQ(form.CurrentPage()->LayerCount, 3);
  const auto rows = [&] {
    // A row is drawn where its thumbnail's middle is not the list's fill.
    const QImage list = window->LayerListView()->grab().toImage();
    const QColor fill = platform::ColorToQColor(form.UiColour);
    int drawn = 0;
    for (int i = 0; i < 4; ++i) {
      const int y = i * (form.LayerThumbHeight + 6) + form.LayerListTop + form.LayerThumbHeight / 2;
      if (y < list.height() && list.pixelColor(form.LayerThumbLeft + form.LayerThumbWidth / 2, y) != fill)
        ++drawn;
    }
    return drawn;
  };
  QCoreApplication::processEvents();
  EXPECT_EQ(rows(), 3);
  QWidget* pages = window->findChild<QWidget*>(QStringLiteral("PaperList"));
  ASSERT_NE(pages, nullptr);
  const auto click_page = [&](int index) {
    QTest::mouseClick(pages, Qt::LeftButton, Qt::NoModifier,
                      QPoint(20, form.PageListTop + index * (form.PageRowHeight + 6) + 5));
    QCoreApplication::processEvents();
  };
  click_page(0);
  EXPECT_EQ(form.Doc.CurPage, 0);
  EXPECT_EQ(rows(), 1);
  click_page(1);
  EXPECT_EQ(rows(), 3);
  form.KeyTarget = 1;  // the page list's key Home, from a scrolled list
  form.PageListTop = -4;
  int home = 36;
  form.Edit1KeyDown(home, {});
  EXPECT_EQ(rows(), 1);
  click_page(1);
  EXPECT_EQ(rows(), 3);

  // A paste onto a page of one layer adds no row.
  click_page(0);
  TL& layer = *form.CurrentPage()->Current();
  TG& g = *layer.Group(layer.AddGroup(0, 0));
  testing_groups::AddRect(g, 10, 10, 60, 60);
  g.UpdateBox();
  g.SelectWhole();
  form.Clip_CopyClick();
  form.Clip_PasteClick();
  QCoreApplication::processEvents();
  EXPECT_EQ(form.CurrentPage()->LayerCount, 1);
  EXPECT_EQ(rows(), 1);
}

TEST_F(MainWindowTest, TheDecorationButtonPopsUpTheDecorationMenu) {
  auto* button = window->findChild<QToolButton*>(QStringLiteral("SpeedButton29"));
  ASSERT_NE(button, nullptr);
  button->click();
  auto* menu = window->findChild<QMenu*>(QStringLiteral("DZPopup"));
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isVisible());
  EXPECT_NE(menu->findChild<QAction*>(QStringLiteral("N63")), nullptr) << "its last stamp";
  menu->close();
}

// "打开文件夹" hands the document's folder to the desktop; a desktop that
// has no file manager gets the folder's place said in a message box.
TEST_F(MainWindowTest, OpenFolderWithoutAFileManagerSaysWhereTheFolderIs) {
  using namespace hlxk::literals;
  struct Desktop {
    std::vector<QUrl> asked;
    bool takesIt = true;
    Desktop() {
      SetDesktopOpener([this](const QUrl& url) {
        asked.push_back(url);
        return takesIt;
      });
    }
    ~Desktop() { SetDesktopOpener({}); }
  } desktop;
  fakes::FakeUiServices said;
  platform::SetUi(&said);
  TForm1& form = window->Form();
  const AnsiString docFolder = platform::FsToModelPath(folder.Fs().toStdString());
  form.Doc.DocFileName = platform::JoinPath(docFolder, "a.hl");

  form.N255Click();
  ASSERT_EQ(desktop.asked.size(), 1u);
  EXPECT_EQ(desktop.asked[0], QUrl::fromLocalFile(folder.Fs()));
  EXPECT_TRUE(said.messages.empty());

  desktop.takesIt = false;
  form.N255Click();
  EXPECT_EQ(desktop.asked.size(), 2u);
  ASSERT_EQ(said.messages.size(), 1u);
  EXPECT_EQ(said.messages[0].text,
            "没有可以打开文件夹的程序，文件夹在："_gbk + "\r\n" + platform::DisplayPath(docFolder));
  EXPECT_EQ(said.messages[0].caption, "提示"_gbk);
  EXPECT_EQ(said.messages[0].type, platform::kMsgOk);
  platform::SetUi(&ui);
}

TEST_F(MainWindowTest, ToolBarSitsCentredAboveTheCanvas) {
  window->SkipStartChoice();  // no start pad over the window
  window->resize(1300, 850);
  window->show();
  QCoreApplication::processEvents();
  auto* band = window->findChild<QWidget*>(QStringLiteral("Panel1"));
  auto* bar = window->findChild<QToolBar*>(QStringLiteral("Pn1"));
  ASSERT_NE(band, nullptr);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->parentWidget(), band);
  EXPECT_EQ(bar->x(), std::max(0, (band->width() - bar->width()) / 2));
  window->resize(1100, 850);
  QCoreApplication::processEvents();
  EXPECT_EQ(bar->x(), std::max(0, (band->width() - bar->width()) / 2));
  // The band lies above the scroll box of the canvas.
  auto* scroll = window->findChild<QWidget*>(QStringLiteral("ScrollBox1"));
  ASSERT_NE(scroll, nullptr);
  EXPECT_LE(band->mapTo(window.get(), QPoint(0, band->height())).y(),
            scroll->mapTo(window.get(), QPoint(0, 0)).y());
}

TEST_F(MainWindowTest, LayerAloneMenuItemAndToolButtonAreOneSwitch) {
  QAction* item = nullptr;
  for (QAction* a : hlxk::platform::FindMenuActions(*window))
    if (a->text() == QString::fromUtf8("只显示当前编辑图层(&L)") && a->isCheckable()) item = a;
  auto* button = window->findChild<QToolButton*>(QStringLiteral("SB_Layer"));
  ASSERT_NE(item, nullptr);
  ASSERT_NE(button, nullptr);
  item->trigger();
  EXPECT_TRUE(window->Form().N_Layer);
  EXPECT_TRUE(button->isChecked());
  EXPECT_EQ(button->toolTip(), QString::fromUtf8("图层合并显示"));
  button->click();
  EXPECT_FALSE(window->Form().N_Layer);
  item->trigger();
  EXPECT_TRUE(window->Form().N_Layer) << "the menu item follows the switch, not its own check";
}

}  // namespace
}  // namespace hlxk
