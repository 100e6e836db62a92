// The speaker chooser's names: figure materials of two folders, each read
// again only when its folder changes.
#include "media/speaker_names.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/paths.h"
#include "platform/qt_text.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Only the Shape value and the KG line set the two texts apart; Refresh lists a material with the
// first and passes over one with the second.
constexpr const char* kFigure = "G\r\nU=1\r\nShape=2222\r\nKG=\r\nUEnd\r\nGEnd\r\n";
constexpr const char* kPicture = "G\r\nU=1\r\nShape=1\r\nUEnd\r\nGEnd\r\n";

class SpeakerNamesTest : public ::testing::Test {
 protected:
  // The two folders lie side by side, so neither is found while the other is read.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    work = platform::JoinPath(platform::QPathToModel(dir.path()), "work");
    resources = platform::JoinPath(platform::QPathToModel(dir.path()), "res");
    ASSERT_TRUE(platform::ForceDirectories(work));
    ASSERT_TRUE(platform::ForceDirectories(resources));
  }
  void Put(const AnsiString& folder, const AnsiString& file, const char* text) {
    ASSERT_TRUE(SaveTextFile(platform::JoinPath(folder, file), text));
  }
  QTemporaryDir dir;
  AnsiString work, resources;
  TSpeakerNames names;
};

TEST_F(SpeakerNamesTest, FiguresOfBothFoldersSortedAndListedOncePerFolder) {
  Put(work, "兔子.sc"_gbk, kFigure);
  Put(work, "Bob.sc", kFigure);
  Put(work, "房子.sc"_gbk, kPicture);  // no figure
  Put(work, "猫.trk"_gbk, kFigure);     // no material
  Put(resources, "兔子.sc"_gbk, kFigure);
  Put(resources, "alice.sc", kFigure);
  EXPECT_TRUE(names.Refresh(work, resources));
  const TStringList all = names.Names();
  ASSERT_EQ(all.Count(), 4);
  // In plain byte order B (0x42) would come before a (0x61) and put Bob first.
  EXPECT_EQ(all[0], "alice") << "ASCII case is ignored in the order";
  EXPECT_EQ(all[1], "Bob");
  EXPECT_EQ(all[2], "兔子"_gbk);
  EXPECT_EQ(all[3], "兔子"_gbk) << "found in both folders, listed twice";
}

TEST_F(SpeakerNamesTest, AFolderIsReadAgainOnlyWhenItChangesOrIsForgotten) {
  Put(work, "兔子.sc"_gbk, kFigure);
  EXPECT_TRUE(names.Refresh(work, resources));
  Put(work, "猫.sc"_gbk, kFigure);
  // The new file is already on disk, but the path counts as unchanged whatever its case, so
  // Refresh returns false and keeps the one name it has read.
  EXPECT_FALSE(names.Refresh(UpperAscii(work), resources)) << "the same folder in another case";
  EXPECT_EQ(names.Names().Count(), 1);
  names.Forget();  // "刷新(&R)"
  // After Forget the same two paths are read again, and the second file is found.
  EXPECT_TRUE(names.Refresh(work, resources));
  EXPECT_EQ(names.Names().Count(), 2);
  // Another work folder: its names replace the old folder's.
  EXPECT_TRUE(names.Refresh(resources, resources));
  // The resource folder is empty in this test and stands in both places, so no name is left.
  EXPECT_EQ(names.Names().Count(), 0);
}

}  // namespace
}  // namespace hlxk
