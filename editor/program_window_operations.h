// Operations of the main window between it, the program windows and the
// tutorial player that need no window: the paper released by a program,
// the kinds of block statements the tutorial arrow points at, the
// material-loading code of the C-like editor, the selection's centre and
// the tests of pasted timed lyrics.
#pragma once

#include <string_view>

#include "platform/gbk.h"
#include "platform/points.h"

namespace hlxk {

class TP;

// Point taking off, the three languages' event switches and the input wait
// off.
void ReleasePaperFromPrograms();

// 1 placing moves, 2 drawings, 3 relative moves and copies, 4 "拉伸",
// 5 "尺寸缩放", 0 anything else (exact comparison).
int BlockStatementKind(std::string_view keyword);

// The C-like code that loads a material: by name
//   CR LF "  xk_load("<name>",<index>);" CR LF
// or by path
//   CR LF "  xk_path("<folder>");" CR LF "  xk_load_file("<name>",<index>);" CR LF
// A double quote or a line break in a name could end the string or the
// statement early: they are left out.
AnsiString MaterialLoadCode(bool byName, std::string_view nameOrPath, int index);

// The paper's centre, or the floored centre of the first selected group's
// bounds when it has an area.
TPoint SelectionCentre(TP* page, int paperWidth, int paperHeight);

// Every character a digit, ":" or "." (an empty text too).
bool IsTimeText(std::string_view text);
// Every line's first word (before its first blank) that is not empty holds
// ":" once or twice and is a time text.
bool IsTimedLyrics(std::string_view text);

}  // namespace hlxk
