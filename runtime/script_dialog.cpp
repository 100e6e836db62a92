// The script dialog's set-up and answer, and its service seam.
#include "runtime/script_dialog.h"

#include "foundation/text_helpers.h"

namespace hlxk {

using namespace hlxk::literals;

// Fills only the fields of the chosen panel; the others keep their empty defaults.
TScriptDialogSetup ScriptDialogSetup(std::string_view prompt, std::string_view mode,
                                     std::string_view defaultText) {
  TScriptDialogSetup s;
  if (mode == "输入"_gbk) {
    s.panel = TScriptDialogSetup::TPanel::Edit;
    s.editLabel = AnsiString(prompt);
    s.editText = AnsiString(defaultText);
  } else if (mode == "提示"_gbk) {
    s.panel = TScriptDialogSetup::TPanel::Message;
    s.message = AnsiString(prompt);
  } else {
    s.panel = TScriptDialogSetup::TPanel::Choice;
    SplitToList(";", prompt, s.items);
  }
  return s;
}

// A confirmed choice with no item picked answers "-1", the default of result.choice. The message
// panel takes the last branch too, so its answer is whatever text the result carries.
AnsiString ScriptDialogAnswer(const TScriptDialogSetup& setup, const TScriptDialogResult& result) {
  if (!result.confirmed) return {};
  if (setup.panel == TScriptDialogSetup::TPanel::Choice) return IntToText(result.choice);
  return Trim(result.editText);
}

namespace {
TScriptDialogService gDefaultDialogs;
// Starts at the default object and never becomes null, which lets ScriptDialogs dereference it
// unchecked.
TScriptDialogService* gDialogs = &gDefaultDialogs;
}  // namespace

TScriptDialogService& ScriptDialogs() { return *gDialogs; }

void SetScriptDialogs(TScriptDialogService* service) {
  gDialogs = service != nullptr ? service : &gDefaultDialogs;
}

}  // namespace hlxk
