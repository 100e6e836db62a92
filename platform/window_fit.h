// Where a window goes on a screen: wholly inside the screen's available area
// (the screen less its panels and docks), near the window that opened it.
// Rectangles are a window's outer frame in screen coordinates.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

namespace hlxk::platform {

// The rectangle at most as large as the area and moved (as little as
// needed) to lie inside it.
QRect FitInside(const QRect& area, QRect r);

// A rectangle of that size centred on the owner's rectangle, then fitted
// inside the area; centred on the area when there is no owner (an empty
// owner rectangle).
QRect CentredOn(const QRect& owner, QSize size, const QRect& area);

// The frame of a window whose client rectangle is `client` under frame
// margins, and the client rectangle back from a frame.
QRect FrameOf(const QRect& client, const QMargins& frame);
QRect ClientOf(const QRect& outer, const QMargins& frame);

}  // namespace hlxk::platform
