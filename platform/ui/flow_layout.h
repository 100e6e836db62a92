// A layout whose widgets stand left to right and wrap into further rows
// where the width runs out (FlowRows), each at its size hint: for tool bars
// whose buttons must keep their whole captions in a narrow window.  The
// layout's height follows its rows (height for width).
#pragma once

#include <QLayout>
#include <QList>

namespace hlxk {

class TFlowLayout : public QLayout {
 public:
  explicit TFlowLayout(QWidget* parent = nullptr, int spacing = 2);
  ~TFlowLayout() override;

  void addItem(QLayoutItem* item) override;
  // As QBoxLayout's: a widget at a place in the order, and an empty place
  // (it keeps the order's numbering; the rows leave it out).
  void insertWidget(int index, QWidget* widget);
  void addStretch();
  int count() const override { return static_cast<int>(items_.size()); }
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;

  // One row of all its items; the widest item at least.
  QSize sizeHint() const override;
  QSize minimumSize() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  Qt::Orientations expandingDirections() const override { return {}; }
  void setGeometry(const QRect& rect) override;

 private:
  // Places the shown items within the rectangle; answers the height taken.
  int Arrange(const QRect& rect, bool move) const;

  QList<QLayoutItem*> items_;
  int spacing_;
};

}  // namespace hlxk
