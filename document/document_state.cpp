/*
 * Gives the document code's program-wide switches their storage and starting values.
 */
#include "document/document_state.h"

namespace hlxk {

bool LayerCopyActive = false;
bool HidePositionBlocks = false;
AnsiString CommandAnswer;
int GroupCounter = 1;

}  // namespace hlxk
