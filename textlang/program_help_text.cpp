/*
 * Reads sections out of the lines held in Lines and turns them into name lists, a topic tree and
 * formatted runs. The section readers walk Lines from the top with a flag that flips at the
 * opening marker, so the first matching section wins and a missing closing marker lets it run to
 * the end of the text. TreeLines feeds BuildHelpTree, whose node indexes FindHelpNode and
 * HelpNodePath work on. Item delivers a raw body, which ParseHelpBody cuts into runs.
 */
#include "textlang/program_help_text.h"

#include "foundation/packed_file.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "textlang/c_syntax_colouring.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

bool IsMarker(std::string_view line, std::string_view marker) {
  return EqualsNoCase(TrimView(line), marker);
}

}  // namespace

THelpText THelpText::FromResource(std::string_view name) {
  return THelpText(LoadResourceText(AnsiString(name)));
}

TStringList THelpText::Section(std::string_view open, std::string_view close) const {
  TStringList out;
  bool inside = false;
  for (const AnsiString& line : Lines) {
    if (!inside) {
      inside = IsMarker(line, open);
      continue;
    }
    if (IsMarker(line, close)) break;
    AnsiString t = Trim(line);
    if (!t.empty()) out.Add(std::move(t));
  }
  return out;
}

TStringList THelpText::MemberEntries(std::string_view type) const {
  TStringList out;
  bool inside = false;
  for (const AnsiString& line : Lines) {
    const std::string_view t = TrimView(line);
    if (!inside) {
      // The test for "=" keeps a bare "#Obj_Fun_List" line from opening a section, whatever
      // SplitAfter returns for it.
      inside = EqualsNoCase(Trim(SplitBefore("=", t)), "#Obj_Fun_List") &&
               t.find('=') != std::string_view::npos && EqualsNoCase(Trim(SplitAfter("=", t)), type);
      continue;
    }
    if (EqualsNoCase(t, "#Obj_Fun_List_end")) break;
    if (!t.empty()) out.Add(AnsiString(t));
  }
  return out;
}

AnsiString THelpText::Item(std::string_view name) const {
  AnsiString out;
  bool inside = false;
  // A flag rather than out.empty() decides on the line break, so blank lines at the start of a
  // body survive: an empty line and "A" give "\r\nA".
  bool first = true;
  for (const AnsiString& line : Lines) {
    if (!inside) {
      const size_t eq = line.find('=');
      inside = eq != AnsiString::npos && EqualsNoCase(Trim(line.substr(0, eq)), "_#_Item") &&
               EqualsNoCase(Trim(line.substr(eq + 1)), name);
      continue;
    }
    if (EqualsNoCase(line, "_#_Item_End")) break;
    if (!first) out += "\r\n";
    out += line;
    first = false;
  }
  return out;
}

TStringList THelpText::TreeLines() const {
  TStringList out;
  bool inside = false;
  for (const AnsiString& line : Lines) {
    if (!inside) {
      inside = EqualsNoCase(line, "menu_item");
      continue;
    }
    if (EqualsNoCase(line, "menu_item_end")) break;
    if (!TrimView(line).empty()) out.Add(line);
  }
  return out;
}

TStringList THelpText::ExampleNames() const {
  TStringList out;
  bool after = false;
  for (const AnsiString& line : TreeLines()) {
    if (!after) {
      // Everything after this heading counts, whatever its indentation, so a topic placed behind
      // the examples would be listed as one of them.
      after = Trim(line) == "程序示例"_gbk;
      continue;
    }
    out.Add(Trim(line));
  }
  return out;
}

int HelpIndentOf(std::string_view line) {
  int n = 0;
  while (n < static_cast<int>(line.size()) && (line[n] == ' ' || line[n] == '\t')) ++n;
  return n;
}

std::vector<THelpNode> BuildHelpTree(const TStringList& treeLines) {
  std::vector<THelpNode> nodes;
  for (const AnsiString& line : treeLines) {
    if (TrimView(line).empty()) continue;
    const int indent = HelpIndentOf(line);
    THelpNode node{Trim(line), 0, -1};
    if (indent > 0) {
      // Searching backwards finds the nearest earlier line one level up. Indentations 0, 1, 3
      // leave the third node without a parent at level 2, so it stays at level 0, and a following
      // line with indentation 1 then hangs under it.
      for (int i = static_cast<int>(nodes.size()) - 1; i >= 0; --i)
        if (nodes[i].level == indent - 1) {
          node.parent = i;
          node.level = indent;
          break;
        }
    }
    nodes.push_back(std::move(node));
  }
  return nodes;
}

AnsiString HelpNodePath(const std::vector<THelpNode>& nodes, int index) {
  if (index < 0 || index >= static_cast<int>(nodes.size())) return {};
  AnsiString path = nodes[index].text;
  // BuildHelpTree gives a node a parent with a smaller index, so the walk ends at -1. Nodes A, B
  // under A and C under B give "A-B-C".
  for (int p = nodes[index].parent; p >= 0; p = nodes[p].parent) path = nodes[p].text + "-" + path;
  return path;
}

int FindHelpNode(const std::vector<THelpNode>& nodes, std::string_view name) {
  for (size_t i = 0; i < nodes.size(); ++i)
    if (EqualsNoCase(nodes[i].text, name)) return static_cast<int>(i);
  return -1;
}

std::vector<THelpRun> ParseHelpBody(std::string_view body) {
  std::vector<THelpRun> runs;
  THelpRun format;
  const auto flush = [&](std::string_view text) {
    if (text.empty()) return;
    THelpRun run = format;
    run.text = AnsiString(text);
    runs.push_back(std::move(run));
  };
  size_t from = 0;
  for (;;) {
    const size_t mark = body.find("#[", from);
    if (mark == std::string_view::npos) {
      flush(body.substr(from));
      break;
    }
    flush(body.substr(from, mark - from));
    if (mark + 2 >= body.size()) break;
    const size_t close = body.find(']', mark + 2);
    // An unclosed mark takes the rest of the body as its tag; no text follows it, since the loop
    // ends below.
    const std::string_view tag =
        body.substr(mark + 2, (close == std::string_view::npos ? body.size() : close) - mark - 2);
    const AnsiString key = LowerAscii(Trim(SplitBefore("=", tag)));
    const AnsiString value = Trim(SplitAfter("=", tag));
    const bool hasValue = tag.find('=') != std::string_view::npos;
    if (hasValue && key == "sz") {
      format.size = TextToInt(value);
    } else if (hasValue && key == "cr") {
      format.colour = ParseColorText(value);
    } else if (hasValue && key == "fs") {
      // One mark sets all three styles, so "fs=I" after "fs=B" turns bold off while size and
      // colour stay.
      format.bold = EqualsNoCase(value, "B");
      format.italic = EqualsNoCase(value, "I");
      format.underline = EqualsNoCase(value, "U");
    } else {
      format = THelpRun{};
    }
    if (close == std::string_view::npos) break;
    from = close + 1;
  }
  return runs;
}

AnsiString WordAround(std::string_view line, int column) {
  // The column is clamped into the line, so one past the end still finds a word that ends the
  // line. Between two separators the result is empty.
  int start = std::min<int>(std::max(column, 0), static_cast<int>(line.size()));
  int end = start;
  while (start > 0 && !IsWordSeparator(static_cast<unsigned char>(line[start - 1]))) --start;
  while (end < static_cast<int>(line.size()) && !IsWordSeparator(static_cast<unsigned char>(line[end])))
    ++end;
  return AnsiString(line.substr(start, end - start));
}

}  // namespace hlxk
