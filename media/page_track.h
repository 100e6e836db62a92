// The page navigation bar beside the page list: a track of 180 pixels that
// stands for the whole document.  Pointing tells the page and its time,
// clicking or dragging the knob goes to a page; two buttons go to a second
// or to a page by number.  The arithmetic lives here; the strip itself is
// media/ui/page_track_bar.h.
#pragma once

#include "platform/gbk.h"

namespace hlxk {

class TDocument;
class TMainDisplay;

inline constexpr int kTrackLength = 180;

// ⌊pages × y ÷ 180⌋; −1 when that is below 0 or not below the page count.
int PageAtTrackY(int pages, int y);
// The knob's top for the current page: ⌊page × 180 ÷ pages⌋ + 15; −1 when
// there is no page or no current page.
int TrackKnobTop(int page, int pages);
// "26页[00:02]": the page (from 1) and, at a frame rate above 0, the clock
// of page div frame rate seconds; empty for no page.
AnsiString TrackHint(int page, int frameRate);

// Makes the page current as the track does: the page shown, its row
// scrolled to, the lists refreshed.  False (nothing changed) when the page
// does not exist.
bool GoToTrackPage(const TDocument& doc, TMainDisplay& display, int page);
// "到第几秒": the page of the second (second × frame rate); "到第几页": the
// typed number as a page index.  False when the page does not exist.
bool GoToSecond(const TDocument& doc, TMainDisplay& display, int second);

}  // namespace hlxk
