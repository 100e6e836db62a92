// The layer commands of the Layers menu and the layer popup: a layer
// number up or down over many pages, the chosen-layer operations of the
// layer operation dialog (rotate, delete, copy, lock, merge, stretch,
// crop), the transform of chosen or newly merged layers with its per-page
// perspective, reordering, the layers holding active persons, the popup's
// delete-below, insert and clear, mirroring one layer, a file's pages as
// layers and the locate lines.  A layer is addressed by its number on
// every page; pages with fewer layers are skipped.
#include <algorithm>
#include <cmath>
#include <vector>

#include "document/document_file.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/every_page_change.h"
#include "editor/main_window_model.h"
#include "editor/page_range.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

void Notice(const AnsiString& text) {
  platform::Ui().ShowMessage(text, "提示"_gbk, platform::kMsgOk);
}

int Floor(double v) { return static_cast<int>(std::floor(v)); }

// Layers first … the page's last.
std::vector<int> LayersFrom(const TP& page, int first) {
  std::vector<int> out;
  for (int i = std::max(first, 0); i < page.LayerCount; ++i) out.push_back(i);
  return out;
}

}  // namespace

// --- A layer number up or down over pages ----------------------------------------------------

namespace {

// up: toward layer 0.  from_current: the current page and after, else
// every page; the refusal at the top as a float message or in the box.
void MoveLayerNumber(TForm1& form, bool up, bool from_current, bool float_message) {
  TP* page = form.CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  const int l = page->CurrentLayer;
  if (l < 0) return;
  if (up && l <= 0) {
    if (float_message)
      form.ShowFloatMessage("已是最上层"_gbk);
    else
      Notice("已是最上层"_gbk);
    return;
  }
  if (!up && l >= page->LayerCount - 1) {
    Notice("已是最下层"_gbk);
    return;
  }
  const int first = from_current ? form.Doc.CurPage : 0;
  ChangePageRange(form, first, form.Doc.PageCount - 1, [&](int, TP& p) {
    if (!p.ValidLayer(l) || (!up && !p.ValidLayer(l + 1))) return;
    p.CurrentLayer = l;
    if (up)
      p.MoveLayerUp();
    else
      p.MoveLayerDown();
  });
  page->CurrentLayer = up ? l - 1 : l + 1;
  form.Doc.DocModified = true;
  form.ScrollLayerListToCurrent();
  form.RenderPage();
  form.RefreshPageList();
  form.RefreshLayerList();
}

}  // namespace

void TForm1::N140Click() { MoveLayerNumber(*this, true, false, true); }
void TForm1::J4Click() { MoveLayerNumber(*this, false, false, false); }
void TForm1::K3Click() { MoveLayerNumber(*this, true, true, false); }
void TForm1::L7Click() { MoveLayerNumber(*this, false, true, false); }

// --- The layer popup on the current layer ----------------------------------------------------------

namespace {

// After the current page's layers changed.
void ShowPageLayersChanged(TForm1& form, TP& page) {
  MarkPagePicturesStale(page);
  form.Doc.DocModified = true;
  form.InvalidatePageCache();
  form.RenderPage();
  form.RefreshLayerList();
}

}  // namespace

void TForm1::G7Click() {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  const int l = page->CurrentLayer;
  if (l < 0) return;
  if (AskYesNo("删除本图层及以下所有图层吗?"_gbk) != 1) return;
  // The layers go: the page snapshot brings them back.
  Doc.SavePageUndoSnapshot();
  page->KeepFirstLayers(l);
  page->CurrentLayer = std::min(l, page->LayerCount - 1);
  ShowPageLayersChanged(*this, *page);
}

void TForm1::D11Click() {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  const int l = page->CurrentLayer;
  if (l < 0) return;
  Doc.SavePageUndoSnapshot();
  page->InsertLayerAt(l);
  ShowPageLayersChanged(*this, *page);
}

void TForm1::R8Click() {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  TL* layer = page->Current();
  if (layer == nullptr) return;
  if (AskYesNo("清空所选图层吗?"_gbk) != 1) return;
  Doc.MergedLayerCounts.clear();
  PushLayerUndo();
  layer->FreeGroups();
  ShowPageLayersChanged(*this, *page);
}

void TForm1::S6Click() {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  if (page->Current() == nullptr) return;
  PushLayerUndo();
  page->MirrorCurrentLayer(Doc.SideStream(), 0, PaperWidth);
  MarkPagePicturesStale(*page);
  Doc.DocModified = true;
  InvalidatePageCache();
  RenderPage();
  UpdateSelectionPanels();
}

void TForm1::H8Click() {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  const int l = page->CurrentLayer;
  if (l < 0) return;
  platform::FileDialogRequest request;
  request.filter = platform::Utf8ToGbk(kOpenDocumentFilter);
  if (!Doc.DocFileName.empty()) request.defaultPath = platform::ExtractFilePath(Doc.DocFileName);
  const AnsiString path = platform::Ui().AskOpenFileName(request);
  if (path.empty()) return;
  TStringList lines;
  if (!Doc.LoadMergeFile(path, lines)) return;
  Doc.SaveUndoSnapshot();
  Doc.InsertPagesIntoLayers(lines, Doc.CurPage, false, l);
  Doc.DocModified = true;
  InvalidatePageCache();
  RenderPage();
  RefreshPageList();
  RefreshLayerList();
}

// --- Chosen-layer operations ---------------------------------------------------------------------------

void TForm1::U7Click() { ChosenLayerOperation(3); }
void TForm1::V5Click() { ChosenLayerOperation(4); }
void TForm1::I6Click() { ChosenLayerOperation(1); }
void TForm1::R7Click() { ChosenLayerOperation(0); }
void TForm1::K6Click() { ChosenLayerOperation(2); }
void TForm1::P7Click() { ChosenLayerOperation(7); }
void TForm1::T8Click() { ChosenLayerOperation(8); }

bool TForm1::ChosenLayerOperation(int operation) {
  TP* page = CurrentPage();
  if (page == nullptr) return false;
  page->ParseRawText();
  TLayerPageChoice c;
  c.operation = operation;
  c.currentLayer = page->CurrentLayer;
  c.layerCount = page->LayerCount;
  c.pageCount = Doc.PageCount;
  c.currentPage = Doc.CurPage;
  c.locked = Doc.LockedLayers;
  c.firstPage = c.lastPage = Doc.CurPage;
  if (!View().ChooseLayersAndPages(c)) return false;
  const std::vector<int>& ticked = c.layers;
  const int cx = PaperWidth / 2, cy = PaperHeight / 2;
  const int f = c.firstPage, t = c.lastPage;
  switch (operation) {
    case 0:
      if (c.angle == 0 || ticked.empty()) return false;
      ChangePageRange(*this, f, t, [&](int k, TP& p) {
        double a = c.angle;
        if (c.gradual && f < t) {
          if (k == f) return;
          a = c.angle * (k - f) / (t - f);
        }
        if (c.solid)
          p.RotateLayerPositionsAbout(ticked, Doc.SideStream(), cx, cy, a);
        else
          p.RotateLayersAbout(ticked, Doc.SideStream(), cx, cy, a);
      });
      break;
    case 1: {
      std::vector<int> kept;
      for (int i = 0; i < c.layerCount; ++i)
        if (std::find(ticked.begin(), ticked.end(), i) == ticked.end()) kept.push_back(i);
      if (ticked.empty() || kept.empty()) return false;
      ChangePageRange(*this, f, t, [&](int, TP& p) { p.KeepLayers(kept); });
      Doc.LockedLayers.clear();
      break;
    }
    case 2:
      if (ticked.empty()) return false;
      ChangePageRange(*this, f, t, [&](int, TP& p) { p.AppendLayerCopies(ticked); });
      break;
    case 3:
      Doc.LockedLayers = ticked;
      RefreshLayerList();
      return true;
    case 4:
      if (ticked.size() < 2) {
        Notice("至少要选两层"_gbk);
        return false;
      }
      ChangePageRange(*this, f, t, [&](int, TP& p) { p.MergeLayers(ticked); });
      break;
    case 7:
      if (ticked.empty() || (c.stretchX == 1 && c.stretchY == 1)) return false;
      ChangePageRange(*this, f, t, [&](int, TP& p) {
        p.ScaleLayers(ticked, c.stretchX, c.stretchY);
        p.MoveLayers(ticked, cx - cx * c.stretchX, cy - cy * c.stretchY);
      });
      break;
    case 8:
      OpenCropFrame(ticked, f, t);
      return true;
    default:
      return false;
  }
  ShowEveryPageChanged(*this);
  return true;
}

// --- Transform of chosen or newly merged layers ------------------------------------------------------

namespace {

void TransformLayers(TForm1& form, bool merged) {
  TP* page = form.CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  TDocument& doc = form.Doc;
  if (merged && doc.MergedLayerCounts.empty()) {
    Notice("没有发现新合并的图层"_gbk);
    return;
  }
  TLayerTransformRequest r;
  r.currentLayer = merged ? -1 : page->CurrentLayer;
  r.layerCount = merged ? 0 : page->LayerCount;
  r.pageCount = doc.PageCount;
  r.currentPage = doc.CurPage;
  r.firstPage = r.lastPage = doc.CurPage;
  if (!merged) {
    r.direction = form.LayerShiftDirection;
    r.strength = form.LayerShiftStrength;
  }
  if (!form.View().AskLayerTransform(r) || r.NothingChosen()) return;
  if (!merged) {
    form.LayerShiftDirection = r.direction;
    form.LayerShiftStrength = r.strength;
    if (r.layers.empty()) return;
  }
  form.LayerPerspective = r.view;
  const int dx = TextToInt(r.x), dy = TextToInt(r.y);
  const double z = TextToReal(r.zoomFactor);
  int s = r.strength;
  if (r.direction == 0 || r.direction == 2) s = -s;
  const bool across = r.direction == 0 || r.direction == 1;
  const int w = form.PaperWidth, h = form.PaperHeight;
  ChangePageRange(form, r.firstPage, r.lastPage, [&](int i, TP& p) {
    std::vector<int> layers = r.layers;
    if (merged) {
      const size_t n = doc.MergedLayerCounts.size();
      layers = LayersFrom(p, static_cast<size_t>(i) < n ? doc.MergedLayerCounts[static_cast<size_t>(i)] : 0);
    }
    if (r.move) {
      if (r.centre) {
        const TRectD b = p.GetBoundsOf(layers);
        p.MoveLayers(layers, w / 2 - Floor((b.left + b.right) / 2), h / 2 - Floor((b.top + b.bottom) / 2));
      } else {
        p.MoveLayers(layers, dx, dy);
      }
    }
    if (r.zoom && z != 1 && z > 0) {
      const TRectD before = p.GetBoundsOf(layers);
      p.ScaleLayers(layers, z, z);
      const TRectD after = p.GetBoundsOf(layers);
      p.MoveLayers(layers, (before.left + before.right - after.left - after.right) / 2,
                   (before.top + before.bottom - after.top - after.bottom) / 2);
    }
    if (r.shift) {
      const double offset = static_cast<double>(s) * i;
      p.MoveLayers(layers, across ? offset : 0, across ? 0 : offset);
    }
    if (r.perspective) form.ApplyLayerPerspectiveOnPage(i, layers);
  });
  ShowEveryPageChanged(form);
}

}  // namespace

void TForm1::G8Click() { TransformLayers(*this, false); }
void TForm1::E12Click() { TransformLayers(*this, true); }

// The depth d grows from 0 on the first page to nearly S · p / 200 on the
// last (S the paper's height for 地面 and 天空, its width for 左 and 右);
// coming nearer it shrinks from S / 2 instead, standing still it is the end
// value on every page.  The receding edge's place follows from d: d from
// the top for 地面, from the bottom for 天空, from the left for 左 and from
// the right for 右.
void TForm1::ApplyLayerPerspectiveOnPage(int page_index, const std::vector<int>& layers) {
  TP* page = Doc.Page(page_index);
  if (page == nullptr || Doc.PageCount <= 0) return;
  page->ParseRawText();
  const TLayerPerspective& v = LayerPerspective;
  const int w = PaperWidth, h = PaperHeight;
  const double x = static_cast<double>(page_index) / Doc.PageCount;
  const int side = std::clamp(v.side, 0, 3);
  const int s = side < 2 ? h : w;
  const double p = v.strength;
  int d = v.way == 2 ? Floor(s * (p / 200)) : Floor(x * (p * (s * 0.5) / 100));
  if (v.way == 1) d = s / 2 - d;
  for (int index : layers) {
    TL* layer = page->ValidLayer(index) ? page->Layer(index) : nullptr;
    if (layer == nullptr) continue;
    switch (side) {
      case 0: layer->ApplyPerspective(v.flat, w / 2, d, w, h); break;
      case 1: layer->ApplyPerspectiveBottom(v.flat, w / 2, h - d, w, h); break;
      case 2: layer->ApplyPerspectiveLeft(v.flat, d, h / 2, w, h); break;
      default: layer->ApplyPerspectiveRight(v.flat, w - d, h / 2, w, h); break;
    }
  }
  MarkPagePicturesStale(*page);
}

// --- Reordering and the layers of active persons ----------------------------------------------------

void TForm1::F11Click() {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  TLayerOrderRequest r;
  r.layerCount = page->LayerCount;
  r.pageCount = Doc.PageCount;
  r.currentPage = Doc.CurPage;
  if (View().AskLayerOrder(r)) {
    Doc.MergedLayerCounts.clear();
    std::vector<int> order;
    for (const AnsiString& line : r.lines) order.push_back(TextToInt(line) - 1);
    if (r.rangeKind == kRangeCurrent) {
      Doc.SavePageUndoSnapshot();
      page->ReorderLayers(order);
      MarkPagePicturesStale(*page);
      InvalidatePageCache();
    } else {
      const TPageRange range = r.rangeKind == kRangeChosen
                                   ? TPageRange{r.firstPage, r.lastPage}
                                   : PageRangeFor(r.rangeKind, Doc.CurPage, Doc.PageCount, 1, 1);
      ChangePageRange(*this, range.first, range.last, [&](int, TP& p) { p.ReorderLayers(order); });
    }
    Doc.DocModified = true;
  }
  RenderPage();
  RefreshPageList();
  RefreshLayerList();
}

void TForm1::A14Click() {
  if (CurrentPage() == nullptr) return;
  const int choice = View().AskFigureLayerSplit();
  if (choice < 0) return;
  ChangeEveryPage(*this, [&](int, TP& p) { p.KeepFigureLayers(choice == 0); });
  ShowEveryPageChanged(*this);
}

// --- The held layer onto chosen pages --------------------------------------------------------------

// Replacing adds the held layer's groups to the same-numbered layer, which
// keeps what it held: a replacement that is wrong is one undo away.
void TForm1::Q4Click() {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  const int l = page->CurrentLayer;
  if (l < 0) return;
  if (HeldLayerText.empty()) {
    Notice("未提取图层。右击图层选菜单项【提取图层】。"_gbk);
    return;
  }
  std::vector<int> pages;
  int choice = 0;
  if (!View().AskPagesForLayer(Doc.PageCount, pages, choice) || pages.empty()) return;
  std::sort(pages.begin(), pages.end());
  ChangePageRange(*this, pages.front(), pages.back(), [&](int i, TP& p) {
    if (!std::binary_search(pages.begin(), pages.end(), i)) return;
    const int target = choice == 0 ? p.AddLayer() : l;
    if (p.ValidLayer(target)) p.Layer(target)->AddMaterial({}, {}, HeldLayerText, 0, 0, false, false);
  });
  ShowEveryPageChanged(*this);
}

// --- The document or a page as the background of a new document ----------------------------------

namespace {

void AsNewDocumentBackground(TForm1& form, bool whole) {
  TP* page = form.CurrentPage();
  if (page == nullptr) return;
  form.StopPlayback();
  if (!form.AskSaveChanges()) return;
  page->ParseRawText();
  const AnsiString pages = whole ? form.Doc.WriteAllPages() : page->GetTextWithVoice();
  form.NewDocument();
  form.BuildHistoryMenus();
  form.Backgrounds.ApplyFileBackgrounds(TStringList(pages));
}

}  // namespace

void TForm1::D10Click() { AsNewDocumentBackground(*this, true); }
void TForm1::I7Click() { AsNewDocumentBackground(*this, false); }

// --- Parts of the selected material as elements of their own ---------------------------------------

namespace {

// The part (the active person, or the shape in point editing) taken out of
// the selected material: the rest stays as one element, the part is
// placed selected above it.
void SeparateFromMaterial(TForm1& form, bool person) {
  TP* page = form.CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  TL* layer = page->Current();
  if (layer == nullptr) return;
  const auto split = [layer, person](bool part) {
    return person ? layer->SelectedFigureGroupsText(part) : layer->PointEditedShapesText(part);
  };
  const AnsiString part = split(true);
  if (part.empty()) {
    Notice(person ? "没有发现活动人物"_gbk : "没有发现素材中的选择元素"_gbk);
    return;
  }
  // Before the rest is taken: that marks the material deleted.
  form.PushLayerUndo();
  const AnsiString rest = split(false);
  form.DropSelection();
  form.InsertTextIntoPage(rest, 0, 0, false, false);
  form.InsertTextIntoPage(part, 0, 0, true, false);
  MarkPagePicturesStale(*page);
  form.Doc.DocModified = true;
  form.RenderPage();
  form.UpdateSelectionPanels();
}

}  // namespace

void TForm1::C9Click() { SeparateFromMaterial(*this, true); }
void TForm1::J8Click() { SeparateFromMaterial(*this, false); }

// --- Locate lines -----------------------------------------------------------------------------------------

void TForm1::H7Click() {
  M_locateline_hide = false;
  LocateHideCaption = "隐藏定位线"_gbk;
  Guides.AddVGuide(PaperWidth / 2);
  Doc.DocModified = true;
  RenderPage();
}

void TForm1::G9Click() {
  M_locateline_hide = false;
  LocateHideCaption = "隐藏定位线"_gbk;
  Guides.AddHGuide(PaperHeight / 2);
  Doc.DocModified = true;
  RenderPage();
}

}  // namespace hlxk
