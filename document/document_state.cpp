#include "document/document_state.h"

namespace hlxk {

bool LayerCopyActive = false;
bool HidePositionBlocks = false;

}  // namespace hlxk
