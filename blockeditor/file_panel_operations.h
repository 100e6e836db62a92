// What the workspace file panel does with its rows (blockeditor/
// file_panel_model.h): renaming files and folders, making folders,
// deleting, copying and pasting files and folders, moving a video out of
// its project folder, importing files and taking files in.  Every operation
// works in the panel's current folder, lists it again and selects what it
// made.  Questions use the message box with the caption "提示".
//
// Safety: new names never reuse an existing file (the first free numbered
// name, or a question); a folder moves only by copying every file first and
// deleting the source after all of them arrived; "inside the folder" tests
// compare whole path components.
#pragma once

#include "blockeditor/file_panel_model.h"
#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

// `inner` is `outer` itself or lies inside it, by whole path components
// (ASCII case ignored): "C:\a" holds "C:\a\b" but not "C:\ab".
bool IsSameOrInsideFolder(std::string_view inner, std::string_view outer);

// A file "any other file" may be handed to the desktop to open: a document,
// picture, sound or video kind by its extension (ASCII case ignored); never
// a program, script, link or anything without an extension.
bool IsDesktopDocument(std::string_view path);

// The first of `path`, then <base>_<j>.<ext> for j = 1 … 10000 that does not
// exist; empty when every one is taken.
AnsiString FreeSuffixedName(std::string_view path);

// What the file operations ask of the window around the panel: the open
// program and its players, the system clipboard and the copy-or-move
// question.  Tdlg_program_graph implements it; without one the operations
// use THeadlessFileOperationsOwner.
class TFileOperationsOwner {
 public:
  virtual ~TFileOperationsOwner() = default;

  // --- The open program
  // The runtime's media players let go of their files (before a rename or
  // a deletion).
  virtual void ReleasePlayersForFiles() = 0;
  // The open program's file (empty: none); a rename of it is reported with
  // the new path.
  virtual AnsiString OpenProgramPath() = 0;
  virtual void OpenProgramRenamed(const AnsiString& newPath) = 0;

  // --- The clipboard
  // The files put on the system clipboard as a file list; true when done.
  virtual bool PutFilesOnClipboard(const TStringList& files) = 0;
  // The files of the clipboard's file list and its text.
  virtual TStringList ClipboardFilesToPaste() = 0;
  virtual AnsiString ClipboardTextToPaste() = 0;
  // A picture on the clipboard saved into the folder under the first free
  // "<n>.png": its file name, empty when the clipboard holds none.
  virtual AnsiString SaveClipboardPictureIn(const AnsiString& folder) = 0;

  // --- Questions
  // The question "复制还是移动？": 1 copy, 2 move, anything else nothing.
  virtual int AskCopyOrMove(const AnsiString& text) = 0;
};

// Without a window: no players and no open program, an empty clipboard, and
// the copy-or-move question in the message box (是 copies, 否 moves).
class THeadlessFileOperationsOwner : public TFileOperationsOwner {
 public:
  void ReleasePlayersForFiles() override {}
  AnsiString OpenProgramPath() override { return {}; }
  void OpenProgramRenamed(const AnsiString&) override {}
  bool PutFilesOnClipboard(const TStringList&) override { return false; }
  TStringList ClipboardFilesToPaste() override { return {}; }
  AnsiString ClipboardTextToPaste() override { return {}; }
  AnsiString SaveClipboardPictureIn(const AnsiString&) override { return {}; }
  int AskCopyOrMove(const AnsiString& text) override;
};

class TFilePanelOperations {
 public:
  explicit TFilePanelOperations(TFilePanelModel& panel) : panel_(panel) {}
  TFilePanelOperations(const TFilePanelOperations&) = delete;
  TFilePanelOperations& operator=(const TFilePanelOperations&) = delete;

  // The window the operations work in (kept, not owned; until then the
  // headless owner).
  void SetOwner(TFileOperationsOwner& owner) { owner_ = &owner; }

  // A folder copied with "复制" (its full path); empty when none.
  AnsiString CopiedFolder;

  // kind 1 rename a file (a name without extension keeps the old one), 11
  // rename a folder, 2 make a folder.  True when something changed.
  bool ApplyNameEdit(int kind, const AnsiString& oldPath, const AnsiString& newName);
  // "新文件夹", else "新文件夹1" … "新文件夹1000", the first free; a
  // clipboard text's first line (trimmed) instead when it holds no ASCII
  // punctuation.
  AnsiString ProposedFolderName() const;
  // "删除(&D)": the selected row or the multi-selection, after one question.
  bool DeleteSelection();
  // "复制(&C)": files onto the clipboard, a folder into CopiedFolder.
  void CopySelection();
  // The copied folder exists and the current folder is neither it nor
  // inside it.
  bool CanPasteFolder() const;
  // "粘贴(&P)": the copied folder copied beside itself, or copied or moved
  // here (after the questions); without one, a clipboard picture saved as
  // a new .png, else the clipboard's files copied in.  True when something
  // arrived.
  bool Paste();
  // A file copied into the current folder under its name, or, when that
  // exists, the first free "<base>_复制<n>.<ext>" ("_复制" first); empty
  // when it is no file or the copy failed.
  AnsiString CopyFileIn(const AnsiString& source);
  // "移到外面": the selected file to <parent>\<folder name>.<ext>, after a
  // question (another when that exists), the source deleted after the copy.
  bool MoveOut();
  // Files of another folder copied in under their names; an existing name
  // is replaced only on 是, else the first free "<base>_<j>.<ext>".  False
  // after "要从其他文件夹导入！" when they lie in the current folder.
  bool ImportFiles(const TStringList& files);
  // After a rename, a .trk or .hap file's "name=" lines take its new base
  // name.
  static void FixTrackName(const AnsiString& path);

 private:
  void Release() const;
  TStringList ChosenRows() const;
  bool PasteCopiedFolder();
  TFilePanelModel& panel_;
  THeadlessFileOperationsOwner headless_;
  TFileOperationsOwner* owner_ = &headless_;
};

}  // namespace hlxk
