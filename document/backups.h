// Automatic backups of document files: before a named document is
// overwritten by a save (or by a restored backup), the file on disk is
// copied into the backup folder as
//   <name>_<key>_<stamp><extension>
// where key is eight hex digits of a digest of the document's whole path
// (so that documents of the same name in different folders keep apart) and
// stamp is year, month, day, hour, minute and second of the copy (14
// digits, so that the name order is the age order across years; "-2",
// "-3" … follow when that second already has a copy).  Up to ten copies
// are kept per document path and extension.  Copies of earlier builds,
// <name>_<stamp><extension> without a key, are still listed (oldest
// first) and can be restored, but never deleted.  The operations are
// TDocument::MakeBackup, ListBackups and RestoreBackup.
#pragma once

#include <string_view>

#include "platform/gbk.h"

namespace hlxk {

inline constexpr int kBackupsKept = 10;

// The 14-digit stamp of a date-and-time value (platform::Clock().Now()).
AnsiString BackupStamp(double date_time);
// The eight hex digits naming a document path in its backups; paths that
// differ only in the case of a–z or in the kind of separator get the same.
AnsiString BackupPathKey(std::string_view doc_path);
// The stamp of a backup's file name ("a_1b2c3d4e_20260102030405.hl" ->
// "20260102030405") when it is a backup of the document name and
// extension under the key, or — with an empty key — a copy of an earlier
// build ("a_20260102030405.hl", also 10 digits without the year); empty
// otherwise.
AnsiString BackupStampOf(std::string_view file_name, std::string_view name, std::string_view ext,
                         std::string_view key = {});

}  // namespace hlxk
