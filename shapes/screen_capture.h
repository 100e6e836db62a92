// Copying the desktop and the mouse cursor into bitmaps.
//
// Without a screen (or on the offscreen platform, which shows nothing) a
// capture gives a black frame and the cursor helpers draw nothing: nothing
// here fails.
#pragma once

#include <memory>

#include "platform/canvas.h"
#include "platform/gbk.h"

namespace hlxk {

// The shared screen-capture bitmap. Its users create it at the size of the
// desktop (DesktopSize) before the first capture.
extern std::unique_ptr<TBitmap> ScreenCaptureBitmap;

// Width and height of the primary screen in pixels; (0, 0) without one.
TSize DesktopSize();

// Copies the desktop from its top-left corner into ScreenCaptureBitmap, at
// that bitmap's size (parts the screen does not cover become black);
// nothing when the bitmap is missing or empty.
void CaptureDesktop();
// Copies the desktop into the given bitmap, at its size; false when the
// screen gave no picture (the bitmap is black then).
bool CaptureDesktopInto(TBitmap& bitmap);

// The mouse position on the screen; false when there is no screen.
bool CursorScreenPos(TPoint& pos);
// Draws the arrow cursor with its top-left corner (its hot spot) at the
// position, at the default cursor size of 32 pixels; with radius > 0 a
// circle of that radius round the position, 3-pixel pen in the colour, no
// fill; with a text, the text there in red, size 15, on white.
void DrawCursorAt(TBitmap& bitmap, TPoint pos);
void DrawCursorHighlightAt(TBitmap& bitmap, TPoint pos, int radius, TColor colour,
                           const AnsiString& text);

}  // namespace hlxk
