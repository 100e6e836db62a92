// The size commands of the zoom panel: the current page's content made as
// large as the previous or the next page's, back to the size it had when
// the zoom tool was switched on, or fitted into a fraction of the paper.
// Sizes are the bounds of the page's content; the page is scaled about the
// paper's origin and then moved onto the target's place.
#include <algorithm>

#include "document/page.h"
#include "editor/main_window_model.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

void ShowResized(TForm1& form, TP& page) {
  page.PlaybackCached = page.ThumbCached = false;
  form.Doc.DocModified = true;
  form.RefreshPage();
}

}  // namespace

void TForm1::FitPageToBounds(const TRectD& target) {
  TP* page = CurrentPage();
  if (page == nullptr || !RectHasArea(target)) return;
  page->ParseRawText();
  const TRectD now = page->GetBounds();
  if (!RectHasArea(now)) return;
  page->Scale((target.right - target.left) / (now.right - now.left),
              (target.bottom - target.top) / (now.bottom - now.top));
  const TRectD scaled = page->GetBounds();
  page->MoveBy(target.left - scaled.left, target.top - scaled.top);
  ShowResized(*this, *page);
}

void TForm1::MatchPreviousPageSize() {
  if (Doc.CurPage <= 0) {
    Messages.ShowFloatMessage("没有上一页"_gbk);
    return;
  }
  TP& previous = *Doc.Page(Doc.CurPage - 1);
  previous.ParseRawText();
  FitPageToBounds(previous.GetBounds());
}

void TForm1::MatchNextPageSize() {
  if (Doc.CurPage < 0 || Doc.CurPage >= Doc.PageCount - 1) {
    Messages.ShowFloatMessage("没有下一页"_gbk);
    return;
  }
  TP& next = *Doc.Page(Doc.CurPage + 1);
  next.ParseRawText();
  FitPageToBounds(next.GetBounds());
}

void TForm1::RestoreOriginalSize() {
  TP* page = CurrentPage();
  if (page == nullptr || !RectHasArea(page->ReferenceBounds)) {
    Messages.ShowFloatMessage("没有原始大小"_gbk);
    return;
  }
  const TRectD original = page->ReferenceBounds;
  page->ClearReferenceBounds();
  FitPageToBounds(original);
}

void TForm1::FitPageToPaperFraction(int index, double f) {
  TP* page = Doc.Page(index);
  if (page == nullptr) return;
  page->ParseRawText();
  const TRectD b = page->GetBounds();
  if (!RectHasArea(b)) return;
  const double w = PaperWidth, h = PaperHeight;
  const double s = std::min(f * w / (b.right - b.left), f * h / (b.bottom - b.top));
  page->Scale(s, s);
  const TRectD scaled = page->GetBounds();
  page->MoveBy(w / 2 - (scaled.left + scaled.right) / 2, h / 2 - (scaled.top + scaled.bottom) / 2);
  page->PlaybackCached = page->ThumbCached = false;
  Doc.DocModified = true;
}

void TForm1::ScalePageToFraction(double f) {
  if (CurrentPage() == nullptr) return;
  FitPageToPaperFraction(Doc.CurPage, f);
  RefreshPage();
}

}  // namespace hlxk
