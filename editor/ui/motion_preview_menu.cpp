#include "editor/ui/motion_preview_menu.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "editor/main_window_model.h"
#include "platform/qt_text.h"

namespace hlxk {

MotionPreviewPlayer::MotionPreviewPlayer(TForm1& form, QObject* parent)
    : QObject(parent), form_(form) {
  setObjectName(QStringLiteral("MotionPreviewPlayer"));
}

bool MotionPreviewPlayer::Play(const AnsiString& motion_name) {
  return form_.MotionPreview.Play(motion_name, false, false);
}

void MotionPreviewPlayer::Stop() { form_.MotionPreview.Stop(); }

void MotionPreviewPlayer::Tick() { form_.MotionPreview.Tick(); }

const TMotionPreview& MotionPreviewPlayer::Preview() const { return form_.MotionPreview; }

void InstallMotionPreviewMenu(QMainWindow& window, TForm1& form) {
  auto* player = new MotionPreviewPlayer(form, &window);
  QMenu* menu = window.menuBar()->addMenu(Q("人物动作(&M)"_gbk));
  menu->setObjectName(QStringLiteral("MotionPreviewMenu"));
  const std::vector<AnsiString> names = TMotionPreview::MotionNames();
  for (size_t i = 0; i < names.size(); ++i) {
    QAction* action = menu->addAction(MenuItemText(names[i]));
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
