/*
 * Paints one step of the change from the picture in the frame to the next picture. TransitionStep
 * gives both bitmaps one size, then picks the rectangles to copy by effect code; band effects take
 * their positions from ForBand. Progress lives only in the frame's pixels, so steps must run in
 * rising order on the same frame.
 */
#include "shapes/picture_transitions.h"

#include <algorithm>
#include <cstdint>

#include "platform/clock.h"

namespace hlxk {

namespace {

// Floor of a * b / c for the non-negative values of the steps.
int MulDiv(int a, int b, int c) {
  // The product is formed in 64 bits because it can exceed an int before the division.
  return static_cast<int>(static_cast<std::int64_t>(a) * b / c);
}

// Keeps the frame's canvas in plain copy mode while it lives; the destructor restores the caller's
// mode however the step ends.
class Painter {
 public:
  Painter(TBitmap& next, TBitmap& frame) : next_(next), frame_(frame) {
    saved_ = frame_.Canvas->CopyMode;
    frame_.Canvas->CopyMode = cmSrcCopy;
  }
  ~Painter() { frame_.Canvas->CopyMode = saved_; }
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // The rectangle `from` of the next picture into `to` of the frame,
  // stretched when the sizes differ; empty rectangles draw nothing.
  void Copy(const TRect& to, const TRect& from) {
    if (to.right <= to.left || to.bottom <= to.top) return;
    if (from.right <= from.left || from.bottom <= from.top) return;
    frame_.Canvas->CopyRect(to, *next_.Canvas, from);
  }
  void CopySame(const TRect& r) { Copy(r, r); }

 private:
  TBitmap& next_;
  TBitmap& frame_;
  TCopyMode saved_;
};

// Calls draw(c) for every value of this step's band of a length L.
template <typename Draw>
void ForBand(int step, int steps, int length, Draw draw) {
  // Length 10 in 4 steps gives 0-2, 2-4, 5-7 and 7-9: rounding can drop the shared value but
  // leaves no gap.
  const int first = MulDiv(step, length, steps);
  if (first >= length || first < 0) return;
  const int last = std::min(first + length / steps, length);
  for (int c = first; c <= last; ++c) draw(c);
}

}  // namespace

void TransitionStep(TBitmap& next, TBitmap& frame, int step, int steps, int effect) {
  if (steps <= 0 || frame.Empty()) return;
  const int W = frame.Width();
  const int H = frame.Height();
  if (next.Width() != W || next.Height() != H) next.SetSize(W, H);
  Painter paint(next, frame);
  const TRect whole{0, 0, W, H};

  switch (effect) {
    case kTransitionGrowTopLeft:
    case kTransitionGrowCentre:
    case kTransitionGrowTop: {
      const int w = MulDiv(step + 1, W, steps);
      const int h = MulDiv(step + 1, H, steps);
      const int left = effect == kTransitionGrowTopLeft ? 0 : (W - w) / 2;
      const int top = effect == kTransitionGrowCentre ? (H - h) / 2 : 0;
      paint.Copy({left, top, left + w, top + h}, whole);
      break;
    }
    case kTransitionRollUp:
      // Row d - 1 of the next picture is stretched from the top down to its own place. The
      // following c ends one row higher, so this row stays finished while the smear above is
      // redrawn; c must therefore rise.
      ForBand(step, steps, H, [&](int c) {
        const int d = H - c;
        paint.Copy({0, 0, W, d}, {0, d - 1, W, d});
      });
      break;
    case kTransitionSlideIn:
      ForBand(step, steps, W, [&](int c) { paint.Copy({W - c, 0, W, H}, {0, 0, c, H}); });
      break;
    case kTransitionWipe:
      ForBand(step, steps, W, [&](int c) { paint.CopySame({W - c, 0, W, H}); });
      break;
    case kTransitionColumns:
      ForBand(step, steps, H, [&](int p) {
        for (int i = 0; 20 * i < W; ++i) {
          const int left = 20 * i;
          const int right = std::min(left + 20, W);
          if (i % 2 == 0)
            paint.Copy({left, 0, right, p}, {left, H - p, right, H});
          else
            paint.Copy({left, H - p, right, H}, {left, 0, right, p});
        }
      });
      break;
    case kTransitionBlocks: {
      // Random blocks can overlap and miss places, so the last step copies everything.
      if (step >= steps - 1) {
        paint.CopySame(whole);
        break;
      }
      auto& random = platform::Random();
      random.Randomize();
      const int columns = W / 40;
      const int rows = H / 40;
      for (int k = 0; k < 101; ++k) {
        const int x = 40 * (columns > 0 ? random.Random(columns) : 0);
        const int y = 40 * (rows > 0 ? random.Random(rows) : 0);
        paint.CopySame({x, y, std::min(x + 40, W), std::min(y + 40, H)});
      }
      break;
    }
    case kTransitionBlinds: {
      const int slat = H / 100;
      // With slats of 4 rows, c = 2 copies rows 1, 5, 9 and so on.
      ForBand(step, steps, slat, [&](int c) {
        for (int i = 0; i <= 100; ++i) {
          const int bottom = c + slat * i;
          paint.CopySame({0, bottom - 1, W, bottom});
        }
      });
      break;
    }
    default: {
      const int shorter = std::min(W, H);
      // Half the surplus of the longer side, so that the rectangle reaches all four edges
      // together: 640 x 480 gives k = 80, and p = 240 gives half sizes 320 and 240.
      const int k = (std::max(W, H) - shorter) / 2;
      const int cx = W / 2;
      const int cy = H / 2;
      ForBand(step, steps, shorter / 2, [&](int p) {
        const int ex = W >= H ? p + k : p;
        const int ey = W >= H ? p : p + k;
        paint.CopySame({cx - ex, cy - ey, cx + ex, cy + ey});
      });
      break;
    }
  }
}

}  // namespace hlxk
