#include "media/playback.h"

#include "document/page.h"
#include "editor/main_window_model.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"

namespace hlxk {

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
}

}  // namespace hlxk
