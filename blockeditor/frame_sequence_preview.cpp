/*
 * Plays a frame file onto the caller's bitmap, one frame for each Tick. Start closes whatever was
 * open and fits the rectangle once, and Tick paints there until Stop.
 */
#include "blockeditor/frame_sequence_preview.h"

#include "document/frame_sequence.h"
#include "platform/canvas.h"

namespace hlxk {

// Defined here because the unique_ptr member needs the complete Tgsc, which the header only
// declares.
TFrameSequencePreview::TFrameSequencePreview() = default;
TFrameSequencePreview::~TFrameSequencePreview() = default;

bool TFrameSequencePreview::Start(const AnsiString& path, int width, int height) {
  Stop();
  reader_ = std::make_unique<Tgsc>();
  if (!reader_->Open(path) || reader_->FrameCount() == 0) {
    reader_.reset();
    return false;
  }
  rect_ = reader_->FitFrameRect({0, 0, width, height});
  active_ = rect_.right > rect_.left && rect_.bottom > rect_.top;
  return active_;
}

bool TFrameSequencePreview::Tick(platform::TBitmap& picture) {
  if (!active_ || !reader_) return false;
  TCanvas& canvas = *picture.Canvas;
  canvas.Brush->Style = platform::bsSolid;
  canvas.Brush->Color = platform::clWhite;
  canvas.FillRect(rect_);
  reader_->PaintNextFrame(canvas, rect_);
  return true;
}

void TFrameSequencePreview::Stop() {
  active_ = false;
  if (reader_) reader_->Close();
  reader_.reset();
}

}  // namespace hlxk
