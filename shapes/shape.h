// The primitive shape TU: one drawn element of a page.  A shape is a kind
// code (Shape), a box (Left, Top, Width, Height), an outline of real points
// relative to the box, pen, brush and font settings, light, shadow and
// texture settings, names and tags tying it to character parts, and the edit
// state of the mouse tools.
//
// Fields keep the names of the shape's text-block keys where they have one.
// The element group that holds a shape creates, reads, writes and frees it;
// a removed shape is only marked deleted and is skipped everywhere after.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/gbk.h"
#include "platform/points.h"
#include "shapes/block_write_context.h"
#include "shapes/figure/bone.h"
#include "shapes/shape_kinds.h"

class QImage;
class QIODevice;

namespace hlxk::platform {
class TBitmap;
class TCanvas;
}  // namespace hlxk::platform

namespace hlxk {

struct TPixelRun;  // foundation/ellipse_geometry.h

using platform::TBitmap;
using platform::TCanvas;

class TGP;          // piece of a path-stamp shape
class TPngImage;    // PNG picture (shapes/png_image.h)
struct TDecodedPicture;  // a decoded store picture (shapes/picture_cache.h)
class TLink_Line;   // polyline crossing of two outlines
class TLightCache;  // work data of the light renderer

// One vertex of the arc-point list: coordinates and the arc flag (1 = the
// outline runs through this vertex as an arc; path stamps use it to pick a
// stamp).
struct TPo3Point {
  double x = 0;
  double y = 0;
  int flag = 0;
  bool operator==(const TPo3Point&) const = default;
};
using TPo3List = std::vector<TPo3Point>;

// The outline of an arc-point list with every flagged point replaced by the
// arc through it and its two neighbours (whole pixels); the neighbours'
// flags are cleared, so two adjacent points are never both arcs.  A point
// whose arc does not come about stays a corner.
TmyPo ExpandArcPoints(TPo3List& points);

// Running state of a built-in motion effect (never written to the block).
// StepMotionEffect fills it on the effect's first frame and keeps it while
// the effect plays.
struct TMotionEffectState {
  int frame = 0;  // frames since the effect began; 0 = not set up yet
  int dx = 0;     // step of the moving effects
  int dy = 0;
  int pivot = -1;  // vertex the swings turn about
  TPoint centre;   // page point the swell keeps in place
  // Origin, box size, brush colour and outline when the effect began.
  double start_left = 0;
  double start_top = 0;
  double start_width = 0;
  double start_height = 0;
  int start_brush_color = 0;
  TmyPoD start_points;
  bool was_drawn = false;  // seen while the drawing replay drew it
  bool started = false;    // the replay is over: the effect plays
  bool group_go = false;   // every shape of the same group_no has started
  bool left_area = false;  // a fall or rise left the area (the shape is deleted)
};

// State of a skeleton joint drag.
struct TFigureDragSnapshot {
  int vertex = -1;
  double x = 0;
  double y = 0;
  double left = 0;
  double top = 0;
};

// Work state few shapes ever have, never stored: a motion effect running,
// a pose line being applied, an expression step, a joint drag, a resize or
// centre stretch in progress, a face turned aside.  A shape keeps it apart
// behind one pointer, made on the first write (TU::Work), so that the many
// shapes of an open document do not carry it.
struct TShapeWork {
  TMotionEffectState motion_effect;
  AnsiString expression_step_key;  // features the last expression step changed
  int head_tilt = 0;               // degrees, -30..30
  // Pose-line state: the target joints of the line being applied, the
  // origin line positions are measured from, the orient list and the
  // pending bone order, hand and foot descriptors.
  TmyPoD pose_target;
  TPointD track_origin;
  std::vector<int> orient_list;
  AnsiString pending_bone_order;
  AnsiString pending_hand_l;
  AnsiString pending_hand_r;
  AnsiString pending_foot_l;
  AnsiString pending_foot_r;
  TFigureDragSnapshot figure_drag;
  // Pen width, font size and table sizes at the press: a resize drag scales
  // them from these, so the steps of one drag do not compound.
  double press_pen_width = 1.0;
  double press_font_size = 50;
  AnsiString press_table_text;
  bool press_style_kept = false;
  // Centre stretch: grab point and centre of the bounds at its start.
  TPoint centre_stretch_grab;
  TPoint centre_stretch_centre;
  // Face-turn snapshot: whole-pixel points and origin before the turn.
  TmyPo face_turn_points;
  int face_turn_left = 0;
  int face_turn_top = 0;
  bool face_turn_saved = false;
  // Growing effect of a centred text (kind 4004, a game's score when it
  // changes): frames since it began and how much larger the text is drawn,
  // in percent of its font size (0: drawn at its own size).
  int grow_step = 0;
  double grow_size = 0;
};

// What a save needs to tell whether the bones of a figure would be written
// as they were read: the length and hash of the bone text such a save would
// write right after the read.  They are worked out only when first asked
// (most figures read are never saved unchanged in between), from the bone
// text and the figure's joints as they were then, written as a plain save
// writes them.
struct TBonesRead {
  TmyPoD joints;
  bool known = false;  // size and hash worked out
  size_t size = 0;
  size_t hash = 0;
};

class TU {
 public:
  TU();
  ~TU();
  TU(const TU&) = delete;
  TU& operator=(const TU&) = delete;
  // Shapes are made and dropped by the thousand with every document: their
  // blocks come from a pool (shapes/pooled_blocks.h).
  static void* operator new(size_t size);
  static void operator delete(void* block, size_t size);

  // --- Kind and preset outlines --------------------------------------------
  // Sets Shape and the preset outline of the code; 99999 makes a random dot
  // pattern and is stored as 9.  Codes without a preset keep their points.
  void SetShape(int code);
  // Path-stamp kinds: 29-32, 34-76 and 300-500.
  bool IsPathShape() const;

  // --- Point-list parsers (relative points; bad numbers read as 0) ---------
  void SetPoText(std::string_view text);
  void SetSecondPoText(std::string_view text);
  void SetPieceIntPoText(std::string_view text);
  void SetPoDelText(std::string_view text);
  void SetPo3Text(std::string_view text);
  void SetBasePoText(std::string_view text);

  // --- Index queries (-1 for an empty list, first index on ties) -----------
  int MinXIndex() const;
  int MinYIndex() const;
  int MaxXIndex() const;
  int MaxYIndex() const;
  int BaseMinXIndex() const;
  int BaseMaxXIndex() const;

  // --- Small accessors ------------------------------------------------------
  TPoint BaseHalfSize() const;  // (base width div 2, base height div 2)
  int64_t CentreDistanceSq(int x, int y) const;
  int LeftInt() const;
  int TopInt() const;
  // The box's whole-pixel centre (LeftInt() + Width / 2, TopInt() +
  // Height / 2), held inside the int range for shapes far out.
  TPoint CentreInt() const;
  int BaseLeftInt() const;
  int BaseTopInt() const;
  // Drawing outline = Po rounded down.
  void RoundPoints();
  // Base outline = Po, then normalise; base origin and size follow.
  void StoreBase();
  void PointsFromPo3();
  void PointsFromBase();
  // Marks the shape deleted; its picture stays in the picture store, which
  // undo snapshots and copies may still need.  Always 0.
  int MarkDeleted(QIODevice* picture_store);

  // --- Geometry ------------------------------------------------------------
  // Makes Left/Top the minimum of the absolute points and Width/Height their
  // extent (at least 1); rebuilds the arcs in arc mode; always false.
  bool Normalize();
  // Rebuilds the arc outline from Po_3.
  void ExpandArcs();
  // Absolute whole-pixel drawing outlines of the curved kinds: 99 samples
  // groups of four points as cubic curves, 98 rounds every corner.
  TmyPo CubicOutline();
  TmyPo RoundedOutline();

  // --- Text block ----------------------------------------------------------
  AnsiString WriteBlock(double dx, double dy, std::string_view joint_list, bool grey,
                        const TBlockWriteContext& context = {});
  AnsiString BlockText(std::string_view joint_list);
  // Light curves are left out of a layer copy's text.
  AnsiString BlockTextFiltered(std::string_view joint_list, bool grey,
                               const TBlockWriteContext& context = {});
  // The outline's text as the block writes it (every point of Po as
  // "x,y;"), appended.  Made again only when Po differs from the outline it
  // was last made from: every save writes every outline, and few of them
  // change between two saves.
  void AppendPoText(AnsiString& out);
  // Asks the cache for what the block writer reads beside the shape itself
  // (the outline and its last text), ahead of the write.
  void PrefetchWrittenParts() const;
  // The same blocks appended to a text (the writers of whole documents).
  void AppendBlock(AnsiString& out, double dx, double dy, std::string_view joint_list, bool grey,
                   const TBlockWriteContext& context = {});
  void AppendBlockFiltered(AnsiString& out, std::string_view joint_list, bool grey,
                           const TBlockWriteContext& context = {});
  void ReadKey(std::string_view key, std::string_view value);
  // Whether AppendBlock writes the shape at all (a live shape; an area or a
  // line only with points).
  bool WrittenInBlock() const;
  // The shape as its own block would read back into a new shape, without
  // the text: every real as the writer gives it (15 digits), the values
  // the reader sets with them (base outline, reference pen and font sizes,
  // the arcs), what the block does not carry dropped (selection, the
  // second outline of a kind without one), the read offsets 0.  A figure's
  // bones are not settled: figures go through their text.
  void SettleAsRead();
  // The names of the block's keys in table order, and the reading of a line
  // whose key is entry `entry` of that list (-1: a key the block does not
  // know), for readers that look the key up themselves.
  static std::vector<std::string_view> KeyNames();
  void ReadKeyEntry(int entry, std::string_view key, std::string_view value);
  // Offsets added to Left and Top while a block is read.
  void SetReadOffsets(int x, int y) {
    read_offset_x = x;
    read_offset_y = y;
  }

  // --- Derived texts -------------------------------------------------------
  AnsiString SummaryLine() const;
  AnsiString PoText() const;
  AnsiString SecondPoText() const;
  AnsiString Po3Text() const;
  AnsiString IntPoText() const;
  AnsiString ArcOutlineText() const;
  AnsiString GetPoseLine(std::string_view joint_list);
  AnsiString CompactLine();
  AnsiString SourceLine(int kind) const;

  // --- Skeleton-figure services (figure code) ------------------------------
  // Replaces every bone by the bones of a bone text (the joints are already
  // set).  The text is kept: a save gives it back unchanged as long as the
  // bones would be written as they were read.
  void ReadBones(std::string_view text);
  // Anchors every bone at its start joint (the parts' pending offsets
  // committed), then the text of all bones, or with a joint list ("20,4")
  // of the bones ending at those joints in list order; as_material leaves
  // the box parts out (a page written as one material block).
  AnsiString WriteBones(std::string_view joint_list, bool as_material = false);
  // Length and hash of the bone text a save would have written right after
  // the last ReadBones ((0, 0) when none was read).
  std::pair<size_t, size_t> ReadBonesFingerprint();
  void ClearBones();
  int FindBoneByStartJoint(int joint) const;
  int HeadBoneIndex() const { return FindBoneByEndJoint(20); }
  // The joint under edit, else the selected joint (-1 when neither).
  int FocusJoint() const { return po_idx >= 0 ? po_idx : selected_joint; }
  // The bone's start joint (relative to Left/Top); (0, 0) when the bone or
  // its joint does not exist.
  TPointD BoneStartPoint(int bone) const;
  // The names of all parts of all bones, upper-cased, each once, sorted,
  // one per line (CR LF); empty for other shapes.
  AnsiString PartNameList() const;
  AnsiString WriteDotSizes() const;
  void ReadDotSizes(std::string_view text);
  bool IsLightCurve() const;
  AnsiString MarkedHandFootJoints() const;
  AnsiString BoneEndJointList(std::string_view joint_list) const;
  int FindBoneByEndJoint(int joint) const;
  // One face step on the head bone's parts (TKG::AnimateFace); nothing
  // without a head bone.
  void AnimateHeadParts(int eye_step, int mouth_step);
  // The bone's held group is drawn under (behind) or over its parts;
  // nothing for an index outside the bones.
  void SetBoneBehind(int bone, bool behind);
  void MoveBones(double dx, double dy);

  // --- Expressions (shapes/figure/figure_expression.cpp) ------------------------
  // The eight KG_Smile_ values drive the head bone's parts.  One press of a
  // character-panel button: each step -1, 0 or +1, the mouth a button code
  // (+-1 single steps, +-10 .. +-60 the mouth groups, 1000 clears); nothing
  // without a bone ending at the joint.
  void StepExpression(int joint, int eye, int mouth, int eye_ball, int nose, int brow, int turn,
                      int nod, bool tears);
  // The values applied to the parts as they stand (Tears is drawn, not applied).
  void ApplyExpressionState(int joint, int eye, int mouth, int eye_ball, int nose, int brow,
                            int ori_h, int ori_v);
  void ReapplyExpression();
  // Sets the values from a descriptor ("Tears:1;Eye:-2;Mouth:7;") and
  // applies them; true when it held a known key.  False for other shapes.
  bool ReadExpressionText(std::string_view descriptor);
  // The descriptor of the non-zero values; empty when all are 0.
  AnsiString ExpressionText() const;
  // The head bone's parts turned aside by ori_h and tilted by ori_v, once.
  void TurnFace(int joint, int ori_h, int ori_v);
  // The head buttons: horizontal step 100 (-100) tilts the head 5 degrees
  // one way (the other), wrapping past 30 degrees; +-1 steps the face turn,
  // the vertical step the nod; the face is then turned by them.
  void TurnHead(int joint, int horizontal, int vertical);

  // --- Pose lines (shapes/figure/figure_pose_lines.cpp) --------------------------
  // Poses the figure from a pose line (the GetPoseLine form) and applies the
  // expression (the text after its first "="); returns the spine-fit ratio
  // (1 without fit), 0 for an empty line.  The scales are multiplied by the
  // ratio.  A line whose joint count differs keeps joints, bones and place.
  double ApplyPoseLine(std::string_view line, std::string_view expression, double& scale_x,
                       double& scale_y, double shoulder_factor, double hip_factor, bool fit);
  // The keyed fields (TAB-separated) into the pending pose fields,
  // Body_Ori and the orient list.
  void ReadPoseKeys(std::string_view text);
  // The joints before the first TAB, the keyed fields after it.
  void SetJointsFromPoseText(std::string_view text);
  int ReadOrientList(std::string_view text);
  bool IsOrientJoint(int joint) const;
  void SetBoneOrientFlags();
  AnsiString BoneOrderText(std::string_view joint_list) const { return BoneEndJointList(joint_list); }
  // The bones rebuilt in the order of their end joints in the list.
  void ReorderBones(std::string_view joint_list);
  // Hand and foot descriptors of a pose line; false when nothing applied.
  bool ApplyHandMaterial(std::string_view descriptor, bool left);
  bool FitHandToDescriptor(std::string_view descriptor, bool left);
  bool FitFootToDescriptor(std::string_view descriptor, bool left);
  // Widens (narrows) the target joints at the hips and shoulders.
  void SpreadShouldersAndHips(double hip_factor, double shoulder_factor);
  // Every bone's anchor becomes its start joint (parts stay); the bone count.
  int SetAnchorsToStartJoints();
  // Every bone's parts drop their expanded polygons.
  void ClearPartPolygonCaches();

  // --- Figure editing: selection levels (shapes/figure/figure_editing.cpp) ------
  // The bone ending at the selected joint (the joint under edit becomes the
  // selected joint when none is); -1 when none.
  int CurrentBoneIndex() { return SelectedBoneIndex(); }
  // -1 without the part-edit flag or a current bone, else its current part.
  int CurrentPartIndex();
  // Selects the bone ending at the joint in bone editing; the same bone
  // again switches part editing on, then steps through its parts.  Joint
  // 100 keeps the current bone.
  void SelectBone(int joint);
  void SelectNextBone();
  void SelectPreviousBone();
  bool CanSelectBone();
  // Esc: the selected point, the current part, part editing, bone editing,
  // then the select state 2, one level per call.
  void CancelSelectionStep();
  void CancelPartPoint();
  void SelectNextBonePart();
  void SelectPreviousBonePart();
  // Every bone re-derives its parts' arc points.
  void RefreshPartArcs();
  // Every bone's pending part offsets committed.
  void CommitAllPartOffsets();
  // The current part's selected point steps forward (wrapping to 0) / is
  // set to 0 when it has none; false without a bone, part or points.
  bool SelectNextPartPoint();
  bool SelectPartFirstPoint();
  // The current part's name, made "UName_<n>" when it had none.
  AnsiString SelectedPartNameAutoAdd();
  // The part blocks of the current part's family, of the unnamed current
  // part or of the whole bone; empty outside point editing.
  AnsiString SelectedPartText(bool require_part_editing);
  AnsiString SelectionText(bool require_part_editing);
  void RestoreMovedJointParts();
  void NameHeadParts();
  void RemoveFrameParts();
  // The current part of the bone at the selected joint is marked deleted.
  void MarkSelectedPartRemoved();
  int LivePartCount() const;
  void LogBones() const;
  // Every bone's part outlines drawn by the painters, in points.
  int BoneOutlinePointCount() const;
  // --- Figure editing: pointer and keys (shapes/figure/figure_editing_pointer.cpp) -
  // --- Figure part commands (shapes/figure/figure_part_commands.cpp) -------------
  // The add commands read their values after the argument's first ",".
  void AddLinePart(std::string_view text);
  void AddAreaPart(std::string_view text);
  void AddAreaPartB(std::string_view text);
  void AddCirclePart(std::string_view text);
  void AddLightPart(std::string_view text);
  void AddDarkPart(std::string_view text);
  void AddLightTexturePart(std::string_view text);
  void AddDarkTexturePart(std::string_view text);
  void ToggleCurrentPartPoDel();
  void ClearCurrentPartPoDel();
  void DuplicateSelectedPart();
  // The current part's block text; empty without a current part.
  AnsiString CopySelectedPartText();
  // The parts pasted on the current bone (or the head); the message to show
  // when the text is empty, else empty.
  AnsiString PasteParts(std::string_view text);
  // Paint order of the current part, or with part 0 current of the bone;
  // the selected joint on entry, -1 without the bone-edit flag (First).
  int PlaceSelectionFirst();
  int PlaceSelectionLast();
  void ZoomSelection(double factor);
  void ZoomAllBones(double factor);
  void ZoomBone(int joint, double factor);
  // --- Bone part replacement, export and limb seams (shapes/figure/part_replacement.cpp) -
  // The bone ending at the joint takes the part list, scaled so that its
  // locate length (factor 1.2, feet 1.4) spans the bone and centred where
  // the old parts were.
  void ReplaceBonePartsFitted(int joint, std::string_view text);
  void ReplaceBonePartsCentred(int joint, std::string_view text);
  // Fitted into the old parts' box (the head by its mouth across and its
  // face down); false when only replaced or the new parts have no box.
  bool ReplaceBonePartsInBox(int joint, std::string_view text, bool replace_only, bool mirror);
  void ReplacePartGroupScaled(int joint, std::string_view name, double scale, std::string_view text);
  bool ReplaceSelectedPartGroup(std::string_view text, double scale);
  AnsiString BoneFamilyText(int joint, std::string_view name);
  TRectD BoneFamilyBounds(int joint, std::string_view name);
  bool ClearFirstPartSeam(int joint);
  bool JoinLimbSeam(int joint_a, int joint_b, bool upper_a, bool upper_b);
  // The seam lines of adjoining limb parts, rebuilt before the figure paints.
  void JoinLimbSeams();
  // --- Face-part fitting and placement (shapes/figure/face_fitting.cpp, face_placement.cpp) -
  void PlaceFacePartForType(int joint, int type, bool mirror, std::string_view text,
                            std::string_view name, int arch);
  // The family exchanged for the text, at the old one's height and place;
  // the index range [first, end) of the parts read ({0, 0} without the bone).
  std::pair<int, int> ReplaceFacePartByHeight(int joint, std::string_view name, bool mirror, std::string_view text);
  void ReplaceHairFitted(int joint, bool profile_adjust, bool boxes_given, const TRectD& hair_box,
                         const TRectD& design_face_box, std::string_view text, std::string_view name);
  // --- Face-part fitting on a bone (shapes/figure/face_fitting.cpp) -------------
  // The part list added to the bone ending at the joint under a fresh
  // "UName_<n>" name, shrunk to the old parts' width when wider and centred
  // on them.
  void AddPartGroupFitted(int joint, std::string_view text);
  // --- Figure part editing (shapes/figure/figure_part_editing.cpp) ---------------
  void RotateSelectedPart(double angle);
  void FlipSelectedPartAcross();
  void FlipSelectedPartUpDown();
  void ResetHandTurn();
  void CopyLimbToOtherSide();
  void CopyBoneMirrored(int from_joint, int to_joint);
  void ToggleHandFootOrient();
  void ToggleSelectedPartFill();
  // The hand's material put on again from its descriptor fields.
  bool ReapplyHand(bool left);
  // For every joint line: "joint=flag=0", flag 1 when that bone's first
  // part has no fill.
  AnsiString LineFlagsText(std::string_view joint_lines) const;
  // --- Figure colours (shapes/figure/figure_colours.cpp) -------------------------
  void ColourFigureParts(std::string_view category, int colour);
  int SetBonePartsColour(int joint, std::string_view selector, int colour);
  void DarkenSelectedPart(int percent);
  void LightenSelectedPart(int percent);
  void DarkenAllParts(int percent);
  void LightenAllParts(int percent);
  // A figure's parts, any other shape its own brush.
  void DarkenFill(int percent);
  void LightenFill(int percent);

  // --- Drawing: dispatcher, selection overlay, pictures, text shapes, symbol boxes, tables, pies, point glyphs, eyes, outline pens (shape_draw*.cpp, shape_text_draw*.cpp, shape_symbols*.cpp) ---
  // Paints the shape onto the page bitmap by its kind code. The picture
  // store stream may be absent: picture shapes then draw nothing.
  void Draw(TBitmap& target, QIODevice* picture_store);
  // Selection overlay: the box with its handles (select 1) or the vertex
  // marks of point editing (select 2); nothing when show is false.
  void DrawSelection(TBitmap& target, bool show);

  // Picture shapes (kinds 3 and 33) and their picture-store entry.
  int RotationDegrees() const;  // whole degrees of angle modulo 360, sign kept
  AnsiString PictureName() const;  // png_name, with "_r" when turned
  bool LoadPicture(QIODevice* picture_store, TPngImage& picture);
  // The shape's picture as the picture cache keeps it; null when the store
  // has none under its name or it cannot be decoded.
  std::shared_ptr<const TDecodedPicture> DecodedPicture(QIODevice* picture_store);
  bool LoadUnrotatedPicture(QIODevice* picture_store, TPngImage& picture);
  void DrawPicture(TBitmap& target, QIODevice* picture_store);
  // The picture stretched into the box at (x, y); with more than four
  // outline points (relative to the box) it is clipped to the outline.
  void DrawPictureAt(TBitmap& target, QIODevice* picture_store, const TmyPo& outline, int x, int y);
  // Writes the shape's picture to a file; false when nothing was written.
  bool ExportImage(QIODevice* picture_store, const AnsiString& file_name);
  // Bakes the outline into the picture and shrinks the box to it.
  void CutPictureToOutline(QIODevice* picture_store);
  // Stores an edited picture as the shape's picture (under PictureName).
  // An entry a saved document names (kept, shapes/picture_store.h) is left
  // alone: the shape takes a fresh png_name, with a copy of its unturned
  // picture when it is turned.  Other entries are replaced.  False (the
  // shape and the store as they were) when the store did not take it.
  bool StoreEditedPicture(QIODevice* picture_store, const TPngImage& picture);

  // Thick borders of areas and of lines (absolute points).
  void DrawThickBorderBand(TBitmap& target, const TmyPo& outline);
  void DrawThickPolyline(TBitmap& target, const TmyPo& points);

  // Point glyphs, glow, shade and tint shapes, eyes (absolute points).
  void DrawSpotBox(TBitmap& target);                           // 5, 6, 15
  void DrawSpotsAtPoints(TBitmap& target, const TmyPo& points);  // 7, 8, 16, 20
  void DrawDots(TBitmap& target, const TmyPo& points);           // 9
  void DrawOvals(TBitmap& target, const TmyPo& points);          // 12
  void DrawPolygonGlyphs(TBitmap& target, const TmyPo& points);  // 10, 11, 13, 14
  void DrawOrnamentGlyphs(TBitmap& target, const TmyPo& points); // 21-28, 31, 76
  void DrawEye(TBitmap& target, const TmyPo& points);            // 100
  void DrawSimpleEye(TBitmap& target, const TmyPo& points);      // 3030
  void DrawBrokenPolyline(TBitmap& target, const TmyPo& points); // 102

  // Text shapes.
  void DrawText(TCanvas& canvas);         // 4
  void DrawCentredText(TCanvas& canvas);  // 4004
  void DrawButton(TCanvas& canvas);       // 4005
  void DrawGreyBox(TCanvas& canvas);      // 4006
  void DrawTextFrame(TBitmap& target, const TmyPo& outline);  // 3000

  // Symbol boxes, tables, pies and rounded boxes.
  void DrawSymbolBox(TBitmap& target, const TmyPo& outline);  // 3100
  void DrawTable(TBitmap& target);                            // 10101
  void DrawPie(TBitmap& target);                              // 250
  void DrawRoundBox(TBitmap& target);                         // 251

  // Outline pens, outlines with hidden edges, frames, face pictures and
  // arc-point mode.
  void SetOutlinePen(TCanvas& canvas);
  void DrawAntialiasedOutline(TBitmap& target, const TmyPo& points, int count);
  void BuildEdgeTable(int n);
  void HideEdgesAtPoint(int p, int n);
  void DrawOutlineWithHiddenEdges(TBitmap& target, const TmyPo& points, int count);
  void TogglePointEdges();
  void DrawFrameOutline(TCanvas& canvas, const TmyPo& points, int count);
  bool HasAdjustableLine() const;
  int SetFacePicture(const TPngImage* picture);
  bool ClearFacePicture();
  void DrawFacePicture(TBitmap& target);
  void EnterArcMode();
  void LeaveArcMode();
  void DropArcMode();
  // The same operations under the names the shape's callers use.
  void BuildEdgeVisibility(int n) { BuildEdgeTable(n); }
  void DrawAntialiasedVisibleEdges(TBitmap& target, const TmyPo& points, int count) {
    DrawOutlineWithHiddenEdges(target, points, count);
  }
  void DrawTouchRegion(TCanvas& canvas, const TmyPo& points) {
    DrawFrameOutline(canvas, points, static_cast<int>(points.size()));
  }

  // Figure drawing (kinds 2222, 2777; the figure code,
  // shapes/figure/figure_drawing.cpp).
  // A skeleton figure: its bones in array order at its Left/Top.
  void DrawFigure(TBitmap& target);
  // Every bone: the head bone takes the tears level, then the bone paints
  // at the origin from its start joint (its anchor under the hold-parts
  // flag).
  void DrawBones(TBitmap& target, double ox, double oy);
  // Only the bone ending at the joint (a layer interleaving bones with
  // other groups); nothing when no bone ends there.
  void DrawBone(TBitmap& target, int end_joint);
  // Where a bone's parts are painted from: its start joint, or its anchor
  // under the hold-parts flag or when the start joint is not in the list.
  TPointD BonePaintStart(const TKG& bone) const;
  // The four-limbed stick figure: its graph in the canvas pen, a black
  // limb outline of half-width light_x round each of its 14 segments.
  void DrawStickFigure(TBitmap& target);
  // The stick overlay of a figure in point editing, black, one pixel.
  void DrawSkeletonLines(TCanvas& canvas);
  // The selected bone's overlay (its parts' outlines or the current part's
  // handles) and the hand and foot orientation tick; origin in whole pixels.
  void DrawBoneOverlay(TCanvas& canvas, int ox, int oy);
  // The red frame with corner circles of a figure holding its parts; false
  // without the hold-parts flag.
  bool DrawHoldFrame(TCanvas& canvas);

  // --- Drawing: light, shadow, texture fills, ellipses, stripe light, line bands, partial drawing, positioning block, light curves (shape_light*.cpp, shape_partial*.cpp) ---
  // Fill entry of area shapes; the points are the outline in page
  // coordinates (arc mode draws the arc outline moved by Left/Top).
  // `inside`, when given, holds the runs of pixels strictly inside the
  // outline (an ellipse's): a plain fill then fills them as rows instead of
  // through the painter, with the same pixels.
  void DrawFill(TBitmap& target, const TmyPo& points,
                const std::vector<TPixelRun>* inside = nullptr);
  // Lit, textured or faded fill from points relative to the shape; true
  // when drawn.
  bool DrawLitFill(TBitmap& target, const TmyPo& relative_points);
  void DrawPlainFill(TBitmap& target, const TmyPo& points,
                     const std::vector<TPixelRun>* inside = nullptr);
  void DrawWireframe(TBitmap& target, const TmyPo& points);
  void DrawFillShadow(TBitmap& target, const TmyPo& points);
  // Whether the fill has a drop shadow (a pen and a shadow direction).
  bool HasFillShadow() const;
  // Kind 2: the ellipse inscribed in the box (turned by angle).
  void DrawEllipse(TBitmap& target);
  // Kind 77: light stripes over what is on the page.
  void DrawStripeLight(TBitmap& target);
  // Kinds 81 and 381-384: colour bands on the sides of a line.
  void DrawLineBands(TBitmap& target);
  // Drawing replay: sets the in-progress state for step of total.
  bool SetDrawProgress(int step, int total, int small_size);
  void DrawPartialLine(TBitmap& target);
  void DrawPartialArea(TBitmap& target, const TmyPo& points);
  // Kind 5000.
  void DrawPositioningBlock(TBitmap& target);
  // A picture of the picture store: kind 3, or 33 as the shape factory
  // makes imported pictures (drawn alike).
  bool IsPicture() const { return Shape == TShapeKind::kPicture || Shape == TShapeKind::kPicture2; }
  // Light curves: two areas bounded by the paper.
  AnsiString MakeLightCurveAreas(int paper_width, int paper_height);
  AnsiString LightAreasAcross(int paper_width, int paper_height);
  AnsiString LightAreasDown(int paper_width, int paper_height);
  // The layer's name for the same split.
  AnsiString SplitLightCurve(int paper_width, int paper_height) {
    return MakeLightCurveAreas(paper_width, paper_height);
  }
  // Steps light through the gradient kinds.
  void CycleGradientLight(bool forward);
  // Light animation over a run of pages; always false.
  bool PulseLightPercent(int frame, int cycle);
  bool PulseGlow(int frame, int cycle);
  bool PulseShadow(int frame, int cycle);

  // --- Drawing: arcs of the outline, wave and rounded areas, line outlines, broken areas (shape_arcs*.cpp) ---
  // Arc-point list: leave arc mode, rebuild it from Po with every flag 0, or
  // rebuild it from Po keeping each index's flag.
  void ClearPo3();
  void ResetPo3();
  void SyncPo3();
  // Style command Modi_to_Arc: marks the selected vertex as an arc, or bakes
  // a marked one into ordinary vertices; false when no vertex is selected.
  bool ToggleArcAtSelected();
  // Replaces the arc at po_idx by about every seventh point of it.
  void BakeArcAtSelected();
  // Drawers (page bitmap; the shape's absolute position): wave line 281,
  // wave area 200, line outline of 81 and the wave line, its shadow, areas
  // cut at po_break, the rounded-corner area 98.
  void DrawWaveLine(TBitmap& target);
  void DrawWaveArea(TBitmap& target);
  void DrawLineOutline(TBitmap& target);
  void DrawLineShadow(TBitmap& target, const TmyPo& points);
  void DrawBrokenArea(TBitmap& target);
  void DrawRoundedArea(TBitmap& target);
  // The shape's vertices may be edited point by point.
  bool AllowsVertexEdit() const;

  // --- Drawing: path-stamp shapes and their pieces (shape_path_stamps*.cpp) ---
  // Stamp drawers (page bitmap): 29, 30, 32 and 34-75, 300-500, 1010.
  void DrawStampsKind29(TBitmap& target);
  void DrawOutlineStamps(TBitmap& target);
  void DrawStampsKind32(TBitmap& target);
  void DrawPathStamps(TBitmap& target);
  // Appends a piece parsed from a path line (with or without its leading
  // kind code) in the shape's pen and brush colours; the third argument is
  // accepted for the callers that pass it and has no effect.
  void AddPathPiece(std::string_view path_line, bool has_code, int unused = 0);
  void ClearPathPieces();
  // Smallest origin x and y, largest origin + extent of the pieces
  // (left, top, right, bottom); (100000, 100000, -100000, -100000) when
  // there are none.
  TRect PiecesBounds() const;
  // Stamp scale of vertex i: its Dot_Size entry when set and not negative,
  // else dot_xi.
  double StampScaleAt(int i) const;
  // Every piece as a shape text block, wrapped in a group block; empty when
  // no piece gives a block.
  AnsiString PathPiecesToGroup(int dx, int dy) const;
  // Stamping helpers: the page position of Po_3 vertex i; the pieces scaled
  // and placed with their union centred on a point; the TAB fields first ..
  // last of a text added as pieces.
  TPoint StampPosition(int i) const;
  void PlacePiecesAt(TPoint at, double scale);
  void AddPathPieces(std::string_view text, size_t first, size_t last, bool has_code);

  // --- Geometry, hit tests, mouse manipulation, pin and centre stretches (shape_geometry*.cpp, shape_mouse*.cpp, shape_stretch*.cpp) ---
  // Keys held during a mouse press.
  struct TShiftState {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
  };

  // Normalisation: Normalize (above) except for pictures (kind 3), which
  // keep their box; the same on the base outline (base size without the
  // minimum of 1).  Both always false.
  bool NormalizeUnlessPicture();
  bool NormalizeBase();

  // Bounds (minimum x, minimum y, maximum x, maximum y) of the absolute
  // points; the box for kind 4004; all zero for a deleted or locked shape or
  // an empty outline.  BoundsArea = floor(width) * floor(height) of them.
  TRectD GetBounds() const;
  int64_t BoundsArea() const;

  // Hit tests.  A negative Width or Height is first made positive, keeping
  // the absolute points.
  bool ContainsPoint(int x, int y);
  bool ContainsPointMargin3(int x, int y);
  bool ContainsPointMargin(int x, int y, int m);
  bool HitSelected(int x, int y);
  int VertexAt(int x, int y) const;        // first vertex within 3 px, -1 for none
  int SecondVertexAt(int x, int y) const;  // the same over b_po of a limb (201)
  // Handle code under the point: 1-4 corners, 5-8 edges, 7/8 table borders,
  // 20 vertex and 21 elsewhere in point editing, 1005-1008 bone handles;
  // -1 for none.
  int HitHandle(int x, int y);

  // Selection and moving.
  bool MoveIfSelected(double dx, double dy);
  bool Deselect();
  int MoveBy(double dx, double dy);
  void DrawOffset(TBitmap& target, QIODevice* picture_store, double dx, double dy);

  // Start copies taken at a press or before a transform.  Each also keeps
  // the pen width and font size (and a table's sizes) from which a resize
  // scales them.
  void KeepPressStyle();
  void BeginTransform();
  void BeginScale();
  // The press of a drag at (x, y): the size, outline, box origin and press
  // point the drag measures from (BeginScale without the dot sizes).
  void RecordDragStart(int x, int y);
  void CopyPointsToStart();
  void SavePinBase();
  void CopySecondOutlineStart();
  void RestoreFromStart();

  // Mouse press, drag and handle drag.
  void MouseDown(int x, int y, TShiftState shift);
  void BeginDrag(int x, int y);
  int MouseDrag(int x, int y, int dx, int dy);
  bool DragHandle(int x, int y, int code, bool keep_aspect);
  bool ResizeTo(int w, int h);
  // Joints of a skeleton figure (2222) or stick figure (2777) that follow a
  // dragged joint.
  void FollowJoint(int joint, double dx, double dy);
  void FollowStickJoint(int joint, double dx, double dy);

  // Limb bending.
  bool MoveSecondVertex(int x, int y);
  int LimbFollow(int k);

  // Scaling.  The "FromStart" forms work from the start copy and keep
  // Left/Top; the "FromBase" forms from the base outline and normalise.
  void ScaleFromStart(double fx, double fy);
  void ScaleFromBase(double fx, double fy);
  void ScaleFromBaseKeepPen(double fx, double fy);
  bool ScaleAll(double fx, double fy);
  bool ScaleUniform(double f) { return ScaleAll(f, f); }

  // Outline texts for the border-band and light-patch edit commands.
  AnsiString ScaledIntPoText(double f) const;
  AnsiString PinSpanText() const;
  AnsiString BorderRingText(double f) const;
  AnsiString BorderBandLines(double percent) const;
  AnsiString LightPatchLines() const;
  AnsiString DarkPatchLines() const;

  // Pin and centre stretches: the outline turned and stretched about the
  // pinned vertex or the box centre, always from the pin base.
  bool SetRect(double x1, double y1, double x2, double y2);
  bool DragAroundPin(int x, int y);
  bool StretchAlongPin(double factor);
  bool BeginCentreStretch(int gx, int gy);
  bool CentreStretchTo(int x, int y);
  // Kind 2 becomes an area with the ellipse's outline.
  bool EllipseToPolygon();
  // Absolute outline of the ellipse inscribed in the box, turned by angle.
  TmyPo EllipseOutline() const;
  // Four colour bands along the sides (variant 1 dark, else light); each
  // call takes the next band width of 0.1, 0.3, 0.5, 0.7.
  void ColourBandsText(int variant, AnsiString& out);
  AnsiString ColourBandsText(int variant) {
    AnsiString out;
    ColourBandsText(variant, out);
    return out;
  }

  // Skeleton-figure services called by the mouse code (figure code).
  int BoneAt(int x, int y);
  int SelectedBoneHit(int x, int y);
  int BoneHandleAt(int x, int y);
  void ClearFigureSelection();
  void FigurePress(int x, int y);
  void FitPartsToBones();
  bool ShowVertexDistance(int i, int j) const;
  bool CutBetweenVertices(int previous, int picked, TShiftState shift);
  void ScaleBoneParts(double fx, double fy);
  void ScaleBones(double fx, double fy);
  bool FigureDragHandle(int code, int x, int y);
  bool FigureDragJoint(int x, int y, int dx, int dy);
  void FigureJointMoved(int joint);
  void AnchorBonesToJoints();

  // --- Point editing, edit commands, point tools (shape_point_edit*.cpp, shape_edit_commands*.cpp, shape_point_tools*.cpp) ---
  // Edges under a page point.  Edge i joins vertex i to vertex i+1, the
  // closing edge n-1 joins the last vertex to vertex 0; -1 for none.
  int FindEdgeAt(int x, int y) const;        // Po, tolerance 5
  // The edge after whose start vertex a click inserts: an edge within 5 px,
  // else the edge whose midpoint is nearest.
  int InsertEdgeFor(int x, int y) const;
  int InsertSecondEdgeFor(int x, int y) const;

  // Point editing applies only in point-editing state and not to the kinds
  // drawn from their box, glyph rows, waves, figures and text frames.
  bool PointEditRefused() const;
  // Arc flags handed to vertices inserted in arc mode cycle over 3, 2 or 1
  // values by kind.
  int ArcFlagCycle() const;
  // Point-edit click: removes the selected vertex when the click is on it,
  // else inserts a vertex on the nearest edge.  Says whether a vertex was
  // added or removed, or the kind refuses point editing.
  enum class PointClick { kNothing, kPointChanged, kRefused };
  PointClick ClickPoint(int x, int y);
  // The same on the second outline; true when a vertex was added or removed.
  bool ClickSecondOutline(int x, int y);
  // Steps of the vertex selection to a neighbour lying in a direction; each
  // returns the new selection (-1 for an index outside the outline).
  int SelectNeighbourLeft(int index);
  int SelectNeighbourUp(int index);
  int SelectNeighbourDown(int index);
  int SelectNeighbourRight(int index);
  // Removing the selected vertex.  DeletePoint returns the former po_idx;
  // the "Selected" forms keep a vertex selected at the same index.
  int DeletePoint();
  void DeleteSelectedPoint();
  void DeleteSecondPoint();
  void DeleteSelectedSecondPoint();
  // After a vertex pick: a figure's bones follow their joints, a limb keeps
  // a start copy of its points.
  void ReanchorBones();

  // Colour setters; refused (false / 0) with only_if_selected on an
  // unselected shape, and for the brush where a kind's variant forbids it.
  bool SetPenColour(int colour, bool only_if_selected);
  int SetBrushColour(int colour, bool only_if_selected);
  // Kinds whose pen width and border grow with line_add.
  bool HasPenLine() const { return HasAdjustableLine(); }

  // Named edit commands: one "name=value" per line; true when a line
  // reported a change.  A line with an answer for the caller (a new pen
  // width, the text a query asks for) leaves it in answer; a query empties
  // it first.
  bool DoEditCommand(QIODevice* picture_store, std::string_view command, bool require_selection,
                     bool pen_too, AnsiString& answer);

  // Rubber-band selection: the box overlaps the rectangle (strictly).
  bool OverlapsRect(int x1, int y1, int x2, int y2) const;
  // Lower and upper contour of an outline between its leftmost and
  // rightmost vertex as "x,y;" page positions; also of the base outline.
  AnsiString LowerContourText() const;
  AnsiString UpperContourText() const;
  AnsiString BaseLowerContourText() const;
  AnsiString BaseUpperContourText() const;

  // Rubber: removes the points within 10 px (x and y) of the page point,
  // optionally keeping the nearest of them.
  bool ErasePointsNear(int x, int y, bool keep_nearest);
  bool ErasePartPointsNear(int x, int y, bool keep_nearest);
  // Clean-up: drops points equal to their predecessor in whole pixels, or
  // in 2 x 2 cells; the rest become whole pixels.
  void OptimizePoints();
  void ThinPoints();

  // Region tests (page coordinates; points taken down to whole pixels).
  bool HasPointNear(int x, int y) const;
  bool AllPointsInEllipse(int cx, int cy, int rx, int ry);
  bool AnyPointInEllipse(int cx, int cy, int rx, int ry) const;

  // Region point edits of the repair lens and the squeeze commands; true
  // when some point changed.
  bool KeepPointsInEllipse(int cx, int cy, int rx, int ry);
  bool MovePointsInEllipse(int cx, int cy, int rx, int ry, double dx, double dy);
  // Rotates the points in the ellipse that lie within 90 degrees of the
  // direction from the centre to the reference point.
  bool RotatePointsInEllipse(int cx, int cy, int ref_x, int ref_y, int rx, int ry, double angle);
  bool ScalePointsInEllipse(int cx, int cy, int rx, int ry, double factor);
  // Detail lens, kinds 0-8: squeeze / stretch in the lens (0-3), move the
  // group's central ellipse (4-7), trim to the lens (8).
  bool LensOperation(int kind, TPoint lens_centre, TPoint lens_half_axes, TPoint group_centre,
                     TPoint group_quarter_size);

  // Point maps of the group's deformation commands (page coordinates).
  void SqueezeFoldUp(double factor, double axis_x);
  void SqueezeFoldDown(double factor, double axis_x);
  void SqueezeSlantLeft(double factor, double axis_y);
  void SqueezeSlantRight(double factor, double axis_y);
  // Perspective towards one edge (x, y of the vanishing edge, width and
  // height of the figure); dot shapes rescale their dots and are re-sorted
  // so that nearer stamps are painted last.
  void PerspectiveTop(double x, double y, double w, double h);
  void PerspectiveBottom(double x, double y, double w, double h);
  void PerspectiveRight(double x, double y, double w, double h);
  void PerspectiveLeft(double x, double y, double w, double h);

  // Dot shapes carry one stamp size per point.
  bool IsDotSizedShape() const;
  // Path stamps written out as shape groups, one per arc point.
  AnsiString StampPathsAtArcPoints();
  // Scales the pieces by the dot size of point i and gives the offset that
  // centres their box on (x, y); (0, 0) without pieces.
  TPoint CentrePathPiecesAt(int x, int y, int i);

  // Skeleton-figure services of point editing and the edit commands
  // (figure code).
  // True when the click edited a point of the part under edit.
  bool FigureClickPoint(int x, int y);
  void FigureDeletePoint();
  void FigureMoveSelection(int dx, int dy);
  void FigureSelectNeighbour(int dx, int dy);
  void FigureLineStep(int step);
  void FigureApplyLineWidth();
  int SelectedBoneIndex();
  // Ready-made limb shapes (kind 201, one element group each) for the
  // skeleton's segments: bulged limbs of a skeleton figure, the body and
  // capsule limbs of a stick figure (shapes/figure/figure_limb_shapes.cpp).
  AnsiString LimbShapesText() const;
  AnsiString StickLimbShapesText() const;
  // One element group holding one limb shape with the point text.
  static AnsiString LimbShapeBlock(std::string_view point_text);
  bool PickBoneByEllipse(int x, int y, int rx, int ry);
  bool RegionToolOnSelectedPart(int kind);

  // --- Transforms, perspective, regional stretches, crossings (shape_transform*.cpp) ---
  // Every transform works on the absolute vertex positions (Left + x,
  // Top + y), writes the result back relative to Left/Top and normalises.
  // Deleted shapes are left alone.  Angles are degrees, counter-clockwise
  // on the screen; the stream is the picture store of picture shapes.

  // Rotation about a point; about the pinned vertex (else the box centre);
  // skeleton figures (2222) turn their bones instead.  Live light curves
  // stay; an ellipse (2) moves only its centre; a text shape (4) only
  // records the angle; a picture shape (3) stores a turned copy.
  void RotateAbout(QIODevice* picture_store, int cx, int cy, double a);
  void RotateAroundPin(QIODevice* picture_store, double a);
  void RotateAround(QIODevice* picture_store, int cx, int cy, double a);
  // Stores a picture shape's new turned picture under PictureName in place
  // of the previous turned copy (StoreEditedPicture); the entry offset is
  // cached.
  void StoreRotatedPicture(QIODevice* picture_store, const TPngImage& picture);

  // Point deformers of the element group; w and h are the group's box size
  // (0 in either changes nothing).
  void TiltAboutCentre(QIODevice* picture_store, double a);
  void Tilt(QIODevice* picture_store, int cx, int cy, int w, double a);
  void TaperBottom(int cx, int cy, int h);
  void StretchQuadrantV(int cx, int cy, int quadrant, int w, int h);
  void StretchQuadrantH(int cx, int cy, int quadrant, int w, int h);
  void ShearVertically(int cx, int cy, int mode, int w, int h);
  void ShearHorizontally(int cx, int cy, int mode, int w, int h);

  // Brush-like tools: turn the vertices inside an ellipse about a centre;
  // push the vertices that started inside it (from the BeginTransform copy).
  void RotatePointsInEllipse(int ex, int ey, int rx, int ry, QIODevice* picture_store, double cx,
                             double cy, double a);
  void PushPointsInEllipse(int ex, int ey, int rx, int ry, double dx, double dy);

  // Mirrors about the middle line of the box (left a, width w / top a,
  // height h).  Left-right also swaps the left/right part names of KUName.
  void Mirror(QIODevice* picture_store, double a, double w);
  void MirrorVertical(QIODevice* picture_store, double a, double h);

  // Sideways face turn: snapshot (saved while not turned, else restored),
  // the turn on a cylinder about the axis x c, and its tapered form.
  void TurnSnapshot();
  void TurnOnCylinder(int t, double r, int c);
  void TurnOnCylinderTapered(int t, double r, int c);

  // Plain moves.
  void ShiftX(int dx);
  void Translate(double dx, double dy);

  // After the group's property edits: the box follows the text again, and a
  // selected text shape takes the font size that fills its width (5 … 350);
  // true when something was done.
  bool FitAfterEdit(TBitmap* measuring_bitmap);

  // Regional stretches of the distortion frame: from the BeginTransform
  // copy, only the vertices on the handle's side of the centre (cx, cy) are
  // scaled about it; true when at least one vertex lies in the region.
  bool StretchUpperLeft(int cx, int cy, double fx, double fy);
  bool StretchUpperRight(int cx, int cy, double fx, double fy);
  bool StretchLowerRight(int cx, int cy, double fx, double fy);
  bool StretchLowerLeft(int cx, int cy, double fx, double fy);
  bool StretchTopWedge(int cx, int cy, double fx, double fy);
  bool StretchBottomWedge(int cx, int cy, double fx, double fy);
  bool StretchLeftWedge(int cx, int cy, double fx, double fy);
  bool StretchRightWedge(int cx, int cy, double fx, double fy);

  // The shape's polyline crosser, made on first use.
  TLink_Line& LineCrosser();

  // --- Hands, feet and clothing on bones (shapes/figure/figure_clothing.cpp) ----
  // Material texts (part lists) put on the bone ending at a joint, sized,
  // turned and placed by the bone; false and nothing more for a missing
  // bone, an empty material or a material without size.
  // The named hand material in one or both hands (angle 0, unturned); the
  // hand bone becomes the selection.
  void SetHandMaterialByName(std::string_view name, bool left, bool right);
  // The hand bone (4 or 8) takes the material: mirrored for the right hand
  // and by the turn flags, turned by the bone's direction and the angle,
  // 1.2 bone lengths high, centred between the joints, in the colours of
  // the largest plain part it had.
  void PlaceHandMaterial(int joint, std::string_view text, double angle, bool v, bool h, bool right);
  // The dresser's rule by suit code (torso, skirt, feet, face parts,
  // hands and feet kept in their box, any other bone).
  bool PutBoneMaterial(int code, std::string_view text, bool mirror);
  bool PutTorsoMaterial(std::string_view text);
  bool PutSkirtMaterial(std::string_view text);
  bool PutFootMaterial(int joint, std::string_view text, bool mirror);
  bool PutFacePartMaterial(int code, std::string_view text);
  bool ReplacePartsKeepingBox(int joint, std::string_view text);
  // After dressing: an unfilled placeholder on the skirt bone when no skirt
  // is worn, shoes moved a tenth down their shins, then the bones painted in
  // the order of the facing angle and the two dress switches (no long top,
  // pants top).
  void ReorderBonesForFacing(bool skirt, bool shoes, bool no_long_top, bool pants_top);
  // The bone's skin parts take the face's colours; true when any changed.
  bool ShareFaceSkinColour(int bone);
  // The bone's parts as suit material; empty for no parts or an unfilled
  // placeholder.
  AnsiString BoneSuitText(int joint);

  // Skeleton-figure transforms (shapes/figure/figure_transforms.cpp).  Points
  // of parts are in the figure's frame, like its joints; false or nothing
  // for shapes that are not skeleton figures.
  // Every bone's parts turn by a degrees about the page point (cx, cy) and
  // each bone is anchored on its start joint; the joints do not move.
  bool RotateFigure(double a, double cx, double cy);
  // After the joints' x were mirrored to k - x: every part point likewise,
  // the hands' materials swapped, the left and right joints exchanged with
  // the bones following them, the facing negated (0 and 180 stay).
  bool MirrorFigureParts(double k);
  // Bones starting (else ending) at joint a or b take the other one.
  void SwapBoneJoints(int a, int b);
  // After the joints' y were mirrored to k - y: every part point likewise.
  bool FlipFigurePartsVertically(double k);
  // The shape's bounds widened by every bone's part bounds (on the page).
  TRectD GetFullBounds();
  // Direction of the bone ending at the joint (degrees; joints 0 and 20
  // add 180); 0 without such a bone.
  double BoneAngle(int joint) const;

  // --- Style and effect commands, built-in motion effects (shape_style*.cpp, shape_motion_effects*.cpp) ---
  // Style commands of the light, shadow, texture, outline and stripe panels:
  // the text after the first comma of the group's act_light command.  A
  // plain name ("透明", "边框", "line1_color_add" ...) or a TAB form whose
  // first field is the name ("纹理图片", "纹理", "颜色渐变设置"); names
  // compare with ASCII case ignored, unknown names do nothing.  Only a live,
  // selected shape changes.  May update LastPenWidth, LastLightPer and
  // LastLightValue.  Answers "light=<n>" to 透明 and "1" to a Modi_to_Arc
  // that acted; empty otherwise.
  AnsiString DoStyleCommand(std::string_view command);

  // Built-in motion effects (draw_tx_mode, sized by draw_tx_size; shapes
  // sharing a group_no start together).  One frame in the movement area
  // (left, top, width, height).  An effect starts once the drawing replay
  // has revealed the shape, and for a grouped shape once the group has set
  // its group-go flag.  True on the frame on which a fall ("掉下来") or a
  // rise ("升上去") leaves the area.
  //
  // Leaving the area marks this shape object deleted (the deleted flag and
  // motion_effect.left_area only; the picture store is never touched).  The
  // effect reaches nothing but the shape it is called on, so the runtime
  // must step the effects on its own private copy of the page (built from
  // the page text for the run) and never on the document's pages, which
  // are saved later: a shape that fell out during a run must not be lost
  // from the document.
  bool StepMotionEffect(double ax, double ay, double aw, double ah);
  // The growing effect of a centred text (kind 4004): started again at step
  // 0 and size 20.0, the text is drawn 20 % larger and shrinks back to its
  // own size by 2 % a frame (StepGrowingEffect once a frame).
  void RestartGrowingEffect();
  void StepGrowingEffect();
  // The percentage the text is drawn larger by now (0 without the effect).
  double GrowingSize() const;
  // The group's part of a frame, after stepping its shapes: for every
  // group_no, when every live shape with an effect and that group_no has
  // started, all of them get the group-go flag.  Null entries are skipped.
  static void ReleaseMotionGroups(const std::vector<TU*>& shapes);
  // Normalises, then moves every point lying outside 0 … w (x) or 0 … h (y)
  // in page coordinates onto the nearer border; true when a point moved.
  // False for a deleted shape.
  bool ClampToArea(double w, double h);

  // Small operations of figures and outlines.
  // Two-click pick on a skeleton figure (2222) in point editing: a click on
  // the selected bone's parts edits its parts (or picks the part under the
  // point when part editing is on); a click elsewhere selects the bone
  // whose parts are under it.  False when nothing was picked.
  bool PickBoneAt(int x, int y);
  // Distance in whole pixels between joints 0 and 9 of a skeleton figure;
  // 0 for other shapes and figures with fewer than ten joints.
  double SpineLength() const;
  // Style command line1_to_area_line: an area (Shape 0) out of arc mode
  // whose outline runs along the line and back 4 px lower right, a closed
  // band; lines of two points only change kind.  Always false.
  bool LineToRibbon();
  bool LineToThinArea() { return LineToRibbon(); }
  // Pen and brush colours of pure white become RGB(254,254,254) (white is
  // the key colour of some pictures); a figure's bones do the same to their
  // parts.
  void ReplacePureWhite();

  // Skeleton-figure services of the pick (figure code): the selected joint,
  // else the joint under edit (-1 none); the placed box of a bone's parts
  // (false when it has none); picking the part under a page point with the
  // bone's start joint and the figure's origin; making the bone's first
  // live part its current part; pure white avoided on every part.
  int SelectedJoint() const;
  bool BonePlacedBounds(int bone, TRectD& box) const;
  bool BoneSelectPartAtPoint(int bone, bool grow, TPoint point, TPointD start_joint, double left,
                             double top);
  void BoneSelectFirstLivePart(int bone);
  void BonesAvoidPureWhite();

  // The shape's work state, made on first use; a const shape without one
  // answers the defaults.
  TShapeWork& Work() {
    if (!work_) work_ = std::make_unique<TShapeWork>();
    return *work_;
  }
  const TShapeWork& Work() const;
  bool HasWork() const { return work_ != nullptr; }

  // ======================= fields, in record order =========================
  AnsiString group_no;
  AnsiString draw_tx_mode;
  AnsiString draw_tx_size;
  std::shared_ptr<TLink_Line> line_crosser;  // made by the crossing code on first use
  // The outline text AppendPoText made last and the outline it was made
  // from (never stored); none before the first.
  struct TWrittenOutline {
    TmyPoD points;
    AnsiString text;
  };
  std::unique_ptr<TWrittenOutline> written_outline;
  std::shared_ptr<TLightCache> light_cache;
  bool bl_quick_draw = false;
  AnsiString po_break;
  AnsiString KUName;
  AnsiString Hand_L;
  AnsiString Hand_R;
  double Hand_L_Ang = 0;
  double Hand_R_Ang = 0;
  double Hand_L_Ang_old = 0;
  double Hand_R_Ang_old = 0;
  bool repeated_pick = false;
  bool Hand_L_Rotate_H = false;
  bool Hand_L_Rotate_V = false;
  bool Hand_R_Rotate_H = false;
  bool Hand_R_Rotate_V = false;
  bool bl_skin = false;
  bool second_outline_picked = false;
  bool locked = false;
  int Body_Ori = 0;
  int KG_Smile_Tears = 0;
  int KG_Smile_oriH = 0;
  int KG_Smile_oriV = 0;
  int KG_Smile_Eye = 0;
  int KG_Smile_Mouth = 0;
  int KG_Smile_Eye_ball = 0;
  int KG_Smile_Nose = 0;
  int KG_Smile_Brow = 0;
  double start_left = 0;  // Left/Top when a transform began
  double start_top = 0;
  double Left = 0;
  double Top = 0;
  int border_width = 1;
  int color_merge = 0;
  int color_merge_per = 0;
  int tag = 0;
  int Width = 100;
  int Height = 100;
  double dot_xi = 1.0;
  double start_dot_xi = 1.0;
  double scale_centre_dx = 0;  // Left/Top minus the centre of a scale about a point
  double scale_centre_dy = 0;
  std::vector<double> Dot_Size;  // one size per point of dot-sized kinds
  double pin_base_left = 0;
  double pin_base_top = 0;
  double drag_start_left = 0;
  double drag_start_top = 0;
  TPoint press_point;
  int start_width = 100;  // box size at the press
  int start_height = 100;
  int Ustyle = 0;
  int Group = 0;
  int Shape = 0;
  int arc_flag_counter = 0;
  int selected_joint = -1;
  int picked_bone = -1;  // end joint of the bone the last ellipse pick chose
  int selected_second_vertex = -1;
  int po_idx = -1;
  int nail_idx = -1;
  std::vector<int> po_del;
  TmyPoD pin_base;
  TmyPoD b_po;
  TmyPoD b_po_start;
  TmyPoD Po;
  TmyPoD base_po;     // reference outline of a face part, relative to the base origin
  TmyPoD start_po;    // start copy for scale and rotate
  TmyPo ellipse_cache;
  TmyPo piece_outline;
  TmyPo draw_outline;  // Po rounded down
  TmyPo arc_outline;   // outline with its arcs expanded
  TPo3List Po_3;
  std::vector<std::shared_ptr<TGP>> path_pieces;
  std::vector<std::unique_ptr<TKG>> bones;
  AnsiString bones_text;  // bone text as read
  // What a save compares with to give bones_text back (see TBonesRead);
  // none until bones are read.
  std::unique_ptr<TBonesRead> bones_read;
  bool press_near_vertex = false;
  bool normalised_once = false;
  bool hold_parts = false;  // joints move without their parts; the parts stay put
  bool Hide = false;
  bool joint_selected = false;
  bool joint_mode = false;    // joint-editing switch of a figure
  bool part_editing = false;  // a part of a figure is edited point by point
  int picture_entry = -1;     // cached offset in the picture store
  AnsiString Po_3B;
  AnsiString big_png_name;
  AnsiString png_name;
  int light_shadow = 0;
  int light_shadowH = 0;
  int light_type = 0;
  int light_per = 2;
  int light = 0;
  int light_x = 0;
  int light_y = 0;
  int angle_BF = 0;
  int light_landscape = 10;
  int light_landscape_bl = 0;
  int light_border = 12;
  int light_texture = 0;
  int light_textureH = 0;
  int light_texture_type = 0;
  double angle = 0;
  AnsiString light_png_txt;
  bool BrushClear = false;
  bool press_consumed = false;
  bool auto_size = true;
  AnsiString face_png;
  AnsiString Text;
  AnsiString dot_txt;
  std::shared_ptr<QImage> face_picture;
  AnsiString FontName;  // "宋体" by default
  AnsiString UName;
  int PenColor = 0;
  int BrushColor = 32768;
  int ref_center_light = 0;  // values as read; scaling starts from them
  int ref_font_shade_w = 0;
  int read_offset_x = 0;
  int read_offset_y = 0;
  int base_width = 0;
  int base_height = 0;
  int select = 0;  // 0 none, 1 whole shape, 2 point editing
  double ref_font_size = 50;
  double FontSize = 50;
  double base_left = 0;
  double base_top = 0;
  double PenWidth = 1.0;
  double ref_pen_width = 1.0;
  int face_turn_angle = 0;
  bool arc_mode = false;  // outline kept in Po_3 with arc flags
  bool FontStyle = false;  // bold
  bool deleted = false;
  bool FontHollow = false;
  bool FontShade = false;
  bool FontV = false;
  int FontShadeW = 3;
  int CenterLight = 0;
  int tears = 0;
  int eyedltx = 0;
  int eyedlty = 0;
  bool bl_main_u = false;
  bool bl_main_u_d = false;
  bool no_eyeball = false;

  // Work fields of the dispatcher, text and symbol drawing.
  bool frame_visible = false;     // yellow frame round the points (kind 2020)
  // One entry per vertex: (vertex index, edge visible), rebuilt before an
  // outline with hidden edges is drawn.
  std::vector<std::pair<int, bool>> edge_table;

  // Work fields of the light, shadow and partial drawing.
  bool draw_in_progress = false;  // drawn partly by the drawing replay
  // Stamped by the drawing effect that steps the shape, from its run: the
  // run's drawing hand follows this shape's pen (its first point is the
  // pen's start), and the partly drawn outline is black (the block
  // program's drawing-line option "绘画线").
  bool draw_hand_follows = false;
  bool draw_outline_black = false;
  int draw_step = 0;
  int draw_step_total = 0;
  int light_companion_shape = 0;  // code of the companion area of a light curve
  // Set by the group's add-shape command: a pixel pen width (0 = none; the
  // plain fill then draws a hard edge of that width) and a clear brush.
  int pixel_pen_width = 0;
  bool not_fill = false;

  // Work fields of the outline arcs.
  bool turtle = false;  // made by the group's turtle command: lines are drawn plain

  // Work fields of the path stamps.

  // Work fields of the mouse manipulation.
  // Chooses the band width of ColourBandsText: 0, 1, 2, 3, 0, ...
  int colour_band_counter = 0;

  // Work fields of point editing.
  // Set by the group before it passes a click while only this shape is
  // point-edited; the base outline then follows every vertex edit.
  bool single_shape_edit = false;

  // Work fields of the transforms.

  // Work fields of drawn faces: the eyelash count of an eye shape and the
  // tooth size of a Tooth shape that the face-size steps set (not stored).
  int eyelash = 0;
  int tooth_size = 0;

  // Work fields of figure editing: the hand length an arm reach keeps once
  // measured (never reset).
  double reach_length = 0;

  // Work fields of the style commands.

  // Key lines of a figure (kinds 2222, 2777) that the reader does not know,
  // in the order read; written back just before the end line.
  std::vector<AnsiString> unknown_lines;
  bool read_block_closed = false;  // the end line of the block was read

 private:
  std::unique_ptr<TShapeWork> work_;
};

// Speech-bubble outlines round the box (a, b)-(c, d): 11 points each, the
// corners cut by 3 pixels and a tail of three points on one side.
TmyPo BubbleOutlineLeft(int a, int b, int c, int d);
TmyPo BubbleOutlineRight(int a, int b, int c, int d);
TmyPo BubbleOutlineTop(int a, int b, int c, int d);
TmyPo BubbleOutlineBottom(int a, int b, int c, int d);
TmyPo BubbleOutlineTopLeftThird(int a, int b, int c, int d);
TmyPo BubbleOutlineBottomLeftThird(int a, int b, int c, int d);
TmyPo BubbleOutlineTopRightThird(int a, int b, int c, int d);
TmyPo BubbleOutlineBottomRightThird(int a, int b, int c, int d);
TmyPo BubbleOutlineLeftUpperThird(int a, int b, int c, int d);
TmyPo BubbleOutlineLeftLowerThird(int a, int b, int c, int d);
TmyPo BubbleOutlineRightUpperThird(int a, int b, int c, int d);
TmyPo BubbleOutlineRightLowerThird(int a, int b, int c, int d);

}  // namespace hlxk
