#include "tutorials/ui/tutorial_window_services.h"

#include <QAction>
#include <QMenu>

#include "editor/work_folders.h"
#include "foundation/ui/form_lookup.h"
#include "platform/qt_text.h"
#include "tutorials/folder_packages.h"
#include "tutorials/ui/folder_zip_window.h"
#include "tutorials/ui/reference_picture_window.h"
// --- step targets and the pointing arrow ---
#include "tutorials/step_target_demos.h"
#include "tutorials/ui/arrow_window.h"
#include "tutorials/ui/step_target_resolver.h"
// --- end of step targets and the pointing arrow ---

namespace hlxk {

TTutorialWindowServices::TTutorialWindowServices(const TTutorialHosts& hosts, QWidget* owner)
    : hosts_(hosts), owner_(owner) {}

TTutorialWindowServices::~TTutorialWindowServices() {
  if (&TutorialServices() == this) SetTutorialServices(nullptr);
  stepPointer_.reset();  // the arrow goes first: it points with the resolver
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

// --- step targets and the pointing arrow ---
void TTutorialWindowServices::InstallStepPointing(TOpenDocument& document, TStepTargetHost& host) {
  stepPointer_.reset();
  stepDemos_ = std::make_unique<TStepDemonstrations>(document, hosts_.display);
  stepTargets_ = std::make_unique<TWidgetStepTargets>(owner_.data(), host, *stepDemos_);
  stepPointer_ = std::make_unique<TArrowStepPointer>(host, *stepTargets_);
}
// --- end of step targets and the pointing arrow ---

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
  return services;
}

}  // namespace hlxk
