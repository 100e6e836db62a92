// The two windows that make animated GIFs of many inputs
// (media/gif_tools.h): Tdlg_merge_to_gif ("组合图片生成GIF") joins pictures,
// Tdlg_merge_files ("组合文件生成GIF动画") every page of several documents.
// Each shows its progress while it works and says in words what went
// wrong; a made GIF is shown in its folder (ShowFile).
#pragma once

#include <QDialog>
#include <functional>

#include "platform/gbk.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace hlxk {

class TThumbnailList;

// The list, the file name and the progress both windows share.
class TGifListWindow : public QDialog {
 public:
  TGifListWindow(const AnsiString& caption, const char* name, int thumbSide, QWidget* parent);
  TThumbnailList* ListBox1 = nullptr;
  QLineEdit* EdFile = nullptr;
  QLineEdit* EdFps = nullptr;
  QCheckBox* CBQuantize = nullptr;
  QProgressBar* Bar = nullptr;
  QLabel* LabProgress = nullptr;
  QPushButton* BtnStart = nullptr;
  // How a finished GIF is shown (the folder with the file); tests look.
  std::function<void(const AnsiString& file)> ShowFile;

 protected:
  // The row of buttons under the list ("添加…", "删除…", "清空", "上移", "下移").
  void AddListButtons(const AnsiString& addCaption, const AnsiString& removeCaption);
  // Asks for one file to add (filter of the window); empty when cancelled.
  virtual void AddChosen() = 0;
  virtual void Start() = 0;
  // The first file listed names the GIF (its path with .gif).
  void NameAfter(const AnsiString& file);
  void Busy(bool on);
};

class Tdlg_merge_to_gif : public TGifListWindow {
 public:
  explicit Tdlg_merge_to_gif(QWidget* parent = nullptr);
  // Lists the picture (once) with its thumbnail; the first one names the GIF.
  bool AddPicture(const AnsiString& file);
  // "开始生成".
  void Start() override;

 protected:
  void AddChosen() override;
};

class Tdlg_merge_files : public TGifListWindow {
 public:
  explicit Tdlg_merge_files(QWidget* parent = nullptr);
  // Lists the document (once) with its first page as thumbnail.
  bool AddDocument(const AnsiString& file);
  // "开始生成": closes with 1 when the GIF was made.
  void Start() override;

  QRadioButton* RB1 = nullptr;  // "连续播放"
  QRadioButton* RB2 = nullptr;  // "限次播放"
  QLineEdit* EdLoops = nullptr;

 protected:
  void AddChosen() override;
};

// "组合图片生成GIF" and "组合文件生成动态图片(G&IF格式)": the windows, made on
// first use and kept.  The second gives the GIF made, or empty.
void ShowPicturesToGif(QWidget* parent);
AnsiString ShowDocumentsToGif(QWidget* parent);

}  // namespace hlxk
