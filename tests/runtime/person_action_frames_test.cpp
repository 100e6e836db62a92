// A person's action track played frame by frame: the frames a repeat word
// makes, the frames a pace word shows each pose for, the loop and the last
// frame that stays, the body of the frame's facing (mirrored when only the
// opposite one exists), the motion that carries the person while it plays,
// and what 人物状态 (xk_body) reports.
#include <gtest/gtest.h>

#include <vector>

#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "runtime/runtime_fixture.h"
#include "shapes/figure_fixtures.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class PersonActionFrames : public fakes::SpeechRunFixture {
 protected:
  void SetUp() override {
    SpeechRunFixture::SetUp();
    UserResourceFolder = platform::ProgramFolderModelPath() + "\\res";
    ASSERT_TRUE(platform::ForceDirectories(UserResourceFolder));
    body_ = figure_fixtures::StandardFigureGroupText();
    ASSERT_FALSE(body_.empty());
  }
  void Write(const AnsiString& name, const AnsiString& text) {
    ASSERT_TRUE(platform::WriteWholeFile(UserResourceFolder + "\\" + name, text));
  }
  // A track of n frame lines, each naming its frame (and a facing).
  void WriteTrack(const char* name, int n, const char* facing = nullptr) {
    AnsiString text;
    for (int i = 0; i < n; ++i) {
      text += "frame=" + IntToText(i);
      if (facing) text += "\tbody_ori=" + AnsiString(facing);
      text += "\r\n";
    }
    Write(AnsiString(name) + ".trk", text);
  }
  // The person walker loaded from its material file (one body, or the
  // body given).
  TG& LoadWalker(const AnsiString& bodies) {
    Write("walker.sc", bodies);
    xk_->LoadMaterialFile("walker", {});
    TG* g = Named("walker");
    EXPECT_NE(g, nullptr);
    return *g;
  }
  // The action frame each of n frames shows.
  std::vector<int> Play(TG& g, int n) {
    std::vector<int> shown;
    xk_->PrepareSegment();
    for (int i = 0; i < n; ++i) {
      xk_->PlayOneFrame(i);
      shown.push_back(g.Runtime.action_index);
    }
    return shown;
  }
  AnsiString body_;
};

TEST_F(PersonActionFrames, RepeatWordsGiveTheFramesAndPlaysOfTheTrack) {
  WriteTrack("step", 3);
  struct Case {
    const char* repeat;
    int lines;
    std::vector<int> frames;
  } cases[] = {
      {"连续", 3, {0, 1, 2, 0, 1, 2, 0, 1}},
      {"二次", 3, {0, 1, 2, 0, 1, 2, 2, 2}},
      {"一次", 3, {0, 1, 2, 2, 2, 2, 2, 2}},
      // twice over, then the arms folded once: 3 + 3 + 1 frames, one play
      {"二次后抱胸", 7, {0, 1, 2, 3, 4, 5, 6, 6}},
  };
  for (const Case& c : cases) {
    page_->ResetToEmptyLayer();
    TG& walker = LoadWalker(body_);
    const TmyFun r = xk_->SelectAction("step,"_gbk + platform::Utf8ToGbk(c.repeat) + ",,,很快");
    EXPECT_TRUE(r.Ok()) << c.repeat;
    EXPECT_EQ(r.Value, IntToText(c.lines)) << c.repeat;
    EXPECT_EQ(Play(walker, 8), c.frames) << c.repeat;
  }
}

// An empty pace word shows every pose for two frames, 再慢一点 for three and
// 最慢 for four.
TEST_F(PersonActionFrames, PaceWordsHoldEachPose) {
  WriteTrack("step", 2);
  const std::pair<const char*, int> cases[] = {{"", 2}, {"再慢一点", 3}, {"最慢", 4}, {"很快", 1}};
  for (const auto& [pace, each] : cases) {
    page_->ResetToEmptyLayer();
    TG& walker = LoadWalker(body_);
    xk_->SelectAction("step,连续,,,"_gbk + platform::Utf8ToGbk(pace));
    EXPECT_EQ(walker.Runtime.action_lines.Count(), 2 * each) << pace;
    EXPECT_EQ(walker.Runtime.action_lines[each - 1], "frame=0") << pace;
    EXPECT_EQ(walker.Runtime.action_lines[each], "frame=1") << pace;
  }
}

// A frame facing 90 on a person that has only a body facing -90 shows that
// body mirrored.
TEST_F(PersonActionFrames, AMissingFacingShowsTheOppositeBodyMirrored) {
  AnsiString turned = body_;
  turned.insert(turned.rfind("GEnd"), "body_ori=-90\r\n");
  TG& walker = LoadWalker(turned);
  const TRectD before = walker.GetBounds();
  WriteTrack("side", 2, "90");
  xk_->SelectAction("side,连续,,,很快"_gbk);
  Play(walker, 1);
  EXPECT_EQ(walker.current_body, 90);
  const TRectD after = walker.GetBounds();
  EXPECT_NEAR((after.left + after.right) / 2, (before.left + before.right) / 2, 1.0);
}

// A person walking right plays its track while its motion carries it, and
// 人物状态 reports the frame it shows: the index modulo the track for a
// looping track, 0 once the plays of a counted track are used up.
TEST_F(PersonActionFrames, AWalkingPersonMovesWhilePlayingItsTrack) {
  WriteTrack("walk", 4);
  // A paper the figure stands on: a walker whose centre lies beyond the
  // move range of the paper does not walk.
  xk_->PaperWidth = 800;
  xk_->PaperHeight = 600;
  TG& walker = LoadWalker(body_);
  xk_->xk_select("walker");
  xk_->SelectAction("walk,连续,,,很快"_gbk);
  xk_->SetMotionMode("走动,右,中速,连续"_gbk);
  std::vector<int> shown;
  std::vector<double> lefts;
  xk_->PrepareSegment();
  for (int i = 0; i < 6; ++i) {
    xk_->PlayOneFrame(i);
    shown.push_back(walker.Runtime.action_index);
    lefts.push_back(walker.GetBounds().left);
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 0, 1}));
  // The same pose four frames on stands four steps of 20 further right.
  EXPECT_NEAR(lefts[4] - lefts[0], 4 * 20, 1.0);
  EXPECT_NEAR(lefts[5] - lefts[1], 4 * 20, 1.0);
  xk_->xk_select("walker");
  EXPECT_EQ(xk_->xk_body({}).Value, IntToText(walker.mode_idx % 4));

  xk_->SelectAction("walk,一次,,,很快"_gbk);
  walker.mode_idx = 9;
  EXPECT_EQ(xk_->xk_body({}).Value, "0");
}

// A person placed away from where its material file had it walks from
// that place, whether it plays a track or only has its bodies: six steps of
// 20 to the right, none of them a jump back to the file's place.
TEST_F(PersonActionFrames, AWalkerPlacedElsewhereWalksFromItsPlace) {
  WriteTrack("walk", 4);
  for (const bool track : {true, false}) {
    SCOPED_TRACE(track ? "with a track" : "bodies only");
    xk_->PaperWidth = 800;
    xk_->PaperHeight = 600;
    TG& walker = LoadWalker(body_);
    walker.MoveBy(260, 0);
    xk_->xk_select("walker");
    const double start = walker.CenterXY().x;
    if (track) xk_->SelectAction("walk,连续,,,很快"_gbk);
    xk_->SetMotionMode("走动,右,中速,连续"_gbk);
    xk_->PrepareSegment();
    std::vector<double> moved;
    for (int i = 0; i < 6; ++i) {
      xk_->PlayOneFrame(i);
      moved.push_back(walker.CenterXY().x - start);
    }
    for (size_t i = 0; i < moved.size(); ++i)
      EXPECT_NEAR(moved[i], 20.0 * static_cast<double>(i + 1), 1.0) << "frame " << i;
    walker.Deleted = true;
  }
}

}  // namespace
}  // namespace hlxk
