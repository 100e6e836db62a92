// The online material list without its window: the lines of the web
// service's package list (sc/list.txt), a package fetched and read, and a
// material of it saved into the user resource folder.  A package is read
// in memory and never lands on the disk; a package name that is no plain
// file name is not asked for, and a material is saved only under a plain
// file name inside the folder.
#pragma once

#include <string_view>
#include <vector>

#include "foundation/material_files.h"
#include "platform/gbk.h"

namespace hlxk {

class TData_Http;

// One line "<title>;<description>=<file>[=…]": the text before the first
// "=" is split at its first ";"; the file is the text after the first "="
// up to the next one.
struct TOnlinePackage {
  AnsiString title, description, file;
};
TOnlinePackage ParseOnlinePackageLine(std::string_view line);
// The trimmed non-empty lines of the list; none for a blank text.
std::vector<AnsiString> OnlinePackageLines(std::string_view text);

// The materials of the package <service>sc/<file>: a refused name, a failed
// or oversized transfer, and a damaged package or one naming materials
// that are no file names each give the message and no materials.
TMaterialPackageRead FetchOnlinePackage(TData_Http& http, std::string_view file);

// <folder>\<name>.sc of a downloaded material, and its text: "____log=素材",
// the block with its data lines, an empty line and the end line.
AnsiString OnlineMaterialPath(std::string_view folder, std::string_view name);
AnsiString OnlineMaterialFileText(const TPackedMaterial& material);

}  // namespace hlxk
