// The tutorial editor's hold on the main window: the paper-size dialog and
// the full screen with its side notice written down the paper's left.
#include <gtest/gtest.h>

#include "editor/editor_form_fixture.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

using TutorialFullScreenTest = testing_support::EditorFormTest;

TEST_F(TutorialFullScreenTest, PaperSetupAsksThePageDialog) {
  form.OpenPaperSetup();
  EXPECT_EQ(view.pageSetups.size(), 1u);
}

TEST_F(TutorialFullScreenTest, TheNoticeStandsOneCharacterALine) {
  struct Case {
    AnsiString text, column;
  };
  for (const Case& c : {Case{"教程ab"_gbk, "教\r\n程\r\na\r\nb"_gbk},
                        // a line break of the text stays an empty line
                        Case{"教\r\n学"_gbk, "教\r\n\r\n学"_gbk}, Case{"a\nb", "a\r\n\r\nb"},
                        // a lead byte cut off at the end is kept alone
                        Case{"a\xB5", "a\r\n\xB5"}, Case{"", ""}}) {
    SCOPED_TRACE(c.text);
    form.SetTutorialSideNotice(c.text, 0);
    form.SetTutorialFullScreen(true);
    EXPECT_TRUE(view.fullScreen);
    EXPECT_EQ(view.noticeColumn, c.column);
    form.SetTutorialFullScreen(false);
  }
}

TEST_F(TutorialFullScreenTest, OffRestoresAndEmptiesTheNotice) {
  form.SetTutorialSideNotice("广告"_gbk, 20);
  EXPECT_EQ(view.fullScreenChanges, 0);  // not shown while the window is as usual
  form.SetTutorialFullScreen(true);
  EXPECT_TRUE(form.TutorialFullScreen());
  EXPECT_EQ(view.noticeFontSize, 20);
  // A new text is shown at once; a size of 0 keeps the one set.
  form.SetTutorialSideNotice("新"_gbk, 0);
  EXPECT_EQ(view.noticeColumn, "新"_gbk);
  EXPECT_EQ(view.noticeFontSize, 20);
  form.SetTutorialFullScreen(false);
  EXPECT_FALSE(form.TutorialFullScreen());
  EXPECT_FALSE(view.fullScreen);
  EXPECT_EQ(view.noticeColumn, "");
  // Full screen again without a new notice: the label stays empty.
  form.SetTutorialFullScreen(true);
  EXPECT_EQ(view.noticeColumn, "");
}

}  // namespace
}  // namespace hlxk
