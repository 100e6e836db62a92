// The page speech dialogs: Tdlg_speak ("语音") edits one page's speech line
// (who speaks: an offline voice, a platform voice or a prepared sound file;
// the text or file; the speed) and plays it; Tdlg_speak_list ("全部语音")
// lists the speech lines of every page, plays one and edits one on a double
// click.  Both are borderless, moved by their title, made on first use and
// kept (the speaker list is filled once, when the dialog is made).
// EditPageSpeech is the voice icon's click on the main window.
#pragma once

#include <QDialog>

#include "media/speech_lines.h"
#include "platform/gbk.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace hlxk {

class TDocument;
class TP;

// The dialog's results besides OK (1) and Cancel (2).
inline constexpr int kSpeakAllLines = 6;

class Tdlg_speak : public QDialog {
  Q_OBJECT

 public:
  // The speaker list is filled from the platform's voices as they are now.
  explicit Tdlg_speak(QWidget* parent = nullptr);
  // The speaker list made again from these platform voices (full names).
  void FillSpeakers(const TStringList& platformVoices);

  // Preset from a speech line; an empty text changes nothing.
  void Prepare(const AnsiString& voiceId, const AnsiString& displayName, int type,
               const AnsiString& speed, const AnsiString& text);
  void PrepareFromPage(const TP& page);
  // The values read back.
  AnsiString VoiceId() const { return Speaker().voiceId; }
  AnsiString VoiceDisplayName() const { return Speaker().displayName; }
  int VoiceType() const { return Speaker().type; }
  AnsiString Speed() const;
  AnsiString Text() const;
  // The line stored into a page (TP::SetVoice).
  void StoreInto(TP& page) const;
  void ShowAllButton(bool shown);
  // "听声音" (and Enter in the text): the line spoken, or its file played.
  void Listen();

  QLabel *PnT = nullptr, *LabTxt = nullptr;
  QComboBox *EdVoice = nullptr, *EdSpeed = nullptr;
  QLineEdit* EdTxt = nullptr;
  QPushButton *BnOk = nullptr, *BnCancel = nullptr, *BnAll = nullptr, *BnListen = nullptr;
  QToolButton* SB_File = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override { done(2); }

 private:
  TSpeaker Speaker() const;
  // The text box's label, the "?" button and the speed follow the speaker.
  void SpeakerChanged();
  TStringList rows_;
};

class Tdlg_speak_list : public QDialog {
  Q_OBJECT

 public:
  explicit Tdlg_speak_list(QWidget* parent = nullptr);
  // The rows of the document's speech lines (PageVoiceLines).
  void Fill(TDocument& doc);
  // "播放": the selected row's page speaks its line.
  void PlaySelected();
  // A double click: the row's page in the speech dialog ("全部语音" hidden);
  // on OK the page takes the edited line.
  void EditRow(int row);

  QLabel* PnT = nullptr;
  QListWidget* ListBox1 = nullptr;
  QPushButton* BnPlay = nullptr;

 protected:
  void reject() override { done(2); }

 private:
  TP* PageOfRow(int row) const;
  TDocument* doc_ = nullptr;
};

// The dialogs of the program.
Tdlg_speak& SpeakDialog();
Tdlg_speak_list& SpeakListDialog();

// Img_VoiceClick: the current page's speech line in the speech dialog; on
// OK the page takes it (the document is marked changed); "全部语音" opens the
// list of every page's line.  The result of the speech dialog (0 without a
// current page).
int EditPageSpeech(TDocument& doc);

}  // namespace hlxk
