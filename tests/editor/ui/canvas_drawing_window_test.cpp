// A user draws in the real window: tool buttons of the drawing tool bar and
// synthetic mouse events on the paper make three shapes, the document is
// saved, opened again in a new window, and the shapes are on the page and
// in a grabbed picture of the window (also saved as canvas_drawing.png in
// the folder HLXK_SCREENSHOT_DIR names, when set, for a person to look at).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "document/layer.h"
#include "document/page.h"
#include "editor/program_entry.h"
#include "editor/scoped_data_folder.h"
#include "editor/settings_file.h"
#include "editor/ui/main_window.h"
#include "editor/ui/paper_widget.h"
#include "foundation/ui/qt_ui_services.h"
#include "foundation/work_files.h"
#include "platform/canvas.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "shapes/shape.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using platform::RGB;

// Sends one mouse event to the widget at a point of it.
void Send(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button,
          Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held,
                    Qt::NoModifier);
  QApplication::sendEvent(w, &event);
}

void Press(QWidget* w, QPoint at, Qt::MouseButton b = Qt::LeftButton) {
  Send(w, QEvent::MouseButtonPress, at, b, b);
}
void Release(QWidget* w, QPoint at, Qt::MouseButton b = Qt::LeftButton) {
  Send(w, QEvent::MouseButtonRelease, at, b, Qt::NoButton);
}
void Move(QWidget* w, QPoint at, Qt::MouseButtons held = Qt::NoButton) {
  Send(w, QEvent::MouseMove, at, Qt::NoButton, held);
}
void Click(QWidget* w, QPoint at, Qt::MouseButton b = Qt::LeftButton) {
  Move(w, at);
  Press(w, at, b);
  Release(w, at, b);
}
void DragOn(QWidget* w, QPoint from, QPoint to) {
  Move(w, from);
  Press(w, from);
  for (int i = 1; i <= 8; ++i) Move(w, from + (to - from) * i / 8, Qt::LeftButton);
  Release(w, to);
}

QColor ColourOf(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// Whether the colour is found within `radius` pixels of the point.
bool ColourNear(const QImage& picture, QPoint at, const QColor& colour, int radius) {
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx) {
      const QPoint p = at + QPoint(dx, dy);
      if (picture.rect().contains(p) && picture.pixelColor(p) == colour) return true;
    }
  return false;
}

class CanvasDrawingWindowTest : public fakes::SwitchesReset {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.Valid());
    previous = &platform::Ui();
    platform::SetUi(&ui);
    StartEditorSession(settings);
  }
  void TearDown() override {
    window.reset();
    platform::SetUi(previous == &ui ? nullptr : previous);
  }
  void OpenWindow() {
    window = std::make_unique<MainWindow>(ui, settings);
    window->SkipStartChoice();  // no start pad takes the focus
    // Opened maximised on the small offscreen screen; the test wants room.
    window->setWindowState(Qt::WindowNoState);
    window->resize(1400, 1000);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QApplication::processEvents();
  }
  QToolButton* Button(const char* name) {
    return window->findChild<QToolButton*>(QString::fromLatin1(name));
  }
  // The window's picture at a paper point.
  QPoint InWindow(QPoint paper_point) { return window->Paper()->mapTo(window.get(), paper_point); }

  testing_support::ScopedDataFolder folder;
  platform::QtUiServices ui;
  platform::UiServices* previous = nullptr;
  TMainSettings settings;
  std::unique_ptr<MainWindow> window;
};

TEST_F(CanvasDrawingWindowTest, ThreeShapesDrawnWithTheMouseAreSavedOpenedAndShown) {
  OpenWindow();
  TForm1& form = window->Form();
  QWidget* paper = window->Paper();
  ASSERT_NE(window->findChild<QToolBar*>(QStringLiteral("Pn1")), nullptr);
  const int red = RGB(220, 0, 0), blue = RGB(0, 0, 200), green = RGB(0, 150, 0);

  // 1. A circle by dragging its rectangle.
  form.CurColour = red;
  ASSERT_NE(Button("SpeedButton15"), nullptr);
  Button("SpeedButton15")->click();
  ASSERT_TRUE(form.DrawArmed);
  DragOn(paper, {60, 60}, {200, 200});
  EXPECT_FALSE(form.DrawArmed);

  // 2. A flat area by clicking its corners; a click near the first closes it.
  form.CurColour = blue;
  Button("SpeedButton13")->click();
  Click(paper, {300, 80});
  Click(paper, {500, 80});
  Click(paper, {400, 260});
  Click(paper, {302, 83});
  EXPECT_EQ(form.ToolMode, kToolSelect);

  // 3. A wide straight line: two points, finished with the right button.
  form.CurColour = green;
  form.LineWidth = 9;
  Button("SpeedButton1")->click();
  Click(paper, {100, 400});
  Click(paper, {500, 400});
  Click(paper, {500, 400}, Qt::RightButton);
  EXPECT_EQ(form.ToolMode, kToolSelect);

  TL& layer = *form.CurrentPage()->Current();
  ASSERT_EQ(layer.GroupCount, 3);

  QTemporaryDir dir;
  const AnsiString path = platform::FsToModelPath((dir.path() + "/drawing.hl").toUtf8().toStdString());
  form.Doc.DocFileName = path;
  ASSERT_TRUE(window->SaveCommand());
  form.Doc.DocModified = false;

  // Opened again in a new window.
  window.reset();
  OpenWindow();
  ASSERT_TRUE(window->OpenFile(path));
  TForm1& again = window->Form();
  TP& page = *again.CurrentPage();
  page.ParseRawText();
  TL& reopened = *page.Current();
  ASSERT_EQ(reopened.GroupCount, 3);
  EXPECT_EQ(reopened.Group(0)->Unit(0)->Shape, 2);
  EXPECT_EQ(reopened.Group(0)->Unit(0)->Width, 140);
  EXPECT_EQ(reopened.Group(0)->Unit(0)->BrushColor, red);
  EXPECT_EQ(reopened.Group(1)->Unit(0)->Shape, 0);
  EXPECT_EQ(reopened.Group(1)->Unit(0)->Po.size(), 3u);
  EXPECT_EQ(reopened.Group(2)->Unit(0)->Shape, 81);

  again.DropSelection();
  again.RenderPage();
  QApplication::processEvents();
  const QImage shot = window->grab().toImage();
  if (const QByteArray keep = qgetenv("HLXK_SCREENSHOT_DIR"); !keep.isEmpty())
    shot.save(QString::fromLocal8Bit(keep) + QStringLiteral("/canvas_drawing.png"), "PNG");
  EXPECT_TRUE(ColourNear(shot, InWindow({130, 130}), ColourOf(red), 1));
  EXPECT_TRUE(ColourNear(shot, InWindow({400, 150}), ColourOf(blue), 1));
  // The line is drawn smoothed: some green pixel on its path.
  bool line_shown = false;
  for (int dy = -3; dy <= 3; ++dy) {
    const QColor c = shot.pixelColor(InWindow({300, 400 + dy}));
    if (c.green() > c.red() + 60 && c.green() > c.blue() + 60) line_shown = true;
  }
  EXPECT_TRUE(line_shown);
  // Empty paper stays white.
  EXPECT_EQ(shot.pixelColor(InWindow({650, 500})), QColor(255, 255, 255));
}

TEST_F(CanvasDrawingWindowTest, TheArmedToolShowsPressed) {
  OpenWindow();
  QToolButton* circle = Button("SpeedButton15");
  QToolButton* area = Button("SpeedButton13");
  ASSERT_NE(circle, nullptr);
  ASSERT_NE(area, nullptr);
  EXPECT_TRUE(circle->isCheckable());
  EXPECT_FALSE(circle->isChecked());
  circle->click();
  EXPECT_TRUE(circle->isChecked());
  area->click();
  EXPECT_TRUE(area->isChecked());
  EXPECT_FALSE(circle->isChecked());
  circle->click();
  DragOn(window->Paper(), {60, 60}, {200, 200});  // drawn: the tool is put down
  EXPECT_FALSE(window->Form().DrawArmed);
  EXPECT_FALSE(circle->isChecked());
  EXPECT_FALSE(area->isChecked());
}

// "字" places its element and the user types the text over it: Enter (or
// the focus leaving) keeps what was typed, Esc and an empty text remove the
// placeholder.
TEST_F(CanvasDrawingWindowTest, TheTextToolTakesTheTypedText) {
  using namespace hlxk::literals;
  OpenWindow();
  TForm1& form = window->Form();
  QWidget* paper = window->Paper();
  TL& layer = *form.CurrentPage()->Current();
  const auto edit_box = [&] {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // a finished box goes
    return paper->findChild<QLineEdit*>(QStringLiteral("PlacedTextEdit"));
  };
  const auto place = [&](QPoint at) -> QLineEdit* {
    Button("SpeedButton16")->click();
    DragOn(paper, at, at + QPoint(60, 40));
    return edit_box();
  };
  const auto texts = [&] {
    std::vector<AnsiString> out;
    for (int i = 0; i < layer.GroupCount; ++i)
      if (!layer.Group(i)->Deleted && layer.Group(i)->UnitCount > 0)
        out.push_back(layer.Group(i)->Unit(0)->Text);
    return out;
  };

  QLineEdit* edit = place({100, 100});
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->text(), QString::fromUtf8("字"));
  EXPECT_EQ(edit->selectedText(), edit->text()) << "typing replaces the placeholder";
  EXPECT_TRUE(edit->hasFocus());
  edit->insert(QString::fromUtf8("我的小屋"));
  QTest::keyClick(edit, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(texts(), std::vector<AnsiString>{"我的小屋"_gbk});
  EXPECT_EQ(edit_box(), nullptr);
  const TU& kept = *layer.Group(layer.GroupCount - 1)->Unit(0);
  EXPECT_EQ(kept.Shape, 4);
  EXPECT_NEAR(kept.Left, 100, 1);
  EXPECT_NEAR(kept.Top, 100, 1);
  EXPECT_TRUE(form.Doc.DocModified);

  edit = place({300, 300});
  ASSERT_NE(edit, nullptr);
  edit->insert(QStringLiteral("x"));
  QTest::keyClick(edit, Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_EQ(texts(), std::vector<AnsiString>{"我的小屋"_gbk});

  edit = place({300, 300});
  ASSERT_NE(edit, nullptr);
  edit->clear();
  QTest::keyClick(edit, Qt::Key_Enter);
  QApplication::processEvents();
  EXPECT_EQ(texts(), std::vector<AnsiString>{"我的小屋"_gbk});

  // The focus leaving keeps the text.
  edit = place({400, 200});
  ASSERT_NE(edit, nullptr);
  edit->insert(QStringLiteral("ok"));
  paper->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(texts(), (std::vector<AnsiString>{"我的小屋"_gbk, "ok"}));
}

// The typed text has on screen the size it has on the paper after Enter:
// the box's font is the placeholder's (its family and pixel height), and
// the committed element is as tall as a line of that font.
TEST_F(CanvasDrawingWindowTest, TextTypedInPlaceHasItsSizeOnThePaper) {
  OpenWindow();
  TForm1& form = window->Form();
  QWidget* paper = window->Paper();
  TL& layer = *form.CurrentPage()->Current();
  Button("SpeedButton16")->click();
  DragOn(paper, {120, 150}, {180, 190});
  QApplication::processEvents();
  auto* edit = paper->findChild<QLineEdit*>(QStringLiteral("PlacedTextEdit"));
  ASSERT_NE(edit, nullptr);
  const TU& placeholder = *layer.Group(layer.GroupCount - 1)->Unit(0);
  platform::TFont on_paper;
  on_paper.Name = placeholder.FontName;
  on_paper.SetSize(static_cast<int>(placeholder.FontSize));
  const QFont expected = platform::QtFontOf(on_paper);
  EXPECT_EQ(edit->font().family(), expected.family());
  EXPECT_EQ(edit->font().pixelSize(), expected.pixelSize());
  EXPECT_EQ(edit->font().pixelSize(), 27) << "20 points at 96 pixels an inch";
  const int line = QFontMetrics(edit->font()).height();
  EXPECT_GE(edit->height(), line);

  edit->insert(QString::fromUtf8("大家好"));
  QTest::keyClick(edit, Qt::Key_Return);
  QApplication::processEvents();
  const TU& kept = *layer.Group(layer.GroupCount - 1)->Unit(0);
  EXPECT_EQ(kept.Text, platform::Utf8ToGbk("大家好"));
  EXPECT_NEAR(kept.Height, line, 2);
}

// 直线 dragged on the paper: the line follows the pointer and is made from
// the press to the release; no dotted rectangle.
TEST_F(CanvasDrawingWindowTest, AStraightLineDraggedIsDrawnFromPressToRelease) {
  OpenWindow();
  TForm1& form = window->Form();
  QWidget* paper = window->Paper();
  TL& layer = *form.CurrentPage()->Current();
  const int before = layer.GroupCount;
  Button("SpeedButton1")->click();
  Move(paper, {300, 250});
  Press(paper, {300, 250});
  Move(paper, {200, 180}, Qt::LeftButton);
  Move(paper, {100, 100}, Qt::LeftButton);
  EXPECT_FALSE(form.DragRectShown);
  Release(paper, {100, 100});
  ASSERT_EQ(layer.GroupCount, before + 1);
  const TU& line = *layer.Group(layer.GroupCount - 1)->Unit(0);
  EXPECT_EQ(line.Shape, 81);
  ASSERT_EQ(line.Po.size(), 2u);
  EXPECT_EQ(line.LeftInt() + static_cast<int>(line.Po[0].x), 300);
  EXPECT_EQ(line.TopInt() + static_cast<int>(line.Po[1].y), 100);
  EXPECT_FALSE(form.DrawArmed);
  EXPECT_FALSE(Button("SpeedButton1")->isChecked());
  // On screen the white paper is drawn on along the way between the points
  // (the line through (200,175) and (150,137)), and not far from it.
  const QImage shown = paper->grab().toImage();
  const auto inked_near = [&](int cx, int cy) {
    int n = 0;
    for (int x = cx - 3; x <= cx + 3; ++x)
      for (int y = cy - 3; y <= cy + 3; ++y)
        if (shown.pixelColor(x, y) != QColor(255, 255, 255)) ++n;
    return n;
  };
  EXPECT_GT(inked_near(200, 175), 0);
  EXPECT_GT(inked_near(150, 137), 0);
  EXPECT_EQ(inked_near(250, 120), 0);
}

TEST_F(CanvasDrawingWindowTest, ADragShowsTheDottedRectangleAndTheRubberBandSelects) {
  OpenWindow();
  TForm1& form = window->Form();
  QWidget* paper = window->Paper();
  Button("SpeedButton15")->click();
  Move(paper, {100, 100});
  Press(paper, {100, 100});
  Move(paper, {200, 160}, Qt::LeftButton);
  EXPECT_TRUE(form.DragRectShown);
  EXPECT_EQ(form.DragRect, (TRect{100, 100, 200, 160}));
  const QImage during = paper->grab().toImage();
  // The rectangle's top edge is dotted black; the inside stays white.
  bool black = false;
  for (int x = 100; x < 200; ++x)
    if (during.pixelColor(x, 100) == QColor(0, 0, 0)) black = true;
  EXPECT_TRUE(black);
  Release(paper, {200, 160});
  EXPECT_FALSE(form.DragRectShown);
  form.DropSelection();
  ASSERT_EQ(form.SelectedCount(), 0);
  // A rubber band from empty paper over the element selects it.
  DragOn(paper, {400, 400}, {50, 50});
  EXPECT_GT(form.SelectedCount(), 0);
}

TEST_F(CanvasDrawingWindowTest, APressBesideThePaperEndsThePointEntryTool) {
  OpenWindow();
  TForm1& form = window->Form();
  QWidget* paper = window->Paper();
  Button("SpeedButton1")->click();
  Click(paper, {100, 100});
  ASSERT_EQ(form.ToolMode, kToolPointEntry);
  QWidget* viewport = paper->parentWidget();
  ASSERT_NE(viewport, nullptr);
  const QPoint beside = paper->geometry().topLeft() - QPoint(10, 10);
  ASSERT_TRUE(viewport->rect().contains(beside));
  Press(viewport, beside);
  EXPECT_EQ(form.ToolMode, kToolSelect);
  EXPECT_EQ(form.ToolPoints.Count(), 0);
  EXPECT_EQ(form.KeyTarget, 0);
}

TEST_F(CanvasDrawingWindowTest, ARightClickOpensThePaperMenuWithTheSelectionsCommands) {
  OpenWindow();
  TForm1& form = window->Form();
  PaperWidget* paper = window->Paper();
  QMenu* menu = paper->PopupMenu1();
  ASSERT_NE(menu, nullptr);
  // While the menu is open: what it shows, then the item chosen (or none).
  QStringList shown;
  bool popped = false, pasteShown = false;
  const auto choose = [&](const char* item) {
    QTimer::singleShot(0, menu, [&, item] {
      popped = QApplication::activePopupWidget() == menu;
      shown.clear();
      // Paste follows the clipboard (BN_Paste): checked on its own.
      pasteShown = menu->findChild<QAction*>(QStringLiteral("Clip_Paste"))->isVisible();
      for (QAction* a : menu->actions())
        if (a->isVisible() && !a->isSeparator() && a->objectName() != QLatin1String("Clip_Paste"))
          shown << a->objectName();
      if (item != nullptr) menu->findChild<QAction*>(QString::fromLatin1(item))->trigger();
      menu->close();
    });
  };
  choose(nullptr);
  Click(paper, {600, 500}, Qt::RightButton);
  EXPECT_TRUE(popped);
  EXPECT_EQ(shown, QStringList({"N_Layer", "N_Lock_no", "M_SelectAll", "M_MergeAll", "S_Get"}));
  EXPECT_EQ(pasteShown, form.SelectionState.PasteButtonEnabled);

  // A circle, selected after it is drawn: the menu copies it.
  Button("SpeedButton15")->click();
  DragOn(paper, {60, 60}, {200, 200});
  ASSERT_GT(form.SelectedCount(), 0);
  const AnsiString selection = form.SelectionText();
  SetClipboardText("before");
  choose("Clip_Copy");
  Click(paper, {130, 130}, Qt::RightButton);
  EXPECT_TRUE(popped);
  EXPECT_EQ(shown, QStringList({"I_CopyOne", "I_CopyOne_To_NextPage", "N_Layer", "M_SC_Replace",
                                "N_Lock", "Clip_Cut", "Clip_Copy", "M_SelectAll",
                                "M_MergeAll", "T_Dot", "N_ToLayer", "N_ToLayerUp", "N_NewLayer",
                                "N_placeBehind", "N_placeBefore", "Y_Get", "S_Get"}));
  EXPECT_EQ(ClipboardText(), selection);
  // The menu's layer item and the layer button agree.
  choose("N_Layer");
  Click(paper, {130, 130}, Qt::RightButton);
  EXPECT_TRUE(form.N_Layer);
  EXPECT_TRUE(Button("SB_Layer")->isChecked());
  choose("N_Layer");
  Click(paper, {130, 130}, Qt::RightButton);
  ASSERT_FALSE(form.N_Layer);

  // "全选" selects everything, wherever the menu was opened.
  Button("SpeedButton15")->click();
  DragOn(paper, {300, 300}, {400, 400});
  form.DropSelection();
  ASSERT_EQ(form.SelectedCount(), 0);
  choose("M_SelectAll");
  Click(paper, {650, 80}, Qt::RightButton);  // empty paper
  EXPECT_EQ(form.SelectedCount(), 2);
}

TEST_F(CanvasDrawingWindowTest, APressOnThePaperTakesTheKeysFromAFooterBox) {
  OpenWindow();
  PaperWidget* paper = window->Paper();
  auto* box = new QLineEdit(window.get());
  box->setObjectName(QStringLiteral("Ed_X"));
  box->show();
  box->setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(box->hasFocus());
  Click(paper, {600, 500});
  EXPECT_TRUE(paper->hasFocus());
}

}  // namespace
}  // namespace hlxk
