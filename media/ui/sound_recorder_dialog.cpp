/*
 * Records wav files into a folder and lists, plays, renames and deletes them. TSoundRecorder holds
 * the folder and the running recording, and Refresh rebuilds the list from it, after which
 * SelectName has to restore the selection. Recording begins in StartRecording, from the button or
 * from StartSoundRecording, and ends in BtStopClick. BtRecord being disabled stands for a running
 * recording, which Selected and Finish rely on. The player is released before a file is recorded,
 * renamed or deleted, so that it does not hold the file.
 */
#include "media/ui/sound_recorder_dialog.h"

#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor/work_folders.h"
#include "foundation/file_helpers.h"
#include "foundation/text_helpers.h"
#include "foundation/ui/form_lookup.h"
#include "media/ui/dialog_parts.h"
#include "media/ui/named_button.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/sound_output.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/window_drag.h"
#include "platform/ui/path_text.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

AnsiString G(const QString& text) { return platform::QStringToGbk(text); }

// The clipper window plays through this channel as well.
platform::TSoundOutput& Player() { return platform::SoundOutput(platform::kVoiceChannel); }

}  // namespace

Tdlg_record::Tdlg_record(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setWindowTitle(Q("录音"_gbk));
  setModal(true);
  resize(420, 380);
  auto* v = new QVBoxLayout(this);
  // Fills PnT and SB_Close, so it has to run before SB_Close is connected below.
  v->addLayout(TitleStrip(this, "录  音"_gbk, PnT, &SB_Close));
  MoveWindowByDragging(this);

  auto* folderRow = new QHBoxLayout;
  Dir = new QLineEdit(this);
  Dir->setObjectName(QStringLiteral("Dir"));
  QToolButton* choose = FlatButton(this, "SB_Dir", "...", "选择文件夹"_gbk);
  folderRow->addWidget(Dir, 1);
  folderRow->addWidget(choose);
  v->addLayout(folderRow);

  Files = new QListWidget(this);
  Files->setObjectName(QStringLiteral("Files"));
  // Without this policy the list does not send customContextMenuRequested and the menu below would
  // not open.
  Files->setContextMenuPolicy(Qt::CustomContextMenu);
  v->addWidget(Files, 1);

  PnEdit = new QWidget(this);
  PnEdit->setObjectName(QStringLiteral("PnEdit"));
  auto* editRow = new QHBoxLayout(PnEdit);
  editRow->setContentsMargins(0, 0, 0, 0);
  auto* editLabel = new QLabel(Q("文件名"_gbk), PnEdit);
  Edit1 = new QLineEdit(PnEdit);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  editLabel->setBuddy(Edit1);
  editRow->addWidget(editLabel);
  editRow->addWidget(Edit1, 1);
  PnEdit->hide();
  v->addWidget(PnEdit);

  auto* stopRow = new QHBoxLayout;
  Image1 = new QPushButton(Q("点击停止"_gbk), this);
  Image1->setObjectName(QStringLiteral("Image1"));
  // Push buttons in a dialog are auto-default, so Return in an edit could otherwise press this one
  // and stop the recording.
  Image1->setAutoDefault(false);
  Image2 = new QLabel(QStringLiteral("\u25cf"), this);
  Image2->setObjectName(QStringLiteral("Image2"));
  Image2->setStyleSheet(QStringLiteral("color: red"));
  stopRow->addWidget(Image2);
  stopRow->addWidget(Image1, 1);
  Image1->hide();
  Image2->hide();
  v->addLayout(stopRow);

  LabInfo = new QLabel(this);
  LabInfo->setObjectName(QStringLiteral("LabInfo"));
  v->addWidget(LabInfo);

  auto* buttons = new QHBoxLayout;
  BtRecord = AddNamedButton(this, buttons, "录音"_gbk, "BtRecord", false);
  BtPlay = AddNamedButton(this, buttons, "播放"_gbk, "BtPlay", false);
  BtStop = AddNamedButton(this, buttons, "停止"_gbk, "BtStop", false);
  buttons->addStretch();
  BtOk = AddNamedButton(this, buttons, "确定"_gbk, "BtOk", false);
  BtCancel = AddNamedButton(this, buttons, "取消"_gbk, "BtCancel", false);
  v->addLayout(buttons);
  BtPlay->setEnabled(false);
  BtStop->setEnabled(false);

  blink_.setInterval(200);
  // Turns the red dot over every 200 ms; BtStopClick stops the timer before hiding the dot, or a
  // later tick would show it again.
  connect(&blink_, &QTimer::timeout, this, [this] { Image2->setVisible(!Image2->isVisible()); });
  connect(BtRecord, &QPushButton::clicked, this, [this] { BtRecordClick(); });
  connect(BtStop, &QPushButton::clicked, this, [this] { BtStopClick(); });
  connect(Image1, &QPushButton::clicked, this, [this] { BtStopClick(); });
  connect(BtPlay, &QPushButton::clicked, this, [this] { Play(); });
  connect(BtOk, &QPushButton::clicked, this, [this] { Finish(1); });
  connect(BtCancel, &QPushButton::clicked, this, [this] { Finish(2); });
  connect(SB_Close, &QToolButton::clicked, this, [this] {
    Player().Release();
    done(0);
  });
  connect(Edit1, &QLineEdit::returnPressed, this, [this] { ConfirmRename(); });
  connect(Dir, &QLineEdit::returnPressed, this, [this] { ShowFolder(platform::PathShownIn(Dir)); });
  connect(choose, &QToolButton::clicked, this, [this] {
    const QString chosen =
        QFileDialog::getExistingDirectory(this, Q("选择文件夹"_gbk), platform::ModelToQPath(recorder_.Folder()));
    // Cancelling the folder dialog gives an empty string, and the folder stays as it was.
    if (chosen.isEmpty()) return;
    if (const AnsiString folder = platform::IncomingModelPath(chosen); !folder.empty()) ShowFolder(folder);
  });
  connect(Files, &QListWidget::currentRowChanged, this, [this] { Selected(); });
  connect(Files, &QListWidget::itemDoubleClicked, this, [this] { Play(); });
  connect(Files, &QListWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    // Lives on the stack: exec returns only after the menu closes, and the chosen action has been
    // triggered by then.
    QMenu menu(this);
    connect(menu.addAction(Q("改名(&N)"_gbk)), &QAction::triggered, this, [this] {
      const AnsiString path = GetRecordingPath();
      if (path.empty()) return;
      const AnsiString name = platform::ExtractFileName(path);
      // Offers the name without its extension: "a.wav" has 5 characters, 4 of them the extension,
      // which leaves "a".
      Edit1->setText(Q(name.substr(0, name.size() - platform::ExtractFileExt(name).size())));
      PnEdit->show();
      Edit1->setFocus();
    });
    connect(menu.addAction(Q("删除(&D)"_gbk)), &QAction::triggered, this, [this] { DeleteSelected(); });
    connect(menu.addAction(Q("刷新(&R)"_gbk)), &QAction::triggered, this, [this] { Refresh(); });
    menu.exec(Files->mapToGlobal(at));
  });
}

void Tdlg_record::SetWorkFolder(const AnsiString& settingsFolder) {
  recorder_.SetWorkFolder(settingsFolder);
  // Shows the folder the recorder holds, not the argument, which is a settings folder.
  platform::ShowPathIn(Dir, recorder_.Folder());
  Refresh();
}

void Tdlg_record::ShowFolder(const AnsiString& folder) {
  recorder_.SetFolder(folder);
  platform::ShowPathIn(Dir, recorder_.Folder());
  Refresh();
}

void Tdlg_record::BtRecordClick() {
  // The stop button and the dot appear only when recording has really begun; a refusal shows in
  // LabInfo alone.
  if (StartRecording(recorder_.NewRecordingPath(platform::Clock().Now()))) {
    Image1->show();
    Image2->show();
    blink_.start();
  }
}

bool Tdlg_record::StartRecording(const AnsiString& file) {
  Player().Release();
  const bool started = recorder_.StartRecording(file);
  // Set whether or not the start succeeded, so the recorder's message is shown in both cases.
  LabInfo->setText(Q(recorder_.Info()));
  SetRecordingButtons(started);
  return started;
}

void Tdlg_record::BtStopClick() {
  blink_.stop();
  Image1->hide();
  Image2->hide();
  recorder_.StopRecording();
  LabInfo->setText(Q(recorder_.Info()));
  // Has to come before SelectName below, since Selected enables BtPlay only while BtRecord is
  // enabled.
  SetRecordingButtons(false);
  Refresh();
  const AnsiString file = recorder_.RecordingFile();
  // Nothing was recorded, so there is no file to select or name.
  if (file.empty()) return;
  SelectName(platform::ExtractFileName(file));
  // The rename field is offered only to someone looking at the dialog. StopSoundRecording can get
  // here while it is hidden.
  if (isVisible() && !GetRecordingPath().empty()) {
    const AnsiString name = platform::ExtractFileName(file);
    Edit1->setText(Q(name.substr(0, name.size() - platform::ExtractFileExt(name).size())));
    PnEdit->show();
    Edit1->setFocus();
  }
}

AnsiString Tdlg_record::GetRecordingPath() const {
  const QListWidgetItem* item = Files->currentItem();
  if (item == nullptr) return {};
  // Rows hold bare file names, so the path is right only while the list shows the recorder's
  // current folder; a change of folder is followed by Refresh.
  return platform::JoinPath(recorder_.Folder(), G(item->text()));
}

void Tdlg_record::ConfirmRename() {
  if (PnEdit->isHidden()) return;
  const AnsiString path = GetRecordingPath();
  if (path.empty()) return;
  Player().Release();
  const AnsiString renamed = TSoundRecorder::Rename(path, G(Edit1->text()));
  PnEdit->hide();
  Refresh();
  // An empty result means the rename failed, and the old name is selected again. Refresh has
  // cleared the selection in either case.
  SelectName(platform::ExtractFileName(renamed.empty() ? path : renamed));
}

void Tdlg_record::DeleteSelected() {
  const AnsiString path = GetRecordingPath();
  if (path.empty()) return;
  Player().Release();
  QFile::remove(platform::ModelToQPath(path));
  // takeItem hands the item over to the caller, so it has to be deleted here.
  delete Files->takeItem(Files->currentRow());
}

void Tdlg_record::Refresh() {
  // Clearing the list would otherwise send currentRowChanged and run Selected in the middle of the
  // rebuild.
  const QSignalBlocker quiet(Files);
  Files->clear();
  for (const AnsiString& name : recorder_.WavFiles()) Files->addItem(Q(name));
  // Nothing is selected after a rebuild, so there is nothing to play until Selected runs.
  BtPlay->setEnabled(false);
}

void Tdlg_record::SelectName(const AnsiString& name) {
  for (int i = 0; i < Files->count(); ++i)
    if (EqualsNoCase(G(Files->item(i)->text()), name)) {
      Files->setCurrentRow(i);
      // Called directly, as setCurrentRow sends its signal only when the row changes.
      Selected();
      return;
    }
}

void Tdlg_record::Selected() {
  const AnsiString path = GetRecordingPath();
  if (path.empty()) return;
  Player().PointAt(path);
  // During a recording BtRecord is disabled, so choosing a row does not enable playing.
  BtPlay->setEnabled(BtRecord->isEnabled());
}

void Tdlg_record::Play() {
  const AnsiString path = GetRecordingPath();
  // A double click gets here even while BtPlay is disabled, so the recording is checked again.
  if (!path.empty() && !recorder_.Recording()) Player().Play(path, 0, false);
}

void Tdlg_record::Finish(int result) {
  // While recording, OK and Cancel only stop it and leave the dialog open with the new file
  // selected; a second click closes it.
  if (!BtRecord->isEnabled()) {
    BtStopClick();
    return;
  }
  Player().Release();
  done(result);
}

// Escape comes through here, so it too stops a running recording before it can close the dialog.
void Tdlg_record::reject() { Finish(2); }

void Tdlg_record::keyPressEvent(QKeyEvent* event) {
  // Covers the keys while the list has the focus and the rename field is open. Escape then closes
  // only the field, not the dialog; Return inside the field itself comes through returnPressed.
  if (!PnEdit->isHidden() && Files->hasFocus()) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      ConfirmRename();
      return;
    }
    if (event->key() == Qt::Key_Escape) {
      PnEdit->hide();
      return;
    }
  }
  QDialog::keyPressEvent(event);
}

void Tdlg_record::SetRecordingButtons(bool recording) {
  BtRecord->setEnabled(!recording);
  BtStop->setEnabled(recording);
  // Needs a selected row as well, so ending a recording with nothing selected leaves playing
  // disabled.
  BtPlay->setEnabled(!recording && Files->currentItem() != nullptr);
}

Tdlg_record& PrepareRecordDialog(const TWorkFolders& folders) {
  // Asked before the dialog is created by the next line. The folders are set only the first time,
  // so a folder chosen later by the user is kept.
  const bool made = IsFormCreated("tdlg_record");
  auto* dialog = FindOrCreateForm<Tdlg_record>("Tdlg_record");
  if (!made) {
    if (const AnsiString work = folders.WorkFolder(); !work.empty()) dialog->ShowFolder(work);
    dialog->SetWorkFolder(folders.ProgramFolder());
  }
  return *dialog;
}

bool StartSoundRecording(const TWorkFolders& folders, const AnsiString& file) {
  Tdlg_record& dialog = PrepareRecordDialog(folders);
  // An earlier file of that name is removed, so the recording starts with none in its place.
  if (platform::FileExists(file)) QFile::remove(platform::ModelToQPath(file));
  // Records without showing the dialog, the stop button or the blinking dot.
  return dialog.StartRecording(file);
}

void StopSoundRecording() {
  // Without a dialog no recording was started through it, and one should not be created just to be
  // stopped.
  if (!IsFormCreated("tdlg_record")) return;
  FindOrCreateForm<Tdlg_record>("Tdlg_record")->BtStopClick();
}

}  // namespace hlxk
