/*
 * Checks how an address becomes a file name, which addresses count as web addresses, and how a
 * TRead_Adv object fetches one address in the background. The fetches go to a test server or to an
 * address that must be refused, and each ends in the object's OnDone handler, after success and
 * failure alike. The tests wait for that handler by pumping events, copy the object's fields
 * inside it, and then look at the files left in the work folder.
 */
#include "foundation/background_download.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QThread>

#include "download_test_server.h"
#include "ffmpeg_test_support.h"
#include "platform/paths.h"

namespace hlxk {
namespace {

using hlxk::testing::DownloadTestServer;
using testing_ffmpeg::ReadAll;
using testing_ffmpeg::WorkFolder;
using testing_ffmpeg::WriteAll;

TEST(UrlFileNameTest, NamesFromAddresses) {
  struct Case {
    const char* address;
    const char* plain;
    const char* safe;
  } cases[] = {
      {"http://h/gif/a.gif", "a.gif", "a.gif"},
      {"http://h/gif/", "", ""},
      {"a.gif", "a.gif", "a.gif"},
      {"http://h/a.gif?v=2#top", "a.gif?v=2#top", "a.gif"},
      {"http://h/..", "..", ""},
      {"http://h/.", ".", ""},
      {"http://h/x\\..\\..\\evil.exe", "x\\..\\..\\evil.exe", ""},
      {"http://h/C:evil", "C:evil", ""},
      {"http://h/a\tb", "a\tb", ""},
  };
  // UrlFileName gives everything after the last "/", query included. SafeUrlFileName cuts at the
  // "?" and gives an empty name for "." and "..", and for names with a backslash, a colon or a
  // TAB, because such a name could point outside the target folder or be no plain file name.
  for (const auto& c : cases) {
    EXPECT_EQ(UrlFileName(c.address), c.plain) << c.address;
    EXPECT_EQ(SafeUrlFileName(c.address), c.safe) << c.address;
  }
}

TEST(UrlFileNameTest, OnlyWebAddressesAreOpened) {
  for (const char* good : {"http://example.org", "https://example.org/a?b", "HTTP://h:81/x"})
    EXPECT_TRUE(IsWebAddress(good)) << good;
  // A right scheme is not enough: an address without a host, with a user name before the host or
  // with a space is refused too.
  for (const char* bad : {"", "file:///etc/passwd", "javascript:alert(1)", "ftp://h/x", "http://",
                          "C:\\x.exe", "http://user@h/", "http:// h/"})
    EXPECT_FALSE(IsWebAddress(bad)) << bad;
}

// Starts downloads and waits (bounded) for their completion handlers.
class BackgroundDownloadTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so no download starts without a
  // valid folder.
  void SetUp() override { ASSERT_TRUE(dir_.Valid()); }

  // Holds copies of the object's fields, because the object deletes itself after its handler and
  // nothing may be read from it later.
  struct Outcome {
    bool done = false;
    bool onUiThread = false;
    bool succeeded = false;
    AnsiString fileName, linkText, resultText;
    int position = 0;
  };

  // Runs one download to its end; false when the handler never ran.
  bool Run(TRead_Adv* t, Outcome& o, int readTimeoutMs = 10000) {
    t->ReadTimeoutMs = readTimeoutMs;
    t->OnDone = [&o](TRead_Adv& d) {
      o.done = true;
      o.onUiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
      o.succeeded = d.Succeeded;
      o.fileName = d.FileName;
      o.linkText = d.LinkText;
      o.resultText = d.ResultText;
      o.position = d.Position;
    };
    // Turns null when the QObject is destroyed, so self-deletion can be checked without touching
    // the freed object.
    QPointer<TRead_Adv> alive(t);
    t->Start();
    QElapsedTimer timer;
    timer.start();
    // The handler is expected on this thread, which must therefore keep processing events; simply
    // blocking here would hold it back. The 30 seconds bound the wait if it never comes.
    while (!o.done && timer.elapsed() < 30000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      QThread::msleep(2);
    }
    // The object frees itself after its handler.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
    return o.done;
  }

  WorkFolder dir_;
};

TEST_F(BackgroundDownloadTest, StoresTheFileAndHandsTheFieldsToTheHandler) {
  DownloadTestServer server;
  server.Serve("/gif/notice.gif", "GIF89a-picture");
  ASSERT_TRUE(server.Start());
  Outcome o;
  ASSERT_TRUE(Run(new TRead_Adv(dir_.Model("gif"), true, 3, "https://example.org/page",
                                server.Base() + "/gif/notice.gif?v=1"),
                  o));
  EXPECT_TRUE(o.onUiThread);
  EXPECT_TRUE(o.succeeded);
  EXPECT_EQ(o.fileName, "notice.gif");
  EXPECT_EQ(o.position, 3);
  EXPECT_EQ(o.linkText, "https://example.org/page");
  EXPECT_EQ(ReadAll(dir_.Fs("gif/notice.gif")), "GIF89a-picture");
}

// The file's name comes from the address: a link planted at that name is
// replaced by the downloaded file, and what it named stays as it was.
TEST_F(BackgroundDownloadTest, ALinkAtTheNameIsReplacedNotWrittenThrough) {
  DownloadTestServer server;
  server.Serve("/gif/notice.gif", "GIF89a-picture");
  ASSERT_TRUE(server.Start());
  ASSERT_TRUE(QDir().mkpath(dir_.Fs("gif")));
  {
    // The inner block closes the file at its end, so "mine" is written out before the link to it
    // is used.
    QFile outside(dir_.Fs("outside.txt"));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write("mine");
  }
  ASSERT_TRUE(QFile::link(dir_.Fs("outside.txt"), dir_.Fs("gif/notice.gif")));
  Outcome o;
  ASSERT_TRUE(Run(new TRead_Adv(dir_.Model("gif"), true, 0, "", server.Base() + "/gif/notice.gif"), o));
  EXPECT_TRUE(o.succeeded);
  EXPECT_EQ(ReadAll(dir_.Fs("outside.txt")), "mine");
  EXPECT_FALSE(QFileInfo(dir_.Fs("gif/notice.gif")).isSymLink());
  EXPECT_EQ(ReadAll(dir_.Fs("gif/notice.gif")), "GIF89a-picture");
}

TEST_F(BackgroundDownloadTest, KeepsTheBodyAsText) {
  DownloadTestServer server;
  server.Serve("/notice.txt", "po=1;gif=http://h/a.gif;com=http://h/");
  ASSERT_TRUE(server.Start());
  Outcome o;
  // With false as the second argument the body goes to ResultText instead of a file.
  ASSERT_TRUE(Run(new TRead_Adv(dir_.Model(), false, 0, "", server.Base() + "/notice.txt"), o));
  EXPECT_TRUE(o.succeeded);
  EXPECT_EQ(o.resultText, "po=1;gif=http://h/a.gif;com=http://h/");
}

TEST_F(BackgroundDownloadTest, FailuresStillRunTheHandler) {
  DownloadTestServer server;
  server.Serve("/gif/", "directory listing");
  server.ServeStalled("/gif/slow.gif", "GIF", 1000);
  server.ServeCut("/gif/cut.gif", "GIF8", 500);
  ASSERT_TRUE(server.Start());
  // The stalled download below has this same name, so its partial body must not touch the file
  // already there.
  WriteAll(dir_.Fs("slow.gif"), "old");
  struct Case {
    std::string address;
    const char* file;
  } cases[] = {
      {server.Base() + "/gif/", ""},               // no file name
      {server.Base() + "/gif/slow.gif", "slow.gif"},  // nothing more arrives
      {server.Base() + "/gif/cut.gif", "cut.gif"},    // cut short
      {server.Base() + "/gif/missing.gif", "missing.gif"},
      {"file:///etc/hostname", "hostname"},
  };
  for (const auto& c : cases) {
    Outcome o;
    // The read timeout of 300 ms ends the stalled case quickly. FileName is filled in even when
    // the fetch fails, and is empty only for the address that has no name.
    ASSERT_TRUE(Run(new TRead_Adv(dir_.Model(), true, 0, "", c.address), o, 300)) << c.address;
    EXPECT_FALSE(o.succeeded) << c.address;
    EXPECT_EQ(o.fileName, c.file);
  }
  server.Release();
  EXPECT_EQ(ReadAll(dir_.Fs("slow.gif")), "old");  // a failed fetch leaves the old file
  EXPECT_FALSE(QFile::exists(dir_.Fs("cut.gif")));
  EXPECT_FALSE(QFile::exists(dir_.Fs("missing.gif")));
  EXPECT_FALSE(QFile::exists(dir_.Fs("hostname")));
}

}  // namespace
}  // namespace hlxk
