// The face and body-part editor "画人脸" (Tdlg_face): the tool panel PnDraw
// on the left, the canvas Paper in panel Pn with the pen-width panel PnDot
// and the palette strip ColorBox under it, the face panel (templates, grid,
// part names, symmetric copy, decorations, face picture, files and
// materials), the colour panel PnColor and OK / cancel.  The figure and
// every edit are the model's (chartools/face_editor.h).  Made on first use
// and kept: the figure of the last opening stays in it.
#pragma once

#include <QDialog>

#include "chartools/face_editor.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTimer;
class QToolButton;
class QWidget;

namespace hlxk {

class TFaceEditorHost;

class Tdlg_face : public QDialog {
  Q_OBJECT
 public:
  // host: the main window whose palette, angle input, material files and
  // document folder the editor uses (none in a bare editor).
  explicit Tdlg_face(TFaceEditorHost* host, QWidget* parent = nullptr);
  ~Tdlg_face() override;

  TFaceEditor& Model() { return model_; }
  // The main window the next opening serves.
  void SetHost(TFaceEditorHost* host) { host_ = host; }
  void BeginEdit(const AnsiString& caption, const AnsiString& mode, const AnsiString& text);
  // "尺寸调整到合适大小(&S)": the figure fitted to 0.85 of the canvas.
  double N_Adjust_SizeClick();
  // The factor the last fit applied (1 when it scaled nothing).
  double FitScale() const { return model_.FitScale; }
  AnsiString GetGroupText() { return model_.GetGroupText(); }
  // Shows the model again after a change.
  void Refresh();
  int exec() override;

  QWidget* Paper() const;
  QWidget* PnDot = nullptr;
  QWidget* PnColor = nullptr;
  QWidget* ColorBox = nullptr;
  QComboBox* CB_Items = nullptr;
  QLabel* LabPo = nullptr;
  QLabel* LabRed = nullptr;
  QLabel* LabGreen = nullptr;
  QLabel* LabBlue = nullptr;
  // The channel entry opened by a click on a channel label.
  QWidget* PnRGB = nullptr;
  QLineEdit* Ed_R = nullptr;
  QLineEdit* Ed_G = nullptr;
  QLineEdit* Ed_B = nullptr;
  QMenu* PortraitMenu = nullptr;
  QMenu* ColorMenu = nullptr;
  QMenu* PaperMenu = nullptr;
  QTimer* Timer_Color = nullptr;
  QTimer* Timer_ColorB = nullptr;

  // The colour panel's actions.
  void SetCurColour(int colour);
  void OpenColourPanel();
  void SaveFileClick();
  void SaveAsClick();
  void OpenFileClick();
  void SaveMaterialClick();
  void ReadMaterialClick(bool add);
  // "从电脑读图片(&C)" and "从手机读图片(&M)" (a picture sent from a phone):
  // the picture file, trimmed in Tdlg_bmp_cut, becomes the first shape's
  // face picture (SetFacePicture).
  void ReadFacePicture();
  void ReadPhoneFacePicture();
  void SetFacePicture(const AnsiString& file);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // The held lightness buttons.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // A press beside the canvas ends every tool.
  void mousePressEvent(QMouseEvent* event) override;
  // Tab is the editor's key (next part of a figure), not a focus step.
  bool focusNextPrevChild(bool) override { return false; }

 private:
  class TPaper;
  class TColourStrip;
  class TGauge;
  void BuildToolPanel(QWidget* panel);
  void BuildFacePanel(QWidget* panel);
  void BuildColourPanel();
  void BuildMenus();
  void BuildChannelEntry();
  void LayOutCanvas();
  void FillPartBox();
  void ShowPaperMenu(const QPoint& global);
  void PaletteClick(int x, bool right, bool twice);
  void FacePictureMenu();

  TFaceEditorHost* host_;
  TFaceEditor model_;
  TPaper* paper_ = nullptr;
  QWidget* pn_ = nullptr;
  TGauge* gauges_[3] = {};
  QWidget* pbColor_ = nullptr;
  int gaugeChannel_ = 0;
  int gaugeStep_ = 1;
  bool partBoxWriting_ = false;
  bool openedOnce_ = false;
};

// The one editor, made on first use.
Tdlg_face& FaceEditorDialog(TFaceEditorHost* host = nullptr, QWidget* parent = nullptr);

}  // namespace hlxk
