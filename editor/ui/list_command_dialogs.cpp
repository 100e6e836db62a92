#include "editor/ui/list_command_dialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <span>

#include "editor/main_window_model.h"
#include "editor/ui/main_window.h"
#include "editor/ui/menu_bar_menu.h"
#include "foundation/text_helpers.h"
#include "foundation/ui/form_lookup.h"
#include "foundation/ui/yes_no_popup.h"
#include "platform/qt_text.h"
#include "platform/string_list.h"
#include "platform/ui/dialog_buttons.h"

namespace hlxk {

using namespace hlxk::literals;

// --- Dialogs -------------------------------------------------------------------------------------

Tdlg_page_layout::Tdlg_page_layout(QWidget* parent) : QDialog(parent) {
  setWindowTitle(Q("页面重排"_gbk));
  auto* column = new QVBoxLayout(this);
  column->addWidget(new QLabel(Q("每行一个页码，按新的顺序排列:"_gbk), this));
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  column->addWidget(Memo1, 1);
  column->addWidget(OkCancelButtons(*this));
  resize(220, 360);
}

void Tdlg_page_layout::SetUp(int pageCount) {
  TStringList lines;
  for (int i = 1; i <= pageCount; ++i) lines.Add(IntToText(i));
  Memo1->setPlainText(Q(lines.Text()));
}

std::vector<AnsiString> Tdlg_page_layout::Lines() const {
  return TStringList(platform::QStringToGbk(Memo1->toPlainText())).Lines();
}

Tdlg_xy::Tdlg_xy(QWidget* parent) : QDialog(parent) {
  auto* form = new QFormLayout(this);
  Ed_X = new QLineEdit(QStringLiteral("0"), this);
  Ed_X->setObjectName(QStringLiteral("Ed_X"));
  Ed_Y = new QLineEdit(QStringLiteral("0"), this);
  Ed_Y->setObjectName(QStringLiteral("Ed_Y"));
  form->addRow(Q("水平移动"_gbk), Ed_X);
  form->addRow(Q("垂直移动"_gbk), Ed_Y);
  form->addRow(OkCancelButtons(*this));
}

void Tdlg_xy::SetOffsets(int x, int y) {
  Ed_X->setText(QString::number(x));
  Ed_Y->setText(QString::number(y));
}

Tdlg_zoom::Tdlg_zoom(QWidget* parent) : QDialog(parent) {
  auto* form = new QFormLayout(this);
  Ed = new QLineEdit(QStringLiteral("1"), this);
  Ed->setObjectName(QStringLiteral("Ed"));
  form->addRow(Q("缩放倍数"_gbk), Ed);
  CB_Fat = new QCheckBox(Q("人物胖瘦"_gbk), this);
  CB_Fat->setObjectName(QStringLiteral("CB_Fat"));
  form->addRow(CB_Fat);
  form->addRow(OkCancelButtons(*this));
}

namespace {

// The dialog of that class, made on first use over the main window.
template <class T>
T* ListDialog(QWidget* window, const char* name) {
  T* dialog = FindOrCreateForm<T>(name);
  if (dialog->parentWidget() != window) dialog->setParent(window, dialog->windowFlags() | Qt::Dialog);
  return dialog;
}

}  // namespace

int MainWindow::AskYesNo(const AnsiString& question) {
  return FindOrCreateForm<Tdlg_yesno>("Tdlg_yesno")->AskAtCursor(question);
}

bool MainWindow::AskPageOrder(int pageCount, std::vector<AnsiString>& lines) {
  auto* dialog = ListDialog<Tdlg_page_layout>(this, "Tdlg_page_layout");
  dialog->SetUp(pageCount);
  if (dialog->exec() != QDialog::Accepted) return false;
  lines = dialog->Lines();
  return true;
}

bool MainWindow::AskUniformShift(AnsiString& x, AnsiString& y) {
  auto* dialog = ListDialog<Tdlg_xy>(this, "Tdlg_xy");
  dialog->setWindowTitle(Q("页-统一移位"_gbk));
  if (dialog->exec() != QDialog::Accepted) return false;
  x = platform::QStringToGbk(dialog->Ed_X->text());
  y = platform::QStringToGbk(dialog->Ed_Y->text());
  return true;
}

bool MainWindow::AskUniformZoom(AnsiString& factor, bool& fat) {
  auto* dialog = ListDialog<Tdlg_zoom>(this, "Tdlg_zoom");
  dialog->setWindowTitle(Q("统一缩放"_gbk));
  if (dialog->exec() != QDialog::Accepted) return false;
  factor = platform::QStringToGbk(dialog->Ed->text());
  fat = dialog->CB_Fat->isChecked();
  return true;
}

// --- Buttons and menus ---------------------------------------------------------------------------

namespace {

struct TListButton {
  const char* name;
  const char* text;  // UTF-8
  const char* hint;  // UTF-8
  void (TForm1::*run)();
};

constexpr TListButton kPageButtons[] = {
    {"SpeedButton2", "+", "添加空白页", &TForm1::SpeedButton2Click},
    {"SB_Del", "删", "删除所选页", &TForm1::SB_DelClick},
    {"SpeedButton18", "↑", "上移所选页", &TForm1::SpeedButton18Click},
    {"SpeedButton19", "↓", "下移所选页", &TForm1::SpeedButton19Click},
};
constexpr TListButton kLayerButtons[] = {
    {"SpeedButton11", "+", "添加空白层", &TForm1::SpeedButton11Click},
    {"SB_Del_Layer", "删", "删除所选层", &TForm1::SB_Del_LayerClick},
    {"SpeedButton21", "↑", "上移所选层", &TForm1::SpeedButton21Click},
    {"SpeedButton22", "↓", "下移所选层", &TForm1::SpeedButton22Click},
};

}  // namespace

QWidget* MakeListButtons(TForm1& form, bool pages, QWidget* parent) {
  auto* panel = new QWidget(parent);
  panel->setObjectName(pages ? QStringLiteral("Panel5") : QStringLiteral("Panel8"));
  auto* row = new QHBoxLayout(panel);
  row->setContentsMargins(2, 2, 2, 2);
  row->setSpacing(2);
  TForm1* f = &form;
  for (const TListButton& b : pages ? std::span(kPageButtons) : std::span(kLayerButtons)) {
    auto* button = new QToolButton(panel);
    button->setObjectName(QString::fromLatin1(b.name));
    button->setText(QString::fromUtf8(b.text));
    button->setToolTip(QString::fromUtf8(b.hint));
    button->setAutoRaise(true);
    const auto run = b.run;
    QObject::connect(button, &QToolButton::clicked, panel, [f, run] { (f->*run)(); });
    row->addWidget(button);
  }
  row->addStretch(1);
  return panel;
}

void InstallListCommandMenus(QMainWindow& window, TForm1& form) {
  TForm1* f = &form;
  QMenu* pages = MenuBarMenu(window, "页面(&P)"_gbk);
  pages->addSeparator();
  const struct {
    const char* name;
    const char* caption;  // UTF-8
    void (TForm1::*run)();
  } items[] = {
      {"N125", "页面顺序颠倒(&T)", &TForm1::N125Click},
      {"P2", "页面重排(&P)", &TForm1::P2Click},
      {"T6", "页面移动到中心(&A)", &TForm1::T6Click},
      {"D6", "所有页-统一移位(&G)", &TForm1::D6Click},
      {"Z1", "所有页-统一缩放(&H)", &TForm1::Z1Click},
  };
  for (const auto& item : items) {
    QAction* action = pages->addAction(QString::fromUtf8(item.caption));
    action->setObjectName(QString::fromLatin1(item.name));
    const auto run = item.run;
    QObject::connect(action, &QAction::triggered, &window, [f, run] { (f->*run)(); });
  }
  QAction* same = MenuBarMenu(window, "素材(&U)"_gbk)->addAction(Q("同名素材统一替换(&H)"_gbk));
  same->setObjectName(QStringLiteral("N_SC"));
  QObject::connect(same, &QAction::triggered, &window, [f] { f->N_SCClick(); });
}

}  // namespace hlxk
