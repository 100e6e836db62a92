// What the small dialogs compute: file search by name,
// initials and contents, the command list's choice, name previews, the
// debug window's points and ffmpeg box, and the memory monitor's lines.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "editor/small_dialog_models.h"
#include "foundation/work_files.h"
#include "platform/memory_status.h"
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

// The memory monitor: the system's report read into bytes, the memo's
// lines in "###,###" form and the gauges as percent used.
TEST(SmallDialogModels, MemoryStatusLinesAndGauges) {
  const platform::TMemoryStatus s = platform::ParseMemInfo(
      "MemTotal:        8000 kB\nMemFree:  100 kB\nMemAvailable:    2000 kB\nSwapTotal:       1000 kB\n"
      "SwapFree:         1000 kB\nCommitLimit:     5000 kB\nCommitted_AS:    6000 kB\n");
  EXPECT_EQ(s.physTotal, 8000u * 1024);
  EXPECT_EQ(s.physAvail, 2000u * 1024);
  EXPECT_EQ(s.load, 75);
  EXPECT_EQ(s.virtAvail, 0u) << "more committed than the limit";
  const TStringList lines = MemoryStatusLines(s);
  ASSERT_EQ(lines.Count(), 7);
  EXPECT_EQ(lines[0], "内存使用百分比：75%"_gbk);
  EXPECT_EQ(lines[1], "实际内存总字节数 ：8,192,000"_gbk);
  EXPECT_EQ(lines[6], "可用的虚拟内存字节数："_gbk) << "0 shows nothing, as ###,### does";
  const struct {
    uint64_t n;
    const char* text;
  } numbers[] = {{0, ""}, {7, "7"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}};
  for (const auto& c : numbers) EXPECT_EQ(ThousandsText(c.n), c.text) << c.n;
  EXPECT_EQ(MemoryGauge(2000, 8000), 75);
  EXPECT_EQ(MemoryGauge(5, 0), 0);
  EXPECT_EQ(platform::ParseMemInfo("").load, 0);
}

// Only ffmpeg itself runs from the debug window's box, its words split as a
// command line's (quotes keep blanks); no shell ever sees the line.
TEST(SmallDialogModels, TheFfmpegBoxTakesFfmpegLinesOnly) {
  const struct {
    const char* typed;
    bool taken;
    QStringList args;
  } cases[] = {
      {"ffmpeg -i \"a b.mp4\" out.mp4", true, {"-i", "a b.mp4", "out.mp4"}},
      {"FFMPEG.EXE -version", true, {"-version"}},
      {"ffmpeg -i x; rm -rf /", true, {"-i", "x;", "rm", "-rf", "/"}},
      {"rm -rf /", false, {}},
      {"/tmp/ffmpeg -i x", false, {}},
      {"sh -c ffmpeg", false, {}},
      {"", false, {}},
  };
  for (const auto& c : cases) {
    CommandLine command;
    EXPECT_EQ(FfmpegBoxCommand(c.typed, command), c.taken) << c.typed;
    if (c.taken) {
      EXPECT_EQ(command.program, QStringLiteral("ffmpeg")) << c.typed;
      EXPECT_EQ(command.args, c.args) << c.typed;
    }
  }
}

}  // namespace
}  // namespace hlxk
