/*
 * Shows a stepped program in a modal dialog: the statements, the one to come next and a text about
 * the state. DebugWindowStepper is the link to the interpreter; it loads the statements into one
 * shared dialog, then each ShowState call blocks until a button gives the answer 1 (cancel
 * debugging), 2 (next step) or 3 (interrupt). InstallDebugWindow must have run before the stepper
 * can be called.
 */
#include "textlang/ui/debug_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QVBoxLayout>

#include "foundation/text_helpers.h"
#include "foundation/ui/form_lookup.h"
#include "platform/qt_text.h"

namespace hlxk {

namespace {

}  // namespace

Tdlg_debug::Tdlg_debug(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Tdlg_debug"));
  setWindowTitle(Q("调试窗口"_gbk));
  setFixedSize(562, 449);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  Splitter1 = new QSplitter(Qt::Horizontal, this);
  Splitter1->setObjectName(QStringLiteral("Splitter1"));
  ListBox1 = new QListWidget(Splitter1);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  Memo1 = new QPlainTextEdit(Splitter1);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Splitter1->addWidget(ListBox1);
  Splitter1->addWidget(Memo1);
  Splitter1->setSizes({265, 562 - 265});
  layout->addWidget(Splitter1, 1);

  Panel1 = new QWidget(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFixedHeight(41);
  auto* row = new QHBoxLayout(Panel1);
  Label1 = new QLabel(Panel1);
  Label1->setObjectName(QStringLiteral("Label1"));
  row->addWidget(Label1, 1);
  Button1 = new QPushButton(Q("取消调试"_gbk), Panel1);
  Button2 = new QPushButton(Q("下一步"_gbk), Panel1);
  Button3 = new QPushButton(Q("打断"_gbk), Panel1);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button2->setObjectName(QStringLiteral("Button2"));
  Button3->setObjectName(QStringLiteral("Button3"));
  // Enter takes the next step, so a program can be stepped from the keyboard.
  Button2->setDefault(true);
  for (QPushButton* b : {Button1, Button2, Button3}) row->addWidget(b);
  layout->addWidget(Panel1);

  connect(Button1, &QPushButton::clicked, this, [this] { done(1); });
  connect(Button2, &QPushButton::clicked, this, [this] { done(2); });
  connect(Button3, &QPushButton::clicked, this, [this] { done(3); });
}

// Escape and the window's close button arrive here and count as the next step, not as cancelling;
// QDialog's own reject would return 0.
void Tdlg_debug::reject() { done(2); }

void Tdlg_debug::LoadStatements(const TStringList& lines) {
  ListBox1->clear();
  for (const AnsiString& line : lines) {
    // Only the first "=" divides: "3=x=1" is listed as "x=1", and a line without one is listed
    // whole.
    const size_t eq = line.find('=');
    ListBox1->addItem(Q(eq == AnsiString::npos ? line : line.substr(eq + 1)));
  }
}

void Tdlg_debug::ShowState(int nextIndex, const AnsiString& memoText) {
  // An index outside the list leaves the selected row as it was, while the label still shows the
  // number.
  if (nextIndex >= 0 && nextIndex < ListBox1->count()) ListBox1->setCurrentRow(nextIndex);
  Label1->setText(Q(IntToText(nextIndex)));
  Memo1->setPlainText(Q(memoText));
}

namespace {

// Both stepper calls go through this lookup, so the statements loaded by one are still listed when
// the other shows the state.
Tdlg_debug* DebugWindow() { return FindOrCreateForm<Tdlg_debug>("tdlg_debug"); }

void CentreOnScreen(QWidget* w) {
  // A widget without a screen is left where it is.
  if (const QScreen* screen = w->screen()) {
    const QRect area = screen->availableGeometry();
    w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
  }
}

}  // namespace

void DebugWindowStepper::LoadStatements(const TStringList& lines) {
  DebugWindow()->LoadStatements(lines);
}

int DebugWindowStepper::ShowState(int nextIndex, int, const AnsiString& memoText) {
  Tdlg_debug* dlg = DebugWindow();
  dlg->ShowState(nextIndex, memoText);
  CentreOnScreen(dlg);
  const int result = dlg->exec();
  // Any result other than 1 or 3 becomes 2, so the caller gets only the three known answers.
  return result == 1 || result == 3 ? result : 2;
}

void InstallDebugWindow() {
  // Static, because the address handed over must stay valid after this function returns.
  static DebugWindowStepper stepper;
  SetDebugStepper(&stepper);
}

}  // namespace hlxk
