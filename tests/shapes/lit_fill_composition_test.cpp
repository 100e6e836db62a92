// Lit fills drawn in one pass over the shape's rows against the composition
// they replace: a white-on-black mask, a copy of the page, a fill bitmap,
// the light map reshaped and blended into the mask, then the outline filled
// black on the page and the mask "or"-copied over it. Both are made here from
// the same building blocks on a table of shapes: lights of every kind, shapes
// cut by the page's sides, with drop shadows, textures, fades, a clip
// rectangle, crossing outlines and borders.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "shapes/light_rendering.h"
#include "shapes/shape.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

TColor ProloguePen(const TU& u) { return FloorToInt(u.PenWidth) > 0 ? u.PenColor : u.BrushColor; }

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
  // The points come in relative to the shape, and its position is added here in 64 bits. From
  // these page points come the clipped polygon for the target, one moved to the work part for the
  // helper bitmaps, and one moved to the box's corner for the distance map.
  const std::vector<TPoint64> page64 = WidePoints(relative_points, u.LeftInt(), u.TopInt());
  const TBox64 outline_box = BoxOfPoints(page64);
  const std::int64_t l = outline_box.left;
  const std::int64_t t = outline_box.top;
  const std::int64_t w = outline_box.right - l + 1;
  const std::int64_t h = outline_box.bottom - t + 1;
  const bool no_fill = u.light == 151 || u.light == 152;
  // Edge ramps are measured from the ends of a run, so a cut at the page's side must not pass for
  // an edge; edge lights ask for extra cells around the visible part.
  const int margin = IsEdgeLight(u.light) ? EdgeMapMargin(u.light_border) : 0;
  const TLightBox box = WidenLightBox(
      MakeLightBox(l, t, w, h, target.Width(), target.Height(), margin), IsRowMiddleLight(u.light),
      IsColumnMiddleLight(u.light), target.Width(), target.Height());
  const TmyPo page_points = ClipPolygonToDrawRange(page64);
  TCanvas& tc = *target.Canvas;
  if (!box.Empty()) {
    const TmyPo local = ClipPolygonToDrawRange(page64, -static_cast<std::int64_t>(box.work_left),
                                               -static_cast<std::int64_t>(box.work_top));
    // The helper bitmaps have canvases of their own, so a clip rectangle on the target doesn't cut
    // them. Mask and light map describe the shape as if unclipped, and the clip acts just on what
    // is drawn through tc.
    TBitmap mask;
    mask.Canvas->Brush->Color = clBlack;
    mask.SetSize(box.work_width, box.work_height);
    SetPen(*mask.Canvas, clWhite);
    SetBrush(*mask.Canvas, clWhite, bsSolid);
    mask.Canvas->Polygon(local);
    TBitmap background(box.work_width, box.work_height);
    // Taken before the shadow and the black polygon reach the target, because the blend must see
    // the page as it was.
    BitBlt(*background.Canvas, 0, 0, box.work_width, box.work_height, tc, box.work_left,
           box.work_top);
    TBitmap fill;
    if (!no_fill) {
      fill.SetSize(box.work_width, box.work_height);
      SetPen(*fill.Canvas, u.BrushColor);
      SetBrush(*fill.Canvas, u.BrushColor, bsSolid);
      fill.Canvas->Polygon(local);
      PaintShapeTexture(u, fill, box.OffsetX(), box.OffsetY());
      if (u.light_landscape_bl == 1) VerticalFadeInBox(fill, box, u.light_landscape);
    }
    TLightMap map;
    if (LightMapFromMask(mask, map)) {
      if (IsEdgeLight(u.light)) {
        ApplyEdgeMap(map, u.light_border);
      } else if (IsDistanceLight(u.light)) {
        // These points are relative to the corner of the whole box, unlike local, which starts at
        // the work part; the two differ once the page cuts the shape.
        ApplyDistanceMap(map, box, {u.light, u.light_per, u.light_x, u.light_y},
                         ClipPolygonToDrawRange(page64, -l, -t));
      }
      BlendLitFill(mask, no_fill ? nullptr : &fill, background, map, u.light);
    }
    if (!no_fill) u.DrawFillShadow(target, page_points);
    SetPen(tc, clBlack);
    SetBrush(tc, clBlack, bsSolid);
    // Uses the same one-pixel pen and solid brush as the mask, so the blackened pixels are the
    // ones the mask has coloured. Any mismatch would leave black pixels or mix lit colours with
    // the page.
    tc.Polygon(page_points);
    tc.CopyMode = cmSrcPaint;
    tc.Draw(box.work_left, box.work_top, mask);
    // Put back at once, as the copy mode stays on the target's canvas for later drawing.
    tc.CopyMode = cmSrcCopy;
  } else if (!no_fill) {
    u.DrawFillShadow(target, page_points);
  }
  // Lights 151 and 152 change just the light on the page, so they get neither shadow nor outline.
  if (no_fill) return;
  if (u.border_width > 2) {
    DrawShapeThickBorder(u, target, page_points);
  } else if (EdgeSmoothing) {
    DrawShapeSmoothOutline(u, target, page_points, false);
  } else {
    SetPen(tc, ProloguePen(u));
    // The clear brush draws the outline alone; a solid one would cover the lit fill just made.
    SetBrush(tc, u.BrushColor, bsClear);
    tc.Polygon(page_points);
  }
}

std::unique_ptr<TBitmap> NoisePage(int w, int h) {
  // The generator is local and its seed fixed, so a page of a given size is the same on each call.
  std::mt19937 rng(17);
  auto bmp = std::make_unique<TBitmap>(w, h);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(bmp->ScanLine(y));
    for (int x = 0; x < w; ++x) row[x] = static_cast<std::uint32_t>(rng()) | 0xFF000000u;
  }
  return bmp;
}

std::vector<std::uint32_t> Words(const TBitmap& bmp) {
  std::vector<std::uint32_t> out;
  for (int y = 0; y < bmp.Height(); ++y) {
    auto* row = reinterpret_cast<const std::uint32_t*>(bmp.ScanLine(y));
    out.insert(out.end(), row, row + bmp.Width());
  }
  return out;
}

// Cases are written by position, so members may be added at the end, as clip is, without touching
// the rows that leave them out.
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
  bool clip = false;  // a clip rectangle on the page
};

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
    // 33 lights on two outlines make 66 cases; the light's number in the name tells which one
    // failed.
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
  // Beyond the 120 by 100 page: both drawings must leave it as it was.
  cases.push_back({"far outside", kStar, 400, 300, 21});
  cases.push_back({"crossing outline", kBowTie, 30, 20, 21});
  cases.push_back({"thin sliver", kThin, 10, 30, 23});
  cases.push_back({"one pixel", kDot, 50, 50, 21});
  cases.push_back({"one pixel edge ramps", kDot, 50, 50, 31, 0, 0, 2});
  // One light from the distance rules, one plain, and 151, for which light_shadow must have no
  // effect.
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
  // A distance light, an edge light and a plain one: the first two would come out differently if
  // their map were built from the clipped part of the shape.
  for (int light : {21, 31, 5}) {
    LitCase clipped{"clip light " + std::to_string(light), kStar, 20, 15, light};
    clipped.clip = true;
    cases.push_back(clipped);
  }
  LitCase border{"thick border", kStar, 20, 15, 21};
  border.border_width = 4;
  cases.push_back(border);
  // Turning smoothing off, with the border at 0, is what reaches the plain one-pixel outline.
  LitCase hard{"hard outline", kHook, 20, 15, 22};
  hard.smoothing = false;
  cases.push_back(hard);
  return cases;
}

TEST(LitFillComposition, OnePassDrawsWhatTheMaskAndOrCopyDraw) {
  fakes::ScopedSwitchesReset switches_reset;
  const auto page = NoisePage(120, 100);
  for (const LitCase& c : Cases()) {
    // Set for each case before anything is drawn, as the hard outline case turns it off; the guard
    // above restores it after the test.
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
    // The clip is set on both targets after the page is copied, so the copy is whole. The star
    // spans 20,15 to 84,79 and the rectangle starts inside it, so the clip cuts through the
    // drawing, and a pixel written outside it would break the equality.
    if (c.clip) {
      got.Canvas->SetClipRect({25, 20, 70, 60});
      want.Canvas->SetClipRect({25, 20, 70, 60});
    }
    // Each form draws on its own copy of the page, so neither sees the other's pixels.
    u.DrawLitFill(got, relative);
    ComposedLitFill(u, want, relative);
    // Compares the whole page, not just the shape's box, so stray pixels elsewhere count as well.
    EXPECT_EQ(Words(got), Words(want)) << c.name;
    if (c.name != "far outside") EXPECT_NE(Words(got), Words(*page)) << c.name;
  }
}

}  // namespace
}  // namespace hlxk
