/*
 * Builds two popup menus, one for each thumbnail list, from tables that pair an object name and a
 * caption with a command of the form. The tables become actions whose clicks run against the one
 * TForm1 that is passed in. No menu keeps document state of its own: ticks, greying and some texts
 * are worked out from the form when a menu opens. Object names tie the parts together, since later
 * steps find an action again by the name its table row gave it.
 */
#include "editor/ui/list_menus.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QWidget>
#include <functional>

#include "document/layer.h"
#include "document/page.h"
#include "editor/main_window_model.h"
#include "platform/qt_text.h"
#include "platform/ui/menu_item_enable.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

struct TListItem {
  const char* name;
  const char* caption;  // UTF-8
  // Holds either a TForm1 member pointer or a lambda taking the form; std::function calls both the
  // same way, so one table can mix them.
  std::function<void(TForm1&)> run;
};

// The menu owns the action. It is also the context of the connection, so the link ends when the
// menu is destroyed.
QAction* AddItem(QMenu* menu, TForm1& form, const TListItem& item) {
  QAction* action = menu->addAction(QString::fromUtf8(item.caption));
  action->setObjectName(QString::fromLatin1(item.name));
  TForm1* f = &form;
  // Copied out of the item because callers pass temporaries, gone long before the first click; a
  // captured reference would dangle.
  const auto run = item.run;
  QObject::connect(action, &QAction::triggered, menu, [f, run] { run(*f); });
  return action;
}

// The condition is asked at each request, not once at installation; when it is false the click
// opens nothing.
void PopUpOnRightButton(QWidget* list, QMenu* menu, std::function<bool()> shown) {
  // Qt emits customContextMenuRequested only under this policy.
  list->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(list, &QWidget::customContextMenuRequested, menu, [menu, shown](const QPoint&) {
    if (shown()) menu->popup(QCursor::pos() + QPoint(2, 2));
  });
}

}  // namespace

// MainWindow calls this before FormCreate, so the code here only stores the form's address; the
// lambdas read its state later. Call it once per list: a second call would connect a second menu
// to the same right click.
void InstallListMenus(TForm1& form, QWidget* pageList, QWidget* layerList) {
  TForm1* f = &form;
  auto* pages = new QMenu(pageList);
  pages->setObjectName(QStringLiteral("PagePopup"));
  // Row order is menu order. A name used in a lookup further down must change in both places.
  for (const TListItem& item : {TListItem{"A5", "复制一页(&A)", &TForm1::A5Click},
                                TListItem{"N1", "与上页一致(&E)", &TForm1::N1Click},
                                TListItem{"NE1", "与下页一致(&F)", &TForm1::NE1Click},
                                TListItem{"N76", "第一页(&A)", [](TForm1& f) { f.LayerMenu.N76Click(); }},
                                TListItem{"B5", "最后一页(&B)", [](TForm1& f) { f.LayerMenu.B5Click(); }},
                                TListItem{"H9", "删除(&H)", &TForm1::SB_DelClick},
                                TListItem{"N_Bmp_Folder", "页面折叠(&E)", &TForm1::N_Bmp_FolderClick},
                                TListItem{"N_Bmp_Expend", "页面展开(&F)", &TForm1::N_Bmp_ExpendClick},
                                TListItem{"M6", "复制一页到最后(&R)", &TForm1::M6Click},
                                TListItem{"N10", "复制N页(&N)", &TForm1::N10Click},
                                TListItem{"NS1", "复制N页到最后(&S)", &TForm1::NS1Click},
                                TListItem{"N18", "复制N秒(&S)", &TForm1::N18Click},
                                TListItem{"NK1", "生成N秒(&K)", &TForm1::NK1Click},
                                TListItem{"T3", "所有页重复N次(&T)", &TForm1::T3Click},
                                TListItem{"U5", "所有页对称重复一次(&W)", &TForm1::U5Click},
                                TListItem{"X3", "所有页反向重复一次(&X)", &TForm1::X3Click},
                                TListItem{"C11", "所有页随机重排一次(&C)", &TForm1::C11Click},
                                TListItem{"NG1", "删除N页(&G)", &TForm1::NG1Click},
                                TListItem{"B6", "删除到底(&B)", &TForm1::B6Click},
                                TListItem{"Y3", "删除到顶(&Y)", &TForm1::Y3Click},
                                TListItem{"N27", "提取N页(&Q)", &TForm1::N27Click},
                                TListItem{"N28", "放下提取页(&I)", &TForm1::N28Click},
                                TListItem{"NP1", "与上N页一致(&O)", &TForm1::NP1Click},
                                TListItem{"N11", "与上一页一致(&P)", &TForm1::N11Click},
                                TListItem{"A4", "上面N页一致(&U)", &TForm1::A4Click},
                                TListItem{"U2", "下面N页一致(&D)", &TForm1::U2Click},
                                TListItem{"Z3", "与上页大小一致(&Z)", &TForm1::Z3Click},
                                TListItem{"I_suit_As", "作为裙子(&I)", &TForm1::I_suit_AsClick},
                                TListItem{"N141", "----删除到下一个语音点(&C)", &TForm1::N141Click},
                                TListItem{"N29", "----提取声音", &TForm1::N29Click},
                                TListItem{"L3", "----放下声音", &TForm1::L3Click},
                                TListItem{"N116", "----定位下一个语音点", &TForm1::N116Click},
                                TListItem{"J3", "----定位上一个语音点", &TForm1::J3Click}})
    AddItem(pages, form, item);
  // findChild gives null for an unknown name, and the calls below use these pointers without a
  // test.
  QAction* folded = pages->findChild<QAction*>(QStringLiteral("N_Bmp_Folder"));
  QAction* expanded = pages->findChild<QAction*>(QStringLiteral("N_Bmp_Expend"));
  folded->setCheckable(true);
  expanded->setCheckable(true);
  QAction* suit = pages->findChild<QAction*>(QStringLiteral("I_suit_As"));
  // aboutToShow comes just before the menu appears, so the ticks replace whatever Qt toggled at
  // the last click.
  QObject::connect(pages, &QMenu::aboutToShow, pages, [f, folded, expanded, suit] {
    const TForm1::TPagePopupState state = f->PagePopupPopup();
    folded->setChecked(state.folded);
    // The two ticks exclude each other only through this negation; there is no action group.
    expanded->setChecked(!state.folded);
    // The suit item shows only on suit documents, named for the page's style.
    const AnsiString caption = f->SuitItemCaption();
    // With an empty caption the item is hidden and keeps its previous text.
    suit->setVisible(!caption.empty());
    if (!caption.empty()) suit->setText(platform::GbkToQString(caption));
  });
  // The items that need a page before or after the current one, pages
  // held or a voice point to go to are greyed without them.
  const auto greyed = [pages](const char* name, std::function<bool()> can) {
    EnableWhileOpen(pages, pages->findChild<QAction*>(QString::fromLatin1(name)), std::move(can));
  };
  const auto before = [f] { return f->Doc.CurPage > 0; };
  // Page indexes start at 0: with 3 pages, index 2 gives 3 < 3, so nothing follows. The first test
  // matters when CurPage is -1, where 0 < PageCount alone would pass.
  const auto after = [f] { return f->Doc.CurPage >= 0 && f->Doc.CurPage + 1 < f->Doc.PageCount; };
  for (const char* name : {"N76", "NP1", "N11", "A4", "Z3"}) greyed(name, before);
  for (const char* name : {"B5", "U2", "N141"}) greyed(name, after);
  // On page 0 this asks for index -1, and the next line can ask for PageCount, so LayerToCopyFrom
  // must cope with indexes outside the document.
  greyed("N1", [f] { return f->LayerToCopyFrom(f->Doc.CurPage - 1); });
  greyed("NE1", [f] { return f->LayerToCopyFrom(f->Doc.CurPage + 1); });
  greyed("N28", [f] { return f->CurrentPage() != nullptr && !f->HeldPagesText.empty(); });
  // 0 counts as a found voice point; only a negative result greys the item. The sign of the
  // argument gives the direction.
  greyed("N116", [f] { return f->VoicePointFrom(1) >= 0; });
  greyed("J3", [f] { return f->VoicePointFrom(-1) >= 0; });
  PopUpOnRightButton(pageList, pages, [f] { return f->CurrentPage() != nullptr; });

  auto* layers = new QMenu(layerList);
  layers->setObjectName(QStringLiteral("LayerPopup"));
  // These two are added outside the table because their returned actions are needed for the ticks;
  // they therefore stand first in the menu.
  QAction* tracing = AddItem(layers, form, {"N_Layer_Backbmp", "描摹图层(&C)", [](TForm1& f) { f.LayerMenu.ToggleTracingLayer(); }});
  QAction* hidden = AddItem(layers, form, {"N_Layer_Hide", "图层隐藏与显示(&H)", [](TForm1& f) { f.LayerMenu.ToggleLayerHidden(); }});
  tracing->setCheckable(true);
  hidden->setCheckable(true);
  for (const TListItem& item : {TListItem{"L4", "复制图层(&L)", [](TForm1& f) { f.LayerMenu.L4Click(); }},
                                TListItem{"L2", "复制到所有页(&T)", &TForm1::L2Click},
                                TListItem{"E6", "第一层(&E)", [](TForm1& f) { f.LayerMenu.E6Click(); }},
                                TListItem{"F5", "最后一层(&F)", [](TForm1& f) { f.LayerMenu.F5Click(); }},
                                TListItem{"B2", "删除图层(&B)", &TForm1::SB_Del_LayerClick},
                                TListItem{"N118", "图层命名(&N)", &TForm1::N118Click}})
    AddItem(layers, form, item);
  // Connected before the E6 and F5 conditions are set up, as the loop below switches those two
  // items as well.
  QObject::connect(layers, &QMenu::aboutToShow, layers, [f, layers, tracing, hidden] {
    const TForm1::TLayerPopupState state = f->LayerPopupPopup();
    for (QAction* a : layers->actions()) a->setEnabled(state.enabled);
    tracing->setChecked(state.tracing);
    hidden->setChecked(state.hidden);
  });
  // The list scrolls to its first or last layer only when it is not there.
  EnableWhileOpen(layers, layers->findChild<QAction*>(QStringLiteral("E6")),
                  [f] { return f->LayerPopupPopup().enabled && f->LayerMenu.CanScrollToFirstLayer(); });
  // Repeats the enabled test because this condition decides the item by itself; scrolling alone
  // must not enable it when the rest of the menu is grey.
  EnableWhileOpen(layers, layers->findChild<QAction*>(QStringLiteral("F5")),
                  [f] { return f->LayerPopupPopup().enabled && f->LayerMenu.CanScrollToLastLayer(); });
  // The layer list shows the flags the items changed.
  QObject::connect(layers, &QMenu::triggered, layers, [f] { f->RefreshLayerList(); });
  // The tracing popup takes the right button while a tracing folder is known.
  PopUpOnRightButton(layerList, layers, [f] { return f->TracingFolder.empty(); });
}

}  // namespace hlxk
