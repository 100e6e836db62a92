// The language help text of the two text-language editors (the built-in
// resources "program_help" and "python_help"): GBK lines in sections whose
// marker lines compare ASCII case-insensitively.
//
//   menu_item … menu_item_end        the topic tree, one node a line, its
//                                    level its count of leading blanks and
//                                    tabs; "程序示例" holds the examples
//   #Fun_List … #Fun_List_end        completion entries (keywords, constants,
//                                    call templates)
//   #Fun_doc_List … #Fun_doc_List_end
//                                    function name list: display name "="
//                                    function name ("--" makes a heading)
//   #Obj_Fun_List=<type> … #Obj_Fun_List_end
//                                    member completion entries of a type
//   _#_Item=<name> … _#_Item_End     the body of one help item
//
// Inside a body "#[" opens a format mark that runs to the next "]":
// "sz=<n>" a font size, "cr=<colour>" a colour (red,green,blue or an English
// name), "fs=B|I|U" bold, italic or underline (any other value regular);
// any other mark, the empty one included, gives black, size 12, regular.
#pragma once

#include <string_view>
#include <vector>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

class THelpText {
 public:
  THelpText() = default;
  explicit THelpText(std::string_view text) { SetText(text); }
  void SetText(std::string_view text) { Lines.SetText(text); }
  // The built-in resource of that name (empty text when it is missing).
  static THelpText FromResource(std::string_view name);

  // The non-blank lines between a line that trims to `open` and one that
  // trims to `close`, trimmed.
  TStringList Section(std::string_view open, std::string_view close) const;
  TStringList CompletionEntries() const { return Section("#Fun_List", "#Fun_List_end"); }
  TStringList FunctionNames() const { return Section("#Fun_doc_List", "#Fun_doc_List_end"); }
  // The entries of `#Obj_Fun_List=<type>`; empty when there is no section.
  TStringList MemberEntries(std::string_view type) const;
  // The body of the item of that name (ASCII case-insensitive), its lines
  // joined with CR LF; empty when there is none.
  AnsiString Item(std::string_view name) const;
  // The non-blank lines of the topic tree as they stand (indentation kept).
  TStringList TreeLines() const;
  // The example programs: every non-blank line after "程序示例" in the tree,
  // trimmed.
  TStringList ExampleNames() const;

  TStringList Lines;
};

// One node of the topic tree: its text, its depth and its parent (-1 at
// the top).
struct THelpNode {
  AnsiString text;
  int level = 0;
  int parent = -1;
};
// Leading spaces and tabs of a tree line.
int HelpIndentOf(std::string_view line);
// The nodes in tree order: indentation 0 is a top node; otherwise the
// parent is the last node so far whose level is one less than the
// indentation, or none (a top node) when there is no such node.
std::vector<THelpNode> BuildHelpTree(const TStringList& treeLines);
// The node's text behind each ancestor's text and "-".
AnsiString HelpNodePath(const std::vector<THelpNode>& nodes, int index);
// The first node (tree order) whose text equals the name, ASCII
// case-insensitively; -1 when none.
int FindHelpNode(const std::vector<THelpNode>& nodes, std::string_view name);

// A stretch of a help body in one format.
struct THelpRun {
  AnsiString text;
  int size = 12;
  int colour = 0;  // 0x00BBGGRR
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const THelpRun&) const = default;
};
// The body cut at its format marks; a "#[" at the very end ends the text.
std::vector<THelpRun> ParseHelpBody(std::string_view body);

// The identifier around a position of a line (characters before and after
// it up to word separators); the help button looks it up.
AnsiString WordAround(std::string_view line, int column);

}  // namespace hlxk
