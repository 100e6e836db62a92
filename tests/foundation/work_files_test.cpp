#include "foundation/work_files.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>
#include <functional>

#include "ffmpeg_test_support.h"
#include "foundation/folder_archive.h"
#include "platform/paths.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using testing_ffmpeg::ReadAll;
using testing_ffmpeg::WorkFolder;
using testing_ffmpeg::WriteAll;

class WorkFilesTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so no test works with a folder that
  // could not be made.
  void SetUp() override { ASSERT_TRUE(dir_.Valid()); }
  // Creates the folders in front of the last slash first, so one call such as
  // Make("src/sub/b.txt") lays out a whole branch.
  void Make(const QString& name, const QByteArray& bytes = "x") {
    const int slash = name.lastIndexOf('/');
    if (slash > 0) QDir(dir_.Fs()).mkpath(name.left(slash));
    WriteAll(dir_.Fs(name), bytes);
  }
  // True for files and folders alike, which lets the tests ask for "src" as well as for "e/x".
  bool Exists(const QString& name) const { return QFileInfo::exists(dir_.Fs(name)); }

  // The same place is spelled in two ways: Fs() for Qt and the reading helpers, Model() for the
  // functions under test.
  WorkFolder dir_;
};

struct StepCounter : CopyProgress {
  // begun starts at -1 so that a Begin with 0 files differs from no Begin at all.
  int begun = -1, steps = 0, ends = 0;
  void Begin(int count) override { begun = count; }
  void Step() override { ++steps; }
  void End() override { ++ends; }
};

// The text goes in front of the last dot only, so "a.b.wav" becomes "a.b80.wav". A name without an
// extension still gains a dot at its end.
TEST(WorkFileNamesTest, InsertBeforeExtAndFlatten) {
  struct Case {
    const char* name;
    const char* text;
    const char* want;
  } cases[] = {
      {"clip.mp4", "_x", "clip_x.mp4"},
      {"clip", "_x", "clip_x."},
      {"a.b.wav", "80", "a.b80.wav"},
  };
  for (const auto& c : cases) EXPECT_EQ(InsertBeforeExt(c.name, c.text), c.want) << c.name;
  // The colon, the backslash, the slash and the dot each become one underscore, so the length
  // stays the same.
  EXPECT_EQ(FlattenPathName("C:\\a/b.c"), "C__a_b_c");
  EXPECT_EQ(RepeatText("X", 3), "XXX");
  EXPECT_EQ(RepeatText("X", 0), "");
  EXPECT_EQ(RepeatText("X", -2), "");
}

TEST(WorkFileNamesTest, ExtensionTests) {
  for (const char* e : {"png", "JPG", "jpeg", "gif", "Bmp"}) EXPECT_TRUE(IsPictureExt(e)) << e;
  for (const char* e : {"mp3", "WAV", "m4a"}) EXPECT_TRUE(IsSoundExt(e)) << e;
  for (const char* e : {"mp4", "AVI"}) EXPECT_TRUE(IsVideoExt(e)) << e;
  EXPECT_FALSE(IsPictureExt("tif"));
  EXPECT_FALSE(IsSoundExt("mp4"));
  EXPECT_FALSE(IsVideoExt(""));
}

TEST_F(WorkFilesTest, FreeNumberedNameAndPathKind) {
  Make("a1.png");
  EXPECT_EQ(FreeNumberedName(dir_.Model("a.png")), dir_.Model("a2.png"));
  // The number is added even though b.png itself is free. Counting starts at 1 and skips names
  // that exist, hence a2.png above.
  EXPECT_EQ(FreeNumberedName(dir_.Model("b.png")), dir_.Model("b1.png"));
  Make("sub/x.txt");
  // The three answers are -1 for nothing there, 1 for a file and 2 for a folder.
  EXPECT_EQ(PathKind(dir_.Model("missing")), -1);
  EXPECT_EQ(PathKind(dir_.Model("sub")), 2);
  EXPECT_EQ(PathKind(dir_.Model("a1.png")), 1);
}

TEST_F(WorkFilesTest, SizesAndTexts) {
  Make("a.bin", QByteArray(1234, 'a'));
  Make("sub/b.bin", QByteArray(66, 'b'));
  Make("sub/deeper/c.bin", QByteArray(100, 'c'));
  EXPECT_DOUBLE_EQ(FileSizeReal(dir_.Model("a.bin")), 1234.0);
  // The pattern meets only a.bin, since files in subfolders do not count here. FolderSize below
  // goes through all depths: 1234 + 66 + 100 = 1400.
  EXPECT_DOUBLE_EQ(FileSizeReal(dir_.Model("*.bin")), 1234.0);
  EXPECT_DOUBLE_EQ(FileSizeReal(dir_.Model("none.bin")), 0.0);
  EXPECT_DOUBLE_EQ(FolderSize(dir_.Model()), 1400.0);
  Make("t.txt", "one\ntwo");
  // Reading turns line ends into CR LF and also ends the last line with one, so the text is not
  // byte for byte that of the file. Saving writes its text unchanged.
  EXPECT_EQ(ReadTextFile(dir_.Model("t.txt")), "one\r\ntwo\r\n");
  // A missing file reads as empty text, the same as an empty file would.
  EXPECT_EQ(ReadTextFile(dir_.Model("none.txt")), "");
  EXPECT_TRUE(SaveTextFile(dir_.Model("s.txt"), "a\r\nb"));
  EXPECT_EQ(ReadAll(dir_.Fs("s.txt")), "a\r\nb");
}

TEST_F(WorkFilesTest, Listings) {
  Make("f1.txt");
  Make("f2.png");
  Make("_FLAG_._I_");
  Make("d1/x");
  Make("d2/y");
  TStringList list;
  EXPECT_EQ(ListFilePathsByExt(dir_.Model(), "png", list), 1);
  EXPECT_EQ(list[0], dir_.Model("f2.png"));
  // An empty extension takes all files directly in the folder, three here. The folders d1 and d2
  // and what lies in them are not counted.
  EXPECT_EQ(ListFilePathsByExt(dir_.Model(), "", list), 3);
}

TEST_F(WorkFilesTest, RenamePathMovesButNeverReplaces) {
  Make("a.txt", "a");
  Make("b.txt", "b");
  EXPECT_FALSE(RenamePath(dir_.Model("a.txt"), dir_.Model("b.txt")));
  EXPECT_EQ(ReadAll(dir_.Fs("b.txt")), "b");
  EXPECT_TRUE(RenamePath(dir_.Model("a.txt"), dir_.Model("c.txt")));
  EXPECT_EQ(ReadAll(dir_.Fs("c.txt")), "a");
  Make("d/x");
  EXPECT_TRUE(RenamePath(dir_.Model("d"), dir_.Model("e")));
  EXPECT_TRUE(Exists("e/x"));
  // The closing backslash lets callers append a file name directly.
  EXPECT_EQ(WindowsTempPath().back(), '\\');
}

TEST_F(WorkFilesTest, CopyFolderTreeKeepsTheTreeAndCountsSteps) {
  Make("src/a.txt", "a");
  Make("src/sub/b.txt", "b");
  Make("dst/a.txt", "old");
  StepCounter steps;
  // Files already at the target are replaced, and steps count files only: the subfolder adds none,
  // so two files make two steps.
  EXPECT_EQ(CopyFolderTree(dir_.Model("src"), dir_.Model("dst"), &steps, false, false), 2);
  EXPECT_EQ(ReadAll(dir_.Fs("dst/a.txt")), "a");
  EXPECT_EQ(ReadAll(dir_.Fs("dst/sub/b.txt")), "b");
  EXPECT_EQ(steps.begun, 2);
  EXPECT_EQ(steps.steps, 2);
  EXPECT_EQ(steps.ends, 1);
  EXPECT_TRUE(Exists("src/a.txt"));

  // With the last argument true the source folder itself is placed below the target, giving
  // named/src/ and not just its content. Progress may be null.
  EXPECT_EQ(CopyFolderTree(dir_.Model("src"), dir_.Model("named"), nullptr, false, true), 2);
  EXPECT_EQ(ReadAll(dir_.Fs("named/src/sub/b.txt")), "b");
  // A bare drive is not taken as a source: nothing is copied and the count is 0.
  EXPECT_EQ(CopyFolderTree("C:", dir_.Model("x"), nullptr, false, false), 0);
}

TEST_F(WorkFilesTest, MoveFolderKeepsTheWholeSourceWhenACopyFails) {
  Make("src/a.txt", "a");
  Make("src/b.txt", "b");
  // A folder in the way: b.txt cannot be copied, so nothing of the source
  // goes, not even the a.txt that was copied.
  QDir(dir_.Fs()).mkpath("dst/b.txt");
  // The result counts the files copied, so it is 1 although the move as a whole did not happen.
  EXPECT_EQ(MoveFolder(dir_.Model("src"), dir_.Model("dst"), nullptr), 1);
  EXPECT_EQ(ReadAll(dir_.Fs("dst/a.txt")), "a");
  EXPECT_EQ(ReadAll(dir_.Fs("src/a.txt")), "a");
  EXPECT_EQ(ReadAll(dir_.Fs("src/b.txt")), "b");
}

TEST_F(WorkFilesTest, MoveFolderOntoItselfLosesNothing) {
  Make("src/a.txt", "a");
  Make("src/sub/b.txt", "b");
  // The result is left open here. What counts is that the files survive, since copying onto itself
  // and then removing the source would delete them.
  MoveFolder(dir_.Model("src"), dir_.Model("src"), nullptr);
  EXPECT_EQ(ReadAll(dir_.Fs("src/a.txt")), "a");
  EXPECT_EQ(ReadAll(dir_.Fs("src/sub/b.txt")), "b");
}

TEST_F(WorkFilesTest, MoveFolderRemovesTheEmptiedSource) {
  Make("src/a.txt", "a");
  Make("src/sub/deep/b.txt", "b");
  EXPECT_EQ(MoveFolder(dir_.Model("src"), dir_.Model("dst"), nullptr), 2);
  EXPECT_FALSE(Exists("src"));
  EXPECT_EQ(ReadAll(dir_.Fs("dst/sub/deep/b.txt")), "b");
}

// A name deep in the tree that GBK cannot hold could be neither copied nor
// packed: moving, copying and packing refuse the whole tree, naming it, and
// touch nothing.
TEST_F(WorkFilesTest, TreesHoldingANameGbkCannotHoldAreRefusedWhole) {
  Make("src/a.txt", "a");
  Make("src/sub/\xF0\x9F\x98\x80.txt", "smile");
  // The message shows a question mark where the character has no place in GBK.
  const AnsiString shown =
      "文件名或路径中有不能使用的字符，请换一个名字。\n"_gbk + platform::QStringToGbk(dir_.Fs("src/sub/?.txt"));
  const std::function<int()> work[] = {
      [&] { return MoveFolder(dir_.Model("src"), dir_.Model("dst"), nullptr); },
      [&] { return CopyFolderTree(dir_.Model("src"), dir_.Model("dst"), nullptr, false, true); },
      [&] { return PackFolder(dir_.Model("src"), dir_.Model("src.fzp")); },
  };
  for (const auto& run : work) {
    fakes::FakeUiServices ui;
    fakes::ScopedUi use(ui);
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, shown);
    EXPECT_FALSE(Exists("dst"));
    EXPECT_FALSE(Exists("src.fzp"));
    EXPECT_EQ(ReadAll(dir_.Fs("src/a.txt")), "a");
    EXPECT_EQ(ReadAll(dir_.Fs("src/sub/\xF0\x9F\x98\x80.txt")), "smile");
  }
  // A tree of names GBK holds still moves.
  QFile::remove(dir_.Fs("src/sub/\xF0\x9F\x98\x80.txt"));
  // The result is 1 because only a.txt is left. It also shows that the refusals above did no harm
  // to the tree.
  EXPECT_EQ(MoveFolder(dir_.Model("src"), dir_.Model("dst"), nullptr), 1);
  EXPECT_EQ(ReadAll(dir_.Fs("dst/a.txt")), "a");
}

TEST_F(WorkFilesTest, CopyFolderBesideTakesTheFirstFreeName) {
  Make("work/a.txt", "a");
  const QString copy = QString::fromStdString(platform::GbkToUtf8("work_复制"_gbk));
  // Takes the first choice of name with an empty folder, so the copy has to move on to the name
  // with 1 behind it.
  QDir(dir_.Fs()).mkpath(copy);
  const AnsiString target = CopyFolderBeside(dir_.Model("work"), nullptr);
  EXPECT_EQ(target, dir_.Model(copy + "1"));
  EXPECT_EQ(ReadAll(dir_.Fs(copy + "1/a.txt")), "a");
}

TEST_F(WorkFilesTest, ClipboardFileList) {
  Make("one.png");
  Make("two.png");
  ASSERT_TRUE(SetClipboardFile(dir_.Model("one.png")));
  // With false only the first path comes back, bare. With true all paths come, and even a single
  // one is closed by CR LF.
  EXPECT_EQ(ClipboardFiles(false), dir_.Model("one.png"));
  EXPECT_EQ(ClipboardFiles(true), dir_.Model("one.png") + "\r\n");

  // The clipboard takes ownership of this object, so it must not be deleted here.
  auto* data = new QMimeData;
  // The order is deliberately not alphabetical, which shows that the clipboard's own order is
  // kept.
  data->setUrls({QUrl::fromLocalFile(dir_.Fs("two.png")), QUrl::fromLocalFile(dir_.Fs("one.png"))});
  QGuiApplication::clipboard()->setMimeData(data);
  EXPECT_EQ(ClipboardFiles(false), dir_.Model("two.png"));
  EXPECT_EQ(ClipboardFiles(true), dir_.Model("two.png") + "\r\n" + dir_.Model("one.png") + "\r\n");

  QGuiApplication::clipboard()->setText("no files");
  EXPECT_EQ(ClipboardFiles(true), "");
}

}  // namespace
}  // namespace hlxk
