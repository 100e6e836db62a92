/*
 * Runs a desktop recording for a main window. A dialog collects the options, a zero-delay timer
 * starts the recording object, and that object calls back into the window class for pictures,
 * pointer position, sound, waiting, hiding and the pause label. The outcome comes back as one end
 * record, which is handed to the frame editor or told in a message. The dialog and the label are
 * made on first need and then reused. Hiding has to come before restoring, because the restore
 * goes by the flag that the hide left.
 */
#include "media/ui/screen_record_window.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "editor/media_services.h"
#include "editor/work_folders.h"
#include "foundation/file_helpers.h"
#include "media/ui/frame_edit_window.h"
#include "media/ui/screen_record_pause.h"
#include "media/ui/sound_recorder_dialog.h"
#include "platform/global_input.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui_services.h"
#include "shapes/screen_capture.h"
#include "shapes/ui/window_focus.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {
// Set by the constructor and cleared by the destructor; it owns nothing, so callers of
// ScreenRecordWindow() must expect nullptr.
TScreenRecordWindow* current = nullptr;
}  // namespace

TScreenRecordWindow* ScreenRecordWindow() { return current; }

// --- the options dialog ------------------------------------------------------

Tdlg_scr_gif_dlg::Tdlg_scr_gif_dlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Tdlg_scr_gif_dlg"));
  setWindowTitle(Q("抓屏选项"_gbk));
  auto* column = new QVBoxLayout(this);
  column->addWidget(new QLabel(Q("按F1键暂停(加标签)，F2键继续"_gbk), this));
  column->addWidget(new QLabel(Q("按ESC键退出抓屏"_gbk), this));
  // Boxes appear in the order of the calls. Each is a child of the dialog, so Qt deletes it and
  // the member pointers must not be deleted.
  auto box = [this, column](const char* name, const AnsiString& caption, bool checked) {
    auto* b = new QCheckBox(Q(caption), this);
    b->setObjectName(QString::fromLatin1(name));
    b->setChecked(checked);
    column->addWidget(b);
    return b;
  };
  CB_Mouse = box("CB_Mouse", "录制鼠标"_gbk, false);
  CB_Circle = box("CB_Circle", "自动产生鼠标点击光圈"_gbk, true);
  CB_Record = box("CB_Record", "录音"_gbk, false);
  CB = box("CB", "隐藏本窗口"_gbk, true);
  // The rings belong to the pointer: shown only while it is recorded.
  CB_Circle->setVisible(false);
  connect(CB_Mouse, &QCheckBox::toggled, CB_Circle, [this](bool on) { CB_Circle->setVisible(on); });
  auto* row = new QHBoxLayout;
  auto* start = new QPushButton(Q("开始抓屏"_gbk), this);
  auto* cancel = new QPushButton(Q("取消"_gbk), this);
  start->setDefault(true);
  row->addStretch();
  row->addWidget(start);
  row->addWidget(cancel);
  column->addLayout(row);
  connect(start, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // The box grows and shrinks with the rings' choice.
  column->setSizeConstraint(QLayout::SetFixedSize);
}

// A hidden ring box still reports its check mark: the untouched dialog gives {false, true, false},
// rings on although the pointer is off. The choice in CB is not part of the options;
// AskScreenCapture reads it itself.
TScreenRecordOptions Tdlg_scr_gif_dlg::Options() const {
  return {CB_Mouse->isChecked(), CB_Circle->isChecked(), CB_Record->isChecked()};
}

// --- the recorder on the desktop ----------------------------------------------

TScreenRecordWindow::TScreenRecordWindow(const TWorkFolders& folders, QWidget* mainWindow, const TMediaHosts* hosts)
    : QObject(mainWindow),
      folders_(folders),
      window_(mainWindow),
      hosts_(hosts),
      recording_(*this, platform::GlobalInput()) {
  // The recorder made last becomes the current one.
  current = this;
}

TScreenRecordWindow::~TScreenRecordWindow() {
  // A newer recorder may have taken the place already; its pointer must stay.
  if (current == this) current = nullptr;
  // The label holds a pointer to recording_, so it has to go before that member is destroyed. The
  // QPointer yields nullptr when no label was made or it is already gone, and deleting that does
  // nothing.
  delete label_.data();
}

AnsiString TScreenRecordWindow::RecordingFolder() const {
  return platform::JoinPath(folders_.TempFolder(), "screenshot");
}

bool TScreenRecordWindow::AskScreenCapture(bool& hide) {
  hide = false;
  // A running recording refuses before the dialog opens, so options_ cannot change under it.
  if (recording_.Active()) return false;
  if (const AnsiString problem = platform::ScreenSessionProblem(); !problem.empty()) {
    platform::Ui().ShowMessage(problem, "提示"_gbk, platform::kMsgOk);
    return false;
  }
  // Made once: the boxes keep the user's last choices.
  if (!dialog_) dialog_ = new Tdlg_scr_gif_dlg(window_);
  if (dialog_->exec() != QDialog::Accepted) return false;
  options_ = dialog_->Options();
  hide = dialog_->CB->isChecked();
  // Runs on a later pass of the event loop. The lambda copies the value hide refers to, so the
  // caller's variable may be gone by then, and with this as context the start is dropped if the
  // recorder is destroyed first.
  QTimer::singleShot(0, this, [this, hide] { StartScreenCapture(hide); });
  return true;
}

void TScreenRecordWindow::StartScreenCapture(bool hide) {
  const AnsiString problem = recording_.Start(RecordingFolder(), options_, hide);
  if (!problem.empty()) platform::Ui().ShowMessage(problem, "提示"_gbk, platform::kMsgOk);
}

TSize TScreenRecordWindow::ScreenSize() { return DesktopSize(); }

bool TScreenRecordWindow::GrabDesktop(TBitmap& picture) { return CaptureDesktopInto(picture); }

bool TScreenRecordWindow::CursorPos(TPoint& pos) { return CursorScreenPos(pos); }

bool TScreenRecordWindow::StartSound(const AnsiString& file) { return StartSoundRecording(folders_, file); }

void TScreenRecordWindow::StopSound() { StopSoundRecording(); }

void TScreenRecordWindow::HideWindow(bool hide) {
  // Remembered for RestoreWindow(), which brings back only a window that was hidden here.
  hidden_ = hide;
  // Without hiding, the same pause of 350 ms is made here.
  if (hide) MediaServices().HideMainWindow();  // hidden, and the screen given its 350 ms
  else Wait(350);
}

void TScreenRecordWindow::RestoreWindow() {
  if (hidden_) MediaServices().RestoreMainWindow();
  // Cleared so that a second restore only sets the focus.
  hidden_ = false;
  FocusWindow(window_);
}

void TScreenRecordWindow::ShowPauseLabel() {
  if (!label_) label_ = new Tdlg_scr_gif_pause(&recording_);
  // A timeout still pending from an earlier showing must not fire on the label now shown again.
  label_->Timer.stop();
  SetWindowTopmost(label_, true);
  label_->show();
  label_->raise();
  label_->OpenSettings();
}

void TScreenRecordWindow::ResumePauseLabel() {
  // A recording that was never paused has no label to resume.
  if (!label_) return;
  label_->StartShowTime();
  if (label_->isVisible()) label_->raise();
}

void TScreenRecordWindow::ClosePauseLabel() {
  if (label_) label_->CloseAll();
}

// ms must not be negative: the cast would turn -1 into 4294967295.
void TScreenRecordWindow::Wait(int ms) { WaitPumping(static_cast<uint32_t>(ms)); }

// A problem or missing sound is told first but does not end the hand-over; both messages can
// appear for one recording, and the pictures taken so far still go on.
void TScreenRecordWindow::RecordingEnded(const TScreenRecordEnd& end) {
  if (!end.problem.empty())
    platform::Ui().ShowMessage("抓屏已停止："_gbk + end.problem + "。已经录下的画面都保留着。"_gbk, "提示"_gbk,
                               platform::kMsgOk);
  if (end.soundMissing)
    platform::Ui().ShowMessage("没有可用的录音设备，这次抓屏没有录到声音。"_gbk, "提示"_gbk, platform::kMsgOk);
  // The recorded-frame editor takes the recording, shown beside the main
  // window (it says "没有发现内容" for a recording without pictures).  The
  // sound files are sound_1.wav … sound_<soundCount - 1>.wav.
  if (hosts_ != nullptr) {
    OpenRecordingInFrameEditor(*hosts_, end.folder, end.frames, end.soundCount);
    return;
  }
  // A recorder made without the media hosts (the recording alone) names
  // the folder instead.
  if (end.frames <= 0) {
    platform::Ui().ShowMessage("没有发现内容"_gbk, "提示"_gbk, platform::kMsgOk);
    return;
  }
  platform::Ui().ShowMessage("抓屏完成，共 "_gbk + std::to_string(end.frames) + " 幅画面，保存在："_gbk + "\r\n" +
                                 platform::DisplayPath(end.folder),
                             "提示"_gbk, platform::kMsgOk);
}

}  // namespace hlxk
