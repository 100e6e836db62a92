// Pictures from files: several pictures onto successive pages, one picture
// cropped to the paper as the background of this and the later pages, and
// the picture element's transparency and saving.  Every picture goes into
// the side file under a date-and-time name that is unique there.  The
// commands reach the window through the open document, the main display,
// the background commands and the small host below.
#pragma once

#include <vector>

#include "platform/gbk.h"

namespace hlxk {

class TMainDisplay;
class TOpenDocument;
class TPageBackgrounds;

// What the picture commands ask of the window beyond the main display.
class TPictureImportHost {
 public:
  virtual ~TPictureImportHost() = default;
  // A new page after the last one, shown.
  virtual void AddPageAndShow() = 0;
  // The layer undo step before an edit of the current layer.
  virtual int PushLayerUndo() = 0;
};

class TPictureImport {
 public:
  // The paper's size is read at each use (the paper is resized later).
  TPictureImport(TOpenDocument& document, TMainDisplay& display, TPageBackgrounds& backgrounds,
                 TPictureImportHost& host, const int& paper_width, const int& paper_height)
      : document_(document), display_(display), backgrounds_(backgrounds), host_(host),
        paperWidth_(paper_width), paperHeight_(paper_height) {}
  TPictureImport(const TPictureImport&) = delete;
  TPictureImport& operator=(const TPictureImport&) = delete;

  // A new side-file name: the date and time, with "_" and a counter when that
  // name is taken or was just given.
  AnsiString NewPictureStoreName();
  // "导入图片(&W)": the chosen pictures, sorted, from the current page on
  // (new pages at the end), each into its page's first empty layer as a
  // selected picture element; the current page stays.
  bool W1Click();
  void ImportPictures(std::vector<AnsiString> files);
  // "图片背景(&P)": one picture cropped to the paper as the background of the
  // current and later pages (or, with an output file, saved there); false
  // when cancelled or unreadable.
  bool ChooseBackgroundPicture();
  bool SetBackgroundFromPicture(const AnsiString& file, const AnsiString& output, bool redraw);
  // The picture open dialog: the chosen file, empty when cancelled.
  AnsiString AskPictureFile();
  // "图片透明(&R)" ("未选图片(非导入图片)" without a picture element) and
  // "图片另存为(&G)".
  bool Png_trClick();
  bool Png_saveClick();

 private:
  TOpenDocument& document_;
  TMainDisplay& display_;
  TPageBackgrounds& backgrounds_;
  TPictureImportHost& host_;
  const int& paperWidth_;
  const int& paperHeight_;
  AnsiString lastStoreName_;
};

}  // namespace hlxk
