// The file panel's folder sharing driven over loopback as another computer
// would: the page of links, a download with its attachment name, and a
// table of hostile paths that must get nothing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include "blockeditor/folder_share.h"
#include "media/phone_shares.h"
#include "media/phone_test_support.h"
#include "platform/paths.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using testing_media::Get;

// The QFile closes when the function returns, which flushes it, so a request made afterwards sees
// all the bytes.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

class FolderShareTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root_.isValid());
    ASSERT_TRUE(QDir(root_.path()).mkpath("shared/sub"));
    // The link address is built from this source; loopback lets the test reach the share without a
    // network.
    SetPhoneShareAddressSource([] { return AnsiString("127.0.0.1"); });
    // Port 0 lets the system pick a free port, so tests do not collide. Port() reads the real one
    // back from the address.
    share_.Port = 0;
  }
  void TearDown() override {
    // The server stops before the folder it serves is removed. The address source is set back
    // because it is not part of the fixture and would carry over to later tests.
    share_.Stop();
    SetPhoneShareAddressSource(nullptr);
  }
  QString Fs(const QString& name) const { return root_.path() + "/" + name; }
  quint16 Port() const {
    const AnsiString a = share_.Address();
    // Searched from the end, because "http:" holds a colon too.
    const size_t colon = a.rfind(':');
    return static_cast<quint16>(std::stoi(a.substr(colon + 1)));
  }
  QByteArray Path(const QByteArray& rest) const {
    const AnsiString a = share_.Address();  // http://127.0.0.1:<port>/<token>/
    return QByteArray::fromStdString(a.substr(a.find('/', 7))) + rest;
  }
  // Toggle starts a stopped share but asks about stopping a running one. The result tells whether
  // the share runs afterwards.
  bool Start() { return share_.Toggle(platform::QPathToModel(Fs("shared"))); }

  QTemporaryDir root_;
  TFolderShare share_;
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
};

TEST_F(FolderShareTest, PageListsPlainFilesAndALinkDownloadsTheFile) {
  ASSERT_TRUE(Start());
  // An empty folder gives an empty page.
  EXPECT_EQ(Get(Port(), Path("")).body, QByteArray());

  // The blank, the ampersand and the angle brackets need different treatment in the two places the
  // name appears: percent codes in the link, HTML entities in the text.
  const QString chinese = QString::fromUtf8("小 猫&<1>.mp4");
  // These files are written after the start and still show up, so the folder is read for each page
  // and not once.
  WriteFile(Fs("shared/") + chinese, "meow");
  WriteFile(Fs("shared/a.g"), "prog");
  WriteFile(Fs("shared/sub/inner.txt"), "INNER");
  WriteFile(Fs("shared/.hidden"), "h");
  WriteFile(Fs("shared/_p_graph.ini"), "s");
  ASSERT_TRUE(QFile::link(Fs("shared/a.g"), Fs("shared/link.g")));

  const auto page = Get(Port(), Path(""));
  EXPECT_EQ(page.status, 200);
  const std::string body = page.body.toStdString();
  const std::string encoded = QUrl::toPercentEncoding(chinese).toStdString();
  // Two of the entries appear; the sub-folder, the hidden file, the settings file and the symbolic
  // link are left out.
  EXPECT_EQ(body, "<p><a href=\"a.g\" target=\"_blank\">a.g</a></p>"
                  "<p><a href=\"" + encoded + "\" target=\"_blank\">" +
                      "小 猫&amp;&lt;1&gt;.mp4"_gbk + "</a></p>");

  const auto file = Get(Port(), Path(QByteArray::fromStdString(encoded)));
  EXPECT_EQ(file.status, 200);
  EXPECT_EQ(file.body, QByteArray("meow"));
  EXPECT_EQ(file.headers.at("content-type"), "application/octet-stream");
  // The name is sent twice: once as plain UTF-8 and once percent-encoded in the filename* form,
  // which states its character set.
  EXPECT_EQ(file.headers.at("content-disposition"),
            "attachment; filename=\"" + chinese.toStdString() + "\"; filename*=UTF-8''" + encoded);
}

TEST_F(FolderShareTest, HostilePathsGetNothing) {
  WriteFile(Fs("outside.txt"), "secret");
  WriteFile(Fs("shared/sub/inner.txt"), "INNER");
  WriteFile(Fs("shared/.hidden"), "h");
  WriteFile(Fs("shared/_folder_.ini"), "s");
  WriteFile(Fs("shared/ok.txt"), "ok");
  ASSERT_TRUE(QFile::link(Fs("outside.txt"), Fs("shared/link.txt")));
  ASSERT_TRUE(Start());
  // An ordinary file is fetched first, so the refusals below cannot come from a server that does
  // not answer.
  ASSERT_EQ(Get(Port(), Path("ok.txt")).body, QByteArray("ok"));

  // Path reads the running share's address, so the table can be built just after Start. In the nul
  // case a name cut at the zero byte would be ok.txt, a file that exists.
  const struct {
    const char* what;
    QByteArray path;
  } cases[] = {
      {"parent", Path("../outside.txt")},
      {"encoded parent", Path("%2e%2e/outside.txt")},
      {"encoded slash", Path("..%2foutside.txt")},
      {"backslash", Path("..%5coutside.txt")},
      {"sub-folder", Path("sub/inner.txt")},
      {"absolute", Path("/etc/passwd")},
      {"link out", Path("link.txt")},
      {"hidden", Path(".hidden")},
      {"settings", Path("_folder_.ini")},
      {"nul", Path("ok.txt%00.png")},
      {"missing", Path("none.txt")},
      {"no token", "/ok.txt"},
      {"wrong token", "/0123456789abcdef0123456789abcdef/ok.txt"},
  };
  for (const auto& c : cases) {
    const auto reply = Get(Port(), c.path);
    // Which error comes back is left open. What counts is that neither the body nor a download
    // header gives anything of the file away.
    EXPECT_NE(reply.status, 200) << c.what;
    EXPECT_FALSE(reply.body.contains("secret")) << c.what;
    EXPECT_FALSE(reply.body.contains("INNER")) << c.what;
    EXPECT_FALSE(reply.headers.count("content-disposition")) << c.what;
  }
}

TEST_F(FolderShareTest, SwitchingAsksBeforeStoppingAndABusyPortIsReported) {
  ASSERT_TRUE(Start());
  const AnsiString address = share_.Address();
  EXPECT_EQ(ui.messages.back().text, "服务已打开，浏览器访问地址("_gbk + address + ")");

  ui.answers = {platform::kIdCancel};
  // Start on a running share raises the question; Cancel leaves it running, so the result is still
  // true.
  EXPECT_TRUE(Start());
  EXPECT_EQ(ui.messages.back().text, "服务已打开，关闭吗？浏览器访问地址("_gbk + address + ")");
  EXPECT_EQ(ui.messages.back().type, platform::kMsgOkCancel);
  EXPECT_EQ(Get(Port(), Path("")).status, 200);

  // A second server on the same port cannot start.
  TFolderShare second;
  second.Port = Port();
  EXPECT_FALSE(second.Toggle(platform::QPathToModel(Fs("shared"))));
  EXPECT_EQ(ui.messages.back().text, "服务不能打开，可能端口"_gbk + std::to_string(Port()) + "被占用"_gbk);

  // Kept before stopping, because Port() takes it from the address of the running share.
  const quint16 port = Port();
  ui.answers = {platform::kIdOk};
  // Ok stops the share, and false here means that it is off, not that something failed.
  EXPECT_FALSE(Start());
  EXPECT_FALSE(share_.Running());
  EXPECT_EQ(Get(port, "/").status, 0) << "nothing listens any more";
}

}  // namespace
}  // namespace hlxk
