// The media windows that the block editor's statement panel opens through
// its dialog seam (blockeditor/block_editor_dialogs.h): the sound clipper
// on a statement's background sound, the sound recorder, the sound chooser,
// the text and narration editor, and the video player with its trims.  The
// other entries keep the seam's defaults.
#pragma once

namespace hlxk {

struct TMediaHosts;

// Installs the dialogs for the main window's parts (kept by the caller);
// nullptr takes them away again (only when they are still the installed
// ones).
void InstallBlockEditorMediaDialogs(const TMediaHosts* hosts);

}  // namespace hlxk
