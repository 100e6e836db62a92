// The small pictures drawn into the page and layer list entries: the lock,
// visibility, delete and arrow marks of the current layer, the fold marks of
// the folded page list, the tracing layer's corner crosses, the layer number
// and the lists' footer buttons.
#pragma once

#include "platform/canvas.h"
#include "platform/gbk.h"

namespace hlxk {

// 16 x 16 marks with their top-left corner at (x, y); the lock is 20 x 24.
void DrawLockMark(platform::TCanvas& canvas, int x, int y, bool locked);
void DrawVisibilityMark(platform::TCanvas& canvas, int x, int y, bool hidden);
void DrawDeleteMark(platform::TCanvas& canvas, int x, int y);
void DrawArrowMark(platform::TCanvas& canvas, int x, int y, bool up);
// The fold mark of a folded page-list row: a member row, an open head or a
// closed head.
enum class TFoldMark { kMember, kOpenHead, kClosedHead };
void DrawFoldMark(platform::TCanvas& canvas, int x, int y, TFoldMark mark);
// Four crosses (arms of 6 px) in RGB(255,120,120), centred 20 px inside each
// corner of the entry.
void DrawTracingCrosses(platform::TCanvas& canvas, const TRect& entry);
// The entry's number in "宋体" 8 pt, black on a white box, at (x, y).
void DrawEntryNumber(platform::TCanvas& canvas, int x, int y, int number);
// The play time (SecondsToClock) the same way, its right end at right.
void DrawEntryTime(platform::TCanvas& canvas, int right, int y, int seconds);
// The footer: three button boxes of height 20 below the rows ending at
// rows_bottom, in cells of (width - 12) div 3 centred in the list; none
// when rows_bottom is above the list or within 20 px of its bottom.  The
// cell under (x, y): 0, 1, 2 or -1.
int ListFooterCellAt(int x, int y, int rows_bottom, int width, int height);
void DrawListFooter(platform::TCanvas& canvas, int rows_bottom, int width, int height,
                    const AnsiString (&labels)[3]);

}  // namespace hlxk
