// A tutorial player that keeps what the tutorial editor hands it: the
// mirrored steps with the next step, the steps executed and the switches.
#pragma once

#include <vector>

#include "tutorials/tutorial_player_api.h"

namespace hlxk::fakes {

class FakeTutorialPlayer : public TTutorialPlayerApi {
 public:
  bool OpenTutorial(const AnsiString&) override { return false; }
  const TStringList& TeachSteps() const override { return steps; }
  void SetTeachSteps(const TStringList& s, int next) override {
    steps = s;
    step = next;
    ++mirrors;
  }
  int TeachStep() const override { return step; }
  void SetTeachStep(int index) override { step = index; }
  bool ExecuteTeachStep() override {
    executed.push_back({step, voiceOff});
    return true;
  }
  bool TutorVoiceOff() const override { return voiceOff; }
  void SetTutorVoiceOff(bool off) override { voiceOff = off; }
  void SetShowAddressAtEnd(bool show) override { addressAtEnd = show; }
  void ShowTutorWindow(bool playFirst) override { tutorShown.push_back(playFirst); }
  void RequestNextStep(bool silent) override { requests.push_back(silent); }

  TStringList steps;
  int step = -1;
  int mirrors = 0;
  struct Executed {
    int step;
    bool voiceOff;
    bool operator==(const Executed&) const = default;
  };
  std::vector<Executed> executed;
  bool voiceOff = false;
  bool addressAtEnd = false;
  std::vector<bool> tutorShown;
  std::vector<bool> requests;
};

}  // namespace hlxk::fakes
