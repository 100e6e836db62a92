// A see-through panel: it paints nothing, so what lies under it (its
// parent and the controls below it) shows through, but it takes every
// click in its area.  The block editor lays one over its disabled
// statement palette so that clicks there reach the panel, not the palette.
#pragma once

#include <QWidget>

namespace hlxk {

class TTransparentPanel : public QWidget {
  Q_OBJECT

 public:
  explicit TTransparentPanel(QWidget* owner = nullptr);

 Q_SIGNALS:
  // A left click (press and release inside the panel).
  void Clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  bool pressed_ = false;
};

}  // namespace hlxk
