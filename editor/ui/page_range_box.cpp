#include "editor/ui/page_range_box.h"

#include <QComboBox>
#include <QFormLayout>
#include <QSpinBox>
#include <algorithm>

#include "platform/qt_text.h"

namespace hlxk {

using namespace hlxk::literals;

TPageRangeBox::TPageRangeBox(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PageRange"));
  auto* form = new QFormLayout(this);
  form->setContentsMargins(0, 0, 0, 0);
  CB_Pages = new QComboBox(this);
  CB_Pages->setObjectName(QStringLiteral("CB_Pages"));
  for (const AnsiString& text : {"所有页"_gbk, "当前页"_gbk, "当前页以下"_gbk, "当前页以上"_gbk, "自选页"_gbk})
    CB_Pages->addItem(Q(text));
  CB_Pages->setCurrentIndex(kRangeCurrentPage);
  EdFrom = new QSpinBox(this);
  EdFrom->setObjectName(QStringLiteral("EdFrom"));
  EdTo = new QSpinBox(this);
  EdTo->setObjectName(QStringLiteral("EdTo"));
  form->addRow(Q("页面"_gbk), CB_Pages);
  form->addRow(Q("开始页"_gbk), EdFrom);
  form->addRow(Q("结束页"_gbk), EdTo);
  connect(CB_Pages, &QComboBox::currentIndexChanged, this, [this] { KindChanged(); });
  SetUp(1, 0);
  setUp_ = false;
}

void TPageRangeBox::SetUp(int pageCount, int currentPage) {
  pageCount_ = std::max(pageCount, 0);
  currentPage_ = currentPage;
  for (QSpinBox* box : {EdFrom, EdTo}) {
    box->setRange(1, std::max(1, pageCount_));
    if (!setUp_) box->setValue(std::clamp(currentPage + 1, 1, std::max(1, pageCount_)));
  }
  setUp_ = true;
  KindChanged();
}

void TPageRangeBox::SetKind(int kind) { CB_Pages->setCurrentIndex(std::clamp(kind, 0, CB_Pages->count() - 1)); }

int TPageRangeBox::Kind() const { return CB_Pages->currentIndex(); }

TPageRange TPageRangeBox::Range() const {
  return PageRangeFor(Kind(), currentPage_, pageCount_, EdFrom->value(), EdTo->value());
}

void TPageRangeBox::KindChanged() {
  const bool chosen = Kind() == kRangeChosen;
  EdFrom->setEnabled(chosen);
  EdTo->setEnabled(chosen);
}

}  // namespace hlxk
