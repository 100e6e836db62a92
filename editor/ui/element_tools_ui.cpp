/*
 * Builds the main window's element and layer menus, the decoration popup and two tool bars, ties
 * their commands to TForm1, and asks for a table's size in a dialog. Menus come from tables of
 * MenuItem through AddMenu, tool buttons from a table of Plain plus a few added singly. The
 * handlers keep a pointer or reference to the form, so the form has to outlive these widgets.
 * Small event filters, owned by the widgets they serve, add the hover hints and the Enter and Tab
 * keys of the coordinate boxes.
 */
#include "editor/ui/element_tools_ui.h"

#include <QAction>
#include <QCheckBox>
#include <QCursor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QSpinBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <map>
#include <tuple>

#include "document/layer.h"
#include "document/page.h"
#include "editor/decoration_tools.h"
#include "editor/main_window_model.h"
#include "editor/ui/menu_bar_menu.h"
#include "editor/ui/sided_button.h"
#include "editor/main_window_view.h"
#include "platform/gbk.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/input_events.h"
#include "platform/ui/dialog_buttons.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// Runs the window's hint handler as the mouse comes over the button (the
// buttons whose footer hint says more than their tooltip).
class HoverHint : public QObject {
 public:
  // The button is the filter's parent and deletes it, so ShowHintOnHover need not keep the
  // pointer.
  HoverHint(QWidget* button, TForm1* form, void (TForm1::*hint)()) : QObject(button), form_(form), hint_(hint) {
    button->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Enter comes once as the mouse arrives, not with each move. The event is passed on
    // afterwards, so the button still gets its own hover handling.
    if (event->type() == QEvent::Enter) (form_->*hint_)();
    return QObject::eventFilter(watched, event);
  }

 private:
  TForm1* form_;
  void (TForm1::*hint_)();
};

void ShowHintOnHover(QWidget* button, TForm1* form, void (TForm1::*hint)()) { new HoverHint(button, form, hint); }

QString Q(const AnsiString& gbk) { return platform::GbkToQString(gbk); }

// The menu bar's menu with the items of the table; the paper is drawn
// again after each command.
struct MenuItem {
  // Null marks a separator; AddMenu then reads none of the other fields. Otherwise it becomes the
  // action's object name, by which later code finds the action.
  const char* name;
  const char* caption;  // UTF-8
  // An empty sequence means no shortcut.
  QKeySequence keys;
  std::function<void(TForm1&)> run;
  bool (*can)(TForm1&) = nullptr;  // offered only while it holds (always without)
};

// When the element commands can act.
bool Selected(TForm1& f) { return f.HasSelection(); }
bool LayerHasSeveral(TForm1& f) { return f.CurrentLayerContents().several; }
// The order changes between groups, or between the parts of a figure.
bool Reorderable(TForm1& f) { return f.HasSelection() && (LayerHasSeveral(f) || f.SelectedShapeKind() == 2222); }
bool LayerHasLocked(TForm1& f) { return f.CurrentLayerContents().locked; }
bool LayerHasHidden(TForm1& f) { return f.CurrentLayerContents().hidden; }
bool LayerHasPositionBlocks(TForm1& f) { return f.CurrentLayerContents().positionBlocks; }
// Takes the form only to fit the signature of MenuItem::can.
bool ClipboardHasText(TForm1&) { return !ClipboardText().empty(); }

// Appends the items to the menu of that title in table order and returns the menu. The menu is the
// context of every connection, so the handlers go when it is destroyed.
QMenu* AddMenu(QMainWindow& window, TForm1& form, const char* name, const char* caption,
               const std::vector<MenuItem>& items) {
  // One menu per title: other parts of the window may have made it.
  QMenu* menu = MenuBarMenu(window, platform::Utf8ToGbk(caption));
  menu->setObjectName(QString::fromLatin1(name));
  TForm1* f = &form;
  for (const MenuItem& item : items) {
    if (item.name == nullptr) {
      menu->addSeparator();
      continue;
    }
    QAction* action = menu->addAction(QString::fromUtf8(item.caption));
    action->setObjectName(QString::fromLatin1(item.name));
    if (!item.keys.isEmpty()) action->setShortcut(item.keys);
    // The item lives in the caller's temporary list, gone once the menu is built, so the handler
    // needs its own copy of the function.
    const auto run = item.run;
    QObject::connect(action, &QAction::triggered, menu, [f, run] { run(*f); });
    // The condition is handed over as a function to be asked again later, not evaluated here,
    // because selection, layer and clipboard change after the menu is built.
    if (item.can != nullptr) EnableWhileOpen(menu, action, [f, can = item.can] { return can(*f); });
  }
  return menu;
}

// The coordinate boxes: Enter applies the box, TAB goes round the ring.
class CoordinateKeys : public QObject {
 public:
  // The order of the boxes matters: it is both the Tab ring and the numbering passed to
  // SetSelectionGeometry.
  CoordinateKeys(TForm1& form, std::vector<QLineEdit*> boxes, QObject* parent)
      : QObject(parent), form_(form), boxes_(std::move(boxes)) {
    for (QLineEdit* box : boxes_) box->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Returning false lets an event go on to the box, so typing and all other keys work as usual.
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    for (size_t i = 0; i < boxes_.size(); ++i) {
      if (boxes_[i] != watched) continue;
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // The form counts the boxes from 1: the third box, index 2, is sent as 3. The text goes
        // over as typed, without a check here.
        form_.SetSelectionGeometry(static_cast<int>(i) + 1,
                                   platform::QStringToGbk(boxes_[i]->text()));
        // Returning true ends the key press here, so neither the box nor the window handles Enter
        // a second time.
        return true;
      }
      if (key == Qt::Key_Tab) {
        // The modulo closes the ring: from index 3 of four boxes, (3 + 1) % 4 gives 0, the first
        // box. Shift+Tab arrives as Key_Backtab and so keeps Qt's own order.
        boxes_[(i + 1) % boxes_.size()]->setFocus(Qt::TabFocusReason);
        return true;
      }
    }
    return false;
  }

 private:
  TForm1& form_;
  std::vector<QLineEdit*> boxes_;
};

}  // namespace

// Goes through the decoration table once, making submenus as they are needed, then adds the fixed
// commands. The popup belongs to the parent; the caller only shows it.
QMenu* BuildDecorationMenu(QWidget* parent, TForm1& form) {
  auto* menu = new QMenu(parent);
  menu->setObjectName(QStringLiteral("DZPopup"));
  TForm1* f = &form;
  std::map<std::string, QMenu*> submenus;
  for (const TDecorationItem& item : DecorationItems()) {
    // The reference points into the map, so filling it also records the submenu for later items. A
    // new key starts as null, and submenus therefore appear in the order the table first names
    // them, not in the map's sorted order.
    QMenu*& sub = submenus[item.submenu];
    if (sub == nullptr) sub = menu->addMenu(QString::fromUtf8(item.submenu));
    QAction* action = sub->addAction(QString::fromUtf8(item.caption));
    action->setObjectName(QString::fromLatin1(item.name));
    // Copied as a plain number, so the handler holds no reference to the table's item.
    const int mode = item.toolMode;
    QObject::connect(action, &QAction::triggered, menu, [f, mode] { f->ArmDecoration(mode); });
  }
  menu->addSeparator();
  const auto add = [menu, f](const char* name, const char* caption, void (TForm1::*run)()) {
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(QString::fromLatin1(name));
    QObject::connect(action, &QAction::triggered, menu, [f, run] { (f->*run)(); });
  };
  add("Z_DotDraw", "点缀自绘元素(&Z)", &TForm1::Z_DotDrawClick);
  add("L11", "亮纹", &TForm1::L11Click);
  add("D12", "暗纹", &TForm1::D12Click);
  // The page commands of the decoration popup.
  for (const auto& [name, caption, run] :
       {std::tuple{"S8", "分离点缀元素(&S)", &TForm1::S8Click}, std::tuple{"E13", "远景(&E)", &TForm1::E13Click}}) {
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    // The name set here is what the findChild call for E13 looks up afterwards.
    action->setObjectName(QString::fromLatin1(name));
    // The init capture is needed because a structured binding cannot be captured by its bare name
    // before C++20.
    QObject::connect(action, &QAction::triggered, menu, [f, run = run] { (f->*run)(); });
  }
  // The distance maps the selected group.
  EnableWhileOpen(menu, menu->findChild<QAction*>(QStringLiteral("E13")), [f] { return f->HasSelection(); });
  return menu;
}

// Meant to run once per window: it adds new items and bars at each call. The element menu has to
// exist before the random-selection submenu is hung into it.
void InstallElementTools(QMainWindow& window, TForm1& form) {
  AddMenu(window, form, "ElementMenu", "元素(&O)",
          {
              {"N_ToLayer", "放到下一图层(&N)", QKeySequence(Qt::Key_F4), [](TForm1& f) { f.LayerMenu.N_ToLayerClick(); }, Selected},
              {"N_ToLayerUp", "放到上一图层(&H)", QKeySequence(Qt::Key_F5),
               [](TForm1& f) { f.LayerMenu.N_ToLayerUpClick(); }, Selected},
              {"N_NewLayer", "放到新的图层(&I)", QKeySequence(Qt::Key_F6),
               [](TForm1& f) { f.LayerMenu.N_NewLayerClick(); }, Selected},
              {"I_CopyOne_To_NextPage", "复制到下一页(&Q)", QKeySequence(Qt::Key_F2),
               [](TForm1& f) { f.LayerMenu.I_CopyOne_To_NextPageClick(); }, Selected},
              {nullptr, nullptr, {}, {}},
              {"Y_Get", "提取与放下", QKeySequence(Qt::CTRL | Qt::Key_G), &TForm1::Y_GetClick, Selected},
              {"S_Get", "提取-放下一片", {}, &TForm1::S_GetClick, Selected},
              {"T_Dot", "作为点缀元素(&T)", QKeySequence(Qt::Key_F3), &TForm1::Z_DotDrawClick},
              {nullptr, nullptr, {}, {}},
              {"MI_position_Before", "放在前面", {},
               [](TForm1& f) { f.MoveForwardOrToFront(false); }, Reorderable},
              {"MI_place_Before", "放在最前面", {}, [](TForm1& f) { f.MoveForwardOrToFront(true); }, Reorderable},
              {"MI_position_Behind", "放在后面", {},
               [](TForm1& f) { f.MoveBackwardOrToBack(false); }, Reorderable},
              {"MI_place_Behind", "放在最后面", {}, [](TForm1& f) { f.MoveBackwardOrToBack(true); }, Reorderable},
              {nullptr, nullptr, {}, {}},
              {"N_Lock", "锁住素材", {}, &TForm1::N_LockClick, Selected},
              {"N_Lock_no", "解锁素材", {}, &TForm1::SB_LockClick, LayerHasLocked},
              {"U_Lock", "定位块锁住与解锁(&U)", {}, &TForm1::U_LockClick, LayerHasPositionBlocks},
              {"D18", "解除隐藏(&D)", {}, &TForm1::SB_HideClick, LayerHasHidden},
              {"S16", "选择相似的(&E)", {}, &TForm1::S16Click, Selected},
              {nullptr, nullptr, {}, {}},
              {"SB_Group", "粘贴一组", {}, &TForm1::SB_GroupClick, ClipboardHasText},
              {"S3", "从屏幕剪切图形(&S)", {}, &TForm1::S3Click},
              {"B3", "从屏幕抓取颜色(&B)", {}, &TForm1::B3Click},
          });
  // The name must match the one given to AddMenu above, since the submenu is added to what this
  // finds.
  QMenu* element = window.findChild<QMenu*>(QStringLiteral("ElementMenu"));
  QMenu* share = element->addMenu(QString::fromUtf8("随机选取(&B)"));
  share->setObjectName(QStringLiteral("I_Sel_Per"));
  TForm1* f = &form;
  // Gives eight entries, 10 to 80 percent. For p = 30 the caption is "30%(&3)", so the digit 3 is
  // its access key and the handler receives 30.
  for (int p = 10; p <= 80; p += 10) {
    QAction* action = share->addAction(QString::number(p) + QStringLiteral("%(&") +
                                       QString::number(p / 10) + QStringLiteral(")"));
    QObject::connect(action, &QAction::triggered, share, [f, p] { f->I_Sel_PerClick(p); });
    EnableWhileOpen(share, action, [f] { return LayerHasSeveral(*f); });
  }

  QMenu* layer_menu = AddMenu(window, form, "LayerMenu", "图层(&L)",
          {
              {"L4", "复制图层(&L)", {}, [](TForm1& f) { f.LayerMenu.L4Click(); }},
              {"L2", "复制到所有页(&T)", {}, &TForm1::L2Click},
              {"M3", "合并到上一图层(&M)", {}, [](TForm1& f) { f.MergeLayerUp(); }},
              {"A6", "合并所有图层(&A)", {}, [](TForm1& f) { f.LayerMenu.A6Click(); }},
              {"N_Layer_Hide", "图层隐藏与显示(&H)", {}, [](TForm1& f) { f.LayerMenu.ToggleLayerHidden(); }},
              {"N_TraceLayer", "描摹图层", {}, [](TForm1& f) { f.LayerMenu.ToggleTracingLayer(); }},
              {"N_Layer_H", "所有层水平翻转(&R)", {}, [](TForm1& f) { f.LayerMenu.N_Layer_HClick(); }},
              {nullptr, nullptr, {}, {}},
              {"N76", "第一页(&A)", {}, [](TForm1& f) { f.LayerMenu.N76Click(); }},
              {"B5", "最后一页(&B)", {}, [](TForm1& f) { f.LayerMenu.B5Click(); }},
              {"E6", "第一层(&E)", {}, [](TForm1& f) { f.LayerMenu.E6Click(); },
               [](TForm1& f) { return f.LayerMenu.CanScrollToFirstLayer(); }},
              {"F5", "最后一层(&F)", {}, [](TForm1& f) { f.LayerMenu.F5Click(); },
               [](TForm1& f) { return f.LayerMenu.CanScrollToLastLayer(); }},
          });
  // The two layer flags are shown checked as the current layer has them.
  QAction* tracing = layer_menu->findChild<QAction*>(QStringLiteral("N_TraceLayer"));
  // Found by the object names from the table above; renaming an entry there means renaming it
  // here.
  QAction* hidden = layer_menu->findChild<QAction*>(QStringLiteral("N_Layer_Hide"));
  // A checkable action flips its own mark when triggered. That mark is provisional, as the next
  // opening of the menu overwrites it from the layer.
  tracing->setCheckable(true);
  hidden->setCheckable(true);
  // Read at each opening, because the current page and layer may have changed since. With no page
  // or no layer both marks are cleared.
  QObject::connect(layer_menu, &QMenu::aboutToShow, layer_menu, [f, tracing, hidden] {
    TP* page = f->CurrentPage();
    const TL* layer = page != nullptr ? page->Current() : nullptr;
    tracing->setChecked(layer != nullptr && layer->bl_backbmp);
    hidden->setChecked(layer != nullptr && layer->bl_hide);
  });

  // The element tool bar Pn2.
  auto* bar = new QToolBar(&window);
  bar->setObjectName(QStringLiteral("Pn2"));
  bar->setMovable(false);
  // A main window lists its tool bars' toggle actions in its context menu; hiding this one keeps
  // the user from switching the bar off there.
  bar->toggleViewAction()->setVisible(false);
  // The break has to come before the bar is added, so that the bar starts a new row below those
  // already at the top.
  window.addToolBarBreak(Qt::TopToolBarArea);
  window.addToolBar(Qt::TopToolBarArea, bar);
  // Returns the button so that the caller can attach its press handler; the tool bar takes
  // ownership.
  const auto button = [bar](const char* name, const char* text, const char* hint) {
    auto* b = new SidedButton(bar);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QString::fromUtf8(text));
    b->setToolTip(QString::fromUtf8(hint));
    bar->addWidget(b);
    return b;
  };
  // One entry per tool that acts on the left button alone. Tools that tell the buttons apart are
  // added singly after the loop.
  struct Plain {
    const char* name;
    const char* text;
    const char* hint;
    void (TForm1::*run)();
  };
  const Plain plain[] = {
      {"SB_Merger", "合", "合并", &TForm1::SB_MergerClick},
      {"SB_Splitter", "散", "打散", &TForm1::SB_SplitterClick},
      {"SB_R5", "左90", "左旋90度", &TForm1::SB_R5Click},
      {"SB_R6", "右90", "右旋90度", &TForm1::SB_R6Click},
      {"Bn_Zoom", "放缩", "页面放大(Ctrl+)与缩小(Ctrl-)", &TForm1::Bn_ZoomClick},
      {"SB_R3", "左右", "水平翻转", &TForm1::SB_R3Click},
      {"SB_R4", "上下", "垂直翻转", &TForm1::SB_R4Click},
      {"SB_Lock", "解锁", "解锁", &TForm1::SB_LockClick},
      {"SB_Hide", "显", "解除隐藏", &TForm1::SB_HideClick},
      {"SB_drag", "拉伸", "拉伸", &TForm1::SB_dragClick},
      {"SB_Get_put", "提放", "提取与放下", &TForm1::Y_GetClick},
      {"BN_Cut", "剪切", "剪切", &TForm1::BN_CutClick},
      {"BN_Copy", "复制", "复制", &TForm1::BN_CopyClick},
      {"BN_CopyOne", "复一", "复制一个", &TForm1::I_CopyOneClick},
      {"SB_Group", "一组", "粘贴一组", &TForm1::SB_GroupClick},
      {"SpeedButton33", "曲面", "曲面", &TForm1::SpeedButton33Click},
      {"SpeedButton34", "曲线", "曲线", &TForm1::SpeedButton34Click},
      {"SpeedButton48", "纹路", "纹路", &TForm1::SpeedButton48Click},
      {"SpeedButton50", "画笔", "画笔", &TForm1::SpeedButton50Click},
      {"SpeedButton52", "喷色", "喷色", &TForm1::SpeedButton52Click},
      {"SB_Rubber", "擦", "橡皮擦", &TForm1::SB_RubberClick},
      {"SpeedButton7", "色带", "色带", &TForm1::SpeedButton7Click},
      {"SpeedButton8", "色点", "色点", &TForm1::SpeedButton8Click},
      {"SB_Suck", "吸色", "吸色管", &TForm1::SB_SuckClick},
  };
  for (const Plain& p : plain) {
    // The table is local to this function, so each handler keeps its own copy of the member
    // pointer.
    const auto run = p.run;
    SidedButton* tool = button(p.name, p.text, p.hint);
    tool->OnPress([f, run](TMouseButton b) {
      if (b == TMouseButton::kLeft) (f->*run)();
    });
    // The zoom button's footer hint tells its two buttons and the wheel.
    if (run == &TForm1::Bn_ZoomClick) ShowHintOnHover(tool, f, &TForm1::Bn_ZoomMouseMove);
  }
  // 左旋 and 右旋: the left button turns by the step, the right one asks the angle.
  SidedButton* left = button("SB_R1", "左旋", "左旋");
  // A left press reaches both handlers, the click first; any other button reaches only
  // SB_R1MouseDown, which is told which one it was.
  left->OnPress([f](TMouseButton b) {
    if (b == TMouseButton::kLeft) f->SB_R1Click();
    f->SB_R1MouseDown(b);
  });
  ShowHintOnHover(left, f, &TForm1::SB_R1MouseMove);
  SidedButton* right = button("SB_R2", "右旋", "右旋");
  right->OnPress([f](TMouseButton b) {
    if (b == TMouseButton::kLeft) f->SB_R2Click();
    f->SB_R2MouseDown(b);
  });
  ShowHintOnHover(right, f, &TForm1::SB_R2MouseMove);
  // The left button passes false, like the menu's MI_position_Before; any other button passes
  // true, like MI_place_Before, and goes right to the front.
  button("SB_place_B", "前", "放在前面")->OnPress([f](TMouseButton b) {
    f->MoveForwardOrToFront(b != TMouseButton::kLeft);
  });
  // The same split towards the back: left passes false, any other button true.
  button("SB_Place_F", "后", "放在后面")->OnPress([f](TMouseButton b) {
    f->MoveBackwardOrToBack(b != TMouseButton::kLeft);
  });
  // These two hand over every press and leave the choice by button to the form.
  button("SB_Arc", "圆角", "直角/圆角")->OnPress([f](TMouseButton b) { f->SB_ArcMouseDown(b); });
  button("SB_Grid", "网格", "坐标网格")->OnPress([f](TMouseButton b) { f->SB_GridMouseDown(b); });

  // The coordinate boxes of PnXY.
  auto* xy = new QToolBar(&window);
  xy->setObjectName(QStringLiteral("PnXY"));
  xy->setMovable(false);
  xy->toggleViewAction()->setVisible(false);
  window.addToolBar(Qt::BottomToolBarArea, xy);
  std::vector<QLineEdit*> boxes;
  // The position decides the meaning: index + 1 goes to SetSelectionGeometry, so Ed_X is 1 and
  // Ed_H is 4. A change of order here changes what each box sets.
  const char* names[4] = {"Ed_X", "Ed_Y", "Ed_W", "Ed_H"};
  const AnsiString hints[4] = {"X坐标"_gbk, "Y坐标"_gbk, "宽"_gbk, "高"_gbk};
  for (int i = 0; i < 4; ++i) {
    auto* box = new QLineEdit(xy);
    box->setObjectName(QString::fromLatin1(names[i]));
    box->setToolTip(Q(hints[i]));
    box->setMaximumWidth(60);
    xy->addWidget(box);
    boxes.push_back(box);
  }
  // Owned by the bar that also owns the boxes, so the filter and its pointers to them end
  // together.
  new CoordinateKeys(form, boxes, xy);
}

// Runs modally and writes the two texts only after OK. The remembered numbers last until the
// program ends and are likewise untouched by a cancel.
void AskTableSizeDialog(QWidget* parent, AnsiString& rows, AnsiString& cols) {
  // The boxes keep their last values for the next table.
  static int lastRows = 3, lastCols = 3;
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("Tdlg_row_col"));
  dialog.setWindowTitle(Q("输入行列数"_gbk));
  auto* form = new QFormLayout(&dialog);
  const auto spin = [&dialog](const char* name, int value) {
    auto* box = new QSpinBox(&dialog);
    box->setObjectName(QString::fromLatin1(name));
    // The range must come before the value: a spin box starts with 0 to 99 and cuts the value to
    // its range, so a remembered 500 would turn into 99.
    box->setRange(1, 1000);
    box->setValue(value);
    return box;
  };
  // Columns are created first to match the form's rows, since Qt's default Tab order follows
  // creation.
  QSpinBox* col = spin("edCol", lastCols);
  QSpinBox* row = spin("EdRow", lastRows);
  form->addRow(Q("表格列数"_gbk), col);
  form->addRow(Q("表格行数"_gbk), row);
  form->addRow(OkCancelButtons(dialog));
  if (dialog.exec() != QDialog::Accepted) return;
  // With 5 rows and 4 columns accepted, the caller gets "5" and "4", and the next dialog opens
  // with the same numbers.
  lastRows = row->value();
  lastCols = col->value();
  rows = IntToText(lastRows);
  cols = IntToText(lastCols);
}

}  // namespace hlxk
