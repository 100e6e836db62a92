// Tutorials written from a block program: the steps a tutorial player
// performs to build the program in front of a class, one spoken step per
// statement with the command that adds it, a step for each parameter that
// differs from the catalogue's default and run prompts after the statements
// whose effect shows; and the shorter lesson script that drags blocks out
// by their statement text and flashes the parameter and run controls.
//
// A step line is "voice=<spoken text>", then TAB "arrow=<target>" and TAB
// "txt=<text or bracket command>" when present (line breaks in the text as
// bytes 05 and 06), then TAB "Chain=1" when the step runs on at once.  The
// generators only write text: they read the program and change nothing.
#pragma once

#include <string_view>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

// What the generators read of the editor: its statement lines (only the
// statement text before the first TAB and byte 03 is read), the catalogue
// rows (for the defaults), the 题目 of the loaded program file, its file
// name, and the whole program as it is saved (header included), which the
// demonstration step carries.
struct TTutorialSource {
  const TStringList& program;
  const TStringList& catalogue;
  AnsiString programTitle;
  AnsiString programFileName;
  AnsiString programText;
};

// "voice=" + voice, TAB "arrow=" + the trimmed arrow when that is not
// empty, TAB "txt=" + the text with its line breaks escaped when the
// trimmed text is not empty.
AnsiString MakeTutorialStep(std::string_view voice, std::string_view arrow = {},
                            std::string_view txt = {});

// 1 a block head (modules, buttons, timers, mouse, key and touch events),
// 2 条件 / 循环 / 分支, 3 endblock, 4 endif / endloop / endcase (the closers
// with ASCII case ignored), 0 any other keyword.
int TutorialBlockKind(std::string_view keyword);

// The default value of item i of the keyword's catalogue row: the row's
// argument text split at its commas, item i's text after ":"; the walk
// stops at the first empty item.  Empty without a row or an item i.
AnsiString CatalogueDefault(const TStringList& catalogue, std::string_view keyword, int i);

// The statement texts, one a line, each followed by CR LF, with 大小 and
// 尺寸缩放 written 大小, 位置 and 绝对移动 位置, 相对移动 偏移.
AnsiString ProgramAsLessonText(const TStringList& program);

// Empties the target and fills it with tutorial steps.  last < 0: the whole
// program, between the opening (which names the program: its 题目, else its
// file name without folder and extension, taken after its first "-" when
// that leaves something, else `title`) and the closing.  Otherwise the
// statements first (0 when first < 0) … last alone; both must lie inside
// the program.
void GenerateTutorial(const TTutorialSource& source, TStringList& target, std::string_view title,
                      int last, int first);

// Empties the target and fills it with the lesson steps of the whole
// program, titled `title`.
void GenerateLessonScript(const TTutorialSource& source, std::string_view title, TStringList& target);

}  // namespace hlxk
