/*
 * Adds the commands that insert materials, shapes, tables and flow-chart pieces to the window's
 * menu bar and tool bar. Every entry calls a handler of TForm1, so no drawing happens here. The
 * flow-chart menu is registered under its object name but filled later from two tables, whose tags
 * tell the form which piece was chosen. The form must outlive the window's menus, since the
 * commands keep a pointer to it.
 */
#include "editor/ui/insertion_menus.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include "editor/main_window_model.h"
#include "platform/ui/menu_items_maker.h"

namespace hlxk {

namespace {

struct TFlowItem {
  const char* name;
  const char* caption;
  // The number given to the form's handler. Boxes and arrows are numbered separately, both from 1,
  // so a tag has meaning only together with its handler.
  int tag;
};

const TFlowItem kFlowBoxes[] = {{"N_Flow_Box_A", "框图(&A)", 1}, {"B27", "框图(&B)", 2},
                                {"C20", "框图(&C)", 3},          {"D17", "框图(&D)", 4},
                                {"E18", "框图(&E)", 5},          {"F3", "框图(&F)", 6},
                                {"G14", "框图(&G)", 7}};
const TFlowItem kFlowArrows[] = {
    {"N_Flow_Arow_A", "箭头(&O)", 1}, {"O6", "箭头(&P)", 2},  {"O7", "箭头(&Q)", 3},
    {"O8", "箭头(&R)", 4},            {"O9", "箭头(&S)", 5},  {"O10", "箭头(&T)", 6},
    {"O11", "箭头(&U)", 7},           {"O12", "箭头(&V)", 8}, {"W5", "对勾(&W)", 9},
    {"X5", "错叉(&X)", 10},           {"Y5", "加号(&Y)", 11}, {"Z4", "减号(&Z)", 12}};

}  // namespace

void InstallInsertionCommands(QMainWindow& window, TForm1& form) {
  TForm1* f = &form;
  QMenu* materials = window.menuBar()->addMenu(QString::fromUtf8("素材(&U)"));
  materials->setObjectName(QStringLiteral("M_SC"));
  materials->addAction(QString::fromUtf8("读取素材(&R)"), materials, [f] { f->R_SCClick(); })
      ->setObjectName(QStringLiteral("R_SC"));
  auto* menu = new QMenu(&window);
  menu->setObjectName(QStringLiteral("Flow_Box_Menu"));
  // The table and flow-chart items are made as the menu first shows.
  platform::MakeItemsWhenNeeded(menu, [menu, f](QMenu&) {
    QAction* table = menu->addAction(QString::fromUtf8("表格(&H)"), menu, [f] { f->H1Click(); });
    table->setObjectName(QStringLiteral("H1"));
    menu->addSeparator();
    // Serves both tables: the handler is a parameter, so the box tagged 3 calls
    // N_Flow_Box_AClick(3) and the arrow tagged 3 calls N_Flow_Arow_AClick(3).
    const auto add = [menu, f](const TFlowItem& item, void (TForm1::*run)(int)) {
      const int tag = item.tag;
      QAction* a = menu->addAction(QString::fromUtf8(item.caption), menu, [f, run, tag] { (f->*run)(tag); });
      a->setObjectName(QString::fromLatin1(item.name));
    };
    for (const TFlowItem& item : kFlowBoxes) add(item, &TForm1::N_Flow_Box_AClick);
    menu->addSeparator();
    for (const TFlowItem& item : kFlowArrows) add(item, &TForm1::N_Flow_Arow_AClick);
  });

  QToolBar* bar = window.findChild<QToolBar*>(QStringLiteral("Pn1"));
  // The menus are complete at this point, so a window without this tool bar loses just the
  // buttons.
  if (bar == nullptr) return;
  // Short captions keep the bar on one row beside the file buttons; the
  // hint says what each does.
  const auto button = [bar](const char* name, const char* caption, const char* hint, void (*run)(TForm1&),
                            TForm1* form) {
    auto* b = new QToolButton(bar);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QString::fromUtf8(caption));
    b->setToolTip(QString::fromUtf8(hint));
    // The bar is the context object, so the connection ends when the bar is destroyed. run is a
    // plain function pointer, which the lambdas below fit because they capture nothing.
    QObject::connect(b, &QToolButton::clicked, bar, [run, form] { run(*form); });
    bar->addWidget(b);
  };
  button("SpeedButton42", "读素材", "读取素材", [](TForm1& t) { t.R_SCClick(); }, f);
  button("SB_Shape", "形状", "常用形状/甲骨文", [](TForm1& t) { t.SB_ShapeClick(); }, f);
  button("SpeedButton35", "表格", "表格与流程图", [](TForm1& t) { t.SpeedButton35Click(); }, f);
  button("SB_MakePerson", "人物", "生成人物素材", [](TForm1& t) { t.SB_MakePersonClick(); }, f);
}

}  // namespace hlxk
