// Tdlg_read_sj ("从手机读文件"): a phone sends pictures, videos, other files
// or a piece of text to the computer.  The window shows the QR code of the
// upload page and stores what arrives in the receiving folder
// (media/phone_receive.h); the server's threads hand every upload to this
// window's thread and touch nothing else.
#pragma once

#include <functional>

#include "editor/media_services.h"
#include "media/ui/phone_windows.h"

class QPlainTextEdit;
class QPushButton;

namespace hlxk {

class Tdlg_read_sj : public TPhoneWindow {
 public:
  // The window's answers: a file arrived in close-on-first mode, or one of
  // the video tools was chosen for the last file (2 closes otherwise).
  enum TAnswer : int { kReceived = 1, kCutVideo = 6, kExtractSound = 7 };

  Tdlg_read_sj(const AnsiString& exeDir, QWidget* parent = nullptr);
  ~Tdlg_read_sj() override;
  // The folder (the caller's, or the remembered / default one), the
  // close-on-first switch, then the server.
  void PrepareReceive(bool closeOnFirst, const AnsiString& folder);
  const AnsiString& Folder() const { return folder_; }
  // The bare name of the last file stored; empty until one arrived.
  const AnsiString& LastStored() const { return lastStored_; }
  // The video tools: while on, a video that arrives shows "视频剪辑" and
  // "提取声音".  Closing the window turns them off.
  void SetVideoTools(bool on) { videoTools_ = on; }
  bool VideoTools() const { return videoTools_; }
  // The recovery list of uploads left spooled in the folder, with
  // "转换(&C)" storing the chosen ones again and "关闭(&X)"; the label
  // "查看未转换成功的" that opens it starts hidden.
  void ShowLeftUploads();

  QLabel* Lab_File = nullptr;
  QLabel* LabLeft = nullptr;
  QPlainTextEdit* MemoText = nullptr;
  QPushButton* BnVideoCut = nullptr;
  QPushButton* BnGetVoice = nullptr;

 protected:
  void done(int result) override;

 private:
  void Stored(const AnsiString& name);
  AnsiString exeDir_, folder_, lastStored_;
  bool closeOnFirst_ = false;
  bool videoTools_ = false;
};

// Files from a phone, wherever they are asked for (the main window's
// receive, the block editor's upload row and button): the window prepared to
// stay open for the folder (empty: the remembered one), its video tools
// switched, shown modally (through `run` in place of exec when given); its
// answer and the path of the last file received (empty when none came).
TMediaServices::TPhoneReceipt ReceiveFromPhone(Tdlg_read_sj& window, const AnsiString& folder, bool videoTools,
                                               const std::function<int(Tdlg_read_sj&)>& run = {});

}  // namespace hlxk
