/*
 * Turns rows of the panel into changes on disk: renames, new folders, deletion, copy and paste,
 * moving out and importing. An operation reads row texts and CurrentFolder from panel_, does its
 * work on full paths built from them, and calls FillFileList after a success so that the list
 * shows the result. CopySelection and Paste share CopiedFolder: while it is set, Paste takes the
 * folder route and leaves the clipboard unread. Whatever depends on the window goes through
 * owner_, which is told to release the players before a rename or a deletion.
 */
#include "blockeditor/file_panel_operations.h"

#include <QDir>
#include <QFile>

#include "foundation/file_helpers.h"
#include "foundation/folder_archive.h"
#include "foundation/small_text_helpers.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// Bounds the search for a free name, so that it ends with an empty result rather than running on.
constexpr int kMaxSuffix = 10000;

int Ask(const AnsiString& text, int type) { return platform::Ui().ShowMessage(text, "提示"_gbk, type); }

// Files and folders both count, so a new name counts as taken by either kind.
bool Exists(std::string_view path) { return PathKind(path) != -1; }

AnsiString Ext(std::string_view path) { return platform::ExtractFileExt(path); }

// "<base><text><n><ext>" for n = "" then 1 … limit, the first free; empty
// when every one is taken.
AnsiString FirstFreeWith(std::string_view path, std::string_view text, bool plainFirst, int limit) {
  // With plainFirst the path itself may be the answer. Without it the bare path is never tried,
  // and the first candidate carries the text without a number.
  if (plainFirst && !Exists(path)) return AnsiString(path);
  const AnsiString stem = platform::ChangeFileExt(path, "");
  const AnsiString ext = Ext(path);
  if (!plainFirst && !Exists(stem + AnsiString(text) + ext)) return stem + AnsiString(text) + ext;
  for (int n = 1; n <= limit; ++n) {
    // For "a.txt" with "_" this gives "a_1.txt", then "a_2.txt"; the extension stays last, so the
    // file keeps its kind.
    const AnsiString candidate = stem + AnsiString(text) + IntToText(n) + ext;
    if (!Exists(candidate)) return candidate;
  }
  return {};
}

// A "\\", "/" or ":" of its own, not the second byte of a GBK character.
bool HasPathCharacter(std::string_view name) {
  for (size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    // The trail byte of a GBK pair can have the value of "\\", so both bytes are stepped over
    // together. A lead byte at the very end has no partner and is passed alone.
    if (IsGbkLeadByte(c) && i + 1 < name.size()) ++i;
    else if (c == '\\' || c == '/' || c == ':') return true;
  }
  return false;
}

// The number PasteCopiedFolder compares with the result of CopyFolderTree before it deletes a
// moved folder.
int CountTreeFiles(const AnsiString& folder) {
  TStringList files;
  ListFolderFiles(folder, files);
  return files.Count();
}

}  // namespace

// Trailing backslashes go first, so "C:\w\" and "C:\w" compare as equal. The root "C:\" becomes
// "C:", and "C:\w" still counts as inside because its third character is the backslash.
bool IsSameOrInsideFolder(std::string_view inner, std::string_view outer) {
  AnsiString a(inner), b(outer);
  while (a.size() > 1 && a.back() == '\\') a.pop_back();
  while (b.size() > 1 && b.back() == '\\') b.pop_back();
  // An empty outer folder holds nothing, not even an empty inner one.
  if (b.empty()) return false;
  if (EqualsNoCase(a, b)) return true;
  // The length test comes first because it keeps the index b.size() within a. The backslash at
  // that index is what separates a subfolder from a longer sibling name.
  return a.size() > b.size() && a[b.size()] == '\\' && EqualsNoCase(std::string_view(a).substr(0, b.size()), b);
}

// A list of allowed kinds: an extension that is not named here, or none at all, gives false. New
// entries must be lower case with their dot, since the extension is lowered before the comparison.
bool IsDesktopDocument(std::string_view path) {
  static const char* const kKinds[] = {".pdf", ".txt", ".doc", ".docx", ".xls", ".xlsx", ".ppt", ".pptx",
                                       ".odt", ".ods", ".odp", ".rtf", ".csv", ".png", ".jpg", ".jpeg",
                                       ".gif", ".bmp", ".webp", ".svg", ".mp3", ".wav", ".m4a", ".ogg",
                                       ".mp4", ".avi", ".mov", ".mkv", ".webm", ".zip"};
  const AnsiString ext = LowerAscii(Ext(path));
  for (const char* kind : kKinds)
    if (ext == kind) return true;
  return false;
}

AnsiString FreeSuffixedName(std::string_view path) { return FirstFreeWith(path, "_", true, kMaxSuffix); }

// Cancel, or any answer besides yes and no, becomes 0, which PasteCopiedFolder takes as a
// withdrawal.
int THeadlessFileOperationsOwner::AskCopyOrMove(const AnsiString& text) {
  const int answer = Ask(text, platform::kMsgYesNoCancel);
  return answer == platform::kIdYes ? 1 : answer == platform::kIdNo ? 2 : 0;
}

// No null test is needed: owner_ points at headless_ until SetOwner replaces it.
void TFilePanelOperations::Release() const {
  owner_->ReleasePlayersForFiles();
}

void TFilePanelOperations::FixTrackName(const AnsiString& path) {
  const AnsiString ext = LowerAscii(Ext(path));
  if ((ext != ".trk" && ext != ".hap") || !platform::FileExists(path)) return;
  std::string text;
  // The read is limited to 64 MiB, and a failed read leaves the file as it is.
  if (!platform::ReadWholeFile(path, text, int64_t{64} << 20).ok) return;
  TStringList lines(text);
  const AnsiString base = platform::ChangeFileExt(platform::ExtractFileName(path), "");
  bool changed = false;
  for (int i = 0; i < lines.Count(); ++i) {
    const size_t eq = lines[i].find('=');
    // The key is trimmed and compared without case, so for "b.trk" a line "Name = old" becomes
    // "name=b". Only the first "=" splits the line, and each matching line is rewritten.
    if (eq != AnsiString::npos && EqualsNoCase(Trim(lines[i].substr(0, eq)), "name")) {
      lines[i] = "name=" + base;
      changed = true;
    }
  }
  // Without a matching line the file is not written at all.
  if (changed) platform::WriteWholeFile(path, lines.Text());
}

// Checks the name, builds the target in the current folder, then either makes a folder or renames
// oldPath. oldPath plays no part for kind 2.
bool TFilePanelOperations::ApplyNameEdit(int kind, const AnsiString& oldPath, const AnsiString& newName) {
  const AnsiString name = Trim(newName);
  if (name.empty()) return false;
  // MultiSel holds row indexes, which a refilled list could attach to other rows. It is emptied
  // even when the name is refused just below.
  panel_.MultiSel.Clear();
  // A name is a name in this folder, never a path elsewhere.
  if (HasPathCharacter(name) || name == "." || name == "..") return false;
  AnsiString target = panel_.PathOf(name);
  if (kind == 2) {
    // An existing folder is tested separately, so that only a folder made by this call is reported
    // as a change.
    if (platform::DirectoryExists(target) || !platform::ForceDirectories(target)) return false;
    panel_.FillFileList("0", name);
    return true;
  }
  // A file still held open by a player could make the rename fail.
  Release();
  // "clip" typed for "old.mp4" becomes "clip.mp4", while "clip.txt" keeps the typed extension.
  // Folders take the name as typed.
  if (kind == 1 && Ext(name).empty()) target += Ext(oldPath);
  // The comparison ignores case, so a name that differs only in letter case counts as unchanged.
  if (EqualsNoCase(target, oldPath)) return false;
  const AnsiString oldName = platform::ExtractFileName(oldPath);
  const AnsiString finalName = platform::ExtractFileName(target);
  // Only a folder rename reports its failure in a message; for a file the false result is the only
  // sign.
  if (!RenamePath(oldPath, target)) {
    if (kind == 11) Ask("改名不成功，可能某些文件处于打开状态"_gbk, platform::kMsgOk);
    return false;
  }
  if (kind == 1) {
    // Compared with the old path, since the owner has not yet heard of the rename at this point.
    if (EqualsNoCase(owner_->OpenProgramPath(), oldPath)) owner_->OpenProgramRenamed(target);
    FixTrackName(target);
  }
  // The flag is moved to the new name before the list is filled again. In the next call "0"
  // selects among folders and "1" among files, as in the row texts.
  panel_.RenameFlag(oldName, finalName);
  panel_.FillFileList(kind == 11 ? "0" : "1", finalName);
  return true;
}

// Only proposes a name and creates nothing; ApplyNameEdit makes its own test for an existing
// folder.
AnsiString TFilePanelOperations::ProposedFolderName() const {
  const TStringList clipboard(owner_->ClipboardTextToPaste());
  // An empty clipboard yields no lines, so the count is tested before the first one is read.
  const AnsiString text = Trim(clipboard.Count() > 0 ? clipboard[0] : "");
  if (!text.empty() && IsPlainName(text)) return text;
  const AnsiString base = "新文件夹"_gbk;
  if (!Exists(panel_.PathOf(base))) return base;
  for (int n = 1; n <= 1000; ++n)
    if (!Exists(panel_.PathOf(base + IntToText(n)))) return base + IntToText(n);
  return base + "1000";
}

// Returns row texts rather than indexes, so callers can go on using them while the panel changes.
// MultiSel counts only from two entries on; otherwise the selected row is the choice.
TStringList TFilePanelOperations::ChosenRows() const {
  TStringList rows;
  if (panel_.MultiSel.Count() > 1) {
    for (const AnsiString& index : panel_.MultiSel) {
      const int i = TextToInt(index);
      // Indexes outside the list are dropped, so the result can be shorter than MultiSel or even
      // empty.
      if (i >= 0 && i < panel_.Rows.Count()) rows.Add(panel_.Rows[i]);
    }
  } else if (!panel_.SelectedRow().empty()) {
    rows.Add(panel_.SelectedRow());
  }
  return rows;
}

bool TFilePanelOperations::DeleteSelection() {
  const TStringList rows = ChosenRows();
  if (rows.Empty()) return false;
  const AnsiString question = panel_.MultiSel.Count() > 1
                                  ? "删除所选项("_gbk + RowName(rows[0]) + (rows.Count() > 1 ? "..." : "") +
                                        ")吗？注意：删除后不可恢复！"_gbk
                                  : "删除("_gbk + RowName(rows[0]) + ")吗？注意：删除后不可恢复！"_gbk;
  if (Ask(question, platform::kMsgYesNo) != platform::kIdYes) return false;
  Release();
  bool any = false;
  TStringList gone;
  for (const AnsiString& row : rows) {
    const AnsiString name = RowName(row);
    // The parent row and rows that are neither folder nor file, such as kinds 100 and 200, are
    // passed over even when they are part of the selection.
    if (name.empty() || name == ".." || (RowKind(row) != 0 && RowKind(row) != 1)) continue;
    const AnsiString path = panel_.PathOf(name);
    // A folder counts as deleted only when nothing is left at its path.
    const bool done = RowKind(row) == 0 ? DeleteFolderTree(path, true) && !Exists(path)
                                        : QFile::remove(platform::ModelToQPath(path));
    // One failure does not stop the rest, and the failed row keeps its flag because only names in
    // gone lose theirs.
    if (!done) continue;
    any = true;
    gone.Add(name);
  }
  if (!any) return false;
  // The position is kept across the refill, so the selection stays near the deleted rows; -1
  // becomes 0.
  const int at = panel_.Selected;
  panel_.RemoveFlags(gone);
  panel_.FillFileList({}, {}, at < 0 ? 0 : at);
  return true;
}

void TFilePanelOperations::CopySelection() {
  // Cleared first, so that copying files alone sends the next Paste to the clipboard.
  CopiedFolder.clear();
  TStringList files;
  for (const AnsiString& row : ChosenRows()) {
    const AnsiString name = RowName(row);
    // Each folder overwrites the one before, so the last chosen folder is the one kept.
    if (RowKind(row) == 0 && name != "..") CopiedFolder = panel_.PathOf(name);
    else if (RowKind(row) == 1) files.Add(panel_.PathOf(name));
  }
  if (!files.Empty()) owner_->PutFilesOnClipboard(files);
}

// Tested at paste time because the folder may have gone since it was copied. With "C:\w\a" copied,
// "C:\w\a\b" is refused, while "C:\w" is accepted and gives a copy beside the original.
bool TFilePanelOperations::CanPasteFolder() const {
  return !CopiedFolder.empty() && platform::DirectoryExists(CopiedFolder) &&
         !IsSameOrInsideFolder(panel_.CurrentFolder, CopiedFolder);
}

bool TFilePanelOperations::PasteCopiedFolder() {
  UiCopyProgress progress;
  const AnsiString name = platform::ExtractFileName(CopiedFolder);
  AnsiString made;
  if (EqualsNoCase(platform::ExtractFileDir(CopiedFolder), panel_.CurrentFolder)) {
    if (Ask("复制文件夹吗？"_gbk, platform::kMsgYesNo) != platform::kIdYes) return false;
    made = CopyFolderBeside(CopiedFolder, &progress);
  } else {
    const AnsiString question = "复制还是移动？"_gbk;
    const int how = owner_->AskCopyOrMove(question);
    // Every early return here keeps CopiedFolder, so the paste can be tried again.
    if (how != 1 && how != 2) return false;
    const bool move = how == 2;
    const AnsiString target = panel_.PathOf(name);
    // An existing target always needs a confirmation. A free one needs it only for a move, since a
    // plain copy removes nothing.
    if (Exists(target)) {
      if (Ask("文件夹("_gbk + platform::DisplayPath(target) + ")已存在，覆盖吗？"_gbk, platform::kMsgYesNo) != platform::kIdYes) return false;
    } else if (move &&
               Ask("确认将文件夹("_gbk + platform::DisplayPath(CopiedFolder) + ")\r\n移到文件夹("_gbk + platform::DisplayPath(target) + ")吗？"_gbk,
                   platform::kMsgYesNo) != platform::kIdYes) {
      return false;
    }
    // Counted before the copy starts, so the number describes the source as it was.
    const int expected = CountTreeFiles(CopiedFolder);
    const int copied = CopyFolderTree(CopiedFolder, target, &progress, false, false);
    if (move) {
      // The source goes only when every one of its files arrived.
      if (copied == expected)
        DeleteFolderTree(CopiedFolder, true);
      else
        Ask("有文件没有复制成功，原文件夹保留："_gbk + platform::DisplayPath(CopiedFolder), platform::kMsgOk);
    }
    made = target;
  }
  panel_.FillFileList("0", platform::ExtractFileName(made));
  // One copy serves one paste. Clearing both the folder and the clipboard's file list keeps a
  // second Paste from repeating it.
  CopiedFolder.clear();
  owner_->PutFilesOnClipboard({});
  return true;
}

bool TFilePanelOperations::Paste() {
  // A folder that cannot be pasted ends the call; the clipboard is not used as a substitute.
  if (!CopiedFolder.empty()) return CanPasteFolder() && PasteCopiedFolder();
  panel_.MultiSel.Clear();
  // A picture wins over a file list, which is read only when no picture was saved.
  if (const AnsiString picture = owner_->SaveClipboardPictureIn(panel_.CurrentFolder); !picture.empty()) {
    panel_.FillFileList("1", picture);
    return true;
  }
  AnsiString first;
  for (const AnsiString& file : owner_->ClipboardFilesToPaste()) {
    const AnsiString copy = CopyFileIn(file);
    // Stays empty until a copy succeeds, so failed files are skipped and the first arrival is
    // selected.
    if (first.empty()) first = copy;
  }
  if (first.empty()) return false;
  panel_.FillFileList("1", first);
  return true;
}

AnsiString TFilePanelOperations::CopyFileIn(const AnsiString& source) {
  if (!platform::FileExists(source) || platform::DirectoryExists(source)) return {};
  // A file of this folder itself comes in beside itself.
  const AnsiString plain = panel_.PathOf(platform::ExtractFileName(source));
  // Copying "a.txt" within its own folder finds the plain name taken by the source itself and
  // gives "a_复制.txt", then "a_复制1.txt".
  const AnsiString target = !Exists(plain) ? plain : FirstFreeWith(plain, "_复制"_gbk, false, kMaxSuffix);
  if (target.empty() || !platform::CopyWholeFile(source, target).ok) return {};
  return target;
}

bool TFilePanelOperations::MoveOut() {
  const AnsiString row = panel_.SelectedRow();
  const AnsiString ext = Ext(RowName(row));
  const size_t slash = panel_.CurrentFolder.rfind('\\');
  if (RowKind(row) != 1 || ext.empty() || slash == AnsiString::npos) return false;
  const AnsiString folderName = panel_.CurrentFolder.substr(slash + 1);
  const AnsiString source = panel_.PathOf(RowName(row));
  // With "C:\w\clip" open and "final.mp4" selected, the target is "C:\w\clip.mp4": the folder
  // gives the base name and the file only its extension.
  const AnsiString target = panel_.CurrentFolder.substr(0, slash) + "\\" + folderName + ext;
  const AnsiString question = Exists(target) ? "外面已存在移出的文件，覆盖吗?"_gbk : "确认移到外面吗?"_gbk;
  if (Ask(question, platform::kMsgYesNo) != platform::kIdYes) return false;
  // The source is removed only after this copy succeeded, so a failure leaves it in place.
  if (!platform::CopyWholeFile(source, target).ok) return false;
  Ask("已移出，文件名改为："_gbk + folderName + ext, platform::kMsgOk);
  QFile::remove(platform::ModelToQPath(source));
  panel_.FillFileList();
  return true;
}

bool TFilePanelOperations::ImportFiles(const TStringList& files) {
  if (files.Empty()) return false;
  // The folder of the first file decides for the whole list.
  if (EqualsNoCase(platform::ExtractFileDir(files[0]), panel_.CurrentFolder)) {
    Ask("要从其他文件夹导入！"_gbk, platform::kMsgOk);
    return false;
  }
  AnsiString last;
  for (const AnsiString& file : files) {
    if (!platform::FileExists(file)) continue;
    AnsiString target = panel_.PathOf(platform::ExtractFileName(file));
    // Any answer but yes keeps the existing file: "a.txt" then arrives as "a_1.txt".
    if (Exists(target) && Ask("文件已存在，覆盖吗？"_gbk, platform::kMsgYesNo) != platform::kIdYes)
      target = FreeSuffixedName(target);
    // A file that cannot be copied is skipped, and the last one that arrived is selected at the
    // end.
    if (target.empty() || !platform::CopyWholeFile(file, target).ok) continue;
    last = target;
  }
  if (last.empty()) return false;
  panel_.FillFileList("1", last);
  return true;
}

}  // namespace hlxk
