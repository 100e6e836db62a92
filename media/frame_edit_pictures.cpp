// The picture side of the recorded-frame editor: the selection in picture
// pixels, the even-size crop of every listed frame, the polygon cuts and
// the colour key that make frames transparent on black, the polygon and
// rectangle handles the window drags.
#include <algorithm>
#include <climits>

#include "foundation/ellipse_geometry.h"
#include "media/frame_edit.h"
#include "platform/paths.h"
#include "shapes/geometry.h"
#include "shapes/pixel_effects.h"

namespace hlxk {

namespace {

// Runs `edit` over every listed frame whose file exists, saving it over the
// file; the frames rewritten.  A frame whose file is missing or unreadable
// is passed over.
template <typename Edit>
int RewriteFrames(TFrameProject& project, const std::vector<int>& indexes, const TJobStep& step, Edit edit) {
  int done = 0;
  for (const int i : indexes) {
    // A cancel keeps what is already done: frames saved so far stay changed, and the count
    // returned covers just those.
    if (step && !step()) break;
    const AnsiString path = project.FramePath(i);
    TBitmap frame;
    if (path.empty() || !platform::FileExists(path) || !frame.LoadFromFile(path)) continue;
    edit(i, frame);
    if (frame.SaveToFile(path)) ++done;
  }
  return done;
}

std::vector<int> AllIndexes(const TFrameProject& project) {
  std::vector<int> all(static_cast<size_t>(project.Count()));
  for (int i = 0; i < project.Count(); ++i) all[static_cast<size_t>(i)] = i;
  return all;
}

// Pen and brush share the colour, so the outline pixels belong to the filled area as well.
void FillPolygon(TBitmap& bitmap, const std::vector<TPoint>& polygon, TColor colour) {
  bitmap.Canvas->Pen->Color = colour;
  bitmap.Canvas->Brush->Color = colour;
  bitmap.Canvas->Brush->Style = platform::bsSolid;
  bitmap.Canvas->Polygon(std::span<const TPoint>(polygon));
}

}  // namespace

TRect SelectionInPicture(const TRect& v, int paperW, int paperH, int imgW, int imgH) {
  if (paperW <= 0 || paperH <= 0) return {};
  // The product is taken in 64 bits so that it cannot overflow before the division. On paper 800
  // wide showing a picture 1600 wide, x = 300 becomes 600, while x = -20 is clamped to 0.
  const auto sx = [&](int x) { return std::clamp(static_cast<int>(int64_t{x} * imgW / paperW), 0, imgW); };
  const auto sy = [&](int y) { return std::clamp(static_cast<int>(int64_t{y} * imgH / paperH), 0, imgH); };
  return {sx(v.left), sy(v.top), sx(v.right), sy(v.bottom)};
}

TSize EvenCropSize(const TRect& r) {
  // Halving and doubling drops an odd last pixel: a width of 101 gives 100, and a width of 1 gives
  // 0. A reversed rectangle also gives 0, which makes CropFrames return without touching a file.
  return {std::max(0, (r.right - r.left) / 2 * 2), std::max(0, (r.bottom - r.top) / 2 * 2)};
}

int CropFrames(TFrameProject& project, const TRect& picture, const TJobStep& step) {
  const TSize size = EvenCropSize(picture);
  if (size.cx <= 0 || size.cy <= 0) return 0;
  return RewriteFrames(project, AllIndexes(project), step, [&](int, TBitmap& frame) {
    TBitmap cut(size.cx, size.cy);  // white where the frame does not reach
    // The top left corner stays where it was chosen, and the pixel lost to evenness comes off the
    // right or bottom. A selection from x = 10 to 111 copies 10 to 110.
    cut.Canvas->CopyRect({0, 0, size.cx, size.cy}, *frame.Canvas,
                         {picture.left, picture.top, picture.left + size.cx, picture.top + size.cy});
    frame.Assign(cut);
  });
}

int PolygonCutFrames(TFrameProject& project, const std::vector<TPoint>& polygon, bool outside,
                     const TJobStep& step) {
  if (polygon.size() < 3) return 0;
  return RewriteFrames(project, AllIndexes(project), step, [&](int i, TBitmap& frame) {
    const AnsiString number = project.FrameList[i];
    // Black is about to become the transparent colour, so the picture's own black has to be moved
    // off it first. A frame already marked skips this, because its black is the part cut away
    // earlier and must stay black.
    if (!project.IsTransparentFrame(number)) AvoidPureBlack(frame);
    if (outside) {
      TBitmap mask(frame.Width(), frame.Height());
      mask.Canvas->Brush->Color = platform::clBlack;
      mask.Canvas->FillRect({0, 0, frame.Width(), frame.Height()});
      FillPolygon(mask, polygon, platform::clWhite);
      // The AND keeps a frame pixel where the mask is white and gives black where it is black, so
      // what lies outside the polygon turns into the transparent colour.
      platform::BitBlt(*mask.Canvas, 0, 0, frame.Width(), frame.Height(), *frame.Canvas, 0, 0, platform::cmSrcAnd);
      frame.Assign(mask);
    } else {
      FillPolygon(frame, polygon, platform::clBlack);
    }
    frame.Transparent = true;
    frame.SetTransparentColor(platform::clBlack);
    project.MarkTransparentFrame(number);
  });
}

// Changes the bitmap alone; saving the file and marking the frame are done around it by
// KeyOutFrames.
void KeyOutFrame(TBitmap& frame, TColor key, bool alreadyTransparent) {
  if (!alreadyTransparent) AvoidPureBlack(frame);
  // The key's dominant channel within 100 per cent, each pixel leading its
  // other channels by more than 5.
  ReplaceDominantColour(frame, key, platform::clBlack, 100);
}

int KeyOutFrames(TFrameProject& project, const std::vector<int>& indexes, TColor key, const TJobStep& step) {
  return RewriteFrames(project, indexes, step, [&](int i, TBitmap& frame) {
    const AnsiString number = project.FrameList[i];
    // The mark is read before it is set on the next line. Marking first would make KeyOutFrame
    // skip AvoidPureBlack, and the picture's real black would turn transparent.
    KeyOutFrame(frame, key, project.IsTransparentFrame(number));
    project.MarkTransparentFrame(number);
  });
}

void KeyFrameOnBlack(const TFrameProject& project, int i, TBitmap& frame) {
  // An index outside the list counts as a frame without transparency.
  const bool keyed = i >= 0 && i < project.Count() && project.IsTransparentFrame(project.FrameList[i]);
  frame.Transparent = keyed;
  frame.SetTransparentColor(platform::clBlack);
}

// --- Polygon ----------------------------------------------------------------------

std::vector<TPoint> DefaultPolygon(const TRect& r) {
  // The eight points run down the left side, along the bottom, up the right and back along the
  // top, with each side's middle pulled in by a tenth. For a 100 × 50 rectangle at 0,0 the left
  // middle is (10, 25) and the bottom one (50, 45).
  const int L = r.left, T = r.top, w = r.right - r.left, h = r.bottom - r.top;
  return {{L, T},
          {L + w / 10, T + h / 2},
          {L, T + h},
          {L + w / 2, T + 9 * h / 10},
          {L + w, T + h},
          {L + w - w / 10, T + h / 2},
          {L + w, T},
          {L + w / 2, T + h / 10}};
}

int PolygonPointAt(const std::vector<TPoint>& polygon, TPoint p) {
  // A point is hit within a square reaching 5 pixels each way, edges included: for a point at (10,
  // 10), (15, 5) hits and (16, 10) does not. Where points overlap, the earliest in the list wins.
  for (size_t i = 0; i < polygon.size(); ++i)
    if (std::abs(polygon[i].x - p.x) <= 5 && std::abs(polygon[i].y - p.y) <= 5) return static_cast<int>(i);
  return -1;
}

int PolygonInsertAfter(const std::vector<TPoint>& polygon, TPoint p) {
  const int n = static_cast<int>(polygon.size());
  if (n == 0) return -1;
  for (int i = 1; i < n; ++i)
    if (PointNearSegment(p.x, p.y, polygon[i - 1].x, polygon[i - 1].y, polygon[i].x, polygon[i].y, 5)) return i - 1;
  // The closing edge from the last point back to the first is not covered by the loop above, so it
  // is tested separately.
  if (PointNearSegment(p.x, p.y, polygon[n - 1].x, polygon[n - 1].y, polygon[0].x, polygon[0].y, 5)) return n - 1;
  // With no edge near, the edge whose midpoint is closest is taken. In a square from (0, 0) to
  // (100, 100) that starts along the top, a click at (50, 30) is 900 (squared) from the top's
  // midpoint and at least 2900 from the others, so the result is 0. On a tie the earlier edge
  // stays.
  int best = 0;
  int64_t bestDistance = INT64_MAX;
  for (int i = 0; i < n; ++i) {
    const TPoint a = polygon[i], b = polygon[(i + 1) % n];
    // Midpoints rounded down.
    const int64_t mx = (a.x + b.x) >> 1, my = (a.y + b.y) >> 1;
    const int64_t d = (mx - p.x) * (mx - p.x) + (my - p.y) * (my - p.y);
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return best;
}

bool PolygonRightClick(std::vector<TPoint>& polygon, int picked, TPoint p) {
  const int n = static_cast<int>(polygon.size());
  if (picked >= 0 && picked < n) {
    // A polygon of three points loses none, so a cut keeps the minimum that PolygonCutFrames asks
    // for.
    if (n < 4) return false;
    if (PolygonPointAt(polygon, p) == picked) {
      polygon.erase(polygon.begin() + picked);
      return true;
    }
  }
  const int after = PolygonInsertAfter(polygon, p);
  // For an empty polygon `after` is -1, which makes this an insertion at the start.
  polygon.insert(polygon.begin() + (after + 1), p);
  return true;
}

// --- Rectangle handles -------------------------------------------------------------

int RectHandleAt(const TRect& r, int x, int y) {
  const bool nearL = r.left - 5 <= x && x <= r.left + 5;
  const bool nearR = r.right - 5 <= x && x <= r.right + 5;
  const auto nearY = [&](int edge, int tol) { return edge - tol <= y && y <= edge + tol; };
  // The strict limits leave out the 5 pixels at each end that belong to the corners. In a
  // rectangle 10 pixels high or less no y qualifies, so the left and right sides cannot be
  // grabbed.
  const bool betweenY = r.top + 5 < y && y < r.bottom - 5;
  const bool betweenX = r.left + 5 < x && x < r.right - 5;
  // Corners are tested first, then sides, then the inside. For a rectangle from (100, 100) to
  // (300, 200), (200, 103) gives the top side 6, (103, 150) the left side 5 and (200, 150) the
  // inside 9.
  if (nearL && nearY(r.top, 3)) return 1;
  if (nearR && nearY(r.top, 5)) return 2;
  if (nearR && nearY(r.bottom, 5)) return 3;
  if (nearL && nearY(r.bottom, 5)) return 4;
  if (nearL && betweenY) return 5;
  if (betweenX && nearY(r.top, 5)) return 6;
  if (nearR && betweenY) return 7;
  if (betweenX && nearY(r.bottom, 5)) return 8;
  if (r.left < x && x < r.right && r.top <= y && y <= r.bottom) return 9;
  return 0;
}

// Corners jump to the pointer's position x, y, while sides and the whole rectangle move by dx, dy,
// so those must be the movement since the previous call. Nothing here reorders the edges, and left
// may pass right.
void DragRectHandle(TRect& r, int handle, int x, int y, int dx, int dy) {
  switch (handle) {
    case 1: r.left = x, r.top = y; break;
    case 2: r.right = x, r.top = y; break;
    case 3: r.right = x, r.bottom = y; break;
    case 4: r.left = x, r.bottom = y; break;
    case 5: r.left += dx; break;
    case 6: r.top += dy; break;
    case 7: r.right += dx; break;
    case 8: r.bottom += dy; break;
    case 9: r.left += dx, r.right += dx, r.top += dy, r.bottom += dy; break;
    default: break;
  }
}

}  // namespace hlxk
