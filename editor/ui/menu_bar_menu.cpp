/*
 * Finds a menu by its exact text, accelerator mark included, ignoring bar entries without a menu,
 * and otherwise appends a new one.
 */
#include "editor/ui/menu_bar_menu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "platform/qt_text.h"

namespace hlxk {

QMenu* MenuBarMenu(QMainWindow& window, const AnsiString& title) {
  const QString text = Q(title);
  for (QAction* a : window.menuBar()->actions())
    if (a->menu() != nullptr && a->text() == text) return a->menu();
  return window.menuBar()->addMenu(text);
}

}  // namespace hlxk
