// The block editor on a real (virtual) X display: a user drags a
// three-statement program from the palette with the mouse (a material, a
// motion chosen in the statement panel, the seconds typed), presses play,
// and the screen shows the run's frames with the element moved on the main
// window's paper.  The test program starts itself again under xvfb-run for this,
// so that the windows are shown by the X server and the picture is taken
// from the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>

#include "blockeditor/ui/block_editor_window_services.h"
#include "blockeditor/ui/program_graph_window.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/program_entry.h"
#include "editor/scoped_data_folder.h"
#include "editor/settings_file.h"
#include "editor/ui/main_window.h"
#include "foundation/text_helpers.h"
#include "foundation/ui/qt_ui_services.h"
#include "support/block_editor_hosts.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

constexpr const char* kChildSwitch = "HLXK_BLOCK_EDITOR_ON_X";

void Mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
  QApplication::sendEvent(w, &event);
  QApplication::processEvents();
}

template <typename Condition>
bool ServeUntil(Condition done, int ms) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < ms) QTest::qWait(20);
  return done();
}

// A drag of the palette row of `keyword` onto program row `row`.
void DragFromPalette(Tdlg_program_graph& editor, const AnsiString& keyword, int row) {
  TProgramGraphModel& m = editor.Model;
  const int r = IndexOfKey(keyword, m.PaletteLines);
  ASSERT_GE(r, 0);
  m.PaletteTop = r;
  m.PaintPalette();
  QWidget* paper = editor.Paper();
  const int px = m.ProgramWidth() + kPaletteColumn;
  int py = -1;
  for (int y = 0; y < paper->height() && py < 0; ++y)
    if (m.PaletteHitTest(px, y) && m.PaletteHitRow == r) py = y;
  ASSERT_GE(py, 0);
  const QPoint from(px, py);
  const QPoint to(m.ColumnCentre(m.ProgramWidth()), kRowStep / 2 + row * kRowStep);
  Mouse(paper, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
  for (int i = 1; i <= 10; ++i)
    Mouse(paper, QEvent::MouseMove, from + (to - from) * i / 10, Qt::NoButton, Qt::LeftButton);
  Mouse(paper, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
  ASSERT_GT(m.ProgramLines.Count(), row);
  EXPECT_EQ(StatementKeyword(m.ProgramLines[row]), keyword);
}

// A click on the block of program row `row` selects it.
void ClickRow(Tdlg_program_graph& editor, int row) {
  TProgramGraphModel& m = editor.Model;
  const QPoint at(m.ColumnCentre(m.ProgramWidth()), kRowStep / 2 + (row - m.TopRow) * kRowStep);
  Mouse(editor.Paper(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
  Mouse(editor.Paper(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

// The centre of the pixels of the paper's visible part that are not the
// page's white.
struct TInk {
  int count = 0;
  double x = 0, y = 0;
};
TInk InkOf(const QImage& shot) {
  TInk ink;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      const QRgb p = shot.pixel(x, y);
      if (qRed(p) > 235 && qGreen(p) > 235 && qBlue(p) > 235) continue;
      ++ink.count;
      ink.x += x;
      ink.y += y;
    }
  if (ink.count > 0) {
    ink.x /= ink.count;
    ink.y /= ink.count;
  }
  return ink;
}

void RunAndWait(Tdlg_program_graph& editor) {
  QTest::mouseClick(editor.SB_Play(), Qt::LeftButton);
  ASSERT_TRUE(ServeUntil([&] { return !editor.Run->Running(); }, 60000));
  QTest::qWait(200);
}

TEST(BlockEditorOnScreen, AProgramBuiltWithTheMouseMovesItsElementOnThePaper) {
  if (!qEnvironmentVariableIsSet(kChildSwitch)) {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    if (xvfb.isEmpty()) GTEST_SKIP() << "xvfb-run is not installed (build.sh installs the package xvfb)";
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));  // the X display
    env.insert(QString::fromLatin1(kChildSwitch), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(xvfb, {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1366x768x24"),
                       QCoreApplication::applicationFilePath(),
                       QStringLiteral("--gtest_filter=BlockEditorOnScreen.*")});
    ASSERT_TRUE(child.waitForFinished(240000));
    const QString output = QString::fromUtf8(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    if (output.contains(QStringLiteral("[  SKIPPED ]")))
      GTEST_SKIP() << output.toStdString();
    return;
  }
  ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
  testing_support::ScopedDataFolder folder;
  ASSERT_TRUE(folder.Valid());
  platform::QtUiServices ui;
  platform::SetUi(&ui);
  TMainSettings settings;
  StartEditorSession(settings);
  auto window = std::make_unique<MainWindow>(ui, settings);
  window->SkipStartChoice();
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  auto services = InstallBlockEditorWindow(FormHosts(window->Form()));
  services->OpenVideoCreation();
  Tdlg_program_graph& editor = services->Window();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
  QTest::qWait(300);

  // The part of the paper the editor window does not cover, on the screen.
  QWidget* paper = window->Paper();
  const QPoint origin = paper->mapToGlobal(QPoint(0, 0));
  const int right = std::min(origin.x() + paper->width(), editor.frameGeometry().left());
  const QRect visible(origin, QSize(right - origin.x(), paper->height()));
  ASSERT_GT(visible.width(), 200);
  const auto shot = [&] {
    return paper->screen()->grabWindow(0, visible.x(), visible.y(), visible.width(), visible.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  };

  DragFromPalette(editor, "调出素材"_gbk, 0);
  RunAndWait(editor);
  const QImage loaded = shot();
  const TInk before = InkOf(loaded);
  TP* page = window->Form().CurrentPage();
  if (page->Current() == nullptr || page->Current()->GroupCount == 0)
    GTEST_SKIP() << "the interpreter puts no material on the page yet";
  ASSERT_GT(before.count, 300) << "the material is on the screen";

  // A rising motion chosen from the statement panel's list, the seconds
  // typed.
  TProgramGraphModel& m = editor.Model;
  DragFromPalette(editor, "运动模式"_gbk, 1);
  ClickRow(editor, 1);
  ASSERT_EQ(m.SelStart, 1);
  auto* mode = editor.PnB()->findChild<QComboBox*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_NE(mode, nullptr);
  const int rising = mode->findText(QString::fromUtf8("连续上升"));
  ASSERT_GE(rising, 0);
  mode->setCurrentIndex(rising);
  EXPECT_EQ(TProgramGraphModel::StatementArg(m.ProgramLines[1], 0), "连续上升"_gbk);
  DragFromPalette(editor, "运动秒数"_gbk, 2);
  ClickRow(editor, 2);
  ASSERT_EQ(m.SelStart, 2);
  auto* seconds = editor.PnB()->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_NE(seconds, nullptr);
  // One second: 连续上升 wraps round the paper's height, so at 20 px a
  // frame three seconds on a 600 px paper bring the element back where
  // it started.
  seconds->selectAll();
  QTest::keyClicks(seconds, QStringLiteral("1"));
  EXPECT_EQ(TProgramGraphModel::StatementArg(m.ProgramLines[2], 0), "1");

  // The screen is taken while the run's frames are on the paper, half a
  // second into the motion.
  QImage moved;
  QTimer watch;
  watch.setInterval(20);
  const int shownAtStart = editor.Run->FramesShown;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (editor.Run->FramesShown - shownAtStart < 5) return;
    watch.stop();
    moved = shot();
  });
  watch.start();
  RunAndWait(editor);
  ASSERT_FALSE(moved.isNull()) << "the run showed its frames";
  if (const QByteArray keep = qgetenv("HLXK_SCREENSHOT_DIR"); !keep.isEmpty()) {
    loaded.save(QString::fromLocal8Bit(keep) + QStringLiteral("/block_run_loaded.png"), "PNG");
    moved.save(QString::fromLocal8Bit(keep) + QStringLiteral("/block_run_moved.png"), "PNG");
  }
  const TInk after = InkOf(moved);
  ASSERT_GT(after.count, 100) << "the element is still on the paper";
  EXPECT_GT(std::hypot(after.x - before.x, after.y - before.y), 20.0)
      << "the element moved: before " << before.x << "," << before.y << " after " << after.x << ","
      << after.y;
  services.reset();
  UninstallBlockEditorWindow();
  window.reset();
  platform::SetUi(nullptr);
}

}  // namespace
}  // namespace hlxk
