#include "foundation/ui/download_dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <climits>

#include "foundation/ui/form_lookup.h"
#include "platform/font_table.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

constexpr int kClientWidth = 447;
constexpr int kClientHeight = 86;

DownloadResult NotFetched() { return DownloadResult{false, "下载已取消。"_gbk}; }

std::function<int()>& ColourSource() {
  static std::function<int()> source;
  return source;
}

}  // namespace

Tdlg_download::Tdlg_download(int uiColour, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("Tdlg_download"));
  setWindowTitle(platform::GbkToQString("下载文件..."_gbk));
  setFixedSize(kClientWidth, kClientHeight);
  QFont font(platform::FontFamilyFor("宋体"_gbk));
  font.setPixelSize(13);
  setFont(font);
  if (uiColour >= 0) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window,
                 QColor(uiColour & 0xFF, (uiColour >> 8) & 0xFF, (uiColour >> 16) & 0xFF));
    setPalette(pal);
    setAutoFillBackground(true);
  }

  PBar = new QProgressBar(this);
  PBar->setObjectName(QStringLiteral("PBar"));
  PBar->setGeometry(24, 24, 401, 12);
  PBar->setTextVisible(false);
  PBar->setRange(0, 100);
  PBar->setValue(0);

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(100);
  connect(Timer1, &QTimer::timeout, this, &Tdlg_download::Timer1Timer);

  lastResult_ = NotFetched();
}

Tdlg_download::~Tdlg_download() {
  if (current_) current_->Cancel();
}

void Tdlg_download::SetUp(const AnsiString& address, const AnsiString& packed,
                          const AnsiString& target) {
  address_ = address;
  packed_ = packed;
  target_ = target;
  lastResult_ = NotFetched();
  PlaceBottomRight();
}

void Tdlg_download::PlaceBottomRight() {
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    const QSize size = frameGeometry().size();
    move(area.x() + area.width() - size.width(), area.y() + area.height() - size.height() - 30);
  }
}

DownloadResult Tdlg_download::Run(const DownloadRequest& request) {
  if (current_) return DownloadResult{false, "正在下载，请稍候。"_gbk};
  HelperDownload download(request);
  current_ = &download;
  DownloadResult result = download.Run(this);
  current_ = nullptr;
  return result;
}

bool Tdlg_download::Fetch() {
  lastResult_ = Run(DownloadRequest{address_, packed_, target_});
  return lastResult_.ok;
}

void Tdlg_download::WorkBegin(std::int64_t expected) {
  barShift_ = 0;
  while ((expected >> barShift_) > INT_MAX) ++barShift_;
  PBar->setRange(0, static_cast<int>(expected >> barShift_));
  PBar->setValue(0);
}

void Tdlg_download::Work(std::int64_t received) {
  const std::int64_t v = received >> barShift_;
  PBar->setValue(static_cast<int>(v < PBar->maximum() || PBar->maximum() == 0
                                      ? v
                                      : PBar->maximum()));
  PBar->repaint();
}

void Tdlg_download::WorkEnd() {}

void Tdlg_download::Timer1Timer() {
  Timer1->stop();
  const bool ok = Fetch();
  if (!ok) platform::Ui().ShowStatusHint(lastResult_.message);
  if (isVisible()) done(ok ? QDialog::Accepted : QDialog::Rejected);
}

void Tdlg_download::reject() {
  if (current_) {
    current_->Cancel();
    return;  // the window closes when the fetch has ended
  }
  QDialog::reject();
}

void Tdlg_download::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The frame is known only once the window is shown the first time.
  PlaceBottomRight();
  Timer1->start();
}

void Tdlg_download::hideEvent(QHideEvent* event) {
  Timer1->stop();
  QDialog::hideEvent(event);
}

void Tdlg_download::closeEvent(QCloseEvent* event) {
  if (current_) {
    current_->Cancel();
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

Tdlg_download* DownloadWindowInstance() {
  static constexpr std::string_view kClass = "tdlg_download";
  if (IsFormCreated(kClass)) {
    for (QObject* form : ApplicationForms())
      if (HasClassName(form, kClass))
        if (auto* dlg = qobject_cast<Tdlg_download*>(form)) return dlg;
  }
  const std::function<int()>& colour = ColourSource();
  auto* dlg = new Tdlg_download(colour ? colour() : -1);
  RegisterForm(dlg);
  return dlg;
}

namespace {

class WindowDownloads : public DownloadWindow {
 public:
  bool ShowDownload(const DownloadRequest& request) override {
    Tdlg_download* dlg = DownloadWindowInstance();
    if (dlg->Fetching() || dlg->isVisible()) {
      platform::Ui().ShowStatusHint("正在下载，请稍候。"_gbk);
      return false;
    }
    dlg->SetUp(request.address, request.packed, request.target);
    dlg->exec();
    return dlg->LastResult().ok;
  }

  bool QuietDownload(const DownloadRequest& request, AnsiString* error) override {
    Tdlg_download* dlg = DownloadWindowInstance();
    if (dlg->Fetching() || dlg->isVisible()) {
      if (error) *error = "正在下载，请稍候。"_gbk;
      return false;
    }
    dlg->SetUp(request.address, request.packed, request.target);
    const bool ok = dlg->Fetch();
    if (error) *error = dlg->LastResult().message;
    return ok;
  }
};

}  // namespace

void InstallDownloadWindow(std::function<int()> uiColour) {
  static WindowDownloads downloads;
  ColourSource() = std::move(uiColour);
  SetDownloadWindow(&downloads);
}

}  // namespace hlxk
