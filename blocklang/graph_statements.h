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

// The kind codes of what a statement placed; the runtime's lifetime events
// (下一素材, 下一标签 ...) end the elements of their kind.
inline constexpr int kDrawingKind = 0;
inline constexpr int kMaterialKind = -1;
inline constexpr int kVideoKind = -10;
inline constexpr int kLabelKind = -11;
inline constexpr int kButtonKind = -12;
inline constexpr int kArrowKind = -13;

// The selected elements (every copy of a selected family) tagged with the
// statement id, a life word and the kind code, so the editor finds the
// statement behind an element and the lifetime events find their elements.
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
