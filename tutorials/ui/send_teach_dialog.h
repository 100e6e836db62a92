// Tdlg_send_teach: one dialog for both sides of the tutorial exchange
// (tutorials/tutorial_exchange.h).  Send mode ("发 送 教 程"): a tutorial file
// and the receiver's user number, "发送".  Receive mode ("接 收 教 程"): "等待
// 对方发送教程" while it asks the service every 3 s; when a tutorial has
// arrived in ReceivedFile the dialog closes with result OK.
#pragma once

#include <QDialog>

#include "platform/gbk.h"
#include "tutorials/tutorial_exchange.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;
class QWidget;

namespace hlxk {

class TWebUser;

class Tdlg_send_teach : public QDialog {
  Q_OBJECT

 public:
  Tdlg_send_teach(TData_Http& http, const TWebUser& user, const AnsiString& tempFolder, QWidget* parent = nullptr);

  // 0 send, 1 receive.
  void SetMode(int mode);
  // "发送": the checks, the upload and its message; true when sent (the
  // dialog then closes).
  bool Send();
  // One poll of the receive mode.
  void Poll();
  const AnsiString& ReceivedFile() const { return received_; }

  QWidget *PnT = nullptr, *Panel1 = nullptr, *Panel2 = nullptr;
  QLabel* Title = nullptr;
  QLineEdit *EdFile = nullptr, *EdNo = nullptr;
  QPushButton *Bn_Send = nullptr, *BnChoose = nullptr, *BnClose = nullptr;
  QProgressBar* PBar = nullptr;
  QTimer* Timer1 = nullptr;

 protected:
  void done(int result) override;

 private:
  TTutorialExchange exchange_;
  const TWebUser& user_;
  AnsiString temp_;
  AnsiString received_;
};

}  // namespace hlxk
