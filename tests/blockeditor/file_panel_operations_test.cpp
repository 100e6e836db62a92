// The file panel's operations on a temporary folder: renames, new folders,
// deletion, folder copies and moves, files taken in under free names, and
// moving a video out of its project folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <optional>

#include "blockeditor/file_panel_operations.h"
#include "blockeditor/folder_files.h"
#include "editor/scoped_data_folder.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// The window around the panel: a clipboard of files and text, the open
// program, a picture saved and the copy-or-move answer (none: the message
// box asks, as without a window).
class TFakeFileOperationsOwner : public THeadlessFileOperationsOwner {
 public:
  AnsiString OpenProgramPath() override { return programFile; }
  void OpenProgramRenamed(const AnsiString& newPath) override { renamed = newPath; }
  // Keeps the list that ClipboardFilesToPaste hands back, so a copy followed by a paste makes the
  // full round as with a real clipboard.
  bool PutFilesOnClipboard(const TStringList& files) override {
    clipFiles = files;
    return true;
  }
  TStringList ClipboardFilesToPaste() override { return clipFiles; }
  AnsiString ClipboardTextToPaste() override { return clipText; }
  // Saves nothing itself: it notes the folder asked for and returns the prepared name. An empty
  // name means there is no picture, and the paste goes on to the files.
  AnsiString SaveClipboardPictureIn(const AnsiString& folder) override {
    pictureFolder = folder;
    return picture;
  }
  int AskCopyOrMove(const AnsiString& text) override {
    if (!copyOrMove) return THeadlessFileOperationsOwner::AskCopyOrMove(text);
    asked = text;
    return *copyOrMove;
  }

  AnsiString clipText;
  TStringList clipFiles;
  AnsiString programFile, renamed;
  AnsiString picture, pictureFolder;
  // Unset and 0 differ: unset passes the question to the base class, 0 is the answer for
  // cancelling, and 2 means move.
  std::optional<int> copyOrMove;
  AnsiString asked;
};

// The base TFolderFiles supplies root, P, Write, Read and Has, so names in the tests are relative
// to the folder w and not to the folder the panel shows.
class FilePanelOperationsTest : public ::testing::Test, protected testing_support::TFolderFiles {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.Valid());
    root = platform::ProgramFolderModelPath() + "\\w";
    // The panel works in proj, one level below root, which leaves room beside it for the other
    // source and target folders.
    platform::ForceDirectories(root + "\\proj");
    panel.ProgramFolder = platform::ProgramFolderModelPath();
    panel.SetCurrentFolder(root + "\\proj");
    ops.SetOwner(owner);
  }
  // Fills the list first, because files written since the last listing have no row yet and FindRow
  // would give -1.
  void Select(const AnsiString& row) {
    panel.FillFileList();
    panel.Selected = panel.FindRow(row);
    ASSERT_GE(panel.Selected, 0) << row;
  }
  testing_support::ScopedDataFolder home;
  fakes::FakeUiServices ui;
  // Declared after ui, so the fake services are taken out of use before they are destroyed.
  fakes::ScopedUi useUi{ui};
  TFilePanelModel panel;
  TFakeFileOperationsOwner owner;
  // Works on the panel and calls the owner, so it is declared after both and destroyed before
  // them.
  TFilePanelOperations ops{panel};
};

// A shared beginning is not enough: C:\\ab starts with C:\\a but is another folder. Case and a
// closing backslash make no difference, a folder counts as inside itself, and an empty outer path
// contains nothing.
TEST(InsideFolder, ComparesWholePathComponents) {
  const struct {
    const char* inner;
    const char* outer;
    bool inside;
  } cases[] = {{"C:\\a\\b", "C:\\a", true}, {"C:\\a", "C:\\a", true},   {"c:\\A\\", "C:\\a", true},
               {"C:\\ab", "C:\\a", false},  {"C:\\a b", "C:\\a", false}, {"C:\\", "C:\\a", false},
               {"C:\\a", "", false}};
  for (const auto& c : cases) EXPECT_EQ(IsSameOrInsideFolder(c.inner, c.outer), c.inside) << c.inner << " in " << c.outer;
}

// The extension decides, with case ignored: a.PDF passes, while a name without an extension, such
// as f, is refused.
TEST(DesktopDocument, OnlyDocumentKindsGoToTheDesktop) {
  for (const char* yes : {"a.PDF", "b.docx", "c.txt", "d.mp4"}) EXPECT_TRUE(IsDesktopDocument(yes)) << yes;
  for (const char* no : {"a.sh", "b.exe", "c.desktop", "d.py", "e.bat", "f", "g.html", "h.jar", "i.AppImage"})
    EXPECT_FALSE(IsDesktopDocument(no)) << no;
}

// The first argument of ApplyNameEdit chooses the action: 1 renames the given path, 2 makes a new
// folder.
TEST_F(FilePanelOperationsTest, RenamesKeepExtensionsFlagsAndTheOpenProgram) {
  Write("proj\\a.mp4");
  Write("proj\\walk.trk", "name=walk\r\nframe=1\r\n");
  Write("proj\\p.g");
  panel.FillFileList();
  panel.SetFlag("a.mp4", 2, true);

  EXPECT_FALSE(ops.ApplyNameEdit(1, P("proj\\a.mp4"), "A.MP4")) << "the same name in other case";
  // The blanks around the typed name are cut off and the old extension is added, so " b " becomes
  // b.mp4. Selection and flag follow the file.
  ASSERT_TRUE(ops.ApplyNameEdit(1, P("proj\\a.mp4"), " b "));
  EXPECT_TRUE(Has("proj\\b.mp4"));
  EXPECT_EQ(panel.SelectedRow(), "1=b.mp4");
  EXPECT_EQ(panel.FlagOf("b.mp4"), 2);

  ASSERT_TRUE(ops.ApplyNameEdit(1, P("proj\\walk.trk"), "run"));
  // A .trk file carries its own name inside. The rename rewrites the name line from walk to run
  // and leaves the other lines as they were.
  EXPECT_EQ(Read("proj\\run.trk"), "name=run\r\nframe=1\r\n");

  owner.programFile = P("proj\\p.g");
  // A typed extension is not doubled: q.g stays q.g. Since this file is the open program, the
  // owner must learn the new path, or it would go on using the old one.
  ASSERT_TRUE(ops.ApplyNameEdit(1, P("proj\\p.g"), "q.g"));
  EXPECT_EQ(owner.renamed, P("proj\\q.g"));

  // A name is never a path: nothing leaves the folder.
  for (const char* hostile : {"..\\x.mp4", "sub/x", "C:x", ".."})
    EXPECT_FALSE(ops.ApplyNameEdit(1, P("proj\\b.mp4"), hostile)) << hostile;
  EXPECT_TRUE(Has("proj\\b.mp4"));
  // 乗 ends in the byte of "\\": a name all the same, renamed in place.
  ASSERT_TRUE(ops.ApplyNameEdit(1, P("proj\\b.mp4"), "乗"_gbk));
  EXPECT_TRUE(Has("proj\\乗.mp4"_gbk));
  EXPECT_EQ(panel.SelectedRow(), "1=乗.mp4"_gbk);
}

TEST_F(FilePanelOperationsTest, NewFolderNamesAreFreeAndClipboardTextOnlyWhenPlain) {
  // The clipboard text is still empty, so the default name is offered. Once that folder exists the
  // proposal gets a number.
  EXPECT_EQ(ops.ProposedFolderName(), "新文件夹"_gbk);
  ASSERT_TRUE(ops.ApplyNameEdit(2, {}, ops.ProposedFolderName()));
  EXPECT_EQ(ops.ProposedFolderName(), "新文件夹1"_gbk);
  EXPECT_FALSE(ops.ApplyNameEdit(2, {}, "新文件夹"_gbk)) << "an existing folder is not made again";
  // Just the first line of the text is used, and a blank inside it is allowed.
  owner.clipText = "我的 作品\r\nmore"_gbk;
  EXPECT_EQ(ops.ProposedFolderName(), "我的 作品"_gbk);
  // A text with a path separator cannot be a folder name, so the numbered default comes back.
  owner.clipText = "a/b";
  EXPECT_EQ(ops.ProposedFolderName(), "新文件夹1"_gbk);
}

TEST_F(FilePanelOperationsTest, DeletingChosenRowsAsksOnceAndKeepsThePosition) {
  for (const char* n : {"proj\\a.txt", "proj\\b.txt", "proj\\c.txt", "proj\\d.txt", "proj\\sub\\in.txt"}) Write(n);
  panel.FillFileList();
  panel.SetFlag("b.txt", 1, true);
  // Rows: .., sub, a, b, c, d.
  panel.PressRow(2, false, false);
  panel.PressRow(3, true, false);
  panel.PressRow(1, true, false);
  // A single answer is prepared for three entries; the message count below proves that there was
  // one question.
  ui.answers = {platform::kIdYes};
  ASSERT_TRUE(ops.DeleteSelection());
  ASSERT_EQ(ui.messages.size(), 1u);
  // The question names a.txt, the row pressed first, although sub stands above it in the list.
  EXPECT_EQ(ui.messages[0].text, "删除所选项(a.txt...)吗？注意：删除后不可恢复！"_gbk);
  EXPECT_FALSE(Has("proj\\a.txt"));
  EXPECT_FALSE(Has("proj\\b.txt"));
  EXPECT_FALSE(Has("proj\\sub"));
  EXPECT_TRUE(Has("proj\\c.txt"));
  EXPECT_EQ(panel.FlagOf("b.txt"), 0);
  // Three rows are left: the parent, c and d. Index 2 is therefore d.txt.
  EXPECT_EQ(panel.Selected, 2);

  // 否 deletes nothing; the parent row is never deleted.
  panel.Selected = panel.FindRow("1=c.txt");
  ui.answers = {platform::kIdNo};
  EXPECT_FALSE(ops.DeleteSelection());
  EXPECT_TRUE(Has("proj\\c.txt"));
  panel.PressRow(0, false, false);
  // A Yes is ready, so the refusal comes from the parent row itself and not from the answer.
  ui.answers = {platform::kIdYes};
  EXPECT_FALSE(ops.DeleteSelection());
  // An empty name asks for root, the folder that the parent row stands for.
  EXPECT_TRUE(Has(""));
}

TEST_F(FilePanelOperationsTest, CopiedFolderPastesBesideItselfOrMovesOnlyWhenWhole) {
  Write("proj\\clip\\a.mp4", "A");
  // The file one level down shows that the paste takes whole folder trees.
  Write("proj\\clip\\deep\\b.mp3", "B");
  Select("0=clip");
  ops.CopySelection();
  EXPECT_TRUE(ops.CanPasteFolder());
  ui.answers = {platform::kIdYes};
  ASSERT_TRUE(ops.Paste());
  EXPECT_EQ(Read("proj\\clip_复制\\deep\\b.mp3"_gbk), "B");
  EXPECT_EQ(panel.SelectedRow(), "0=clip_复制"_gbk);

  // Not into itself or one of its own sub-folders; a look-alike name is
  // another folder.
  Select("0=clip");
  // Copied afresh, so that clip and not the pasted copy is the folder in hand.
  ops.CopySelection();
  panel.SetCurrentFolder(P("proj\\clip\\deep"));
  EXPECT_FALSE(ops.CanPasteFolder());
  // clipx begins with the letters of clip but is no part of it, so pasting there must be allowed.
  Write("proj\\clipx\\n.txt");
  panel.SetCurrentFolder(P("proj\\clipx"));
  EXPECT_TRUE(ops.CanPasteFolder());

  // Moved elsewhere: the source goes after every file arrived.
  owner.copyOrMove = 2;
  ui.answers = {platform::kIdYes};
  // Two steps lie before the move: the owner's copy-or-move question, answered with 2, and a
  // message box that names source and target in full.
  ASSERT_TRUE(ops.Paste());
  EXPECT_EQ(owner.asked, "复制还是移动？"_gbk);
  EXPECT_EQ(ui.messages.back().text,
            "确认将文件夹("_gbk + platform::DisplayPath(P("proj\\clip")) + ")\r\n移到文件夹("_gbk + platform::DisplayPath(P("proj\\clipx\\clip")) + ")吗？"_gbk);
  EXPECT_EQ(Read("proj\\clipx\\clip\\deep\\b.mp3"), "B");
  EXPECT_FALSE(Has("proj\\clip"));
  // The remembered folder is forgotten after the move, because its path no longer exists.
  EXPECT_TRUE(ops.CopiedFolder.empty());
}

TEST_F(FilePanelOperationsTest, MovingAFolderKeepsTheSourceWhenOneFileDidNotArrive) {
  Write("proj\\clip\\a.mp4", "A");
  Write("proj\\clip\\b.mp3", "B");
  // A folder in the way of a.mp4 at the target: that one copy fails.
  platform::ForceDirectories(P("other\\clip\\a.mp4"));
  Select("0=clip");
  ops.CopySelection();
  panel.SetCurrentFolder(P("other"));
  owner.copyOrMove = 2;
  // Yes agrees to write into the existing clip folder; Ok closes the notice about the file that
  // did not arrive.
  ui.answers = {platform::kIdYes, platform::kIdOk};
  ops.Paste();
  EXPECT_EQ(ui.messages[0].text, "文件夹("_gbk + platform::DisplayPath(P("other\\clip")) + ")已存在，覆盖吗？"_gbk);
  EXPECT_EQ(Read("proj\\clip\\a.mp4"), "A") << "the source stays whole";
  EXPECT_EQ(Read("proj\\clip\\b.mp3"), "B");
  // The failed a.mp4 does not stop the others: b.mp3 is copied and ends up in both places, since
  // the source is removed just when everything has arrived.
  EXPECT_EQ(Read("other\\clip\\b.mp3"), "B");

  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[1].text, "有文件没有复制成功，原文件夹保留："_gbk + platform::DisplayPath(P("proj\\clip")));

  // 取消 (or closing the box) does nothing.
  panel.SetCurrentFolder(P("proj"));
  Select("0=clip");
  ops.CopySelection();
  panel.SetCurrentFolder(P("other"));
  owner.copyOrMove = 0;
  // The target still holds a clip folder, which would raise the overwrite question. An unchanged
  // count shows that cancelling ends the paste before it.
  const size_t asked = ui.messages.size();
  EXPECT_FALSE(ops.Paste());
  EXPECT_EQ(ui.messages.size(), asked);
  EXPECT_EQ(Read("proj\\clip\\a.mp4"), "A");
}

// A file copied and pasted in its own folder comes in beside itself, the
// next time under the next free name.
TEST_F(FilePanelOperationsTest, AFilePastedIntoItsOwnFolderComesInBesideItself) {
  Write("proj\\pic.png", "mine");
  Select("1=pic.png");
  ops.CopySelection();
  // A copied file travels over the owner's clipboard, while a copied folder is remembered in
  // CopiedFolder.
  ASSERT_EQ(owner.clipFiles.Count(), 1);
  ASSERT_TRUE(ops.Paste());
  EXPECT_EQ(Read("proj\\pic_复制.png"_gbk), "mine");
  EXPECT_EQ(panel.SelectedRow(), "1=pic_复制.png"_gbk);
  ASSERT_TRUE(ops.Paste());
  EXPECT_EQ(panel.SelectedRow(), "1=pic_复制1.png"_gbk);
  EXPECT_EQ(Read("proj\\pic.png"), "mine");
}

TEST_F(FilePanelOperationsTest, FilesComeInUnderFreeNamesAndNeverReplaceWithoutYes) {
  Write("else\\pic.png", "new");
  Write("proj\\pic.png", "mine");
  Write("proj\\pic_1.png", "mine1");

  // No refuses the replacement, not the import: pic.png and pic_1.png are taken, so the file comes
  // in as pic_2.png.
  ui.answers = {platform::kIdNo};
  TStringList files;
  files.Add(P("else\\pic.png"));
  ASSERT_TRUE(ops.ImportFiles(files));
  EXPECT_EQ(Read("proj\\pic.png"), "mine");
  EXPECT_EQ(Read("proj\\pic_2.png"), "new");
  EXPECT_EQ(panel.SelectedRow(), "1=pic_2.png");

  TStringList here;
  here.Add(P("proj\\pic.png"));
  // The file already lies in the folder shown, so there is nothing to bring in and the user is
  // told so.
  EXPECT_FALSE(ops.ImportFiles(here));
  EXPECT_EQ(ui.messages.back().text, "要从其他文件夹导入！"_gbk);

  // Pasted clipboard files: "_复制", then the next free number.
  owner.clipFiles = files;
  ASSERT_TRUE(ops.Paste());
  EXPECT_EQ(Read("proj\\pic_复制.png"_gbk), "new");
  ASSERT_TRUE(ops.Paste());
  EXPECT_EQ(Read("proj\\pic_复制1.png"_gbk), "new");
  EXPECT_EQ(Read("proj\\pic.png"), "mine");

  // A picture on the clipboard comes before its file list.
  Write("proj\\1.png", "shot");
  owner.picture = "1.png";
  ASSERT_TRUE(ops.Paste());
  EXPECT_EQ(owner.pictureFolder, P("proj"));
  EXPECT_EQ(panel.SelectedRow(), "1=1.png");
  // The file list is still on the clipboard; had it been pasted as well, the next free name would
  // have been this one.
  EXPECT_FALSE(Has("proj\\pic_复制2.png"_gbk));
}

TEST_F(FilePanelOperationsTest, VideoMovesOutUnderTheFolderName) {
  platform::ForceDirectories(P("我的视频"_gbk));
  Write("我的视频\\x.mp4"_gbk, "film");
  panel.SetCurrentFolder(P("我的视频"_gbk));
  Select("1=x.mp4");
  ui.answers = {platform::kIdYes};
  ASSERT_TRUE(ops.MoveOut());
  // The file lands one level up, named after the folder it left and keeping its own extension.
  EXPECT_EQ(Read("我的视频.mp4"_gbk), "film");
  EXPECT_FALSE(Has("我的视频\\x.mp4"_gbk));
  EXPECT_EQ(ui.messages.back().text, "已移出，文件名改为：我的视频.mp4"_gbk);
}

}  // namespace
}  // namespace hlxk
