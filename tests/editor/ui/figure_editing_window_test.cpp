// A user edits the standard figure in the real window: the skeleton
// commands pick the torso's bone and its part, and synthetic mouse
// events on the paper drag the part and one of its points, and hit the
// edge codes of the bone's box and of the part's points.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>

#include "../../shapes/figure_fixtures.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/program_entry.h"
#include "editor/scoped_data_folder.h"
#include "editor/settings_file.h"
#include "editor/ui/main_window.h"
#include "editor/ui/paper_widget.h"
#include "foundation/ui/qt_ui_services.h"
#include "shapes/figure/body_part.h"
#include "shapes/shape.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

void Send(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
  QApplication::sendEvent(w, &event);
}

void Click(QWidget* w, QPoint at) {
  Send(w, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
  Send(w, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
  Send(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

void DragOn(QWidget* w, QPoint from, QPoint to) {
  Send(w, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
  Send(w, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
  for (int i = 1; i <= 4; ++i)
    Send(w, QEvent::MouseMove, from + (to - from) * i / 4, Qt::NoButton, Qt::LeftButton);
  Send(w, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

class FigureEditingWindowTest : public fakes::SwitchesReset {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.Valid());
    previous = &platform::Ui();
    platform::SetUi(&ui);
    StartEditorSession(settings);
    window = std::make_unique<MainWindow>(ui, settings);
    window->SkipStartChoice();
    window->setWindowState(Qt::WindowNoState);
    window->resize(1200, 900);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QApplication::processEvents();
    TL& layer = *window->Form().CurrentPage()->Current();
    layer.AddMaterial({}, {}, figure_fixtures::StandardFigureGroupText(), 0, 0, false, false);
    group = layer.Group(layer.GroupCount - 1);
    figure = group->Unit(0);
  }
  void TearDown() override {
    window.reset();
    platform::SetUi(previous == &ui ? nullptr : previous);
  }
  TKG& Torso() { return *figure->bones[static_cast<size_t>(figure->FindBoneByEndJoint(0))]; }
  // The torso part's box on the page (the figure at 100, 40).
  TRectD TorsoBox() {
    const TRectD b = Torso().parts[0]->Bounds();
    return {b.left + figure->Left, b.top + figure->Top, b.right + figure->Left, b.bottom + figure->Top};
  }

  testing_support::ScopedDataFolder folder;
  platform::QtUiServices ui;
  platform::UiServices* previous = nullptr;
  TMainSettings settings;
  std::unique_ptr<MainWindow> window;
  TG* group = nullptr;
  TU* figure = nullptr;
};

TEST_F(FigureEditingWindowTest, APartOfTheSelectedBoneAndOneOfItsPointsAreDraggedWithTheMouse) {
  TForm1& form = window->Form();
  QWidget* paper = window->Paper();
  // A click selects the figure, a second one starts its point editing.
  const TRectD start = TorsoBox();
  const QPoint centre(static_cast<int>((start.left + start.right) / 2),
                      static_cast<int>((start.top + start.bottom) / 2));
  Click(paper, centre);
  Click(paper, centre);
  ASSERT_EQ(group->G_select, 2);
  ASSERT_EQ(figure->select, 2);
  form.RouteNamedCommand("skeleton_select_one", "0");
  ASSERT_EQ(figure->selected_joint, 0);
  ASSERT_EQ(figure->select, 2);
  // Bone editing: the part's box answers its edge codes.
  const TRectD box = TorsoBox();
  const int right = static_cast<int>(std::floor(box.right));
  const int middle_y = static_cast<int>(std::floor((box.top + box.bottom) / 2));
  EXPECT_EQ(figure->BoneHandleAt(right, middle_y), 1007);
  EXPECT_EQ(figure->BoneHandleAt(right + 4, middle_y), -1);
  const int bottom = static_cast<int>(std::floor(box.bottom));
  EXPECT_EQ(figure->BoneHandleAt(static_cast<int>((box.left + box.right) / 2), bottom), 1008);
  form.RouteNamedCommand("skeleton_select_one", "0");
  ASSERT_TRUE(figure->part_editing);
  ASSERT_EQ(Torso().current_part, 0);

  // Dragging inside the part moves its points with the pointer.
  const QPoint inside(static_cast<int>((box.left + box.right) / 2), middle_y);
  DragOn(paper, inside, inside + QPoint(20, 10));
  const TRectD moved = TorsoBox();
  EXPECT_NEAR(moved.left, box.left + 20, 1e-9);
  EXPECT_NEAR(moved.top, box.top + 10, 1e-9);
  EXPECT_NEAR(moved.right - moved.left, box.right - box.left, 1e-9) << "moved, not resized";
  EXPECT_EQ(figure->Left, 100) << "the figure itself stays";
  EXPECT_EQ(figure->selected_joint, 0) << "still on the torso";

  // In point editing a press on one of its points drags that point alone.
  form.RouteNamedCommand("KG_EditB_Set_B", "1");
  TKU& part = *Torso().parts[0];
  ASSERT_EQ(part.SelectedPoint, 0);
  const TPointD p1 = part.Po[1];
  const TPointD p2 = part.Po[2];
  const QPoint vertex(static_cast<int>(figure->Left + p2.x), static_cast<int>(figure->Top + p2.y));
  EXPECT_EQ(figure->BoneHandleAt(vertex.x(), vertex.y()), 20) << "a point of the part";
  DragOn(paper, vertex, vertex + QPoint(-6, 0));
  EXPECT_EQ(part.SelectedPoint, 2);
  EXPECT_NEAR(part.Po[2].x, p2.x - 6, 1.0);
  EXPECT_EQ(part.Po[1].x, p1.x) << "the other points stay";
  EXPECT_EQ(part.Po[1].y, p1.y);

  // Esc gives the levels back one by one.
  form.RouteNamedCommand("skeleton_select_cancel", "1");
  EXPECT_EQ(part.SelectedPoint, -1);
  form.RouteNamedCommand("skeleton_select_cancel", "1");
  EXPECT_EQ(Torso().current_part, -1);
}

TEST_F(FigureEditingWindowTest, TheRepairLensPicksABoneAndAPartAndReshapesIt) {
  TForm1& form = window->Form();
  QWidget* paper = window->Paper();
  const TRectD box = TorsoBox();
  const QPoint torso(static_cast<int>((box.left + box.right) / 2),
                     static_cast<int>((box.top + box.bottom) / 2));
  Click(paper, torso);
  ASSERT_GT(group->G_select, 0);
  // The lens opens over the selected figure; its ellipse picks the bone
  // nearest its centre, ready for part editing.
  auto* button = window->findChild<QToolButton*>(QStringLiteral("SB_Repair"));
  ASSERT_NE(button, nullptr);
  button->click();
  ASSERT_EQ(form.ToolMode, kToolDetailRepair);
  EXPECT_TRUE(button->isChecked());
  EXPECT_EQ(figure->select, 2);
  EXPECT_TRUE(figure->joint_mode);
  EXPECT_TRUE(figure->part_editing);
  ASSERT_GE(figure->selected_joint, 0);

  // Clicks in the lens pick the torso's bone, then its part.
  Click(paper, torso);
  Click(paper, torso);
  EXPECT_EQ(figure->selected_joint, 0);
  EXPECT_TRUE(figure->part_editing);
  EXPECT_EQ(Torso().current_part, 0);

  // The repair panel's squeeze across narrows that part about its centre
  // and leaves the other bones alone.
  const TRectD before = TorsoBox();
  const AnsiString head = figure->bones[static_cast<size_t>(figure->FindBoneByEndJoint(20))]->BlockText();
  const int cx = form.Lens.RepairLeft + form.Lens.RepairWidth / 2, cy = form.Lens.RepairTop + form.Lens.RepairHeight / 2;
  ASSERT_TRUE(form.Lens.LensOperation(2, cx, form.Lens.RepairHeight / 2, form.Lens.RepairWidth / 2, cy));
  const TRectD after = TorsoBox();
  EXPECT_NEAR(after.right - after.left, (before.right - before.left) * 0.98, 1e-9);
  EXPECT_NEAR(after.left + after.right, before.left + before.right, 1e-9);
  EXPECT_EQ(figure->bones[static_cast<size_t>(figure->FindBoneByEndJoint(20))]->BlockText(), head);

  // A drag inside the lens moves it and is no click.
  const int left = form.Lens.RepairLeft;
  DragOn(paper, torso, torso + QPoint(12, 0));
  EXPECT_EQ(form.Lens.RepairLeft, left + 12);
  EXPECT_TRUE(figure->part_editing);
  button->click();
  EXPECT_EQ(form.ToolMode, kToolSelect);
  EXPECT_FALSE(button->isChecked());
}

}  // namespace
}  // namespace hlxk
