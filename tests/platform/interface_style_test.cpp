// Menus in the interface face: every item keeps its whole text.  The tool
// bars' extension buttons draw the base style's arrows.
#include "platform/ui/interface_style.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QPixmap>
#include <QStyleFactory>
#include <QToolBar>
#include <QToolButton>
#include <memory>

#include "support/window_look.h"

namespace hlxk::platform {
namespace {

// The tools menu as the main window has it, plain text items only.
void FillTools(QMenu& menu) {
  for (const char* item : {"清空垃圾(&F)", "打开控制面板", "查看内存使用情况(&L)", "图片纹理剪切(&W)"})
    menu.addAction(QString::fromUtf8(item));
}

// Items of the other kinds the program's menus hold: with a shortcut, an
// icon, a check mark, a submenu, and the widest one last.
void FillMixed(QMenu& menu, QMenu& sub) {
  menu.addAction(QString::fromUtf8("打开控制面板"), QKeySequence(Qt::CTRL | Qt::Key_P));
  QPixmap picture(16, 16);
  picture.fill(Qt::red);
  menu.addAction(QIcon(picture), QString::fromUtf8("图片纹理剪切(&W)"));
  menu.addAction(QString::fromUtf8("描摹图层"))->setCheckable(true);
  sub.setTitle(QString::fromUtf8("首动作只做定位"));
  sub.addAction(QString::fromUtf8("比例:1.5"));
  menu.addMenu(&sub);
  menu.addAction(QString::fromUtf8("查看内存使用情况和其他的信息(&L)"));
}

TEST(InterfaceStyle, MenusAreWideEnoughForTheirWidestItem) {
  testing_support::ScopedInterfaceLook look;
  for (int pointSize : {9, 11, 14, 18}) {
    SCOPED_TRACE(pointSize);
    QFont font = InterfaceFont();
    font.setPointSize(pointSize);
    QMenu tools, mixed, sub;
    for (QMenu* m : {&tools, &mixed, &sub}) m->setFont(font);
    FillTools(tools);
    FillMixed(mixed, sub);
    EXPECT_EQ(testing_support::ElidedMenuItems(&tools), QStringList());
    EXPECT_EQ(testing_support::ElidedMenuItems(&mixed), QStringList());
  }
}

// The fault the style mends, as Qt's own style shows it: the widest item of
// a menu in the interface face is cut in the middle.
TEST(InterfaceStyle, FusionAloneCutsTheWidestItem) {
  testing_support::ScopedInterfaceLook look;
  // A widget does not own the style it is given: it outlives the menu.
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  QMenu tools;
  tools.setStyle(fusion.get());
  FillTools(tools);
  EXPECT_EQ(testing_support::ElidedMenuItems(&tools), QStringList{QString::fromUtf8("查看内存使用情况(L)")});
}

TEST(InterfaceStyle, ToolBarExtensionButtonsDrawTheBaseStylesArrows) {
  testing_support::ScopedInterfaceLook look;
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  for (const auto which : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
    SCOPED_TRACE(which);
    const QIcon ours = QApplication::style()->standardIcon(which);
    const QIcon base = fusion->standardIcon(which);
    ASSERT_FALSE(base.isNull());
    EXPECT_FALSE(ours.isNull());
    for (const QSize size : {QSize(8, 8), QSize(16, 16), QSize(32, 32)}) {
      EXPECT_EQ(ours.actualSize(size), base.actualSize(size));
      EXPECT_EQ(ours.pixmap(size).toImage(), base.pixmap(size).toImage());
      EXPECT_EQ(ours.pixmap(size, QIcon::Disabled).toImage(), base.pixmap(size, QIcon::Disabled).toImage());
    }
  }
  // An overflowing bar shows its extension button with the arrow.
  QToolBar bar;
  for (int i = 0; i < 20; ++i) bar.addAction(QStringLiteral("tool %1").arg(i));
  bar.resize(120, 30);
  bar.show();
  QApplication::processEvents();
  QToolButton* extension = bar.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
  ASSERT_NE(extension, nullptr);
  EXPECT_TRUE(extension->isVisible());
  const QSize shown = extension->iconSize();
  EXPECT_EQ(extension->icon().pixmap(shown).toImage(),
            fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(shown).toImage());
}

}  // namespace
}  // namespace hlxk::platform
