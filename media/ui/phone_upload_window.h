// Tdlg_read_sj ("从手机读文件"): a phone sends pictures, videos, other files
// or a piece of text to the computer.  The window shows the QR code of the
// upload page and stores what arrives in the receiving folder
// (media/phone_receive.h); the server's threads hand every upload to this
// window's thread and touch nothing else.
#pragma once

#include "media/ui/phone_windows.h"

class QPlainTextEdit;

namespace hlxk {

class Tdlg_read_sj : public TPhoneWindow {
 public:
  Tdlg_read_sj(const AnsiString& exeDir, QWidget* parent = nullptr);
  ~Tdlg_read_sj() override;
  // The folder (the caller's, or the remembered / default one), the
  // close-on-first switch, then the server.
  void PrepareReceive(bool closeOnFirst, const AnsiString& folder);
  const AnsiString& Folder() const { return folder_; }
  // The bare name of the last file stored; empty until one arrived.
  const AnsiString& LastStored() const { return lastStored_; }

  QLabel* Lab_File = nullptr;
  QPlainTextEdit* MemoText = nullptr;

 private:
  void Stored(const AnsiString& name);
  AnsiString exeDir_, folder_, lastStored_;
  bool closeOnFirst_ = false;
};

}  // namespace hlxk
