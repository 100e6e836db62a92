// Small handlers of the main window: the colour dialog behind "更多颜色..",
// and Tab, which never moves the focus between the window's controls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include "editor/ui/main_window_fixture.h"
#include "support/modal_answers.h"

namespace hlxk {
namespace {

class WindowSmallHandlersTest : public testing_support::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    // Called before show(), so that the tests start at the window itself and not at the start
    // choice.
    window->SkipStartChoice();
    window->show();
    QApplication::processEvents();
  }
};

TEST_F(WindowSmallHandlersTest, TheColourDialogGivesTheCurrentColour) {
  auto* more = window->findChild<QToolButton*>(QStringLiteral("SpeedButton32"));
  ASSERT_NE(more, nullptr);
  const int before = window->Form().CurColour;
  {
    // The click below returns only when the modal dialog has closed, so its answer has to be in
    // place beforehand. The block ends this first set of answers before the second one is made.
    testing_support::ModalAnswers answers({[](QWidget* w) {
      auto* dialog = qobject_cast<QColorDialog*>(w);
      ASSERT_NE(dialog, nullptr);
      dialog->reject();
    }});
    more->click();
  }
  EXPECT_EQ(window->Form().CurColour, before) << "cancelled";
  testing_support::ModalAnswers answers({[](QWidget* w) {
    auto* dialog = qobject_cast<QColorDialog*>(w);
    ASSERT_NE(dialog, nullptr);
    // The colour is set before accept(), because accepting takes the dialog's current colour as
    // the choice.
    dialog->setCurrentColor(QColor(10, 20, 30));
    dialog->accept();
  }});
  more->click();
  EXPECT_EQ(window->Form().CurColour, platform::RGB(10, 20, 30));
}

TEST_F(WindowSmallHandlersTest, TabLeavesTheFocusWhereItIs) {
  // The coordinate boxes Ed_X … Ed_H pass Tab round among themselves.
  QWidget* box = nullptr;
  for (QWidget* w : window->findChildren<QWidget*>())
    if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus) && !w->objectName().startsWith(QLatin1String("Ed_")))
      box = w;
  ASSERT_NE(box, nullptr);
  // QApplication::focusWidget() is null while no window of the program is active, so the window is
  // activated before the focus is set.
  window->activateWindow();
  box->setFocus();
  QApplication::processEvents();
  // The focus is read back and not taken to be on `box`, since a control may pass it on to another
  // widget through a focus proxy.
  QWidget* focused = QApplication::focusWidget();
  ASSERT_NE(focused, nullptr);
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  // By default QWidget answers an unhandled Tab press by moving the focus to the next control, so
  // an unchanged focus shows that the window keeps the key from doing so.
  QApplication::sendEvent(focused, &tab);
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), focused)
      << focused->objectName().toStdString() << " -> "
      << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none")
      << " " << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "");
}

}  // namespace
}  // namespace hlxk
