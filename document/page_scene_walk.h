// The walks over a page's layers (index 0 first) shared by the page's scene
// operations and the page operations routed to layers.  None parses the
// page: callers that need it run TP::ParseRawText first.
#pragma once

#include "document/page.h"

namespace hlxk::page_walk {

// f(layer) on every layer; true when any answered true.
template <typename F>
bool AnyLayer(TP& page, F&& f) {
  bool any = false;
  for (int i = 0; i < page.LayerCount; ++i)
    if (f(*page.Layer(i))) any = true;
  return any;
}

// f(layer) on every layer whatever it answers.
template <typename F>
void EveryLayer(TP& page, F&& f) {
  for (int i = 0; i < page.LayerCount; ++i) f(*page.Layer(i));
}

// The first non-empty text f(layer) answers; empty when none.
template <typename F>
AnsiString FirstText(TP& page, F&& f) {
  for (int i = 0; i < page.LayerCount; ++i) {
    AnsiString t = f(*page.Layer(i));
    if (!t.empty()) return t;
  }
  return {};
}

// (layer, group) of the first layer whose f(layer) is not negative.
template <typename F>
TP::TLayerGroup FirstIndex(TP& page, F&& f) {
  for (int i = 0; i < page.LayerCount; ++i) {
    const int g = f(*page.Layer(i));
    if (g >= 0) return {i, g};
  }
  return {-1, -1};
}

}  // namespace hlxk::page_walk
