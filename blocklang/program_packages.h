// Programs brought in from outside the user's own files: folder packages
// (.gpk, a whole program folder packed into one file, its first .g file the
// program), program packages (.gm, several programs played one after
// another, in the order of list.lst or, without it, of their files) and the
// built-in help programs of the resource graph_help.
//
// A package is outside input: it is unpacked by the folder archive's reader
// (names that would lead outside the folder, links and damaged records are
// refused), and the names list.lst gives are used as base names of .g files
// in the package folder only.
#pragma once

#include <functional>
#include <string_view>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

class TRunContext;

// Unpacks a package into the folder, made when missing; with `emptyFirst`
// the folder's files are deleted before.  True when every record was
// restored; otherwise the archive reader has told the user what was wrong
// and what was restored stays.
bool UnpackProgramPackage(const AnsiString& package, const AnsiString& folder, bool emptyFirst);

// The folder a folder package opens into: <folder>\<package's file name
// without extension>.
AnsiString FolderPackageTarget(const AnsiString& folder, const AnsiString& package);

// The programs of an unpacked program package, in playing order: the
// trimmed non-empty lines of <folder>\list.lst when it exists (a line that
// is no base name of an existing file of the folder is left out), else the
// folder's *.g files by name.
TStringList PackageProgramNames(const AnsiString& folder);

// Plays the programs of a package folder in order (PackageProgramNames):
// while they play the folder is the user resource folder and the run is a
// packaged one, so the files the programs name come from the folder; both
// are put back afterwards.  play gets each program's file and lines (a file
// that cannot be read is passed over) and answers false to end the
// sequence (the user stopped).  False when the folder names no program.
// run: the context the programs run in (its PackagedRun).
bool RunFolderPrograms(TRunContext& run, const AnsiString& folder,
                       const std::function<bool(const AnsiString& file, const TStringList& lines)>& play);

// --- Built-in help programs ---------------------------------------------------

// The trimmed non-empty lines between "#start_run_list" and
// "start_run_list_end" (ASCII case ignored): the help show's program names.
TStringList HelpRunList(std::string_view helpText);
// The lines after the first "_#_Item=<name>" line whose name equals `name`
// (ASCII case ignored) up to the next "_#_Item_End" line, joined with CR
// LF; empty when there is no such item.
AnsiString HelpProgramText(std::string_view helpText, std::string_view name);
// The help text of the resource graph_help, read once.
const AnsiString& BuiltInHelpText();

}  // namespace hlxk
