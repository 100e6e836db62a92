// The emergency save: every page as its own one-page document in the folder
// "urgent" of the temporary folder, the untitled document's side file beside
// them, and the marker "urgent.dat" in the program folder that makes the
// next start load those pages back (TDocument::EmergencySave,
// RestoreEmergencySave, RemoveEmergencyMarker, RepairLastFile).
#pragma once

#include "platform/gbk.h"

namespace hlxk {

inline constexpr const char* kUrgentFolderName = "urgent";
inline constexpr const char* kUrgentMarkerName = "urgent.dat";
// The copy of the untitled document's side file kept with the pages.
inline constexpr const char* kUrgentSideFileName = "side_file.hlt";

// "00000.hl", "00001.hl", ... for page index 0, 1, ...
AnsiString UrgentPageFileName(int index);

// --- Copies the autosave made (emergency_autosave.cpp) ------------------------------------
// The autosave writes the emergency copy of a document with unsaved changes
// in the background (editor/autosave.h).  Its marker has a second line,
// "Autosave=" and the time of the copy (year to second, 14 digits): the next
// start then asks before it restores (OfferAutosaveRestore) instead of
// restoring at once.  Saving the document or answering the save question
// removes such a marker (TDocument::RemoveEmergencyMarker).
inline constexpr const char* kAutosaveMarkerKey = "Autosave";

class TDocument;

// Writes the autosave's marker for the document's emergency copy.
bool WriteAutosaveMarker(const TDocument& doc);
// The marker on disk is the autosave's.
bool MarkerIsAutosave(const TDocument& doc);
// The question that offers an autosaved copy back: how many pages, of which
// document, saved when.
AnsiString AutosaveOfferText(const TDocument& doc);
// At the start, before the emergency restore: false when the marker is the
// autosave's and the user declines the question "上次文件修复" — the marker
// then goes, so that the copy is offered only once (the repair command can
// still bring it back).  True otherwise: the restore may go ahead.
bool OfferAutosaveRestore(TDocument& doc);

}  // namespace hlxk
