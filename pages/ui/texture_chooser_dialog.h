// The texture chooser Tdlg_texture ("纹理"): every built-in texture as a
// 100 x 100 sample in a list of large icons, the arrangement 常用 (顺位排列
// aligned, 错位排列 staggered; the samples are drawn again when it changes),
// and the buttons 清除纹理 (result 7), 图片纹理 (6), 确定 (1) and 取消 (2).  A
// double click on a sample or Enter in the list confirms; Esc cancels.  Made
// on first use and kept.
#pragma once

#include <QDialog>

#include "platform/gbk.h"
#include "platform/string_list.h"

class QButtonGroup;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace hlxk {

class Tdlg_texture : public QDialog {
  Q_OBJECT
 public:
  explicit Tdlg_texture(QWidget* parent = nullptr);

  // The selected sample's caption; empty when none is selected.
  AnsiString GetTextureName() const;
  // "0" aligned or "1" staggered.
  AnsiString GetArrangement() const;
  // Draws every sample again in the chosen arrangement.
  void FillSamples();

  QListWidget* ListView1 = nullptr;
  QRadioButton *Aligned = nullptr, *Staggered = nullptr;  // the group RG 常用
  QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TStringList captions_;
};

// The chooser shown modally: its result, the arrangement and the caption.
int ChooseTextureFromList(AnsiString& arrangement, AnsiString& name);

}  // namespace hlxk
