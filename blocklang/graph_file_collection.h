// Packing a block program with its materials.  CollectGraphFiles fills a
// package folder when a folder of block programs is packed:
// materials, tracks, expressions, backgrounds, pictures and sounds are
// copied, or written from the library, and every 说话 is spoken ahead into
// 0.wav, 1.wav, … in statement order.
//
// A program file is outside input, so the names its statements give are
// used as base names where the package needs a name, a name that climbs out
// of its folder ("..") is skipped, and a file named by a full path outside
// the work, resource, program and sound folders is only copied when the
// user says so (one question for all of them).  Missing files are skipped
// without a word: the package is made with what there is.
#pragma once

#include <functional>
#include <string_view>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

class TXK;

// The folders the collection reads from (model paths) and the speech maker.
struct TGraphFileCollection {
  AnsiString workFolder;      // the program work folder
  AnsiString resourceFolder;  // the user resource folder (我的资源)
  AnsiString programFolder;   // the program folder: its speak and 声音素材 folders
  const TStringList* documentMaterials = nullptr;  // the document's material blocks
  TXK* runtime = nullptr;     // its speech counter starts again at 0
  // Speaks text (quotes kept) with the voice id into the wav file; true when
  // the file was made.  Empty: the offline speech helper of the program
  // folder, with random 2 and pitch, volume and speed 50.
  std::function<bool(const AnsiString& voice, const AnsiString& text, const AnsiString& wav)> speak;
};

// The folders of the running program: ProgramWorkFolder, UserResourceFolder
// and ProgramFolderPath.
TGraphFileCollection DefaultGraphFileCollection();

// Reads the program file (a ".g" file, one statement per line) and writes
// into the package folder every file its statements need; includeLibrary
// also writes the library's materials, tracks, expressions and built-in
// backgrounds the program names.  A file that cannot be read collects
// nothing.
void CollectGraphFiles(const AnsiString& programFile, const AnsiString& packageFolder,
                       bool includeLibrary, const TGraphFileCollection& where);

// Makes a program package (a template) of the editor's statement lines:
// <tempFolder>\gmd is emptied of its files (or made), each line becomes
// keyword=arguments (id and attributes dropped), the materials, pictures,
// backgrounds, videos and sounds the lines name are copied (or written from
// the library as _o_<name>.sc) into gmd with the statements rewritten to
// name the copies, and, when every one was found, the program is written
// there as 模板程序.g and the folder packed into the package file.  Returns
// the error text: empty on success, else one line per missing file
// ("素材(…)不存在", "背景(…)不存在", "<keyword>(…)不存在"), and nothing is
// written to the package file.  A material file that is missing also goes
// to `trace` (keyword, text), the interpreter's trace when it is on.
using TGraphTrace = std::function<void(std::string_view keyword, std::string_view text)>;
AnsiString ExportGraphProgram(const TStringList& lines, const AnsiString& packageFile,
                              const AnsiString& tempFolder, const TGraphTrace& trace = {});

}  // namespace hlxk
