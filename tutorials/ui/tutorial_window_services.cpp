#include "tutorials/ui/tutorial_window_services.h"

#include "foundation/ui/form_lookup.h"
#include "tutorials/ui/reference_picture_window.h"

namespace hlxk {

TTutorialWindowServices::TTutorialWindowServices(const TTutorialHosts& hosts, QWidget* owner)
    : hosts_(hosts), owner_(owner) {}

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

std::unique_ptr<TTutorialWindowServices> InstallTutorialWindowServices(const TTutorialHosts& hosts, QWidget* owner) {
  auto services = std::make_unique<TTutorialWindowServices>(hosts, owner);
  SetTutorialServices(services.get());
  return services;
}

}  // namespace hlxk
