// The page: creation and clearing, the lazy parse, layers, geometry over
// layers, bounds and the narration voice.
#include <algorithm>
#include <cmath>

#include "document/page.h"
#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "shapes/shape.h"

namespace hlxk {

TP::TP(bool with_layer) {
  if (with_layer) AddLayer();
}

TP::~TP() {
  // The tracing picture goes first, then the layers one by one through FreeLayers, so a layer that
  // throws while being freed cannot escape the destructor.
  UnderlayBitmap.reset();
  FreeLayers();
}

// --- Construction and clearing -----------------------------------------------------------

void TP::FreeLayers() {
  // RawText is not touched here: a page that still holds it would build its layers again at the
  // next ParseRawText.
  for (auto& layer : Layers) {
    try {
      layer.reset();
    } catch (...) {
      // One layer that fails to go must not keep the others.
    }
  }
  Layers.clear();
  LayerCount = 0;
  CurrentLayer = -1;
  ReferenceBounds = {};
}

void TP::ResetBackground() {
  Bk_File.clear();
  Bk_str.clear();
  Bk_data.clear();
  BackColor = kWhite;
}

void TP::ResetPage() {
  ResetBackground();
  // FreeLayers zeroes ReferenceBounds, so the value is carried across it and ZoomRatio keeps
  // comparing with the same size.
  const TRectD kept = ReferenceBounds;
  FreeLayers();
  ReferenceBounds = kept;
}

void TP::ResetToEmptyLayer() {
  // Parsing has to come before freeing: it empties RawText, so the old layers cannot come back
  // later, and it reads the page keys that are to stay.
  ParseRawText();
  FreeLayers();
  InsertText("L\r\nLEnd\r\n", 0, 0, false);
  PlaybackCached = false;
}

// --- The lazy parse ---------------------------------------------------------------------------

void TP::ParseRawText() {
  if (RawText.empty()) return;
  // Taken out first: nothing the lines do can start the parse again.
  const TRawPageText text = std::move(RawText);
  // A moved-from string need not be empty, while the test above and IsParsed go by emptiness, so
  // it is cleared explicitly. The local text keeps shared source text alive while the lines are
  // read.
  RawText.clear();
  block_lines::ForEachLine(text.View(), [this](std::string_view line) {
    std::string_view key, value;
    block_lines::SplitLine(line, key, value);
    // The structural words have at most four letters, so a longer key goes straight to ReadKey
    // without the comparisons. The lines L, G, U give a layer, a group in it and a shape, and the
    // keys after them are read into that state.
    if (key.size() > 4) {
      ReadKey(key, value);
    } else if (EqualsNoCase(key, "L")) {
      AddLayer();
    } else if (EqualsNoCase(key, "G")) {
      AppendGroupToLastLayer(false);
    } else if (EqualsNoCase(key, "GEnd") || EqualsNoCase(key, "EndU")) {
      // Ending a group needs no step; EndU lines are skipped.
    } else if (EqualsNoCase(key, "U")) {
      AddShapeToLastLayer();
    } else {
      ReadKey(key, value);
    }
  });
}

// --- Layers --------------------------------------------------------------------------------------

TL* TP::Layer(int i) const { return ValidLayer(i) ? Layers[static_cast<size_t>(i)].get() : nullptr; }

int TP::AddLayer() {
  ParseRawText();
  // Drops entries beyond LayerCount so that the new layer lands at index LayerCount. With 5
  // entries and a count of 3, push_back alone would put it at 5 while CurrentLayer became 3, an
  // old entry.
  if (static_cast<int>(Layers.size()) > LayerCount) Layers.resize(static_cast<size_t>(LayerCount));
  Layers.push_back(std::make_unique<TL>());
  ++LayerCount;
  CurrentLayer = LayerCount - 1;
  return CurrentLayer;
}

void TP::AppendGroupToLastLayer(bool selected) {
  ParseRawText();
  // Guarantees that the Layer call below finds a layer, since it answers nullptr for index -1.
  if (LayerCount < 1) AddLayer();
  Layer(LayerCount - 1)->AppendGroup(selected);
}

int TP::AddShape(int x, int y, int width, int height, int kind, int colour,
                 std::string_view parameters, std::string_view points, double factor1,
                 double factor2, bool fit, bool select) {
  ParseRawText();
  // Without a valid current layer the shape goes into a new layer at the end, even when the page
  // already has layers.
  if (!ValidLayer(CurrentLayer)) {
    AddLayer();
    CurrentLayer = LayerCount - 1;
  }
  return Current()->AddShape(x, y, width, height, kind, colour, parameters, points, factor1,
                             factor2, fit, select);
}

void TP::AddShapeToLastLayer() {
  ParseRawText();
  if (LayerCount < 1) AddLayer();
  // Unlike AddShape, this ignores the current layer: the last one takes the shape and becomes
  // current.
  CurrentLayer = LayerCount - 1;
  Layer(CurrentLayer)->AddShapeToCurrent();
}

// Neither this nor AllLayersEmpty parses, so both see only the layers already built; with none,
// this answers -1 and AllLayersEmpty true.
int TP::FirstEmptyLayer() const {
  for (int i = 0; i < LayerCount; ++i)
    if (Layer(i)->IsEmpty()) return i;
  return -1;
}

bool TP::AllLayersEmpty() const {
  for (int i = 0; i < LayerCount; ++i)
    if (!Layer(i)->IsEmpty()) return false;
  return true;
}

void TP::ToggleCurrentLayerHidden() {
  // The parse comes before Current() because each AddLayer it runs moves CurrentLayer to the layer
  // just added.
  ParseRawText();
  if (TL* layer = Current()) layer->bl_hide = !layer->bl_hide;
}

void TP::ToggleCurrentLayerBackBmp() {
  ParseRawText();
  if (TL* layer = Current()) layer->bl_backbmp = !layer->bl_backbmp;
}

int TP::LayerUnderPoint(int x, int y) {
  ParseRawText();
  // The hidden and tracing flags are not looked at for the current layer, so a hit on it answers
  // -1 even while it is hidden; they filter only the loop below.
  if (TL* current = Current(); current != nullptr && current->HitTest(x, y) >= 0) return -1;
  for (int i = 0; i < LayerCount; ++i) {
    TL& layer = *Layer(i);
    if (layer.bl_hide || layer.bl_backbmp) continue;
    if (layer.HitTest(x, y) >= 0) return i;
  }
  return -1;
}

bool TP::DeselectOtherLayers() {
  ParseRawText();
  bool any = false;
  // Deselect stands to the left of || so that it runs on every other layer; the other way round,
  // layers after the first hit would keep their selection. With CurrentLayer -1 no layer is
  // spared.
  for (int i = 0; i < LayerCount; ++i)
    if (i != CurrentLayer) any = Layer(i)->Deselect() || any;
  return any;
}

// --- Geometry over layers ------------------------------------------------------------------------

void TP::Scale(double fx, double fy) {
  ParseRawText();
  for (int i = 0; i < LayerCount; ++i) Layer(i)->Scale(fx, fy);
}

void TP::ScaleLayersFrom(int first, double fx, double fy) {
  ParseRawText();
  // A negative first means all layers; one at or past LayerCount means none.
  for (int i = std::max(first, 0); i < LayerCount; ++i) Layer(i)->Scale(fx, fy);
}

void TP::ScaleLayers(const std::vector<int>& indices, double fx, double fy) {
  ParseRawText();
  // Bad indices are skipped, but an index listed twice is scaled twice.
  for (int i : indices)
    if (TL* layer = Layer(i)) layer->Scale(fx, fy);
}

void TP::ScaleLayer(int index, double f) {
  ParseRawText();
  if (TL* layer = Layer(index)) layer->Scale(f, f);
}

void TP::MoveBy(double dx, double dy) {
  ParseRawText();
  for (int i = 0; i < LayerCount; ++i) Layer(i)->MoveBy(dx, dy);
  NormaliseGroupBoxes();
}

void TP::MoveLayersFrom(int first, double dx, double dy) {
  ParseRawText();
  for (int i = std::max(first, 0); i < LayerCount; ++i) Layer(i)->MoveBy(dx, dy);
  // Boxes are normalised on the whole page, not only on the layers moved; MoveLayer limits this to
  // its own layer.
  NormaliseGroupBoxes();
}

void TP::MoveLayers(const std::vector<int>& indices, double dx, double dy) {
  ParseRawText();
  for (int i : indices)
    if (TL* layer = Layer(i)) layer->MoveBy(dx, dy);
  NormaliseGroupBoxes();
}

bool TP::MoveLayer(int index, double dx, double dy) {
  ParseRawText();
  TL* layer = Layer(index);
  if (layer == nullptr) return false;
  layer->MoveBy(dx, dy);
  layer->NormaliseBoxes();
  return true;
}

void TP::NormaliseGroupBoxes() {
  ParseRawText();
  for (int i = 0; i < LayerCount; ++i) Layer(i)->NormaliseBoxes();
}

void TP::FitLineAreasToPaper(int first, int width, int height) {
  ParseRawText();
  for (int i = std::max(first, 0); i < LayerCount; ++i) {
    TL& layer = *Layer(i);
    for (int k = 0; k < layer.GroupCount; ++k)
      group_services::ConvertLightCurves(*layer.Group(k), width, height);
  }
}

bool TP::DropOffPaperGroups(int width, int height) {
  ParseRawText();
  bool any = false;
  for (int i = 0; i < LayerCount; ++i) {
    TL& layer = *Layer(i);
    for (int k = 0; k < layer.GroupCount; ++k) {
      TG& g = *layer.Group(k);
      if (g.Deleted) continue;
      // Touching the left or top edge counts as on the paper, touching the right or bottom does
      // not. At width 800, a box with X -50 and W 50 ends at 0 and passes, while one starting at
      // 800 fails.
      const bool on_paper = width > g.BoxX && g.BoxX + g.BoxW >= 0 && height > g.BoxY &&
                            g.BoxY + g.BoxH >= 0;
      if (!on_paper) {
        // The group is only marked, so GroupCount and the indices stay valid during the walk.
        g.Deleted = true;
        any = true;
      }
    }
  }
  return any;
}

// --- Bounds ----------------------------------------------------------------------------------------

TRectD TP::GetBounds() const {
  // A const call may still build the layers and empty RawText, because bounds can only be taken
  // from built layers.
  const_cast<TP*>(this)->ParseRawText();
  TRectD u = kEmptyUnionBounds;
  for (int i = 0; i < LayerCount; ++i) {
    const TRectD b = Layer(i)->GetBounds();
    // Layers without area are left out so they cannot stretch the union; if none has area,
    // kEmptyUnionBounds is returned as it is.
    if (RectHasArea(b)) WidenRect(u, b);
  }
  return u;
}

TRectD TP::GetFullBounds() const {
  const_cast<TP*>(this)->ParseRawText();
  TRectD u = kEmptyUnionBounds;
  for (int i = 0; i < LayerCount; ++i) {
    const TRectD b = Layer(i)->GetFullBounds();
    if (RectHasArea(b)) WidenRect(u, b);
  }
  return u;
}

TRectD TP::GetBoundsOf(const std::vector<int>& indices) const {
  const_cast<TP*>(this)->ParseRawText();
  TRectD u = kEmptyUnionBounds;
  // Order and repeated indices do not matter here, since the result is a union.
  for (int i : indices) {
    const TL* layer = Layer(i);
    if (layer == nullptr) continue;
    const TRectD b = layer->GetBounds();
    if (RectHasArea(b)) WidenRect(u, b);
  }
  return u;
}

double TP::ZoomRatio() const {
  // Only widths are compared. Answering 0 for a reference without width avoids a division by zero.
  if (ReferenceBounds.right == ReferenceBounds.left) return 0;
  const TRectD b = GetBounds();
  const double ratio = (b.right - b.left) / (ReferenceBounds.right - ReferenceBounds.left);
  // Rounded to two decimals: a reference width of 300 and a present width of 100 give 0.33.
  return std::round(ratio * 100) / 100;
}

void TP::RememberReferenceBounds() {
  // The first size kept stands: later calls change nothing until ClearReferenceBounds or
  // FreeLayers zeroes it.
  if (!(ReferenceBounds == TRectD{})) return;
  // An empty page has no size to compare with later: nothing is kept, so
  // the first page with content becomes the reference.
  const TRectD b = GetBounds();
  if (RectHasArea(b)) ReferenceBounds = b;
}

// --- Voice -------------------------------------------------------------------------------------------

void TP::SetVoice(std::string_view name, std::string_view name_b, std::string_view text,
                  std::string_view speed, int type) {
  // Parsing first means that voice keys still in RawText cannot overwrite these values later;
  // ClearVoice parses for the same reason.
  ParseRawText();
  voice_name = AnsiString(name);
  voice_nameb = AnsiString(name_b);
  voice_txt = AnsiString(text);
  voice_speed = AnsiString(speed);
  voice_type = type;
  // The text alone decides: a voice name or speed with an empty text counts as no voice.
  HasVoice = !voice_txt.empty();
}

void TP::ClearVoice() {
  ParseRawText();
  HasVoice = false;
  voice_name.clear();
  voice_nameb.clear();
  voice_txt.clear();
  voice_speed.clear();
  voice_rate = 0;
  voice_type = 0;
}

}  // namespace hlxk
