// What the tutorial editor, the lesson list, the exchange dialog and the
// cover reach of the tutorial player: opening a tutorial, the step list being
// played with the index of the next step, executing one step, and the
// switches the editor sets.  The player is the one implementation; the
// windows that need it take it by reference from the tutorial services that
// make them.
#pragma once

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

// The tutorial editor's automatic teaching list: at the end of a tutorial
// taught continuously the player asks it for the next one.
class TAutoTutorials {
 public:
  virtual ~TAutoTutorials() = default;
  // The next tutorial of the list opened and mirrored into the player, its
  // first step next; false when there is nothing to teach.
  virtual bool OpenNextAutoTutorial() = 0;
};

class TTutorialPlayerApi {
 public:
  virtual ~TTutorialPlayerApi() = default;

  // Opens a .tch, .tzp or .tzf file, shows the tutor window and plays the
  // first step.  True when the tutorial needs a newer program.
  virtual bool OpenTutorial(const AnsiString& path) = 0;

  // The step lines being played (header lines removed) and the index of the
  // next step to execute.  Replacing the steps deletes the cached step sounds.
  virtual const TStringList& TeachSteps() const = 0;
  virtual void SetTeachSteps(const TStringList& steps, int next) = 0;
  virtual int TeachStep() const = 0;
  virtual void SetTeachStep(int index) = 0;

  // Executes the step at TeachStep without advancing the index.
  virtual bool ExecuteTeachStep() = 0;

  // The tutor is silent: steps show their texts but neither speak nor start
  // programs.
  virtual bool TutorVoiceOff() const = 0;
  virtual void SetTutorVoiceOff(bool off) = 0;
  // After the last step the download placard is drawn (else the lesson list
  // opens).
  virtual void SetShowAddressAtEnd(bool show) = 0;

  // Shows the tutor window (made at its first use); with playFirst the step
  // at TeachStep plays shortly after.
  virtual void ShowTutorWindow(bool playFirst) = 0;
  // The tutor's "next" click, as the tutor window sends it; with voiceOff
  // the tutor stays silent for that one request.
  virtual void RequestNextStep(bool voiceOff) = 0;

  // --- automatic teaching: the list asked at the end of a tutorial in
  // continuous mode (nullptr: none), whether the tutor window was made, and
  // its continuous mode ("连续(&S)") switched; false without a tutor window.
  virtual void SetAutoTutorials(TAutoTutorials* list) = 0;
  virtual bool TutorWindowExists() const = 0;
  virtual bool SetTutorContinuous(bool on) = 0;
  // --- end of automatic teaching

  // --- lessons: what the lesson window needs of the player.
  // A lesson is about to be chosen: lesson mode on, the reminder for a block
  // not yet dragged and its counter cleared, the start animation's flag
  // cleared, and the tutor's voice chosen (online speech when the platform
  // voice "VW Lily" is missing; "VW Liang" for an empty voice name when it
  // is installed).
  virtual void BeginLessonMode() = 0;
  // Speaks the sentence in the tutor's voice, its sound cached under the
  // number (-102 the lesson greeting); true when a sound was produced.
  virtual bool SpeakTutorText(const AnsiString& text, int number) = 0;
  // The tutor has introduced itself: later first steps use the shorter
  // opening sentence.
  virtual void SetTutorIntroduced() = 0;
  // --- end of lessons
};

}  // namespace hlxk
