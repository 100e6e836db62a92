// Dialogs above the window that opened them, windows whole on the screen.
#include "platform/ui/window_keeper.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

namespace hlxk {
namespace {

// The always-on-top editor beside the main paper: a frameless tool window.
class Editor : public QWidget {
 public:
  Editor() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setGeometry(866, 0, 500, 768);
  }
};

void ShowActive(QWidget& w) {
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  // As a click in it would (a window manager may keep the focus elsewhere
  // for a program's own request).
  if (QApplication::activeWindow() != &w) QApplication::setActiveWindow(&w);
}

// Runs the dialog modally; `seen` looks at it while it shows, then it closes.
void WhileModal(QDialog& dialog, const std::function<void()>& seen) {
  QTimer::singleShot(0, &dialog, [&] {
    seen();
    dialog.reject();
  });
  dialog.exec();
}

class WindowKeeper : public ::testing::Test {
 protected:
  void SetUp() override { InstallWindowKeeper(); }
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
};

TEST_F(WindowKeeper, ADialogMadeWithoutParentOpensCentredAboveTheEditorThatOpenedIt) {
  Editor editor;
  ShowActive(editor);
  QDialog dialog;  // as the forms made on first use and kept
  dialog.resize(300, 200);
  QWidget* owner = nullptr;
  bool onTop = false;
  QRect frame;
  WhileModal(dialog, [&] {
    owner = WindowOwner(&dialog);
    onTop = StaysOnTop(&dialog);
    frame = dialog.frameGeometry();
  });
  EXPECT_EQ(owner, &editor);
  EXPECT_EQ(dialog.windowHandle()->transientParent(), editor.windowHandle());
  EXPECT_TRUE(onTop) << "the editor stays on top, so does its dialog";
  EXPECT_FALSE(StaysOnTop(&dialog)) << "only while it shows";
  // Centred on it (within what a window manager's frame may shift).
  EXPECT_LE(std::abs(frame.center().x() - editor.frameGeometry().center().x()), 16);
  EXPECT_TRUE(area.contains(frame));

  // Shown again from the main window, it belongs to that one.
  QWidget main;
  main.setGeometry(0, 0, 866, 700);
  ShowActive(main);
  WhileModal(dialog, [&] { owner = WindowOwner(&dialog); });
  EXPECT_EQ(owner, &main);
}

TEST_F(WindowKeeper, NoWindowOfOursStaysAboveALaterDialog) {
  QWidget main;
  main.setGeometry(0, 0, 1366, 740);
  ShowActive(main);
  // The memory monitor: a tool window of the main window that stays on top.
  QDialog monitor(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint);
  monitor.resize(280, 350);
  monitor.show();
  main.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
  QDialog box;
  bool onTop = false;
  QWidget* owner = nullptr;
  WhileModal(box, [&] {
    onTop = StaysOnTop(&box);
    owner = WindowOwner(&box);
  });
  EXPECT_TRUE(onTop);
  EXPECT_EQ(owner, &main);
  // Without a window on top a dialog keeps its ordinary layer.
  monitor.hide();
  WhileModal(box, [&] { onTop = StaysOnTop(&box); });
  EXPECT_FALSE(onTop);
}

TEST_F(WindowKeeper, TheOwnerOfADialogIsNeverTheDialogNorOneOfItsOwn) {
  QWidget main;
  ShowActive(main);
  QDialog list;  // reused: first opened from the main window
  list.show();
  ASSERT_EQ(WindowOwner(&list), &main);
  QDialog child(&list);  // a dialog of the list
  ShowActive(child);
  EXPECT_EQ(DialogOwner(), &child);
  EXPECT_NE(DialogOwner(&list), &child) << "the list's own dialog cannot own it";
  EXPECT_NE(DialogOwner(&list), &list);
}

TEST_F(WindowKeeper, WindowsOpenAndStayWholeOnTheScreen) {
  QWidget main;
  main.setGeometry(0, 0, 1366, 740);
  ShowActive(main);
  // A dialog placed 40 pixels below the screen's edge opens inside it.
  QDialog debug(nullptr, Qt::Tool);
  debug.resize(360, 300);
  debug.move(area.right() + 1 - 860, area.bottom() + 1 - 300 + 40);
  debug.show();
  EXPECT_TRUE(area.contains(debug.frameGeometry())) << debug.frameGeometry().y();
  // Larger than the screen: cut to it.
  QWidget big;
  big.setGeometry(10, 10, 2000, 1000);
  big.show();
  EXPECT_TRUE(area.contains(big.frameGeometry()));
  // A window that grows past the edge, or that the program moves past it,
  // comes back in.
  Editor editor;
  editor.setGeometry(703, 0, 663, 768);
  editor.show();
  editor.resize(708, 768);
  EXPECT_EQ(editor.geometry(), QRect(658, 0, 708, 768));
  editor.move(703, 0);
  EXPECT_EQ(editor.geometry(), QRect(658, 0, 708, 768));
  // Maximised windows are the window manager's.
  main.showMaximized();
  EXPECT_TRUE(main.isMaximized());
}

}  // namespace
}  // namespace hlxk
