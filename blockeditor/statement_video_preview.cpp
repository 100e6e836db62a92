/*
 * Plays the video or frame sequence of one page element onto a bitmap, one frame a call. Start
 * finds the element by the statement's id and keeps only its layer and group indices; Tick looks
 * it up again through GroupAt each time, so a deleted element ends the preview. A group_ of 0 or
 * more means running, and Stop resets it together with Tag.
 */
#include "blockeditor/statement_video_preview.h"

#include "blocklang/statement_line_text.h"
#include "document/frame_sequence.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "document/video_transitions.h"
#include "foundation/argument_text.h"
#include "foundation/ffmpeg_commands.h"
#include "platform/canvas.h"
#include "platform/file_io.h"
#include "platform/paths.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

constexpr int kFramesPerSecond = 10;
constexpr int kClockFontSize = 20;

TG* GroupAt(TP& page, int layer, int group) {
  if (layer < 0 || layer >= page.LayerCount) return nullptr;
  TL& l = *page.Layer(layer);
  if (group < 0 || group >= l.GroupCount) return nullptr;
  TG* g = l.Group(group);
  return g != nullptr && !g->Deleted ? g : nullptr;
}

}  // namespace

bool TStatementVideoPreview::Start(TP& page, std::string_view statementLine) {
  Stop();
  const std::string_view id = StatementLineId(statementLine);
  if (id.empty()) return false;
  for (int li = 0; li < page.LayerCount; ++li) {
    TL& layer = *page.Layer(li);
    for (int gi = 0; gi < layer.GroupCount; ++gi) {
      TG* g = layer.Group(gi);
      if (g == nullptr || g->Deleted || g->id != id) continue;
      layer_ = li;
      group_ = gi;
      // Ten frames a second counted from 1: an MP4_play_bg of 3 gives frame 31.
      if (!g->MP4_file.empty()) g->VideoFrame = g->MP4_play_bg * kFramesPerSecond + 1;
      Tag = 1;
      return true;
    }
  }
  return false;
}

bool TStatementVideoPreview::Tick(TP& page, platform::TBitmap& picture) {
  TG* g = GroupAt(page, layer_, group_);
  if (g == nullptr) {
    Stop();
    return false;
  }
  TCanvas& canvas = *picture.Canvas;
  // An open frame sequence wins over MP4_file and leaves Tag alone. This branch answers true each
  // time, so it does not end the preview itself.
  if (g->FrameSequence && g->FrameSequence->IsOpen()) {
    const TRect r = FloorRectD(g->GetBounds());
    canvas.Brush->Style = bsSolid;
    canvas.Brush->Color = clWhite;
    canvas.FillRect(r);
    g->FrameSequence->PaintNextFrame(canvas, r);
    return true;
  }
  // A missing file for Tag is how the end of the video is noticed.
  if (g->MP4_file.empty() || g->FramesFolder.empty() ||
      !platform::FileExists(VideoFrameFileName(g->FramesFolder, Tag)) || !g->LoadVideoFrame(Tag)) {
    Stop();
    return false;
  }
  const int frame = Tag++;
  const TRect r = FloorRectD(g->MP4_rect);
  StretchFrameInto(canvas, r, *g->FrameImage);
  canvas.Brush->Style = bsClear;
  canvas.Font->Color = clBlack;
  canvas.Font->SetSize(kClockFontSize);
  // Integer division: frames 1 to 9 show second 0, frame 10 shows second 1.
  canvas.TextOut(r.left + 5, r.top + 5, SecondsToClock(frame / kFramesPerSecond));
  return true;
}

void TStatementVideoPreview::Stop() {
  layer_ = group_ = -1;
  Tag = 0;
}

}  // namespace hlxk
