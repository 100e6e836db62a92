#include "blockeditor/block_editor_dialogs.h"

namespace hlxk {

namespace {
TBlockEditorDialogs& Defaults() {
  static TBlockEditorDialogs defaults;
  return defaults;
}
TBlockEditorDialogs* installed = nullptr;
}  // namespace

TBlockEditorDialogs& BlockEditorDialogs() { return installed ? *installed : Defaults(); }
void SetBlockEditorDialogs(TBlockEditorDialogs* dialogs) { installed = dialogs; }

}  // namespace hlxk
