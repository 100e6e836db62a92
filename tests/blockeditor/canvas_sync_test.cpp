// Statements and design elements in step: the parameters an element's
// bounds give, the parameters applied to an element, and statements brought
// up to date with their catalogue rows.
#include "blockeditor/canvas_sync.h"

#include <gtest/gtest.h>

#include "blockeditor/program_graph_model.h"
#include "blockeditor/track_lines.h"
#include "blocklang/statement_line_text.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/editor_form_fixture.h"
#include "foundation/program_switches.h"
#include "foundation/run_context.h"
#include "model_fixture.h"
#include "blocklang/graph_interpreter.h"
#include "runtime/runtime_object.h"
#include "platform/paths.h"
#include "shapes/shape.h"

#include <QImage>

namespace hlxk {
namespace {

using namespace hlxk::literals;
using testing_support::CatalogueLine;

// Checks both directions between program statements and drawn elements, which are matched by a
// shared id. Bounds become parameter texts through LineFromElementBounds and SyncFromCanvas, and
// parameter texts reshape an element through ApplyParamsToElement or set the runtime through
// SyncToCanvas. Most calls work on the statement selected in the model, so SelStart and SelEnd are
// set before them. The runtime is only lent to the sync object, and tests that need captions,
// narration or previews attach one first.
class CanvasSyncTest : public testing_support::EditorFormTest {
 protected:
  void SetUp() override {
    EditorFormTest::SetUp();
    model.LayoutCanvas(600, 400);
  }
  AnsiString Line(const char* keyword, const char* id) const {
    return CatalogueLine(model, platform::Utf8ToGbk(keyword), id);
  }
  // Parameter numbers count from 0.
  std::vector<AnsiString> Values(const AnsiString& line, std::initializer_list<int> items) const {
    std::vector<AnsiString> out;
    for (int n : items) out.push_back(StatementParamValue(line, n));
    return out;
  }
  static std::vector<AnsiString> Gbk(std::initializer_list<const char*> words) {
    std::vector<AnsiString> out;
    for (const char* w : words) out.push_back(platform::Utf8ToGbk(w));
    return out;
  }
  TProgramGraphModel model;
  // Declared after the model because it is built from it, and members are initialised in the order
  // of declaration.
  TCanvasSync sync{model, &form};
};

TEST_F(CanvasSyncTest, ElementBoundsRewriteTheirStatement) {
  struct Case {
    const char* keyword;
    TRectD bounds;
    std::initializer_list<int> items;
    std::initializer_list<const char*> values;
  };
  // Each keyword has its own reading of the same bounds. For 调出素材, 100 to 300 by 100 to 200 gives
  // the larger side, 200, and the centre 200, 150. 按钮 takes width, height and centre, while 画三角形
  // takes the corners themselves. An arrow 25 wide gets the named size 大 but one 30 wide gets the
  // number, and its centre of 12.5 is written as 12.
  const Case cases[] = {
      {"调出素材", {100, 100, 300, 200}, {1, 2, 3}, {"200", "200", "150"}},
      {"箭头", {0, 0, 25, 10}, {1, 3, 4}, {"大", "12", "5"}},
      {"箭头", {0, 0, 30, 10}, {1}, {"30"}},
      {"按钮", {10, 20, 110, 60}, {1, 2, 5, 6}, {"100", "40", "60", "40"}},
      {"画三角形", {10, 20, 111, 61}, {0, 1, 2, 3}, {"10", "20", "111", "61"}},
      {"视频", {0, 0, 50, 80}, {4, 5, 6}, {"80", "25", "40"}},
      {"标签", {0, 0, 50, 80}, {4, 5, 1}, {"25", "40", "中"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keyword);
    const AnsiString line = LineFromElementBounds(Line(c.keyword, "1"), c.bounds);
    std::vector<AnsiString> expected;
    for (const char* v : c.values) expected.push_back(platform::Utf8ToGbk(v));
    EXPECT_EQ(Values(line, c.items), expected);
    EXPECT_EQ(StatementLineId(line), "1");
  }
  const AnsiString colour = SetParamValue(Line("调出素材", "2"), 0, "--红色--"_gbk);
  // A material whose name is a colour between dashes keeps both sides as width-height, where other
  // materials keep only the larger one.
  EXPECT_EQ(StatementParamValue(LineFromElementBounds(colour, {0, 0, 200, 100}), 1), "200-100");
  const AnsiString speech = Line("说话", "3");
  // A statement with no place on the paper must come back unchanged.
  EXPECT_EQ(LineFromElementBounds(speech, {0, 0, 200, 100}), speech);
}

TEST_F(CanvasSyncTest, AMovedElementRewritesItsStatementAndATargetTakesTheReleasePoint) {
  model.ProgramLines.Add(Line("说话", "s"));
  model.ProgramLines.Add(Line("按钮", "b"));
  TG& g = AddRect(10, 20, 110, 60, platform::RGB(255, 0, 0), true);
  g.id = "b";
  // Set beforehand, so that the check below proves the sync clears it.
  form.Doc.DocModified = true;
  // The element's id "b" leads to row 1, which also becomes the selected row. Its bounds 10, 20,
  // 110, 60 give width 100, height 40 and centre 60, 40.
  ASSERT_TRUE(sync.SyncFromCanvas(false, 0, 0));
  EXPECT_EQ(Values(model.ProgramLines[1], {1, 2, 5, 6}), Gbk({"100", "40", "60", "40"}));
  EXPECT_EQ(model.SelStart, 1);
  EXPECT_TRUE(model.Modified);
  EXPECT_FALSE(form.Doc.DocModified) << "the paper shows the program, not a document";

  model.ProgramLines.Add(Line("目标", "t"));
  model.SelStart = model.SelEnd = 2;
  // With a 目标 statement selected the release point is written to it, and the button's statement
  // keeps its centre.
  ASSERT_TRUE(sync.SyncFromCanvas(false, 33, 44));
  EXPECT_EQ(Values(model.ProgramLines[2], {0, 1}), Gbk({"33", "44"}));
  EXPECT_EQ(Values(model.ProgramLines[1], {5}), Gbk({"60"}));
  model.SelStart = model.SelEnd = 2;
  g.id = "nothing";
  // The target is still selected, but with the first argument true it doesn't take the point. The
  // element's id matches no statement, so nothing is synced.
  EXPECT_FALSE(sync.SyncFromCanvas(true, 1, 1)) << "a wheel zoom goes by the element";
}

TEST_F(CanvasSyncTest, PanelValuesApplyToTheElement) {
  TG& rect = AddRect(10, 10, 50, 50);
  TU& u = *rect.Unit(0);
  const TmyPoD before = u.Po;
  // X2 is 20 and X1 is 40, so the call is refused and must leave the points as they were.
  EXPECT_FALSE(ApplyParamsToElement(rect, "画长方形"_gbk, "X1:40,Y1:40,X2:20,Y2:60"_gbk, 800, 600))
      << "X2 not beyond X1";
  EXPECT_EQ(u.Po, before);
  ASSERT_TRUE(ApplyParamsToElement(rect, "画长方形"_gbk, "X1:20,Y1:20,X2:60,Y2:70"_gbk, 800, 600));
  // Points are stored relative to the unit's Left and Top, so the corner at 60, 70 is compared
  // after subtracting them.
  EXPECT_EQ(u.Po[2], (TPointD{60 - u.Left, 70 - u.Top}));

  TG& material = AddRect(0, 0, 100, 50);
  // Size 200 applies to the larger side, so 100 by 50 is doubled. The empty coordinates fall back
  // to half of 800 by 600, which is 400, 300.
  ASSERT_TRUE(ApplyParamsToElement(material, "调出素材"_gbk, "名称:兔子,大小:200,坐标X:,坐标Y:"_gbk, 800, 600));
  const TRectD b = material.GetBounds();
  EXPECT_NEAR(b.right - b.left, 200, 1) << "the larger side becomes the size";
  EXPECT_NEAR((b.left + b.right) / 2, 400, 1) << "an empty position is the paper's centre";
  EXPECT_NEAR((b.top + b.bottom) / 2, 300, 1);
  // Only the centre moves to 10, 10. The width stays at the 200 set by the call before.
  ASSERT_TRUE(ApplyParamsToElement(material, "调出素材"_gbk, "名称:--红色--,大小:50-20,坐标X:10,坐标Y:10"_gbk, 800, 600));
  const TRectD moved = material.GetBounds();
  EXPECT_NEAR(moved.right - moved.left, 200, 1) << "a width-height size is not applied";
  EXPECT_NEAR((moved.left + moved.right) / 2, 10, 1) << "its position still is";
}

TEST_F(CanvasSyncTest, StatementsAreBroughtUpToDateWithTheirRows) {
  // The literal is split after \x03 because a hex escape takes every hex digit that follows, and
  // the 7 would become part of it.
  model.ProgramLines.Add("运动=次数:5,字幕:好\x03" "7"_gbk);
  model.ProgramLines.Add(Line("轨迹线", "8"));
  model.SelStart = model.SelEnd = 0;
  ASSERT_TRUE(sync.RefreshStatementFromCatalogue());
  const AnsiString& line = model.ProgramLines[0];
  EXPECT_EQ(StatementKeyword(line), "运动次数"_gbk);
  // The two old values are carried over in order, and the parameter the old line lacks comes out
  // empty.
  EXPECT_EQ(Values(line, {0, 1, 2}), Gbk({"5", "好", ""}));
  EXPECT_EQ(StatementLineId(line), "7");
  EXPECT_FALSE(StatementAttributes(line).empty());
  model.SelStart = model.SelEnd = 1;
  const AnsiString track = model.ProgramLines[1];
  // A 轨迹线 statement is not refreshed: the call returns false and the line stays the same.
  EXPECT_FALSE(sync.RefreshStatementFromCatalogue());
  EXPECT_EQ(model.ProgramLines[1], track);
}

TEST_F(CanvasSyncTest, SettingsWithoutAnElementGoToTheRuntimeAndAVideoKeepsItsLoop) {
  // The id is empty because these settings belong to no element. They can only go to a runtime,
  // and without one the call fails.
  EXPECT_FALSE(sync.SyncToCanvas("", "字幕设置"_gbk, "字体名:楷体,字号:30"_gbk)) << "no runtime lent";
  TP page;
  TRunContext run;
  TXK xk(run, &page, 80, 60);
  TPro_Graph graph;
  graph.Runtime = &xk;
  sync.Graph = &graph;
  sync.Runtime = &xk;
  form.Doc.DocModified = true;
  ASSERT_TRUE(sync.SyncToCanvas("", "字幕设置"_gbk, "字体名:楷体,字号:30,位置:,颜色:红色,效果:"_gbk));
  EXPECT_EQ(xk.CaptionFont, "楷体"_gbk);
  EXPECT_EQ(xk.CaptionFontSize, 30);
  EXPECT_EQ(xk.CaptionOutline, 0xFFFFFF) << "a dark colour gets a white outline";
  EXPECT_FALSE(form.Doc.DocModified);
  ASSERT_TRUE(sync.SyncToCanvas(
      "", "文字解说"_gbk, "文字:从前有座山,字体:黑体,字号:20,位置X:10,位置Y:上部,颜色:红色,显示行数:2,滚动速度:3"_gbk));
  // The narration text becomes one line in the runtime, and its size is kept apart from the
  // caption's 30.
  ASSERT_EQ(xk.NarrationLines.Count(), 1);
  EXPECT_EQ(xk.NarrationLines[0], "从前有座山"_gbk);
  EXPECT_EQ(xk.NarrationFontSize, 20);

  TG& video = AddRect(0, 0, 100, 50);
  ASSERT_TRUE(ApplyParamsToElement(video, "视频"_gbk, "文件名:a.mp4,声音:不要,循环:否,特效:,大小:,坐标X:5,坐标Y:5"_gbk,
                                   800, 600));
  // The loop setting is stored on the group itself, and an empty size or effect does not stop the
  // call.
  EXPECT_EQ(video.VideoLoop, "否"_gbk);
}

TEST_F(CanvasSyncTest, APickedDrawingStatementIsDrawnAloneAndItsPointsAreForgotten) {
  TP page;
  TRunContext run;
  TXK xk(run, &page, 200, 150);
  sync.Runtime = &xk;
  xk.xk_new({});
  // Leaves a group on the page first, so that the preview's clearing can be seen in the count.
  xk.xk_draw_circle("1,1,20,20");
  model.ProgramLines.Add(SetParamValue(Line("画长方形", "r"), 2, "60"));
  model.ProgramLines.Add(Line("说话", "s"));
  model.TeacherLines.Add(Line("画线", "t"));
  // Counts 0 when the page has no current layer, so the check also holds if clearing removes the
  // layer.
  const auto groups = [&page] { return page.Current() ? page.Current()->GroupCount : 0; };
  // Row 1 is speech, which has nothing to draw. The page is emptied all the same, but the tool
  // points stay until a drawing statement is previewed.
  model.SelStart = model.SelEnd = 1;
  form.ToolPoints.Add("1,1");
  sync.PreviewDrawStatement(false);
  EXPECT_EQ(groups(), 0) << "the page is cleared, and nothing drawn";
  EXPECT_EQ(form.ToolPoints.Count(), 1) << "nor are the points forgotten";
  model.SelStart = model.SelEnd = 0;
  sync.PreviewDrawStatement(false);
  EXPECT_EQ(groups(), 1) << "the page is cleared, then the rectangle drawn";
  EXPECT_TRUE(form.ToolPoints.Empty());
  // The argument true looks at TeacherLines and TeacherSel. There is a line, but -1 selects none,
  // so the points are kept.
  model.TeacherSel = -1;
  form.ToolPoints.Add("2,2");
  sync.PreviewDrawStatement(true);
  EXPECT_EQ(form.ToolPoints.Count(), 1) << "nothing selected in the tutorial's program";
}

TEST_F(CanvasSyncTest, APictureNarrationShowsItsPictureCutToItsHeightOnlyWhilePicturesAreQueued) {
  QImage picture(40, 80, QImage::Format_RGB32);
  picture.fill(QColor(0, 0, 255));
  // A bare name is found in the user resource folder.
  ASSERT_FALSE(UserResourceFolder.empty());
  ASSERT_TRUE(platform::ForceDirectories(UserResourceFolder));
  ASSERT_TRUE(picture.save(platform::ModelToQPath(UserResourceFolder + "\\pic.png"), "PNG"));
  const AnsiString file = "pic.png";
  TP page;
  TRunContext run;
  TXK xk(run, &page, 80, 60);
  sync.Runtime = &xk;
  AnsiString line = SetParamValue(Line("图片解说", "p"), 0, file);
  // The three values are distinct, so each can be traced in the pixels: top 20, shown height 30
  // and left 10.
  line = SetParamValue(SetParamValue(SetParamValue(line, 1, "20"), 2, "30"), 5, "10");
  model.ProgramLines.Add(line);
  model.SelStart = model.SelEnd = 0;
  TTrackLineEditor tracks(model, &form);
  const auto blue = [this](int x, int y) { return form.PaperBmp->Canvas->Pixels(x, y) == platform::RGB(0, 0, 255); };
  // The paper is painted white first, so any blue pixel must come from the preview.
  form.PaperBmp->Canvas->Brush->Color = platform::RGB(255, 255, 255);
  form.PaperBmp->Canvas->FillRect({0, 0, 200, 200});
  sync.ShowStatementGeometry(tracks);
  EXPECT_FALSE(blue(15, 25)) << "no scrolling picture queued";
  // The entry's text doesn't matter here. A queue that isn't empty is enough for the picture to be
  // shown.
  xk.PicSayQueue.Add("x");
  sync.ShowStatementGeometry(tracks);
  // The picture is 40 wide, so it covers x 10 to 49. Its height of 80 is cut to 30, so it covers y
  // 20 to 49, and the first pixel past either edge stays white.
  EXPECT_TRUE(blue(10, 20));
  EXPECT_TRUE(blue(49, 49));
  EXPECT_FALSE(blue(15, 50)) << "cut to the shown height";
  EXPECT_FALSE(blue(50, 25));
}

}  // namespace
}  // namespace hlxk
