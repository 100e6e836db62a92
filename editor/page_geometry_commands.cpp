// The page geometry commands of the Pages menu, the Layers menu and the page
// list's popup: mirroring, shifting a page or a layer, the uniform zoom of
// one layer through all pages, matching the previous page's size, and the
// gradual zoom, rotation, squeeze and shift that change every page a little more
// than the page before.  Commands over many pages work through
// ChangePageRange (one undo step, progress, pages marked stale).
#include <algorithm>
#include <cmath>

#include "document/layer.h"
#include "document/page.h"
#include "editor/every_page_change.h"
#include "editor/main_window_model.h"
#include "foundation/text_helpers.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

int Floor(double v) { return static_cast<int>(std::floor(v)); }

TP* ParsedCurrent(TForm1& form) {
  TP* page = form.CurrentPage();
  if (page != nullptr) page->ParseRawText();
  return page;
}

// The shift dialog preset with the distances last measured between two
// locate lines; dx and dy the boxes read as integers.
bool AskShift(TForm1& form, const AnsiString& caption, int& dx, int& dy) {
  TUniformChangeRequest request;
  request.caption = caption;
  request.x = IntToText(form.Guides.MeasuredWidth());
  request.y = IntToText(form.Guides.MeasuredHeight());
  if (!form.View().AskUniformShift(request)) return false;
  dx = TextToInt(Trim(request.x));
  dy = TextToInt(Trim(request.y));
  return true;
}

// One page changed in place (after its page undo step): modified, stale,
// drawn again.
void ShowPageChanged(TForm1& form, TP& page) {
  MarkPagePicturesStale(page);
  form.InvalidatePageCache();
  form.Doc.DocModified = true;
  form.RenderPage();
  form.UpdateSelectionPanels();
}

}  // namespace

// --- Mirroring and shifting ------------------------------------------------------------------------

void TForm1::B8Click() {
  TP* page = ParsedCurrent(*this);
  if (page == nullptr) return;
  Doc.SavePageUndoSnapshot();
  page->FlipHorizontal(Doc.SideStream(), 0, Doc.PaperWidth);
  ShowPageChanged(*this, *page);
}

void TForm1::F8Click() {
  if (CurrentPage() == nullptr) return;
  ChangeEveryPage(*this, [&](int, TP& page) { page.FlipHorizontal(Doc.SideStream(), 0, Doc.PaperWidth); });
  ShowEveryPageChanged(*this);
}

void TForm1::N127Click() {
  TP* page = ParsedCurrent(*this);
  if (page == nullptr) return;
  int dx = 0, dy = 0;
  if (!AskShift(*this, "单页移位"_gbk, dx, dy)) return;
  Doc.SavePageUndoSnapshot();
  page->MoveBy(dx, dy);
  ShowPageChanged(*this, *page);
}

void TForm1::N128Click() {
  TP* page = ParsedCurrent(*this);
  if (page == nullptr || page->Current() == nullptr) return;
  int dx = 0, dy = 0;
  if (!AskShift(*this, "单层移位"_gbk, dx, dy)) return;
  PushLayerUndo();
  page->Current()->MoveBy(dx, dy);
  ShowPageChanged(*this, *page);
}

void TForm1::N117Click() {
  TP* page = ParsedCurrent(*this);
  if (page == nullptr || page->Current() == nullptr) return;
  const int n = page->CurrentLayer;
  int dx = 0, dy = 0;
  if (!AskShift(*this, "层-统一移位"_gbk, dx, dy)) return;
  ChangeEveryPage(*this, [&](int, TP& p) { p.MoveLayer(n, dx, dy); });
  ShowEveryPageChanged(*this);
}

void TForm1::N15Click() {
  TP* page = ParsedCurrent(*this);
  if (page == nullptr || page->Current() == nullptr) return;
  const int n = page->CurrentLayer;
  TUniformChangeRequest request;
  request.caption = "第"_gbk + IntToText(n) + "层 统一缩放"_gbk;
  if (!View().AskUniformZoom(request)) return;
  const double f = TextToReal(Trim(request.factor));
  if (!(f > 0)) return;
  const int w2 = Doc.PaperWidth / 2, h2 = Doc.PaperHeight / 2;
  const int dx = w2 - Floor(f * w2), dy = h2 - Floor(f * h2);
  ChangeEveryPage(*this, [&](int, TP& p) {
    if (p.Layer(n) == nullptr) return;
    p.ScaleLayer(n, f);
    p.MoveLayer(n, dx, dy);
  });
  ShowEveryPageChanged(*this);
}

void TForm1::Z3Click() {
  const int c = Doc.CurPage;
  TP* page = ParsedCurrent(*this);
  if (page == nullptr || c < 1) return;
  TP& previous = *Doc.Page(c - 1);
  previous.ParseRawText();
  const TRectD b0 = previous.GetBounds();
  TRectD b1 = page->GetBounds();
  const double w0 = b0.right - b0.left, h0 = b0.bottom - b0.top;
  const double w1 = b1.right - b1.left, h1 = b1.bottom - b1.top;
  if (!(w0 > 0 && h0 > 0 && w1 > 0 && h1 > 0)) return;
  const double f = w1 > h1 ? w0 / w1 : h0 / h1;
  if (!(f > 0) || f == 1) return;
  Doc.SavePageUndoSnapshot();
  page->ScaleUniform(f);
  b1 = page->GetBounds();
  page->MoveBy(-(b1.left + b1.right - b0.left - b0.right) / 2, -(b1.top + b1.bottom - b0.top - b0.bottom) / 2);
  MarkPagePicturesStale(*page);
  InvalidatePageCache();
  Doc.DocModified = true;
  RenderPage();
  RefreshPageList();
  RefreshLayerList();
}

// --- Gradual transforms ----------------------------------------------------------------------------

bool TForm1::GradualPageTransform(int kind) {
  if (Doc.PageCount <= 0) return false;
  TPageZoomChoice choice;
  if (!(kind == 3 ? View().AskPageShift(Doc.PageCount, choice) : View().AskPageZoom(kind, Doc.PageCount, choice)))
    return false;
  const int p = choice.strength;
  const bool second = choice.choice == 1;
  const int w = Doc.PaperWidth, h = Doc.PaperHeight, w2 = w / 2, h2 = h / 2;
  // Page 0 stays; page i changes by i steps.
  ChangePageRange(*this, 1, Doc.PageCount - 1, [&](int i, TP& page) {
    switch (kind) {
      case 0: {
        const double a = (second ? -p : p) / 200.0;
        const double factor = std::max(1 + i * a, 0.01);
        page.ScaleUniform(factor);
        page.MoveBy(w2 - Floor(factor * w2), h2 - Floor(factor * h2));
        break;
      }
      case 1:
        page.RotateAbout(Doc.SideStream(), w2, h2, static_cast<double>(i) * (second ? -p : p));
        break;
      case 3: {
        const int d = i * p;
        static constexpr int kSteps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        const auto& s = kSteps[std::clamp(choice.choice, 0, 3)];
        page.MoveBy(s[0] * d, s[1] * d);
        break;
      }
      default: {
        const double x = std::max(1 - (p / 200.0) * i, 0.01);
        if (!second) {
          page.Scale(1, x);
          page.MoveBy(0, h2 - Floor(x * h2));
        } else {
          page.Scale(x, 1);
          page.MoveBy(w2 - Floor(x * w2), 0);
        }
        break;
      }
    }
  });
  Doc.DocModified = true;
  RenderPage();
  RefreshPageList();
  RefreshLayerList();
  return true;
}

}  // namespace hlxk
