// The layer, colour, drawing, label and arrow statements of the block
// language: each hands its values to the runtime operation of the same
// meaning, and the elements it makes are tagged with the statement's id and
// lifetime.
#pragma once

#include <vector>

#include "blocklang/graph_interpreter.h"

namespace hlxk {

// The statement family (TPro_Graph::AddStatementFamily): true when it took
// the keyword.
bool RunDrawingStatement(TPro_Graph& g, TGraphCall& call, const TGraphLine& line,
                         const std::vector<AnsiString>& values);

}  // namespace hlxk
