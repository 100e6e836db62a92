// Hand and foot motion files: a new motion document from the selected
// person's two hands (or feet), one opened for editing, and one loaded onto
// the pages, where each frame dresses the persons named like the selected
// group.
#include <algorithm>
#include <map>

#include "document/layer.h"
#include "document/page.h"
#include "editor/character_tool_services.h"
#include "editor/main_window_model.h"
#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/paths.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The motion document's codes and the joints of its two sides.
struct TMotionSides {
  // low is the suitStyle code of the first side and low + 1 that of the second, so hands get 1100
  // and 1101, feet 1200 and 1201.
  int firstJoint, secondJoint, low;
};
constexpr TMotionSides kHands{4, 8, 1100}, kFeet{14, 18, 1200};
// A side's shape takes this part of the paper.
constexpr double kMotionPartShare = 0.6;
constexpr int kMaterialFilter = 2;

// The groups of the page's current layer fitted, together, into the
// share of the paper and centred.
void FitPageToPaper(TP& page, int paperWidth, int paperHeight, double share) {
  TL* layer = page.Current();
  if (layer == nullptr) return;
  const TRectD box = layer->GetBounds();
  const double w = box.right - box.left, h = box.bottom - box.top;
  // An empty box has no size to scale from and would divide by zero below.
  if (w <= 0 || h <= 0) return;
  // The smaller scale makes both sides fit. On a 1000 x 800 paper with share 0.6, a 300 x 400 box
  // allows 2 across and 1.2 down, so 1.2 is taken and it becomes 360 x 480.
  const double k = std::min(paperWidth * share / w, paperHeight * share / h);
  layer->Scale(k, k);
  // Measured again, because the centring needs the box as it lies after scaling.
  const TRectD scaled = layer->GetBounds();
  layer->MoveBy(paperWidth / 2.0 - (scaled.left + scaled.right) / 2, paperHeight / 2.0 - (scaled.top + scaled.bottom) / 2);
}

}  // namespace

// Builds each frame from one group of every style. The longest style sets the number of frames and
// shorter ones start over: style 1100 with groups A, B, C and style 1101 with D, E give AD, BE,
// CD. Text without any suitStyle group gives no frames, which the callers take as "not a motion
// file".
TMotionFileFrames MotionFileFrames(const AnsiString& text) {
  TMotionFileFrames frames;
  // At least 1, because LoadMotionFile divides by it.
  frames.repeats = std::max(1, TextToInt(Trim(ValueOfKeyInText("SC_speed", text))));
  TStringList groups;
  SplitMaterialGroups(text, groups);
  // The groups of each style in file order; at most six styles count.
  std::map<int, std::vector<int>> byStyle;
  for (int i = 0; i < groups.Count(); ++i) {
    const AnsiString style = Trim(ValueOfKeyInText("suitStyle", groups[i]));
    if (style.empty()) continue;
    const int code = TextToInt(style);
    // Once the limit is reached a new code is skipped, while further groups of the codes already
    // held are still added.
    if (byStyle.count(code) == 0 && byStyle.size() >= kNumberedMotionStyles) continue;
    byStyle[code].push_back(i);
  }
  size_t n = 0;
  for (const auto& [code, list] : byStyle) n = std::max(n, list.size());
  for (size_t f = 0; f < n; ++f) {
    AnsiString frame;
    // The map goes through the codes in ascending order, so the lower style's group comes first in
    // the frame's text. No list is empty, as each is created by a push_back, so the remainder is
    // always defined.
    for (const auto& [code, list] : byStyle) frame += groups[list[f % list.size()]];
    frames.frames.push_back(frame);
  }
  return frames;
}

void TForm1::NewMotionFile(bool feet) {
  const TMotionSides& sides = feet ? kFeet : kHands;
  StopPlayback();
  TP* page = CurrentPage();
  TL* layer = page != nullptr ? page->Current() : nullptr;
  if (layer == nullptr || layer->SelectedFigure(true) == nullptr) {
    platform::Ui().ShowMessage("未发现人物"_gbk, "提示"_gbk, platform::kMsgOk);
    return;
  }
  // Both shapes, and the preview body below, are taken as text before NewDocument replaces the
  // document that page and layer belong to.
  const AnsiString first = layer->GetBoneSuitMaterial(sides.firstJoint);
  const AnsiString second = layer->GetBoneSuitMaterial(sides.secondJoint);
  page->DeleteFrameRects();
  // The person the preview wears the frames on.
  CharacterToolServices().SetSuitPreviewBody(page->GetSelectedFigureText());
  if (!AskSaveChanges()) return;
  NewDocument();
  BuildHistoryMenus();
  Doc.NextSavePreset = {kMaterialFilter, {}};
  int code = sides.low;
  for (const AnsiString& part : {first, second}) {
    // The first part goes on the page the new document already has, the second on an appended one;
    // code moves up by one in between, which tells the two apart.
    TP* target = code == sides.low ? Doc.Page(0) : Doc.Page(AppendNewPage());
    if (target == nullptr) break;
    target->InsertText(part, 0, 0, true);
    FitPageToPaper(*target, PaperWidth, PaperHeight, kMotionPartShare);
    target->suitStyle = IntToText(code++);
    target->RebuildLayers();
    target->AddPositioningBlock(false);
    target->PlaybackCached = target->ThumbCached = false;
  }
  SuitStyleLow = sides.low;
  SuitStyleHigh = sides.low + 1;
  ShowSuitViewButton(true);
  Doc.EditMode = 2;
  Doc.DocModified = true;
  ShowPage(0);
  RefreshLists();
  UpdateSelectionPanels();
}

AnsiString TForm1::AskMotionFile() {
  platform::FileDialogRequest request;
  request.filter = "矢量素材文件( *.sc )|*.sc"_gbk;
  request.defaultExt = "sc";
  return platform::Ui().AskOpenFileName(request);
}

bool TForm1::EditMotionFile(const AnsiString& path) {
  if (path.empty()) return false;
  if (TP* page = CurrentPage()) {
    page->DeleteFrameRects();
    CharacterToolServices().SetSuitPreviewBody(page->GetSelectedFigureText());
  }
  // Checked before anything is opened, so a file of another kind is refused without replacing the
  // open document.
  if (MotionFileFrames(ReadTextFile(path)).frames.empty()) {
    platform::Ui().ShowMessage("不是手脚动作文件:"_gbk + path, "提示"_gbk, platform::kMsgOk);
    return false;
  }
  if (!OpenDocumentAsked(path)) return false;
  Doc.EditMode = 2;
  CharacterToolServices().NumberRepeatedSuits();
  ShowSuitViewButton(true);
  RenderPage();
  RefreshLists();
  return true;
}

// Returns the number of pages on which a person was dressed, 0 also when nothing was selected or
// the file holds no frames. The group name is read once from the current page and looked up on
// every page after it.
int TForm1::LoadMotionFile(const AnsiString& path) {
  TP* start = CurrentPage();
  if (start == nullptr || path.empty()) return 0;
  const AnsiString name = start->SelectedGroupName();
  if (name.empty()) {
    Messages.ShowFloatMessage("未选元素"_gbk);
    return 0;
  }
  const TMotionFileFrames motion = MotionFileFrames(ReadTextFile(path));
  if (motion.frames.empty()) {
    platform::Ui().ShowMessage("不是手脚动作文件:"_gbk + path, "提示"_gbk, platform::kMsgOk);
    return 0;
  }
  Doc.SaveUndoSnapshot();
  const int first = Doc.CurPage;
  // Each frame takes repeats pages in a row: 3 frames with 2 repeats fill 6 pages, from the
  // current one on.
  const int steps = static_cast<int>(motion.frames.size()) * motion.repeats;
  platform::Ui().ProgressStart({}, steps);
  int worn = 0;
  for (int k = 0; k < steps; ++k) {
    const int q = first + k;
    // Each step appends at most one page, so q is never more than one past the end and page q - 1
    // exists. That page is already dressed; its copy then gets its own frame below.
    if (q >= Doc.PageCount) {
      // A copy of the page before it.
      TP* before = Doc.Page(q - 1);
      before->ParseRawText();
      const AnsiString body = before->GetBody();
      TP* added = Doc.Page(AppendNewPage());
      added->ResetPage();
      added->InsertText(body, 0, 0, false);
    }
    Doc.CurPage = q;
    TP* page = Doc.Page(q);
    page->ParseRawText();
    // The whole division holds a frame for its repeats: with 2, steps 0 and 1 wear frame 0, steps
    // 2 and 3 frame 1. Pages without a group of that name stay undressed and uncounted.
    if (page->SelectGroupsByName(name) && page->DressFigure(motion.frames[static_cast<size_t>(k / motion.repeats)], 0) > 0)
      ++worn;
    page->PlaybackCached = page->ThumbCached = false;
    platform::Ui().ProgressStep(1);
  }
  platform::Ui().ProgressFinish();
  Doc.DocModified = true;
  // The loop moved CurPage along, so the starting page is shown again.
  ShowPage(first);
  RefreshLists();
  UpdateSelectionPanels();
  return worn;
}

}  // namespace hlxk
