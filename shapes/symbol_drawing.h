// Symbol polygons (block arrows, corner arrows, cross, plus, minus, tick,
// ring), the pie with a dark rim, and small drawing helpers shared across
// the program: whole-bitmap fill, quarter turns, polylines through point
// arrays, the grey and green label boxes, point-in-box tests and the
// face-name test.
//
// The symbols take plain arguments, so the video editor's items can draw
// them on their own canvases: pen in the line colour, solid brush in the
// fill colour, one filled polygon in the box (x, y, w, h).
#pragma once

#include <span>
#include <vector>
#include <string_view>

#include "platform/canvas.h"
#include "platform/points.h"

namespace hlxk {

// --- Symbol polygons -------------------------------------------------------
// Points of the symbols (absolute), for tests and for callers that fill
// them themselves.
TmyPo ArrowRightPoints(int x, int y, int w, int h);
TmyPo ArrowLeftPoints(int x, int y, int w, int h);
TmyPo ArrowUpPoints(int x, int y, int w, int h);
TmyPo ArrowDownPoints(int x, int y, int w, int h);
TmyPo ArrowDownRightPoints(int x, int y, int w, int h);
TmyPo ArrowDownLeftPoints(int x, int y, int w, int h);
TmyPo ArrowUpLeftPoints(int x, int y, int w, int h);
TmyPo ArrowUpRightPoints(int x, int y, int w, int h);
TmyPo CrossSignPoints(int x, int y, int w, int h);
TmyPo PlusPolygonPoints(int x, int y, int w, int h);
TmyPo MinusSignPoints(int x, int y, int w, int h);
TmyPo TickSignPoints(int x, int y, int w, int h);

void ArrowRight(TCanvas& canvas, int x, int y, int w, int h, TColor fill, TColor line);
void ArrowLeft(TCanvas& canvas, int x, int y, int w, int h, TColor fill, TColor line);
void ArrowUp(TCanvas& canvas, int x, int y, int w, int h, TColor fill, TColor line);
void ArrowDown(TCanvas& canvas, int x, int y, int w, int h, TColor fill, TColor line);
void ArrowDownRight(TCanvas& canvas, int x, int y, int w, int h, TColor fill, TColor line);
void ArrowDownLeft(TCanvas& canvas, int x, int y, int w, int h, TColor fill, TColor line);
void ArrowUpLeft(TCanvas& canvas, int x, int y, int w, int h, TColor fill, TColor line);
void ArrowUpRight(TCanvas& canvas, int x, int y, int w, int h, TColor fill, TColor line);
void CrossSign(TCanvas& canvas, int x, int y, int w, int h, TColor fill, TColor line);
void PlusPolygon(TCanvas& canvas, int x, int y, int w, int h, TColor fill, TColor line);
void MinusSign(TCanvas& canvas, int x, int y, int w, int h, TColor fill, TColor line);
void TickSign(TCanvas& canvas, int x, int y, int w, int h, TColor fill, TColor line);
// Outline of the ellipse in the box, clear brush, pen width held to 1..100;
// the second colour has no effect.
void RingSign(TCanvas& canvas, int x, int y, int w, int h, int pen_width, TColor colour,
              TColor second_colour);

// A wedge of the ellipse in the box (x1, y1)-(x2, y2) from the start to the
// end angle (degrees, counter-clockwise from the right), with a rim of
// `depth` pixels below it where the wedge reaches below the centre line.
void PieWithRim(int x1, int y1, int x2, TCanvas& canvas, TColor fill, TColor line,
                double start_angle, double end_angle, int pen_width, int depth, int y2);

// --- Point glyphs ---------------------------------------------------------
// The filled polygons of the polygon-glyph kinds 10, 11, 13 and 14 at
// (x, y) for the glyph size n (vertex offsets in units of n / 30, rounded
// down); empty for any other kind.
std::vector<TmyPo> PolygonGlyphPoints(int code, int x, int y, int n);

// --- Bitmaps -----------------------------------------------------------------
void FillBitmap(TBitmap& bitmap, TColor colour);

// --- Polylines through point arrays ------------------------------------------
// Nothing for fewer than two points; the closed forms add a line back to the
// first point.
void DrawPolyline(TCanvas& canvas, std::span<const TPoint> points);
void DrawClosedPolyline(TCanvas& canvas, std::span<const TPoint> points);
// An open outline of cubic curves: with n the last index, when n is not a
// multiple of 3 the points after the last whole curve are joined by lines.
void DrawBezierOpen(TCanvas& canvas, std::span<const TPoint> points);

// --- Label boxes ---------------------------------------------------------------
// A black-framed box filled grey (220, 220, 220), or green (180, 233, 180)
// when lit, with the label centred in "宋体".
void DrawLabelBox(TCanvas& canvas, int x1, int y1, int x2, int y2, const AnsiString& label,
                  bool lit);
void DrawButtonBox(TCanvas& canvas, int x1, int y1, int x2, int y2, const AnsiString& label);
void DrawButtonBoxLit(TCanvas& canvas, int x1, int y1, int x2, int y2, const AnsiString& label);

// --- Point-in-box tests (all edges inside) ------------------------------------
bool PointInBox(int x, int y, int left, int top, int right, int bottom);

// The name is "face" (ASCII case ignored), or its part after the last "_" is.
bool IsFaceName(std::string_view name);

}  // namespace hlxk
