/*
 * Sets the style, font and default locale of the whole application before it tries the
 * translation, so those three stay in force even when ApplyInterfaceLook answers false.
 */
#include "platform/ui/interface_look.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "platform/font_table.h"
#include "platform/ui/interface_style.h"

namespace hlxk::platform {

QFont InterfaceFont() {
  QFont font(FallbackFontFamily());
  font.setPointSize(kInterfacePointSize);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

QString QtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool ApplyInterfaceLook(QApplication& app) {
  // QApplication takes ownership of the style.
  QApplication::setStyle(new InterfaceStyle);
  QApplication::setFont(InterfaceFont());
  const QLocale locale(QString::fromLatin1(kInterfaceLocale));
  QLocale::setDefault(locale);
  // Owned by the application: it stays installed for the whole run.
  auto* translator = new QTranslator(&app);
  // The translator is installed only after a successful load; on failure it is deleted at once
  // instead of staying with the application unused.
  if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), QtTranslationsFolder())) {
    delete translator;
    return false;
  }
  QApplication::installTranslator(translator);
  return true;
}

}  // namespace hlxk::platform
