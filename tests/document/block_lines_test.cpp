// Lines of block text read in place: the same lines as a string list gives,
// and page bodies taken from the text as whole runs of lines.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "document/document_file.h"
#include "document/layer.h"
#include "foundation/text_helpers.h"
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

// A random text of the pieces, long enough that lines fall at every place
// of the sixteen-byte steps.
std::string RandomText(std::mt19937& random, const std::vector<std::string>& pieces, int most) {
  std::string text;
  const int n = static_cast<int>(random() % static_cast<unsigned>(most));
  for (int k = 0; k < n; ++k) text += pieces[random() % pieces.size()];
  return text;
}

// The line found without walking the lines is the one walking them finds,
// and a stretch is called all CR LF exactly when every break in it is.
TEST(BlockLines, AWordsLineIsFoundAsWalkingTheLinesFindsIt) {
  auto walked = [](std::string_view text, size_t from) {
    block_lines::LineCursor lines(text);
    lines.SkipTo(from);
    std::string_view line;
    while (lines.Next(line))
      if (EqualsNoCase(line, "PEnd")) return lines.LineStart();
    return text.size();
  };
  auto all_crlf = [](std::string_view text, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) {
      if (text[i] == '\r' && (i + 1 >= to || text[i + 1] != '\n')) return false;
      if (text[i] == '\n' && (i == from || text[i - 1] != '\r')) return false;
    }
    return true;
  };
  std::mt19937 random(5);
  const std::vector<std::string> pieces = {"PEnd", "pend", "PEND", "PEnds", "P", "x", "\r\n", "\r\n", "\r", "\n",
                                           "Po=1,2;", "Pen"};
  for (int i = 0; i < 20000; ++i) {
    const std::string text = RandomText(random, pieces, 24);
    // From every line start.
    block_lines::LineCursor lines(text);
    std::string_view line;
    while (lines.Next(line)) {
      const size_t from = lines.LineStart();
      ASSERT_EQ(block_lines::FindLineNoCase(text, from, "PEnd"), walked(text, from)) << testing::PrintToString(text);
    }
    const size_t from = random() % (text.size() + 1);
    const size_t to = from + random() % (text.size() - from + 1);
    ASSERT_EQ(block_lines::OnlyCrLfBreaks(text, from, to), all_crlf(text, from, to))
        << testing::PrintToString(text) << " " << from << " " << to;
  }
}

// Page bodies read in one piece are the bodies read line by line.
TEST(BlockLines, PageBodiesInOnePieceAreTheBodiesReadLineByLine) {
  std::mt19937 random(9);
  const std::vector<std::string> pieces = {"PEnd", "pend", "L", "G=1", "Po=1,2;", "\r\n", "\r\n", "\r\n", "\r",
                                           "\n", "x"};
  for (int i = 0; i < 20000; ++i) {
    const std::string text = "P\r\n" + RandomText(random, pieces, 30);
    // Without BackColor lines, leaving them out changes nothing: the
    // line-by-line reader is the reference.
    block_lines::LineCursor fast(text), slow(text);
    std::string_view line;
    fast.Next(line);
    slow.Next(line);
    ASSERT_EQ(TDocument::CollectPageBody(fast, true), TDocument::CollectPageBody(slow, false))
        << testing::PrintToString(text);
    ASSERT_EQ(fast.NextStart(), slow.NextStart()) << testing::PrintToString(text);
  }
}

// A document of many pages, read across the cores, gives every page the
// body its own block gives read alone: whatever ends its lines, an empty
// block, BackColor lines from the header between the pages (taken only by
// a page with a body) and a last block without its end.
TEST(BlockLines, EveryPageOfALongDocumentGetsItsOwnBody) {
  std::mt19937 random(21);
  const std::vector<std::string> pieces = {"L", "LEnd", "G=1", "Po=1,2;", "Pen=3", "x",   "\r\n",
                                           "\r\n", "\r\n", "\r",       "\n",     "P", "PEnds"};
  for (int round = 0; round < 20; ++round) {
    const int count = 40 + static_cast<int>(random() % 60);
    std::string text = "quhuazone=33\r\nHL\r\nPages=" + std::to_string(count) + "\r\n";
    std::vector<AnsiString> want(static_cast<size_t>(count));
    // A page takes the header's colour as it stands at its block, and the
    // one a Main_BackColor line right after its block gives.
    std::vector<int> colours(static_cast<size_t>(count));
    int colour_now = TDocument().PageBackColour;
    bool last_block_open = false;  // the document's end line is in it
    for (int k = 0; k < count; ++k) {
      colours[static_cast<size_t>(k)] = colour_now;
      // Each block's lines end before its PEnd line.
      std::string block = random() % 8 == 0 ? std::string() : RandomText(random, pieces, 30);
      if (!block.empty() && block.back() != '\n' && block.back() != '\r') block += "\n";
      const bool last_open = k == count - 1 && random() % 2 == 0;
      last_block_open = last_open;
      static const char* const kEnds[] = {"\r\n", "\n", "\r"};
      const std::string whole =
          "P\r\n" + block + (last_open ? "HLEnd\r\n" : "PEnd" + std::string(kEnds[random() % 3]));
      block_lines::LineCursor alone(whole);
      std::string_view line;
      alone.Next(line);
      want[static_cast<size_t>(k)] = TDocument::CollectPageBody(alone, false);
      text += whole;
      if (!last_open && random() % 4 == 0) {
        const int colour = static_cast<int>(random() % 1000);
        text += "Main_BackColor=" + std::to_string(colour) + "\r\n";
        colours[static_cast<size_t>(k)] = colour_now = colour;
        if (!want[static_cast<size_t>(k)].empty())
          want[static_cast<size_t>(k)] += "BackColor=" + std::to_string(colour) + "\r\n";
      }
    }
    if (!last_block_open) text += "HLEnd\r\n";
    TDocument doc;
    doc.ParseDocument(text, true);
    ASSERT_EQ(doc.PageCount, count);
    for (int k = 0; k < count; ++k) {
      ASSERT_EQ(doc.Page(k)->RawText, want[static_cast<size_t>(k)]) << "round " << round << " page " << k;
      ASSERT_EQ(doc.Page(k)->BackColor, colours[static_cast<size_t>(k)]) << "round " << round << " page " << k;
    }
  }
}

// The lines with an underscore key are those a walk over every line finds.
TEST(BlockLines, UnderscoreKeyLinesAreTheLinesAWalkFinds) {
  auto walked = [](std::string_view text) {
    std::vector<std::string> out;
    block_lines::ForEachLine(text, [&](std::string_view line) {
      std::string_view key, value;
      block_lines::SplitLine(line, key, value);
      for (size_t u = key.find('_'); u != std::string_view::npos; u = key.find('_', u + 1)) {
        if (u + 1 < key.size() && (key[u + 1] | 0x20) == 'n') {
          out.push_back(std::string(key) + "|" + std::string(value));
          break;
        }
      }
    });
    return out;
  };
  auto found = [](std::string_view text) {
    std::vector<std::string> out;
    block_lines::ForEachUnderscoreKeyLine(text, "n", [&](std::string_view key, std::string_view value) {
      out.push_back(std::string(key) + "|" + std::string(value));
    });
    return out;
  };
  const std::string_view texts[] = {"png_name=a.png\r\n", "big_png_name=b\r\nPNG_NAME=c", "Text=a_name\r\n",
                                    "_n=1\n_N\r", "x_n_n=2\r\n", std::string_view("a_n=1\r\n\0b_n=2", 14)};
  for (std::string_view text : texts) EXPECT_EQ(found(text), walked(text)) << testing::PrintToString(text);
  std::mt19937 random(13);
  const std::vector<std::string> pieces = {"png_name", "big_png_name", "_", "n", "N", "=", "x", "\r\n", "\r",
                                           "\n", "_i", std::string(1, '\0')};
  for (int i = 0; i < 20000; ++i) {
    const std::string text = RandomText(random, pieces, 24);
    ASSERT_EQ(found(text), walked(text)) << testing::PrintToString(text);
  }
}

// The check of a whole document: the HL line among the first three lines,
// every page ended, the page count as said.
TEST(BlockLines, DocumentCheckSkipsPagesAndStillCountsThem) {
  using namespace hlxk::literals;
  struct Case {
    std::string_view text;
    AnsiString why;
  };
  const AnsiString not_document = "不是动画文件"_gbk;
  const AnsiString unfinished = "文件不完整（最后一页没有结束）"_gbk;
  const AnsiString miscounted = "页数与文件内容不符"_gbk;
  const Case cases[] = {
      {"x\r\nHL\r\nPages=2\r\nP\r\nHL\r\nPages=9\r\nPEnd\r\np\npend\nHLEnd\r\n", ""},
      {"x\r\nHL\r\nPages=1\r\nP\r\nL\r\nPEnds\r\n", unfinished},
      {"x\r\nHL\r\nPages=3\r\nP\r\nPEnd\r\nP\rPEND\r", miscounted},
      {"P\r\nPEnd\r\nHL\r\n", ""},        // HL on the third line, after a page
      {"P\r\nx\r\nPEnd\r\nHL\r\n", not_document},  // HL on the fourth
      {"HL\r\nP\r\nx\r\ny\r\nz\r\nPEnd", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TDocument::CheckDocumentText(c.text), c.why) << c.text;
}

// The page ends the check gives are the ones a search from each body start
// finds, and giving them to the reader builds the same pages.
TEST(BlockLines, PageEndsTheCheckFindsAreTheOnesASearchFinds) {
  std::mt19937 random(17);
  const std::vector<std::string> pieces = {"P\r\n", "PEnd\r\n", "pend\r\n", "x\r\n", "L\r\n", "P=1\r\n",
                                           "\r\n",   "\n",        "\r",        "PEnds",  "HL\r\n"};
  int pages_seen = 0;
  for (int i = 0; i < 5000; ++i) {
    const std::string text = "x\r\nHL\r\n" + RandomText(random, pieces, 40);
    std::vector<TPageEnd> ends;
    const AnsiString why = TDocument::CheckDocumentText(text, &ends);
    ASSERT_EQ(why, TDocument::CheckDocumentText(text)) << testing::PrintToString(text);
    for (const TPageEnd& e : ends)
      ASSERT_EQ(e.end, block_lines::FindLineNoCase(text, e.from, "PEnd")) << testing::PrintToString(text);
    if (!why.empty()) continue;
    pages_seen += static_cast<int>(ends.size());
    TDocument with, without;
    with.ParseDocument(TDocumentText{std::make_shared<const std::string>(text), ends}, true);
    without.ParseDocument(text, true);
    ASSERT_EQ(with.PageCount, without.PageCount) << testing::PrintToString(text);
    for (int k = 0; k < with.PageCount; ++k)
      ASSERT_EQ(with.Page(k)->RawText, without.Page(k)->RawText.View()) << testing::PrintToString(text);
  }
  EXPECT_GT(pages_seen, 100);
}

}  // namespace
}  // namespace hlxk
