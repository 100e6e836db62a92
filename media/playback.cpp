#include "media/playback.h"

#include "document/page.h"
#include "document/document_file.h"
#include "editor/main_display.h"
#include "editor/open_document.h"
#include "editor/page_pictures.h"
#include "editor/work_folders.h"
#include "foundation/text_helpers.h"
#include "foundation/caches.h"
#include "media/mp4_export.h"
#include "platform/paths.h"
#include "platform/sound_output.h"
#include "runtime/sound_track.h"
#include "shapes/picture_store.h"

namespace hlxk {

AnsiString PageNarrationClip(const TDocument& doc, const TWorkFolders& folders, const TP& page) {
  if (!page.HasVoice || page.voice_txt.empty()) return {};
  const AnsiString file = NarrationSoundFile(doc, page, Mp4VoiceFolder(folders));
  if (!file.empty() || page.voice_type == 100) return file;
  const AnsiString folder = SpeechCacheFolder();
  const AnsiString clip =
      platform::JoinPath(folder, SpeechCacheName(page.voice_name, page.voice_txt, page.voice_speed) + ".wav");
  if (platform::FileExists(clip)) return clip;
  platform::ForceDirectories(folder);
  return SpeakNarrationToWav(folders, page, clip) ? clip : AnsiString();
}

TPagePlayback::TPagePlayback(TOpenDocument& document, TMainDisplay& display, TPagePictures& pictures,
                             const TWorkFolders& folders)
    : document_(document), display_(display), pictures_(pictures), folders_(folders) {
  QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
}

int TPagePlayback::IntervalFor(int frameRate) { return frameRate > 0 ? 1000 / frameRate : 80; }

AnsiString TPagePlayback::CacheFile(int page) const {
  return platform::JoinPath(folders_.PlayFolder(), "p_" + IntToText(page) + ".bmp");
}

void TPagePlayback::Start(int startPage, bool loop) {
  playing_ = true;
  loop_ = loop;
  timer_.setInterval(IntervalFor(document_.Document().FrameRate));
  position_ = std::max(startPage, 0);
  shown_ = -1;
  sounds_ = {};
  timer_.start();
  if (StateChanged) StateChanged();
  // The background sound only goes with a run from the start.
  if (position_ == 0) PlayBackgroundSound();
}

void TPagePlayback::PlayBackgroundSound() {
  const TDocument& doc = document_.Document();
  if (doc.MainWavFile.empty()) return;
  const AnsiString sound = PictureStoreFetchFile(doc.SideStream(), Trim(doc.MainWavFile), Mp4VoiceFolder(folders_));
  if (!sound.empty()) PlaySound(platform::kBackgroundChannel, sound);
}

void TPagePlayback::PlaySound(int channel, const AnsiString& file) {
  platform::SoundOutput(channel).Play(file, 0, false);
  sounds_[channel == platform::kBackgroundChannel ? 1 : 0] = file;
}

bool TPagePlayback::SoundPlaying() const {
  for (int channel : {platform::kVoiceChannel, platform::kBackgroundChannel}) {
    const AnsiString& file = sounds_[channel == platform::kBackgroundChannel ? 1 : 0];
    const platform::TSoundOutput& out = platform::SoundOutput(channel);
    if (!file.empty() && out.Playing() && out.FileName() == file) return true;
  }
  return false;
}

void TPagePlayback::Tick() {
  // Speaking a narration into its clip lets the event loop run: the ticks
  // that come meanwhile are not a second page.
  if (ticking_ || !playing_) return;
  ticking_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{ticking_};
  if (position_ >= document_.Document().PageCount) {
    // The last page stays while its narration or the background sound
    // goes on.
    if (SoundPlaying()) return;
    position_ = 0;
    if (!loop_) {
      shown_ = 0;
      Stop();
      return;
    }
    PlayBackgroundSound();
  }
  ShowPosition();
}

void TPagePlayback::ShowPosition() {
  TP* page = document_.Document().Page(position_);
  platform::TBitmap* paper = display_.PaperBitmap();
  if (page == nullptr || paper == nullptr) return;
  page->ParseRawText();
  if (page->HasVoice) {
    const AnsiString clip = PageNarrationClip(document_.Document(), folders_, *page);
    // Stopped while the narration was spoken (every command that changes
    // the document stops first): the page is not shown.
    if (!playing_) return;
    if (!clip.empty()) PlaySound(platform::kVoiceChannel, clip);
  }
  const AnsiString cache = CacheFile(position_);
  if (!(page->PlaybackCached && paper->LoadFromFile(cache))) {
    pictures_.DrawPageTo(*paper, position_, true, false, false, true);
    platform::ForceDirectories(folders_.PlayFolder());
    paper->SaveToFile(cache);
    page->PlaybackCached = true;
    display_.ShowFootMessage("[" + IntToText(position_ + 1) + "]");
  }
  display_.PaintPaper();
  // The page list follows: the page shown is the current one (its row
  // shows the paper).
  shown_ = position_;
  display_.MarkListedPage(shown_);
  display_.ScrollPageListToCurrent();
  display_.RefreshPageList();
  ++position_;
}

void TPagePlayback::Stop() {
  // Other sounds (a start cover's, a program run's) are not playback's.
  if (playing_) {
    platform::SoundOutput(platform::kVoiceChannel).Stop();
    platform::SoundOutput(platform::kBackgroundChannel).Stop();
  }
  sounds_ = {};
  playing_ = false;
  if (timer_.isActive()) {
    timer_.stop();
    // The page on the paper stays; before the first tick the start page.
    const int page = std::min(shown_ >= 0 ? shown_ : position_, document_.Document().PageCount - 1);
    if (page >= 0) {
      display_.ShowPage(page);
      display_.RefreshPageList();
    }
  }
  display_.ShowFootMessage("");
  if (StateChanged) StateChanged();
}

}  // namespace hlxk
