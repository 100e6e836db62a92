// The row of element operation panels in the main window's hint bar
// PnHint: one ElementPanelStrip per panel of the catalogue and the
// group-name panel PnG (label "素材名:" and the name box G_Name_Edit).
// Refresh shows and hides them as the model's panel set says
// (TForm1::ElementPanels, computed by TForm1::UpdateSelectionPanels),
// building each strip at its first show.  The panels shown stand side by
// side, each whole; when the bar is narrower than they are together, the
// next panel begins a new row and the bar grows by that row.
#pragma once

#include <QWidget>
#include <array>
#include <vector>

#include "editor/element_panels.h"

class QLabel;
class QLineEdit;

namespace hlxk {

class TForm1;
class ElementPanelStrip;

class ElementPanelHost : public QWidget {
  Q_OBJECT
 public:
  ElementPanelHost(TForm1& form, QWidget* parent);

  void Refresh();
  ElementPanelStrip* Strip(TElementPanel panel) const {
    return strips_[static_cast<size_t>(panel)];
  }
  QWidget* GroupNamePanel() const { return groupNamePanel_; }
  QLineEdit* GroupNameBox() const { return groupNameBox_; }
  // The rows the shown panels take at the current width.
  int Rows() const { return rows_; }

  // One row of every shown panel; the widest panel at least.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The shown panels in their order, and their sizes within `room`.
  std::vector<QWidget*> Shown() const;
  std::vector<QSize> ShownSizes(int room) const;
  // Places them in rows within the width; the bar's height follows.
  void Arrange(int width);

  TForm1& form_;
  std::array<ElementPanelStrip*, kElementPanelCount> strips_{};
  QWidget* groupNamePanel_ = nullptr;
  QLineEdit* groupNameBox_ = nullptr;
  int rows_ = 1;
  int arrangedHeight_ = 0;
};

}  // namespace hlxk
