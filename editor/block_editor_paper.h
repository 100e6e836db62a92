// The main window's paper as the block editor draws on it: the page under
// it, the picture shown, the paper's size, and the design preview's marks.
// What the block editor shows on the page there (the design up to a
// statement, a track line, a dropped picture's preview) is the program's,
// not a change of the user's document.  TForm1 implements it; the block
// editor gets it where it is made (app/main.cpp).
#pragma once

#include "editor/paper_picture.h"
#include "platform/gbk.h"
#include "platform/points.h"

namespace hlxk {

class TDocument;
class TP;

class TBlockEditorPaper : public TPaperPicture {
 public:
  // The open document (its page size, its kind) and its current page; null
  // when it has no page.
  virtual const TDocument& OpenDocument() const = 0;
  virtual TP* CurrentPage() const = 0;
  // The paper's size on the screen (0 x 0 before it was laid out).
  virtual TPoint PaperSize() const = 0;
  // The paper's picture, whether or not a page was painted into it yet;
  // null before the paper exists.
  virtual platform::TBitmap* PaperBitmap() = 0;
  // The current page painted into the paper again, and shown.
  virtual void RenderPage() = 0;
  // The page's edits by the block editor leave the document's modified
  // mark as it was before the preview: cleared.
  virtual void KeepDocumentUnchanged() = 0;
  // The points the paper's tools took are forgotten.
  virtual void ClearToolPoints() = 0;
  // The eraser of point editing: whether it is the armed tool, and armed
  // or put back to selecting (with its cursor).
  virtual bool EraserArmed() const = 0;
  virtual void ToggleEraser() = 0;
  // The main window's floating message, and its text question (the
  // answer; empty when cancelled).
  virtual void ShowFloatMessage(const AnsiString& text) = 0;
  virtual AnsiString AskText(const AnsiString& prompt, const AnsiString& def, int width) = 0;
  // A new material or background is drawn in the main window: its next
  // save dialog starts with the filter (its number in the document save
  // filter) in the folder.
  virtual void PresetSaveDialog(int filterIndex, const AnsiString& folder) = 0;
  // The main window's picture open dialog: the chosen file, empty when
  // cancelled; and a picture fitted to the paper (the zoom and crop dialog)
  // saved as target: false when cancelled or not written.
  virtual AnsiString AskPictureFile() = 0;
  virtual bool FitPictureToPaper(const AnsiString& picture, const AnsiString& target) = 0;
};

}  // namespace hlxk
