// The program on the Linux desktop: a desktop entry in the user's
// applications folder (the program's "desktop shortcut"), its icon, and a
// MIME type for documents whose handler that entry is, so that opening a
// document in a file manager starts the program with it.
//
// Everything is written below the user's data home: $XDG_DATA_HOME, or
// ~/.local/share when it is unset or not absolute (XDG base directories):
//   applications/<id>.desktop            the entry (Exec, Icon, MimeType)
//   icons/hicolor/256x256/apps/<id>.png  its icon
//   mime/packages/<id>.xml               the document type and its glob
//   applications/mimeapps.list           the entry as the type's default
// Each file goes through the one atomic writer; mimeapps.list keeps every
// other line it held.
#pragma once

#include <QByteArray>
#include <QString>

#include "platform/file_io.h"

namespace hlxk::platform {

// $XDG_DATA_HOME or ~/.local/share, absolute, no trailing "/".
QString XdgDataHome();

// A file path as one argument of a desktop entry's Exec key: quoted, with
// the characters the desktop-entry rules reserve escaped, and with the
// backslash escaping of the key's string value applied over that.  Empty
// for a path that holds a control character (a line break would add keys).
QString DesktopExecArgument(const QString& fsPath);

struct DesktopEntry {
  QString id;          // file name without ".desktop", also the icon name
  QString name;        // shown name (Name=)
  QString program;     // absolute program file (Exec=, TryExec=)
  QString workFolder;  // Path=; empty: none
  QByteArray iconPng;  // the icon's PNG bytes; empty: no icon written
  QString mimeType;    // e.g. "application/x-hlxk-document"; empty: none
  QString mimeComment; // the type's description
  QString mimeGlob;    // e.g. "*.hl"
};

// Writes the entry, its icon and (with a MIME type) the type and the
// default handler.  The first failure is returned; nothing is written for
// an entry whose program path cannot be put in Exec.
FileResult InstallDesktopEntry(const DesktopEntry& entry);

}  // namespace hlxk::platform
