// Lifting an element into the mouse's hand and dropping copies of it: the
// lift command "提取与放下", the stripe textures "亮纹" / "暗纹", the area
// fill "提取-放下一片", and the drops themselves with their optional random
// size, direction, brightness and colour melt.  A per-page list in the hand
// (filled by the material insertion) drops entry k on the k-th page from the
// current one and then again, wrapping, on the pages after them.
#include <algorithm>
#include <cmath>

#include "document/layer.h"
#include "document/page.h"
#include "editor/main_window_model.h"
#include "foundation/text_helpers.h"
#include "platform/clock.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The stripe texture element: one shape of 52 x 48 at (332, 202) with a
// ten-point outline, bright (light 151) or dark (152) stripes.
AnsiString StripeTextureText(bool bright) {
  return AnsiString("G\r\nU=1\r\nShape=0\r\nLeft=332\r\nTop=202\r\nWidth=52\r\nHeight=48\r\n") +
         "Po=10,0;42,0;52,10;52,24;52,38;42,48;10,48;0,38;0,24;0,10;\r\n" +
         (bright ? "light=151\r\n" : "light=152\r\n") + "light_per=5\r\nUEnd\r\nGEnd\r\n";
}

// The hand takes the text with its reference point and size; the mode
// starts with the pointer in the paper's middle.
void FillHand(TForm1& form, const AnsiString& text, int cx, int cy, int w, int h, int mode,
              int cursor) {
  form.HeldMaterial = text;
  form.HeldMaterialList.Clear();
  form.ForgetTakenMaterialName();
  form.HeldCentreX = cx;
  form.HeldCentreY = cy;
  form.HeldWidth = w;
  form.HeldHeight = h;
  form.PlaceX = form.PaperWidth / 2;
  form.PlaceY = form.PaperHeight / 2;
  form.ToolMode = mode;
  form.DrawArmed = false;
  form.DropCount = 0;
  form.SetPaperCursor(cursor);
}

// The selection into the hand: its box gives the reference point and size.
void LiftSelection(TForm1& form, int mode, int cursor) {
  TP* page = form.CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  const AnsiString text = form.SelectionText();
  int x = 0, y = 0, w = 0, h = 0;
  if (TL* layer = page->Current()) {
    const TRectD b = layer->GetSelectionBounds();
    if (b.right >= b.left && b.bottom >= b.top) {
      x = static_cast<int>(b.left);
      y = static_cast<int>(b.top);
      w = static_cast<int>(b.right - b.left);
      h = static_cast<int>(b.bottom - b.top);
    }
  }
  FillHand(form, text, x + w / 2, y + h / 2, w, h, mode, cursor);
  form.UpdateSelectionPanels();
}

// A new top layer on the page unless its top layer is empty; the top layer
// becomes current.
void PrepareTopLayer(TP& page) {
  page.ParseRawText();
  if (page.LayerCount == 0 || !page.Layer(page.LayerCount - 1)->IsEmpty()) page.AddLayer();
  page.CurrentLayer = page.LayerCount - 1;
}

}  // namespace

void TForm1::ForgetTakenMaterialName() {
  PlaceMaterialName.clear();
  PlaceMaterialFile.clear();
}

void TForm1::HoldMaterial(const AnsiString& text) {
  HeldMaterial = text;
  ForgetTakenMaterialName();
  HeldWidth = HeldHeight = 0;
  HeldCentreX = HeldCentreY = 0;
  if (text.empty()) return;
  TL scratch;
  scratch.AddMaterial({}, {}, text, 0, 0, false, false);
  const TRectD b = scratch.GetBounds();
  if (b.right >= b.left && b.bottom >= b.top) {
    HeldWidth = static_cast<int>(b.right - b.left);
    HeldHeight = static_cast<int>(b.bottom - b.top);
    HeldCentreX = static_cast<int>(b.left) + HeldWidth / 2;
    HeldCentreY = static_cast<int>(b.top) + HeldHeight / 2;
  }
}

void TForm1::Y_GetClick() {
  if (TutorialTakesButton("SB_Get_put")) return;
  LiftSelection(*this, kToolDropHeld, kCursorMultiDrag);
}

void TForm1::S_GetClick() { LiftSelection(*this, kToolFillAreaWithHeld, kCursorCross); }

void TForm1::L11Click() {
  FillHand(*this, StripeTextureText(true), 360, 226, 52, 48, kToolDropHeld, kCursorMultiDrag);
}

void TForm1::D12Click() {
  FillHand(*this, StripeTextureText(false), 360, 226, 52, 48, kToolDropHeld, kCursorMultiDrag);
}

void TForm1::PlaceHeldMaterial(TShiftState shift, int x, int y) { DropHeld(shift, x, y); }

void TForm1::DropHeld(TShiftState shift, int x, int y) {
  if (HeldMaterial.empty() && HeldMaterialList.Count() == 0) {
    ToolMode = kToolSelect;
    return;
  }
  DropSelection();
  platform::Random().Randomize();
  const int r1 = platform::Random().Random(30), r2 = platform::Random().Random(30);
  const bool list = HeldMaterial.empty();
  if (!list) {
    DropOnPage(HeldMaterial, shift, r2, r1, y, x, Doc.CurPage);
  } else {
    const int n = HeldMaterialList.Count(), c = Doc.CurPage;
    if (c + n > Doc.PageCount) AppendCopiesOfLastPage(c + n - Doc.PageCount);
    const int last = std::min(c + n, Doc.PageCount) - 1;
    if (DropCount == 0)
      for (int p = c; p <= last; ++p) PrepareTopLayer(*Doc.Page(p));
    for (int k = 0; k < n; ++k) DropOnPage(HeldMaterialList[k], shift, r2, r1, y, x, c + k);
    if (last + 1 < Doc.PageCount) {
      if (DropCount == 0)
        for (int p = last + 1; p < Doc.PageCount; ++p) PrepareTopLayer(*Doc.Page(p));
      platform::Ui().ProgressStart({}, Doc.PageCount - last - 1);
      for (int p = last + 1, k = 0; p < Doc.PageCount; ++p, k = (k + 1) % n) {
        platform::Ui().ProgressStep(1);
        DropOnPage(HeldMaterialList[k], shift, r2, r1, y, x, p);
      }
      platform::Ui().ProgressFinish();
    }
  }
  ++DropCount;
  Doc.DocModified = true;
  RenderPage();
  if (list) {
    RefreshPageList();
    RefreshLayerList();
  }
  UpdateSelectionPanels();
}

void TForm1::DropOnPage(const AnsiString& text, TShiftState shift, int rotate_roll,
                        int size_roll, int y, int x, int page_index) {
  TP* page = Doc.Page(page_index);
  if (page == nullptr) return;
  page->ParseRawText();
  TL* layer = page->Current();
  if (layer == nullptr) return;
  layer->Deselect();
  page->PlaybackCached = page->ThumbCached = false;
  // A material taken from the browser goes down under its own name and
  // file; a lifted element or copy keeps the names its text carries.
  page->AddNamedMaterial(PlaceMaterialName, PlaceMaterialFile, text, x - HeldCentreX, y - HeldCentreY, true);
  const bool forced = shift.CtrlOrShift();
  QIODevice* side = Doc.SideStream();
  if (forced || PutRandomSize) {
    if (size_roll > 20)
      layer->ExecEditCommand(side, "zoom_out_a");
    else if (size_roll > 10)
      layer->ExecEditCommand(side, "zoom_in_a");
  }
  if (forced || PutRandomAngle) {
    if (rotate_roll > 20)
      layer->ExecEditCommand(side, "rotate_left_put");
    else if (rotate_roll > 10)
      layer->ExecEditCommand(side, "rotate_right_put");
  }
  if (forced || PutRandomLight) {
    const int f = platform::Random().Random(30), m = platform::Random().Random(5);
    const char* step = f >= 21 ? "color_light=1" : (f >= 11 ? "color_dark=1" : nullptr);
    for (int i = 0; step != nullptr && i < m; ++i) layer->ExecEditCommand(side, step);
  }
  if (PutColourMelt) {
    const int number = 30 + platform::Random().Random(40);
    if (TL* layer = page->Current())
      layer->ExecCommand("act_light", IntToText(number) + ",color_merge");
  }
}

void TForm1::StampHeldMaterial(TMouseButton, int, int) { FillAreaWithHeld(); }

void TForm1::FillAreaWithHeld() {
  TP* page = CurrentPage();
  if (page == nullptr || HeldMaterial.empty()) return;
  page->ParseRawText();
  TL* layer = page->Current();
  if (layer == nullptr) return;
  layer->Deselect();
  page->PlaybackCached = page->ThumbCached = false;
  InvalidatePageCache();
  const int x1 = StampRect.left, y1 = StampRect.top, x2 = StampRect.right, y2 = StampRect.bottom;
  const int w = HeldWidth, h = HeldHeight;
  const int pitch_x = w + (w < 44 ? w / 4 : 10), pitch_y = h + (h < 44 ? h / 4 : 10);
  if (pitch_x <= 0 || pitch_y <= 0) return;
  const int cols = static_cast<int>(std::ceil(static_cast<double>(x2 - x1) / pitch_x));
  const int rows = static_cast<int>(std::ceil(static_cast<double>(y2 - y1) / pitch_y));
  if (cols <= 0 || rows <= 0) {
    RenderPage();
    return;
  }
  const double ex = (x1 + x2) / 2.0, ey = (y1 + y2) / 2.0;
  const double rx = (x2 - x1) / 2.0, ry = (y2 - y1) / 2.0;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const int cx = x1 + w / 2 + c * pitch_x, cy = y1 + h / 2 + r * pitch_y;
      const double nx = (cx - ex) / rx, ny = (cy - ey) / ry;
      if (StampIsRect == 0 && nx * nx + ny * ny > 1) continue;
      page->AddMaterial(HeldMaterial, cx - HeldCentreX, cy - HeldCentreY, false);
    }
  Doc.DocModified = true;
  RenderPage();
}

}  // namespace hlxk
