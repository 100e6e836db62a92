#include "platform/file_io.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/data_folder.h"
#include "platform/paths.h"
#include "support/small_disk.h"

namespace hlxk::platform {
namespace {

using testing_support::SmallDisk;

class FileIoTest : public ::testing::Test {
 protected:
  AnsiString Model(const char* name) const { return JoinPath(QPathToModel(dir_.path()), name); }
  QString Fs(const char* name) const { return dir_.path() + "/" + name; }
  void Put(const char* name, const QByteArray& bytes) const {
    QFile f(Fs(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QByteArray Get(const char* name) const {
    QFile f(Fs(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  QStringList Entries() const {
    return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  }
  QTemporaryDir dir_;
};

TEST_F(FileIoTest, WritesReadsAndReplacesKeepingThePermissions) {
  ASSERT_TRUE(WriteWholeFile(Model("a.txt"), "first"));
  ASSERT_TRUE(QFile::setPermissions(Fs("a.txt"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
  const QFile::Permissions before = QFile::permissions(Fs("a.txt"));
  const std::string big(200 * 1024 + 7, 'x');  // past the writer's buffer
  ASSERT_TRUE(WriteWholeFile(Model("a.txt"), big));
  std::string back;
  ASSERT_TRUE(ReadWholeFile(Model("a.txt"), back));
  EXPECT_EQ(back, big);
  EXPECT_EQ(QFile::permissions(Fs("a.txt")), before);
  EXPECT_EQ(Entries(), QStringList{"a.txt"});  // no temporary left behind
  // Pieces of every size make the same file.
  AtomicFileWriter w(Model("b.txt"));
  ASSERT_TRUE(w.Open());
  for (size_t at = 0, n = 1; at < big.size(); at += n, n = n * 3 + 1)
    ASSERT_TRUE(w.Write(std::string_view(big).substr(at, n)));
  ASSERT_TRUE(w.Commit());
  EXPECT_EQ(Get("b.txt").toStdString(), big);
}

TEST_F(FileIoTest, AnExistingNameIsReplacedWhateverItsLetterCase) {
  Put("Cat.hl", "old");
  ASSERT_TRUE(WriteWholeFile(Model("cat.HL"), "new"));
  EXPECT_EQ(Entries(), QStringList{"Cat.hl"});
  EXPECT_EQ(Get("Cat.hl"), "new");
  std::string back;
  ASSERT_TRUE(ReadWholeFile(Model("CAT.hl"), back));
  EXPECT_EQ(back, "new");
  // The copy meets the same rule at both ends.
  ASSERT_TRUE(CopyWholeFile(Model("CAT.HL"), Model("Dog.hl")));
  ASSERT_TRUE(CopyWholeFile(Model("cat.hl"), Model("dog.HL")));
  EXPECT_EQ(Entries(), (QStringList{"Cat.hl", "Dog.hl"}));
}

TEST_F(FileIoTest, AFullDiskFailsWithItsReasonAndKeepsTheOldFile) {
  Put("doc.hl", "the old document");
  {
    ScopedWriteBudget full(5);
    const FileResult r = WriteWholeFile(Model("doc.hl"), "a new document, longer than five bytes");
    EXPECT_FALSE(r);
    EXPECT_EQ(r.reason, DiskFullReason());
    // Every writer shares the same disk.
    EXPECT_FALSE(WriteWholeFile(Model("other.txt"), "x"));
  }
  EXPECT_EQ(Get("doc.hl"), "the old document");
  EXPECT_EQ(Entries(), QStringList{"doc.hl"});
  // A writer that stops short (destroyed or cancelled) changes nothing.
  {
    AtomicFileWriter w(Model("doc.hl"));
    ASSERT_TRUE(w.Write("half"));
  }
  AtomicFileWriter cancelled(Model("doc.hl"));
  ASSERT_TRUE(cancelled.Write("half"));
  cancelled.Cancel();
  EXPECT_FALSE(cancelled.Commit());
  EXPECT_EQ(Get("doc.hl"), "the old document");
  EXPECT_EQ(Entries(), QStringList{"doc.hl"});
}

// The message of a failed save names the file as this system writes its
// path, also one of the data folder that the program names "C:\hlxk\...".
TEST_F(FileIoTest, TheSaveFailureNamesTheFileAsTheSystemWritesIt) {
  using namespace hlxk::literals;
  FileResult full = FileResult::Failed(DiskFullReason());
  EXPECT_EQ(SaveFailedMessage(full, Model("doc.hl")),
            "保存文件失败（"_gbk + DiskFullReason() + "），原来的文件没有改动：\r\n"_gbk + QStringToGbk(Fs("doc.hl")));
  const AnsiString shown = SaveFailedMessage(full, "C:\\hlxk\\a.hl");
  EXPECT_NE(shown.find(DataFolderFsPath() + "/a.hl"), AnsiString::npos);
  EXPECT_EQ(shown.find("C:"), AnsiString::npos);
}

TEST_F(FileIoTest, ARealFullDiskFailsTheWriteAndKeepsTheOldFile) {
  SmallDisk disk(64);
  if (!disk.Mounted()) GTEST_SKIP() << "no right to mount a small disk here";
  const AnsiString doc = disk.Model("doc.hl");
  ASSERT_TRUE(WriteWholeFile(doc, "the old document"));
  ASSERT_GT(disk.Fill(), 0);
  const std::string small(3000, 'n');  // under the 16 KiB of Qt's buffer
  const FileResult r = WriteWholeFile(doc, small);
  EXPECT_FALSE(r);
  EXPECT_EQ(r.reason, DiskFullReason());
  std::string back;
  ASSERT_TRUE(ReadWholeFile(doc, back));
  EXPECT_EQ(back, "the old document");
  EXPECT_EQ(QDir(disk.Fs("")).entryList(QDir::Files | QDir::Hidden).size(), 2);  // doc and filler
  // With room again, the same write goes through.
  disk.Unfill();
  ASSERT_TRUE(WriteWholeFile(doc, small));
  ASSERT_TRUE(ReadWholeFile(doc, back));
  EXPECT_EQ(back, small);
}

TEST_F(FileIoTest, ALinkIsWrittenThroughAndReadingRefusesWhatItCannotHold) {
  Put("real.txt", "old");
  ASSERT_TRUE(QFile::link(Fs("real.txt"), Fs("link.txt")));
  ASSERT_TRUE(WriteWholeFile(Model("link.txt"), "new"));
  EXPECT_TRUE(QFileInfo(Fs("link.txt")).isSymLink());
  EXPECT_EQ(Get("real.txt"), "new");

  std::string back = "stale";
  FileResult r = ReadWholeFile(Model("none.txt"), back);
  EXPECT_FALSE(r);
  EXPECT_TRUE(back.empty());
  EXPECT_FALSE(r.reason.empty());
  r = ReadWholeFile(Model("real.txt"), back, 2);
  EXPECT_FALSE(r);
  EXPECT_NE(r.reason, ReadWholeFile(Model("none.txt"), back).reason);
  // A folder in the way is no file to replace.
  QDir().mkpath(Fs("sub.hl"));
  EXPECT_FALSE(WriteWholeFile(Model("sub.hl"), "x"));
  EXPECT_FALSE(WriteWholeFile(Model("nofolder\\x.txt"), "x"));
}

// A writer of a file named by outside input never writes through a link at
// its name: not one standing there when it opens, nor one planted between
// its opening and its rename (where removing the link first and then
// writing through a following writer would be too late).  The new file
// takes the link's place; what the link names stays as it was.
TEST_F(FileIoTest, AReplacingWriterNeverWritesThroughALinkPlantedAtItsName) {
  Put("outside.txt", "secret");
  ASSERT_TRUE(QFile::setPermissions(Fs("outside.txt"), QFile::ReadOwner | QFile::WriteOwner));
  const auto plantLink = [&] {
    QFile::remove(Fs("target.txt"));
    ASSERT_TRUE(QFile::link(Fs("outside.txt"), Fs("target.txt")));
  };

  plantLink();
  ASSERT_TRUE(WriteWholeFile(Model("target.txt"), "one", LinkAtTarget::kReplace));
  EXPECT_FALSE(QFileInfo(Fs("target.txt")).isSymLink());
  EXPECT_EQ(Get("target.txt"), "one");
  EXPECT_EQ(Get("outside.txt"), "secret");
  // The new file's permissions are its own, not those of what the link named.
  EXPECT_NE(QFile::permissions(Fs("target.txt")), QFile::permissions(Fs("outside.txt")));

  // Planted while the file is being written.
  QFile::remove(Fs("target.txt"));
  {
    AtomicFileWriter writer(Model("target.txt"), LinkAtTarget::kReplace);
    ASSERT_TRUE(writer.Open());
    ASSERT_TRUE(writer.Write("two"));
    plantLink();
    ASSERT_TRUE(writer.Commit());
  }
  EXPECT_FALSE(QFileInfo(Fs("target.txt")).isSymLink());
  EXPECT_EQ(Get("target.txt"), "two");
  EXPECT_EQ(Get("outside.txt"), "secret");

  // Through the device, and over a link to a folder or to nothing.
  plantLink();
  AtomicFileDevice device(Fs("target.txt"), LinkAtTarget::kReplace);
  ASSERT_TRUE(device.open(QIODevice::WriteOnly));
  ASSERT_EQ(device.write("three"), 5);
  ASSERT_TRUE(device.Commit());
  EXPECT_EQ(Get("target.txt"), "three");
  EXPECT_EQ(Get("outside.txt"), "secret");
  ASSERT_TRUE(QDir().mkpath(Fs("folder")));
  ASSERT_TRUE(QFile::link(Fs("folder"), Fs("to_folder")));
  ASSERT_TRUE(QFile::link(Fs("nowhere"), Fs("to_nothing")));
  EXPECT_TRUE(WriteWholeFile(Model("to_folder"), "four", LinkAtTarget::kReplace));
  EXPECT_TRUE(WriteWholeFile(Model("to_nothing"), "five", LinkAtTarget::kReplace));
  EXPECT_EQ(Get("to_folder"), "four");
  EXPECT_EQ(Get("to_nothing"), "five");
  EXPECT_TRUE(QDir(Fs("folder")).isEmpty());
  EXPECT_FALSE(QFileInfo::exists(Fs("nowhere")));
  // A real folder at the name is still no file to replace.
  EXPECT_FALSE(WriteWholeFile(Model("folder"), "x", LinkAtTarget::kReplace));
}

}  // namespace
}  // namespace hlxk::platform
