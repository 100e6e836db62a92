// The row of element operation panels in the main window's hint bar
// PnHint: one ElementPanelStrip per panel of the catalogue and the
// group-name panel PnG (label "素材名:" and the name box G_Name_Edit).
// Refresh shows and hides them as the model's panel set says
// (TForm1::ElementPanels, computed by TForm1::UpdateSelectionPanels),
// building each strip at its first show.
#pragma once

#include <QWidget>
#include <array>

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

 private:
  TForm1& form_;
  std::array<ElementPanelStrip*, kElementPanelCount> strips_{};
  QWidget* groupNamePanel_ = nullptr;
  QLineEdit* groupNameBox_ = nullptr;
};

}  // namespace hlxk
