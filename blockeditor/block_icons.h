// The 16 × 16 icons of statement blocks, by the icon number a catalogue row
// names.  Our own small vector drawings: a main figure, often with a small
// corner mark that tells related statements apart (a "+" for adding, a
// cross for removing, a layer mark for the layer statements …).  Numbers
// below 4 stand for "no icon"; a number without a drawing of its own gets a
// plain dotted square.
#pragma once

#include <QImage>

#include "platform/canvas.h"

namespace hlxk {

// The icon picture (ARGB, transparent where nothing is drawn); drawn once
// and kept.
const QImage& BlockIconImage(int icon);

// The scratch picture of one icon: cleared to white, then the icon on it.
void DrawBlockIcon(platform::TBitmap& iconBmp, int icon);

// Whether the number has a drawing of its own.
bool HasBlockIcon(int icon);

}  // namespace hlxk
