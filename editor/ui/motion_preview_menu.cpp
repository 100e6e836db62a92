#include "editor/ui/motion_preview_menu.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "editor/main_window_model.h"
#include "platform/qt_text.h"

namespace hlxk {

namespace {

// Frames follow each other as in the preview of the motion dialog.
constexpr int kFrameMilliseconds = 80;

}  // namespace

MotionPreviewPlayer::MotionPreviewPlayer(TForm1& form, QObject* parent)
    : QObject(parent), form_(form), timer_(new QTimer(this)) {
  setObjectName(QStringLiteral("MotionPreviewPlayer"));
  timer_->setInterval(kFrameMilliseconds);
  connect(timer_, &QTimer::timeout, this, [this] { Tick(); });
}

bool MotionPreviewPlayer::Play(const AnsiString& motion_name) {
  Stop();
  if (!preview_.Start(form_, motion_name)) return false;
  timer_->start();
  return true;
}

void MotionPreviewPlayer::Stop() {
  timer_->stop();
  preview_.Stop(form_);
}

void MotionPreviewPlayer::Tick() {
  if (!preview_.ShowNextFrame(form_)) timer_->stop();
}

void InstallMotionPreviewMenu(QMainWindow& window, TForm1& form) {
  auto* player = new MotionPreviewPlayer(form, &window);
  QMenu* menu = window.menuBar()->addMenu(Q("人物动作(&M)"_gbk));
  menu->setObjectName(QStringLiteral("MotionPreviewMenu"));
  const std::vector<AnsiString> names = TMotionPreview::MotionNames();
  for (size_t i = 0; i < names.size(); ++i) {
    QAction* action = menu->addAction(Q(names[i]));
    action->setObjectName(QStringLiteral("MotionPreview_%1").arg(i));
    QObject::connect(action, &QAction::triggered, player,
                     [player, name = names[i]] { player->Play(name); });
  }
  menu->addSeparator();
  QAction* stop = menu->addAction(Q("停止动作"_gbk));
  stop->setObjectName(QStringLiteral("MotionPreviewStop"));
  QObject::connect(stop, &QAction::triggered, player, [player] { player->Stop(); });
}

}  // namespace hlxk
