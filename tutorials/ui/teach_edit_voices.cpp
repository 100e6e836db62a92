/*
 * Runs the editor's voice, phone tutorial, backup, video and program-generating commands. Buttons
 * and menu items call the methods here, which take the steps from the editor's model, pass them to
 * free functions for rendering or generating, then store the result in the model and refresh the
 * window. Folders, voice and program language come from the host. A model change has to be
 * followed by a refresh, and where the modified flag matters it is set after the steps.
 */
#include "tutorials/ui/teach_edit_voices.h"

#include <QAction>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QUrl>

#include "editor/block_editor_services.h"
#include "editor/program_window_operations.h"
#include "foundation/file_helpers.h"
#include "foundation/text_helpers.h"
#include "foundation/ui/desktop_opener.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui/menu_item_enable.h"
#include "platform/ui_services.h"
#include "tutorials/tutorial_player_api.h"
#include "tutorials/ui/teach_edit_window.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// A button with a short caption; the hint tells the whole command.
QToolButton* AddButton(QWidget* parent, const char* name, const AnsiString& hint, const AnsiString& caption) {
  // The parent owns the button. If the parent has no layout yet, the button is created but not
  // placed, so the layout should be set first.
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setToolTip(Q(hint));
  b->setText(Q(caption));
  b->setAutoRaise(true);
  if (parent->layout() != nullptr) parent->layout()->addWidget(b);
  return b;
}

bool IsPhoneIndex(const AnsiString& file) {
  // The file name is lowered before the comparison, so the constant has to be in lower case for a
  // match.
  return LowerAscii(platform::ExtractFileName(file)) == kPhoneTutorialIndex;
}

}  // namespace

TTeachEditVoices::TTeachEditVoices(Tdlg_teach_edit& editor, TTeachEditHost& host, TTutorialPlayerApi& player)
    : editor_(editor), host_(host), player_(player) {}

void TTeachEditVoices::Tell(const AnsiString& text) {
  platform::Ui().ShowMessage(text, "教程编写提示"_gbk, platform::kMsgOk);
}

void TTeachEditVoices::AddToolButtons(QWidget* bar) {
  // The editor is the context object of these connections, so they end with it. The lambdas hold
  // this object's address, so it must live as long as the buttons can be clicked.
  QObject::connect(AddButton(bar, "SpeedButton9", "生成手机版语音教程"_gbk, "手机版"_gbk), &QToolButton::clicked, &editor_,
                   [this] { MakePhoneTutorial(); });
  QObject::connect(AddButton(bar, "SpeedButton10", "单行生成语音文件"_gbk, "单行语音"_gbk), &QToolButton::clicked,
                   &editor_, [this] { RenderSelectedVoice(); });
  QObject::connect(AddButton(bar, "SpeedButton13", "打开手机版语音教程"_gbk, "开手机版"_gbk), &QToolButton::clicked,
                   &editor_, [this] { OpenPhoneTutorial(); });
  QObject::connect(AddButton(bar, "SpeedButton14", "备份"_gbk, "备份"_gbk), &QToolButton::clicked, &editor_,
                   [this] { Backup(); });
  // Kept in a member because the video object may be set before or after the buttons are built:
  // this method applies the present state, and SetSingleStepVideo corrects it later.
  videoButton_ = AddButton(bar, "SpeedButton24", "单行生成视频"_gbk, "单行视频"_gbk);
  QObject::connect(videoButton_, &QToolButton::clicked, &editor_, [this] { SingleStepVideo(); });
  // Offered once a tutor window can record.
  videoButton_->setVisible(video_ != nullptr);
}

void TTeachEditVoices::AddBottomButtons(QWidget* bottom) {
  QObject::connect(AddButton(bottom, "SB_Run", "编程:运行演示"_gbk, "运行演示"_gbk), &QToolButton::clicked, &editor_,
                   [this] { RunDirectProgram(); });
  QObject::connect(AddButton(bottom, "SB_Move", "编程:移入程序框"_gbk, "移入程序"_gbk), &QToolButton::clicked,
                   &editor_, [this] { MoveDirectProgram(); });
}

void TTeachEditVoices::AddMenuItems(QMenu* menu) {
  // Each generator is greyed while the program window it writes from does
  // not show (the phone generator: while no block editor exists, or the
  // tutorial has no name to name the program by).
  QAction* computer = menu->addAction(Q("自动生成电脑版语音教程"_gbk));
  QObject::connect(computer, &QAction::triggered, &editor_, [this] { GenerateComputerTutorial(); });
  EnableWhileOpen(menu, computer, [] { return ComputerTutorialOffered(); });
  QAction* rows = menu->addAction(Q("      自动生成选择行教程"_gbk));
  QObject::connect(rows, &QAction::triggered, &editor_, [this] { GenerateSelectedRowsTutorial(); });
  EnableWhileOpen(menu, rows, [] { return BlockEditorServices().EditorShowing(); });
  QAction* phone = menu->addAction(Q("自动生成手机版语音教程"_gbk));
  // The name is worked out again at the click, so it follows the tutorial open at that moment.
  QObject::connect(phone, &QAction::triggered, &editor_, [this] { GeneratePhoneSteps(PhoneProgramName()); });
  EnableWhileOpen(menu, phone,
                  [this] { return BlockEditorServices().EditorExists() && !PhoneProgramName().empty(); });
}

AnsiString TTeachEditVoices::PhoneProgramName() const {
  // "D:\work\lesson1.txt" gives "lesson1". A tutorial without a file gives an empty name, which is
  // what greys the phone item in the menu.
  return platform::ChangeFileExt(platform::ExtractFileName(editor_.Model().TutorialFile()), "");
}

// --- Phone tutorials -------------------------------------------------------------

void TTeachEditVoices::MakePhoneTutorial() {
  TTeachEdit& edit = editor_.Model();
  const AnsiString file = edit.TutorialFile();
  // With a phone tutorial open, the dialog starts in its own folder; with no file at all, in the
  // remembered parent folder. For any other file the start stays empty.
  AnsiString start;
  if (IsPhoneIndex(file))
    start = platform::ExtractFileDir(file);
  else if (file.empty())
    start = ReadPhoneTutorialParent(host_.ProgramFolder());
  // The trailing backslash has to go because the parent folder is derived from this path below:
  // "D:\t\a" gives "D:\t", while "D:\t\a\" would give "D:\t\a". An empty result means the dialog
  // was cancelled.
  const AnsiString folder = StripTrailingBackslash(platform::Ui().AskFolderName(start));
  if (folder.empty()) return;
  const AnsiString index = platform::JoinPath(folder, kPhoneTutorialIndex);
  // The question appears only when the folder already has an index file. Anything but Yes leaves
  // before the steps or files are touched.
  if (platform::FileExists(index) &&
      platform::Ui().ShowMessage("要覆盖已存在的吗？"_gbk, "教程编写提示"_gbk, platform::kMsgYesNo) != platform::kIdYes)
    return;
  platform::Random().Randomize();
  TEngineStepVoiceSpeaker speaker(host_.ProgramFolder(), host_.TutorVoice());
  const TVoiceRendering made =
      RenderStepVoices(edit.Steps(), folder, host_.ProgramFolder(), speaker, platform::Random().Random(1000));
  // The returned steps are taken over even if writing failed. In that case the file name, the
  // modified flag and the remembered folder stay as they were, and the reason is shown.
  edit.SetSteps(made.steps);
  if (!made.written.ok) {
    editor_.Refresh();
    Tell(made.written.reason);
    return;
  }
  WritePhoneTutorialParent(host_.ProgramFolder(), platform::ExtractFileDir(folder));
  // From here on the model points to the new index, so the next run starts in this folder. The
  // modified flag is cleared after SetSteps, since the steps now match what was written.
  edit.SetTutorialFile(index);
  edit.SetModified(false);
  editor_.Refresh();
  OpenWithDesktop(QUrl::fromLocalFile(platform::ModelToQPath(folder)));
}

void TTeachEditVoices::RenderSelectedVoice() {
  TTeachEdit& edit = editor_.Model();
  // A working copy, which the renderer may change; comparing its text with the model's shows
  // whether anything has to be stored.
  TStringList steps = edit.Steps();
  TEngineStepVoiceSpeaker speaker(host_.ProgramFolder(), host_.TutorVoice());
  const AnsiString answer =
      RenderSingleStepVoice(steps, edit.Selected(), edit.TutorialFile(), host_.ProgramFolder(), speaker);
  if (steps.Text() != edit.Steps().Text()) {
    // Selection and modified flag are saved before SetSteps and put back after it, so that
    // replacing the list neither moves the user's row nor marks the tutorial as changed.
    const int selected = edit.Selected();
    const bool modified = edit.Modified();
    edit.SetSteps(steps);
    edit.Select(selected);
    edit.SetModified(modified);  // the list was written as it stands
    editor_.Refresh();
  }
  if (!answer.empty()) Tell(answer);
}

void TTeachEditVoices::OpenPhoneTutorial() {
  const AnsiString folder =
      StripTrailingBackslash(platform::Ui().AskFolderName(ReadPhoneTutorialParent(host_.ProgramFolder())));
  if (folder.empty()) return;
  const AnsiString index = platform::JoinPath(folder, kPhoneTutorialIndex);
  if (!platform::FileExists(index)) {
    Tell("文件不存在！"_gbk);
    return;
  }
  // The folder is remembered only if the tutorial really opened.
  if (editor_.OpenTutorialFile(index)) platform::Ui().RememberFolder(folder);
}

void TTeachEditVoices::Backup() {
  // Cancelling either dialog ends the command before anything is copied. The text returned by the
  // backup is shown whatever the outcome.
  const AnsiString source = platform::Ui().AskFolderName({}, "选择源文件夹"_gbk);
  if (source.empty()) return;
  const AnsiString destination = platform::Ui().AskFolderName({}, "选择目的文件夹"_gbk);
  if (destination.empty()) return;
  Tell(BackupPhoneTutorials(source, destination));
}

void TTeachEditVoices::SetSingleStepVideo(TSingleStepVideo* video) {
  video_ = video;
  if (videoButton_ != nullptr) videoButton_->setVisible(video_ != nullptr);
}

void TTeachEditVoices::SingleStepVideo() {
  // The window is moved and shrunk only when a recording can start; otherwise it keeps its place.
  if (video_ == nullptr || !video_->TutorWindowExists()) return;
  // Out of the recording's way: at the top of the screen, 5 pixels high.
  if (QScreen* screen = editor_.screen()) editor_.move(editor_.x(), screen->availableGeometry().top());
  editor_.resize(editor_.width(), 5);
  video_->RecordSingleStepVideo();
}

// --- Generated tutorials ----------------------------------------------------------

void TTeachEditVoices::AfterGenerated(TGeneratorResult result) {
  // Shared ending of the three generators. A missing row selection is reported, any other result
  // except kWritten ends silently, and only a written tutorial changes the player, the language
  // and the display.
  if (result == TGeneratorResult::kNoSelectedRow) {
    Tell("没有选择行?"_gbk);
    return;
  }
  if (result != TGeneratorResult::kWritten) return;
  player_.SetShowAddressAtEnd(editor_.Model().Settings().showUrlAtEnd);
  // An empty language setting leaves the current program language alone.
  if (!editor_.Model().Settings().language.empty()) host_.SetProgramLanguage(editor_.Model().Settings().language);
  editor_.Refresh();
}

void TTeachEditVoices::GenerateComputerTutorial() {
  // The namespace qualifier is needed: inside the class, the method of the same name hides the
  // free function.
  AfterGenerated(hlxk::GenerateComputerTutorial(editor_.Model()));
}

void TTeachEditVoices::GenerateSelectedRowsTutorial() {
  AfterGenerated(hlxk::GenerateSelectedRowsTutorial(editor_.Model()));
}

bool TTeachEditVoices::GeneratePhoneSteps(const AnsiString& programName) {
  // The result is kept so that the caller learns whether steps were written; AfterGenerated
  // returns nothing.
  const TGeneratorResult result = hlxk::GeneratePhoneSteps(editor_.Model(), programName);
  AfterGenerated(result);
  return result == TGeneratorResult::kWritten;
}

// --- Program texts ----------------------------------------------------------------

void TTeachEditVoices::RunDirectProgram() {
  // Steps without a direct program give an empty text, and nothing is run.
  const AnsiString program = FindDirectProgram(editor_.Model().Steps());
  if (program.empty()) return;
  RunProgramText(host_.ProgramLanguage(), program, false);
}

// Unlike running, this passes the search result on even when it is empty.
void TTeachEditVoices::MoveDirectProgram() { editor_.PutProgramText(FindDirectProgram(editor_.Model().Steps())); }

}  // namespace hlxk
