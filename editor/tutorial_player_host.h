// What the tutorial player reaches of the main window beyond its display,
// its document and its folders: the paper's size, the program language,
// the materials a step loads onto the paper, a fresh document, the keyboard
// focus timers, the window's focus and the tutor's voice settings.
#pragma once

#include "platform/gbk.h"
#include "platform/points.h"

namespace hlxk {

class TTutorialPlayerHost {
 public:
  virtual ~TTutorialPlayerHost() = default;
  // The paper's present size and a new one (the paper resized, the page
  // drawn again).
  virtual TPoint TutorialPaperSize() const = 0;
  virtual void SetTutorialPaperSize(int width, int height) = 0;
  // The program language ("g", "c", "p" …); with store the settings are
  // written as well.
  virtual AnsiString TutorialLanguage() const = 0;
  virtual void SetTutorialLanguage(const AnsiString& letter, bool store) = 0;
  // A new empty document in place of the open one, without the save
  // question (a tutorial's demonstration owns the paper); the document is
  // marked unchanged.
  virtual void StartTutorialDocument() = 0;
  // A file a step names, onto the paper: a ".sc" material is added to the
  // current layer, a ".hl" document opened; the paper shows it.  False when
  // it could not be read.
  virtual bool LoadTutorialMaterial(const AnsiString& path) = 0;
  // The main window takes the keyboard focus; Timer_waitkey (a key is
  // waited for) and Timer_Focus (the focus back to the paper) started.
  virtual void TakeTutorialFocus() = 0;
  virtual void StartKeyWait() = 0;
  virtual void StartPaperFocus() = 0;
  virtual void StopPaperFocus() = 0;
  // The end placard is on the paper: the next press on the paper draws the
  // page again and opens the lesson window.
  virtual void OpenLessonsAtNextPaperPress() = 0;
  // A tutorial opened after it: the placard is no longer there, and a press
  // on the paper is the new tutorial's again.
  virtual void KeepPaperPressForTutorial() = 0;
  // The tutor's voice as the settings keep it (teach_voice,
  // teach_voicename, bl_teach_voice_sys); setting it writes the settings.
  virtual AnsiString TutorVoice() const = 0;
  virtual AnsiString TutorVoiceName() const = 0;
  virtual bool TutorPlatformVoice() const = 0;
  virtual void SetTutorVoice(const AnsiString& voice, const AnsiString& name, bool platformVoice) = 0;
  // The floating notice "推荐语音:<voice>" as a link: a click on it offers
  // the voice to the tutor (TTutorialServices::AdoptRecommendedVoice).
  virtual void ShowRecommendedVoice(const AnsiString& voice) = 0;
  // --- tutorial cover: the start cover picture (start_bk_jpg), and the
  // start cover's background command "背景(&B)" run, giving the picture it
  // keeps (empty when cancelled).
  virtual AnsiString StartCoverPicture() const = 0;
  virtual AnsiString ChooseStartCoverPicture() = 0;
  // --- end of tutorial cover
  // --- tutorial editor's page and full screen: "页面设置" (the paper-size
  // dialog, then the paper placed); "主窗口全屏" (the menu bar, the tool
  // bars, the page and layer lists and the hint panel hidden, the side
  // notice shown at the paper's left) and its state; the side notice's text
  // and font size (0 keeps the size), shown while the window is full screen.
  virtual void OpenPaperSetup() = 0;
  virtual bool TutorialFullScreen() const = 0;
  virtual void SetTutorialFullScreen(bool on) = 0;
  virtual void SetTutorialSideNotice(const AnsiString& text, int fontSize) = 0;
  // --- end of tutorial editor's page and full screen
};

}  // namespace hlxk
