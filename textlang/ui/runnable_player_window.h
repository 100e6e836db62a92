// The window of a self-running package: a plain picture of the paper that
// shows the frames of the package's programs while they play.
#pragma once

#include "platform/gbk.h"

namespace hlxk {

// Plays the package (the running program itself when `package` is empty
// and it is one) in a window of the paper's size, from a work folder
// <program folder>\temp\pro\run; the window's close button stops it.
// Prints "hlxk:played <n>" and the runs' message lines on the standard
// output; the exit code is 0 when every program played to its end, 1
// otherwise (the reason shown in a message box, or written on the standard
// error where there is no display to show one).
int PlayPackageWindow(const AnsiString& package);

}  // namespace hlxk
