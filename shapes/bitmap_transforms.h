// Whole-bitmap operations: free rotation with a transparent background,
// quarter turns, mirroring and flipping (also of PNG pictures in place),
// fitting a picture into a box, a bevel frame and small marker squares.
//
// Every mirrored, flipped or turned copy takes the transparent switch and
// transparent colour of its source; results are pf24bit.
#pragma once

#include <memory>

#include "platform/canvas.h"
#include "platform/points.h"

namespace hlxk {

class TPngImage;

// The picture turned clockwise on the screen by the angle (degrees),
// nearest pixel. A transparent source gives a result filled with its
// transparent colour outside the turned picture and cropped to the content
// (one column of margin on the left); a result without any content is left
// uncropped. Areas of an opaque source's result that no pixel reaches stay
// white.
std::unique_ptr<TBitmap> RotateBitmap(const TBitmap& bitmap, double angle);
// Quarter turns: width and height swapped; pixel (x, y) of the result is
// pixel (y, H-1-x) of the source (right) or (W-1-y, x) (left).
std::unique_ptr<TBitmap> RotateBitmap90Right(const TBitmap& bitmap);
std::unique_ptr<TBitmap> RotateBitmap90Left(const TBitmap& bitmap);
// Left-right and upside down.
std::unique_ptr<TBitmap> MirrorBitmap(const TBitmap& bitmap);
std::unique_ptr<TBitmap> FlipBitmap(const TBitmap& bitmap);
// The same into a given target, which is sized like the source.
void MirrorBitmapInto(const TBitmap& source, TBitmap& target);
void FlipBitmapInto(const TBitmap& source, TBitmap& target);
// In place; the picture keeps its alpha channel, transparent switch and
// colour.
void MirrorPng(TPngImage& png);
void FlipPng(TPngImage& png);

// k = min(box w / pic w, box h / pic h); (⌊pic w·k⌋, ⌊pic h·k⌋) centred in
// the box (left and top by integer halves). An empty rectangle for a
// picture or box without size.
TRect FitRectCentered(int boxWidth, int boxHeight, int pictureWidth, int pictureHeight);
// Shrinks (never enlarges) the size into the maximum, keeping the aspect.
TSize ShrinkToFit(int width, int height, int maxWidth, int maxHeight);
// Shrinks or enlarges the size into the box, keeping the aspect.
TSize ScaleToFit(int width, int height, int boxWidth, int boxHeight);

// One-pixel frame: (180, 180, 180) up the left edge and along the top,
// (40, 60, 80) down the right edge and along the bottom.
void DrawBevelFrame(TBitmap& bitmap);

}  // namespace hlxk
