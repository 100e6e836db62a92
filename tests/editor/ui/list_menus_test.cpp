// The page list's and the layer list's context menus in the main window:
// the right button pops them up, their items act on the document, the layer
// items show the current layer's flags, and the tracing popup takes the
// layer list's right button while a tracing folder is known; the list buttons
// and dialogs, and the small handlers beside the lists.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <string>

#include "document/layer.h"
#include "document/page.h"
#include "editor/ui/list_command_dialogs.h"
#include "editor/ui/main_window_fixture.h"
#include "editor/ui/paper_widget.h"
#include "foundation/ui/yes_no_popup.h"
#include "support/modal_answers.h"

namespace hlxk {
namespace {

class ListMenusTest : public testing_support::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    window->SkipStartChoice();
    window->show();
    QApplication::processEvents();
  }
  QMenu* Menu(const char* name) { return window->findChild<QMenu*>(QString::fromLatin1(name)); }
  QAction* Item(QMenu* menu, const char* name) { return menu->findChild<QAction*>(QString::fromLatin1(name)); }
  void RightClick(const char* list) {
    QWidget* w = window->findChild<QWidget*>(QString::fromLatin1(list));
    Q_EMIT w->customContextMenuRequested(QPoint(5, 5));
  }
};

TEST_F(ListMenusTest, ThePageListMenuCopiesThePage) {
  QMenu* pages = Menu("PagePopup");
  ASSERT_NE(pages, nullptr);
  RightClick("PaperList");
  EXPECT_TRUE(pages->isVisible());
  pages->hide();
  Item(pages, "A5")->trigger();
  EXPECT_EQ(window->Form().Doc.PageCount, 2);
  EXPECT_EQ(window->Form().Doc.CurPage, 1) << "the copy is current";
}

// The suit item shows only on suit documents, named for the page's style.
TEST_F(ListMenusTest, TheSuitItemFollowsThePagesSuitStyle) {
  QMenu* pages = Menu("PagePopup");
  QAction* suit = Item(pages, "I_suit_As");
  TForm1& f = window->Form();
  const auto shown = [&] {
    RightClick("PaperList");
    pages->hide();
    return suit->isVisible() ? suit->text() : QString();
  };
  EXPECT_EQ(shown(), QString()) << "no page has a suit style";
  Item(pages, "A5")->trigger();  // a second page, current
  ASSERT_EQ(f.Doc.PageCount, 2);
  struct Case { const char* style; const char* caption; };
  for (const Case& c : {Case{"10", "作为裤头(&I)"}, Case{"30", "作为裙子(&I)"}, Case{"100", "作为短衣(&I)"},
                        Case{"0", "作为长衣(&I)"}, Case{"18", "作为左脚(&I)"}, Case{"14", "作为右脚(&I)"},
                        Case{"250", "作为裙子(&I)"}, Case{"1000", ""}}) {
    f.CurrentPage()->suitStyle = c.style;
    EXPECT_EQ(shown(), QString::fromUtf8(c.caption)) << c.style;
  }
  f.CurrentPage()->suitStyle = "10";
  f.Doc.CurPage = 0;  // no style here, a suit page elsewhere
  EXPECT_EQ(shown(), QString::fromUtf8("作为裙子(&I)"));
}

TEST_F(ListMenusTest, TheLayerListMenuShowsAndTogglesTheLayerFlags) {
  QMenu* layers = Menu("LayerPopup");
  ASSERT_NE(layers, nullptr);
  RightClick("LayerList");
  EXPECT_TRUE(layers->isVisible());
  QAction* hide = Item(layers, "N_Layer_Hide");
  EXPECT_FALSE(hide->isChecked());
  layers->hide();
  hide->trigger();
  TL* layer = window->Form().CurrentPage()->Current();
  EXPECT_TRUE(layer->bl_hide);
  RightClick("LayerList");
  EXPECT_TRUE(hide->isChecked()) << "ticked by the layer's flag";
  layers->hide();

  window->Form().TracingFolder = "C:\\frames";
  RightClick("LayerList");
  EXPECT_FALSE(layers->isVisible()) << "the tracing popup opens instead";
  window->Form().TracingFolder.clear();
}

// The popups grey the items that need a page before or after, held pages,
// a held layer, a voice point to go to, or shapes on the layer; taking a
// layer or a voice says where to put it down.
TEST_F(ListMenusTest, ThePopupsGreyWhatCannotActAndTakingSaysWhereToPutDown) {
  using namespace hlxk::literals;
  TForm1& form = window->Form();
  QMenu* pages = Menu("PagePopup");
  QMenu* layers = Menu("LayerPopup");
  QMenu* paper = window->Paper()->PopupMenu1();
  const auto offered = [](QMenu* menu, QAction* item) {
    Q_EMIT menu->aboutToShow();
    const bool enabled = item->isEnabled();
    Q_EMIT menu->aboutToHide();
    EXPECT_TRUE(item->isEnabled()) << "enabled again when the menu closes";
    return enabled;
  };
  const auto page = [&](const char* name) { return offered(pages, Item(pages, name)); };
  // One empty page: nothing before or after it, nothing held.
  for (const char* name : {"N1", "NE1", "N76", "B5", "NP1", "N11", "A4", "U2", "Z3", "N141", "N28", "N116", "J3"})
    EXPECT_FALSE(page(name)) << name;
  EXPECT_TRUE(page("A5"));
  EXPECT_FALSE(offered(layers, Item(layers, "N_PutLayer")));
  EXPECT_FALSE(offered(paper, Item(paper, "M_SelectAll")));
  EXPECT_FALSE(offered(paper, Item(paper, "M_MergeAll")));
  EXPECT_FALSE(offered(paper, Item(paper, "N_Lock_no")));

  // Three pages, the middle one current, a shape on the first and a voice
  // on the last.
  form.AppendNewPage();
  form.AppendNewPage();
  form.ShowPage(0);
  form.AddElement(100, 100, 40, 40, 2, {}, {}, false, false);
  TP& last = *form.Doc.Page(2);
  last.ParseRawText();
  last.voice_txt = "你好"_gbk;
  form.ShowPage(1);
  EXPECT_TRUE(page("N1")) << "the page before has shapes in this layer";
  EXPECT_FALSE(page("NE1")) << "the page after has none";
  for (const char* name : {"N76", "B5", "NP1", "U2", "N141", "N116"}) EXPECT_TRUE(page(name)) << name;
  EXPECT_FALSE(page("J3")) << "no voice before";
  Item(pages, "N116")->trigger();
  EXPECT_EQ(form.Doc.CurPage, 2);
  EXPECT_TRUE(page("J3") == false && page("N116") == false) << "no other voice point";
  // Taking the voice says where to put it.
  Item(pages, "N29")->trigger();
  EXPECT_EQ(form.HeldSoundPage, 2);
  EXPECT_EQ(form.Messages.PnFloat.caption, "声音已提取，到要放下的页选【----放下声音】。"_gbk);
  form.HeldPagesText = form.Doc.Page(0)->GetText(false);
  EXPECT_TRUE(page("N28"));

  form.ShowPage(0);
  EXPECT_TRUE(offered(paper, Item(paper, "M_SelectAll")));
  EXPECT_TRUE(offered(paper, Item(paper, "M_MergeAll")));
  Item(layers, "N_GetLayer")->trigger();
  EXPECT_EQ(form.Messages.PnFloat.caption, "图层已提取，右击图层选【放下图层】放下。"_gbk);
  EXPECT_TRUE(offered(layers, Item(layers, "N_PutLayer")));
  EXPECT_TRUE(offered(layers, Item(layers, "N_PutLayerB")));
}

// 图层 → 描摹图层 switches the current layer's tracing flag both ways, says
// which in the footer, marks the layer's row in the list while it lasts,
// and the flag goes into the saved document.
TEST_F(ListMenusTest, TheTracingLayerCommandTogglesSaysWhichAndMarksTheRow) {
  using namespace hlxk::literals;
  TForm1& form = window->Form();
  QMenu* layer_menu = Menu("LayerMenu");
  ASSERT_NE(layer_menu, nullptr);
  QAction* tracing = Item(layer_menu, "N_TraceLayer");
  ASSERT_NE(tracing, nullptr);
  const auto marked = [&] {
    // The badge on the first row's thumbnail, in the picture the list
    // paints (the window is not shown: the list is drawn as it would paint).
    form.DrawDueList(false);
    const QImage& list = form.LayerListBmp->Image();
    const int top = form.LayerListTop, left = form.LayerThumbLeft;
    int n = 0;
    for (int y = top; y < top + form.LayerThumbHeight && y < list.height(); ++y)
      for (int x = left; x < left + form.LayerThumbWidth && x < list.width(); ++x)
        if ((list.pixel(x, y) & 0xFFFFFF) == 0x14328C) ++n;
    return n;
  };
  EXPECT_EQ(marked(), 0);

  tracing->trigger();
  TL* layer = form.CurrentPage()->Current();
  EXPECT_TRUE(layer->bl_backbmp);
  EXPECT_TRUE(form.Doc.DocModified);
  EXPECT_EQ(form.Messages.PnFootHint.caption.rfind("已设为描摹图层"_gbk, 0), 0u);
  EXPECT_GT(marked(), 50);
  Q_EMIT layer_menu->aboutToShow();
  EXPECT_TRUE(tracing->isChecked());

  const AnsiString path = form.ExeDir + "\\traced.hl";
  ASSERT_TRUE(form.Doc.SaveDocument(path, true));
  ASSERT_TRUE(form.Doc.OpenDocument(path, true));
  form.RefreshLayerList();
  EXPECT_TRUE(form.CurrentPage()->Current()->bl_backbmp) << "kept in the file";
  EXPECT_GT(marked(), 50);

  tracing->trigger();
  EXPECT_FALSE(form.CurrentPage()->Current()->bl_backbmp);
  EXPECT_EQ(form.Messages.PnFootHint.caption.rfind("已取消描摹图层"_gbk, 0), 0u);
  EXPECT_EQ(marked(), 0);
  Q_EMIT layer_menu->aboutToShow();
  EXPECT_FALSE(tracing->isChecked());
}

// The buttons under the page list add and delete pages (after the yes/no
// popup over the pointer), and the Pages menu's 页面重排 puts them in the
// order typed into its list.
class ListCommandsWindowTest : public ListMenusTest {
 protected:
  void Click(const char* button) {
    auto* b = window->findChild<QToolButton*>(QString::fromLatin1(button));
    ASSERT_NE(b, nullptr) << button;
    b->click();
  }
  // Answers the next yes/no popup as soon as it shows.
  void AnswerYesNo(int answer) {
    auto* timer = new QTimer(window.get());
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* popup = qobject_cast<Tdlg_yesno*>(w); popup != nullptr && popup->isVisible()) {
          popup->done(answer);
          timer->deleteLater();
        }
    });
    timer->start(10);
  }
  std::string Names() {
    std::string names;
    for (int i = 0; i < window->Form().Doc.PageCount; ++i) {
      TP& page = *window->Form().Doc.Page(i);
      page.ParseRawText();
      names += page.Layer(0)->LName;
    }
    return names;
  }
};

TEST_F(ListCommandsWindowTest, PageButtonsAndThePageOrderDialog) {
  TForm1& form = window->Form();
  Click("SpeedButton2");
  Click("SpeedButton2");
  ASSERT_EQ(form.Doc.PageCount, 3);
  for (int i = 0; i < 3; ++i) {
    form.Doc.Page(i)->ParseRawText();
    form.Doc.Page(i)->Layer(0)->LName = std::string(1, static_cast<char>('a' + i));
  }
  AnswerYesNo(2);
  Click("SB_Del");
  EXPECT_EQ(form.Doc.PageCount, 3) << "answered no";
  AnswerYesNo(1);
  Click("SB_Del");
  EXPECT_EQ(Names(), "ab");
  Click("SpeedButton18");
  EXPECT_EQ(Names(), "ba");

  QMenu* pages = nullptr;
  for (QMenu* m : window->findChildren<QMenu*>())
    if (m->title() == QString::fromUtf8("页面(&P)")) pages = m;
  ASSERT_NE(pages, nullptr);
  QAction* reorder = Item(pages, "P2");
  ASSERT_NE(reorder, nullptr);
  testing_support::ModalAnswers answers({[](QWidget* w) {
    auto* dialog = qobject_cast<Tdlg_page_layout*>(w);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("页面重排"));
    EXPECT_EQ(dialog->Lines(), (std::vector<AnsiString>{"1", "2"})) << "the list starts in page order";
    dialog->ListBox1->setCurrentRow(0);
    dialog->MoveSelected(-1);
    EXPECT_EQ(dialog->ListBox1->currentRow(), 0) << "the first row cannot go up";
    dialog->MoveSelected(1);
    EXPECT_EQ(dialog->Lines(), (std::vector<AnsiString>{"2", "1"}));
    EXPECT_EQ(dialog->ListBox1->currentRow(), 1) << "the selection goes with the row";
    dialog->MoveSelected(1);
    EXPECT_EQ(dialog->ListBox1->currentRow(), 1) << "the last row cannot go down";
    dialog->ReverseAll();
    dialog->ReverseAll();
    dialog->accept();
  }});
  reorder->trigger();
  EXPECT_EQ(Names(), "ab");
}

// The uniform shift and zoom dialogs are one pair, kept from their first
// use: the Pages menu's commands and the material commands on one name
// ask the same dialog, which shows their caption and keeps what was typed.
TEST_F(ListCommandsWindowTest, TheUniformDialogsAreKeptAndSharedByPagesAndMaterials) {
  using namespace hlxk::literals;
  TForm1& form = window->Form();
  QDialog* shift = nullptr;
  {
    testing_support::ModalAnswers answers({[&shift](QWidget* w) {
      auto* dialog = qobject_cast<Tdlg_xy*>(w);
      ASSERT_NE(dialog, nullptr);
      shift = dialog;
      EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("页-统一移位"));
      EXPECT_FALSE(dialog->RG->isVisibleTo(dialog));
      EXPECT_EQ(dialog->Ed_X->text(), QStringLiteral("0")) << "preset with the measured distance";
      dialog->Ed_X->setText(QStringLiteral("3"));
      // Enter in Ed_X goes on to Ed_Y; Enter there confirms.
      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QApplication::sendEvent(dialog->Ed_X, &enter);
      EXPECT_TRUE(dialog->isVisible());
      QKeyEvent again(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QApplication::sendEvent(dialog->Ed_Y, &again);
      EXPECT_FALSE(dialog->isVisible());
    }});
    form.Doc.DocModified = false;
    form.D6Click();
    EXPECT_EQ(answers.answered, 1);
    EXPECT_TRUE(form.Doc.DocModified) << "confirmed";
  }
  form.SelectionState.LastGroupName = "CAT";
  form.SkeletonPanelVisible = true;
  {
    testing_support::ModalAnswers answers({[shift](QWidget* w) {
      auto* dialog = qobject_cast<Tdlg_xy*>(w);
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog, shift) << "the same dialog";
      EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("CAT-统一移位"));
      EXPECT_TRUE(dialog->RG->isVisibleTo(dialog));
      EXPECT_TRUE(dialog->RB_Body->isChecked()) << "全身 at first";
      dialog->reject();
    }});
    form.E9Click();
    EXPECT_EQ(answers.answered, 1);
  }
  {
    testing_support::ModalAnswers answers({[](QWidget* w) {
      auto* dialog = qobject_cast<Tdlg_zoom*>(w);
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("统一缩放CAT"));
      EXPECT_TRUE(dialog->RG->isVisibleTo(dialog));
      EXPECT_EQ(dialog->Ed->text(), QStringLiteral("1.1"));
      dialog->findChild<QToolButton*>(QStringLiteral("SpeedButton5"))->click();
      dialog->CB_Fat->setChecked(true);
      dialog->reject();
    }});
    form.F9Click();
    EXPECT_EQ(answers.answered, 1);
  }
  form.SkeletonPanelVisible = false;
  {
    testing_support::ModalAnswers answers({[](QWidget* w) {
      auto* dialog = qobject_cast<Tdlg_zoom*>(w);
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("统一缩放"));
      EXPECT_FALSE(dialog->RG->isVisibleTo(dialog));
      EXPECT_EQ(dialog->Ed->text(), QStringLiteral("2")) << "what the preset 2.0 wrote, kept";
      EXPECT_TRUE(dialog->CB_Fat->isChecked());
      dialog->reject();
    }});
    form.Z1Click();
    EXPECT_EQ(answers.answered, 1);
  }
  EXPECT_EQ(window->findChildren<Tdlg_xy*>().size(), 1);
  EXPECT_EQ(window->findChildren<Tdlg_zoom*>().size(), 1);
}

// Small handlers of the main window beside the lists: the colour dialog
// behind "更多颜色..", and Tab, which never moves the focus between the
// window's controls.
using WindowSmallHandlersTest = ListMenusTest;

TEST_F(WindowSmallHandlersTest, TheColourDialogGivesTheCurrentColour) {
  auto* more = window->findChild<QToolButton*>(QStringLiteral("SpeedButton32"));
  ASSERT_NE(more, nullptr);
  const int before = window->Form().CurColour;
  {
    testing_support::ModalAnswers answers({[](QWidget* w) {
      auto* dialog = qobject_cast<QColorDialog*>(w);
      ASSERT_NE(dialog, nullptr);
      dialog->reject();
    }});
    more->click();
  }
  EXPECT_EQ(window->Form().CurColour, before) << "cancelled";
  testing_support::ModalAnswers answers({[](QWidget* w) {
    auto* dialog = qobject_cast<QColorDialog*>(w);
    ASSERT_NE(dialog, nullptr);
    dialog->setCurrentColor(QColor(10, 20, 30));
    dialog->accept();
  }});
  more->click();
  EXPECT_EQ(window->Form().CurColour, platform::RGB(10, 20, 30));
}

TEST_F(WindowSmallHandlersTest, TabLeavesTheFocusWhereItIs) {
  // The coordinate boxes Ed_X … Ed_H pass Tab round among themselves.
  QWidget* box = nullptr;
  for (QWidget* w : window->findChildren<QWidget*>())
    if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus) && !w->objectName().startsWith(QLatin1String("Ed_")))
      box = w;
  ASSERT_NE(box, nullptr);
  window->activateWindow();
  box->setFocus();
  QApplication::processEvents();
  QWidget* focused = QApplication::focusWidget();
  ASSERT_NE(focused, nullptr);
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  QApplication::sendEvent(focused, &tab);
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), focused)
      << focused->objectName().toStdString() << " -> "
      << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none")
      << " " << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "");
}

}  // namespace
}  // namespace hlxk
