// The pinned-elements strip ("挂起"): the selection kept as a thumbnail in
// <temp folder>\hang, named by the date and time it was pinned (the
// platform's real form of the date-time value): <name>.bmp, the thumbnail
// (at most 100 × 100, on the panel colour), and <name>.hl, the element text
// as it was passed in (placement line, TAB, the G block).  list.txt holds
// the names, oldest first, at most 30.
#pragma once

#include <QIODevice>
#include <string_view>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

inline constexpr int kPinnedKept = 30;

AnsiString PinnedFolder(std::string_view tempDir);
// The names of list.txt in list order; empty when it is missing.
TStringList PinnedNames(std::string_view tempDir);

// Pins the element: false for a text empty after trimming.  An element of
// no width or height writes nothing (and still answers true, so that the
// strip is rebuilt); otherwise the thumbnail and the text are saved under
// the name `now` gives, and while list.txt holds 30 names or more the
// oldest one goes with its two files before the new name is added.
bool PinElement(std::string_view tempDir, std::string_view text, int panelColour,
                QIODevice* sideFile, double now);

// The thumbnails' paths in list order (missing ones left out, with the
// index each has in the list).
struct TPinnedThumb {
  AnsiString path;
  int index;
};
std::vector<TPinnedThumb> PinnedThumbs(std::string_view tempDir);

// 清空: every file of the strip's folder deleted.
void ClearPinnedElements(std::string_view tempDir);

}  // namespace hlxk
