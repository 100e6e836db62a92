// The text and narration editor as the block editor drives it: what each
// mode checks on "确定", the controls it shows, the text file it saves, and
// the narration copied out of the speech cache.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "editor/scoped_data_folder.h"
#include "media/text_memo.h"
#include "media/ui/text_memo_dialog.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/sound_output.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Members are built in this order and destroyed in reverse, so the data folder and the fake
// services are in place before the dialog is made and outlast it.
class TextMemoTest : public ::testing::Test {
 protected:
  // "确定" pressed on the text in the mode: whether the window accepted.
  bool Ok(const AnsiString& mode, const AnsiString& text) {
    memo.SetMode(mode);
    memo.SetText(text);
    // One dialog serves many calls, so an acceptance left from the call before must not be taken
    // for this one's.
    memo.setResult(0);
    memo.show();
    memo.BtOk->click();
    // Acceptance needs both signs, the result and a closed window, because a refusal leaves the
    // dialog open for correcting the text.
    const bool accepted = memo.result() == QDialog::Accepted && !memo.isVisible();
    memo.hide();
    return accepted;
  }
  // No message reads as an empty string, which lets accepted cases be compared with an empty
  // fault. Messages pile up in ui, so callers clear them before each try.
  AnsiString LastMessage() const { return ui.messages.empty() ? AnsiString() : ui.messages.back().text; }
  testing_support::ScopedDataFolder home;
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  Tdlg_memo memo;
};

TEST_F(TextMemoTest, SubtitleLinesAreCheckedLineByLine) {
  struct Case {
    const char* text;
    const char* fault;  // empty: accepted
  };
  const Case cases[] = {
      {"3=第一句\n=第二句", ""},
      {"3=第一句\n", "第2行格式不对,不是\"秒数=文字\"格式"},
      {"3=第一句\n没有等号", "第2行格式不对,不是\"秒数=文字\"格式"},
      {"三=第一句", "第1行秒数不是纯数字"},
      {" 3=第一句", "第1行秒数不是纯数字"},
  };
  for (const Case& c : cases) {
    ui.messages.clear();
    const bool accepted = Ok("字幕解说"_gbk, platform::Utf8ToGbk(c.text));
    EXPECT_EQ(accepted, *c.fault == 0) << c.text;
    EXPECT_EQ(LastMessage(), platform::Utf8ToGbk(c.fault)) << c.text;
    // The caption is looked at only for refusals, since back() on an empty message list is
    // undefined.
    if (*c.fault != 0) { EXPECT_EQ(ui.messages.back().caption, "提示"_gbk); }
  }
}

TEST_F(TextMemoTest, LongLinesAreRefusedInEveryModeButTextFiles) {
  AnsiString longLine;
  // Each of these characters takes two bytes in GBK, so 26 of them make 52 bytes, just over the
  // limit of 50.
  for (int i = 0; i < 26; ++i) longLine += "字"_gbk;
  for (const char* mode : {"文字解说", "语音解说", "字幕解说", "空", "", "全部"}) {
    ui.messages.clear();
    // The seconds prefix keeps both lines well formed as subtitles, so length is the only reason
    // left to refuse. The short first line shows that the message names the line at fault, 2, and
    // not just the first.
    const AnsiString text = AnsiString("2=") + "短"_gbk + "\n2=" + longLine;
    EXPECT_FALSE(Ok(platform::Utf8ToGbk(mode), text)) << mode;
    EXPECT_EQ(LastMessage(), "第2行文字太长，不能大于25个汉字(50字符)"_gbk) << mode;
  }
  // 25 characters are fine.
  EXPECT_TRUE(Ok("文字解说"_gbk, longLine.substr(2)));
  // A text file's lines may be as long as they are.
  EXPECT_TRUE(Ok("文本编辑"_gbk, "一\n"_gbk + longLine));
}

TEST_F(TextMemoTest, EachModeShowsItsOwnControls) {
  struct Case {
    const char* mode;
    bool choice, makeVoice;
    const char* header;
  };
  const Case cases[] = {
      {"文字解说", false, false, ""},
      {"语音解说", false, true, ""},
      {"字幕解说", false, false, "格式:持续秒数=字幕文字"},
      {"文本编辑", false, false, ""},
      {"空", false, false, ""},
      {"", true, false, ""},
  };
  // A child widget counts as visible only while its window is shown, so without this every
  // isVisible() below would be false.
  memo.show();
  for (const Case& c : cases) {
    memo.SetMode(platform::Utf8ToGbk(c.mode));
    EXPECT_EQ(memo.RB0->isVisible(), c.choice) << c.mode;
    EXPECT_EQ(memo.BtMakeVoice->isVisible(), c.makeVoice) << c.mode;
    EXPECT_EQ(memo.LabHeader->text(), QString::fromUtf8(c.header)) << c.mode;
  }
  // The last case left the mode empty, the one that offers the choice of kind: 1 stands for
  // subtitles, 0 for plain narration.
  memo.SetNarrationKind(1);
  EXPECT_TRUE(memo.IsSubtitle());
  memo.SetNarrationKind(0);
  EXPECT_FALSE(memo.IsSubtitle());

  // A sound shows the sound panel until the next SetMode.
  memo.SetSoundFile("C:\\hlxk\\歌.wav"_gbk);
  EXPECT_TRUE(memo.PnV->isVisible());
  EXPECT_FALSE(memo.BtPause->isVisible());
  memo.SetMode("文本编辑"_gbk);
  EXPECT_FALSE(memo.PnV->isVisible());
  EXPECT_TRUE(memo.SoundFile().empty());
  memo.hide();
}

TEST_F(TextMemoTest, NarrationIsCopiedFromTheSpeechCache) {
  // The cache key is computed from text with CR LF, while the memo below gets a bare LF. The copy
  // is found only if the dialog turns its line breaks into CR LF before it looks for the file.
  const AnsiString text = "你好\r\n再见"_gbk;
  const AnsiString cached = NarrationCacheFile("xiaoyu", text, "中速"_gbk);
  EXPECT_EQ(platform::ExtractFileDir(cached), platform::JoinPath(platform::ProgramFolderModelPath(), "speak"));
  EXPECT_EQ(NarrationCacheFile("xiaoyu", text, "中速"_gbk), cached) << "the same narration, the same file";
  EXPECT_NE(NarrationCacheFile("xiaoyu", text + "!", "中速"_gbk), cached);
  EXPECT_EQ(NarrationCacheFile("", text, "中速"_gbk), NarrationCacheFile("xiaoyan", text, "中速"_gbk));
  // Written by hand, so that no speech has to be made and the odd content proves where the saved
  // file came from.
  ASSERT_TRUE(platform::WriteWholeFile(cached, "RIFF-cached"));

  memo.SetMode("语音解说"_gbk);
  // Voice, speed and text must match those given to NarrationCacheFile above; another value in one
  // of them leads to a different cache file.
  memo.VoiceName = "xiaoyu";
  memo.SpeedName = "中速"_gbk;
  memo.SaveFolder = platform::ProgramFolderModelPath();
  memo.SetText("你好\n再见"_gbk);
  const AnsiString target = platform::JoinPath(platform::ProgramFolderModelPath(), "out.wav");
  // The answer to the save question is queued before the call that asks it.
  ui.fileNames.push_back(target);
  memo.MakeVoiceFile();
  ASSERT_EQ(ui.fileQuestions.size(), 1u);
  // The proposed name is the first line of the text, placed in SaveFolder.
  EXPECT_EQ(ui.fileQuestions[0].request.defaultPath,
            platform::JoinPath(platform::ProgramFolderModelPath(), "你好.wav"_gbk));
  std::string made;
  ASSERT_TRUE(platform::ReadWholeFile(target, made));
  EXPECT_EQ(made, "RIFF-cached");
  EXPECT_EQ(LastMessage(), "生成完毕"_gbk);

  ui.messages.clear();
  // Blank text is refused before a file name is asked for, so the count of questions stays at 1.
  memo.SetText("  \n"_gbk);
  memo.MakeVoiceFile();
  EXPECT_EQ(LastMessage(), "没有文字内容"_gbk);
  EXPECT_EQ(ui.fileQuestions.size(), 1u);
}

// A player that keeps its state and notes the calls.
class StatePlayer final : public platform::TSoundOutput {
 public:
  // The notes go into the test's own vector, so they can still be read after the dialog has let
  // the player go.
  explicit StatePlayer(std::vector<std::string>& calls) : calls_(calls) {}
  void Play(const AnsiString& file, int, bool) override {
    calls_.push_back("play " + platform::ExtractFileName(file));
    state_ = 1;
  }
  // Not noted, so stopping leaves no trace in the expected list of calls.
  void Stop() override { state_ = 0; }
  bool Playing() const override { return state_ == 1; }
  void Pause() override {
    calls_.push_back("pause");
    state_ = 2;
  }
  void Resume() override {
    calls_.push_back("resume");
    state_ = 1;
  }
  bool Paused() const override { return state_ == 2; }
  void Release() override {
    calls_.push_back("release");
    state_ = 0;
  }
  // Plays the part of a sound reaching its end: neither playing nor paused afterwards, and no call
  // noted.
  void End() { state_ = 0; }

 private:
  std::vector<std::string>& calls_;
  // 0 is idle, 1 playing, 2 paused.
  int state_ = 0;
};

TEST_F(TextMemoTest, TheAttachedSoundPlaysPausesResumesAndIsReleasedOnClosing) {
  std::vector<std::string> calls;
  // Borrowed from the unique_ptr handed to the sound layer; it points to the player made last and
  // must not be used once that one is destroyed.
  StatePlayer* player = nullptr;
  platform::InstallSoundOutputs([&](int) {
    auto made = std::make_unique<StatePlayer>(calls);
    player = made.get();
    return made;
  });
  const AnsiString song = platform::JoinPath(platform::ProgramFolderModelPath(), "song.wav");
  memo.SetMode("文本编辑"_gbk);
  memo.SetSoundFile(song);
  memo.show();
  memo.BtPlay->click();
  EXPECT_EQ(LastMessage(), "该文件可能正在播放"_gbk) << "a missing file is not played";
  EXPECT_FALSE(memo.BtPause->isVisible());
  ASSERT_TRUE(platform::WriteWholeFile(song, "RIFF"));
  // Drops whatever the refused attempt noted, so the list compared at the end starts with the real
  // play.
  calls.clear();
  memo.BtPlay->click();
  EXPECT_TRUE(memo.BtPause->isVisible());
  // One button, three outcomes by the player's state: playing (1) pauses, paused (2) resumes, and
  // after End() (0) the file starts from the beginning.
  memo.BtPause->click();
  memo.BtPause->click();
  ASSERT_NE(player, nullptr);
  player->End();
  memo.BtPause->click();  // ended: plays again
  memo.BtCancel->click();
  EXPECT_EQ(calls, (std::vector<std::string>{"play song.wav", "pause", "resume", "play song.wav", "release"}));
  EXPECT_TRUE(memo.SoundFile().empty());
  // The factory holds references to locals of this test, so it has to be taken out before they go.
  platform::InstallSoundOutputs({});
}

TEST(NarrationVoiceTest, SpeakersAsStatementsNameThem) {
  struct Case {
    const char* speaker;
    const char* id;
    int engine;
  };
  // A known speaker is found by the name before the bracket, with or without surrounding quotes.
  // The system prefix is cut off and the rest kept as the id, with engine 1. The default entry and
  // an empty speaker both give an empty id on engine 0.
  const Case cases[] = {
      {"小宇[青年男声]普通话", "xiaoyu", 0},
      {"\"小宇[青年男声]普通话\"", "xiaoyu", 0},
      {"[系统]Microsoft Huihui", "Microsoft Huihui", 1},
      {"--默认--", "", 0},
      {"", "", 0},
  };
  for (const Case& c : cases) {
    const TNarrationVoice v = NarrationVoiceOf(platform::Utf8ToGbk(c.speaker));
    EXPECT_EQ(v.id, c.id) << c.speaker;
    EXPECT_EQ(v.engine, c.engine) << c.speaker;
  }
}

}  // namespace
}  // namespace hlxk
