// The page list and the layer list on Qt Widgets (offscreen): presses,
// drags and releases reach the lists' handlers, the count labels go to the
// ends, and the canvas selection dropped on the page list moves there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>

#include "document/group.h"
#include "document/group_rect_fixtures.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/ui/main_window_fixture.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

// Shows the whole window, so that presses and drops go through the list widgets and the tests read
// the outcome from the form behind them.
class ThumbListsTest : public testing_support::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    window->show();
    QCoreApplication::processEvents();
    Form().EndListThumbsDeferral();
  }
  TForm1& Form() { return window->Form(); }
  QWidget* List(const char* name) { return window->findChild<QWidget*>(QString::fromLatin1(name)); }
  // A move event has no button that caused it, hence Qt::NoButton; the buttons held during the
  // drag go in `held`, which is what tells a drag from a hover.
  static void Move(QWidget* w, QPoint at, Qt::MouseButtons held) {
    QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
  }
  // The top of page row r in widget coordinates, with a gap of 6 between rows. It follows
  // PageListTop, so it has to be worked out after any scrolling.
  int RowTop(int r) { return Form().PageListTop + r * (Form().PageRowHeight + 6); }
};

TEST_F(ThumbListsTest, ADragScrollsThePageListAndAStillReleaseSelectsAPage) {
  while (Form().Doc.PageCount < 12) Form().AddPageAndShow();
  Form().ShowPage(0);
  // Sets a known scroll position, so that the drag's result can be given as an exact number.
  Form().PageListTop = 2;
  Form().RefreshPageList();
  QWidget* pages = List("PaperList");
  ASSERT_NE(pages, nullptr);
  const QPoint from(60, 300);
  QTest::mousePress(pages, Qt::LeftButton, Qt::NoModifier, from);
  Move(pages, from + QPoint(20, -200), Qt::LeftButton);
  QTest::mouseRelease(pages, Qt::LeftButton, Qt::NoModifier, from + QPoint(20, -200));
  // Only the vertical part of the drag counts: 200 up takes the top from 2 to -198, and the 20
  // sideways changes nothing.
  EXPECT_EQ(Form().PageListTop, 2 - 200);
  EXPECT_EQ(Form().Doc.CurPage, 0) << "a drag is no click";

  // The list is still scrolled to -198 here, and RowTop(3) allows for that; 40 further down lies
  // inside the row.
  QTest::mouseClick(pages, Qt::LeftButton, Qt::NoModifier, QPoint(60, RowTop(3) + 40));
  EXPECT_EQ(Form().Doc.CurPage, 3);

  // The count label's right button goes back to the first page.
  QLabel* papers = nullptr;
  // The label is found by its tooltip, so a changed tooltip text makes the check below fail.
  for (QLabel* l : window->findChildren<QLabel*>())
    if (l->toolTip() == QString::fromUtf8("页数，左键到尾页，右键到首页")) papers = l;
  ASSERT_NE(papers, nullptr);
  QTest::mouseClick(papers, Qt::RightButton);
  EXPECT_EQ(Form().Doc.CurPage, 0);
  EXPECT_EQ(Form().PageListTop, 2);
}

TEST_F(ThumbListsTest, TheLockMarkOfTheCurrentLayerTogglesFromTheWidget) {
  QWidget* layers = List("LayerList");
  ASSERT_NE(layers, nullptr);
  // The lock mark lies in the top left corner of the first thumbnail, so a point 10 in from both
  // edges hits it.
  const QPoint lock(Form().LayerThumbLeft + 10, Form().LayerListTop + 10);
  QTest::mouseClick(layers, Qt::LeftButton, Qt::NoModifier, lock);
  // The list holds layer indexes: the first click puts in layer 0, the second takes it out again.
  EXPECT_EQ(Form().Doc.LockedLayers, (std::vector<int>{0}));
  QTest::mouseClick(layers, Qt::LeftButton, Qt::NoModifier, lock);
  EXPECT_TRUE(Form().Doc.LockedLayers.empty());
}

TEST_F(ThumbListsTest, TheSelectionDroppedOnThePageListMovesToThatPage) {
  Form().AddPageAndShow();
  Form().ShowPage(0);
  TL& layer = *Form().CurrentPage()->Current();
  TG& g = *layer.Group(layer.AddGroup(0, 0));
  testing_groups::AddRect(g, 100, 100, 140, 140);
  g.UpdateBox();
  // The drop moves what is selected, so the group has to be selected whole, after its box has been
  // brought up to date.
  g.SelectWhole();
  QWidget* pages = List("PaperList");
  auto* data = new QMimeData;
  // The data only marks the drag as a selection of this program; the single byte carries no
  // shapes, and the group comes from the form.
  data->setData(QStringLiteral("application/x-hlxk-selection"), QByteArray("1"));
  // The thumbnail starts 6 from the left and one pixel stands for 5 paper units: 32 * 5 = 160
  // across and 24 * 5 = 120 down.
  const QPointF at(6 + 32, RowTop(1) + 24);  // paper (160, 120)
  QDragEnterEvent enter(at.toPoint(), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
  // QApplication delivers a drop to the widget that accepted the drag enter, so the enter has to
  // be sent first.
  QApplication::sendEvent(pages, &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(pages, &drop);
  EXPECT_EQ(Form().Doc.CurPage, 1);
  TP& second = *Form().Doc.Page(1);
  ASSERT_GE(second.CurrentLayer, 0);
  TL& into = *second.Current();
  ASSERT_EQ(into.GroupCount, 1);
  // The left edge, 100 before, now stands at the pointer's 160. A 40 wide group centred on the
  // pointer would start at 140.
  EXPECT_DOUBLE_EQ(into.Group(0)->GetBounds().left, 160);
  // Drag and drop events do not own their mime data, so it is freed here, after both have been
  // handled.
  delete data;
}

}  // namespace
}  // namespace hlxk
