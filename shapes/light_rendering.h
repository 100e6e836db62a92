// Light maps and light blends of lit fills, stripe lights and their work
// boxes.
//
// A light map holds one weight per pixel of a shape's box: 0 outside the
// shape, 1 … 100 inside (100 = full fill). The lit-fill drawer builds it from
// a white-on-black mask, reshapes the weights by the light value (distance
// from a focus, from a row or column middle, from a diagonal, or ramps at the
// edges) and blends the fill with the page behind it by the weights.
//
// Work boxes are clipped to the target bitmap: a map and its bitmaps never
// cover more than the visible part of the box plus a small margin, so a shape
// with a huge or damaged outline costs no more than the page itself. The map
// keeps the position of its first cell inside the full box, and every
// formula works in full-box coordinates, so a clipped map has the same
// weights as the unclipped one wherever it overlaps the target.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/canvas.h"
#include "platform/points.h"

namespace hlxk {

// The box of a shape's outline and the part of it that is worked on.
struct TLightBox {
  // Full box in page coordinates: left, top, width, height.
  std::int64_t left = 0;
  std::int64_t top = 0;
  std::int64_t width = 0;
  std::int64_t height = 0;
  // Work part in page coordinates (inside the full box).
  int work_left = 0;
  int work_top = 0;
  int work_width = 0;
  int work_height = 0;
  // The work part within the box.
  std::int64_t OffsetX() const { return work_left - left; }
  std::int64_t OffsetY() const { return work_top - top; }
  bool Empty() const { return work_width <= 0 || work_height <= 0; }
  bool ClippedLeft() const { return work_left > left; }
  bool ClippedTop() const { return work_top > top; }
  bool ClippedRight() const { return work_left + work_width < left + width; }
  bool ClippedBottom() const { return work_top + work_height < top + height; }
};

// The full box (left, top, width, height) and its work part: the box within
// the target bitmap grown by `margin` on every side. Sizes beyond the int
// range are limited; an empty work part means nothing is visible.
TLightBox MakeLightBox(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height,
                       int target_width, int target_height, int margin);

// Lights whose weights depend on whole rows (23, 24, 123) or whole columns
// (25, 26, 125) of the box.
bool IsRowMiddleLight(int light);
bool IsColumnMiddleLight(int light);

// Widens the work part to the whole width (rows) or height (columns) of the
// box when that stays within a budget of cells (at least twice the target's
// area): the row and column middles are then exact. Beyond the budget the
// middles of cut rows are estimated from the outline.
TLightBox WidenLightBox(const TLightBox& box, bool rows, bool columns, int target_width,
                        int target_height);

// Weights of a work part at (x, y) in work coordinates, kept row by row
// (the order the blends walk the bitmaps in).
class TLightMap {
 public:
  TLightMap() = default;
  TLightMap(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ <= 0 || height_ <= 0; }
  std::int32_t& At(int x, int y) { return cells_[Index(x, y)]; }
  std::int32_t At(int x, int y) const { return cells_[Index(x, y)]; }
  // The cells of row y, x = 0 … Width() - 1.
  std::int32_t* Row(int y) { return cells_.data() + Index(0, y); }
  const std::int32_t* Row(int y) const { return cells_.data() + Index(0, y); }

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }
  int width_ = 0;
  int height_ = 0;
  std::vector<std::int32_t> cells_;
};

// 100 where the mask pixel's blue byte is not zero, else 0. False (and an
// empty map) for an empty mask.
bool LightMapFromMask(const TBitmap& mask, TLightMap& map);

// The light values that reshape the map by a distance, by edge ramps, and
// those that blend without a map.
bool IsDistanceLight(int light);
bool IsEdgeLight(int light);  // 31 … 39

// Settings of the distance maps.
struct TDistanceLight {
  int light = 0;
  int light_per = 2;
  int light_x = 0;
  int light_y = 0;
  // The focus shift as floor(light_x × w ÷ 20) in whole numbers instead of
  // light_x × (w ÷ 20) in real numbers, rounded down (body parts).
  bool focus_by_product = false;
};

// Reshapes the inside cells by the distance rule of the light value: every
// inside cell loses floor(d × k), k = light_per × 25 ÷ (max(w, h) div 2),
// and keeps at least 1. `outline` is the shape's outline relative to the
// full box; it gives the row and column extents where the work part cuts a
// run of inside cells. Nothing for lights without a distance rule.
void ApplyDistanceMap(TLightMap& map, const TLightBox& box, const TDistanceLight& settings,
                      std::span<const TPoint> outline);

// Edge ramps of width n: the column pass, then the row pass (see the lit
// fill). Nothing for n <= 0 or an empty map.
void ApplyEdgeMap(TLightMap& map, int n);

// Work margin that makes the edge ramps of width n exact inside the target.
int EdgeMapMargin(int n);

// Blends the fill with the background by the weights and the light value,
// writing every cell with a non-zero weight into `out`. `fill` may be null
// for lights 151 and 152. All bitmaps have the map's size.
void BlendLitFill(TBitmap& out, const TBitmap* fill, const TBitmap& background,
                  const TLightMap& map, int light);

// Where a lit fill's colours come from, over the work part of its box.
struct TLitFillSources {
  // The shape white on black: the pixels painted.
  const TBitmap* mask = nullptr;
  // The fill; null: the colour `brush` at every pixel (lights 151 and 152
  // blend without it).
  const TBitmap* fill = nullptr;
  TColor brush = clBlack;
  // Without a fill bitmap: the colour beyond the shape, where edge ramps
  // reach (a new bitmap's).
  TColor beyond = TBrush{}.Color;
  // The page under the work part as it was before; null: the target itself.
  const TBitmap* background = nullptr;
};

// Paints a lit fill onto the target over the work part of the box, one pass
// per row: the row's weights from the mask, reshaped by the light's rule
// (the edge ramps and column middles from a whole map made first), blended
// by the light and written onto the target's pixels inside the shape and
// the target's clip. The same pixels as blending into the mask, filling the
// outline black on the target and "or"-copying the mask over it.
void PaintLitFill(TBitmap& target, const TLightBox& box, const TLitFillSources& sources,
                  const TDistanceLight& settings, int light_border,
                  std::span<const TPoint> outline);

// Stripe light: e = v × a ÷ (100 × shadow_h) (÷ 100 when shadow_h <= 0),
// v fading the top and bottom quarters of the full box; light 1 brightens,
// 2 tints towards the brush colour, any other darkens.
void BlendStripeLight(TBitmap& out, const TBitmap& background, const TLightMap& map,
                      const TLightBox& box, int light, int shadow_h, TColor brush);

// Row fade of the fill: like VerticalFade over the full box height, applied
// to the rows of the work part.
void VerticalFadeInBox(TBitmap& fill, const TLightBox& box, int amount);

// Points limited to a range the canvas draws safely.
TPoint ClampDrawPoint(std::int64_t x, std::int64_t y);

// A whole-pixel point of any size.
struct TPoint64 {
  std::int64_t x = 0;
  std::int64_t y = 0;
};

// The smallest and largest coordinates of the points (all 0 when empty).
struct TBox64 {
  std::int64_t left = 0;
  std::int64_t top = 0;
  std::int64_t right = 0;
  std::int64_t bottom = 0;
};
TBox64 BoxOfPoints(std::span<const TPoint64> points);
// The points moved by (dx, dy) without overflow.
std::vector<TPoint64> WidePoints(std::span<const TPoint> points, std::int64_t dx = 0,
                                 std::int64_t dy = 0);

// Drop shadows of lit fills, lines and body parts: moved by the pen width w
// in the light_shadow direction (1 right and down, 2 left and down, 3 left
// and up, any other right and up), in a grey that is the lighter the larger
// shadow_h.
TPoint64 LightShadowOffset(std::int64_t w, int light_shadow);
TColor LightShadowColour(int shadow_h);

// The polygon cut to the square of ±2^24 around the origin, which the
// canvas draws safely: the same pixels wherever the square holds them.
// Points inside the square stay as they are.
TmyPo ClipPolygonToDrawRange(std::span<const TPoint64> points, std::int64_t dx = 0,
                             std::int64_t dy = 0);

// The outline and texture code of the shape that the light drawers call
// (shape_light_neighbours.cpp).
class TU;
// The thick border band of an area (border_width above 2).
void DrawShapeThickBorder(TU& u, TBitmap& target, const TmyPo& points);
// The smooth closed outline; with skip_hidden_edges the edges hidden by
// po_del are left out.
void DrawShapeSmoothOutline(TU& u, TBitmap& target, const TmyPo& points, bool skip_hidden_edges);
// The shape's texture painted into a fill bitmap whose pixel (0, 0) lies at
// (origin_x, origin_y) of the shape's box.
void PaintShapeTexture(TU& u, TBitmap& fill, std::int64_t origin_x, std::int64_t origin_y);

}  // namespace hlxk
