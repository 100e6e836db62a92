#include "media/playback.h"

#include "document/page.h"
#include "editor/main_window_model.h"
#include "foundation/text_helpers.h"
#include "foundation/caches.h"
#include "media/mp4_export.h"
#include "platform/paths.h"
#include "platform/sound_output.h"
#include "runtime/sound_track.h"
#include "shapes/picture_store.h"

namespace hlxk {

AnsiString PageNarrationClip(const TForm1& form, const TP& page) {
  if (!page.HasVoice || page.voice_txt.empty()) return {};
  const AnsiString file = NarrationSoundFile(form, page, Mp4VoiceFolder(form));
  if (!file.empty() || page.voice_type == 100) return file;
  const AnsiString folder = SpeechCacheFolder();
  const AnsiString clip =
      platform::JoinPath(folder, SpeechCacheName(page.voice_name, page.voice_txt, page.voice_speed) + ".wav");
  if (platform::FileExists(clip)) return clip;
  platform::ForceDirectories(folder);
  return SpeakNarrationToWav(form, page, clip) ? clip : AnsiString();
}

TPagePlayback::TPagePlayback(TForm1& form) : form_(form) {
  QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
}

int TPagePlayback::IntervalFor(int frameRate) { return frameRate > 0 ? 1000 / frameRate : 80; }

AnsiString TPagePlayback::CacheFile(int page) const {
  return platform::JoinPath(form_.PlayDir, "p_" + IntToText(page) + ".bmp");
}

void TPagePlayback::Start(int startPage) {
  playing_ = true;
  timer_.setInterval(IntervalFor(form_.Doc.FrameRate));
  position_ = std::max(startPage, 0);
  timer_.start();
  if (StateChanged) StateChanged();
  // The background sound only goes with a run from the start.
  if (position_ == 0 && !form_.Doc.MainWavFile.empty()) {
    const AnsiString sound =
        PictureStoreFetchFile(form_.Doc.SideStream(), Trim(form_.Doc.MainWavFile), Mp4VoiceFolder(form_));
    if (!sound.empty()) platform::SoundOutput(platform::kBackgroundChannel).Play(sound, 0, false);
  }
}

void TPagePlayback::Tick() {
  if (position_ >= form_.Doc.PageCount) {
    position_ = 0;
    if (!Loop) {
      Stop();
      return;
    }
  }
  TP* page = form_.Doc.Page(position_);
  if (page == nullptr || !form_.PaperBmp) return;
  page->ParseRawText();
  if (page->HasVoice) {
    const AnsiString clip = PageNarrationClip(form_, *page);
    if (!clip.empty()) platform::SoundOutput(platform::kVoiceChannel).Play(clip, 0, false);
  }
  const AnsiString cache = CacheFile(position_);
  if (!(page->PlaybackCached && form_.PaperBmp->LoadFromFile(cache))) {
    form_.DrawPageTo(*form_.PaperBmp, position_, true, false, false, true);
    platform::ForceDirectories(form_.PlayDir);
    form_.PaperBmp->SaveToFile(cache);
    page->PlaybackCached = true;
    form_.ShowFootMessage("[" + IntToText(position_ + 1) + "]");
  }
  form_.PaperPaint();
  ++position_;
}

void TPagePlayback::Stop() {
  // Other sounds (a start cover's, a program run's) are not playback's.
  if (playing_) {
    platform::SoundOutput(platform::kVoiceChannel).Stop();
    platform::SoundOutput(platform::kBackgroundChannel).Stop();
  }
  playing_ = false;
  if (timer_.isActive()) {
    timer_.stop();
    const int page = std::min(position_, form_.Doc.PageCount - 1);
    if (page >= 0) {
      form_.ShowPage(page);
      form_.RefreshPageList();
    }
  }
  form_.ShowFootMessage("");
  if (StateChanged) StateChanged();
}

}  // namespace hlxk
