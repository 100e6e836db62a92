// The main window's side of page playback: the pages are played by the
// media subsystem (TMediaServices, media_services.h); the window starts
// them from the footer's "播放" with the select tool armed and the element
// panels put away (the right button loops from the current page, the left
// plays once from the first page and tells of the right button), and stops
// them before most commands and at Esc or a press on the paper.
#pragma once

namespace hlxk {

class TMainDisplay;
class TOpenDocument;

// The paper made ready for the pages to play on.
class TPagePlayingPaper {
 public:
  virtual ~TPagePlayingPaper() = default;
  // The select tool armed (the cursor follows) and the element panels
  // hidden.
  virtual void PutToolsAway() = 0;
};

class TPagePlaying {
 public:
  TPagePlaying(const TOpenDocument& document, TMainDisplay& display, TPagePlayingPaper& paper)
      : document_(document), display_(display), paper_(paper) {}
  TPagePlaying(const TPagePlaying&) = delete;
  TPagePlaying& operator=(const TPagePlaying&) = delete;

  // The footer's "播放".
  void Start(bool loop);
  // Playback ends (nothing while none runs).
  void Stop();
  // Playback ends when it runs; true then (the press or key does nothing
  // else).
  bool StopIfRunning();

 private:
  const TOpenDocument& document_;
  TMainDisplay& display_;
  TPagePlayingPaper& paper_;
};

}  // namespace hlxk
