/*
 * Serves one file on the local network and shows its address as a QR code. SetFile stores the path
 * and the alias, and StartServer builds the routes from both, so it relies on SetFile having run.
 * Closing the dialog or destroying it stops the server.
 */
#include "media/ui/phone_download_window.h"

#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "media/phone_shares.h"
#include "media/qr_code.h"
#include "platform/clock.h"
#include "platform/paths.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {
QString Q(const AnsiString& gbk) { return platform::GbkToQString(gbk); }
}  // namespace

Tdlg_mp4_browse::Tdlg_mp4_browse(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("dlg_mp4_browse"));
  setWindowTitle(Q("手机下载文件"_gbk));
  setModal(true);
  auto* column = new QVBoxLayout(this);
  QRCode1 = new QLabel(this);
  QRCode1->setObjectName(QStringLiteral("QRCode1"));
  QRCode1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  QRCode1->setToolTip(Q("如果手机不能正常浏览，双击更换条码后再试！"_gbk));
  // QLabel has no click signal, so the double click is caught in eventFilter.
  QRCode1->installEventFilter(this);
  column->addWidget(QRCode1, 0, Qt::AlignHCenter);
  LabNote = new QLabel(this);
  LabNote->setObjectName(QStringLiteral("LabNote"));
  LabNote->setWordWrap(true);
  LabNote->setTextInteractionFlags(Qt::TextSelectableByMouse);
  column->addWidget(LabNote);
  auto* row = new QHBoxLayout;
  auto* folder = new QPushButton(Q("打开文件夹"_gbk), this);
  folder->setObjectName(QStringLiteral("BtnFolder"));
  auto* close = new QPushButton(Q("关闭"_gbk), this);
  close->setObjectName(QStringLiteral("BtnClose"));
  row->addStretch(1);
  row->addWidget(folder);
  row->addWidget(close);
  column->addLayout(row);
  // Goes through the overridden done, which stops the server.
  connect(close, &QPushButton::clicked, this, [this] { done(2); });
  connect(folder, &QPushButton::clicked, this, [this] {
    QDesktopServices::openUrl(
        QUrl::fromLocalFile(platform::ModelToQPath(platform::ExtractFileDir(file_))));
  });
}

Tdlg_mp4_browse::~Tdlg_mp4_browse() { server_.Stop(); }

void Tdlg_mp4_browse::SetFile(const AnsiString& path) {
  file_ = path;
  alias_ = DownloadAlias(path, platform::Clock().Now());
  StartServer();
}

AnsiString Tdlg_mp4_browse::StartServer() {
  // An empty address means the share did not start: the code picture is hidden and the note tells
  // why.
  address_ = StartPhoneShare(server_, FileDownloadRoutes(file_, alias_), kFileDownloadPath);
  if (address_.empty()) {
    QRCode1->hide();
    LabNote->setText(Q("没有找到局域网地址（或端口被占用），手机无法连接。"_gbk));
    return {};
  }
  QRCode1->setPixmap(QPixmap::fromImage(QrCodePicture(address_, 4)));
  QRCode1->show();
  LabNote->setText(Q(address_));
  return address_;
}

void Tdlg_mp4_browse::done(int result) {
  // Stopped before the dialog ends, so the file is no longer served when exec returns.
  server_.Stop();
  QDialog::done(result);
}

bool Tdlg_mp4_browse::eventFilter(QObject* watched, QEvent* event) {
  // A double click makes a new address (with a new token) for the phone.
  if (watched == QRCode1 && event->type() == QEvent::MouseButtonDblClick) {
    // Hidden first; StartServer shows the picture again once it has an address. File and alias
    // stay the same.
    QRCode1->hide();
    StartServer();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void ShowPhoneDownload(QWidget* parent, const AnsiString& path) {
  // The pointer turns null when the window is destroyed with its parent, and the next call makes a
  // new one. While the window lives, the parent argument of later calls has no effect.
  static QPointer<Tdlg_mp4_browse> window;
  if (!window) window = new Tdlg_mp4_browse(parent);
  window->SetFile(path);
  window->exec();
}

}  // namespace hlxk
