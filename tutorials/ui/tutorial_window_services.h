// The tutorials' windows that the main window hands work to, installed as
// its tutorial services (editor/tutorial_services.h): so far the reference
// picture window Tdlg_look_jpg and the tutorial player with its windows,
// made at their first use and kept.  The other services keep their
// defaults.  Installing also puts the folder package window's entry
// "文件夹压缩与解压(&J)" at the end of the main window's media menu, and the
// tutorial menu "教程(&J)" with "打开教程(&T)" on the menu bar.
#pragma once

#include <QPointer>
#include <memory>

#include "editor/tutorial_services.h"
#include "tutorials/ui/tutorial_hosts.h"

class QWidget;

namespace hlxk {

class Tdlg_look_jpg;
class TTutorialPlayer;
class TTutorialPlayerWindowsUi;

class TTutorialWindowServices : public TTutorialServices {
 public:
  TTutorialWindowServices(const TTutorialHosts& hosts, QWidget* owner);
  ~TTutorialWindowServices() override;

  bool ShowReferencePicture() override;
  bool ShowReferencePicture(const QImage& picture, bool remember) override;
  bool PasteReferencePicture() override;
  // The reference picture window, made when missing.
  Tdlg_look_jpg* ReferencePictureWindow();
  // "文件夹压缩与解压(&J)": the folder package window in its folder package
  // mode, shown without a modal loop.
  void OpenFolderPackages();

  // --- Tutorial player: the player with its tutor window and side windows,
  // made at the first use.
  TTutorialPlayerWindowsUi& PlayerWindows();
  TTutorialPlayer& Player();
  bool CloseShowWindows() override;
  bool OpenTutorial(const AnsiString& path) override;
  // --- end of tutorial player

 private:
  void ShowWindow();
  TTutorialHosts hosts_;
  QPointer<QWidget> owner_;
  QPointer<Tdlg_look_jpg> lookJpg_;
  std::unique_ptr<TTutorialPlayerWindowsUi> player_;
};

// Installs the services for the main window's parts; they go when the
// returned object does.
std::unique_ptr<TTutorialWindowServices> InstallTutorialWindowServices(const TTutorialHosts& hosts, QWidget* owner);

}  // namespace hlxk
