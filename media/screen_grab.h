// The screen grab: a rectangle chosen on a frozen picture of the whole
// screen, to take that part as a picture (mode 0) or the colour at its
// centre (mode 1).  The overlay shows the screen darkened except for the
// selection (each channel keeping only its highest bit outside it), the
// selection's outline with a black square on each corner, and in colour
// mode a pipette whose tip shows the picked colour.
#pragma once

#include "platform/canvas.h"
#include "platform/points.h"

namespace hlxk {

class TScreenGrab {
 public:
  // The screen picture stays the caller's and must outlive the grab.  Mode
  // 1: a 120 x 120 square in the middle; otherwise the middle half.
  void Start(const platform::TBitmap& screen, int mode);
  const platform::TBitmap* Screen() const { return screen_; }
  int Mode() const { return mode_; }

  // The overlay drawn into work (sized to the screen first); in colour
  // mode PickedColour is read at the selection's centre.
  void DrawOverlay(platform::TBitmap& work);
  platform::TColor PickedColour() const { return picked_; }

  // The pointer: a press starts a drag in the zone under it, a move drags
  // (true when the selection changed), a release ends the drag.
  int ZoneAt(int x, int y) const;
  void Press(int x, int y);
  bool Move(int x, int y);
  void Release() { dragging_ = false; }
  bool Dragging() const { return dragging_; }

  // The selection as it stands (possibly inverted by a drag) and normalised.
  TRect Selection() const { return sel_; }
  TRect Chosen() const;
  void SetSelection(const TRect& r) { sel_ = r; }
  // The picture sized to the normalised selection (cut to the screen) and
  // holding that part of the screen; false when nothing is left.
  bool CopySelection(platform::TBitmap& picture) const;
  // The screen picture is forgotten.
  void Forget() { screen_ = nullptr; }

 private:
  const platform::TBitmap* screen_ = nullptr;
  int mode_ = 0;
  TRect sel_;
  platform::TColor picked_ = 0;
  bool dragging_ = false;
  int zone_ = 0;
  TPoint last_;
};

}  // namespace hlxk
