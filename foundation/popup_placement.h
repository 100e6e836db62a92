// Where the small shared popups appear: the yes/no popup above the mouse
// cursor and the picture popup at one of its numbered places.  Screen
// coordinates in pixels, y growing downwards.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace hlxk {

// The yes/no popup: left at the cursor's x, top 20 pixels above the cursor
// (cursor y − height − 20), a negative top becomes 0, and when the right
// edge passes the screen's width the popup moves left to end there.
QPoint YesNoPopupTopLeft(QPoint cursor, QSize popup, int screenWidth);

// The picture popup by position code, with "bottom" = work-area top +
// work-area height − height and "middle" = that sum / 2:
//   1 right, bottom   2 right, 0       3 0, 0          4 centre, bottom
//   5 right, middle   6 centre, 0      7 0, middle     other 0, bottom
// where right = screen width − width and centre = (screen width − width) / 2.
QPoint PicturePopupTopLeft(int position, QSize popup, int screenWidth, QRect workArea);

}  // namespace hlxk
