// The material zoom dialog Tdlg_sc_zoom ("素材缩放"): the taken material's
// first group previewed at the zoom of the track bar, turned or flipped
// by its buttons, and the number of copies per group (重复次数).  One
// dialog for the whole run, so the zoom and turns of a material stay while
// the same material is taken again.
#pragma once

#include <QDialog>

#include "pages/material_zoom.h"

class QLabel;
class QSlider;
class QSpinBox;

namespace hlxk {

class Tdlg_sc_zoom : public QDialog {
  Q_OBJECT
 public:
  explicit Tdlg_sc_zoom(QWidget* parent = nullptr);
  // 重复次数 back to 1; a new material starts at its own size.
  void SetUp(const AnsiString& name, const AnsiString& file, bool all_groups, const AnsiString& text);
  // The prepared texts, each group 重复次数 times, and the first one's
  // size and centre (in Model()).
  TStringList GetGroupTexts();
  void ShowPreview();
  TMaterialZoom& Model() { return zoom_; }

  QLabel* Paper = nullptr;
  QSlider* TrackBar1 = nullptr;
  QSpinBox* EdN = nullptr;

 protected:
  void wheelEvent(QWheelEvent* event) override;

 private:
  TMaterialZoom zoom_;
};

// The dialog of the run, made on first use.
Tdlg_sc_zoom& MaterialZoomDialog(QWidget* parent);

}  // namespace hlxk
