// Page commands (the sky and ground line, built-in backgrounds, flashing,
// shrinking to vanish, the speed test, saving the file background) and the
// colour inputs (the RGB panel's clamping, the text colour cells).
#include <gtest/gtest.h>

#include "editor/editor_form_fixture.h"
#include "platform/canvas.h"
#include "support/fake_clock.h"
#include "support/fake_main_window_view.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using platform::RGB;

class PageCommandsTest : public testing_support::EditorFormTest {
 protected:
  TP& Page(int i) { return *form.Doc.Page(i); }
  // A 100 x 100 box in layer 0 of the page.
  void Box(int page) {
    TL& layer = *Page(page).Layer(0);
    TG* g = layer.Group(layer.AddGroup(0, 0));
    testing_groups::AddRect(*g, 100, 100, 200, 200);
    g->UpdateBox();
  }
  double BoxWidth(int page) {
    const TRectD b = Page(page).Layer(0)->Group(0)->GetBounds();
    return b.right - b.left;
  }

  fakes::FakeUiServices ui;
  fakes::ScopedUi use{ui};
};

TEST_F(PageCommandsTest, TheSkyLineGoesOnEveryPageOnceAndCanBeUndone) {
  PagesUpTo(2);
  Box(1);  // page 2's uppermost layer is not empty
  ASSERT_TRUE(form.A_SkyClick());
  EXPECT_EQ(Page(0).LayerCount, 1) << "an empty uppermost layer takes the line";
  EXPECT_EQ(Page(1).LayerCount, 2) << "else a new uppermost layer does";
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(Page(i).HasLightCurve());

  ui.messages.clear();
  EXPECT_FALSE(form.A_SkyClick());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "已有天地分界"_gbk);
  EXPECT_EQ(Page(1).LayerCount, 2);

  // The snapshot taken before the change brings the document back.
  form.UndoExecute();
  for (int i = 0; i < form.Doc.PageCount; ++i) {
    form.Doc.Page(i)->ParseRawText();
    EXPECT_FALSE(form.Doc.Page(i)->HasLightCurve()) << i;
  }
}

// Over 5 pages with strength 0 the following pages scale by 0.8 … 0.2;
// no pages do nothing.
TEST_F(PageCommandsTest, ShrinkingAwayScalesTheFollowingPages) {
  PagesUpTo(5);
  for (int i = 0; i < 5; ++i) Box(i);
  EXPECT_FALSE(form.ShrinkLayerAway(0, 0, 0, 0));
  EXPECT_DOUBLE_EQ(BoxWidth(1), 100);
  ASSERT_TRUE(form.ShrinkLayerAway(0, 5, 0, 0));
  const double widths[] = {100, 80, 60, 40, 20};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(BoxWidth(i), widths[i], 1e-6) << i;
}

TEST_F(PageCommandsTest, FlashModesAndBuiltInBackgrounds) {
  const std::pair<void (TForm1::*)(), int> modes[] = {
      {&TForm1::A10Click, 3}, {&TForm1::B12Click, 2}, {&TForm1::C6Click, 1}, {&TForm1::D1Click, 0}};
  for (const auto& [click, mode] : modes) {
    form.Doc.DocModified = false;
    (form.*click)();
    EXPECT_EQ(form.FlashMode, mode);
    EXPECT_TRUE(form.Doc.DocModified);
  }
  ASSERT_TRUE(form.BackgroundItemClick(0));
  EXPECT_EQ(Page(0).Bk_File, "Res");
  EXPECT_EQ(Page(0).Bk_data, "aa_bk_cloud1");
  EXPECT_FALSE(form.BackgroundItemClick(22));
}

TEST_F(PageCommandsTest, TheSpeedTestSaysLessThanOneForNoTimeAndASmallPage) {
  fakes::FakeClock clock;
  fakes::ScopedClock useClock(clock);
  Box(0);
  form.Doc.FrameRate = 12;
  EXPECT_EQ(form.S7Click(), "该页基本元素：1项,显示时间:小于1毫秒[帧频参考时间:小于83毫秒],大小:小于1K字节"_gbk);
  clock.autoAdvanceMs = 7;
  form.Doc.FrameRate = 0;
  EXPECT_EQ(form.S7Click(), "该页基本元素：1项,显示时间:7毫秒[帧频参考时间:小于80毫秒],大小:小于1K字节"_gbk);
}

TEST_F(PageCommandsTest, OnlyAFileBackgroundIsSavedAndNothingSeparatesFromAnEmptyPage) {
  EXPECT_FALSE(form.N135Click());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "没有发现背景文件"_gbk);

  ASSERT_TRUE(form.Backgrounds.ApplyFileBackgrounds(TStringList("P\r\nBackColor=5\r\nPEnd\r\n")));
  form.Doc.DocFileName = form.ExeDir + "\\story.hl";
  ui.fileNames = {form.ExeDir + "\\saved.hl"};
  ASSERT_TRUE(form.N135Click());
  ASSERT_EQ(ui.fileQuestions.size(), 1u);
  EXPECT_EQ(ui.fileQuestions[0].request.defaultPath, form.ExeDir + "\\story_背景.hl"_gbk);
  EXPECT_EQ(folder.Read("saved.hl"), "P\r\nBackColor=5\r\nPEnd\r\n");

  ui.messages.clear();
  EXPECT_FALSE(form.S8Click());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "没有发现可分离的元素或点缀元素不可分离"_gbk);
}

// --- Colour inputs -------------------------------------------------------------------------

TEST_F(PageCommandsTest, RgbEntryClampsEachChannel) {
  form.Mixer.MixColour = RGB(1, 2, 3);
  form.Mixer.LabRedClick();
  EXPECT_TRUE(form.Mixer.RgbPanelVisible);
  EXPECT_EQ(form.Mixer.RgbTexts, (std::array<AnsiString, 3>{"1", "2", "3"}));
  const struct {
    const char *r, *g, *b;
    int colour;
  } cases[] = {{"256", "0", "0", RGB(255, 0, 0)},
               {"-5", " 12 ", "300", RGB(0, 12, 255)},
               {"abc", "255", "511", RGB(0, 255, 255)}};
  for (const auto& c : cases) {
    form.Mixer.RgbTexts = {c.r, c.g, c.b};
    EXPECT_EQ(form.Mixer.RgbEnterPressed(0), 1);
    EXPECT_EQ(form.Mixer.RgbEnterPressed(1), 2);
    EXPECT_EQ(form.Mixer.RgbEnterPressed(2), -1) << "Enter in the last box confirms";
    EXPECT_FALSE(form.Mixer.RgbPanelVisible);
    EXPECT_EQ(form.Mixer.MixColour, c.colour) << c.r << "," << c.g << "," << c.b;
  }
  form.Mixer.LabRedClick();
  form.Mixer.RgbTexts = {"9", "9", "9"};
  form.Mixer.SpeedButton108Click();
  EXPECT_FALSE(form.Mixer.RgbPanelVisible);
  EXPECT_EQ(form.Mixer.MixColour, RGB(0, 255, 255)) << "cancel keeps the colour";
}

TEST_F(PageCommandsTest, TextColourCellsGoToBackgroundOrAreRemembered) {
  ASSERT_EQ(kTextColourCells.size(), 18u);
  form.PnCr0MouseDown(2, TMouseButton::kRight);
  EXPECT_EQ(form.RightTextColour, RGB(255, 0, 0));
  form.PnCr0MouseDown(17, TMouseButton::kLeft);
  EXPECT_EQ(form.CurColour, RGB(0, 0, 128));
  form.PnCr0MouseDown(18, TMouseButton::kLeft);  // no such cell
  EXPECT_EQ(form.CurColour, RGB(0, 0, 128));
}

}  // namespace
}  // namespace hlxk
