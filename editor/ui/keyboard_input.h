// The main window's keyboard and wheel: one event filter that hands the
// keys typed on the paper (the hidden edit box Edit1 of the model), on the
// page list and on the window to TForm1::Edit1KeyDown, every wheel notch
// over the window to TForm1::FormMouseWheel (and, when that does nothing,
// scrolls the scroll box by 8 pixels), runs Timer_Scroll, and passes Ctrl+C
// and Ctrl+X in the footer's edit boxes to the clipboard commands.  It also
// puts the colour panel beside the scroll box and adds the edit menu
// (copy, cut, paste, select all, back, front) with its shortcuts.
#pragma once

#include <QObject>

#include "platform/gbk.h"

class QScrollArea;
class QTimer;
class QWidget;

namespace hlxk {

class MainWindow;
class ColourPanelWidget;
class TForm1;

// The platform's virtual key code of a Qt key (0 for keys the editor does
// not know); keypad keys give the keypad codes.
int VirtualKeyFromQt(int qt_key, bool keypad);

class EditorInput : public QObject {
  Q_OBJECT
 public:
  explicit EditorInput(MainWindow& window);
  ~EditorInput() override;

  ColourPanelWidget* ColourPanel() const { return colourPanel_; }
  QTimer* Timer_Scroll() const { return scrollTimer_; }

  // The footer's edit boxes and panels as the window's view hands them on
  // (TMainWindowView).
  bool EditBoxFocused(bool& group_name_box) const;
  AnsiString TakeGroupNameSelection(bool cut);
  void PasteIntoGroupNameBox(const AnsiString& text);
  void HandPanelMoved();
  void ShowCoordinates(int x, int y, int w, int h);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool IsKeyReceiver(QObject* watched) const;
  bool KeyPress(QObject* watched, QEvent* event);
  bool Wheel(QObject* watched, QEvent* event);
  void UpdateWheelAreas();
  void SyncScrollTimer();
  void BuildEditMenu();

  MainWindow& window_;
  TForm1& form_;
  QScrollArea* scrollBox_ = nullptr;
  QWidget* pageList_ = nullptr;
  ColourPanelWidget* colourPanel_ = nullptr;
  QTimer* scrollTimer_ = nullptr;
  int wheelRest_ = 0;
  const void* lastWheel_ = nullptr;
  unsigned long long lastWheelTime_ = 0;
};

// Installs the keyboard, wheel, colour panel and edit menu on the window
// (once; a second call answers the first one's object).
EditorInput* InstallEditorInput(MainWindow& window);

}  // namespace hlxk
