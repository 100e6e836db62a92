// Scene operations of the page on whole layers: merging, copying and
// moving the current layer, showing hidden groups with an action, fitting
// the page to the paper, and locking and showing in the current layer.
#include <algorithm>
#include <vector>

#include "document/page.h"
#include "foundation/packed_file.h"
#include "foundation/text_helpers.h"
#include "platform/gbk.h"
#include "shapes/shape.h"

namespace hlxk {

using namespace hlxk::literals;

AnsiString TP::MergeCurrentLayer(std::string_view name) {
  ParseRawText();
  TL* l = Current();
  if (l == nullptr) return {};
  return l->MergeIntoOneGroup(CurrentLayer, name);
}

int TP::CopyCurrentLayer(double dx, double dy) {
  ParseRawText();
  if (Current() == nullptr) return -1;
  const int c = CurrentLayer;
  TBlockWriteContext layer_copy;
  layer_copy.layer_copy = true;
  const AnsiString copy = Current()->GetText(layer_copy);
  const AnsiString text = GetLayersText(0, c) + copy + GetLayersText(c + 1, LayerCount - 1);
  RebuildFrom(text);
  if (!ValidLayer(c + 1)) return -1;
  CurrentLayer = c + 1;
  Layer(c + 1)->MoveBy(dx, dy);
  return c + 1;
}

bool TP::MoveLayerToTopOrBottom(int index, bool to_top) {
  ParseRawText();
  if (!ValidLayer(index)) return false;
  const AnsiString moved = Layer(index)->GetText();
  AnsiString others;
  for (int i = 0; i < LayerCount; ++i)
    if (i != index) others += Layer(i)->GetText();
  RebuildFrom(to_top ? others + moved : moved + others);
  return true;
}

int TP::ShowHiddenWithAction(std::string_view action) {
  ParseRawText();
  std::vector<AnsiString> shown_bases;  // upper-cased
  for (int i = 0; i < LayerCount; ++i) {
    const TL& l = *Layer(i);
    if (l.bl_as_bk) continue;
    for (int j = 0; j < l.GroupCount; ++j) {
      const TG& g = *l.Group(j);
      if (!g.G_Hide && !g.Deleted && g.GName.find('$') != AnsiString::npos)
        shown_bases.push_back(UpperAscii(scene_names::BaseOf(g.GName)));
    }
  }
  int treated = 0;
  for (int i = 0; i < LayerCount; ++i) {
    TL& l = *Layer(i);
    if (l.bl_as_bk) continue;
    for (int j = 0; j < l.GroupCount; ++j) {
      TG& g = *l.Group(j);
      // A deleted group stays gone.
      if (!g.G_Hide || g.Deleted) continue;
      if (g.GName.find('$') != AnsiString::npos) {
        const AnsiString base = UpperAscii(scene_names::BaseOf(g.GName));
        if (std::find(shown_bases.begin(), shown_bases.end(), base) != shown_bases.end())
          continue;
      }
      g.act_name.assign(action);
      if (g.act_value == 0 || action.empty()) g.act_value = 30;
      g.G_Hide = false;
      g.mode_idx = 0;
      if (action == "爆炸"_gbk) g.ReplaceKeepingPlace(ExplosionMaterialText());
      ++treated;
    }
  }
  return treated;
}

// --- Locking and showing in the current layer ------------------------------------------------

namespace {

// f(group) on every group of the current layer (the page parsed first);
// true when any answered true, false without a current layer.
template <typename F>
bool AnyInCurrentLayer(TP& page, F&& f) {
  page.ParseRawText();
  TL* l = page.Current();
  if (l == nullptr) return false;
  bool any = false;
  for (int j = 0; j < l->GroupCount; ++j)
    if (f(*l->Group(j))) any = true;
  return any;
}

}  // namespace

bool TP::CurrentLayerHasLocked() {
  return AnyInCurrentLayer(*this, [](TG& g) {
    for (int k = 0; k < g.UnitCount; ++k)
      if (g.Unit(k)->locked) return true;
    return false;
  });
}

bool TP::CurrentLayerHasHidden() {
  return AnyInCurrentLayer(*this, [](TG& g) { return g.G_Hide && g.UnitCount > 0; });
}

}  // namespace hlxk
