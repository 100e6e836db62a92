#include "tutorials/ui/tutorial_window_services.h"

#include <QAction>
#include <QMenu>

#include "editor/work_folders.h"
#include "foundation/ui/form_lookup.h"
#include "platform/qt_text.h"
#include "tutorials/folder_packages.h"
#include "tutorials/ui/folder_zip_window.h"
#include "tutorials/ui/reference_picture_window.h"
#include "tutorials/tutorial_player.h"
#include "tutorials/ui/tutorial_player_windows.h"
#include "editor/ui/menu_bar_menu.h"
#include <QMainWindow>

namespace hlxk {

TTutorialWindowServices::TTutorialWindowServices(const TTutorialHosts& hosts, QWidget* owner)
    : hosts_(hosts), owner_(owner) {}

TTutorialWindowServices::~TTutorialWindowServices() {
  if (&TutorialServices() == this) SetTutorialServices(nullptr);
  player_.reset();
  delete lookJpg_.data();
}

// --- Tutorial player -------------------------------------------------------------

TTutorialPlayerWindowsUi& TTutorialWindowServices::PlayerWindows() {
  if (!player_) {
    player_ = std::make_unique<TTutorialPlayerWindowsUi>(hosts_, *this, owner_);
    // The target resolver and the pointing arrow are installed here:
    // player_->InstallStepTargets(<resolver>, <arrow>).  Until then steps
    // play without an arrow.
  }
  return *player_;
}

TTutorialPlayer& TTutorialWindowServices::Player() { return PlayerWindows().Player(); }

bool TTutorialWindowServices::CloseShowWindows() {
  if (!player_) return false;
  const bool image = player_->CloseImageWindow();
  const bool text = player_->CloseTextWindow();
  return image || text;
}
bool TTutorialWindowServices::OpenTutorial(const AnsiString& path) {
  TTutorialPlayer& player = Player();
  const bool newer = player.OpenTutorial(path);
  return newer && player.OpenProblem().empty();
}
// --- end of tutorial player

Tdlg_look_jpg* TTutorialWindowServices::ReferencePictureWindow() {
  if (lookJpg_ == nullptr) {
    lookJpg_ = FindOrCreateForm<Tdlg_look_jpg>("Tdlg_look_jpg");
    // It stays over the main window and goes with it.
    if (owner_ != nullptr && lookJpg_->parentWidget() != owner_)
      lookJpg_->setParent(owner_, lookJpg_->windowFlags());
    lookJpg_->Attach(&hosts_);
  }
  return lookJpg_;
}

void TTutorialWindowServices::ShowWindow() {
  Tdlg_look_jpg* window = ReferencePictureWindow();
  window->show();
  window->raise();
}

bool TTutorialWindowServices::ShowReferencePicture() {
  ShowWindow();
  return true;
}

bool TTutorialWindowServices::ShowReferencePicture(const QImage& picture, bool remember) {
  Tdlg_look_jpg* window = ReferencePictureWindow();
  window->SetPicture(picture);
  if (remember) window->RememberPicture({});
  ShowWindow();
  return true;
}

bool TTutorialWindowServices::PasteReferencePicture() {
  ReferencePictureWindow()->PasteFromClipboard();
  ShowWindow();
  return true;
}

void TTutorialWindowServices::OpenFolderPackages() {
  Tdlg_folder_zip& window = FolderZipWindow(hosts_.folders.ProgramFolder(), owner_);
  window.SetMode(kFolderPackageMode, false);
  window.show();
  window.raise();
}

std::unique_ptr<TTutorialWindowServices> InstallTutorialWindowServices(const TTutorialHosts& hosts, QWidget* owner) {
  auto services = std::make_unique<TTutorialWindowServices>(hosts, owner);
  SetTutorialServices(services.get());
  if (QMenu* media = owner != nullptr ? owner->findChild<QMenu*>(QStringLiteral("MediaMenu")) : nullptr) {
    using namespace hlxk::literals;
    media->addSeparator();
    QAction* folders = media->addAction(Q("文件夹压缩与解压(&J)"_gbk));
    folders->setObjectName(QStringLiteral("J10"));
    TTutorialWindowServices* s = services.get();
    QObject::connect(folders, &QAction::triggered, media, [s] { s->OpenFolderPackages(); });
  }
  // --- Tutorial player: the tutorial menu.  "接收教程(&R)" and "发送教程(&S)"
  // open the exchange dialog once it is there; "编写教程(&E)" the editor.
  if (auto* main = qobject_cast<QMainWindow*>(owner)) {
    using namespace hlxk::literals;
    QMenu* tutorials = MenuBarMenu(*main, "教程(&J)"_gbk);
    QAction* open = tutorials->addAction(Q("打开教程(&T)"_gbk));
    open->setObjectName(QStringLiteral("N187"));
    TTutorialWindowServices* s = services.get();
    QObject::connect(open, &QAction::triggered, tutorials, [s] { s->PlayerWindows().OpenTutorialAsked(); });
  }
  // --- end of tutorial player
  return services;
}

}  // namespace hlxk
