// The block language's speech, caption, sound and timed statements on a
// runtime: voices, speech settings, captions carried over "..", segments
// of frames and seconds, subtitle styles and timed subtitle lists.  Speech
// is made by a stand-in synthesiser that writes silent clips and notes the
// voice it was asked for.
#include <gtest/gtest.h>

#include "blocklang/graph_interpreter.h"
#include "blocklang/graph_test_support.h"
#include "foundation/program_switches.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "runtime/runtime_fixture.h"
#include "runtime/sound_track.h"
#include "support/fake_speech.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using testing_graph::G;
using testing_graph::U;

class GraphSpeech : public fakes::SpeechRunFixture {
 protected:
  void SetUp() override {
    SpeechRunFixture::SetUp();
    xk_->FrameFolder.clear();
    graph.Program = &program;
    graph.Runtime = xk_.get();
    speech_.clipMs = 1500;
  }
  void Run(std::initializer_list<const char*> lines) {
    program.Clear();
    for (const char* line : lines) program.Add(G(line));
    graph.ResetRegisters();
    graph.RunGraphStatements(0, {});
  }

  TStringList program;
  TPro_Graph graph;
  fakes::FakeSpeech speech_;
};

// The voice table: 36 voices with their display names; a table voice
// routes to the offline engine, a system voice to the platform's.
TEST_F(GraphSpeech, VoicesResolveByTheirDisplayNames) {
  graph.LoadVoiceTable();
  EXPECT_EQ(graph.VoiceTable.Count(), 36);
  EXPECT_EQ(graph.VoiceNames.Count(), 36);
  EXPECT_EQ(graph.VoiceNames[0], G("小燕[青年女声]普通话"));
  struct Case {
    const char* name;
    const char* voice;
    int other;
    int engine;
  };
  const Case cases[] = {
      {"小燕[青年女声]普通话", "xiaoyan", 0, 0},
      {"凯瑟琳[青年女声]英语", "Catherine", 0, 0},
      {"[系统]Chinese_(Mandarin)", "Chinese_(Mandarin)", 1, 1},
      {"--默认--", "", 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    xk_->SpeechEngine = -1;
    EXPECT_EQ(graph.SelectVoice(G(c.name)), c.voice);
    EXPECT_EQ(graph.OtherEngineVoice, c.other);
    EXPECT_EQ(xk_->SpeechEngine, c.engine);
  }
}

// 说话: the voice id reaches the synthesiser; the caption is the text, or
// none with "-"; 完后删除 deletes its material when the speech ends; the
// speech runs its frames and the pause.
TEST_F(GraphSpeech, SpeakingSetsVoiceCaptionAndDeletesWhenDone) {
  AddSquare(G("气球"), 0, 0, 10);
  Run({"说话=发音人:小燕[青年女声]普通话,说话:你好,速度:,字幕:,完后删除:气球"});
  ASSERT_EQ(speech_.calls.Count(), 1);
  EXPECT_EQ(speech_.calls[0], "helper:xiaoyan:你好"_gbk);
  EXPECT_EQ(run_.DefaultVoice, "xiaoyan");
  EXPECT_EQ(run_.FramesPlayed, 15 + 10);
  EXPECT_EQ(Named(G("气球")), nullptr);
  EXPECT_EQ(run_.InsertStamp, 1);

  xk_->TimedSubtitle.clear();
  graph.ApplySpeechSettings(G("发音人:,说话:再见,速度:,字幕:-"));
  EXPECT_TRUE(xk_->TimedSubtitle.empty());
  // Without a speaker and nothing selected nobody talks.
  EXPECT_TRUE(xk_->CurrentSpeaker.empty());
  EXPECT_TRUE(xk_->LastExpressionText.empty());
}

// Segments: frames and seconds, 停顿 with a pause word, and a caption that
// the later ".." captions keep on screen.
TEST_F(GraphSpeech, TimedStatementsPlayTheirFrames) {
  struct Case {
    const char* line;
    int frames;
  };
  const Case cases[] = {
      {"运动次数=次数:10,字幕:", 10},
      {"运动秒数=秒数:10,字幕:", 100},
      {"运动=次数:3", 3},
      {"停顿=秒数:1.5,字幕:", 15},
      {"停顿=秒数:1,字幕:,完后删除:,选项:背景暂停", 0},
      {"假运动", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    run_.FramesPlayed = 0;
    Run({c.line});
    EXPECT_EQ(run_.FramesPlayed, c.frames);
  }
  EXPECT_TRUE(xk_->BkPaused);

  program.Clear();
  for (const char* line : {"字幕=秒数:2,字幕:A", "运动=次数:1", "字幕=秒数:1,字幕:..",
                           "字幕=秒数:0.5,字幕:..", "字幕=秒数:1,字幕:B"})
    program.Add(G(line));
  EXPECT_EQ(graph.ContinuedCaptionFrames(0), 15);
  EXPECT_EQ(graph.ContinuedCaptionFrames(2), 0);
  run_.FramesPlayed = 0;
  graph.RunGraphStatements(0, {});
  EXPECT_EQ(run_.FramesPlayed, 20 + 1 + 10 + 5 + 10);
  EXPECT_EQ(U(xk_->CaptionText), "B");
}

// 字幕设置 and 字幕解说.
TEST_F(GraphSpeech, SubtitleStyleAndSubtitleList) {
  struct Case {
    const char* colour;
    int color;
    int outline;
  };
  const Case cases[] = {{"黄色", 0x00FFFF, 0x000000}, {"红色", 0x0000FF, 0xFFFFFF},
                        {"", 0xFFFFFF, 0x000000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colour);
    Run({(std::string("字幕设置=字体名:黑体,字号:30,位置:下,颜色:") + c.colour + ",效果:阴影")
             .c_str()});
    EXPECT_EQ(xk_->CaptionColor, c.color);
    EXPECT_EQ(xk_->CaptionOutline, c.outline);
    EXPECT_EQ(xk_->CaptionFont, G("黑体"));
    EXPECT_EQ(xk_->CaptionFontSize, 30);
  }
  program.Clear();
  program.Add(G("字幕解说=文字:一 \x04 \x04三"));
  run_.FramesPlayed = 4;
  graph.RunGraphStatements(0, {});
  EXPECT_EQ(xk_->TimedSubtitles, TStringList(G("一\r\n\r\n三\r\n")));
  EXPECT_EQ(xk_->SubtitleStartFrame, 4);
  EXPECT_EQ(xk_->SubtitleIndex, -1);
  EXPECT_EQ(xk_->SubtitleInSeconds, 1);
}

}  // namespace
}  // namespace hlxk
