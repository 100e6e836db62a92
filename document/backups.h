// Automatic backups of document files: before a named document is
// overwritten by a save, the file on disk is copied into the backup folder
// as <name>_<stamp><extension>, the stamp being year, month, day, hour,
// minute and second of the copy (14 digits, so that the name order is the
// age order across years).  Up to ten copies are kept per document name and
// extension.  The operations are TDocument::MakeBackup, ListBackups and
// RestoreBackup.
#pragma once

#include <string_view>

#include "platform/gbk.h"

namespace hlxk {

inline constexpr int kBackupsKept = 10;

// The 14-digit stamp of a date-and-time value (platform::Clock().Now()).
AnsiString BackupStamp(double date_time);
// The stamp of a backup's file name of the document name and extension
// ("a_20260102030405.hl" -> "20260102030405"); empty when the name is no
// backup of it.  Copies of earlier builds with 10 digits (no year) count.
AnsiString BackupStampOf(std::string_view file_name, std::string_view name, std::string_view ext);

}  // namespace hlxk
