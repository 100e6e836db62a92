// Growing and shrinking the windows that show a tutorial step's text or
// pictures: a tenth of the size comes off (or is added on) every side and
// the centre stays.  Shrinking acts only on a window of at least 30 × 30
// pixels, growing only while the window is no larger than the screen.
#pragma once

#include <QRect>
#include <QSize>

namespace hlxk {

QRect ShrunkShowWindow(const QRect& window);
QRect GrownShowWindow(const QRect& window, const QSize& screen);

// "字号减小" takes 2 off while that leaves at least 10, so it stops at 10
// or 11.
inline int SmallerShowFont(int points) { return points - 2 >= 10 ? points - 2 : points; }

}  // namespace hlxk
