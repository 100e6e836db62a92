/*
 * Scans pasted text line by line with two flags, one for an open group and one for an open shape,
 * and stops at the first block line that breaks their nesting or passes a cap. Other lines are
 * skipped, so faults inside a block's content go unnoticed here.
 */
#include "document/pasted_text_check.h"

#include "foundation/text_helpers.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

std::string_view TrimLine(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
    line.remove_suffix(1);
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  // Trimming lets indented block lines and CRLF line ends match the plain block words.
  return line;
}

}  // namespace

AnsiString PastedTextProblem(std::string_view text) {
  if (text.size() > kMaxPastedTextBytes) return "粘贴的内容太大，没有粘贴"_gbk;
  int groups = 0, shapes = 0;
  bool in_group = false, in_shape = false;
  const AnsiString broken = "粘贴的元素数据不完整，没有粘贴"_gbk;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = TrimLine(text.substr(at, end - at));
    at = end + 1;
    if (EqualsNoCase(line, "G")) {
      if (in_group) return broken;
      in_group = true;
      if (++groups > kMaxPastedGroups) return "粘贴的元素太多，没有粘贴"_gbk;
    } else if (EqualsNoCase(line, "GEnd")) {
      if (!in_group || in_shape) return broken;
      in_group = false;
    } else if (EqualsNoCase(line, "U=1")) {
      if (!in_group || in_shape) return broken;
      in_shape = true;
      if (++shapes > kMaxPastedShapes) return "粘贴的元素太多，没有粘贴"_gbk;
    } else if (EqualsNoCase(line, "UEnd")) {
      if (!in_shape) return broken;
      in_shape = false;
    }
  }
  // A block still open at the end means the text was cut short.
  if (in_group || in_shape) return broken;
  return {};
}

}  // namespace hlxk
