// The main window's program and tutorial operations that need no window.
#include <gtest/gtest.h>

#include "document/document_file.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/program_window_operations.h"
#include "foundation/program_switches.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

TEST(ProgramWindowOperations, TimedLyricsAreRecognisedLineByLine) {
  struct Case {
    const char* text;
    bool timed;
  };
  for (const Case& c : std::vector<Case>{{"01:23 hello\r\n1:02:03.5 world", true},
                                         {"\r\n  \r\n01:00", true},
                                         {"", true},
                                         {"1:2:3:4 x", false},
                                         {"01:23 a\r\nab:cd e", false},
                                         {"123 no colon", false}})
    EXPECT_EQ(IsTimedLyrics(c.text), c.timed) << c.text;
  EXPECT_TRUE(IsTimeText(""));
  EXPECT_FALSE(IsTimeText("1a"));
}

TEST(ProgramWindowOperations, StatementKindsAndLoadCode) {
  EXPECT_EQ(BlockStatementKind("拉伸"_gbk), 4);
  EXPECT_EQ(BlockStatementKind("画饼"_gbk), 2);
  EXPECT_EQ(BlockStatementKind("图层随机移动"_gbk), 3);
  EXPECT_EQ(BlockStatementKind("坐标"_gbk), 1);
  EXPECT_EQ(BlockStatementKind("尺寸缩放"_gbk), 5);
  EXPECT_EQ(BlockStatementKind("说话"_gbk), 0);
  EXPECT_EQ(MaterialLoadCode(true, "猫"_gbk, 3), "\r\n  xk_load(\"猫\",3);\r\n"_gbk);
  EXPECT_EQ(MaterialLoadCode(false, "C:\\hlxk\\sc\\a\"b.sc", 0),
            "\r\n  xk_path(\"C:\\hlxk\\sc\");\r\n  xk_load_file(\"ab\",0);\r\n");
}

TEST(ProgramWindowOperations, SelectionCentreAndReleasedPaper) {
  TDocument doc;
  TP* page = doc.Page(doc.AppendPage(true));
  page->CurrentLayer = 0;
  EXPECT_EQ(SelectionCentre(page, 801, 600), (TPoint{400, 300}));
  EXPECT_EQ(SelectionCentre(nullptr, 100, 50), (TPoint{50, 25}));
  TL* layer = page->Layer(0);
  TG* g = layer->Group(layer->AddGroup(10, 20));
  g->AddUnit(10, 20, 31, 41, 0, 0, {}, {}, 0, 0, false);
  g->G_select = 1;
  const TRectD b = g->GetBounds();
  EXPECT_EQ(SelectionCentre(page, 801, 600),
            (TPoint{static_cast<int>((b.left + b.right) / 2), static_cast<int>((b.top + b.bottom) / 2)}));

  PointTaking = 3;
  BlockEventsActive = PyLikeEventsActive = WaitingForInput = true;
  ReleasePaperFromPrograms();
  EXPECT_EQ(PointTaking, 0);
  EXPECT_FALSE(BlockEventsActive || CLikeEventsActive || PyLikeEventsActive || WaitingForInput);
}

}  // namespace
}  // namespace hlxk
