// The character editing tools behind the main window's seam
// (editor/character_tool_services.h), installed at start-up.  Grouped by
// dialog; the entries not answered here keep the seam's defaults.
#pragma once

#include "editor/character_tool_services.h"

class QWidget;

namespace hlxk {

class TForm1;

class TCharacterTools : public TCharacterToolServices {
 public:
  TCharacterTools(TForm1& form, QWidget* window) : form_(form), window_(window) {}

  // --- The face and body-part editor (Tdlg_face) -------------------------------
  // name "Face" opens it for a face with the default caption; any other
  // name is the caption and the part name.  On OK text becomes the edited
  // figure.
  bool FaceEditor(const AnsiString& name, AnsiString& text, int flag) override;
  // 描字: the text drawn large in the font, the outlines fitted; on OK
  // group is the one merged shape.
  bool TraceText(const AnsiString& text, const AnsiString& font, AnsiString& group) override;

 private:
  TForm1& form_;
  QWidget* window_;
};

}  // namespace hlxk
