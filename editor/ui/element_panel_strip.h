// One element operation panel of the hint bar as a widget: a strip of
// small flat buttons in catalogue order (editor/element_panels.h), each
// showing its short name and known by its hint (its tooltip and object
// name), and the part-name box where the panel has one.  Presses go to the model: a left click, a press
// of any button and the mouse over a button become TForm1::ElementPanelClick,
// ElementPanelDown and ElementPanelMove.  The strip is empty until its first
// show (BuildIfNeeded); the host (element_panel_host.h) shows it as the
// model's panel set says.  Its buttons stand in one row; given less width,
// they wrap into more rows (heightForWidth).
#pragma once

#include <QWidget>
#include <vector>

#include "editor/element_panels.h"

class QComboBox;
class QToolButton;

namespace hlxk {

class TForm1;

class ElementPanelStrip : public QWidget {
  Q_OBJECT
 public:
  ElementPanelStrip(TForm1& form, TElementPanel panel, QWidget* parent);

  TElementPanel Panel() const { return panel_; }
  bool Built() const { return !buttons_.empty(); }
  // Builds the buttons and the part-name box once.
  void BuildIfNeeded();
  // The toggle buttons' pressed state and the part-name box's text from
  // the model (the box's change handler ignores the write).
  void Sync();
  QToolButton* Button(int k) const { return buttons_.at(static_cast<size_t>(k)); }
  QComboBox* PartNameBox() const { return partNameBox_; }
  int ButtonCount() const { return static_cast<int>(buttons_.size()); }

  // One row of its buttons.
  QSize sizeHint() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::vector<QSize> ItemSizes() const;
  void Arrange();

  TForm1& form_;
  TElementPanel panel_;
  std::vector<QToolButton*> buttons_;
  QComboBox* partNameBox_ = nullptr;
  bool writingBox_ = false;
};

}  // namespace hlxk
