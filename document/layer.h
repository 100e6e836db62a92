// The layer TL: one level of a page's stack, an ordered list of element
// groups TG.  Index 0 is painted first (lowest), the last group is on top.
// Besides the list a layer keeps a current group, a few stored switches, the
// paint-order list that lets the bones of skeleton figures of different
// groups interleave, two override lists that put single groups in front of
// or behind the others, an undo history and the state of its own motion.
//
// Most structural changes that are more than an append (reordering, undo,
// splitting, sorting) write the groups as G ... GEnd text, free them and
// insert the text again through InsertMaterial.  Deleting only marks a
// group; every writer skips deleted groups, so they vanish at the next
// rebuild through text.
//
// The methods are spread over several files by topic:
//   layer.cpp                   creation, list building, look-ups, deletion,
//                               bounds, orders
//   layer_block_text.cpp        the L ... LEnd writer and key reader, the
//                               paint-order text, the other group texts
//   layer_material_insert.cpp   material insertion and the rebuilds built on
//                               it (before the selection, shadows)
//   layer_group_services.cpp    group steps the layer and the page rely on
//                               (see group_services below)
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "document/group.h"
#include "foundation/block_lines.h"
#include "foundation/text_helpers.h"
#include "platform/gbk.h"
#include "platform/points.h"
#include "platform/string_list.h"
#include "shapes/figure/figure_services.h"

class QIODevice;

namespace hlxk {

class TRunContext;

// One entry of the paint-order list: the group's Order and the part it
// paints (0 the whole group, else a bone number of its figure).
struct TPaintOrderEntry {
  int order = 0;
  int part = 0;
  bool operator==(const TPaintOrderEntry&) const = default;
};

// What a layer holds, for the commands offered only while they can act.
struct TLayerContents {
  bool elements = false;        // a live group
  bool several = false;         // more than one live group
  bool locked = false;          // a locked shape
  bool hidden = false;          // a hidden group
  bool positionBlocks = false;  // a position block
  bool curves = false;          // a line shape that RemoveCurves deletes
};

// The bounds a layer or page answers when nothing counted.
inline constexpr TRectD kEmptyUnionBounds{100000, 100000, -100000, -100000};

// The name rules of the scene operations (layer_scene_lookups.cpp).
namespace scene_names {
// Text before the first "$" (the whole name without one) / after it.
std::string_view BaseOf(std::string_view name);
std::string_view TagOf(std::string_view name);
// Text before the first "-" (the whole name without one).
std::string_view CategoryOf(std::string_view name);
bool MatchesWhole(const TG& g, std::string_view name);
bool MatchesFamily(const TG& g, std::string_view name);
bool MatchesBase(const TG& g, std::string_view name);
}  // namespace scene_names

class TL {
 public:
  TL();
  ~TL();
  TL(const TL&) = delete;
  TL& operator=(const TL&) = delete;

  // --- Groups ----------------------------------------------------------------
  // Group i (0 <= i < GroupCount); nullptr outside the list.
  TG* Group(int i) const;
  // The current group; nullptr without one.
  TG* Current() const { return Group(CurrentGroup); }
  bool ValidGroup(int i) const { return i >= 0 && i < GroupCount; }

  // --- List building -----------------------------------------------------------
  // Appends an empty group whose box origin is (x, y); sets GroupAdded.
  int AddGroup(int x, int y);
  // Appends an empty group (state 1 with select), makes it current; sets
  // GroupAdded.
  void AppendGroup(bool select);
  // A new group holding one new shape (TG::AddUnit with the same values);
  // every shape's selection is dropped, then with select the new group takes
  // state 2 and its shape state 1.  The new group's index.
  int AddShape(int x, int y, int width, int height, int kind, int colour,
               std::string_view parameters, std::string_view points, double factor1,
               double factor2, bool fit, bool select);
  // A default shape (kind 0) in the current group; a group at (0, 0) first
  // when there is none.
  void AddShapeToCurrent();
  // A default shape in the current group (made by AppendGroup(select) when
  // there is none); a non-empty name becomes its GName, a file its SC_File.
  void AddShapeMerged(std::string_view group_name, std::string_view material_file, bool select);
  // Frees every group: GroupCount 0, CurrentGroup -1.
  void FreeGroups();
  void ClearForRebuild() { FreeGroups(); }
  // Every shape of every live group becomes a group of its own (a deleted
  // shape an empty group), through text.
  void SplitIntoShapeGroups();

  // --- Look-ups ------------------------------------------------------------------
  bool IsEmpty() const { return GroupCount < 1; }  // deleted groups count
  int FirstLiveGroup() const;
  int FindGroupById(std::string_view id) const;
  // Adds the upper-cased GName of every named group to the list.
  void CollectGroupNames(TStringList& list) const;
  // Index of the first live group with that Order; -1 when none.
  int FindGroupByOrder(int order) const;
  // The largest Order of the groups; 0 when none is positive.
  int MaxOrder() const;
  // Every positive Order and every paint-order entry's order grow by n.
  void ShiftOrders(int n);

  // --- Selection -------------------------------------------------------------------
  // Every shape of every group loses its select state.
  void ClearShapeSelections();
  // Every group deselected; true when anything was selected.
  bool Deselect();

  // --- Deletion (marks only) ---------------------------------------------------------
  bool DeleteGroupAt(int index);
  // Every group deletes its selection (vertices, shapes or the whole
  // group); true when any group deleted something.
  bool DeleteSelection(QIODevice* picture_store);
  bool DeleteSelectedShapes(QIODevice* picture_store);
  bool DeleteNamedGroups(std::string_view name);
  int DeleteGroupsOutside(int left, int top, int right, int bottom);

  // --- Bounds --------------------------------------------------------------------------
  // Union of the groups' bounds with right > left and bottom > top;
  // kEmptyUnionBounds when none.
  TRectD GetBounds() const;
  TRectD GetFullBounds() const;
  // Union over the selected live groups (hidden ones measured as shown);
  // all zeros when nothing is selected.
  TRectD GetSelectionBounds() const;

  // --- Moves and scales of every group ----------------------------------------------
  bool Scale(double fx, double fy);
  bool ScaleUniform(double f) { return Scale(f, f); }
  bool MoveBy(double dx, double dy);
  // Every live group measures its box again.
  void NormaliseBoxes();

  // --- Block text (L ... LEnd) ---------------------------------------------------------
  // context: what differs in this write (see TBlockWriteContext).
  AnsiString WriteText(std::string_view extra, const TBlockWriteContext& context = {});
  void AppendText(AnsiString& out, std::string_view extra, const TBlockWriteContext& context = {});
  AnsiString GetText(const TBlockWriteContext& context = {}) { return WriteText({}, context); }
  // One line of the layer's block (layer keys here, the rest to the last
  // group when it has a shape).
  void ReadKey(std::string_view key, std::string_view value);
  // ReadKey for a key the page's one look-up has found (layer keys at level
  // kLayerLines).
  void ReadFoundKey(TNestedKeyIndex::Hit hit, std::string_view key, std::string_view value);
  // The names of the block's own keys in table order.
  static std::vector<std::string_view> KeyNames();
  // The key is one of the layer's own.
  static bool IsLayerKey(std::string_view key);
  // One line to the last group's reader with the offset and the select
  // switch; nothing without a group.
  void ReadGroupKey(std::string_view key, std::string_view value, int dx, int dy, bool select);
  AnsiString WritePaintOrder() const;
  void ReadPaintOrder(std::string_view text);
  // The comma-ended part numbers paired with the group's Order.
  AnsiString GroupPartList(int index) const;

  // Other texts of the layer's groups and shapes (no L and LEnd lines).
  AnsiString WriteGroupsText();
  AnsiString WriteSelectedShapesText();
  AnsiString WriteShapesNumbered();
  AnsiString WriteSelectionText();
  AnsiString WriteUnselectedText();
  AnsiString WriteShadowText();
  AnsiString WriteShapesOfKind(int kind);

  // --- Material insertion ----------------------------------------------------------------
  // Reads material text (a material block, a copied selection, an L block or
  // G blocks) into new groups; answers CurrentGroup afterwards, -1 for a
  // text of at most one line.
  int InsertMaterial(std::string_view group_name, std::string_view material_file,
                     std::string_view text, int dx, int dy, bool select, bool merge,
                     bool end_of_group);
  int AddMaterial(std::string_view group_name, std::string_view material_file,
                  std::string_view text, int dx, int dy, bool select, bool merge) {
    return InsertMaterial(group_name, material_file, text, dx, dy, select, merge, true);
  }
  // The layer rebuilt as copies of the material text laid out over the
  // paper in columns x rows (each at most 60), row by row from the bottom:
  // 0 a grid, 1 every other row shifted half a cell, 2 / 4 the rows leaning
  // left / right, 3 the rows smaller towards the back, 5 / 6 / 7 the same
  // filling the whole paper / its lower two thirds / its lower third, 8 / 9
  // the rows lighter / darker towards the top.  False (the layer as it was)
  // for another kind, a count below 1 or a material without an area.
  bool LayoutMaterials(int kind, int columns, std::string_view text, int paper_height, int paper_width,
                       int rows);
  // AddMaterial, then the last group centred on the paper (its frame
  // rectangle when it has one); its index, -1 when the layer is empty.
  int InsertMaterialCentred(std::string_view group_name, std::string_view material_file,
                            std::string_view text, int dx, int dy, bool select, bool merge,
                            int paper_height, int paper_width, int segment);
  // Puts the shadow text under everything and makes it the shadow of the
  // named group, slanted by the angle; false when no group has the name.
  bool AddShadowOf(std::string_view name, std::string_view shadow_text, int angle);

  // --- Undo history (layer_undo.cpp) -------------------------------------------
  // Snapshots are L ... LEnd texts followed by the caller's extra lines,
  // newest first, at most kUndoLimit.  Undo from the newest state first
  // keeps that state too (one above the limit), so that Redo can come back
  // to it and all kUndoLimit earlier states stay reachable.
  static constexpr int kUndoLimit = 51;
  void PushUndo(std::string_view extra);
  // current_extra: the caller's extra lines for the state being left (kept
  // with it when Undo leaves the newest state).
  bool Undo(std::string_view current_extra = {});
  bool Redo();
  bool CanUndo() const;
  bool CanRedo() const;
  bool RestoreUndo(int index);
  // The layer text of a snapshot; its page lines go to PageLinesAside.
  AnsiString SplitUndoSnapshot(std::string_view snapshot);
  // Snapshot 0 was taken by Undo of the state it left (no push since).
  bool UndoTipIsCurrent = false;
  // --- end of undo history -----------------------------------------------------

  // --- Painting, hit testing and selection (layer_paint.cpp) -------------------
  // Paints the groups in the layer's paint order; with show_hidden a hidden
  // layer is painted too, on a grey ground.
  void Paint(TBitmap& bitmap, QIODevice* picture_store, bool show_hidden);
  void PaintByOrder(TBitmap& bitmap, QIODevice* picture_store);
  void PaintSelectionMarks(TBitmap& bitmap, bool with_frame);
  // The group under the point (the selected one first, else the smallest box,
  // the topmost among equals); -1 when none.
  int HitTest(int x, int y);
  void ClickSelect(int x, int y, int select_mode, bool skip);
  void ClickInSelectedGroup(int index, int x, int y);
  bool ToggleSelectAt(int x, int y);
  void SelectNext();
  void SelectPrevious();
  void EditOnlySelected();
  int SelectAll();
  bool SelectInRect(int x1, int y1, int x2, int y2);
  int SelectShapesInEllipse(int cx, int cy, int rx, int ry);
  // Point-edit clicks (remove the picked vertex, else insert a point) on the
  // visible live groups in state 2 or 3.  point_changed (when given) is set
  // when a vertex was added or removed.
  bool ClickPoints(int x, int y, bool* point_changed = nullptr);
  bool SelectGroupsByName(std::string_view name);
  void SelectFigureGroups();
  int FirstSelectedGroup(bool refresh);
  int OnlySelectedGroup() const;
  int SelectedGroupCount() const;
  int SelectedShapeTotal() const;
  bool HasSelection() const;
  int SelectedShapeKind() const;
  int SelectedShapeMode() const;
  int FirstShapeSelectState() const;
  AnsiString SelectedTextBoxText() const;
  int SelectedColour();
  bool LeaveVertexMode();
  bool PointOnSelection(int x, int y);
  // Sets HotSpotGroup to the first visible live group whose centre mark (or
  // a shape's own marker) is under the point; mark its rectangle.
  bool FindHotSpot(int x, int y, TRect& mark, bool& found);
  int SelectedShapeCount() const;
  int SelectedEditMode();
  int CurrentEditKind() const;
  int HandleAt(int x, int y);
  bool MoveSelectedShapesBy(double dx, double dy);
  // On the first selected group: every shape starts a transform and the
  // unselected shapes with a point in the ellipse are marked for stretching;
  // false without a selected group.
  bool PrepareRegionDrag(int ex, int ey, int rx, int ry);
  // On the first selected group: selected shapes move by (dx, dy), marked
  // ones stretch the points that started inside the ellipse.
  bool DragSelectedShapes(int ex, int ey, int rx, int ry, double dx, double dy);
  bool SetBrushColour(int colour);
  // --- end of painting, hit testing and selection ---------------------------

  // --- Group order and the paint-order list (layer_paint_order.cpp) ----------
  // To the back / to the front: a layer holding a skeleton figure moves the
  // selection's entries in the paint-order list, any other rebuilds itself
  // with the selected groups first / last.
  void SendToBack();
  void BringToFront();
  // One step back / forward: the single selected group moves just below /
  // above the nearest overlapping unselected group (or to the bottom / top).
  // When it moved, its new index (-1 when no group is left there); no value
  // when it could not move.
  std::optional<int> SendBackward();
  std::optional<int> BringForward();
  // The figure's current part when the first selected group holds exactly
  // one live shape and it is a skeleton figure; -1 otherwise.
  int SelectedFigurePart() const;
  // A live group holds a live shape of that kind.
  bool HasShapeKind(int code) const;
  // Builds the paint-order list when it is empty, else extends it.
  void EnsurePaintOrder();
  // Every group gets Order = index + 1; the list becomes their entries.
  void BuildPaintOrder();
  // Groups without a listed Order get fresh ones above the largest and their
  // entries appended.
  void ExtendPaintOrder();
  // An entry names the order.
  bool IsOrderListed(int order) const;
  // Rebuilds through text with the selected groups at the bottom / on top,
  // still selected.
  void RebuildSelectionFirst();
  void RebuildSelectionLast();
  // The first selected group's entries (or its figure's current part) move
  // to the end / the beginning of the paint-order list.
  void FigureLayerToFront();
  void FigureLayerToBack();
  // --- end of group order ----------------------------------------------------------

  // --- Layer transforms and effects (layer_transforms.cpp) -------------------
  // Every group projects its shapes towards the top (bottom, right, left)
  // edge, then the layer is re-sorted through text so that the groups lower
  // on the page (further right / left) are painted later.
  void ApplyPerspective(bool all_shapes, double p1, double p2, double p3, double p4);
  void ApplyPerspectiveBottom(bool all_shapes, double p1, double p2, double p3, double p4);
  void ApplyPerspectiveRight(bool all_shapes, double p1, double p2, double p3, double p4);
  void ApplyPerspectiveLeft(bool all_shapes, double p1, double p2, double p3, double p4);
  bool AdjustColours(int amount);
  // One page of a light animation over a run of pages: every group's
  // stripes (light kinds 151, 152), glow or shadow at the page's index of
  // the period; nothing for a period of 0.
  void StripeStep(int page_index, int period);
  void TransparencyStep(int page_index, int period);
  void ShadowFlickerStep(int page_index, int period);
  void SetGroupsHidden(bool hide);
  void HiddenFromList(const TStringList& list);
  bool ZoomAndHideSmall(double factor);
  // The first floor(groups * min(percent, 100) / 100) entries of the
  // order (group indexes) are shown, every other group hidden; nothing for
  // percent <= 0.
  void ShowListedPercentage(const std::vector<int>& order, int percent);
  void ZoomGroupsInPlace(double f);
  void SplitApartVertically(int line_y, int step);
  void SplitApartHorizontally(int line_x, int step);
  bool RenameGroups(std::string_view old_name, std::string_view new_name);
  // Keeps group index inside the rectangle by jumping it to the other side.
  void WrapGroup(const TRect& rect, int index, int dx, int dy, bool ellipse);
  void RotateAbout(QIODevice* picture_store, int x, int y, double angle);
  // The groups' centres turn (or scale) about the point; the groups keep
  // their own angle and size.
  void RotatePositionsAbout(QIODevice* picture_store, int x, int y, double angle);
  void ScalePositionsAbout(int x, int y, double fx, double fy);
  void SpreadFromPoint(int x, int y, double distance);
  void RotateGroups(double angle);
  void RotateEachGroup(QIODevice* picture_store, double angle);
  void MirrorAll(QIODevice* picture_store, double left, double width);
  // Every group mirrors left-right about its own vertical centre line.
  void MirrorEachGroup(QIODevice* picture_store);
  // Named with tag: the base before "$" matches and the tag is not empty.
  bool CentreNamedTagged(std::string_view name, double x, double y);
  bool BrightenNamedTagged(std::string_view name, int step);
  bool MoveNamedGroups(std::string_view name, int bone, double dx, double dy);
  void SqueezeFoldUp(double k);
  void SqueezeFoldDown(double k);
  void SqueezeSlantLeft(double k);
  void SqueezeSlantRight(double k);
  // Selected (named with tag) groups move when their centre stays inside
  // their movement rectangle, or without one inside the paper widened by
  // its size on every side.
  bool MoveSelectedWithin(int paper_width, int paper_height, double dx, double dy);
  bool MoveNamedTaggedWithin(std::string_view name, int paper_width, int paper_height,
                             double dx, double dy);
  // The line shapes of every group (kind 81 drawn by 直线, 281 by 曲线)
  // deleted; the number deleted.
  int RemoveCurves();
  TLayerContents Contents() const;
  // --- end of layer transforms and effects ------------------------------------

  // --- Layer commands (layer_commands.cpp) -------------------------------------
  // The command channel: act_layer sub-commands act here, every other name
  // goes to each group's face and figure commands (layer_face_commands).
  // The answer of the last group that gave one; no answer when none did.
  std::optional<AnsiString> ExecCommand(std::string_view name, std::string_view value);
  // The query channel; empty text when there is nothing to answer.
  AnsiString QueryCommand(QIODevice* picture_store, std::string_view name);
  // The command text to every group's interpreter; true when any acted.
  // answer (when given) takes what the groups and their shapes answer.
  bool ExecEditCommand(QIODevice* picture_store, std::string_view command,
                       AnsiString* answer = nullptr);
  bool SetGroupName(QIODevice* picture_store, std::string_view name, std::string_view value);
  bool SetTextProperty(QIODevice* picture_store, std::string_view property,
                       std::string_view value);
  // The geometry value by code on every group; true when any changed.
  bool SetGroupsProperty(QIODevice* picture_store, int code, std::string_view value);
  void OptimizeSelectedPoints();
  void OptimizeAllPoints();
  void TogglePositionBlockLocks();
  void ReplacePureWhite();
  bool HasNoPictures() const;
  int FirstFrameGroup();
  int FirstPositionBlockGroup();
  bool DropFrameUnits();
  int CountDrawPoints() const;
  // Every group named so scales: a bone's parts with a part text, else the
  // whole group about its box centre; true when any group answered true.
  bool ScaleNamedMaterial(std::string_view name, std::string_view part_text, double factor);
  // The rubber: outline points within 10 px go; a shape left without points
  // is marked deleted.
  bool ErasePointsNear(int x, int y, bool keep_nearest);
  bool HasLightCurve() const;
  TRectD PositionBlockBounds() const;
  AnsiString SelectedUnitsAllText();
  // --- More doors of one edit to the groups (layer_commands_groups.cpp) --------
  // On every group: a point-edited shape's edited point takes the value
  // (code 1 x, 2 y, relative to the box), else a selected group the
  // geometry value by code.  Always false.
  bool EditPointCoordinate(QIODevice* picture_store, int code, std::string_view value);
  // gname, get_bmp_big_name, set_bmp_big_name_to on every group
  // (TG::PictureCommand); the last group's answer, if any.
  std::optional<AnsiString> GroupNameCommand(std::string_view name, std::string_view value);
  // Content replacement of the groups named so / the selected groups by a
  // material text; true when any was replaced.
  bool ReplaceNamedMaterial(QIODevice* picture_store, std::string_view kind,
                            std::string_view material_text, std::string_view new_name,
                            std::string_view name);
  bool ReplaceSelectedMaterial(QIODevice* picture_store, std::string_view kind,
                               std::string_view material_text);
  // The copy text of the first group of that name (its figure's own text
  // for a figure, else its material form); empty when none gives one.
  // Same-name commands that ignore ASCII case in names ask for it.
  AnsiString NamedGroupCopyText(std::string_view name, bool ignore_ascii_case = false);
  bool ReplaceSelectedShapesByMaterial(std::string_view material_text, double factor);
  bool ApplyExpressionToSelected(std::string_view expression);
  bool FigureJointAt(int x, int y);
  bool MakeCartoonHeads(std::string_view text);
  bool MakeCartoonFaces(std::string_view text);
  void RegionRotateSelected(int ex, int ey, double angle, QIODevice* picture_store, int rx,
                            int ry);
  void RegionScaleSelected(int ex, int ey, double factor, int rx, int ry);
  AnsiString DecorationText();
  AnsiString FirstPoseLine();
  // The expression of the first live skeleton figure that has one.
  AnsiString FirstExpressionText();
  bool ConvertSelectedEllipses();
  // The break-apart text of the selected groups; shadow groups are skipped
  // and said so.
  TBreakApartText SplitText();
  AnsiString SelectedFigureGroupsText(bool part);
  AnsiString PointEditedShapesText(bool part);
  AnsiString SeparateDecorations();
  // A group with a selected live shape: with part a G block of its selected
  // shapes, without it the group is marked deleted and its unselected shapes
  // form the block; the first non-empty text.
  AnsiString SplitSelectionText(bool part);
  // --- end of layer commands -----------------------------------------------------

  // --- Mouse steps of the canvas (layer_mouse_steps.cpp) -----------------------
  // Each goes to every group in list order and answers true when any group
  // did, unless said otherwise.
  bool MoveSelectionBy(double dx, double dy);
  // The handle drag (handle code, keep aspect); a failure inside one group
  // ends the loop and the answer so far stands.
  bool DragHandle(int x, int y, int handle, bool keep_aspect);
  bool DragVertices(int x, int y, int dx, int dy);
  bool DragStep(int x, int y, int dx, int dy);
  // HandleGroup (when valid) becomes CurrentGroup, then every group records
  // its press.
  void PressForTransform(int x, int y, bool shift = false, bool ctrl = false, bool alt = false);
  void PressForShapes(int x, int y);
  bool SetPenColour(int colour);
  // On the first selected group only: the shapes dragged since the press
  // normalise, take their size as base size and (x, y) as press point;
  // true when any was dragged.
  bool CommitPendingShapes(int x, int y);
  // On the first selected group (with refresh) only: its first selected
  // shape is a skeleton figure and the part of the bone at the edited joint
  // lies under the point.
  bool SelectedFigurePartAt(int x, int y);
  // --- end of mouse steps ------------------------------------------------------------

  // --- Scene operations (layer_scene_*.cpp) ------------------------------------
  // The name-addressed operations of the runtime and the program languages.
  // A name is a base and an optional tag after "$"; the rules (scene_names
  // below): whole = the GName equals the name, family = tagged groups whose
  // base equals the name's base, base = the same base with or without a
  // tag.  Names compare ignoring the case of ASCII letters.  Every
  // operation walks the groups from index 0 upward.
  // Look-ups (layer_scene_lookups.cpp).
  bool HasNamed(std::string_view name) const;
  int IndexOfNamed(std::string_view name) const;
  // Base rule, live and visible: HotSpotGroup the first match; its bounds,
  // all zero when none.
  TRectD FindNamedBounds(std::string_view name);
  // Unions over whole / family matches (live); kEmptyUnionBounds when none.
  TRectD NamedBounds(std::string_view name) const;
  TRectD FamilyBounds(std::string_view name) const;
  bool IsNamedVisible(std::string_view name) const;
  AnsiString SelectedName() const;
  AnsiString FirstGroupName() const;
  // (group, shape) of the first whole match holding a skeleton figure.
  std::pair<int, int> FindNamedFigure(std::string_view name) const;
  // GName of the first group whose bounds, scaled by the factor about their
  // centre, overlap the rectangle; empty when none.
  AnsiString TouchedName(const TRectD& rect, double factor) const;
  // Selecting, showing and moving (layer_scene_lookups.cpp).
  bool SelectByName(std::string_view name, std::string_view word);
  bool SelectFamilyMember(std::string_view name, std::string_view word);
  bool ShowNamed(std::string_view name, bool show);
  bool ShowFamily(std::string_view name, bool show);
  bool ShowNamedSelect(std::string_view name, bool show, bool select);
  AnsiString RevealTouched(const TRectD& rect, double factor);
  AnsiString HideTouched(const TRectD& rect, double factor);
  bool MoveNamedBy(std::string_view name, double dx, double dy);
  bool MoveFamilyBy(std::string_view name, double dx, double dy);
  bool MoveSelectedCentersTo(double x, double y);
  bool ZoomSelected(double factor);
  bool ZoomFamily(std::string_view name, double factor);
  bool ResizeSelectedTo(double width, double height);
  bool ResizeFamilyTo(std::string_view name, double width, double height);
  void UpdateGroupBoxes(bool skip_hidden);
  // Names, values, texts and colours (layer_scene_names.cpp).
  bool RenameSelected(std::string_view name);
  bool RenameFamily(std::string_view name, std::string_view new_name);
  bool SetFamilyValue(std::string_view name, int value);
  bool SetNamedText(std::string_view name, std::string_view text, std::string_view size_text);
  void SetSelectedRole(std::string_view word);
  // "所有", "所有素材", "所有标签", else the selected groups.
  void MarkAsBackground(std::string_view word);
  bool SetSelectedFill(int colour);
  bool SetSelectedBorder(int colour);
  void SetSelectedAllColours(int colour);
  void AdjustSelectedBrightness(int step);
  bool SetFamilyFill(std::string_view name, int colour);
  bool SetFamilyBorder(std::string_view name, int colour);
  bool SetFamilyAllColours(std::string_view name, int colour);
  // Deleting (layer_scene_names.cpp; marks only).
  void DeleteSelectedClearName();
  bool DeleteFamily(std::string_view name);
  bool DeleteFamilyClearName(std::string_view name);  // always false
  void DeleteNonBackground();
  void DeleteCategory(std::string_view word);
  // Index of the last group ended by the event word; -1 when none.
  int ExpireByEvent(std::string_view word);
  // Motion, actions, binding and figures (layer_scene_actions.cpp).
  // A drawing effect under way ends first, and the run's drawing hand with
  // it.
  bool SetMotionMode(TRunContext& run, std::string_view name, std::string_view mode,
                     TPointD target, std::string_view track_text,
                     std::string_view continuation, std::string_view speed_word,
                     std::string_view ori_word);
  bool SetAction(TRunContext& run, std::string_view name, std::string_view action, int value);
  bool MoveSelectedTracksTo(int x, int y);
  bool MoveFamilyTracksTo(std::string_view name, int x, int y);  // always false
  bool SetSelectedMoveRect(int x1, int y1, int x2, int y2);
  bool SetFamilyMoveRect(std::string_view name, int x1, int y1, int x2, int y2);  // false
  // The binding arguments of the runtime's move-bind call.
  struct TBindArgs {
    AnsiString target;     // the target element's name
    AnsiString place;      // a place name on the target
    double dx = 0;
    double dy = 0;
    AnsiString mode;       // "立即绑定" (or empty) binds now; others wait
    double value = 0;
    AnsiString mode_text;  // motion mode taken when the binding happens
    int stamp = 0;         // the run's frame number when bound
  };
  bool BindSelected(const TBindArgs& args);
  // Base rule on the name.
  bool BindBase(std::string_view name, const TBindArgs& args);
  bool ScaleFigureParts(double factor);
  int ClampToPage(int width, int height);
  // Making groups (layer_scene_groups.cpp, layer_scene_media.cpp); segment
  // is the number of program segments the run has played (the group's
  // run_run_idx).
  int AddFramesGroup(std::string_view name, std::string_view material, bool select,
                     int paper_width, int paper_height, int segment);
  void AddPictureGroup(std::string_view file, bool select, int segment);
  void SetPictureGroup(int index, std::string_view file, bool select, int segment);
  void AddFrameSequenceGroup(std::string_view file, bool select, int segment);
  // The arguments of a video group.
  struct TVideoArgs {
    AnsiString file;
    bool boxed = false;
    bool select = false;
    AnsiString play_time;
    AnsiString start_second;
    AnsiString play_mode;
    AnsiString loop_word;   // "是" loops
    AnsiString sound_word;
    AnsiString yes_no;      // stored for the runtime
    CommandProgress* bar = nullptr;
    int segment = 0;          // program segments the run has played
    int video_statement = 0;  // video statements the run has run
  };
  AnsiString AddVideoGroup(const TVideoArgs& args);
  AnsiString SetVideoGroup(int index, const TVideoArgs& args);
  AnsiString MergeIntoOneGroup(int layer_index, std::string_view name);
  // Copies of a family (layer_scene_groups.cpp).
  bool CollectFamilyText(std::string_view name, TStringList& list);
  int CopyFamily(std::string_view name, std::string_view suffix, double dx, double dy);
  int PasteFamilyText(const TStringList& list, std::string_view name, bool select, double dx,
                      double dy, std::string_view suffix);
  // --- end of scene operations -------------------------------------------------

  // --- Layer motion (layer_motion*.cpp) -----------------------------------------
  // The runtime's layer-mode call: mode, word, speed and extra word; the
  // counter starts at -1 and the track modes take the track text.
  void SetLayerMode(std::string_view mode, std::string_view word, std::string_view speed,
                    std::string_view extra, std::string_view track_text);
  // One step of the layer's mode for frame n on a paper of width x height.
  void StepMotion(int n, int paper_width, int paper_height, QIODevice* picture_store);
  void SetTrackPoints(std::string_view text);
  bool IsTrackClosed() const;
  // The modes that follow a track text (layers and groups alike).
  static bool IsTrackMode(std::string_view mode);
  // Frames per step of the speed word; the (dx, dy) of the direction or
  // size word.
  int MotionDivisor() const;
  TPoint MotionStep() const;
  void RandomMoveElements(int rx, int ry, int paper_width, int paper_height);
  void RandomZoomElements(int range);
  void RandomRotateElements(QIODevice* picture_store, int range);
  void PrepareCyclicMove(int paper_width, int paper_height);
  void FinishCyclicMove();
  void DriftDown(int sx, int sy, int paper_height);
  void DriftDownLoop(int sx, int sy, int paper_height);
  void FallDown(int sx, int sy, int paper_height);
  void FallDownLoop(int sx, int sy, int paper_height);
  void DriftUp(int sx, int sy, int paper_height);
  void DriftUpLoop(int sx, int sy, int paper_height);
  void RiseUp(int sx, int sy, int paper_height);
  void RiseUpLoop(int sx, int sy, int paper_height);
  // --- end of layer motion ---------------------------------------------------------

  // --- The selected skeleton figure (layer_figure_ops.cpp) --------------------
  // Each finds the first skeleton figure (2222) of the first selected group
  // (the "refreshing" ones let a group selected through a shape count) and
  // hands the call to the figure services; without a figure it answers its
  // empty value and does nothing.
  AnsiString FigureHeadText();
  AnsiString FigureBoneLine(int joint);
  // The parts of the selected figure's bone ending at the joint as one
  // material group; empty without a selected figure or parts.
  AnsiString GetBoneSuitMaterial(int joint);
  TRect GetBoneRect(int joint);
  AnsiString GetBoneText(int joint);
  // The bone's parts give way to the text, centred where the old parts
  // were; false without a figure or a bone of that joint.
  bool PutBonePart(int joint, std::string_view text);
  // The edited joint (20 for a figure selected whole or without one); -1
  // without a figure.
  int SelectedFigureJoint();
  // The selected figure of the first selected group takes a click in the
  // repair lens (TU::PickBoneAt); true when it changed.
  bool FigureLensClick(int x, int y);
  // The repair lens's operation (0-8) on the selected groups' shapes
  // within the ellipse; true when anything changed.
  bool LensOperation(int code, int cx, int cy, int rx, int ry);
  void SetBonePartsEscaped(int joint, std::string_view text);
  void ColourFigureParts(std::string_view category, int colour);
  bool ReplaceFigureBoneParts(int joint, std::string_view text, bool switch1, bool switch2);
  bool SetFigureBoneItem(int joint, std::string_view text, bool on);
  int SelectedFigureBodyOri();
  void SetFigureFacePart(const TFacePartRequest& request);
  void PlaceFigurePart(int joint, bool mirror, bool frontal, const TRect& source,
                       const TRect& target, std::string_view text,
                       std::string_view part_name);
  void TurnFigureHead(int a, int b, int c);
  void SetFigureHandMaterial(std::string_view name, bool left_hand, int flags);
  void OrderFigureBones(bool skirt, bool foot, bool no_long_top, bool pants_top);
  void AddBonePartText(int joint, std::string_view text, std::string_view name);
  void ResetFigureHead();
  void SetBonePartsByJoint(int joint, std::string_view text);
  AnsiString HeadPartText(std::string_view part_name);
  TRectD HeadPartRect(std::string_view part_name);
  // The named part family of the selected figure's head replaced by the
  // text (nothing for an empty text); true when it was.
  bool SetFacePartByName(std::string_view part_name, std::string_view text);
  bool SelectHeadPartByName(std::string_view part_name);
  // The figure the operations above work on; nullptr when none.
  TU* SelectedFigure(bool refresh);
  // --- end of the selected skeleton figure ---------------------------------------

  // --- Lifetimes (group_lifetimes.cpp) ---------------------------------------------
  // Every selected group (G_select above 0) / every group named with tag takes
  // the id, the run marker and the lifetime word (TG::SetLifetime); true.
  bool SetSelectedLifetime(std::string_view id, std::string_view word, std::string_view marker);
  bool SetNamedTaggedLifetime(std::string_view name, std::string_view id, std::string_view word,
                              std::string_view marker);
  // --- end of lifetimes ----------------------------------------------------------------

  // ============================ fields =======================================
  AnsiString LName;
  bool bl_as_bk = false;
  bool RuntimeHidden = false;
  bool bl_backbmp = false;
  bool bl_hide = false;
  bool GroupAdded = false;
  TStringList FrontList;
  TStringList BackList;
  int Loop_Move_Bg = -1;
  int InsertFirst = 0;
  int InsertEnd = 0;
  std::vector<TPaintOrderEntry> PaintOrder;
  AnsiString suitStyle;
  int suit_ori = 0;
  AnsiString PageLinesAside;
  std::vector<std::unique_ptr<TG>> Groups;
  int GroupCount = 0;
  TStringList UndoHistory;
  int HotSpotGroup = -1;
  int UndoPosition = -1;
  int HandleGroup = -1;
  int CurrentGroup = -1;

  // The layer's own motion (set by the runtime, never stored).
  AnsiString MotionMode;
  AnsiString MotionWord;
  AnsiString MotionSpeed;
  AnsiString MotionExtra;
  int MotionSteps = 0;
  int MotionX = 0;
  int MotionY = 0;
  int MotionBack = 0;
  AnsiString MotionSavedText;
  TmyPo LayerTrack;

 private:
  TG& NewGroup();
};

// Group steps that the layer and the page need and that the group does not
// offer itself yet.
namespace group_services {

// The group's own bounds (kept for the callers that measure through here).
inline TRectD GetBounds(const TG& g) { return g.GetBounds(); }
// Every live shape's outline becomes its base outline; the box is measured.
void StoreBase(TG& g);
// Every light curve (kind 81, light type 1, 11, 2 or 12) becomes the area
// on one side of it within the paper, and the area on the other side is
// added to the group as a band shape (381 or 383).
void ConvertLightCurves(TG& g, int paper_width, int paper_height);

}  // namespace group_services

// The face and skeleton commands a layer hands to its groups (names such as
// skeleton_..., KG_..., the mouth and eye commands) go to each group's
// TG::ExecFaceCommand; a handler set here takes them instead (tests record
// what a layer sends).
namespace layer_face_commands {

using Handler = std::optional<AnsiString> (*)(TG& group, std::string_view name,
                                             std::string_view value);
void SetHandler(Handler handler);
Handler CurrentHandler();

}  // namespace layer_face_commands

}  // namespace hlxk
