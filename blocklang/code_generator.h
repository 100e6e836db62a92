// The C-like and the Python-like program text of a block program.  Both
// walk the statements the same way; each statement becomes one or a few
// lines calling the animation runtime's script operations, with the block
// keyword as a trailing comment.  Nothing is run.
//
// C-like: the register declarations, "int main()" with the program's
// statements in order, then one function per module, event, timer and
// button block.
// Python-like: the function definitions first, then the material and
// register lines and the statements at module level; blocks by indentation
// and ":", comments after "#".
#pragma once

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

// `programLines` are the editor's statement lines (ids and attributes are cut
// off); `voices` holds "display name=voice id" lines for 说话.  The target is
// cleared first.
void GenerateC(const TStringList& programLines, const TStringList& voices,
               TStringList& target);
void GeneratePython(const TStringList& programLines, const TStringList& voices,
                    TStringList& target);

}  // namespace hlxk
