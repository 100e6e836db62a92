/*
 * Lets the user choose a range of pages and turns the choice into a TPageRange. The range kinds
 * serve as button ids, so the group's checked id is the kind itself. SetUp has to come before
 * Range and the arrows, because it supplies the current page and the count; until then the count
 * is -1 and the arrows change nothing.
 */
#include "editor/ui/page_range_box.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "foundation/text_helpers.h"
#include "platform/qt_text.h"

namespace hlxk {

using namespace hlxk::literals;

TPageRangeBox::TPageRangeBox(QWidget* parent, bool with_current) : QGroupBox(parent) {
  setObjectName(QStringLiteral("RG"));
  auto* column = new QVBoxLayout(this);
  group_ = new QButtonGroup(this);
  const struct {
    const char* text;
    int kind;
  } items[] = {{"所有页", kRangeAll}, {"当前页", kRangeCurrent}, {"当前页以下", kRangeBelow},
               {"当前页以上", kRangeAbove}, {"自选页", kRangeChosen}};
  for (const auto& item : items) {
    if (item.kind == kRangeCurrent && !with_current) continue;
    auto* button = new QRadioButton(QString::fromUtf8(item.text), this);
    group_->addButton(button, item.kind);
    column->addWidget(button);
  }
  // One button is checked from the start and the group is exclusive, so Kind always finds an id.
  group_->button(with_current ? kRangeCurrent : kRangeAll)->setChecked(true);
  PnPage = new QWidget(this);
  PnPage->setObjectName(QStringLiteral("PnPage"));
  auto* row = new QHBoxLayout(PnPage);
  row->setContentsMargins(0, 0, 0, 0);
  const auto box = [this, row](const char* name, const char* label) {
    row->addWidget(new QLabel(QString::fromUtf8(label), PnPage));
    auto* edit = new QLineEdit(QStringLiteral("1"), PnPage);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaximumWidth(60);
    row->addWidget(edit);
    for (int by : {1, -1}) {
      auto* arrow = new QToolButton(PnPage);
      arrow->setArrowType(by > 0 ? Qt::UpArrow : Qt::DownArrow);
      arrow->setObjectName(QString::fromLatin1(name) + (by > 0 ? QStringLiteral("_Up") : QStringLiteral("_Down")));
      // The box and the step are captured by value, as the handler outlives this loop.
      connect(arrow, &QToolButton::clicked, this, [this, edit, by] { Step(edit, by); });
      row->addWidget(arrow);
    }
    return edit;
  };
  EdBg = box("EdBg", "开始页");
  EdEd = box("EdEd", "结束页");
  column->addWidget(PnPage);
  PnPage->setVisible(false);
  connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
    // Sent for the button losing the choice as well, with on false, so this one test both shows
    // and hides the panel.
    if (id == kRangeChosen) PnPage->setVisible(on);
  });
}

// The arrows step by one, never below 1 and only while the number does not
// exceed the page count.
void TPageRangeBox::Step(QLineEdit* box, int by) {
  // The result is tested, not the number in the box: with 10 pages, 10 does not step up, while a
  // typed 11 still steps down to 10.
  const int next = TextToInt(platform::QStringToGbk(box->text())) + by;
  if (next < 1 || next > count_) return;
  box->setText(QString::number(next));
}

void TPageRangeBox::SetUp(int current, int count) {
  current_ = current;
  // With the same count a range typed earlier survives. The starting -1 differs from any real
  // count, so the first call fills the boxes.
  if (count != count_) {
    count_ = count;
    EdBg->setText(QStringLiteral("1"));
    EdEd->setText(QString::number(count));
  }
}

int TPageRangeBox::Kind() const { return group_->checkedId(); }

void TPageRangeBox::SetKind(int kind) {
  // A kind without a button, such as kRangeCurrent where it was not offered, leaves the choice as
  // it is.
  if (QAbstractButton* b = group_->button(kind)) b->setChecked(true);
}

TPageRange TPageRangeBox::Range() const {
  // Both boxes are read for every kind, even while their panel is hidden, and go in as typed.
  return PageRangeFor(Kind(), current_, count_, TextToInt(platform::QStringToGbk(EdBg->text())),
                      TextToInt(platform::QStringToGbk(EdEd->text())));
}

}  // namespace hlxk
