// The text of one block statement line, as the block editor and the block
// interpreter both read it:
//
//   <keyword>=<label>:<value>,<label>:<value>...  03  <id>  TAB  <attributes>
//
// The attributes are the catalogue row's text after its first TAB
// ("color=…", "ico=…", "style0=…", TAB-separated).  Splitting always goes
// the same way: the attributes are the text after the first TAB; of the text
// before it, the id is the text after the first byte 03; of the text before
// that, the keyword is the text before the first "=" and the parameter text
// the text after it.  Values may stand between double quotes; a quoted run
// holds no double quote and may hold "," and ":".
//
// Also here: the block structure that openers and closers form, and the ten
// program variables, which the editor's painter and the code generators
// address alike.
#pragma once

#include <string_view>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

inline constexpr char kStatementIdMark = '\x03';

struct StatementLineParts {
  AnsiString keyword;
  AnsiString params;      // the parameter text after the "="
  AnsiString id;          // after byte 03; empty when hasId is false
  AnsiString attributes;  // after the first TAB
  bool hasId = false;
  bool hasAttributes = false;  // the line holds a TAB (perhaps nothing after it)
};

StatementLineParts SplitStatementLine(std::string_view line);

// The text before the first "=", byte 03 or TAB ("endif" of "endif\x03id").
std::string_view StatementKeyword(std::string_view line);
// The parameter text: after the first "=", up to byte 03 or TAB.
std::string_view StatementParamText(std::string_view line);
// Value of item n (from 0) of the parameter text (GetLabelledArg).
AnsiString StatementParamValue(std::string_view line, int n);
// The id: the text after the first byte 03 of the part before the first TAB;
// empty when the line has none.
std::string_view StatementLineId(std::string_view line);
// The catalogue attributes: the text after the first TAB; empty without one.
std::string_view StatementAttributes(std::string_view line);

// Where the value of item n lies in a parameter text: after the ":" that
// ends item n's label (the ":" counted outside quoted runs), up to the next
// "," after the value's own quoted run.  found is false when there is no
// item n.
struct ParamValueSpan {
  size_t begin = 0;
  size_t end = 0;
  bool found = false;
};
ParamValueSpan FindParamValue(std::string_view params, int n);

// The line with the value of item n replaced.  Items are found by counting
// the ":" outside quoted runs; the old value (its quoted run skipped first)
// ends at the next ",".  The value is written as given (the caller quotes a
// value that holds ","); a line without an id gets a new UniqueStamp, a line
// with one keeps it, and the attributes come back byte for byte.  The line
// is returned unchanged when it has no item n (or n < 0).
AnsiString SetParamValue(std::string_view line, int n, std::string_view value);

// The line with a fresh id: the part before the first TAB cut before its
// first byte 03, byte 03, a new UniqueStamp, TAB and the part after the
// first TAB (empty when there was none).
AnsiString WithFreshId(std::string_view line);

// --- Catalogue attributes and style strings --------------------------------

// Hands each attribute after the first TAB of a catalogue row or statement
// line to take(key, value) (key before the attribute's first "=", value after
// it) until take answers false.
template <typename Take>
void ForEachRowAttribute(std::string_view text, Take take) {
  size_t tab = text.find('\t');
  while (tab != std::string_view::npos) {
    const size_t start = tab + 1;
    tab = text.find('\t', start);
    const std::string_view attribute =
        text.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
    const size_t eq = attribute.find('=');
    const std::string_view value =
        eq == std::string_view::npos ? std::string_view() : attribute.substr(eq + 1);
    if (!take(attribute.substr(0, eq), value)) return;
  }
}

// Value of the attribute `key` ("color", "ico", "style3" …; ASCII case
// ignored) among the TAB-separated attributes after the first TAB of a
// catalogue row or statement line; empty when absent.
AnsiString GetRowAttribute(std::string_view text, std::string_view key);
// Value of `key` in a style string "k=v;k=v…" (ASCII case ignored, the first
// pair wins, a value runs to the next ";"); empty when absent.
AnsiString GetStyleValue(std::string_view style, std::string_view key);

// --- Block structure ---------------------------------------------------------

// The touch and element event blocks: "模块", the "手指…" gestures, the
// collision, border, visibility and sound events (exact comparison).
bool IsTouchEventBlock(std::string_view keyword);
// Event blocks: "定时器", the six mouse and key events and every touch event
// block.  All of them end with "endblock".
bool IsEventBlock(std::string_view keyword);
// The closer a block opener looks for: "endif" for "条件", "endloop" for
// "循环", "endcase" for "分支", "endblock" for "模块", "自定义模块", "按钮"
// and the event blocks; empty for any other keyword (a block of one line).
std::string_view BlockCloserOf(std::string_view keyword);
// The last line of the block that begins at line i: the closer met while no
// nested opener of the same keyword is open (ASCII case ignored), i itself
// for a one-line statement, i + 1 (bounded by the list) when the closer is
// missing, -1 for i < 0 or beyond the list.
int FindBlockEnd(const TStringList& lines, int i);

// "变量1" … "变量10" give 0 … 9 (exact text); any other name -1.
int VariableIndex(std::string_view name);

}  // namespace hlxk
