// The document open in the main window, as the later windows read and
// change it: the document itself (pages, current page, frame rate, sound
// and side file, modified mark), its background sound, a new page at its
// end, and another document opened in its place after the save question.
// A later window that changes the document shows the change through
// editor/main_display.h.
#pragma once

#include "platform/gbk.h"

namespace hlxk {

class TDocument;

class TOpenDocument {
 public:
  virtual ~TOpenDocument() = default;
  virtual TDocument& Document() = 0;
  virtual const TDocument& Document() const = 0;
  // True while the document holds nothing to keep (one empty page).
  virtual bool IsDocumentEmpty() const = 0;
  // The file becomes the document's background sound (copied into the side
  // file; the old sound's copy stays while a saved document names it).
  virtual void SetDocumentSound(const AnsiString& path) = 0;
  // A page with the paper's colour after the last one; its index.
  virtual int AppendNewPage() = 0;
  // The save question of the open document's changes; false when cancelled.
  virtual bool AskSaveChanges() = 0;
  // The file opened in place of the document after the save question;
  // false when cancelled or not readable.
  virtual bool OpenDocumentAsked(const AnsiString& path) = 0;
  // The current layer's undo step before it is changed (the document is
  // then modified); the step count, 0 without a page.
  virtual int PushLayerUndo() = 0;
};

}  // namespace hlxk
