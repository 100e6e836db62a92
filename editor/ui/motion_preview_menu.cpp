/*
 * Fills the motion menu and routes its entries to two places. The built-in motions and the stop
 * entry go through a small player object to the form's motion preview, while the browser, the
 * chooser and the automatic animation go to the character tool services. The player keeps no
 * playing state of its own: it holds a reference to the form, which therefore must outlive it. As
 * a child of the window and the context object of the menu's connections, it also ends those
 * connections when it is destroyed.
 */
#include "editor/ui/motion_preview_menu.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include "editor/character_tool_services.h"
#include "editor/main_window_model.h"
#include "editor/ui/menu_bar_menu.h"
#include "platform/qt_text.h"
#include "platform/ui/menu_items_maker.h"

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
  // The built-in motions' names are read from their packed file as the
  // menu first shows.
  platform::MakeItemsWhenNeeded(menu, [player](QMenu& m) {
    const std::vector<AnsiString> names = TMotionPreview::MotionNames();
    for (size_t i = 0; i < names.size(); ++i) {
      QAction* action = m.addAction(MenuItemText(names[i]));
      action->setObjectName(QStringLiteral("MotionPreview_%1").arg(i));
      // The name is copied into the closure because the list of names is gone once the menu is
      // filled. The result of Play is dropped, so a motion that cannot start gives no message from
      // here.
      QObject::connect(action, &QAction::triggered, player,
                       [player, name = names[i]] { player->Play(name); });
    }
  });
  menu->addSeparator();
  // The motion and expression browser, the motion chooser on the selected
  // figure, and the automatic animation (also on the toolbar), all of the
  // character tools.
  QAction* browse = menu->addAction(Q("动作与表情(&B)"_gbk));
  browse->setObjectName(QStringLiteral("MotionBrowser"));
  QObject::connect(browse, &QAction::triggered, player, [] { CharacterToolServices().OpenMotionBrowser(); });
  QAction* choose = menu->addAction(Q("选择标准动作(&C)"_gbk));
  choose->setObjectName(QStringLiteral("ChooseMotionForSelection"));
  QObject::connect(choose, &QAction::triggered, player, [] { CharacterToolServices().ChooseMotionForSelection(); });
  TForm1* f = &form;
  const auto runAuto = [f] {
    // The menu entry and the toolbar button share this step, so a tutorial that takes the button
    // also holds back the menu entry.
    if (!f->TutorialTakesButton("SB_Auto")) CharacterToolServices().RunAutoAnimation();
  };
  QAction* autoAnimation = menu->addAction(Q("自动生成动画(&A)"_gbk));
  autoAnimation->setObjectName(QStringLiteral("AutoAnimation"));
  QObject::connect(autoAnimation, &QAction::triggered, player, runAuto);
  // The bar is looked up by object name at install time, so it must exist by then; without it only
  // the menu entry is made.
  if (QToolBar* bar = window.findChild<QToolBar*>(QStringLiteral("Pn1"))) {
    auto* button = new QToolButton(bar);
    button->setObjectName(QStringLiteral("SB_Auto"));
    // A short caption, as the other buttons the menus put on the bar.
    button->setText(Q("动画"_gbk));
    button->setToolTip(Q("自动生成动画"_gbk));
    QObject::connect(button, &QToolButton::clicked, bar, runAuto);
    bar->addWidget(button);
  }
  menu->addSeparator();
  QAction* stop = menu->addAction(Q("停止动作"_gbk));
  stop->setObjectName(QStringLiteral("MotionPreviewStop"));
  QObject::connect(stop, &QAction::triggered, player, [player] { player->Stop(); });
  EnableWhileOpen(menu, stop, [player] { return player->Preview().Playing(); });
}

}  // namespace hlxk
