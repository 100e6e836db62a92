// The video tool window "视频剪辑" (Tdlg_video_cut): "打开" and the button
// columns of the operations on the open file (media/video_tool.h), the cut
// box PnCut with its start and length, the result label Lab_File and the
// progress bar PBar, and the preview page of the newest result beside the
// open file.  Made on first use and kept.
#pragma once

#include <QDialog>
#include <memory>

#include "media/ui/video_merge_dialog.h"
#include "media/video_tool.h"

class QLabel;
class QMenuBar;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTextBrowser;
class QWidget;

namespace hlxk {

class TBarProgress;
class TVideoOverlayEditor;

class Tdlg_video_cut : public QDialog {
  Q_OBJECT
 public:
  Tdlg_video_cut(AnsiString exeDir, AnsiString tempDir, QWidget* parent = nullptr);
  ~Tdlg_video_cut() override;

  // Opens the file and shows both columns; the preview shows it when the
  // probe read its length.
  void OpenFile(const AnsiString& path);
  // The result label: the path (a link to its folder) when the file
  // exists, else "遗憾，没有正确生成！".  Whether it exists.
  bool ShowResult(const AnsiString& path);

  // The merge list "视频合并" opens; without them the merge window the main
  // window made is used.
  void SetMergeHosts(const TVideoMergeHosts& hosts);
  // The progress bar and, over the browser, the waiting note; hidden again.
  void ShowBusy();
  void HideBusy();
  // "窗口裁剪", "加水印", "加字幕": the overlay editor in its mode over the
  // browser (nothing while it shows); false when it did not open.
  bool OpenOverlay(int mode);
  // "视频合并": the merge list; the merged file is previewed.
  void OpenMerge();

  TVideoTool& Tool() { return tool_; }
  TVideoOverlayEditor* Overlay = nullptr;
  QMenuBar* Menu = nullptr;
  // The newest file an operation made (empty before any).
  AnsiString LastResult;
  QWidget* Pn = nullptr;
  QWidget* Pn1 = nullptr;
  QWidget* PnCut = nullptr;
  QLineEdit* EdBg = nullptr;
  QLineEdit* EdEd = nullptr;
  QLabel* Lab_File = nullptr;
  QProgressBar* PBar = nullptr;
  QTextBrowser* Browser = nullptr;

 private:
  // The common course of an operation on its button.
  void Operate(QPushButton* button, const std::function<AnsiString()>& work);
  AnsiString AskSound();
  void resizeEvent(QResizeEvent* event) override;
  void PlaceOverlay();
  void ShowPreview(const TStringList& lines);
  QPushButton* overlayButtons_[3] = {};
  QProgressBar* waiter_ = nullptr;
  std::unique_ptr<TVideoMergeHosts> mergeHosts_;
  TVideoTool tool_;
  std::unique_ptr<TBarProgress> progress_;
};

// The window for the program folder, made on first use.
Tdlg_video_cut& VideoToolWindow(const AnsiString& exeDir, const AnsiString& tempDir, QWidget* parent = nullptr);

}  // namespace hlxk
