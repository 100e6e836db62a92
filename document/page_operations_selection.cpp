// The page's selection steps: the selection dropped on every layer, and the
// skin of the current layer's first selected group.
#include "document/page.h"

namespace hlxk {

bool TP::DeselectAll() {
  bool any = false;
  for (int i = 0; i < LayerCount; ++i)
    if (Layer(i)->Deselect()) any = true;
  return any;
}

void TP::ToggleSelectedSkin() {
  TL* layer = Current();
  if (layer == nullptr) return;
  if (TG* group = layer->Group(layer->FirstSelectedGroup(false))) group->ToggleSkin();
}

}  // namespace hlxk
