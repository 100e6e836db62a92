/*
 * Adds the material commands to menus and a tool bar that belong to the window, each click calling
 * one handler of the TForm1 passed in. Menus of the menu bar are fetched by title and made if
 * absent, while the layer popup and the tool bar are looked up by object name and passed over when
 * not found. Items are appended without a check for earlier ones, so a second call on the same
 * window would double them.
 */
#include "editor/ui/material_menus.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include "editor/main_window_model.h"
#include "editor/ui/menu_bar_menu.h"
#include "platform/qt_text.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// Both strings are plain literals, the caption in UTF-8. The handler is a bare function pointer,
// so the lambdas in the tables cannot capture anything and get the form as their argument.
struct TMaterialItem {
  const char* name;
  const char* caption;
  void (*run)(TForm1&);
  QKeySequence key = {};  // a shortcut, empty for none
};

// The menu owns the actions and is also the context of their connections, so both end with it. The
// form is held by pointer and must outlive the menu.
void AddItems(QMenu* menu, TForm1& form, std::initializer_list<TMaterialItem> items) {
  TForm1* f = &form;
  for (const TMaterialItem& item : items) {
    // Copied out of the item, because the table is gone once this call returns and the click comes
    // later.
    auto run = item.run;
    QAction* a = menu->addAction(QString::fromUtf8(item.caption), menu, [f, run] { run(*f); });
    a->setObjectName(QString::fromLatin1(item.name));
    if (!item.key.isEmpty()) a->setShortcut(item.key);
  }
}

}  // namespace

void InstallMaterialMenus(QMainWindow& window, TForm1& form) {
  // The title must match the existing menu's text in full, "(&U)" included; otherwise a second
  // menu appears on the bar.
  QMenu* materials = MenuBarMenu(window, "素材(&U)"_gbk);
  AddItems(materials, form,
           {{"N_SC_Get", "提取素材(&I)", [](TForm1& f) { f.N_SC_GetClick(); }},
            {"K8", "继续提取(&K)", [](TForm1& f) { f.K8Click(); }}});
  materials->addSeparator();
  AddItems(materials, form,
           {{"M_Save_SC_A", "所有保存为素材(&A)", [](TForm1& f) { f.M_Save_SC_AClick(); }, Qt::CTRL | Qt::Key_F2},
            {"B10", "当前页以下保存为素材(&B)", [](TForm1& f) { f.B10Click(); }},
            {"M_Save_SC", "单页保存为素材(&P)", [](TForm1& f) { f.M_Save_SCClick(); }, Qt::CTRL | Qt::Key_F3},
            {"U10", "单页保存人物转化素材(&U)", [](TForm1& f) { f.U10Click(); }},
            {"N219", "所有保存人物转化素材", [](TForm1& f) { f.N219Click(); }},
            {"L1", "图层保存为素材(&L)", [](TForm1& f) { f.L1Click(); }},
            {"S1", "所选保存为素材(&S)", [](TForm1& f) { f.S1Click(); }}});
  materials->addSeparator();
  AddItems(materials, form,
           {{"G5", "同名素材统一改名(&G)", [](TForm1& f) { f.G5Click(); }},
            {"F9", "同名素材统一缩放(&F)", [](TForm1& f) { f.F9Click(); }},
            {"E9", "同名素材统一移位(&E)", [](TForm1& f) { f.E9Click(); }},
            {"A7", "数据优化(&M)", [](TForm1& f) { f.A7Click(); }}});
  materials->addSeparator();
  AddItems(materials, form, {{"N5", "保存表情(&V)", [](TForm1& f) { f.N5Click(); }}});

  AddItems(MenuBarMenu(window, "页面(&P)"_gbk), form,
           {{"J9", "数据优化-当前页(&V)", [](TForm1& f) { f.J9Click(); }},
            {"L12", "数据优化-所有页(&M)", [](TForm1& f) { f.L12Click(); }}});

  if (auto* layers = window.findChild<QMenu*>(QStringLiteral("LayerPopup"))) {
    AddItems(layers, form,
             {{"S11", "删除图层以外的不可见素材(&S)", [](TForm1& f) { f.S11Click(); }},
              {"Y4", "替换所有页(&Y)", [](TForm1& f) { f.Y4Click(); }}});
  }

  QToolBar* bar = window.findChild<QToolBar*>(QStringLiteral("Pn1"));
  // This leaves the whole function, so anything that does not need the tool bar has to be
  // installed above.
  if (bar == nullptr) return;
  TForm1* f = &form;
  // Short captions, as the insertion buttons beside them.
  const auto button = [bar, f](const char* name, const char* caption, const char* hint, void (*run)(TForm1&)) {
    auto* b = new QToolButton(bar);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QString::fromUtf8(caption));
    b->setToolTip(QString::fromUtf8(hint));
    QObject::connect(b, &QToolButton::clicked, bar, [run, f] { run(*f); });
    bar->addWidget(b);
  };
  // These two buttons run the same handlers as the menu items N_SC_Get and M_Save_SC_A.
  button("SB_SC_Get", "提取", "提取素材", [](TForm1& t) { t.N_SC_GetClick(); });
  button("SB_Save_SC", "存素材", "保存为素材", [](TForm1& t) { t.M_Save_SC_AClick(); });
}

}  // namespace hlxk
