// Merging documents: another file merged into the open document by the
// merge options' kind, the open document added to another file, and the
// split screen, interleave, link and combine commands that build a new
// document from chosen files.  The commands reach the window through the
// open document, the main display and the small host below.
#pragma once

#include <cstddef>

#include "platform/gbk.h"

namespace hlxk {

class TMainDisplay;
class TOpenDocument;
struct TMergeFilesRequest;

// What the merge commands ask of the window beyond the open document and
// the main display.
class TDocumentMergeHost {
 public:
  virtual ~TDocumentMergeHost() = default;
  // Page playback stops (every command stops it first).
  virtual void StopPlayback() = 0;
  // A new empty document in place of the open one (no save question).
  virtual void NewDocument() = 0;
  // The file read into an empty document; false when not readable.
  virtual bool ImportFile(const AnsiString& path) = 0;
  // The history, merge and add-to menus built again.
  virtual void BuildHistoryMenus() = 0;
  virtual void UpdateCaption(const AnsiString& path) = 0;
  // The first page (none in an empty document) current, and the page
  // list's first row.
  virtual void ListFromFirstPage() = 0;
};

class TDocumentMerge {
 public:
  TDocumentMerge(TOpenDocument& document, TMainDisplay& display, TDocumentMergeHost& host)
      : document_(document), display_(display), host_(host) {}
  TDocumentMerge(const TDocumentMerge&) = delete;
  TDocumentMerge& operator=(const TDocumentMerge&) = delete;

  // "合并文件(&L)": the merge options, then the file merged by that kind;
  // after kind 0 the first added page is current.
  bool MergeFile(const AnsiString& path);
  // An open dialog: an empty document imports the file, any other merges it.
  bool ChooseFileToMerge();
  // "加到其他文件(&E)": the open document is added to the other file, which
  // becomes the open document (not saved).
  bool AddDocumentToFile(const AnsiString& path);
  bool ChooseFileToAddTo();
  // Split screen, interleave, link and combine (each asks the save question
  // and starts a new document first); false when nothing was merged.
  bool M7Click();
  bool H6Click();
  bool C10Click();
  bool K7Click();

 private:
  // The common start of split screen, interleave, link and combine: the save
  // question, a new document, the file dialog in its mode.  False when
  // cancelled or when fewer files than needed were chosen.
  bool StartFilesMerge(TMergeFilesRequest& request, int mode, size_t needed);
  // The file replaces the (new, untitled) document: its pages and header are
  // read and its pictures come into the untitled side file.
  bool ReadFirstFile(const AnsiString& path);
  // The merged document shown from its first page.
  void ShowFromFirstPage();

  TOpenDocument& document_;
  TMainDisplay& display_;
  TDocumentMergeHost& host_;
};

}  // namespace hlxk
