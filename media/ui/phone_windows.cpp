/*
 * Shows a QR code for a page that a server inside the window offers to a phone while the window is
 * open. The show functions at the end fill a window that is made once and kept, call Share to
 * start the server and draw the code, then block in exec. Share keeps its routes and path, so that
 * a double click on the code can share the same page again under a new network address. Closing
 * stops the server, so each showing has to begin with Share.
 */
#include "media/ui/phone_windows.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "editor/net_address_changer.h"
#include "foundation/ui/desktop_opener.h"
#include "media/phone_shares.h"
#include "media/qr_code.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/qt_text.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {
// The pointer empties itself when the window is destroyed, and the next call makes a new one.
// Parent, caption and name count only at that creation.
template <class Window>
Window& Kept(QPointer<Window>& window, QWidget* parent, const AnsiString& caption, const char* name) {
  if (!window) window = new Window(caption, name, parent);
  return *window;
}
}  // namespace

TPhoneWindow::TPhoneWindow(const AnsiString& caption, const char* name, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QString::fromLatin1(name));
  setWindowTitle(Q(caption));
  setModal(true);
  auto* column = new QVBoxLayout(this);
  QRCode1 = new QLabel(this);
  QRCode1->setObjectName(QStringLiteral("QRCode1"));
  QRCode1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  QRCode1->setToolTip(Q("如果手机不能正常浏览，双击更换条码后再试！"_gbk));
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
  connect(close, &QPushButton::clicked, this, [this] { done(2); });
  connect(folder, &QPushButton::clicked, this, [this] { OpenShownFolder(); });
}

void TPhoneWindow::OpenShownFolder() {
  if (!ShownFolder.empty() && platform::DirectoryExists(ShownFolder))
    OpenWithDesktop(QUrl::fromLocalFile(platform::ModelToQPath(ShownFolder)));
}

TPhoneWindow::~TPhoneWindow() { server_.Stop(); }

AnsiString TPhoneWindow::Share(TPhoneRoutes routes, std::string_view path) {
  routes_ = std::move(routes);
  // `path` may be a view of path_ itself when the double click shares again; the temporary string
  // is complete before path_ changes.
  path_ = std::string(path);
  address_ = StartPhoneShare(server_, routes_, path_);
  // Without an address the old code is hidden, since it could name an address no longer served.
  // The server's own problem text goes before the general note.
  if (address_.empty()) {
    QRCode1->hide();
    const AnsiString& problem = server_.StartProblem();
    LabNote->setText(Q(problem.empty() ? "没有找到局域网地址（或端口被占用），手机无法连接。"_gbk : problem));
    return {};
  }
  QRCode1->setPixmap(QPixmap::fromImage(QrCodePicture(address_, 4)));
  QRCode1->show();
  LabNote->setText(Q(address_));
  return address_;
}

// The stored copy matters too: a later double click shares routes_ afresh and must not bring back
// the old ones.
void TPhoneWindow::UpdateRoutes(TPhoneRoutes routes) {
  routes_ = std::move(routes);
  server_.SetRoutes(routes_);
}

// The close button, Esc and the title bar's close all end here, so the server stops whichever is
// used.
void TPhoneWindow::done(int result) {
  server_.Stop();
  QDialog::done(result);
}

bool TPhoneWindow::eventFilter(QObject* watched, QEvent* event) {
  // A double click (the phone could not open the page) moves the computer
  // to another network address; once it is back on the network the code is
  // drawn again for the new address, otherwise it stays hidden.
  if (watched == QRCode1 && event->type() == QEvent::MouseButtonDblClick) {
    QRCode1->hide();
    if (ShiftNetAddressRetry()) Share(routes_, path_);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

Tdlg_mp4_browse::Tdlg_mp4_browse(QWidget* parent)
    : TPhoneWindow("手机下载文件"_gbk, "dlg_mp4_browse", parent) {}

void Tdlg_mp4_browse::SetFile(const AnsiString& path) {
  ShownFolder = platform::ExtractFileDir(path);
  // The alias comes first because the routes are built from it.
  alias_ = DownloadAlias(path, platform::Clock().Now());
  Share(FileDownloadRoutes(path, alias_), kFileDownloadPath);
}

void ShowPhoneDownload(QWidget* parent, const AnsiString& path) {
  static QPointer<Tdlg_mp4_browse> window;
  if (!window) window = new Tdlg_mp4_browse(parent);
  window->SetFile(path);
  window->exec();
}

void ShowGifOnPhone(QWidget* parent, const AnsiString& path, bool video) {
  static QPointer<TPhoneWindow> window;
  TPhoneWindow& w = Kept(window, parent, "生成GIF动画"_gbk, "dlg_creategif");
  w.ShownFolder = platform::ExtractFileDir(path);
  w.Share(GifRoutes(path, video), kGifPath);
  w.exec();
}

void ShowFolderOnPhone(QWidget* parent, const AnsiString& folder) {
  static QPointer<TPhoneWindow> window;
  TPhoneWindow& w = Kept(window, parent, "手机预览漫画"_gbk, "dlg_sj_browse");
  w.ShownFolder = folder;
  w.Share(FolderRoutes(folder), FolderStartPath(folder));
  w.exec();
}

}  // namespace hlxk
