// The background commands: named and general backgrounds from the current
// page on, file backgrounds taken in turn, clearing, the gradual effect's
// dialog and hiding the background.
#include <gtest/gtest.h>

#include <functional>

#include "editor/editor_form_fixture.h"
#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "support/fake_main_window_view.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using platform::RGB;

class PageBackgroundsTest : public testing_support::EditorFormTest {
 protected:
  // A document of n pages with page `current` (0-based) current.
  void Pages(int n, int current) {
    PagesUpTo(n);
    form.Doc.CurPage = current;
    form.Doc.DocModified = false;
  }
  TP& Page(int i) { return *form.Doc.Page(i); }

  fakes::FakeUiServices ui;
  fakes::ScopedUi use{ui};
};

TEST_F(PageBackgroundsTest, NamedBackgroundsGoOnTheCurrentAndLaterPages) {
  const struct {
    const char* name;
    const char* kind, *data, *str;
  } cases[] = {{"bkb3", "", "", "bkb3"},
               {"aa_bk_caodi", "Res", "aa_bk_caodi", ""},
               {"AA_BK_Stone1", "Res", "AA_BK_Stone1", ""}};  // any letter case is a resource
  Pages(4, 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    form.Doc.DocModified = false;
    form.Backgrounds.SetNamedBackgroundAndShow(c.name);
    for (int i = 1; i < 4; ++i) {
      EXPECT_EQ(Page(i).Bk_File, c.kind);
      EXPECT_EQ(Page(i).Bk_data, c.data);
      EXPECT_EQ(Page(i).Bk_str, c.str);
    }
    EXPECT_TRUE(Page(0).Bk_str.empty() && Page(0).Bk_File.empty()) << "earlier pages keep theirs";
    EXPECT_TRUE(form.Doc.DocModified);
  }
}

TEST_F(PageBackgroundsTest, GeneralBackgroundsFirstColourAWhitePage) {
  Pages(2, 0);
  form.Backgrounds.GeneralBackgroundClick(0);
  EXPECT_EQ(Page(0).BackColor, RGB(103, 81, 255));
  EXPECT_EQ(Page(1).BackColor, RGB(103, 81, 255));
  EXPECT_EQ(Page(1).Bk_str, "bkb1");
  Page(0).BackColor = RGB(1, 2, 3);
  form.Backgrounds.GeneralBackgroundClick(7);
  EXPECT_EQ(Page(1).BackColor, RGB(1, 2, 3)) << "a coloured page keeps its colour";
  EXPECT_EQ(Page(1).Bk_str, "bkb8");
}

// A 3-page document from page 2 of 7: pages 2 to 7 take its pages 1, 2, 3,
// 1, 2, 3; page 1 keeps its background.
TEST_F(PageBackgroundsTest, FileBackgroundsTakeTheOtherDocumentsPagesInTurn) {
  Pages(7, 1);
  const TStringList lines("quhuazone=33\r\nP\r\nBackColor=1\r\nPEnd\r\np\r\nBackColor=2\r\npend\r\nP\r\nPEnd\r\n");
  ASSERT_TRUE(form.Backgrounds.ApplyFileBackgrounds(lines));
  EXPECT_TRUE(Page(0).Bk_File.empty());
  const std::string stamp = SplitBefore("\t", form.Doc.BackgroundList[0]);
  ASSERT_EQ(stamp.substr(stamp.size() - 2), "_0");
  const std::string base = stamp.substr(0, stamp.size() - 2);
  for (int i = 1; i < 7; ++i) {
    EXPECT_EQ(Page(i).Bk_File, "File");
    EXPECT_EQ(Page(i).Bk_data, base + "_" + std::to_string((i - 1) % 3));
  }
  ASSERT_EQ(form.Doc.BackgroundList.Count(), 3);
  EXPECT_EQ(form.Doc.BackgroundList[1], base + "_1\tBackColor=2");
  EXPECT_TRUE(form.Doc.DocModified);

  // Entries no page uses any more go.
  for (int i = 1; i < 7; ++i)
    if (Page(i).Bk_data != base + "_1") Page(i).Bk_File.clear();
  form.Backgrounds.PruneBackgroundData();
  ASSERT_EQ(form.Doc.BackgroundList.Count(), 1);
  EXPECT_EQ(SplitBefore("\t", form.Doc.BackgroundList[0]), base + "_1");

  EXPECT_FALSE(form.Backgrounds.ApplyFileBackgrounds(TStringList("no pages here\r\n")));
}

TEST_F(PageBackgroundsTest, ClearingLeavesWhitePagesAndNoBackgroundData) {
  Pages(3, 1);
  EXPECT_FALSE(form.Backgrounds.HasAnyBackground()) << "white pages: nothing to clear";
  // Each kind of background is one to clear.
  for (const auto& give : std::initializer_list<std::function<void(TP&)>>{
           [](TP& p) { p.BackColor = RGB(9, 9, 9); }, [](TP& p) { p.Bk_File = "bmp"; },
           [](TP& p) { p.Bk_str = "x"; }, [](TP& p) { p.Bk_data = "x"; }}) {
    give(Page(2));
    EXPECT_TRUE(form.Backgrounds.HasAnyBackground());
    form.Backgrounds.X1Click();
    EXPECT_FALSE(form.Backgrounds.HasAnyBackground());
  }
  form.Doc.BackgroundList.Add("k\tP");
  EXPECT_TRUE(form.Backgrounds.HasAnyBackground());
  form.Backgrounds.SetNamedBackground("aa_bk_caodi");
  Page(0).BackColor = RGB(9, 9, 9);
  form.Doc.BackgroundList.Add("k\tP");
  form.RenderPage();  // the paper shows the built-in picture
  ASSERT_TRUE(form.PaperBmp);
  const TCanvas& paper = *form.PaperBmp->Canvas;
  const int cx = form.PaperBmp->Width() / 2, cy = form.PaperBmp->Height() / 2;
  ASSERT_NE(paper.Pixels(cx, cy), RGB(255, 255, 255));
  form.Backgrounds.X1Click();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Page(i).BackColor, RGB(255, 255, 255));
    EXPECT_TRUE(Page(i).Bk_File.empty() && Page(i).Bk_data.empty() && Page(i).Bk_str.empty());
  }
  EXPECT_EQ(form.Doc.BackgroundList.Count(), 0);
  EXPECT_EQ(paper.Pixels(cx, cy), RGB(255, 255, 255)) << "the paper is drawn again, white";
}

TEST_F(PageBackgroundsTest, TheFadeDialogSetsKindAndAmount) {
  const struct {
    std::optional<std::pair<int, int>> answer;
    int kind, amount;
  } cases[] = {{std::pair{1, 40}, 1, 40}, {std::pair{2, 0}, 0, 0}, {std::nullopt, 0, 0}};
  for (const auto& c : cases) {
    form.Doc.FadeKind = 0;
    form.Doc.FadeAmount = 0;
    view.fadeAnswer = c.answer;
    EXPECT_EQ(form.Backgrounds.N_BkClick(), c.answer.has_value());
    EXPECT_EQ(form.Doc.FadeKind, c.kind);
    EXPECT_EQ(form.Doc.FadeAmount, c.amount);
  }
  EXPECT_EQ(view.fadeAsked.size(), 3u);
}

TEST_F(PageBackgroundsTest, HidingTheBackgroundFlipsAndRenamesTheButton) {
  form.Backgrounds.SB_hide_BackClick();
  EXPECT_TRUE(form.Backgrounds.HideBackground);
  EXPECT_EQ(form.Backgrounds.HideBackHint, "显示背景图片"_gbk);
  form.Backgrounds.SB_hide_BackClick();
  EXPECT_FALSE(form.Backgrounds.HideBackground);
  EXPECT_EQ(form.Backgrounds.HideBackHint, "隐藏背景图片"_gbk);
}

TEST_F(PageBackgroundsTest, APictureBackgroundInUseIsNotReleased) {
  Pages(2, 0);
  Page(1).Bk_File = "BMP";
  Page(1).Bk_data = "pic_1";
  EXPECT_FALSE(form.Backgrounds.ReleaseBackgroundPicture("pic_1"));
  EXPECT_FALSE(form.Backgrounds.ReleaseBackgroundPicture(""));
}

}  // namespace
}  // namespace hlxk
