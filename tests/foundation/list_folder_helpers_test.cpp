#include "foundation/list_folder_helpers.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "support/picture_test_support.h"

namespace hlxk {
namespace {

using picture_testing::TempFolder;

TEST(ListFolderHelpersTest, ValueOfTheFirstMatchingKey) {
  TStringList list("Name=first\r\nname=second\r\nnoequals\r\nx=a=b\r\n");
  EXPECT_EQ(ListValueOf(list, "NAME"), "first");
  EXPECT_EQ(ListValueOf(list, "x"), "a=b");
  EXPECT_EQ(ListValueOf(list, "noequals"), "");
  EXPECT_EQ(ListValueOf(list, "missing"), "");
}

TEST(ListFolderHelpersTest, ItemOrEmptyOutsideTheList) {
  TStringList list("a\r\nb\r\n");
  EXPECT_EQ(ListItemOrEmpty(list, 0), "a");
  EXPECT_EQ(ListItemOrEmpty(list, 1), "b");
  EXPECT_EQ(ListItemOrEmpty(list, -1), "");
  EXPECT_EQ(ListItemOrEmpty(list, 2), "");
}

TEST(ListFolderHelpersTest, DeleteFolderKeepsAFolderWithSubFolders) {
  TempFolder tmp;
  ASSERT_TRUE(tmp.Valid());
  QDir(tmp.Fs("")).mkpath("plain");
  QDir(tmp.Fs("")).mkpath("nested/sub");
  tmp.Write("plain\\a.txt", "a");
  tmp.Write("nested\\b.txt", "b");
  tmp.Write("nested\\sub\\c.txt", "c");

  DeleteFolder(tmp.Model("plain"));
  EXPECT_FALSE(QFile::exists(tmp.Fs("plain")));
  DeleteFolder(tmp.Model("nested"));
  EXPECT_TRUE(QFile::exists(tmp.Fs("nested")));
  EXPECT_FALSE(QFile::exists(tmp.Fs("nested/b.txt")));
  EXPECT_TRUE(QFile::exists(tmp.Fs("nested/sub/c.txt")));
  DeleteFolder(tmp.Model("absent"));
}

TEST(ListFolderHelpersTest, DeleteFolderRemovesALinkedFolderAsALink) {
  TempFolder tmp;
  ASSERT_TRUE(tmp.Valid());
  QDir(tmp.Fs("")).mkpath("elsewhere");
  tmp.Write("elsewhere\\keep.txt", "keep");
  ASSERT_TRUE(QFile::link(tmp.Fs("elsewhere"), tmp.Fs("work")));
  for (const char* name : {"work", "work\\"}) {
    SCOPED_TRACE(name);
    if (!QFileInfo(tmp.Fs("work")).isSymLink()) {
      ASSERT_TRUE(QFile::link(tmp.Fs("elsewhere"), tmp.Fs("work")));
    }
    DeleteFolder(tmp.Model(name));
    EXPECT_FALSE(QFileInfo(tmp.Fs("work")).isSymLink());
    EXPECT_TRUE(QFile::exists(tmp.Fs("elsewhere/keep.txt")));
  }
}

TEST(ListFolderHelpersTest, TextIsSavedAsCrLfLines) {
  TempFolder tmp;
  ASSERT_TRUE(tmp.Valid());
  EXPECT_TRUE(SaveTextToFile(tmp.Model("t.txt"), "one\ntwo\r\nthree"));
  EXPECT_EQ(tmp.Read("t.txt"), "one\r\ntwo\r\nthree\r\n");
  EXPECT_FALSE(SaveTextToFile(tmp.Model("no\\such\\folder\\t.txt"), "x"));
}

}  // namespace
}  // namespace hlxk
