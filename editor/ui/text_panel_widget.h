// The floating text panel PnTxt over the drawing area: the font, the size
// with its two step buttons, shadow, vertical and bold switches, the text
// box and the two shadow-distance steps of the one selected text element.
// Its controls call the model's text handlers (editor/element_commands.cpp);
// while the panel fills them from the selection their changes send nothing.
#pragma once

#include <QFrame>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace hlxk {

class TForm1;

class TextPanelWidget : public QFrame {
  Q_OBJECT
 public:
  TextPanelWidget(TForm1& form, QWidget* parent);

  // Shown when the selection panels show it (a text, a flow box and, with
  // its text box emptied and disabled, a flow arrow); hidden otherwise.  The
  // first show centres it near the bottom of the area; a selection it
  // covers pushes it above or below (TTextProperties::TextPanelTopFor).
  void Refresh();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void Fill();

  TForm1& form_;
  QComboBox* fontName_ = nullptr;
  QComboBox* fontSize_ = nullptr;
  QCheckBox* shade_ = nullptr;
  QCheckBox* vertical_ = nullptr;
  QCheckBox* bold_ = nullptr;
  QLineEdit* text_ = nullptr;
  bool filling_ = false;  // the controls' Tag: set while filled from the selection
  QPoint dragFrom_;
};

// The window's text panel (made on first use) brought up to date with the
// selection.
void RefreshTextPanel(QWidget& window, TForm1& form);

}  // namespace hlxk
