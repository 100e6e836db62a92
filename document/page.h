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
#include <string_view>
#include <utility>
#include <vector>

#include "document/layer.h"
#include "platform/gbk.h"
#include "shapes/points.h"

class QIODevice;

namespace hlxk {

namespace platform {
class TBitmap;
}

inline constexpr int kWhite = 16777215;

// Program-wide settings of page painting: the tracing underlay's zoom
// (0..9, enlarged by 1 + zoom/10), vertical shift (-5..4 tenths of the paper
// height) and lightening (0..4); page playback running (no underlay drawn);
// all selection marks hidden.
extern int TracingZoom;
extern int TracingPosition;
extern int TracingBlur;
extern bool PagePlaybackRunning;
extern bool HideAllSelectionMarks;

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
  std::pair<int, int> CurrentLayerAndGroup() const;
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
  bool MergeLayerUp();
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
  TRectD GetBoundsFrom(int first) const;
  TRectD GetBoundsOf(const std::vector<int>& indices) const;
  double ZoomRatio() const;
  void RememberReferenceBounds();

  // --- Voice -----------------------------------------------------------------------------------
  void SetVoice(std::string_view name, std::string_view name_b, std::string_view text,
                std::string_view speed, int type);
  void ClearVoice();

  // --- Block text (P ... PEnd) -----------------------------------------------------------------
  AnsiString WriteText(bool with_voice, std::string_view extra);
  AnsiString GetText(bool with_voice) { return WriteText(with_voice, {}); }
  AnsiString GetTextWithVoice() { return GetText(true); }
  AnsiString GetTextWithLayerExtra(std::string_view extra) { return WriteText(true, extra); }
  AnsiString WriteBody(bool with_voice, std::string_view extra);
  AnsiString GetBody() { return WriteBody(false, {}); }
  AnsiString WriteKeys(bool with_voice) const;
  AnsiString WriteBackgroundKeys() const;
  AnsiString GetLayersText(int first, int last);
  // One page key; any other key to the last layer's reader.
  void ReadKey(std::string_view key, std::string_view value);
  // Reads block text into the page as it is (never clears it).
  void InsertText(std::string_view text, int dx, int dy, bool selected);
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
  AnsiString GetCurrentLayerShapesText();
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
  AnsiString RawText;
  AnsiString Bk_File;
  AnsiString Bk_str;
  AnsiString Bk_data;
  AnsiString Note;
  int suit_ori = 0;
  int BackColor = kWhite;
  std::unique_ptr<platform::TBitmap> UnderlayBitmap;
  bool PlaybackCached = false;
  bool ThumbCached = false;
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
