// The main window's document as the block editor opens things in it: a
// drawing, material, track or expression file chosen in the editor, a
// picture placed on the page or on a new drawing for tracing, the person
// maker and the page size of a new program.  Each opening asks the main
// window's save question first where the call says so.  TForm1 implements
// it; the block editor gets it where it is made (app/main.cpp).
#pragma once

#include <QImage>

#include "platform/gbk.h"

namespace hlxk {

class TBlockEditorDocuments {
 public:
  virtual ~TBlockEditorDocuments() = default;
  // The save question of the document's changes; false when cancelled.
  virtual bool AskSaveChanges() = 0;
  // After the save question, the file opened by its extension (true when
  // it was opened).
  virtual bool OpenDocumentAsked(const AnsiString& path) = 0;
  // A new empty document in the open one's place (no question asked), and
  // the kind of the document (0 drawing, 1 material, 2 track, 3
  // expression, 4 frame sequence) that the next opening reads as.
  virtual void StartNewDocument() = 0;
  virtual void SetDocumentKind(int kind) = 0;
  // The file opened by its extension (no question asked) and shown, with
  // the history menus; false when it could not be read.
  virtual bool OpenDocumentFile(const AnsiString& path) = 0;
  // The open document no longer has a file name (the next save asks one).
  virtual void ForgetDocumentFileName() = 0;
  // Leaving the block workspace: the paper takes back the size it had when
  // the workspace was entered (a new program may have resized it); nothing
  // when no workspace was entered.
  virtual void RestorePaperSize() = 0;
  // "临摹视频动作": the video's frames listed for tracing in a new person
  // motion document (after the save question); false when refused or
  // cancelled.
  virtual bool OpenVideoTracing(const AnsiString& video) = 0;
  // Why a picture file cannot be placed, in the main window's words; empty
  // when it can.
  virtual AnsiString PictureProblem(const AnsiString& path) const = 0;
  // The picture placed on the current page (selected when asked); true
  // when it was placed.
  virtual bool InsertPicture(const QImage& picture, bool select) = 0;
  // The picture placed for tracing (or beside the paper in the small
  // reference window) as the material `name`.
  virtual void PlaceTracingPicture(const AnsiString& name, const QImage& picture, bool trace, bool smallWindow) = 0;
  // The main window's person maker; false when it did not start.
  virtual bool MakePerson() = 0;
  // The person maker saving the person made as the file; true when saved.
  virtual bool MakePersonFile(const AnsiString& file) = 0;
  // The paper and page take a new program's size, left-aligned.
  virtual void ResizePaperForProgram(int width, int height) = 0;
  // The name an untitled document's first save proposes.
  virtual void ProposeDocumentName(const AnsiString& name) = 0;
};

}  // namespace hlxk
