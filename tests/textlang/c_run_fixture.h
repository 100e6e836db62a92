// A C-like interpreter with its own statement list, message lines and a
// runtime that records every runtime call, for the tests of the language.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/clock.h"
#include "platform/gbk.h"
#include "support/fake_ui_services.h"
#include "support/program_switches_reset.h"
#include "textlang/c_interpreter.h"

namespace hlxk::testing_support {

// Records the calls; answers from a table (name -> value and error).
class RecordingRuntime : public ScriptRuntime {
 public:
  struct CallRecord {
    AnsiString name, args;
  };
  std::vector<CallRecord> calls;
  std::vector<std::pair<AnsiString, ScriptResult>> answers;
  int frames = 0;
  int waitedMs = 0;
  AnsiString releasedFunction;

  ScriptResult Call(const AnsiString& name, const AnsiString& args) override {
    calls.push_back({name, args});
    for (const auto& [n, r] : answers)
      if (n == name) return r;
    return {};
  }
  void RenderFrame() override { ++frames; }
  void WaitMs(int ms) override { waitedMs += ms; }
  AnsiString ReleaseButtonAt(int, int) override { return releasedFunction; }
};

class CRun {
 public:
  CRun() {
    c.Lines = &lines;
    c.Messages = &messages;
    c.Runtime = &runtime;
    platform::SetRandom(&random);
  }
  ~CRun() { platform::SetRandom(nullptr); }

  // Runs the UTF-8 program text.
  bool Run(std::string_view utf8) { return c.RunMain(platform::Utf8ToGbk(utf8)); }

  // The value of a global (its text after the entry's second "=").
  AnsiString Global(std::string_view name) const {
    for (const AnsiString& e : c.Globals)
      if (e.size() > name.size() && e[name.size()] == '=' && e.compare(0, name.size(), name) == 0)
        return e.substr(e.find('=', name.size() + 1) + 1);
    return "<none>";
  }
  AnsiString Messages() const { return Joined(messages); }
  AnsiString Printed() const { return Joined(runtime.PrintLines); }
  // The lines in UTF-8, each ended by "\n".
  static AnsiString Joined(const TStringList& list) {
    AnsiString out;
    for (const AnsiString& l : list) out += platform::GbkToUtf8(l) + "\n";
    return out;
  }

  fakes::ScopedSwitchesReset switches;
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  platform::LcgRandom random{7};
  RecordingRuntime runtime;
  TStringList lines, messages;
  TPro_c c;
};

}  // namespace hlxk::testing_support
