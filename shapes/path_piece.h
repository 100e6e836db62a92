// One piece of a path-stamp shape: a small polygon, line, ellipse, stripe
// or blob parsed from a path line, scaled and placed at a stamp position and
// painted onto the page.
//
// Path line: the kind code, a comma, the attributes, "=" and the points,
// for instance
//   "77,1,0,32768,1,20,2,1,2=132,243;0,5;8,0;15,5;26,1;35,5;42,1;"
// Points are "x,y;" pairs; the first pair is the origin, the others are
// relative to it.  Attributes are either positional (pen width, pen colour,
// brush colour, light, light_per, light_shadowH, light_type, light_border;
// a colour written "-30%" is a percentage of the shape's colour) or, when any
// ":" is present, "key:value" items.  A line read without a code is a bare
// point list.
#pragma once

#include <string_view>
#include <vector>

#include "platform/gbk.h"
#include "platform/points.h"
#include "shapes/light_rendering.h"

namespace hlxk {

using platform::TBitmap;

// v times the factor rounded down (limited to +-2^28).
int ScaleCoordinate(int v, double factor);

// The points of a polygon text: x and y decimal numbers joined by ",",
// each point ended by ";"; a number that does not parse gives 0 and text
// after the last ";" is ignored.
TmyPo PolygonTextPoints(std::string_view text);

class TGP {
 public:
  // Piece kinds with a drawing of their own; any other code is a polyline.
  static constexpr int kPolygon = 0;
  static constexpr int kEllipse = 2;
  static constexpr int kStripe = 77;
  static constexpr int kBlob = 78;
  static constexpr int kLine = 81;

  TGP(std::string_view path_line, bool has_code);

  // Origin, extent and relative points multiplied by the factor, rounded down.
  void Scale(double factor);
  // Placed points = relative points + origin + (dx, dy).
  void PlaceAt(int dx, int dy);

  // The placed points with the canvas's current pen and brush.
  void DrawAsPolyline(TBitmap& target) const;
  void DrawAsPolygon(TBitmap& target) const;
  // The piece in its own pen and brush, by its kind code.
  void Paint(TBitmap& target);

  // The shape's colour when the piece gives none of its own, lightened or
  // darkened by the piece's percentage.
  void ApplyShapePenColour(int colour);
  void ApplyShapeBrushColour(int colour);

  // The piece as a shape text block moved by (dx, dy); empty for a polygon
  // or line without relative points.
  AnsiString WriteBlock(int dx, int dy) const;

  // ------------------------------------------------------------------ data
  int code = 0;
  TPoint origin;
  TmyPo points;  // relative to the origin
  TPoint extent;  // largest relative x and y (at least 0)
  TmyPo placed;   // what is painted
  double pen_width = 1.0;
  double pen_width_read = 1.0;
  int pen_color = 0;
  int brush_color = 0x8000;
  int pen_percent = 0;
  int brush_percent = 0;
  bool pen_width_given = false;
  bool pen_color_given = false;
  bool brush_color_given = false;
  int light = 0;
  int light_per = 1;
  int light_shadowH = 0;
  int light_type = 0;
  int light_border = 2;
  // Working state of a stripe: weights over the worked part of its box,
  // released after each paint.
  TLightMap light_map;

 private:
  void ParseAttributes(std::string_view attributes);
  void ParsePoints(std::string_view text);
  void PaintStripe(TBitmap& target);
};

}  // namespace hlxk
