// Placing a video element for the block statements 视频 and 视频框: the
// videos it replaces, the clip of the video before it played out first, the
// new element sized and placed, its own clip waiting for the next segment.
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "foundation/material_lookup.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "runtime/runtime_object.h"

namespace hlxk {

using namespace hlxk::literals;

AnsiString TXK::PlaceVideo(int index, std::string_view args, bool boxed, CommandProgress* bar) {
  if (!HasCurrentLayer()) return {};
  const TXKArgs a(args);
  if (a.Count() < 3) return {};
  // The first video with sound of a run replaces the videos with sound on
  // the page; the first without sound every video.
  const bool withSound = a.Text(1) == "要"_gbk && !boxed;
  if (withSound) {
    if (!VideoPlaced) DeleteSoundVideos();
  } else if (!PicturePlaced) {
    DeleteAllVideos();
  }
  PlayPendingSpeech();
  Page->DeselectAll();
  TL::TVideoArgs video;
  video.file = ExpandBareFileNameLogged(a.Text(0));
  video.boxed = boxed;
  video.select = true;
  video.sound_word = a.Text(1);
  video.loop_word = a.Text(2);
  video.play_mode = a.Text(3);
  video.start_second = a.Text(7);
  video.play_time = a.Text(8);
  video.yes_no = a.Text(10);
  video.bar = bar;
  video.segment = run_.RunSegmentCount;
  video.video_statement = run_.VideoStatementCount;
  TL& layer = *Page->Current();
  const bool replace = index >= 0 && index < layer.GroupCount;
  PendingSpeech = replace ? layer.SetVideoGroup(index, video) : layer.AddVideoGroup(video);
  if (!a.Text(4).empty()) xk_zoom_def(a.Raw(4));
  xk_move_to(a.Raw(5) + "," + a.Raw(6));
  (withSound ? VideoPlaced : PicturePlaced) = true;
  run_.NeedsRedraw = true;
  return a.Text(9);
}

}  // namespace hlxk
