// What the face editor window reaches of the main window: the colour
// palette under its canvas, the angle box at the pointer, the open
// document's file (where its first material save starts) and the material
// file writer.
#pragma once

#include "platform/gbk.h"

namespace hlxk {

class TFaceEditorHost {
 public:
  virtual ~TFaceEditorHost() = default;
  // The palette cells in use and the colour of one (wrapping around).
  virtual int FacePaletteCells() const = 0;
  virtual int FacePaletteColour(int cell) const = 0;
  // The number typed into the angle box at the pointer; 0 when cancelled.
  virtual int AskFaceAngle(const AnsiString& prompt, int preset) = 0;
  // The open document's file; empty for a new document.
  virtual AnsiString FaceDocumentFile() const = 0;
  // The figure's text saved as a material file (adding to an existing file
  // is offered); true when written.
  virtual bool SaveFaceMaterial(const AnsiString& file, const AnsiString& name, const AnsiString& text) = 0;
};

}  // namespace hlxk
