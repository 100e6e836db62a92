// A scripted window for the video project moves (blockeditor/
// video_projects.h): the remembered destination, the answers to the
// keep-destination question (in turn; none left: stop), the overwrite
// answer, the folder chosen; every question asked is noted.
#pragma once

#include <vector>

#include "blockeditor/video_projects.h"

namespace hlxk::fakes {

class FakeVideoProjectsOwner : public TVideoProjectsOwner {
 public:
  int AskKeepDestination(const AnsiString& text) override {
    asked.push_back(text);
    const int a = keep.empty() ? 3 : keep.front();
    if (!keep.empty()) keep.erase(keep.begin());
    return a;
  }
  TMoveClashAnswer AskOverwrite(const AnsiString& text) override {
    asked.push_back(text);
    return overwrite;
  }
  AnsiString ChooseMoveFolder(const AnsiString&) override { return chosen; }
  AnsiString MoveDestination() override { return destination; }
  void RememberMoveDestination(const AnsiString& folder) override { destination = folder; }

  AnsiString destination, chosen;
  std::vector<int> keep;
  TMoveClashAnswer overwrite;
  std::vector<AnsiString> asked;
};

}  // namespace hlxk::fakes
