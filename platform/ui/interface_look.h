// The look of the program's own widgets: a clear Chinese sans-serif face at
// a size children read easily, and Qt's own dialogs and buttons in Chinese.
// The document's font names keep their own mapping (platform/font_table.h);
// only the widgets take this face.
#pragma once

#include <QFont>
#include <QString>

class QApplication;

namespace hlxk::platform {

// Point size of the interface font.
inline constexpr int kInterfacePointSize = 11;
// The interface language, whose Qt translations are loaded.
inline constexpr const char* kInterfaceLocale = "zh_CN";

// The interface font: the first installed Chinese sans-serif family
// (Noto Sans CJK SC where installed) at kInterfacePointSize.
QFont InterfaceFont();

// The folder Qt's translation files are read from.
QString QtTranslationsFolder();

// Sets the interface style (interface_style.h) and font as the
// application's and installs Qt's translations for the interface language
// (qtbase_zh_CN); false when no translation file could be loaded (Qt's
// texts then stay in English).
bool ApplyInterfaceLook(QApplication& app);

}  // namespace hlxk::platform
