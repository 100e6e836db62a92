// What the suit preview reads of a document: the facings a suit offers in
// the order the person pages are made, the frame interval of the speed
// bar, and the frame of the current page of a motion document.
#include <gtest/gtest.h>

#include "chartools/suit_preview.h"
#include "document/document_file.h"
#include "document/page.h"

namespace hlxk {
namespace {

AnsiString SuitGroup(const char* style, const char* ori) {
  AnsiString g = AnsiString("G\r\nsuitStyle=") + style + "\r\n";
  if (ori != nullptr) g += AnsiString("suit_ori=") + ori + "\r\n";
  return g + "GEnd\r\n";
}

TEST(SuitPreview, OfferedFacingsAreThoseOfTheGroupsAndTheFrontInPageOrder) {
  EXPECT_EQ(OfferedSuitAngles(SuitGroup("0", "180") + SuitGroup("6", "-90") + SuitGroup("7", "-90")),
            (std::vector<int>{0, -90, 180}));
  EXPECT_EQ(OfferedSuitAngles(SuitGroup("0", nullptr)), (std::vector<int>{0}));
  EXPECT_EQ(OfferedSuitAngles({}), (std::vector<int>{0}));
  // An angle the person pages are not made for adds no page.
  EXPECT_EQ(OfferedSuitAngles(SuitGroup("0", "45") + SuitGroup("0", "-150")), (std::vector<int>{0, -150}));
}

TEST(SuitPreview, FrameIntervalFollowsTheSpeedBar) {
  struct Case {
    int rate, position, ms;
  } cases[] = {{12, 9, 83}, {12, 0, 830}, {25, 5, 200}, {0, 9, 1000}, {12, 12, 83}};
  for (const Case& c : cases)
    EXPECT_EQ(SuitFrameInterval(c.rate, c.position), c.ms) << c.rate << " fps at " << c.position;
}

TEST(SuitPreview, TheCurrentPageGivesItsFrameOfEveryStyle) {
  TDocument doc;
  doc.FreeAllPages(true);
  for (const char* style : {"1100", "1101", "1100", "1101", "1100"}) doc.Page(doc.AppendPage(true))->suitStyle = style;
  TStringList frame;
  doc.CurPage = 4;  // the third page of 1100: frame 2, where 1101 counts round to its first page
  ASSERT_TRUE(CollectCurrentSuitFrame(doc, 1100, 1101, frame));
  EXPECT_EQ(frame.Count(), 2);
  doc.Page(4)->suitStyle.clear();
  frame.Clear();
  EXPECT_FALSE(CollectCurrentSuitFrame(doc, 1100, 1101, frame)) << "a page without a style is no frame";
  doc.CurPage = -1;
  EXPECT_FALSE(CollectCurrentSuitFrame(doc, 1100, 1101, frame));
}

}  // namespace
}  // namespace hlxk
