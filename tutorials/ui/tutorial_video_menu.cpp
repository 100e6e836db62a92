/*
 * Adds the video items to the tutor's popup menu and acts as the recorder's host. A click either
 * starts work in the recorder or writes a setting into the tutorial editor's model, which is then
 * marked modified and refreshed. The recorder gets its settings through VideoSettings and has the
 * editor, tutor, cover and placard shown or put away through the other host methods. The editor
 * may be absent, so it is looked up for each command, and UpdateItems has to run again whenever
 * the menu should match the present state.
 */
#include "tutorials/ui/tutorial_video_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QUrl>

#include "editor/main_display.h"
#include "foundation/text_helpers.h"
#include "foundation/ui/desktop_opener.h"
#include "foundation/ui/form_lookup.h"
#include "foundation/work_files.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui_services.h"
#include "tutorials/tutorial_player.h"
#include "tutorials/ui/teach_edit_hook.h"
#include "tutorials/ui/teach_edit_window.h"
#include "tutorials/ui/tutor_window.h"

namespace hlxk {

using namespace hlxk::literals;

// The bar only shows that work goes on. With the maximum of 100 the value climbs by fives to 95
// and 100, and the next step gives 105 % 101 = 4, so it starts round again without passing 100.
void TTutorialVideoMenu::TBarProgress::Step() {
  if (bar == nullptr) return;
  bar->show();
  bar->setValue((bar->value() + 5) % (bar->maximum() + 1));
}

void TTutorialVideoMenu::TBarProgress::Finish() {
  if (bar == nullptr) return;
  bar->setValue(0);
  bar->hide();
}

TTutorialVideoMenu::TTutorialVideoMenu(Tdlg_teacher& tutor, QMenu& menu, QAction* before, TTeachControl& control,
                                       TTutorialPlayer& player, TStepPointer& pointer, TTeachEditRecorder& editors,
                                       TMainDisplay& display, const TWorkFolders& folders)
    : tutor_(tutor), player_(player), editors_(editors), display_(display),
      recorder_(*this, player, control, pointer, folders) {
  bar_ = new QProgressBar(&tutor);
  bar_->setObjectName(QStringLiteral("PBar"));
  bar_->setOrientation(Qt::Vertical);
  bar_->setTextVisible(false);
  bar_->setRange(0, 100);
  // Set once from the tutor's present width: 14 pixels in from the right edge and 10 wide leaves a
  // margin of 4.
  bar_->setGeometry(tutor.width() - 14, 56, 10, 150);
  bar_->hide();
  progress_.bar = bar_;

  // Each item goes in front of the same action, so the menu shows them in the order of these
  // calls. items_ collects them so that UpdateItems can hide or disable them together.
  const auto add = [&](const char* text, auto command) {
    QAction* item = new QAction(QString::fromUtf8(text), &menu);
    QObject::connect(item, &QAction::triggered, &menu, command);
    menu.insertAction(before, item);
    items_.push_back(item);
    return item;
  };
  const auto submenu = [&](const char* text) {
    QMenu* sub = new QMenu(QString::fromUtf8(text), &menu);
    items_.push_back(menu.insertMenu(before, sub));
    return sub;
  };
  items_.push_back(menu.insertSeparator(before));
  for (const bool silent : {false, true}) {
    add(silent ? "全部生成视频-无语音" : "全部生成视频-有语音", [this, silent] { recorder_.RecordWholeTutorial(silent); });
  }
  for (const bool silent : {false, true})
    oneRow_.push_back(add(silent ? "单行生成视频-无语音" : "单行生成视频-有语音", [this, silent] { RecordSelectedRow(silent); }));
  for (const bool silent : {false, true})
    add(silent ? "重新合并视频-无语音" : "重新合并视频-有语音", [this, silent] { recorder_.JoinAgain(silent); });
  // Qt flips the tick on a click by itself, even if the file dialog is then cancelled; UpdateItems
  // sets it again from the settings.
  music_ = add("背景音乐-无语音", [this] { ChooseMusic(); });
  music_->setCheckable(true);
  pasteMusic_ = add("粘贴背景音乐-无语音", [this] { PasteMusic(); });

  QMenu* speeds = submenu("视频速度-无语音");
  auto* speedGroup = new QActionGroup(speeds);
  for (const TSilentStepSpeed& speed : kSilentStepSpeeds) {
    QAction* item = speeds->addAction(QString::fromUtf8(speed.caption));
    item->setCheckable(true);
    speedGroup->addAction(item);
    const int ms = speed.ms;
    QObject::connect(item, &QAction::triggered, speeds, [this, ms] { SetStepTime(ms); });
    speeds_.emplace_back(item, ms);
  }
  QMenu* colours = submenu("视频字幕颜色");
  auto* colourGroup = new QActionGroup(colours);
  for (int i = 0; i < static_cast<int>(std::size(kCaptionColourChoices)); ++i) {
    const TCaptionColours& c = kCaptionColourChoices[i];
    QAction* item = colours->addAction(QString::fromUtf8(c.caption));
    item->setCheckable(true);
    colourGroup->addAction(item);
    QObject::connect(item, &QAction::triggered, colours, [this, c] { SetCaptionColours(c.text, c.outline); });
    colours_.emplace_back(item, i);
  }
  deleteRow_ = add("删除所选行的视频", [this] { DeleteSelectedClip(); });
  deleteBelow_ = add("删除所选行以下视频", [this] { DeleteClipsBelow(); });
  add("打开视频临时文件夹", [this] { OpenCaptureFolder(); });
  UpdateItems();
}

TTutorialVideoMenu::~TTutorialVideoMenu() = default;

Tdlg_teach_edit* TTutorialVideoMenu::Editor() const { return editors_.ExistingEditor(); }

// Visibility is set for all items first, so the paste item's own condition has to come after that
// loop. A speed or colour pair that matches no choice leaves its submenu without a tick.
void TTutorialVideoMenu::UpdateItems() {
  Tdlg_teach_edit* editor = Editor();
  for (QAction* item : items_) item->setVisible(editor != nullptr);
  if (editor == nullptr) return;
  const TTutorialSettings& settings = editor->Model().Settings();
  music_->setChecked(!settings.backgroundMusic.empty());
  pasteMusic_->setVisible(!ClipboardFiles(false).empty());
  for (auto& [item, ms] : speeds_) item->setChecked(settings.speed == ms);
  for (auto& [item, i] : colours_)
    item->setChecked(settings.captionColour == kCaptionColourChoices[i].text &&
                     settings.captionOutline == kCaptionColourChoices[i].outline);
  // Nothing else starts while a recording runs.
  for (QAction* item : items_) item->setEnabled(!recorder_.Recording());
  // Leaves the items disabled; the lines below would enable some of them again.
  if (recorder_.Recording()) return;
  // A step is recorded only when there is one; a clip is deleted only when
  // it was recorded (without a file name the items say so).
  for (QAction* item : oneRow_) item->setEnabled(editor->Model().Count() > 0);
  deleteRow_->setEnabled(recorder_.ClipDeletionOffered(editor->Model().Selected(), false));
  deleteBelow_->setEnabled(recorder_.ClipDeletionOffered(editor->Model().Selected(), true));
}

// --- Commands ------------------------------------------------------------------------

bool TTutorialVideoMenu::RecordSelectedRow(bool silent) {
  // The row is clamped from below only: a selection of -1 becomes 0, while 3 stays 3.
  Tdlg_teach_edit* editor = Editor();
  if (editor == nullptr) return false;
  // Without a selected row the first step is recorded.
  return recorder_.RecordOneRow(silent, std::max(0, editor->Model().Selected()));
}

void TTutorialVideoMenu::EditorChanged() {
  if (Tdlg_teach_edit* editor = Editor()) {
    editor->Model().SetModified(true);
    editor->Refresh();
  }
}

void TTutorialVideoMenu::SetMusic(const AnsiString& file) {
  Tdlg_teach_edit* editor = Editor();
  if (editor == nullptr) return;
  editor->Model().Settings().backgroundMusic = file;
  EditorChanged();
}

// Works as a switch: with music set, a click clears it and no dialog opens, so choosing another
// file this way takes two clicks. A cancelled dialog changes nothing.
void TTutorialVideoMenu::ChooseMusic() {
  Tdlg_teach_edit* editor = Editor();
  if (editor == nullptr) return;
  if (!editor->Model().Settings().backgroundMusic.empty()) {
    SetMusic({});
    return;
  }
  platform::FileDialogRequest request;
  request.filter = "语音文件( *.wav;*.mp3;*.m4a )|*.wav;*.mp3;*.m4a|视频文件( *.mp4 )|*.mp4|所有文件( *.* )|*.*"_gbk;
  const AnsiString file = platform::Ui().AskOpenFileName(request);
  if (!file.empty()) SetMusic(file);
}

void TTutorialVideoMenu::PasteMusic() {
  // Read afresh, as the clipboard may have changed since the item was shown; text that names no
  // existing file is ignored. Music already set is replaced directly.
  const AnsiString file = Trim(ClipboardFiles(false));
  if (!file.empty() && platform::FileExists(file)) SetMusic(file);
}

void TTutorialVideoMenu::SetStepTime(int ms) {
  if (Tdlg_teach_edit* editor = Editor()) {
    editor->Model().Settings().speed = ms;
    EditorChanged();
  }
}

// Both colours are written together, because UpdateItems ticks a choice only when text and outline
// both match.
void TTutorialVideoMenu::SetCaptionColours(int text, int outline) {
  if (Tdlg_teach_edit* editor = Editor()) {
    editor->Model().Settings().captionColour = text;
    editor->Model().Settings().captionOutline = outline;
    EditorChanged();
  }
}

// The selection is passed on unclamped, unlike in RecordSelectedRow, so a missing selection is not
// turned into row 0 here.
void TTutorialVideoMenu::DeleteSelectedClip() {
  if (Tdlg_teach_edit* editor = Editor()) recorder_.DeleteRowClip(editor->Model().Selected());
}

void TTutorialVideoMenu::DeleteClipsBelow() {
  if (Tdlg_teach_edit* editor = Editor()) recorder_.DeleteClipsFrom(editor->Model().Selected());
}

void TTutorialVideoMenu::OpenCaptureFolder() {
  const AnsiString folder = recorder_.OpenableCaptureFolder();
  if (!folder.empty() && !OpenWithDesktop(QUrl::fromLocalFile(platform::ModelToQPath(folder))))
    platform::Ui().ShowMessage("不能打开文件夹："_gbk + folder, "提示"_gbk, platform::kMsgOk);
}

// --- TTutorialVideoHost -------------------------------------------------------------------

bool TTutorialVideoMenu::VideoSettings(TTutorialVideoSettings& settings) {
  // Copies the values, so a later change in the editor needs another call to be seen. Without an
  // editor the caller's settings stay untouched and the answer is false.
  Tdlg_teach_edit* editor = Editor();
  if (editor == nullptr) return false;
  const TTutorialSettings& s = editor->Model().Settings();
  settings.tutorialFile = editor->Model().TutorialFile();
  settings.stepTime = s.speed;
  settings.captionColour = s.captionColour;
  settings.outlineColour = s.captionOutline;
  settings.music = s.backgroundMusic;
  settings.addressAtEnd = s.showUrlAtEnd;
  return true;
}

// Hidden, not closed: the editor goes on existing, so its settings can still be read while it is
// out of sight.
void TTutorialVideoMenu::ShowEditor(bool shown) {
  Tdlg_teach_edit* editor = Editor();
  if (editor == nullptr) return;
  if (!shown) {
    editor->hide();
    return;
  }
  editor->show();
  editor->raise();
}

// In continuous mode the label stays hidden even when asked to show.
void TTutorialVideoMenu::ShowNextLabel(bool shown) { tutor_.Label1()->setVisible(shown && !tutor_.Continuous()); }

void TTutorialVideoMenu::ShowTutorPicture(bool talking) { tutor_.ShowTutorPicture(talking); }

// Passing true makes the cover required: without cover text, or without an editor to take it from,
// none is shown and the answer is false.
bool TTutorialVideoMenu::ShowCover() { return player_.Windows().ShowCover(true); }

void TTutorialVideoMenu::CloseCover() {
  for (QObject* form : ApplicationForms())
    if (HasClassName(form, "Tdlg_cover"))
      if (auto* cover = qobject_cast<QWidget*>(form)) cover->close();
}

void TTutorialVideoMenu::ShowPlacard() { player_.ShowDownloadPlacard(); }

// No window is closed here; rendering the page again restores the view.
void TTutorialVideoMenu::ClosePlacard() { display_.RenderPage(); }

}  // namespace hlxk
