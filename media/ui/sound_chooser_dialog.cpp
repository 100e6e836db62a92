/*
 * Lets the user pick a sound from a folder or from an online list and listen to it first. Two
 * radio buttons choose the source, and ApplyMode fills the list from chooser_. The list holds
 * names only; GetVoiceFile turns the selected one into a file when asked. The first listing waits
 * for the first showing. Accepting and cancelling both pass through done(), which releases the
 * player before the dialog ends.
 */
#include "media/ui/sound_chooser_dialog.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "foundation/ui/form_lookup.h"
#include "media/ui/dialog_parts.h"
#include "media/ui/named_button.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/sound_output.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/path_text.h"
#include "platform/ui/window_drag.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// Preview() and done() share this channel, so the release reaches the sound that the preview
// started.
platform::TSoundOutput& Player() { return platform::SoundOutput(platform::kVoiceChannel); }

}  // namespace

// Without a system frame the window has no title bar, so the title strip, its close button and the
// dragging set up below take its place.
Tdlg_sel_voice::Tdlg_sel_voice(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setWindowTitle(Q("选 择 声 音"_gbk));
  setModal(true);
  setWindowOpacity(240.0 / 255.0);
  resize(360, 420);
  auto* v = new QVBoxLayout(this);
  v->addLayout(TitleStrip(this, "选 择 声 音"_gbk, PnT, &SB_Close));
  MoveWindowByDragging(this);

  auto* modes = new QHBoxLayout;
  RB1 = new QRadioButton(Q("系统声音文件"_gbk), this);
  RB1->setObjectName(QStringLiteral("RB1"));
  RB2 = new QRadioButton(Q("其他文件夹声音文件"_gbk), this);
  RB2->setObjectName(QStringLiteral("RB2"));
  RB2->setChecked(true);
  modes->addWidget(RB1);
  modes->addWidget(RB2);
  SB_More = AddNamedButton(this, modes, "刷新"_gbk, "SB_More", false);
  v->addLayout(modes);

  PnDir = new QWidget(this);
  PnDir->setObjectName(QStringLiteral("PnDir"));
  auto* folderRow = new QHBoxLayout(PnDir);
  folderRow->setContentsMargins(0, 0, 0, 0);
  Dir = new QLineEdit(PnDir);
  Dir->setObjectName(QStringLiteral("Dir"));
  QToolButton* choose = FlatButton(PnDir, "SB_Dir", "...", "选择文件夹"_gbk);
  folderRow->addWidget(Dir, 1);
  folderRow->addWidget(choose);
  v->addWidget(PnDir);

  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->installEventFilter(this);
  v->addWidget(ListBox1, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  BtOk = AddNamedButton(this, buttons, "确定"_gbk, "BtOk", false);
  BtCancel = AddNamedButton(this, buttons, "取消"_gbk, "BtCancel", false);
  v->addLayout(buttons);
  SB_More->hide();

  // clicked is not emitted by setChecked(), so switching a button from code, as the constructor
  // and ApplyMode do, does not call ApplyMode again.
  connect(RB1, &QRadioButton::clicked, this, &Tdlg_sel_voice::ApplyMode);
  connect(RB2, &QRadioButton::clicked, this, &Tdlg_sel_voice::ApplyMode);
  connect(SB_More, &QPushButton::clicked, this, &Tdlg_sel_voice::RefreshList);
  connect(BtOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(BtCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(SB_Close, &QToolButton::clicked, this, &QDialog::reject);
  connect(ListBox1, &QListWidget::itemDoubleClicked, this, &Tdlg_sel_voice::Preview);
  connect(Dir, &QLineEdit::returnPressed, this, [this] {
    SetFolder(platform::PathShownIn(Dir));
    ApplyMode();
  });
  connect(choose, &QToolButton::clicked, this, [this] {
    const QString chosen =
        QFileDialog::getExistingDirectory(this, Q("选择文件夹"_gbk), platform::ModelToQPath(platform::PathShownIn(Dir)));
    // Empty when the user cancelled; the folder then stays as it was.
    if (chosen.isEmpty()) return;
    if (const AnsiString folder = platform::IncomingModelPath(chosen); !folder.empty()) {
      SetFolder(folder);
      ApplyMode();
    }
  });
  // Only the starting state is set here. Checking RB1 unchecks RB2, and showEvent then lists
  // whichever mode is checked.
  if (chooser_.StartsOnline()) RB1->setChecked(true);
  else if (!chooser_.CurrentFolder().empty()) platform::ShowPathIn(Dir, chooser_.CurrentFolder());
}

// Before the first showing this only fills the field. In online mode the list also stays
// untouched, and the new folder is read when RB2 is chosen.
void Tdlg_sel_voice::SetFolder(const AnsiString& folder) {
  platform::ShowPathIn(Dir, folder);
  // Moving the folder lists it once the window has applied its mode.
  if (shown_ && RB2->isChecked()) ApplyMode();
}

void Tdlg_sel_voice::ApplyMode() {
  if (RB2->isChecked()) {
    PnDir->show();
    SB_More->hide();
    ShowNames(chooser_.ListFolder(platform::PathShownIn(Dir)));
    return;
  }
  TStringList names;
  // The online list is fetched before any control changes. If that fails while OnlineMode() is
  // false, RB2 is checked again and the folder row and the old names remain as they were.
  if (!chooser_.GoOnline(http_, names)) {
    // No list: stay as before.
    (chooser_.OnlineMode() ? RB1 : RB2)->setChecked(true);
    return;
  }
  PnDir->hide();
  SB_More->show();
  ShowNames(names);
}

// Unlike a failed switch in ApplyMode, a failed refresh empties the list, so GetVoiceFile() then
// has no current item and returns an empty name.
void Tdlg_sel_voice::RefreshList() {
  TStringList names;
  if (chooser_.Refresh(http_, names)) ShowNames(names);
  else ListBox1->clear();
}

// Empty when nothing is selected. The list keeps its selection when the dialog closes, so a caller
// can still ask after exec() has returned.
AnsiString Tdlg_sel_voice::GetVoiceFile() {
  const QListWidgetItem* item = ListBox1->currentItem();
  if (item == nullptr) return {};
  return chooser_.ResolveChoice(http_, platform::QStringToGbk(item->text()));
}

void Tdlg_sel_voice::Preview() {
  if (const AnsiString file = GetVoiceFile(); !file.empty()) Player().Play(file, 0, false);
}

void Tdlg_sel_voice::ShowNames(const TStringList& names) {
  ListBox1->clear();
  for (const AnsiString& name : names) ListBox1->addItem(Q(name));
}

// Enter on either key block accepts the dialog while the list has the focus. In the folder field
// Enter lists the folder instead. Returning true keeps the key from the list itself.
bool Tdlg_sel_voice::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ListBox1 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      accept();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void Tdlg_sel_voice::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Lists only once: later showings keep the names and the selection. Leaving this out of the
  // constructor also means that no online request is made for a dialog that is never shown.
  if (shown_) return;
  shown_ = true;
  ApplyMode();
}

// accept() and reject() both end here. The release comes before QDialog::done, so the caller gets
// control back with the previewed file no longer held by the player.
void Tdlg_sel_voice::done(int result) {
  // The sound played lets go of its file.
  Player().Release();
  chooser_.Remember();
  QDialog::done(result);
}

Tdlg_sel_voice& SoundChooserDialog() { return *FindOrCreateForm<Tdlg_sel_voice>("Tdlg_sel_voice"); }

}  // namespace hlxk
