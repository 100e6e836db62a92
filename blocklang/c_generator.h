// The C-like program text of a block program: the register declarations,
// "int main()" with the program's statements in order, then one function per
// module, event, timer and button block.  Each statement becomes one or a
// few lines calling the animation runtime's script operations, with the
// block keyword as a trailing comment.  Nothing is run.
#pragma once

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

// `programLines` are the editor's statement lines (ids and attributes are cut
// off); `voices` holds "display name=voice id" lines for 说话.  The target is
// cleared first.
void GenerateC(const TStringList& programLines, const TStringList& voices,
               TStringList& target);

}  // namespace hlxk
