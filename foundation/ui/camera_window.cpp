#include "foundation/ui/camera_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <string>

#include "foundation/ui/form_lookup.h"
#include "platform/ui/menu_item_enable.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {
constexpr int kWidth = 408;
constexpr int kHeight = 331;
constexpr std::string_view kClass = "tfrmcamera";
}  // namespace

std::vector<AnsiString> VideoCaptureDeviceNames() { return {}; }

TFrmCamera::TFrmCamera(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("TFrmCamera"));
  setWindowTitle(platform::GbkToQString("摄像"_gbk));
  resize(kWidth, kHeight);

  VideoWindow1 = new QWidget(this);
  VideoWindow1->setObjectName(QStringLiteral("VideoWindow1"));
  QPalette pal = VideoWindow1->palette();
  pal.setColor(QPalette::Window, Qt::black);
  VideoWindow1->setPalette(pal);
  VideoWindow1->setAutoFillBackground(true);
  VideoWindow1->setGeometry(rect());

  LabNoCamera = new QLabel(platform::GbkToQString("没有找到摄像头。"_gbk), VideoWindow1);
  LabNoCamera->setObjectName(QStringLiteral("LabNoCamera"));
  LabNoCamera->setAlignment(Qt::AlignCenter);
  QPalette note = LabNoCamera->palette();
  note.setColor(QPalette::WindowText, Qt::white);
  LabNoCamera->setPalette(note);
  LabNoCamera->setGeometry(VideoWindow1->rect());
  LabNoCamera->hide();

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  // The format of the preview: the device that plays and the size it plays
  // at; greyed while nothing plays (always without a camera).
  QAction* format = PopupMenu1->addAction(platform::GbkToQString("显示格式(&F)"_gbk), this, [this] {
    if (!playing_) return;
    const AnsiString size = std::to_string(VideoWindow1->width()) + " x " + std::to_string(VideoWindow1->height());
    platform::Ui().ShowMessage(devices_[deviceIndex_] + "\r\n"_gbk + size, "显示格式"_gbk, platform::kMsgOk);
  });
  format->setObjectName(QStringLiteral("N_Format"));
  EnableWhileOpen(PopupMenu1, format, [this] { return playing_; });

  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect s = screen->geometry();
    move(s.x() + s.width() - kWidth, s.y() + s.height() - kHeight);
  }

  devices_ = VideoCaptureDeviceNames();
  deviceIndex_ = devices_.empty() ? -1 : 0;
}

TFrmCamera::~TFrmCamera() = default;

void TFrmCamera::StartPreview() {
  playing_ = false;
  active_ = false;
  const bool chosen = deviceIndex_ >= 0 && deviceIndex_ < static_cast<int>(devices_.size());
  LabNoCamera->setVisible(!chosen);
  if (!chosen) return;
  // A chosen device would be rendered into VideoWindow1 here; this build
  // lists none, so the preview stays black.
  active_ = true;
  playing_ = true;
}

bool TFrmCamera::StopPreview() {
  playing_ = false;
  return true;
}

void TFrmCamera::closeEvent(QCloseEvent* event) {
  CloseCameraPreview();
  QWidget::closeEvent(event);
}

void TFrmCamera::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  VideoWindow1->setGeometry(rect());
  LabNoCamera->setGeometry(VideoWindow1->rect());
}

void TFrmCamera::contextMenuEvent(QContextMenuEvent* event) {
  PopupMenu1->popup(event->globalPos());
  event->accept();
}

TFrmCamera* CameraWindowInstance() {
  static TFrmCamera* kept = nullptr;  // the window lives until the program ends
  kept = FindOrCreateForm<TFrmCamera>(kClass);
  return kept;
}

void OpenCameraPreview() {
  TFrmCamera* camera = CameraWindowInstance();
  camera->show();
  camera->StartPreview();
}

bool CameraPreviewShown() { return IsFormCreated(kClass) && CameraWindowInstance()->isVisible(); }

void ToggleCameraPreview() {
  if (CameraPreviewShown())
    CameraWindowInstance()->close();
  else
    OpenCameraPreview();
}

void CloseCameraPreview() {
  if (!IsFormCreated(kClass)) return;
  for (QObject* form : ApplicationForms())
    if (HasClassName(form, kClass))
      if (auto* camera = qobject_cast<TFrmCamera*>(form)) {
        camera->StopPreview();
        return;
      }
}

}  // namespace hlxk
