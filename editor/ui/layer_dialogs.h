// The parameter dialogs of the layer commands, each created on first use
// under the main window and kept, so that its controls keep their last
// values: the layer operation dialog Tdlg_layer_Rotate, the transform
// dialog Tdlg_layer_pro, the reorder dialog Tdlg_layer_relayout, the motion
// dialog Tdlg_layer_move, the effect dialog Tdlg_layer_TX and the person
// layer dialog Tdlg_split_layer; and the layer commands' menu items.
#pragma once

#include <QDialog>
#include <vector>

#include "editor/main_window_view.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMainWindow;
class QRadioButton;
class QSlider;
class QWidget;

namespace hlxk {

class TForm1;
class TPageRangeBox;

void InstallLayerCommandMenus(QMainWindow& window, TForm1& form);

// A stretch bar's position as a factor: 1 within −20 … 20, up to 1.8 above,
// down to 0 below, to two decimals.
double LayerStretchFactor(int position);

// The check list of layers 1 … n with "全选" and "全清".
class TLayerCheckList : public QWidget {
  Q_OBJECT
 public:
  explicit TLayerCheckList(QWidget* parent);
  void Fill(int count, const std::vector<int>& ticked);
  std::vector<int> Ticked() const;
  QListWidget* ListBox1 = nullptr;
};

class Tdlg_layer_Rotate : public QDialog {
  Q_OBJECT
 public:
  explicit Tdlg_layer_Rotate(QWidget* parent = nullptr);
  void PrepareLayerOp(const TLayerPageChoice& choice);
  // The answers into the choice.
  void Read(TLayerPageChoice& choice) const;
  double Angle() const;
  double StretchX() const;
  double StretchY() const;
  void ShowStretch();
  TLayerCheckList* Layers = nullptr;
  TPageRangeBox* RG = nullptr;
  QWidget* Pn1 = nullptr;
  QRadioButton* RightTurn = nullptr;
  QLineEdit* EdAng = nullptr;
  QCheckBox* CB = nullptr;
  QCheckBox* CB1 = nullptr;
  QWidget* PnLayout = nullptr;
  QWidget* PnLayoutV = nullptr;
  QSlider* BarH = nullptr;
  QSlider* BarV = nullptr;
  QLabel* LabH = nullptr;
  QLabel* LabV = nullptr;
};

class Tdlg_layer_pro : public QDialog {
  Q_OBJECT
 public:
  explicit Tdlg_layer_pro(QWidget* parent = nullptr);
  void SetUp(const TLayerTransformRequest& request);
  void SetDirection(int direction, int strength);
  int Direction() const;
  void UpdateShiftLabel();
  void Read(TLayerTransformRequest& request) const;
  QCheckBox* CB1 = nullptr;
  QCheckBox* CB2 = nullptr;
  QCheckBox* CB3 = nullptr;
  QCheckBox* CB4 = nullptr;
  QCheckBox* CBC = nullptr;
  QLineEdit* Ed_X = nullptr;
  QLineEdit* Ed_Y = nullptr;
  QLineEdit* Ed_Zoom = nullptr;
  QSlider* TrackBar1 = nullptr;
  QSlider* TrackBar2 = nullptr;
  QButtonGroup* Directions = nullptr;
  QButtonGroup* Sides = nullptr;
  QButtonGroup* Flatness = nullptr;
  QButtonGroup* Ways = nullptr;
  QLabel* Lab1 = nullptr;
  QLabel* Lab = nullptr;
  TLayerCheckList* Layers = nullptr;
  TPageRangeBox* RG1 = nullptr;

 private:
  int pageCount_ = 0;
};

class Tdlg_layer_relayout : public QDialog {
  Q_OBJECT
 public:
  explicit Tdlg_layer_relayout(QWidget* parent = nullptr);
  void SetUp(int layer_count, int page_count, int current_page);
  void Read(TLayerOrderRequest& request) const;
  // "上移" / "下移" of the selected line.
  void MoveSelected(int by);
  QListWidget* ListBox1 = nullptr;
  TPageRangeBox* RG = nullptr;
};

class Tdlg_layer_move : public QDialog {
  Q_OBJECT
 public:
  explicit Tdlg_layer_move(QWidget* parent = nullptr);
  void SetUp(int current_page, int page_count);
  void Read(TLayerMotionRequest& request) const;
  QButtonGroup* RG = nullptr;
  QSlider* TrackBar1 = nullptr;
  TPageRangeBox* RG1 = nullptr;
};

class Tdlg_layer_TX : public QDialog {
  Q_OBJECT
 public:
  explicit Tdlg_layer_TX(QWidget* parent = nullptr);
  QButtonGroup* RG = nullptr;
  QSlider* TrackBar1 = nullptr;
};

class Tdlg_split_layer : public QDialog {
  Q_OBJECT
 public:
  explicit Tdlg_split_layer(QWidget* parent = nullptr);
  QButtonGroup* RG = nullptr;
};

}  // namespace hlxk
