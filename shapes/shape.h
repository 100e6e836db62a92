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

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "characters/bone.h"
#include "platform/gbk.h"
#include "shapes/points.h"

class QImage;
class QIODevice;

namespace hlxk {

class TGP;          // piece of a path-stamp shape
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

// Running state of a built-in motion effect (never written to the block).
struct TMotionEffectState {
  int frame = 0;
  int dx = 0;
  int dy = 0;
  int pivot = 0;
  TPoint centre;
  double start_left = 0;
  double start_top = 0;
  double start_width = 0;
  double start_height = 0;
  int start_brush_color = 0;
  bool was_drawn = false;
  bool started = false;
  bool group_go = false;
};

// State of a skeleton joint drag.
struct TFigureDragSnapshot {
  int vertex = -1;
  double x = 0;
  double y = 0;
  double left = 0;
  double top = 0;
};

class TU {
 public:
  TU();
  ~TU();
  TU(const TU&) = delete;
  TU& operator=(const TU&) = delete;

  // --- Kind and preset outlines --------------------------------------------
  // Sets Shape and the preset outline of the code; 99999 makes a random dot
  // pattern and is stored as 9.  Codes without a preset keep their points.
  void SetShape(int code);
  // Path-stamp kinds: 29-32, 34-76 and 300-500.
  bool IsPathShape() const;

  // --- Point-list parsers (relative points; bad numbers read as 0) ---------
  void SetPoText(std::string_view text);
  void SetStartPoText(std::string_view text);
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
  int BaseMinYIndex() const;
  int BaseMaxXIndex() const;
  int BaseMaxYIndex() const;

  // --- Small accessors ------------------------------------------------------
  TPoint BaseHalfSize() const;  // (base width div 2, base height div 2)
  int64_t CentreDistanceSq(int x, int y) const;
  int LeftInt() const;
  int TopInt() const;
  int BaseLeftInt() const;
  int BaseTopInt() const;
  int SelectState() const { return select; }
  // Drawing outline = Po rounded down.
  void RoundPoints();
  // Drawing outline = absolute points 0..n made relative to the box.
  void SetDrawOutline(const TmyPo& absolute_points, int n);
  // Base outline = Po, then normalise; base origin and size follow.
  void StoreBase();
  void PointsFromPo3();
  void PointsFromBase();
  // Marks the shape deleted (its picture-store entry too for kinds 3 and
  // 33); always 0.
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
  AnsiString WriteBlock(double dx, double dy, std::string_view joint_list, bool grey);
  AnsiString BlockText(std::string_view joint_list);
  AnsiString BlockTextFiltered(std::string_view joint_list, bool grey);
  void ReadKey(std::string_view key, std::string_view value);
  // Offsets added to Left and Top while a block is read.
  void SetReadOffsets(int x, int y) {
    read_offset_x = x;
    read_offset_y = y;
  }

  // --- Derived texts -------------------------------------------------------
  AnsiString SummaryLine() const;
  AnsiString AbsolutePointsLine() const;
  AnsiString PoText() const;
  AnsiString SecondPoText() const;
  AnsiString Po3Text() const;
  AnsiString IntPoText() const;
  AnsiString ArcOutlineText() const;
  AnsiString GetPoseLine(std::string_view joint_list);
  AnsiString CompactLine();
  AnsiString SourceLine(int kind) const;

  // --- Skeleton-figure services (figure code) ------------------------------
  void ReadBones(std::string_view text);
  AnsiString WriteBones(std::string_view joint_list);
  AnsiString WriteDotSizes() const;
  void ReadDotSizes(std::string_view text);
  bool IsLightCurve() const;
  AnsiString MarkedHandFootJoints() const;
  AnsiString BoneEndJointList(std::string_view joint_list) const;
  int FindBoneByEndJoint(int joint) const;
  void MoveBones(double dx, double dy);
  int SyncBoneAnchors();
  void RefreshBones();

  // --- Drawing: dispatcher, selection overlay, pictures, text shapes, symbol boxes, tables, pies, point glyphs, eyes, outline pens (shape_draw*.cpp, shape_text_draw*.cpp, shape_symbols*.cpp) ---
  // <DRAW-BEGIN>
  // <DRAW-END>

  // --- Drawing: light, shadow, texture fills, ellipses, stripe light, line bands, partial drawing, positioning block, light curves (shape_light*.cpp, shape_partial*.cpp) ---
  // <LIGHT-BEGIN>
  // <LIGHT-END>

  // --- Drawing: arcs of the outline, wave and rounded areas, line outlines, broken areas (shape_arcs*.cpp) ---
  // <ARCS-BEGIN>
  // <ARCS-END>

  // --- Drawing: path-stamp shapes and their pieces (shape_path_stamps*.cpp) ---
  // <STAMPS-BEGIN>
  // <STAMPS-END>

  // ======================= fields, in record order =========================
  AnsiString group_no;
  AnsiString draw_tx_mode;
  AnsiString draw_tx_size;
  TMotionEffectState motion_effect;
  std::shared_ptr<TLink_Line> line_crosser;  // made by the crossing code on first use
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
  AnsiString bones_text;  // bone text kept as read until the figure code parses it
  bool warp_pending = false;
  bool press_near_vertex = false;
  bool normalised_once = false;
  bool joints_frozen = false;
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
  TFigureDragSnapshot figure_drag;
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

  // Work fields of the draw drawing code.
  // <DRAW-FIELDS-BEGIN>
  // <DRAW-FIELDS-END>

  // Work fields of the light drawing code.
  // <LIGHT-FIELDS-BEGIN>
  // <LIGHT-FIELDS-END>

  // Work fields of the arcs drawing code.
  // <ARCS-FIELDS-BEGIN>
  // <ARCS-FIELDS-END>

  // Work fields of the stamps drawing code.
  // <STAMPS-FIELDS-BEGIN>
  // <STAMPS-FIELDS-END>

  // Key lines of a figure (kinds 2222, 2777) that the reader does not know,
  // in the order read; written back just before the end line.
  std::vector<AnsiString> unknown_lines;
  bool read_block_closed = false;  // the end line of the block was read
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
