// A change of every page of the main window's document, as the Pages menu's
// and the material menu's whole-document commands make it: the progress
// bar over the pages, the whole-document undo snapshot first, each page
// parsed, changed and its cached pictures marked stale; then the document
// marked modified and shown again.
#pragma once

#include <algorithm>

#include "document/page.h"
#include "editor/main_window_model.h"
#include "platform/ui_services.h"

namespace hlxk {

// The page's playback and thumbnail pictures are drawn again when next shown.
inline void MarkPagePicturesStale(TP& page) { page.PlaybackCached = page.ThumbCached = false; }

// step(index, page) on every parsed page of first … last (0-based,
// inclusive, clamped to the document), under the progress bar, after the
// whole-document snapshot; the page cache of the window is dropped at the
// end.
template <typename Step>
void ChangePageRange(TForm1& form, int first, int last, Step step) {
  TDocument& doc = form.Doc;
  first = std::max(first, 0);
  last = std::min(last, doc.PageCount - 1);
  platform::Ui().ProgressStart({}, std::max(0, last - first + 1));
  doc.SaveUndoSnapshot();
  for (int i = first; i <= last; ++i) {
    platform::Ui().ProgressStep(1);
    TP* page = doc.Page(i);
    if (page == nullptr) continue;
    page->ParseRawText();
    step(i, *page);
    MarkPagePicturesStale(*page);
  }
  platform::Ui().ProgressFinish();
  form.InvalidatePageCache();
}

// ChangePageRange over every page.
template <typename Step>
void ChangeEveryPage(TForm1& form, Step step) {
  ChangePageRange(form, 0, form.Doc.PageCount - 1, step);
}

// After ChangeEveryPage: modified, both lists refreshed, the page rendered
// and the selection panels brought up to date.
void ShowEveryPageChanged(TForm1& form);

}  // namespace hlxk
