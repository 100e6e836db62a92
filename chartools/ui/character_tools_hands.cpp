// The character tools of the person generator: the drawn head's material
// read through the face editor.
#include "chartools/face_editor.h"
#include "chartools/ui/character_tools.h"
#include "chartools/ui/face_editor_dialog.h"
#include "foundation/text_helpers.h"

namespace hlxk {

bool TCharacterTools::FaceFileFigureText(const AnsiString& file, AnsiString& text) {
  TFaceEditor& editor = FaceEditorDialog(&hosts_.face, window_).Model();
  if (!editor.OpenFigureFile(file)) return false;
  text = editor.GetGroupText();
  return !Trim(text).empty();
}

}  // namespace hlxk
