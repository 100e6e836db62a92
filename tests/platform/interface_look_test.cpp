// The widgets' face and Qt's own texts in Chinese.
#include "platform/ui/interface_look.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFontInfo>
#include <QLocale>
#include <QPushButton>
#include <QTranslator>

#include "platform/font_table.h"
#include "platform/gbk.h"
#include "platform/ui/interface_style.h"

namespace hlxk::platform {
namespace {

using namespace hlxk::literals;

TEST(InterfaceLook, WidgetsTakeTheClearSansFaceAndQtSpeaksChinese) {
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  ASSERT_NE(app, nullptr);
  // Checked before anything is changed, so that a machine without the package fails here with its
  // name and not later at a button's text.
  ASSERT_TRUE(QFileInfo::exists(QtTranslationsFolder() + QStringLiteral("/qtbase_zh_CN.qm")))
      << "Qt's translations (qt6-translations-l10n) are not installed";
  // Font, style and default locale belong to the whole process, so they are read before
  // ApplyInterfaceLook. The style is kept by name: QApplication deletes the old style object when
  // another is set, so a pointer would dangle.
  const QFont before = QApplication::font();
  const QString style_before = QApplication::style()->name();
  const QLocale locale_before;

  ASSERT_TRUE(ApplyInterfaceLook(*app));
  const QFont font = QApplication::font();
  EXPECT_EQ(font.family(), QStringLiteral("Noto Sans CJK SC"));
  // font.family() gives back only the name asked for; QFontInfo tells which installed font Qt
  // really matched.
  EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Noto Sans CJK SC"));
  EXPECT_EQ(font.pointSize(), kInterfacePointSize);
  EXPECT_NE(qobject_cast<InterfaceStyle*>(QApplication::style()), nullptr);
  QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), QString::fromUtf8("取消"));
  EXPECT_EQ(QFontInfo(box.button(QDialogButtonBox::Ok)->font()).family(), font.family());
  // The document's font names keep their own families.
  EXPECT_EQ(FontFamilyFor("楷体"_gbk), QStringLiteral("AR PL UKai CN"));

  // The other tests of this program run with Qt's defaults.
  for (QTranslator* t : app->findChildren<QTranslator*>()) {
    // findChildren returns a list of its own, so deleting a translator does not disturb the loop.
    QCoreApplication::removeTranslator(t);
    delete t;
  }
  QApplication::setFont(before);
  QApplication::setStyle(style_before);
  QLocale::setDefault(locale_before);
}

}  // namespace
}  // namespace hlxk::platform
