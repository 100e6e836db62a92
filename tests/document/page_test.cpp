// The page: the lazy parse, layers, the rebuilds through text with their
// messages, bounds and the narration voice.
#include <gtest/gtest.h>

#include <functional>

#include "document/layer_page_fixtures.h"
#include "document/page.h"
#include "foundation/program_switches.h"
#include "shapes/shape.h"
#include "support/fake_ui_services.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using layer_fixtures::Lines;
using layer_fixtures::SquareGroup;
using layer_fixtures::SquareUnit;

// A named layer holding one square.
AnsiString NamedLayer(std::string_view name, int x) {
  return "L\r\nLName=" + AnsiString(name) + "\r\n" + SquareGroup(x, 0, 10) + "LEnd\r\n";
}

// A page of the layers A, B, C, D, each with one square; current layer C.
std::unique_ptr<TP> FourLayers() {
  auto page = std::make_unique<TP>();
  page->InsertText(NamedLayer("A", 0) + NamedLayer("B", 20) + NamedLayer("C", 40) + NamedLayer("D", 60),
                   0, 0, false);
  page->CurrentLayer = 2;
  return page;
}

// The layer names in page order, joined: "ABCD".
AnsiString Names(const TP& page) {
  AnsiString out;
  for (int i = 0; i < page.LayerCount; ++i) out += page.Layer(i)->LName.empty() ? "_" : page.Layer(i)->LName;
  return out;
}

TEST(PageTest, NewPages) {
  TP bare;
  EXPECT_EQ(bare.LayerCount, 0);
  EXPECT_EQ(bare.CurrentLayer, -1);
  EXPECT_EQ(bare.BackColor, 16777215);
  EXPECT_TRUE(bare.AllLayersEmpty());
  TP withLayer(true);
  EXPECT_EQ(withLayer.LayerCount, 1);
  EXPECT_EQ(withLayer.CurrentLayer, 0);
  EXPECT_EQ(withLayer.FirstEmptyLayer(), 0);
}

TEST(PageTest, ARawPageBuildsItsLayersOnFirstUse) {
  TP page;
  page.RawText = "BackColor=255\r\n" + NamedLayer("A", 0) + NamedLayer("B", 20);
  EXPECT_EQ(page.LayerCount, 0);
  EXPECT_EQ(page.GetBounds(), (TRectD{0, 0, 30, 10})) << "a query parses first";
  EXPECT_TRUE(page.IsParsed());
  EXPECT_EQ(page.LayerCount, 2);
  EXPECT_EQ(page.CurrentLayer, 1);
  EXPECT_EQ(page.BackColor, 255);
  const AnsiString once = page.GetTextWithVoice();
  page.ParseRawText();
  EXPECT_EQ(page.LayerCount, 2) << "parsing again changes nothing";
  EXPECT_EQ(page.GetTextWithVoice(), once);
}

// A page read from a shared document text keeps its stretch of it alive
// until it is built, then lets it go.
TEST(PageTest, ARawPageKeepsItsStretchOfASharedTextUntilBuilt) {
  auto text = std::make_shared<const std::string>("P\r\nL\r\nLName=a\r\nLEnd\r\nPEnd\r\n");
  const std::weak_ptr<const std::string> watch = text;
  TP page(false);
  page.RawText = TRawPageText(text, std::string_view(*text).substr(3, 18));
  text.reset();
  ASSERT_FALSE(watch.expired());
  EXPECT_EQ(page.RawText, "L\r\nLName=a\r\nLEnd\r\n");
  EXPECT_EQ(page.GetText(false), "P\r\n" + page.RawText + "PEnd\r\n");
  page.ParseRawText();
  EXPECT_TRUE(watch.expired());
  ASSERT_EQ(page.LayerCount, 1);
  EXPECT_EQ(page.Layer(0)->LName, "a");
}

TEST(PageTest, ElementLinesBeforeAnyLayerMakeALayer) {
  TP page;
  page.RawText = SquareGroup(1, 2, 3, "GName=first\r\n");
  page.ParseRawText();
  ASSERT_EQ(page.LayerCount, 1);
  ASSERT_EQ(page.Layer(0)->GroupCount, 1);
  EXPECT_EQ(page.Layer(0)->Group(0)->GName, "first");
}

TEST(PageTest, DeletingLayers) {
  TP one(true);
  EXPECT_TRUE(one.DeleteCurrentLayer());
  EXPECT_EQ(one.LayerCount, 1) << "one empty layer remains";
  EXPECT_TRUE(one.Layer(0)->IsEmpty());

  auto page = FourLayers();
  page->CurrentLayer = 3;
  EXPECT_TRUE(page->DeleteCurrentLayer());
  EXPECT_EQ(Names(*page), "ABC");
  EXPECT_EQ(page->CurrentLayer, 2) << "the new last layer";
  page->CurrentLayer = -1;
  EXPECT_FALSE(page->DeleteCurrentLayer());
}

// Each rebuild as the names of the layers it leaves and the current layer.
TEST(PageTest, RebuildsThroughText) {
  struct Case {
    const char* what;
    std::function<bool(TP&)> op;
    bool result;
    const char* names;
    int current;
  } cases[] = {
      {"move up", [](TP& p) { return p.MoveLayerUp(); }, true, "ACBD", 1},
      {"move down", [](TP& p) { return p.MoveLayerDown(); }, true, "ABDC", 3},
      {"merge all", [](TP& p) { return p.MergeAllLayers(); }, true, "_", 0},
      {"insert text", [](TP& p) { return p.InsertLayerText(1, NamedLayer("X", 0)); }, true, "AXBCD", 4},
      {"insert text before nothing", [](TP& p) { return p.InsertLayerText(-1, "L\r\nLEnd\r\n"); }, false, "ABCD", 2},
      {"insert empty", [](TP& p) { return p.InsertEmptyLayerAt(0) == 0; }, true, "_ABCD", 4},
      {"insert layer at", [](TP& p) { return p.InsertLayerAt(1); }, true, "A_BCD", 1},
      {"insert layer at the end", [](TP& p) { return p.InsertLayerAt(4); }, true, "ABCD_", 4},
      {"to end", [](TP& p) { return p.MoveLayerToEnd(0); }, true, "BCDA", 3},
      {"to end of nothing", [](TP& p) { return p.MoveLayerToEnd(4); }, false, "ABCD", 2},
      {"before", [](TP& p) { return p.MoveLayerTo(3, 1, true); }, true, "ADBC", 3},
      {"after", [](TP& p) { return p.MoveLayerTo(0, 2, false); }, true, "BCAD", 3},
      {"onto itself", [](TP& p) { return p.MoveLayerTo(1, 1, true); }, false, "ABCD", 2},
      {"delete some", [](TP& p) { return p.DeleteLayers({0, 2}); }, true, "BD", 1},
      {"delete all", [](TP& p) { return p.DeleteLayers({0, 1, 2, 3}); }, true, "_", 0},
      {"keep first", [](TP& p) { return p.KeepFirstLayers(2); }, true, "AB", 1},
      {"keep none of the first", [](TP& p) { return p.KeepFirstLayers(0); }, true, "_", 0},
      {"keep listed", [](TP& p) { return p.KeepLayers({3, 1, 9}); }, true, "DB", 1},
      {"keep an empty list", [](TP& p) { return p.KeepLayers({}); }, false, "ABCD", 2},
      {"keep only none", [](TP& p) { return p.KeepLayersOnly({9}); }, true, "", -1},
      {"copies", [](TP& p) { return p.AppendLayerCopies({0, 0}); }, true, "ABCDAA", 5},
      {"reorder", [](TP& p) { return p.ReorderLayers({2, 0}); }, true, "CACD", 3},
      {"merge listed", [](TP& p) { return p.MergeLayers({1, 3}); }, true, "AC_", 0},
      {"figure layers", [](TP& p) { return p.KeepFigureLayers(true); }, false, "ABCD", 2},
      {"layers without figures", [](TP& p) { return p.KeepFigureLayers(false); }, true, "ABCD", 3},
  };
  for (const Case& c : cases) {
    auto page = FourLayers();
    EXPECT_EQ(c.op(*page), c.result) << c.what;
    EXPECT_EQ(Names(*page), c.names) << c.what;
    EXPECT_EQ(page->CurrentLayer, c.current) << c.what;
  }
}

TEST(PageTest, RebuildsKeepTheGroupsAndTheLayerSwitches) {
  auto page = FourLayers();
  page->Layer(1)->bl_hide = true;
  page->Layer(1)->Loop_Move_Bg = 0;
  page->Layer(1)->ReadPaintOrder("1,0;");
  const AnsiString b = page->Layer(1)->GetText();
  ASSERT_TRUE(page->MoveLayerToEnd(1));
  EXPECT_EQ(page->Layer(3)->GetText(), b);
}

TEST(PageTest, MergeLayerUpRefusesWithAMessageAndShowsNoBox) {
  fakes::ScopedSwitchesReset switches_reset;
  fakes::FakeUiServices ui;
  fakes::ScopedUi use(ui);

  TP one(true);
  const TLayerMerge single = one.MergeLayerUp();
  EXPECT_FALSE(single.merged);
  EXPECT_EQ(single.refusal, "至少要两层"_gbk);

  auto page = FourLayers();
  page->CurrentLayer = 0;
  const AnsiString before = page->GetText(true);
  const TLayerMerge top = page->MergeLayerUp();
  EXPECT_FALSE(top.merged);
  EXPECT_EQ(top.refusal, "向上合并，已是最上层"_gbk);
  EXPECT_EQ(page->GetText(true), before);
  EXPECT_TRUE(ui.messages.empty()) << "the caller shows the message";
}

TEST(PageTest, MergeLayerUpJoinsTheTwoLayersAndTheirFigureOrders) {
  fakes::ScopedSwitchesReset switches_reset;
  TP page;
  page.InsertText("L\r\nLName=low\r\nPaintOrder=1,0;2,0;\r\n" + SquareGroup(0, 0, 5, "Order=1\r\n") +
                      SquareGroup(0, 0, 5, "Order=2\r\n") + "LEnd\r\n" +
                      "L\r\nLName=up\r\nPaintOrder=1,3;1,4;\r\n" + SquareGroup(9, 9, 5, "Order=1\r\n") +
                      "LEnd\r\n" + NamedLayer("top", 0),
                  0, 0, false);
  page.CurrentLayer = 1;
  const TLayerMerge merge = page.MergeLayerUp();
  ASSERT_TRUE(merge.merged);
  EXPECT_EQ(merge.refusal, "");
  EXPECT_EQ(Names(page), "_top") << "the merged layer keeps no layer keys";
  EXPECT_EQ(page.CurrentLayer, 1);
  const TL& merged = *page.Layer(0);
  ASSERT_EQ(merged.GroupCount, 3);
  EXPECT_EQ(merged.Group(2)->Order, 4) << "the upper orders moved past the lower ones (1 + 2 + 1)";
  EXPECT_EQ(merged.PaintOrder,
            (std::vector<TPaintOrderEntry>{{1, 0}, {2, 0}, {4, 3}, {4, 4}}));
}

TEST(PageTest, BoundsAndZoomRatio) {
  TP page(true);
  EXPECT_EQ(page.GetBounds(), kEmptyUnionBounds);
  EXPECT_EQ(page.ZoomRatio(), 0);
  page.RememberReferenceBounds();
  EXPECT_EQ(page.ReferenceBounds, TRectD{}) << "an empty page gives no reference";
  EXPECT_EQ(page.ZoomRatio(), 0);
  page.InsertText(SquareGroup(0, 0, 30), 0, 0, false);
  page.RememberReferenceBounds();
  EXPECT_EQ(page.ReferenceBounds, (TRectD{0, 0, 30, 30}));
  page.Scale(2, 2);
  EXPECT_EQ(page.ZoomRatio(), 2);
  page.RememberReferenceBounds();
  EXPECT_EQ(page.ReferenceBounds, (TRectD{0, 0, 30, 30})) << "remembered once";
}

TEST(PageTest, MovingLayers) {
  auto page = FourLayers();
  page->MoveLayers({0, 7}, 5, 6);
  EXPECT_EQ(page->Layer(0)->GetBounds(), (TRectD{5, 6, 15, 16}));
  EXPECT_EQ(page->Layer(0)->Group(0)->BoxX, 5);
  EXPECT_FALSE(page->MoveLayer(4, 1, 1));
  EXPECT_TRUE(page->MoveLayer(1, -20, 0));
  EXPECT_EQ(page->Layer(1)->GetBounds(), (TRectD{0, 0, 10, 10}));
  page->MoveBy(100, 0);
  EXPECT_EQ(page->GetBounds().left, 100);
  EXPECT_FALSE(page->DropOffPaperGroups(800, 600));
  page->MoveBy(700, 0);
  EXPECT_TRUE(page->DropOffPaperGroups(800, 600));
}

TEST(PageTest, LayerUnderPointSkipsHiddenAndTracingLayers) {
  TP page;
  page.InsertText("L\r\n" + SquareGroup(0, 0, 10) + "LEnd\r\nL\r\nbl_hide=1\r\n" + SquareGroup(0, 0, 10) +
                      "LEnd\r\nL\r\n" + SquareGroup(50, 50, 10) + "LEnd\r\n",
                  0, 0, false);
  ASSERT_EQ(page.CurrentLayer, 2);
  EXPECT_EQ(page.LayerUnderPoint(5, 5), 0);
  EXPECT_EQ(page.LayerUnderPoint(55, 55), -1) << "the current layer has a group there";
  EXPECT_EQ(page.LayerUnderPoint(500, 500), -1);
  page.Layer(0)->bl_backbmp = true;
  EXPECT_EQ(page.LayerUnderPoint(5, 5), -1) << "tracing and hidden layers are passed over";
}

TEST(PageTest, LightCurvesBecomeAreasFillingThePaper) {
  TP page;
  page.InsertText(Lines({"L", "LEnd", "L", "G", "U=1", "Left=0", "Top=50", "Shape=81", "PenColor=255",
                         "light_type=1", "light_per=40", "Po=0,0;100,0;", "UEnd", "GEnd", "LEnd"}),
                  0, 0, false);
  page.FitLineAreasToPaper(1, 100, 100);
  const TG& g = *page.Layer(1)->Group(0);
  ASSERT_EQ(g.UnitCount, 2);
  EXPECT_EQ(g.Unit(0)->Shape, 382);
  EXPECT_EQ(g.Unit(0)->GetBounds(), (TRectD{0, 50, 100, 100})) << "the curve keeps the lower side";
  const TU& band = *g.Unit(1);
  EXPECT_EQ(band.Shape, 381);
  EXPECT_EQ(band.GetBounds(), (TRectD{0, 0, 100, 50}));
  EXPECT_EQ(band.PenWidth, 0);
  EXPECT_EQ(band.PenColor, 255);
  EXPECT_EQ(band.light_type, 1);
  EXPECT_EQ(band.light_per, 40);
}

TEST(PageTest, VoiceKeepsItsFieldsWithAnEmptyText) {
  TP page;
  page.SetVoice("zh", "小明"_gbk, "你好"_gbk, "中速"_gbk, 1);
  EXPECT_TRUE(page.HasVoice);
  page.voice_rate = 3;
  page.SetVoice("zh", "小明"_gbk, "", "中速"_gbk, 1);
  EXPECT_FALSE(page.HasVoice);
  EXPECT_EQ(page.voice_name, "zh");
  EXPECT_EQ(page.voice_rate, 3);
  page.ClearVoice();
  EXPECT_EQ(page.voice_name, "");
  EXPECT_EQ(page.voice_rate, 0);
  EXPECT_EQ(page.voice_type, 0);
}

TEST(PageTest, ResetToEmptyLayerKeepsThePageKeys) {
  TP page;
  page.RawText = "BackColor=255\r\nNote=n\r\n" + NamedLayer("A", 0);
  page.PlaybackCached = true;
  page.ResetToEmptyLayer();
  EXPECT_EQ(page.LayerCount, 1);
  EXPECT_TRUE(page.Layer(0)->IsEmpty());
  EXPECT_EQ(page.BackColor, 255);
  EXPECT_EQ(page.Note, "n");
  EXPECT_FALSE(page.PlaybackCached);
  page.ResetPage();
  EXPECT_EQ(page.LayerCount, 0);
  EXPECT_EQ(page.BackColor, 16777215);
}

TEST(PageTest, LayerSwitchesAndSelection) {
  auto page = FourLayers();
  page->ToggleCurrentLayerHidden();
  page->ToggleCurrentLayerBackBmp();
  EXPECT_TRUE(page->Layer(2)->bl_hide);
  EXPECT_TRUE(page->Layer(2)->bl_backbmp);
  page->Layer(0)->Group(0)->G_select = 1;
  page->Layer(2)->Group(0)->G_select = 1;
  EXPECT_TRUE(page->DeselectOtherLayers());
  EXPECT_EQ(page->Layer(0)->Group(0)->G_select, 0);
  EXPECT_EQ(page->Layer(2)->Group(0)->G_select, 1);
  EXPECT_FALSE(page->DeselectOtherLayers());
}

}  // namespace
}  // namespace hlxk
