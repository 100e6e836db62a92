// What the small dialogs compute: file search by name,
// initials and contents, the command list's choice, name previews and the
// debug window's points.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "editor/small_dialog_models.h"
#include "foundation/work_files.h"
#include "platform/paths.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

TEST(SmallDialogModels, FileSearchFindsNamesInitialsContentsAndEntersEveryFolder) {
  QTemporaryDir dir;
  const QString root = dir.path();
  QDir(root).mkpath(".hidden/deep");
  QDir(root).mkpath("locked");
  const auto write = [&](const QString& name, const QByteArray& text) {
    QFile f(root + "/" + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  };
  write(QString::fromUtf8("小红的画.hl"), "");
  write(".hidden/deep/xh_notes.txt", "");
  const AnsiString gbk = "once 小红 went"_gbk;
  write("locked/story.txt", QByteArray(gbk.data(), static_cast<qsizetype>(gbk.size())));
  write("locked/other.dat", QByteArray(gbk.data(), static_cast<qsizetype>(gbk.size())));
  QFile::setPermissions(root + "/locked", QFile::ReadOwner | QFile::ExeOwner);
  const AnsiString folder = platform::QPathToModel(root);

  TStringList byInitials;
  SearchFilesRecursive(folder, "xh", byInitials, false);
  EXPECT_EQ(byInitials.Count(), 2);  // 小红的画.hl by its initials, xh_notes.txt in a hidden folder
  EXPECT_TRUE(MatchesNameOrInitials("XHD", "小红的画.hl"_gbk));

  TStringList byContents;
  SearchFilesRecursive(folder, "小红"_gbk, byContents, true);
  bool story = false, other = false;
  for (const AnsiString& p : byContents) {
    story = story || platform::ExtractFileName(p) == "story.txt";
    other = other || platform::ExtractFileName(p) == "other.dat";
  }
  EXPECT_TRUE(story);   // a text file inside a read-only folder
  EXPECT_FALSE(other);  // not a text file
  QFile::setPermissions(root + "/locked", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

  TStringList full;
  for (int i = 0; i < 3; ++i) full.Add("x");
  SearchFilesRecursive(folder, "xh", full, false, 2);
  EXPECT_EQ(full.Count(), 3);
}

TEST(SmallDialogModels, CommandsPreviewsAndPoints) {
  EXPECT_EQ(ChosenCommand("[动作]"_gbk), "");
  EXPECT_EQ(ChosenCommand("关闭"_gbk), "关闭"_gbk);
  EXPECT_EQ(NamedPathPreview("C:\\w", "  猫 "_gbk), "C:\\w\\猫"_gbk);
  EXPECT_EQ(NamedPathPreview("", "a"), "");
  EXPECT_EQ(NamedPathPreview("C:\\w", " "), "");
  EXPECT_EQ(ParseDebugPoints("0,0;100.7,-3.2;5,6"),
            (std::vector<TPoint>{{0, 0}, {100, -4}, {5, 6}}));
  EXPECT_EQ(ParseDebugPoints("1,2;7"), (std::vector<TPoint>{{1, 2}}));
}

}  // namespace
}  // namespace hlxk
