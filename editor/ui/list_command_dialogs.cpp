/*
 * Asks the questions of the page and layer list commands in modal dialogs, and builds the buttons
 * and menu items that start those commands. The page order, page deletion and uniform change
 * questions fetch a kept dialog through ListDialog, prepare it, run it, and copy the answers out
 * only after acceptance, so cancelling leaves the caller's data as it was. Buttons and most menu
 * items come from tables that pair a caption with a TForm1 handler, and the form carries out the
 * command.
 */
#include "editor/ui/list_command_dialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QListWidget>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <span>

#include "editor/main_window_model.h"
#include "editor/main_window_view.h"
#include "editor/ui/main_window.h"
#include "editor/ui/menu_bar_menu.h"
#include "editor/ui/page_dialogs.h"
#include "foundation/text_helpers.h"
#include "foundation/ui/form_lookup.h"
#include "foundation/ui/yes_no_popup.h"
#include "platform/qt_text.h"
#include "platform/string_list.h"
#include "platform/ui/dialog_buttons.h"
#include "platform/ui/flat_button.h"

namespace hlxk {

using namespace hlxk::literals;

// --- Dialogs -------------------------------------------------------------------------------------

Tdlg_page_layout::Tdlg_page_layout(QWidget* parent) : QDialog(parent) {
  setWindowTitle(Q("页面重排"_gbk));
  auto* column = new QVBoxLayout(this);
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  column->addWidget(ListBox1, 1);
  auto* row = new QHBoxLayout;
  QToolButton* up = RowButton(this, row, "SpeedButton1", "↑"_gbk, "上移"_gbk);
  QToolButton* down = RowButton(this, row, "SpeedButton2", "↓"_gbk, "下移"_gbk);
  QToolButton* reverse = RowButton(this, row, "SpeedButton3", "颠倒"_gbk, "所有顺序颠倒"_gbk);
  row->addStretch(1);
  column->addLayout(row);
  column->addWidget(OkCancelButtons(*this));
  // The step counts rows: -1 swaps with the row above, 1 with the row below.
  connect(up, &QToolButton::clicked, this, [this] { MoveSelected(-1); });
  connect(down, &QToolButton::clicked, this, [this] { MoveSelected(1); });
  connect(reverse, &QToolButton::clicked, this, [this] { ReverseAll(); });
  resize(220, 360);
}

// Rebuilds the rows on each call, so an order arranged earlier in this kept dialog does not come
// back. A page count of 0 gives an empty list.
void Tdlg_page_layout::SetUp(int pageCount) {
  ListBox1->clear();
  for (int i = 1; i <= pageCount; ++i) ListBox1->addItem(QString::number(i));
}

// Swaps the texts of two rows and leaves the items in place, then selects the other row, so
// repeated presses carry the same page along. With rows 1 2 3 and the second selected, by = -1
// gives 2 1 3 with the first row selected. Nothing happens when no row is selected (currentRow is
// -1) or when the move would leave the list.
void Tdlg_page_layout::MoveSelected(int by) {
  const int row = ListBox1->currentRow(), other = row + by;
  if (row < 0 || other < 0 || other >= ListBox1->count()) return;
  const QString text = ListBox1->item(row)->text();
  ListBox1->item(row)->setText(ListBox1->item(other)->text());
  ListBox1->item(other)->setText(text);
  ListBox1->setCurrentRow(other);
}

// Collects all texts from the bottom up before writing any back; writing directly would overwrite
// texts still to be read. Rows 1 2 3 4 become 4 3 2 1. The selection stays at its row position,
// not with its page number.
void Tdlg_page_layout::ReverseAll() {
  QStringList rows;
  for (int i = ListBox1->count() - 1; i >= 0; --i) rows << ListBox1->item(i)->text();
  for (int i = 0; i < rows.size(); ++i) ListBox1->item(i)->setText(rows[i]);
}

// Each line holds the old number of the page that is to stand at that position: three pages
// reversed give "3", "2", "1".
std::vector<AnsiString> Tdlg_page_layout::Lines() const {
  std::vector<AnsiString> lines;
  for (int i = 0; i < ListBox1->count(); ++i) lines.push_back(platform::QStringToGbk(ListBox1->item(i)->text()));
  return lines;
}

namespace {

// The radio group 人脸/全身 of the uniform dialogs, 全身 chosen at first.
QWidget* FaceChoice(QDialog& dialog, QRadioButton*& face, QRadioButton*& body) {
  // The two buttons share this widget as parent, which makes them exclude each other and lets the
  // caller show or hide both at once.
  auto* group = new QWidget(&dialog);
  group->setObjectName(QStringLiteral("RG"));
  auto* row = new QHBoxLayout(group);
  row->setContentsMargins(0, 0, 0, 0);
  face = new QRadioButton(Q("人脸"_gbk), group);
  body = new QRadioButton(Q("全身"_gbk), group);
  body->setChecked(true);
  row->addWidget(face);
  row->addWidget(body);
  // Stays hidden until PrepareUniform shows it for a request that offers the choice.
  group->hide();
  return group;
}

// 确定 (Button1) and 取消 (Button2).
void AddDialogButtons(QDialog& dialog, QFormLayout& form) {
  QDialogButtonBox* buttons = OkCancelButtons(dialog);
  const QList<QAbstractButton*> both = buttons->buttons();
  // The names follow the order in which buttons() lists the two, not the order in which they are
  // placed on screen.
  for (int i = 0; i < both.size(); ++i) both[i]->setObjectName(QStringLiteral("Button%1").arg(i + 1));
  form.addRow(buttons);
}

QLineEdit* UniformBox(QDialog& dialog, const char* name, const char* text) {
  auto* box = new QLineEdit(QString::fromLatin1(text), &dialog);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

// Runs before each showing because one kept dialog serves several commands; the request's caption
// replaces the title set in the constructor.
void PrepareUniform(QDialog& dialog, QWidget& choice, const TUniformChangeRequest& request) {
  dialog.setWindowTitle(Q(request.caption));
  choice.setVisible(request.faceChoice);
}

// An empty text means that the caller has no value to suggest, so the box keeps its last content,
// or its starting text on first use.
void SetIfGiven(QLineEdit& box, const AnsiString& text) {
  if (!text.empty()) box.setText(Q(text));
}

}  // namespace

// A line edit emits returnPressed and then lets the key travel on to its dialog, where QDialog
// would press the default button. Without this stop, Enter in Ed_X would confirm the dialog
// instead of only moving to Ed_Y. Other keys, Escape among them, keep their usual effect.
void TUniformDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;
  QDialog::keyPressEvent(event);
}

Tdlg_xy::Tdlg_xy(QWidget* parent) : TUniformDialog(parent) {
  setWindowTitle(Q("统一移位"_gbk));
  auto* form = new QFormLayout(this);
  Ed_X = UniformBox(*this, "Ed_X", "10");
  Ed_Y = UniformBox(*this, "Ed_Y", "10");
  form->addRow(Q("左边距"_gbk), Ed_X);
  form->addRow(Q("上边距"_gbk), Ed_Y);
  RG = FaceChoice(*this, RB_Face, RB_Body);
  form->addRow(RG);
  AddDialogButtons(*this, *form);
  connect(Ed_X, &QLineEdit::returnPressed, Ed_Y, [this] { Ed_Y->setFocus(); });
  connect(Ed_Y, &QLineEdit::returnPressed, this, &QDialog::accept);
}

// The request serves as both input and output: its texts fill the boxes first, and the boxes are
// written back only after acceptance, as typed and without a number check. After a cancel the
// request is unchanged, but the boxes still hold what was typed.
bool Tdlg_xy::Ask(TUniformChangeRequest& request) {
  PrepareUniform(*this, *RG, request);
  SetIfGiven(*Ed_X, request.x);
  SetIfGiven(*Ed_Y, request.y);
  if (exec() != QDialog::Accepted) return false;
  request.x = platform::QStringToGbk(Ed_X->text());
  request.y = platform::QStringToGbk(Ed_Y->text());
  request.face = RB_Face->isChecked();
  return true;
}

Tdlg_zoom::Tdlg_zoom(QWidget* parent) : TUniformDialog(parent) {
  setWindowTitle(Q("统一缩放"_gbk));
  auto* form = new QFormLayout(this);
  Ed = UniformBox(*this, "Ed", "1.1");
  form->addRow(Q("缩放比例"_gbk), Ed);
  auto* presets = new QHBoxLayout;
  // Caption and value are separate because they can differ: the button "2.0" puts "2" into the
  // box.
  const struct {
    const char* name;
    const char* caption;
    const char* value;
  } kPresets[] = {{"SpeedButton6", "0.3", "0.3"}, {"SpeedButton1", "0.6", "0.6"}, {"SpeedButton2", "0.9", "0.9"},
                  {"SpeedButton3", "1.1", "1.1"}, {"SpeedButton4", "1.5", "1.5"}, {"SpeedButton5", "2.0", "2"}};
  for (const auto& p : kPresets) {
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(p.name));
    button->setText(QString::fromLatin1(p.caption));
    // Copied into the handler, since the preset table is gone once the constructor returns. A
    // preset only fills the box; the user still has to confirm.
    const QString value = QString::fromLatin1(p.value);
    connect(button, &QToolButton::clicked, Ed, [this, value] { Ed->setText(value); });
    presets->addWidget(button);
  }
  form->addRow(presets);
  RG = FaceChoice(*this, RB_Face, RB_Body);
  form->addRow(RG);
  CB_Fat = new QCheckBox(Q("人物胖瘦"_gbk), this);
  CB_Fat->setObjectName(QStringLiteral("CB_Fat"));
  form->addRow(CB_Fat);
  AddDialogButtons(*this, *form);
  connect(Ed, &QLineEdit::returnPressed, this, &QDialog::accept);
}

// Works as in Tdlg_xy. CB_Fat is read but not set from the request, so its tick carries over from
// the previous use.
bool Tdlg_zoom::Ask(TUniformChangeRequest& request) {
  PrepareUniform(*this, *RG, request);
  SetIfGiven(*Ed, request.factor);
  if (exec() != QDialog::Accepted) return false;
  request.factor = platform::QStringToGbk(Ed->text());
  request.face = RB_Face->isChecked();
  request.fat = CB_Fat->isChecked();
  return true;
}

namespace {

// The dialog of that class, made on first use over the main window.
template <class T>
T* ListDialog(QWidget* window, const char* name) {
  T* dialog = FindOrCreateForm<T>(name);
  // The flags are passed along because setParent without them clears the window flags, which would
  // turn the dialog into a child drawn inside the main window. Once the parent matches, later
  // calls skip this step.
  if (dialog->parentWidget() != window) dialog->setParent(window, dialog->windowFlags() | Qt::Dialog);
  return dialog;
}

}  // namespace

int MainWindow::AskYesNo(const AnsiString& question) {
  return YesNoPopupInstance()->AskAtCursor(question);
}

// On acceptance the old content of lines is replaced as a whole; on cancel it is kept.
bool MainWindow::AskPageOrder(int pageCount, std::vector<AnsiString>& lines) {
  auto* dialog = ListDialog<Tdlg_page_layout>(this, "Tdlg_page_layout");
  dialog->SetUp(pageCount);
  if (dialog->exec() != QDialog::Accepted) return false;
  lines = dialog->Lines();
  return true;
}

bool MainWindow::AskPagesToDelete(int frameRate, int pageCount, TPageDeletionChoice& choice) {
  auto* dialog = ListDialog<Tdlg_pages_selectb>(this, "Tdlg_pages_selectb");
  dialog->SetUp(frameRate, pageCount);
  if (dialog->exec() != QDialog::Accepted) return false;
  // Tick marks and the seconds setting are copied together with the choice, since they are needed
  // to interpret it after the dialog closes.
  choice.choice = dialog->GetChoice();
  choice.bySeconds = dialog->BySeconds();
  choice.ticks = dialog->Ticks();
  return true;
}

bool MainWindow::AskPagesForLayer(int pageCount, std::vector<int>& pages, int& choice) {
  return AskPagesForLayerDialog(this, pageCount, pages, choice);
}

bool MainWindow::AskUniformShift(TUniformChangeRequest& request) {
  return ListDialog<Tdlg_xy>(this, "Tdlg_xy")->Ask(request);
}

bool MainWindow::AskUniformZoom(TUniformChangeRequest& request) {
  return ListDialog<Tdlg_zoom>(this, "Tdlg_zoom")->Ask(request);
}

// --- Buttons and menus ---------------------------------------------------------------------------

namespace {

// One button of a row: its object name, label, tooltip and the form method that a click calls.
// Such a method must take no arguments and return nothing.
struct TListButton {
  const char* name;
  const char* text;  // UTF-8
  const char* hint;  // UTF-8
  void (TForm1::*run)();
};

// The table order is the order of the buttons from left to right.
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
  // Both spans carry their length in their type, so this choice compiles only while the two tables
  // have the same number of entries. A table of a different length needs an explicit
  // std::span<const TListButton>, as the menu loop below does with its own type.
  for (const TListButton& b : pages ? std::span(kPageButtons) : std::span(kLayerButtons)) {
    auto* button = new QToolButton(panel);
    button->setObjectName(QString::fromLatin1(b.name));
    button->setText(QString::fromUtf8(b.text));
    button->setToolTip(QString::fromUtf8(b.hint));
    button->setAutoRaise(true);
    const auto run = b.run;
    // The panel is the context, so the connections end with it; the form must live at least as
    // long.
    QObject::connect(button, &QToolButton::clicked, panel, [f, run] { (f->*run)(); });
    row->addWidget(button);
  }
  row->addStretch(1);
  return panel;
}

void InstallListCommandMenus(QMainWindow& window, TForm1& form) {
  TForm1* f = &form;
  QMenu* pages = MenuBarMenu(window, "页面(&P)"_gbk);
  // Appended at the end, so entries already in the menu stay above the separator.
  pages->addSeparator();
  struct TMenuItem {
    const char* name;
    const char* caption;  // UTF-8
    void (TForm1::*run)();
  };
  // Entries appear in table order. The captions are UTF-8 and go through fromUtf8, unlike the _gbk
  // literals, which go through Q.
  const TMenuItem items[] = {
      {"N125", "页面顺序颠倒(&T)", &TForm1::N125Click},
      {"P2", "页面重排(&P)", &TForm1::P2Click},
      {"T6", "页面移动到中心(&A)", &TForm1::T6Click},
      {"D6", "所有页-统一移位(&G)", &TForm1::D6Click},
      {"Z1", "所有页-统一缩放(&H)", &TForm1::Z1Click},
      {"K5", "间隔插入页-降速(&K)", &TForm1::K5Click},
      {"L8", "间隔删除页-增速(&S)", &TForm1::L8Click},
      {"N149", "页面删除(&N)", &TForm1::N149Click},
      {"B8", "单页水平翻转(&E)", &TForm1::B8Click},
      {"F8", "所有页水平翻转(&F)", &TForm1::F8Click},
      {"N127", "单页移位(&D)", &TForm1::N127Click},
      {"B17", "页面逐渐缩放(&B)", &TForm1::B17Click},
      {"R6", "页面逐渐旋转(&R)", &TForm1::R6Click},
      {"C8", "页面逐渐压缩(&C)", &TForm1::C8Click},
      {"U6", "页面逐渐移位(&U)", &TForm1::U6Click},
  }, layer_items[] = {
      {"N128", "单层移位(&B)", &TForm1::N128Click},
      {"N117", "所有层-统一移位(&Q)", &TForm1::N117Click},
      {"N15", "所有层-统一缩放(&O)", &TForm1::N15Click},
  };
  QMenu* layers = MenuBarMenu(window, "图层(&L)"_gbk);
  // The menu pointer decides which table is read. The span type is spelled out without a length
  // because the tables differ in size, 15 entries against 3.
  for (QMenu* menu : {pages, layers})
    for (const TMenuItem& item :
         menu == pages ? std::span<const TMenuItem>(items) : std::span<const TMenuItem>(layer_items)) {
      QAction* action = menu->addAction(QString::fromUtf8(item.caption));
      action->setObjectName(QString::fromLatin1(item.name));
      // The method pointer is copied because the tables are local to this function and no longer
      // exist when the action is triggered.
      const auto run = item.run;
      QObject::connect(action, &QAction::triggered, &window, [f, run] { (f->*run)(); });
    }
  QAction* same = MenuBarMenu(window, "素材(&U)"_gbk)->addAction(Q("同名素材统一替换(&H)"_gbk));
  same->setObjectName(QStringLiteral("N_SC"));
  QObject::connect(same, &QAction::triggered, &window, [f] { f->N_SCClick(); });
}

}  // namespace hlxk
