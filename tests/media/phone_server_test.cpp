// The phone servers: what a phone gets, what it is refused (paths that
// would leave the folder, wrong tokens, other addresses), bounded uploads,
// and the download page in a real browser.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "media/phone_pages.h"
#include "media/phone_server.h"
#include "media/phone_shares.h"
#include "phone_test_support.h"
#include "platform/paths.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using testing_media::PumpUntil;
using testing_media::Get;
using testing_media::Post;

// Starts real phone servers on loopback and sends them raw requests, checking both what is served
// and what is refused. Each test writes its files into a temporary folder, turns them into routes
// and passes these to StartPhoneShare, which returns the address for the phone or an empty text.
// Every request path has to begin with the server's current token, so paths are built after the
// start. Uploads go the other way: a server thread spools the body and a queued call hands it to
// the test's thread.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

class PhoneServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // Address source and port are global settings. Loopback and port 0 let the tests run without a
    // network and without a fixed free port; TearDown puts the defaults back for other tests.
    SetPhoneShareAddressSource([] { return AnsiString("127.0.0.1"); });
    SetPhoneSharePort(0);
  }
  void TearDown() override {
    // The server stops before the temporary folder it serves from is removed.
    server_.Stop();
    SetPhoneShareAddressSource(nullptr);
    SetPhoneSharePort(kPhonePort);
  }
  QString Fs(const QString& name) const { return dir_.path() + "/" + name; }
  AnsiString Model(const QString& name) const { return platform::QPathToModel(Fs(name)); }
  quint16 Port() const { return static_cast<quint16>(server_.Port()); }
  // Reads the token at each call. A path built before a restart no longer matches.
  QByteArray Path(const QByteArray& rest) const {
    return "/" + QByteArray::fromStdString(server_.Token()) + "/" + rest;
  }

  QTemporaryDir dir_;
  TPhoneServer server_;
};

TEST_F(PhoneServerTest, PhoneGetsTheDownloadPageAndTheFile) {
  // Large enough that the file is unlikely to arrive in a single read.
  const QByteArray video(100000, 'v');
  WriteFile(Fs("film.mp4"), video);
  // The fraction is the time of day: 0.58830 * 86400 is about 50829 seconds, which is 14 h, 7 min
  // and 9 s. The parts are written without leading zeros, and the ending comes from the file.
  const AnsiString alias = DownloadAlias(Model("film.mp4"), 45780.58830);  // 2025-5-3 14:07:09
  EXPECT_EQ(alias, "2025_5_3_14_7_9.mp4");
  const AnsiString url =
      StartPhoneShare(server_, FileDownloadRoutes(Model("film.mp4"), alias), kFileDownloadPath);
  ASSERT_FALSE(url.empty());
  // Holds the port the system picked, not the 0 that was asked for.
  EXPECT_EQ(url, "http://127.0.0.1:" + std::to_string(server_.Port()) + "/" + server_.Token() +
                     "/showmp4");
  EXPECT_EQ(server_.Token().size(), 32u);

  const auto page = Get(Port(), Path("showmp4"));
  EXPECT_EQ(page.status, 200);
  // The page is sent in a Chinese encoding, which is why the body is compared with GBK bytes
  // below.
  EXPECT_EQ(page.headers.at("content-type"), "text/html; charset=gb2312");
  const std::string body = page.body.toStdString();
  EXPECT_NE(body.find("href=\"2025_5_3_14_7_9.mp4\""), std::string::npos);
  EXPECT_NE(body.find("视频下载"_gbk), std::string::npos);

  // Letter case of the path does not matter; the phone saves the file under
  // its own name.
  const auto file = Get(Port(), Path("2025_5_3_14_7_9.MP4"));
  EXPECT_EQ(file.status, 200);
  EXPECT_EQ(file.body, video);
  EXPECT_EQ(file.headers.at("content-type"), "video/mp4");
  // The link carries the alias, but the saved file gets its original name through this header.
  EXPECT_NE(file.headers.at("content-disposition").find("attachment; filename=\"film.mp4\""),
            std::string::npos);
  // Without this header a browser does not let scripts of other sites read the replies.
  for (const auto& reply : {page, file}) EXPECT_EQ(reply.headers.count("access-control-allow-origin"), 0u);
}

TEST_F(PhoneServerTest, OtherFilesGetTheFileLink) {
  // A zip gets a plain file link and no player; the video case has a folder part and an upper-case
  // ending and still gets the player.
  EXPECT_NE(DownloadPageText("a.zip", "a.zip").find("文件下载"_gbk), AnsiString::npos);
  EXPECT_EQ(DownloadPageText("a.zip", "a.zip").find("<video"), AnsiString::npos);
  EXPECT_NE(DownloadPageText("a.mp4", "x\\a.MP4").find("<video"), AnsiString::npos);
  // The alias keeps nothing of a name that could end the link early.
  EXPECT_EQ(DownloadAlias("a\\b.m\"p<4>", 45780.58830), "2025_5_3_14_7_9.mp4");
}

TEST_F(PhoneServerTest, EveryPathNeedsTheToken) {
  WriteFile(Fs("film.mp4"), "v");
  ASSERT_FALSE(StartPhoneShare(server_, FileDownloadRoutes(Model("film.mp4"), "a.mp4"),
                               kFileDownloadPath)
                   .empty());
  const std::string token = server_.Token();
  std::string wrong = token;
  // Swaps one character, so the wrong token has the right length and alphabet.
  wrong[0] = wrong[0] == 'a' ? 'b' : 'a';
  // Covers no token, a wrong one, a token run together with the path, and one cut to 31 of its 32
  // characters. All get the same 404.
  for (const QByteArray& path :
       {QByteArray("/showmp4"), QByteArray("/a.mp4"), QByteArray("/"),
        "/" + QByteArray::fromStdString(wrong) + "/showmp4",
        "/" + QByteArray::fromStdString(token) + "showmp4",
        "/" + QByteArray::fromStdString(token.substr(0, 31)) + "/showmp4"})
    EXPECT_EQ(Get(Port(), path).status, 404) << path.constData();
  // A new start makes a new token.
  ASSERT_FALSE(StartPhoneShare(server_, FileDownloadRoutes(Model("film.mp4"), "a.mp4"),
                               kFileDownloadPath)
                   .empty());
  EXPECT_NE(server_.Token(), token);
}

TEST_F(PhoneServerTest, FolderIsServedOnlyInsideItself) {
  // Only comic is shared. The outside folder and secret.txt lie next to it, so any reply with
  // SECRET in it has left the shared folder.
  QDir(dir_.path()).mkpath("comic/sub");
  QDir(dir_.path()).mkpath("outside");
  WriteFile(Fs("comic/index.htm"), "<html>comic</html>");
  WriteFile(Fs("comic/sub/p1.jpg"), "jpeg");
  WriteFile(Fs("outside/secret.txt"), "SECRET");
  WriteFile(Fs("secret.txt"), "SECRET");
  // These links lie inside the shared folder and their paths contain no dots, so checking the path
  // text alone would let them through; the place they point to has to be checked.
  ASSERT_TRUE(QFile::link(Fs("outside"), Fs("comic/out")));
  ASSERT_TRUE(QFile::link(Fs("secret.txt"), Fs("comic/leak.txt")));
  ASSERT_TRUE(QFile::link(Fs("outside"), Fs("comic/sub/up")));
  EXPECT_EQ(FolderStartPath(Model("comic")), "index.htm");
  ASSERT_FALSE(StartPhoneShare(server_, FolderRoutes(Model("comic")), "index.htm").empty());

  EXPECT_EQ(Get(Port(), Path("index.htm")).body, "<html>comic</html>");
  EXPECT_EQ(Get(Port(), Path("sub/p1.jpg")).body, "jpeg");
  // The files on disk are in lower case, so on a case-sensitive file system the server has to look
  // for the matching name itself.
  EXPECT_EQ(Get(Port(), Path("SUB/P1.JPG")).body, "jpeg");

  // Climbing paths come plain, percent-encoded and with backslashes (%5c), followed by absolute
  // paths, the links and a name with an encoded zero byte. The last ones lead nowhere outside but
  // are not served either: "./", a double slash, folders, the empty path and a missing file.
  for (const char* hostile :
       {"../secret.txt", "%2e%2e/secret.txt", "sub/../../secret.txt", "sub/%2e%2e/%2e%2e/secret.txt",
        "/etc/passwd", "%2fetc%2fpasswd", "..%2fsecret.txt", "sub%5c..%5c..%5csecret.txt",
        "out/secret.txt", "leak.txt", "sub/up/secret.txt", "index.htm%00.jpg", "./index.htm",
        "sub//p1.jpg", "sub", "sub/", "", "missing.htm"}) {
    const auto reply = Get(Port(), Path(hostile));
    // Any status but 200 passes, including the 0 that stands for no reply at all.
    EXPECT_EQ(reply.status == 200 ? 0 : 1, 1) << hostile;
    EXPECT_FALSE(reply.body.contains("SECRET")) << hostile;
  }
}

TEST_F(PhoneServerTest, ServedPathPartsRefuseWhatWouldLeave) {
  struct Case {
    std::string_view path;
    std::vector<std::string> parts;
  };
  // An empty list means refused. A bad part rejects the whole path: "a/../b" is not shortened to
  // "b". The last case gives its length because the text would otherwise end at the zero byte.
  const Case cases[] = {
      {"a/b.jpg", {"a", "b.jpg"}},
      {"index.htm", {"index.htm"}},
      {"..", {}},
      {"a/../b", {}},
      {".", {}},
      {"/abs", {}},
      {"a//b", {}},
      {"a/", {}},
      {"", {}},
      {"a\\..\\b", {}},
      {std::string_view("a\0b", 3), {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ServedPathParts(c.path), c.parts) << c.path;
}

TEST_F(PhoneServerTest, ListensOnlyOnTheAddressOfItsCode) {
  WriteFile(Fs("film.mp4"), "v");
  ASSERT_FALSE(StartPhoneShare(server_, FileDownloadRoutes(Model("film.mp4"), "a.mp4"),
                               kFileDownloadPath)
                   .empty());
  EXPECT_EQ(Get(Port(), Path("showmp4")).status, 200);
  // Another address of this computer does not answer.
  const auto other = testing_media::RawHttp(
      Port(), "GET " + Path("showmp4") + " HTTP/1.1\r\nHost: x\r\n\r\n", QStringLiteral("127.0.0.2"));
  // Status 0 is the helper's default, left as it is when no connection comes about.
  EXPECT_EQ(other.status, 0);
}

TEST_F(PhoneServerTest, NoAddressMeansNoServer) {
  for (const char* none : {"", "0.0.0.0"}) {
    SetPhoneShareAddressSource([none] { return AnsiString(none); });
    EXPECT_TRUE(StartPhoneShare(server_, GifRoutes(Model("a.gif"), false), kGifPath).empty());
    EXPECT_FALSE(server_.Running());
  }
}

TEST_F(PhoneServerTest, PicturePages) {
  // A text of blanks counts as no text, so the page says that no pictures were added.
  EXPECT_NE(PicturePageText(0, "  ").find("没有在列表框中添加图片"_gbk), AnsiString::npos);
  // Real text replaces that message even without pictures; it is trimmed and its angle brackets
  // are escaped.
  const AnsiString textOnly = PicturePageText(0, " 说明<b> "_gbk);
  EXPECT_EQ(textOnly.find("没有在列表框中添加图片"_gbk), AnsiString::npos);
  EXPECT_NE(textOnly.find("<textarea rows=\"10\" cols=\"\" class=\"area\">"_gbk + "说明&lt;b&gt;</textarea>"_gbk),
            AnsiString::npos);
  WriteFile(Fs("a.jpg"), "A");
  WriteFile(Fs("b.jpg"), "B");
  ASSERT_FALSE(
      StartPhoneShare(server_, PictureRoutes({Model("a.jpg"), Model("b.jpg")}, ""), kPicturePath).empty());
  const std::string page = Get(Port(), Path("downloadjpg")).body.toStdString();
  // Pictures are numbered from 0, so img_1 is the second file and img_2 is already past the end.
  EXPECT_NE(page.find("<img src=img_1 width=\"100%\" />"), std::string::npos);
  EXPECT_EQ(Get(Port(), Path("IMG_1")).body, "B");
  EXPECT_EQ(Get(Port(), Path("img_2")).status, 404);
}

// Collects what the uploads hand to this (the test's) thread.
struct Taken {
  std::vector<std::pair<AnsiString, AnsiString>> files;
};

TEST_F(PhoneServerTest, UploadsAreBoundedAndLeaveNothingWhenRefused) {
  // A folder of its own, so that the check at the end sees nothing but spool files.
  QDir(dir_.path()).mkpath("spool");
  QObject receiver;
  Taken taken;
  // The limit of 1000 bytes lies between the accepted body of 500 and the refused one of 2000.
  server_.AcceptUploads("up", Model("spool"), 1000, &receiver,
                        [&](const AnsiString& spooled, const AnsiString& name) {
                          taken.files.emplace_back(spooled, name);
                        });
  ASSERT_TRUE(server_.Start("127.0.0.1", 0));

  EXPECT_EQ(Post(Port(), Path("up"), QByteArray(500, 'u')).status, 200);
  // PumpUntil gives up after its time limit without failing, so the count is asserted afterwards.
  PumpUntil([&] { return !taken.files.empty(); });
  ASSERT_EQ(taken.files.size(), 1u);
  QFile spooled(platform::ModelToQPath(taken.files[0].first));
  ASSERT_TRUE(spooled.open(QIODevice::ReadOnly));
  EXPECT_EQ(spooled.readAll(), QByteArray(500, 'u'));
  // An accepted file belongs to the receiver. Left in place, it would make the check for an empty
  // spool folder fail.
  spooled.remove();

  // A phone's form upload carries the file's name.
  const QByteArray form =
      "--XX\r\nContent-Disposition: form-data; name=\"file\"; filename=\"p.jpg\"\r\n"
      "Content-Type: image/jpeg\r\n\r\nJPEGDATA\r\n--XX--\r\n";
  EXPECT_EQ(Post(Port(), Path("up"), form, "multipart/form-data; boundary=XX").status, 200);
  PumpUntil([&] { return taken.files.size() == 2; });
  ASSERT_EQ(taken.files.size(), 2u);
  // The name comes from the part's filename, and the stored bytes are the part's content without
  // boundary lines or headers.
  EXPECT_EQ(taken.files[1].second, "p.jpg");
  QFile second(platform::ModelToQPath(taken.files[1].first));
  ASSERT_TRUE(second.open(QIODevice::ReadOnly));
  EXPECT_EQ(second.readAll(), "JPEGDATA");
  second.remove();

  // Over the limit, a body that breaks off, and a wrong token: refused, and
  // nothing stays in the spool folder.
  EXPECT_EQ(Post(Port(), Path("up"), QByteArray(2000, 'u')).status, 413);
  // 800 is within the limit, so the upload is not refused for its size, but only 5 bytes follow
  // before the connection closes.
  testing_media::RawHttpOn(Port(),
                           "POST " + Path("up") +
                               " HTTP/1.1\r\nHost: x\r\nContent-Length: 800\r\n\r\nshort",
                           QStringLiteral("127.0.0.1"), true);
  // Small enough to be accepted, so the missing token is the only reason for the 404.
  EXPECT_EQ(Post(Port(), "/up", QByteArray(10, 'u')).status, 404);
  // A length beyond what any phone server takes is never read into a file.
  testing_media::RawHttpOn(Port(),
                           "POST " + Path("up") +
                               " HTTP/1.1\r\nHost: x\r\nContent-Length: 999999999999\r\n\r\nx",
                           QStringLiteral("127.0.0.1"), true);
  // Stopping waits for every handler, the broken-off one included, so the
  // spool folder is looked at only after each has cleaned up after itself.
  server_.Stop();
  // Delivers calls still in the queue, so an upload handed over by mistake would show up in the
  // count below.
  QCoreApplication::processEvents();
  EXPECT_TRUE(QDir(Fs("spool")).entryList(QDir::Files | QDir::Hidden).isEmpty());
  EXPECT_EQ(taken.files.size(), 2u);
}

TEST_F(PhoneServerTest, DownloadPageInAHeadlessBrowser) {
  const QString chromium = QStandardPaths::findExecutable("chromium");
  // A machine without the browser skips this test instead of failing it.
  if (chromium.isEmpty()) GTEST_SKIP() << "chromium is not installed: the browser check is skipped";
  WriteFile(Fs("film.mp4"), QByteArray(1000, 'v'));
  const AnsiString url =
      StartPhoneShare(server_, FileDownloadRoutes(Model("film.mp4"), "2025_5_3_14_7_9.mp4"),
                      kFileDownloadPath);
  ASSERT_FALSE(url.empty());
  // A fresh profile keeps the run apart from the user's own browser data and is removed
  // afterwards.
  QTemporaryDir profile;
  QProcess browser;
  // With --dump-dom the browser prints the page as it parsed it and then exits, so the test can
  // wait for the process to finish.
  browser.start(chromium, {"--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
                           "--user-data-dir=" + profile.path(), "--dump-dom",
                           QString::fromStdString(url)});
  ASSERT_TRUE(browser.waitForFinished(120000));
  const QString dom = QString::fromUtf8(browser.readAllStandardOutput());
  EXPECT_TRUE(dom.contains("<video")) << dom.toStdString();
  EXPECT_TRUE(dom.contains("href=\"2025_5_3_14_7_9.mp4\"")) << dom.toStdString();
  // The output is read as UTF-8 while the page was sent in gb2312, so finding this text shows that
  // the browser decoded the declared encoding correctly.
  EXPECT_TRUE(dom.contains(QString::fromUtf8("视频下载"))) << dom.toStdString();
}

}  // namespace
}  // namespace hlxk
