// The script dialog of xk_dialog, the block statement 对话框 and the
// Python-like input: what it shows for a prompt and a mode, the answer it
// gives, and the service that shows it.  The window (Tdlg_pro,
// runtime/ui/script_dialog_window.*) is installed at start-up; without it
// every dialog is cancelled and answers an empty value.
#pragma once

#include <string_view>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

// What the dialog shows: one of its three panels.
struct TScriptDialogSetup {
  enum class TPanel { Edit, Choice, Message };
  TPanel panel = TPanel::Edit;
  AnsiString editLabel;  // Edit: the prompt over the edit box
  AnsiString editText;   // Edit: the default text
  AnsiString message;    // Message: the prompt
  TStringList items;     // Choice: the prompt's items between ";"
};

// "输入" asks for a text, "提示" shows the prompt, any other mode offers the
// prompt's items to choose from.
TScriptDialogSetup ScriptDialogSetup(std::string_view prompt, std::string_view mode,
                                     std::string_view defaultText);

// What the user left in the dialog when it closed.
struct TScriptDialogResult {
  bool confirmed = false;
  int choice = -1;       // the chosen item
  AnsiString editText;   // the edit box's text (it keeps what it held last)
};

// The answer: the chosen item's index for a choice, otherwise the edit box's
// text trimmed; empty when not confirmed.
AnsiString ScriptDialogAnswer(const TScriptDialogSetup& setup, const TScriptDialogResult& result);

class TScriptDialogService {
 public:
  virtual ~TScriptDialogService() = default;
  // Shows the dialog modally; the default cancels.
  virtual TScriptDialogResult Show(const TScriptDialogSetup& /*setup*/) { return {}; }
};

TScriptDialogService& ScriptDialogs();
// nullptr puts the default back.
void SetScriptDialogs(TScriptDialogService* service);

}  // namespace hlxk
