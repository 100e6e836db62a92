// A change of every page of the main window's document, as the Pages menu's
// and the material menu's whole-document commands make it: the progress
// bar over the pages, the whole-document undo snapshot first, each page
// parsed, changed and its cached pictures marked stale; then the document
// marked modified and shown again.
#pragma once

#include "document/page.h"
#include "editor/main_window_model.h"
#include "platform/ui_services.h"

namespace hlxk {

// The page's playback and thumbnail pictures are drawn again when next shown.
inline void MarkPagePicturesStale(TP& page) { page.PlaybackCached = page.ThumbCached = false; }

// step(index, page) on every parsed page, under the progress bar, after the
// whole-document snapshot; the page cache of the window is dropped at the end.
template <typename Step>
void ChangeEveryPage(TForm1& form, Step step) {
  TDocument& doc = form.Doc;
  platform::Ui().ProgressStart({}, doc.PageCount);
  doc.SaveUndoSnapshot();
  for (int i = 0; i < doc.PageCount; ++i) {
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

// After ChangeEveryPage: modified, both lists refreshed, the page rendered
// and the selection panels brought up to date.
void ShowEveryPageChanged(TForm1& form);

}  // namespace hlxk
