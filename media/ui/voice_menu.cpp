/*
 * Puts the speech button with its menu and the current page's voice label into the status bar, and
 * runs the menu's commands on the document's sound and the page's narration. Prepare brings the
 * menu up to date each time it is about to open. Recording, synthesis and file choice each produce
 * a path and hand it to TakeDocumentSound. The label follows the current page by watching the
 * paper's paint events, and clicks on it play the narration or put it on the page as text.
 */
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
#include "document/document_file.h"
#include "editor/main_display.h"
#include "editor/open_document.h"
#include "editor/page_pictures.h"
#include "editor/paper_drawing.h"
#include "foundation/ui/yes_no_popup.h"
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

// The footer owner is the QObject parent and so deletes this object. If it is not a QMainWindow,
// the button and label are made but placed in no status bar. The paper may be null; then the label
// is refreshed only by the commands.
TVoiceMenu::TVoiceMenu(const TMediaHosts& hosts, QWidget* footerOwner, QWidget* paper)
    : QObject(footerOwner), hosts_(hosts), paper_(paper) {
  Img_Voice = new QToolButton(footerOwner);
  Img_Voice->setObjectName(QStringLiteral("Img_Voice"));
  Img_Voice->setText(Q("语音"_gbk));
  Img_Voice->setToolTip(Q("语音"_gbk));
  // The button speaks the page (the speech dialog); its arrow opens the menu.
  Img_Voice->setPopupMode(QToolButton::MenuButtonPopup);
  connect(Img_Voice, &QToolButton::clicked, this, Offered("Img_Voice", [this] { EditPageSpeech(); }));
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
    // The member pointer is copied into the inner lambda, since the parameters of add are gone by
    // the time the action is triggered.
    connect(a, &QAction::triggered, this, Offered(name, [this, run] { (this->*run)(); }));
    return a;
  };
  I_Voice_Play = add("播放语音(&P)"_gbk, "I_Voice_Play", &TVoiceMenu::PlayBackground);
  I_Del_Voice = add("删除语音(&D)"_gbk, "I_Del_Voice", &TVoiceMenu::DeleteVoices);
  I_Voice_Times = add("语音时长(&S)"_gbk, "I_Voice_Times", &TVoiceMenu::TellLength);
  I_Create_Pages = add("生成与语音时长匹配的页面数(&C)"_gbk, "I_Create_Pages", &TVoiceMenu::MatchPages);
  // Kept in a member so that Prepare can hide it together with the four commands above it.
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
  const TP* page = Doc().Current();
  const AnsiString text = page != nullptr ? PageVoiceLabelText(*page) : AnsiString();
  if (text.empty()) {
    Lab_Voice->hide();
    return;
  }
  // This runs on each paint of the paper, so an unchanged text is not set again.
  if (Lab_Voice->text() != Q(text)) Lab_Voice->setText(Q(text));
  Lab_Voice->show();
}

// The commands on the background sound show only while the document has one. The voice list is
// rebuilt from the platform's voices, so a newly installed one can appear without a restart.
void TVoiceMenu::Prepare() {
  const bool sound = !Doc().MainWavFile.empty();
  for (QAction* a : {I_Voice_Play, I_Del_Voice, I_Voice_Times, I_Voice_Spliter, I_Create_Pages})
    a->setVisible(sound);
  Voices->clear();
  const TP* page = Doc().Current();
  // Voices can be chosen only for a page that already has a voice and whose voice_type is not 100.
  // A tick also needs voice_type 2 and the same name, so a page of another type may have every
  // voice enabled and none ticked.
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
    // The name is captured by value because the loop's variable ends before the click.
    connect(a, &QAction::triggered, this, [this, name] { UseVoice(name); });
  }
  // A disabled note keeps the submenu from opening empty.
  if (Voices->isEmpty()) Voices->addAction(Q("没有安装语音库"_gbk))->setEnabled(false);
}

void TVoiceMenu::PlayBackground() {
  if (Doc().MainWavFile.empty()) return;
  const AnsiString v = Mp4VoiceFolder(hosts_.folders);
  platform::ForceDirectories(v);
  // The sound is kept with the document, and Play takes a path, so it is first fetched into the
  // voice folder, which must exist by then.
  const AnsiString sound = PictureStoreFetchFile(Doc().SideStream(), Doc().MainWavFile, v);
  if (!sound.empty()) platform::SoundOutput(platform::kBackgroundChannel).Play(sound, 0, false);
}

void TVoiceMenu::DeleteVoices() {
  DeleteAllSound(Doc());
  ShowPageVoiceLabel();
  hosts_.display.RefreshPageList();
}

void TVoiceMenu::TellLength() {
  YesNoPopupInstance()->ShowNoteAtCursor(SoundLengthNote(BackgroundSoundSeconds(Doc(), hosts_.folders)));
}

void TVoiceMenu::MatchPages() {
  const int seconds = BackgroundSoundSeconds(Doc(), hosts_.folders);
  // When the pages already last long enough there is nothing to repeat, and the dialog is not
  // opened.
  if (PagesLastForSeconds(Doc(), seconds)) {
    Tell("页面数够了"_gbk);
    return;
  }
  Tdlg_input_ti& dialog = InputSecondsDialog();
  dialog.SetUp(Doc().FrameRate, Doc().PageCount, Doc().MainWavFile);
  // Lets the dialog ask for the sound's length again by itself. The callback uses this object, so
  // it must not be called after the menu is gone.
  dialog.SoundSeconds = [this] { return BackgroundSoundSeconds(Doc(), hosts_.folders); };
  dialog.SetSeconds(seconds);
  // The count and seconds are read back after the dialog closes, as the user may have changed
  // them. Any result but 1 stops before pages are repeated, and the page list is refreshed only if
  // some were.
  if (dialog.exec() == 1 && RepeatPagesToSeconds(Doc(), dialog.GetRepeatCount(), dialog.GetSeconds()) > 0)
    hosts_.display.RefreshPageList();
}

void TVoiceMenu::Record() {
  Tdlg_record& recorder = PrepareRecordDialog(hosts_.folders);
  // Both a result of 1 and a path are needed; otherwise the document's present sound stays.
  if (recorder.exec() != 1) return;
  const AnsiString sound = recorder.GetRecordingPath();
  if (!sound.empty()) TakeDocumentSound(hosts_.document, hosts_.display, hosts_.folders, sound);
}

void TVoiceMenu::Synthesise() {
  const AnsiString sound = AskSynthesizedSound(hosts_.folders);
  if (!sound.empty()) TakeDocumentSound(hosts_.document, hosts_.display, hosts_.folders, sound);
}

void TVoiceMenu::ChooseFile() {
  platform::FileDialogRequest request;
  request.filter =
      "语音文件( *.wav;*.mp3;*.m4a )|*.wav;*.mp3;*.m4a|视频文件( *.mp4 )|*.mp4|所有文件( *.* )|*.*"_gbk;
  const AnsiString sound = platform::Ui().AskOpenFileName(request);
  if (!sound.empty()) TakeDocumentSound(hosts_.document, hosts_.display, hosts_.folders, sound);
}

void TVoiceMenu::UseVoice(const AnsiString& voice) {
  TP* page = Doc().Current();
  // When UsePlatformVoice declines, the document is not marked as modified.
  if (page == nullptr || !UsePlatformVoice(*page, voice)) return;
  Doc().DocModified = true;
  ShowPageVoiceLabel();
}

void TVoiceMenu::EditPageSpeech() {
  // The namespace must be written out, because the member of the same name hides the function and
  // takes no argument.
  if (hlxk::EditPageSpeech(Doc()) == 1) ShowPageVoiceLabel();
}

void TVoiceMenu::PlayPageNarration() {
  const TP* page = Doc().Current();
  if (page == nullptr) return;
  const AnsiString clip = PageNarrationClip(Doc(), hosts_.folders, *page);
  // Narration plays on the voice channel, while PlayBackground uses the background channel.
  if (!clip.empty()) platform::SoundOutput(platform::kVoiceChannel).Play(clip, 0, false);
}

void TVoiceMenu::NarrationAsSubtitle() {
  const TP* page = Doc().Current();
  platform::TBitmap* paper = hosts_.display.PaperBitmap();
  // Needs a spoken page with text, and a paper bitmap, whose canvas does the measuring.
  if (page == nullptr || !page->HasVoice || page->voice_txt.empty() || paper == nullptr) return;
  TCanvas& c = *paper->Canvas;
  // Text extents depend on the font, so the size is set before anything is measured.
  c.Font->SetSize(20);
  // Centred by the widest line, two line heights above the bottom.
  TStringList lines;
  lines.SetText(page->voice_txt);
  TSize extent{0, c.TextExtent("A").cy};
  for (int i = 0; i < lines.Count(); ++i) extent.cx = std::max(extent.cx, c.TextExtent(lines[i]).cx);
  const int width = hosts_.pictures.PaperPixelWidth(), height = hosts_.pictures.PaperPixelHeight();
  // On paper 1000 wide and 800 high, with a widest line of 400 and a line height of 30, the text
  // starts at x = 300 and y = 740.
  if (hosts_.drawing.AddTextLines((width - extent.cx) / 2, height - 2 * extent.cy, page->voice_txt) > 0) {
    Doc().DocModified = true;
    hosts_.display.RenderPage();
  }
}

TDocument& TVoiceMenu::Doc() const { return hosts_.document.Document(); }

// Paint events are only observed: returning false lets the paper go on to draw itself. A press on
// the label is used up here, the right button making the subtitle and the other buttons playing.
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
