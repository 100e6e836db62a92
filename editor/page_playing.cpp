// The main window's side of page playback.
#include "editor/page_playing.h"

#include <algorithm>

#include "document/document_file.h"
#include "editor/main_display.h"
#include "editor/media_services.h"
#include "editor/open_document.h"

namespace hlxk {

using namespace hlxk::literals;

void TPagePlaying::Start(bool loop) {
  paper_.PutToolsAway();
  // A negative CurPage starts the loop at page 0; a single run ignores CurPage.
  MediaServices().StartPlayback(loop ? std::max(document_.Document().CurPage, 0) : 0, loop);
  if (!loop) display_.ShowFloatMessage("右键循环播放"_gbk);
}

void TPagePlaying::Stop() { MediaServices().StopPlayback(); }

bool TPagePlaying::StopIfRunning() {
  // Asked before stopping, because the result reports whether playback was running on entry.
  if (!MediaServices().PlaybackRunning()) return false;
  MediaServices().StopPlayback();
  return true;
}

}  // namespace hlxk
