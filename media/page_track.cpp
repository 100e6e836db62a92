#include "media/page_track.h"

#include "editor/main_window_model.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/text_helpers.h"

namespace hlxk {

using namespace hlxk::literals;

int PageAtTrackY(int pages, int y) {
  if (pages <= 0) return -1;
  // Floor division: a point above the track gives a negative page.
  const long long scaled = static_cast<long long>(pages) * y;
  const long long page = scaled >= 0 ? scaled / kTrackLength : -((-scaled + kTrackLength - 1) / kTrackLength);
  return page < 0 || page >= pages ? -1 : static_cast<int>(page);
}

int TrackKnobTop(int page, int pages) {
  if (pages <= 0 || page < 0) return -1;
  return page * kTrackLength / pages + 15;
}

AnsiString TrackHint(int page, int frameRate) {
  if (page < 0) return {};
  AnsiString hint = IntToText(page + 1) + "页"_gbk;
  if (frameRate > 0) hint += "[" + SecondsToClock(page / frameRate) + "]";
  return hint;
}

bool GoToTrackPage(TForm1& form, int page) {
  if (page < 0 || page >= form.Doc.PageCount) return false;
  form.ShowPage(page);
  form.ScrollPageListToCurrent();
  form.RefreshPageList();
  return true;
}

bool GoToSecond(TForm1& form, int second) {
  const long long page = static_cast<long long>(second) * form.Doc.FrameRate;
  if (page < 0 || page >= form.Doc.PageCount) return false;
  return GoToTrackPage(form, static_cast<int>(page));
}

}  // namespace hlxk
