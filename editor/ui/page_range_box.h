// The page-run choice of the page and layer dialogs: a drop-down of
// 所有页, 当前页, 当前页以下, 当前页以上 and 自选页, and the boxes 开始页 and
// 结束页 (1-based) that only 自选页 uses.
#pragma once

#include <QWidget>

#include "editor/page_range.h"

class QComboBox;
class QSpinBox;

namespace hlxk {

class TPageRangeBox : public QWidget {
 public:
  explicit TPageRangeBox(QWidget* parent = nullptr);

  // The document's page count and current page (from 0); the boxes are
  // kept within the pages and start on the current page when first set up.
  void SetUp(int pageCount, int currentPage);
  void SetKind(int kind);
  int Kind() const;
  // The run chosen, clamped to the pages.
  TPageRange Range() const;

  QComboBox* CB_Pages = nullptr;
  QSpinBox* EdFrom = nullptr;
  QSpinBox* EdTo = nullptr;

 private:
  void KindChanged();
  int pageCount_ = 0, currentPage_ = 0;
  bool setUp_ = false;
};

}  // namespace hlxk
