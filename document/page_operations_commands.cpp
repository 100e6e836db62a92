// The page's merge check and material insertion into the current layer: the
// stated default when the page has no current layer.
#include "document/page.h"

namespace hlxk {

int TP::AddMaterial(std::string_view text, int dx, int dy, bool select, bool merge) {
  TL* layer = Current();
  if (layer == nullptr) return -1;
  layer->AddMaterial({}, {}, text, dx, dy, select, merge);
  return CurrentLayer;
}

std::pair<int, int> TP::AddNamedMaterial(std::string_view group_name,
                                         std::string_view material_file, std::string_view text,
                                         int dx, int dy, bool select, bool merge) {
  TL* layer = Current();
  if (layer == nullptr) return {-1, -1};
  layer->AddMaterial(group_name, material_file, text, dx, dy, select, merge);
  return {CurrentLayer, layer->GroupCount - 1};
}

}  // namespace hlxk
