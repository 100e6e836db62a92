// The page TP: one frame of the animation, an ordered list of layers TL
// (index 0 painted first) and the page-wide settings: back colour and
// background reference, note, the costume style of a page that holds
// clothing parts, and the narration spoken while the page shows.
//
// A page read from a document keeps its block body as RawText and builds its
// layers only when something first needs them (ParseRawText); until then it
// is written back from RawText unchanged.  Operations that change the layer
// list beyond an append write the affected layers as text, free them and
// read the joined text back (InsertText).
//
// The methods are spread over several files by topic:
//   page.cpp              creation, clearing, layers, bounds, geometry, voice
//   page_rebuild.cpp      the rebuild-through-text operations on layers
//   page_block_text.cpp   the P ... PEnd writer and readers, the material and
//                         selection forms
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "document/layer.h"
#include "platform/gbk.h"
#include "platform/points.h"

class QIODevice;

namespace hlxk {

class TRunContext;

namespace platform {
class TBitmap;
}

inline constexpr int kWhite = 16777215;

// The body of a page still in raw form.  A page read from a document text
// keeps its stretch of that text, shared by every page read from it, rather
// than a copy of its own; any other text given to a page is its own.  The
// shared text lives as long as a page still keeps a stretch of it.
class TRawPageText {
 public:
  TRawPageText() = default;
  TRawPageText(AnsiString text) : own_(std::move(text)) {}
  TRawPageText(const char* text) : own_(text) {}
  TRawPageText(std::shared_ptr<const std::string> source, std::string_view stretch)
      : source_(std::move(source)), stretch_(stretch) {}

  std::string_view View() const { return source_ ? stretch_ : std::string_view(own_); }
  operator std::string_view() const { return View(); }
  bool empty() const { return View().empty(); }
  void clear() { *this = TRawPageText(); }
  friend bool operator==(const TRawPageText& a, std::string_view b) { return a.View() == b; }
  friend AnsiString operator+(std::string_view a, const TRawPageText& b) {
    AnsiString out(a);
    out += b.View();
    return out;
  }
  friend AnsiString operator+(const TRawPageText& a, std::string_view b) {
    AnsiString out(a.View());
    out += b;
    return out;
  }

 private:
  AnsiString own_;
  std::shared_ptr<const std::string> source_;
  std::string_view stretch_;
};

// The outcome of merging the current layer into the one above it: merged,
// or refused with the message to show (empty when there is none to show).
struct TLayerMerge {
  bool merged = false;
  AnsiString refusal;
};

class TP {
 public:
  // With with_layer one empty layer is added and made current.
  explicit TP(bool with_layer = false);
  ~TP();
  TP(const TP&) = delete;
  TP& operator=(const TP&) = delete;

  // --- Construction and clearing ----------------------------------------------
  // Frees every layer (a failure in one is passed over); LayerCount 0,
  // CurrentLayer -1, ReferenceBounds zero.  The page keys stay.
  void FreeLayers();
  void ResetBackground();
  void ResetPage();
  // Parses first, then one empty layer; the page keys stay.
  void ResetToEmptyLayer();
  void ClearReferenceBounds() { ReferenceBounds = {}; }

  // --- The lazy parse ---------------------------------------------------------------
  // Builds the layers from RawText and empties it; nothing when RawText is
  // empty.
  void ParseRawText();
  bool IsParsed() const { return RawText.empty(); }

  // --- Layers -------------------------------------------------------------------------
  TL* Layer(int i) const;
  TL* Current() const { return Layer(CurrentLayer); }
  bool ValidLayer(int i) const { return i >= 0 && i < LayerCount; }
  int AddLayer();
  void AppendGroupToLastLayer(bool selected);
  int AddShape(int x, int y, int width, int height, int kind, int colour,
               std::string_view parameters, std::string_view points, double factor1,
               double factor2, bool fit, bool select);
  void AddShapeToLastLayer();
  int CountLayers() const { return LayerCount; }
  int FirstEmptyLayer() const;
  bool AllLayersEmpty() const;
  void ToggleCurrentLayerHidden();
  void ToggleCurrentLayerBackBmp();
  bool DeselectOtherLayers();
  // -1 when a group of the current layer is under the point; else the first
  // layer, lowest first, with a group under it that is neither hidden nor a
  // tracing layer; -1 when none.
  int LayerUnderPoint(int x, int y);

  // --- Rebuild through text (true when the operation acted) ------------------------------
  bool MoveLayerUp();
  bool MoveLayerDown();
  TLayerMerge MergeLayerUp();
  bool MergeAllLayers();
  bool InsertLayerText(int at, std::string_view text);
  int InsertEmptyLayerAt(int at);
  bool InsertLayerAt(int at);
  bool MoveLayerToEnd(int index);
  bool MoveLayerTo(int index, int target, bool before);
  bool DeleteCurrentLayer();
  bool DeleteLayers(const std::vector<int>& indices);
  bool KeepFirstLayers(int n);
  bool KeepLayers(const std::vector<int>& indices);
  bool KeepLayersOnly(const std::vector<int>& indices);
  bool KeepFigureLayers(bool with_figures);
  bool AppendLayerCopies(const std::vector<int>& indices);
  bool ReorderLayers(const std::vector<int>& indices);
  bool MergeLayers(const std::vector<int>& indices);

  // --- Geometry over layers ------------------------------------------------------------------
  void Scale(double fx, double fy);
  void ScaleUniform(double f) { Scale(f, f); }
  void ScaleLayersFrom(int first, double fx, double fy);
  void ScaleLayers(const std::vector<int>& indices, double fx, double fy);
  void ScaleLayer(int index, double f);
  void MoveBy(double dx, double dy);
  void MoveLayersFrom(int first, double dx, double dy);
  void MoveLayers(const std::vector<int>& indices, double dx, double dy);
  bool MoveLayer(int index, double dx, double dy);
  void NormaliseGroupBoxes();
  // Light curves of the layers first ... last become areas filling the
  // paper of that size on their two sides.
  void FitLineAreasToPaper(int first, int width, int height);
  // Marks deleted every live group whose box lies wholly outside the paper.
  bool DropOffPaperGroups(int width, int height);

  // --- Bounds ------------------------------------------------------------------------------------
  TRectD GetBounds() const;
  TRectD GetFullBounds() const;
  TRectD GetBoundsOf(const std::vector<int>& indices) const;
  double ZoomRatio() const;
  void RememberReferenceBounds();

  // --- Voice -----------------------------------------------------------------------------------
  void SetVoice(std::string_view name, std::string_view name_b, std::string_view text,
                std::string_view speed, int type);
  void ClearVoice();

  // --- Block text (P ... PEnd) -----------------------------------------------------------------
  AnsiString WriteText(bool with_voice, std::string_view extra);
  void AppendText(AnsiString& out, bool with_voice, std::string_view extra);
  AnsiString GetText(bool with_voice) { return WriteText(with_voice, {}); }
  AnsiString GetTextWithVoice() { return GetText(true); }
  AnsiString GetTextWithLayerExtra(std::string_view extra) { return WriteText(true, extra); }
  AnsiString WriteBody(bool with_voice, std::string_view extra);
  void AppendBody(AnsiString& out, bool with_voice, std::string_view extra);
  AnsiString GetBody() { return WriteBody(false, {}); }
  AnsiString WriteKeys(bool with_voice) const;
  AnsiString WriteBackgroundKeys() const;
  AnsiString GetLayersText(int first, int last);
  // One page key; any other key to the last layer's reader.
  void ReadKey(std::string_view key, std::string_view value);
  // Reads block text into the page as it is (never clears it).
  void InsertText(std::string_view text, int dx, int dy, bool selected);
  // The group's live shapes and keys moved into a new unselected group of
  // the last layer, as InsertText of the group's block text would add them
  // (nothing for a group without a live shape).
  void InsertGroupShapes(TG& group);
  void ReadInsertedKey(std::string_view key, std::string_view value, int dx, int dy, bool selected);

  // Material and selection forms (empty when there is nothing).
  AnsiString GetMaterialText(std::string_view suit_style, int paper_width, int paper_height);
  AnsiString GetSuitMaterialText(int paper_width, int paper_height) {
    return GetMaterialText(suitStyle, paper_width, paper_height);
  }
  AnsiString GetPageAsMaterial(std::string_view suit_style);
  AnsiString GetSelectionMaterialText();
  AnsiString GetCurrentLayerMaterialText();
  AnsiString GetSelectedFigureText();
  AnsiString GetCurrentLayerText();
  AnsiString CurrentLayerText() { return GetCurrentLayerText(); }
  AnsiString GetKindSourceLines(int kind);
  // Every live frame rectangle (2020) of the page marked deleted.
  bool DeleteFrameRects();

  // --- Undo of the current layer (undo_snapshots.cpp) ---------------------------
  // The current layer's history with the page's background keys added to
  // every snapshot; Undo applies the keys of the restored snapshot to the
  // page, Redo does not.  0 / false without a current layer.
  int PushUndo();
  bool Undo();
  bool Redo();
  bool CanUndo() const;
  bool CanRedo() const;
  // --- end of undo ----------------------------------------------------------------

  // --- Painting (page_paint.cpp) ------------------------------------------------
  // The underlay picture, every layer in order and the costume caption; the
  // back colour and background are the caller's.
  void Paint(platform::TBitmap& bitmap, QIODevice* side_file, bool show_hidden);
  // One layer with show-hidden on; nothing for a bad index.
  void PaintLayer(platform::TBitmap& bitmap, QIODevice* side_file, int index);
  void PaintSelectionMarks(platform::TBitmap& bitmap, bool with_frames);
  // Sets (or, given the same path again, switches off) the tracing picture,
  // fitted to the paper; placement 0 left, 1 centre, 2 right.
  void SetBackgroundPicture(const platform::TBitmap& paper, const AnsiString& path,
                            int placement);
  void PaintBackgroundPicture(platform::TBitmap& bitmap);
  // --- end of painting ----------------------------------------------------------

  // --- Operations over layers (page_operations_*.cpp) ----------------------------
  // What acts on one layer only is called on that layer (Current(), Layer(i));
  // the page keeps the operations over every layer (visited first to last)
  // and those of the current layer that add a step of the page's own.
  // Without a current layer those change nothing and answer the default
  // named on the line.  The page does not parse itself first (callers run
  // ParseRawText) unless a line says so.
  // Selection (page_operations_selection.cpp)
  // Every layer; true when any layer had a selection.
  bool DeselectAll();
  // TG::ToggleSkin of the current layer's first selected live group.
  void ToggleSelectedSkin();
  // The text as new groups at the top of the current layer; the current
  // layer's index, -1 without one.
  int AddMaterial(std::string_view text, int dx, int dy, bool select, bool merge = false);
  // The same with a group name and material file stamped on the new groups;
  // (layer index, index of the last group), (-1, -1) without a layer.
  std::pair<int, int> AddNamedMaterial(std::string_view group_name,
                                       std::string_view material_file, std::string_view text,
                                       int dx, int dy, bool select, bool merge = false);
  // Every layer and the layer lists (page_operations_layers.cpp)
  bool HasNoPictures() const;                               // no layer holds a picture
  int FirstFrameLayer();                                    // -1 when none
  int FirstPositionBlockLayer();                            // -1 when none
  bool RenameGroups(std::string_view old_name, std::string_view new_name);  // true
  // Then NormaliseGroupBoxes; true.
  bool MoveNamedGroups(std::string_view name, int bone, double dx, double dy);
  // Parses first; every layer adds its names.
  void CollectGroupNames(TStringList& list);
  bool ScaleNamedMaterial(std::string_view name, std::string_view part_text, double factor);
  // Every layer mirrors about the axis (the whole page); the current one only.
  void FlipHorizontal(QIODevice* side_file, double left, double width);
  void MirrorCurrentLayer(QIODevice* side_file, double left, double width);
  // Layers in order until one answers true.
  bool AddShadowOf(std::string_view name, std::string_view shadow_text, int angle);
  bool DeleteNamedGroups(std::string_view name);
  int CountDrawPoints() const;                              // sum over the layers
  void RotateAbout(QIODevice* side_file, int x, int y, double angle);
  // The listed layers; bad indices are skipped.
  void RotateLayersAbout(const std::vector<int>& layers, QIODevice* side_file, int x, int y,
                         double angle);
  void RotateLayerPositionsAbout(const std::vector<int>& layers, QIODevice* side_file, int x,
                                 int y, double angle);
  bool HasLightCurve() const;
  void OptimizeAllPoints();
  void RebuildLayers();
  bool SelectGroupsByName(std::string_view name);
  // The first non-empty position-block rectangle; zeros when none.
  TRectD PositionBlockBounds() const;
  void ReplacePureWhite();
  // Clears a per-layer mark that nothing reads.
  void ClearLayerMarks();
  // The free-bend circle (centre cx, cy, radius r) on the selected groups
  // of the current layer (document/page_region_tools.cpp); figures are left
  // alone.  BeginCircleDrag records every shape's points as the reference
  // of a drag; DragInCircle moves the points whose reference lies inside
  // the circle round the drag's starting centre; RotateInCircle turns the
  // points inside on the handle's side; ScaleInCircle scales them about
  // the centre.  True when anything changed.
  bool BeginCircleDrag();
  bool DragInCircle(int start_x, int start_y, int r, double dx, double dy);
  bool RotateInCircle(double angle, int r, int handle_x, int handle_y, int cx, int cy);
  bool ScaleInCircle(double factor, int r, int cx, int cy);
  // Crops the layers of those indexes (indexes past the page's layers are
  // skipped) by the frame of centre (cx, cy) and half sizes: with
  // cut_outside what lies outside goes, else what lies inside.  A shape
  // wholly on the cut side is removed, one across the frame's edge is cut
  // at it (dot and stamp shapes, pictures, texts and figures stay whole).
  // The number of groups changed.
  int CropLayersByFrame(const std::vector<int>& layers, bool cut_outside, bool ellipse,
                        int half_height, int half_width, int cy, int cx);
  // Every element of every layer cut at the paper rectangle; the number of
  // groups cut.
  int ClipAtPageEdges(int paper_width, int paper_height);
  // Every layer; true when any layer replaced something.
  bool ReplaceNamedMaterial(QIODevice* side_file, std::string_view kind,
                            std::string_view material_text, std::string_view new_name,
                            std::string_view name);
  bool ReplaceSelectedMaterial(QIODevice* side_file, std::string_view kind,
                               std::string_view material_text);
  // Layers in order until one gives a text.
  AnsiString NamedGroupCopyText(std::string_view name, bool ignore_ascii_case = false);
  // Every layer; true when any figure or group took it.
  bool ApplyExpressionToSelected(std::string_view expression);
  bool MakeCartoonHeads(std::string_view text);
  bool MakeCartoonFaces(std::string_view text);
  // --- end of operations over layers ----------------------------------------------
  // --- Costume suits (page_suits.cpp) ---------------------------------------------
  // Dresses the selected figure of the current layer in the suit (material
  // text of groups marked suitStyle / suit_ori) by the figure's facing; the
  // number of parts applied, 0 without a current layer or selected figure.
  // With refresh 1 the figure's parts are re-ordered for the dressed state.
  int DressFigure(std::string_view suit_text, int refresh);
  // Whether DressFigure has anything to put on: a figure is selected on the
  // current layer and the text holds suit parts for its facing.  A text
  // that is no suit is refused before anything changes.
  bool CanDressFigure(std::string_view suit_text);
  // The dressing of DressFigure as a plan: which group of the suit goes on
  // which bone, in order, for a figure facing so.
  struct TSuitStep {
    int kind = 0;        // the suit part kind (suitStyle) as a number
    AnsiString text;     // the suit group's text
  };
  static std::vector<TSuitStep> PlanSuitDressing(std::string_view suit_text, int facing);
  // First selected group of the current layer: 1 the layer's only upper
  // seamless connector, 2 the only lower one, other kinds clear both marks
  // on every group.
  void SetSeamlessConnector(int kind);
  // The page's frame rectangle takes the rectangle (a new one in the first
  // layer when no layer has one).
  void SetFrameRect(const TRectD& rect);
  // A positioning block over the page bounds in the first layer, unless a
  // layer has one; with only_suit only on a skirt (10) or pants-top (30) page.
  void AddPositioningBlock(bool only_suit);
  // Parse first; the first non-empty pose line (with its part list) / the
  // expression text of the first skeleton figure, layers in order.
  AnsiString FirstPoseLine();
  AnsiString FirstExpressionText();
  // --- end of costume suits ---------------------------------------------------------

  // --- Scene operations (page_scene_*.cpp) --------------------------------------
  // The name-addressed operations over every layer (the layer's scene
  // operations, index 0 first) and the page-level searches.  Pairs are
  // (layer, group); (-1, -1) when nothing is found.  Each parses the page
  // first.
  using TLayerGroup = std::pair<int, int>;
  struct TFoundFigure {
    int layer = -1;
    int group = -1;
    int shape = -1;
    bool operator==(const TFoundFigure&) const = default;
  };
  // Run on every layer; true when any layer answered true
  // (page_scene_wrappers.cpp).
  bool MoveNamedBy(std::string_view name, double dx, double dy);
  bool MoveFamilyBy(std::string_view name, double dx, double dy);
  bool ShowNamed(std::string_view name, bool show);
  bool ShowFamily(std::string_view name, bool show);
  bool ShowNamedSelect(std::string_view name, bool show, bool select);
  bool SetNamedText(std::string_view name, std::string_view text, std::string_view size_text);
  bool ZoomNamedGroups(std::string_view name, double factor);
  bool MoveSelectedCentersTo(double x, double y);
  bool ResizeFamilyTo(std::string_view name, double width, double height);
  bool RenameSelectedGroups(std::string_view name);
  bool IsNamedVisible(std::string_view name);
  // Run on every layer; true.
  bool CenterNamedGroupsAt(std::string_view name, double x, double y);
  bool SetNamedTaggedLifetime(std::string_view name, std::string_view id, std::string_view word,
                              std::string_view marker);
  bool MoveNamedTaggedWithin(std::string_view name, int paper_width, int paper_height, double dx,
                             double dy);
  bool BrightenNamedTagged(std::string_view name, int step);
  bool SetFamilyFill(std::string_view name, int colour);
  bool SetFamilyBorder(std::string_view name, int colour);
  bool SetFamilyAllColours(std::string_view name, int colour);
  bool RenameFamily(std::string_view name, std::string_view new_name);
  bool SetFamilyValue(std::string_view name, int value);
  bool DeleteFamily(std::string_view name);
  bool SetAction(TRunContext& run, std::string_view name, std::string_view action, int value);
  bool BindBase(std::string_view name, const TL::TBindArgs& args);
  bool CollectFamilyText(std::string_view name, TStringList& list);  // list emptied first
  bool ScaleFigureParts(double factor);
  // Run on every layer; false.
  bool DeleteFamilyClearName(std::string_view name);
  bool MoveFamilyTracksTo(std::string_view name, int x, int y);
  bool SetFamilyMoveRect(std::string_view name, int x1, int y1, int x2, int y2);
  // The sum over the layers.
  int ClampToPage(int width, int height);
  // Stop at the first layer that answers.
  bool HasNamed(std::string_view name);
  AnsiString SelectedGroupName();
  AnsiString FirstGroupName();
  AnsiString TouchedName(const TRectD& rect, double factor);
  AnsiString RevealTouched(const TRectD& rect, double factor);
  AnsiString HideTouched(const TRectD& rect, double factor);
  TLayerGroup FindGroupByName(std::string_view name);
  // The first live element of that whole name on the first layer that is
  // not a background layer and holds one gets its centre at (x, y); false
  // when there is none.
  bool PlacePointerCharacter(std::string_view name, int x, int y);
  TLayerGroup FindGroupById(std::string_view id);
  TFoundFigure FindNamedFigure(std::string_view name);
  TLayerGroup FirstSelectedGroup();
  TLayerGroup CopyFamily(std::string_view name, std::string_view suffix, double dx, double dy);
  // On the layers that are not background layers; the layer that found
  // becomes current.
  bool SelectByName(std::string_view name, std::string_view word);
  bool SelectFamilyMember(std::string_view name, std::string_view word);
  // Every layer; the first that matched becomes current.
  bool SetMotionMode(TRunContext& run, std::string_view name, std::string_view mode,
                     TPointD target, std::string_view track_text,
                     std::string_view continuation, std::string_view speed_word,
                     std::string_view ori_word);
  // Unions of the layers' non-degenerate answers; kEmptyUnionBounds when none.
  TRectD NamedGroupsBounds(std::string_view name);
  TRectD FamilyBounds(std::string_view name);
  // Page-level searches (page_scene_search.cpp).
  // Base rule, live and visible; FoundLayer / FoundGroup the first layer
  // whose bounds are not flat; the bounds of the last layer asked.
  TRectD FindNamedGroup(std::string_view name);
  TLayerGroup FirstFigureGroup();
  TLayerGroup FindFigureGroup();
  AnsiString NameByValue(int value);
  // Element pickers over the eligible elements (named, live, visible, not
  // background) of the layers that are not background layers.
  TLayerGroup NextElement();
  TLayerGroup PreviousElement();
  TLayerGroup FirstElement();
  TLayerGroup LastElement();
  TLayerGroup PickRandomGroup();
  TLayerGroup PickRandomGroupInLayer();
  // Mode 100 the current layer only; 1 visible, 2 hidden, else all; a
  // family counts once.
  int CountElements(int mode);
  // The candidate whose bounds hold the point and whose centre lies
  // furthest from it is selected; mode 0 visible, 2 hidden, else all.
  bool SelectAtPoint(int x, int y, int mode, bool deselect);
  AnsiString ListText();
  // Layer-level operations of the page (page_scene_layers.cpp).
  AnsiString MergeCurrentLayer(std::string_view name);
  int CopyCurrentLayer(double dx, double dy);
  bool MoveLayerToTopOrBottom(int index, bool to_top);
  int ShowHiddenWithAction(std::string_view action);
  bool CurrentLayerHasLocked();
  bool CurrentLayerHasHidden();
  // Where FindNamedGroup last found its group (read by the runtime's touch
  // reactions); -1 none.
  int FoundLayer = -1;
  int FoundGroup = -1;
  // --- end of scene operations ---------------------------------------------------

  // ============================ fields =======================================
  std::vector<std::unique_ptr<TL>> Layers;
  int LayerCount = 0;
  int UnderlayX = 0;
  int UnderlayY = 0;
  int CurrentLayer = -1;
  TRect OrientationCaptionRect;
  AnsiString UnderlayPath;
  AnsiString suitStyle;
  AnsiString suitStyleB;
  TRawPageText RawText;
  AnsiString Bk_File;
  AnsiString Bk_str;
  AnsiString Bk_data;
  AnsiString Note;
  int suit_ori = 0;
  int BackColor = kWhite;
  std::unique_ptr<platform::TBitmap> UnderlayBitmap;
  bool PlaybackCached = false;
  bool ThumbCached = false;
  // The page-list picture the editor drew of the page while it was not the
  // current page, and what it was drawn from (the editor's key: the page's
  // text, background, number and the settings the drawing reads).
  std::shared_ptr<platform::TBitmap> ListThumb;
  AnsiString ListThumbKey;
  bool HasVoice = false;
  AnsiString voice_name;
  AnsiString voice_nameb;
  AnsiString voice_txt;
  AnsiString voice_speed;
  int voice_rate = 0;
  int voice_type = 0;
  TRectD ReferenceBounds;

 private:
  // Frees the layers and reads the text back; CurrentLayer the last layer.
  void RebuildFrom(std::string_view text);
  // Selection form of one group as the selection texts give it.
  AnsiString SingleGroupMaterial(TL& layer, int index, bool selection);
  // The page's one-group material: G, suitStyle and suit_ori lines, the
  // body, GEnd; empty for an empty body.
  AnsiString WrapMaterial(std::string_view suit_style, const AnsiString& body) const;
};

}  // namespace hlxk
