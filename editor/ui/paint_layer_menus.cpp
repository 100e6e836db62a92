/*
 * Adds the border menu and the commands for light and dark layers, page copy and texture cutting,
 * each handing its work to a method of the form. The actions keep a plain pointer to the form, so
 * it must live as long as they can be triggered. Meant for one call per window, since each call
 * adds the items again.
 */
#include "editor/ui/paint_layer_menus.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>

#include "editor/main_window_model.h"
#include "editor/ui/menu_bar_menu.h"
#include "platform/qt_text.h"

namespace hlxk {

using namespace hlxk::literals;

void InstallPaintLayerMenus(QMainWindow& window, TForm1& form) {
  TForm1* f = &form;
  auto* border = new QMenu(&window);
  // This menu is put into no other menu here; the window owns it, and the object name serves to
  // find it.
  border->setObjectName(QStringLiteral("add_border_Menu"));
  const struct {
    const char* name;
    AnsiString caption;
    int width;
  } borders[] = {{"N203", "小边"_gbk, 5}, {"N204", "中边"_gbk, 10}, {"N205", "大边"_gbk, 15},
                 {"N206", "特大边"_gbk, 20}};
  for (const auto& b : borders) {
    QAction* a = border->addAction(Q(b.caption));
    a->setObjectName(QString::fromLatin1(b.name));
    // Copied for the handler, because the table is local and gone once this function returns.
    // N205, for example, calls AddBorder(15).
    const int width = b.width;
    QObject::connect(a, &QAction::triggered, border, [f, width] { f->AddBorder(width); });
  }

  QMenu* element = MenuBarMenu(window, "元素(&O)"_gbk);
  element->addSeparator();
  QAction* light = element->addAction(Q("涂一亮层(&J)"_gbk), &window, [f] { f->N_add_lightClick(); });
  light->setObjectName(QStringLiteral("M_add_light"));
  light->setShortcut(QKeySequence(Qt::Key_F9));
  QAction* dark = element->addAction(Q("涂一暗层(&K)"_gbk), &window, [f] { f->N_add_darkClick(); });
  dark->setObjectName(QStringLiteral("M_add_dark"));
  dark->setShortcut(QKeySequence(Qt::Key_F10));
  // Both paint over the selected shapes.
  EnableWhileOpen(element, light, [f] { return f->HasSelection(); });
  // The condition is handed over as a function, so it is evaluated against the selection at that
  // later time and not during installation.
  EnableWhileOpen(element, dark, [f] { return f->HasSelection(); });

  // The page copy of the paper's copy commands.
  QAction* page = MenuBarMenu(window, "页面(&P)"_gbk)
                      ->addAction(Q("复制一页(&A)"_gbk), &window, [f] { f->A5Click(); });
  page->setObjectName(QStringLiteral("A5"));

  QMenu* tools = MenuBarMenu(window, "工具(&T)"_gbk);
  QAction* cut = tools->addAction(Q("图片纹理剪切(&W)"_gbk), &window, [f] { f->W2Click(); });
  cut->setObjectName(QStringLiteral("W2"));
}

}  // namespace hlxk
