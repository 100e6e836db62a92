// What the picker shows of an item on the main paper: a material's frames,
// an action or expression played on a figure, a picture fitted to the
// paper, or a document's first page.  Everything is drawn on a scratch page into the paper's picture;
// the open document and its modified mark are never touched, so the next
// repaint of the main window shows the document again.
#pragma once

#include <memory>
#include <string_view>

#include "platform/canvas.h"
#include "platform/gbk.h"

namespace hlxk {

class TG;

// The size w × h scaled, up or down, to the largest that fits the box with
// its proportion kept (scale = the larger of w ÷ boxW and h ÷ boxH, sizes
// truncated to whole pixels).
TSize FitSizeInBox(int w, int h, int boxW, int boxH);

class TPickerPreview {
 public:
  TPickerPreview();
  ~TPickerPreview();
  TPickerPreview(const TPickerPreview&) = delete;
  TPickerPreview& operator=(const TPickerPreview&) = delete;

  // A material's text as frames of the preview group (the first frame
  // posed); the number of frames.
  int LoadMaterial(std::string_view materialText, int paperW, int paperH);
  // The figure's running action stopped and the track (or expression)
  // queued; the number of frames queued.
  int LoadAction(std::string_view figureText, std::string_view trackText, int paperW, int paperH);
  int LoadExpression(std::string_view figureText, std::string_view expressionText, int paperW,
                     int paperH);
  // Frame `frame` of the loaded kind ("sc", "act", "exp") posed; false
  // when the frames are used up (the group stays on its last frame).
  bool Step(std::string_view kind, int frame);
  int FrameCount() const { return frames_; }

  // The preview group alone on a scratch page, its centre on the paper's
  // centre, painted over a white paper.
  void PaintGroup(platform::TBitmap& paper);
  // The picture fitted into a white paper, centred, its own size ("<w>X<h>")
  // at its top left plus 3; false (the paper untouched) when it cannot be
  // loaded.
  static bool PaintPicture(platform::TBitmap& paper, std::string_view path);
  // A document file's first page painted over a white paper (the document
  // is read into a scratch page, never opened); false (the paper
  // untouched) when the file cannot be read or is damaged.
  static bool PaintDocumentPage(platform::TBitmap& paper, std::string_view path);

  TG& Group() { return *group_; }

 private:
  std::unique_ptr<TG> group_;
  int frames_ = 0;
};

}  // namespace hlxk
