// The walks shared by the layer's scene operations: every group a rule
// picks, index 0 upward, with what is done to it.  Internal to the
// layer_scene_*.cpp files.
#pragma once

#include <string_view>

#include "document/layer.h"

namespace hlxk::scene_walk {

// Calls f(group) on every group that pick(group) accepts; true when there
// was one.
template <typename Pick, typename F>
bool ForEach(TL& layer, Pick&& pick, F&& f) {
  bool any = false;
  for (int i = 0; i < layer.GroupCount; ++i) {
    TG& g = *layer.Group(i);
    if (!pick(g)) continue;
    f(g);
    any = true;
  }
  return any;
}

template <typename F>
bool ForSelected(TL& layer, F&& f) {
  return ForEach(layer, [](const TG& g) { return g.G_select > 0; }, f);
}

// The family rule (tagged groups of the name's base), live or not.
template <typename F>
bool ForFamily(TL& layer, std::string_view name, F&& f) {
  return ForEach(layer, [name](const TG& g) { return scene_names::MatchesFamily(g, name); }, f);
}

// The whole rule (the GName equals the name), live or not.
template <typename F>
bool ForWhole(TL& layer, std::string_view name, F&& f) {
  return ForEach(layer, [name](const TG& g) { return scene_names::MatchesWhole(g, name); }, f);
}

// f(group) on every group; true when any answered true.
template <typename F>
bool AnyAnswers(TL& layer, F&& f) {
  bool any = false;
  for (int i = 0; i < layer.GroupCount; ++i)
    if (f(*layer.Group(i))) any = true;
  return any;
}

}  // namespace hlxk::scene_walk
