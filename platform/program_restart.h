// Starting the program anew after its program file was replaced by an
// update.  The request is taken while the program runs; the entry acts on it
// once the message loop has ended and the single-instance lock is released,
// so the new program finds no running copy.
#pragma once

#include <QString>
#include <QStringList>

namespace hlxk::platform {

// Asks for a restart with this program file and ends the message loop (at
// once, or as soon as it runs).
void RequestRestart(const QString& programFsPath);
// The program file of a requested restart; empty when none was requested.
QString RequestedRestart();

// Replaces the running process by the program file with these arguments
// (the first is the program's own name, as argv[0]); returns only when
// that failed.
void ReplaceProcess(const QString& programFsPath, const QStringList& arguments);

}  // namespace hlxk::platform
