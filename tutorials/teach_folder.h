// The tutorial editor's folder pane without its window.  A tutorial lives in
// a folder (the work folder) beside the documents, materials, pictures and
// videos its steps load by name ("[load_sc=a.hl,b.sc]"); its sibling folders
// are other tutorials.  Here: the work folder's file list and which of its
// files the steps use, the numbered names documents are saved under, the
// label that walks through a step's attached files, attaching files to a
// step, the file operations (rename, "放到后面", copy under a free name), the
// new folder's number, packing a tutorial folder into its ".tzf", searching
// files and folders for a step text, and the automatic teaching list
// ("teach_auto.ini") with the queue of one round.  Paths are model paths.
#pragma once

#include <string_view>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

// The automatic teaching list's file in the program folder.
inline constexpr const char* kTeachAutoList = "teach_auto.ini";

// --- The work folder's files ---------------------------------------------------

// The plain files of the folder except the picture side files (".hlt") and
// hidden files, sorted by name (ASCII letter case ignored).
TStringList WorkFolderFiles(std::string_view folder);
// The sub-folders of the folder, sorted likewise.
TStringList SubFolders(std::string_view folder);

// From the end of the sorted list, the first ".hl" or ".sc" file's name
// without extension as a number, plus 1; 1 when there is none (a name that
// is no number counts 0).
int NextFileNumber(const TStringList& files);
// "<n>" written with three digits at least ("007").
AnsiString ThreeDigits(int n);
// The first "<folder>\<nnn><ext>" from NextFileNumber upwards (below 10001)
// that does not exist; empty when every one does.
AnsiString NumberedDocumentPath(std::string_view folder, const TStringList& files, std::string_view ext);
// The untitled tutorial of a folder without one: "<folder>\<n>.tzp" for the
// first n = 1, 2, … 10000 that does not exist (the last one when all do).
AnsiString UntitledTutorialPath(std::string_view folder);
// The first "*.tzp" of the folder (path), empty when there is none.
AnsiString FirstTutorialOf(std::string_view folder);
// Files a step can be attached to and opened from the label: ".hl", ".sc".
bool IsStepMaterialFile(std::string_view name);

// --- Steps and their files --------------------------------------------------------

// The names of a step's "[load_sc=…]" text (after "=", up to the last "]",
// split at ","; at most 101); empty for other steps.  With exact the text
// must begin "[load_sc" exactly, else ASCII case is ignored.
TStringList LoadedNames(std::string_view step, bool exact);
// The listed files some step loads (the steps' names compared with the
// listed ones ignoring ASCII case), each once, as listed.
TStringList UsedFiles(const TStringList& steps, const TStringList& files);
bool IsUsed(const TStringList& used, std::string_view name);
// The label after a row with the step was selected: the name following the
// label's among the step's names (the first one when the label holds none of
// them, or the last); empty when the step loads nothing.
AnsiString NextLabelName(std::string_view step, std::string_view label);
// The step with the file attached: its txt becomes "[load_sc=<file>]", or
// with append (when it already loads files) "[load_sc=<old names>,<file>]".
AnsiString AttachFile(std::string_view step, std::string_view file, bool append);
// The step without its txt field.
AnsiString DetachFiles(std::string_view step);

// --- File operations --------------------------------------------------------------

// A name the user typed for a file of the folder is used only when it stays
// a plain name in it: not blank, no "\", "/", ":" nor control characters,
// not "." or "..".
bool IsPlainFileName(std::string_view name);
// The new name of a rename: the typed text (trimmed) keeping the old
// extension when it has none; empty when the text is no plain name or
// changes nothing.
AnsiString RenamedName(std::string_view oldName, std::string_view typed);
// The name a file copied into the folder gets: its own, else with "_复制"
// before the extension, then "_复制2", "_复制3" … (the first free).
AnsiString FreeFileCopyName(std::string_view folder, std::string_view name);
// A file of the folder renamed (an existing name is not replaced); a
// document's picture side file (".hlt") goes along.  False when the file
// could not be renamed.
bool RenameFolderFile(std::string_view folder, std::string_view oldName, std::string_view newName);
// "放到后面": the ".hl" or ".sc" file renamed to the first free three-digit
// number from NextFileNumber with its own extension; the new name, empty
// when it is no such file or the rename failed.
AnsiString MoveToEnd(std::string_view folder, const TStringList& files, std::string_view name);
// Copies the file into the folder under FreeFileCopyName (a document's side
// file along under the same base name); the name it got, empty when it could
// not be copied.  The source is never changed.
AnsiString CopyIntoFolder(std::string_view file, std::string_view folder);
// "新建文件夹": the first of n, n + 1, … (at most 10001 tries) that is no
// existing "<parent>\<n>", where n is the last listed folder's name as a
// number + 1 (0 without folders; a name that is no number counts 0).
AnsiString NewFolderName(std::string_view parent, const TStringList& folders);

// --- Packing ------------------------------------------------------------------------

// The files packing a tutorial folder leaves out beside the ".hlt" side
// files: every ".mp4" sharing its base name with a ".tzp" there, and the
// locks of documents open there (".<name>.lock"), one name per line.
AnsiString TutorialPackExclusions(std::string_view folder);
// "<folder>.tzf" beside the folder.
AnsiString TutorialPackagePath(std::string_view folder);
// The folder packed into its ".tzf" without the side files and the
// tutorials' videos; 1 when written (PackFolder's result).
int PackTutorialFolder(std::string_view folder);

// --- Searching ------------------------------------------------------------------------

// The file read as a tutorial (steps only) holds the text in one of its
// step lines (exact bytes); a file that is no tutorial holds none.
bool TutorialHoldsText(std::string_view path, std::string_view text);
// The folders of the parent whose first "*.tzp" holds the text.
TStringList FoldersHoldingText(std::string_view parent, const TStringList& folders, std::string_view text);

// --- Automatic teaching -----------------------------------------------------------

// The list of tutorial folders (names of siblings of the work folder)
// taught one after the other, and the ones not yet taught this round.
class TAutoTeaching {
 public:
  const TStringList& List() const { return list_; }
  const TStringList& Queue() const { return queue_; }
  bool Queued(std::string_view folder) const;
  // "加入/不加入自动教学列表": the folder added, or removed when listed.
  void Toggle(std::string_view folder);
  // The lines the author kept in the list editor: list and queue := its
  // non-blank trimmed lines.
  void SetLines(const TStringList& lines);
  // "清空自动教学列表": both emptied.
  void Clear();
  // The next folder to teach: the queue refilled from the list when empty;
  // its first folder taken (and listed when missing).  Empty when there is
  // nothing to teach.
  AnsiString TakeNext();
  // "<program folder>\teach_auto.ini" written (one name per line), or
  // deleted when the list is empty; false when it could not be written.
  bool Save(std::string_view programFolder) const;

 private:
  TStringList list_;
  TStringList queue_;
};

}  // namespace hlxk
