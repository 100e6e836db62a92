// Tdlg_mp4_browse ("手机下载文件"): offers one file to a phone.  The window
// shows the QR code of the download page and runs the phone server while it
// is open; the server stops when it closes.
#pragma once

#include <QDialog>

#include "media/phone_server.h"
#include "platform/gbk.h"

class QLabel;
class QPushButton;

namespace hlxk {

class Tdlg_mp4_browse : public QDialog {
 public:
  explicit Tdlg_mp4_browse(QWidget* parent = nullptr);
  ~Tdlg_mp4_browse() override;

  // The file, its alias (the current date-time stamp and its extension),
  // then the server.
  void SetFile(const AnsiString& path);
  // Starts the server and shows the QR code; without a LAN address (or with
  // the port taken) neither.  The address the QR code names, or empty.
  AnsiString StartServer();
  const AnsiString& Address() const { return address_; }
  const AnsiString& Alias() const { return alias_; }

  QLabel* QRCode1 = nullptr;
  QLabel* LabNote = nullptr;

 protected:
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  AnsiString file_, alias_, address_;
  TPhoneServer server_;
};

// The one window, made on first use; shown modally for the file.
void ShowPhoneDownload(QWidget* parent, const AnsiString& path);

}  // namespace hlxk
