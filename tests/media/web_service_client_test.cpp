// The web service client against a service on 127.0.0.1: the named
// requests and their addresses, form posts, uploads, downloads, cookies and
// an unreachable service.
#include <gtest/gtest.h>

#include <httplib.h>

#include <QFile>
#include <QTemporaryDir>
#include <thread>

#include "foundation/service_settings.h"
#include "media/local_web_service.h"
#include "media/web_service_client.h"
#include "platform/paths.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// The test thread makes a request through the client and then reads what the handlers noted about
// it. The noted values belong to the latest request only, so they must be checked before the next
// one is sent.
class WebServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    server.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
      // The target still carries the query string, while `replies` is looked up by the path alone.
      lastTarget = req.target;
      lastCookie = req.get_header_value("Cookie");
      const auto it = replies.find(req.path);
      // A path without a prepared reply gives 404, which is how a test asks for a missing file.
      if (it == replies.end()) {
        res.status = 404;
        return;
      }
      // Each answered query sets the cookie, so it can be seen coming back from the second one on.
      res.set_header("Set-Cookie", "sid=abc; Path=/");
      res.set_content(it->second, "text/plain");
    });
    server.Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
      lastTarget = req.target;
      lastBody = req.body;
      lastType = req.get_header_value("Content-Type");
      if (req.has_file("upfile")) {
        const auto f = req.get_file_value("upfile");
        lastFileName = f.filename;
        lastFileContent = f.content;
      }
      res.set_content("posted", "text/plain");
    });
    // The handlers are in place before the service starts, and the port is known only afterwards.
    ASSERT_TRUE(service.Start());
    port = service.port;
  }

  QTemporaryDir dir;
  testing_media::LocalWebService service;
  // These references point into `service` and must stay declared after it.
  httplib::Server& server = service.server;
  std::thread& thread = service.thread;
  int port = 0;
  std::map<std::string, std::string> replies;
  std::string lastTarget, lastBody, lastType, lastCookie, lastFileName, lastFileContent;
  TData_Http http;
};

TEST_F(WebServiceTest, BaseAddressesComeFromTheSetting) {
  EXPECT_EQ(http.ServiceBase(), "http://127.0.0.1:" + std::to_string(port) + "/hl/");
  EXPECT_EQ(http.UserBase(), http.ServiceBase() + "01/");
  TStringList lines;
  WriteServiceSettings(lines);
  EXPECT_NE(lines.Text().find("service_url=" + http.ServiceBase()), AnsiString::npos);
}

TEST_F(WebServiceTest, NamedRequestsAndTheirAddresses) {
  replies["/hl/demo/list.txt"] = "a.hl\r\nb.hl\r\n";
  replies["/hl/sc/list.txt"] = "materials";
  replies["/hl/study/lesson1.txt"] = "lesson";
  EXPECT_EQ(http.GetDemoList(), "a.hl\r\nb.hl\r\n");
  EXPECT_EQ(http.GetMaterialList(), "materials");
  EXPECT_EQ(http.GetStudyText("lesson1.txt"), "lesson");
  // The cookie the service set goes back with the next query.
  EXPECT_EQ(lastCookie, "sid=abc");

  // Typed values stay one value each, Chinese as GBK bytes.
  replies["/hl/01/modi_name.php"] = " ok ";
  // The & and = inside the name are escaped, so they cannot start a second parameter. The reply
  // comes back with its blanks.
  EXPECT_EQ(http.ChangeDisplayName("42", "小明&x=1"_gbk), " ok ");
  EXPECT_EQ(lastTarget, "/hl/01/modi_name.php?id=42&name=%D0%A1%C3%F7%26x%3D1");
  replies["/hl/01/online_ask_do.php"] = "thanks";
  http.RequestTutor("Li", "123 456");
  // A blank in a value is sent as %20, not as a plus sign.
  EXPECT_EQ(lastTarget, "/hl/01/online_ask_do.php?tel=123%20456&name=Li");
}

// The key is matched in any case, the last matching line wins, and the value is all that follows
// the first equals sign, so "/a=b" stays whole. No such line gives an empty path.
TEST_F(WebServiceTest, UploadPathIsTheLastPathLine) {
  struct Case {
    const char* reply;
    const char* path;
  };
  const Case cases[] = {{"a=1\r\n", ""},
                        {"path=/u/7\r\n", "/u/7"},
                        {"Path=/one\r\nPATH=/two\r\n", "/two"},
                        {"Path=/a=b\r\n", "/a=b"}};
  for (const Case& c : cases) {
    replies["/hl/01/get_uploadpath_b.php"] = c.reply;
    EXPECT_EQ(http.GetUploadPath("7"), c.path) << c.reply;
  }
}

TEST_F(WebServiceTest, FormsAndUploads) {
  EXPECT_EQ(http.PostForm(http.ServiceBase() + "p.php", {"a=1", "b=x y"}), "posted");
  // The fields are joined with & and sent as they are: the blank in "x y" is not escaped, so a
  // caller has to encode values itself.
  EXPECT_EQ(lastBody, "a=1&b=x y");
  EXPECT_EQ(lastType, "application/x-www-form-urlencoded");
  EXPECT_EQ(http.PostForm("", {"a=1"}), "");

  const QString file = dir.path() + "/secret folder/clip.mp4";
  QDir().mkpath(dir.path() + "/secret folder");
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("MOVIE");
  // Closing writes the buffered bytes to the disk, where the upload reads them.
  f.close();
  bool ok = false;
  EXPECT_EQ(http.UploadUserFile("7", platform::QPathToModel(file), &ok), "posted");
  EXPECT_TRUE(ok);
  EXPECT_EQ(lastTarget, "/hl/01/uploadfile_b.php?id=7");
  EXPECT_EQ(lastFileContent, "MOVIE");
  // Only the file's own name goes to the service.
  EXPECT_EQ(lastFileName, "clip.mp4");
  // The old target is cleared so that an empty one afterwards proves that no request was sent.
  lastTarget.clear();
  EXPECT_EQ(http.UploadFile(http.ServiceBase() + "u.php", "", &ok), "");
  EXPECT_FALSE(ok);
  EXPECT_TRUE(lastTarget.empty());
}

// Ten bytes or fewer count as no file, eleven are enough. A refused download leaves nothing on the
// disk, and the folder b/c, which does not exist yet, is created for the good one.
TEST_F(WebServiceTest, ShortDownloadsCountAsMissing) {
  replies["/hl/study/ten.jpg"] = "0123456789";
  replies["/hl/study/eleven.jpg"] = "0123456789A";
  const AnsiString ten = platform::QPathToModel(dir.path() + "/a/ten.jpg");
  const AnsiString eleven = platform::QPathToModel(dir.path() + "/b/c/eleven.jpg");
  EXPECT_FALSE(http.DownloadStudyFile("ten.jpg", ten));
  EXPECT_FALSE(platform::FileExists(ten));
  EXPECT_TRUE(http.DownloadStudyFile("eleven.jpg", eleven));
  EXPECT_TRUE(platform::FileExists(eleven));
  EXPECT_FALSE(http.DownloadStudyFile("missing.jpg", ten));
}

TEST_F(WebServiceTest, UnreachableServiceGivesNothing) {
  server.stop();
  // The join must come before the assignment: giving a new value to a std::thread that is still
  // joinable ends the program. The empty thread leaves the member joinable again.
  thread.join();
  thread = std::thread([] {});
  EXPECT_EQ(http.GetMaterialList(), "");
  EXPECT_FALSE(http.LastError.empty());
  // With a file address as the base, the client must return nothing instead of reading from the
  // disk.
  SetWebServiceBase("file:///etc/");
  EXPECT_EQ(http.GetStudyText("passwd"), "");
  SetWebServiceBase("");
  EXPECT_EQ(http.GetDemoList(), "");
}

}  // namespace
}  // namespace hlxk
