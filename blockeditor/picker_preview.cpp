/*
 * Prepares material, action and expression frames in a private group and paints that group, a
 * picture or a document page onto a given paper. A Load call comes first and replaces the group;
 * Step then poses one frame and PaintGroup draws the pose, so the two alternate during playback.
 * The kind passed to Step must match the Load call, because materials and tracks keep their frames
 * differently. Picture and document painting are static and use none of this state.
 */
#include "blockeditor/picker_preview.h"

#include <algorithm>

#include <QFile>

#include "document/document_file.h"
#include "document/group.h"
#include "document/page.h"
#include "foundation/text_helpers.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "shapes/picture_loading.h"
#include "shapes/symbol_drawing.h"

namespace hlxk {

using namespace hlxk::literals;

TSize FitSizeInBox(int w, int h, int boxW, int boxH) {
  // An empty size or box gives 0 × 0, which also keeps the divisions below from dividing by zero.
  if (w <= 0 || h <= 0 || boxW <= 0 || boxH <= 0) return {0, 0};
  // The tighter side decides: 400 × 200 in a 100 × 100 box gives max(4, 2) = 4 and so 100 × 50; 50
  // × 20 gives 0.5 and grows to 100 × 40.
  const double scale = std::max(static_cast<double>(w) / boxW, static_cast<double>(h) / boxH);
  return {static_cast<int>(w / scale), static_cast<int>(h / scale)};
}

TPickerPreview::TPickerPreview() : group_(std::make_unique<TG>()) {}
TPickerPreview::~TPickerPreview() = default;

int TPickerPreview::LoadMaterial(std::string_view materialText, int paperW, int paperH) {
  group_ = std::make_unique<TG>();
  // LoadActionFrames takes the height before the width, the reverse of this method's own order.
  frames_ = group_->LoadActionFrames(materialText, paperH, paperW);
  return frames_;
}

int TPickerPreview::LoadAction(std::string_view figureText, std::string_view trackText, int paperW,
                               int paperH) {
  // The figure must be in the group before a track can be applied to it; the frame count set here
  // is replaced by the track's below.
  LoadMaterial(figureText, paperW, paperH);
  group_->ApplyActionTrack({}, "替换"_gbk);  // whatever it did is stopped
  frames_ = group_->ApplyActionTrack(trackText, "替换"_gbk);
  return frames_;
}

int TPickerPreview::LoadExpression(std::string_view figureText, std::string_view expressionText, int paperW,
                                   int paperH) {
  LoadMaterial(figureText, paperW, paperH);
  group_->ApplyActionTrack({}, "替换"_gbk);
  frames_ = group_->ApplyExpressionTrack(expressionText, "替换"_gbk);
  return frames_;
}

bool TPickerPreview::Step(std::string_view kind, int frame) {
  if (frame < 0) return false;
  if (kind == "sc") {
    // A material's frames are complete texts, so a step replaces the group's content and can jump
    // to any frame in range.
    const TStringList& frames = group_->Runtime.action_frames;
    if (frame >= frames.Count()) return false;
    group_->ReplaceFromText(frames[frame]);
    return true;
  }
  if (kind == "act" || kind == "exp") {
    if (frame >= group_->ActionFrameCount()) return false;
    group_->Runtime.action_index = frame - 1;  // the step moves on to `frame`
    if (kind == "act") group_->StepActionFrame(frame);
    else group_->StepExpressionFrame(frame);
    return true;
  }
  return false;
}

void TPickerPreview::PaintGroup(platform::TBitmap& paper) {
  FillBitmap(paper, platform::RGB(255, 255, 255));
  TP scratch(true);
  // The group is copied through its text, so centring moves the copy and leaves the posed group
  // where it is for the next step.
  scratch.InsertText(group_->WriteText(false, {}), 0, 0, false);
  // MoveSelectedCentersTo works on the selection, so the inserted copy has to be selected first.
  if (TL* layer = scratch.Current()) layer->SelectAll();
  scratch.MoveSelectedCentersTo(paper.Width() / 2.0, paper.Height() / 2.0);
  scratch.Paint(paper, nullptr, false);
}

bool TPickerPreview::PaintPicture(platform::TBitmap& paper, std::string_view path) {
  platform::TBitmap picture;
  // Loading comes before the white fill, so a failed load leaves the paper as it was.
  if (!LoadImageAsBitmap(picture, path)) return false;
  FillBitmap(paper, platform::RGB(255, 255, 255));
  const TSize fitted = FitSizeInBox(picture.Width(), picture.Height(), paper.Width(), paper.Height());
  const int left = (paper.Width() - fitted.cx) / 2;
  const int top = (paper.Height() - fitted.cy) / 2;
  paper.Canvas->StretchDraw(TRect{left, top, left + fitted.cx, top + fitted.cy}, picture);
  // A clear brush lets the picture show behind the size text.
  paper.Canvas->Brush->Style = platform::bsClear;
  paper.Canvas->Font->Color = platform::RGB(0, 0, 0);
  paper.Canvas->TextOut(left + 3, top + 3, IntToText(picture.Width()) + "X" + IntToText(picture.Height()));
  return true;
}

bool TPickerPreview::PaintDocumentPage(platform::TBitmap& paper, std::string_view path) {
  AnsiString text;
  if (!platform::ReadWholeFile(path, text) || !TDocument::CheckDocumentText(text).empty()) return false;
  block_lines::LineCursor lines(text);
  std::string_view line;
  while (lines.Next(line)) {
    std::string_view key, value;
    block_lines::SplitLine(line, key, value);
    if (!EqualsNoCase(key, "P")) continue;
    // The first page on a scratch page, its pictures from the side file.
    TP page;
    page.RawText = TDocument::CollectPageBody(lines, true);
    page.ParseRawText();
    QFile side(platform::ModelToQPath(platform::ChangeFileExt(path, ".hlt")));
    // Without a readable side file the page is still painted, with a null stream in its place.
    const bool hasSide = side.exists() && side.open(QIODevice::ReadOnly);
    FillBitmap(paper, platform::RGB(255, 255, 255));
    page.Paint(paper, hasSide ? &side : nullptr, false);
    return true;
  }
  // Text that passes the check but holds no "P" line ends here with the paper unpainted.
  return false;
}

}  // namespace hlxk
