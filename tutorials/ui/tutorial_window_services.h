// The tutorials' windows that the main window hands work to, installed as
// its tutorial services (editor/tutorial_services.h): the reference picture
// window Tdlg_look_jpg, the tutorial player with its tutor window and step
// windows, the step target resolver with its arrow, and the lessons window
// Tdlg_study with the exchange dialog, each made at its first use and kept.
// Installing also puts the folder package window's entry "文件夹压缩与解压(&J)"
// at the end of the main window's media menu, and the tutorial menu
// "教学(&J)" on the menu bar.
#pragma once

#include <QPointer>
#include <memory>

#include "editor/tutorial_services.h"
#include "tutorials/ui/step_target_resolver.h"
#include "tutorials/ui/teach_edit_hook.h"
#include "tutorials/ui/tutorial_hosts.h"

class QWidget;

namespace hlxk {

class Tdlg_look_jpg;
// --- step targets and the pointing arrow ---
class TOpenDocument;
class TStepDemonstrations;
class TStepPointer;
class TStepTargetHost;
class TStepTargets;
// --- end of step targets and the pointing arrow ---

class Tdlg_send_teach;
class Tdlg_show_Img;
class Tdlg_study;
class TTutorialPlayer;
class TTutorialPlayerApi;
class TTutorialPlayerWindowsUi;

class TTutorialWindowServices : public TTutorialServices, public TStepDemoStage {
 public:
  TTutorialWindowServices(const TTutorialHosts& hosts, QWidget* owner);
  ~TTutorialWindowServices() override;

  bool ShowReferencePicture() override;
  bool ShowReferencePicture(const QImage& picture, bool remember) override;
  bool PasteReferencePicture() override;
  // Shipped tutorials: the recommended voice notice clicked.
  void AdoptRecommendedVoice(const AnsiString& voice) override;
  // The reference picture window, made when missing.
  Tdlg_look_jpg* ReferencePictureWindow();
  // "文件夹压缩与解压(&J)": the folder package window in its folder package
  // mode, shown without a modal loop.
  void OpenFolderPackages();

  // --- step targets and the pointing arrow ---
  // The resolver of step target paths over the main window and the arrow
  // that shows its answers, made over the open document and the window's
  // step-target host; null before.
  void InstallStepPointing(TOpenDocument& document, TStepTargetHost& host);
  TStepTargets* StepTargets() const { return stepTargets_.get(); }
  TStepPointer* StepPointer() const { return stepPointer_.get(); }
  // The stage of the canvas demonstrations: the player's step materials,
  // and the reference-picture window while the player teaches in the small
  // window.
  void LoadStepMaterials() override;
  Tdlg_look_jpg* SmallWindowPage() override;
  // --- end of step targets and the pointing arrow ---

  // --- lessons
  // The player lessons, received tutorials and pending downloads are opened
  // in: the services' own unless another is given (nullptr: the own again).
  void SetTutorialPlayer(TTutorialPlayerApi* player) { lessonPlayer_ = player; }
  TTutorialPlayerApi& LessonPlayer();
  void OpenLessons(bool greet) override;
  // The tutorial text window closed and cleared, the picture window closed
  // with its page emptied, when they show.
  bool CloseShowWindows() override;
  // The tutorial picture window, made when missing; closed with its page
  // and example emptied (true when it showed).
  Tdlg_show_Img& PictureWindow();
  bool ClosePictureWindow();
  void OpenClassroom() override;
  bool OpenPendingTutorial(const AnsiString& path) override;
  // The lesson window, made (and filled with the courses) when missing.
  Tdlg_study& LessonWindow();
  // "发送教程(&S)" and "接收教程(&R)": the exchange dialog in send or receive
  // mode; a received tutorial is opened ("需要升级" when it needs a newer
  // program).
  void SendTutorial();
  void ReceiveTutorial();
  Tdlg_send_teach& ExchangeDialog();
  // --- end of lessons

  // --- Tutorial player: the player with its tutor window and side windows,
  // made at the first use.  Lessons, received tutorials and pending
  // downloads are opened in it.
  TTutorialPlayerWindowsUi& PlayerWindows();
  TTutorialPlayer& Player();
  // --- end of tutorial player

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
  // Step voices: the open editor's phone tutorial of the block program,
  // untitled.
  bool GeneratePhoneTutorial(const AnsiString& programName) override;

 private:
  void ShowWindow();
  TTutorialHosts hosts_;
  QPointer<QWidget> owner_;
  QPointer<Tdlg_look_jpg> lookJpg_;
  // --- step targets and the pointing arrow ---
  std::unique_ptr<TStepDemonstrations> stepDemos_;
  std::unique_ptr<TStepTargets> stepTargets_;
  std::unique_ptr<TStepPointer> stepPointer_;
  // --- end of step targets and the pointing arrow ---

  QPointer<Tdlg_study> study_;  // lessons
  QPointer<Tdlg_send_teach> exchange_;
  QPointer<Tdlg_show_Img> showImg_;
  std::unique_ptr<TTutorialPlayerWindowsUi> player_;
  TTutorialPlayerApi* lessonPlayer_ = nullptr;
  TTeachEditRecorder recorder_;  // tutorial editor and recorder hook
};

// Installs the services for the main window's parts; they go when the
// returned object does.
std::unique_ptr<TTutorialWindowServices> InstallTutorialWindowServices(const TTutorialHosts& hosts, QWidget* owner);

}  // namespace hlxk
