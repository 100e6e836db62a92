/*
 * Keeps the one installed overlay in a function-local static, so PaintFrameOverlay does nothing
 * while it is empty.
 */
#include "runtime/frame_overlay.h"

namespace hlxk {

namespace {

TFrameOverlay& Overlay() {
  static TFrameOverlay overlay;
  return overlay;
}

}  // namespace

void SetFrameOverlay(TFrameOverlay overlay) { Overlay() = std::move(overlay); }

void PaintFrameOverlay(platform::TBitmap& frame) {
  if (Overlay()) Overlay()(frame);
}

}  // namespace hlxk
