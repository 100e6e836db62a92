// A debugger stand-in for the text languages' tests: it records the
// statements loaded, the memo and next index of every step, and gives the
// queued answers (then 2, "下一步").
#pragma once

#include <deque>
#include <vector>

#include "platform/gbk.h"
#include "textlang/c_interpreter.h"

namespace hlxk::testing_support {

class RecordingStepper : public CDebugStepper {
 public:
  std::vector<AnsiString> memos;  // UTF-8
  std::vector<int> indexes;
  std::deque<int> answers;
  int loaded = 0;
  void LoadStatements(const TStringList& lines) override { loaded = lines.Count(); }
  int ShowState(int next, int, const AnsiString& memo) override {
    memos.push_back(platform::GbkToUtf8(memo));
    indexes.push_back(next);
    if (answers.empty()) return 2;
    const int a = answers.front();
    answers.pop_front();
    return a;
  }
};

}  // namespace hlxk::testing_support
