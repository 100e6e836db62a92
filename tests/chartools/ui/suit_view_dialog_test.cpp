// The suit preview window on the open document: it follows the document's
// suit pages and the page's facing, plays a motion document frame by frame
// through its picture cache, and generates the person pages of a suit (one
// per facing it offers) or of a motion (every frame repeated).
#include <gtest/gtest.h>

#include <QDir>
#include <QScrollBar>
#include <QTimer>

#include "chartools/suit_preview.h"
#include "chartools/ui/character_tools.h"
#include "chartools/ui/suit_view_dialog.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "platform/paths.h"
#include "document/group_rect_fixtures.h"
#include "support/fake_character_tool_hosts.h"
#include "support/fake_ui_services.h"
#include "support/scoped_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Tries the suit preview and the page generators on documents made of small squares. The styles
// given to StyledPages decide whether the preview shows a suit, mode 0, or plays a motion, mode 1.
// The preview does not block, so the tests call Watch and PlayFrame themselves and only look at
// the timers' state. What the window consults, such as the facing, the change stamp and the answer
// to the save question, sits in the fake hosts, where a test changes it between calls.
AnsiString Square(int size) { return testing_groups::SquareGroupText(size); }

// A suit group for the joint at the facing: a square as its one part.
AnsiString SuitPart(int joint, int ori) {
  const AnsiString square = Square(30);
  return "G\r\nsuitStyle=" + IntToText(joint) + "\r\nsuit_ori=" + IntToText(ori) + "\r\n" +
         square.substr(3, square.size() - 3 - 6) + "GEnd\r\n";
}

// Looks at every third pixel both ways, so the result is about a ninth of the real number: a 300
// by 300 picture gives at most 100 x 100 = 10000.
int PixelsNotOf(const platform::TBitmap& picture, int colour) {
  int n = 0;
  for (int y = 0; y < picture.Height(); y += 3)
    for (int x = 0; x < picture.Width(); x += 3) n += picture.Canvas->Pixels(x, y) != colour;
  return n;
}

class SuitViewTest : public ::testing::Test {
 protected:
  SuitViewTest() {
    QDir().mkpath(platform::ModelToQPath(hosts.folders.temp));
    // Removes the pages the document starts with, so that those added by StyledPages count from 0.
    doc.FreeAllPages(true);
  }
  // Pages of the styles, each with a square as its suit part.
  void StyledPages(std::initializer_list<const char*> styles) {
    int size = 20;
    for (const char* style : styles) {
      TP* page = doc.Page(doc.AppendPage(true));
      page->suitStyle = style;
      // The size grows before use, giving squares of 30, 40, 50 and so on; no two pages hold the
      // same drawing.
      page->Layer(0)->AddMaterial({}, {}, Square(size += 10), 100, 100, false, false);
    }
    doc.CurPage = 0;
  }
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  fakes::FakeCharacterToolHosts hosts;
  // Refers into hosts, so it must stay below it.
  TDocument& doc = hosts.open.doc;
  TCharacterTools tools{hosts.Hosts(), nullptr};
};

TEST_F(SuitViewTest, ASuitDocumentIsShownAtThePagesFacingAndFollowedOnceASecond) {
  StyledPages({"0", "10"});
  doc.Page(0)->suit_ori = -90;
  tools.SuitPreviewClick();
  Tdlg_suit_view& view = tools.SuitView();
  ASSERT_TRUE(view.isVisible());
  EXPECT_EQ(view.Mode(), 0);
  EXPECT_EQ(hosts.suits.facing, -90) << "the preview dresses the person of the page's facing";
  EXPECT_EQ(view.LastText(), AllPagesSuitText(doc));
  EXPECT_GT(PixelsNotOf(view.Picture(), 0xF0F0F0), 100) << "the person is drawn";
  EXPECT_TRUE(view.WatchTimer()->isActive());
  EXPECT_EQ(view.WatchTimer()->interval(), 1000);

  EXPECT_FALSE(view.Watch()) << "nothing changed";
  EXPECT_TRUE(view.WatchTimer()->isActive()) << "armed again";
  doc.Page(1)->Layer(0)->AddMaterial({}, {}, Square(70), 300, 300, false, false);
  EXPECT_FALSE(view.Watch()) << "not looked at before the change was drawn";
  // Watch compares the suit text only once the stamp has moved. The page changed above went
  // unnoticed under the old stamp; the next stamp, with the text unchanged, gives false again. A
  // new facing needs no stamp.
  ++hosts.suits.stamp;
  EXPECT_TRUE(view.Watch()) << "a changed page is shown again";
  ++hosts.suits.stamp;
  EXPECT_FALSE(view.Watch()) << "drawn again unchanged";
  EXPECT_EQ(view.LastText(), AllPagesSuitText(doc));
  hosts.suits.facing = 180;
  EXPECT_TRUE(view.Watch()) << "so is another facing";

  tools.SuitPreviewClick();
  EXPECT_FALSE(view.isVisible()) << "the button closes a showing preview";
  EXPECT_FALSE(view.WatchTimer()->isActive());
}

TEST_F(SuitViewTest, AMotionDocumentPlaysItsFramesThroughTheCache) {
  StyledPages({"1100", "1101", "1100"});
  tools.SuitPreviewClick();
  Tdlg_suit_view& view = tools.SuitView();
  ASSERT_EQ(view.Mode(), 1);
  // Position and stored speed are different numbers: 0 on the bar is kept as 10, while the
  // interval expected below is worked out from 0.
  view.SpeedBar()->setValue(0);
  EXPECT_EQ(hosts.display.suitSpeed, 10);
  view.Play();
  EXPECT_TRUE(view.Playing());
  EXPECT_FALSE(view.WatchTimer()->isActive()) << "no watching while playing";
  // Three pages but two styles: the first and third are both 1100 and belong to one frame.
  EXPECT_EQ(view.FrameCount(), 2);
  EXPECT_EQ(view.FrameTimer()->interval(), SuitFrameInterval(doc.FrameRate, 0));
  view.PlayFrame();
  view.PlayFrame();
  for (int i = 0; i < 2; ++i)
    EXPECT_TRUE(platform::FileExists(SuitFrameCacheFile(hosts.folders.temp, i))) << "frame " << i;
  // A third call with only two frames has to wrap round.
  view.PlayFrame();
  EXPECT_EQ(view.PlayedFrame(), 1) << "the frames come round";
  view.Stop();
  EXPECT_FALSE(view.Playing());
  EXPECT_TRUE(view.WatchTimer()->isActive());
  view.close();
}

TEST_F(SuitViewTest, SuitPagesAreOnePerOfferedFacing) {
  StyledPages({"0"});
  // Three parts with three different facings, so three pages. They come out as 0, -90, 180, not in
  // the order given.
  ASSERT_TRUE(tools.GenerateSuitPages(SuitPart(0, -90) + SuitPart(0, 180) + SuitPart(6, 0)));
  ASSERT_EQ(doc.PageCount, 3);
  const int facings[] = {0, -90, 180};
  for (int i = 0; i < 3; ++i) {
    TP& page = *doc.Page(i);
    // A page may still hold its content as raw text, so it is parsed before its facing and groups
    // are read.
    page.ParseRawText();
    EXPECT_EQ(page.suit_ori, facings[i]);
    ASSERT_GT(page.Layer(0)->GroupCount, 0) << "page " << i;
    // Searching backwards from position 0 can match only at the start, so this tests for the
    // prefix.
    EXPECT_EQ(page.Layer(0)->Group(0)->GName.rfind("人_"_gbk, 0), 0u);
  }
  EXPECT_EQ(doc.CurPage, 0);

  hosts.documents.saveAnswer = false;
  EXPECT_FALSE(tools.GenerateSuitPages(SuitPart(0, 0)));
  EXPECT_EQ(doc.PageCount, 3) << "Cancel keeps the document";
}

TEST_F(SuitViewTest, MotionPagesRepeatEveryFrame) {
  StyledPages({"1100", "1101", "1100", "1101"});
  // Four pages of two styles make 2 frames, and each repeated 3 times gives 6 pages.
  ASSERT_TRUE(tools.GenerateMotionFilePages(StandardBodyForAngle(0), 3));
  EXPECT_EQ(doc.PageCount, 6);
  doc.FreeAllPages(true);
  doc.AppendPage(true);
  EXPECT_FALSE(tools.GenerateMotionFilePages(StandardBodyForAngle(0), 3)) << "a document without frames";
  // Still the one from the first call: the failed one started no new document.
  EXPECT_EQ(hosts.documents.newDocuments, 1);
}

}  // namespace
}  // namespace hlxk
