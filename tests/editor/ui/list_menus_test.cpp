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

}  // namespace
}  // namespace hlxk
