#include "chartools/ui/character_tools.h"

#include "chartools/ui/face_editor_dialog.h"
#include "foundation/text_helpers.h"

namespace hlxk {

using namespace hlxk::literals;

bool TCharacterTools::FaceEditor(const AnsiString& name, AnsiString& text, int /*flag*/) {
  Tdlg_face& dialog = FaceEditorDialog(&form_, window_);
  if (EqualsNoCase(name, "Face"))
    dialog.BeginEdit({}, "Face", text);
  else
    dialog.BeginEdit(name, name, text);
  if (dialog.exec() != 1) return false;
  text = dialog.GetGroupText();
  return true;
}

bool TCharacterTools::TraceText(const AnsiString& text, const AnsiString& font, AnsiString& group) {
  Tdlg_face& dialog = FaceEditorDialog(&form_, window_);
  dialog.BeginEdit(font, "描字"_gbk, text);
  dialog.N_Adjust_SizeClick();
  if (dialog.exec() != 1) return false;
  group = dialog.GetGroupText();
  return true;
}

}  // namespace hlxk
