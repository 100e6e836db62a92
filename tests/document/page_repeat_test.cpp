// Repeating the last pages of a document until it lasts a number of
// seconds: how many pages come, which ones, with their narration, and the
// current page left where it was.
#include <gtest/gtest.h>

#include "document/document_file.h"
#include "document/document_file_fixtures.h"
#include "document/layer.h"
#include "document/layer_page_fixtures.h"
#include "document/page.h"
#include "document/page_repeat.h"

namespace hlxk {
namespace {

using docfile_fixtures::TempProgramFolder;
using layer_fixtures::SquareGroup;

class PageRepeatTest : public ::testing::Test {
 protected:
  void SetUp() override { dir.Setup(doc); }
  // Pages named p0, p1 …; page i narrates "say<i>".
  void Open(int pages, int fps) {
    AnsiString text = "quhuazone=33\r\nHL\r\nPages=" + IntToText(pages) + "\r\nPaperWidth=800\r\nPaperHeight=600\r\n";
    for (int i = 0; i < pages; ++i)
      text += "P\r\nBackColor=255\r\nL\r\n" + SquareGroup(0, 0, 10, "GName=p" + IntToText(i) + "\r\n") + "LEnd\r\nPEnd\r\n";
    doc.ParseDocument(text + "HLEnd\r\n\r\n", true);
    for (int i = 0; i < pages; ++i) doc.Page(i)->SetVoice("v", "V", "say" + IntToText(i), "S", 0);
    doc.FrameRate = fps;
    doc.CurPage = 1;
  }
  AnsiString Name(int page) {
    TP* p = doc.Page(page);
    p->ParseRawText();
    return p->Layer(0)->Group(0)->GName;
  }
  TempProgramFolder dir;
  TDocument doc;
};

TEST_F(PageRepeatTest, PagesAreAddedUpToTheSecondsAtTheFrameRate) {
  struct Case {
    int pages, fps, n;
    double seconds;
    int added;
  } cases[] = {
      {10, 12, 10, 2, 14},   // 24 pages wanted
      {12, 12, 12, 1, 0},    // already as long
      {30, 12, 30, 2.4, 0},  // Floor(28.8) is fewer than there are
      {3, 12, 1, 1.5, 15},   // a part second counts down
      {4, 0, 4, 6, 2},       // a frame rate of 0 counts as 1
      {4, 12, 4, 0, 0},
      {4, 12, 4, -3, 0},
  };
  for (const Case& c : cases) {
    Open(c.pages, c.fps);
    EXPECT_EQ(RepeatPagesToSeconds(doc, c.n, c.seconds), c.added) << c.pages << " " << c.seconds;
    EXPECT_EQ(doc.PageCount, c.pages + c.added);
    EXPECT_EQ(doc.CurPage, 1);
  }
}

TEST_F(PageRepeatTest, TheLastPagesRepeatInTurnWithTheirNarration) {
  Open(5, 2);
  ASSERT_EQ(RepeatPagesToSeconds(doc, 3, 5), 5);
  const char* names[] = {"p0", "p1", "p2", "p3", "p4", "p2", "p3", "p4", "p2", "p3"};
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(Name(i), names[i]) << i;
    EXPECT_EQ(doc.Page(i)->voice_txt, "say" + AnsiString(names[i] + 1)) << i;
    EXPECT_TRUE(doc.Page(i)->HasVoice);
  }
  // A count out of range is kept within 1 … page count.
  Open(3, 1);
  RepeatPagesToSeconds(doc, 0, 5);
  EXPECT_EQ(Name(3), "p2");
  EXPECT_EQ(Name(4), "p2");
  Open(3, 1);
  RepeatPagesToSeconds(doc, 99, 5);
  EXPECT_EQ(Name(3), "p0");
  EXPECT_EQ(Name(4), "p1");
}

}  // namespace
}  // namespace hlxk
