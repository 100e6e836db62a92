// Tdlg_video_size ("生成视频"): the export settings dialog over
// TVideoSizeModel (media/video_size.h).  Made on first use and kept, so its
// choices stay between exports (VideoSizeDialog()).
#pragma once

#include <QDialog>

#include "media/video_size.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QWidget;

namespace hlxk {

class Tdlg_video_size : public QDialog {
 public:
  explicit Tdlg_video_size(QWidget* parent = nullptr);

  void SetOriginalSize(int width, int height);
  // Caption "生成视频、动图、动画文件" with flag 1, else "生成视频".
  void SetKindCaption(int flag);
  int GetWidth() const { return model_.Width(); }
  int GetHeight() const { return model_.Height(); }
  TVideoSizeModel& Model() { return model_; }
  // The choices panel Pn of a program-run recording, shown until the
  // dialog closes; on OK the model's Choices hold what was chosen.
  void ShowChoices();

  QLineEdit *Ed_O_W = nullptr, *Ed_O_H = nullptr, *Ed_W = nullptr, *Ed_H = nullptr;
  QComboBox* CBZoom = nullptr;
  QCheckBox* CB = nullptr;
  QWidget* Pn = nullptr;
  QRadioButton *RB0 = nullptr, *RB1 = nullptr, *RB2 = nullptr;
  QCheckBox *CB_Hi = nullptr, *CB_tr = nullptr, *CB_WX = nullptr, *CB_Cover = nullptr;
  QSpinBox *UDV = nullptr, *UDMode = nullptr;

 protected:
  void done(int result) override;

 private:
  // The edits show the model's values; `writing` keeps the edits' own
  // handlers from re-triggering while they are written.
  void ShowModel();
  // The controls show the model's choices.
  void ShowChoiceControls();
  void ReadChoices();
  // The kind checked now decides which choices are seen.
  void ShowKindChoices();
  void SetSizeEnabled(bool on);
  QWidget* videoChoices_ = nullptr;
  TVideoSizeModel model_;
  bool writing_ = false;
};

// The one dialog of the program, made on first use.
Tdlg_video_size& VideoSizeDialog(QWidget* parent);

// AskVideoOptions: the dialog for the paper's size, its animated-picture
// choices shown only when a GIF is allowed; the options chosen.
TVideoOptions AskVideoOptions(QWidget* parent, bool allowGif, int paperWidth, int paperHeight);

}  // namespace hlxk
