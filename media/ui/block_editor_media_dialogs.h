// The media windows that the block editor's statement panel opens through
// its dialog seam (blockeditor/block_editor_dialogs.h): the sound clipper
// on a statement's background sound.  The other entries keep the seam's
// defaults.
#pragma once

namespace hlxk {

class TForm1;

// Installs the dialogs for the main window's form; nullptr takes them away
// again (only when they are still the installed ones).
void InstallBlockEditorMediaDialogs(TForm1* form);

}  // namespace hlxk
