/*
 * Checks the HTML written around a shared preview and the escaping of text placed in it.
 * PreviewPageHead leaves the body and a centred div open and PreviewPageFoot closes them, so the
 * two belong together around the content. Texts are GBK bytes, so the escaping has to step over
 * double-byte characters as pairs.
 */
#include "foundation/share_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/string_list.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

std::vector<std::string> Lines(const AnsiString& text) { return TStringList(text).Lines(); }

TEST(SharePagesTest, EmptyTitleLeavesOutTheTitleParagraph) {
  for (const char* title : {"", "  "}) {
    SCOPED_TRACE(std::string("'") + title + "'");
    const std::vector<std::string> preview = Lines(PreviewPageHead(title));
    // Six lines mean that the title paragraph, which would stand between body and div, is missing.
    // A title of blanks counts as empty for that paragraph but still appears unchanged in the
    // title element.
    ASSERT_EQ(preview.size(), 6u);
    EXPECT_EQ(preview[0], "<title>" + std::string(title) + "</title>");
    EXPECT_EQ(preview[4], "<body>");
    EXPECT_EQ(preview[5], "<div align=\"center\">");
  }
}

TEST(SharePagesTest, EscapesKeepDoubleByteCharacters) {
  struct Case {
    std::string text, html;
  };
  const Case cases[] = {
      {"\x81\x5C", "\x81\x5C"},
      // A lead byte without its trail byte would swallow the character that
      // follows it.
      {"\x81<", "?&lt;"},
      {"\xB0", "?"},
      {"小<红>&"_gbk, "小&lt;红&gt;&amp;"_gbk},
      {"a\tb", "a\tb"},
  };
  for (const Case& c : cases) EXPECT_EQ(EscapeHtmlText(c.text), c.html) << c.text;
}

// An attribute value cannot be ended by a quote in a file name.
TEST(SharePagesTest, AttributeValuesEscapeQuotesToo) {
  EXPECT_EQ(EscapeHtmlAttribute("a\"<b>&"), "a&quot;&lt;b&gt;&amp;");
  // The quote cannot be a trail byte, so the lone lead byte becomes "?" and the quote is still
  // escaped.
  EXPECT_EQ(EscapeHtmlAttribute("\x81\""), "?&quot;");
  EXPECT_EQ(EscapeHtmlAttribute("小\"红"_gbk), "小&quot;红"_gbk);
}

TEST(SharePagesTest, PreviewPageHeadAndFoot) {
  EXPECT_EQ(PreviewPageHead("A&B<script>"),
            "<title>A&amp;B&lt;script&gt;</title>\r\n"
            "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\" />\r\n"
            "<meta name=\"viewport\"content=\"width=device-width, initial-scale=1,user-scalable=no\"/>\r\n"
            "</head>\r\n<body>\r\n<p class=\"t1\">A&amp;B&lt;script&gt;</p>\r\n<div align=\"center\">\r\n");
  EXPECT_EQ(PreviewPageFoot(), "</div>\r\n</body>\r\n</html>\r\n");
}

}  // namespace
}  // namespace hlxk
