// Block programs run on a runtime of their own.  GraphOnRuntimeTest: the
// runtime fixture's page and TXK with an interpreter that reads its
// statement lines, written in UTF-8, from the fixture's program.
// GraphOnPaperTest: a private 800 x 600 page and TXK under a temporary data
// folder, with a fake clock that every pump of the event loop moves on.
#pragma once

#include <initializer_list>
#include <string_view>

#include "blocklang/graph_test_support.h"
#include "runtime/runtime_fixture.h"
#include "support/scoped_home.h"

namespace hlxk::testing_graph {

class GraphOnRuntimeTest : public fakes::RuntimeFixture {
 protected:
  GraphOnRuntimeTest() {
    graph.Program = &program;
    graph.Runtime = xk_.get();
  }
  void Run(std::initializer_list<const char*> lines, std::string_view eventArgs = {}) {
    FillProgram(program, lines);
    graph.ResetRegisters();
    graph.RunGraphStatements(0, eventArgs);
  }
  TStringList program;
  TPro_Graph graph;
};

class GraphOnPaperTest : public fakes::SwitchesReset {
 protected:
  explicit GraphOnPaperTest(int pumpMilliseconds)
      : useUi_(ui_), page_(true), xk_(run_, &page_, 800, 600, &clock_, &random_) {
    ui_.onPump = [this, pumpMilliseconds] { clock_.Advance(pumpMilliseconds); };
    graph_.Program = &program_;
    graph_.Runtime = &xk_;
  }
  // The program as it stands, from its first line.
  void RunProgram() {
    graph_.ResetRegisters();
    graph_.RunGraphStatements(0, {});
  }

  testing_support::ScopedHome home_;
  fakes::FakeClock clock_;
  fakes::ScriptedRandom random_;
  fakes::FakeUiServices ui_;
  fakes::ScopedUi useUi_;
  TRunContext run_;  // the run the runtime runs
  TP page_;
  TXK xk_;
  TStringList program_;
  TPro_Graph graph_;
};

}  // namespace hlxk::testing_graph
