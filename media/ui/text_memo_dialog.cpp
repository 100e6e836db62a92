/*
 * Builds the text editor window and runs its buttons. A use begins with SetMode, which clears any
 * sound and hides its panel, so SetSoundFile has to come after it. OkClick closes the window only
 * once the checks of the mode have passed, while MakeVoiceFile renders the same text to a file and
 * leaves the window open. Accepting and rejecting both end in done, which stops the caret timer,
 * resets the controls and lets go of the sound. Playing, pausing and releasing all act on one
 * shared voice channel.
 */
#include "media/ui/text_memo_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextBlock>
#include <QThread>
#include <QUrl>
#include <QVBoxLayout>

#include "foundation/argument_text.h"
#include "foundation/text_helpers.h"
#include "foundation/ui/desktop_opener.h"
#include "foundation/ui/form_lookup.h"
#include "media/ui/named_button.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/sound_output.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// Where "搜索歌词" sends the user to paste the words.
constexpr const char* kLyricsSearchSite = "https://www.baidu.com/";

platform::TSoundOutput& Player() { return platform::SoundOutput(platform::kVoiceChannel); }

void Tell(const AnsiString& text) { platform::Ui().ShowMessage(text, "提示"_gbk, platform::kMsgOk); }

}  // namespace

Tdlg_memo::Tdlg_memo(QWidget* parent) : QDialog(parent) {
  setWindowTitle(Q("文字编辑"_gbk));
  setModal(true);
  auto* v = new QVBoxLayout(this);
  auto* header = new QHBoxLayout;
  BtMakeVoice = AddNamedButton(this, header, "生成语音文件"_gbk, "BtMakeVoice", false);
  LabHeader = new QLabel(this);
  LabHeader->setObjectName(QStringLiteral("LabHeader"));
  header->addWidget(LabHeader, 1);
  RB0 = new QRadioButton(Q("说话"_gbk), this);
  RB0->setObjectName(QStringLiteral("RB0"));
  RB1 = new QRadioButton(Q("字幕"_gbk), this);
  RB1->setObjectName(QStringLiteral("RB1"));
  // Both radio buttons have the dialog as parent, so Qt makes them exclusive: checking one
  // unchecks the other, and IsSubtitle needs to read only RB1.
  RB0->setChecked(true);
  header->addWidget(RB0);
  header->addWidget(RB1);
  v->addLayout(header);

  auto* body = new QHBoxLayout;
  PnV = new QWidget(this);
  PnV->setObjectName(QStringLiteral("PnV"));
  auto* sound = new QVBoxLayout(PnV);
  BtPlay = AddNamedButton(PnV, sound, "播放声音"_gbk, "BtPlay", false);
  BtPause = AddNamedButton(PnV, sound, "暂停/继续"_gbk, "BtPause", false);
  BtLyrics = AddNamedButton(PnV, sound, "搜索歌词"_gbk, "BtLyrics", false);
  sound->addStretch(1);
  body->addWidget(PnV);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  body->addWidget(Memo1, 1);
  v->addLayout(body, 1);

  auto* bottom = new QHBoxLayout;
  PnB = new QLabel(this);
  PnB->setObjectName(QStringLiteral("PnB"));
  bottom->addWidget(PnB, 1);
  BtOk = AddNamedButton(this, bottom, "确定"_gbk, "BtOk", false);
  BtCancel = AddNamedButton(this, bottom, "取消"_gbk, "BtCancel", false);
  v->addLayout(bottom);
  resize(520, 360);

  connect(BtOk, &QPushButton::clicked, this, &Tdlg_memo::OkClick);
  connect(BtCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(BtMakeVoice, &QPushButton::clicked, this, &Tdlg_memo::MakeVoiceFile);
  connect(BtPlay, &QPushButton::clicked, this, &Tdlg_memo::PlaySound);
  connect(BtPause, &QPushButton::clicked, this, &Tdlg_memo::PauseOrResume);
  connect(BtLyrics, &QPushButton::clicked, this, &Tdlg_memo::SearchLyrics);
  // The caret position is polled five times a second rather than followed by signals. The timer
  // runs only between showEvent and done.
  caret_.setInterval(200);
  connect(&caret_, &QTimer::timeout, this, &Tdlg_memo::ShowCaret);
  // These controls start hidden; SetMode, SetSoundFile and PlaySound bring them up when they
  // apply.
  BtMakeVoice->hide();
  BtPause->hide();
  PnV->hide();
}

// Leaves the text and the radio choice alone, so values from an earlier use stay until SetText and
// SetNarrationKind replace them.
void Tdlg_memo::SetMode(const AnsiString& mode) {
  mode_ = mode;
  soundFile_.clear();
  PnV->hide();
  const TMemoMode m = MemoModeOf(mode);
  const bool choice = m == TMemoMode::kKindChoice;
  RB0->setVisible(choice);
  RB1->setVisible(choice);
  BtMakeVoice->setVisible(m == TMemoMode::kSpoken);
  LabHeader->setText(m == TMemoMode::kSubtitle ? Q("格式:持续秒数=字幕文字"_gbk) : QString());
}

void Tdlg_memo::SetNarrationKind(int kind) { (kind == 1 ? RB1 : RB0)->setChecked(true); }

bool Tdlg_memo::IsSubtitle() const { return RB1->isChecked(); }

void Tdlg_memo::SetSoundFile(const AnsiString& file) {
  soundFile_ = file;
  PnV->setVisible(!file.empty());
  // Pausing makes sense only after PlaySound has started something, so a newly attached sound
  // hides the button again.
  BtPause->hide();
}

AnsiString Tdlg_memo::Text() const {
  // The editor separates lines with a bare LF; "a" LF "b" is returned as "a" CR LF "b".
  return platform::QStringToGbk(Memo1->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n")));
}

TStringList Tdlg_memo::Lines() const {
  // One line per line of the editor, a last empty one too.
  TStringList lines;
  // An empty editor gives one empty line, not an empty list.
  for (const QString& line : Memo1->toPlainText().split(QLatin1Char('\n'))) lines.Add(platform::QStringToGbk(line));
  return lines;
}

void Tdlg_memo::SetText(const AnsiString& text) { Memo1->setPlainText(Q(text)); }

// A failed check returns without calling done, so the window stays open with the text intact.
// Subtitles pass two checks, the format first and then the line length.
void Tdlg_memo::OkClick() {
  const TMemoMode m = MemoModeOf(mode_);
  // A text file's text is written by the caller.
  if (m == TMemoMode::kTextFile) {
    done(QDialog::Accepted);
    return;
  }
  const TStringList lines = Lines();
  if (m == TMemoMode::kSubtitle) {
    if (const AnsiString fault = SubtitleLinesFault(lines); !fault.empty()) {
      Tell(fault);
      return;
    }
  }
  if (!CheckLineLengths(lines, kNarrationLineLimit)) return;
  done(QDialog::Accepted);
}

void Tdlg_memo::MakeVoiceFile() {
  const AnsiString text = Text();
  if (Trim(text).empty()) {
    Tell("没有文字内容"_gbk);
    return;
  }
  const TStringList lines = Lines();
  if (!CheckLineLengths(lines, kNarrationLineLimit)) return;
  AnsiString proposal;
  // The first line that is not blank becomes the proposed file name: the lines "" and "  Hello "
  // propose "Hello.wav". The blank-text check above ensures that there is such a line.
  for (int i = 0; i < lines.Count() && proposal.empty(); ++i) proposal = Trim(lines[i]);
  platform::FileDialogRequest request;
  request.filter = "语音文件( *.wav )|*.wav|所有文件( *.* )|*.*"_gbk;
  request.defaultExt = "wav";
  request.defaultPath = SaveFolder.empty() ? proposal + ".wav" : platform::JoinPath(SaveFolder, proposal + ".wav");
  const AnsiString target = platform::Ui().AskSaveFileName(request);
  // No chosen name means nothing is rendered.
  if (target.empty()) return;
  if (RenderNarration(VoiceName, text, SpeedName, Engine, target)) Tell("生成完毕"_gbk);
}

void Tdlg_memo::PlaySound() {
  if (!platform::FileExists(soundFile_)) {
    Player().Release();
    Tell("该文件可能正在播放"_gbk);
    return;
  }
  Player().Play(soundFile_, 0, false);
  BtPause->show();
}

// The channel's state decides: a playing sound is paused, a paused one goes on, and one that is
// neither, such as a sound that has ended, is started anew.
void Tdlg_memo::PauseOrResume() {
  if (Player().Playing())
    Player().Pause();
  else if (Player().Paused())
    Player().Resume();
  else
    Player().Play(soundFile_, 0, false);
}

void Tdlg_memo::SearchLyrics() {
  // "song.mp3" in any folder puts "song歌词" on the clipboard, ready to paste once the page is open.
  const AnsiString name = platform::ChangeFileExt(platform::ExtractFileName(soundFile_), "");
  QApplication::clipboard()->setText(Q(name + "歌词"_gbk));
  OpenWithDesktop(QUrl(QString::fromLatin1(kLyricsSearchSite)));
}

void Tdlg_memo::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Fills the position label at once instead of waiting for the first timer tick.
  ShowCaret();
  caret_.start();
}

// soundFile_ is emptied before the modal call returns, so a caller can't read SoundFile()
// afterwards; the text, the mode and the radio choice remain readable.
void Tdlg_memo::done(int result) {
  caret_.stop();
  RB0->show();
  RB1->show();
  BtMakeVoice->hide();
  BtPause->hide();
  setWindowTitle(Q("文字编辑"_gbk));
  // The voice channel is touched only when this use had a sound attached, so closing a plain text
  // does not cut off something else playing there.
  if (!soundFile_.empty()) {
    if (Player().Playing()) Player().Stop();
    Player().Release();
    QThread::msleep(50);
    QCoreApplication::processEvents();
  }
  soundFile_.clear();
  QDialog::done(result);
}

void Tdlg_memo::ShowCaret() {
  const QTextCursor c = Memo1->textCursor();
  // Qt counts blocks and positions from 0 and the label from 1, so the start of the third line
  // shows as "3,1".
  PnB->setText(QStringLiteral("   %1,%2").arg(c.blockNumber() + 1).arg(c.positionInBlock() + 1));
}

Tdlg_memo& TextMemoDialog() { return *FindOrCreateForm<Tdlg_memo>("Tdlg_memo"); }

}  // namespace hlxk
