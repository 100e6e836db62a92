// Target paths resolved against a small window of the main window's shape
// (its tool bars, colour panel, hint panel, page list, paper and menu bar
// named as the main window names them), the canvas demonstrations on a small
// document, the arrow's placing, gliding, nudging and following, the step
// results the pointer applies, and the window item picker.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QStatusBar>
#include <QMouseEvent>
#include <QTimer>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

#include "blockeditor/ui/program_graph_window.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/step_target_host.h"
#include "support/fake_main_display.h"
#include "support/fake_open_document.h"
#include "tutorials/step_target_demos.h"
#include "tutorials/step_target_paths.h"
#include "tutorials/ui/arrow_window.h"
#include "tutorials/ui/step_target_resolver.h"
#include "tutorials/ui/win_select_dialog.h"

namespace hlxk {
namespace {

// Writes each command down as a short string, in call order, so a test can compare the whole
// sequence. The two row queries leave no entry and answer with fixed numbers.
class RecordingHost : public TStepTargetHost {
 public:
  void ArmPenTool() override { calls.push_back("pen"); }
  void ArmPlaceMaterialTool() override { calls.push_back("place"); }
  void ShowLightingPanel() override { calls.push_back("light"); }
  void SwitchFreeBendOn() override { calls.push_back("bend"); }
  void ClearPaperSelection() override { calls.push_back("clear"); }
  void RubberBandSelect(int x1, int y1, int x2, int y2) override {
    calls.push_back("band " + std::to_string(x1) + "," + std::to_string(y1) + "," + std::to_string(x2) + "," +
                    std::to_string(y2));
  }
  void EndRubberBand() override { calls.push_back("end band"); }
  void MergeSelection() override { calls.push_back("merge"); }
  TStepListRows PageListRows() override { return {100, 2, 100, 1}; }
  TStepListRows LayerListRows() override { return {100, 2, 100, 0}; }
  std::vector<std::string> calls;
};

// Caption and tool tip get the same text, so a button made here is found whichever of the two a
// lookup reads. The parent owns the button.
QToolButton* Button(QWidget* parent, const char* hint, QRect at) {
  auto* b = new QToolButton(parent);
  b->setToolTip(QString::fromUtf8(hint));
  b->setText(QString::fromUtf8(hint));
  b->setGeometry(at);
  return b;
}

QWidget* Panel(QWidget* parent, const char* name, QRect at) {
  auto* w = new QWidget(parent);
  w->setObjectName(QString::fromLatin1(name));
  w->setGeometry(at);
  return w;
}

// Colour cells 4 px high: red, green, blue from the top.
QPixmap ColourCells() {
  // Green starts at y = 4, and the colour path for 0,255,0 is expected to land on exactly that
  // row.
  QPixmap cells(40, 12);
  QPainter p(&cells);
  p.fillRect(0, 0, 40, 4, QColor(255, 0, 0));
  p.fillRect(0, 4, 40, 4, QColor(0, 255, 0));
  p.fillRect(0, 8, 40, 4, QColor(0, 0, 255));
  return cells;
}

// Builds a window whose object names and captions are what the paths are looked up by; renaming a
// panel here breaks the lookups. The members are initialised in declaration order, and the later
// ones take the earlier ones: the display needs the document, the demonstrations need both, and
// the resolver needs window, host and demonstrations.
class StepPointingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.setObjectName(QStringLiteral("Form1"));
    window.menuBar()->addMenu(QString::fromUtf8("文件(&F)"));
    window.menuBar()->addMenu(QString::fromUtf8("我的(&A)"));
    auto* central = new QWidget(&window);
    window.setCentralWidget(central);
    auto* pn2 = new QToolBar(central);
    pn2->setObjectName(QStringLiteral("Pn2"));
    pn2->setGeometry(0, 0, 300, 30);
    Button(pn2, "合并", {0, 0, 40, 30});
    pen = Button(pn2, "画笔(B)", {40, 0, 40, 30});
    // The first row stands in the band above the canvas, as in the window.
    auto* pn1 = new QToolBar(Panel(central, "Panel1", {300, 0, 300, 30}));
    pn1->setObjectName(QStringLiteral("Pn1"));
    pn1->setGeometry(0, 0, 300, 30);
    // A second button called 画笔, besides the one in Pn2. The path 图标-画笔 must answer with the Pn2
    // button, so this one shows which bar wins.
    Button(pn1, "画笔", {0, 0, 40, 30});
    circle = Button(pn1, "圆", {40, 0, 40, 30});
    QWidget* colours = Panel(central, "Panel4", {600, 40, 44, 200});
    auto* box = new QLabel(colours);
    box->setObjectName(QStringLiteral("ColorBox"));
    box->setPixmap(ColourCells());
    // The label is exactly as large as its pixmap, so a point in the label is the same point in
    // the colour cells.
    box->setGeometry(2, 2, 40, 12);
    mix = Button(colours, "自己调配颜色", {2, 100, 40, 22});
    QWidget* hints = Panel(central, "PnHint", {0, 360, 300, 30});
    // The button sits one panel deeper than PnHint, so looking at the direct children of PnHint
    // alone would not find it.
    bend = Button(Panel(hints, "strip", {0, 0, 300, 30}), "自由弯曲", {10, 0, 40, 30});
    list = Panel(central, "PaperList", {0, 40, 190, 300});
    listBar = Panel(central, "Panel5", {0, 340, 190, 20});
    paper = Panel(central, "Paper", {200, 40, 400, 300});
    window.resize(700, 420);
    // Away from the screen's origin, global points differ from window points, and a resolver that
    // forgot to map them would fail the comparisons.
    window.move(30, 20);
    window.show();
    // Lets the show and move events arrive before a test maps points to the screen.
    QApplication::processEvents();
  }

  // Screen point of a widget's centre plus an offset. For the 40 x 30 pen button with 5,-3 that is
  // 20 + 5 and 15 - 3, so 25,12 inside the button.
  QPoint Centre(const QWidget* w, int dx = 0, int dy = 0) { return w->mapToGlobal(QPoint(w->width() / 2 + dx, w->height() / 2 + dy)); }
  // The answer for a point in a window that does not stay on top; for windows that do, the tests
  // call PointResult with true.
  static AnsiString Text(QPoint p) { return PointResult(p.x(), p.y(), false); }

  QMainWindow window;
  QToolButton *pen = nullptr, *circle = nullptr, *mix = nullptr, *bend = nullptr;
  QWidget *list = nullptr, *listBar = nullptr, *paper = nullptr;
  RecordingHost host;
  fakes::FakeOpenDocument document;
  fakes::FakeMainDisplay display{&document.doc};
  TStepDemonstrations demos{document, display};
  TWidgetStepTargets targets{&window, host, demos};
};

TEST_F(StepPointingTest, PathsResolveToTheControlsTheyName) {
  struct Case {
    AnsiString path, expected;
  };
  // What an offset counts from depends on the target: a button's centre for icons, the top left
  // corner for 颜色 and 坐标, the lower right corner for 右下顶点, where -1,-1 in the 400 x 300 paper
  // gives 399,299. A suffix such as (M) does not hinder the match, though the button's hint has
  // none. A colour found in no cell, such as 1,2,3, leads to the button for mixing one. 所选素材
  // answers nothing here because this test puts no material on the page.
  const std::vector<Case> cases = {
      {"图标-画笔"_gbk, Text(Centre(pen))},
      {"图标-画笔(B):5,-3"_gbk, Text(Centre(pen, 5, -3))},
      {"图标-圆"_gbk, Text(Centre(circle))},
      {"颜色区图标-自己调配颜色(M)"_gbk, Text(Centre(mix))},
      {"颜色区图标-颜色:10,6"_gbk, Text(paper->window()->findChild<QWidget*>(QStringLiteral("ColorBox"))->mapToGlobal(QPoint(10, 6)))},
      {"下部图标-自由弯曲"_gbk, Text(Centre(bend))},
      {"页面区-中部"_gbk, Text(list->mapToGlobal(QPoint(95, 150)))},
      {"页面区-底部:0,2"_gbk, Text(Centre(listBar, 0, 2))},
      {"页面区-加1秒"_gbk, Text(list->mapToGlobal(QPoint(94, 118)))},
      {"画布-坐标:10,20"_gbk, Text(paper->mapToGlobal(QPoint(10, 20)))},
      {"画布-右下顶点:-1,-1"_gbk, Text(paper->mapToGlobal(QPoint(399, 299)))},
      {"画布-移动:0,0,100,50"_gbk,
       GlideResult(paper->mapToGlobal(QPoint(0, 0)).x(), paper->mapToGlobal(QPoint(0, 0)).y(),
                   paper->mapToGlobal(QPoint(100, 50)).x(), paper->mapToGlobal(QPoint(100, 50)).y())},
      {"画布-鼠标框选:1,2,3,4"_gbk, RubberBandResult(1, 2, 3, 4)},
      {"画布-选颜色:0,255,0"_gbk,
       Text(paper->window()->findChild<QWidget*>(QStringLiteral("ColorBox"))->mapToGlobal(QPoint(10, 4)))},
      {"画布-选颜色:1,2,3"_gbk, Text(Centre(mix))},
      {"检查程序"_gbk, "no"},
      // Missing targets answer nothing.
      {"图标-没有"_gbk, ""}, {"页面区-左边"_gbk, ""}, {"窗口-提示窗-位置-中心"_gbk, ""},
      {"窗口-没有这个窗口-按钮-确定"_gbk, ""}, {"老师-点我"_gbk, ""}, {"未知-x"_gbk, ""}, {"", ""},
      {"画布-所选素材"_gbk, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(targets.ResolveStepTarget(c.path), c.expected) << c.path;
  // The whole list is compared, so it also shows that resolving the 鼠标框选 path calls nothing on the
  // host; the band is drawn only when the pointer applies the result.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"pen", "pen", "bend"}))
      << "the pen of the second row and the bend tool are switched on as found";
}

// The paths the recorder writes for a click lead back to the control.
TEST_F(StepPointingTest, RecordedPathsLeadBackToTheClickedControl) {
  QWidget* box = window.findChild<QWidget*>(QStringLiteral("ColorBox"));
  struct Case {
    AnsiString path, resolved;
  };
  // The paths are written out here and no click is simulated; the test covers the way from path to
  // control only.
  for (const Case& c : {Case{"图标-画笔"_gbk, Text(Centre(pen))}, Case{"图标-圆"_gbk, Text(Centre(circle))},
                        Case{"颜色区图标-自己调配颜色"_gbk, Text(Centre(mix))},
                        Case{"下部图标-自由弯曲"_gbk, Text(Centre(bend))},
                        Case{"颜色区图标-颜色:10,6"_gbk, Text(box->mapToGlobal(QPoint(10, 6)))},
                        Case{"画布-坐标:30,40"_gbk, Text(paper->mapToGlobal(QPoint(30, 40)))}})
    EXPECT_EQ(targets.ResolveStepTarget(c.path), c.resolved) << c.path;
}

TEST_F(StepPointingTest, MenuTitlesAndDialogItems) {
  QMenuBar* bar = window.menuBar();
  const QRect second = bar->actionGeometry(bar->actions()[1]);
  // The number after the underscore counts titles from 0, so _1 is the second title. The offset is
  // taken from the title's centre across but from the bar's top edge down, hence y = 10.
  EXPECT_EQ(targets.ResolveStepTarget("菜单-我的_1:0,10"_gbk), Text(bar->mapToGlobal(QPoint(second.center().x(), 10))));
  EXPECT_EQ(targets.ResolveStepTarget("菜单-我的(&A)_9"_gbk), Text(bar->mapToGlobal(QPoint(second.center().x(), 0))))
      << "a number that is no title falls back to the caption";

  // The dialog has no parent and is reached by its window title, 素材, which forms the second part
  // of each path.
  QDialog dialog;
  dialog.setObjectName(QStringLiteral("Tdlg_sc"));
  dialog.setWindowTitle(QString::fromUtf8("素材"));
  auto* ok = new QPushButton(QString::fromUtf8("确定"), &dialog);
  ok->setGeometry(10, 10, 60, 24);
  // The tool tip differs from the caption on purpose of the lookups below: 按钮 goes by the caption
  // 确定, 图标 by the tool tip without its (D).
  ok->setToolTip(QString::fromUtf8("放下(D)"));
  auto* label = new QLabel(QString::fromUtf8("名称"), &dialog);
  label->setGeometry(10, 50, 60, 20);
  dialog.resize(200, 100);
  dialog.show();
  QApplication::processEvents();
  EXPECT_EQ(targets.ResolveStepTarget("窗口-素材-按钮-确定:1,1"_gbk), Text(Centre(ok, 1, 1)));
  EXPECT_EQ(targets.ResolveStepTarget("窗口-素材-图标-放下"_gbk), Text(Centre(ok)));
  EXPECT_EQ(targets.ResolveStepTarget("窗口-素材-标签-名称"_gbk), Text(Centre(label)));
  EXPECT_EQ(targets.ResolveStepTarget("窗口-素材-位置-左上顶点"_gbk), Text(dialog.mapToGlobal(QPoint(0, 0))));
  EXPECT_EQ(targets.ResolveStepTarget("窗口-素材-按钮-没有"_gbk), "");
  // Changing a window flag hides a shown window in Qt, so the dialog has to be shown again before
  // its button can be a target.
  dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  dialog.show();
  QApplication::processEvents();
  // The centre is worked out afresh, since showing the dialog again may have moved it. The third
  // argument now is true, taken over from the window's flag.
  EXPECT_EQ(targets.ResolveStepTarget("窗口-素材-按钮-确定"_gbk), PointResult(Centre(ok).x(), Centre(ok).y(), true));
}

TEST_F(StepPointingTest, TheBlockEditorIsNamedByItsCaption) {
  Tdlg_program_graph editor;
  editor.show();
  QApplication::processEvents();
  auto* run = editor.findChild<QWidget*>(QStringLiteral("SB_Play"));
  ASSERT_NE(run, nullptr);
  // The editor stays on top, and so does the arrow pointing into it.
  EXPECT_EQ(targets.ResolveStepTarget("窗口-图形编程-图标-运行"_gbk), PointResult(Centre(run).x(), Centre(run).y(), true));
}

// A page whose current layer holds two 40 x 20 rectangles, the first selected.
void TwoRectangles(TDocument& doc) {
  TL* layer = doc.Current()->Current();
  // A fatal assertion leaves only this helper, not the test that called it, and it needs a
  // function returning void.
  ASSERT_NE(layer, nullptr);
  const AnsiString rect =
      "G\r\nU=1\r\nLeft=0\r\nTop=0\r\nWidth=40\r\nHeight=20\r\nShape=0\r\nPo=0,0;0,20;40,20;40,0;\r\nUEnd\r\nGEnd\r\n";
  // The last two flags differ between the calls only in the first of them, which selects the new
  // element. The check below makes sure that element 0 is the selected one, as the demonstrations
  // work on the selection.
  layer->AddMaterial({}, {}, rect, 100, 100, true, false);
  layer->AddMaterial({}, {}, rect, 300, 200, false, false);
  ASSERT_EQ(layer->FirstSelectedGroup(false), 0);
}

TEST_F(StepPointingTest, CanvasDemonstrationsChangeTheSelectedMaterial) {
  TwoRectangles(document.doc);
  // Takes the waiting out of the demonstrations, so they run through at once.
  demos.pauseScale = 0;
  TL* layer = document.doc.Current()->Current();
  TG* first = layer->Group(0);
  TPoint c;
  ASSERT_TRUE(demos.SelectedMaterialCentre(c));
  EXPECT_EQ(targets.ResolveStepTarget("画布-所选素材"_gbk), Text(paper->mapToGlobal(QPoint(c.x, c.y))));

  // The answer "no" means there is nothing to point at: the demonstration has done its work while
  // the path was resolved, and the pointer leaves the arrow alone. The two numbers are the new
  // centre, not the new corner.
  EXPECT_EQ(targets.ResolveStepTarget("画布-移动到:50,60"_gbk), "no");
  ASSERT_TRUE(demos.SelectedMaterialCentre(c));
  EXPECT_EQ(c, (TPoint{50, 60}));

  const TRectD before = first->GetBounds();
  // Left and right are both 10, so the width is 0 and there is no factor to scale by.
  EXPECT_EQ(targets.ResolveStepTarget("画布-素材缩放:10,10,10,50"_gbk), "no");
  EXPECT_EQ(first->GetBounds(), before) << "a rectangle without width changes nothing";
  // The shape is 40 x 20 and the target 80 wide, so the factor is 2 and the height becomes 40. The
  // centre moves from 50,60 to the middle of the target, 40,20.
  targets.ResolveStepTarget("画布-素材缩放:0,0,80,40"_gbk);
  const TRectD fitted = first->GetBounds();
  EXPECT_NEAR(fitted.right - fitted.left, 80, 1) << "fitted by its width (wider than high)";
  EXPECT_NEAR(fitted.bottom - fitted.top, 40, 1);
  EXPECT_NEAR((fitted.left + fitted.right) / 2, 40, 1) << "centred on the rectangle";
  EXPECT_NEAR((fitted.top + fitted.bottom) / 2, 20, 1);

  targets.ResolveStepTarget("画布-换颜色:0,0,255"_gbk);
  EXPECT_EQ(first->Unit(0)->BrushColor, platform::RGB(0, 0, 255));

  // A second selected element, so the demonstration has one to finish with and one to go on to.
  layer->Group(1)->SelectWhole();
  EXPECT_EQ(targets.ResolveStepTarget("画布-素材粘贴"_gbk), "no");
  EXPECT_LE(first->G_select, 0) << "each shown element leaves the selection";
  EXPECT_GT(layer->Group(1)->G_select, 0) << "the last one shown stays selected";
  EXPECT_FALSE(first->G_Hide);
  EXPECT_EQ(targets.ResolveStepTarget("画布-素材弯曲"_gbk), "no");
  EXPECT_EQ(host.calls.back(), "bend");
}

TEST_F(StepPointingTest, DrawingDemonstrationsPaintOnThePaper) {
  TwoRectangles(document.doc);
  demos.pauseScale = 0;
  // As large as the Paper panel and filled with white, so a pixel of another colour must come from
  // the demonstration.
  display.paper.SetSize(400, 300);
  display.paper.Canvas->Brush->Color = clWhite;
  display.paper.Canvas->FillRect({0, 0, 400, 300});
  EXPECT_EQ(targets.ResolveStepTarget("画布-素材拉线"_gbk), "no");
  // The pen's cross was drawn at the outline's points.
  EXPECT_NE(display.paper.Canvas->Pixels(140, 110), clWhite);
  TL* layer = document.doc.Current()->Current();
  // Selected anew for the second demonstration, whatever the first one did to the selection.
  layer->Group(0)->SelectWhole();
  const TRectD own = layer->Group(0)->GetBounds();
  targets.ResolveStepTarget("画布-素材拉形"_gbk);
  const TRectD grown = layer->Group(0)->GetBounds();
  for (auto [a, b] : {std::pair{grown.left, own.left}, std::pair{grown.top, own.top},
                      std::pair{grown.right, own.right}, std::pair{grown.bottom, own.bottom}})
    EXPECT_NEAR(a, b, 1) << "grown back to its own bounds";
}

TEST_F(StepPointingTest, ArrowPlacesNudgesAndCloses) {
  Tdlg_teacher_arrow arrow;
  // A fixed screen size makes the choice of direction independent of the display the test runs on.
  arrow.screenSize = QSize(1000, 800);
  // The point is in the upper right part of the 1000 x 800 screen, which gives direction 2. The
  // window then stands 40 to the left of its tip: 900 - 40 = 860, with the same y.
  arrow.PointAt(900, 100);
  EXPECT_EQ(arrow.Direction(), 2);
  EXPECT_EQ(arrow.pos(), QPoint(860, 100));
  EXPECT_TRUE(arrow.isVisible());
  EXPECT_TRUE(arrow.Timer1->isActive());
  arrow.Timer1Timer();
  EXPECT_EQ(arrow.pos(), QPoint(857, 103)) << "out along the diagonal";
  arrow.Timer1Timer();
  EXPECT_EQ(arrow.pos(), QPoint(860, 100)) << "and back home";
  // Two ticks have passed already; these 18 make 20, and the arrow must still be there.
  for (int i = 0; i < 18; ++i) arrow.Timer1Timer();
  EXPECT_TRUE(arrow.isVisible());
  arrow.Timer1Timer();
  EXPECT_FALSE(arrow.isVisible()) << "closed at the 21st tick";

  arrow.PointAt(500, 400);
  EXPECT_EQ(arrow.Direction(), 1) << "the exact centre takes direction 1";
  arrow.Timer2Timer();
  EXPECT_FALSE(arrow.windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << "off the top after its first second";
  // Set before the arrow is placed again; with it, the second timer no longer takes the arrow off
  // the top.
  arrow.SetStayOnTop(true);
  arrow.PointAt(500, 400);
  arrow.Timer2Timer();
  EXPECT_TRUE(arrow.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(505, 405), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(&arrow, &press);
  EXPECT_FALSE(arrow.isVisible()) << "a click closes it";
}

TEST_F(StepPointingTest, ArrowGlidesInFiveStepsThenNudges) {
  Tdlg_teacher_arrow arrow;
  arrow.screenSize = QSize(1000, 800);
  arrow.SetDirection(1);
  // Each of the five steps covers a fifth of the way: 100 / 5 = 20 across and 50 / 5 = 10 down.
  // Until the first tick the tip stays at the start.
  arrow.GlideFromTo(100, 100, 200, 150);
  EXPECT_EQ(arrow.Tip(), (TPoint{100, 100}));
  EXPECT_TRUE(arrow.Timer_Move->isActive());
  for (int i = 1; i <= 5; ++i) {
    arrow.Timer_MoveTimer();
    EXPECT_EQ(arrow.Tip(), (TPoint{100 + 20 * i, 100 + 10 * i})) << i;
  }
  EXPECT_TRUE(arrow.Timer1->isActive()) << "nudging after the fifth step";
  // Home must be the end of the glide, as the nudging keeps returning to it.
  EXPECT_EQ(arrow.Home(), arrow.pos());

  // 4 / 5 is 0 in whole numbers, so the five ticks leave the tip at the start and the nudging
  // begins there.
  arrow.GlideFromTo(0, 0, 4, 4);
  for (int i = 0; i < 5; ++i) arrow.Timer_MoveTimer();
  EXPECT_EQ(arrow.Tip(), (TPoint{0, 0})) << "a step of 0 does not move";
  EXPECT_TRUE(arrow.Timer1->isActive());
}

TEST_F(StepPointingTest, ArrowFollowsTheWindowItPointsInto) {
  TArrowStepPointer pointer(host, targets);
  pointer.ApplyStepResult(targets.ResolveStepTarget("图标-圆"_gbk));
  Tdlg_teacher_arrow& arrow = pointer.Arrow();
  const QPoint tip = Centre(circle);
  EXPECT_EQ(arrow.Tip(), (TPoint{tip.x(), tip.y()}));
  window.move(window.pos() + QPoint(40, 25));
  QApplication::processEvents();
  const QPoint moved = Centre(circle);
  // Without this check the next comparison would also hold for an arrow that stayed put, should
  // the window not have moved.
  ASSERT_NE(moved, tip);
  EXPECT_EQ(arrow.Tip(), (TPoint{moved.x(), moved.y()})) << "the arrow follows the window";
  // Home has to move along, or the next nudge would throw the arrow back to its old place.
  EXPECT_EQ(arrow.Home(), arrow.pos());
  // The control itself moved inside its window (its bar laid out anew).
  circle->move(circle->pos() + QPoint(-30, 0));
  QApplication::processEvents();
  const QPoint shifted = Centre(circle);
  EXPECT_EQ(arrow.Tip(), (TPoint{shifted.x(), shifted.y()})) << "the arrow follows the control";
  pointer.HidePointer();
  EXPECT_FALSE(arrow.isVisible());
}

// The footer's buttons (the voice and play buttons of the status bar) are
// "下部图标" targets.
TEST_F(StepPointingTest, TheFootersButtonsAreHintPanelIcons) {
  auto* play = new QToolButton(&window);
  play->setToolTip(QStringLiteral("播放"));
  // The status bar takes the button over and lays it out; the events are processed before its
  // centre is read. The button is outside PnHint, so 下部图标 has to cover both places.
  window.statusBar()->addWidget(play);
  QApplication::processEvents();
  EXPECT_EQ(targets.ResolveStepTarget("下部图标-播放"_gbk), Text(Centre(play)));
  EXPECT_EQ(targets.ResolveStepTarget("下部图标-停止"_gbk), "") << "no such button";
}

TEST_F(StepPointingTest, PointerAppliesEachResultForm) {
  TArrowStepPointer pointer(host, targets);
  pointer.rubberBandPauseMs = 0;
  Tdlg_teacher_arrow& arrow = pointer.Arrow();
  // None of these is a point: a lone number such as 17 lacks its second coordinate.
  for (const char* nothing : {"no", "VSplit", "OK", "", "17"}) {
    pointer.ApplyStepResult(nothing);
    EXPECT_FALSE(arrow.isVisible()) << nothing;
  }
  pointer.ApplyStepResult("10,20:1");
  EXPECT_TRUE(arrow.isVisible());
  EXPECT_TRUE(arrow.KeepsOnTop());
  EXPECT_EQ(arrow.Tip(), (TPoint{10, 20}));
  // The same point without :1 must also take back the flag that the previous result set.
  pointer.ApplyStepResult("10,20");
  EXPECT_FALSE(arrow.KeepsOnTop());
  pointer.ApplyStepResult("1,2,51,102:移动"_gbk);
  EXPECT_TRUE(arrow.Timer_Move->isActive());
  pointer.ApplyStepResult("end");
  EXPECT_FALSE(arrow.isVisible());

  host.calls.clear();
  // The band grows by a fifth of the rectangle each time, 50 / 5 = 10 across and 100 / 5 = 20
  // down, starting from an empty one at 10,10. The selection is cleared first and merged only
  // after the band has ended.
  pointer.ApplyStepResult("10,10,60,110:鼠标框选"_gbk);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"clear", "band 10,10,10,10", "band 10,10,20,30",
                                                  "band 10,10,30,50", "band 10,10,40,70", "band 10,10,50,90",
                                                  "end band", "merge"}));
  QToolButton* merge = nullptr;
  for (QToolButton* b : window.findChildren<QToolButton*>())
    if (b->text() == QString::fromUtf8("合并")) merge = b;
  ASSERT_NE(merge, nullptr);
  EXPECT_EQ(arrow.Tip(), (TPoint{Centre(merge).x(), Centre(merge).y()})) << "then the arrow points at 合并";
}

TEST_F(StepPointingTest, PickerListsDialogItemsAndMakesThePath) {
  QDialog dialog;
  dialog.setObjectName(QStringLiteral("Tdlg_tts"));
  dialog.setWindowTitle(QString::fromUtf8("语音合成"));
  auto* play = new QPushButton(QString::fromUtf8("播放"), &dialog);
  // Caption and tool tip differ, so kinds 1 and 2 must give different paths for the same button.
  play->setToolTip(QString::fromUtf8("播放声音"));
  new QPushButton(QString::fromUtf8("  "), &dialog);  // blank: skipped
  new QLabel(QString::fromUtf8("速度"), &dialog);
  dialog.show();
  Tdlg_win_select picker;
  // The list is filled from the windows there are now, so the dialog must be shown first. The
  // fixture's main window is open too and must not appear.
  picker.FillWindows();
  ASSERT_EQ(picker.ListWindows->count(), 1) << "only dialogs a tutorial may point at";
  EXPECT_EQ(picker.GetTargetPath(), "");
  picker.ListWindows->setCurrentRow(0);
  // Choosing a kind fills the item list anew, so a row has to be chosen again after each change of
  // kind.
  picker.SetKind(1);
  ASSERT_EQ(picker.ListItems->count(), 1);
  picker.ListItems->setCurrentRow(0);
  EXPECT_EQ(picker.GetTargetPath(), "语音合成-按钮-播放"_gbk);
  picker.SetKind(2);
  picker.ListItems->setCurrentRow(0);
  EXPECT_EQ(picker.GetTargetPath(), "语音合成-图标-播放声音"_gbk);
  picker.SetKind(0);
  ASSERT_EQ(picker.ListItems->count(), 1);
  picker.SetKind(3);
  EXPECT_EQ(picker.ListItems->count(), 5);
  // The line numbers belong to the hint window, so the path starts with 提示窗 although 语音合成 is still
  // the chosen window.
  picker.SetKind(4);
  EXPECT_EQ(picker.ListItems->count(), 100);
  EXPECT_EQ(picker.GetTargetPath(), "提示窗-行数-1"_gbk) << "1 when no number is chosen";
  picker.ListItems->setCurrentRow(6);
  EXPECT_EQ(picker.GetTargetPath(), "提示窗-行数-7"_gbk);
  // The picked path resolves to the control it names.
  picker.SetKind(1);
  picker.ListItems->setCurrentRow(0);
  QApplication::processEvents();
  // The picker leaves out the leading 窗口-, which has to be put in front before the path can be
  // resolved.
  EXPECT_EQ(targets.ResolveStepTarget("窗口-"_gbk + picker.GetTargetPath()), Text(Centre(play)));
}

}  // namespace
}  // namespace hlxk
