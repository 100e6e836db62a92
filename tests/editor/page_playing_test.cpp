// The main window's start and stop of page playback, over a recording
// media service.
#include "editor/page_playing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/media_services.h"
#include "support/fake_main_display.h"
#include "support/fake_open_document.h"
#include "support/scoped_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// What happens, in order: the paper's preparation and the media calls.
struct PlayingLog : TMediaServices, TPagePlayingPaper {
  std::vector<std::string> calls;
  bool running = false;
  bool PlaybackRunning() override { return running; }
  void StopPlayback() override {
    calls.push_back("stop");
    running = false;
  }
  void StartPlayback(int startPage, bool loop) override {
    calls.push_back("start " + std::to_string(startPage) + (loop ? " loop" : " once"));
    running = true;
  }
  void PutToolsAway() override { calls.push_back("tools away"); }
};

class PagePlayingTest : public ::testing::Test {
 protected:
  PlayingLog log;
  fakes::ScopedMedia useMedia{log};
  fakes::FakeOpenDocument document;
  fakes::FakeMainDisplay display{&document.doc};
  TPagePlaying playing{document, display, log};
};

// The right button loops from the current page (the first while none is
// current); the left plays once from the first page and tells of the right
// button.  The tools are put away before the pages play.
TEST_F(PagePlayingTest, TheFooterPlayStartsFromThePageItsButtonSays) {
  struct Case {
    const char* name;
    bool loop;
    int current;
    const char* started;
    bool told;
  };
  const Case cases[] = {{"loop from the current page", true, 2, "start 2 loop", false},
                        {"loop without a current page", true, -1, "start 0 loop", false},
                        {"once from the first page", false, 2, "start 0 once", true}};
  while (document.doc.PageCount < 3) document.doc.AppendPage(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.calls.clear();
    display.floatMessages.clear();
    document.doc.CurPage = c.current;
    playing.Start(c.loop);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"tools away", c.started}));
    EXPECT_EQ(display.floatMessages,
              c.told ? std::vector<AnsiString>{"右键循环播放"_gbk} : std::vector<AnsiString>{});
  }
}

// A press or Esc stops running pages and then does nothing else; with
// nothing playing it goes on to its own work.
TEST_F(PagePlayingTest, StopIfRunningStopsOnlyRunningPages) {
  EXPECT_FALSE(playing.StopIfRunning());
  EXPECT_TRUE(log.calls.empty());
  playing.Start(true);
  log.calls.clear();
  EXPECT_TRUE(playing.StopIfRunning());
  EXPECT_EQ(log.calls, std::vector<std::string>{"stop"});
  EXPECT_FALSE(playing.StopIfRunning());
}

}  // namespace
}  // namespace hlxk
