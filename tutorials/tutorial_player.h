// The tutorial player: it opens a tutorial (".tch", ".tzp" or ".tzf"),
// keeps its step lines and the index of the next step, executes one step at
// a time — the bracket command of its text, its text or pictures in the two
// side windows, its sentence spoken in the tutor's voice, the program it
// runs — and ends the lesson after the last step.  The tutor window and the
// control dispatcher (teach_control.h) drive it; the tutorial editor tries
// single steps with it.
//
// The windows it shows things in and the voice it speaks with are reached
// through the two interfaces below (the program installs its windows; tests
// give fakes); the main window through TTutorialPlayerHost, its display,
// document and folders.  Everything runs on the user-interface thread.
#pragma once

#include <QTimer>

#include "platform/gbk.h"
#include "platform/string_list.h"
#include "tutorials/tutorial_file.h"
#include "tutorials/tutorial_player_api.h"

namespace hlxk {

class TMainDisplay;
class TOpenDocument;
class TTutorialPlayerHost;
class TWorkFolders;

// The first step of the chain that holds step `index`: while the step
// before it has a "Chain" field (ASCII case ignored) after its first field,
// the index goes back.  An index outside the list comes back unchanged.
int ChainStart(int index, const TStringList& steps);
// The start of the n-th chain before the one that holds `index`; never
// below -1 (before the first step).
int StepBackN(int index, int n, const TStringList& steps);
// The value of a step's field (the first field with that key, ASCII case
// ignored, wins); empty when there is none.
AnsiString StepField(std::string_view step, std::string_view key);
// A step the player passes over: "del=1", or "Vsplit=1" while no tutorial
// video is recorded.
bool IsSkippedStep(std::string_view step, bool recording);

// The cached sentence file of a sentence number in the speak folder: -1
// "teachpre.wav", -2 "teachchg.wav", other negative n "com_<-n>.wav",
// n >= 0 "teach_<n>.wav".
AnsiString TutorSentenceFile(std::string_view speakFolder, int number);
// Deletes the wav files of the speak folder whose name before its first
// "_" is "teach" (the cached step sentences).
void DeleteTeachStepWavs(std::string_view speakFolder);

// The windows a step shows things in.
class TTutorialPlayerWindows {
 public:
  virtual ~TTutorialPlayerWindows() = default;
  // The tutor window (made at its first use); with playFirst the step at
  // TeachStep plays 100 ms later.  Its talking animation; its small form.
  virtual void ShowTutorWindow(bool playFirst) = 0;
  virtual void StartTalking() = 0;
  virtual void MakeTutorSmall() = 0;
  // The tutor's "next" click (RequestNextStep of the tutor window).
  virtual void RequestNextStep(bool voiceOff) = 0;
  // --- automatic teaching: whether the tutor window was made, and its
  // continuous mode switched (false without a tutor window).
  virtual bool TutorWindowExists() const = 0;
  virtual bool SetTutorContinuous(bool on) = 0;
  // --- end of automatic teaching
  // The step text window: shown with a text (scrolled to its end), closed
  // (emptied, its colour back to black; true when it showed), its text,
  // whether it exists, its font size, lines first … last (1-based) red and
  // the rest black (first 0: all black), scrolled to line `show`.
  virtual void ShowStepText(const AnsiString& text) = 0;
  virtual bool CloseTextWindow() = 0;
  virtual AnsiString StepWindowText() const = 0;
  virtual bool TextWindowExists() const = 0;
  virtual void SetStepTextFontSize(int size) = 0;
  virtual void ColourStepTextLines(int first, int last, int show) = 0;
  // The step picture window: element blocks drawn as its page; an example
  // document's text that its button "打 开 示 例" opens; closed (true when
  // it showed).
  virtual void ShowStepImageText(const AnsiString& text) = 0;
  virtual void SetStepExample(const AnsiString& text) = 0;
  virtual bool CloseImageWindow() = 0;
  // The reference picture window: closed when it shows; the current page
  // shown in it and slid to the screen's right edge (false when the
  // document is empty); its demonstration page cleared; a document file
  // loaded as its page (made and shown on first use).
  virtual void CloseReferenceWindow() = 0;
  virtual bool ShowPageAsReference(bool smallWindowTeaching) = 0;
  virtual void ClearDemoPage() = 0;
  virtual void LoadDemoPage(const AnsiString& file) = 0;
  // Any dialog of the program by its caption.
  virtual bool CloseWindowByCaption(const AnsiString& caption) = 0;
  virtual bool IsWindowShowing(const AnsiString& caption) = 0;
  // Small-window teaching switched on (the reference picture window
  // captioned "教学", made, shown and slid to the screen's right edge when
  // it did not exist) or off.
  virtual void ShowSmallWindowTeaching(bool on) = 0;
  // The start dialog closed when it shows.
  virtual void CloseStartDialog() = 0;
  // The cover screen with the tutorial editor's cover text, picture and
  // settings (when it is open); with `required` and no cover text nothing
  // shows (false).
  virtual bool ShowCover(bool required) = 0;
};

// Makes a sentence's sound file and plays one.
class TTutorVoice {
 public:
  virtual ~TTutorVoice() = default;
  // The text spoken into `file` with the platform's voice `voice`
  // (platformVoice) or the offline speech engine; true when the file
  // exists afterwards.
  virtual bool MakeSentence(const AnsiString& text, const AnsiString& file, bool platformVoice,
                            const AnsiString& voice) = 0;
  // The file played on the voice channel (after a sound still playing);
  // false when it cannot be played.
  virtual bool PlaySentence(const AnsiString& file) = 0;
};

// The voice of the program: espeak-ng for the platform's voices, the
// offline speech helper otherwise (espeak-ng when the helper makes no
// file), played by the voice channel.
TTutorVoice& EngineTutorVoice();

// The program actions a step's "arrow" field can name instead of a target.
enum class TStepAction { kNone, kRunProgram, kCopyProgram, kInsertCode, kCheckProgram };

class TTutorialPlayer : public TTutorialPlayerApi {
 public:
  TTutorialPlayer(TTutorialPlayerHost& host, TMainDisplay& display, TOpenDocument& document,
                  const TWorkFolders& folders, TTutorialPlayerWindows& windows, TTutorVoice& voice);
  ~TTutorialPlayer() override;
  TTutorialPlayer(const TTutorialPlayer&) = delete;
  TTutorialPlayer& operator=(const TTutorialPlayer&) = delete;

  // --- TTutorialPlayerApi
  bool OpenTutorial(const AnsiString& path) override;
  const TStringList& TeachSteps() const override { return steps_; }
  void SetTeachSteps(const TStringList& steps, int next) override;
  int TeachStep() const override { return step_; }
  void SetTeachStep(int index) override { step_ = index; }
  bool ExecuteTeachStep() override;
  bool TutorVoiceOff() const override { return voiceOff_; }
  void SetTutorVoiceOff(bool off) override { voiceOff_ = off; }
  void SetShowAddressAtEnd(bool show) override { showAddressAtEnd_ = show; }
  void ShowTutorWindow(bool playFirst) override { windows_.ShowTutorWindow(playFirst); }
  void RequestNextStep(bool voiceOff) override { windows_.RequestNextStep(voiceOff); }
  // --- automatic teaching
  void SetAutoTutorials(TAutoTutorials* list) override { autoTutorials_ = list; }
  bool TutorWindowExists() const override { return windows_.TutorWindowExists(); }
  bool SetTutorContinuous(bool on) override { return windows_.SetTutorContinuous(on); }
  // --- end of automatic teaching

  // Why the last OpenTutorial failed (empty when it opened).
  const AnsiString& OpenProblem() const { return openProblem_; }
  // The cached step sounds deleted and the tutor window shown; with
  // playFirst the first step plays 100 ms later.
  void OpenTutorWindow(bool playFirst);
  // Back over n sentences (1, 3 or 5) and that step executed; the index is
  // not advanced afterwards.
  void StepBackAndExecute(int n);
  // The recommended voice offered to the tutor: an installed platform voice
  // becomes the tutor's (settings written, the prompt sound made again in
  // it); false when it is not installed.
  bool AdoptRecommendedVoice(const AnsiString& voice, bool installed);
  // After a requested step: past the last step in continuous mode the
  // automatic teaching list opens its next tutorial when it has one; else
  // without a tutorial editor the side windows close and the placard is drawn (ShowAddressAtEnd) or
  // the lesson list opens.
  void FinishIfEnded();
  // The end placard drawn on the paper.
  void ShowDownloadPlacard();
  // A sentence in the tutor's voice (number as TutorSentenceFile takes
  // it); true when a sound was produced.
  bool SpeakTutorText(const AnsiString& text, int number) override;
  // A lesson is about to be chosen: lesson mode on, the reminder of a
  // statement not yet dragged cleared.
  void BeginLessonMode() override;
  void SetTutorIntroduced() override { tutorShortGreeting = true; }
  // The greeting, once per run.
  void Greet();
  // The materials of a "[load_sc=…]" text from the tutorial's folder.
  void LoadTutorialMaterials(std::string_view files);
  // The current step's materials loaded while its target is resolved: true
  // when its text is a "[load_sc=…]" command (StepMaterialLoaded set).
  bool LoadStepMaterial();

  // --- State the dispatcher and the tutor window share.
  int readyState = 2;           // 0 preparing, 1 done, 2 just opened
  bool nextPending = false;     // the step just executed chains into the next
  bool stepMaterialLoaded = false;
  bool blockNotDragged = false;
  int notDraggedWarnings = 0;
  bool continuous = false;  // the tutor window's "连续(&S)"
  bool smallWindowTeaching = false;
  bool tutorGreeted = false;
  bool tutorShortGreeting = false;
  bool teachDirectRun = false;
  int pendingLayer = -1;
  // --- tutorial video recording: while a video is recorded
  // (TutorialRecording) a sentence is made but not played, and its file is
  // kept for the step's clip; a silent video makes none.
  bool videoSilent = false;
  AnsiString videoStepSound;
  // --- end of tutorial video recording
  // The web address the placard names.
  AnsiString placardAddress = "hlxk.example.org";

  bool ShowAddressAtEnd() const { return showAddressAtEnd_; }
  const TTutorialSettings& Settings() const { return settings_; }
  // The speak folder of the program folder.
  AnsiString SpeakFolder() const;
  TTutorialPlayerHost& Host() { return host_; }
  TTutorialPlayerWindows& Windows() { return windows_; }

 private:
  // The step file of a ".tzf" package, and the folder it was unpacked
  // into; empty (with openProblem_) when it cannot be used.
  AnsiString UnpackFolderPackage(const AnsiString& path, AnsiString& unpackedFolder);
  void RunCommand(const AnsiString& name, const AnsiString& value, const AnsiString& target,
                  bool& keepVoice, bool& goesOnByItself);
  // The block editor's commands ("g_…").
  void RunProgramCommand(const AnsiString& name, const AnsiString& value, bool& goesOnByItself);
  // "g_mousedown…=<kind>,<x>,<y>": the tutor's click on the paper for the
  // block editor's current statement.
  void FeedTutorPoint(std::string_view name, const AnsiString& value);
  void RunProgramLater(int mode);

  TTutorialPlayerHost& host_;
  TMainDisplay& display_;
  TOpenDocument& document_;
  const TWorkFolders& folders_;
  TTutorialPlayerWindows& windows_;
  TTutorVoice& voice_;
  TStringList steps_;
  TTutorialSettings settings_;
  int step_ = 0;
  bool voiceOff_ = false;
  bool showAddressAtEnd_ = true;
  AnsiString openProblem_;
  AnsiString runText_;
  TAutoTutorials* autoTutorials_ = nullptr;  // automatic teaching
  QTimer runTimer_;  // Timer_Teach_run
  int runMode_ = 0;
};

}  // namespace hlxk
