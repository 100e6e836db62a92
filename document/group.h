// The element group TG: the unit a user picks, moves and names on a page.
// A group is an ordered set of shapes TU (index 0 is drawn first) with a
// name, a selection state, visibility and deletion flags, an optional
// picture, frame-sequence or video source shown instead of the shapes,
// face-size adjustments of a character face, two locate points, design lines
// and the motion, touch and effect settings that the animation runtime reads.
//
// A layer owns its groups in paint order; editor windows and the runtime
// also create private groups.  Shapes are never removed one by one: deleting
// a shape sets its deleted flag, only Clear frees shapes.  A field stored in
// the group's block text bears the block key as its name.
//
// The methods are spread over several files by topic:
//   group.cpp                 creation, clearing, small accessors, selection
//   group_queries.cpp         box, live-shape queries and the basic deselect
//   group_block_text.cpp      the G ... GEnd writer and reader, shape texts
//   group_shape_factory.cpp   AddUnit with every kind's defaults, figures
//   group_media.cpp           the picture, frame-sequence and video hooks
//   group_bounds.cpp          bounds, frame rectangle, positioning block, locate points
//   group_paint.cpp           painting the group, its source and selection marks
//   group_hit_tests.cpp       box and handle tests, picking, selection states
//   group_selection.cpp       selection queries, deletion, text properties
//   video_transitions.cpp     video frame loading and the play-mode transitions
//   picture_masks.cpp         the masked video painters and the mask pictures
//   group_typed_values.cpp    typed geometry values, base layout, design lines, replacements
//   group_edit_commands.cpp   the command interpreter of the edit commands
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <string_view>
#include <vector>

#include "platform/gbk.h"
#include "platform/string_list.h"
#include "shapes/points.h"

class QIODevice;
class QImage;

namespace hlxk {

namespace platform {
class TBitmap;
class TCanvas;  // used by the group painter's marks
}
using platform::TBitmap;
using platform::TCanvas;

class TU;
class TPngImage;

// Player of a frame-sequence file (.gsc); the group owns one while it shows
// a frame sequence.  The real player belongs to the frame-sequence code.
class Tgsc;

// While on, TG.Paint skips every selected group and TG.PaintSelection draws
// nothing (the tutorial player shows a material being pasted).
extern bool HideSelectedGroups;

class TG {
 public:
  TG();
  ~TG();
  TG(const TG&) = delete;
  TG& operator=(const TG&) = delete;

  // --- Creation, clearing ----------------------------------------------------
  // Frees the media objects and every shape, empties DesignLines, clears the
  // locate points, suitStyle and SC_File; UnitCount 0, EditedUnit -1.  The
  // name, the other stored settings and the source file names stay.
  void Clear();

  // --- Shapes ----------------------------------------------------------------
  // Shape i (0 <= i < UnitCount); never null for those indexes.
  TU* Unit(int i) const { return Units[static_cast<size_t>(i)].get(); }
  // Number of live shapes; 0 for a deleted group.
  int LiveUnitCount() const;
  // Live shapes whose kind is not the frame rectangle (2020); 0 when deleted.
  int LiveUnitCountNoFrame() const;
  // Index of the first / last live shape, -1 when none (Deleted not looked at).
  int FirstLiveUnit() const;
  int LastLiveUnit() const;
  // Kind code of the first live shape, -1 when none.
  int FirstUnitShape() const;
  // Index of the first live shape of the kind, -1 when none.
  int FindShape(int code) const;
  // Box of the live shapes: CalcBox(false).
  bool UpdateBox();
  // Recomputes BoxX/Y/W/H from the live shapes; false (box untouched) for a
  // deleted group, one with no live shape, or a hidden one when
  // respect_hidden is set.
  bool CalcBox(bool respect_hidden);
  // Every shape's base offset (Left - box_left, Top - box_top) and base font
  // size (its current font size).
  void RecordUnitOffsets(double box_left, double box_top);

  // --- Shape factory ---------------------------------------------------------
  // Appends one shape of the kind at (x, y), scaled to width x height when
  // both are non-zero, with the kind's defaults and the parameter text.
  // Returns 1, or for a skeleton figure (2222) the figure builder's result.
  double AddUnit(int x, int y, int width, int height, int kind, int colour,
                 std::string_view parameters, std::string_view points, double factor1,
                 double factor2, bool fit);
  // The block reader's form: kind 0, everything else zero.
  double AddUnit() { return AddUnit(0, 0, 0, 0, 0, 0, {}, {}, 0, 0, false); }
  // Clears the group and builds one skeleton figure from a motion text.
  double AddFigureFromTrack(std::string_view motion, bool fit, double f1, double f2, double f3,
                            double f4);
  // Poses the figure at CurrentUnit from a motion text.
  double SetFigureFromTrack(std::string_view motion, bool fit, double f1, double f2, double f3,
                            double f4);

  // --- Block text (G ... GEnd) -------------------------------------------------
  // The whole block; empty for a deleted group or one without a live shape.
  AnsiString WriteText(bool with_sc_file, std::string_view joint_list);
  // Lines 2 to 38 of the block (shape blocks and group keys, without G and
  // GEnd); grey writes every shape's colours as RGB(128, 128, 128).
  AnsiString WriteKeys(bool grey, bool with_sc_file, std::string_view joint_list);
  // Applies one block line to the group (group keys) or its last shape.
  void ReadKey(std::string_view key, std::string_view value, int dx, int dy, bool select);
  // ReadKey with no offset and no selection, only when the group has a shape:
  // the entry of the layer and page readers.
  void ReadKeyIfAny(std::string_view key, std::string_view value);
  // Stand-alone readers of one block; LoadFirstBlock stops at the first GEnd.
  void LoadText(std::string_view text, int dx, int dy, bool select, bool clear_first);
  void LoadFirstBlock(std::string_view text, int dx, int dy, bool select, bool clear_first);

  // Other shape texts of the group.
  AnsiString UnitsText(std::string_view joint_list);
  AnsiString GroupNumberText(int number, std::string_view joint_list);
  AnsiString SelectedUnitsText(std::string_view joint_list);
  AnsiString WriteUnitsGrouped(std::string_view joint_list);
  AnsiString UnitsAsGroupsText();
  AnsiString KindSourceLines(int kind);

  // --- Small accessors ---------------------------------------------------------
  void ParseOutline(std::string_view text);      // into PivotOutline
  void ParseTrackPoints(std::string_view text);  // into TrackPoints
  void ClearLocatePoints();
  bool HasLocatePoints() const;
  AnsiString LocatePointsText() const;
  void ParseLocatePoints(std::string_view text);
  void ClearFaceSizes();
  void CaptureDesign();
  bool NudgeUnits(int dx, int dy);
  void PaintOffset(TBitmap& bitmap, QIODevice* picture_store, int dx, int dy);
  void SelectAllUnits();
  void ClearUnitSelection();
  int SelectWhole();
  bool SelectIfTouched(int x1, int y1, int x2, int y2);
  bool SelectUnitsInRect(int x1, int y1, int x2, int y2);
  // Every shape whose select state is above 0 drops it; true when any was.
  bool DropUnitSelection();
  // DropUnitSelection, then G_select 0; true when anything was selected.
  bool Deselect();

  // --- Picture, frame-sequence and video sources --------------------------------
  // Loads Picture (created when missing) from a picture file, or for a
  // flat-colour name ("--红色--") makes a picture of that colour at the box
  // size (400 x 400 when the box is empty); false when nothing was loaded.
  bool SetPictureOrColour(const AnsiString& name);
  // Rebuilds the play state of a stored video (block key MP4_file_load):
  // frames folder, frame range and first frame; frames are extracted when
  // the start frame is missing.  Always the empty text.
  AnsiString ReopenVideo(const AnsiString& file, const AnsiString& play_mode,
                         const AnsiString& start_second, const AnsiString& play_time);

  // ==== Bounds, painting, hit tests and selection (group_bounds.cpp,
  // group_paint.cpp, group_hit_tests.cpp, group_selection.cpp) ==============
  // --- Box and centre ----------------------------------------------------------
  int BoxLeft() const;
  int BoxTop() const;
  int BoxWidth() const;
  int BoxHeight() const;
  // Every shape normalised, then the box measured.
  void RecalcBounds();
  bool NormalizeUnits();
  TPoint RecalcBoundsOrigin();
  // Shapes in arc-point mode rebuild their outline from their arc list.
  void RefreshArcs();
  TPointD CenterXY();
  TPoint CenterPoint();

  // --- Bounds (left, top, right, bottom; empty = all zero) --------------------
  TRectD GetBounds() const;
  // The picture or video rectangle when the group shows one; empty for a
  // deleted group or when treat_as_hidden is set; else the live shapes' union.
  TRectD CalcBounds(bool treat_as_hidden) const;
  TRectD GetBoundsInBox() const;
  // Union of the live shapes' full bounds (a skeleton figure with all its
  // parts); (100000, 100000, -100000, -100000) when nothing counts.
  TRectD GetFullBounds();
  TRectD GetBoundsWithoutBlocks() const;
  TRectD PositionBlockBounds() const;
  TRectD FirstPositionBlockBounds() const;

  // --- Frame rectangle (2020) and positioning block (5000) --------------------
  // Index of the first such shape (made live again when deleted); -1 when
  // none or the group is deleted.
  int FindFrameUnit();
  int FindPositionBlock();
  bool DropFrameUnits();
  void SetFrameUnitRect(int index, const TRectD& rect, bool show_yellow_frame);
  void SetPositionBlockRect(int index, const TRectD& rect);
  void AddFrameUnit(const TRectD& rect, bool show_yellow_frame);
  void AddPositionBlock(const TRectD& rect);
  void SetFrameUnit(const TRectD& rect, bool show_yellow_frame);
  bool SetPositionBlock(const TRectD& rect);
  // (width, height) of the frame rectangle, else of the box.
  TPoint FrameSize();
  static void SetHidePositionBlocks(bool on);
  void TogglePositionBlockLock();

  // --- Locate points -----------------------------------------------------------
  void SetLocatePoints(TPoint p1, TPoint p2);
  void MoveLocatePoints(double dx, double dy);
  double LocateAngle() const;
  // 0 / 1 for the locate point within 5 px of (x, y), -1 for none.
  int LocatePointAt(int x, int y) const;
  void PaintLocatePoints(TCanvas& canvas) const;

  // --- Queries over the shapes ---------------------------------------------------
  int IndexOfShape(int code) const;
  AnsiString SingleShapeCode() const;
  bool HasNoPictures() const;
  bool HasTrackLine() const;
  int PatternFrameType() const;
  int SingleUnitEditState() const;
  // The centre mark (a 6 px square round CenterPoint) when a shape contains
  // the point; false when none does.
  bool CenterMarkAt(int x, int y, TRect& mark);
  // Leftmost and rightmost crossing of the shapes' outlines with the line y,
  // starting from (centre_x, centre_x).
  void OutlineSpanAtY(int centre_x, int y, int& left, int& right) const;

  // --- Group numbers and deletion ----------------------------------------------
  int MaxGroupNumber() const;
  void SetGroupNumber(int n);
  void DeleteGroupedUnits();
  bool DeleteWithUnits();

  // --- Painting --------------------------------------------------------------------
  // Paint unless the group rides on a figure's bone (the figure paints it).
  void PaintInLayer(TBitmap& bitmap, QIODevice* picture_store);
  // The frame sequence, video or picture when set, else the shapes; the
  // first paint measures the box.
  void Paint(TBitmap& bitmap, QIODevice* picture_store);
  // Every shape's selection overlay, then (with_frame) the group frame of a
  // wholly selected group or the edit frame of state 3.
  void PaintSelection(TBitmap& bitmap, bool with_frame);
  void PaintGroupFrame(TCanvas& canvas) const;
  void PaintEditFrame(TCanvas& canvas) const;
  void PaintCentreCross(TCanvas& canvas) const;
  // Source painters: the player's next frame into graph_rect; the current
  // video frame (backwards or by play mode; masks and veils not yet); the
  // picture (or flat colour at the box size) stretched into graph_rect.
  void PaintFrameSequence(TBitmap& bitmap);
  void PaintVideo(TBitmap& bitmap);
  void PaintPicture(TBitmap& bitmap);
  // True when a live shape is under the point (a point-edited one within
  // 10 px of its box).
  bool HitTest(int x, int y);

  // --- Box tests and handles (handle codes: -1 none, 0 pivot, 1-4 corners,
  // 5-8 sides, shapes' own codes in state 2, 220/221 in state 3) ------------
  TPoint Pivot() const;
  bool BoxContains(int x, int y) const;
  bool NearBox(int x, int y, int margin) const;
  bool BoxOrFigurePartContains(int x, int y);
  bool PointOnSelection(int x, int y);
  int64_t BoundsArea() const;
  int HandleAt(int x, int y);
  int GroupHandleAt(int x, int y) const;
  int EditFrameHandleAt(int x, int y) const;
  int EditStateHandleAt(int x, int y);

  // --- Picking and selection states ------------------------------------------
  int UnitAt(int x, int y);
  void PickUnitForPointEdit(int x, int y);
  void SetUnitsSelectState(int state, bool enter_joint_editing);
  void SetSoleUnitState(int state);
  bool LeaveVertexMode();
  int FirstShapeSelectState() const;
  void NormalizeEachUnit();
  TRectD SelectedUnitsBounds();
  TRect GetBaseRect();

  // --- Selection queries -----------------------------------------------------------
  int FirstSelectedUnit() const;
  int FirstSelectedUnitState() const;
  void MarkPartlySelected();
  bool HasSelection() const;
  int SelectionFlag() const;
  int SelectedUnitTotal() const;
  int EditableUnitCount() const;
  // (first colour, fill colour); (0, 16777215) when nothing is selected.
  std::pair<int, int> SelectedColours() const;
  // The single edited shape: a wholly selected group's only live shape, else
  // the only live selected shape; -1 when there is none.
  int SingleEditedUnit() const;
  int EditedShapeKind() const;
  AnsiString EditedUnitText() const;
  int IsPointEditedOutline() const;
  int FindUnitByUName(std::string_view name) const;
  int InterpolateBaseY(int unit, int a, int b, int c) const;

  // --- Deletion -----------------------------------------------------------------
  bool DeleteSelection(QIODevice* picture_store);
  bool DeleteSelectedUnits(QIODevice* picture_store);
  bool DeleteSelectedGroup(QIODevice* picture_store);

  // --- Text properties of one shape ---------------------------------------------
  void SetUnitProperty(QIODevice* picture_store, std::string_view name, int unit,
                       std::string_view value);
  AnsiString GetUnitProperty(std::string_view name, int unit) const;
  bool SetSelectedTextProperty(QIODevice* picture_store, std::string_view name,
                               std::string_view value);
  AnsiString QuerySelected(QIODevice* picture_store, std::string_view name) const;
  bool SelectedPictureToBitmap(QIODevice* picture_store, TBitmap& bitmap) const;
  // ==== end of bounds, painting, hit tests and selection ======================

  // --- Material and export forms (group_material_forms.cpp) ------------------
  // The shorter G ... GEnd texts through which groups travel between layers,
  // pages, materials, the clipboard and the editors.  Each is empty for a
  // deleted group.
  // The material form: settings, the shapes' blocks (grey with shadow; a
  // wholly written group gets Style=1 with shadow when its Style is 0), the
  // name, the value, the background switch and the movement rectangle.
  AnsiString WriteMaterialText(bool shadow, std::string_view joint_list);
  // For copy, cut and drag: the material form of a wholly selected group,
  // else one group per selected shape carrying the group's name and value.
  AnsiString WriteSelectionText(std::string_view joint_list);
  // The shadow form of the selection / of the whole group.
  AnsiString WriteShadowText();
  AnsiString WriteWholeShadowText();
  // Split forms: with part the split-off piece (named GName + "_P"), without
  // it the remainder (the group is marked deleted).  Empty unless G_select is
  // above 0 (figure) or 3 (point-edited shape).
  AnsiString SplitFigureText(bool part);
  AnsiString SplitEditedUnitText(bool part);
  // One G ... GEnd per shape; a shadow group gives nothing and leaves
  // "shadow" in CommandAnswer.
  AnsiString WriteBreakApartText();
  bool CanBreakApart() const;
  bool HasMergedUnits() const;
  // Every shape whose UStyle differs takes v and select state 2 (G_select 2
  // then); true when any changed.
  bool SetUnitStyle(int value);
  // No group refuses merging: always empty.
  AnsiString MergeCheckMessage() const;
  AnsiString AllUnitsTextIfSelected();
  // Every ellipse shape becomes a plain polygon of its outline.
  bool ConvertSelectedEllipses();
  // One block per unselected shape (empty when G_select is 1).
  AnsiString WriteUnselectedText(std::string_view joint_list);
  // One block for an unselected group (G_select 0 or below).
  AnsiString WriteUnselectedBlock(std::string_view joint_list);
  // The movement rectangle is set: left < right and top < bottom.
  bool HasMoveRect() const;
  // --- end of material and export forms ------------------------------------------

  // ==== Moving, scaling, fitting, rotation, mirroring, distortions, colours
  // (group_move_scale.cpp, group_rotate_mirror.cpp, group_distort.cpp,
  // group_colours.cpp) ========================================================
  // --- Moving (each ends with RecalcBounds unless said) -------------------------
  // By (dx, dy); for a dashed GName (dx, dy) is the target of the centre.
  bool MoveBy(double dx, double dy);
  bool MoveUnitsBy(double dx, double dy);
  bool MoveSelectedUnitsBy(double dx, double dy);
  bool CenterAt(double x, double y);
  TPointD MoveCenterTo(double x, double y);
  void CenterFrameAt(double x, double y);
  bool MoveOffPageTopLeft();
  // Puts the box origin at (x, y).
  bool MoveXY(double x, double y);
  void MoveAwayFrom(double x, double y, double step);
  void StepAwayVertically(double y, double step);
  void StepAwayHorizontally(double x, double step);
  // Marks the group deleted when its box lies wholly off the page; true then.
  bool DeleteWhenOffPage(int width, int height);

  // --- Scaling --------------------------------------------------------------------
  bool ScaleXY(double fx, double fy);
  bool ScaleXYWithLocate(double fx, double fy);
  bool Scale(double k);
  void ScaleAboutBoundsCenter(double k);
  void ZoomAtCenter(double k);
  bool ZoomPictureRect(double k);
  bool ZoomVideoRect(double k);
  bool SetUnitsRect(double left, double top, double right, double bottom);
  bool ZoomSelected(double k);
  bool ZoomTagged(std::string_view name, double k);
  bool ScaleNamed(std::string_view name, std::string_view joint_text, double k);
  bool ResizeSelected(double width, double height);
  double LastZoom = 1.0;  // the last zoom factor of the zoom commands

  // --- Fitting ----------------------------------------------------------------------
  // The box becomes (left, top, width, height): the shapes are placed from
  // their recorded offsets and scaled from their base outlines; the box size
  // is then set to the request whatever the shapes' extent.  False.
  bool SetBox(double left, double top, double width, double height);
  // The same without the light and shade adjustment, the box size written
  // before and after (after the group was rebuilt from its own text).
  bool SetBoxFromBase(double left, double top, double width, double height);
  // Fits the frame rectangle (else the box) into width x height keeping its
  // aspect, then turns, tilts and tapers it and centres it; false.
  bool FitToBox(double width, double height, double angle, double tilt, bool taper, bool centre);
  bool FitCentered(double width, double height) { return FitToBox(width, height, 0, 0, false, true); }
  bool ZoomToFit(double width, double height);
  bool FitToRect(const TRectD& rect, bool fit_by_width);
  bool FitToRectBottom(const TRectD& rect, bool fit_by_width);
  // (factor, ox, oy); nothing (factor 0) when the box is below 2 pixels.
  struct TFitResult {
    double factor = 0;
    double dx = 0;
    double dy = 0;
  };
  TFitResult FitBoxScaled(double k, double width, double height);
  TFitResult FitLocatePointsTo(TPointD target1, TPointD target2);

  // --- Elliptic regions (centre ex, ey and radii rx, ry; a zero radius
  // makes every test false) ------------------------------------------------------
  // Unselected shapes with a point inside get the region mark.
  bool MarkUnitsInEllipse(int ex, int ey, int rx, int ry);
  bool BeginRegionDrag(int ex, int ey, int rx, int ry);
  // Selected shapes move whole, region-marked ones only the points that
  // started inside the ellipse.
  bool RegionDragStep(int ex, int ey, int rx, int ry, double dx, double dy);
  bool RegionDragPoints(int ex, int ey, int rx, int ry, double dx, double dy);
  void RegionRotate(int ex, int ey, int rx, int ry, double angle);
  void RegionScale(int ex, int ey, int rx, int ry, double k);
  bool SelectUnitsInEllipse(int ex, int ey, int rx, int ry);
  bool AllUnitsInEllipse(int ex, int ey, int rx, int ry);
  bool AllUnitsInBox(int cx, int cy, int half_width, int half_height) const;
  void ListSelectedIndexes(TStringList& list) const;
  // The selected shapes give way to the shapes of a G block text, scaled by
  // k and centred where the selection was; false when nothing is selected.
  bool ReplaceSelectedUnits(std::string_view text, double k);
  // The region mark of each shape (same index as Units).
  std::vector<bool> RegionMarks;

  // --- Rotation and mirroring ------------------------------------------------------
  bool Rotate(double angle);
  bool RotateAbout(int cx, int cy, double angle);
  bool RotateAboutLocateCenter(double angle);
  bool RotateUnitsAbout(int cx, int cy, double angle);
  void RotateAtCenter(double angle);
  // The worker of rotate_ang_at: "x,y,angle"; false unless G_select is 1-3.
  bool RotateAtCommand(QIODevice* picture_store, std::string_view text);
  // Writes the group's own block and reads it back, keeping the box.
  void ReloadKeepingBox();
  void FlipHorizontal();
  void FlipHorizontalIn(double left, double width);
  void FlipVertical();
  // Every live skeleton figure turns its bones' parts about the centre;
  // true when a figure took it.
  bool RotateFigureParts(double angle, TPointD centre);
  // Stream of the picture store for picture shapes turned or mirrored by the
  // methods above that take none (null: pictures keep their pixels).
  QIODevice* TransformPictureStore = nullptr;

  // --- Distortions ------------------------------------------------------------------
  bool TiltForwardBack(double tilt);
  bool TaperBottom();
  bool StretchQuadrantV(int quadrant);
  bool StretchQuadrantH(int quadrant);
  bool ShearVertical(int mode);
  bool ShearHorizontal(int mode);
  void LeanRight(bool shorten, double a);
  void LeanLeft(bool shorten, double a);
  void LeanDown(bool shorten, double a);
  void LeanUp(bool shorten, double a);
  void ExpandLeftBorder(double k);
  void ExpandRightBorder(double k);
  void ExpandTopBorder(double k);
  void ExpandBottomBorder(double k);
  void PullToCorner(double k);
  void PullFromCorner(double k);
  void TurnHorizontalUp(double k);
  void TurnHorizontalDown(double k);
  void TurnVerticalLeft(double k);
  void TurnVerticalRight(double k);
  void SqueezeLeft(double k);
  void SqueezeRight(double k);
  void SqueezeUp(double k);
  void SqueezeDown(double k);
  void LeanBack(std::string_view mode);
  void StretchAboutRow(double percent, double below_factor, double above_factor);
  // Region brush (types 0-7: squeeze / stretch y or x, move 2 px up, down,
  // left, right) on the points inside the ellipse; true when any moved.
  bool RegionNudge(int type, int ex, int ey, int rx, int ry);
  // Perspective toward the top (bottom, right, left) with the vanishing
  // edge (x, y) and the figure's extent (w, h): all shapes, else only the
  // dot-sized ones, else the group moves and scales as a whole.
  void ProjectPerspective(bool all_shapes, double x, double y, double w, double h);
  void ProjectPerspectiveBottom(bool all_shapes, double x, double y, double w, double h);
  void ProjectPerspectiveRight(bool all_shapes, double x, double y, double w, double h);
  void ProjectPerspectiveLeft(bool all_shapes, double x, double y, double w, double h);

  // --- Colours and pen ----------------------------------------------------------------
  bool SetFillColour(int colour, bool only_selected);
  bool SetOutlineColour(int colour, bool only_selected);
  bool ClearOutline(bool only_selected);
  bool StepColourLight(std::string_view mode, bool only_selected);
  bool StepSelectedPenWidth(double step);
  bool ChangePenWidth(double step);
  void SetAllColours(int colour);
  int SelectedFillColour() const;
  void AutoLighter();
  void AutoDarker();
  void AdjustBrightness(int step);
  void ReplacePureWhite();
  bool ReplaceColour(std::string_view text);
  bool SetMainUnitFlag(bool on);
  bool SetMainUnitDownFlag(bool on);
  bool ToggleSkin();
  bool CutSelected();
  // Colours each shape had before the first brightness step (same index as
  // Units); a step of 0 restores them.
  struct TKeptColours {
    const TU* unit = nullptr;  // the shape the colours belong to
    int pen = 0;
    int brush = 0;
    int left_pen = 0;  // the colours the last step left on it
    int left_brush = 0;
  };
  std::vector<TKeptColours> KeptColours;
  // ==== end of moving, scaling, rotation, distortions and colours =============

  // ==== Typed values, rebuilding from text and edit commands
  // (group_typed_values.cpp, group_edit_commands.cpp) =========================
  // A value typed in the X / Y / width / height boxes (codes 1-4) for the
  // current vertex of a point-edited shape, else for the selected group;
  // always false.
  bool SetTypedValue(int code, std::string_view text);
  // Geometry value by code: 1 x, 2 y, 3 width, 4 height, 5 angle, 6 tilt,
  // 7 taper, 8/9 quadrant stretches, 10/11 shears, 12 "w,h", 13 "x,y"; true.
  bool SetGeometryValue(int code, std::string_view text);
  // Every shape's outline becomes its base; base offsets and size follow.
  void StoreBase();
  // The shapes take the base layout scaled to width x height (BoxX/BoxY
  // stay the origin); nothing without a base size.
  void ScaleToSize(double width, double height);
  // LoadText with clearing and no offset.
  void ReplaceFromText(std::string_view text);
  // Design lines "UName=x,y=outline" or "UName=outline", one per shape,
  // from the text or (null) from DesignLines; false when there are none.
  bool ApplyDesignLines(const AnsiString* design);
  // Content replacements that keep the box (and the rotation).
  void ReplaceKeepingBox(std::string_view text);
  bool ReplaceNamedContent(std::string_view kind, std::string_view text,
                           std::string_view new_name, std::string_view name);
  bool ReplaceSelectedContent(std::string_view kind, std::string_view text);
  // The group's command interpreter: "name=value" lines; true when a line
  // changed the group or, when no line was taken here, a shape's handler
  // reported a change.
  bool ExecEditCommand(QIODevice* picture_store, std::string_view command);
  // ==== end of typed values and edit commands =================================

  // ==== Interactive editing (group_interactive.cpp) ===========================
  // Box resize by an outer handle (1-4 corners, 5-8 sides) of a wholly
  // selected group: the box follows the handle, the shapes are laid out
  // again from their base layout; false for any other handle.
  bool ResizeByHandle(int x, int y, int handle, bool keep_aspect);
  // Handle drag: a wholly selected group resizes (not when it holds a
  // skeleton figure); otherwise the selected shapes resize themselves.
  // The source rectangles are then fitted to the box.
  bool DragResizeHandle(int x, int y, int handle, bool keep_aspect);
  // Moves the whole group (state 1) or its selected shapes.
  bool MoveSelectionBy(double dx, double dy);
  // Every shape's points become its base outline; position and size stay.
  bool RestoreBaseOutlines();
  // Edit-frame drag (state 3) by PressHandle: 0 moves the pivot, 1-8
  // stretch the box and the shapes' points on that side of the pivot,
  // each from its BeginTransform copy.
  bool DragEditFrame(int x, int y, int dx, int dy);
  // Every shape back to its base outline at its base position; box rebuilt.
  bool ResetToBase();
  // End of an edit-frame edit: the shapes keep their points as start copy;
  // after a stretch they also store them as base and (FinishEdit) the box
  // and edit frame are measured again.  True after a stretch.
  bool FinishEdit();
  bool FinishEditKeepBox();
  // Current points become start copy and base; box and press sizes follow.
  bool RebaseAfterEdit();
  // Group colour setting: in state 3 the point-edited shapes take it;
  // otherwise the selected shapes (every shape of a selected group), and
  // in a Style 1 group for both pen and fill.  True when any changed.
  bool SetPenColour(int colour);
  bool SetBrushColour(int colour);
  // Press for a whole-group scale (face editor): box measured, press and
  // edit frame taken from it, every shape's start state recorded.
  void BeginGroupTransform();
  // Shapes laid out from the press scaled by (fx, fy) about the box origin.
  void ScaleFromPress(double fx, double fy);
  // ==== end of interactive editing ==============================================

  // --- Video frame painters and picture masks (video_transitions.cpp,
  // picture_masks.cpp) ------------------------------------------------------
  // Past the last frame: a looping video ("是", not paused) restarts at its
  // start second, any other is marked finished; a boxed video is left alone.
  void CheckVideoEnd();
  // ModeOutlineAbs = ModeOutline moved by (left, top).
  void PlaceModeOutline(int left, int top);
  // Loads frame n of FramesFolder into FrameImage (falling back to
  // LastFrameFile when the file is missing); false when there is nothing to
  // draw (no file, or one that cannot be decoded).
  bool LoadVideoFrame(int n);
  // The current frame in the transition named by MP4_play_mode.
  void PaintVideoFrameMode(TBitmap& bitmap);
  // Frame max(VideoLastFrame - VideoFrame, 1), plainly.
  void PaintVideoFrameReverse(TBitmap& bitmap);
  // The frame, then a black frame of pen width 2 round it.
  void PaintVideoFrameBoxed(TBitmap& bitmap);
  // A black shadow 3 px down and right, then the frame.
  void PaintVideoFrameShadow(TBitmap& bitmap);
  // The frame through an ellipse (0, 1, 2, 4), the whole rectangle ORed (3),
  // a triangle (5), hexagon (6) or octagon (7).
  void PaintVideoFrameMasked(TBitmap& bitmap, int code);
  // The frame through the ModeOutline polygon (3 points or more) or the
  // named mask picture pair.
  void PaintVideoFrameInOutline(TBitmap& bitmap);
  // For a mask name of the built-in table: part "0" or "1" of its picture
  // pair into picture (unchanged when unreadable) and true; false otherwise.
  bool LoadMaskPicture(TPngImage& picture, std::string_view part, std::string_view mask_name);
  // --- end of video frame painters and picture masks ---------------------------

  // ============================ fields =======================================
  // Shapes.
  std::vector<std::unique_ptr<TU>> Units;
  int UnitCount = 0;
  int CurrentUnit = 0;
  int EditedUnit = -1;

  // Identity and stored settings (block keys).
  AnsiString GName;
  AnsiString id;
  AnsiString SC_File;
  AnsiString suitStyle;
  int Order = 0;
  int Style = 0;
  int G_Value = 0;
  bool cartoon = false;
  bool long_live = false;
  int G_select = 0;
  bool G_Hide = false;
  double G_Ang = 0;
  double G_Angle_BF = 0;
  int size_eye_open = 0;
  int size_mouth_open = 0;
  int size_mouth_width = 0;
  int size_brow = 0;
  int size_tooth = 0;
  int size_nose_height = 0;
  int size_nose_width = 0;
  int size_smile = 0;
  int size_pain = 0;
  int size_eyelash = 0;
  int size_eyecenter = 0;
  int size_eyetears = 0;
  int size_eyedltx = 0;
  int size_eyedltxb = 0;
  int size_jaw_width = 0;
  int size_jaw_height = 0;
  TPointD Locate_Po[2];
  TStringList DesignLines;  // key "design"
  AnsiString shape_mode;
  AnsiString graph_file;
  TRectD graph_rect;
  AnsiString gsc_file;
  AnsiString MP4_file;
  TRectD MP4_rect;
  AnsiString MP4_play_mode;
  int MP4_play_bg = 0;
  int MP4_play_Time = 0;
  bool bl_MP4_box = false;
  int run_run_idx = 0;
  AnsiString mode_style;
  AnsiString mode_style_b;
  AnsiString mode_ori;
  AnsiString mode_speed;
  AnsiString mode_continue;
  int mode_idx = 0;
  int mode_old_ang = 0;
  AnsiString act_name;
  int act_value = 0;
  int trk_dx = 0;
  AnsiString touch_deep;
  AnsiString touch_event;
  AnsiString touch_event_mode;
  AnsiString touch_event_speed;
  AnsiString touch_event_sc;
  AnsiString touch_sc;
  bool bl_touch = false;
  bool bl_touch_person = false;
  bool bl_as_bk = false;
  TRect def_move_Rect;
  int program_idx = -1;
  AnsiString button_fun;

  // Flags and box state.
  bool Deleted = false;
  bool NoPaint = false;
  bool AttachedToBone = false;
  bool ShowCentreCross = false;
  bool ShowLocatePoints = false;
  double BoxX = 0;
  double BoxY = 0;
  double BoxW = 0;
  double BoxH = 0;
  bool BaseRecorded = false;
  double BaseW = 0;
  double BaseH = 0;
  double BaseLeft = 0;
  double BaseTop = 0;
  bool BoxMeasured = false;
  TmyPo PivotOutline;
  int PivotDX = 0;
  int PivotDY = 0;
  bool FrameStretched = false;
  int PressHandle = -1;
  double PressX = 0, PressY = 0, PressW = 0, PressH = 0;
  double EditX = 0, EditY = 0, EditW = 0, EditH = 0;
  double ScaleX = 0;
  double ScaleY = 0;
  int PaintDX = 0;
  int PaintDY = 0;
  bool HitFlag = false;
  bool PaintedFlag = false;
  TmyPo TrackPoints;
  // Per shape (same index as Units): its base offset in the group box and
  // its base font size, recorded by RecordUnitOffsets.
  std::vector<TPointD> UnitBaseOffsets;
  std::vector<double> UnitBaseFontSizes;

  // Media state.
  std::unique_ptr<TPngImage> Picture;
  std::unique_ptr<TBitmap> PictureBitmap;
  std::unique_ptr<TBitmap> WorkBitmap;
  std::unique_ptr<TPngImage> MaskPng0;
  std::unique_ptr<TPngImage> MaskPng1;
  AnsiString LoadedMaskName;
  TmyPo ModeOutline;
  TmyPo ModeOutlineAbs;
  TStringList PictureList;
  int PictureListIndex = -1;
  int SlideTick = 0;
  int SlideInterval = 3;
  std::unique_ptr<Tgsc> FrameSequence;
  AnsiString FramesFolder;
  AnsiString LastFrameFile;
  AnsiString VideoLoop;
  int VideoFrame = 0;
  int VideoLastFrame = 0;
  bool VideoReverse = false;
  bool VideoFinished = false;
  bool VideoPaused = false;
  bool VideoOff = false;
  std::unique_ptr<QImage> FrameImage;  // the current video frame (JPEG)

  // Per-frame state of the animation runtime; the group only holds it.
  struct TRuntimeState {
    TStringList action_frames;      // frame texts of the action track
    TStringList action_frame_oris;  // each frame's body orientation
    TStringList action_lines;       // the running action's lines
    TStringList expression_queue;   // expressions of ApplyExpressionTrack
    TStringList motion_list1;       // further lists of the motion code
    TStringList motion_list2;
    TStringList motion_list3;
    TStringList motion_list4;
    double pos_x = 0;
    double pos_y = 0;
    double speed_x = 0;
    double speed_y = 0;
    double zoom = 1.0;
    double scale = 1.0;
    double scale_x = 1.0;
    double scale_y = 1.0;
    int step = 1;
    int action_index = -1;
    int expression_index = -1;
    int effect_index = -1;
    int expression_counter = 0;
    int effect_counter = 0;
    AnsiString saved_mode_style;
  };
  TRuntimeState Runtime;
};

}  // namespace hlxk
