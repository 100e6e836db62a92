// Spoken lessons made from a text-language editor's program: one tutorial
// step per source line, each showing the program up to that line and
// pointing at the line, between a fixed opening and a fixed closing; and
// the statement-by-statement check of a pupil's C-like program against the
// lesson's.
//
// A step line: "voice=" and the spoken text; then, when not empty, TAB
// "arrow=" and the arrow target, and TAB "txt=" and the shown text with CR
// and LF stored as the bytes 05 and 06.
#pragma once

#include <string_view>

#include "platform/gbk.h"
#include "platform/string_list.h"
#include "textlang/program_editor_edits.h"

namespace hlxk {

AnsiString LessonStepLine(std::string_view voice, std::string_view arrow, std::string_view txt);
// "窗口-提示窗-行数-" and n + 1 (n 0-based).
AnsiString LineArrowTarget(int n);
// Lines 0..n each followed by CR LF; an empty line n becomes four blanks.
AnsiString SourceUpToLine(const TStringList& lines, int n);
// The display name (before "=") of the first function name list entry
// whose function (after "=") is exactly the name; empty when none.
AnsiString DocNameOfFunction(const TStringList& functionNames, std::string_view name);

// The whole lesson of a program: the opening, one step per line that has
// one, the closing.  fileName names the lesson ("label-title" gives the
// title alone).
TStringList MakeLessonSteps(TProgramLanguage language, const TStringList& source,
                            std::string_view fileName, const TStringList& functionNames);

// The given C-like text against the source, statement by statement: a
// line "<source line number>行不一致" in messages for each statement that
// differs and for each statement the source has beyond the given text;
// their count.
int CompareWithSource(const AnsiString& given, const AnsiString& source, TStringList& messages);

}  // namespace hlxk
