// The tutorial player as the lesson window, the exchange dialog and the
// cover see it (TTutorialPlayerApi), recording what they ask, and the main
// window's side of a lesson (TLessonHost).
#pragma once

#include <vector>

#include "editor/lesson_host.h"
#include "platform/file_io.h"
#include "tutorials/tutorial_player_api.h"

namespace hlxk::fakes {

class FakeLessonPlayer : public TTutorialPlayerApi {
 public:
  bool OpenTutorial(const AnsiString& path) override {
    opened.push_back(path);
    std::string bytes;
    platform::ReadWholeFile(path, bytes);
    openedBytes.push_back(bytes);
    return needsNewer;
  }
  const TStringList& TeachSteps() const override { return steps; }
  void SetTeachSteps(const TStringList& s, int next) override {
    steps = s;
    step = next;
  }
  int TeachStep() const override { return step; }
  void SetTeachStep(int index) override { step = index; }
  bool ExecuteTeachStep() override { return true; }
  bool TutorVoiceOff() const override { return voiceOff; }
  void SetTutorVoiceOff(bool off) override { voiceOff = off; }
  void SetShowAddressAtEnd(bool) override {}
  void ShowTutorWindow(bool) override {}
  void RequestNextStep(bool) override {}
  void BeginLessonMode() override { ++lessonModes; }
  bool SpeakTutorText(const AnsiString& text, int number) override {
    spoken.push_back(text);
    numbers.push_back(number);
    return true;
  }
  void SetTutorIntroduced() override { introduced = true; }

  bool needsNewer = false;
  std::vector<AnsiString> opened;
  std::vector<std::string> openedBytes;
  std::vector<AnsiString> spoken;
  std::vector<int> numbers;
  int lessonModes = 0;
  bool introduced = false;
  TStringList steps;
  int step = 0;
  bool voiceOff = false;
};

class FakeLessonHost : public TLessonHost {
 public:
  void StopForLesson() override { ++stops; }
  void UpdateForTutorial(const AnsiString& tutorial) override { updates.push_back(tutorial); }
  int stops = 0;
  std::vector<AnsiString> updates;
};

}  // namespace hlxk::fakes
