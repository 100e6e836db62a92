// Where the main window opens: within the screen's available area, where it
// was when the program last ended (the settings' `window_geometry`), or
// else at its default size, centred; maximised where the screen is smaller
// than that size or when it was maximised when it closed.
#pragma once

#include <QRect>
#include <QSize>

#include "platform/gbk.h"

namespace hlxk {

// Room for an 800 x 600 paper beside the lists and panels.
inline constexpr QSize kMainWindowDefaultSize{1440, 900};

struct TWindowPlacement {
  QRect rect;             // the window's normal geometry (client area)
  bool maximised = false;
};

// The placement on a screen whose available area is `available`, from the
// stored text (empty or not readable: the default).  A stored rectangle is
// cut to the available size and moved inside it.
TWindowPlacement ChooseWindowPlacement(const QRect& available, std::string_view stored,
                                       QSize defaultSize = kMainWindowDefaultSize);

// The stored text of a placement: "left,top,width,height,maximised".
AnsiString WindowPlacementText(const TWindowPlacement& placement);

}  // namespace hlxk
