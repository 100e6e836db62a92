/*
 * Builds the voice window and runs its two sources, a text to speak and a sound file, through the
 * one edit field Ed, whose content counts as text or as a path depending on the radio group RG.
 * ShowSourceControls shows the panel that fits the group. Playing starts the sound and then
 * measures it separately with MeasureVoice, and LastSeconds keeps the result. LabInfo is shared by
 * the length and the link to a made file, and infoIsLink_ tells the event filter which of them it
 * shows. Without folders from SetFolders, the program folder is used.
 */
#include "media/ui/voice_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "editor/work_folders.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/sound_files.h"
#include "foundation/text_helpers.h"
#include "foundation/ui/form_lookup.h"
#include "media/platform_speech.h"
#include "media/sound_clipper.h"
#include "media/ui/dialog_parts.h"
#include "media/ui/named_button.h"
#include "media/ui/speech_synthesis_dialog.h"
#include "platform/data_folder.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/sound_output.h"
#include "platform/ui_services.h"
#include "textlang/ui/bar_progress.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The position in this table is the button id in RG_Rate, so its order must match rateNames in the
// constructor. kMiddleRate is the position of rate 0.
constexpr int kRates[] = {-9, -6, -3, 0, 3, 6, 9};
constexpr int kMiddleRate = 3;

void Say(const AnsiString& text) { platform::Ui().ShowMessage(text, {}, platform::kMsgOk); }

}  // namespace

// checkedId() is -1 when no button is checked; the range test turns that into rate 0 instead of
// reading outside the table.
int VoiceRateValue(int index) { return index >= 0 && index < 7 ? kRates[index] : 0; }

// Only exact values match, there is no rounding to the nearest: 6 gives 5, but 5 gives 3. The
// result is always a valid button id, which SetRateValue relies on.
int VoiceRateIndex(int value) {
  for (int i = 0; i < 7; ++i)
    if (kRates[i] == value) return i;
  return kMiddleRate;
}

// Halves round away from zero: 2.25 becomes 22.5, then 23, then 2.3.
double RoundTenth(double seconds) { return std::round(seconds * 10.0) / 10.0; }

AnsiString VoiceLengthText(double seconds) {
  return "时长"_gbk + RealToText(RoundTenth(seconds)) + "秒"_gbk;
}

// A sound file is measured directly, with the text taken as its path. Speech has to be synthesised
// first, so it goes into a scratch file with a fixed name, which means two measurements must not
// run at once in the same folder.
double MeasureVoice(int sourceKind, const AnsiString& voice, const AnsiString& text, int rate,
                    const AnsiString& programFolder, const AnsiString& tempFolder) {
  if (sourceKind == 1) return RoundTenth(SoundLengthMs(Trim(text), programFolder) / 1000.0);
  if (Trim(text).empty()) return 0;
  platform::ForceDirectories(tempFolder);
  const AnsiString scratch = platform::JoinPath(tempFolder, "_voice_len.wav");
  // A leftover from an earlier run must go first, or its length could be taken for this speech if
  // nothing gets written.
  QFile::remove(platform::ModelToQPath(scratch));
  const AnsiString error = PlatformSpeech().SpeakToWavFile(voice, text, rate, scratch);
  // A reported error gives 0, and a negative duration is raised to 0. For example, 2340 ms is 2.34
  // s and comes out as 2.3.
  const double seconds = error.empty() ? RoundTenth(std::max(0, WavDurationMs(scratch)) / 1000.0) : 0;
  QFile::remove(platform::ModelToQPath(scratch));
  return seconds;
}

Tdlg_voice::Tdlg_voice(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Tdlg_voice"));
  setWindowTitle(Q("语音"_gbk));
  setModal(true);
  auto* v = new QVBoxLayout(this);

  auto* sources = new QHBoxLayout;
  RG = new QButtonGroup(this);
  const AnsiString kinds[] = {"通过文字生成语音"_gbk, "调用语音文件"_gbk};
  for (int i = 0; i < 2; ++i) {
    auto* b = new QRadioButton(Q(kinds[i]), this);
    b->setObjectName(QStringLiteral("RG%1").arg(i));
    // The ids 0 and 1 are the source kinds themselves, as GetSourceKind returns them and
    // MeasureVoice takes them.
    RG->addButton(b, i);
    sources->addWidget(b);
  }
  RG->button(0)->setChecked(true);
  sources->addStretch();
  v->addLayout(sources);

  auto* field = new QHBoxLayout;
  LabEd = new QLabel(this);
  field->addWidget(LabEd);
  Ed = new QLineEdit(this);
  Ed->setObjectName(QStringLiteral("Ed"));
  field->addWidget(Ed, 1);
  SB_File = new QToolButton(this);
  SB_File->setObjectName(QStringLiteral("SB_File"));
  SB_File->setText(QStringLiteral("?"));
  SB_File->setToolTip(Q("选择文件"_gbk));
  field->addWidget(SB_File);
  v->addLayout(field);

  // The voice panel (source 0) and, at its place, the sound-file panel.
  PnVoice = new QWidget(this);
  auto* voice = new QGridLayout(PnVoice);
  voice->setContentsMargins(0, 0, 0, 0);
  voice->addWidget(new QLabel(Q("语音"_gbk), PnVoice), 0, 0);
  CB_Voice = new QComboBox(PnVoice);
  CB_Voice->setObjectName(QStringLiteral("CB_Voice"));
  // Being editable lets Prepare put in a voice name that is not in the list; setEditText has no
  // effect on a fixed list.
  CB_Voice->setEditable(true);
  voice->addWidget(CB_Voice, 0, 1);
  voice->addWidget(new QLabel(Q("语速"_gbk), PnVoice), 1, 0);
  auto* rates = new QHBoxLayout;
  RG_Rate = new QButtonGroup(this);
  const AnsiString rateNames[] = {"悠"_gbk, "慢"_gbk, "缓"_gbk, "中"_gbk, "快"_gbk, "急"_gbk, "火"_gbk};
  for (int i = 0; i < 7; ++i) {
    auto* b = new QRadioButton(Q(rateNames[i]), PnVoice);
    b->setObjectName(QStringLiteral("RG_Rate%1").arg(i));
    RG_Rate->addButton(b, i);
    rates->addWidget(b);
  }
  RG_Rate->button(kMiddleRate)->setChecked(true);
  voice->addLayout(rates, 1, 1);
  v->addWidget(PnVoice);

  PnFile = new QWidget(this);
  auto* file = new QGridLayout(PnFile);
  file->setContentsMargins(0, 0, 0, 0);
  BnConvert = new QPushButton(Q("转换"_gbk), PnFile);
  BnConvert->setObjectName(QStringLiteral("BnConvert"));
  BnConvert->setToolTip(Q("转为wav格式"_gbk));
  // Push buttons in a QDialog are auto-default, so without this Enter in the edit field could
  // start a conversion.
  BnConvert->setAutoDefault(false);
  file->addWidget(BnConvert, 0, 0);
  file->addWidget(new QLabel(Q("如果声音文件不能正常播放，可能格式不对，需要转为wav格式"_gbk), PnFile), 0, 1);
  BnTts = new QPushButton(Q("语音合成"_gbk), PnFile);
  BnTts->setObjectName(QStringLiteral("BnTts"));
  BnTts->setAutoDefault(false);
  file->addWidget(BnTts, 1, 0);
  file->addWidget(new QLabel(Q("通过文字合成男声、女声、童声等"_gbk), PnFile), 1, 1);
  v->addWidget(PnFile);

  LabInfo = new QLabel(this);
  LabInfo->setObjectName(QStringLiteral("LabInfo"));
  // A QLabel has no clicked signal, so clicks on the link are caught in eventFilter.
  LabInfo->installEventFilter(this);
  v->addWidget(LabInfo);
  Progress = new QProgressBar(this);
  Progress->setRange(0, 100);
  Progress->hide();
  v->addWidget(Progress);

  auto* buttons = new QHBoxLayout;
  BnPlay = AddNamedButton(this, buttons, "播放"_gbk, "BnPlay", false);
  BnClear = AddNamedButton(this, buttons, "清除"_gbk, "BnClear", false);
  BnMakeFile = AddNamedButton(this, buttons, "生成文件"_gbk, "BnMakeFile", false);
  BnMakeFile->setToolTip(Q("生成语音文件"_gbk));
  buttons->addStretch();
  BnOk = AddNamedButton(this, buttons, "确定"_gbk, "BnOk", false);
  BnCancel = AddNamedButton(this, buttons, "取消"_gbk, "BnCancel", false);
  v->addLayout(buttons);

  // idClicked comes only from the user's clicks, not from setChecked, so the constructor and
  // Prepare call ShowSourceControls themselves.
  connect(RG, &QButtonGroup::idClicked, this, [this] { ShowSourceControls(); });
  connect(SB_File, &QToolButton::clicked, this, [this] { ChooseFileClick(); });
  connect(BnConvert, &QPushButton::clicked, this, [this] { ConvertClick(); });
  connect(BnTts, &QPushButton::clicked, this, [this] { SynthesizeClick(); });
  connect(BnPlay, &QPushButton::clicked, this, [this] { PlayClick(); });
  connect(BnClear, &QPushButton::clicked, this, [this] { ClearClick(); });
  connect(BnMakeFile, &QPushButton::clicked, this, [this] { MakeFileClick(); });
  connect(BnOk, &QPushButton::clicked, this, [this] { done(1); });
  // The same result as reject(), so Escape and the cancel button look alike to the caller.
  connect(BnCancel, &QPushButton::clicked, this, [this] { done(2); });

  // The installed voices, the first Chinese one chosen.
  const TStringList voices(PlatformSpeech().ListVoices());
  // The list is filled only here, and the dialog is kept. With voices "English A", "Chinese B",
  // "Chinese C" index 1 is chosen; without a Chinese voice it is the first, and an empty list
  // leaves none selected.
  int chinese = -1;
  for (int i = 0; i < voices.Count(); ++i) {
    CB_Voice->addItem(Q(voices[i]));
    if (chinese < 0 && UpperAscii(voices[i]).find("CHINESE") != AnsiString::npos) chinese = i;
  }
  CB_Voice->setCurrentIndex(chinese >= 0 ? chinese : (voices.Empty() ? -1 : 0));
  ShowSourceControls();
}

AnsiString Tdlg_voice::ProgramFolder() const {
  return folders_ != nullptr ? folders_->ProgramFolder() : platform::ProgramFolderModelPath();
}

AnsiString Tdlg_voice::TempFolder() const {
  return folders_ != nullptr ? folders_->TempFolder() : platform::JoinPath(ProgramFolder(), "temp");
}

// Only visibility and the caption change. Ed keeps its content, so a text typed for speech is read
// as a file path once the source is switched.
void Tdlg_voice::ShowSourceControls() {
  const bool file = GetSourceKind() == 1;
  LabEd->setText(Q(file ? "语音文件"_gbk : "文字内容"_gbk));
  SB_File->setVisible(file);
  BnMakeFile->setVisible(!file);
  PnVoice->setVisible(!file);
  PnFile->setVisible(file);
}

void Tdlg_voice::Prepare(const AnsiString& voiceName, const AnsiString& text, int rate, int sourceKind) {
  RG->button(sourceKind == 1 ? 1 : 0)->setChecked(true);
  ShowSourceControls();
  // The comparison needs the old field content, so it must come before Ed is overwritten;
  // afterwards the texts would always look equal and an outdated length would remain.
  if (text != GetVoiceText()) LastSeconds = 0;
  Ed->setText(Q(text));
  if (!voiceName.empty()) CB_Voice->setEditText(Q(voiceName));
  SetRateValue(text.empty() ? 0 : rate);
}

AnsiString Tdlg_voice::GetVoiceName() const { return platform::QStringToGbk(CB_Voice->currentText()); }
AnsiString Tdlg_voice::GetVoiceText() const { return platform::QStringToGbk(Ed->text()); }
int Tdlg_voice::GetSourceKind() const { return RG->checkedId() == 1 ? 1 : 0; }
int Tdlg_voice::GetRateValue() const { return VoiceRateValue(RG_Rate->checkedId()); }
void Tdlg_voice::SetRateValue(int rate) { RG_Rate->button(VoiceRateIndex(rate))->setChecked(true); }

// No length is cached here: for a text, each call synthesises the speech again and takes the time
// that needs.
double Tdlg_voice::MeasureVoiceSeconds() const {
  return MeasureVoice(GetSourceKind(), GetVoiceName(), GetVoiceText(), GetRateValue(), ProgramFolder(),
                      TempFolder());
}

// Undoes the colour and cursor that ShowLink may have left, so that a length neither looks nor
// acts like a link.
void Tdlg_voice::ShowLength(double seconds) {
  infoIsLink_ = false;
  LabInfo->setStyleSheet({});
  LabInfo->unsetCursor();
  LabInfo->setText(Q(VoiceLengthText(seconds)));
}

// The label text is the very path eventFilter opens, so it must stay the bare file name without
// any added wording.
void Tdlg_voice::ShowLink(const AnsiString& file) {
  infoIsLink_ = true;
  LabInfo->setStyleSheet(QStringLiteral("color: blue"));
  LabInfo->setCursor(Qt::PointingHandCursor);
  LabInfo->setText(Q(file));
}

void Tdlg_voice::PlayClick() {
  // The voice plays on; its length is that of the sound or of the speech
  // itself, not the time the sound output took, which is nothing on a
  // computer without one.
  if (GetSourceKind() == 1) {
    // Trimmed as in MeasureVoice, so that the file played and the file measured are the same.
    const AnsiString file = Trim(GetVoiceText());
    if (platform::FileExists(file)) platform::SoundOutput(platform::kVoiceChannel).Play(file, 0, false);
  } else {
    PlatformSpeech().SpeakAloud(GetVoiceName(), GetVoiceText(), false, GetRateValue());
  }
  // For a text this makes the speech a second time, into the scratch file, because SpeakAloud is
  // not asked for a length.
  LastSeconds = MeasureVoiceSeconds();
  ShowLength(LastSeconds);
}

void Tdlg_voice::MakeFileClick() {
  platform::FileDialogRequest request;
  request.filter = "语音文件( *.wav )|*.wav|所有文件( *.* )|*.*"_gbk;
  request.defaultExt = "wav";
  request.defaultPath = Trim(GetVoiceText());
  const AnsiString file = platform::Ui().AskSaveFileName(request);
  // An empty answer ends here, before any speech is made or the label changes.
  if (file.empty()) return;
  PlatformSpeech().SpeakToWavFile(GetVoiceName(), GetVoiceText(), GetRateValue(), file);
  ShowLink(file);
}

void Tdlg_voice::ChooseFileClick() {
  const AnsiString file = platform::Ui().AskOpenFileName(
      "语音文件( *.wav;*.mp3;*.m4a )|*.wav;*.mp3;*.m4a|所有文件( *.* )|*.*"_gbk, Trim(GetVoiceText()));
  if (!file.empty()) Ed->setText(Q(file));
}

void Tdlg_voice::ConvertClick() {
  const AnsiString file = Trim(GetVoiceText());
  if (file.empty()) {
    Say("没有输入文件名"_gbk);
    return;
  }
  if (!platform::FileExists(file)) {
    Say("文件不存在"_gbk);
    return;
  }
  // The dialog is kept between uses, so the bar may still stand where the last conversion left it.
  Progress->setValue(0);
  Progress->show();
  TBarProgress progress(Progress);
  // The suffix keeps the output apart from the source even when that is already a WAV file:
  // "a.mp3" and "a.wav" both give "a_wav.wav".
  const AnsiString out = platform::ChangeFileExt(file, "") + "_wav.wav";
  ToPcm8kMonoWav(ProgramFolder(), file, out, "1", nullptr, &progress);
  Progress->hide();
  if (platform::FileExists(out))
    Ed->setText(Q(out));
  else
    Say("转码不成功"_gbk);
}

void Tdlg_voice::SynthesizeClick() {
  // The synthesis dialog needs a real TWorkFolders object, so unlike ProgramFolder and TempFolder
  // there is no fallback and the button does nothing.
  if (folders_ == nullptr) return;
  AskSynthesizedSound(*folders_);
  if (!TtsDialog().ResultFile.empty()) Ed->setText(Q(TtsDialog().ResultFile));
}

void Tdlg_voice::ClearClick() { Ed->clear(); }

bool Tdlg_voice::eventFilter(QObject* watched, QEvent* event) {
  // A made file shown as a link opens on a click; a length does not.
  if (watched == LabInfo && event->type() == QEvent::MouseButtonRelease && infoIsLink_) {
    OpenInShell(platform::QStringToGbk(LabInfo->text()));
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

Tdlg_voice& VoiceDialog(const TWorkFolders& folders) {
  auto* dialog = FindOrCreateForm<Tdlg_voice>("Tdlg_voice");
  // Only the address is stored, so the folders object must live as long as the dialog may use it.
  dialog->SetFolders(&folders);
  return *dialog;
}

Tdlg_voice& VoiceDialog() { return *FindOrCreateForm<Tdlg_voice>("Tdlg_voice"); }

// The check comes first because FindOrCreateForm alone would make the dialog.
Tdlg_voice* VoiceDialogIfMade() {
  return IsFormCreated("tdlg_voice") ? FindOrCreateForm<Tdlg_voice>("Tdlg_voice") : nullptr;
}

}  // namespace hlxk
