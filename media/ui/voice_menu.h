// The document's sound on the main window: the voice icon `Img_Voice` (a
// click edits the page's speech line) with its menu `Voice_Menu` and the
// label `Lab_Voice` that shows the current page's narration (a click plays
// it).  The menu plays, measures
// and deletes the background sound, adds pages until they last as long as
// it, takes a new one (recorded, synthesised, or a file), and lets the
// current page's narration be spoken by one of the platform's voices.
// The entries about the background sound show only when the document has
// one.
#pragma once

#include <QObject>

#include "media/ui/media_hosts.h"
#include "platform/gbk.h"

class QAction;
class QLabel;
class QMenu;
class QToolButton;
class QWidget;

namespace hlxk {

class TDocument;

class TVoiceMenu : public QObject {
 public:
  // Puts the icon and the label in the window's footer; `paper` repaints
  // whenever the shown page changes, and the label follows it.
  TVoiceMenu(const TMediaHosts& hosts, QWidget* footerOwner, QWidget* paper);

  // ShowPageVoiceLabel.
  void ShowPageVoiceLabel();
  // Voice_MenuPopup: the background-sound entries shown or hidden, the
  // platform voices listed.
  void Prepare();

  // The menu's commands.
  void PlayBackground();      // "播放语音(&P)"
  void DeleteVoices();        // "删除语音(&D)"
  void TellLength();          // "语音时长(&S)"
  void MatchPages();          // "生成与语音时长匹配的页面数(&C)"
  void Record();              // "录音(&R)"
  void Synthesise();          // "文字合成语音(&T)"
  void ChooseFile();          // "语音文件(&F)"
  void UseVoice(const AnsiString& voice);  // an entry of "朗读声音(&V)"
  // Img_VoiceClick: the current page's speech line in the speech dialog.
  void EditPageSpeech();
  // Lab_Voice's click: the page's narration plays; the right button puts
  // its text on the page as subtitle lines (20 points, centred near the
  // bottom).
  void PlayPageNarration();
  void NarrationAsSubtitle();

  QToolButton* Img_Voice = nullptr;
  QLabel* Lab_Voice = nullptr;
  QMenu* Voice_Menu = nullptr;
  QMenu* Voices = nullptr;
  QAction *I_Voice_Play = nullptr, *I_Del_Voice = nullptr, *I_Voice_Times = nullptr,
          *I_Create_Pages = nullptr, *I_Voice_Spliter = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TDocument& Doc() const;

  TMediaHosts hosts_;
  QWidget* paper_;
};

}  // namespace hlxk
