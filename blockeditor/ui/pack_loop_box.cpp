/*
 * Builds a row with a count edit and two spin buttons. Typing and stepping both end in the edit's
 * textChanged handler, which reports valid counts through CountChanged; showing_ mutes it while
 * ShowPackLoopCount writes.
 */
#include "blockeditor/ui/pack_loop_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>
#include <optional>

#include "platform/gbk.h"
#include "platform/qt_text.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The count a text gives: a whole number of 0 or more, trimmed.
std::optional<int> CountOf(const QString& text) {
  // " 3 " gives 3; an empty text, "-1" and "2x" give nothing.
  bool ok = false;
  const int n = text.trimmed().toInt(&ok);
  if (!ok || n < 0) return std::nullopt;
  return n;
}

QToolButton* SpinHalf(QWidget* parent, QHBoxLayout* row, const char* name, Qt::ArrowType arrow) {
  auto* b = new QToolButton(parent);
  b->setObjectName(name);
  b->setArrowType(arrow);
  b->setAutoRaise(true);
  row->addWidget(b);
  return b;
}

}  // namespace

TPackLoopBox::TPackLoopBox(QWidget* parent) : QWidget(parent) {
  setObjectName("PnLoop");
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(10, 2, 2, 2);
  row->addWidget(new QLabel(Q("打包模块循环次数"_gbk), this));
  EdLoop = new QLineEdit(QStringLiteral("0"), this);
  EdLoop->setObjectName("EdLoop");
  EdLoop->setFixedWidth(40);
  row->addWidget(EdLoop);
  SpinDown = SpinHalf(this, row, "SpinButton1Down", Qt::DownArrow);
  SpinUp = SpinHalf(this, row, "SpinButton1Up", Qt::UpArrow);
  row->addStretch();
  connect(EdLoop, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (showing_) return;
    // Text that is no count is left standing in the edit and not reported.
    if (const std::optional<int> n = CountOf(text); n && CountChanged) CountChanged(*n);
  });
  connect(SpinDown, &QToolButton::clicked, this, [this] { Step(-1); });
  connect(SpinUp, &QToolButton::clicked, this, [this] { Step(1); });
}

void TPackLoopBox::ShowPackLoopCount(int count) {
  const QString text = QString::number(count);
  if (EdLoop->text() == text) return;
  showing_ = true;
  EdLoop->setText(text);
  showing_ = false;
}

void TPackLoopBox::Step(int delta) {
  // An unreadable text counts as 0, so Up gives 1 and Down gives 0. At 0, Down sets the same text
  // and nothing is reported.
  const int n = std::max(0, CountOf(EdLoop->text()).value_or(0) + delta);
  EdLoop->setText(QString::number(n));
}

}  // namespace hlxk
