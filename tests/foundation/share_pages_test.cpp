#include "foundation/share_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/string_list.h"
#include "support/fake_clock.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

std::vector<std::string> Lines(const AnsiString& text) { return TStringList(text).Lines(); }

class SharePagesTest : public ::testing::Test {
 protected:
  void SetUp() override { clock.SetNow(2024, 3, 5, 7, 8, 9); }
  void TearDown() override { SetMessengerSdkAddress(""); }
  fakes::FakeClock clock;
  fakes::ScopedClock useClock{clock};
};

TEST_F(SharePagesTest, ShareHeadLineByLine) {
  const AnsiString head =
      SharePageHead("我的作品"_gbk, "123", "小明"_gbk, "cover.jpg", "1", true);
  ASSERT_EQ(head.substr(head.size() - 2), "\r\n");
  const std::vector<std::string> expected = {
      "<?php require_once(\"../../../lib/usersfun.php\");",
      "  require_once(\"../../../lib/jssdk.php\");",
      "  $jssdk = new JSSDK($APPID, $APPSECRET);",
      "  $signPackage = $jssdk->GetSignPackage();",
      "  $code=123;",
      "  $name=\"" + "小明"_gbk + "\";",
      "  $openid=get_openid();",
      "  $path=dirname(__FILE__);",
      "  $cur_url='http://'.$_SERVER['HTTP_HOST'].$_SERVER[\"REQUEST_URI\"];",
      "  $cur_path=dirname($cur_url);",
      "?>",
      "<title>" + "我的作品"_gbk + "</title>",
      "<script type=\"text/javascript\">",
      "var share_title=\"" + "我的作品"_gbk + "\";",
      "var share_titleb=\"" + "我的作品"_gbk + "-<?php echo $name; ?>\";",
      platform::Utf8ToGbk("var share_note=\"作者：<?php echo $name; ?>。少儿动漫编程，集趣味性与知识性于一体，"
                "在线一对一教学。\";"),
      "var share_link=\"<?php echo $cur_path.'/wx.php'; ?>\";",
      "var share_img=\"<?php echo $cur_path; ?>/cover.jpg\";",
      "var WX_appId=\"<?php echo $signPackage[\"appId\"];?>\";",
      "var WX_timestamp=\"<?php echo $signPackage[\"timestamp\"];?>\";",
      "var WX_nonceStr=\"<?php echo $signPackage[\"nonceStr\"];?>\";",
      "var WX_signature=\"<?php echo $signPackage[\"signature\"];?>\";",
      "var WX_auto_play=1;",
      "</script>",
      "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\" />",
      "<meta name=\"viewport\"content=\"width=device-width, initial-scale=1,user-scalable=no\"/>",
      "<script src=\"https://res.wx.qq.com/open/js/jweixin-1.2.0.js\"></script>",
      "<script src=\"../../../base.js?t=2024_3_5_7_8_9\"></script>",
      "<link href=\"../../../lib/base.css?t=2024_3_5_7_8_9\" rel=\"stylesheet\" type=\"text/css\"/>",
      "</head>",
      "<body>",
      "<p class=\"t1\">" + "我的作品"_gbk + "</p>",
      "<p><?php file_date();noop(3);echo $name; ?></p>",
      "<div align=\"center\">",
  };
  const std::vector<std::string> got = Lines(head);
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(got[i], expected[i]) << "line " << i + 1;
}

TEST_F(SharePagesTest, EmptyTitleLeavesOutTheTitleParagraph) {
  for (const char* title : {"", "  "}) {
    SCOPED_TRACE(std::string("'") + title + "'");
    const std::vector<std::string> share = Lines(SharePageHead(title, "1", "a", "b.jpg", "0", false));
    ASSERT_EQ(share.size(), 33u);
    EXPECT_EQ(share[11], "<title>" + std::string(title) + "</title>");
    EXPECT_EQ(share[13], "var share_title=\"" + std::string(title) + "\";");
    EXPECT_EQ(share[31], "<p><?php file_date();noop(3);echo $name; ?></p>");

    const std::vector<std::string> preview = Lines(PreviewPageHead(title));
    ASSERT_EQ(preview.size(), 6u);
    EXPECT_EQ(preview[4], "<body>");
    EXPECT_EQ(preview[5], "<div align=\"center\">");
  }
}

TEST_F(SharePagesTest, LinkFlagSwitchesOnlyTheShareLink) {
  const std::vector<std::string> on = Lines(SharePageHead("t", "1", "a", "b.jpg", "1", true));
  const std::vector<std::string> off = Lines(SharePageHead("t", "1", "a", "b.jpg", "1", false));
  ASSERT_EQ(on.size(), off.size());
  for (size_t i = 0; i < on.size(); ++i) {
    if (i != 16) {
      EXPECT_EQ(on[i], off[i]) << "line " << i + 1;
    }
  }
  EXPECT_EQ(off[16], "var share_link=\"<?php echo $cur_path; ?>\";");
}

TEST_F(SharePagesTest, UserTextsCannotLeaveTheirPlace) {
  const AnsiString title = "a\"b\\c</script><?php x ?>&\r\n";
  const AnsiString author = "Tom\"; system(\"x\"); $a='1'\\\n<b>";
  const std::vector<std::string> got =
      Lines(SharePageHead(title, "7", author, "x\".jpg", "0", false));
  EXPECT_EQ(got[5], "  $name=\"Tom&quot;; system(&quot;x&quot;); \\$a=&#39;1&#39;&#92; &lt;b&gt;\";");
  EXPECT_EQ(got[11], "<title>a\"b\\c&lt;/script&gt;&lt;?php x ?&gt;&amp;");
  // The CR LF of the title stays inside the title element.
  EXPECT_EQ(got[12], "</title>");
  EXPECT_EQ(got[14], "var share_title=\"a\\\"b\\\\c\\x3C/script>\\x3C?php x ?>&\\r\\n\";");
  EXPECT_EQ(got[18], "var share_img=\"<?php echo $cur_path; ?>/x\\\".jpg\";");
}

TEST_F(SharePagesTest, EscapesKeepDoubleByteCharacters) {
  struct Case {
    std::string text, html, js, php;
  };
  const Case cases[] = {
      // A trail byte 5C is part of its character for the browser; PHP reads
      // bytes, so there it needs its backslash.
      {"\x81\x5C", "\x81\x5C", "\x81\x5C", "\x81\\\\"},
      // A lead byte without its trail byte would swallow the backslash of
      // the escape that follows.
      {"\x81\"", "?\"", "?\\\"", "?&quot;"},
      {"\xB0", "?", "?", "?"},
      {"小<红>"_gbk, "小&lt;红&gt;"_gbk, "小\\x3C红>"_gbk, "小&lt;红&gt;"_gbk},
      {"a\tb\x01", "a\tb\x01", "a\\x09b\\x01", "a b "},
      {"$5", "$5", "$5", "\\$5"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EscapeHtmlText(c.text), c.html);
    EXPECT_EQ(EscapeJsString(c.text), c.js);
    EXPECT_EQ(EscapeAuthorForPhp(c.text), c.php);
  }
}

// An attribute value cannot be ended by a quote in a file name.
TEST_F(SharePagesTest, AttributeValuesEscapeQuotesToo) {
  EXPECT_EQ(EscapeHtmlAttribute("a\"<b>&"), "a&quot;&lt;b&gt;&amp;");
  EXPECT_EQ(EscapeHtmlAttribute("\x81\""), "?&quot;");
  EXPECT_EQ(EscapeHtmlAttribute("小\"红"_gbk), "小&quot;红"_gbk);
}

TEST_F(SharePagesTest, CodeIsWrittenOnlyAsAWholeNumber) {
  const std::pair<const char*, const char*> cases[] = {
      {"123", "123"}, {" 42 ", "42"}, {"-7", "-7"}, {"12a", "0"},
      {"", "0"},      {"-", "0"},     {"1;phpinfo()", "0"}, {"1.5", "0"},
  };
  for (const auto& [code, written] : cases)
    EXPECT_EQ(Lines(SharePageHead("t", code, "a", "b", "1", true))[4],
              "  $code=" + std::string(written) + ";")
        << code;
}

TEST_F(SharePagesTest, SdkAddressIsASetting) {
  SetMessengerSdkAddress("https://sdk.example.org/j.js?a=1&b=2");
  EXPECT_EQ(Lines(SharePageHead("t", "1", "a", "b", "1", true))[26],
            "<script src=\"https://sdk.example.org/j.js?a=1&amp;b=2\"></script>");
  SetMessengerSdkAddress("");
  EXPECT_EQ(MessengerSdkAddress(), kMessengerSdkDefault);
}

TEST_F(SharePagesTest, PreviewPageAndFeet) {
  EXPECT_EQ(PreviewPageHead("A&B"),
            "<title>A&amp;B</title>\r\n"
            "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\" />\r\n"
            "<meta name=\"viewport\"content=\"width=device-width, initial-scale=1,user-scalable=no\"/>\r\n"
            "</head>\r\n<body>\r\n<p class=\"t1\">A&amp;B</p>\r\n<div align=\"center\">\r\n");
  EXPECT_EQ(PreviewPageFoot(), "</div>\r\n</body>\r\n</html>\r\n");
  EXPECT_EQ(SharePageFoot(),
            "</div>\r\n<hr>\r\n<?php\r\n  read_bottom($code,$openid,$path);\r\n?>\r\n"
            "</body>\r\n</html>\r\n");
}

}  // namespace
}  // namespace hlxk
