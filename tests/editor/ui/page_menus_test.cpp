// The window's menus of the computer, the start-up cover, the colour
// scheme and the background (offscreen): every entry is there and runs its
// command; the form's timers drive platform timers.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>

#include "document/page.h"
#include "editor/program_entry.h"
#include "editor/scoped_data_folder.h"
#include "editor/settings_file.h"
#include "editor/ui/main_window.h"
#include "foundation/ui/qt_ui_services.h"
#include "platform/qt_text.h"
#include "support/fake_ui_services.h"
#include "platform/ui/menu_items_maker.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Each test drives a real MainWindow, built afresh over a scoped data folder with a fake UI in
// use, and reads the outcome from the form behind it. Entries are looked up by their shown text,
// ampersand included, and triggered as a click would do. Menus are not opened on screen: a test
// emits aboutToShow or aboutToHide by hand, so whatever a menu refreshes on opening has to be
// asked for before ticks or enabled states are read.
class PageMenusUiTest : public ::testing::Test {
 protected:
  // A fatal failure here makes gtest skip the test's body, so no test goes on with a null window.
  // The session is started on the settings before the window receives them.
  void SetUp() override {
    ASSERT_TRUE(folder.Valid());
    StartEditorSession(settings);
    window = std::make_unique<MainWindow>(qt, settings);
    QApplication::processEvents();  // the entries added once the window is made
  }
  // The action with this text below the menu (searched depth first).
  static QAction* Find(QMenu* menu, const AnsiString& text) {
    // Ends the recursion, since a plain action has no menu; it also lets a null result of Bar pass
    // through as "not found".
    if (menu == nullptr) return nullptr;
    // Runs before the actions are listed, and again for each submenu through the recursion, so
    // entries made on demand are found too.
    platform::MakeMenuItems(*menu);
    for (QAction* a : menu->actions()) {
      // An action's own text is tested before its submenu, so a submenu's title yields the action
      // that carries the menu.
      if (a->text() == Q(text)) return a;
      if (QAction* inner = Find(a->menu(), text)) return inner;
    }
    return nullptr;
  }
  // Looks at the bar's top level only; null means either no such title or a title without a menu.
  QMenu* Bar(const AnsiString& title) const {
    for (QAction* a : window->menuBar()->actions())
      if (a->text() == Q(title)) return a->menu();
    return nullptr;
  }

  // Members are destroyed in reverse order, so the window goes first, while the settings, the
  // services and the data folder it was built over still exist.
  testing_support::ScopedDataFolder folder;
  platform::QtUiServices qt;
  fakes::FakeUiServices ui;
  fakes::ScopedUi use{ui};
  TMainSettings settings;
  std::unique_ptr<MainWindow> window;
};

TEST_F(PageMenusUiTest, EveryEntryIsInItsMenu) {
  const std::pair<const char*, std::vector<const char*>> menus[] = {
      {"文件(&F)", {"导入图片(&W)", "背景(&B)", "背景音(&V)", "文字(&T)", "清除背景音(&D)", "清除背景(&C)",
                    "清除文字(&E)", "启动开机动画(&S)", "打开开机封面(&L)"}},
      {"工具(&T)", {"清空垃圾(&F)", "打开控制面板"}},
      {"查看(&V)", {"屏幕分辨率调整到最合适(&R)", "取消边线优化(提高速度&X)", "显示速度测试(&S)", "清除定位线(&D)"}},
      {"编辑(&E)", {"作为图片复制", "图片透明(&R)", "图片另存为(&G)"}},
      {"我的(&A)", {"淡绿(&C)", "淡蓝(&B)", "淡灰(&A)", "淡黄(&D)", "淡紫(&E)"}},
  };
  int edit_menus = 0;
  // Adds 1 for each exact match; with a second menu of this title the entries could be split, and
  // Bar would see only the first.
  for (QAction* a : window->menuBar()->actions()) edit_menus += a->text() == Q("编辑(&E)"_gbk);
  EXPECT_EQ(edit_menus, 1);
  for (const auto& [menu, items] : menus) {
    SCOPED_TRACE(menu);
    QMenu* m = Bar(platform::Utf8ToGbk(menu));
    ASSERT_NE(m, nullptr);
    for (const char* item : items) EXPECT_NE(Find(m, platform::Utf8ToGbk(item)), nullptr) << item;
  }
  // This popup is fetched by its object name because Bar searches the menu bar alone.
  auto* popup = window->findChild<QMenu*>(QStringLiteral("BKPopup"));
  ASSERT_NE(popup, nullptr);
  for (const char* item : {"文件背景(&F)", "图片背景(&P)", "清除背景(&X)", "背景逐渐调亮或调暗(&U)", "中心圆光(&B)",
                           "下部发暗(&I)", "天地分界(&A)", "背景另存为(&S)", "图层作为背景(&T)", "快闪(&A)"})
    EXPECT_NE(Find(popup, platform::Utf8ToGbk(item)), nullptr) << item;
  // The built-in backgrounds join when it first opens.
  Q_EMIT popup->aboutToShow();
  // Shown as they are named: no stray "_" of an underlined space.
  QAction* cloud = Find(popup, "蓝天白云"_gbk);
  ASSERT_NE(cloud, nullptr);
  cloud->trigger();
  EXPECT_EQ(window->Form().CurrentPage()->Bk_data, "aa_bk_cloud1");
}

TEST_F(PageMenusUiTest, TheFlashModeInUseIsTickedAndClearingNeedsABackground) {
  auto* popup = window->findChild<QMenu*>(QStringLiteral("BKPopup"));
  ASSERT_NE(popup, nullptr);
  QMenu* flash = Find(popup, "闪电(&V)"_gbk)->menu();
  ASSERT_NE(flash, nullptr);
  // Listed in mode order, so an entry's index is the FlashMode value it stands for.
  const AnsiString modes[] = {"不闪(&D)"_gbk, "慢闪(&C)"_gbk, "中闪(&B)"_gbk, "快闪(&A)"_gbk};
  TForm1& f = window->Form();
  // Going 2, 0, 3 checks that the earlier tick is removed each time; it ends on 3, so triggering
  // entry 1 below is a real change.
  for (int mode : {2, 0, 3}) {
    f.FlashMode = mode;
    Q_EMIT flash->aboutToShow();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Find(flash, modes[i])->isChecked(), i == mode) << mode << " " << i;
  }
  Find(flash, modes[1])->trigger();
  EXPECT_EQ(f.FlashMode, 1);
  EXPECT_TRUE(f.Doc.DocModified);

  QAction* clear = Find(popup, "清除背景(&X)"_gbk);
  Q_EMIT popup->aboutToShow();
  EXPECT_FALSE(clear->isEnabled()) << "a white page has nothing to clear";
  // The entry is disabled only while the popup is up; hiding enables it again although the page is
  // still white.
  Q_EMIT popup->aboutToHide();
  EXPECT_TRUE(clear->isEnabled());
  // A background colour other than white is enough to count as something to clear; clearing sets
  // it back to white.
  f.CurrentPage()->BackColor = platform::RGB(0, 0, 80);
  Q_EMIT popup->aboutToShow();
  EXPECT_TRUE(clear->isEnabled());
  clear->trigger();
  EXPECT_EQ(f.CurrentPage()->BackColor, platform::RGB(255, 255, 255));
}

TEST_F(PageMenusUiTest, TheSchemeItemIsCheckedAndTheTimersFollowTheForm) {
  QMenu* mine = Bar("我的(&A)"_gbk);
  Find(mine, "淡黄(&D)"_gbk)->trigger();
  EXPECT_EQ(window->Form().MainColor, "3");
  auto* schemes = window->findChild<QMenu*>(QStringLiteral("N_Bk_Color"));
  ASSERT_NE(schemes, nullptr);
  Q_EMIT schemes->aboutToShow();
  EXPECT_TRUE(Find(schemes, "淡黄(&D)"_gbk)->isChecked());
  EXPECT_FALSE(Find(schemes, "淡绿(&C)"_gbk)->isChecked());

  auto* hint = window->findChild<QTimer*>(QStringLiteral("Timer_Hint"));
  ASSERT_NE(hint, nullptr);
  EXPECT_FALSE(hint->isActive());
  window->Form().CellHint.Start(1);
  // No event loop runs between the two lines, so the form's timer must switch the QTimer within
  // the call itself, and likewise when it is disabled below.
  EXPECT_TRUE(hint->isActive());
  EXPECT_EQ(hint->interval(), 300);
  window->Form().CellHint.Timer.SetEnabled(false);
  EXPECT_FALSE(hint->isActive());
}

TEST_F(PageMenusUiTest, TheMixerLabelsOpenTheRgbInput) {
  EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("LabRed")), nullptr) << "the mixer is made when first shown";
  auto* mix = window->findChild<QToolButton*>(QStringLiteral("SpeedButton3"));
  ASSERT_NE(mix, nullptr);
  mix->click();
  auto* label = window->findChild<QLabel*>(QStringLiteral("LabRed"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->toolTip(), Q("输入RGB"_gbk));
  // Starts from black, so the colour checked at the end can only come from the input.
  window->Form().Mixer.MixColour = 0;
  // Queued before the press, because sendEvent returns only after the input has been answered; the
  // lambda runs from the event loop inside that call.
  QTimer::singleShot(0, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QStringLiteral("PnRGB") && w->isVisible()) {
        // Fills every field before Return is sent: red gets 300, which ends up as 255, and the
        // others get 7, giving RGB(255, 7, 7).
        for (auto* edit : w->findChildren<QLineEdit*>())
          edit->setText(edit->objectName() == QStringLiteral("Ed_R") ? QStringLiteral("300")
                                                                     : QStringLiteral("7"));
        auto* r = w->findChild<QLineEdit*>(QStringLiteral("Ed_B"));
        Q_EMIT r->returnPressed();
      }
  });
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(label, &press);
  EXPECT_EQ(window->Form().Mixer.MixColour, platform::RGB(255, 7, 7));
}

}  // namespace
}  // namespace hlxk
