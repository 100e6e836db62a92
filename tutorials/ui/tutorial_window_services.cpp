#include "tutorials/ui/tutorial_window_services.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>

#include "editor/ui/menu_bar_menu.h"
#include "editor/work_folders.h"
#include "foundation/ui/form_lookup.h"
#include "platform/qt_text.h"
#include "tutorials/folder_packages.h"
#include "tutorials/ui/folder_zip_window.h"
#include "tutorials/ui/reference_picture_window.h"

namespace hlxk {

TTutorialWindowServices::TTutorialWindowServices(const TTutorialHosts& hosts, QWidget* owner)
    : hosts_(hosts), owner_(owner), recorder_(hosts_, owner) {}

TTutorialWindowServices::~TTutorialWindowServices() {
  if (&TutorialServices() == this) SetTutorialServices(nullptr);
  delete lookJpg_.data();
}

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
  SetTutorialWriterOpener(&services->TeachEditRecorder());  // the block editor's "编写教程"
  if (QMenu* media = owner != nullptr ? owner->findChild<QMenu*>(QStringLiteral("MediaMenu")) : nullptr) {
    using namespace hlxk::literals;
    media->addSeparator();
    QAction* folders = media->addAction(Q("文件夹压缩与解压(&J)"_gbk));
    folders->setObjectName(QStringLiteral("J10"));
    TTutorialWindowServices* s = services.get();
    QObject::connect(folders, &QAction::triggered, media, [s] { s->OpenFolderPackages(); });
  }
  // --- Tutorial editor: "编写教程(&E)" in the tutorial menu, shown once a
  // player is attached.
  if (auto* main = qobject_cast<QMainWindow*>(owner)) {
    using namespace hlxk::literals;
    QMenu* tutorials = MenuBarMenu(*main, "教程(&J)"_gbk);
    QAction* teachEdit = tutorials->addAction(Q("编写教程(&E)"_gbk));
    teachEdit->setObjectName(QStringLiteral("i_teach_edit"));
    TTutorialWindowServices* s = services.get();
    QObject::connect(tutorials, &QMenu::aboutToShow, teachEdit,
                     [s, teachEdit] { teachEdit->setVisible(s->TeachEditRecorder().HasPlayer()); });
    QObject::connect(teachEdit, &QAction::triggered, tutorials, [s] { s->TeachEditRecorder().OpenEditor(); });
  }
  // --- end of tutorial editor
  return services;
}

}  // namespace hlxk
