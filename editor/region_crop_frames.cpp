// Two frames adjusted on the paper: the region frame of a page motion
// (tool mode 2347), a rectangle or an ellipse inside which the motion
// works, and the crop frame (2349), which cuts away what lies outside or
// inside it on the layers and pages chosen before it opened.  Also the
// clip of every element at the paper's edges.
#include "document/page.h"
#include "editor/main_window_model.h"
#include "foundation/text_helpers.h"
#include "platform/ui_services.h"
#include "shapes/symbol_drawing.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The page unchanged inside the frame and darkened around it: a grey
// picture with the frame white, ANDed over the paper.
void DarkenAround(TBitmap& paper, const TRect& frame, bool ellipse) {
  TBitmap work(paper.Width(), paper.Height());
  TCanvas& c = *work.Canvas;
  c.Brush->Style = bsSolid;
  c.Brush->Color = RGB(80, 80, 80);
  c.FillRect({0, 0, paper.Width(), paper.Height()});
  c.Pen->Style = psSolid;
  c.Pen->Width = 1;
  c.Pen->Color = RGB(255, 255, 255);
  c.Brush->Color = RGB(255, 255, 255);
  if (ellipse)
    c.Ellipse(frame.left, frame.top, frame.right, frame.bottom);
  else
    c.Rectangle(frame.left, frame.top, frame.right, frame.bottom);
  paper.Canvas->CopyMode = cmSrcAnd;
  paper.Canvas->Draw(0, 0, work);
  paper.Canvas->CopyMode = cmSrcCopy;
}

// The cursor over a frame's edge (1 top, 2 right, 3 bottom, 4 left; 0 none).
int EdgeCursor(int edge) {
  if (edge == 1 || edge == 3) return TForm1::kCursorSizeNS;
  if (edge == 2 || edge == 4) return TForm1::kCursorSizeWE;
  return TForm1::kCursorDefault;
}

void BarFont(TCanvas& c) {
  c.Font->Name = "宋体"_gbk;
  c.Font->SetSize(8);
}

}  // namespace

// --- Region frame ----------------------------------------------------------------------------------

void TForm1::OpenRegionFrame() {
  ToolMode = Doc.ToolMode = kToolRegionFrame;
  MotionFrame.edge = -1;
  RenderPage();
}

void TForm1::DrawRegionFrame(TBitmap& picture) {
  TRegionFrame& f = MotionFrame;
  if (f.Empty()) f.area = {60, 60, PaperWidth - 60, PaperHeight - 60};
  DarkenAround(picture, f.area, f.oval);
  TCanvas& c = *picture.Canvas;
  BarFont(c);
  const AnsiString captions[] = {f.oval ? "矩形"_gbk : "圆形"_gbk, "全屏"_gbk, "半屏"_gbk,
                                 "确定"_gbk, "取消"_gbk};
  const int top = f.BarTop(), left = f.BarLeft();
  for (int i = 0; i < 5; ++i)
    DrawButtonBox(c, left + i * 27, top, left + i * 27 + 26, top + 20, captions[i]);
}

void TForm1::RegionFrameMouseDown(int x, int y) { MotionFrame.HitEdges(x, y); }

void TForm1::RegionFrameMouseMove(int x, int y) {
  TRegionFrame& f = MotionFrame;
  if (!MouseIsDown) {
    f.HitEdges(x, y);
    SetPaperCursor(EdgeCursor(f.edge));
    return;
  }
  const int dx = x - LastX, dy = y - LastY;
  if (f.edge == 0) {
    LastX = x;
    LastY = y;
  }
  if (f.Drag(x, y, dx, dy)) RenderPage();
}

void TForm1::RegionFrameMouseUp(int x, int y) {
  TRegionFrame& f = MotionFrame;
  switch (f.BarButtonAt(x, y)) {
    case 0:
      f.oval = !f.oval;
      break;
    case 1:
      f.area = {0, 0, PaperWidth, PaperHeight};
      break;
    case 2:
      f.area = {PaperWidth / 6, PaperHeight / 6, PaperWidth * 5 / 6, PaperHeight * 5 / 6};
      break;
    case 3:
      ToolMode = Doc.ToolMode = kToolSelect;
      RenderPage();
      GeneratePageMotion();
      return;
    case 4:
      ToolMode = Doc.ToolMode = kToolSelect;
      break;
    default:
      return;
  }
  RenderPage();
}

// --- Crop frame ------------------------------------------------------------------------------------

void TForm1::OpenCropFrame(const std::vector<int>& layers, int first_page, int last_page) {
  CropLayers = layers;
  CropFirstPage = first_page;
  CropLastPage = last_page;
  ToolMode = Doc.ToolMode = kToolCropFrame;
  CropFrame.edge = -1;
  CropFrame.PlaceDefault(PaperWidth, PaperHeight);
  RenderPage();
}

void TForm1::DrawCropFrame(TBitmap& picture) {
  const TCropFrame& f = CropFrame;
  DarkenAround(picture, {f.left, f.top, f.left + f.width, f.top + f.height}, !f.rectangle);
  TCanvas& c = *picture.Canvas;
  BarFont(c);
  const AnsiString captions[] = {"剪掉框外面的"_gbk, "剪掉框里面的"_gbk,
                                 f.rectangle ? "圆形"_gbk : "矩形"_gbk, "关闭"_gbk};
  for (int i = 0; i < 4; ++i) {
    const TRect r = f.ButtonRect(i);
    DrawButtonBox(c, r.left, r.top, r.right, r.bottom, captions[i]);
  }
}

void TForm1::CropFrameMouseDown() {
  // The edge hit stays the one of the last hover.
}

void TForm1::CropFrameMouseMove(int x, int y) {
  TCropFrame& f = CropFrame;
  if (!MouseIsDown) {
    f.HitEdges(x, y);
    SetPaperCursor(EdgeCursor(f.edge));
    return;
  }
  bool changed = false;
  if (f.Drag(x, y, x - LastX, y - LastY, PaperWidth, PaperHeight, changed)) Dragged = true;
  LastX = x;
  LastY = y;
  if (changed) RenderPage();
}

void TForm1::CropFrameMouseUp(int x, int y) {
  TCropFrame& f = CropFrame;
  switch (f.BarButtonAt(x, y)) {
    case 0:
    case 1:
      ToolMode = Doc.ToolMode = kToolSelect;
      CropChosenLayers(f.BarButtonAt(x, y) == 0, !f.rectangle);
      break;
    case 2:
      f.rectangle = !f.rectangle;
      RenderPage();
      break;
    case 3:
      ToolMode = Doc.ToolMode = kToolSelect;
      RenderPage();
      break;
    default:
      break;
  }
}

void TForm1::CropChosenLayers(bool cut_outside, bool ellipse) {
  if (CropLayers.empty()) return;
  const int first = std::max(0, CropFirstPage);
  const int last = std::min(Doc.PageCount - 1, CropLastPage);
  const TCropFrame& f = CropFrame;
  platform::Ui().ProgressStart({}, std::max(0, last - first + 1));
  // One snapshot brings every page back.
  Doc.SaveUndoSnapshot();
  int changed = 0;
  for (int i = first; i <= last; ++i) {
    platform::Ui().ProgressStep(1);
    TP* page = Doc.Page(i);
    if (page == nullptr) continue;
    page->ParseRawText();
    changed += page->CropLayersByFrame(CropLayers, cut_outside, ellipse, f.height / 2, f.width / 2,
                                       f.top + f.height / 2, f.left + f.width / 2);
    page->PlaybackCached = page->ThumbCached = false;
  }
  platform::Ui().ProgressFinish();
  if (changed > 0) Doc.DocModified = true;
  InvalidatePageCache();
  RenderPage();
  RefreshPageList();
  RefreshLayerList();
}

// --- Page edges ------------------------------------------------------------------------------------

void TForm1::N251Click() {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  // Every layer of the page may change: the page snapshot brings them back.
  Doc.SavePageUndoSnapshot();
  const int clipped = page->ClipAtPageEdges(PaperWidth, PaperHeight);
  if (clipped > 0) {
    Doc.DocModified = true;
    page->PlaybackCached = page->ThumbCached = false;
    InvalidatePageCache();
    RenderPage();
    platform::Ui().ShowMessage(IntToText(clipped) + "个元素被裁剪"_gbk, "提示"_gbk,
                               platform::kMsgOk);
  } else {
    platform::Ui().ShowMessage("没有元素被裁剪"_gbk, "提示"_gbk, platform::kMsgOk);
  }
}

}  // namespace hlxk
