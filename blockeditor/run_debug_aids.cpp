/*
 * Builds the debugging texts from the interpreter's and the runtime's state, and traces a
 * statement of the run list back to its program row.
 */
#include "blockeditor/run_debug_aids.h"

#include "blocklang/graph_interpreter.h"
#include "blocklang/statement_line_text.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"
#include "runtime/runtime_object.h"

namespace hlxk {

AnsiString DebugMemoText(TXK& xk, const TPro_Graph& graph) {
  AnsiString text = xk.DumpRuntimeState() + "\r\n";
  text += "坐标X="_gbk + IntToText(xk.TargetX) + "\r\n";
  text += "坐标Y="_gbk + IntToText(xk.TargetY) + "\r\n";
  text += "scname_list------\r\n" + graph.NameRegistry.Text() + "\r\n";
  text += "sc_all_list------\r\n" + xk.CopyCounters.Text() + "\r\n";
  return text;
}

AnsiString DebugWindowText(const TPro_Graph& graph, const TXK& xk) {
  AnsiString text = graph.DebugText + "\r\n";
  if (!xk.DebugText.empty()) text += "\r\n\r\n" + xk.DebugText;
  return text;
}

// The run list is a separate list whose rows need not line up with the program's, so the match
// goes by statement id and the first equal row wins.
int ProgramRowOfRunLine(const TStringList& program, const TStringList& runList, int index) {
  if (index < 0 || index >= runList.Count()) return -1;
  const std::string_view id = StatementLineId(runList[index]);
  // Without this check a line that has no id would match the first program row that has none
  // either.
  if (id.empty()) return -1;
  for (int i = 0; i < program.Count(); ++i)
    if (StatementLineId(program[i]) == id) return i;
  return -1;
}

}  // namespace hlxk
