#include "editor/ui/material_menus.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>

#include "editor/main_window_model.h"
#include "editor/main_window_view.h"
#include "editor/ui/menu_bar_menu.h"
#include "platform/qt_text.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

struct TMaterialItem {
  const char* name;
  const char* caption;
  void (*run)(TForm1&);
  int key = 0;  // a shortcut, 0 for none
};

void AddItems(QMenu* menu, TForm1& form, std::initializer_list<TMaterialItem> items) {
  TForm1* f = &form;
  for (const TMaterialItem& item : items) {
    auto run = item.run;
    QAction* a = menu->addAction(QString::fromUtf8(item.caption), menu, [f, run] { run(*f); });
    a->setObjectName(QString::fromLatin1(item.name));
    if (item.key != 0) a->setShortcut(QKeySequence(item.key));
  }
}

// The radio group 人脸/全身 of the two dialogs, shown only when offered.
struct TFaceChoice {
  QRadioButton* face = nullptr;
  QRadioButton* body = nullptr;
  TFaceChoice(QDialog& dialog, QFormLayout& form, const TUniformChangeRequest& request) {
    face = new QRadioButton(Q("人脸"_gbk), &dialog);
    body = new QRadioButton(Q("全身"_gbk), &dialog);
    (request.face ? face : body)->setChecked(true);
    if (request.faceChoice) form.addRow(face, body);
    face->setVisible(request.faceChoice);
    body->setVisible(request.faceChoice);
  }
};

bool RunDialog(QDialog& dialog, QFormLayout& form) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  buttons->button(QDialogButtonBox::Ok)->setText(Q("确定"_gbk));
  buttons->button(QDialogButtonBox::Cancel)->setText(Q("取消"_gbk));
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  form.addRow(buttons);
  return dialog.exec() == QDialog::Accepted;
}

QLineEdit* Box(QDialog& dialog, const char* name, const AnsiString& value) {
  auto* box = new QLineEdit(Q(value), &dialog);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

}  // namespace

bool AskUniformShiftDialog(QWidget* parent, TUniformChangeRequest& request) {
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("Tdlg_xy"));
  dialog.setWindowTitle(Q(request.caption));
  auto* form = new QFormLayout(&dialog);
  QLineEdit* x = Box(dialog, "Ed_X", request.x);
  QLineEdit* y = Box(dialog, "Ed_Y", request.y);
  form->addRow(QStringLiteral("X"), x);
  form->addRow(QStringLiteral("Y"), y);
  TFaceChoice choice(dialog, *form, request);
  if (!RunDialog(dialog, *form)) return false;
  request.x = platform::QStringToGbk(x->text());
  request.y = platform::QStringToGbk(y->text());
  request.face = choice.face->isChecked();
  return true;
}

bool AskUniformZoomDialog(QWidget* parent, TUniformChangeRequest& request) {
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("Tdlg_zoom"));
  dialog.setWindowTitle(Q(request.caption));
  auto* form = new QFormLayout(&dialog);
  QLineEdit* factor = Box(dialog, "Ed", request.factor);
  form->addRow(Q("缩放倍数"_gbk), factor);
  TFaceChoice choice(dialog, *form, request);
  if (!RunDialog(dialog, *form)) return false;
  request.factor = platform::QStringToGbk(factor->text());
  request.face = choice.face->isChecked();
  return true;
}

void InstallMaterialMenus(QMainWindow& window, TForm1& form) {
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

  AddItems(MenuBarMenu(window, "页面(&P)"_gbk), form,
           {{"J9", "数据优化-当前页(&V)", [](TForm1& f) { f.J9Click(); }},
            {"L12", "数据优化-所有页(&M)", [](TForm1& f) { f.L12Click(); }}});

  if (auto* layers = window.findChild<QMenu*>(QStringLiteral("LayerPopup"))) {
    AddItems(layers, form,
             {{"S11", "删除图层以外的不可见素材(&S)", [](TForm1& f) { f.S11Click(); }},
              {"Y4", "替换所有页(&Y)", [](TForm1& f) { f.Y4Click(); }}});
  }

  QToolBar* bar = window.findChild<QToolBar*>(QStringLiteral("Pn1"));
  if (bar == nullptr) return;
  TForm1* f = &form;
  const auto button = [bar, f](const char* name, const char* hint, void (*run)(TForm1&)) {
    auto* b = new QToolButton(bar);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QString::fromUtf8(hint));
    b->setToolTip(QString::fromUtf8(hint));
    QObject::connect(b, &QToolButton::clicked, bar, [run, f] { run(*f); });
    bar->addWidget(b);
  };
  button("SB_SC_Get", "提取素材", [](TForm1& t) { t.N_SC_GetClick(); });
  button("SB_Save_SC", "保存为素材", [](TForm1& t) { t.M_Save_SC_AClick(); });
}

}  // namespace hlxk
