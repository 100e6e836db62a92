// Listing and clearing frame folders: plain files only.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "ffmpeg_test_support.h"
#include "foundation/ffmpeg_commands.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using testing_ffmpeg::WorkFolder;
using testing_ffmpeg::WriteAll;

// Checks listing and clearing of a frame folder against real files. The fixture builds a new
// temporary folder for each test, mixing upper and lower case extensions, a Chinese name, a hidden
// file and a sub-folder named like a picture. Listings and deletions have to pick out the plain
// files at the top level and leave the rest alone.
class FrameFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.Valid());
    for (const char* name : {"00001.jpg", "00002.JPG", "a.bmp", "noext", "帧.png"})
      WriteAll(dir.Fs(QString::fromUtf8(name)), "x");
    WriteAll(dir.Fs(".hidden.jpg"), "x");
    // The folder's own name fits *.jpg, so code that took folders for files, or went down into
    // them, would show up here.
    QDir(dir.Fs()).mkpath("sub.jpg/inner");
    WriteAll(dir.Fs("sub.jpg/inner/deep.jpg"), "x");
  }
  WorkFolder dir;
};

TEST_F(FrameFolder, ListsByMaskAndByExtension) {
  TStringList list;
  // This line must be gone afterwards: a listing replaces what the list held.
  list.Add("stale");
  ListFilesByMask(dir.Model(), "*.jpg", list);
  EXPECT_EQ(list.Lines(), (std::vector<AnsiString>{"00001.jpg", "00002.JPG"}));

  TStringList extensions;
  extensions.Add("PNG");
  // Extensions carry no dot and match in either case; the result is not grouped in their order, as
  // the png comes last.
  extensions.Add("jpg");
  ListFilesByExtensions(dir.Model(), extensions, list);
  EXPECT_EQ(list.Lines(), (std::vector<AnsiString>{"00001.jpg", "00002.JPG", "帧.png"_gbk}));

  ListFilesByMask(dir.Model("missing"), "*.*", list);
  EXPECT_TRUE(list.Empty());
}

TEST_F(FrameFolder, DeletesPlainFilesOnly) {
  DeleteFolderFilesByMask(dir.Model(), "0000?.jpg");
  EXPECT_FALSE(QFileInfo::exists(dir.Fs("00001.jpg")));
  EXPECT_FALSE(QFileInfo::exists(dir.Fs("00002.JPG")));
  EXPECT_TRUE(QFileInfo::exists(dir.Fs("a.bmp")));
  EXPECT_FALSE(FolderHasNoFiles(dir.Model()));

  DeleteFolderFiles(dir.Model());
  EXPECT_TRUE(FolderHasNoFiles(dir.Model()));
  EXPECT_TRUE(QFileInfo::exists(dir.Fs("sub.jpg/inner/deep.jpg")));  // sub-folders stay
  EXPECT_TRUE(QFileInfo::exists(dir.Fs(".hidden.jpg")));             // not a plain file
}

TEST(FrameFolderEmpty, MissingOrEmptyFolderHasNoFiles) {
  WorkFolder dir;
  EXPECT_TRUE(FolderHasNoFiles(dir.Model()));
  EXPECT_TRUE(FolderHasNoFiles(dir.Model("missing")));
  EXPECT_TRUE(FolderHasNoFiles(""));
}

}  // namespace
}  // namespace hlxk
