/*
 * Looks after a tutorial's work folder: lists and numbers its files, edits the load command in a
 * step line, copies, renames, packs and searches, and keeps the queue of automatic lessons. Apart
 * from TAutoTeaching the functions hold no state; several take a listing the caller made, which is
 * out of date after a rename or copy and must then be made again. New numbers start from the last
 * name in sorted order, and the disk is then probed for a free one. The ".hlt" file beside an
 * ".hl" document is left out of listings and follows the document when it is renamed or copied.
 */
#include "tutorials/teach_folder.h"

#include <QFile>
#include <algorithm>

#include "foundation/argument_text.h"
#include "foundation/folder_archive.h"
#include "foundation/list_helpers.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "tutorials/tutorial_file.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

constexpr int kMostNames = 101;
// An exclusive bound: 10000 is the last number tried.
constexpr int kMostNumbers = 10001;

// Text order, not number order: "10" comes before "2". The zeros added by ThreeDigits keep "002"
// before "010".
bool LessNoCase(const AnsiString& a, const AnsiString& b) { return LowerAscii(a) < LowerAscii(b); }

TStringList SortedEntries(std::string_view folder, bool folders) {
  TStringList names;
  for (const platform::FolderEntry& e : platform::ListFolder(folder)) {
    // Hidden entries (the open documents' locks, writers' temporaries) are
    // the program's own.
    if (e.isFolder != folders || e.hidden) continue;
    // A ".hlt" belongs to its ".hl" document and is handled together with it, so it gets no entry
    // of its own.
    if (!folders && EqualsNoCase(platform::ExtractFileExt(e.name), ".hlt")) continue;
    names.Add(e.name);
  }
  // Stable, so names that differ only in ASCII case keep the order of the folder listing.
  std::stable_sort(names.begin(), names.end(), LessNoCase);
  return names;
}

AnsiString BaseName(std::string_view name) { return platform::ChangeFileExt(name, ""); }

// A name's number: its decimal digits as a number, 0 for anything else.
int NameNumber(std::string_view name) { return TextToInt(Trim(name)); }

}  // namespace

// --- The work folder's files ---------------------------------------------------

TStringList WorkFolderFiles(std::string_view folder) { return SortedEntries(folder, false); }
TStringList SubFolders(std::string_view folder) { return SortedEntries(folder, true); }

bool IsStepMaterialFile(std::string_view name) {
  const AnsiString ext = platform::ExtractFileExt(name);
  return EqualsNoCase(ext, ".hl") || EqualsNoCase(ext, ".sc");
}

int NextFileNumber(const TStringList& files) {
  // Takes the last step file in list order and does not look for the highest number: 001.hl,
  // 007.sc, readme.txt give 8. If that file's name is no number it counts as 0, and the answer is
  // 1.
  for (int i = files.Count() - 1; i >= 0; --i)
    if (IsStepMaterialFile(files[i])) return NameNumber(BaseName(files[i])) + 1;
  return 1;
}

// Pads but does not cut: 7 gives "007", and 1234 stays "1234".
AnsiString ThreeDigits(int n) {
  AnsiString digits = std::to_string(n);
  while (digits.size() < 3) digits.insert(0, 1, '0');
  return digits;
}

AnsiString NumberedDocumentPath(std::string_view folder, const TStringList& files, std::string_view ext) {
  // The listing only gives the starting point; the disk decides whether a number is free, tested
  // with this extension alone. The answer is empty when no number up to 10000 is left.
  for (int n = NextFileNumber(files); n < kMostNumbers; ++n) {
    const AnsiString path = platform::JoinPath(folder, ThreeDigits(n) + AnsiString(ext));
    if (!platform::FileExists(path)) return path;
  }
  return {};
}

AnsiString UntitledTutorialPath(std::string_view folder) {
  AnsiString path;
  for (int n = 1; n <= 10000; ++n) {
    path = platform::JoinPath(folder, std::to_string(n) + ".tzp");
    if (!platform::FileExists(path)) break;
  }
  return path;
}

// First in sorted order, so "1.tzp" is chosen before "2.tzp"; empty when the folder has none.
AnsiString FirstTutorialOf(std::string_view folder) {
  for (const AnsiString& name : WorkFolderFiles(folder))
    if (EqualsNoCase(platform::ExtractFileExt(name), ".tzp")) return platform::JoinPath(folder, name);
  return {};
}

// --- Steps and their files --------------------------------------------------------

TStringList LoadedNames(std::string_view step, bool exact) {
  TStringList names;
  const AnsiString txt = TabFieldValue(step, "txt");
  // Eight characters are exactly "[load_sc", without the "=". A shorter text gives a shorter head,
  // which does not match.
  const std::string_view head = std::string_view(txt).substr(0, 8);
  if (exact ? head != "[load_sc" : !EqualsNoCase(head, "[load_sc")) return names;
  const size_t eq = txt.find('=');
  if (eq == AnsiString::npos) return names;
  const size_t close = txt.rfind(']');
  // In "[load_sc=001.hl,002.sc]" eq is 8 and close is 22, so 13 characters are taken. Without a
  // "]" after the "=" the list runs to the end of the text.
  const AnsiString list = txt.substr(eq + 1, close == AnsiString::npos || close < eq ? AnsiString::npos : close - eq - 1);
  TStringList parts;
  SplitToList(",", list, parts);
  // Names after the first 101 are ignored.
  for (int i = 0; i < parts.Count() && i < kMostNames; ++i) names.Add(parts[i]);
  return names;
}

bool IsUsed(const TStringList& used, std::string_view name) {
  return std::any_of(used.begin(), used.end(), [&](const AnsiString& u) { return EqualsNoCase(u, name); });
}

TStringList UsedFiles(const TStringList& steps, const TStringList& files) {
  TStringList loaded;
  for (const AnsiString& step : steps)
    for (const AnsiString& name : LoadedNames(step, true)) loaded.Add(name);
  TStringList used;
  // Walking the folder's files gives the result their order and spelling. A loaded name without a
  // file is left out, and a file loaded by several steps appears once.
  for (const AnsiString& file : files)
    if (IsUsed(loaded, file) && !IsUsed(used, file)) used.Add(file);
  return used;
}

AnsiString NextLabelName(std::string_view step, std::string_view label) {
  const TStringList names = LoadedNames(step, false);
  if (names.Empty()) return {};
  // With the names a, a, b the label a gives b, past the repeat, and the label b wraps round to a.
  // The last name needs no turn in the loop, as it falls through to the first name, just like an
  // unknown label.
  for (int i = 0; i + 1 < names.Count(); ++i)
    if (names[i] == label) {
      // The next name that differs from the label's.
      for (int j = i + 1; j < names.Count(); ++j)
        if (names[j] != label) return names[j];
      break;
    }
  return names[0];
}

AnsiString AttachFile(std::string_view step, std::string_view file, bool append) {
  const AnsiString txt = TabFieldValue(step, "txt");
  if (append && EqualsNoCase(std::string_view(txt).substr(0, 8), "[load_sc")) {
    const size_t eq = txt.find('=');
    const size_t close = txt.rfind(']');
    AnsiString old = eq == AnsiString::npos ? AnsiString()
                                            : txt.substr(eq + 1, close == AnsiString::npos || close < eq
                                                                     ? AnsiString::npos
                                                                     : close - eq - 1);
    // The command is put together anew in lower case, so the exact test UsedFiles asks for finds
    // the step even if it began with "[LOAD_SC". An empty old list gets no leading comma.
    return SetTabFieldValue(step, "txt", "[load_sc=" + old + (old.empty() ? "" : ",") + AnsiString(file) + "]");
  }
  // Appending to a step whose text is no load command changes nothing, so other text is not
  // overwritten. Without append the text is replaced whatever it holds.
  if (append) return AnsiString(step);
  return SetTabFieldValue(step, "txt", "[load_sc=" + AnsiString(file) + "]");
}

AnsiString DetachFiles(std::string_view step) {
  TStringList fields;
  SplitToList("\t", step, fields);
  AnsiString kept;
  for (const AnsiString& field : fields) {
    // The whole "txt" field goes, load command or not; the other fields keep their order.
    if (EqualsNoCase(field.substr(0, field.find('=')), "txt")) continue;
    kept += (kept.empty() ? "" : "\t") + field;
  }
  return kept;
}

// --- File operations --------------------------------------------------------------

bool IsPlainFileName(std::string_view name) {
  const AnsiString t = Trim(name);
  if (t.empty() || t == "." || t == "..") return false;
  for (size_t i = 0; i < t.size(); ++i) {
    // Plain char may be signed; bytes from 0x80 up would then be negative and count as control
    // characters below 0x20.
    const auto c = static_cast<unsigned char>(t[i]);
    // The second byte of a double-byte character is no separator.
    if (IsGbkLeadByte(c) && i + 1 < t.size()) {
      // A second byte can be 0x5C, the value of the backslash, so testing it would refuse ordinary
      // Chinese names.
      ++i;
      continue;
    }
    if (c == '\\' || c == '/' || c == ':' || c < 0x20) return false;
  }
  return true;
}

AnsiString RenamedName(std::string_view oldName, std::string_view typed) {
  AnsiString name = Trim(typed);
  if (!IsPlainFileName(name)) return {};
  // "002" typed for "001.hl" becomes "002.hl". An empty answer stands for both a refused name and
  // an unchanged one.
  if (platform::ExtractFileExt(name).empty()) name += platform::ExtractFileExt(oldName);
  return name == oldName ? AnsiString() : name;
}

AnsiString FreeFileCopyName(std::string_view folder, std::string_view name) {
  if (!platform::FileExists(platform::JoinPath(folder, name)) &&
      !platform::DirectoryExists(platform::JoinPath(folder, name)))
    return AnsiString(name);
  const AnsiString ext = platform::ExtractFileExt(name);
  const AnsiString base = BaseName(name) + "_复制"_gbk;
  // "a.hl" is followed by "a_复制.hl", "a_复制2.hl", "a_复制3.hl" and so on until one is free; a folder
  // of that name counts as taken too.
  for (int n = 1;; ++n) {
    const AnsiString candidate = base + (n == 1 ? AnsiString() : std::to_string(n)) + ext;
    const AnsiString path = platform::JoinPath(folder, candidate);
    if (!platform::FileExists(path) && !platform::DirectoryExists(path)) return candidate;
  }
}

bool RenameFolderFile(std::string_view folder, std::string_view oldName, std::string_view newName) {
  const AnsiString from = platform::JoinPath(folder, oldName);
  const AnsiString to = platform::JoinPath(folder, newName);
  // RenamePath comes last because it is the step that changes the disk: a bad name or an existing
  // target ends the call before it.
  if (!IsPlainFileName(newName) || platform::FileExists(to) || !RenamePath(from, to)) return false;
  const AnsiString side = platform::ChangeFileExt(from, ".hlt");
  if (EqualsNoCase(platform::ExtractFileExt(oldName), ".hl") && platform::FileExists(side)) {
    // From 001.hl to 002.hl the side file becomes 002.hlt. From 001.hl to a.txt it becomes
    // a.txt.hlt, with the new extension kept in its name.
    const AnsiString newSide = EqualsNoCase(platform::ExtractFileExt(newName), ".hl")
                                   ? platform::ChangeFileExt(to, ".hlt")
                                   : to + ".hlt";
    // A side file already at the new name is left as it is. The answer depends on the document's
    // rename alone.
    if (!platform::FileExists(newSide)) RenamePath(side, newSide);
  }
  return true;
}

AnsiString MoveToEnd(std::string_view folder, const TStringList& files, std::string_view name) {
  if (!IsStepMaterialFile(name)) return {};
  // With 001.hl, 002.hl and 003.sc, moving 001.hl gives 004.hl, and 001 stays unused. Steps that
  // load the old name are not changed here.
  const AnsiString target = NumberedDocumentPath(folder, files, platform::ExtractFileExt(name));
  if (target.empty()) return {};
  const AnsiString moved = platform::ExtractFileName(target);
  return RenameFolderFile(folder, name, moved) ? moved : AnsiString();
}

AnsiString CopyIntoFolder(std::string_view file, std::string_view folder) {
  if (!platform::FileExists(file) || !platform::DirectoryExists(folder)) return {};
  const AnsiString name = FreeFileCopyName(folder, platform::ExtractFileName(file));
  const AnsiString target = platform::JoinPath(folder, name);
  if (!platform::CopyWholeFile(file, target).ok) return {};
  const AnsiString side = platform::ChangeFileExt(file, ".hlt");
  // The side file takes the copy's final name, with any "_复制" in it. Whether its copy succeeds
  // does not affect the answer.
  if (EqualsNoCase(platform::ExtractFileExt(file), ".hl") && platform::FileExists(side))
    platform::CopyWholeFile(side, platform::ChangeFileExt(target, ".hlt"));
  return name;
}

AnsiString NewFolderName(std::string_view parent, const TStringList& folders) {
  // The last name in text order need not be the highest: with folders 0 to 10 it is "9", so the
  // search starts at 10, finds it taken and gives 11. Without folders it starts at 0.
  const int first = folders.Empty() ? 0 : NameNumber(folders[folders.Count() - 1]) + 1;
  for (int n = first; n < first + 10001; ++n) {
    const AnsiString name = std::to_string(n);
    const AnsiString path = platform::JoinPath(parent, name);
    if (!platform::DirectoryExists(path) && !platform::FileExists(path)) return name;
  }
  return {};
}

// --- Packing ------------------------------------------------------------------------

AnsiString TutorialPackExclusions(std::string_view folder) {
  AnsiString names = ListTutorialVideos(folder);
  // The locks beside documents open at the time (".<name>.lock").
  for (const platform::FolderEntry& e : platform::ListFolder(folder, ".*.lock"))
    if (!e.isFolder) names += e.name + "\r\n";
  return names;
}

AnsiString TutorialPackagePath(std::string_view folder) {
  // "D:\课\1\" gives "D:\课\1.tzf", beside the folder and so outside what is packed.
  AnsiString path(folder);
  while (!path.empty() && path.back() == '\\') path.pop_back();
  return path + ".tzf";
}

int PackTutorialFolder(std::string_view folder) {
  return PackFolder(AnsiString(folder), TutorialPackagePath(folder), ".hlt", TutorialPackExclusions(folder));
}

// --- Searching ------------------------------------------------------------------------

bool TutorialHoldsText(std::string_view path, std::string_view text) {
  // Only tutorials: a plain ".tch" or a packed step file.
  const AnsiString ext = platform::ExtractFileExt(path);
  // Tested before the file is opened, so other files cost no reading.
  if (!EqualsNoCase(ext, ".tch") && !EqualsNoCase(ext, ".tzp")) return false;
  TStringList steps;
  TTutorialSettings settings;
  if (!ReadTutorialFile(AnsiString(path), steps, settings, false).ok) return false;
  // Searches the raw step lines, field names included, and case counts. An empty text matches as
  // soon as there is one step.
  return std::any_of(steps.begin(), steps.end(),
                     [&](const AnsiString& s) { return s.find(text) != AnsiString::npos; });
}

TStringList FoldersHoldingText(std::string_view parent, const TStringList& folders, std::string_view text) {
  TStringList kept;
  for (const AnsiString& f : folders) {
    // Only the folder's first ".tzp" is searched; a folder without one is dropped.
    const AnsiString tutorial = FirstTutorialOf(platform::JoinPath(parent, f));
    if (!tutorial.empty() && TutorialHoldsText(tutorial, text)) kept.Add(f);
  }
  return kept;
}

// --- Automatic teaching -----------------------------------------------------------

bool TAutoTeaching::Queued(std::string_view folder) const { return IsUsed(queue_, folder); }

void TAutoTeaching::Toggle(std::string_view folder) {
  if (folder.empty()) return;
  // Only list_ changes; queue_ keeps the current round, so a folder added here waits until the
  // queue is next refilled from the list.
  for (int i = 0; i < list_.Count(); ++i)
    if (EqualsNoCase(list_[i], folder)) {
      list_.Delete(i);
      return;
    }
  list_.Add(AnsiString(folder));
}

void TAutoTeaching::SetLines(const TStringList& lines) {
  // Emptied before the lines are read, so lines must not be list_ itself.
  list_.Clear();
  for (const AnsiString& line : lines)
    if (const AnsiString t = Trim(line); !t.empty()) list_.Add(t);
  queue_ = list_;
}

void TAutoTeaching::Clear() {
  list_.Clear();
  // The queue has to go too, or TakeNext would still hand out the rest of the round.
  queue_.Clear();
}

AnsiString TAutoTeaching::TakeNext() {
  // An empty queue starts a new round: the list A, B gives A, B, A and so on. With the list empty
  // as well, the answer is empty.
  if (queue_.Empty()) queue_ = list_;
  if (queue_.Empty()) return {};
  AnsiString next = queue_[0];
  queue_.Delete(0);
  // A folder switched off while still waiting in the queue goes back to the end of the list when
  // its turn comes.
  if (!IsUsed(list_, next)) list_.Add(next);
  return next;
}

bool TAutoTeaching::Save(std::string_view programFolder) const {
  const AnsiString path = platform::JoinPath(programFolder, kTeachAutoList);
  // An empty list is stored as no file at all. Success means the file is absent, so one that never
  // existed counts, where QFile::remove would report false.
  if (list_.Empty()) {
    QFile::remove(platform::ModelToQPath(path));
    return !platform::FileExists(path);
  }
  AnsiString text;
  for (const AnsiString& line : list_) text += line + "\r\n";
  return platform::WriteWholeFile(path, text).ok;
}

}  // namespace hlxk
