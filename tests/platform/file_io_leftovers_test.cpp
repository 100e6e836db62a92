// What the atomic writer leaves when it is killed, and who tidies it: the
// next writer of the same file and the folder sweep at start, which take
// only their own stale temporaries, never a live writer's, never a link.
// And the folder exchange that replaces a whole folder in one step.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_io.h"
#include "platform/paths.h"

namespace hlxk::platform {
namespace {

class FileLeftoversTest : public ::testing::Test {
 protected:
  AnsiString Model(const QString& name = {}) const {
    const AnsiString folder = QPathToModel(dir_.path());
    return name.isEmpty() ? folder : JoinPath(folder, name.toStdString());
  }
  QString Fs(const QString& name) const { return dir_.path() + "/" + name; }
  void Put(const QString& name, const QByteArray& bytes = "x") const {
    QFile f(Fs(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // As a kill long enough ago would have left it.
  void Age(const QString& name) const {
    const struct timespec times[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(Fs(name)).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
  }
  QStringList Entries(const QString& sub = {}) const {
    return QDir(sub.isEmpty() ? dir_.path() : Fs(sub))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  }
  QStringList Temporaries() const { return Entries().filter(QRegularExpression(QStringLiteral("\\.tmp$"))); }
  QTemporaryDir dir_;
};

TEST_F(FileLeftoversTest, TheSweepTakesOnlyStaleTemporariesOfTheWritersForm) {
  QTemporaryDir elsewhere;
  const QString outside = elsewhere.path() + "/.precious.hl.7.tmp";
  {
    QFile f(outside);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("keep");
  }
  struct Case {
    const char* name;
    bool removed;
  };
  const Case cases[] = {
      {".story.hl.123456.tmp", true},
      {".settings.ini.4294967295.tmp", true},
      {".a.b.c.9.tmp", true},
      {"story.hl.123456.tmp", false},   // not hidden
      {".story.hl.12x4.tmp", false},    // not digits
      {".story.hl..tmp", false},        // no digits
      {"..5.tmp", false},               // no name
      {".story.hl.5.tmpx", false},
      {".story.hl.12345678901.tmp", false},  // more digits than the writer makes
  };
  for (const Case& c : cases) {
    ASSERT_NO_FATAL_FAILURE(Put(QString::fromLatin1(c.name)));
    ASSERT_NO_FATAL_FAILURE(Age(QString::fromLatin1(c.name)));
  }
  // A fresh one may be a writer that has not locked it yet.
  Put(QStringLiteral(".fresh.hl.77.tmp"));
  // A link of the form and a folder of the form stay, and so does what the
  // link names.
  ASSERT_EQ(::symlink(QFile::encodeName(outside).constData(), QFile::encodeName(Fs(".link.hl.8.tmp")).constData()), 0);
  Age(QStringLiteral(".link.hl.8.tmp"));
  ASSERT_TRUE(QDir().mkdir(Fs(".folder.hl.9.tmp")));
  Age(QStringLiteral(".folder.hl.9.tmp"));
  // A sub-folder's temporaries are its own folder's business.
  ASSERT_TRUE(QDir().mkdir(Fs("sub")));
  Put(QStringLiteral("sub/.deep.hl.1.tmp"));
  Age(QStringLiteral("sub/.deep.hl.1.tmp"));

  EXPECT_EQ(RemoveStaleTemporaries(Model()), 3);
  for (const Case& c : cases) EXPECT_EQ(QFile::exists(Fs(QString::fromLatin1(c.name))), !c.removed) << c.name;
  EXPECT_TRUE(QFileInfo(Fs(".link.hl.8.tmp")).isSymLink());
  EXPECT_TRUE(QFileInfo(Fs(".folder.hl.9.tmp")).isDir());
  EXPECT_TRUE(QFile::exists(Fs(".fresh.hl.77.tmp")));
  EXPECT_TRUE(QFile::exists(Fs("sub/.deep.hl.1.tmp")));
  QFile kept(outside);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), "keep");
}

TEST_F(FileLeftoversTest, TheNextWriterOfAFileTakesItsLeftoversButNotALiveWritersTemporary) {
  Put(QStringLiteral(".story.hl.11.tmp"));
  Put(QStringLiteral(".other.hl.12.tmp"));
  Age(QStringLiteral(".story.hl.11.tmp"));
  Age(QStringLiteral(".other.hl.12.tmp"));
  // A writer of the same file, still at work (its temporary unchanged for
  // an hour, as a slow one could be).
  AtomicFileWriter live(Model(QStringLiteral("story.hl")));
  ASSERT_TRUE(live.Open());
  ASSERT_TRUE(live.Write("the live one"));
  QStringList live_temp = Temporaries().filter(QStringLiteral(".story.hl."));
  live_temp.removeAll(QStringLiteral(".story.hl.11.tmp"));
  ASSERT_EQ(live_temp.size(), 1);
  Age(live_temp[0]);

  ASSERT_TRUE(WriteWholeFile(Model(QStringLiteral("story.hl")), "saved"));
  EXPECT_EQ(Temporaries(), (QStringList{".other.hl.12.tmp", live_temp[0]}));
  ASSERT_TRUE(live.Commit());
  QFile f(Fs(QStringLiteral("story.hl")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "the live one");
}

// A writer looks through its folder once a run for its file's leftovers,
// but a temporary it had to leave (too new to tell from a live writer's)
// is looked at again by the next writer, which takes it once it is stale.
TEST_F(FileLeftoversTest, ATemporaryTooNewToTakeIsTakenByALaterWriterOnceStale) {
  Put(QStringLiteral(".story.hl.21.tmp"));
  for (const char* stale : {".story.hl.20.tmp", ".story.hl.22.tmp"}) {
    Put(QString::fromLatin1(stale));
    Age(QString::fromLatin1(stale));
  }
  ASSERT_TRUE(WriteWholeFile(Model(QStringLiteral("story.hl")), "first"));
  EXPECT_EQ(Temporaries(), QStringList{".story.hl.21.tmp"});
  Age(QStringLiteral(".story.hl.21.tmp"));
  ASSERT_TRUE(WriteWholeFile(Model(QStringLiteral("story.hl")), "second"));
  EXPECT_EQ(Temporaries(), QStringList{});
}

// A writer killed at each of its steps leaves the old file or the new one,
// whole, and at most its own temporary, which the sweep then takes.
TEST_F(FileLeftoversTest, AKilledWriterLeavesAWholeFileAndATemporaryTheSweepTakes) {
  GTEST_FLAG_SET(death_test_style, "fast");
  Put(QStringLiteral("story.hl"), "old");
  const std::string fresh(300 * 1024, 'n');
  for (WriterDeathForTest where : {WriterDeathForTest::kAfterSync, WriterDeathForTest::kAfterRename}) {
    SCOPED_TRACE(static_cast<int>(where));
    EXPECT_EXIT(
        {
          SetWriterDeathForTest(where);
          WriteWholeFile(Model(QStringLiteral("story.hl")), fresh);
        },
        ::testing::ExitedWithCode(kDiedForTestExitCode), "");
    QFile f(Fs(QStringLiteral("story.hl")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().toStdString(), where == WriterDeathForTest::kAfterSync ? "old" : fresh);
    for (const QString& t : Temporaries()) Age(t);
    RemoveStaleTemporaries(Model());
    EXPECT_EQ(Entries(), QStringList{"story.hl"});
  }
}

TEST_F(FileLeftoversTest, AFolderExchangeLeavesTheOldFolderUnderTheNewOnesName) {
  ASSERT_TRUE(QDir().mkpath(Fs("copy/holds a folder")));
  Put(QStringLiteral("copy/old.txt"));
  ASSERT_TRUE(QDir().mkdir(Fs("copy.new")));
  Put(QStringLiteral("copy.new/new.txt"));
  ASSERT_TRUE(ExchangeFolders(Model(QStringLiteral("copy.new")), Model(QStringLiteral("copy"))));
  EXPECT_EQ(Entries(QStringLiteral("copy")), QStringList{"new.txt"});
  EXPECT_EQ(Entries(QStringLiteral("copy.new")), (QStringList{"holds a folder", "old.txt"}));
  // Where there is no folder yet, the new one simply takes the name.
  ASSERT_TRUE(ExchangeFolders(Model(QStringLiteral("copy.new")), Model(QStringLiteral("first"))));
  EXPECT_EQ(Entries(QStringLiteral("first")), (QStringList{"holds a folder", "old.txt"}));
  EXPECT_FALSE(QFile::exists(Fs(QStringLiteral("copy.new"))));
  // Nothing to put in place: refused, the target as it was.
  EXPECT_FALSE(ExchangeFolders(Model(QStringLiteral("missing")), Model(QStringLiteral("copy"))));
  EXPECT_EQ(Entries(QStringLiteral("copy")), QStringList{"new.txt"});
}

}  // namespace
}  // namespace hlxk::platform
