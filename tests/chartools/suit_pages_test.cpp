// The pages of a hand/foot motion document: repeated styles numbered in
// order (only while such a document is edited), the frame count, the page
// of a frame for each style, counting round.
#include <gtest/gtest.h>

#include "chartools/suit_pages.h"
#include "document/document_file.h"
#include "document/page.h"

namespace hlxk {
namespace {

class SuitPagesTest : public ::testing::Test {
 protected:
  // One page per style ("" for a page without one).
  void Pages(std::initializer_list<const char*> styles) {
    doc.FreeAllPages(true);
    for (const char* style : styles) doc.Page(doc.AppendPage(true))->suitStyle = style;
    doc.CurPage = 0;
    doc.EditMode = 2;
  }
  std::vector<AnsiString> Numbers() {
    std::vector<AnsiString> out;
    for (int i = 0; i < doc.PageCount; ++i) out.push_back(doc.Page(i)->suitStyleB);
    return out;
  }
  TDocument doc;
};

TEST_F(SuitPagesTest, RepeatedStylesCountOn) {
  Pages({"1100", "1101", "1100", "1101", "1100"});
  doc.Page(0)->suitStyleB = "old";
  NumberRepeatedSuits(doc);
  EXPECT_EQ(Numbers(), (std::vector<AnsiString>{"", "", "2", "2", "3"}));
  EXPECT_EQ(MaxSuitRepeat(doc), 3);
  // Frame 2 of the style with two pages takes its first page again.
  EXPECT_EQ(NthPageOfSuitStyle(doc, 2, "1101"), 1);
  EXPECT_EQ(NthPageOfSuitStyle(doc, 2, "1100"), 4);
  EXPECT_EQ(NthPageOfSuitStyle(doc, 0, "1200"), -1);
  doc.CurPage = 3;
  EXPECT_EQ(SuitPageOrdinal(doc), 2);
}

TEST_F(SuitPagesTest, PagesWithoutStyleAndStylesPastSixAreNotNumbered) {
  Pages({"1", "", "2", "3", "4", "5", "6", "7", "7", "1", ""});
  NumberRepeatedSuits(doc);
  EXPECT_EQ(Numbers(), (std::vector<AnsiString>{"", "", "", "", "", "", "", "", "", "2", ""}));
  Pages({});
  EXPECT_EQ(MaxSuitRepeat(doc), 0);
  EXPECT_EQ(SuitPageOrdinal(doc), 0);
}

TEST_F(SuitPagesTest, OnlyMotionDocumentsAreNumbered) {
  Pages({"10", "10"});
  doc.EditMode = 1;
  doc.Page(1)->suitStyleB = "kept";
  NumberRepeatedSuits(doc);
  EXPECT_EQ(doc.Page(1)->suitStyleB, "kept");
}

TEST_F(SuitPagesTest, FrameTakesOnePagePerCode) {
  Pages({"1100", "1101", "1100"});
  TStringList frame;
  EXPECT_TRUE(CollectSuitFrameAt(doc, 1, 1100, 1101, frame));
  EXPECT_EQ(frame.Count(), 2);
  frame.Clear();
  EXPECT_FALSE(CollectSuitFrameAt(doc, 0, 1200, 1201, frame));
  EXPECT_EQ(frame.Count(), 0);
}

}  // namespace
}  // namespace hlxk
