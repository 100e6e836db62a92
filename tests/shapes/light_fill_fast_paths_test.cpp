// The lit fills' fast paths against the plain rules: the blend with its
// rule chosen once per call, the distance maps walked row by row and the
// edge ramps stepped without divisions, each compared with the cell-by-cell
// form on random inputs (the centre rule both with its losses by squared
// distance and, for work parts far from the focus, without); page-sized
// lit fills, whose maps and blends are split across the cores, compared
// with the same fills made on one thread; and the one-pass lit fill
// compared with the composition it replaces.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "platform/parallel_bands.h"
#include "shapes/light_rendering.h"
#include "shapes/shape.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

// C++ division cuts towards zero, so a quotient with a remainder and operands of unlike sign is
// one too high. FloorDiv(-7, 4) starts from -1 with remainder -3 and returns -2. The blend needs
// this whenever the background is darker than the fill.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if (a % b != 0 && ((a < 0) != (b < 0))) --q;
  return q;
}

// One channel of the blend, case by case.
int SlowLitChannel(int f, int b, int a, int t) {
  // a is the map's strength, 100 being full light. Under light 21 a fill of 200 over a background
  // of 100 stays 200 at strength 100; at 75 it moves by floor(-100 × 25 / 100) = -25 and gives
  // 175.
  const std::int64_t F = f, B = b, A = a;
  std::int64_t r;
  // Lights 11 to 19 mix by a fixed share and ignore the strength: a quarter, a half or three
  // quarters of the way to the background. Lights 200 to 250 also ignore it and go (t - 200) / 20
  // of the way, so 210 is halfway, 220 is the background itself and larger values run past it.
  if (t == 11) r = F + FloorDiv(B - F, 4);
  else if (t == 12) r = F + FloorDiv(B - F, 2);
  else if (t >= 13 && t <= 19) r = F + FloorDiv(3 * (B - F), 4);
  else if (t == 21 || t == 23 || t == 25 || t == 27 || t == 29 || t == 41 || t == 43 || t == 31)
    r = F + FloorDiv((B - F) * (100 - A), 100);
  else if (t == 121 || t == 123 || t == 125 || t == 127 || t == 129 || t == 141 || t == 143)
    r = F + FloorDiv((255 - F) * (100 - A), 100);
  else if (t == 22 || t == 24 || t == 26 || t == 28 || t == 30 || t == 42 || t == 44)
    r = FloorDiv(200 * F - F * (100 - A), 200);
  else if (t == 32) r = FloorDiv(100 * F + F * (100 - A), 100);
  else if (t >= 33 && t <= 39) r = FloorDiv(100 * F - F * (100 - A), 100);
  else if (t == 151) r = FloorDiv(2 * B + A, 2);
  else if (t == 152) r = FloorDiv(2 * B - A, 2);
  else if (t >= 200 && t <= 250) r = F + FloorDiv((B - F) * (t - 200), 20);
  else r = F;
  // The clamp has to come before the narrowing to a byte. Light 250 with fill 200 and background
  // 100 gives 200 - 250 = -50, which becomes 0; light 151 with background 250 and strength 100
  // gives 300, which becomes 255.
  return static_cast<int>(std::clamp<std::int64_t>(r, 0, 255));
}

// The generator comes in by reference, so successive bitmaps differ while a fixed seed repeats the
// same run. The top byte is forced to 255, so the noise is in the three colour bytes.
std::unique_ptr<TBitmap> Noise(std::mt19937& rng, int w, int h) {
  auto bmp = std::make_unique<TBitmap>(w, h);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(bmp->ScanLine(y));
    for (int x = 0; x < w; ++x) row[x] = static_cast<std::uint32_t>(rng()) | 0xFF000000u;
  }
  return bmp;
}

// Rows are gathered top down through ScanLine, so the way a bitmap stores its rows doesn't enter
// the comparison. Whole words are kept, so a changed fourth byte counts as a difference too.
std::vector<std::uint32_t> Words(const TBitmap& bmp) {
  std::vector<std::uint32_t> out;
  for (int y = 0; y < bmp.Height(); ++y) {
    auto* row = reinterpret_cast<const std::uint32_t*>(bmp.ScanLine(y));
    out.insert(out.end(), row, row + bmp.Width());
  }
  return out;
}

// 200 and 250 are the two ends of the rule's last range; 0, 251 and 999 match no case and fall
// through to the branch that returns the fill.
const int kLights[] = {0,   11,  12,  13,  19,  21,  22,  23,  24,  25,  26,  27,  28,  29, 30,
                       31,  32,  33,  39,  41,  42,  43,  44,  121, 123, 125, 127, 129, 141, 143,
                       151, 152, 200, 201, 219, 250, 251, 999};

TEST(LitFillFastPaths, TheBlendMatchesTheChannelRuleForEveryLight) {
  std::mt19937 rng(99);
  for (int light : kLights) {
    const int w = 1 + static_cast<int>(rng() % 40), h = 1 + static_cast<int>(rng() % 30);
    // The target starts as noise as well, so a write to a cell that should be left alone shows up
    // in the comparison.
    auto fill = Noise(rng, w, h), background = Noise(rng, w, h), out = Noise(rng, w, h);
    TLightMap map(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) map.At(x, y) = rng() % 5 == 0 ? 0 : static_cast<int>(rng() % 101);
    for (bool with_fill : {true, false}) {
      TBitmap expected;
      expected.Assign(*out);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          // Strength 0 marks a cell outside the shape: the target keeps its bytes there, whatever
          // the light.
          if (map.At(x, y) == 0) continue;
          std::uint8_t* o = expected.ScanLine(y) + 4 * x;
          const std::uint8_t* b = background->ScanLine(y) + 4 * x;
          // Without a fill the background takes its place, so mixes between the two give the
          // background back, while 151 and 152, which read just background and strength, come out
          // the same either way.
          const std::uint8_t* f = with_fill ? fill->ScanLine(y) + 4 * x : b;
          for (int c = 0; c < 3; ++c)
            o[c] = static_cast<std::uint8_t>(SlowLitChannel(f[c], b[c], map.At(x, y), light));
        }
      TBitmap got;
      got.Assign(*out);
      BlendLitFill(got, with_fill ? fill.get() : nullptr, *background, map, light);
      ASSERT_EQ(Words(got), Words(expected)) << "light " << light << (with_fill ? "" : " no fill");
    }
  }
}

// The distance rules cell by cell, as they read before the row walk.
void SlowDistanceMap(TLightMap& map, const TLightBox& box, const TDistanceLight& s) {
  // The reference form of the distance rules. Half the longer side of the whole box sets the loss
  // per cell: a box of 100 by 60 with light_per 3 has k = 3 × 25 / 50 = 1.5, so a cell 10 away
  // from the focus drops from 100 to 85.
  const std::int64_t w = box.width, h = box.height;
  const std::int64_t half = std::max(w, h) / 2;
  // A 1 by 1 box has half 0 and would divide by zero below; the map is left as it is.
  if (half <= 0 || s.light_per <= 0) return;
  const double k = s.light_per * 25.0 / static_cast<double>(half);
  // The focus moves in twentieths of the box, rounded down. With w 100, light_x -10 shifts it by
  // -50, from the centre at 50 to the left side at 0.
  const std::int64_t fx = s.light_x == 0 ? 0 : static_cast<std::int64_t>(std::floor(s.light_x * (w / 20.0)));
  const std::int64_t fy = s.light_y == 0 ? 0 : static_cast<std::int64_t>(std::floor(s.light_y * (h / 20.0)));
  const std::int64_t cx = w / 2 + fx, cy = h / 2 + fy;
  for (int x = 0; x < map.Width(); ++x)
    for (int y = 0; y < map.Height(); ++y) {
      std::int32_t& a = map.At(x, y);
      if (a == 0) continue;
      // The map covers just the work part, while the centre and k belong to the whole box, so cell
      // positions are moved into box coordinates first.
      const std::int64_t X = x + box.OffsetX(), Y = y + box.OffsetY();
      double d = 0;
      switch (s.light) {
        // The root is floored before it is multiplied by k, and the product is floored again
        // below. Both roundings belong to the rule, and a fast path that drops one would differ by
        // 1 in some cells.
        case 21: d = std::floor(std::sqrt(double(X - cx) * double(X - cx) + double(Y - cy) * double(Y - cy))); break;
        case 27: d = static_cast<double>(std::llabs(X - cx)); break;
        case 29: d = static_cast<double>(std::llabs(Y - cy)); break;
        // Lights 41 and 43 measure straight up or down to a diagonal of the box, not at right
        // angles to it. In a box of 100 by 50, column 40 has its diagonal at row 20 for light 41
        // and at row 30 for light 43.
        case 41: d = static_cast<double>(std::llabs(Y - (w > 0 ? FloorDiv(X * h, w) : 0))); break;
        case 43: d = static_cast<double>(std::llabs(Y - (w > 0 ? FloorDiv((w - X) * h, w) : 0))); break;
        default: break;
      }
      const double v = static_cast<double>(a) - std::floor(d * k);
      // The result stops at 1, because 0 would turn an inside cell into an outside one. The test
      // is made in double before the cast: a light_per of 1 << 30 in an 80 by 60 box loses about
      // 671 million per cell of distance, which soon leaves the int range, where the cast would be
      // undefined.
      a = v < 1 ? 1 : static_cast<std::int32_t>(v);
    }
}

TEST(LitFillFastPaths, DistanceMapsMatchTheCellRuleOnRandomBoxes) {
  std::mt19937 rng(7);
  for (int trial = 0; trial < 200; ++trial) {
    const int lights[] = {21, 27, 29, 41, 43};
    // Brace initialisation evaluates left to right, so the random draws have a fixed order. The
    // remainder by 5 takes the five lights in turn, and the focus ranges from -10 to 10, that is
    // from one side of the box to the other.
    TDistanceLight s{lights[trial % 5], 1 + static_cast<int>(rng() % 8),
                     static_cast<int>(rng() % 21) - 10, static_cast<int>(rng() % 21) - 10};
    const std::int64_t bw = 1 + rng() % 300, bh = 1 + rng() % 200;
    const TLightBox box = MakeLightBox(static_cast<int>(rng() % 200) - 100,
                                       static_cast<int>(rng() % 150) - 75, bw, bh, 120, 90, 0);
    // The random corners can put a box wholly off the 120 by 90 target, which leaves no cells to
    // compare.
    if (box.Empty()) continue;
    TLightMap map(box.work_width, box.work_height);
    // About one cell in six is an outside hole, so the row walk has to keep its distance right
    // across gaps.
    for (int y = 0; y < map.Height(); ++y)
      for (int x = 0; x < map.Width(); ++x) map.At(x, y) = rng() % 6 == 0 ? 0 : 100;
    TLightMap expected = map;
    SlowDistanceMap(expected, box, s);
    ApplyDistanceMap(map, box, s, {});
    for (int y = 0; y < map.Height(); ++y)
      for (int x = 0; x < map.Width(); ++x)
        ASSERT_EQ(map.At(x, y), expected.At(x, y)) << "trial " << trial << " at " << x << "," << y;
  }
}

TEST(LitFillFastPaths, DistanceMapsMatchTheCellRuleFarFromTheCentreAndForHugeFactors) {
  // A work part hundreds and tens of millions of cells from the centre of
  // its box, and losses far beyond the int range.
  const struct {
    std::int64_t left, top, width, height;
    int light_per;
  } cases[] = {
      {0, 0, 1000, 600, 3},  // a few hundred cells from the focus
      {0, 0, std::int64_t{1} << 27, 50, 3},
      {0, 0, 60, std::int64_t{1} << 27, 3},
      {100 - (std::int64_t{1} << 27), 0, std::int64_t{1} << 27, 40, 2},
      {0, 0, 80, 60, 1 << 30},
      {-30, -20, 80, 60, 1 << 30},
  };
  std::mt19937 rng(5);
  for (const auto& c : cases)
    for (int light : {21, 27, 29}) {
      // The map stays small however large the box is, as it spans just the work part on the 120 by
      // 90 target. For the box 1 << 27 wide and light 27, k is 75 / 2^26: column 0 is 2^26 from
      // the centre and loses exactly 75, column 1 loses floor(74.99…) = 74, so an error of one
      // cell in the distance would show.
      const TLightBox box = MakeLightBox(c.left, c.top, c.width, c.height, 120, 90, 0);
      // An empty box fails here instead of being skipped, since its case would then compare
      // nothing.
      ASSERT_FALSE(box.Empty());
      TLightMap map(box.work_width, box.work_height);
      for (int y = 0; y < map.Height(); ++y)
        for (int x = 0; x < map.Width(); ++x) map.At(x, y) = rng() % 4 == 0 ? 0 : 100;
      TLightMap expected = map;
      const TDistanceLight s{light, c.light_per, 0, 0};
      SlowDistanceMap(expected, box, s);
      ApplyDistanceMap(map, box, s, {});
      for (int y = 0; y < map.Height(); ++y)
        for (int x = 0; x < map.Width(); ++x)
          ASSERT_EQ(map.At(x, y), expected.At(x, y))
              << "box " << c.left << "," << c.top << " light " << light << " at " << x << "," << y;
    }
}

TEST(LitFillFastPaths, RowMiddlesMatchTheCellRuleOnRandomBoxes) {
  // Boxes wholly on the target: each row's middle is that of its inside
  // cells, and every cell loses floor(|x - middle| × k).
  std::mt19937 rng(13);
  for (int trial = 0; trial < 100; ++trial) {
    const std::int64_t bw = 1 + rng() % 300, bh = 1 + rng() % 60;
    // The box starts at most 19 cells in and is at most 300 by 60, so it fits the 400 by 100
    // target and no row loses an end that would move its middle.
    const TLightBox box = MakeLightBox(static_cast<int>(rng() % 20), static_cast<int>(rng() % 20),
                                       bw, bh, 400, 100, 0);
    const TDistanceLight s{23, 1 + static_cast<int>(rng() % 8), 0, 0};
    TLightMap map(box.work_width, box.work_height);
    for (int y = 0; y < map.Height(); ++y)
      for (int x = 0; x < map.Width(); ++x) map.At(x, y) = rng() % 6 == 0 ? 0 : 100;
    TLightMap expected = map;
    // For a 1 by 1 box this divides by 0.0; the loop condition below then stops the loop before k
    // is used.
    const double k = s.light_per * 25.0 / static_cast<double>(std::max(bw, bh) / 2);
    for (int y = 0; y < map.Height() && std::max(bw, bh) / 2 > 0; ++y) {
      // The middle lies between the outermost inside cells, rounded down, and holes between them
      // don't split the row. First 3 and last 10 give 13 / 2 = 6, so the ends are 3 and 4 cells
      // away. A row with no inside cells keeps first at -1 and is passed over.
      int first = -1, last = -1;
      for (int x = 0; x < map.Width(); ++x)
        if (map.At(x, y) != 0) {
          if (first < 0) first = x;
          last = x;
        }
      for (int x = first; first >= 0 && x <= last; ++x) {
        std::int32_t& a = expected.At(x, y);
        if (a == 0) continue;
        const double v = a - std::floor(std::abs(x - (first + last) / 2) * k);
        a = v < 1 ? 1 : static_cast<std::int32_t>(v);
      }
    }
    ApplyDistanceMap(map, box, s, {});
    for (int y = 0; y < map.Height(); ++y)
      for (int x = 0; x < map.Width(); ++x)
        ASSERT_EQ(map.At(x, y), expected.At(x, y)) << "trial " << trial << " at " << x << "," << y;
  }
}

// The edge ramps with every weight divided out: each run of inside cells of
// a column (then of a row) gets c × 100 div m, at least 1, on its first and
// last m cells, starting on the cell before the run.
void SlowEdgeMap(TLightMap& map, int n) {
  // Lays two ramps over cells k to e, rising from each end. If two ramps of n cells don't fit, m
  // shrinks to half the length, rounded up: n 12 on 9 cells gives 12 - 15 / 2 = 5, so the cells
  // read 20, 40, 60, 80, 100, 80, 60, 40, 20.
  auto ramps = [n](int k, int e, bool assign, auto cell) {
    const int len = e - k + 1;
    int m = n;
    if (2 * n > len) m = n - (2 * n - len) / 2;
    if (m <= 0) return;
    auto put = [&](int i, int v) {
      std::int32_t& c = cell(i);
      // A long ramp starts below one: 100 / 250 is 0, which would mark the cell as outside.
      v = std::max(v, 1);
      if (assign) c = v;
      else if (c != 0) c = std::min(c, v);
    };
    for (int c = 1; c <= m && k + c - 1 <= e; ++c) put(k + c - 1, c * 100 / m);
    for (int c = m; c >= 1; --c)
      if (e - c + 1 >= k) put(e - c + 1, c * 100 / m);
  };
  // The column pass assigns, so the outside cell before a run becomes an inside one. A run in rows
  // 4 to 9 has its ramps on rows 3 to 9; a run that starts at row 0 has no cell before it and
  // starts its ramp on its own first cell.
  for (int x = 0; x < map.Width(); ++x)
    for (int y = 0; y < map.Height();) {
      if (map.At(x, y) == 0) { ++y; continue; }
      const int s = y;
      while (y < map.Height() && map.At(x, y) != 0) ++y;
      ramps(s == 0 ? 0 : s - 1, y - 1, true, [&](int i) -> std::int32_t& { return map.At(x, i); });
    }
  // The row pass runs on the map the column pass has widened. It takes the smaller of both weights
  // and leaves zero cells alone, so the cell before a run counts as the ramp's first step without
  // being let in, and the run's first cell gets the second weight.
  for (int y = 0; y < map.Height(); ++y)
    for (int x = 0; x < map.Width();) {
      if (map.At(x, y) == 0) { ++x; continue; }
      const int s = x;
      while (x < map.Width() && map.At(x, y) != 0) ++x;
      ramps(s == 0 ? 0 : s - 1, x - 1, false, [&](int i) -> std::int32_t& { return map.At(i, y); });
    }
}

TEST(LitFillFastPaths, EdgeRampsMatchTheDividedWeights) {
  std::mt19937 rng(11);
  // Runs here are at most 90 cells long, so from 99 on each ramp is cut to half its run, while a
  // small n leaves cells of 100 between the two ramps of a long run.
  for (int n : {1, 2, 3, 7, 12, 33, 99, 101, 250, 1000}) {
    const int w = 1 + static_cast<int>(rng() % 90), h = 1 + static_cast<int>(rng() % 70);
    TLightMap map(w, h);
    // Blobs: long runs with short gaps, so that ramps of every length meet.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) map.At(x, y) = rng() % 9 == 0 ? 0 : 100;
    TLightMap expected = map;
    SlowEdgeMap(expected, n);
    ApplyEdgeMap(map, n);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        ASSERT_EQ(map.At(x, y), expected.At(x, y)) << "n " << n << " at " << x << "," << y;
  }
}

TEST(LitFillFastPaths, PageSizedFillsGiveTheSameBytesOnOneThread) {
  fakes::ScopedSwitchesReset switches_reset;
  // A program-wide switch, so it is set after the guard above, which puts the switches back when
  // the test ends.
  EdgeSmoothing = true;
  std::mt19937 rng(3);
  auto page = Noise(rng, 1280, 720);
  for (int light : {21, 23, 25, 27, 31, 35, 41, 121, 22, 151, 0}) {
    TU u;
    u.Po = {{0, 600}, {300, 150}, {640, 0}, {1000, 120}, {1280, 600}};
    u.Left = 0;
    u.Top = 100;
    u.Normalize();
    u.BrushColor = RGB(60, 160, 60);
    u.PenColor = RGB(10, 20, 30);
    u.PenWidth = 1;
    u.light = light;
    u.light_per = 3;
    // Light 0 gets texture 2 in place of a light, so the list also covers a page-sized fill
    // without one.
    u.light_texture = light == 0 ? 2 : 0;
    TmyPo points;
    // DrawFill takes page coordinates, so the shape's position is added here; DrawLitFill, tested
    // below, takes points relative to the shape.
    for (const TPointD& p : u.Po)
      points.push_back({static_cast<int>(u.Left + p.x), static_cast<int>(u.Top + p.y)});
    TBitmap banded, single;
    banded.Assign(*page);
    single.Assign(*page);
    u.DrawFill(banded, points);
    // Inside a band every nested split runs on the calling thread.
    platform::ParallelBands(1, 1, [&](int, int) { u.DrawFill(single, points); });
    ASSERT_EQ(Words(banded), Words(single)) << "light " << light;
  }
}

// Lit fills drawn in one pass over the shape's rows against the composition
// they replace: a white-on-black mask, a copy of the page, a fill bitmap,
// the light map reshaped and blended into the mask, then the outline filled
// black on the page and the mask "or"-copied over it. Both are made here from
// the same building blocks on a table of shapes: lights of every kind, shapes
// cut by the page's sides, with drop shadows, textures, fades, crossing
// outlines and borders.
TColor ProloguePen(const TU& u) { return FloorToInt(u.PenWidth) > 0 ? u.PenColor : u.BrushColor; }

// Sets each attribute the drawing relies on, as earlier steps leave the same canvas with another
// colour or mode.
void SetPen(TCanvas& c, TColor colour) {
  c.Pen->Style = psSolid;
  c.Pen->Mode = pmCopy;
  c.Pen->Color = colour;
  c.Pen->Width = 1;
}

void SetBrush(TCanvas& c, TColor colour, TBrushStyle style) {
  c.Brush->Bitmap = nullptr;
  c.Brush->Color = colour;
  c.Brush->Style = style;
}

// The lit fill composed from whole-box bitmaps.
void ComposedLitFill(TU& u, TBitmap& target, const TmyPo& relative_points) {
  // The reference drawing, in an order that matters: the page is copied before anything is drawn
  // on it, the shadow goes below the fill, and the outline comes last. Positions are held in 64
  // bits until they are clipped to the range the canvas can draw.
  const std::vector<TPoint64> page64 = WidePoints(relative_points, u.LeftInt(), u.TopInt());
  const TBox64 outline_box = BoxOfPoints(page64);
  const std::int64_t l = outline_box.left;
  const std::int64_t t = outline_box.top;
  // Both end columns count: the star at left 20 reaches from 20 to 84 and is 65 wide.
  const std::int64_t w = outline_box.right - l + 1;
  const std::int64_t h = outline_box.bottom - t + 1;
  const bool no_fill = u.light == 151 || u.light == 152;
  const int margin = IsEdgeLight(u.light) ? EdgeMapMargin(u.light_border) : 0;
  // Row and column middles come from the outermost inside cells, so cutting a run at the page's
  // side would move them: cells 0 to 60 have their middle at 30, but 30 to 60 alone at 45. These
  // lights therefore work on a widened box.
  const TLightBox box = WidenLightBox(
      MakeLightBox(l, t, w, h, target.Width(), target.Height(), margin), IsRowMiddleLight(u.light),
      IsColumnMiddleLight(u.light), target.Width(), target.Height());
  const TmyPo page_points = ClipPolygonToDrawRange(page64);
  TCanvas& tc = *target.Canvas;
  if (!box.Empty()) {
    const TmyPo local = ClipPolygonToDrawRange(page64, -static_cast<std::int64_t>(box.work_left),
                                               -static_cast<std::int64_t>(box.work_top));
    TBitmap mask;
    // The brush is black before the bitmap gets its size, so that the new area starts black, the
    // mark for outside. The white pen matters as well as the brush: it makes the outline's own
    // pixels part of the shape.
    mask.Canvas->Brush->Color = clBlack;
    mask.SetSize(box.work_width, box.work_height);
    SetPen(*mask.Canvas, clWhite);
    SetBrush(*mask.Canvas, clWhite, bsSolid);
    mask.Canvas->Polygon(local);
    TBitmap background(box.work_width, box.work_height);
    BitBlt(*background.Canvas, 0, 0, box.work_width, box.work_height, tc, box.work_left,
           box.work_top);
    TBitmap fill;
    if (!no_fill) {
      fill.SetSize(box.work_width, box.work_height);
      SetPen(*fill.Canvas, u.BrushColor);
      SetBrush(*fill.Canvas, u.BrushColor, bsSolid);
      fill.Canvas->Polygon(local);
      // The offsets tie the texture to the whole box, so a shape cut by the page's side keeps its
      // pattern in place. The fade follows, and so acts on the texture too.
      PaintShapeTexture(u, fill, box.OffsetX(), box.OffsetY());
      if (u.light_landscape_bl == 1) VerticalFadeInBox(fill, box, u.light_landscape);
    }
    TLightMap map;
    if (LightMapFromMask(mask, map)) {
      if (IsEdgeLight(u.light)) {
        ApplyEdgeMap(map, u.light_border);
      } else if (IsDistanceLight(u.light)) {
        ApplyDistanceMap(map, box, {u.light, u.light_per, u.light_x, u.light_y},
                         ClipPolygonToDrawRange(page64, -l, -t));
      }
      // The mask is both input and result: inside cells get their lit colour, and cells with
      // strength 0 stay black for the "or" copy.
      BlendLitFill(mask, no_fill ? nullptr : &fill, background, map, u.light);
    }
    if (!no_fill) u.DrawFillShadow(target, page_points);
    // Inside the outline the page turns to 0, and 0 or colour is the colour; outside it the mask
    // is 0, and page or 0 is the page. Without the black polygon the lit colours would mix with
    // the old page bits.
    SetPen(tc, clBlack);
    SetBrush(tc, clBlack, bsSolid);
    tc.Polygon(page_points);
    tc.CopyMode = cmSrcPaint;
    tc.Draw(box.work_left, box.work_top, mask);
    tc.CopyMode = cmSrcCopy;
  } else if (!no_fill) {
    // The shape itself misses the page, but its shadow is offset and may still reach it.
    u.DrawFillShadow(target, page_points);
  }
  if (no_fill) return;
  if (u.border_width > 2) {
    DrawShapeThickBorder(u, target, page_points);
  } else if (EdgeSmoothing) {
    DrawShapeSmoothOutline(u, target, page_points, false);
  } else {
    SetPen(tc, ProloguePen(u));
    SetBrush(tc, u.BrushColor, bsClear);
    tc.Polygon(page_points);
  }
}

// The cases fill these members by position and leave the rest at their defaults, so a member added
// in the middle would shift the values of the cases after it.
struct LitCase {
  std::string name;
  std::vector<TPointD> outline;  // in the shape's box
  double left = 0;
  double top = 0;
  int light = 21;
  int light_x = 0;
  int light_y = 0;
  int light_border = 0;
  int light_shadow = 0;
  int light_texture = 0;
  int fade = 0;  // light_landscape with light_landscape_bl = 1 when not 0
  int border_width = 0;
  bool smoothing = true;
};

// The notches matter: rows near the star's feet and columns through the hook hold two separate
// inside runs, which tests middles and ramps across a gap.
const std::vector<TPointD> kStar = {{30, 0}, {40, 22}, {64, 24}, {46, 40}, {52, 64},
                                    {30, 50}, {8, 64},  {14, 40}, {0, 24},  {20, 22}};
const std::vector<TPointD> kBowTie = {{0, 0}, {50, 40}, {50, 0}, {0, 40}};
const std::vector<TPointD> kHook = {{0, 0}, {60, 0}, {60, 50}, {10, 50}, {10, 40},
                                    {50, 40}, {50, 10}, {0, 10}};
const std::vector<TPointD> kThin = {{0, 0}, {70, 3}, {0, 5}};
const std::vector<TPointD> kDot = {{0, 0}, {1, 0}, {1, 1}};

std::vector<LitCase> Cases() {
  std::vector<LitCase> cases;
  for (int light : {1, 5, 11, 12, 13, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 35, 41,
                    42, 43, 44, 121, 123, 125, 127, 129, 141, 143, 151, 152, 201, 250}) {
    cases.push_back({"star light " + std::to_string(light), kStar, 20, 15, light});
    cases.push_back({"hook light " + std::to_string(light), kHook, 30, 12, light});
  }
  cases.push_back({"focus moved", kStar, 20, 15, 21, 7, -5});
  cases.push_back({"wide edge ramps", kStar, 20, 15, 33, 0, 0, 9});
  cases.push_back({"cut on the left and top", kStar, -25, -20, 21});
  cases.push_back({"cut on the right and bottom", kStar, 90, 70, 23});
  cases.push_back({"row middles cut", kHook, -30, 10, 24});
  cases.push_back({"column middles cut", kHook, 40, -30, 125});
  cases.push_back({"edge ramps cut", kStar, -30, 70, 31, 0, 0, 4});
  // The page is 120 by 100, so this shape has nothing to draw; the test below exempts it by name
  // from the check that the page changed.
  cases.push_back({"far outside", kStar, 400, 300, 21});
  cases.push_back({"crossing outline", kBowTie, 30, 20, 21});
  cases.push_back({"thin sliver", kThin, 10, 30, 23});
  cases.push_back({"one pixel", kDot, 50, 50, 21});
  cases.push_back({"one pixel edge ramps", kDot, 50, 50, 31, 0, 0, 2});
  // Light 151 has no fill and so must draw no shadow either, even with light_shadow set.
  for (int light : {21, 1, 151}) {
    LitCase shadow{"shadow light " + std::to_string(light), kStar, 20, 15, light};
    shadow.light_shadow = 1;
    cases.push_back(shadow);
  }
  LitCase shadow_up{"shadow up and left, cut", kStar, -10, 80, 23};
  shadow_up.light_shadow = 3;
  cases.push_back(shadow_up);
  for (int texture : {1, 3}) {
    LitCase textured{"texture " + std::to_string(texture), kStar, 20, 15, 21};
    textured.light_texture = texture;
    cases.push_back(textured);
  }
  LitCase faded{"fade", kHook, 20, 15, 27};
  faded.fade = 6;
  cases.push_back(faded);
  LitCase darkened{"fade down", kHook, 20, 15, 1};
  darkened.fade = -4;
  cases.push_back(darkened);
  LitCase border{"thick border", kStar, 20, 15, 21};
  border.border_width = 4;
  cases.push_back(border);
  LitCase hard{"hard outline", kHook, 20, 15, 22};
  hard.smoothing = false;
  cases.push_back(hard);
  return cases;
}

TEST(LitFillComposition, OnePassDrawsWhatTheMaskAndOrCopyDraw) {
  fakes::ScopedSwitchesReset switches_reset;
  std::mt19937 rng(17);
  const auto page = Noise(rng, 120, 100);
  for (const LitCase& c : Cases()) {
    EdgeSmoothing = c.smoothing;
    TU u;
    u.Po = c.outline;
    u.Left = c.left;
    u.Top = c.top;
    u.Normalize();
    u.BrushColor = RGB(200, 120, 40);
    u.PenColor = RGB(10, 60, 200);
    u.PenWidth = 1;
    u.light = c.light;
    u.light_per = 3;
    u.light_x = c.light_x;
    u.light_y = c.light_y;
    u.light_border = c.light_border;
    u.light_shadow = c.light_shadow;
    u.light_texture = c.light_texture;
    u.light_landscape_bl = c.fade != 0 ? 1 : 0;
    u.light_landscape = c.fade;
    u.border_width = c.border_width;
    TmyPo relative;
    for (const TPointD& p : u.Po)
      relative.push_back({static_cast<int>(p.x), static_cast<int>(p.y)});
    TBitmap got, want;
    got.Assign(*page);
    want.Assign(*page);
    u.DrawLitFill(got, relative);
    ComposedLitFill(u, want, relative);
    EXPECT_EQ(Words(got), Words(want)) << c.name;
    // Two drawings that both did nothing would also be equal, so the result must differ from the
    // bare page as well.
    if (c.name != "far outside") { EXPECT_NE(Words(got), Words(*page)) << c.name; }
  }
}

}  // namespace
}  // namespace hlxk
