// Lines of block text read in place: the same lines as a string list gives,
// and page bodies taken from the text as whole runs of lines.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "document/document_file.h"
#include "document/layer.h"
#include "platform/string_list.h"

namespace hlxk {
namespace {

std::vector<std::string> CursorLines(std::string_view text) {
  std::vector<std::string> out;
  block_lines::LineCursor lines(text);
  std::string_view line;
  while (lines.Next(line)) out.emplace_back(line);
  return out;
}

std::vector<std::string> ListLines(std::string_view text) {
  TStringList list;
  list.SetText(text);
  std::vector<std::string> out;
  for (const AnsiString& line : list) out.push_back(line);
  return out;
}

TEST(BlockLines, CursorGivesTheLinesOfAStringList) {
  const std::string_view texts[] = {"", "a", "a\r\n", "a\r\nb", "\r", "\n\n", "a\rb\nc\r\n\rd", "a\n\rb",
                                    std::string_view("a\r\nb\0c\r\nd", 9), "\r\r\n\n"};
  for (std::string_view text : texts) EXPECT_EQ(CursorLines(text), ListLines(text)) << testing::PrintToString(text);
  // And on random mixtures of breaks, letters and zero bytes.
  std::mt19937 random(3);
  const char pieces[] = {'a', 'b', '\r', '\n', '\0', '='};
  for (int i = 0; i < 5000; ++i) {
    std::string text;
    const int n = static_cast<int>(random() % 24);
    for (int k = 0; k < n; ++k) text += pieces[random() % (i % 7 == 0 ? 6 : 5)];
    ASSERT_EQ(CursorLines(text), ListLines(text)) << testing::PrintToString(text);
  }
  // Long runs between breaks, so that a break falls at every place of the
  // sixteen-byte steps of the search and after the last whole step.
  for (int i = 0; i < 3000; ++i) {
    std::string text;
    const int n = static_cast<int>(random() % 90);
    for (int k = 0; k < n; ++k) text += random() % 9 == 0 ? pieces[2 + random() % 2] : 'x';
    ASSERT_EQ(CursorLines(text), ListLines(text)) << testing::PrintToString(text);
  }
}

TEST(BlockLines, CursorTellsTheLastLineAndWhereLinesLie) {
  block_lines::LineCursor lines("P\r\nab\nc");
  std::string_view line;
  ASSERT_TRUE(lines.Next(line));
  EXPECT_TRUE(lines.EndedByCrLf());
  EXPECT_EQ(lines.NextStart(), 3u);
  ASSERT_TRUE(lines.Next(line));
  EXPECT_EQ(line, "ab");
  EXPECT_FALSE(lines.EndedByCrLf());
  EXPECT_FALSE(lines.AtEnd());
  ASSERT_TRUE(lines.Next(line));
  EXPECT_TRUE(lines.AtEnd());
  EXPECT_FALSE(lines.Next(line));
}

// A page body is its lines, each with CR LF, whatever ended them in the file.
TEST(BlockLines, PageBodiesHaveCrLfLineEnds) {
  const std::string_view text =
      "P\r\nBackColor=1\r\nL\nLName=a\rG\r\nGEnd\r\nLEnd\r\nPEnd\r\nrest\r\n";
  for (bool keep_back_colour : {true, false}) {
    block_lines::LineCursor lines(text);
    std::string_view line;
    ASSERT_TRUE(lines.Next(line));
    const AnsiString body = TDocument::CollectPageBody(lines, keep_back_colour);
    EXPECT_EQ(body, AnsiString(keep_back_colour ? "BackColor=1\r\n" : "") + "L\r\nLName=a\r\nG\r\nGEnd\r\nLEnd\r\n");
    ASSERT_TRUE(lines.Next(line));
    EXPECT_EQ(line, "rest");
  }
  // A block without its end runs to the end of the text.
  block_lines::LineCursor open("P\r\nL\r\nLEnd");
  std::string_view line;
  open.Next(line);
  EXPECT_EQ(TDocument::CollectPageBody(open, true), "L\r\nLEnd\r\n");
}

TEST(BlockLines, ADocumentWithOtherLineEndsReadsAsWithCrLf) {
  const std::string crlf = "quhuazone=33\r\nHL\r\nPages=1\r\nP\r\nBackColor=5\r\nL\r\nLEnd\r\nPEnd\r\nHLEnd\r\n";
  std::string lf = crlf;
  for (size_t at; (at = lf.find("\r\n")) != std::string::npos;) lf.replace(at, 2, "\n");
  TDocument a, b;
  a.ParseDocument(crlf, true);
  b.ParseDocument(lf, true);
  ASSERT_EQ(a.PageCount, 1);
  ASSERT_EQ(b.PageCount, 1);
  EXPECT_EQ(a.Page(0)->RawText, "BackColor=5\r\nL\r\nLEnd\r\n");
  EXPECT_EQ(b.Page(0)->RawText, a.Page(0)->RawText);
}

}  // namespace
}  // namespace hlxk
