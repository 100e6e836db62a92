// The grid popup at the pointer: it shows the two spacings, gives back what
// was typed (a text that is no number reads 0), and a press outside it
// closes it as cancelled.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "editor/ui/small_input_boxes.h"
#include "platform/qt_text.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Runs `act` on the popup once it shows.
void OnPopup(std::function<void(QDialog&)> act) {
  QTimer::singleShot(0, [act] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QStringLiteral("Tdlg_grid_in") && w->isVisible()) {
        act(*static_cast<QDialog*>(w));
        return;
      }
  });
}

TEST(GridPopupTest, GivesBackTheTypedSpacings) {
  const struct {
    const char *across, *down;
    int width, height;
  } cases[] = {{"24", "16", 24, 16}, {" 30 ", "x", 30, 0}};
  for (const auto& c : cases) {
    int width = 10, height = 12;
    OnPopup([&c](QDialog& popup) {
      auto* w = popup.findChild<QLineEdit*>(QStringLiteral("EdW"));
      auto* h = popup.findChild<QLineEdit*>(QStringLiteral("EdH"));
      EXPECT_EQ(w->text(), QStringLiteral("10"));
      EXPECT_EQ(h->text(), QStringLiteral("12"));
      w->setText(QString::fromLatin1(c.across));
      h->setText(QString::fromLatin1(c.down));
      for (QPushButton* b : popup.findChildren<QPushButton*>())
        if (b->text() == Q("确定"_gbk)) b->click();
    });
    ASSERT_TRUE(AskGridAtCursor(nullptr, width, height)) << c.across;
    EXPECT_EQ(width, c.width);
    EXPECT_EQ(height, c.height);
  }
}

TEST(GridPopupTest, APressOutsideClosesItAsCancelled) {
  int width = 10, height = 10;
  OnPopup([](QDialog& popup) {
    const QPoint outside(popup.width() + 50, popup.height() + 50);
    QMouseEvent press(QEvent::MouseButtonPress, outside, popup.mapToGlobal(outside), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&popup, &press);
  });
  EXPECT_FALSE(AskGridAtCursor(nullptr, width, height));
  EXPECT_EQ(width, 10);
  EXPECT_EQ(height, 10);
}

}  // namespace
}  // namespace hlxk
