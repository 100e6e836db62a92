// The windows that hand something to a phone: each shows the QR code of its
// page and runs its phone server (media/phone_server.h) while it is open;
// the server stops when it closes.  Tdlg_mp4_browse ("手机下载文件") offers
// one file, Tdlg_creategif ("生成GIF动画") an animated picture or a video,
// Tdlg_sj_browse ("手机预览漫画") a folder.
#pragma once

#include <QDialog>

#include "media/phone_server.h"
#include "platform/gbk.h"

class QLabel;

namespace hlxk {

class TPhoneWindow : public QDialog {
 public:
  TPhoneWindow(const AnsiString& caption, const char* name, QWidget* parent);
  ~TPhoneWindow() override;

  // Serves the routes and shows the QR code of `path`; without a LAN address
  // (or with the port taken) neither, and a note says so.  The address the
  // QR code names, or empty.
  AnsiString Share(TPhoneRoutes routes, std::string_view path);
  const AnsiString& Address() const { return address_; }
  // The server, for windows that take uploads or queries.
  TPhoneServer& Server() { return server_; }

  QLabel* QRCode1 = nullptr;
  QLabel* LabNote = nullptr;
  // The folder "打开文件夹" opens (only when it is a folder, in the
  // desktop's file browser).
  AnsiString ShownFolder;
  void OpenShownFolder();

 protected:
  // New routes for the running server (and for a new address later).
  void UpdateRoutes(TPhoneRoutes routes);
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TPhoneRoutes routes_;
  std::string path_;
  AnsiString address_;
  TPhoneServer server_;
};

class Tdlg_mp4_browse : public TPhoneWindow {
 public:
  explicit Tdlg_mp4_browse(QWidget* parent = nullptr);
  // The file and its alias (the current date-time stamp and its extension),
  // then the server.
  void SetFile(const AnsiString& path);
  const AnsiString& Alias() const { return alias_; }

 private:
  AnsiString alias_;
};

// The windows, each made on first use and shown modally.
void ShowPhoneDownload(QWidget* parent, const AnsiString& path);
void ShowGifOnPhone(QWidget* parent, const AnsiString& path, bool video);
void ShowFolderOnPhone(QWidget* parent, const AnsiString& folder);

}  // namespace hlxk
