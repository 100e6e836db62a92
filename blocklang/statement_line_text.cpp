// Splitting, reading and writing block statement lines; block openers and
// closers; the program variables.
#include "blocklang/statement_line_text.h"

#include <algorithm>
#include <array>

#include "foundation/argument_text.h"
#include "foundation/caches.h"
#include "foundation/text_helpers.h"

namespace hlxk {

namespace {

// The part of the line before the first TAB.
std::string_view BeforeTab(std::string_view line) { return line.substr(0, line.find('\t')); }

// The part before the first TAB, cut before its first byte 03.
std::string_view StatementBody(std::string_view line) {
  const std::string_view head = BeforeTab(line);
  // Without a mark find gives npos, and substr then keeps the whole head. The view points into the
  // caller's line and lives no longer than that text.
  return head.substr(0, head.find(kStatementIdMark));
}

// Position just after the quoted run that starts at `quote`, or the end of
// the text when it is not closed.
size_t AfterQuotedRun(std::string_view text, size_t quote) {
  // For "a,b" in quotes followed by a comma, with quote at 0, the closing quote is at 4 and the
  // result is 5, the comma.
  const size_t close = text.find('"', quote + 1);
  return close == std::string_view::npos ? text.size() : close + 1;
}

}  // namespace

StatementLineParts SplitStatementLine(std::string_view line) {
  StatementLineParts parts;
  const size_t tab = line.find('\t');
  if (tab != std::string_view::npos) {
    // Set even when nothing follows the TAB, so that SetParamValue can write a bare trailing TAB
    // back.
    parts.hasAttributes = true;
    parts.attributes = AnsiString(line.substr(tab + 1));
  }
  // The cuts go TAB, byte 03, then "=". Attributes such as color=… hold "=" themselves, so looking
  // for "=" first could take one of theirs for the keyword's.
  std::string_view head = line.substr(0, tab);
  const size_t mark = head.find(kStatementIdMark);
  if (mark != std::string_view::npos) {
    parts.hasId = true;
    parts.id = AnsiString(head.substr(mark + 1));
    head = head.substr(0, mark);
  }
  const size_t eq = head.find('=');
  // Without "=" the whole head is the keyword and params stays empty, as in a closer like endif.
  parts.keyword = AnsiString(head.substr(0, eq));
  if (eq != std::string_view::npos) parts.params = AnsiString(head.substr(eq + 1));
  return parts;
}

std::string_view StatementKeyword(std::string_view line) {
  // Whichever of the three comes first ends the keyword, which gives the same text as
  // SplitStatementLine without copying. The hex escape \x03 would swallow a hex digit written
  // directly after it; the backslash of \t ends it.
  return line.substr(0, line.find_first_of("=\x03\t"));
}

std::string_view StatementParamText(std::string_view line) {
  const std::string_view body = StatementBody(line);
  const size_t eq = body.find('=');
  return eq == std::string_view::npos ? std::string_view() : body.substr(eq + 1);
}

AnsiString StatementParamValue(std::string_view line, int n) {
  return GetLabelledArg(n, StatementParamText(line));
}

std::string_view StatementLineId(std::string_view line) {
  const std::string_view head = BeforeTab(line);
  const size_t mark = head.find(kStatementIdMark);
  return mark == std::string_view::npos ? std::string_view() : head.substr(mark + 1);
}

std::string_view StatementAttributes(std::string_view line) {
  const size_t tab = line.find('\t');
  return tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
}

// Example: params a:"x:y",b:5 with n = 1. The ":" at 1 is counted, the quoted run from 2 to 6 is
// jumped over, and the ":" at 9 is the match, so begin is 10 and end is 11.
ParamValueSpan FindParamValue(std::string_view params, int n) {
  ParamValueSpan span;
  if (n < 0) return span;
  int colons = 0;
  for (size_t i = 0; i < params.size();) {
    if (params[i] == '"') {
      i = AfterQuotedRun(params, i);
      continue;
    }
    // colons rises at each unquoted ":", also at one inside a value. In a:1:2,b:3 item 1 is
    // therefore the 2, so a value holding ":" has to be quoted to keep later items in place.
    if (params[i] == ':' && colons++ == n) {
      span.found = true;
      span.begin = i + 1;
      break;
    }
    ++i;
  }
  if (!span.found) return span;
  size_t valueEnd = span.begin;
  if (valueEnd < params.size() && params[valueEnd] == '"') valueEnd = AfterQuotedRun(params, valueEnd);
  // min turns npos into the end of the text for the last item. A label with nothing after its ":"
  // gives an empty span there.
  span.end = std::min(params.find(',', valueEnd), params.size());
  return span;
}

AnsiString SetParamValue(std::string_view line, int n, std::string_view value) {
  const StatementLineParts parts = SplitStatementLine(line);
  // A view into parts, which must stay unchanged until out is complete.
  const std::string_view params = parts.params;
  const ParamValueSpan span = FindParamValue(params, n);
  if (!span.found) return AnsiString(line);

  AnsiString out;
  out.reserve(line.size() + value.size() + 40);
  out += parts.keyword;
  out += '=';
  out += params.substr(0, span.begin);
  out += value;
  out += params.substr(span.end);
  out += kStatementIdMark;
  // An id that is present but empty is kept as it is; a new stamp is made just when byte 03 is
  // missing.
  out += parts.hasId ? parts.id : UniqueStamp();
  if (parts.hasAttributes) {
    out += '\t';
    out += parts.attributes;
  }
  return out;
}

AnsiString WithFreshId(std::string_view line) {
  AnsiString out(StatementBody(line));
  out += kStatementIdMark;
  out += UniqueStamp();
  out += '\t';
  out += StatementAttributes(line);
  return out;
}

// --- Attributes and styles -----------------------------------------------------

AnsiString GetRowAttribute(std::string_view text, std::string_view key) {
  AnsiString found;
  ForEachRowAttribute(text, [&](std::string_view k, std::string_view value) {
    // True means go on. The first match ends the walk even when its value is empty, so a later
    // attribute of the same key is not seen.
    if (!EqualsNoCase(k, key)) return true;
    found = AnsiString(value);
    return false;
  });
  return found;
}

AnsiString GetStyleValue(std::string_view style, std::string_view key) {
  while (!style.empty()) {
    const size_t semi = style.find(';');
    const std::string_view pair = style.substr(0, semi);
    const size_t eq = pair.find('=');
    // A pair without "=" is compared as a whole: in bold;size=3;size=4 the key bold is found with
    // an empty value, and size gives 3.
    if (EqualsNoCase(pair.substr(0, eq), key))
      return eq == std::string_view::npos ? AnsiString() : AnsiString(pair.substr(eq + 1));
    // Needed before remove_prefix: npos + 1 wraps to 0, nothing would be removed and the loop
    // would not end.
    if (semi == std::string_view::npos) break;
    style.remove_prefix(semi + 1);
  }
  return {};
}

// --- Block structure --------------------------------------------------------------

bool IsTouchEventBlock(std::string_view keyword) {
  using namespace hlxk::literals;
  // The size must match the number of names. With fewer names the remaining pointers are null and
  // the search below would dereference them; with more the code does not compile.
  static const std::array<const AnsiString*, 25> kTouchEvents = {
      &"模块"_gbk,         &"手指按下"_gbk,     &"手指抬起"_gbk,     &"手指移动"_gbk,
      &"手指滑动"_gbk,     &"手指选中"_gbk,     &"手指上划"_gbk,     &"手指下划"_gbk,
      &"手指左划"_gbk,     &"手指右划"_gbk,     &"手指开始拖动"_gbk, &"手指结束拖动"_gbk,
      &"碰撞事件"_gbk,     &"目标碰撞事件"_gbk, &"出界事件"_gbk,     &"隐藏事件"_gbk,
      &"显示事件"_gbk,     &"消失事件"_gbk,     &"消灭坏蛋事件"_gbk, &"爆炸事件"_gbk,
      &"声音结束事件"_gbk, &"掉在地上事件"_gbk, &"手指开关-开"_gbk,  &"手指开关-关"_gbk,
      &"手指顺序"_gbk,
  };
  return std::any_of(kTouchEvents.begin(), kTouchEvents.end(),
                     [&](const AnsiString* name) { return *name == keyword; });
}

bool IsEventBlock(std::string_view keyword) {
  using namespace hlxk::literals;
  static const std::array<const AnsiString*, 7> kEvents = {
      &"定时器"_gbk,   &"鼠标单击"_gbk, &"鼠标双击"_gbk, &"鼠标按下"_gbk,
      &"鼠标弹起"_gbk, &"鼠标移动"_gbk, &"按键"_gbk,
  };
  return IsTouchEventBlock(keyword) ||
         std::any_of(kEvents.begin(), kEvents.end(),
                     [&](const AnsiString* name) { return *name == keyword; });
}

std::string_view BlockCloserOf(std::string_view keyword) {
  using namespace hlxk::literals;
  if (keyword == "条件"_gbk) return "endif";
  if (keyword == "循环"_gbk) return "endloop";
  if (keyword == "分支"_gbk) return "endcase";
  // A name added to either event list gets its closer here, and FindBlockEnd follows without a
  // change.
  if (keyword == "自定义模块"_gbk || keyword == "按钮"_gbk || IsEventBlock(keyword))
    return "endblock";
  return {};
}

int FindBlockEnd(const TStringList& lines, int i) {
  if (i < 0 || i >= lines.Count()) return -1;
  const std::string_view opener = std::string_view(lines[i]).substr(0, lines[i].find('='));
  const std::string_view closer = BlockCloserOf(opener);
  if (closer.empty()) return i;
  int depth = 0;
  for (int k = i + 1; k < lines.Count(); ++k) {
    const std::string_view keyword = StatementKeyword(lines[k]);
    if (EqualsNoCase(keyword, opener)) {
      ++depth;
    } else if (EqualsNoCase(keyword, closer)) {
      if (depth == 0) return k;
      --depth;
    }
  }
  // When i is the last line the bound gives i itself, so the result is a valid index.
  return std::min(i + 1, lines.Count() - 1);
}

int VariableIndex(std::string_view name) {
  using namespace hlxk::literals;
  const AnsiString& prefix = "变量"_gbk;
  if (!name.starts_with(prefix)) return -1;
  const std::string_view number = name.substr(prefix.size());
  // At most two digits without a leading zero, so 变量01 is refused and value cannot pass 99.
  if (number.empty() || number.size() > 2 || number[0] == '0') return -1;
  int value = 0;
  for (const char c : number) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  // 变量10 builds 1, then 10, and returns 9; 变量11 parses but is out of range and returns -1.
  return value >= 1 && value <= 10 ? value - 1 : -1;
}

}  // namespace hlxk
