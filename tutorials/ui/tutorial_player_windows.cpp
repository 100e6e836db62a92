/*
 * Builds the tutorial player, its dispatcher and the dispatcher's front end, and does the window
 * work a lesson asks for. The player is given this object as its windows, so its requests arrive
 * in the overrides below and go on to the tutor, text, picture, reference and cover windows. The
 * tutor is made here on demand, while the picture windows come from the window services. Targets
 * and arrow are reached through forwarders, so the real ones can be installed after everything is
 * built.
 */
#include "tutorials/ui/tutorial_player_windows.h"

#include "editor/main_display.h"
#include "editor/work_folders.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "foundation/ui/form_lookup.h"
#include "platform/paths.h"
#include "platform/ui_services.h"
#include "tutorials/teach_control.h"
#include "tutorials/shipped_tutorials.h"
#include "tutorials/teach_http_front.h"
#include "tutorials/ui/reference_picture_window.h"
#include "tutorials/ui/cover_host.h"
#include "tutorials/ui/lesson_show_windows.h"
#include "tutorials/ui/teach_edit_hook.h"
#include "tutorials/ui/teach_edit_window.h"
#include "tutorials/ui/tutor_window.h"
#include "tutorials/ui/tutorial_window_services.h"

namespace hlxk {

using namespace hlxk::literals;

TTutorialPlayerWindowsUi::TTutorialPlayerWindowsUi(const TTutorialHosts& hosts, TTutorialWindowServices& services,
                                                   QWidget* owner)
    : hosts_(hosts), services_(services), owner_(owner) {
  // A forwarder calls straight through its pointer, which starts null, so both get their
  // do-nothing objects before the dispatcher or a tutor can use them.
  targets_.to = &noTargets_;
  pointer_.to = &noPointer_;
  player_ = std::make_unique<TTutorialPlayer>(hosts_.player, hosts_.display, hosts_.document, hosts_.folders,
                                              *this, EngineTutorVoice());
  control_ = std::make_unique<TTeachControl>(*player_, targets_);
  front_ = std::make_unique<TTeachHttpFront>(*control_);
}

// The front end stops first because it works on the dispatcher. The tutor holds references to the
// dispatcher, the player and pointer_, so it is deleted before those members go; if its owner has
// already destroyed it, the QPointer is null and the delete does nothing.
TTutorialPlayerWindowsUi::~TTutorialPlayerWindowsUi() {
  front_->Stop();
  delete teacher_.data();
  if (cover_) cover_->SetHost(nullptr);  // the cover outlives its host
}

void TTutorialPlayerWindowsUi::InstallStepTargets(TStepTargets& targets, TStepPointer& pointer) {
  targets_.to = &targets;
  pointer_.to = &pointer;
}

Tdlg_teacher& TTutorialPlayerWindowsUi::Teacher() {
  if (teacher_ == nullptr) {
    teacher_ = new Tdlg_teacher(*control_, *player_, pointer_, owner_);
    RegisterForm(teacher_);
    // tutorial video recording: the tutor's video items read the editor.
    teacher_->AttachVideoRecording(services_.TeachEditRecorder(), hosts_.display, hosts_.folders);
  }
  return *teacher_;
}

Tdlg_show_txt& TTutorialPlayerWindowsUi::TextWindow() { return TutorialTextWindow(); }

Tdlg_show_Img& TTutorialPlayerWindowsUi::ImageWindow() { return services_.PictureWindow(); }

void TTutorialPlayerWindowsUi::OpenTutorialAsked() {
  platform::FileDialogRequest request;
  request.filter = "教程文件( *.tzp;*.tzf;*.tch )|*.tzp;*.tzf;*.tch"_gbk;
  request.defaultExt = "tzp";
  // The dialog opens in the tutorial folder, with the program's own
  // tutorials laid there when they are missing.
  const AnsiString lessons = TutorialFolderOf(hosts_.folders.ProgramFolder());
  // Comes before the folder test, so the test sees what the installation leaves; without the
  // folder the dialog opens in the program folder.
  InstallShippedTutorials(hosts_.folders.ProgramFolder());
  request.defaultPath = platform::DirectoryExists(lessons) ? lessons : hosts_.folders.ProgramFolder();
  const AnsiString path = platform::Ui().AskOpenFileName(request);
  if (!path.empty()) OpenTutorialFile(path);
}

bool TTutorialPlayerWindowsUi::OpenTutorialFile(const AnsiString& path) {
  player_->OpenTutorial(path);
  if (!player_->OpenProblem().empty()) {
    platform::Ui().ShowMessage(player_->OpenProblem(), "提示"_gbk, platform::kMsgOk);
    return false;
  }
  return true;
}

void TTutorialPlayerWindowsUi::ShowTutorWindow(bool playFirst) {
  pointer_.HidePointer();
  // Remote clients of the tutorial reach the dispatcher from now on; the
  // front end serves the open tutorial's folder.
  if (!front_->Running() || servedFolder_ != ProgramWorkFolder) {
    // The folder is noted even when the start fails; if the front end is then not running, the
    // next call tries again. A failed start does not keep the tutor from showing.
    servedFolder_ = ProgramWorkFolder;
    if (!front_->Start(servedFolder_) && !front_->StartProblem().empty())
      platform::Ui().ShowMessage(front_->StartProblem(), "提示"_gbk, platform::kMsgOk);
  }
  Tdlg_teacher& teacher = Teacher();
  teacher.show();
  teacher.raise();
  if (playFirst) teacher.StartDelayed();
}

bool TTutorialPlayerWindowsUi::TutorWindowExists() const { return teacher_ != nullptr; }

// Does not make a tutor: false tells the caller that there was none to set.
bool TTutorialPlayerWindowsUi::SetTutorContinuous(bool on) {
  if (teacher_ == nullptr) return false;
  teacher_->SetContinuous(on);
  return true;
}

void TTutorialPlayerWindowsUi::StartTalking() {
  if (teacher_ != nullptr) teacher_->StartTalking();
}

void TTutorialPlayerWindowsUi::MakeTutorSmall() {
  if (teacher_ != nullptr && teacher_->isVisible()) teacher_->MakeSmall();
}

// Unlike StartTalking and MakeTutorSmall, this makes the tutor when it is missing, so a step can
// be asked for before the window was ever shown.
void TTutorialPlayerWindowsUi::RequestNextStep(bool voiceOff) { Teacher().RequestNextStep(voiceOff); }

void TTutorialPlayerWindowsUi::ShowStepText(const AnsiString& text) { TextWindow().ShowStepText(text); }

bool TTutorialPlayerWindowsUi::CloseTextWindow() { return CloseTutorialTextWindow(); }

// Gives an empty text while no window is made, the same answer as a made window without text;
// TextWindowExists tells the two apart.
AnsiString TTutorialPlayerWindowsUi::StepWindowText() const {
  return TutorialTextWindowMade() ? TutorialTextWindow().StepText() : AnsiString();
}

bool TTutorialPlayerWindowsUi::TextWindowExists() const { return TutorialTextWindowMade(); }

void TTutorialPlayerWindowsUi::SetStepTextFontSize(int size) { TextWindow().SetFontPixels(size); }

void TTutorialPlayerWindowsUi::ColourStepTextLines(int first, int last, int show) {
  if (TutorialTextWindowMade()) TextWindow().ColourLines(first, last, show);
}

void TTutorialPlayerWindowsUi::ShowStepImageText(const AnsiString& text) {
  Tdlg_show_Img& window = ImageWindow();
  window.ShowPageText(text);
  window.show();
  window.raise();
}

void TTutorialPlayerWindowsUi::SetStepExample(const AnsiString& text) { ImageWindow().SetExample(text); }

bool TTutorialPlayerWindowsUi::CloseImageWindow() {
  // The picture window's closing is the services' (its page emptied).
  return services_.ClosePictureWindow();
}

void TTutorialPlayerWindowsUi::CloseReferenceWindow() {
  if (IsFormCreated("tdlg_look_jpg")) services_.ReferencePictureWindow()->hide();
}

// Small window teaching shows the window with what it already holds. Otherwise the current page
// has to be shown in it first, and a failure returns before the window comes up.
bool TTutorialPlayerWindowsUi::ShowPageAsReference(bool smallWindowTeaching) {
  Tdlg_look_jpg* window = services_.ReferencePictureWindow();
  if (!smallWindowTeaching && !window->ShowCurrentPage()) return false;
  window->show();
  window->raise();
  window->SlideToRightEdge();
  return true;
}

void TTutorialPlayerWindowsUi::ClearDemoPage() {
  if (IsFormCreated("tdlg_look_jpg")) services_.ReferencePictureWindow()->ClearDemoPage();
}

void TTutorialPlayerWindowsUi::LoadDemoPage(const AnsiString& file) {
  Tdlg_look_jpg* window = services_.ReferencePictureWindow();
  if (!window->isVisible()) {
    window->show();
    window->raise();
  }
  window->LoadDocumentPage(file);
}

// A hidden window counts as not found, so true means that a visible one was told to close.
bool TTutorialPlayerWindowsUi::CloseWindowByCaption(const AnsiString& caption) {
  QWidget* window = FindDialogByCaption(caption);
  if (window == nullptr || !window->isVisible()) return false;
  window->close();
  return true;
}

bool TTutorialPlayerWindowsUi::IsWindowShowing(const AnsiString& caption) {
  QWidget* window = FindDialogByCaption(caption);
  return window != nullptr && window->isVisible();
}

void TTutorialPlayerWindowsUi::ShowSmallWindowTeaching(bool on) {
  if (!on) return;
  // Read before the window is fetched, since the fetch may make it. Only a new window is shown and
  // moved to the edge; an existing one just gets the title.
  const bool existed = IsFormCreated("tdlg_look_jpg");
  Tdlg_look_jpg* window = services_.ReferencePictureWindow();
  window->setWindowTitle(QString::fromUtf8("教学"));
  if (!existed) {
    window->show();
    window->raise();
    window->SlideToRightEdge();
  }
}

// With no editor the settings keep their defaults. A required cover needs text that is not blank:
// a coverText of three spaces trims to nothing and gives false. When the cover is not required it
// is shown anyway.
bool TTutorialPlayerWindowsUi::ShowCover(bool required) {
  // The cover is the one the tutorial editor holds for its tutorial.
  TTutorialSettings settings;
  if (Tdlg_teach_edit* editor = services_.TeachEditRecorder().ExistingEditor()) settings = editor->Model().Settings();
  if (required && Trim(settings.coverText).empty()) return false;
  // Made once and reused for later covers; cover_ remembers the window so that the destructor can
  // take the host away from it while it still exists.
  if (coverHost_ == nullptr) coverHost_ = std::make_unique<TCoverWindowHost>(hosts_, services_.TeachEditRecorder());
  cover_ = &ShowTutorialCover(*coverHost_, hosts_.folders.ProgramFolder(), settings.coverConfig,
                               settings.coverPicture, settings.coverText, Teacher().StillPicture());
  return true;
}

void TTutorialPlayerWindowsUi::CloseStartDialog() {
  for (QObject* form : ApplicationForms())
    if (HasClassName(form, "Tdlg_start"))
      if (auto* w = qobject_cast<QWidget*>(form); w != nullptr && w->isVisible()) w->close();
}

void TTutorialPlayerWindowsUi::RecordSingleStepVideo() {
  // Tested first because Teacher() would make a tutor just for this call.
  if (TutorWindowExists()) Teacher().RecordSelectedStepVideo();
}

}  // namespace hlxk
