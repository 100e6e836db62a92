#include "media/ui/voice_dialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <cstdlib>

#include "media/platform_speech.h"
#include "platform/qt_text.h"
#include "platform/string_list.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {
constexpr int kRates[] = {-9, -6, -3, 0, 3, 6, 9};
}

Tdlg_voice::Tdlg_voice(QWidget* parent) : QDialog(parent) {
  setObjectName("Tdlg_voice");
  setWindowTitle(Q("语音"_gbk));
  auto* box = new QVBoxLayout(this);
  auto* kinds = new QHBoxLayout;
  RB_Text = new QRadioButton(Q("通过文字生成语音"_gbk), this);
  RB_File = new QRadioButton(Q("调用语音文件"_gbk), this);
  RB_Text->setChecked(true);
  kinds->addWidget(RB_Text);
  kinds->addWidget(RB_File);
  box->addLayout(kinds);
  auto* text = new QHBoxLayout;
  LabText = new QLabel(this);
  Ed = new QLineEdit(this);
  Ed->setObjectName("Ed");
  auto* pick = new QPushButton("?", this);
  pick->setToolTip(Q("选择文件"_gbk));
  text->addWidget(LabText);
  text->addWidget(Ed, 1);
  text->addWidget(pick);
  box->addLayout(text);
  PnVoice = new QWidget(this);
  auto* voice = new QHBoxLayout(PnVoice);
  voice->addWidget(new QLabel(Q("语音"_gbk), PnVoice));
  CB_Voice = new QComboBox(PnVoice);
  CB_Voice->setObjectName("CB_Voice");
  CB_Voice->setEditable(true);
  voice->addWidget(CB_Voice, 1);
  voice->addWidget(new QLabel(Q("语速"_gbk), PnVoice));
  RG_Rate = new QComboBox(PnVoice);
  RG_Rate->setObjectName("RG_Rate");
  for (const char* r : {"悠", "慢", "缓", "中", "快", "急", "火"}) RG_Rate->addItem(QString::fromUtf8(r));
  RG_Rate->setCurrentIndex(3);
  voice->addWidget(RG_Rate);
  box->addWidget(PnVoice);
  PnFile = new QWidget(this);
  auto* file = new QHBoxLayout(PnFile);
  file->addWidget(new QLabel(Q("如果声音文件不能正常播放，可能格式不对，需要转为wav格式"_gbk), PnFile));
  box->addWidget(PnFile);
  auto* buttons = new QHBoxLayout;
  auto* ok = new QPushButton(Q("确定"_gbk), this);
  ok->setObjectName("BnOk");
  auto* cancel = new QPushButton(Q("取消"_gbk), this);
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  box->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, [this] { done(1); });
  connect(cancel, &QPushButton::clicked, this, [this] { done(2); });
  connect(RB_Text, &QRadioButton::toggled, this, [this] { ShowKind(); });
  connect(pick, &QPushButton::clicked, this, [this] {
    platform::FileDialogRequest request;
    request.filter = "声音文件(*.wav;*.mp3;*.m4a)|*.wav;*.mp3;*.m4a|所有文件|*.*"_gbk;
    const AnsiString f = platform::Ui().AskOpenFileName(request);
    if (!f.empty()) Ed->setText(Q(f));
  });
  const TStringList voices(PlatformSpeech().ListVoices());
  for (const AnsiString& v : voices) CB_Voice->addItem(Q(v));
  // No voice chosen: the speech picks one for the text's language.
  CB_Voice->setCurrentIndex(-1);
  ShowKind();
}

void Tdlg_voice::ShowKind() {
  const bool speech = RB_Text->isChecked();
  LabText->setText(Q(speech ? "文字内容"_gbk : "语音文件"_gbk));
  PnVoice->setVisible(speech);
  PnFile->setVisible(!speech);
}

int Tdlg_voice::RateIndex(int rate) {
  int best = 3;
  for (int i = 0; i < 7; ++i)
    if (std::abs(kRates[i] - rate) < std::abs(kRates[best] - rate)) best = i;
  return best;
}

void Tdlg_voice::Prepare(const AnsiString& voiceName, const AnsiString& text, int rate, int kind) {
  (kind == 1 ? RB_File : RB_Text)->setChecked(true);
  ShowKind();
  Ed->setText(Q(text));
  if (!voiceName.empty()) CB_Voice->setCurrentText(Q(voiceName));
  RG_Rate->setCurrentIndex(text.empty() ? 3 : RateIndex(rate));
}

AnsiString Tdlg_voice::GetVoiceName() const { return platform::QStringToGbk(CB_Voice->currentText()); }
AnsiString Tdlg_voice::GetVoiceText() const { return platform::QStringToGbk(Ed->text()); }
int Tdlg_voice::GetSourceKind() const { return RB_File->isChecked() ? 1 : 0; }
int Tdlg_voice::GetRateValue() const {
  const int i = RG_Rate->currentIndex();
  return i >= 0 && i < 7 ? kRates[i] : 0;
}

Tdlg_voice& VoiceDialog(QWidget* parent) {
  static QPointer<Tdlg_voice> dialog;
  if (!dialog) dialog = new Tdlg_voice(parent);
  return *dialog;
}

}  // namespace hlxk
