// Collecting the files a C-like program names into a package folder
// (CollectCFiles), used when a program folder is packed.
#pragma once

#include <functional>
#include <vector>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

class TPro_c;

class ScriptRuntime;

// The folders the collection reads from (model paths).
struct CFileCollection {
  AnsiString resourceFolder;     // the user resource folder (我的资源)
  AnsiString soundFolder;        // the program's sound material folder (声音素材)
  AnsiString applicationFolder;  // the program folder (its speak folder makes speech)
  AnsiString documentFolder;     // folder of the last used document, or empty
  const TStringList* documentMaterials = nullptr;  // the document's material blocks
};

// The folders of the running program: UserResourceFolder, the program
// folder's 声音素材 and the program folder itself.
CFileCollection DefaultCFileCollection();

// Reads and prepares the program file into the interpreter's statement
// list and copies or writes every file its runtime calls name into the
// target folder.  False when a required argument is not a written text
// ("<name>的参数不能为变量或空", which ends the collection), when a name
// climbs out of its folder, or when a copy or write failed (each reported
// through the interpreter's message lines).
bool CollectCFiles(TPro_c& c, const CFileCollection& where, const AnsiString& targetFolder,
                   bool copyLibrary, const AnsiString& programFile);

// The collection over a prepared program of either language: its statement
// lines "<n>=<statement>", the runtime whose speech counter starts again,
// and where a message for the statement line of that index goes.
bool CollectProgramFiles(const TStringList& lines, const CFileCollection& where,
                         const AnsiString& targetFolder, bool copyLibrary,
                         const AnsiString& programFile, ScriptRuntime* runtime,
                         const std::function<void(int, const AnsiString&)>& report);

// Asks the user once whether the files, which lie outside the program,
// resource and sound folders, go into the package folder too; true for Yes.
bool AskToCopyOutsideFiles(const std::vector<AnsiString>& files);

}  // namespace hlxk
