// The tutorial player as the lesson window, the exchange dialog, the cover
// and the tutorial editor see it (TTutorialPlayerApi), recording what they
// ask (the mirrored steps with the next step, the steps executed, the
// switches, the sentences spoken), and the main window's side of a lesson
// (TLessonHost).
#pragma once

#include <vector>

#include "editor/lesson_host.h"
#include "platform/file_io.h"
#include "tutorials/tutorial_player_api.h"

namespace hlxk::fakes {

// Setters store their value and getters hand it back, so code under test sees its own changes,
// while the vectors and counters keep the history for a test to compare. No step is really run and
// no tutorial parsed.
class FakeLessonPlayer : public TTutorialPlayerApi {
 public:
  bool OpenTutorial(const AnsiString& path) override {
    opened.push_back(path);
    // Read at the time of the call, so the content survives a later rewrite or removal of the
    // file. The read's result is ignored and an entry is added regardless, which keeps
    // openedBytes[i] paired with opened[i].
    std::string bytes;
    platform::ReadWholeFile(path, bytes);
    openedBytes.push_back(bytes);
    return needsNewer;
  }
  const TStringList& TeachSteps() const override { return steps; }
  void SetTeachSteps(const TStringList& s, int next) override {
    steps = s;
    step = next;
    // Counts whole-list updates only; SetTeachStep moves the step without touching it.
    ++mirrors;
  }
  int TeachStep() const override { return step; }
  void SetTeachStep(int index) override { step = index; }
  bool ExecuteTeachStep() override {
    // Captures the voice switch along with the step, since a caller may restore it afterwards:
    // step 2 run with the voice off leaves {2, true}. The step itself does not advance.
    executed.push_back({step, voiceOff});
    return true;
  }
  bool TutorVoiceOff() const override { return voiceOff; }
  void SetTutorVoiceOff(bool off) override { voiceOff = off; }
  void SetShowAddressAtEnd(bool show) override { addressAtEnd = show; }
  void ShowTutorWindow(bool playFirst) override { tutorShown.push_back(playFirst); }
  void RequestNextStep(bool silent) override { requests.push_back(silent); }
  void BeginLessonMode() override { ++lessonModes; }
  bool SpeakTutorText(const AnsiString& text, int number) override {
    spoken.push_back(text);
    numbers.push_back(number);
    return true;
  }
  void SetTutorIntroduced() override { introduced = true; }
  void SetAutoTutorials(TAutoTutorials* list) override { autoTutorials = list; }
  // True from the first ShowTutorWindow call on, even one with playFirst false.
  bool TutorWindowExists() const override { return !tutorShown.empty(); }
  bool SetTutorContinuous(bool on) override {
    // Recorded even when the answer is false for want of a window.
    continuous.push_back(on);
    return TutorWindowExists();
  }

  bool needsNewer = false;
  TAutoTutorials* autoTutorials = nullptr;
  std::vector<bool> continuous;
  std::vector<AnsiString> opened;
  std::vector<std::string> openedBytes;
  std::vector<AnsiString> spoken;
  std::vector<int> numbers;
  int lessonModes = 0;
  bool introduced = false;
  TStringList steps;
  int step = -1;
  int mirrors = 0;
  struct Executed {
    int step;
    bool voiceOff;
    // Lets a test compare the whole executed vector with an expected list.
    bool operator==(const Executed&) const = default;
  };
  std::vector<Executed> executed;
  bool voiceOff = false;
  bool addressAtEnd = false;
  std::vector<bool> tutorShown;
  std::vector<bool> requests;
};

class FakeLessonHost : public TLessonHost {
 public:
  void StopForLesson() override { ++stops; }
  void UpdateForTutorial(const AnsiString& tutorial) override { updates.push_back(tutorial); }
  int stops = 0;
  std::vector<AnsiString> updates;
};

}  // namespace hlxk::fakes
