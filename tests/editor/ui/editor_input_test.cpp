// The main window's keyboard, wheel, colour panel and edit menu, driven by
// Qt key, mouse and wheel events (offscreen): keys typed on the paper reach
// the key map, Ctrl+C / Ctrl+V carry element blocks through the system
// clipboard, the wheel zooms the selection and scrolls the page list, the
// palette colours the selection, and the mixer's timer runs while a bar is
// held.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include "document/group_rect_fixtures.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/program_entry.h"
#include "editor/scoped_data_folder.h"
#include "editor/settings_file.h"
#include "editor/tool_modes.h"
#include "editor/ui/colour_panel_widget.h"
#include "editor/ui/keyboard_input.h"
#include "editor/ui/main_window.h"
#include "foundation/program_switches.h"
#include "foundation/ui/qt_ui_services.h"
#include "foundation/work_files.h"
#include "platform/gbk.h"
#include "shapes/shape.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using platform::RGB;

// Sends real Qt key, mouse and wheel events to a live main window and checks what arrives in the
// form, the page and the clipboard. SetUp installs the UI services and starts the session before
// the window is built, then waits for it to become active, because focus depends on that. The
// helpers build red rectangles, type keys, turn the wheel and find widgets by object name. The
// tests mostly follow one path: put something on the page, send an event to a widget, then read
// the document or a timer.
class EditorInputTest : public fakes::SwitchesReset {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.Valid());
    // The services in place before are kept, so that TearDown can put them back.
    previous = &platform::Ui();
    platform::SetUi(&ui);
    StartEditorSession(settings);
    window = std::make_unique<MainWindow>(ui, settings);
    window->SkipStartChoice();  // no start pad takes the focus
    // Opened maximised on the small offscreen screen; the test wants room.
    window->setWindowState(Qt::WindowNoState);
    window->resize(1200, 800);
    window->show();
    window->activateWindow();
    // Focus is given to widgets of the active window only.
    (void)QTest::qWaitForWindowActive(window.get(), 2000);
    QCoreApplication::processEvents();
    input = window->findChild<EditorInput*>();
    ASSERT_NE(input, nullptr);
  }
  void TearDown() override {
    // The window was built on ui and settings, so it has to go before the services are exchanged.
    window.reset();
    // If the services found at the start were this very object, nullptr is set instead, so that no
    // pointer to a member about to be destroyed remains.
    platform::SetUi(previous == &ui ? nullptr : previous);
  }
  TForm1& Form() { return window->Form(); }
  TL& Layer() { return *Form().CurrentPage()->Current(); }
  // Puts one red rectangle into a new group on the current layer. The box is updated after the
  // shape is added and before the selection, and the page is drawn last so that it shows both.
  TG& AddRect(double l, double t, double r, double b, bool select) {
    TG& g = *Layer().Group(Layer().AddGroup(0, 0));
    TU& u = testing_groups::AddRect(g, l, t, r, b);
    u.BrushColor = u.PenColor = RGB(255, 0, 0);
    g.UpdateBox();
    if (select) g.SelectWhole();
    Form().RenderPage();
    return g;
  }
  void Key(QWidget* to, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(to, static_cast<Qt::Key>(key), mods);
  }
  // One wheel notch at a point of the widget (up = away from the user).
  void Wheel(QWidget* to, QPoint at, bool up) {
    // 120 is Qt's angle for one notch of a common wheel, 15 degrees in eighths of a degree; a
    // positive value means away from the user.
    QWheelEvent event(QPointF(at), QPointF(to->mapToGlobal(at)), QPoint(),
                      QPoint(0, up ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(to, &event);
  }
  // Gives nullptr when no child has this name or when the child is of another type than W.
  template <typename W = QWidget>
  W* Child(const char* name) {
    return window->findChild<W*>(QString::fromLatin1(name));
  }

  // The order of these members matters: they are destroyed from the bottom up, so the window goes
  // before the settings, services and data folder it was opened with.
  testing_support::ScopedDataFolder folder;
  platform::QtUiServices ui;
  platform::UiServices* previous = nullptr;
  TMainSettings settings;
  std::unique_ptr<MainWindow> window;
  EditorInput* input = nullptr;
};

TEST_F(EditorInputTest, KeysOnThePaperReachTheKeyMap) {
  TG& g = AddRect(10, 10, 50, 50, true);
  const double left = g.Unit(0)->Left;
  QWidget* paper = window->Paper();
  paper->setFocus();
  Key(paper, Qt::Key_Left);
  EXPECT_DOUBLE_EQ(g.Unit(0)->Left, left - 1);
  Key(paper, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), paper) << "Tab is the key map's, not the focus chain's";
  // Tab works on the selection, so the group is selected afresh before Delete is tried.
  g.SelectWhole();
  Key(paper, Qt::Key_Delete);
  EXPECT_TRUE(g.Deleted);
}

TEST_F(EditorInputTest, WaitingProgramGetsTheKeyWithItsVirtualCode) {
  Form().RunContext().WaitingForInput = true;
  Key(window->Paper(), Qt::Key_A, Qt::ShiftModifier);
  EXPECT_EQ(Form().RunContext().InputEvent, kInputKey);
  // 65 is the virtual code of the letter key itself. Shift does not change it and is reported
  // separately in InputShift.
  EXPECT_EQ(Form().RunContext().InputKey, 65);
  EXPECT_TRUE(Form().RunContext().InputShift);
  Key(window->Paper(), Qt::Key_Equal);
  EXPECT_EQ(Form().RunContext().InputKey, 187);
}

TEST_F(EditorInputTest, CtrlCAndCtrlVCarryElementBlocksThroughTheClipboard) {
  TG& g = AddRect(10, 10, 50, 50, true);
  g.GName = "ball";
  // Taken now, because the page changes before the paste and the text must still be there to
  // compare.
  const AnsiString copied = Form().SelectionText();
  QWidget* paper = window->Paper();
  Key(paper, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(ClipboardText(), copied);
  // Into another page.
  Form().AddPageAndShow();
  ASSERT_EQ(Form().Doc.CurPage, 1);
  Key(paper, Qt::Key_V, Qt::ControlModifier);
  // Layer() is looked up anew and now means the new page's layer, so the one group on it can only
  // be the pasted one.
  ASSERT_EQ(Layer().GroupCount, 1);
  EXPECT_EQ(Layer().Group(0)->GName, "ball");
  // The pasted group must also be left selected, otherwise the selection's text could not equal
  // the copied one.
  EXPECT_EQ(Form().SelectionText(), copied);
}

TEST_F(EditorInputTest, EditMenuCarriesTheClipboardCommandsWithTheirShortcutsInTheCaption) {
  using namespace hlxk::literals;
  QAction* copy = Child<QAction>("Clip_Copy");
  QAction* all = Child<QAction>("M_SelectAll");
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(all, nullptr);
  ASSERT_NE(Child<QAction>("Clip_Cut"), nullptr);
  ASSERT_NE(Child<QAction>("Clip_Paste"), nullptr);
  // The shortcut is part of the caption, with its spaces, so the text must match exactly.
  EXPECT_EQ(copy->text(), platform::GbkToQString("复制(&C)      Ctrl+C"_gbk));
  // The rectangle starts unselected, so that the selection seen below can only come from the
  // menu's select-all.
  TG& g = AddRect(10, 10, 50, 50, false);
  all->trigger();
  EXPECT_GT(g.G_select, 0);
  copy->trigger();
  EXPECT_EQ(ClipboardText(), Form().SelectionText());
}

TEST_F(EditorInputTest, FooterEditBoxesKeepTheirKeysAndCopyOnlyTheGroupName) {
  TG& a = AddRect(10, 10, 50, 50, true);
  TG& b = AddRect(100, 10, 150, 50, false);
  // Both boxes are plain line edits and differ for the input code only in their object names.
  // These decide which one may use the clipboard, so they must stay as they are.
  auto* x_box = new QLineEdit(QStringLiteral("123"), window->centralWidget());
  x_box->setObjectName(QStringLiteral("Ed_X"));
  auto* name_box = new QLineEdit(QStringLiteral("tree"), window->centralWidget());
  name_box->setObjectName(QStringLiteral("G_Name_Edit"));
  x_box->show();
  name_box->show();
  // A known text on the clipboard shows whether a copy took place at all.
  SetClipboardText("before");
  x_box->setFocus();
  x_box->selectAll();
  Key(x_box, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(ClipboardText(), "before") << "Ctrl+C in the X box copies nothing";
  Key(x_box, Qt::Key_Return);
  EXPECT_GT(a.G_select, 0) << "Enter in an edit box does not cycle the selection";
  EXPECT_EQ(b.G_select, 0);
  name_box->setFocus();
  // The first two letters of "tree" are marked, so the cut puts "tr" on the clipboard and leaves
  // "ee" in the box.
  name_box->setSelection(0, 2);
  Key(name_box, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(ClipboardText(), "tr");
  EXPECT_EQ(name_box->text(), QStringLiteral("ee"));
  EXPECT_FALSE(a.Deleted) << "a cut in the name box leaves the page alone";
}

TEST_F(EditorInputTest, PageListPressMakesItTheKeyTarget) {
  Form().AddPageAndShow();
  Form().AddPageAndShow();
  ASSERT_EQ(Form().Doc.CurPage, 2);
  QWidget* list = Child("PaperList");
  ASSERT_NE(list, nullptr);
  // A press below the rows changes no page but takes the keys.
  QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, QPoint(5, list->height() - 2));
  // The value 1 sends the arrow keys to the page list, 2 sends them to the layer list. Pages count
  // from 0, so two presses of Up go from 2 to 0.
  EXPECT_EQ(Form().KeyTarget, 1);
  Key(list, Qt::Key_Up);
  EXPECT_EQ(Form().Doc.CurPage, 1);
  Key(list, Qt::Key_Up);
  EXPECT_EQ(Form().Doc.CurPage, 0);
}

TEST_F(EditorInputTest, LayerListPressMakesItTheKeyTarget) {
  TP& page = *Form().CurrentPage();
  page.AddLayer();
  page.AddLayer();
  page.CurrentLayer = 2;
  QWidget* list = Child("LayerList");
  if (list == nullptr) GTEST_SKIP() << "no layer list in this window";
  QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, QPoint(5, list->height() - 2));
  EXPECT_EQ(Form().KeyTarget, 2);
  // Set again, since the press on the list may itself have changed the current layer.
  page.CurrentLayer = 2;
  Key(list, Qt::Key_Up);
  EXPECT_EQ(page.CurrentLayer, 1);
  Key(list, Qt::Key_Down);
  EXPECT_EQ(page.CurrentLayer, 2);
}

TEST_F(EditorInputTest, WheelOverThePaperZoomsTheSelection) {
  TG& g = AddRect(100, 100, 300, 300, true);
  const double before = g.GetBounds().right - g.GetBounds().left;
  Wheel(window->Paper(), QPoint(150, 150), true);
  // One notch up enlarges by 5 percent: a width of about 200 becomes about 210, with one unit
  // allowed for rounding.
  EXPECT_NEAR(g.GetBounds().right - g.GetBounds().left, before * 1.05, 1.0);
  EXPECT_FALSE(input->Timer_Scroll()->isActive());
}

TEST_F(EditorInputTest, WheelOverThePageListRunsTheScrollTimerUntilTheOtherWay) {
  QWidget* list = Child("PaperList");
  ASSERT_NE(list, nullptr);
  Wheel(list, QPoint(50, 100), false);
  EXPECT_EQ(Form().ListScroll.ScrollTarget, 1);
  // A notch towards the user gives a negative speed. From then on the timer does the scrolling,
  // and the first notch the other way only stops it instead of turning round.
  EXPECT_EQ(Form().ListScroll.ScrollSpeed, -10);
  EXPECT_TRUE(input->Timer_Scroll()->isActive());
  EXPECT_EQ(input->Timer_Scroll()->interval(), 50);
  Wheel(list, QPoint(50, 100), true);
  EXPECT_FALSE(input->Timer_Scroll()->isActive());
}

// Redo answers Ctrl+Alt+Z and the platform's redo keys typed on the paper.
TEST_F(EditorInputTest, RedoAnswersThePlatformsRedoKeys) {
  QWidget* paper = window->Paper();
  paper->setFocus();
  Form().PushLayerUndo();
  AddRect(10, 10, 50, 50, false);
  ASSERT_EQ(Layer().GroupCount, 1);
  // Each pass undoes once and redoes once, so it ends with the group back on the layer and the
  // next combination starts from the same state.
  for (const Qt::KeyboardModifiers redo :
       {Qt::ControlModifier | Qt::AltModifier, Qt::KeyboardModifiers(Qt::ControlModifier),
        Qt::ControlModifier | Qt::ShiftModifier}) {
    Key(paper, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Form().CurrentPage()->Current()->GroupCount, 0);
    // Control alone stands for Ctrl+Y in this list; the other two combinations are typed with Z.
    Key(paper, redo == Qt::ControlModifier ? Qt::Key_Y : Qt::Key_Z, redo);
    EXPECT_EQ(Form().CurrentPage()->Current()->GroupCount, 1) << redo.toInt();
  }
}

TEST_F(EditorInputTest, WheelBesideThePaperScrollsTheScrollBoxByEightPixels) {
  auto* box = Child<QScrollArea>("ScrollBox1");
  ASSERT_NE(box, nullptr);
  // The paper has to be taller than the viewport, or the bar would have no range to move in. The
  // events are processed so that the layout catches up first.
  Form().SetPaperSize(400, 3000);
  QCoreApplication::processEvents();
  QScrollBar* bar = box->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 100);
  bar->setValue(40);
  const QPoint beside(2, 10);
  // Nothing may lie under the point, otherwise the wheel would meet the paper and zoom instead of
  // scrolling.
  ASSERT_EQ(box->viewport()->childAt(beside), nullptr);
  Wheel(box->viewport(), beside, false);
  EXPECT_EQ(bar->value(), 48);
  Wheel(box->viewport(), beside, true);
  Wheel(box->viewport(), beside, true);
  // From 40, one notch down gives 48, and two notches up take off 16, which leaves 32.
  EXPECT_EQ(bar->value(), 32);
}

TEST_F(EditorInputTest, PaletteClickColoursTheSelection) {
  TG& g = AddRect(10, 10, 50, 50, true);
  ColourPanelWidget* panel = input->ColourPanel();
  ASSERT_NE(panel, nullptr);
  QWidget* box = panel->ColorBox();
  ASSERT_GT(box->height(), 26);
  // The whole-number height of a cell times 24 is the top edge of row 24; two pixels more lands
  // inside that row.
  const QPoint cell(box->width() / 2, box->height() / Form().ColourCells * 24 + 2);
  // The colour is read from the palette's bitmap before the click, so the test does not depend on
  // which colours the palette holds.
  const int colour = Form().ColorBoxBmp->Canvas->Pixels(cell.x(), cell.y());
  QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, cell);
  EXPECT_EQ(g.Unit(0)->BrushColor, colour);
  EXPECT_EQ(Form().CurColour, colour);
}

// Over the palette the pointer shows the sucker while the sucker is armed.
TEST_F(EditorInputTest, ThePaletteShowsTheSuckerCursorWhileTheSuckerIsArmed) {
  QWidget* box = input->ColourPanel()->ColorBox();
  // A move with no button held, sent straight to the palette. The cursor is checked after such a
  // move, so the test repeats it after each change of tool.
  const auto moveOver = [box] {
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), box->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(box, &move);
  };
  Form().ToolMode = kToolColourSucker;
  moveOver();
  EXPECT_EQ(box->cursor().shape(), Qt::BitmapCursor);
  Form().ToolMode = kToolSelect;
  moveOver();
  EXPECT_EQ(box->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(EditorInputTest, MixerShowsHoldsItsTimerAndEscHidesIt) {
  using namespace hlxk::literals;
  QWidget* open = Child("SpeedButton3");
  ASSERT_NE(open, nullptr);
  QTest::mouseClick(open, Qt::LeftButton);
  ColourMixerPanel* mixer = input->ColourPanel()->Mixer();
  EXPECT_TRUE(mixer->isVisible());
  // Red starts at its top value, shown as a word instead of a number.
  EXPECT_EQ(Child<QLabel>("LabRed")->text(), QString::fromUtf8("已满"));
  QWidget* red = Child("PBRed");
  ASSERT_NE(red, nullptr);
  QTest::mousePress(red, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_TRUE(mixer->Timer_Color()->isActive());
  EXPECT_EQ(mixer->Timer_Color()->interval(), 20);
  QTest::mouseRelease(red, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_FALSE(mixer->Timer_Color()->isActive());
  // The right button lowers the bar. The press alone took off one step, from 255 to 254, as the
  // release came before the timer had a chance to tick.
  EXPECT_EQ(Child<QLabel>("LabRed")->text(), QStringLiteral("254"));
  Key(window->Paper(), Qt::Key_Escape);
  EXPECT_FALSE(mixer->isVisible());
  // A press beside the paper hides it too, and does nothing else.
  QTest::mouseClick(open, Qt::LeftButton);
  ASSERT_TRUE(mixer->isVisible());
  // The sucker is armed so that a press which did more than hide the mixer would show in a changed
  // tool mode.
  Form().ToolMode = kToolColourSucker;
  auto* box = Child<QScrollArea>("ScrollBox1");
  ASSERT_NE(box, nullptr);
  QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
  EXPECT_FALSE(mixer->isVisible());
  EXPECT_EQ(Form().ToolMode, kToolColourSucker);
}

TEST_F(EditorInputTest, LightenButtonHeldRunsTimerColorB) {
  HoldButton* lighten = input->ColourPanel()->LightenButton();
  Form().PageBackColour = RGB(100, 100, 100);
  QTest::mousePress(lighten, Qt::LeftButton);
  EXPECT_TRUE(input->ColourPanel()->Timer_ColorB()->isActive());
  QTest::mouseRelease(lighten, Qt::LeftButton);
  EXPECT_FALSE(input->ColourPanel()->Timer_ColorB()->isActive());
  // A short press makes one step of 10 on each channel, so 100 becomes 110. With nothing selected,
  // the step goes to the page's background.
  EXPECT_EQ(Form().CurrentPage()->BackColor, RGB(110, 110, 110));
}

// The keypad flag matters where one Qt key has two codes: Plus is 187 on the main keys and 107 on
// the keypad. Return and Enter share 13, Backtab counts as Tab with 9, and an unknown key gives 0.
TEST(VirtualKeyTest, QtKeysMapToThePlatformCodes) {
  struct Case {
    int qt;
    bool keypad;
    int vk;
  };
  const Case cases[] = {{Qt::Key_A, false, 65},      {Qt::Key_Z, false, 90},
                        {Qt::Key_0, false, 48},      {Qt::Key_5, true, 101},
                        {Qt::Key_Escape, false, 27}, {Qt::Key_Return, false, 13},
                        {Qt::Key_Enter, true, 13},   {Qt::Key_Backtab, false, 9},
                        {Qt::Key_Delete, false, 46}, {Qt::Key_PageUp, false, 33},
                        {Qt::Key_Plus, false, 187},  {Qt::Key_Plus, true, 107},
                        {Qt::Key_Minus, false, 189}, {Qt::Key_F5, false, 116},
                        {Qt::Key_Left, false, 37},   {Qt::Key_Down, false, 40},
                        {Qt::Key_unknown, false, 0}};
  for (const Case& c : cases) EXPECT_EQ(VirtualKeyFromQt(c.qt, c.keypad), c.vk) << c.qt;
}

}  // namespace
}  // namespace hlxk
