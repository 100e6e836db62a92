// The data folder: where the program keeps what the Windows program kept in
// its own folder (settings, `backup`, `我的资源`, `temp`, materials).
//
// On disk it is the folder named by the environment variable HLXK_HOME
// (made absolute against the current folder), or `~/hlxk` when the variable
// is unset or empty.  It is read on every call, so tests can point it at a
// temporary folder.
//
// The model sees it as the program folder `TForm1.ExeDir` = "C:\hlxk"
// (kProgramFolderModelPath, paths.h); ModelToFsPath maps that and every path
// below it back into the data folder, so code builds its paths as
// ExeDir + "\temp" exactly as before.
#pragma once

#include <string>

#include "platform/gbk.h"

namespace hlxk::platform {

// File-system path of the data folder, UTF-8, absolute, no trailing "/"
// (except when it is the root itself).
std::string DataFolderFsPath();

// The program folder: as the model knows it ("C:\hlxk", no trailing
// backslash) and as the file system does (the data folder).
AnsiString ProgramFolderModelPath();
std::string ProgramFolderFsPath();

// Creates the data folder and its working folders when missing: `backup`,
// `我的资源`, `temp`, `temp\pro`, `temp\tmpmp4` and `temp\play`.  True when
// all of them exist afterwards.
bool EnsureWorkFolders();

}  // namespace hlxk::platform
