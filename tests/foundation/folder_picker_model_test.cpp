#include "foundation/folder_picker_model.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

#include "platform/paths.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Points the program folder at a fresh temporary folder.
class FolderHistoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* old = std::getenv("HLXK_HOME")) {
      hadOld_ = true;
      old_ = old;
    }
    ASSERT_TRUE(tmp_.isValid());
    setenv("HLXK_HOME", tmp_.path().toUtf8().constData(), 1);
  }
  void TearDown() override {
    if (hadOld_)
      setenv("HLXK_HOME", old_.c_str(), 1);
    else
      unsetenv("HLXK_HOME");
  }
  QByteArray FileBytes() const {
    QFile f(tmp_.path() + "/__sel_path_his.ini");
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
  }
  QTemporaryDir tmp_;
  bool hadOld_ = false;
  std::string old_;
};

TFolderHistory WithEntries(int n) {
  TFolderHistory h;
  for (int i = 0; i < n; ++i) h.Add("C:\\f" + std::to_string(i));
  return h;
}

TEST_F(FolderHistoryTest, TwentyFiveLoadedEntriesKeepTwentyOlderOnesPlusTheNew) {
  TStringList lines;
  for (int i = 0; i < 25; ++i) lines.Add("C:\\old" + std::to_string(i));
  QFile f(tmp_.path() + "/__sel_path_his.ini");
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(lines.Text().c_str());
  f.close();

  TFolderHistory h;
  ASSERT_TRUE(h.Load(FolderHistoryFileName()));
  EXPECT_EQ(h.Count(), 25) << "loading keeps every line";
  h.Add("C:\\new");
  ASSERT_EQ(h.Count(), 21);
  EXPECT_EQ(h.Items()[0], "C:\\old5");
  EXPECT_EQ(h.Items()[19], "C:\\old24");
  EXPECT_EQ(h.Items()[20], "C:\\new");
  h.Add("C:\\newer");
  EXPECT_EQ(h.Count(), 21);
  EXPECT_EQ(h.Items()[0], "C:\\old6");
}

TEST(FolderHistory, AddingAKnownFolderMovesItToTheEnd) {
  TFolderHistory h = WithEntries(3);
  h.Add("c:\\F0");  // letter case ignored
  ASSERT_EQ(h.Count(), 3);
  EXPECT_EQ(h.Items()[0], "C:\\f1");
  EXPECT_EQ(h.Items()[1], "C:\\f2");
  EXPECT_EQ(h.Items()[2], "c:\\F0");

  h.Add("");
  h.Add("   ");
  EXPECT_EQ(h.Count(), 3) << "blank folders are not added";
}

TEST(FolderHistory, ADuplicateInAFullHistoryStillLeavesAtMostTwentyOne) {
  TFolderHistory h = WithEntries(21);
  h.Add("C:\\f20");  // the newest again
  EXPECT_EQ(h.Count(), 20);
  EXPECT_EQ(h.Items()[19], "C:\\f20");
}

TEST(FolderHistory, MenuCaptionsAreNewestFirstAndSkipEmptyEntries) {
  TFolderHistory h;
  TStringList raw("C:\\a\r\n\r\nC:\\b & c\r\n");
  for (const AnsiString& s : raw) h.Add(s);  // the empty one is not added
  h.Add("D:\\我的资源"_gbk);
  const std::vector<AnsiString> captions = h.MenuCaptions();
  ASSERT_EQ(captions.size(), 3u);
  EXPECT_EQ(captions[0], "D:\\我的资源& "_gbk);
  EXPECT_EQ(captions[1], "C:\\b & c& ");
  EXPECT_EQ(captions[2], "C:\\a& ");
  for (const AnsiString& c : captions) EXPECT_NE(FolderOfMenuCaption(c), "") << c;
  EXPECT_EQ(FolderOfMenuCaption(captions[1]), "C:\\b & c") << "only the last & is cut";
  EXPECT_EQ(FolderOfMenuCaption(" C:\\x "), "C:\\x");
}

TEST_F(FolderHistoryTest, EmptyLinesOfTheFileGiveNoMenuEntries) {
  QFile f(tmp_.path() + "/__sel_path_his.ini");
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("C:\\a\r\n\r\nC:\\b\r\n");
  f.close();
  TFolderHistory h;
  h.Load(FolderHistoryFileName());
  EXPECT_EQ(h.Count(), 3);
  EXPECT_EQ(h.MenuCaptions(), (std::vector<AnsiString>{"C:\\b& ", "C:\\a& "}));
}

TEST_F(FolderHistoryTest, SavesGbkLinesWithCrLfAndNothingWhenEmpty) {
  TFolderHistory empty;
  EXPECT_TRUE(empty.Save(FolderHistoryFileName()));
  EXPECT_FALSE(QFile::exists(tmp_.path() + "/__sel_path_his.ini"));
  EXPECT_FALSE(empty.Load(FolderHistoryFileName()));

  TFolderHistory h;
  h.Add("C:\\hlxk\\我的资源"_gbk);
  h.Add("E:\\clips");
  ASSERT_TRUE(h.Save(FolderHistoryFileName()));
  const AnsiString expected = "C:\\hlxk\\我的资源\r\nE:\\clips\r\n"_gbk;
  EXPECT_EQ(FileBytes().toStdString(), expected);

  TFolderHistory back;
  ASSERT_TRUE(back.Load(FolderHistoryFileName()));
  EXPECT_EQ(back.Items(), h.Items());
}

TEST(FolderHistory, OneLevelUp) {
  // "乗" is 0x81 0x5C in GBK: its trail byte is no separator.
  const AnsiString joe = "乗"_gbk;
  ASSERT_EQ(joe.size(), 2u);
  ASSERT_EQ(joe[1], '\\');
  struct Case {
    AnsiString folder, up;
  } cases[] = {
      {"C:\\a\\b", "C:\\a"},
      {"C:\\a", "C:"},
      {"C:", "C:"},  // no "\": the whole text
      {"\\home", ""},
      {"", ""},
      {"C:\\a\\" + joe, "C:\\a"},
      {"C:\\" + joe + "\\b", "C:\\" + joe},
  };
  for (const Case& c : cases) EXPECT_EQ(FolderOneLevelUp(c.folder), c.up) << c.folder;
}

TEST_F(FolderHistoryTest, CountsSubfoldersButNotFiles) {
  QDir root(tmp_.path());
  ASSERT_TRUE(root.mkpath("top/a"));
  ASSERT_TRUE(root.mkpath("top/b/c"));
  ASSERT_TRUE(root.mkpath("top/.hidden"));
  QFile file(tmp_.path() + "/top/file.txt");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  EXPECT_EQ(CountSubfolders("C:\\hlxk\\top"), 3);
  EXPECT_EQ(CountSubfolders("C:\\hlxk\\top\\a"), 0);
  EXPECT_EQ(CountSubfolders("C:\\hlxk\\top\\b"), 1);
  EXPECT_EQ(CountSubfolders("C:\\hlxk\\missing"), 0);
}

}  // namespace
}  // namespace hlxk
