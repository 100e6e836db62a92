/*
 * Asks for a whole number in one kept dialog, where the edit's text is the value. An arrow press
 * travels from its tool button through Clicked to UpDown1Click, which rewrites that text; the
 * control's own position moves along but is not read there. AskNumber prepares and runs the dialog
 * and returns only how it ended. The caller then fetches the number with GetInputNumber, which
 * reads the same window's edit.
 */
#include "foundation/ui/number_input.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <algorithm>

#include "foundation/text_helpers.h"
#include "foundation/ui/form_lookup.h"
#include "platform/font_table.h"
#include "platform/qt_text.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The client area of a window that measures 339 × 107 with its frame.
constexpr int kClientWidth = 331;
constexpr int kClientHeight = 76;

}  // namespace

// --- TUpDown ------------------------------------------------------------------

TUpDown::TUpDown(QWidget* parent) : QWidget(parent) {
  UpButton = new QToolButton(this);
  UpButton->setObjectName(QStringLiteral("Up"));
  UpButton->setArrowType(Qt::UpArrow);
  DownButton = new QToolButton(this);
  DownButton->setObjectName(QStringLiteral("Down"));
  DownButton->setArrowType(Qt::DownArrow);
  // Without focus on the arrows the caret stays in the edit. Auto-repeat sends clicked again and
  // again while an arrow is held, so holding it keeps counting.
  for (QToolButton* b : {UpButton, DownButton}) {
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRepeat(true);
  }
  // Clicked goes out even when the position is already at its limit, so the edit can go on
  // stepping past the range.
  connect(UpButton, &QToolButton::clicked, this, [this] {
    SetPosition(position_ + 1);
    Q_EMIT Clicked(true);
  });
  connect(DownButton, &QToolButton::clicked, this, [this] {
    SetPosition(position_ - 1);
    Q_EMIT Clicked(false);
  });
  resize(17, 21);
}

void TUpDown::SetPosition(int position) { position_ = std::clamp(position, min_, max_); }

// Takes the bounds in either order, because std::clamp needs min_ <= max_: (10, 3) becomes 3 to
// 10, and a position of 0 then moves to 3.
void TUpDown::SetRange(int min, int max) {
  min_ = std::min(min, max);
  max_ = std::max(min, max);
  SetPosition(position_);
}

void TUpDown::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The lower button takes the odd pixel: a height of 21 gives 10 and 11.
  const int half = height() / 2;
  UpButton->setGeometry(0, 0, width(), half);
  DownButton->setGeometry(0, half, width(), height() - half);
}

// --- Tdlg_input_num -----------------------------------------------------------

Tdlg_input_num::Tdlg_input_num(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("Tdlg_input_num"));
  setWindowTitle(Q("请输入张数"_gbk));
  QFont font(platform::FontFamilyFor("宋体"_gbk));
  font.setPixelSize(13);
  setFont(font);
  setFixedSize(kClientWidth, kClientHeight);

  Edit1 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setGeometry(32, 20, 57, 21);
  Edit1->setText(QStringLiteral("5"));
  connect(Edit1, &QLineEdit::returnPressed, this, [this] { done(1); });

  UpDown1 = new TUpDown(this);
  UpDown1->setObjectName(QStringLiteral("UpDown1"));
  UpDown1->setGeometry(89, 20, 17, 21);
  UpDown1->SetRange(-30000, 30000);
  connect(UpDown1, &TUpDown::Clicked, this, &Tdlg_input_num::UpDown1Click);

  Button1 = new QPushButton(Q("确定"_gbk), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(144, 18, 75, 25);
  Button2 = new QPushButton(Q("取消"_gbk), this);
  Button2->setObjectName(QStringLiteral("Button2"));
  Button2->setGeometry(232, 18, 75, 25);
  // QDialog clicks a default button on Enter; with none, Enter in the edit is answered by
  // returnPressed alone.
  for (QPushButton* b : {Button1, Button2}) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  connect(Button1, &QPushButton::clicked, this, [this] { done(1); });
  connect(Button2, &QPushButton::clicked, this, [this] { done(2); });

  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect s = screen->geometry();
    move(s.x() + (s.width() - width()) / 2, s.y() + (s.height() - height()) / 2);
  }
}

// Esc and the window's close button arrive here. QDialog's own reject would give 0, which callers
// could not match with "取消".
void Tdlg_input_num::reject() { done(2); }

void Tdlg_input_num::ResetSpinner() { UpDown1->SetPosition(0); }

// "2" becomes "1", while "1", "0" and "-4" come back unchanged.
AnsiString Tdlg_input_num::StepDownText(const AnsiString& text) {
  const int n = TextToInt(Trim(text));
  return n >= 2 ? IntToText(n - 1) : text;
}

// The largest int is returned as it stands, since n + 1 would overflow. "-3" becomes "-2", and a
// text that is no number becomes "1".
AnsiString Tdlg_input_num::StepUpText(const AnsiString& text) {
  const int n = TextToInt(Trim(text));
  return n < 2147483647 ? IntToText(n + 1) : text;
}

void Tdlg_input_num::UpDown1Click(bool up) {
  const AnsiString text = platform::QStringToGbk(Edit1->text());
  Edit1->setText(Q(up ? StepUpText(text) : StepDownText(text)));
}

// --- The main window's question -------------------------------------------------

Tdlg_input_num* NumberInputInstance() {
  static Tdlg_input_num* kept = nullptr;  // the window lives until the program ends
  kept = FindOrCreateForm<Tdlg_input_num>("tdlg_input_num");
  return kept;
}

int AskNumber(const AnsiString& prompt, int start) {
  Tdlg_input_num* dlg = NumberInputInstance();
  dlg->ResetSpinner();
  dlg->setWindowTitle(Q(prompt));
  // With start 0 the edit keeps what the last showing left, at first "5". The text is set before
  // selectAll so that typing replaces it.
  if (start != 0) dlg->Edit1->setText(Q(IntToText(start)));
  dlg->Edit1->setFocus();
  dlg->Edit1->selectAll();
  return dlg->exec();
}

int GetInputNumber() {
  // Tested first because NumberInputInstance would create the window. The text is read whichever
  // button ended the dialog, so the caller must check AskNumber's result for 1.
  if (!IsFormCreated("tdlg_input_num")) return 0;
  return TextToInt(Trim(platform::QStringToGbk(NumberInputInstance()->Edit1->text())));
}

}  // namespace hlxk
