/*
 * Makes the tutorial windows on demand, runs the lesson and exchange dialogs, and connects the
 * player, the recorder and the step arrow. InstallTutorialWindowServices registers one service
 * object globally, attaches the player to the recorder and adds menu entries that call back into
 * that object. Lessons and received files go through LessonPlayer(), which is the services' own
 * player unless another was set. The windows are held by QPointer, so one that Qt destroys with
 * its parent reads as null here. The step resolver and arrow may be installed before or after the
 * player is made; whichever comes second joins them.
 */
#include "tutorials/ui/tutorial_window_services.h"

#include <QAction>
#include <QDesktopServices>
#include <QUrl>
#include <QMainWindow>
#include <QMenu>
#include <QTimer>

#include "editor/lesson_host.h"
#include "editor/main_display.h"
#include "editor/ui/menu_bar_menu.h"
#include "editor/work_folders.h"
#include "foundation/program_switches.h"
#include "foundation/ui/form_lookup.h"
#include "media/speech_clips.h"
#include "media/web_service_client.h"
#include "platform/qt_text.h"
#include "platform/ui_services.h"
#include "tutorials/folder_packages.h"
#include "tutorials/lesson_start.h"
#include "tutorials/tutorial_player_api.h"
#include "tutorials/ui/folder_zip_window.h"
#include "editor/web_user.h"
#include "tutorials/ui/lesson_dialogs.h"
#include "tutorials/ui/lesson_show_windows.h"
#include "tutorials/ui/lesson_window.h"
#include "tutorials/ui/send_teach_dialog.h"
#include "tutorials/ui/reference_picture_window.h"
// --- step targets and the pointing arrow ---
#include "tutorials/step_target_demos.h"
#include "tutorials/ui/arrow_window.h"
#include "tutorials/ui/step_target_resolver.h"
// --- end of step targets and the pointing arrow ---
#include "tutorials/tutorial_player.h"
#include "tutorials/ui/tutorial_player_windows.h"

namespace hlxk {

// recorder_ is built from the member hosts_, not from the parameter, so hosts_ has to stay
// declared before recorder_: members are initialised in declaration order.
TTutorialWindowServices::TTutorialWindowServices(const TTutorialHosts& hosts, QWidget* owner)
    : hosts_(hosts), owner_(owner), recorder_(hosts_.folders, hosts_.display, owner) {
  recorder_.AttachPlayerHost(&hosts_.player);  // step voices
}

TTutorialWindowServices::~TTutorialWindowServices() {
  // The global slot is cleared only while it still names this object, so services registered later
  // stay in place.
  if (&TutorialServices() == this) SetTutorialServices(nullptr);
  stepPointer_.reset();  // the arrow goes first: it points with the resolver
  player_.reset();
  // A window already destroyed with its parent has left its QPointer null, and deleting null does
  // nothing, so no window is deleted twice.
  delete lookJpg_.data();
  delete study_.data();
  delete exchange_.data();
  delete showImg_.data();
}

// --- Step voices -----------------------------------------------------------------

bool TTutorialWindowServices::GeneratePhoneTutorial(const AnsiString& programName) {
  // The editor is not made for this: with none showing, the answer is false and nothing is
  // generated.
  if (!recorder_.EditorShowing()) return false;
  Tdlg_teach_edit& editor = *recorder_.ExistingEditor();
  // The file name is emptied before the steps are generated, so the new tutorial does not carry
  // the name of the one that was open. Refresh comes last, to show the finished steps.
  editor.Model().SetTutorialFile({});
  editor.GeneratePhoneSteps(programName);
  editor.Refresh();
  return true;
}

// --- Tutorial player -------------------------------------------------------------

TTutorialPlayerWindowsUi& TTutorialWindowServices::PlayerWindows() {
  if (!player_) {
    player_ = std::make_unique<TTutorialPlayerWindowsUi>(hosts_, *this, owner_);
    // Covers the case where InstallStepPointing ran before the player existed. In the other order
    // that method finds player_ set and hands the pair over itself.
    if (stepTargets_ && stepPointer_) player_->InstallStepTargets(*stepTargets_, *stepPointer_);
  }
  return *player_;
}

// Makes the player and its windows when missing. Code that only wants to ask about a running
// player tests player_ first.
TTutorialPlayer& TTutorialWindowServices::Player() { return PlayerWindows().Player(); }

// --- end of tutorial player

Tdlg_look_jpg* TTutorialWindowServices::ReferencePictureWindow() {
  if (lookJpg_ == nullptr) {
    // setParent with one argument would clear the window flags and embed the form in the main
    // window as a plain child; passing its own flags keeps it a separate window. Changing the
    // parent also hides it, so callers show it afterwards.
    lookJpg_ = FindOrCreateForm<Tdlg_look_jpg>("Tdlg_look_jpg");
    // It stays over the main window and goes with it.
    if (owner_ != nullptr && lookJpg_->parentWidget() != owner_)
      lookJpg_->setParent(owner_, lookJpg_->windowFlags());
    lookJpg_->Attach(&hosts_);
  }
  return lookJpg_;
}

// raise() is needed besides show(), which does nothing to a window that is already visible but
// covered by others.
void TTutorialWindowServices::ShowWindow() {
  Tdlg_look_jpg* window = ReferencePictureWindow();
  window->show();
  window->raise();
}

bool TTutorialWindowServices::ShowReferencePicture() {
  ShowWindow();
  return true;
}

// The picture is set before it is remembered and before the window appears, so the window never
// comes up with the previous picture.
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

// --- Shipped tutorials: the recommended voice notice.
void TTutorialWindowServices::AdoptRecommendedVoice(const AnsiString& voice) {
  // The player is told whether the voice is installed and answers true when the matter is settled;
  // only otherwise does the download page open.
  if (Player().AdoptRecommendedVoice(voice, IsSapiVoiceInstalled(voice))) return;
  // The voice is not here: its download page on the service's own host.
  const QUrl page(Q(Data_Http().ServiceBase() + "download_voice.htm"));
  // Only web addresses reach the desktop. With an empty service base the address is just
  // "download_voice.htm", which has no scheme, so nothing opens.
  if (page.scheme() == QStringLiteral("http") || page.scheme() == QStringLiteral("https"))
    QDesktopServices::openUrl(page);
}

void TTutorialWindowServices::OpenFolderPackages() {
  Tdlg_folder_zip& window = FolderZipWindow(hosts_.folders.ProgramFolder(), owner_);
  window.SetMode(kFolderPackageMode, false);
  window.show();
  window.raise();
}

// --- step targets and the pointing arrow ---
void TTutorialWindowServices::InstallStepPointing(TOpenDocument& document, TStepTargetHost& host) {
  // The old arrow refers to the old resolver, so it goes before that resolver is replaced. The new
  // objects are then built in order of dependence: demonstrations, the resolver over them, the
  // arrow over the resolver.
  stepPointer_.reset();
  stepDemos_ = std::make_unique<TStepDemonstrations>(document, hosts_.display);
  auto targets = std::make_unique<TWidgetStepTargets>(owner_.data(), host, *stepDemos_);
  targets->SetDemoStage(this);
  stepTargets_ = std::move(targets);
  stepPointer_ = std::make_unique<TArrowStepPointer>(host, *stepTargets_);
  if (player_) player_->InstallStepTargets(*stepTargets_, *stepPointer_);
}

// player_ is tested before Player() is called, since Player() would otherwise make the whole
// player just to read a flag.
void TTutorialWindowServices::LoadStepMaterials() {
  // Once per step: the step's own "[load_sc=…]" then loads nothing again.
  if (player_ && !Player().stepMaterialLoaded) Player().LoadStepMaterial();
}

// Answers null when no player exists or it is not teaching in the small window; otherwise the
// reference picture window is made if missing.
Tdlg_look_jpg* TTutorialWindowServices::SmallWindowPage() {
  return player_ && Player().smallWindowTeaching ? ReferencePictureWindow() : nullptr;
}
// --- end of step targets and the pointing arrow ---

// --- lessons
Tdlg_study& TTutorialWindowServices::LessonWindow() {
  if (study_ == nullptr) study_ = new Tdlg_study(Data_Http(), hosts_.folders.TempFolder(), owner_);
  // The course count decides whether to download, not whether the window is new: a list that
  // failed to load is asked for again at the next call, and a filled one is kept.
  if (study_->CourseCount() == 0) {
    study_->FillCourses(Data_Http().GetStudyText("list.txt"));
    if (study_->CourseCount() == 0 && !Data_Http().LastError.empty())
      hosts_.display.ShowFootMessage(Data_Http().LastError);
  }
  return *study_;
}

void TTutorialWindowServices::OpenLessons(bool greet) {
  using namespace hlxk::literals;
  // Running work is stopped and the player put into lesson mode before exec(), which blocks until
  // the dialog closes.
  hosts_.lessons.StopForLesson();
  TTutorialPlayerApi& player = LessonPlayer();
  player.BeginLessonMode();
  Tdlg_study& window = LessonWindow();
  // The window is kept between calls, so a greeter from an earlier greeting has to be taken away
  // explicitly when greet is false.
  window.SetGreeter(greet ? &player : nullptr);
  if (greet) window.Timer_say->start();
  const int result = window.exec();
  // Stopped however the dialog ended, so no greeting comes after it has closed; stopping a timer
  // that never started does nothing.
  window.Timer_say->stop();
  const AnsiString path = window.SelectedLessonPath();
  // Accepting without a selected lesson counts as cancelling.
  if (result != QDialog::Accepted || path.empty()) return;
  StartLesson(path, hosts_.folders.TempFolder(), Data_Http(), player, hosts_.lessons);
}

// Sending and receiving share this one dialog, so each caller has to set the mode before exec();
// otherwise the mode of the last use would remain.
Tdlg_send_teach& TTutorialWindowServices::ExchangeDialog() {
  if (exchange_ == nullptr)
    exchange_ = new Tdlg_send_teach(Data_Http(), hosts_.user, hosts_.folders.TempFolder(), owner_);
  return *exchange_;
}

void TTutorialWindowServices::SendTutorial() {
  Tdlg_send_teach& dialog = ExchangeDialog();
  dialog.SetMode(0);
  dialog.exec();
}

void TTutorialWindowServices::ReceiveTutorial() {
  using namespace hlxk::literals;
  Tdlg_send_teach& dialog = ExchangeDialog();
  dialog.SetMode(1);
  if (dialog.exec() != QDialog::Accepted || dialog.ReceivedFile().empty()) return;
  // True from OpenTutorial does not mean success: it reports a tutorial that needs a newer
  // program, hence the upgrade message.
  if (LessonPlayer().OpenTutorial(dialog.ReceivedFile()))
    platform::Ui().ShowMessage("需要升级"_gbk, "提示"_gbk, platform::kMsgOk);
}

bool TTutorialWindowServices::ClosePictureWindow() {
  if (showImg_ == nullptr) return false;
  // Visibility is read before close(), which hides the window. A hidden window is emptied too, but
  // gives false.
  const bool shown = showImg_->isVisible();
  showImg_->SetExample({});
  showImg_->ClearPage();
  showImg_->close();
  return shown;
}

bool TTutorialWindowServices::CloseShowWindows() {
  // Both results are taken before they are combined. With the calls written directly around ||, a
  // closed text window would end the expression and leave the picture window open.
  const bool text = CloseTutorialTextWindow();
  const bool picture = ClosePictureWindow();
  return text || picture;
}

Tdlg_show_Img& TTutorialWindowServices::PictureWindow() {
  if (showImg_ == nullptr)
    showImg_ = new Tdlg_show_Img(hosts_.document, hosts_.display, hosts_.folders.TempFolder(), owner_);
  return *showImg_;
}

void TTutorialWindowServices::OpenClassroom() {
  StartSoundOwed = false;
  OpenLessons(false);
}

TTutorialPlayerApi& TTutorialWindowServices::LessonPlayer() {
  // The given player is not owned here, so whoever sets one has to set nullptr before destroying
  // it.
  return lessonPlayer_ != nullptr ? *lessonPlayer_ : static_cast<TTutorialPlayerApi&>(Player());
}

bool TTutorialWindowServices::OpenPendingTutorial(const AnsiString& path) {
  // A tutorial that needs a newer program stays pending; one that cannot be
  // read at all does not.
  return !path.empty() && LessonPlayer().OpenTutorial(path);
}
// --- end of lessons

std::unique_ptr<TTutorialWindowServices> InstallTutorialWindowServices(const TTutorialHosts& hosts, QWidget* owner) {
  auto services = std::make_unique<TTutorialWindowServices>(hosts, owner);
  SetTutorialServices(services.get());
  // Makes the player already at installation. The pointer stays good for the recorder because
  // player_ is not replaced before the destructor.
  services->AttachTutorialPlayer(&services->Player());
  services->TeachEditRecorder().AttachDrawing(&hosts.drawing);  // the tutorial editor's drawing tools
  services->TeachEditRecorder().AttachSingleStepVideo(&services->PlayerWindows());  // "单行生成视频"
  services->TeachEditRecorder().AttachPictures(&hosts.pictures);  // tutorial folder pane: the folder's icon
  SetTutorialWriterOpener(&services->TeachEditRecorder());  // the block editor's "编写教程"
  // Without an owner or a menu named "MediaMenu" only this entry is left out; the services are
  // still installed.
  if (QMenu* media = owner != nullptr ? owner->findChild<QMenu*>(QStringLiteral("MediaMenu")) : nullptr) {
    using namespace hlxk::literals;
    media->addSeparator();
    QAction* folders = media->addAction(Q("文件夹压缩与解压(&J)"_gbk));
    folders->setObjectName(QStringLiteral("J10"));
    // The plain pointer stays valid when the unique_ptr is moved to the caller, while a reference
    // to the local variable would not. The returned object has to live as long as the entries can
    // be triggered.
    TTutorialWindowServices* s = services.get();
    QObject::connect(folders, &QAction::triggered, media, [s] { s->OpenFolderPackages(); });
  }
  // --- lessons: the classroom's entries of the tutorial menu.
  if (auto* window = dynamic_cast<QMainWindow*>(owner)) {
    using namespace hlxk::literals;
    QMenu* teach = MenuBarMenu(*window, "教学(&J)"_gbk);
    QAction* lessons = teach->addAction(Q("智能教学课堂(&N)"_gbk));
    lessons->setObjectName(QStringLiteral("I_net_teach"));
    TTutorialWindowServices* s = services.get();
    QObject::connect(lessons, &QAction::triggered, teach, [s] { s->OpenClassroom(); });
    QAction* open = teach->addAction(Q("打开教程(&T)"_gbk));
    open->setObjectName(QStringLiteral("N187"));
    QObject::connect(open, &QAction::triggered, teach, [s] { s->PlayerWindows().OpenTutorialAsked(); });
    // The tutorial editor mirrors its steps into the player and tries them
    // there.
    QAction* teachEdit = teach->addAction(Q("编写教程(&E)"_gbk));
    teachEdit->setObjectName(QStringLiteral("i_teach_edit"));
    QObject::connect(teachEdit, &QAction::triggered, teach, [s] { s->TeachEditRecorder().OpenEditor(); });
    QAction* receive = teach->addAction(Q("接收教程(&R)"_gbk));
    receive->setObjectName(QStringLiteral("I_recv"));
    QObject::connect(receive, &QAction::triggered, teach, [s] { s->ReceiveTutorial(); });
    QAction* send = teach->addAction(Q("发送教程(&S)"_gbk));
    send->setObjectName(QStringLiteral("i_send_lesson"));
    QObject::connect(send, &QAction::triggered, teach, [s] { s->SendTutorial(); });
    teach->addSeparator();
    QAction* ask = teach->addAction(Q("找一个辅导老师(&O)"_gbk));
    ask->setObjectName(QStringLiteral("I_Online_Ask"));
    const TWebUser* user = &hosts.user;
    // The user name is read at each click, not when the menu is built, so a login made in between
    // counts.
    QObject::connect(ask, &QAction::triggered, teach,
                     [user, window] { RequestTutorDialog(Data_Http(), user->WebUserName(), window); });
    QAction* apply = teach->addAction(Q("申请当在线老师"_gbk));
    apply->setObjectName(QStringLiteral("N185"));
    QObject::connect(apply, &QAction::triggered, teach, [window] {
      Tdlg_online_teach notice(Data_Http().ServiceBase(), window);
      notice.exec();
    });
  }
  // --- end of lessons
  return services;
}

}  // namespace hlxk
