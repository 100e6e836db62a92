// Hand and foot motion files: the frames a file holds (each style's groups
// counted round, SC_speed pages a frame), a new motion document from the
// selected person's hands or feet, and a file loaded onto the pages from
// the current one (pages appended as needed; a file without frames
// refused).
#include <gtest/gtest.h>

#include "document/document_file_fixtures.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/hand_shapes.h"
#include "editor/main_window_model.h"
#include "editor/settings_file.h"
#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using docfile_fixtures::TempProgramFolder;

// A hand group of the style: one square as its part, its size telling the
// frames apart.
AnsiString HandGroup(int style, int size) {
  // The size serves as width, height and corner coordinate. For 11 the points are 0,0; 0,11;
  // 11,11; 11,0, so a frame's text shows which group it was built from.
  const AnsiString s = IntToText(size);
  return "G\r\nsuitStyle=" + IntToText(style) + "\r\nU=1\r\nLeft=0\r\nTop=0\r\nWidth=" + s + "\r\nHeight=" + s +
         "\r\nShape=0\r\nPo=0,0;0," + s + ";" + s + "," + s + ";" + s + ",0;\r\nUEnd\r\nGEnd\r\n";
}

TEST(MotionFileFrames, EachFrameTakesEveryStyleCountingRound) {
  // Style 1100 has three groups (11, 12, 13) and style 1101 only two (21, 22), mixed in the file
  // so that they have to be sorted by style first.
  const AnsiString text = "SC_speed=3\r\n" + HandGroup(1100, 11) + HandGroup(1101, 21) + HandGroup(1100, 12) +
                          HandGroup(1100, 13) + HandGroup(1101, 22);
  const TMotionFileFrames motion = MotionFileFrames(text);
  EXPECT_EQ(motion.repeats, 3);
  // The style with the most groups sets the number of frames, here the three of 1100. The shorter
  // style starts over: frame 2 takes group 2 % 2 = 0 of 1101, the one of size 21.
  ASSERT_EQ(motion.frames.size(), 3u);
  EXPECT_EQ(motion.frames[2], HandGroup(1100, 13) + HandGroup(1101, 21)) << "1101 has two: frame 2 is its first";
  EXPECT_EQ(MotionFileFrames(HandGroup(1100, 5)).repeats, 1) << "no SC_speed: one page a frame";
  // A speed below one would give a frame no page at all, so it counts as 1.
  EXPECT_EQ(MotionFileFrames("SC_speed=-2\r\n" + HandGroup(1100, 5)).repeats, 1);
  EXPECT_TRUE(MotionFileFrames("G\r\nGEnd\r\n").frames.empty()) << "groups without a style make no frame";
}

class MotionFilesTest : public ::testing::Test {
 protected:
  // The folders are set before FormCreate receives the settings, so the form works in the
  // temporary folder from the start.
  void SetUp() override {
    settings.ExeDir = folder.Root();
    settings.TempDir = folder.Path("temp");
    form.FormCreate(settings);
  }
  // Pages, each with the standard person named 人 selected.
  void PersonPages(int count) {
    // The document already has its first page, so a page is added only from the second round on;
    // count is the final number of pages in a new document.
    for (int i = 0; i < count; ++i) {
      if (i > 0) form.AddPageAndShow();
      TL& layer = *form.Doc.Page(i)->Layer(0);
      layer.AddMaterial("人"_gbk, {}, StandardBodyForAngle(0), 0, 0, false, false);
      // AddMaterial puts the new group last in the layer, so GroupCount - 1 is the person just
      // added.
      layer.Group(layer.GroupCount - 1)->G_select = 1;
    }
  }
  TempProgramFolder folder;
  TMainSettings settings;
  TForm1 form;
  fakes::FakeUiServices ui;
  fakes::ScopedUi use{ui};
};

TEST_F(MotionFilesTest, AHandMotionDocumentStartsWithThePersonsTwoHands) {
  PersonPages(1);
  form.Doc.DocModified = false;
  form.SpeedButton94Click();
  // The page with the person is gone: the new document has one page for each hand, the first with
  // style 1100 and the second with 1101.
  ASSERT_EQ(form.Doc.PageCount, 2);
  EXPECT_EQ(form.Doc.Page(0)->suitStyle, "1100");
  EXPECT_EQ(form.Doc.Page(1)->suitStyle, "1101");
  EXPECT_EQ(form.Doc.EditMode, 2);
  EXPECT_EQ(form.SuitStyleLow, 1100);
  EXPECT_EQ(form.SuitStyleHigh, 1101);
  EXPECT_TRUE(form.PnSuitView.visible);
  for (int i = 0; i < 2; ++i) {
    TP& page = *form.Doc.Page(i);
    // The page's raw text has to be parsed before its layer is measured.
    page.ParseRawText();
    const TRectD box = page.Layer(0)->GetBounds();
    // The larger of the two ratios is compared, since a hand keeps its shape: the side that is
    // longer against the paper reaches 0.6 and the other stays below it.
    EXPECT_NEAR(std::max((box.right - box.left) / form.PaperWidth, (box.bottom - box.top) / form.PaperHeight), 0.6,
                0.05)
        << "page " << i << ": the hand fills 0.6 of the paper";
  }

  form.ResetDocument();
  form.Doc.DocModified = false;
  form.SpeedButton95Click();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "未发现人物"_gbk);
  EXPECT_EQ(form.Doc.PageCount, 1) << "nothing changed without a person";
}

TEST_F(MotionFilesTest, AFileLoadedFromPageTwoWearsEveryFrameItsSpeedTimes) {
  PersonPages(5);
  const AnsiString file = folder.Path("手.sc"_gbk);
  AnsiString text = "____log=素材\r\n____HL_Block=手\r\nSC_speed=3\r\n"_gbk;
  // Four frames, each with one group of both styles: sizes 10 to 13 for 1100 and 20 to 23 for
  // 1101. At three pages a frame they fill 4 * 3 = 12 pages.
  for (int f = 0; f < 4; ++f) text += HandGroup(1100, 10 + f) + HandGroup(1101, 20 + f);
  ASSERT_TRUE(platform::WriteWholeFile(file, text + "____HL_BlockEnd\r\n"));
  // Pages count from 0. Twelve pages from page 2 on reach page 13, so the document grows from 5 to
  // 14 pages.
  form.ShowPage(2);
  form.Doc.Page(2)->SelectGroupsByName("人"_gbk);
  EXPECT_EQ(form.LoadMotionFile(file), 12);
  EXPECT_EQ(form.Doc.PageCount, 14) << "pages 2, 3, 4 updated and 9 appended";
  EXPECT_EQ(form.Doc.CurPage, 2);
  TP& last = *form.Doc.Page(13);
  last.ParseRawText();
  ASSERT_GT(last.Layer(0)->GroupCount, 0) << "an appended page copies the page before";
}

TEST_F(MotionFilesTest, AFileWithoutFramesIsRefusedAndChangesNothing) {
  PersonPages(2);
  form.Doc.Page(0)->SelectGroupsByName("人"_gbk);
  const AnsiString file = folder.Path("坏.sc"_gbk);
  ASSERT_TRUE(platform::WriteWholeFile(file, "not a material\r\n"));
  // The whole document as text, taken before the attempt; comparing it afterwards would show a
  // change on any page, not only on the current one.
  const AnsiString before = form.Doc.WriteAllPages();
  EXPECT_EQ(form.LoadMotionFile(file), 0);
  EXPECT_EQ(form.Doc.WriteAllPages(), before);
  ASSERT_EQ(ui.messages.size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this checks how the
  // message begins and leaves the rest of it open.
  EXPECT_EQ(ui.messages[0].text.rfind("不是手脚动作文件:"_gbk, 0), 0u);
  // Opening the same file for editing is refused as well, not just loading it onto the pages.
  EXPECT_FALSE(form.EditMotionFile(file));
  EXPECT_EQ(form.LoadMotionFile({}), 0) << "a cancelled file question";
}

}  // namespace
}  // namespace hlxk
