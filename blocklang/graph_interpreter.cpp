// TPro_Graph: construction, the values of statement lines, variables,
// finding lines and blocks, the trace and the resets before a run.
#include "blocklang/graph_interpreter.h"

#include "blocklang/graph_drawing_statements.h"
#include "blocklang/graph_speech.h"
#include "blocklang/graph_statements.h"
#include "blocklang/statement_line_text.h"
#include "foundation/argument_text.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"

namespace hlxk {

namespace {

// The closer of the block whose body starts at line `from`: the first line
// that closes while no nested opener is open; -1 when none does.
template <class IsOpener, class IsCloser>
int FindCloser(const TStringList* program, int from, IsOpener&& is_opener, IsCloser&& is_closer) {
  // Without a program there is nothing to search, and the callers get the same -1 as for an
  // unclosed block.
  if (!program) return -1;
  int depth = 0;
  for (int k = from < 0 ? 0 : from; k < program->Count(); ++k) {
    const std::string_view keyword = StatementKeyword((*program)[k]);
    if (is_closer(keyword)) {
      if (depth == 0) return k;
      --depth;
    } else if (is_opener(keyword)) {
      ++depth;
    }
  }
  return -1;
}

}  // namespace

TPro_Graph::TPro_Graph() {
  AddStatementFamily(RunSpeechStatement);
  AddStatementFamily(RunMaterialStatement);
  AddStatementFamily(RunMotionStatement);
  AddStatementFamily(RunEventStatement);
  AddStatementFamily(RunDrawingStatement);
}

// --- Values -------------------------------------------------------------------------------

AnsiString TPro_Graph::StripArgLabels(std::string_view args) {
  bool labelled = false;
  // The qualified name is needed: inside the class a plain StripArgLabels would find this method
  // and call itself.
  AnsiString values = hlxk::StripArgLabels(args, &labelled);
  if (!VariablesAsArgs || !labelled) return values;
  // Only the number of values is taken from the line, held between 1 and the ten slots of
  // Variables: 12 values give ten texts, 3 give the first three.
  int n = CommaItemCount(values);
  if (n > 10) n = 10;
  if (n < 1) n = 1;
  AnsiString out = Variables[0];
  for (int i = 1; i < n; ++i) {
    out += ',';
    out += Variables[static_cast<size_t>(i)];
  }
  VariablesAsArgs = false;
  return out;
}

AnsiString TPro_Graph::LabelledValue(int n, std::string_view args) { return GetLabelledArg(n, args); }

// Commas inside double quotes do not split, and the quotes stay in the answer: item 1 of a,"b,c",d
// is "b,c" with its quotes. A number past the last item gives an empty text.
AnsiString TPro_Graph::CommaItem(int n, std::string_view text) {
  if (n < 0) return {};
  int item = 0;
  size_t start = 0;
  // The index runs one past the text so that the end closes the last item as a comma would. An
  // empty text therefore has one empty item 0.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] == '"') {
      const size_t close = text.find('"', i + 1);
      // An unclosed quote jumps to the last character; the loop's step then reaches the end, and
      // the rest belongs to the current item.
      i = close == std::string_view::npos ? text.size() - 1 : close;
      continue;
    }
    if (i == text.size() || text[i] == ',') {
      if (item == n) return AnsiString(text.substr(start, i - start));
      ++item;
      start = i + 1;
    }
  }
  return {};
}

AnsiString TPro_Graph::SubstituteVariables(std::string_view text) const {
  AnsiString out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '[') {
      out += text[i++];
      continue;
    }
    const size_t close = text.find(']', i + 1);
    if (close == std::string_view::npos) break;
    out += GetVariable(text.substr(i + 1, close - i - 1));
    // Reading goes on behind the bracket in the source text, so brackets inside an inserted value
    // are copied as they are and not replaced again.
    i = close + 1;
  }
  return out;
}

// --- Variables ----------------------------------------------------------------------------

int TPro_Graph::VariableIndex(std::string_view name) { return hlxk::VariableIndex(name); }

// A name that is no variable stands for Accumulator, here and in SetVariable, so a lookup cannot
// fail. The reference shows later changes of that register.
const AnsiString& TPro_Graph::GetVariable(std::string_view name) const {
  const int i = VariableIndex(name);
  return i < 0 ? Accumulator : Variables[static_cast<size_t>(i)];
}

void TPro_Graph::SetVariable(std::string_view name, std::string_view value) {
  const int i = VariableIndex(name);
  (i < 0 ? Accumulator : Variables[static_cast<size_t>(i)]).assign(value);
}

// --- Finding lines ------------------------------------------------------------------------

int TPro_Graph::FindStatementFrom(int i, std::string_view keyword) const {
  if (!Program) return -1;
  for (int k = i < 0 ? 0 : i; k < Program->Count(); ++k)
    if (EqualsNoCase(StatementKeyword((*Program)[k]), keyword)) return k;
  return -1;
}

int TPro_Graph::FindModule(std::string_view name) const {
  if (!Program) return -1;
  static const AnsiString kModule = "模块"_gbk;
  static const AnsiString kCustom = "自定义模块"_gbk;
  for (int k = 0; k < Program->Count(); ++k) {
    const std::string_view line = (*Program)[k];
    const std::string_view keyword = StatementKeyword(line);
    if (keyword != kModule && keyword != kCustom) continue;
    // The head text ends at byte 03 or TAB, or with the line. The keyword and the one character
    // after it are then cut off; a line holding just the keyword leaves an empty body instead of a
    // start past its end.
    std::string_view body = line.substr(0, line.find_first_of("\x03\t"));
    body = body.substr(keyword.size() < body.size() ? keyword.size() + 1 : body.size());
    if (EqualsNoCase(LabelledValue(0, body), name)) return k;
  }
  return -1;
}

// Block searches.  Each counts nested openers of its own kind, so an inner
// block's closer is never taken for the outer block's.

int TPro_Graph::FindElse(int from) const {
  if (!Program) return -1;
  static const AnsiString kIf = "条件"_gbk;
  static const AnsiString kElse = "否则"_gbk;
  int depth = 0;
  for (int k = from; k < Program->Count(); ++k) {
    const std::string_view keyword = StatementKeyword((*Program)[k]);
    if (keyword == kIf) {
      ++depth;
    } else if (keyword == "endif") {
      // This endif closes the 条件 being searched, so it has no 否则 of its own. An 否则 met at a
      // greater depth belongs to an inner 条件.
      if (depth == 0) return -1;
      --depth;
    } else if (depth == 0 && keyword == kElse) {
      return k;
    }
  }
  return -1;
}

int TPro_Graph::FindBlockClose(int from, std::string_view closer, std::string_view opener) const {
  return FindCloser(Program, from, [opener](std::string_view k) { return k == opener; },
                    [closer](std::string_view k) { return k == closer; });
}

int TPro_Graph::FindLoopHead(int endloop) const {
  if (!Program) return -1;
  static const AnsiString kLoop = "循环"_gbk;
  int count = 0;
  for (int k = endloop; k >= 0; --k) {
    const std::string_view keyword = StatementKeyword((*Program)[k]);
    if (keyword == "endloop") {
      ++count;
    } else if (keyword == kLoop) {
      if (count == 1) return k;
      --count;
    }
  }
  return -1;
}

int TPro_Graph::FindLoopEnd(int from) const {
  static const AnsiString kLoop = "循环"_gbk;
  return FindBlockClose(from, "endloop", kLoop);
}

int TPro_Graph::FindEndblock(int from) const {
  // All block heads share the one closer endblock, so a head of any kind counts as nested, not
  // just one like the block's own.
  return FindCloser(Program, from, GraphKeywordIsBlockHead,
                    [](std::string_view k) { return k == "endblock"; });
}

// --- Resets -------------------------------------------------------------------------------

void TPro_Graph::ResetRegisters() {
  // IdNumber, TimerCount, the voice lists and Program are not touched here and keep their values.
  StatementCount = 0;
  MotionPending = false;
  Accumulator.clear();
  BranchValue = 0;
  for (AnsiString& v : Variables) v.clear();
  VariablesAsArgs = false;
  // Names and return marks of an earlier run must go, or a name could still lead to that run's
  // element.
  NameRegistry.Clear();
  CallStack.Clear();
  KeepRunning = false;
  stoppedByBound_ = false;
}

}  // namespace hlxk
