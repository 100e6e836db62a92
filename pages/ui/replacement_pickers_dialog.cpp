/*
 * Implements three modal pickers that show lists of names and give back the chosen one. A Show
 * function finds or makes the form, fills its list and runs exec; the caller then reads the
 * selection from the picker, which still exists after closing. Confirm is the way to result 1 and
 * insists on a selection, while the quit and cancel buttons give 2. Callers should compare with 1,
 * since Qt's own rejection gives 0. The helpers at the top are shared, so conversion to and from
 * GBK and the test for a selection are the same in all three.
 */
#include "pages/ui/replacement_pickers_dialog.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include "foundation/text_helpers.h"
#include "foundation/ui/form_lookup.h"
#include "pages/replacement_pickers.h"
#include "platform/qt_text.h"
#include "platform/ui/window_drag.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// Returns void, which lets the Confirm methods write "return Tell(...)" to report and leave in one
// statement.
void Tell(const AnsiString& text) { platform::Ui().ShowMessage(text, "提示"_gbk, platform::kMsgOk); }

// The title panel of a borderless picker: it moves the window.
QLabel* TitlePanel(QWidget* window, const AnsiString& caption) {
  auto* title = new QLabel(Q(caption), window);
  title->setObjectName(QStringLiteral("Pn_title"));
  title->setAlignment(Qt::AlignCenter);
  title->setMinimumHeight(24);
  // A label normally lets its parent's background show through. Without this the Mid role set next
  // would not be painted.
  title->setAutoFillBackground(true);
  title->setBackgroundRole(QPalette::Mid);
  MoveWindowByDragging(title);
  return title;
}

QToolButton* Button(QWidget* parent, const char* name, const AnsiString& caption, const AnsiString& hint) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setText(Q(caption));
  b->setToolTip(Q(hint));
  return b;
}

QListWidget* List(QWidget* parent, const char* name) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  // The parent receives the list's events first, so it must be the picker that overrides
  // eventFilter. Tdlg_replace_actor makes its list without this helper and has no such handling.
  list->installEventFilter(parent);
  return list;
}

void FillList(QListWidget* list, const TStringList& entries) {
  // Clearing also drops the selection, so after a refill, including one caused by typing in a
  // filter, an entry has to be chosen again.
  list->clear();
  for (const AnsiString& e : entries.Lines()) list->addItem(Q(e));
}

AnsiString Selected(const QListWidget* list) {
  const QListWidgetItem* item = list->currentItem();
  // In Qt an item can be current, holding the keyboard position, without being selected. Both are
  // required, so an entry the user never picked is not returned.
  return item != nullptr && item->isSelected() ? platform::QStringToGbk(item->text()) : AnsiString();
}

// The borderless pickers' bottom row: 确定 (确定剪辑) and 退出 (退出程序).
void ConfirmRow(QWidget* picker, QVBoxLayout* column, QToolButton*& yes, QToolButton*& quit) {
  // The two buttons are handed back through the references into the picker's members. The
  // constructors therefore call this before they connect those buttons.
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  yes = Button(picker, "SB_YES", "确定"_gbk, "确定剪辑"_gbk);
  quit = Button(picker, "SpeedButton13", "退出"_gbk, "退出程序"_gbk);
  buttons->addWidget(yes);
  buttons->addWidget(quit);
  column->addLayout(buttons);
}

bool IsKey(QEvent* event, int key) {
  // The type is tested first because the cast to QKeyEvent is valid only for a key event; && stops
  // before it otherwise.
  return event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == key;
}
// Qt has two codes: Key_Return for the main keyboard and Key_Enter for the numeric pad.
bool IsEnter(QEvent* event) { return IsKey(event, Qt::Key_Return) || IsKey(event, Qt::Key_Enter); }

}  // namespace

// --- Tdlg_Chg_SC -----------------------------------------------------------------------------

Tdlg_Chg_SC::Tdlg_Chg_SC(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("Tdlg_Chg_SC"));
  setWindowTitle(Q("角色替换"_gbk));
  resize(420, 380);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(4, 0, 4, 4);
  column->addWidget(TitlePanel(this, "角色替换"_gbk));
  auto* grid = new QGridLayout;
  ListBox1 = List(this, "ListBox1");
  ListBox2 = List(this, "ListBox2");
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit2 = new QLineEdit(this);
  Edit2->setObjectName(QStringLiteral("Edit2"));
  // The side is the grid column, with the filter in row 0 and its list in row 1. For side 1 that
  // puts Edit2 at (0, 1) and ListBox2 at (1, 1).
  for (int side = 0; side < 2; ++side) {
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(Q("筛选"_gbk), this));
    row->addWidget(side == 0 ? Edit1 : Edit2);
    grid->addLayout(row, 0, side);
    grid->addWidget(side == 0 ? ListBox1 : ListBox2, 1, side);
  }
  column->addLayout(grid, 1);
  ConfirmRow(this, column, SB_YES, SpeedButton13);

  // Filters the master copy and not the entries on show, so deleting a typed letter brings back
  // what it had removed.
  connect(Edit1, &QLineEdit::textChanged, this, [this](const QString& text) {
    FillList(ListBox1, FilterByTextOrInitials(leftMaster_, platform::QStringToGbk(text), pinyin_));
  });
  connect(Edit2, &QLineEdit::textChanged, this, [this](const QString& text) {
    FillList(ListBox2, FilterByTextOrInitials(rightMaster_, platform::QStringToGbk(text), pinyin_));
  });
  connect(SB_YES, &QToolButton::clicked, this, [this] { Confirm(); });
  connect(SpeedButton13, &QToolButton::clicked, this, [this] { done(2); });
  // A double click on the left only keeps the focus there, as the right side may still be open. On
  // the right it confirms, and Confirm checks the left.
  connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { ListBox1->setFocus(); });
  connect(ListBox2, &QListWidget::itemDoubleClicked, this, [this] { Confirm(); });
}

void Tdlg_Chg_SC::SetCharacters(const TStringList& characters) {
  leftMaster_ = characters;
  // With signals on, clearing a filter that has text would run the textChanged handler and fill
  // the list, which is filled again just below.
  Edit1->blockSignals(true);
  Edit1->clear();
  Edit1->blockSignals(false);
  FillList(ListBox1, leftMaster_);
}

// keySet_ tells "nothing loaded yet" from a loaded empty key, so the first question is answered
// with true whatever the key. After SetCandidates with "Abc", the key "abc" needs no new list.
bool Tdlg_Chg_SC::NeedsCandidates(const AnsiString& key) const { return !keySet_ || !EqualsNoCase(key, candidateKey_); }

void Tdlg_Chg_SC::SetCandidates(const AnsiString& key, const TStringList& candidates) {
  // The key is stored together with the list it belongs to. Storing one without the other would
  // make NeedsCandidates vouch for the wrong entries.
  candidateKey_ = key;
  keySet_ = true;
  rightMaster_ = candidates;
  Edit2->blockSignals(true);
  Edit2->clear();
  Edit2->blockSignals(false);
  FillList(ListBox2, rightMaster_);
}

AnsiString Tdlg_Chg_SC::GetLeftSelection() const { return Selected(ListBox1); }
AnsiString Tdlg_Chg_SC::GetRightSelection() const { return Selected(ListBox2); }

void Tdlg_Chg_SC::Confirm() {
  // The left is tested first, so with both sides empty the user hears about the left one alone.
  if (GetLeftSelection().empty()) return Tell("左边没有选择"_gbk);
  if (GetRightSelection().empty()) return Tell("右边没有选择"_gbk);
  done(1);
}

bool Tdlg_Chg_SC::eventFilter(QObject* watched, QEvent* event) {
  // Esc in a list gives 2 like the quit button. In a filter field it is not caught here and
  // reaches QDialog, whose rejection gives 0.
  if ((watched == ListBox1 || watched == ListBox2) && IsKey(event, Qt::Key_Escape)) {
    done(2);
    // True ends the handling of the key, so it does not go on to the list or the dialog after
    // done.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

Tdlg_Chg_SC& ChangeMaterialPicker() { return *FindOrCreateForm<Tdlg_Chg_SC>("Tdlg_Chg_SC"); }

int ShowChangeMaterialPicker(QWidget* button, const TStringList& characters) {
  Tdlg_Chg_SC& picker = ChangeMaterialPicker();
  // Maps the button's top right corner to the screen: a button 80 wide at (100, 50) puts the
  // picker at (180, 50). With no button the picker stays where it was.
  if (button != nullptr) picker.move(button->mapToGlobal(QPoint(button->width(), 0)));
  // Replaces the left side and clears its filter. The right side keeps the candidates from the
  // last SetCandidates.
  picker.SetCharacters(characters);
  return picker.exec();
}

// --- Tdlg_replace_sc -------------------------------------------------------------------------

Tdlg_replace_sc::Tdlg_replace_sc(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("Tdlg_replace_sc"));
  setWindowTitle(Q("替  换"_gbk));
  resize(220, 320);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(4, 0, 4, 4);
  column->addWidget(TitlePanel(this, "替  换"_gbk));
  ListBox1 = List(this, "ListBox1");
  column->addWidget(ListBox1, 1);
  ConfirmRow(this, column, SB_YES, SpeedButton13);
  connect(SB_YES, &QToolButton::clicked, this, [this] { Confirm(); });
  connect(SpeedButton13, &QToolButton::clicked, this, [this] { done(2); });
  connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { Confirm(); });
  // Subtracting the window's own centre turns a centre point into a top left corner. This runs
  // once, at creation, so a picker the user has dragged keeps its place the next time.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

// There is no filter here, so no master copy is kept: the list itself is the data.
void Tdlg_replace_sc::SetCharacters(const TStringList& characters) { FillList(ListBox1, characters); }
AnsiString Tdlg_replace_sc::GetSelection() const { return Selected(ListBox1); }

void Tdlg_replace_sc::Confirm() {
  if (GetSelection().empty()) return Tell("未选素材"_gbk);
  done(1);
}

bool Tdlg_replace_sc::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ListBox1) {
    // Esc in the list is ignored: only 退出 closes the picker.
    if (IsKey(event, Qt::Key_Escape)) return true;
    // Enter confirms from the list. The key is consumed even if Confirm finds no selection and
    // leaves the picker open.
    if (IsEnter(event)) {
      Confirm();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

Tdlg_replace_sc& ReplaceMaterialPicker() { return *FindOrCreateForm<Tdlg_replace_sc>("Tdlg_replace_sc"); }

int ShowReplaceMaterialPicker(const TStringList& characters) {
  Tdlg_replace_sc& picker = ReplaceMaterialPicker();
  picker.SetCharacters(characters);
  return picker.exec();
}

// --- Tdlg_replace_actor ----------------------------------------------------------------------

Tdlg_replace_actor::Tdlg_replace_actor(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Tdlg_replace_actor"));
  setWindowTitle(Q("替换角色"_gbk));
  auto* column = new QVBoxLayout(this);
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  column->addWidget(ListBox1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  // These are QPushButtons, which Qt makes auto-default in a dialog, so Enter can reach 确定 without
  // an event filter.
  OkButton = new QPushButton(Q("确定"_gbk), this);
  CancelButton = new QPushButton(Q("取消"_gbk), this);
  buttons->addWidget(OkButton);
  buttons->addWidget(CancelButton);
  column->addLayout(buttons);
  connect(OkButton, &QPushButton::clicked, this, [this] { Confirm(); });
  connect(CancelButton, &QPushButton::clicked, this, [this] { done(2); });
}

AnsiString Tdlg_replace_actor::GetSelection() const { return Selected(ListBox1); }

void Tdlg_replace_actor::Confirm() {
  // A missing selection leaves the dialog open, so a result of 1 guarantees that GetSelection had
  // an entry at that moment.
  if (GetSelection().empty()) return Tell("未选角色！"_gbk);
  done(1);
}

Tdlg_replace_actor& ReplaceActorPicker() { return *FindOrCreateForm<Tdlg_replace_actor>("Tdlg_replace_actor"); }

int ShowReplaceActorPicker(const TStringList& actors) {
  Tdlg_replace_actor& picker = ReplaceActorPicker();
  // Filled from outside through the public list, as this picker has no setter. The previous
  // selection goes with the old entries.
  FillList(picker.ListBox1, actors);
  return picker.exec();
}

}  // namespace hlxk
