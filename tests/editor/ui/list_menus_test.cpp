// The page list's and the layer list's context menus in the main window:
// the right button pops them up, their items act on the document, the layer
// items show the current layer's flags, and the tracing popup takes the
// layer list's right button while a tracing folder is known.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>

#include "document/layer.h"
#include "document/page.h"
#include "editor/ui/main_window_fixture.h"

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
    // The badge on the first row's thumbnail.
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

}  // namespace
}  // namespace hlxk
