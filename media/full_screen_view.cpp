/*
 * Fits one document page into a screen-sized bitmap and works out which page a viewer's move leads
 * to. ShowPage paints from back to front: the page's colour over the whole screen, its background
 * in the frame from FullScreenPaperFrame, then a scaled copy of its shapes. Frame and shapes take
 * their factor from FullScreenScale, which keeps them aligned. The copy is a single TP kept
 * between calls, so ShowPage empties it before filling it again.
 */
#include "media/full_screen_view.h"

#include <algorithm>
#include <cmath>

#include "document/page.h"
#include "document/document_file.h"
#include "editor/open_document.h"
#include "editor/page_pictures.h"

namespace hlxk {

double FullScreenScale(int screenWidth, int screenHeight, int paperWidth, int paperHeight) {
  if (paperWidth <= 0 || paperHeight <= 0) return 1;
  // The smaller ratio lets the whole paper fit: a 1000 × 1000 paper on a 1920 × 1080 screen gives
  // min(1.92, 1.08) = 1.08, and FullScreenPaperFrame then returns left 420, top 0, right 1500,
  // bottom 1080.
  return std::min(static_cast<double>(screenWidth) / paperWidth,
                  static_cast<double>(screenHeight) / paperHeight);
}

TRect FullScreenPaperFrame(int screenWidth, int screenHeight, int paperWidth, int paperHeight) {
  const double scale = FullScreenScale(screenWidth, screenHeight, paperWidth, paperHeight);
  const double w = paperWidth * scale, h = paperHeight * scale;
  const int left = static_cast<int>(std::lround((screenWidth - w) / 2));
  const int top = static_cast<int>(std::lround((screenHeight - h) / 2));
  return TRect{left, top, left + static_cast<int>(std::lround(w)), top + static_cast<int>(std::lround(h))};
}

int ViewerMoveTarget(TViewerMove move, int index, int pages) {
  // A move that would end on the current page or outside the document gives -1; with no pages at
  // all, every move from index 0 does.
  switch (move) {
    case TViewerMove::kPrevious:
      return index > 0 ? index - 1 : -1;
    case TViewerMove::kNext:
      return index < pages - 1 ? index + 1 : -1;
    case TViewerMove::kFirst:
      return index != 0 && pages > 0 ? 0 : -1;
    case TViewerMove::kLast:
      return index != pages - 1 && pages > 0 ? pages - 1 : -1;
  }
  return -1;
}

TFullScreenView::TFullScreenView() : copy_(std::make_unique<TP>()) {}
TFullScreenView::~TFullScreenView() = default;

bool TFullScreenView::ShowPage(const TOpenDocument& document, TPagePictures& pictures, int index,
                               platform::TBitmap& picture) {
  const TDocument& doc = document.Document();
  TP* page = doc.Page(index);
  if (page == nullptr) return false;
  page->ParseRawText();
  copy_->FreeLayers();
  // The shapes cross over as text, so the scaling and moving below act on the copy's own shapes
  // and leave the document's page alone.
  copy_->InsertText(page->GetTextWithVoice(), 0, 0, false);
  copy_->ParseRawText();
  const int fw = picture.Width(), fh = picture.Height();
  const int pw = pictures.PaperPixelWidth(), ph = pictures.PaperPixelHeight();
  TCanvas& c = *picture.Canvas;
  c.Brush->Color = page->BackColor;
  c.FillRect(TRect{0, 0, fw, fh});
  const double scale = FullScreenScale(fw, fh, pw, ph);
  // The page's background (colour, picture, background drawing) fills the
  // paper's frame, scaled as the shapes are about the screen's centre.
  const platform::TBitmap* background = pictures.PageBackground(index);
  const TRect frame = FullScreenPaperFrame(fw, fh, pw, ph);
  // A very small screen can round the frame to zero width or height, which leaves nothing to scale
  // to.
  if (background != nullptr && !background->Empty() && frame.right > frame.left && frame.bottom > frame.top)
    c.DrawImage(frame.left, frame.top,
                background->Image().scaled(frame.right - frame.left, frame.bottom - frame.top,
                                             Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  const TRectD source = page->GetBounds();
  copy_->ScaleUniform(scale);
  // Bounds are read again after scaling, because the offsets below start from where the scaled
  // shapes now lie.
  const TRectD scaled = copy_->GetBounds();
  // A page without content has inverted bounds: nothing to place.
  if (source.left <= source.right && scaled.left <= scaled.right) {
    // The content's centre keeps its scaled distance from the paper's centre. With a screen width
    // of 1920, a paper width of 1000, scale 1.08 and content centred at 300, the target is 960 -
    // 1.08 × 200 = 744, and dx is that minus the copy's present centre.
    const double dx = fw / 2.0 - scale * (pw / 2.0 - (source.left + source.right) / 2) -
                      (scaled.left + scaled.right) / 2;
    const double dy = fh / 2.0 - scale * (ph / 2.0 - (source.top + source.bottom) / 2) -
                      (scaled.top + scaled.bottom) / 2;
    copy_->MoveBy(dx, dy);
  }
  copy_->Paint(picture, doc.SideStream(), false);
  return true;
}

}  // namespace hlxk
