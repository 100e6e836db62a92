// Two programs on one document: the second opens it read-only and never
// writes over the first one's files.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QCoreApplication>
#include <QDateTime>
#include <memory>

#include "document/document_file.h"
#include "document_file_fixtures.h"
#include "platform/paths.h"
#include "shapes/picture_store.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using docfile_fixtures::ReadAll;
using docfile_fixtures::TempProgramFolder;
using docfile_fixtures::WriteAll;

// One page whose only shape names the picture "pic". Because the page uses that name, a save keeps
// the stored entry, so the side file has content to compare later.
const char* const kDocument =
    "quhuazone=33\r\nHL\r\nPages=1\r\nPaperWidth=800\r\nPaperHeight=600\r\n"
    "P\r\nL\r\nG\r\nU=1\r\nLeft=0\r\nTop=0\r\nWidth=10\r\nHeight=10\r\nShape=3\r\npng_name=pic\r\n"
    "Po=0,0;0,10;10,10;10,0;\r\nUEnd\r\nGEnd\r\nLEnd\r\nPEnd\r\nHLEnd\r\n\r\n";

// Two TDocument objects in one process stand for the two programs. They share one fake UI, so
// messages from both land in the same list. Members are destroyed in reverse order, so the
// documents go before the folders and the UI fake they were set up with.
class DocumentLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each program has a data folder of its own; the document lies in a
    // third folder both reach.
    first_home.Setup(first);
    second_home.Setup(second);
    path = shared.Path("story.hl");
    WriteAll(path, kDocument);
  }
  // The name must be set first, because OpenDocumentFile takes no path. True also comes back for a
  // read-only opening, so callers check DocumentReadOnly to learn who holds the lock.
  bool Open(TDocument& doc) {
    doc.DocFileName = path;
    return doc.OpenDocumentFile(false);
  }
  bool LockFileExists() { return QFile::exists(TDocument::DocumentLockFsPath(path)); }
  // Counts the messages containing the text, converted to GBK to match how they are stored.
  // Nothing here clears the list, so counts run from the start of the test.
  int Messages(const char* utf8) {
    int n = 0;
    for (const auto& m : ui.messages) n += m.text.find(platform::Utf8ToGbk(utf8)) != AnsiString::npos;
    return n;
  }

  fakes::FakeUiServices ui;
  fakes::ScopedUi use{ui};
  TempProgramFolder first_home, second_home, shared;
  TDocument first, second;
  AnsiString path;
};

TEST_F(DocumentLockTest, TheSecondProgramOpensReadOnlyAndCannotSaveOverIt) {
  ASSERT_TRUE(Open(first));
  EXPECT_FALSE(first.DocumentReadOnly);
  EXPECT_TRUE(LockFileExists());
  WriteAll(shared.Path("pic.bin"), "picture bytes");
  // The picture goes in before the save, so the snapshots below hold both a written document and a
  // filled side file.
  ASSERT_GE(PictureStoreAddFile(first.SideStream(), "pic", shared.Path("pic.bin")), 0);
  ASSERT_TRUE(first.SaveDocument(path, true));
  const std::string side = ReadAll(shared.Path("story.hlt"));
  const std::string text = ReadAll(path);

  ASSERT_TRUE(Open(second));
  EXPECT_TRUE(second.DocumentReadOnly);
  EXPECT_TRUE(second.SideFileReadOnly);
  EXPECT_EQ(Messages("文件正在被另一个程序编辑，只读打开"), 1);
  // It reads the pictures, writes none, and refuses to save over the file.
  EXPECT_GE(PictureStoreFind(second.SideStream(), "pic"), 0);
  EXPECT_LT(PictureStoreAddFile(second.SideStream(), "more", shared.Path("pic.bin")), 0);
  // The extra page makes this copy differ from the file on disk; a save that slipped through would
  // show in the byte comparison.
  second.AppendPage(true);
  EXPECT_FALSE(second.SaveDocument(path, true));
  EXPECT_EQ(Messages("文件正在被另一个程序编辑，不能保存"), 1);
  EXPECT_EQ(ReadAll(path), text);
  EXPECT_EQ(ReadAll(shared.Path("story.hlt")), side);

  // Save As to a name of its own is allowed, and that copy is its own.
  const AnsiString copy = shared.Path("copy.hl");
  ui.fileNames = {copy};
  ASSERT_TRUE(second.SaveAsCommand());
  EXPECT_FALSE(second.DocumentReadOnly);
  EXPECT_FALSE(second.SideFileReadOnly);
  EXPECT_GE(PictureStoreFind(second.SideStream(), "pic"), 0);
  EXPECT_EQ(ReadAll(path), text);
  EXPECT_EQ(ReadAll(shared.Path("story.hlt")), side);
}

TEST_F(DocumentLockTest, TheLockGoesWithTheDocument) {
  ASSERT_TRUE(Open(first));
  // An untitled document (a new one) holds no lock.
  first.DocFileName.clear();
  // Reopening the side file under an empty name is the step that gives up the lock.
  first.OpenSideFile();
  EXPECT_FALSE(LockFileExists());
  {
    ASSERT_TRUE(Open(second));
    EXPECT_FALSE(second.DocumentReadOnly);
    TDocument third;
    TempProgramFolder home;
    home.Setup(third);
    // A third opener finds the document taken, which shows that the second really holds the lock
    // and did not merely find it free.
    ASSERT_TRUE(Open(third));
    EXPECT_TRUE(third.DocumentReadOnly);
  }
  // A program that ends releases it as well.
  {
    TDocument ending;
    TempProgramFolder home;
    home.Setup(ending);
    // The second must let go first, or the next opening would be read-only.
    second.DocFileName.clear();
    second.OpenSideFile();
    ASSERT_TRUE(Open(ending));
    EXPECT_FALSE(ending.DocumentReadOnly);
  }
  EXPECT_FALSE(LockFileExists());
  ASSERT_TRUE(Open(first));
  EXPECT_FALSE(first.DocumentReadOnly);
}

TEST_F(DocumentLockTest, ASecondProgramMeetsTheLockUnderAnyLetterCase) {
  ASSERT_TRUE(Open(first));
  second.DocFileName = shared.Path("STORY.HL");
  ASSERT_TRUE(second.OpenDocumentFile(false));
  EXPECT_TRUE(second.DocumentReadOnly);
  // Both spellings must lead to one lock file; with two, each program would believe it was alone.
  EXPECT_EQ(TDocument::DocumentLockFsPath(second.DocFileName), TDocument::DocumentLockFsPath(path));
}

TEST_F(DocumentLockTest, ALockLeftByAProgramThatIsGoneIsTakenOver) {
  const QString lock = TDocument::DocumentLockFsPath(path);
  // An empty lock names no owner, so only its age can decide: 60 seconds old is taken over, while
  // a fresh one may belong to a program still writing its details.
  struct Case {
    const char* what;
    QByteArray content;
    bool old;
    bool taken;
  } cases[] = {
      // QLockFile's content: process id, program name, host name.
      {"owner process gone", "999999999\n" + QCoreApplication::applicationName().toUtf8() + "\n" +
                                 QSysInfo::machineHostName().toUtf8() + "\n",
       false, true},
      {"empty, old", "", true, true},
      {"empty, just made", "", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TDocument doc;
    TempProgramFolder home;
    home.Setup(doc);
    {
      QFile file(lock);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(c.content);
      // The time is set while the file is open, as Qt requires. The old row writes no bytes, so
      // closing has nothing to flush that could renew it.
      if (c.old) file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime);
    }
    doc.DocFileName = path;
    ASSERT_TRUE(doc.OpenDocumentFile(false));
    EXPECT_EQ(!doc.DocumentReadOnly, c.taken);
    doc.DocFileName.clear();
    doc.OpenSideFile();
    // In the refused row the lock was never this document's, so it is removed by hand; elsewhere
    // it may already be gone, and the result is ignored.
    QFile::remove(lock);
  }
}

}  // namespace
}  // namespace hlxk
