// What the folder picker knows without its window: the history of folders
// chosen before (kept across runs in "<program folder>\__sel_path_his.ini",
// one folder per line, oldest first), the captions of its history menu,
// and the folder arithmetic of its buttons.
//
// Folders are model paths (GBK, "\" between folders).
#pragma once

#include <string_view>
#include <vector>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

// The history file in the program folder.
AnsiString FolderHistoryFileName();

class TFolderHistory {
 public:
  // At most this many older entries stay when a folder is added.
  static constexpr int kKeep = 20;

  // Adds a folder as the newest entry: nothing when it is blank; with more
  // than 20 entries the oldest are dropped until 20 remain; the first entry
  // equal to the folder (ASCII letter case ignored) is removed; then the
  // folder is appended.  The history thus holds at most 21 entries.
  void Add(std::string_view folder);

  const TStringList& Items() const { return items_; }
  int Count() const { return items_.Count(); }
  bool Empty() const { return items_.Empty(); }
  void Clear() { items_.Clear(); }

  // Reads the history file (every line, oldest first); a missing file gives
  // an empty history.  Returns whether the file was there.
  bool Load(std::string_view fileName);
  // Writes the history, one folder per line with CR LF, replacing the file
  // in one step; nothing is written for an empty history (true).  False when
  // the file cannot be written.
  bool Save(std::string_view fileName) const;

  // The captions of the history menu: one per non-empty entry, newest first,
  // each the folder followed by "& ".
  std::vector<AnsiString> MenuCaptions() const;

 private:
  TStringList items_;
};

// The folder a history-menu caption stands for: its text before the last
// "&", trimmed (the whole caption, trimmed, when it has no "&").
AnsiString FolderOfMenuCaption(std::string_view caption);

// The folder one level up, as the up button computes it: the text before
// the last "\" (the whole text when there is none).  A "\" that is the
// second byte of a double-byte character is no separator.
AnsiString FolderOneLevelUp(std::string_view folder);

// The number of entries of folder\*.* that are folders ("." and ".." not
// counted, hidden ones counted); 0 when the folder does not exist.
int CountSubfolders(std::string_view folder);

}  // namespace hlxk
