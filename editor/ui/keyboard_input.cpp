/*
 * Feeds the window's keys, wheel turns and some mouse presses to TForm1, and builds the edit menu
 * and the colour panel's dock. One event filter on the whole application sees events before their
 * widgets do, so each handler first checks that the target belongs to this window. A key passes
 * two stages: ShortcutOverride claims it from the shortcuts, then KeyPress translates it to a
 * virtual key code for the form. Wheel turns are gathered into whole notches, and the form gets
 * fresh widget positions before each batch.
 */
#include "editor/ui/keyboard_input.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QWheelEvent>

#include "editor/program_event_router.h"
#include "editor/ui/colour_panel_widget.h"
#include "editor/ui/main_window.h"
#include "editor/ui/menu_bar_menu.h"
#include "editor/ui/mouse_state.h"
#include "foundation/program_switches.h"
#include "foundation/work_files.h"
#include "platform/gbk.h"
#include "platform/qt_text.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// Goes by the object name alone, so callers also check that the box is in this window.
bool IsFooterEditBox(const QObject* o) {
  if (o == nullptr) return false;
  const QString name = o->objectName();
  return name == QLatin1String("Ed_X") || name == QLatin1String("Ed_Y") ||
         name == QLatin1String("Ed_W") || name == QLatin1String("Ed_H") ||
         name == QLatin1String("G_Name_Edit");
}

// A program waits for input or handles keys: every key is its.
bool ProgramWantsKeys(const TRunContext& run) {
  return run.WaitingForInput || EventLanguage(run) != TEventLanguage::kNone;
}

// Right and bottom are exclusive: a widget at x 100 with width 50 gives 100 to 150.
TRect ScreenRect(const QWidget* w) {
  const QPoint at = w->mapToGlobal(QPoint(0, 0));
  return {at.x(), at.y(), at.x() + w->width(), at.y() + w->height()};
}

// ancestor must be a parent of w at some level, as mapTo requires.
TRect RectIn(const QWidget* w, const QWidget* ancestor) {
  const QPoint at = w->mapTo(ancestor, QPoint(0, 0));
  return {at.x(), at.y(), at.x() + w->width(), at.y() + w->height()};
}

}  // namespace

// Translates a Qt key to the Windows virtual key code the form works with; 0 means no code, and
// KeyPress then leaves the key alone. Example: the digit 5 gives 48 + 5 = 53 from the main keys
// and 96 + 5 = 101 from the keypad.
int VirtualKeyFromQt(int qt_key, bool keypad) {
  if (qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) return 65 + (qt_key - Qt::Key_A);
  if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9)
    return (keypad ? 96 : 48) + (qt_key - Qt::Key_0);
  if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F12) return 112 + (qt_key - Qt::Key_F1);
  switch (qt_key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    // Off the keypad, plus shares code 187 with the equals sign, as Windows names the key and not
    // the character; minus and underscore share 189 in the same way.
    case Qt::Key_Plus: return keypad ? 107 : 187;
    case Qt::Key_Equal: return 187;
    case Qt::Key_Minus: return keypad ? 109 : 189;
    case Qt::Key_Underscore: return 189;
    case Qt::Key_Asterisk: return keypad ? 106 : 0;
    case Qt::Key_Slash: return keypad ? 111 : 191;
    case Qt::Key_Comma: return 188;
    case Qt::Key_Period: return keypad ? 110 : 190;
    default: return 0;
  }
}

EditorInput::EditorInput(MainWindow& window)
    : QObject(&window), window_(window), form_(window.Form()) {
  setObjectName(QStringLiteral("EditorInput"));
  // Both widgets are looked up once, so they must exist before this object is made. Either pointer
  // may stay null, which the handlers check for.
  scrollBox_ = window.findChild<QScrollArea*>(QStringLiteral("ScrollBox1"));
  pageList_ = window.findChild<QWidget*>(QStringLiteral("PaperList"));

  // The colour panel on the right of the scroll box; its mixer floats over
  // the central area.
  auto* dock = new QDockWidget(&window);
  dock->setObjectName(QStringLiteral("Panel4Dock"));
  // An empty widget in place of the title bar leaves the dock without a caption.
  dock->setTitleBarWidget(new QWidget(dock));
  dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
  QWidget* central = window.centralWidget() != nullptr ? window.centralWidget() : &window;
  colourPanel_ = new ColourPanelWidget(form_, central, scrollBox_, dock);
  dock->setWidget(colourPanel_);
  window.addDockWidget(Qt::RightDockWidgetArea, dock);

  scrollTimer_ = new QTimer(this);
  scrollTimer_->setObjectName(QStringLiteral("Timer_Scroll"));
  scrollTimer_->setInterval(50);
  connect(scrollTimer_, &QTimer::timeout, this, [this] {
    form_.ListScroll.Timer_ScrollTimer();
    // The tick may have ended the scrolling, so the timer is brought into line with the form after
    // each one.
    SyncScrollTimer();
  });

  BuildEditMenu();
  // Installed last, when the members that the filter reads are set.
  qApp->installEventFilter(this);
}

// Detached here, so that no event reaches the filter while the object is being taken apart.
EditorInput::~EditorInput() { qApp->removeEventFilter(this); }

// group_name_box is written only when the result is true; callers must not read it otherwise.
bool EditorInput::EditBoxFocused(bool& group_name_box) const {
  QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr || focus->window() != &window_ || !IsFooterEditBox(focus)) return false;
  group_name_box = focus->objectName() == QLatin1String("G_Name_Edit");
  return true;
}

AnsiString EditorInput::TakeGroupNameSelection(bool cut) {
  auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  if (edit == nullptr) return AnsiString{};
  const AnsiString text = platform::QStringToGbk(edit->selectedText());
  // Without a selection, del would remove the character after the cursor, hence the check.
  if (cut && edit->hasSelectedText()) edit->del();
  return text;
}

void EditorInput::PasteIntoGroupNameBox(const AnsiString& text) {
  auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  // The name is checked here, so text goes into no other line edit that has the focus. insert
  // replaces a selection, if there is one.
  if (edit != nullptr && edit->objectName() == QLatin1String("G_Name_Edit"))
    edit->insert(platform::GbkToQString(text));
}

// Carries the form's scroll position to the widget; UpdateWheelAreas carries it the other way.
void EditorInput::HandPanelMoved() {
  if (auto* hand = window_.findChild<QWidget*>(QStringLiteral("PnHand")))
    hand->move(hand->x(), form_.HandPanelTop);
}

void EditorInput::ShowCoordinates(int x, int y, int w, int h) {
  const char* names[4] = {"Ed_X", "Ed_Y", "Ed_W", "Ed_H"};
  const int values[4] = {x, y, w, h};
  for (int i = 0; i < 4; ++i)
    if (auto* edit = window_.findChild<QLineEdit*>(QString::fromLatin1(names[i])))
      edit->setText(QString::number(values[i]));
}

void EditorInput::BuildEditMenu() {
  QMenu* edit = window_.menuBar()->addMenu(Q("编辑(&E)"_gbk));
  edit->setObjectName(QStringLiteral("EditMenu"));
  // Makes one item and, when keys are given, its shortcut. The command runs first and the paper is
  // repainted after it, so the change shows at once.
  const auto item = [this, edit](const char* name, const AnsiString& caption,
                                 const QKeySequence& keys, auto command) {
    QAction* action = edit->addAction(Q(caption));
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, [this, command] {
      command(form_);
      window_.Paper()->update();
    });
    if (!keys.isEmpty()) {
      // The caption shows the keys; the shortcut works while the paper does
      // not take them itself (see ShortcutOverride below).
      auto* shortcut = new QShortcut(keys, &window_);
      // trigger does nothing on a disabled action, so the shortcut obeys the same enabling as the
      // menu item.
      connect(shortcut, &QShortcut::activated, action, &QAction::trigger);
    }
    return action;
  };
  item("Clip_Cut", "剪切(&X)      Ctrl+X"_gbk, QKeySequence(Qt::CTRL | Qt::Key_X),
       [](TForm1& f) { f.Clip_CutClick(); });
  // Each item is offered while it can act.
  const auto selected = [this] { return form_.HasSelection(); };
  EnableWhileOpen(edit,
                  item("Clip_Copy", "复制(&C)      Ctrl+C"_gbk, QKeySequence(Qt::CTRL | Qt::Key_C),
                       [](TForm1& f) { f.Clip_CopyClick(); }),
                  selected);
  EnableWhileOpen(edit,
                  item("Clip_Paste", "粘贴(&P)      Ctrl+V"_gbk, QKeySequence(Qt::CTRL | Qt::Key_V),
                       [](TForm1& f) { f.Clip_PasteClick(); }),
                  [] { return !ClipboardText().empty() || ClipboardHasPicture() || !ClipboardFiles(false).empty(); });
  EnableWhileOpen(edit,
                  item("M_SelectAll", "全选(&A)      Ctrl+A"_gbk, QKeySequence(Qt::CTRL | Qt::Key_A),
                       [](TForm1& f) { f.M_SelectAllClick(); }),
                  [this] { return form_.CurrentLayerContents().elements; });
  edit->addSeparator();
  // The order changes between groups, or between the parts of a figure.
  const auto reorderable = [this] {
    return form_.HasSelection() && (form_.CurrentLayerContents().several || form_.SelectedShapeKind() == 2222);
  };
  EnableWhileOpen(edit, item("N_placeBehind", "放到后面(&B)"_gbk, QKeySequence(), [](TForm1& f) { f.N_placeBehindClick(); }),
                  reorderable);
  EnableWhileOpen(edit, item("N_placeBefore", "放到前面(&F)"_gbk, QKeySequence(), [](TForm1& f) { f.N_placeBeforeClick(); }),
                  reorderable);
  // Enabled with a selection only (the selection panels say so).
  item("M_ShowXY", "显示与隐藏元素中位线(&C)"_gbk, QKeySequence(),
       [](TForm1& f) { f.M_ShowXYClick(); })
      ->setEnabled(false);
  EnableWhileOpen(edit, item("N120", "去掉元素中的曲线(&L)"_gbk, QKeySequence(), [](TForm1& f) { f.RemoveCurvesClick(); }),
                  [this] { return form_.CurrentLayerContents().curves; });
}

// Decides whether a key sent to this object belongs to the drawing: the paper, the scroll box or
// its viewport, the page list and the layer list qualify. Other children of the window keep their
// keys.
bool EditorInput::IsKeyReceiver(QObject* watched) const {
  if (watched == window_.Paper()) return true;
  // The window itself only when no widget of it has the focus: keys that an
  // edit box of the window passes on to its parents are not the paper's.
  if (watched == &window_) {
    const QWidget* focus = QApplication::focusWidget();
    return focus == nullptr || focus == &window_;
  }
  if (watched == pageList_ && pageList_ != nullptr) return true;
  if (scrollBox_ != nullptr && (watched == scrollBox_ || watched == scrollBox_->viewport()))
    return true;
  const QWidget* w = qobject_cast<QWidget*>(watched);
  return w != nullptr && w->objectName() == QLatin1String("LayerList") && w->window() == &window_;
}

// Returning true ends the event here; false lets it go on to its widget.
bool EditorInput::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    // Qt sends this before it looks for shortcuts. Accepting it makes the key arrive as an
    // ordinary KeyPress, so Ctrl+C on the paper goes to the form and does not fire the edit menu's
    // shortcut as well.
    case QEvent::ShortcutOverride: {
      auto* key = static_cast<QKeyEvent*>(event);
      const bool ctrl = (key->modifiers() & Qt::ControlModifier) != 0;
      const bool clip = ctrl && (key->key() == Qt::Key_C || key->key() == Qt::Key_X);
      // The footer's edit boxes hand Ctrl+C and Ctrl+X to the commands.
      if (clip && IsFooterEditBox(watched) &&
          static_cast<QWidget*>(watched)->window() == &window_) {
        event->accept();
        return true;
      }
      if (!IsKeyReceiver(watched)) return false;
      const int k = key->key();
      // These four are the edit menu's shortcut keys; other combinations stay with the shortcuts
      // unless a running program wants the keys.
      const bool mapped = ctrl && (k == Qt::Key_A || k == Qt::Key_C || k == Qt::Key_X || k == Qt::Key_V);
      if (mapped || ProgramWantsKeys(form_.RunContext())) {
        event->accept();
        return true;
      }
      return false;
    }
    case QEvent::KeyPress:
      return KeyPress(watched, event);
    case QEvent::MouseButtonPress: {
      const QWidget* w = qobject_cast<QWidget*>(watched);
      if (w == nullptr || w->window() != &window_) return false;
      // A left press beside the paper while the mixer shows only hides it.
      if (scrollBox_ != nullptr && watched == scrollBox_->viewport() && form_.Mixer.MixerVisible &&
          static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        form_.SpeedButton6Click();
        return true;
      }
      if (watched == pageList_) {
        // Records which list the keys are meant for, 1 for pages and 2 for layers. The press
        // itself is not consumed, so the list still handles it.
        form_.KeyTarget = 1;
        pageList_->setFocus(Qt::MouseFocusReason);
      } else if (w->objectName() == QLatin1String("LayerList")) {
        form_.KeyTarget = 2;
        const_cast<QWidget*>(w)->setFocus(Qt::MouseFocusReason);
      }
      return false;
    }
    case QEvent::Wheel:
      return Wheel(watched, event);
    default:
      return false;
  }
}

bool EditorInput::KeyPress(QObject* watched, QEvent* event) {
  auto* key = static_cast<QKeyEvent*>(event);
  const bool ctrl = (key->modifiers() & Qt::ControlModifier) != 0;
  // Has to precede the IsKeyReceiver test, which refuses edit boxes. Apart from Ctrl+C and Ctrl+X
  // the result is false, and the box does its normal typing.
  if (IsFooterEditBox(watched) && ctrl && static_cast<QWidget*>(watched)->window() == &window_) {
    if (key->key() == Qt::Key_C) {
      form_.Clip_CopyClick();
      return true;
    }
    if (key->key() == Qt::Key_X) {
      form_.Clip_CutClick();
      window_.Paper()->update();
      return true;
    }
    return false;
  }
  if (!IsKeyReceiver(watched)) return false;
  int vk = VirtualKeyFromQt(key->key(), (key->modifiers() & Qt::KeypadModifier) != 0);
  if (vk == 0) return false;
  // The key code goes first and the character second. Arrow and function keys carry no text, so
  // for them the second call is left out.
  form_.Edit1KeyDown(vk, ShiftOf(key->modifiers()));
  // The typed character goes nowhere: Esc is swallowed as any other.
  if (const QString typed = key->text(); typed.size() == 1 && typed[0].unicode() < 128) {
    char c = static_cast<char>(typed[0].unicode());
    form_.Edit1KeyPress(c);
  }
  // Repainted after every key taken, whatever the form did with it.
  window_.Paper()->update();
  return true;
}

// Measures the widgets anew for FormMouseWheel, as they may have moved or been hidden since the
// last turn. Two coordinate systems are in use: the paper and the pinned panel are in screen
// coordinates, the two lists are relative to the window, and clientOrigin links the two.
void EditorInput::UpdateWheelAreas() {
  TForm1::TWheelAreas& a = form_.WheelAreas;
  // Cleared first, so a widget that is hidden or missing leaves its default area instead of an old
  // one.
  a = {};
  if (PaperWidget* paper = window_.Paper()) a.paper = ScreenRect(paper);
  const QPoint origin = window_.mapToGlobal(QPoint(0, 0));
  a.clientOrigin = {origin.x(), origin.y()};
  if (pageList_ != nullptr && pageList_->isVisible()) a.pageList = RectIn(pageList_, &window_);
  if (auto* layers = window_.findChild<QWidget*>(QStringLiteral("LayerList")))
    if (layers->isVisible()) a.layerList = RectIn(layers, &window_);
  if (auto* pinned = window_.findChild<QWidget*>(QStringLiteral("Pn_Hang"))) {
    a.pinnedVisible = pinned->isVisible();
    a.pinned = ScreenRect(pinned);
  }
  auto* head = window_.findChild<QWidget*>(QStringLiteral("PnHead"));
  auto* man = window_.findChild<QWidget*>(QStringLiteral("PnMan"));
  auto* hand_area = window_.findChild<QWidget*>(QStringLiteral("PnHandBk"));
  if (head != nullptr && man != nullptr && hand_area != nullptr) {
    a.handVisible = head->isVisible() && man->isVisible();
    const QPoint at = hand_area->mapToGlobal(QPoint(0, 0));
    a.handOrigin = {at.x(), at.y()};
    a.handAreaHeight = hand_area->height();
  }
  if (auto* hand = window_.findChild<QWidget*>(QStringLiteral("PnHand"))) {
    // The real position of the shape frame goes to the form before the wheel is handled, so
    // scrolling starts from where the frame stands.
    form_.HandPanelTop = hand->y();
    form_.HandPanelHeight = hand->height();
  }
}

bool EditorInput::Wheel(QObject* watched, QEvent* event) {
  const QWidget* w = qobject_cast<QWidget*>(watched);
  if (w == nullptr || w->window() != &window_) return false;
  auto* wheel = static_cast<QWheelEvent*>(event);
  // An event that a widget passed on to its parent was seen already (real
  // events carry a time; made-up ones without one are taken each time).
  if (wheel->timestamp() != 0 && wheel == lastWheel_ && wheel->timestamp() == lastWheelTime_)
    return false;
  // Address and time are remembered together because a later event can reuse the address. The
  // pointer is compared and not followed, since the event may be gone by then.
  lastWheel_ = wheel;
  lastWheelTime_ = wheel->timestamp();
  const int delta = wheel->angleDelta().y();
  if (delta == 0) return false;
  // Whole notches (120 each); small steps of fine wheels add up.
  wheelRest_ += delta;
  // Example: three steps of 50 add up to 50, 100 and 150; the third gives one notch and leaves 30.
  // Division rounds toward zero, so -150 gives -1 and leaves -30, and both directions behave
  // alike.
  const int notches = wheelRest_ / 120;
  wheelRest_ -= notches * 120;
  const bool over_scroll_box =
      scrollBox_ != nullptr && (w == scrollBox_ || scrollBox_->isAncestorOf(w));
  // A partial notch over the scroll box is still consumed; otherwise the scroll area would scroll
  // by itself as well.
  if (notches == 0) return over_scroll_box;
  UpdateWheelAreas();
  const QPoint at = wheel->globalPosition().toPoint();
  const TShiftState shift = ShiftOf(wheel->modifiers());
  const bool down = notches < 0;
  bool consumed = over_scroll_box;
  // The form is asked for each notch separately, as it may take some and refuse others; refused
  // ones move the scroll box when the pointer is over it.
  for (int i = 0; i < (notches < 0 ? -notches : notches); ++i) {
    const bool taken = form_.FormMouseWheel(down, shift, at.x(), at.y());
    consumed = consumed || taken;
    if (!taken && over_scroll_box) {
      // ScrollBox1's own wheel handlers: 8 pixels a notch.
      QScrollBar* bar = scrollBox_->verticalScrollBar();
      // Three refused notches downward move the bar by 24 pixels; setValue stops at the ends of
      // its range.
      bar->setValue(bar->value() + (down ? 8 : -8));
    }
  }
  if (PaperWidget* paper = window_.Paper()) paper->update();
  // A notch may have switched the form's list scrolling on, and the timer does not start without
  // this.
  SyncScrollTimer();
  // Other widgets of the window keep their own wheel.
  return consumed;
}

void EditorInput::SyncScrollTimer() {
  if (form_.ListScroll.Timer_ScrollOn) {
    // Starting a running timer would begin its 50 ms again, so quick wheel turns could keep
    // putting off the tick.
    if (!scrollTimer_->isActive()) scrollTimer_->start();
  } else {
    scrollTimer_->stop();
  }
}

EditorInput* InstallEditorInput(MainWindow& window) {
  // A second filter on the application would handle each key twice, so the one already made for
  // the window is returned. It belongs to the window and is deleted with it.
  if (auto* existing = window.findChild<EditorInput*>(QStringLiteral("EditorInput"),
                                                      Qt::FindDirectChildrenOnly))
    return existing;
  return new EditorInput(window);
}

}  // namespace hlxk
