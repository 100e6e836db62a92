// Page operations over every layer, over a list of layers, or over the
// layers in order until one answers.
#include "document/page.h"
#include "document/page_scene_walk.h"

namespace hlxk {

// Spreads one operation over the page's layers, in index order. Questions stop at the first layer
// that settles them, changes run through all layers or through a given list, and a few calls hand
// the loop to page_walk. Here a single layer with pictures gives false, and a page without layers
// gives true.
bool TP::HasNoPictures() const {
  for (int i = 0; i < LayerCount; ++i)
    if (!Layer(i)->HasNoPictures()) return false;
  return true;
}

// The lowest layer index wins; the group found inside that layer is not reported.
int TP::FirstFrameLayer() {
  for (int i = 0; i < LayerCount; ++i)
    if (Layer(i)->FirstFrameGroup() >= 0) return i;
  return -1;
}

int TP::FirstPositionBlockLayer() {
  for (int i = 0; i < LayerCount; ++i)
    if (Layer(i)->FirstPositionBlockGroup() >= 0) return i;
  return -1;
}

bool TP::RenameGroups(std::string_view old_name, std::string_view new_name) {
  for (int i = 0; i < LayerCount; ++i) Layer(i)->RenameGroups(old_name, new_name);
  // The answer is true even when no group had the old name, so it does not tell whether anything
  // changed.
  return true;
}

bool TP::MoveNamedGroups(std::string_view name, int bone, double dx, double dy) {
  for (int i = 0; i < LayerCount; ++i) Layer(i)->MoveNamedGroups(name, bone, dx, dy);
  // The boxes are put in order once, after every layer has moved its groups, and not once per
  // layer. The true that follows says nothing about a match.
  NormaliseGroupBoxes();
  return true;
}

void TP::CollectGroupNames(TStringList& list) {
  // The names come from the layers, so a page still held as text is parsed before the loop.
  ParseRawText();
  for (int i = 0; i < LayerCount; ++i) Layer(i)->CollectGroupNames(list);
}

bool TP::ScaleNamedMaterial(std::string_view name, std::string_view part_text, double factor) {
  return page_walk::AnyLayer(
      *this, [&](TL& l) { return l.ScaleNamedMaterial(name, part_text, factor); });
}

void TP::FlipHorizontal(QIODevice* side_file, double left, double width) {
  for (int i = 0; i < LayerCount; ++i) Layer(i)->MirrorAll(side_file, left, width);
}

void TP::MirrorCurrentLayer(QIODevice* side_file, double left, double width) {
  if (TL* layer = Current()) layer->MirrorAll(side_file, left, width);
}

// Ends at the first layer that adds the shadow; groups of the same name in later layers are left
// alone.
bool TP::AddShadowOf(std::string_view name, std::string_view shadow_text, int angle) {
  for (int i = 0; i < LayerCount; ++i)
    if (Layer(i)->AddShadowOf(name, shadow_text, angle)) return true;
  return false;
}

bool TP::DeleteNamedGroups(std::string_view name) {
  return page_walk::AnyLayer(*this, [name](TL& l) { return l.DeleteNamedGroups(name); });
}

int TP::CountDrawPoints() const {
  int total = 0;
  for (int i = 0; i < LayerCount; ++i) total += Layer(i)->CountDrawPoints();
  return total;
}

void TP::RotateAbout(QIODevice* side_file, int x, int y, double angle) {
  for (int i = 0; i < LayerCount; ++i) Layer(i)->RotateAbout(side_file, x, y, angle);
}

void TP::RotateLayersAbout(const std::vector<int>& layers, QIODevice* side_file, int x, int y,
                           double angle) {
  // An index for which Layer gives null is skipped. An index listed twice is visited twice, so its
  // layer is turned twice.
  for (int index : layers)
    if (TL* layer = Layer(index)) layer->RotateAbout(side_file, x, y, angle);
}

void TP::RotateLayerPositionsAbout(const std::vector<int>& layers, QIODevice* side_file, int x,
                                   int y, double angle) {
  // Walks the list like RotateLayersAbout, but calls the layer's position form of the turn.
  for (int index : layers)
    if (TL* layer = Layer(index)) layer->RotatePositionsAbout(side_file, x, y, angle);
}

bool TP::HasLightCurve() const {
  for (int i = 0; i < LayerCount; ++i)
    if (Layer(i)->HasLightCurve()) return true;
  return false;
}

void TP::OptimizeAllPoints() {
  for (int i = 0; i < LayerCount; ++i) Layer(i)->OptimizeAllPoints();
}

void TP::RebuildLayers() {
  for (int i = 0; i < LayerCount; ++i) Layer(i)->SplitIntoShapeGroups();
}

bool TP::SelectGroupsByName(std::string_view name) {
  return page_walk::AnyLayer(*this, [name](TL& l) { return l.SelectGroupsByName(name); });
}

TRectD TP::PositionBlockBounds() const {
  for (int i = 0; i < LayerCount; ++i) {
    const TRectD r = Layer(i)->PositionBlockBounds();
    // An all-zero rectangle means that the layer has no such block. The first other one is
    // returned as it is; blocks of several layers are not joined.
    if (!(r == TRectD{})) return r;
  }
  return {};
}

void TP::ReplacePureWhite() {
  for (int i = 0; i < LayerCount; ++i) Layer(i)->ReplacePureWhite();
}

void TP::ClearLayerMarks() {
  // The layers keep no such mark any more; nothing reads it.
}

}  // namespace hlxk
