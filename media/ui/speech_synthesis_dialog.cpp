/*
 * Turns typed text into a WAV file through SynthesizeTts and hands its path to the caller. RunTts
 * writes and plays one output file under the program folder, Save copies it to a chosen place, and
 * Confirm settles which path ResultFile holds. The flags modified_ and Saved connect these steps:
 * editing the text voids the result, a run makes it usable, and a save fixes its path.
 * AskSynthesizedSound sets the program folder before showing the dialog, since the run and the
 * copy both depend on it.
 */
#include "media/ui/speech_synthesis_dialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "editor/work_folders.h"
#include "foundation/command_runner.h"
#include "foundation/ui/desktop_opener.h"
#include "foundation/ui/form_lookup.h"
#include "foundation/ui/layered_window.h"
#include "media/speech_synthesis.h"
#include "media/ui/dialog_parts.h"
#include "media/ui/named_button.h"
#include "platform/clock.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/sound_output.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// Builds one labelled slider from 0 to 100, starting in the middle at 50; RunTts passes the slider
// values on unscaled.
QSlider* Bar(QWidget* parent, QGridLayout* grid, int row, const char* name, const AnsiString& caption) {
  auto* label = new QLabel(Q(caption), parent);
  auto* bar = new QSlider(Qt::Horizontal, parent);
  bar->setObjectName(QString::fromLatin1(name));
  bar->setRange(0, 100);
  bar->setValue(50);
  grid->addWidget(label, row, 0);
  grid->addWidget(bar, row, 1);
  return bar;
}

// Shows the step of the helper's run on the dialog's own bar.
class BarProgress final : public CommandProgress {
 public:
  explicit BarProgress(QProgressBar* bar) : bar_(bar) {}
  // Clamped because QProgressBar ignores a value outside its range; after 100 steps from 0 further
  // ones leave the bar full.
  void Step() override { bar_->setValue(std::min(bar_->value() + 1, bar_->maximum())); }
  void Finish() override { bar_->setValue(bar_->maximum()); }

 private:
  // Not owned; the bar must outlive the run that reports to it.
  QProgressBar* bar_;
};

}  // namespace

Tdlg_tts::Tdlg_tts(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setWindowTitle(Q("文字合成语音"_gbk));
  setModal(true);
  auto* v = new QVBoxLayout(this);
  v->addLayout(TitleStrip(this, "文字合成语音"_gbk, PnT, &SB_Close));

  auto* body = new QHBoxLayout;
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  // Row i is voice i, so VoiceId can turn the current row straight into an id; sorting the list
  // would break this.
  for (int i = 0; i < TtsVoiceCount(); ++i) ListBox1->addItem(Q(TtsVoiceRow(i)));
  ListBox1->setCurrentRow(0);
  body->addWidget(ListBox1, 1);
  auto* right = new QVBoxLayout;
  Memo1 = new QPlainTextEdit(Q("教你从小就会做动画片。"_gbk), this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  // Lets eventFilter take Enter before the editor turns it into a new line.
  Memo1->installEventFilter(this);
  right->addWidget(Memo1, 1);
  LabCount = new QLabel(this);
  LabCount->setObjectName(QStringLiteral("LabCount"));
  right->addWidget(LabCount);
  auto* grid = new QGridLayout;
  Bar_Speed = Bar(this, grid, 0, "Bar_Speed", "语速"_gbk);
  Bar_Volume = Bar(this, grid, 1, "Bar_Volume", "音量"_gbk);
  Bar_Pitch = Bar(this, grid, 2, "Bar_Pitch", "音调"_gbk);
  right->addLayout(grid);
  auto* box = new QGroupBox(Q("数字读法"_gbk), this);
  auto* choices = new QGridLayout(box);
  auto* group = new QButtonGroup(this);
  // The position in this array is the number DigitChoice returns and RunTts sends as rdn, so the
  // order must stay. Choice 2 goes to row 2 / 2 = 1, column 2 % 2 = 0.
  const AnsiString captions[] = {"数值优先"_gbk, "完全数值"_gbk, "完全字符串"_gbk, "字符串优先"_gbk};
  for (int i = 0; i < 4; ++i) {
    Rdn[i] = new QRadioButton(Q(captions[i]), box);
    group->addButton(Rdn[i], i);
    choices->addWidget(Rdn[i], i / 2, i % 2);
  }
  Rdn[2]->setChecked(true);
  right->addWidget(box);
  body->addLayout(right, 1);
  v->addLayout(body, 1);

  Progress = new QProgressBar(this);
  Progress->setRange(0, 100);
  // Its room is kept while it is hidden: showing it for 合成 changes
  // neither the dialog's size nor its place.
  QSizePolicy keep = Progress->sizePolicy();
  keep.setRetainSizeWhenHidden(true);
  Progress->setSizePolicy(keep);
  Progress->hide();
  v->addWidget(Progress);

  auto* buttons = new QHBoxLayout;
  BnMake = AddNamedButton(this, buttons, "合成"_gbk, "BnMake", false);
  BnSave = AddNamedButton(this, buttons, "保存"_gbk, "BnSave", false);
  buttons->addStretch();
  BnOk = AddNamedButton(this, buttons, "确定"_gbk, "BnOk", false);
  BnCancel = AddNamedButton(this, buttons, "取消"_gbk, "BnCancel", false);
  v->addLayout(buttons);

  connect(BnMake, &QPushButton::clicked, this, [this] { RunTts(); });
  connect(BnSave, &QPushButton::clicked, this, [this] { Save(); });
  connect(BnOk, &QPushButton::clicked, this, [this] { Confirm(); });
  connect(BnCancel, &QPushButton::clicked, this, [this] { done(2); });
  // Closing gives 0 and "取消" gives 2; AskSynthesizedSound treats both as no sound.
  connect(SB_Close, &QToolButton::clicked, this, [this] { done(0); });
  connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { RunTts(); });
  connect(Memo1, &QPlainTextEdit::textChanged, this, [this] { TextChanged(); });

  resize(560, 400);
  ResultFile.clear();
  // The sample text was set before the signal was connected, so the counter and the buttons get
  // their first state here.
  TextChanged();
}

void Tdlg_tts::SetProgramFolder(const AnsiString& folder) { programFolder_ = folder; }

AnsiString Tdlg_tts::VoiceId() const { return TtsVoiceId(ListBox1->currentRow()); }

int Tdlg_tts::DigitChoice() const {
  for (int i = 0; i < 4; ++i)
    if (Rdn[i]->isChecked()) return i;
  // The same choice the constructor checks, used should no button be checked.
  return 2;
}

void Tdlg_tts::RunTts() {
  TTtsRequest request;
  request.voice = VoiceId();
  request.text = platform::QStringToGbk(Memo1->toPlainText());
  request.speed = Bar_Speed->value();
  request.volume = Bar_Volume->value();
  request.pitch = Bar_Pitch->value();
  request.rdn = DigitChoice();
  Progress->setValue(0);
  Progress->show();
  // Lives only for this call, so the pointer must not be used once SynthesizeTts has returned.
  BarProgress progress(Progress);
  SynthesizeTts(programFolder_, request, &progress);
  Progress->hide();
  SetResultButtons(true);
  // From here Enter in the text confirms instead of synthesizing again.
  modified_ = false;
  // A copy saved from an earlier run no longer matches the output, so Confirm must not return its
  // path.
  Saved = false;
  const AnsiString wav = TtsOutputFile(programFolder_);
  if (platform::FileExists(wav)) platform::SoundOutput(platform::kVoiceChannel).Play(wav, 0, false);
}

void Tdlg_tts::Save() {
  platform::FileDialogRequest request;
  request.filter = "声音文件( *.wav )|*.wav|所有文件( *.* )|*.*"_gbk;
  request.defaultExt = "wav";
  request.defaultPath = TtsProposedName(platform::QStringToGbk(Memo1->toPlainText()));
  const AnsiString file = platform::Ui().AskSaveFileName(request);
  // A cancelled file dialog leaves the result and its flags as they were.
  if (file.empty()) return;
  // The voice channel may still be playing the output file that is about to be copied, so it is
  // released first.
  platform::SoundOutput(platform::kVoiceChannel).Release();
  if (!platform::CopyWholeFile(TtsOutputFile(programFolder_), file)) return;
  OpenWithDesktop(QUrl::fromLocalFile(platform::ModelToQPath(platform::ExtractFileDir(file))));
  // Reached only after a successful copy. The dialog stays open, and "确定" then returns this path.
  ResultFile = file;
  Saved = true;
}

void Tdlg_tts::Confirm() {
  // A saved copy is returned as it is; otherwise the output is kept under a path made with the
  // present time. Saving and then confirming returns the saved file, but saving, synthesizing
  // again and confirming returns a newly kept one.
  if (ResultFile.empty() || !Saved) ResultFile = KeepTtsResult(programFolder_, platform::Clock().Now());
  platform::SoundOutput(platform::kVoiceChannel).Release();
  done(1);
}

void Tdlg_tts::TextChanged() {
  bool over = false;
  // TtsCounterText also sets over, which turns the counter red.
  LabCount->setText(Q(TtsCounterText(platform::QStringToGbk(Memo1->toPlainText()), over)));
  LabCount->setStyleSheet(over ? QStringLiteral("color: red") : QStringLiteral("color: black"));
  // The last output no longer belongs to the changed text, so it can be neither saved nor
  // confirmed with the buttons until the next run.
  SetResultButtons(false);
  ResultFile.clear();
  Saved = false;
  modified_ = true;
}

void Tdlg_tts::SetResultButtons(bool on) {
  BnSave->setEnabled(on);
  BnOk->setEnabled(on);
}

void Tdlg_tts::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // The rounded outline follows the size, so that nothing is cut off.
  RoundLayeredWindow(this, width(), height(), 200);
}

void Tdlg_tts::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  SetResultButtons(false);
  // The dialog is reused, so the path from its last use must not be handed out again.
  ResultFile.clear();
  Saved = false;
  Memo1->selectAll();
  Memo1->setFocus();
}

bool Tdlg_tts::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Memo1 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (modified_)
        RunTts();
      else
        Confirm();
      // Returning true swallows the key, so Enter never adds a line to the text, even with Shift
      // held. After an edit the first Enter synthesizes and plays, and the second one accepts the
      // result.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

Tdlg_tts& TtsDialog() { return *FindOrCreateForm<Tdlg_tts>("Tdlg_tts"); }

bool EnsureTtsDialog(const TWorkFolders& folders) {
  // Set at each call, so the kept dialog follows the folders it is given; the result is always
  // true.
  TtsDialog().SetProgramFolder(folders.ProgramFolder());
  return true;
}

AnsiString AskSynthesizedSound(const TWorkFolders& folders) {
  EnsureTtsDialog(folders);
  Tdlg_tts& dialog = TtsDialog();
  // ResultFile is read after the dialog has closed, which works because the form is kept; it is
  // cleared at the next showing.
  return dialog.exec() == 1 ? dialog.ResultFile : AnsiString();
}

}  // namespace hlxk
