// The built-in and runtime function table that the C-like and the
// Python-like language share: the text and number built-ins, the printf
// formatter, the list functions and the runtime names (xk_...) with how each
// one's result is taken.  Nothing here knows a language's syntax: arguments
// arrive as one evaluated text, values go back as value texts (texts in
// double quotes), and what a language does around a call (messages, event
// flags, variables) comes through RuntimeCallContext.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/gbk.h"
#include "platform/string_list.h"
#include "textlang/script_runtime.h"

namespace hlxk {

// The arguments split at commas outside double quotes, each trimmed and
// stripped of one pair of surrounding double or single quotes.
void SplitScriptArgs(std::string_view args, TStringList& items);

// A pure built-in (sin ... strcat, round, pow, rand, rgb, case changes,
// string functions, split, the conversions, the date and time texts): true
// when the name is one, with its value or error text.  rand draws from the
// platform's random source, which a run seeds once at its start.
bool CallTextBuiltin(std::string_view name, std::string_view args, ScriptResult& out);

// The printf formatter over already split, unquoted-where-said arguments:
// one argument gives it unquoted; a format without "%" gives every argument
// joined by ","; otherwise the format's % fields (d u f s x X c e o g p and
// their widths, as C pads them) take the following arguments in turn.
AnsiString ScriptFormat(std::string_view args);

// The list functions (list_clear, list_count, list_save, list_load,
// list_add, list_data) on the runtime's script list.  list_save and
// list_load find a file by one rule (ProgramFilePathFor): a relative name in
// the base folder, a full path only inside one of the program folders;
// anything else (and a name with "..") is refused.
ScriptResult RunListFunction(std::string_view name, std::string_view args, TStringList& list,
                             std::string_view baseFolder,
                             const std::vector<AnsiString>& programFolders);

// Number of elements of an array value in one index position: the highest
// index there plus one, 0 for an empty array.
int ScriptArrayLength(std::string_view arrayValue, int position);
// The index one element's key ("3", "1-2") gives in each position, first
// position first.
std::vector<int> ScriptArrayKeyIndices(std::string_view key);

// What a language lends to a runtime call.
struct RuntimeCallContext {
  ScriptRuntime* runtime = nullptr;
  // The countdown's owner language ("c" or "p").
  AnsiString language;
  // The statement index of the running statement (kept with a new button).
  int statementIndex = 0;
  // The mouse button is held down (xk_drag_to acts only then).
  bool mouseDown = false;
  // Reports an error text as a message line of the language.
  std::function<void(const AnsiString&)> report;
  // The program made a button / set up a countdown or a timer: the run is
  // kept alive after its main part (and, for a button, buttons are live).
  std::function<void(bool button)> keepRunning;
  // Replaces every "[name]" by the value of that name (xk_dialog).
  std::function<AnsiString(const AnsiString&)> fillNames;
};

// Runs one runtime name: true when the name is one of the table's (its
// value, when it has one, in result).
bool CallRuntimeName(std::string_view name, const AnsiString& args, RuntimeCallContext& context,
                     AnsiString& result);

// Every runtime name of the table, in table order (for look-ups and tests).
const std::vector<std::string_view>& RuntimeNames();

}  // namespace hlxk
