// What the canvas renderer draws of a running animation over the page while
// the block editor shows its program on the paper: the runtime's caption
// text, its rolling text and its target cross.  The runtime attaches itself
// while it exists; the defaults draw nothing.
#pragma once

#include "platform/canvas.h"
#include "platform/points.h"

namespace hlxk {

class TRuntimeCanvas {
 public:
  virtual ~TRuntimeCanvas() = default;
  // The caption text at its place word, in its font and size.
  virtual void DrawCaptionText(TBitmap& /*picture*/) {}
  // The rolling text lines, moved up by the roll step.
  virtual void DrawRollText(TBitmap& /*picture*/) {}
  // While the target marker is on: a red 3-pixel cross of +-30 pixels at
  // the target point.
  virtual void DrawTargetCross(TBitmap& picture);

  bool TargetMarkerOn = false;
  TPoint TargetPoint;
};

// A red 3-pixel cross of +-30 pixels on the point.
void DrawTargetCrossAt(TBitmap& picture, TPoint point);

// The runtime attached to the canvas; nullptr when none.
TRuntimeCanvas* AttachedRuntime();
// Attaches (or, with nullptr, detaches) the runtime; the caller keeps it
// alive while attached.
void AttachRuntime(TRuntimeCanvas* runtime);

}  // namespace hlxk
