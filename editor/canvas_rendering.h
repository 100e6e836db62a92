// Small pure pieces of the canvas renderer: page effects, paper and
// thumbnail sizes, the background cache key and the thumbnail frames.  The
// renderer itself is TForm1's (editor/main_window_model.h,
// canvas_rendering.cpp).
#pragma once

#include "platform/canvas.h"
#include "platform/gbk.h"
#include "platform/points.h"

namespace hlxk {

class TP;

// Darkening of page i in percent while pages flash: the cycle is
// frame_rate div flash_mode pages long (at least 2) and darkens from 0 up to
// below 85 percent.  0 when flash_mode is below 1.
double FlashDarkenPercent(int page, int frame_rate, int flash_mode);
// Lightening (fade_kind 1) or darkening (other kinds) of page i in percent:
// i * fade_amount / page_count; 0 when off.
double FadePercent(int page, int page_count, int fade_kind, int fade_amount);
// The page-list thumbnail height for a paper: floor(h / (w / 160)), clamped
// to 60 ... 120 (120 for an empty paper).
int PageThumbHeightFor(int width, int height);
// The next lower even size.
inline int EvenSize(int v) { return v / 2 * 2; }
// The page's background keys: Bk_str, Bk_data, Bk_File and BackColor.
AnsiString BackgroundCacheKey(const TP& page);

// The frame of the current page's thumbnail: 3 pixels of RGB(219,192,20) on
// the edge (the current layer's: RGB(23,168,236)), 1-pixel RGB(60,60,60)
// rectangles 2 pixels inside and outside.
void DrawCurrentThumbFrame(platform::TCanvas& canvas, const TRect& r,
                           int colour = platform::RGB(219, 192, 20));
// Other pages: a 1-pixel black rectangle with a RGB(60,60,60) shadow along
// the bottom and right edges.
void DrawThumbFrame(platform::TCanvas& canvas, const TRect& r);
// The tracing layer's mark in its thumbnail's top-left corner.
void DrawTracingLayerMark(platform::TCanvas& canvas, const TRect& thumb);

}  // namespace hlxk
