// A face or body part of a skeleton figure's bone: an outline polygon in the
// figure's frame with its pen, brush, drawing kind, name, face-feature and
// light settings.  A bone owns its parts in drawing order and stores each as
// a "U=1" ... "UEnd" block inside the bone text.
//
// Three frames: the point frame (what Po holds), the part frame (point +
// Left/Top, the pending offset) and the drawing frame (part frame plus two
// translations the bone hands in).  Parts also keep a design frame: the
// outline and the bone's joints when the part was last bound to its bone,
// from which the outline is re-placed when the joints move.
#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "platform/gbk.h"
#include "platform/points.h"
#include "shapes/figure/bone.h"
#include "shapes/light_rendering.h"
#include "shapes/shape.h"

namespace hlxk {

class TPngImage;

// Kind codes of parts that the part code treats specially.
inline constexpr int kPartEllipse = 2;
inline constexpr int kPartEye = 100;
inline constexpr int kPartLightPatch = 77;
inline constexpr int kPartFacePicture = 133;
inline constexpr int kPartTwoOutlines = 201;
inline constexpr int kPartFrameRect = 2020;
inline constexpr int kPartBox = 5000;

// Parts whose points (with their pending offset) lie beyond this many
// pixels from the figure's origin are damaged and are not painted.
inline constexpr int kMaxPartCoordinate = 100000;

// Hit codes of the part's handles.
inline constexpr int kPartHitPoint = 20;
inline constexpr int kPartHitRightEdge = 1007;
inline constexpr int kPartHitBottomEdge = 1008;

class TKU {
 public:
  TKU();
  ~TKU();
  TKU(const TKU&) = delete;
  TKU& operator=(const TKU&) = delete;

  // --- Stored fields ----------------------------------------------------------
  double Left = 0;  // pending offset, added to every point when drawn
  double Top = 0;
  double Width = 100;  // size of the last measured box (written, not read)
  double Height = 100;
  TmyPoD Po;           // working outline
  TPo3List Po_3;       // arc form of the outline (flag 1: arc through the point)
  std::vector<int> po_del;  // points whose two edges are not stroked
  TmyPoD b_Po;         // second outline of a two-outline part
  double PenWidth = 1.0;
  int PenColor = 0;
  int BrushColor = 16777215;
  bool BrushClear = false;
  int Shape = 0;
  AnsiString UName;
  int group = 0;
  AnsiString po_break;
  int tag = 0;
  int UStyle = 0;
  int CenterLight = 0;
  int eyedltx = 0;
  int eyedlty = 0;
  int tears = 0;
  int eyelash = 0;
  int tooth = 0;
  int light = 0;
  bool no_eyeball = false;
  bool bl_main_u = false;
  bool bl_main_u_d = false;
  bool Hide = false;
  bool bl_skin = false;
  int angle = 0;
  int light_x = 0;
  int light_y = 0;
  int light_per = 2;
  int light_shadow = 0;
  int light_shadowH = 0;
  int light_type = 0;
  int light_border = 12;
  AnsiString face_png;                      // the face picture's PNG as hex text
  std::unique_ptr<TPngImage> FacePicture;   // decoded face picture

  // --- Working fields (not written) ---------------------------------------------
  TmyPoD DesignPo;                    // outline at the last binding
  std::array<TPointD, 2> BoundJoints{};  // the bone's joints at the last binding
  TPointD BoundLeft;                  // Left, Top at the last binding
  TmyPoD SnapshotPo;
  TPointD SnapshotLeftTop;
  int SelectedPoint = -1;  // -1: not in point editing
  bool NearPoint = false;  // last selection click came near a point
  bool Removed = false;    // not drawn, hit, edited or written
  bool ArcMode = false;    // the outline is carried in Po_3
  TmyPo ArcPolygon;        // arcs expanded (or the ellipse); rebuilt on demand
  TmyPo ScreenPo;          // drawing points of the last ToScreen
  std::vector<AnsiString> SeamLines;
  bool PartialDraw = false;
  int DrawStep = 0;
  int DrawSteps = 0;
  // The partly drawn part is outlined in black (the program's drawing-line
  // option, set with the step by the drawing effect).
  bool PartialOutlineBlack = false;
  int HandleColor = 0;
  // Light weights of the part being lit, [x][y] over its work box: 0
  // outside, 100 inside, lowered by the falloffs (never below 1). Filled by
  // BuildMask and emptied again when the lit drawing ends.
  TLightMap Mask;

  // --- Text block ----------------------------------------------------------------
  // The part's "U=1" ... "UEnd" block; empty for a removed part, an outline
  // of fewer than two points, or a box part while a page is written as one
  // material block.  Bounded: points relative to the box's top-left corner,
  // which goes into Left/Top.  Template: plain grey whole-pixel outline at
  // the drawn place.  Never both.
  // as_material: a box part writes nothing (a page written as one material
  // block).
  AnsiString WriteBlock(bool with_names, bool template_form, bool bounded, double dx, double dy,
                        bool as_material = false);
  AnsiString BlockText() { return WriteBlock(true, false, false, 0, 0); }
  AnsiString BlockTextIfTag(int wanted_tag, bool with_names, bool template_form, bool bounded,
                            double dx, double dy);
  // The plain block as it would be written after the pending offset is
  // committed and the points moved by (sx, sy), with the material switch as
  // given; the part is not changed.
  AnsiString SettledBlockText(double sx, double sy, bool move, bool as_material) const;
  // One key and value of a block; unknown keys are ignored.
  void ReadKey(std::string_view key, std::string_view value);

  // --- Point texts -----------------------------------------------------------------
  void SetPoText(std::string_view text);
  void SetPo3Text(std::string_view text);
  void SetPoDelText(std::string_view text);
  void SetBPoText(std::string_view text);
  AnsiString PoText() const;
  AnsiString Po3Text() const;

  // --- Arc points, outline lists, seams, snapshot --------------------------------------
  void PoFromPo3();
  void Po3FromPo();
  // True for a part a bone text leaves out (removed, or fewer than two
  // points).
  bool LeftOutOfBoneText() const { return Removed || Po.size() < 2; }
  // The part as a bone text written and read back gives it: an ellipse
  // leaves arc mode, arc points follow the outline, the size is measured.
  void SettleAsWritten();
  void ClearArcPolygon() { ArcPolygon.clear(); }
  void RefreshArcs();
  void DropArcs();
  void TogglePoDel();
  void ClearPoDel() { po_del.clear(); }
  void AddSeam(std::string_view text) { SeamLines.emplace_back(text); }
  void ClearSeams() { SeamLines.clear(); }
  TmyPoD ClosedOutline() const;
  void AvoidPureWhite();
  void TakeSnapshot();
  void RestoreSnapshot();
  void ToggleSnapshot();

  // --- Geometry ------------------------------------------------------------------------
  // ScreenPo: the outline moved by the two offsets and the part's own
  // place; left empty when that place is no number (nothing to draw).
  void ToScreen(double t1x, double t1y, double t2x, double t2y);
  bool PlaceIsANumber(double t1x, double t1y, double t2x, double t2y) const;
  TRectD Bounds() const;
  TRectD BoundsWithOffset() const;
  TRectD DesignBounds() const;
  void UpdateSize();
  int BoxArea() const;
  TPointD Centre() const;
  int DistanceFromCentre(double px, double py, double t1x, double t1y, double t2x,
                         double t2y) const;
  bool HitBounds(double px, double py, double t1x, double t1y, double t2x, double t2y) const;
  bool InsideBox(const TRectD& box) const;
  void CommitOffset();
  void MoveAndCommit(double dx, double dy);
  void MoveBy(double dx, double dy);
  void MoveByInt(int dx, int dy);
  void Normalize();

  void ScaleDesign(double sx, double sy);
  void ScaleDesignAndPen(double sx, double sy);
  void Scale(double sx, double sy);
  void StretchDesign(double move_x, double move_y, double ax, double ay, double sx, double sy);

  void BindToBone(TPointD a, TPointD b);
  void RestoreDesign() { Po = DesignPo; }
  void FollowBone(TPointD old_a, TPointD old_b, TPointD new_a, TPointD new_b);
  void FollowBoundBone(TPointD new_a, TPointD new_b);
  void MirrorAcrossLine(TPointD a, TPointD b);

  void FlipHorizontal();
  void FlipVertical();
  void MirrorX(double a);
  void MirrorY(double a);
  void MirrorXInBox(const TRectD& box);
  void MirrorYInBox(const TRectD& box);
  void RotateInBox(double angle_deg);
  void RotateAbout(double tx, double ty, double cx, double cy, double angle_deg);

  void OptimizePoints();
  // Whole-pixel points, one per run of points in the same 2 x 2 cell; a
  // part left with one point is removed.
  void ThinPoints();
  void BuildArcPolygon();
  void BuildEllipse();

  // --- Drawing -------------------------------------------------------------------------
  // The part painter: nothing for a removed, hidden or damaged part; else
  // the painter of the part's kind, with the origin and the bone's shift as
  // the two translations.
  void Draw(platform::TBitmap& bitmap, double t1x, double t1y, double t2x, double t2y);
  // The points lie within kMaxPartCoordinate (an empty outline does too).
  bool DrawablePoints() const;
  // Plain unless a light code asks for shading; light 14 hides the part
  // unless outlines only are drawn.
  void DrawFilled(platform::TBitmap& bitmap, double t1x, double t1y, double t2x, double t2y);
  // The lit painter on a whole-pixel polygon of the point frame (the arc
  // or ellipse polygon): points relative to its box, the box corner added
  // to the second translation.
  void DrawLitPolygon(platform::TBitmap& bitmap, const TmyPo& polygon, double t1x, double t1y,
                      double t2x, double t2y);
  // Brightening (5), darkening (6) or colour (15) spot in the points' box.
  void DrawSpot(platform::TBitmap& bitmap, double t1x, double t1y, double t2x, double t2y);
  // Filled rings for light 0, else ring outlines.
  void DrawRingPattern(platform::TBitmap& bitmap, double t1x, double t1y, double t2x, double t2y);
  // The face picture fitted into the points' box, centred.
  void DrawFacePicture(platform::TBitmap& bitmap, double t1x, double t1y, double t2x, double t2y);
  // Prepares the drawing replay's step of a plain part of five or more
  // points; false when the part is drawn whole at this step.
  bool SetPartialDraw(int step, int steps, int min_size);
  // The first DrawStep / DrawSteps of the outline as a filled polygon; its
  // first and last point go to the replay's pen positions.
  void DrawPartial(platform::TBitmap& bitmap, double t1x, double t1y, double t2x, double t2y);
  // The canvas pen from PenWidth and PenColor: a pen narrower than 1 is one
  // pixel wide and blends the pen colour over the fill colour.
  void ApplyPen(platform::TCanvas& canvas) const;
  // One filled polygon through the drawing points; with edge smoothing the
  // outline is stroked in smooth segments, then the seams.
  void DrawPlain(platform::TBitmap& bitmap, double t1x, double t1y, double t2x, double t2y);
  void StrokeOutline(platform::TBitmap& bitmap, const TmyPo& points) const;
  // Only the edges whose end points are not in po_del.
  void StrokeOutlineWithGaps(platform::TBitmap& bitmap, const TmyPo& points) const;
  // The outline cut at the po_break indexes into separate polygons, with
  // grey copies moved by light_shadow and -light_shadowH.
  void DrawBroken(platform::TBitmap& bitmap, double t1x, double t1y, double t2x, double t2y);
  void DrawLine(platform::TBitmap& bitmap, double t1x, double t1y, double t2x, double t2y);
  void DrawBrow(platform::TBitmap& bitmap, double t1x, double t1y, double t2x, double t2y);
  // Each seam line as an open polyline in the fill colour, width 2.
  void DrawSeams(platform::TBitmap& bitmap, double sx, double sy) const;

  // --- Light shading (body_part_light.cpp) ----------------------------------------------
  // The lit painter: the part shaded by the light code towards the
  // background, white or black, or blended at a fixed share, with its offset
  // grey shadow. `local_points` are whole pixels relative to their bounding
  // box, whose corner is already part of (t2x, t2y); two points are the box
  // corners of an ellipse. False when nothing could be drawn.
  bool DrawLit(platform::TBitmap& bitmap, const TmyPo& local_points, double t1x, double t1y,
               double t2x, double t2y);
  // Mask from a white-on-black picture: 100 where the pixel's blue byte is
  // not 0, else 0. False (and an empty mask) when it cannot be built.
  bool BuildMask(const platform::TBitmap& picture);
  // The grey copy of the part moved by PenWidth in the light_shadow
  // direction; nothing for PenWidth <= 0 or light_shadow 0.
  void DrawShadow(platform::TCanvas& canvas, const TmyPo& points) const;
  // The light patch: lightens (light 1) or darkens the picture under its
  // outline, with soft edges of width light_per, or along a one-pixel stroke
  // (light_type 1).
  void DrawSoftLight(platform::TBitmap& bitmap, double t1x, double t1y, double t2x, double t2y);

  // --- Eyes (body_part_eye.cpp) -------------------------------------------------------------
  // The white of the eye with its outline, the eyeball (looking by eyedltx,
  // eyedlty), its highlight, tears and lashes. Stores the drawn box size in
  // Width and Height.
  void DrawEye(platform::TBitmap& bitmap, double t1x, double t1y, double t2x, double t2y);
  // Up to 20 lashes along the upper lid of the last DrawEye; nothing for
  // eyelash <= 0.
  void DrawEyelashes(platform::TCanvas& canvas) const;
  // The point of Po with the smallest (largest) x, the first on a tie; -1
  // for an empty outline.
  int LeftmostPoint() const;
  int RightmostPoint() const;

  // --- Point editing and hit tests ---------------------------------------------------------
  static bool IsBoxShapeKind(int shape) { return shape == 2 || shape == 5 || shape == 6 || shape == 15; }
  bool IsBoxShape() const { return IsBoxShapeKind(Shape); }
  void DrawHandles(platform::TCanvas& canvas, double t1x, double t1y, double t2x, double t2y);
  void DrawBoxFrame(platform::TCanvas& canvas, double t1x, double t1y, double t2x, double t2y);
  void DrawSelectionOutline(platform::TCanvas& canvas, double t1x, double t1y, double t2x,
                            double t2y);
  int HitHandle(int px, int py, double t1x, double t1y, double t2x, double t2y);
  int HitBoxEdge(int px, int py, double t1x, double t1y, double t2x, double t2y) const;
  bool HitBox(int px, int py, double t1x, double t1y, double t2x, double t2y);
  void SelectPointAt(int px, int py, double t1x, double t1y, double t2x, double t2y);
  bool DragTo(bool single, int mx, int my, double dx, double dy, double t1x, double t1y,
              double t2x, double t2y);
  void EditPointAt(int px, int py, double t1x, double t1y, double t2x, double t2y);
  int NearestEdge(int px, int py) const;
  void DeleteSelectedPoint();
  void NudgeSelected(int dx, int dy);
  void SelectNextPoint(int xdir, int ydir);
  bool ErasePointsNear(int px, int py, bool keep_nearest, double t1x, double t1y, double t2x,
                       double t2y);
  bool ResizeByHandle(int handle, int mx, int my, double t1x, double t1y, double t2x, double t2y);

  // --- Shaping (shapes/figure/part_shaping.cpp) ----------------------------------------------
  // Small reshapes of the point frame that face and body code applies to a
  // family of parts.  A box or factor that would divide by a zero size
  // leaves the part as it is.
  // Code 0/1 draws y 2 % towards (away from) the line y0, 2/3 x towards
  // (away from) x0; 4/5 and 6/7 look an eye 2 pixels left/right, up/down,
  // or move other parts' points inside the ellipse (x0, y0, rx, ry) so.
  void Adjust(int code, double x0, double y0, double rx, double ry);
  // Some drawing point (translations and Left/Top added, floored) lies in
  // the ellipse; false for a removed part.
  bool AnyPointInEllipse(double cx, double cy, double rx, double ry, double t1x, double t1y,
                         double t2x, double t2y) const;
  // The points whose part-frame position (floored) lies in the ellipse
  // move by (dx, dy); true when any moved.
  bool MovePointsInEllipse(double cx, double cy, double rx, double ry, double dx, double dy);
  // Distances from x0 (y0) scaled by one factor on each side.
  void ScaleXAbout(int x0, double left_factor, double right_factor);
  void ScaleYAbout(int y0, double up_factor, double down_factor);
  // Tent-shaped bend: k at the box's centre x, nothing at its sides.
  void ArchY(const TRectD& box, double k);
  // The outline's left and right x on the line at height y0 (part frame),
  // found from the points nearest that height on each side of x0.
  TSpanX SpanAtY(double x0, double y0) const;
  // Jaw taper of a face turned aside, and its left-half squeeze.
  void PinchX(const TRectD& box, double f);
  void SqueezeLeftX(const TRectD& box, double f);
  // Drops the points left of x0 and below y0 (part frame); a part left
  // without points is removed.
  void CutOffCorner(double x0, double y0);
  // The points left of x0 between the heights ya and yb are replaced by a
  // step w wide (a nose profile cut into a face outline).
  void CutAndClose(double ya, double yb, double w, double x0);
  // Turns the points on an upright cylinder of radius r about the axis x0.
  void MapX(double angle_deg, double r, double x0);

 private:
  // The drawing points of the outline with translations summed.
  TmyPo DrawingPoints(double tx, double ty) const;
  // The fill, the pen and the outline strokes of the plain painter for the
  // given drawing points.
  void PaintPlainPolygon(platform::TBitmap& bitmap, const TmyPo& points) const;
  // The click moved into the point frame.
  TPoint ToPointFrame(int px, int py, double t1x, double t1y, double t2x, double t2y) const;
  // Removes point i (and its arc entry); po_del emptied, the selection kept
  // within the outline.
  void RemovePointAt(size_t i);
};

}  // namespace hlxk
