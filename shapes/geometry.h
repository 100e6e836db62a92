// Plane geometry shared by shapes, figures and editors.
//
// Angles are degrees; y grows downwards on the page and a positive angle
// turns counter-clockwise on the screen. Two direction conventions exist:
// PointDirectionDeg gives -270 .. 90 (0 right, 90 up, -90 down, 180 left),
// LineAngleDeg gives 0 .. 360 (0 right, 90 up, 180 left, 270 down).
#pragma once

#include <array>
#include <span>
#include <utility>

#include "foundation/text_helpers.h"  // FloorToInt, CeilToInt
#include "platform/gbk.h"
#include "platform/points.h"
#include "shapes/colour_math.h"

namespace hlxk {

namespace platform {
class TCanvas;
}

// ---- Trigonometry and directions -------------------------------------------
double SinDeg(double a);
double CosDeg(double a);
double TanDeg(double a);
double ArcSinDeg(double v);
double ArcTanDeg(double v);
double ArcSinRatioDeg(double a, double b);  // asin(a/b), a/b limited to -1..1; 0 when b = 0
// Horizontal offset of a point at dx on a cylinder of radius r turned by t.
double CylinderOffset(double dx, double r, double t);

double PointDirectionDeg(double x1, double y1, double x2, double y2);
double PointDirectionIntDeg(int x1, int y1, int x2, int y2);
double LineAngleDeg(double x1, double y1, double x2, double y2);
double AngleBetweenLines(TPointD a1, TPointD a2, TPointD b1, TPointD b2);

// ---- Points ----------------------------------------------------------------
TPointD RotatePointDeg(double cx, double cy, double px, double py, double a);
TPoint RotatePointIntDeg(int cx, int cy, int px, int py, double a);
// The point d along the line from point 1 towards point 2 (behind it for d < 0).
TPointD PointAlongLine(double x1, double y1, double x2, double y2, double d);
// The two points w either side of the line at distance d along it.
std::pair<TPointD, TPointD> CrossBarPoints(double x1, double y1, double x2, double y2,
                                           double d, double w);
// The same rounded down, the one with the smaller unrounded x first.
std::pair<TPoint, TPoint> CrossBarPointsInt(double x1, double y1, double x2, double y2,
                                            double d, double w);
TPointD FootOfPerpendicular(double px, double py, double x1, double y1, double x2, double y2);
TPointD MidpointToFoot(double px, double py, double x1, double y1, double x2, double y2);
TPointD MirrorPointOverLine(double px, double py, double x1, double y1, double x2, double y2);
TPoint PointOnCircleInt(int cx, int cy, double r, double a);   // y up
std::pair<double, double> CircleYsAt(double x, double cx, double cy, double r);
// Crossing of the line y = tan(angle)*x with the segment, rounded up. `out`
// gets the crossing when it lies in the segment's box, else (0, 0); the
// crossing's y is returned either way.
int RayHitsSegment(double angle, int x1, int y1, int x2, int y2, TPoint& out);
TPoint RealPointToInt(TPointD p);
int SqrtDiffInt(int a, int b);  // floor(sqrt(a^2 - b^2)) when b < a, else 0

// ---- Distances and tests ---------------------------------------------------
double PointDistance(double x1, double y1, double x2, double y2);
int PointDistanceInt(int x1, int y1, int x2, int y2);
int PointDistanceInt(TPoint a, TPoint b);
bool PointInRect(int x, int y, const TRect& rect);
bool PointNearPoint(int x, int y, int cx, int cy, int tol);
bool PointInEllipseAt(int x, int y, int cx, int cy, int rx, int ry);
// Click test on an outline edge; slanted edges measure the vertical distance.
bool PointNearSegment(int x, int y, int x1, int y1, int x2, int y2, int tol);
TRectD BoxOfSegment(TPointD a, TPointD b);
bool BoxesOverlap(const TRectD& a, const TRectD& b);
bool RealPointInRealBox(TPointD p, const TRectD& box);
bool OnSegmentExtent(double px, double py, double x1, double y1, double x2, double y2);
// Crossing of segments a1-a2 and b1-b2 (end points included, collinear
// overlaps not); sets `at` and returns true when they cross.
bool SegmentsCross(TPointD a1, TPointD a2, TPointD b1, TPointD b2, TPointD& at);

// ---- Arc through three points ----------------------------------------------
// One whole-pixel point per column of the circular arc from p1 over p2 to
// p3, without the three points themselves; empty when a chord is horizontal,
// the points are collinear or fewer than five points result.
TmyPo ArcThroughThree(TPointD p1, TPointD p2, TPointD p3);

// ---- Curved outlines (shape kinds 99 and 98) --------------------------------
using TCubicGroup = std::array<TPoint, 4>;
// Cubic Bezier of the four control points at t (0..1), rounded up.
TPoint CubicPoint(const TCubicGroup& group, double t);
// (largest x - smallest x) div 2 of the four control points.
int CubicSampleCount(const TCubicGroup& group);
// Kind 99: groups of four control points become sampled cubic curves;
// `rounded` is the shape's relative outline, (left, top) its rounded origin.
TmyPo CubicOutlinePoints(const TmyPo& rounded, int left, int top);
// The five points that round the corner b between its neighbours a and c.
std::array<TPoint, 5> RoundCornerPoints(TPoint a, TPoint b, TPoint c);
// Kind 98: every vertex replaced by its five corner points (5*n points).
TmyPo RoundedOutlinePoints(const TmyPo& rounded, int left, int top);

// ---- Limb capsules and arm swings ------------------------------------------
// The 14 outline points of a limb from joint (x1, y1) to (x2, y2), radius r.
TmyPo LimbCapsulePoints(int x1, int y1, int x2, int y2, int r);
// The 16 points of the limb outline with a bulge at the middle.
TmyPo LimbOutlinePoints(int x1, int y1, int x2, int y2, int r);
// Draws the capsule as a closed polygon: one-pixel pen in `colour`, clear brush.
void LimbCapsuleDraw(platform::TCanvas& canvas, int x1, int y1, int x2, int y2, int r, int colour);
AnsiString LimbCapsuleText(int x1, int y1, int x2, int y2, int r);
AnsiString LimbOutlineText(int x1, int y1, int x2, int y2, int r, bool with_ends);
AnsiString LimbOutlineTextEnds(int x1, int y1, int x2, int y2, int r);

// ---- Point texts -------------------------------------------------------------
AnsiString PointsToText(std::span<const TPoint> points);       // "x,y;" each
AnsiString RealPointsToText(std::span<const TPointD> points);  // "x,y;" each
AnsiString IntsToText(std::span<const int> values);            // "v," each

}  // namespace hlxk
