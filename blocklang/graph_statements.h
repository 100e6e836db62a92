// The statement families of the block language beside the executor's own
// control flow: each is a function that takes the keywords of its topic
// and answers false for any other, so the executor asks them in turn
// (TPro_Graph::AddStatementFamily).  The constructor of TPro_Graph installs
// the standard ones; a family finds its keyword in a table of its own.
//
//   graph_materials.cpp          materials and elements, the name registry
//   graph_motion_statements.cpp  motion, position and person statements
//   graph_events.cpp             interactive statements, timers, countdown
#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "blocklang/graph_interpreter.h"

namespace hlxk {

bool RunMaterialStatement(TPro_Graph& g, TGraphCall& call, const TGraphLine& line,
                          const std::vector<AnsiString>& values);
bool RunMotionStatement(TPro_Graph& g, TGraphCall& call, const TGraphLine& line,
                        const std::vector<AnsiString>& values);
bool RunEventStatement(TPro_Graph& g, TGraphCall& call, const TGraphLine& line,
                       const std::vector<AnsiString>& values);

namespace graph_statements {

// Value n of the statement, empty beyond the end.
inline const AnsiString& ValueAt(const std::vector<AnsiString>& values, size_t n) {
  static const AnsiString kEmpty;
  return n < values.size() ? values[n] : kEmpty;
}

// The values joined by "," again, each as the statement gave it (quotes
// put back where a value holds a comma), for the runtime's one-text calls.
AnsiString JoinValues(const std::vector<AnsiString>& values);

// The selected elements of the current layer tagged with the statement id,
// a life word and a kind code (-1 material, -10 video, -11 label, -12
// button, -13 arrow, 0 drawing), so the editor finds the statement behind
// an element.
void TagSelection(TXK& xk, std::string_view id, std::string_view life, int kind);

// A keyword table of one family: GBK keyword → the family's own code.
template <class Code>
struct TKeywordRow {
  const char* word;  // UTF-8
  Code code;
};
template <class Code, size_t N>
std::unordered_map<AnsiString, Code> KeywordMap(const TKeywordRow<Code> (&rows)[N]) {
  std::unordered_map<AnsiString, Code> t;
  for (const auto& row : rows) t.emplace(platform::Utf8ToGbk(row.word), row.code);
  return t;
}

}  // namespace graph_statements

}  // namespace hlxk
