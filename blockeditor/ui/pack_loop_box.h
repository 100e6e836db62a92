// The pack-loop box PnLoop at the bottom of the block editor: "打包模块循环次数"
// with the count EdLoop and its spin button SpinButton1 (down and up).  The
// count is the program's PackLoopCount: the pack modules play that many more
// passes after the main pass.  A typed count is taken when it is a whole
// number of 0 or more; the spin steps by 1, never below 0.  A count shown by
// the window itself (ShowPackLoopCount) is not reported back as a change.
#pragma once

#include <QWidget>
#include <functional>

class QLineEdit;
class QToolButton;

namespace hlxk {

class TPackLoopBox : public QWidget {
 public:
  explicit TPackLoopBox(QWidget* parent = nullptr);
  // Shows a count without reporting it.
  void ShowPackLoopCount(int count);
  // A count the user typed or stepped to; the window stores it.
  std::function<void(int count)> CountChanged;

  QLineEdit* EdLoop = nullptr;
  QToolButton* SpinDown = nullptr;  // SpinButton1's lower half
  QToolButton* SpinUp = nullptr;    // and its upper half

 private:
  void Step(int delta);
  bool showing_ = false;
};

}  // namespace hlxk
