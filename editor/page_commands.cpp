// Commands on the page as a whole or on its background: the built-in
// backgrounds of the background popup, the sky and ground line, saving the
// file background, layers as background, the flashing modes, separating
// decorations, the distance perspective, shrinking to vanish, copying the
// page as a picture, edge smoothing and the display speed test.  Commands
// over many pages save the whole-document undo snapshot first.
#include <algorithm>
#include <cmath>

#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/main_window_model.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "foundation/work_files.h"
#include "platform/clock.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/ui_services.h"
#include "shapes/shape.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

constexpr const char* kSkyLineLines[] = {
    "U=1",          "Left=113",          "Top=318",        "Width=585",
    "Height=19",    "BrushClear=0",      "Shape=81",       "PenWidth=1",
    "PenColor=16752800", "BrushColor=10934015", "FontSize=50", "FontShadeW=3",
    "dot_xi=1",     "Po=0,3;122,0;270,5;450,11;585,19;", "light_type=1", "light_per=200",
    "UEnd"};

AnsiString SkyLineText() {
  AnsiString text;
  for (const char* line : kSkyLineLines) {
    if (!text.empty()) text += "\r\n";
    text += line;
  }
  return text;
}

void ForgetPageCaches(TP& page) {
  page.PlaybackCached = false;
  page.ThumbCached = false;
}

}  // namespace

bool TForm1::BackgroundItemClick(int index) {
  const TStringList& names = BackgroundNames();
  if (index < 0 || index >= names.Count()) return false;
  Backgrounds.SetNamedBackgroundAndShow(SplitAfter("=", names[index]));
  return true;
}

bool TForm1::A_SkyClick() {
  if (CurrentPage() == nullptr) return false;
  for (int i = 0; i < Doc.PageCount; ++i) {
    TP* page = Doc.Page(i);
    if (page == nullptr) continue;
    page->ParseRawText();
    if (page->HasLightCurve()) {
      platform::Ui().ShowMessage("已有天地分界"_gbk, "提示"_gbk, platform::kMsgOk);
      return false;
    }
  }
  // Every page changes: the whole document can be undone in one step.
  Doc.SaveUndoSnapshot();
  const AnsiString sky = SkyLineText();
  platform::Ui().ProgressStart({}, Doc.PageCount);
  for (int i = 0; i < Doc.PageCount; ++i) {
    platform::Ui().ProgressStep(1);
    TP* page = Doc.Page(i);
    if (page == nullptr) continue;
    page->ParseRawText();
    if (page->LayerCount <= 0) continue;
    if (page->Layer(0)->IsEmpty())
      page->CurrentLayer = 0;
    else
      page->InsertLayerAt(0);
    page->AddMaterial(sky, 0, 0, false);
    ForgetPageCaches(*page);
  }
  platform::Ui().ProgressFinish();
  Doc.DocModified = true;
  RenderPage();
  RefreshPageList();
  RefreshLayerList();
  return true;
}

AnsiString TForm1::FileBackgroundText() {
  TP* page = CurrentPage();
  if (page == nullptr || !EqualsNoCase(page->Bk_File, "File")) return {};
  return ValueOfTabKey(page->Bk_data, Doc.BackgroundList);
}

bool TForm1::N135Click() {
  TP* page = CurrentPage();
  if (page == nullptr) return false;
  if (!EqualsNoCase(page->Bk_File, "File")) {
    platform::Ui().ShowMessage("没有发现背景文件"_gbk, "提示"_gbk, platform::kMsgOk);
    return false;
  }
  const AnsiString text = FileBackgroundText();
  platform::FileDialogRequest request;
  request.filter = platform::Utf8ToGbk(kSaveDocumentFilter);
  request.defaultExt = "hl";
  if (!Doc.DocFileName.empty())
    request.defaultPath = platform::ChangeFileExt(Doc.DocFileName, "") + "_背景"_gbk +
                          platform::ExtractFileExt(Doc.DocFileName);
  const AnsiString file = platform::Ui().AskSaveFileName(request);
  if (file.empty()) return false;
  const platform::FileResult written = platform::WriteWholeFile(file, "P\r\n" + text + "\r\nPEnd\r\n");
  if (!written) platform::Ui().ShowMessage(written.reason, "提示"_gbk, platform::kMsgOk);
  return written.ok;
}

bool TForm1::T7Click() {
  TP* page = CurrentPage();
  if (page == nullptr) return false;
  const AnsiString background = FileBackgroundText();
  std::vector<int> checked;
  if (!View().ChooseLayersForBackground(checked) || checked.empty()) return false;
  Doc.SaveUndoSnapshot();
  AnsiString text = background;
  for (const int i : checked) {
    TL* layer = page->Layer(i);
    if (layer == nullptr) continue;
    if (!text.empty()) text += "\r\n";
    text += layer->GetText();
  }
  page->DeleteLayers(checked);
  if (page->LayerCount == 0) page->AddLayer();
  page->CurrentLayer = std::clamp(page->CurrentLayer, 0, page->LayerCount - 1);
  Backgrounds.ApplyFileBackgrounds(TStringList("P\r\n" + text + "\r\nPEnd\r\n"));
  RefreshLayerList();
  return true;
}

void TForm1::SetFlashMode(int mode) {
  FlashMode = std::clamp(mode, 0, 3);
  Doc.DocModified = true;
}

bool TForm1::S8Click() {
  TP* page = CurrentPage();
  if (page == nullptr) return false;
  TL* layer = page->Current();
  const AnsiString text = layer != nullptr ? layer->SeparateDecorations() : AnsiString{};
  if (text.empty()) {
    platform::Ui().ShowMessage("没有发现可分离的元素或点缀元素不可分离"_gbk, "提示"_gbk,
                               platform::kMsgOk);
    return false;
  }
  DropSelection();
  InsertTextIntoPage(text, 0, 0, true, false);
  RenderPage();
  UpdateSelectionPanels();
  return true;
}

bool TForm1::E13Click() {
  TP* page = CurrentPage();
  if (page == nullptr || page->Current() == nullptr) return false;
  const auto [li, gi] = page->FirstSelectedGroup();
  TL* layer = page->Layer(li);
  TG* group = layer != nullptr ? layer->Group(gi) : nullptr;
  if (group == nullptr) return false;
  PushLayerUndo();
  group->ProjectPerspective(false, PaperHeight, PaperWidth, std::floor(0.3 * PaperHeight),
                            PaperWidth / 2.0);
  group->RecalcBounds();
  InvalidatePageCache();
  RenderPage();
  return true;
}

bool TForm1::ShrinkLayerAway(int first, int pages, int strength, int layer_index) {
  if (pages <= 0 || layer_index < 0) return false;
  TP* source = Doc.Page(first);
  if (source == nullptr) return false;
  const double f = (100 - strength / 10) / 100.0;
  const double b = 1.0 / (pages * f);
  platform::Ui().ProgressStart({}, pages);
  source->ParseRawText();
  TL* from = source->Layer(layer_index);
  const AnsiString layer_text = from != nullptr ? from->GetText() : AnsiString();
  for (int i = first + 1; i < Doc.PageCount && i - first <= pages - 1; ++i) {
    platform::Ui().ProgressStep(1);
    const double c = std::max(0.0, 1 - (i - first) * b);
    TP* page = Doc.Page(i);
    if (page == nullptr) continue;
    page->ParseRawText();
    if (!page->ValidLayer(layer_index)) {
      while (page->LayerCount <= layer_index) page->AddLayer();
      page->Layer(layer_index)->AddMaterial({}, {}, layer_text, 0, 0, false, false);
    }
    page->Layer(layer_index)->ZoomAndHideSmall(c);
    ForgetPageCaches(*page);
  }
  platform::Ui().ProgressFinish();
  Doc.DocModified = true;
  return true;
}

bool TForm1::N192Click() {
  if (CurrentPage() == nullptr || !PaperBmp) return false;
  TBitmap picture(PaperBmp->Width(), PaperBmp->Height());
  DrawPageTo(picture, Doc.CurPage, true, true, true, false);
  return SetClipboardPicture(picture);
}

void TForm1::N_X_JCClick() {
  EdgeSmoothing = !EdgeSmoothing;
  RenderPage();
}

int TForm1::CountBasicElements(const TP& page) {
  int count = 0;
  for (int li = 0; li < page.LayerCount; ++li) {
    const TL* layer = page.Layer(li);
    if (layer == nullptr || layer->bl_hide) continue;
    for (int gi = 0; gi < layer->GroupCount; ++gi) {
      const TG* group = layer->Group(gi);
      if (group == nullptr || group->Deleted) continue;
      for (int ui = 0; ui < group->UnitCount; ++ui) {
        const TU* u = group->Unit(ui);
        if (u == nullptr || u->deleted) continue;
        count += 1 + u->LivePartCount();
      }
    }
  }
  return count;
}

AnsiString TForm1::S7Click() {
  const uint32_t start = platform::Clock().TickCount();
  RenderPage();
  const uint32_t ms = platform::Clock().TickCount() - start;
  const int reference = Doc.FrameRate > 0 ? 1000 / Doc.FrameRate : 80;
  int elements = 0;
  int kb = 0;
  if (TP* page = CurrentPage()) {
    page->ParseRawText();
    elements = CountBasicElements(*page);
    kb = static_cast<int>(page->GetText(false).size() / 1024);
  }
  const AnsiString less = "小于1"_gbk;
  const AnsiString text = "该页基本元素："_gbk + std::to_string(elements) + "项,显示时间:"_gbk +
                          (ms == 0 ? less : AnsiString(std::to_string(ms))) +
                          "毫秒[帧频参考时间:小于"_gbk + std::to_string(reference) +
                          "毫秒],大小:"_gbk + (kb == 0 ? less : AnsiString(std::to_string(kb))) +
                          "K字节"_gbk;
  Messages.ShowFloatMessage(text);
  return text;
}

}  // namespace hlxk
