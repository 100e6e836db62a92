// Small vector ornaments that decorative shapes stamp onto a canvas at a
// centre (cx, cy) with a size r: rays, flowers, suns, kites, leaves, a
// shaded ball, a plus sign, outlined text, twelve-point blobs and a fill
// gauge.
//
// They draw with whatever pen and brush the caller has set unless noted;
// closed figures are filled polygons or ellipses. Points on circles are
// OrnamentPoint(q, a): angle a in degrees counter-clockwise from the
// positive x axis, y growing downwards, both offsets rounded down.
#pragma once

#include <span>

#include "platform/canvas.h"
#include "platform/gbk.h"
#include "platform/points.h"

namespace hlxk {

// (cx + floor(cos a * q), cy - floor(q * sin a)).
TPoint OrnamentPoint(int cx, int cy, double q, double a);

// 12 lines from the centre to the points of radius r at 0, 30 .. 330 degrees.
void RaysTwelve(TCanvas& canvas, int cx, int cy, int r);
// 6 lines to the points at 0, 60 .. 300 degrees.
void RaysSix(TCanvas& canvas, int cx, int cy, int r);
// 5 circles of radius r on the circle of radius r*17 div 10, starting at
// 18 degrees; nothing when that radius is 0.
void FlowerFive(TCanvas& canvas, int cx, int cy, int r);
// Discs that lighten towards the centre (pen width 1, solid brush); nothing
// for r <= 0.
void ShadedBall(TCanvas& canvas, int cx, int cy, TColor colour, int r);
// Three filled triangles: one pointing down at the centre, one left, one right.
void BowTriangles(TCanvas& canvas, int cx, int cy, int r);
// Twelve spiked hexagons round the centre.
void SunSpiked(TCanvas& canvas, int cx, int cy, int r);
// Twelve petals in the pen colour and a heart in the caller's brush colour;
// the pen colour is restored, the brush is left in the caller's colour.
void FlowerTwelve(TCanvas& canvas, int cx, int cy, int r);
// Four kites (up, down, left, right) round the centre; the wide variant has
// shorter, broader kites.
void KitesFour(TCanvas& canvas, int cx, int cy, int r);
void KitesFourWide(TCanvas& canvas, int cx, int cy, int r);
// A leaf hexagon leaning right (75 degrees) or left (105 degrees).
void LeafRight(TCanvas& canvas, int cx, int cy, int r);
void LeafLeft(TCanvas& canvas, int cx, int cy, int r);
// Two right-leaning leaves on the left, two left-leaning ones on the right.
void LeavesFour(TCanvas& canvas, int cx, int cy, int r);
// The text's glyph outlines at (x, y), stroked with the current pen.
void TextOutline(TCanvas& canvas, int x, int y, const AnsiString& text);

// Twelve-point blobs (points p0 .. p11, offset by (dx, dy)). ShadedBlob
// fills the outline in the colour and size div 2 - 1 inner copies, each
// lighter, shrinking towards the axis p0-p6; RingedBlob outlines the blob and
// size div 4 inner copies in the colour. With fewer than twelve points only
// the outline of the given points is drawn.
void ShadedBlob(TCanvas& canvas, TColor colour, int dx, int dy, std::span<const TPoint> points,
                int size);
void RingedBlob(TCanvas& canvas, TColor colour, int dx, int dy, std::span<const TPoint> points,
                int size);

// An ellipse in the box (x1, y1)-(x2, y2) filled from the bottom up to the
// fraction (0 .. 1) of its height, outlined in the fill colour; composed on
// the work bitmap and then drawn onto the canvas at (0, 0).
void DrawEllipseGauge(TCanvas& canvas, int x1, int y1, int x2, int y2, int pen_width,
                      TColor back_colour, TColor fill_colour, double fraction, TBitmap& work);

}  // namespace hlxk
