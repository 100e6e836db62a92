// The bone of a skeleton figure.  A figure shape (kind 2222) owns an ordered
// array of bones (array order is paint order); each bone joins a start joint
// and an end joint of the figure and owns the parts drawn along that stretch
// of the body, in drawing order.
//
// A bone's parts are placed for its anchor: the start-joint position they
// were fitted to.  When the start joint moves, the parts are drawn shifted
// by (start joint - anchor) until the bone is anchored again.
//
// Bone text: "G", the part blocks, "p_idx1=", "p_idx2=", "orient=1" when
// set, "tagname=" when not empty, "Locate_Po=" when the two locate points
// differ, "GEnd"; every line ends with CR LF.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "platform/gbk.h"
#include "platform/points.h"

namespace hlxk {

class TKU;

// Where an outline crosses a horizontal line: its leftmost and rightmost x.
struct TSpanX {
  double left = 0;
  double right = 0;
};

// The outline pen of a face family, copied from one family to another.
struct TPenRecord {
  bool found = false;
  double width = 0;
  int colour = 0;
};

// Fill and outline colours of a face family.
struct TFamilyColours {
  int brush = 16777215;
  int pen = 0;
};

class TKG {
 public:
  TKG();
  ~TKG();
  TKG(const TKG&) = delete;
  TKG& operator=(const TKG&) = delete;

  int held_layer = -1;   // layer of the held group in the block editor's page
  int held_group = -1;   // group of the held group in that layer
  AnsiString tagname;    // tag name handed to the group of parts taken off
  int tears_level = 0;   // head bone: the figure's tears level at the last drawing
  int join_part_start = -1;  // cached parts used when neighbouring outlines are joined
  int join_part_end = -1;
  int hit_part = 0;      // part found by the last part hit test
  int current_part = -1; // part being edited; -1 = the bone as a whole
  int p_idx1 = 0;        // start joint
  int p_idx2 = 0;        // end joint
  double anchor_x = 0;   // start-joint position the parts are placed for
  double anchor_y = 0;
  std::vector<std::unique_ptr<TKU>> parts;
  bool held_behind = false;    // held group drawn under the parts
  bool colours_found = false;  // the family colour look-up found a part
  bool box_found = false;      // the family box look-up used a box part
  bool orient = false;   // parts shown turned over across the limb (hands, feet)
  bool hidden = false;   // bone not shown; its bounds are empty
  TPointD locate1;       // two reference points for measuring face parts
  TPointD locate2;
  // The bone's other drawings of its part (the skeleton part editor's
  // variants not in use), each a bone G block, and the place of the drawing
  // in use among all of them (0: first).  Stored with the bone; a bone text
  // without them reads as a bone with one drawing.
  std::vector<AnsiString> spare_variants;
  int variant_slot = 0;

  // --- Bone text ------------------------------------------------------------------
  // The variant list of the skeleton part editor: one line per drawing in
  // order, "1=" and the parts in use, "0=" and each spare drawing, each with
  // its line breaks escaped as bytes 05/06 and ended by CR LF.
  AnsiString VariantList() const;
  // The full bone text of the drawing in use, without the spare drawings.
  AnsiString InUseText() const;
  // Keeps the spare drawings and the place of the one in use of a variant
  // list (lines with keys other than 1 and 0 are skipped; the first line
  // stands in use when none is marked) and gives the text in use; false and
  // nothing kept when the list has no drawing.
  bool TakeVariantList(std::string_view list, AnsiString& in_use);

  // The bone's text, each part written with names and the options given.
  // Bare: without the "G" and "GEnd" lines; a bare text is empty when no
  // part writes anything.  A full bone text always carries the bone, also
  // when it has no parts, so such a bone is not lost on a save.
  // as_material: box parts left out (a page written as one material block).
  AnsiString WriteText(bool bare, bool template_form, bool bounded, double dx, double dy,
                       bool as_material = false) const;
  AnsiString BlockText(bool as_material = false) const {
    return WriteText(false, false, false, 0, 0, as_material);
  }
  // The parts placed at (dx, dy) as bounded blocks, then the bone keys,
  // without the G wrapper.
  AnsiString PlacedPartsText(double dx, double dy) const {
    return WriteText(true, false, true, dx, dy);
  }
  // Only the parts whose tag is the tag; no tagname line; empty when no
  // part writes anything.
  AnsiString WriteTaggedText(int tag, bool bare, bool template_form, bool bounded, double dx,
                             double dy) const;
  AnsiString TaggedBlockText(int tag) const { return WriteTaggedText(tag, false, false, false, 0, 0); }
  // Every part but the named face-part family (for Face / Hair also the
  // part that stands for it); no tagname line; empty when no part writes.
  AnsiString WriteTextExcept(std::string_view name, bool bare, bool template_form, bool bounded,
                             double dx, double dy) const;
  AnsiString BlockTextExcept(std::string_view name) const {
    return WriteTextExcept(name, false, false, false, 0, 0);
  }
  // The bone text as a save would write it after the parts' offsets are
  // committed and the anchor moved to (x, y), box parts left out when
  // as_material; nothing is changed.
  AnsiString SettledText(TPointD start_joint, bool start_known, bool as_material) const;

  // Adds the parts of a part list (existing parts stay): new parts get the
  // default name and the group number; the bone keys of the list set the
  // orient flag, the tag name and the locate points.
  void ReadPartList(std::string_view default_name, std::string_view text, int group);
  // Clear, then the parts of the text; joints, anchor, flags, tag name and
  // locate points are kept.
  void ReplaceParts(std::string_view text);
  // Frees every part; the current part and the join parts become -1.
  void Clear();

  AnsiString LocatePoText() const;
  void SetLocatePoText(std::string_view text);
  bool HasLocatePo() const { return locate1.x != locate2.x || locate1.y != locate2.y; }
  // Live parts named so (ASCII case ignored); 0 for an empty name.
  int CountPartsNamed(std::string_view name) const;
  // The part is in the face-part family of the name: Mouth takes the lips
  // and Mouth_C, an eye its eyeball; every other name only itself.
  bool IsInFaceFamily(std::string_view name, int part) const;

  // --- Parts ------------------------------------------------------------------------
  // Moves every part by its pending offset and clears it.
  void CommitPartOffsets();
  // Bounds of all parts' outlines (offsets not added); the empty box when
  // the bone is hidden or no part has an extent.
  TRectD Bounds() const;
  void SetAnchor(double x, double y) {
    anchor_x = x;
    anchor_y = y;
  }
  // Every part moves by (x - anchor), then the anchor becomes (x, y).
  void MoveAnchorTo(double x, double y);
  // The joints become the parts' design frame.
  void PlaceBetween(TPointD a, TPointD b);
  // Every part moves by (dx, dy), committed into its points.
  void MoveAllParts(double dx, double dy);
  // Colours of the current part (a pen width of 0 becomes 1; the brush
  // switches the spot kinds 5/6/15) or of the first part.
  void SetSelectedPartPenColour(int colour);
  void SetSelectedPartBrushColour(int colour);
  void SetFirstPartPenColour(int colour);
  void SetFirstPartBrushColour(int colour);
  // Rubber on the current part: cursor and the start joint's page position
  // (the bone applies its own anchor); true when points were removed.
  bool ErasePointsNearOnCurrent(TPoint cursor, bool keep_nearest, TPointD start_joint);
  // Rounds every part's points, dropping repeats.
  void OptimizeParts();
  // Every part keeps one point per run of points in the same 2 x 2 cell.
  void ThinParts();

  // --- Adding, selecting and ordering parts (shapes/figure/bone_parts.cpp) -----------
  // Appends a part with the pending offset, kind, fill and outline text; it
  // becomes the current part.  Returns its index.
  int AddPart(int dx, int dy, int shape, int brush_colour, std::string_view outline);
  // The current part becomes the first live part (unchanged without one).
  void SelectFirstLivePart();
  // Steps the current part over runs of equally named neighbours: from -1
  // to the first (last) part, past the end back to -1.
  bool SelectNextPart();
  bool SelectPreviousPart();
  // A copy of the current part's outline moved by (10, 10) with its
  // offset, size, kind, pen and colours, on top and current.
  void DuplicateCurrentPart();
  // The current part's block; empty for part 0 and for none.
  AnsiString CopyCurrentPartText();
  // "UName_" and the smallest number up to 30000 no part is named with.
  AnsiString NewPartName() const;
  // Part 0 stays first; the current part goes just after it (then current
  // part 1) or to the end (then the last).  The parts are rebuilt through
  // their text, so parts that write nothing disappear.
  void SendCurrentPartBack();
  void BringCurrentPartFront();
  void MarkCurrentPartRemoved();
  // Deletes the current part's selected point, else the current part (part
  // 0 is only rebuilt, never deleted this way).
  void DeleteCurrentPart();

  // --- Bounds and moves ---------------------------------------------------------------
  // Boxes are all zero when no part has an extent in x and y.
  // Placed outlines (with offsets) of the parts whose tag is 0; box parts
  // left out on request.
  TRectD PlacedBounds(bool skip_box_parts) const;
  // The named parts: the family of the name, and for Face (Hair) the first
  // (last) part when no live part carries the name.
  TRectD PartBoundsByName(std::string_view name) const;
  TRectD PlacedBoundsByName(std::string_view name) const;
  // Placed outlines of the parts named so (Mouth: the mouth and its three
  // lip parts), box parts left out.
  TRectD PlacedBoundsOfMouth(std::string_view name) const;
  TRectD DesignBoundsByName(std::string_view name) const;
  TPointD Centre() const;
  // Whole pixels from the point to the centre of the parts where they are
  // drawn (centre + start + origin - anchor).
  int DistanceToCentre(TPointD point, TPointD start, TPointD origin) const;
  void MoveNamedParts(std::string_view name, double dx, double dy);
  void CentreNamedPartsAt(std::string_view name, double x, double y);
  // No current part: every part; a named one: its family; an unnamed one:
  // itself.  Offsets committed afterwards.
  void MoveCurrent(double dx, double dy);

  // --- Refit and scales ------------------------------------------------------------------
  // Every part re-placed from its design frame to the joints.
  void RefitPartsFromDesign(TPointD a, TPointD b);
  // Every part re-placed from the old joints to the new ones; nothing
  // without parts or when part 0 has a clear brush.
  void RefitParts(TPointD old_a, TPointD old_b, TPointD new_a, TPointD new_b);
  void MirrorPartsAcross(TPointD a, TPointD b);
  void ScaleAllPartsFromDesign(double fx, double fy);
  void ScaleAllPartsFromDesignWithPen(double fx, double fy);
  void ScaleNamedPartsFromDesign(std::string_view name, double fx, double fy);
  void ScaleAllParts(double fx, double fy);

  // --- Face families and boxes (shapes/figure/bone_face_lookup.cpp) ---------------------
  bool HasFaceFamily(std::string_view name) const;
  // The family's part blocks in part order.
  AnsiString FamilyText(std::string_view name) const;
  // The family's parts give way to the parts of the text (named for the
  // family when they carry no name), standing where the family's first part
  // stood (at the top when the bone had none).  False, nothing changed, for
  // a text without parts.
  bool ReplaceFamily(std::string_view name, std::string_view text);
  // The family bounds of the part's name, or the part's own bounds when it
  // has no name.
  TRectD PartOrNameBounds(int part) const;
  // Offsets committed; the first family box part (box_found set), else the
  // family bounds (box_found cleared).
  TRectD FamilyBoxBounds(std::string_view name);
  // Offsets committed; the family's box part, else the family bounds
  // narrowed to their middle two thirds across.
  TRectD EyeBoxBounds(std::string_view name);
  // The box a family is fitted into: its box part, else derived from the
  // family bounds (inset by a twentieth across, from four fifths down, with
  // a height of 50 / 35 of the width).
  TRectD FittingBox(std::string_view name);
  TRectD BoxPartBounds() const;
  // The box part, else the part with the smallest top.
  TRectD BoxOrTopPartBounds() const;
  // Offsets committed; the box part, else the bone's bounds.
  TRectD BoxOrAllBounds();
  bool HasBoxPart() const;
  // The box part becomes a rectangle of the given size about its centre;
  // false without a box part or for a degenerate rectangle.
  bool ResizeBoxPart(const TRectD& rect);
  // The main upper (lower) part: the first marked one, else part 0; cached
  // on the first call, and the chosen part leaves arc mode.
  int MainPartIndex(bool upper);
  // The last part becomes Hair, the first Face, when no live part has that
  // name.
  void EnsureFaceHairNames();
  // Adds every part's name upper-cased to a sorted list of names, each once.
  void AddPartNames(std::vector<AnsiString>& names) const;
  // The largest Hair part by its whole-pixel box area (ties: the first);
  // -1 when none has an area.
  int LargestHairPart() const;

  // --- Face-family transforms (shapes/figure/face_part_transforms.cpp) -------------------
  // Every family operation walks the parts that PartBoundsByName counts for
  // the name (the family, and for Face / Hair the part standing in for it).
  // Family bounds are PartBoundsByName.  A family without extent (an empty
  // or zero-width box) is left as it is wherever a size would be divided.
  bool IsFamilyPart(std::string_view name, size_t part) const;
  // Scales about the frame origin, then moves the family so that the centre
  // of its bounds is back where it was.
  void ScaleFamily(std::string_view name, double fx, double fy);
  // Points right (left) of the floored bounds centre x move to
  // cx + factor * (x - cx); points on cx stay.
  void StretchFamilyX(std::string_view name, double left_factor, double right_factor);
  // The same along y about the floored centre y: above, then below.
  void StretchFamilyY(std::string_view name, double above_factor, double below_factor);
  // Every point moves down by amount * (h - |x - c|) / h, c the rectangle's
  // centre x and h half its width; nothing for a rectangle without width.
  void BulgeFamily(std::string_view name, const TRectD& rect, double amount);
  // Turns every family part by the angle (degrees, counter-clockwise on the
  // screen) about (cx, cy), (ox, oy) added to the points when measuring.
  int RotateFamily(std::string_view name, double angle, double cx, double cy, double ox,
                   double oy);
  // The parts named exactly so (ASCII case ignored) mirrored left-right
  // within the family's outline box; the family moved back to where it
  // was, offsets committed.
  void MirrorNamedPartsInPlace(std::string_view name);
  // Snapshots of every part emptied / toggled (restored where one is held,
  // else taken).
  void DropSnapshots();
  void ToggleSnapshots();
  void ScaleFamilyBy(std::string_view name, double f) { ScaleFamily(name, f, f); }
  // One face step: every part back to its design and its offset committed;
  // eye_step != 0 scales Eye_L and Eye_R by 1 + eye_step / 100 about their
  // centres; mouth_step != 0 keeps the Mouth inside the Face bounds less a
  // margin of a tenth of the mouth's width, moves it left by that margin and
  // scales it by 1 + mouth_step / 100 about its centre.  Offsets committed.
  void AnimateFace(int eye_step, int mouth_step);
  // StretchFamilyY about the level floor(top + height * percent / 100) of
  // the family bounds.
  void StretchFamilyYAt(std::string_view name, double above_factor, double below_factor,
                        double percent);
  // The smallest and largest x where the family's outlines cross the line
  // at y, seen from x; both x for an empty family.
  TSpanX FamilyWidthAtY(std::string_view name, double x, double y) const;
  // The colours of the family's largest part (box area; the first on
  // ties); white and black, colours_found cleared, for an empty family.
  TFamilyColours FamilyColours(std::string_view name);
  // The first family part's pen; not found for an empty family.
  TPenRecord FamilyPen(std::string_view name) const;
  // Family parts with an outline take the pen; parts drawn without one
  // stay so.
  void SetFamilyPen(std::string_view name, const TPenRecord& pen);
  // Every skin part takes both colours; true when there was one.
  bool SetSkinColours(int brush_colour, int pen_colour);
  // The first family part becomes current; false for an empty family.
  bool SelectFamily(std::string_view name);
  // Reshapes of a face turned aside, relative to a rectangle (the family's
  // own bounds): the jaw taper; the left half squeezed towards the
  // rectangle's left side, then its lower left corner cut at the level;
  // the corner cut alone; the nose step cut into the first family part.
  void TurnFamilyOutline(std::string_view name, const TRectD& rect, double factor);
  void TurnFamilyHalf(std::string_view name, const TRectD& rect, double factor, double level);
  void CutFamilyCorner(std::string_view name, double x, double y);
  void NotchFirstOfFamily(std::string_view name, double x, double depth, double top,
                          double bottom);
  // Tear drops under each eye for the tears level, shifted by the offsets
  // the bone's drawing passes (shapes/figure/body_part_eye.cpp).
  void DrawTears(platform::TBitmap& bitmap, double ox, double oy);

  // --- Editing the bone's parts (shapes/figure/bone_part_editing.cpp) ---------------------
  // The selection: the current part's name's family, an unnamed current
  // part alone, or all parts without a current part.
  // The current part's family (by name) or the unnamed part alone scaled
  // by f in place; all parts about the bone's centre without one.
  void ScaleSelection(bool selection_wanted, double f);
  // All parts and the locate points scaled about the frame origin.
  void ScaleWithLocate(double f);
  // Every point of every part: x := a - x (y := a - y); across the
  // rectangle's vertical (horizontal) middle; each part in its own box.
  void MirrorPartsX(double a);
  void MirrorPartsY(double a);
  void MirrorPartsXIn(const TRectD& rect);
  void MirrorPartsYIn(const TRectD& rect);
  void FlipEachPart();
  // All parts turned by the angle about (cx, cy) of the bone frame.
  void RotateAllParts(double angle, double cx, double cy);
  // Turns the selection by the angle (degrees, counter-clockwise on the
  // screen): a named current part's parts (that name, ASCII case ignored)
  // about the centre of the name's bounds, the family then moved back so
  // that the centre of its bounds stays; an unnamed current part in its own
  // box; otherwise every part about (cx, cy).  (ox, oy) is added to the
  // points when a name's parts are measured; offsets are committed.
  void RotateSelection(bool selection_wanted, double angle, double cx, double cy, double ox,
                       double oy);
  // Every point of every part on an upright cylinder of the radius about
  // the axis x, the cylinder turned by the angle: x becomes
  // axis + r sin(asin((x - axis) / r) - angle), points beyond the rim
  // clamped onto it, points turned past the rim left on it; with radius 0
  // (or less) every x goes to the axis.  y stays.
  void TurnPartsAboutAxis(double axis, double radius, double angle);
  // The right (1007) or bottom (1008) edge of the selection's box follows
  // the cursor: an unnamed current part by its own handle, a named one's
  // family scaled from its design outlines (so repeated drags do not
  // compound) keeping the top-left of its bounds, all parts without a
  // selection keeping the top-left of the bone's bounds.  `origin` is where
  // the bone's part points are drawn on the page (anchor taken off).  False
  // for other handles, an empty box or a cursor at or before its left (top).
  bool ResizeSelectionByHandle(bool selection_wanted, int handle, TPoint cursor, TPointD origin);
  // The current part's pen width floor(width) + n, not below 0; every
  // part's pen width.
  void AddPenWidth(int n);
  void SetPenWidth(double w);
  void LightenCurrent(int percent);
  void DarkenCurrent(int percent);
  void LightenAll(int percent);
  void DarkenAll(int percent);
  // No parts, or the first part has no fill.
  bool FirstPartBrushClear() const;
  // Every part's selected point and the current part cleared.
  void ClearSelection();
  // The click that picks a part to drag: false, changing nothing, when the
  // point lies in the current selection's bounds (the family bounds of a
  // named part), grown by 8 pixels on every side when asked.  Otherwise
  // the smallest part whose bounds hold the point becomes current (the
  // earlier part on ties) and the answer is true; false when no part holds
  // it.  `origin` is where the part points are drawn (anchor taken off).
  // Offsets are committed first.
  bool SelectPartAtPoint(bool grow, TPoint point, TPointD origin);
  // The current part's selected point joins or leaves its list of hidden
  // edges; the list emptied.  Nothing without a current part.
  void TogglePoDelOfCurrent();
  void ClearPoDelOfCurrent();
  // Live frame parts (kind 2020) marked removed; true when one was.
  bool RemoveFrameParts();
  // Every part re-derives its arc points / drops its expanded polygon.
  void RefreshArcs();
  void ClearArcPolygons();
  // The part blocks of the selection in part order: all parts without a
  // current part, the parts carrying a named current part's exact name, or
  // the unnamed current part alone.
  AnsiString SelectionText() const;
  // Pure white pens and fills of the parts become RGB(254, 254, 254).
  void AvoidPureWhite();
  // The part whose box centre is nearest the cursor among the parts hit
  // becomes the hit part; false (hit part -1) when none is hit.
  bool HitNearestByBox(TPoint cursor, TPointD translation);
  bool HitNearestByEllipse(const TRectD& ellipse, TPoint cursor, TPointD translation);
  // The shaping nudge of the selection (codes 0-7) about its box.
  void AdjustSelection(int code);
  int LivePartCount() const;
  // The bone cleared and given one unfilled w x h rectangle, current.
  void MakeBoxPart(int w, int h);
  void RemovePartsByTag(int tag);
  int MaxGroupNumber() const;
  void ClearLocatePoints();
  // The locate points' distance; without them an upright segment of the
  // bounds' height / divisor is set through the bounds' middle.  0 gives 1.
  double LocateLength(double divisor);
  // The largest plain untagged part (kind 0); -1 when none.
  int LargestPlainPart() const;

  // --- Face-part generators (shapes/figure/face_part_generators.cpp) -----------------------
  // Mouth shapes by type; any other type changes nothing.
  void MouthArcShape(int type);    // 1..5 open mouth
  void MouthSmileShape(int type);  // 1..4 corners up
  void MouthFrownShape(int type);  // 1..4 corners down
  void MouthPressShape(int type);  // 1..3 lips pressed
  void MouthDropShape(int type);   // 1..3 jaw dropped
  void MouthWidthShape(int type);  // 1..6 narrower or wider
  // The mouth generator of an expression's mouth code (1..25); other codes
  // change nothing.
  void MouthShapeByCode(int code);
  void EyeballLook(int code);  // 1..8
  void NoseShape(int code);    // 1..6
  void BrowShape(int code);    // 1..5
  // Face and Other points level with the mouth box move outwards by widen;
  // those below its centre line move down by drop.
  void AdjustCheeks(double widen, double drop);

  // --- Drawing (shapes/figure/figure_drawing.cpp) ------------------------------------------
  // The held group (before the parts when held behind), then the parts, or
  // for the head bone of a body turned away (past a profile) only ears, face and hair.
  void Draw(platform::TBitmap& bitmap, int body_ori, double ox, double oy, double sx, double sy);
  // Every part at the origin, shifted by start - anchor.
  void DrawParts(platform::TBitmap& bitmap, double ox, double oy, double sx, double sy);
  // Ears, then faces in the colours of the largest hair part, then hair.
  void DrawTurnedHead(platform::TBitmap& bitmap, double ox, double oy, double sx, double sy);
  // Bone editing: the current part's handles (or its name's box in blue)
  // in part editing, else every part's outline and the bone's box in red.
  void DrawEditOverlay(platform::TCanvas& canvas, int ox, int oy, bool part_editing, int sx,
                       int sy);
  bool HasHeldGroup() const;
  void DrawHeldGroup(platform::TBitmap& bitmap) const;

 private:
  TKU* CurrentPart() const;
  // Part i counts for the name: in its family, or standing in for Face or
  // Hair (stand_in, from StandIn).
  bool IsNamedPart(std::string_view name, size_t i, int stand_in) const;
  // The part standing in for Face (0) or Hair (the last) when no live part
  // carries that name; -1 otherwise.
  int StandIn(std::string_view name) const;
  // Parts rebuilt through their texts in the given order.
  void RebuildParts(const std::vector<size_t>& order);
  // The bone keys after the parts: joints, orient, tag name (when asked),
  // locate points.
  void AppendBoneKeys(AnsiString& out, bool with_tagname) const;
  // The bone keys and, with the tag name, the spare drawings.
  void AppendStoredKeys(AnsiString& out, bool with_tagname) const;
};

}  // namespace hlxk
