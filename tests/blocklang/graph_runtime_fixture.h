// Block programs run on a runtime of their own: the runtime fixture's page
// and TXK with an interpreter that reads its statement lines, written in
// UTF-8, from the fixture's program.
#pragma once

#include <initializer_list>
#include <string_view>

#include "blocklang/graph_test_support.h"
#include "runtime/runtime_fixture.h"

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

}  // namespace hlxk::testing_graph
