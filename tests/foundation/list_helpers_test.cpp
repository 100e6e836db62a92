/*
 * Checks the helpers that fill and filter string lists, list tutorial videos, copy a folder's
 * files and write text files. The file tests build their input in a temporary folder of their own,
 * call the helper with model paths, and then compare both its result and what is on the disk.
 */
#include "foundation/list_helpers.h"

#include <gtest/gtest.h>

#include "model_temp_folder.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using testing_support::ModelTempFolder;

TEST(ListHelpersTest, ChatPhrasesReplaceTheList) {
  TStringList list("old\r\n");
  FillChatCommands(list);
  ASSERT_EQ(list.Count(), 60);
  EXPECT_EQ(list[0], "关闭"_gbk);
  EXPECT_EQ(list[25], "声音剪掉2秒"_gbk);
  EXPECT_EQ(list[53], "放大[调出素材]"_gbk);
  EXPECT_EQ(list[59], "[人物名+替换成+人物名]"_gbk);
}

TEST(ListHelpersTest, RemoveKeyLinesComparesKeysWithoutCase) {
  // The key ends at the first equals sign or at the line's end, so "SAY" and "Say=a=b" go too,
  // while "sayx=1" only shares a prefix and stays.
  TStringList list("say=hello\r\nSAY\r\nsayx=1\r\nmove=2\r\nSay=a=b\r\n=empty key\r\n");
  RemoveKeyLines(list, "Say");
  EXPECT_EQ(list.Text(), "sayx=1\r\nmove=2\r\n=empty key\r\n");
  // An empty key matches just the line that starts with the equals sign.
  RemoveKeyLines(list, "");
  EXPECT_EQ(list.Text(), "sayx=1\r\nmove=2\r\n");
}

TEST(ListHelpersTest, TutorialVideosShareTheTutorialsBaseName) {
  ModelTempFolder tmp;
  ASSERT_TRUE(tmp.Valid());
  // b.tzp has no video and c.mp4 has no tutorial, so neither may appear in the result.
  for (const char* name : {"a.tzp", "a.mp4", "b.tzp", "c.mp4", "第一课.tzp", "第一课.mp4"})
    tmp.Write(platform::Utf8ToGbk(name), "x");
  EXPECT_EQ(ListTutorialVideos(tmp.Model()), "a.mp4\r\n" + "第一课.mp4"_gbk + "\r\n");
  EXPECT_EQ(ListTutorialVideos(tmp.Model("missing")), "");
}

TEST(ListHelpersTest, CopyFolderFilesCopiesPlainFilesOnly) {
  ModelTempFolder tmp;
  ASSERT_TRUE(tmp.Valid());
  tmp.MakeFolder("src/sub");
  tmp.Write("src\\a.txt", "new a");
  tmp.Write("src\\图.png", "png");
  tmp.Write("src\\.hidden", "h");
  tmp.Write("src\\sub\\deep.txt", "d");
  tmp.MakeFolder("dst");
  tmp.Write("dst\\a.txt", "old a");
  tmp.Write("dst\\keep.txt", "keep");

  // Two files are copied, yet the result is 1: it tells that something was copied, not how many
  // files.
  EXPECT_EQ(CopyFolderFiles(tmp.Model("src"), tmp.Model("dst")), 1);
  EXPECT_EQ(tmp.Read("dst\\a.txt"), "new a");
  EXPECT_EQ(tmp.Read("dst\\图.png"), "png");
  EXPECT_EQ(tmp.Read("dst\\keep.txt"), "keep");
  EXPECT_FALSE(tmp.Exists("dst\\.hidden"));
  EXPECT_FALSE(tmp.Exists("dst\\sub"));
  // A folder copied onto itself keeps its files.
  EXPECT_EQ(CopyFolderFiles(tmp.Model("src"), tmp.Model("src")), 1);
  EXPECT_EQ(tmp.Read("src\\a.txt"), "new a");
}

TEST(ListHelpersTest, CopyFolderFilesOfAnEmptyFolderStillMakesTheTarget) {
  ModelTempFolder tmp;
  ASSERT_TRUE(tmp.Valid());
  // The source holds a folder but no plain file, which gives 0 although the target is made, with
  // its missing parent.
  tmp.MakeFolder("empty/only_a_folder");
  EXPECT_EQ(CopyFolderFiles(tmp.Model("empty"), tmp.Model("new\\nested")), 0);
  EXPECT_TRUE(tmp.Exists("new\\nested"));
  EXPECT_EQ(CopyFolderFiles(tmp.Model("missing"), tmp.Model("other")), 0);
  // No target: nothing lands in the current folder.
  tmp.MakeFolder("full");
  tmp.Write("full\\a.txt", "a");
  EXPECT_EQ(CopyFolderFiles(tmp.Model("full"), ""), 0);
}

TEST(ListHelpersTest, WriteTextFileEndsEveryLine) {
  ModelTempFolder tmp;
  ASSERT_TRUE(tmp.Valid());
  EXPECT_EQ(WriteTextFile("one\ntwo\r\nthree", tmp.Model("t.txt")), 1);
  EXPECT_EQ(tmp.Read("t.txt"), "one\r\ntwo\r\nthree\r\n");
  // A file that cannot be written is not reported as written.
  EXPECT_EQ(WriteTextFile("x", tmp.Model("no\\such\\folder\\t.txt")), 0);
}

}  // namespace
}  // namespace hlxk
