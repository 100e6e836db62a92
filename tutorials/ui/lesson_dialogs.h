// The classroom's small dialogs of the tutorial menu: the tutor request
// Tdlg_online_ask ("找一个辅导老师") and the online-teacher notice
// Tdlg_online_teach ("申请当在线老师").
#pragma once

#include <QDialog>

#include "platform/gbk.h"

class QLineEdit;
class QPushButton;

namespace hlxk {

class TData_Http;

class Tdlg_online_ask : public QDialog {
  Q_OBJECT

 public:
  explicit Tdlg_online_ask(QWidget* parent = nullptr);
  QLineEdit *EdName = nullptr, *EdTel = nullptr;
  QPushButton *BnOk = nullptr, *BnCancel = nullptr;
};

// After the dialog's OK: "没有称呼" or "没有电话" for an empty (trimmed)
// field, else the service's trimmed reply to the request.
AnsiString AskForTutor(TData_Http& http, const AnsiString& name, const AnsiString& telephone);

class Tdlg_online_teach : public QDialog {
  Q_OBJECT

 public:
  // The picture to scan is the QR code of the address (none when empty).
  Tdlg_online_teach(const AnsiString& address, QWidget* parent = nullptr);
};

// "找一个辅导老师(&O)": the request dialog, an empty name filled with the
// user's name; its answer is shown with the caption "提示".
void RequestTutorDialog(TData_Http& http, const AnsiString& userName, QWidget* parent);

}  // namespace hlxk
