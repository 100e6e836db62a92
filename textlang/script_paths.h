// Path tests for the files a text program names: a program's text is
// outside input, so the names it gives may only reach the folders the
// program is meant to use.
#pragma once

#include <string_view>
#include <vector>

#include "platform/gbk.h"

namespace hlxk {

// A part of the path is ".." (or the whole name is "." or "..").
bool PathClimbsOut(std::string_view name);
// The path lies in the folder or below it (ASCII letter case ignored).
bool PathInsideFolder(std::string_view folder, std::string_view path);
// The path of a file a program names, to write or to read: a relative name
// without ".." joined to the base folder (never the process's current
// folder); a full path only inside one of the folders.  Empty when the name
// may not be used.
AnsiString ProgramFilePathFor(std::string_view name, std::string_view baseFolder,
                           const std::vector<AnsiString>& folders);

}  // namespace hlxk
