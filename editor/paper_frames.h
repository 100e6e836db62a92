// The state and hit tests of three tools laid over the paper: the
// free-bend circle (tool mode 2346), the region frame of a page motion
// (2347) and the crop frame (2349).  Each has a small bar of captioned
// boxes (26 x 20 at a pitch of 27 unless said otherwise) drawn where it is
// hit-tested, edges included.  TForm1 holds one of each and draws and
// drives them (editor/free_bend_circle.cpp, editor/region_crop_frames.cpp).
#pragma once

#include <vector>

#include "platform/gbk.h"
#include "platform/points.h"

namespace hlxk {

// The free-bend circle.
struct TFreeBendCircle {
  int centreX = 0, centreY = 0;
  int diameter = 200;  // kept between uses
  int handleX = 0, handleY = 0;
  // The part of the last press or hover: -1 none, 0 inside the circle,
  // 1 the handle, 2 the cog at the centre.
  int hit = -1;
  int pressedButton = -1;
  int dragStartX = 0, dragStartY = 0;  // the centre when the drag began
  bool undoPushed = false;

  static constexpr int kButtons = 5;  // "左旋" "右旋" "膨胀" "收缩" "关闭"
  // The bar's top: below the centre while the handle is above it.
  int BarTop() const { return handleY < centreY ? centreY + 13 : centreY - 35; }
  int BarLeft() const { return centreX - kButtons * 26 / 2; }
  // The bar button under the point (0..4), -1 none.
  int BarButtonAt(int x, int y) const;
  // The bar button under the point, else -1 with `hit` set (inside, then
  // the cog, then the handle: later tests win).
  int HitTest(int x, int y);
  // Centred on the bounds' middle, handle straight up on the circle.
  void PlaceOn(const TRectD& bounds);
};

// The 32 points of the cog drawn at the circle's centre (a 23 x 22 box).
const std::vector<TPoint>& FreeBendCogOutline();

// The region frame of a page motion: a rectangle or an ellipse.
struct TRegionFrame {
  TRect area;         // empty (left = right or top = bottom): the whole paper
  bool oval = false;  // the ellipse of the area
  // -1 none, 0 inside, 1 top, 2 right, 3 bottom, 4 left.
  int edge = -1;

  bool Empty() const { return area.left == area.right || area.top == area.bottom; }
  int BarTop() const { return area.top + (area.bottom - area.top - 20) / 2; }
  int BarLeft() const { return area.left + (area.right - area.left - 5 * 26) / 2; }
  // The bar button under the point (0 the shape switch, 1 "全屏", 2 "半屏",
  // 3 "确定", 4 "取消"), -1 none.
  int BarButtonAt(int x, int y) const;
  // Sets `edge` for the point.
  void HitEdges(int x, int y);
  // A held drag to (x, y) from the last position; true when the frame
  // changed.  Opposite edges stay more than 4 pixels apart.
  bool Drag(int x, int y, int dx, int dy);
};

// The crop frame: a rectangle or the ellipse of it.
struct TCropFrame {
  int left = 0, top = 0, width = 0, height = 0;
  bool rectangle = true;  // false: the ellipse of the rectangle
  int edge = -1;          // as the region frame's

  // The four buttons: "剪掉框外面的", "剪掉框里面的", the shape switch,
  // "关闭"; bottom on the frame's vertical centre.
  TRect ButtonRect(int button) const;
  int BarButtonAt(int x, int y) const;
  void HitEdges(int x, int y);
  // A held drag on `edge`; sizes stay within 20 .. paper size + 200.
  // changed: the frame changed; the result: the drag counts as a move
  // (edges 1 to 4 count even when refused).
  bool Drag(int x, int y, int dx, int dy, int paper_width, int paper_height, bool& changed);
  // 4/5 of the paper, centred, while the width is still 0.
  void PlaceDefault(int paper_width, int paper_height);
};

// The edge hit of a point on a rectangle: -1 off it, 0 inside, then the
// first band of +-3 pixels that holds it: 1 top, 2 right, 3 bottom, 4 left.
int FrameEdgeAt(const TRect& frame, int x, int y);

}  // namespace hlxk
