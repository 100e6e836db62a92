// What the browser of HTML programs may show: local pages inside the
// program's folders only, whatever way round an address tries to get out;
// and the address box's normalising, which keeps local addresses as they
// are.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/file_io.h"
#include "platform/paths.h"
#include "textlang/html_page_policy.h"

namespace hlxk {
namespace {

// Each policy test starts with real files in a fresh temporary directory, and only the prog folder
// is allowed. File() turns a relative name into a local URL under that directory, which the tests
// pass to AllowsPage for whole pages or AllowsResource for what a page loads. The address tests
// need no files and check NormaliseAddress and AddressUrl on plain text.
class HtmlPagePolicyTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    for (const char* name : {"prog/a.htm", "prog/sub/b.htm", "other/c.htm", "prog2/d.htm"}) {
      const QString path = dir_.filePath(QString::fromLatin1(name));
      QDir().mkpath(QFileInfo(path).path());
      ASSERT_TRUE(platform::WriteWholeFile(platform::QPathToModel(path), "<html></html>"));
    }
    // QFile::link takes the target first, so the link sits inside prog while its content lies in
    // other. The folder check must therefore follow links before it compares paths.
    ASSERT_TRUE(QFile::link(dir_.filePath(QStringLiteral("other/c.htm")), dir_.filePath(QStringLiteral("prog/link.htm"))));
    policy_.AllowFolder(platform::QPathToModel(dir_.filePath(QStringLiteral("prog"))));
  }
  QUrl File(const char* name) const { return QUrl::fromLocalFile(dir_.filePath(QString::fromLatin1(name))); }

  QTemporaryDir dir_;
  THtmlPagePolicy policy_;
};

TEST_F(HtmlPagePolicyTest, OnlyPagesInsideTheProgramsFolderAreShown) {
  // The prog2 row fails a check that only compares the beginnings of paths, since
  // ".../prog2/d.htm" also begins with ".../prog". The last row has the same path as the first and
  // differs only in its host.
  const struct {
    QUrl url;
    bool allowed;
    const char* why;
  } cases[] = {
      {File("prog/a.htm"), true, "the program's page"},
      {File("prog/sub/b.htm"), true, "a page of a subfolder"},
      {File("other/c.htm"), false, "a page of another folder"},
      {File("prog/../other/c.htm"), false, "climbing out with .."},
      {File("prog/link.htm"), false, "a link inside pointing outside"},
      {File("prog2/d.htm"), false, "a sibling folder whose name begins alike"},
      {File("prog/none.htm"), false, "a page that is not there"},
      {QUrl(QStringLiteral("http://example.com/")), false, "a web address"},
      {QUrl(QStringLiteral("https://example.com/a.htm")), false, "a secure web address"},
      {QUrl(QStringLiteral("javascript:alert(1)")), false, "a script address"},
      {QUrl(QStringLiteral("data:text/html,<b>x</b>")), false, "a page made of data"},
      {QUrl(QStringLiteral("file://example.com") + dir_.filePath(QStringLiteral("prog/a.htm"))), false,
       "a file on another machine"},
  };
  for (const auto& c : cases) EXPECT_EQ(policy_.AllowsPage(c.url), c.allowed) << c.why << ": " << c.url.toString().toStdString();
}

TEST_F(HtmlPagePolicyTest, APageMayLoadItsOwnDataButNothingFromOutside) {
  // Resources get a wider rule than pages: a data: address is refused as a page in the test above
  // but accepted here. Local files stay bound to the allowed folder.
  EXPECT_TRUE(policy_.AllowsResource(File("prog/sub/b.htm")));
  EXPECT_TRUE(policy_.AllowsResource(QUrl(QStringLiteral("data:image/png;base64,AAAA"))));
  EXPECT_TRUE(policy_.AllowsResource(QUrl(QStringLiteral("blob:file:///1234"))));
  EXPECT_FALSE(policy_.AllowsResource(QUrl(QStringLiteral("http://example.com/x.js"))));
  EXPECT_FALSE(policy_.AllowsResource(File("other/c.htm")));
}

TEST_F(HtmlPagePolicyTest, NoFolderAllowsNothing) {
  THtmlPagePolicy none;
  // A folder that does not exist is not added to the list. The page asked for below does exist, so
  // its refusal comes from the empty list.
  none.AllowFolder(platform::QPathToModel(dir_.filePath(QStringLiteral("missing"))));
  EXPECT_TRUE(none.Folders().isEmpty());
  EXPECT_FALSE(none.AllowsPage(File("prog/a.htm")));
}

TEST(HtmlAddress, NormalisingKeepsLocalAddressesAndPutsHttpBeforeTheRest) {
  const struct {
    const char* typed;
    const char* normalised;
  } cases[] = {
      {" example.com ", "http://example.com"},
      {"HTTPS://example.com", "HTTPS://example.com"},
      {"file:///tmp/a.htm", "file:///tmp/a.htm"},
      {"C:\\hlxk\\temp\\pro\\html\\index.htm", "C:\\hlxk\\temp\\pro\\html\\index.htm"},
      {"\\home\\u\\a.htm", "\\home\\u\\a.htm"},
      {"/home/u/a.htm", "/home/u/a.htm"},
  };
  for (const auto& c : cases) EXPECT_EQ(NormaliseAddress(c.typed), c.normalised) << c.typed;
}

TEST(HtmlAddress, AnAbsolutePathIsTheLocalFileItNames) {
  // Backslashes become slashes on the way to the URL, so both spellings of a path name the same
  // file.
  const QUrl url = AddressUrl("\\home\\u\\a.htm");
  EXPECT_TRUE(url.isLocalFile());
  EXPECT_EQ(url.toLocalFile(), QStringLiteral("/home/u/a.htm"));
  EXPECT_EQ(AddressUrl("file:///tmp/a.htm").toLocalFile(), QStringLiteral("/tmp/a.htm"));
  EXPECT_FALSE(AddressUrl("http://example.com").isLocalFile());
}

}  // namespace
}  // namespace hlxk
