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
//   group_media.cpp           opening the picture, frame-sequence and video
//                             sources, frame ranges, painting picture and video
//   group_video_modes.cpp     video play modes, named masks, mask shapes
//   group_acts.cpp            the acts of the runtime (turns, zooms, explosions ...)
//   group_acts_drawing.cpp    the drawing effects (shape by shape, part by part)
//   group_acts_services.cpp   small runtime services (tags, point texts ...)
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
#include <optional>
#include <utility>
#include <string_view>
#include <vector>

#include "foundation/key_table.h"
#include "platform/gbk.h"
#include "platform/points.h"
#include "platform/string_list.h"
#include "shapes/block_write_context.h"

class QIODevice;
class QImage;

namespace hlxk {

class TRunContext;

namespace platform {
class TBitmap;
class TCanvas;  // used by the group painter's marks
}
using platform::TBitmap;
using platform::TCanvas;

class TU;
class TKG;
class TPngImage;

// The levels of a page's lines, outermost first: the levels of the page's
// one look-up of a line's key (TNestedKeyIndex).
inline constexpr int kPageLines = 0;
inline constexpr int kLayerLines = 1;
inline constexpr int kGroupLines = 2;
inline constexpr int kShapeLines = 3;
class CommandProgress;  // progress of a video extraction (foundation/command_runner.h)

// Player of a frame-sequence file (.gsc); the group owns one while it shows
// a frame sequence.  The real player belongs to the frame-sequence code.
class Tgsc;

// The break-apart text of selected groups: one G ... GEnd per shape; shadow
// groups are not broken apart, and shadow says one was met.
struct TBreakApartText {
  AnsiString text;
  bool shadow = false;
};

class TG {
 public:
  TG();
  ~TG();
  TG(const TG&) = delete;
  TG& operator=(const TG&) = delete;
  // Groups are made and dropped by the thousand with every document: their
  // blocks come from a pool (shapes/pooled_blocks.h).
  static void* operator new(size_t size);
  static void operator delete(void* block, size_t size);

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
  // The block reader's form, the same shape as kind 0 with everything else
  // zero, made without the look-ups of a kind's presets (kind 0 has none).
  double AddUnit();
  // Clears the group and builds one skeleton figure from a motion text.
  double AddFigureFromTrack(std::string_view motion, bool fit, double f1, double f2, double f3,
                            double f4);
  // Poses the figure at CurrentUnit from a motion text.
  double SetFigureFromTrack(std::string_view motion, bool fit, double f1, double f2, double f3,
                            double f4);

  // --- Block text (G ... GEnd) -------------------------------------------------
  // The whole block; empty for a deleted group or one without a live shape.
  // context: what differs in this write (tutorial editor, layer copy, page
  // as material).
  AnsiString WriteText(bool with_sc_file, std::string_view joint_list,
                       const TBlockWriteContext& context = {});
  void AppendText(AnsiString& out, bool with_sc_file, std::string_view joint_list,
                  const TBlockWriteContext& context = {});
  // Lines 2 to 38 of the block (shape blocks and group keys, without G and
  // GEnd); grey writes every shape's colours as RGB(128, 128, 128).
  AnsiString WriteKeys(bool grey, bool with_sc_file, std::string_view joint_list,
                       const TBlockWriteContext& context = {});
  void AppendKeys(AnsiString& out, bool grey, bool with_sc_file, std::string_view joint_list,
                  const TBlockWriteContext& context = {});
  // The source's live shapes moved over to the end of this group (the
  // source keeps none), unselected, and the source's group keys taken as its
  // block text written and read back would give them: a posed figure put on
  // a page without its text.
  void TakeShapesOf(TG& source);
  // Applies one block line to the group (group keys) or its last shape.
  void ReadKey(std::string_view key, std::string_view value, int dx, int dy, bool select);
  // ReadKey with no offset and no selection, only when the group has a shape:
  // the entry of the layer and page readers.
  void ReadKeyIfAny(std::string_view key, std::string_view value);
  // ReadKeyIfAny for a key the page's one look-up has found (group keys at
  // level kGroupLines, shape keys at kShapeLines).
  void ReadFoundKey(TNestedKeyIndex::Hit hit, std::string_view key, std::string_view value);
  // The names of the block's own keys in table order.
  static std::vector<std::string_view> KeyNames();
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
  void ParseTrackPoints(std::string_view text);  // into TrackPoints
  // The pivot mark of the edit frame, the same for every group, round 0, 0.
  static const TmyPo& PivotOutline();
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
  // size (150 x 150 when the box is empty); false when nothing was loaded.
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
  bool SetPositionBlock(const TRectD& rect);
  // (width, height) of the frame rectangle, else of the box.
  TPoint FrameSize();
  static void SetHidePositionBlocks(bool on);
  void TogglePositionBlockLock();
  bool HasPositionBlock() const;

  // --- Locate points -----------------------------------------------------------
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
  // video frame through its mask or outline, backwards or by play mode, with
  // the lasso, veil or spotlight of shape_mode; the picture (slideshow, flat
  // colour at the box size) in its display mode.  Video and picture painters
  // are in group_media.cpp.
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
  bool LeaveVertexMode();
  int FirstShapeSelectState() const;
  TRectD SelectedUnitsBounds();
  TRect GetBaseRect();

  // --- Selection queries -----------------------------------------------------------
  int FirstSelectedUnit() const;
  int FirstSelectedUnitState() const;
  bool HasSelection() const;
  int SelectionFlag() const;
  int EditableUnitCount() const;
  // The single edited shape: a wholly selected group's only live shape, else
  // the only live selected shape; -1 when there is none.
  int SingleEditedUnit() const;
  int FindUnitByUName(std::string_view name) const;
  int InterpolateBaseY(int unit, int a, int b, int c) const;

  // --- Deletion -----------------------------------------------------------------
  bool DeleteSelection(QIODevice* picture_store);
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
  // The shadow form of the selection.
  AnsiString WriteShadowText();
  // Split forms: with part the split-off piece (named GName + "_P"), without
  // it the remainder (the group is marked deleted).  Empty unless G_select is
  // above 0 (figure) or 3 (point-edited shape).
  AnsiString SplitFigureText(bool part);
  AnsiString SplitEditedUnitText(bool part);
  // Every shape whose UStyle differs takes v and select state 2 (G_select 2
  // then); true when any changed.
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
  // (factor, ox, oy); nothing (factor 0) when the box is below 2 pixels.
  struct TFitResult {
    double factor = 0;
    double dx = 0;
    double dy = 0;
  };
  TFitResult FitBoxScaled(double k, double width, double height);

  // --- Elliptic regions (centre ex, ey and radii rx, ry; a zero radius
  // makes every test false) ------------------------------------------------------
  // Unselected shapes with a point inside get the region mark.
  bool MarkUnitsInEllipse(int ex, int ey, int rx, int ry);
  // Every shape takes its start copy, then the region marks.
  bool BeginRegionDrag(int ex, int ey, int rx, int ry);
  // Selected shapes move whole, region-marked ones only the points that
  // started inside the ellipse.
  bool RegionDragStep(int ex, int ey, int rx, int ry, double dx, double dy);
  bool RegionDragPoints(int ex, int ey, int rx, int ry, double dx, double dy);
  void RegionRotate(int ex, int ey, int rx, int ry, double angle);
  void RegionScale(int ex, int ey, int rx, int ry, double k);
  bool SelectUnitsInEllipse(int ex, int ey, int rx, int ry);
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
  // The group as its own block would read back (shapes settled in place,
  // a figure's through its text), keeping the box, its SC_File, suitStyle
  // and design lines; the settled outlines become the base of later size
  // edits.
  void ReloadKeepingBox();
  bool HasFigureUnit() const;
  // Every live skeleton figure of the group turned to face the other way
  // (facing 0 <-> 180; a figure turned to a side keeps it): the figures
  // turned, -1 when the group has none.
  int TurnFigureAround();
  // Every shape settled as read (TU::SettleAsRead); the shapes the group's
  // text leaves out are dropped.
  void SettleUnitsAsRead();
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
  // One brightness step of the fill or the pen; the last stepped shape's
  // fill colour, empty when no shape took the step.
  AnsiString StepColourLight(std::string_view mode, bool only_selected);
  bool StepSelectedPenWidth(double step);
  bool ChangePenWidth(double step);
  void SetAllColours(int colour);
  void AutoLighter();
  void AutoDarker();
  void AdjustBrightness(int step);
  void ReplacePureWhite();
  bool ReplaceColour(std::string_view text);
  bool SetMainUnitFlag(bool on);
  bool SetMainUnitDownFlag(bool on);
  bool ToggleSkin();
  // The selected shapes are marked deleted; their indexes, one a line.
  AnsiString CutSelected();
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
  // A figure material in place of a figure group: place, paint order and
  // the first figure's pose are kept.
  void ReplaceFigureKeepingPose(std::string_view text);
  // The last live shape's head bone (joint 20) takes the text as its parts.
  void ReplaceFigureHead(std::string_view text);
  bool ReplaceNamedContent(std::string_view kind, std::string_view text,
                           std::string_view new_name, std::string_view name);
  bool ReplaceSelectedContent(std::string_view kind, std::string_view text);
  // The group's command interpreter: "name=value" lines; true when a line
  // changed the group or, when no line was taken here, a shape's handler
  // reported a change.  answer (when given) takes what the group answers
  // (face_cut, the colour light steps, G_combiner_info) and then what the
  // shapes answer (TU::DoEditCommand); it is left alone when none answers.
  bool ExecEditCommand(QIODevice* picture_store, std::string_view command,
                       AnsiString* answer = nullptr);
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
  // --- Press, drag and release of a mouse edit (group_interactive_press.cpp,
  // group_interactive_drag.cpp) -------------------------------------------------
  // The press of a transform: box measured, press and edit frame taken from
  // it; state 1 records the shapes' start offsets, state 2 passes the press
  // to the shapes, state 3 takes their start copies and the edit-frame
  // handle.  With StretchMode on a selected group starts a drag
  // rotation instead.  Nothing for a deleted or hidden group.
  void PressForTransform(int x, int y, bool shift, bool ctrl, bool alt);
  // The press of a point edit: in states 2 and 3 every shape picks the
  // vertex under the press; the edit-frame handle is taken in every state.
  void PressForShapes(int x, int y);
  // One drag step: a drag rotation or move with StretchMode, the edit
  // frame in state 3 with a handle, else the point-edited shapes' own drag.
  bool DragStep(int x, int y, int dx, int dy);
  // Every point-edited shape moves its picked vertex by (dx, dy).
  bool DragEditedVertices(int x, int y, int dx, int dy);
  // The release: every shape dragged since the press normalises and
  // records its new start state; true when any was dragged.
  bool ReleaseUnits(int x, int y);
  // The shapes dragged since the press normalise, take their size as base
  // size and (x, y) as press point; true when any was dragged.
  bool CommitPendingUnits(int x, int y);
  // State 2: the moved points become every shape's start copy and base.
  void CommitVertexDrag();
  // Point-edit click (remove the picked vertex, else insert a point) on the
  // point-edited shapes; in state 3 every shape is marked for it first.
  // point_changed (when given) is set when a vertex was added or removed.
  bool ClickPoints(int x, int y, bool* point_changed = nullptr);
  // Drag rotation of the stretch tool: the press point and the floored
  // centre of the bounds are recorded and handed to every shape; a drag
  // outside the bounds turns and stretches the shapes about that centre.
  bool BeginRotateDrag(int x, int y);
  bool RotateDragTo(int x, int y);
  TPoint RotatePress;
  TPoint RotateCentre;
  // Shapes dragged since the last press (same index as Units).
  std::vector<bool> UnitDragged;
  // ==== end of interactive editing ==============================================

  // --- Lifetimes (group_lifetimes.cpp) -----------------------------------------
  // The element's id and run marker text become the given ones; the word
  // sets the lifetime: "长期" long_live with code 0, "下一个" ... "下一字幕"
  // their negative codes, any other word clears long_live and its integer
  // value (0 when not a number) becomes the code.  Words compare exactly.
  void SetLifetime(std::string_view id_text, std::string_view word, std::string_view marker);
  // The lifetime code of a word ("长期" 0, "下一个" -1 ...); false for a word
  // outside the table.
  static bool LifetimeCodeOfWord(std::string_view word, int& code);
  // --- end of lifetimes -----------------------------------------------------------

  // --- Figure steps of group transforms (group_move_scale.cpp,
  // group_rotate_mirror.cpp) ----------------------------------------------------
  // Every shape's figure moves the parts of the bone ending at the joint
  // (all bones for a negative joint); true.
  bool MoveFigureParts(int joint, double dx, double dy);
  // The first selected shape's figure scales every bone's parts by k about
  // their own centres; 0.
  int ScaleFigureParts(double k);
  // Every live skeleton figure fits its parts to its bones, scales them by
  // the size change and anchors them on their joints; nothing when an old
  // size is 0.
  void ScaleFigurePose(double old_width, double old_height, double new_width,
                       double new_height);
  // Every skeleton figure flips its bones' parts top-bottom; true when a
  // figure took it.
  bool FlipFigurePartsVertical(double height, double top);
  // --- end of figure steps -----------------------------------------------------------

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

  // ==== Face, figure and query operations (group_face_queries*.cpp) ===========
  // --- Face turning (group_face_queries_face.cpp) -------------------------------
  // One step of a drawn face about a vertical cylinder: the steps run 0, 5,
  // 10, 15, 0 to the right (0, -5, -10, -15, 0 to the left).  Needs all of
  // Face, Nose, Mouth_U, Mouth_D, Eye_L, Eye_R, Brow_L and Brow_R.
  void TurnFace(bool to_right);
  // --- Figures (group_face_queries_figure.cpp) ------------------------------------
  // The point of a body part (a place name) on the first live skeleton
  // figure; the bounds centre with figure and bone -1 for the edge names.
  struct TBodyPartPoint {
    double x = 0;
    double y = 0;
    int figure = -1;
    int bone = -1;
  };
  TBodyPartPoint BodyPartPoint(std::string_view place);
  // Direction in degrees of the bone at that body place of the first live
  // figure; 0 without a figure, for an empty place or an edge name.
  double BodyPartAngle(std::string_view place) const;
  // Face step of the first live figure's head bone; always false.
  bool AnimateFigureFace(int eye_step, int mouth_step);
  // Offered to each shape in order until one takes it.
  bool ApplyFaceExpression(std::string_view expression);
  // "Tears:", "oriH:", ... items with their non-zero values.
  AnsiString FaceExpressionText() const;
  int FigureSpineLength() const;
  AnsiString FirstPoseLine();
  // "old_track=" pose line, "KG=" escaped bone blocks; empty without a figure.
  AnsiString SkeletonExportText(std::string_view joint_list);
  AnsiString FigureExportText(std::string_view joint_list) { return SkeletonExportText(joint_list); }
  // On the first selected shape; -1 when none is selected.
  int FigurePartToFront();
  bool CurrentPartHit(int x, int y);
  void PaintBonePart(TBitmap& bitmap, QIODevice* picture_store, int joint);
  // --- Texts and queries (group_face_queries_texts.cpp) --------------------------
  // With selected_part the selected shapes, else (group marked deleted) the
  // others, as one G block; empty when there are none.
  AnsiString SplitSelectionText(bool selected_part);
  AnsiString QueryName(std::string_view query) const;
  // gname, get_bmp_big_name (answers the big picture's name, empty without
  // a picture), set_bmp_big_name_to (answers empty); no answer for gname.
  std::optional<AnsiString> PictureCommand(std::string_view key, std::string_view value);
  AnsiString DebugText() const;
  // --- Arcs, points, texts and light pulses (group_face_queries_points.cpp) ------
  void EnterArcMode();
  void LeaveArcMode();
  void DropArcMode();
  void OptimizePoints();
  void ThinPoints();
  // Live shapes plus the parts of each skeleton figure; 0 when deleted.
  int ElementCount() const;
  // Selected texts fit their font size to the box; true when any changed.
  bool FitTextUnits(TBitmap* bitmap);
  // Light animation over pages (frame = page index, period in pages; nothing
  // for a period of 0): the stripes' strength, the glow kind and the shadow
  // depth of every shape follow their triangle waves.
  void PulseLightPer(int frame, int period);
  void PulseLight(int frame, int period);
  void PulseShadow(int frame, int period);
  // --- Face and skeleton commands (document/group_face_commands.cpp) ----------------
  // The named face and skeleton commands: shape commands, the drawn-face
  // size steps and the figure commands of the first selected shape.  The
  // argument is a lead code, "," and the rest; unless the lead is 1, 2 or 3
  // the group must be selected.  The answer of a command that has one (it
  // may be empty); no answer otherwise.
  std::optional<AnsiString> ExecFaceCommand(std::string_view name, std::string_view argument);
  // --- Drawn-face sizes (document/group_drawn_face_sizes.cpp) --------------------------
  // One step of a size value by its command name; false for other names.
  bool StepFaceSize(std::string_view command);
  void RestoreFromDesign(int unit);
  void RestoreFromDesignWithPos(int unit);
  void OpenLips(int v, bool reset);
  void OpenEye(int unit, int v, bool reset);
  void OpenEyes(int v, bool reset);
  void TiltLeftBrow(int v, bool reset);
  void TiltRightBrow(int v, bool reset);
  void TiltBrows(int v, bool reset);
  void MoveNose(int v, bool reset);
  void WidenShape(int unit, int v, bool reset);
  void WidenNose(int v, bool reset);
  void WidenLips(int v, bool reset);
  void WidenJaw(int v, bool reset);
  void LengthenJaw(int v, bool reset);
  // Unnamed shapes' base points inside the region move down by v.
  void MoveLinesIn(const TRect& region, int v, bool reset);
  TRect RegionAboveMouth() const;
  TRect RegionBelowMouth() const;
  TRect RegionBelowEyes() const;
  TRect RegionAboveEyes() const;
  void BuildTeeth(int size);
  // The mouth bent to a smile / in pain by the angle (degrees).
  void SmileMouth(int angle);
  void PainMouth(int angle);
  void SetEyelashes(int n);
  void SetEyeCentreLight(int n);
  void SetEyeTears(int n);
  void SetEyeballShift(int n);
  void SetEyeballShiftApart(int n);
  // --- Cartoon head and face (document/group_cartoon_face.cpp) --------------------------
  // For the group named so (ASCII case ignored) holding a figure with a
  // head bone: a big head on a smaller body / a cartoon face; false and no
  // change otherwise.
  bool MakeCartoonHead(std::string_view name);
  bool MakeCartoonFace(std::string_view name);
  // The face steps, one per face part, on the head bone with the reshaped
  // face's box; each does nothing for a part the head does not have.
  bool CartoonEars(TU& figure, TKG& head, const TRectD& face);
  bool CartoonBrows(TU& figure, TKG& head, const TRectD& face);
  bool CartoonEyes(TU& figure, TKG& head, const TRectD& face);
  bool CartoonNose(TU& figure, TKG& head, const TRectD& face);
  bool CartoonMouth(TU& figure, TKG& head, const TRectD& face);
  bool CartoonHair(TU& figure, TKG& head, const TRectD& face);
  // ==== end of face, figure and query operations ===============================

  // ==== Sources, video play modes, drawing effects, acts and weather
  // (group_media.cpp, group_video_modes.cpp, group_acts_drawing.cpp,
  // group_acts_services.cpp, group_acts.cpp, group_weather.cpp) =====
  // --- Opening a source ----------------------------------------------------------
  // A picture file or flat-colour name: graph_file, the picture and
  // graph_rect at the box origin in the picture's size; nothing for a
  // missing file.
  void OpenPicture(const AnsiString& name);
  // A .gsc file: gsc_file, the player and graph_rect = the frame size.
  void OpenFrameSequence(const AnsiString& file);
  // A video: play range, frames extracted into the video cache over the
  // whole play range, and (take_sound "要", not boxed) its sound as an 8 kHz
  // WAV in the speak folder; the sound file made, or empty.
  AnsiString OpenVideo(const AnsiString& file, const AnsiString& take_sound,
                       const AnsiString& loop, const AnsiString& play_mode,
                       const AnsiString& start_second, const AnsiString& play_time,
                       CommandProgress* bar = nullptr);
  // MP4_play_bg = the second (at least 0), VideoFrame from it; frames are
  // extracted when that frame is missing.
  void SetVideoStart(const AnsiString& start_second, CommandProgress* bar = nullptr);
  // Extracts the frames of the play range (the whole video without one)
  // into FramesFolder (created when missing).
  void ExtractVideoFrames(CommandProgress* bar = nullptr);
  // "name=x,y;x,y;...": shape_mode and the display-mode outline.
  void SetShapeMode(std::string_view text);
  // Frame floor(VideoFrame / divisor) stretched into MP4_rect.
  void PaintVideoFrameScaled(TBitmap& bitmap, double divisor);

  // --- Video play modes and mask shapes -------------------------------------------
  // The frame drawer chosen by MP4_play_mode; true.
  bool PaintVideoByMode(TBitmap& bitmap);
  // The frame through a named mask; false (nothing drawn) for an empty name,
  // "无", "半透明" or a name that is no mask.
  bool PaintVideoFrameShaped(TBitmap& bitmap, std::string_view mask);
  // 圆形, 三角形, 六边形, 八边形 into the rectangle: colour "0" white on a
  // black fill, any other colour black; false for any other shape.
  static bool DrawMaskShape(TBitmap& bitmap, const TRect& rect, std::string_view shape,
                            std::string_view colour);
  static bool IsMaskShapeName(std::string_view name);

  // --- Drawing effects (the runtime's 绘画特效 and 动态绘画 modes) --------------
  // One frame of the effect of a group without skeleton figure, or its end
  // for 绘画特效结束 / 动态绘画结束.  True.  The run's drawing hand follows
  // the pen and the run's drawing-time report gets the group's seconds.
  bool StartDrawingEffect(TRunContext& run, std::string_view word);
  // The same for a group whose first live shape is a skeleton figure; false
  // for any other group.
  bool StepFigureDrawing(TRunContext& run, std::string_view word);
  // Fills draw_order with every part of the figure (at that shape index) in
  // drawing order and hides the parts; false when it is no figure.
  bool BuildDrawOrder(int figure_index);

  // --- Runtime geometry services ---------------------------------------------------
  // A family member (tagged, same base ignoring ASCII case, live) is scaled
  // to width x height about the centre of its bounds; false otherwise or
  // for degenerate bounds.
  bool ResizeNamed(std::string_view name, double width, double height);
  // The content gives way to the material, scaled by 1.5 times the larger
  // of old / new width and height and centred where the old bounds were;
  // nothing when the old bounds are degenerate.  G_select stays.
  void ReplaceKeepingPlace(std::string_view text);
  void SetShapeTags(int value);
  // Vertices outside 0..width, 0..height are pulled onto the nearest edge;
  // the number of shapes that moved one.  0 for a deleted or hidden group.
  int ClampToPage(int width, int height);
  // "count=x,y;x,y;..." of every drawn shape added to the list; out emptied.
  void AddPointTexts(TStringList& list, AnsiString& out) const;
  // A shape (deleted ones too) is a patterned frame (3100) or text box (4004).
  bool HasFrameOrTextBox() const;

  // --- Acts and weather ---------------------------------------------------------------
  // One frame of act_name (turns, zooms, shakes, presses, explosion, colour
  // fades, falling leaves, drifting clouds, shattering ...).
  void StepAct(int page_width, int page_height, QIODevice* picture_store);
  // Rain (下雨) or snow (下雪) over the bounds, act_value apart; false.
  bool PaintWeather(TBitmap& bitmap);

  // --- Per-frame motion (the runtime's, document/group_motion_services.h;
  // the words and the track in group_motion_words.cpp) ----------------------------
  // What one step tells the frame step: the mode step ran, the group reached
  // a horizontal or a vertical turning point of its track.
  struct TMotionStepResult {
    bool stepped = false;
    bool turn_h = false;
    bool turn_v = false;
  };
  // One frame of the group's motion: frame scroll, the shapes' own effects,
  // the act and the motion mode.  name gets GName, empty for a deleted group.
  // run: the run under way (its drawing hand, its end).
  TMotionStepResult StepMotion(TRunContext& run, int frame, int page_width, int page_height,
                               QIODevice* picture_store, bool pace, AnsiString& name);
  // The step of the current mode, direction, size and speed words.
  TPoint StepVector() const;
  // Pixels of the size word in mode_ori: 特大 80, 大 60, 中 30, 小 20,
  // 特小 10, any other word 30.
  int SizeStep() const;
  // AimStep for 沿坐标方向 and 沿目标方向 toward the target.
  void AimAt(int target_x, int target_y);
  // The track has more than 2 points and ends within 6 px of its start.
  bool IsClosedTrack() const;
  // Point i of n is a turning point of the track across x (or y).
  bool TrackTurnsHorizontally(int i, int n) const;
  bool TrackTurnsVertically(int i, int n) const;
  // The group heads left (来回移动).
  bool MovesLeft() const;
  // Before the bindings are followed in a frame: the group is no longer
  // painted by a bone (AttachedToBone off) and every bone of its figures
  // holds nothing.  The number of bones of its first figure, -1 without one.
  int ClearPropLinks();

  // Motion state (memory only).
  int trk_dy = 0;               // with trk_dx: displacement by the modes
  int acc_dx = 0;               // accumulated offset of an action-track or turning group
  int acc_dy = 0;
  double anchor_x = 0;          // anchor joint when the action track started
  double anchor_y = 0;
  double bind_dx = 0;           // offset kept when a binding ended
  double bind_dy = 0;
  double start_cx = 0;          // bounds centre and width when the mode started
  double start_cy = 0;
  int start_width = 0;
  double enter_span_x = 0;      // distance from the page edge of the 进入 modes
  double enter_span_y = 0;
  int frame_kind = 0;           // 1-4: the patterned frame scrolls (right, left, down, up)
  double scroll_origin_x = 0;   // box position and quarter size for the frame scroll
  double scroll_origin_y = 0;
  int scroll_step_x = 0;
  int scroll_step_y = 0;
  bool frozen = false;          // neither stepped nor painted
  std::unique_ptr<QImage> RevealSaved;  // the picture before a reveal began

  // Drawing-effect state.
  int action_loop_from = 0;      // first shape of the effect
  bool time_reported = false;    // the drawing time was added to the report
  TStringList draw_order;        // "order=bone,part" of a person's parts
  // Act state.
  int spin_angle = 0;            // accumulated angle of 旋转 and 随机旋转
  double act_factor = 1.0;       // accumulated zoom or shake of an action-track group
  AnsiString snapshot_text;      // the group's own text at the first turning frame
  AnsiString next_mode;          // the mode the group has after the motion step
  // --- Action tracks and expressions of a person (group_action_tracks.cpp; the
  // track taken and the frames posed by the runtime, group_motion_services.h) ----
  // The material's blocks become the group's action frames (bodies), the
  // first is loaded as its content (name and selection kept) and the frame
  // index list is built; the number of frames.  The paper size is the
  // caller's and is not kept.
  int LoadActionFrames(std::string_view material, int paper_height, int paper_width);
  // The figure gets an action track (mode 替换 replaces the running one,
  // any other appends; an empty text or "----无----" stops it on its pose);
  // the flip word ("1" mirrored) is kept with every frame.  The number of
  // frames added.
  int QueueActionTrack(std::string_view text, std::string_view mode, std::string_view flip);
  int ApplyActionTrack(std::string_view text, std::string_view mode) {
    return QueueActionTrack(text, mode, "0");
  }
  // The figure gets expression (face) lines; the number added.
  int ApplyExpressionTrack(std::string_view text, std::string_view mode);
  // Action frames, or face lines when no action track is set.
  int ActionFrameCount() const;
  // One frame of the action (or of the expression alone); true when a
  // frame was posed from the track.
  bool StepActionFrame(int frame);
  bool StepExpressionFrame(int frame);
  // Where the figure's anchor joint stands when its track starts, taken
  // once per track before the first frame moves it (the mode's step comes
  // before the action frame); the accumulated offset starts again at 0.
  void TakeActionAnchor();
  void SetExpressionPreset(std::string_view name);
  // The call's text grows the key that names the person's cached frames.
  void GrowFrameCacheKey(std::string_view call_text);
  // The group's text becomes the stored body of the figure's facing (added
  // when that facing has none), so that frames posed later keep what was
  // put on or taken off its bones; nothing without stored bodies.
  void RefreshFigureCache();

  // Person state (memory only).
  int paint_offset_x = 0;        // the shapes are painted this far off
  int paint_offset_y = 0;
  TStringList action_flips;      // flip word of each action frame
  AnsiString action_head_line;   // the pose line after a track_bg line (not played)
  double track_scale = 0;        // a track_bg value
  double frame_scale = 0;        // scale every frame is posed with
  double part_scale = 1.0;       // factors of the runtime call
  double figure_scale = 1.0;
  int frame_offset_x = 0;
  int frame_offset_y = 0;
  int action_repeats = 0;        // n plays, 0 for ever, -1 no action frames
  int action_restart = 0;        // 1: the action starts again after the preset
  int action_frames_played = 0;
  bool action_once = false;      // stop on the last frame
  bool action_done = false;
  bool action_anchor_taken = false;
  int expr_repeats = 0;
  int expr_frames_played = 0;
  bool expr_stopped = false;
  bool expr_preset_on = false;
  TStringList expr_preset;       // frame lines of the preset
  int expr_preset_index = 0;
  AnsiString expr_preset_name;
  bool speaking_expression = false;
  AnsiString pose_text;          // the figure's own text, the base of expression frames
  AnsiString frame_cache_key;
  AnsiString person_colour;      // decimal colour re-applied after each frame
  AnsiString person_colour_part; // 头发 the hair, else the clothes
  int current_body = -1;
  bool bounds_remembered = false;
  TPointD remembered_centre;

  // ==== end of sources, play modes, drawing effects, acts and weather ========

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
  // Runtime state of the lifetime command (never stored): until which next
  // element of the program the group stays, and the run marker text.
  int LifetimeCode = 0;
  AnsiString RunMarker;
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
  // A button (shape kind 4005) held down on the paper; not stored.
  bool button_pressed = false;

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
  // Runtime only (never stored): the video brings its own sound; a silent
  // video waits for its turn while another silent one plays.
  bool VideoHasSound = false;
  bool VideoWaiting = false;
  bool VideoInSmallWindow = false;  // shown in the small window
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

  // --- Scene state (layer_scene*.cpp) -----------------------------------------
  // What the layer's scene operations store for the animation runtime; the
  // group never reads it and it is never written to the block text.
  struct TBinding {
    AnsiString target;     // name of the element bound to
    AnsiString place;      // place name on that element
    double dx = 0;         // offset from the place
    double dy = 0;
    AnsiString mode_text;  // motion mode taken when the binding happens
    double value = 0;
    AnsiString mode;       // binding mode ("立即绑定", "接触绑定" ...)
    bool bound = false;    // bound now (empty mode or "立即绑定")
    int stamp = 0;         // the runtime's frame counter when bound
    bool figure_kept = false;  // figure offset from AttachPoint kept
    bool turns = false;        // turns with the target's bone at the place
    double turned = 0;         // degrees turned so far
    double figure_dx = 0;
    double figure_dy = 0;
  };
  TBinding Binding;
  double BindReferenceAngle = 0;  // as a target: its place's angle when bound to
  TPointD AttachPoint;          // stored attach point of a figure group
  double DriftX = 0;            // the runtime's two drift values
  double DriftY = 0;
  AnsiString RoleText;          // "作为主角" and the like
  AnsiString ActionNote;        // action note text
  AnsiString FrameFolder;       // frame folder text of a frames group
  bool SpeechEndMarked = false;    // first "下一说话" seen
  bool SubtitleEndMarked = false;  // first "下一字幕" seen
  TPoint AimStep;               // per-step aim offset of the direction modes
  int TrackStepDivisor = 1;     // frames per track step of the track modes
  int VideoStatementMark = -1;  // video statements so far, for a video that does not loop
  AnsiString VideoYesNo;        // the yes/no switch of a video group
  AnsiString SourceArgs;        // argument text of the block statement that placed it
  bool MirroredH = false;       // mirrored as a whole by rotate_hor (left-right)
  bool MirroredV = false;       // and by rotate_ver (top-bottom), each time toggled
  // --- end of scene state -------------------------------------------------------
};

}  // namespace hlxk
