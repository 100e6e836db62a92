/*
 * Converts between pages, track pixels and seconds, and moves the display to a page. A page that
 * does not exist is answered with −1, an empty text or false.
 */
#include "media/page_track.h"

#include "document/document_file.h"
#include "editor/main_display.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/text_helpers.h"

namespace hlxk {

using namespace hlxk::literals;

int PageAtTrackY(int pages, int y) {
  if (pages <= 0) return -1;
  // Floor division: a point above the track gives a negative page.
  const long long scaled = static_cast<long long>(pages) * y;
  // C++ division rounds towards zero, which would turn a point just above the track into page 0.
  // With 10 pages and y = −5, −(229 / 180) gives −1 instead.
  const long long page = scaled >= 0 ? scaled / kTrackLength : -((-scaled + kTrackLength - 1) / kTrackLength);
  return page < 0 || page >= pages ? -1 : static_cast<int>(page);
}

int TrackKnobTop(int page, int pages) {
  if (pages <= 0 || page < 0) return -1;
  // Page 25 of 100 gives 45 + 15 = 60.
  return page * kTrackLength / pages + 15;
}

AnsiString TrackHint(int page, int frameRate) {
  if (page < 0) return {};
  AnsiString hint = IntToText(page + 1) + "页"_gbk;
  if (frameRate > 0) hint += "[" + SecondsToClock(page / frameRate) + "]";
  return hint;
}

bool GoToTrackPage(const TDocument& doc, TMainDisplay& display, int page) {
  if (page < 0 || page >= doc.PageCount) return false;
  display.ShowPage(page);
  // Follows ShowPage, because it scrolls to whichever page is current.
  display.ScrollPageListToCurrent();
  display.RefreshPageList();
  return true;
}

bool GoToSecond(const TDocument& doc, TMainDisplay& display, int second) {
  // Widened before multiplying, so a large typed second fails the range check instead of
  // overflowing.
  const long long page = static_cast<long long>(second) * doc.FrameRate;
  if (page < 0 || page >= doc.PageCount) return false;
  return GoToTrackPage(doc, display, static_cast<int>(page));
}

}  // namespace hlxk
