// What the two text-language editor windows do to their program text,
// without a window: completion lists and insertions, the statement, event
// and program templates, indentation, comment alignment, the message lines
// that name lines of the editor's own program, the member completion of
// the Python-like editor and the size buttons.  Texts are GBK; inserted
// blocks use CR LF.
#pragma once

#include <optional>
#include <string_view>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

// --- Completion ------------------------------------------------------------------------
// The identifier that ends at the column of the line (back to the first
// word separator).
AnsiString IdentifierBefore(std::string_view line, int column);
// The entries that begin with the prefix (ASCII case-insensitive).
TStringList FilterCompletion(const TStringList& entries, std::string_view prefix);
// The text a chosen entry puts in place of the selection: the entry less
// its first prefixLength bytes; when a "(" follows the caret on its line
// (restOfLine: the line after the caret), the selection reaches that "("
// (replaceAfterCaret bytes) and the entry is cut before its own "(".  The
// result is trimmed.
struct TCompletionInsert {
  AnsiString text;
  int replaceAfterCaret = 0;
};
TCompletionInsert CompletionInsertion(std::string_view entry, int prefixLength,
                                      std::string_view restOfLine);

// Whether the completion list shows for the name part typed before the
// caret (the whole identifier, or what follows the object's full stop):
// when the user asked for it (Ctrl+Space, the function list), while it
// already shows and something is typed, once at least two characters are
// typed, and right after an object's full stop when the object's type has
// a member list.  A single typed letter never opens it.
bool CompletionOpens(std::string_view typed, bool requested, bool shown, bool memberList);
// Whether Enter or Tab takes the list's current entry in place of a plain
// line break or tab: an entry the user moved to (the arrow keys in the
// list, the mouse) always; otherwise only an entry that begins with what
// was typed, by Tab, or by Enter when the user asked for the list.  A name
// typed and followed by Enter is therefore never completed behind the
// user's back.
enum class TCompletionKey { Enter, Tab };
struct TCompletionChoice {
  AnsiString typed;        // the name part the list was filtered with
  AnsiString entry;        // the current entry (empty: none)
  bool movedTo = false;    // the user moved to it
  bool requested = false;  // the user asked for the list
};
bool CompletionAccepts(TCompletionKey key, const TCompletionChoice& choice);
// HTML mode's test of the memo: the text, less leading blanks, begins
// with a tag.
bool HoldsHtmlPage(std::string_view text);

// --- Templates -------------------------------------------------------------------------
enum class TProgramLanguage { CLike, PyLike };
// "if", "for", "while", "do", "switch" (the Python-like editor has the
// first three): the block inserted at the caret, beginning with CR LF.
AnsiString StatementTemplate(TProgramLanguage language, std::string_view name);
// "onmousedown", "onmousemove", "onmouseup", "onkey", "onclick",
// "ondblclick": the registration inserted at the caret and the handler
// (C-like: appended at the end; Python-like: put first, followed by an
// empty line), both as they are inserted.
struct TEventTemplate {
  AnsiString registration;
  AnsiString handler;
};
TEventTemplate EventTemplate(TProgramLanguage language, std::string_view name);
// The C-like editor's new program and the HTML mode's blank page, as lines.
TStringList MainTemplate();
TStringList HtmlTemplate();
// The lines a material placed from the canvas inserts: two blanks and an
// xk_load_file call with the file (else xk_load with the name), quoted; the
// C-like call ends with ";".
AnsiString MaterialCallLine(TProgramLanguage language, std::string_view file,
                            std::string_view name);
// A side list's material or decoration name as inserted by its kind:
// 1 xk_load, 2 xk_load_all, 3 xk_d (each ");" and CR LF), else the quoted
// name alone.
AnsiString NameListInsertion(std::string_view name, int kind);

// The voice menu's lines for a voice line "<name>=<id>": an xk_voice call
// with the id, then an xk_speak call with a short sentence.
AnsiString VoiceCallLines(std::string_view voiceLine);

// --- Indentation and comments ------------------------------------------------------------
// Leading spaces and tabs.
AnsiString LeadingBlanks(std::string_view line);
// Backspace after the blanks of a line: walking upward from the line
// above, over the run of lines with leading blanks, the topmost one whose
// blanks are shorter than the caret column gives the new blanks; none when
// no line qualifies (the key then acts normally).
std::optional<AnsiString> BackspaceIndent(const TStringList& lines, int line, int column);
// The first "//" outside double quotes; npos when none.
size_t FindLineComment(std::string_view line);
// The code before a line comment padded to 24 characters when it is
// shorter, so that the comment starts in column 25; other lines stay.
AnsiString AlignComment(std::string_view line);

// --- Messages --------------------------------------------------------------------------
// The 1-based line numbers that message lines "[行:<n>]…" name (lines of
// an included file, "[<file>行:<n>]", are left out), in message order.
std::vector<int> OwnProgramErrorLines(const TStringList& messages);

// --- Python-like member completion --------------------------------------------------------
// The text before the first "." outside quotes (empty without one), and
// the text after it (the whole identifier without one).
AnsiString ObjectPartOf(std::string_view identifier);
AnsiString MemberPartOf(std::string_view identifier);
// The type name whose member list completes after the object: a literal's
// type (a number gives none), else by the first source line that assigns
// the name ("file" for open(…)) or imports a module as the name.
AnsiString ObjectTypeOf(std::string_view object, const TStringList& sourceLines);

// --- Size buttons ------------------------------------------------------------------------
// 大字 (grow) adds 2 up to 17, 小字 takes 2 down to 9; the new size and the
// message the button shows.
struct TFontSizeStep {
  int size = 12;
  AnsiString message;
};
TFontSizeStep StepFontSize(int size, bool grow);

}  // namespace hlxk
