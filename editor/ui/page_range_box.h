// The page range group of the page and layer dialogs: "所有页", "当前页",
// "当前页以下", "当前页以上", "自选页", the panel PnPage with 开始页 (EdBg)
// and 结束页 (EdEd) shown only while 自选页 is chosen, and their arrows.
#pragma once

#include <QGroupBox>
#include <vector>

#include "editor/page_range.h"

class QButtonGroup;
class QLineEdit;
class QWidget;

namespace hlxk {

class TPageRangeBox : public QGroupBox {
  Q_OBJECT
 public:
  // Without with_current the choice "当前页" is not offered.
  explicit TPageRangeBox(QWidget* parent, bool with_current = true);
  // The current page (0-based) and the page count; the boxes go back to 1
  // and the page count when the count is not the one kept.
  void SetUp(int current, int count);
  int Kind() const;  // TPageRangeKind
  void SetKind(int kind);
  TPageRange Range() const;
  QLineEdit* EdBg = nullptr;
  QLineEdit* EdEd = nullptr;

 private:
  void Step(QLineEdit* box, int by);
  QButtonGroup* group_ = nullptr;
  QWidget* PnPage = nullptr;
  int current_ = 0, count_ = -1;
};

}  // namespace hlxk
