/*
 * Turns packed programs and the built-in help text into names and lines that a caller can play.
 * After UnpackProgramPackage has filled a folder, RunFolderPrograms takes the names from
 * PackageProgramNames, reads each file and hands it to the caller's play. Meanwhile the
 * program-wide UserResourceFolder and the context's PackagedRun are switched over. Help programs
 * stay in memory: HelpRunList gives names, and HelpProgramText cuts one program's lines out by
 * name.
 */
#include "blocklang/program_packages.h"

#include "blocklang/block_program_file.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/folder_archive.h"
#include "foundation/packed_file.h"
#include "foundation/program_switches.h"
#include "foundation/run_context.h"
#include "foundation/text_helpers.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "textlang/script_paths.h"

namespace hlxk {

namespace {

// list.lst is a short list of names; anything larger is no list.
constexpr int64_t kMaxListBytes = int64_t{1} << 20;

TStringList LinesOf(std::string_view text) {
  TStringList lines;
  lines.SetText(text);
  return lines;
}

}  // namespace

bool UnpackProgramPackage(const AnsiString& package, const AnsiString& folder, bool emptyFirst) {
  if (platform::DirectoryExists(folder)) {
    if (emptyFirst) DeleteFolderFiles(folder);
  } else {
    platform::ForceDirectories(folder);
  }
  return platform::FileExists(package) && UnpackFolder(folder, package) == 0;
}

AnsiString FolderPackageTarget(const AnsiString& folder, const AnsiString& package) {
  // Package D:\in\demo.gpk with folder C:\work gives C:\work\demo.
  return platform::JoinPath(folder, platform::ChangeFileExt(platform::ExtractFileName(package), ""));
}

TStringList PackageProgramNames(const AnsiString& folder) {
  TStringList names;
  std::string list;
  const AnsiString listFile = platform::JoinPath(folder, "list.lst");
  if (!platform::FileExists(listFile)) {
    ListFilesByMask(folder, "*.g", names);
    return names;
  }
  // An existing list that cannot be read gives no names; the *.g search is not tried as a
  // substitute.
  if (!platform::ReadWholeFile(listFile, list, kMaxListBytes).ok) return names;
  for (const AnsiString& line : LinesOf(list)) {
    const AnsiString name = Trim(line);
    if (name.empty() || PathClimbsOut(name) || platform::ExtractFileName(name) != name) continue;
    if (platform::FileExists(platform::JoinPath(folder, name))) names.Add(name);
  }
  return names;
}

bool RunFolderPrograms(TRunContext& run, const AnsiString& folder,
                       const std::function<bool(const AnsiString& file, const TStringList& lines)>& play) {
  const TStringList names = PackageProgramNames(folder);
  if (names.Empty()) return false;
  // The previous values are kept, not assumed to be empty and false, so a run that was already
  // packaged gets its own folder back.
  const AnsiString resource = UserResourceFolder;
  const bool packaged = run.PackagedRun;
  UserResourceFolder = folder;
  run.PackagedRun = true;
  for (const AnsiString& name : names) {
    const AnsiString file = platform::JoinPath(folder, name);
    TStringList lines;
    if (!ReadBlockProgramFile(file, lines)) continue;
    if (!play(file, lines)) break;
  }
  UserResourceFolder = resource;
  run.PackagedRun = packaged;
  // True even when no file could be read: it says that the folder named programs, not that one
  // played.
  return true;
}

TStringList HelpRunList(std::string_view helpText) {
  TStringList names;
  bool inside = false;
  for (const AnsiString& line : LinesOf(helpText)) {
    const AnsiString t = Trim(line);
    if (!inside) {
      inside = EqualsNoCase(t, "#start_run_list");
    } else if (EqualsNoCase(t, "start_run_list_end")) {
      break;
    } else if (!t.empty()) {
      names.Add(t);
    }
  }
  return names;
}

AnsiString HelpProgramText(std::string_view helpText, std::string_view name) {
  static const AnsiString kItem = "_#_Item=";
  AnsiString text;
  bool inside = false;
  bool first = true;
  for (const AnsiString& line : LinesOf(helpText)) {
    if (!inside) {
      // rfind from position 0 is a plain prefix test. The line is not trimmed, so an indented
      // marker does not match.
      inside = line.rfind(kItem, 0) == 0 && EqualsNoCase(line.substr(kItem.size()), name);
    } else if (line == "_#_Item_End") {
      break;
    } else {
      // The flag, not text.empty(), decides on the separator, so a leading blank line survives: ""
      // then "a" gives CR LF "a".
      if (!first) text += "\r\n";
      text += line;
      first = false;
    }
  }
  return text;
}

const AnsiString& BuiltInHelpText() {
  static const AnsiString text = LoadResourceText("graph_help");
  return text;
}

}  // namespace hlxk
