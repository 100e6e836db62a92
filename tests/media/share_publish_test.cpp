// Publishing a share against a web service on 127.0.0.1: what goes up (data
// only, escaped), the token, the address that comes back, and the failures
// that stop it.
#include <gtest/gtest.h>

#include <httplib.h>

#include <QTemporaryDir>
#include <mutex>
#include <thread>

#include "foundation/service_settings.h"
#include "media/share_publish.h"
#include "media/web_service_client.h"
#include "platform/file_io.h"
#include "platform/paths.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

struct Seen {
  std::string path, query, body, file, authorization;
};

class SharePublishTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    const auto note = [this](const httplib::Request& req) {
      std::lock_guard<std::mutex> lock(mutex);
      Seen s{req.path, req.target, req.body, {}, req.get_header_value("Authorization")};
      if (req.has_file("upfile")) s.file = req.get_file_value("upfile").filename;
      seen.push_back(s);
    };
    server.Get(".*", [this, note](const httplib::Request& req, httplib::Response& res) {
      note(req);
      res.set_content("Path=" + uploadPath + "\r\n", "text/plain");
    });
    server.Post(".*", [this, note](const httplib::Request& req, httplib::Response& res) {
      note(req);
      if (req.path.find(failingPath) != std::string::npos && !failingPath.empty()) res.status = 500;
      res.set_content("ok", "text/plain");
    });
    port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
    base = "http://127.0.0.1:" + std::to_string(port);
    SetWebServiceBase(base + "/hl");
    SetWebServiceToken("secret-1");
    uploadPath = base + "/up/u1";
    file = platform::QPathToModel(dir.filePath("作品.mp4"));
    ASSERT_TRUE(platform::WriteWholeFile(file, "video").ok);
    shareFolder = platform::QPathToModel(dir.filePath("share"));
    ShareAddress().clear();
  }
  void TearDown() override {
    server.stop();
    thread.join();
    SetWebServiceBase("");
    SetWebServiceToken("");
  }

  bool Publish(AnsiString& reason, int* steps = nullptr) {
    return PublishShare(
        http, shareFolder, "u1", "猫 & <b>狗</b>"_gbk, "小明（9岁）"_gbk, file,
        [](const AnsiString& path) { return platform::WriteWholeFile(path, "jpeg").ok; },
        [steps] {
          if (steps) ++*steps;
        },
        reason);
  }

  QTemporaryDir dir;
  httplib::Server server;
  std::thread thread;
  std::mutex mutex;
  std::vector<Seen> seen;
  int port = 0;
  std::string base, uploadPath, failingPath;
  AnsiString file, shareFolder;
  TData_Http http;
};

TEST_F(SharePublishTest, UploadsDataOnlyAndShowsTheSharePage) {
  AnsiString reason;
  int steps = 0;
  ASSERT_TRUE(Publish(reason, &steps)) << reason;
  EXPECT_EQ(steps, 4);
  EXPECT_EQ(ShareAddress(), uploadPath + "/wx.php");

  std::vector<std::string> files;
  const Seen* fields = nullptr;
  for (const Seen& s : seen) {
    EXPECT_EQ(s.authorization, "Bearer secret-1") << s.path;
    if (!s.file.empty()) files.push_back(s.file);
    if (s.path == "/hl/01/share_post.php") fields = &s;
  }
  // The file (by its name only), the download page and the cover; no script.
  EXPECT_EQ(files, (std::vector<std::string>{"作品.mp4"_gbk, "index.htm", "face.jpg"}));
  ASSERT_NE(fields, nullptr);
  EXPECT_EQ(fields->body,
            "title=" + TData_Http::EncodeQueryValue("猫 &amp; &lt;b&gt;狗&lt;/b&gt;"_gbk) +
                "&author=" + TData_Http::EncodeQueryValue("小明（9岁）"_gbk) +
                "&picture=face.jpg&file=" + TData_Http::EncodeQueryValue("作品.mp4"_gbk) +
                "&address=" + TData_Http::EncodeQueryValue(uploadPath));

  AnsiString page;
  ASSERT_TRUE(platform::ReadWholeFile(shareFolder + "\\index.htm", page).ok);
  EXPECT_NE(page.find("<a href=\""_gbk + "作品.mp4\" class=\"download\">(小明（9岁）的程序)"_gbk +
                      "猫 &amp; &lt;b&gt;狗&lt;/b&gt;下载</a></div>"_gbk),
            AnsiString::npos);
  EXPECT_EQ(page.find("<b>"), AnsiString::npos);
}

TEST_F(SharePublishTest, FailuresStopThePublishing) {
  struct Case {
    const char* name;
    std::string upload, failing, serviceBase;
  };
  const std::vector<Case> cases = {
      {"the service refuses the fields", "", "share_post", ""},
      {"the upload of the file fails", "", "uploadfile", ""},
      {"the upload address is no web address", "javascript:alert(1)", "", ""},
      {"a plain http service elsewhere", "", "", "http://192.0.2.1/hl"},
  };
  for (const Case& c : cases) {
    seen.clear();
    if (!c.upload.empty()) uploadPath = c.upload;
    failingPath = c.failing;
    if (!c.serviceBase.empty()) SetWebServiceBase(c.serviceBase);
    AnsiString reason;
    EXPECT_FALSE(Publish(reason)) << c.name;
    EXPECT_FALSE(reason.empty()) << c.name;
    EXPECT_EQ(ShareAddress(), "") << c.name;
    if (!c.serviceBase.empty()) {
      EXPECT_TRUE(seen.empty()) << c.name;
    }
    uploadPath = base + "/up/u1";
    SetWebServiceBase(base + "/hl");
  }
}

TEST(ShareAuthor, AgeIsAddedOnlyWhenAboveZero) {
  EXPECT_EQ(ShareAuthor(" 小明 "_gbk, "9"), "小明（9岁）"_gbk);
  EXPECT_EQ(ShareAuthor("小明"_gbk, "0"), "小明"_gbk);
  EXPECT_EQ(ShareAuthor("小明"_gbk, "abc"), "小明"_gbk);
  EXPECT_EQ(ShareAuthor("小明"_gbk, " "), "小明"_gbk);
}

}  // namespace
}  // namespace hlxk
