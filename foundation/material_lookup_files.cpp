// Material files: finding them in the material folders, shortening their
// paths, listing them, and building the common-material index.
#include <QFile>

#include "foundation/ffmpeg_commands.h"
#include "foundation/file_helpers.h"
#include "foundation/list_folder_helpers.h"
#include "foundation/material_files.h"
#include "foundation/material_lookup.h"
#include "foundation/packed_file.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"

namespace hlxk {

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// <folder>\<name> when the folder is set, the name stays inside it and the
// file exists; empty otherwise.
AnsiString ExistingIn(std::string_view folder, std::string_view name) {
  // The name is checked before it is joined, so a refused name never reaches the file system.
  if (folder.empty() || !IsContainedMaterialName(name)) return {};
  AnsiString path = platform::JoinPath(folder, name);
  return platform::FileExists(path) ? path : AnsiString();
}

// A colon counts as a folder part too, so "C:a.png" is treated as a path and not as a bare name.
bool HasFolderPart(std::string_view name) {
  for (char c : name)
    if (IsSeparator(c) || c == ':') return true;
  return false;
}

// Compares the folder texts only, ignoring ASCII case and a trailing backslash; two different
// spellings of one folder, for example through "..", count as different.
bool SameFolder(std::string_view a, std::string_view b) {
  return EqualsNoCase(StripTrailingBackslash(a), StripTrailingBackslash(b));
}

void AppendFilesWithExtensions(std::string_view folder, std::initializer_list<const char*> exts,
                               TStringList& out) {
  if (folder.empty()) return;
  TStringList extensions;
  for (const char* e : exts) extensions.Add(e);
  // The files are listed into a separate list and then added, so entries already in out stay
  // whatever the listing does to its target.
  TStringList found;
  ListFilesByExtensions(folder, extensions, found);
  for (const AnsiString& name : found) out.Add(name);
}

}  // namespace

bool IsContainedMaterialName(std::string_view name) {
  if (name.empty() || IsSeparator(name.front())) return false;
  // The parts between separators.  A GBK trail byte is never "/", "." or
  // ":" (trail bytes start at 0x40); a trail byte 0x5C only splits a part
  // more finely, which never makes a "..".
  size_t start = 0;
  // The index runs one step past the last character so that the final part is checked as well: in
  // "a\.." the part from 2 to 4 is ".." and the name is refused. Only a part that is exactly ".."
  // counts, so "a..b" passes.
  for (size_t i = 0; i <= name.size(); ++i) {
    if (i < name.size() && name[i] == ':') return false;
    if (i == name.size() || IsSeparator(name[i])) {
      if (name.substr(start, i - start) == "..") return false;
      start = i + 1;
    }
  }
  return true;
}

// An absolute path fails the containment check in ExistingIn for every folder and so comes back
// unchanged. A relative name with a subfolder is looked up, unlike in ExpandBareFileName.
AnsiString FindMaterialFile(std::string_view name) {
  for (const AnsiString* folder : {&UserResourceFolder, &MaterialStageFolder, &ProgramWorkFolder}) {
    AnsiString path = ExistingIn(*folder, name);
    if (!path.empty()) return path;
  }
  return AnsiString(name);
}

bool IsDashedName(std::string_view text) {
  // The minimum of 5 demands at least one character between the dashes, so "----" is refused. It
  // is tested first, which also keeps both substr calls within the text.
  return text.size() >= 5 && text.substr(0, 2) == "--" && text.substr(text.size() - 2) == "--";
}

AnsiString ResolveMaterialFile(std::string_view name) {
  if (IsDashedName(name)) return AnsiString(name);
  return FindMaterialFile(name);
}

AnsiString ExpandBareFileName(std::string_view name) {
  if (HasFolderPart(name)) return AnsiString(name);
  for (const AnsiString* folder : {&UserResourceFolder, &ProgramWorkFolder}) {
    AnsiString path = ExistingIn(*folder, name);
    if (!path.empty()) return path;
  }
  return AnsiString(name);
}

// Because a name with a folder part returns at once, it is never checked for existence or logged.
AnsiString ExpandBareFileNameLogged(std::string_view name) {
  if (HasFolderPart(name)) return AnsiString(name);
  for (const AnsiString* folder : {&UserResourceFolder, &MaterialStageFolder, &ProgramWorkFolder}) {
    AnsiString path = ExistingIn(*folder, name);
    if (!path.empty()) return path;
  }
  // Nothing filters repeats: a name that is asked for twice and not found adds two lines.
  MissingFilesText += AnsiString(name) + "-不存在"_gbk + "\r\n";
  return AnsiString(name);
}

// Undoes ExpandBareFileName for files directly in either folder. A file in a subfolder keeps its
// path, and so does one in MaterialStageFolder, which is not compared here. A folder added to one
// of the two functions belongs in the other as well.
AnsiString ShortenMaterialPath(std::string_view path) {
  const AnsiString folder = platform::ExtractFilePath(path);
  if (!folder.empty() && (SameFolder(folder, UserResourceFolder) || SameFolder(folder, ProgramWorkFolder)))
    return platform::ExtractFileName(path);
  return AnsiString(path);
}

AnsiString ShortenSoundPath(std::string_view path) {
  const AnsiString folder = platform::ExtractFilePath(path);
  const AnsiString sounds = platform::JoinPath(platform::ProgramFolderModelPath(), "声音素材"_gbk);
  // The sound folder is tried first; any other path falls through to the two material folders.
  if (!folder.empty() && SameFolder(folder, sounds)) return platform::ExtractFileName(path);
  return ShortenMaterialPath(path);
}

void ListSkeletonMaterials(std::string_view folder, TStringList& out) {
  if (folder.empty()) return;
  TStringList files;
  AppendFilesWithExtensions(folder, {"sc"}, files);
  // Every .sc file is read in full to look for a KG line, so the cost grows with the folder's
  // total size.
  for (const AnsiString& name : files)
    if (HasSkeletonFigure(FileToText(platform::JoinPath(folder, name)))) out.Add(name);
}

void ListMaterialAndPictureFiles(std::string_view folder, TStringList& out) {
  AppendFilesWithExtensions(folder, {"sc", "jpg", "jpeg", "png", "gif", "bmp"}, out);
}

void ListPictureFiles(std::string_view folder, TStringList& out) {
  AppendFilesWithExtensions(folder, {"jpg", "jpeg", "png", "gif", "bmp"}, out);
}

AnsiString MaterialFileText(std::string_view path) {
  std::string bytes;
  if (!platform::ReadWholeFile(path, bytes, kMaxMaterialFileBytes)) return {};
  TStringList lines(bytes);
  const AnsiString stem = platform::ChangeFileExt(platform::ExtractFileName(path), "");
  for (AnsiString& line : lines) {
    const AnsiString key = MaterialLineKey(line);
    if (EqualsNoCase(key, "____log")) {
      line.clear();
    } else if (EqualsNoCase(key, "____HL_Block")) {
      // The old name is discarded: for a file "tree.sc" the header becomes "____HL_Block=tree", so
      // FindMaterialBlock finds the block by its file name. A file without a header line gets none
      // added.
      line = "____HL_Block=" + stem;
      break;
    }
  }
  return lines.Text();
}

}  // namespace hlxk
