// The media menu's "文件夹压缩与解压(&J)" opens the folder package window in
// its folder package mode, without a modal loop, and the same window
// every time.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>

#include "app/tutorials/tutorial_window_fixture.h"
#include "media/ui/media_window_services.h"
#include "platform/qt_text.h"
#include "tutorials/ui/folder_zip_window.h"
#include "tutorials/ui/tutorial_window_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Opens the folder package window through the real main window and its media menu. The fixture
// puts the media window services in place before ShowWithTutorials, and the test then triggers the
// menu's last item and looks for the window among the main window's children. TearDown releases
// the tutorial services first, then the media services, and the base fixture comes last.
class FolderZipMainWindowTest : public testing_support::TutorialWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    TForm1& form = window->Form();
    media = InstallMediaWindowServices({form, form, form, form, form, form, form}, window.get());
    ShowWithTutorials();
  }
  void TearDown() override {
    services.reset();
    UninstallMediaWindowServices();
    media.reset();
    TutorialWindowFixture::TearDown();
  }
  std::unique_ptr<TMediaWindowServices> media;
};

TEST_F(FolderZipMainWindowTest, TheMediaMenuOpensTheWindowModeless) {
  auto* menu = window->findChild<QMenu*>(QStringLiteral("MediaMenu"));
  ASSERT_NE(menu, nullptr);
  // QList::last() needs a non-empty list, so an empty menu gives null here and fails at the
  // assertion instead.
  QAction* item = menu->actions().isEmpty() ? nullptr : menu->actions().last();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), Q("文件夹压缩与解压(&J)"_gbk));
  item->trigger();
  auto* zip = window->findChild<Tdlg_folder_zip*>();
  ASSERT_NE(zip, nullptr);
  EXPECT_TRUE(zip->isVisible());
  EXPECT_FALSE(zip->isModal());
  EXPECT_EQ(zip->windowTitle(), Q("文件夹压缩与解压"_gbk));
  EXPECT_FALSE(zip->PnB->isVisible()) << "the folder package mode has no bottom panel";
  // Hidden first, so the second trigger has to deal with a window that exists but does not show; a
  // second instance would make the count 2.
  zip->hide();
  item->trigger();
  EXPECT_EQ(window->findChildren<Tdlg_folder_zip*>().size(), 1) << "made once and kept";
}

}  // namespace
}  // namespace hlxk
