// Undo on three levels: the current layer's history with the page's
// background keys (TP::PushUndo, TP::Undo, TP::Redo), one page snapshot and
// one document snapshot in the data folder's temporary folder (TDocument::SaveUndoSnapshot,
// SavePageUndoSnapshot and the restores, TDocument::UndoCommand).  This
// header names the snapshot files; the operations are declared with TP and
// TDocument.
#pragma once

namespace hlxk {

inline constexpr const char* kDocumentSnapshotName = "__auto.tmp";
inline constexpr const char* kPageSnapshotName = "__auto_p.tmp";

}  // namespace hlxk
