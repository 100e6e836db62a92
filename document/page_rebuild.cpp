// Page operations that change the layer list by writing the layers as text,
// freeing them and reading the joined text back.
#include <algorithm>
#include <utility>

#include "document/page.h"
#include "foundation/text_helpers.h"
#include "shapes/shape.h"

namespace hlxk {

namespace {

// A block with no groups in it. It is the text of a new blank layer, and also the filler when
// DeleteLayers, KeepFirstLayers or KeepLayers ends up with no text to rebuild from.
constexpr const char* kEmptyLayerText = "L\r\nLEnd\r\n";

bool Listed(const std::vector<int>& indices, int i) {
  return std::find(indices.begin(), indices.end(), i) != indices.end();
}

}  // namespace

void TP::RebuildFrom(std::string_view text) {
  // Taken as a copy: the text may have come from the layers being freed.
  const AnsiString copy(text);
  FreeLayers();
  InsertText(copy, 0, 0, false);
  // The last layer becomes current, or -1 when there are no layers. A caller that wants another
  // choice must set CurrentLayer after this returns, since an earlier value is overwritten here.
  CurrentLayer = LayerCount - 1;
  PlaybackCached = false;
  ThumbCached = false;
}

// Up means towards index 0, and the selection follows the layer: with c = 2, layers 1 and 2 swap
// and CurrentLayer becomes 1.
bool TP::MoveLayerUp() {
  ParseRawText();
  const int c = CurrentLayer;
  if (c < 1 || c >= LayerCount) return false;
  // The two layers change places whole: groups, name, switches, paint order
  // and history go together.
  std::swap(Layers[static_cast<size_t>(c - 1)], Layers[static_cast<size_t>(c)]);
  CurrentLayer = c - 1;
  PlaybackCached = false;
  ThumbCached = false;
  return true;
}

bool TP::MoveLayerDown() {
  ParseRawText();
  const int c = CurrentLayer;
  // On an empty page LayerCount - 1 is -1, so whatever c holds, the call ends here before Layers
  // is indexed.
  if (c < 0 || c >= LayerCount - 1) return false;
  std::swap(Layers[static_cast<size_t>(c)], Layers[static_cast<size_t>(c + 1)]);
  CurrentLayer = c + 1;
  PlaybackCached = false;
  ThumbCached = false;
  return true;
}

TLayerMerge TP::MergeLayerUp() {
  ParseRawText();
  const int c = CurrentLayer;
  if (LayerCount < 2) return {false, "至少要两层"_gbk};
  if (c <= 0) return {false, "向上合并，已是最上层"_gbk};
  if (c >= LayerCount) return {};
  TL& lower = *Layer(c - 1);
  TL& upper = *Layer(c);
  // The upper layer's figure orders move past the lower layer's.
  const int m = lower.MaxOrder();
  // With m = 4 the upper layer is shifted by 5. With m = 0 there is no shift and the paint orders
  // are not joined either.
  if (m > 0) upper.ShiftOrders(m + 1);
  // Both paint orders are kept, the lower layer's first: the merged block
  // reads one list, so the upper body carries the joined one.
  std::vector<TPaintOrderEntry> upper_order = upper.PaintOrder;
  if (m > 0 && !lower.PaintOrder.empty() && !upper.PaintOrder.empty()) {
    std::vector<TPaintOrderEntry> joined = lower.PaintOrder;
    joined.insert(joined.end(), upper_order.begin(), upper_order.end());
    upper.PaintOrder = std::move(joined);
  }
  // With c = 3, layers 0 and 1 are written first, 2 and 3 share one block, and 4 onwards follow.
  AnsiString text = GetLayersText(0, c - 2);
  text += "L\r\n";
  text += lower.WriteGroupsText();
  text += upper.WriteGroupsText();
  text += "LEnd\r\n";
  upper.PaintOrder = std::move(upper_order);
  text += GetLayersText(c + 1, LayerCount - 1);
  // The references lower and upper point into layers that are freed here, so neither may be used
  // afterwards.
  RebuildFrom(text);
  return {true, {}};
}

bool TP::MergeAllLayers() {
  ParseRawText();
  AnsiString text = "L\r\n";
  for (int i = 0; i < LayerCount; ++i) text += Layer(i)->WriteGroupsText();
  text += "LEnd\r\n";
  RebuildFrom(text);
  return true;
}

bool TP::InsertLayerText(int at, std::string_view layer_text) {
  ParseRawText();
  if (at < 0) return false;
  // The new text goes in front of layer at: with at = 2, layers 0 and 1 precede it and the old
  // layer 2 follows it.
  AnsiString text = GetLayersText(0, at - 1);
  text += layer_text;
  text += GetLayersText(at, LayerCount - 1);
  RebuildFrom(text);
  return true;
}

int TP::InsertEmptyLayerAt(int at) {
  // The result is not looked at: a negative at inserts nothing and comes back to the caller as it
  // was.
  InsertLayerText(at, kEmptyLayerText);
  return at;
}

bool TP::InsertLayerAt(int at) {
  if (at < 0) return false;
  InsertLayerText(at, kEmptyLayerText);
  // RebuildFrom has just selected the last layer, so the new one is selected here; min keeps an at
  // past the end within the list.
  CurrentLayer = std::min(at, LayerCount - 1);
  return true;
}

bool TP::MoveLayerToEnd(int index) {
  ParseRawText();
  if (!ValidLayer(index)) return false;
  AnsiString text;
  for (int i = 0; i < LayerCount; ++i)
    if (i != index) text += Layer(i)->GetText();
  text += Layer(index)->GetText();
  RebuildFrom(text);
  return true;
}

bool TP::MoveLayerTo(int index, int target, bool before) {
  ParseRawText();
  if (!ValidLayer(index) || !ValidLayer(target) || index == target) return false;
  // The layer moves whole, as MoveLayerUp moves it: no trip through text.
  // Its place among the others once it is out of the list:
  const int at = (target > index ? target - 1 : target) + (before ? 0 : 1);
  auto first = Layers.begin();
  // Moving 1 before 3 gives at = 2, and moving 3 after 1 also gives 2. The rotation carries one
  // layer across and keeps the order of those it passes; when at equals index nothing moves.
  if (at < index)
    std::rotate(first + at, first + index, first + index + 1);
  else if (at > index)
    std::rotate(first + index, first + index + 1, first + at + 1);
  CurrentLayer = LayerCount - 1;
  PlaybackCached = false;
  ThumbCached = false;
  return true;
}

bool TP::DeleteCurrentLayer() {
  ParseRawText();
  const int c = CurrentLayer;
  // Without this test an index outside the list would match no layer, and DeleteLayers would
  // rebuild the page and still answer true.
  if (c < 0 || c >= LayerCount) return false;
  return DeleteLayers({c});
}

bool TP::DeleteLayers(const std::vector<int>& indices) {
  ParseRawText();
  const int old = CurrentLayer;
  AnsiString text;
  // Walking the page rather than the list makes repeated or out-of-range indices harmless.
  for (int i = 0; i < LayerCount; ++i)
    if (!Listed(indices, i)) text += Layer(i)->GetText();
  if (text.empty()) text = kEmptyLayerText;
  RebuildFrom(text);
  // The old index is kept, not the old layer: deleting layer 1 of 4 while it is current selects
  // the former layer 2. An index now past the end falls back to the last layer.
  CurrentLayer = (old >= 0 && old < LayerCount) ? old : LayerCount - 1;
  return true;
}

bool TP::KeepFirstLayers(int n) {
  ParseRawText();
  if (n < 0) return false;
  AnsiString text = GetLayersText(0, n - 1);
  if (text.empty()) text = kEmptyLayerText;
  RebuildFrom(text);
  return true;
}

bool TP::KeepLayers(const std::vector<int>& indices) {
  ParseRawText();
  if (indices.empty()) return false;
  AnsiString text;
  // The list sets the new order, and an index given twice yields two copies.
  for (int i : indices)
    if (TL* layer = Layer(i)) text += layer->GetText();
  if (text.empty()) text = kEmptyLayerText;
  RebuildFrom(text);
  return true;
}

bool TP::KeepLayersOnly(const std::vector<int>& indices) {
  ParseRawText();
  AnsiString text;
  for (int i : indices)
    if (TL* layer = Layer(i)) text += layer->GetText();
  // Unlike KeepLayers, an empty list is accepted and no blank layer is put in, so the rebuild may
  // run on empty text.
  RebuildFrom(text);
  return true;
}

bool TP::KeepFigureLayers(bool with_figures) {
  ParseRawText();
  AnsiString text;
  bool any = false;
  for (int i = 0; i < LayerCount; ++i) {
    TL& layer = *Layer(i);
    if (layer.HasShapeKind(2222) != with_figures) continue;
    text += layer.GetText();
    any = true;
  }
  // When no layer matches, the page stays as it was.
  if (!any) return false;
  RebuildFrom(text);
  return true;
}

bool TP::AppendLayerCopies(const std::vector<int>& indices) {
  ParseRawText();
  if (indices.empty()) return false;
  AnsiString text = GetLayersText(0, LayerCount - 1);
  for (int i : indices)
    if (TL* layer = Layer(i)) text += layer->GetText();
  RebuildFrom(text);
  return true;
}

bool TP::ReorderLayers(const std::vector<int>& indices) {
  ParseRawText();
  if (indices.empty()) return false;
  AnsiString text;
  for (int i : indices)
    if (TL* layer = Layer(i)) text += layer->GetText();
  // The list must be a permutation of the first indices.size() layers. Of five layers, {2, 0, 1}
  // gives 2, 0, 1, 3, 4; but {3} would give 3, 1, 2, 3, 4, losing layer 0 and doubling layer 3.
  text += GetLayersText(static_cast<int>(indices.size()), LayerCount - 1);
  RebuildFrom(text);
  return true;
}

bool TP::MergeLayers(const std::vector<int>& indices) {
  ParseRawText();
  AnsiString text;
  AnsiString merged = "L\r\n";
  for (int i = 0; i < LayerCount; ++i) {
    if (Listed(indices, i))
      merged += Layer(i)->WriteGroupsText();
    else
      text += Layer(i)->GetText();
  }
  merged += "LEnd\r\n";
  // The merged block goes last: merging {0, 2} of four layers leaves 1, 3 and then the block,
  // while layer 0 becomes current.
  text += merged;
  RebuildFrom(text);
  CurrentLayer = LayerCount > 0 ? 0 : -1;
  return true;
}

}  // namespace hlxk
