/*
 * Lays a computed animation out over the document's pages, one page to a frame. For a frame, a
 * page is taken or appended, the item goes into an empty or new layer, gets the group name, is
 * scaled into the frame's rectangle, then moved and posed. The geometry comes from TAutoAnimation,
 * and the document is changed in place. The shadows come after the loop, since they go by the
 * group name that the loop gives.
 */
#include "chartools/auto_animation_output.h"

#include <map>

#include "platform/ui_services.h"
#include "chartools/auto_animation.h"
#include "document/document_file.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "document/same_name_shadow.h"
#include "editor/open_document.h"
#include "foundation/text_helpers.h"
#include "shapes/bitmap_transforms.h"
#include "shapes/figure/figure_services.h"
#include "shapes/picture_store.h"
#include "shapes/png_image.h"

namespace hlxk {

int PagesToNextVoicePoint(TDocument& doc) {
  const int current = doc.CurPage;
  // With 6 pages and page 2 current, text on page 4 gives 2; with no text further on, k runs to 6
  // and the result is 4.
  if (current < 0 || current >= doc.PageCount - 1) return 0;
  int k = current + 1;
  for (; k < doc.PageCount; ++k) {
    TP* page = doc.Page(k);
    page->ParseRawText();
    if (!Trim(page->voice_txt).empty()) break;
  }
  return k - current;
}

int WriteAutoAnimation(TOpenDocument& open, const TAutoAnimation& animation, const TAutoAnimationRun& run) {
  TDocument& doc = open.Document();
  if (animation.Items.empty() || doc.Current() == nullptr) return 0;
  int total = animation.TotalFrames();
  // Taken before the loop, because frames may be written onto the last page itself; a later copy
  // would carry them into the appended pages.
  const AnsiString last_page = doc.PageCount > 0 ? doc.Page(doc.PageCount - 1)->GetText(false) : AnsiString{};
  // A selection's item stands on the current page as frame 0: the pages
  // after it show frames 1 … T − 1, so that the end is reached.
  int first = doc.CurPage;
  // With 12 frames and page 3 current, a selection writes frames 1 to 11 onto pages 4 to 14.
  const int skipped = animation.FromSelection ? 1 : 0;
  first += skipped;
  total -= skipped;
  QIODevice* side = doc.SideStream();
  // The size each item has by itself, measured once.
  std::map<AnsiString, TPoint> natural;
  TG measure;
  int written = 0;
  for (int i = 0; i < total; ++i) {
    platform::Ui().ProgressStep(1);
    const int p = first + i;
    TP* page = nullptr;
    if (p < doc.PageCount) {
      page = doc.Page(p);
      page->ParseRawText();
    } else {
      page = doc.Page(open.AppendNewPage());
      if (page == nullptr) break;
      page->InsertText(last_page, 0, 0, false);
    }
    // An empty layer already on the page is used first, wherever it lies; LayerOnTop decides just
    // where a new one goes.
    int at = page->FirstEmptyLayer();
    if (at < 0) at = animation.LayerOnTop ? page->InsertEmptyLayerAt(0) : page->AddLayer();
    TL* layer = page->Layer(at);
    if (layer == nullptr) continue;
    const int f = i + skipped;
    const AnsiString item = AutoItemAsGroup(animation.FrameItemText(f));
    layer->AddMaterial({}, {}, item, 0, 0, false, false);

    const TAutoFrame frame = animation.FrameForPaper(f);
    // Keyed by the item's text, so an item that comes round again is not parsed and measured a
    // second time.
    auto size = natural.find(item);
    if (size == natural.end()) {
      measure.ReplaceFromText(item);
      measure.UpdateBox();
      size = natural.emplace(item, measure.FrameSize()).first;
    }
    const int w = frame.rect.Width(), h = frame.rect.Height();
    const platform::TSize fitted = ScaleToFit(size->second.x, size->second.y, w, h);
    // Centres the fitted item: 60 × 60 in a frame of 100 × 60 gives dx 20 and dy 0.
    const int dx = (w - fitted.cx) / 2, dy = (h - fitted.cy) / 2;

    layer->GroupNameCommand("gname", run.groupName);
    const AnsiString big = layer->GroupNameCommand("get_bmp_big_name", "").value_or(AnsiString{});
    if (!big.empty()) {
      // Copies the large picture only when the side file lacks it, so further frames with the same
      // picture add nothing.
      if (side != nullptr && PictureStoreFind(side, big) < 0 && run.pictureStore != nullptr) {
        TPngImage png;
        if (PictureStoreLoadPng(run.pictureStore, big, png)) PictureStoreAddPng(side, big, png);
      }
      layer->GroupNameCommand("set_bmp_big_name_to", big);
    }
    // A figure is fitted with its pose and parts; resizing its box alone
    // would stretch the parts apart from the bones.
    bool figure = false;
    for (int g = 0; g < layer->GroupCount; ++g)
      if (layer->Group(g)->FindShape(kSkeletonFigureKind) >= 0) figure = true;
    if (figure) {
      for (int g = 0; g < layer->GroupCount; ++g) layer->Group(g)->FitToBox(w, h, 0, 0, false, false);
    } else {
      layer->SetGroupsProperty(side, 12, IntToText(fitted.cx) + "," + IntToText(fitted.cy));
    }
    layer->SetGroupsProperty(side, 13, IntToText(frame.rect.left + dx) + "," + IntToText(frame.rect.top + dy));
    if (frame.flap != 0) layer->SetGroupsProperty(side, 6, IntToText(frame.flap));
    if (frame.angle != 0) layer->SetGroupsProperty(side, 5, IntToText(frame.angle));
    if (frame.walk) layer->SetGroupsProperty(side, 7, "0");
    if (frame.crawl != 0) layer->SetGroupsProperty(side, frame.crawlVertical ? 8 : 9, IntToText(frame.crawl));
    if (frame.creep != 0) layer->SetGroupsProperty(side, frame.creepVertical ? 10 : 11, IntToText(frame.creep));
    page->PlaybackCached = false;
    page->ThumbCached = false;
    page->DeleteFrameRects();
    ++written;
  }
  if (animation.Shadow && written > 0) AddSameNameShadows(doc, run.groupName, animation.ShadowSlant);
  return written;
}


}  // namespace hlxk
