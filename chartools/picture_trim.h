// The picture trimming dialog "图片修边" (Tdlg_bmp_cut) without its window:
// a picture cut along a polygon outline the user draws over it.  What lies
// outside the outline becomes transparent black and the result is cropped
// to the outline's bounding box.  The working picture (at most 800 x 800)
// can be zoomed, turned and mirrored; the outline stays where it is.
//
// Outline points, the mouse and the display picture are in working-picture
// pixels: the paint box shows the display picture at its own size.
#pragma once

#include <vector>

#include "platform/canvas.h"
#include "platform/gbk.h"
#include "platform/points.h"
#include "shapes/png_image.h"

namespace hlxk {

class TPictureTrim {
 public:
  static constexpr int kMaxWorkingSide = 800;

  // Starts a use afresh: the picture (a copy kept as the source), drawn on
  // white and brought down to fit 800 x 800, pure black lifted to (1, 1, 1)
  // so that black marks only the cut-away area; the outline 10 pixels
  // inside each edge; nothing selected, nothing edited.
  void SetPicture(const TPngImage& picture);

  const TBitmap& Working() const { return working_; }
  int Width() const { return working_.Width(); }
  int Height() const { return working_.Height(); }

  // The display picture: black outside the outline, the picture inside;
  // with marks, a 7 x 7 square on each point (red for the selected one)
  // and the outline's black lines.
  void Compose(TBitmap& display, bool marks) const;

  // The first point within 3 pixels each way, or -1.
  int PointAt(int x, int y) const;
  // The first edge (0 -> 1, 1 -> 2, …, the last back to 0) within 5 pixels,
  // or -1.
  int EdgeAt(int x, int y) const;
  // The index after which a point put at (x, y) goes: the first edge near
  // it, else the edge whose midpoint is nearest (the first on ties).
  int InsertIndexAt(int x, int y) const;

  // The left button: the point under it selected (true when the selection
  // changed); a selected point starts a drag.
  bool LeftPress(int x, int y);
  // The dragged point follows the mouse (false without a drag).
  bool DragTo(int x, int y);
  void Release() { Dragging = false; }
  // The mouse without a drag: the edge under it highlighted (true when that
  // changed).
  bool Hover(int x, int y);
  // The right button: a point inserted after the nearest edge (and
  // selected), or the selected point under it removed - never below three.
  void RightPress(int x, int y);
  // Delete removes the selected point while more than four are left (the
  // next point selected), or selects point 0 when none is; the arrows move
  // the selected point by a pixel.  True when the picture must be composed
  // again.
  bool DeleteKey();
  bool MoveSelected(int dx, int dy);

  // Zoom by a factor, turns by degrees (clockwise on the screen), mirrors.
  // A result too large for memory changes nothing and gives the reason in
  // the user's words; an empty one changes nothing.
  AnsiString Zoom(double factor);
  AnsiString Rotate(double degrees);
  void MirrorH();
  void MirrorV();

  // The bounding box of the outline (right and bottom exclusive).
  TRect OutlineBounds() const;
  // The trimmed picture: transparent with black as its key.
  TPngImage Trimmed() const;
  // After OK: the source unchanged when the outline was never touched by the
  // mouse (turns, zooms and mirrors alone are not applied), else Trimmed().
  void GetResult(TPngImage& picture) const;
  // The trimmed picture as JPEG for ".jpg", as PNG (black transparent) for
  // ".png" (ASCII case ignored); any other name writes nothing.  False when
  // nothing was written.
  bool SaveTrimmed(const AnsiString& fileName) const;
  // Whether SaveTrimmed writes a file of that name (".jpg" or ".png").
  static bool SavesAs(const AnsiString& fileName);

  std::vector<TPoint> TrimOutline;
  int TrimSel = -1;
  int HighlightedEdge = -1;
  bool Dragging = false;
  bool TrimEdited = false;

 private:
  TPngImage source_;
  TBitmap working_;
};

// Where the paint box of a picture goes in the scroll box: centred, at
// least 8 pixels from the top-left corner; the scroll range is the paint
// box's size + 16.
TPoint TrimPaperPlace(int boxWidth, int boxHeight, int paintWidth, int paintHeight);

}  // namespace hlxk
