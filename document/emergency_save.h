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

}  // namespace hlxk
