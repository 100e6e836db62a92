// What the main window shows of the open document, as a later window that
// changed the document or plays it drives it: the paper (a page shown, the
// current page drawn again, the paper's picture repainted), the page and
// layer lists, the selection's panels, and the footer and floating
// messages, the suit style suits are played with, and the window's view
// for the questions and dialogs a later window asks through it.
#pragma once

#include "platform/gbk.h"

namespace hlxk {

namespace platform {
class TBitmap;
}

class TMainWindowView;

class TMainDisplay {
 public:
  virtual ~TMainDisplay() = default;
  // Page `index` becomes the current page and is drawn on the paper.
  virtual void ShowPage(int index) = 0;
  // The current page drawn again into the paper's picture and shown.
  virtual void RenderPage() = 0;
  // Pictures kept of the pages are stale: the document changed under them.
  virtual void InvalidatePageCache() = 0;
  // The paper's picture itself (null before the window made it), drawn into
  // by page playback; PaintPaper shows it as it is.
  virtual platform::TBitmap* PaperBitmap() = 0;
  virtual void PaintPaper() = 0;
  // The page list, the layer list and both (with the page's other lists).
  virtual void RefreshPageList() = 0;
  virtual void RefreshLayerList() = 0;
  virtual void RefreshLists() = 0;
  // The page list scrolled to the current page; MarkListedPage makes page
  // `page` the current page and the page list's current row (shown after
  // ScrollPageListToCurrent and RefreshPageList).
  virtual void ScrollPageListToCurrent() = 0;
  virtual void MarkListedPage(int page) = 0;
  // A page list grouped by suits is built again (nothing when not grouped).
  virtual void RegroupPageList() = 0;
  // The panels of the selection (colours, text, motion) follow it again.
  virtual void UpdateSelectionPanels() = 0;
  virtual void ShowFootMessage(const AnsiString& text) = 0;
  virtual void ShowFloatMessage(const AnsiString& text) = 0;
  // The speed and the style range a suit's pages are played with.
  virtual void SetSuitStyle(int speed, int low, int high) = 0;
  // The pages play: once from the first page, or looping from the current
  // one.
  virtual void StartPagePlayback(bool loop) = 0;
  // A block program the main window steps frame by frame (the start
  // cover's animation) stops; nothing while none runs.
  virtual void StopTimedGraphRun() = 0;
  virtual TMainWindowView& View() const = 0;
};

}  // namespace hlxk
