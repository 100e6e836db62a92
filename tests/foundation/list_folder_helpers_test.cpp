/*
 * Checks looking up a value by key in a list of lines, and saving text to a file with uniform line
 * ends. The saved file is read back from a temporary folder and compared byte for byte.
 */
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
  // The later "name=second" is never reached; a value starts after the first equals sign.
  EXPECT_EQ(ListValueOf(list, "NAME"), "first");
  EXPECT_EQ(ListValueOf(list, "x"), "a=b");
  EXPECT_EQ(ListValueOf(list, "noequals"), "");
  EXPECT_EQ(ListValueOf(list, "missing"), "");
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
