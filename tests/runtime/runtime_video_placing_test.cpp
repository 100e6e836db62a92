// Placing a video element: which videos already on the page it replaces,
// the clip of the video before it played out first, the new element named,
// selected and placed, and its value.
#include <gtest/gtest.h>

#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "foundation/program_switches.h"
#include "platform/file_io.h"
#include "runtime/runtime_fixture.h"
#include "support/silent_wav.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class VideoPlacing : public fakes::SpeechRunFixture {
 protected:
  TG& Video(const char* name, bool sound) {
    TG& g = AddSquare(platform::Utf8ToGbk(name), 0, 0, 10);
    g.MP4_file = "c:\\v.mp4";
    g.VideoHasSound = sound;
    return g;
  }
};

// The first video with sound of a run removes the page's videos with
// sound; the first without sound every video; later ones remove nothing.
TEST_F(VideoPlacing, TheFirstVideoOfEachKindReplacesTheVideosOnThePage) {
  struct Case {
    const char* sound;
    bool soundGoes, silentGoes;
  } cases[] = {{"要", true, false}, {"不要", true, true}};
  for (const Case& c : cases) {
    page_->ResetToEmptyLayer();
    xk_->VideoPlaced = xk_->PicturePlaced = false;
    TG& loud = Video("有声", true);
    TG& quiet = Video("无声", false);
    const AnsiString args = "missing.mp4,"_gbk + platform::Utf8ToGbk(c.sound) + ",,,,,,,,";
    xk_->PlaceVideo(-1, args, false);
    EXPECT_EQ(loud.Deleted, c.soundGoes) << c.sound;
    EXPECT_EQ(quiet.Deleted, c.silentGoes) << c.sound;
    // A second video of the same kind leaves the page's videos alone.
    TG& again = Video("又一个", c.sound == std::string("要"));
    xk_->PlaceVideo(-1, args, false);
    EXPECT_FALSE(again.Deleted) << c.sound;
  }
}

TEST_F(VideoPlacing, TheNewElementIsNamedAndSelectedAfterTheEarlierClipAndAnswersItsLife) {
  run_.SpeechPause = false;
  const AnsiString clip = RunFolder() + "\\before.wav";
  ASSERT_TRUE(platform::WriteWholeFile(clip, testing_support::SilentWav(1000)));
  xk_->PendingSpeech = clip;  // the clip of the video placed before
  const AnsiString life =
      xk_->PlaceVideo(-1, "dir\\片头.mp4,不要,,,,30,40,,,下一视频,"_gbk, false);
  EXPECT_EQ(life, "下一视频"_gbk);
  EXPECT_EQ(run_.FramesPlayed, 10);  // the earlier clip played out first
  EXPECT_EQ(xk_->SelectedName(), "视频-片头.mp4"_gbk);
  EXPECT_TRUE(xk_->PicturePlaced);
  EXPECT_FALSE(xk_->VideoPlaced);
  EXPECT_TRUE(xk_->PendingSpeech.empty());  // a silent video brings no clip

  // Too few arguments, or no current layer: nothing is placed.
  const int groups = Layer().GroupCount;
  EXPECT_TRUE(xk_->PlaceVideo(-1, "a.mp4,要"_gbk, false).empty());
  EXPECT_EQ(Layer().GroupCount, groups);
}

}  // namespace
}  // namespace hlxk
