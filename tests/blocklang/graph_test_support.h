// Running small block programs in tests: lines written in UTF-8 are
// converted to GBK model text and run by a TPro_Graph of their own.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "blocklang/graph_interpreter.h"
#include "platform/gbk.h"
#include "platform/string_list.h"
#include "support/fake_ui_services.h"
#include "support/program_switches_reset.h"

namespace hlxk::testing_graph {

inline AnsiString G(const std::string& utf8) { return platform::Utf8ToGbk(utf8); }
inline std::string U(const AnsiString& gbk) { return platform::GbkToUtf8(gbk); }

// The program's lines, written in UTF-8, as GBK statement lines.
inline void FillProgram(TStringList& program, std::initializer_list<const char*> lines) {
  program.Clear();
  for (const char* line : lines) program.Add(G(line));
}

class GraphTest : public fakes::SwitchesReset {
 protected:
  void SetUp() override { graph.Program = &program; }

  void Load(std::initializer_list<const char*> lines) { FillProgram(program, lines); }
  void Run(std::initializer_list<const char*> lines) {
    Load(lines);
    graph.ResetRegisters();
    graph.RunGraphStatements(0, {});
  }
  std::string Var(int i) const { return U(graph.Variables[static_cast<size_t>(i - 1)]); }

  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  TStringList program;
  TPro_Graph graph;
};

}  // namespace hlxk::testing_graph
