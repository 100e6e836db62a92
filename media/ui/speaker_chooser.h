// The speaker chooser Tdlg_sel_man ("选择说话人"): a borderless window,
// moved by its title, listing the character materials of the work folder
// and of the user's resource folder (media/speaker_names.h).  A double
// click, Enter or "确定" ends with OK; Esc and "取消" close; "刷新(&R)" on
// the list reads both folders again.  Made on first use at the screen point
// it is asked for, it keeps its place afterwards.
#pragma once

#include <QDialog>

#include "media/speaker_names.h"

class QLabel;
class QListWidget;

namespace hlxk {

class Tdlg_sel_man : public QDialog {
  Q_OBJECT
 public:
  explicit Tdlg_sel_man(QWidget* parent = nullptr);
  // The list filled again when either folder changed since it was read;
  // the first row is selected when none is.
  void RefreshList(std::string_view workFolder, std::string_view resourceFolder);
  // "刷新(&R)".
  void RefreshClick();
  // The selected name; empty when none.
  AnsiString GetSpeakerName() const;

  QLabel* PnT = nullptr;
  QListWidget* ListBox1 = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TSpeakerNames names_;
};

// Made on first use (placed at the screen point then), its list refreshed
// from the work folder and the user resource folder, shown modally: its
// modal result, 1 for OK.
int ChooseSpeakerAt(int x, int y);
Tdlg_sel_man& SpeakerChooser();

}  // namespace hlxk
