// Operations of the main window between it, the program windows and the
// tutorial player: a program text put into the window of its language and
// run, the program window that shows run, the material-loading code typed
// into the C-like editor, the pickers' caches, the block editor locked for
// a tutorial step, a program package played and the block program's frame
// cache after a save; and, needing no window, the paper released by the
// program windows, the kinds of block statements whose points a tutor's
// click gives, the selection's centre and the tests of pasted timed
// lyrics.  The windows are reached through BlockEditorServices() and
// TextEditors(), so each operation does nothing while they are not there.
#pragma once

#include <string_view>

#include "platform/gbk.h"
#include "platform/points.h"

namespace hlxk {

class TRunContext;

class TP;

// Point taking off, the three languages' event handlers of the run and its
// input wait off.
void ReleasePaperFromPrograms(TRunContext& run);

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

// The text (breaks stored as the bytes 05/06) becomes the program of the
// language's window ("g" the block editor, "p" the Python-like editor,
// anything else the C-like one) and, unless tutorVoiceOff, runs (a running
// block program is stopped first).  Nothing for a text empty after
// trimming; an error of the run never reaches the caller (a faulty program
// does not stop the tutorial).
void RunProgramText(std::string_view language, std::string_view text, bool tutorVoiceOff);
// The first program window that shows runs: the C-like editor, else the
// block editor (which then leaves tutor mode), else the Python-like
// editor.  Nothing with tutorVoiceOff; false when none ran.
bool RunActiveProgram(bool tutorVoiceOff);
// "读取素材": only while the C-like editor shows and the user answers Yes
// to "自动生成程序代码吗？", MaterialLoadCode is typed at its cursor.  True
// when it was.
bool GenerateLoadCode(bool byName, std::string_view nameOrPath, int index);
// The program windows read their pickers' lists again at the next use.
void ClearProgramPickCaches();
// The tutorial step shows the block editor's current statement locked.
void LockBlockEditorForTutorial();
// A ".gm" program package played by the block editor on the paper.
bool PlayGraphPackage(std::string_view path);
// After a save: only when the block editor has a program file, the saved
// file lies in its working folder (ProgramWorkFolder, ASCII case ignored)
// and is a document, material, track or expression ("hl", "sc", "trk",
// "hap"), the program's frame cache starts afresh.  True when it did.
bool ResetGraphFrameCache(std::string_view savedFile);

// Every character a digit, ":" or "." (an empty text too).
bool IsTimeText(std::string_view text);
// Every line's first word (before its first blank) that is not empty holds
// ":" once or twice and is a time text.
bool IsTimedLyrics(std::string_view text);

}  // namespace hlxk
