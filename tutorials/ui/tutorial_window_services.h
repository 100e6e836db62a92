// The tutorials' windows that the main window hands work to, installed as
// its tutorial services (editor/tutorial_services.h): so far the reference
// picture window Tdlg_look_jpg, made at its first use and kept.  The other
// services keep their defaults.  Installing also puts the folder package
// window's entry "文件夹压缩与解压(&J)" at the end of the main window's media
// menu.
#pragma once

#include <QPointer>
#include <memory>

#include "editor/tutorial_services.h"
#include "tutorials/ui/teach_edit_hook.h"
#include "tutorials/ui/tutorial_hosts.h"

class QWidget;

namespace hlxk {

class Tdlg_look_jpg;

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

  // Tutorial editor and recorder hook: the editor mirrors its steps into
  // the attached player and is made at its first use ("编写教程(&E)"); the
  // main window's offered clicks go to the hook.
  void AttachTutorialPlayer(TTutorialPlayerApi* player) { recorder_.AttachPlayer(player); }
  TTeachEditRecorder& TeachEditRecorder() { return recorder_; }
  bool TargetClick(int x, int y) override { return recorder_.OfferPaper(x, y); }
  bool ButtonClick(const AnsiString& button) override { return recorder_.OfferButton(button); }
  bool ColourBoxClick(int x, int y) override { return recorder_.OfferColourBox(x, y); }
  void RectDragged(int x1, int y1, int x2, int y2) override { recorder_.OfferRect(x1, y1, x2, y2); }
  bool WaitingForTarget() const override { return recorder_.WaitingForTarget(); }
  bool TutorialEditorShowing() override { return recorder_.EditorShowing(); }

 private:
  void ShowWindow();
  TTutorialHosts hosts_;
  QPointer<QWidget> owner_;
  QPointer<Tdlg_look_jpg> lookJpg_;
  TTeachEditRecorder recorder_;  // tutorial editor and recorder hook
};

// Installs the services for the main window's parts; they go when the
// returned object does.
std::unique_ptr<TTutorialWindowServices> InstallTutorialWindowServices(const TTutorialHosts& hosts, QWidget* owner);

}  // namespace hlxk
