/*
 * Answers the face editor's requests by forwarding them to the main window's palette, document and
 * material writer.
 */
#include "editor/face_editor_host.h"

#include "editor/main_window_model.h"

namespace hlxk {

int TForm1::FacePaletteCells() const { return ColourCells; }

int TForm1::FacePaletteColour(int cell) const {
  // The index wraps: with 16 entries, cell 17 gives entry 1. The palette must not be empty.
  return ColourPalette[static_cast<size_t>(cell) % ColourPalette.size()];
}

int TForm1::AskFaceAngle(const AnsiString& prompt, int preset) { return AskAngle(prompt, preset); }

AnsiString TForm1::FaceDocumentFile() const { return Doc.DocFileName; }

bool TForm1::SaveFaceMaterial(const AnsiString& file, const AnsiString& name, const AnsiString& text) {
  return WriteMaterialBlockFile(file, name, false, true, 1, text);
}

}  // namespace hlxk
