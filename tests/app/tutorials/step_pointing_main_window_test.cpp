// Step targets on the real main window: the paths name its own buttons,
// lists and paper, the arrow's tip lands on them, a tool target switches
// its tool on, and the simulated rubber band merges what it selects.
// With HLXK_TEST_SCREEN_SHOT set to a file name the screen is saved once the
// arrow points (for looking at it under a real display).
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QToolButton>

#include "document/layer.h"
#include "document/page.h"
#include "editor/step_target_host_form.h"
#include "editor/tool_modes.h"
#include "foundation/file_helpers.h"
#include "tests/app/main_window_media_fixture.h"
#include "tutorials/step_target_paths.h"
#include "tutorials/ui/arrow_window.h"
#include "tutorials/ui/tutorial_window_services.h"

namespace hlxk::testing_support {
namespace {

class StepPointingMainWindowTest : public MainWindowMediaTest {
 protected:
  void SetUp() override {
    MainWindowMediaTest::SetUp();
    TForm1& form = Form();
    tutorials = InstallTutorialWindowServices({form, form, form, form, form, form, form, form}, window.get());
    host = std::make_unique<TFormStepTargetHost>(form);
    tutorials->InstallStepPointing(form, *host);
    window->SkipStartChoice();
    window->show();
    QApplication::processEvents();
  }
  void TearDown() override {
    tutorials.reset();
    host.reset();
    MainWindowMediaTest::TearDown();
  }
  TPoint CentreOf(const char* name) {
    auto* w = window->findChild<QWidget*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    if (w == nullptr) return {};
    const QPoint c = w->mapToGlobal(QPoint(w->width() / 2, w->height() / 2));
    return {c.x(), c.y()};
  }
  TPoint Pointed(const AnsiString& path) {
    tutorials->StepPointer()->ApplyStepResult(tutorials->StepTargets()->ResolveStepTarget(path));
    return static_cast<TArrowStepPointer*>(tutorials->StepPointer())->Arrow().Tip();
  }

  std::unique_ptr<TTutorialWindowServices> tutorials;
  std::unique_ptr<TFormStepTargetHost> host;
};

TEST_F(StepPointingMainWindowTest, TheArrowPointsAtTheControlsThePathsName) {
  EXPECT_EQ(Pointed("颜色区图标-自己调配颜色"_gbk), CentreOf("SpeedButton3"));
  EXPECT_EQ(Pointed("图标-只显示当前编辑图层"_gbk), CentreOf("SB_Layer"));
  EXPECT_EQ(Pointed("页面区-底部"_gbk), CentreOf("Panel5"));
  EXPECT_EQ(Pointed("图层区-底部"_gbk), CentreOf("Panel8"));
  EXPECT_EQ(Pointed("画布-中心"_gbk), CentreOf("Paper"));
  // The lists' row buttons are drawn in their pictures: the list's own hit
  // test names the button under the tip.
  const auto onList = [this](const char* list, TPoint tip) {
    const QPoint at = window->findChild<QWidget*>(QString::fromLatin1(list))->mapFromGlobal(QPoint(tip.x, tip.y));
    return std::string_view(list) == "PaperList" ? Form().PageFooterButtonAt(at.x(), at.y())
                                                 : Form().LayerFooterButtonAt(at.x(), at.y());
  };
  EXPECT_EQ(onList("PaperList", Pointed("页面区-加1页"_gbk)), 100);
  EXPECT_EQ(onList("PaperList", Pointed("页面区-生成N秒"_gbk)), 102);
  EXPECT_EQ(onList("LayerList", Pointed("图层区-层命名"_gbk)), 112);
  // A colour of the colour box is pointed at in its cell; one that is in no
  // cell at the button that mixes colours.
  QWidget* box = window->findChild<QWidget*>(QStringLiteral("ColorBox"));
  const QImage cells = box->grab().toImage();
  const QColor colour = cells.pixelColor(10, cells.height() / 2);
  const TPoint cell = Pointed("画布-选颜色:"_gbk + std::to_string(colour.red()) + "," + std::to_string(colour.green()) +
                              "," + std::to_string(colour.blue()));
  const QPoint inBox = box->mapFromGlobal(QPoint(cell.x, cell.y));
  EXPECT_EQ(cells.pixelColor(inBox), colour);
  EXPECT_EQ(Pointed("画布-选颜色:1,2,3"_gbk), CentreOf("SpeedButton3"));
  EXPECT_EQ(Pointed("图标-画笔"_gbk), CentreOf("SpeedButton50"));
  EXPECT_EQ(Form().ToolMode, kToolPointEntry) << "the pen is armed as its button does";
  if (const char* shot = std::getenv("HLXK_TEST_SCREEN_SHOT")) {
    WaitPumping(1000);  // the window manager has placed and painted the window
    EXPECT_EQ(Pointed("颜色区图标-自己调配颜色"_gbk), CentreOf("SpeedButton3"));
    WaitPumping(300);
    QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(shot));
  }
}

TEST_F(StepPointingMainWindowTest, TheRubberBandSelectsAndMergesOnThePaper) {
  TL* layer = Form().CurrentPage()->Current();
  ASSERT_NE(layer, nullptr);
  const AnsiString rect =
      "G\r\nU=1\r\nLeft=0\r\nTop=0\r\nWidth=40\r\nHeight=20\r\nShape=0\r\nPo=0,0;0,20;40,20;40,0;\r\nUEnd\r\nGEnd\r\n";
  layer->AddMaterial({}, {}, rect, 100, 100, false, false);
  layer->AddMaterial({}, {}, rect, 150, 130, false, false);
  layer->AddMaterial({}, {}, rect, 500, 500, false, false);
  auto& pointer = static_cast<TArrowStepPointer&>(*tutorials->StepPointer());
  pointer.rubberBandPauseMs = 0;
  pointer.ApplyStepResult(tutorials->StepTargets()->ResolveStepTarget("画布-鼠标框选:90,90,300,300"_gbk));
  int live = 0;
  for (int i = 0; i < layer->GroupCount; ++i)
    if (!layer->Group(i)->Deleted) ++live;
  EXPECT_EQ(live, 2) << "the two groups inside four fifths of the band became one";
  EXPECT_EQ(pointer.Arrow().Tip(), CentreOf("SB_Merger"));
}

}  // namespace
}  // namespace hlxk::testing_support
