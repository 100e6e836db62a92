#include "media/ui/voice_menu.h"

#include <QEvent>
#include <algorithm>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusBar>
#include <QToolButton>

#include "document/page.h"
#include "document/page_repeat.h"
#include "editor/main_window_model.h"
#include "media/document_sound.h"
#include "media/mp4_export.h"
#include "media/platform_speech.h"
#include "media/playback.h"
#include "media/ui/offered_command.h"
#include "media/ui/page_seconds_dialog.h"
#include "media/ui/sound_recorder_dialog.h"
#include "media/ui/speech_synthesis_dialog.h"
#include "media/ui/speech_line_dialogs.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/sound_output.h"
#include "platform/ui_services.h"
#include "shapes/picture_store.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

void Tell(const AnsiString& text) { platform::Ui().ShowMessage(text, "提示"_gbk, platform::kMsgOk); }

}  // namespace

TVoiceMenu::TVoiceMenu(TForm1& form, QWidget* footerOwner, QWidget* paper)
    : QObject(footerOwner), form_(form), paper_(paper) {
  Img_Voice = new QToolButton(footerOwner);
  Img_Voice->setObjectName(QStringLiteral("Img_Voice"));
  Img_Voice->setText(Q("语音"_gbk));
  Img_Voice->setToolTip(Q("语音"_gbk));
  // The button speaks the page (the speech dialog); its arrow opens the menu.
  Img_Voice->setPopupMode(QToolButton::MenuButtonPopup);
  connect(Img_Voice, &QToolButton::clicked, this, Offered(form_, "Img_Voice", [this] { EditPageSpeech(); }));
  Lab_Voice = new QLabel(footerOwner);
  Lab_Voice->setObjectName(QStringLiteral("Lab_Voice"));
  Lab_Voice->setToolTip(Q("左键播放，右键作为字幕"_gbk));
  Lab_Voice->installEventFilter(this);
  Lab_Voice->hide();
  Voice_Menu = new QMenu(Img_Voice);
  Voice_Menu->setObjectName(QStringLiteral("Voice_Menu"));
  const auto add = [this](const AnsiString& caption, const char* name, void (TVoiceMenu::*run)()) {
    QAction* a = Voice_Menu->addAction(Q(caption));
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, Offered(form_, name, [this, run] { (this->*run)(); }));
    return a;
  };
  I_Voice_Play = add("播放语音(&P)"_gbk, "I_Voice_Play", &TVoiceMenu::PlayBackground);
  I_Del_Voice = add("删除语音(&D)"_gbk, "I_Del_Voice", &TVoiceMenu::DeleteVoices);
  I_Voice_Times = add("语音时长(&S)"_gbk, "I_Voice_Times", &TVoiceMenu::TellLength);
  I_Create_Pages = add("生成与语音时长匹配的页面数(&C)"_gbk, "I_Create_Pages", &TVoiceMenu::MatchPages);
  I_Voice_Spliter = Voice_Menu->addSeparator();
  add("录音(&R)"_gbk, "R9", &TVoiceMenu::Record);
  add("文字合成语音(&T)"_gbk, "T5", &TVoiceMenu::Synthesise);
  add("语音文件(&F)"_gbk, "F12", &TVoiceMenu::ChooseFile);
  Voice_Menu->addSeparator();
  Voices = Voice_Menu->addMenu(Q("朗读声音(&V)"_gbk));
  Voices->setObjectName(QStringLiteral("Voices"));
  connect(Voice_Menu, &QMenu::aboutToShow, this, [this] { Prepare(); });
  Img_Voice->setMenu(Voice_Menu);
  if (auto* window = qobject_cast<QMainWindow*>(footerOwner)) {
    window->statusBar()->addWidget(Img_Voice);
    window->statusBar()->addWidget(Lab_Voice, 1);
  }
  if (paper_ != nullptr) paper_->installEventFilter(this);
}

void TVoiceMenu::ShowPageVoiceLabel() {
  const TP* page = form_.CurrentPage();
  const AnsiString text = page != nullptr ? PageVoiceLabelText(*page) : AnsiString();
  if (text.empty()) {
    Lab_Voice->hide();
    return;
  }
  if (Lab_Voice->text() != Q(text)) Lab_Voice->setText(Q(text));
  Lab_Voice->show();
}

void TVoiceMenu::Prepare() {
  const bool sound = !form_.Doc.MainWavFile.empty();
  for (QAction* a : {I_Voice_Play, I_Del_Voice, I_Voice_Times, I_Voice_Spliter, I_Create_Pages})
    a->setVisible(sound);
  Voices->clear();
  const TP* page = form_.CurrentPage();
  const bool spoken = page != nullptr && page->HasVoice && page->voice_type != 100;
  TStringList names;
  names.SetText(PlatformSpeech().ListVoices());
  for (int i = 0; i < names.Count(); ++i) {
    const AnsiString name = names[i];
    if (name.empty()) continue;
    QAction* a = Voices->addAction(Q(name));
    a->setCheckable(true);
    a->setChecked(spoken && page->voice_type == 2 && page->voice_name == name);
    a->setEnabled(spoken);
    connect(a, &QAction::triggered, this, [this, name] { UseVoice(name); });
  }
  if (Voices->isEmpty()) Voices->addAction(Q("没有安装语音库"_gbk))->setEnabled(false);
}

void TVoiceMenu::PlayBackground() {
  if (form_.Doc.MainWavFile.empty()) return;
  const AnsiString v = Mp4VoiceFolder(form_);
  platform::ForceDirectories(v);
  const AnsiString sound = PictureStoreFetchFile(form_.Doc.SideStream(), form_.Doc.MainWavFile, v);
  if (!sound.empty()) platform::SoundOutput(platform::kBackgroundChannel).Play(sound, 0, false);
}

void TVoiceMenu::DeleteVoices() {
  DeleteAllSound(form_);
  ShowPageVoiceLabel();
  form_.RefreshPageList();
}

void TVoiceMenu::TellLength() { form_.ShowFloatMessage(SoundLengthNote(BackgroundSoundSeconds(form_))); }

void TVoiceMenu::MatchPages() {
  const int seconds = BackgroundSoundSeconds(form_);
  if (PagesLastForSeconds(form_, seconds)) {
    Tell("页面数够了"_gbk);
    return;
  }
  Tdlg_input_ti& dialog = InputSecondsDialog();
  dialog.SetUp(form_.Doc.FrameRate, form_.Doc.PageCount, form_.Doc.MainWavFile);
  dialog.SoundSeconds = [this] { return BackgroundSoundSeconds(form_); };
  dialog.SetSeconds(seconds);
  if (dialog.exec() == 1 && RepeatPagesToSeconds(form_.Doc, dialog.GetRepeatCount(), dialog.GetSeconds()) > 0)
    form_.RefreshPageList();
}

void TVoiceMenu::Record() {
  Tdlg_record& recorder = PrepareRecordDialog(form_);
  if (recorder.exec() != 1) return;
  const AnsiString sound = recorder.GetRecordingPath();
  if (!sound.empty()) TakeDocumentSound(form_, sound);
}

void TVoiceMenu::Synthesise() {
  const AnsiString sound = AskSynthesizedSound(form_);
  if (!sound.empty()) TakeDocumentSound(form_, sound);
}

void TVoiceMenu::ChooseFile() {
  platform::FileDialogRequest request;
  request.filter =
      "语音文件( *.wav;*.mp3;*.m4a )|*.wav;*.mp3;*.m4a|视频文件( *.mp4 )|*.mp4|所有文件( *.* )|*.*"_gbk;
  const AnsiString sound = platform::Ui().AskOpenFileName(request);
  if (!sound.empty()) TakeDocumentSound(form_, sound);
}

void TVoiceMenu::UseVoice(const AnsiString& voice) {
  TP* page = form_.CurrentPage();
  if (page == nullptr || !UsePlatformVoice(*page, voice)) return;
  form_.Doc.DocModified = true;
  ShowPageVoiceLabel();
}

void TVoiceMenu::EditPageSpeech() {
  if (hlxk::EditPageSpeech(form_) == 1) ShowPageVoiceLabel();
}

void TVoiceMenu::PlayPageNarration() {
  const TP* page = form_.CurrentPage();
  if (page == nullptr) return;
  const AnsiString clip = PageNarrationClip(form_, *page);
  if (!clip.empty()) platform::SoundOutput(platform::kVoiceChannel).Play(clip, 0, false);
}

void TVoiceMenu::NarrationAsSubtitle() {
  const TP* page = form_.CurrentPage();
  if (page == nullptr || !page->HasVoice || page->voice_txt.empty() || !form_.PaperBmp) return;
  TCanvas& c = *form_.PaperBmp->Canvas;
  c.Font->SetSize(20);
  // Centred by the widest line, two line heights above the bottom.
  TStringList lines;
  lines.SetText(page->voice_txt);
  TSize extent{0, c.TextExtent("A").cy};
  for (int i = 0; i < lines.Count(); ++i) extent.cx = std::max(extent.cx, c.TextExtent(lines[i]).cx);
  if (form_.AddTextLines((form_.PaperWidth - extent.cx) / 2, form_.PaperHeight - 2 * extent.cy,
                         page->voice_txt) > 0) {
    form_.Doc.DocModified = true;
    form_.RenderPage();
  }
}

bool TVoiceMenu::eventFilter(QObject* watched, QEvent* event) {
  if (watched == paper_ && event->type() == QEvent::Paint) ShowPageVoiceLabel();
  if (watched == Lab_Voice && event->type() == QEvent::MouseButtonPress) {
    if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
      NarrationAsSubtitle();
    else
      PlayPageNarration();
    return true;
  }
  return false;
}

}  // namespace hlxk
