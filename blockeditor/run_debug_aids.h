// What the block editor's debugging aids show of a run: the debug panel's
// memo (the runtime's state, the target point, the interpreter's name
// registry and the copy counters), the debug window's text (the
// interpreter's debug text and the runtime's trace) and the program row of
// the statement being played.  They only read run state.
#pragma once

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

class TPro_Graph;
class TXK;

// The debug panel's memo, in its order: the state dump, "坐标X=", "坐标Y=",
// "scname_list------", the name registry, "sc_all_list------", the copy
// counters, each part ended by CR LF.
AnsiString DebugMemoText(TXK& xk, const TPro_Graph& graph);
// The interpreter's debug text + CR LF, then CR LF CR LF and the runtime's
// trace when there is one.
AnsiString DebugWindowText(const TPro_Graph& graph, const TXK& xk);
// The program row whose statement id equals that of run-list line `index`
// (the id between byte 03 and the TAB, exact); -1 when none.
int ProgramRowOfRunLine(const TStringList& program, const TStringList& runList, int index);

}  // namespace hlxk
