// Reading outside files: only plain files are read, a pipe is refused
// before it can block, a link to a device is refused by what it names, the
// byte bound holds while reading, and lines are bounded while they are
// split.
#include "platform/bounded_read.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_io.h"
#include "platform/paths.h"
#include "support/hang_guard.h"

namespace hlxk::platform {
namespace {

using namespace std::chrono_literals;

class BoundedReadTest : public ::testing::Test {
 protected:
  QString Fs(const char* name) const { return dir_.path() + "/" + name; }
  std::string Native(const char* name) const { return Fs(name).toStdString(); }
  void Put(const char* name, const QByteArray& bytes) const {
    QFile f(Fs(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QTemporaryDir dir_;
};

TEST_F(BoundedReadTest, OnlyPlainFilesAreRead) {
  Put("plain.txt", "words");
  ASSERT_EQ(::mkfifo(Native("pipe").c_str(), 0600), 0);
  ASSERT_EQ(::symlink("/dev/zero", Native("zero").c_str()), 0);
  ASSERT_EQ(::symlink("plain.txt", Native("link.txt").c_str()), 0);
  ASSERT_EQ(::mkdir(Native("folder").c_str(), 0700), 0);

  const struct {
    const char* name;
    bool ok;
    AnsiString reason;
  } cases[] = {
      {"plain.txt", true, {}},
      {"link.txt", true, {}},  // a link is judged by what it names
      {"pipe", false, NotPlainFileReason()},
      {"zero", false, NotPlainFileReason()},
      {"folder", false, "无法读取文件"_gbk},
      {"missing", false, "无法读取文件"_gbk},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = Fs(c.name);
    const std::optional<FileResult> read = testing_support::EndsWithin<FileResult>(
        10s, Native("pipe"), [path] {
          std::string bytes;
          return ReadWholeFsFile(path, bytes, int64_t{1} << 30);
        });
    ASSERT_TRUE(read.has_value()) << "the read did not end";
    EXPECT_EQ(read->ok, c.ok);
    EXPECT_EQ(read->reason, c.reason);
  }
  std::string bytes;
  ASSERT_TRUE(ReadOutsideFile(Fs("link.txt"), bytes, 100));
  EXPECT_EQ(bytes, "words");
  QFile opened;
  ASSERT_TRUE(OpenOutsideFile(Fs("plain.txt"), opened));
  EXPECT_EQ(opened.readAll(), QByteArray("words"));
  QFile pipe;
  EXPECT_EQ(OpenOutsideFile(Fs("pipe"), pipe).reason, NotPlainFileReason());
  EXPECT_FALSE(pipe.isOpen());
}

TEST_F(BoundedReadTest, TheByteBoundHoldsAtItsEdge) {
  Put("ten", "0123456789");
  std::string bytes = "old";
  EXPECT_TRUE(ReadOutsideFile(Fs("ten"), bytes, 10));
  EXPECT_EQ(bytes, "0123456789");
  const FileResult over = ReadOutsideFile(Fs("ten"), bytes, 9);
  EXPECT_FALSE(over);
  EXPECT_EQ(over.reason, "文件太大"_gbk);
  EXPECT_TRUE(bytes.empty());
  // A file whose size the system does not tell (it says 0) is still
  // bounded by what is read.
  bytes = "old";
  EXPECT_EQ(ReadOutsideFile("/proc/self/status", bytes, 8).reason, "文件太大"_gbk);
  EXPECT_TRUE(bytes.empty());
  EXPECT_TRUE(ReadOutsideFile("/proc/self/status", bytes, 1 << 20));
  EXPECT_NE(bytes.find("Name:"), std::string::npos);
}

// A text file read into lines says which bound it broke and hands back no
// lines then.
TEST_F(BoundedReadTest, TextFilesAreBoundedInBytesAndLines) {
  Put("ok.txt", "a\r\nb\r\n");
  Put("ends.txt", QByteArray(5000, '\n'));
  Put("long.txt", "short\n" + QByteArray(300, 'x') + "\n");
  const LineBounds bounds{1000, 100};
  const struct {
    const char* name;
    int64_t maxBytes;
    AnsiString reason;
    int lines;
  } cases[] = {
      {"ok.txt", 100, {}, 2},
      {"ends.txt", 1 << 20, "行数太多"_gbk, 0},
      {"long.txt", 1 << 20, "有一行太长"_gbk, 0},
      {"ends.txt", 100, "文件太大"_gbk, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TStringList lines("stale\r\n");
    const FileResult read = ReadOutsideLines(Fs(c.name), c.maxBytes, bounds, lines);
    EXPECT_EQ(read.ok, c.reason.empty());
    EXPECT_EQ(read.reason, c.reason);
    EXPECT_EQ(lines.Count(), c.lines);
  }
}

// The bounded split gives the lines TStringList gives, and stops at the
// first line past a bound; the check without lines answers the same.
TEST(SplitLinesBounded, SplitsAsTheListAndStopsAtTheBounds) {
  const struct {
    const char* what;
    std::string text;
    LineBounds bounds;
    LineSplit answer;
  } cases[] = {
      {"mixed line ends", "a\r\nb\nc\rd\r\n\r\ne", {10, 10}, LineSplit::Ok},
      {"zero byte ends the text", std::string("a\r\nb\0c\r\nd", 9), {2, 10}, LineSplit::Ok},
      {"empty", "", {0, 0}, LineSplit::Ok},
      {"lines at the bound", "a\nb\nc\n", {3, 1}, LineSplit::Ok},
      {"one line too many", "a\nb\nc\nd", {3, 1}, LineSplit::TooManyLines},
      {"only line ends", std::string(100000, '\n'), {1000, 10}, LineSplit::TooManyLines},
      {"a line too long", "ab\nabc\n", {10, 2}, LineSplit::LineTooLong},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TStringList lines;
    EXPECT_EQ(SplitLinesBounded(c.text, c.bounds, lines), c.answer);
    EXPECT_EQ(CheckLineBounds(c.text, c.bounds), c.answer);
    if (c.answer == LineSplit::Ok) {
      EXPECT_EQ(lines.Text(), TStringList(c.text).Text());
      EXPECT_EQ(lines.Count(), TStringList(c.text).Count());
    } else {
      EXPECT_LE(lines.Count(), c.bounds.maxLines);
    }
  }
}

}  // namespace
}  // namespace hlxk::platform
