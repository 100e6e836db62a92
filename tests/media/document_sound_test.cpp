// The document's sound: the narration label, the background sound's length,
// removing every sound and whether the pages last as long as the sound.
#include "media/document_sound.h"
#include "mp4_export_fixture.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class DocumentSoundTest : public testing_media::Mp4ExportTest {};

TEST_F(DocumentSoundTest, NarrationLabel) {
  TP& p = *form.Doc.Page(0);
  EXPECT_EQ(PageVoiceLabelText(p), "");
  p.SetVoice("v1", "小美"_gbk, "a.wav", "中速"_gbk, 100);
  EXPECT_EQ(PageVoiceLabelText(p), "[声音文件]a.wav"_gbk);
  p.SetVoice("v1", "小美"_gbk, "你好"_gbk, "中速"_gbk, 0);
  EXPECT_EQ(PageVoiceLabelText(p), "[小美-中速]你好"_gbk);
}

TEST_F(DocumentSoundTest, DeletingRemovesEveryNarrationAndTheBackground) {
  form.Doc.MainWavFile = "music.wav";
  Narrate(0, 0, "一"_gbk);
  Narrate(2, 100, "b.wav");
  DeleteAllSound(form);
  EXPECT_TRUE(form.Doc.MainWavFile.empty());
  EXPECT_FALSE(AnyPageHasVoice(form));
  EXPECT_TRUE(form.Doc.DocModified);
}

TEST_F(DocumentSoundTest, PagesAgainstTheSoundsLength) {
  PagesUpTo(24);
  form.Doc.FrameRate = 12;
  EXPECT_TRUE(PagesLastForSeconds(form, 2));
  EXPECT_FALSE(PagesLastForSeconds(form, 3));
  form.Doc.FrameRate = 0;  // one page a second
  EXPECT_TRUE(PagesLastForSeconds(form, 24));
  EXPECT_FALSE(PagesLastForSeconds(form, 25));
}

TEST_F(DocumentSoundTest, BackgroundSoundInWholeSeconds) {
  if (!testing_media::HaveFfmpegAndFfprobe()) GTEST_SKIP() << "ffmpeg is missing";
  EXPECT_EQ(BackgroundSoundSeconds(form), 0);
  form.Doc.MainWavFile = Tone("short.wav", 1.1);
  EXPECT_EQ(BackgroundSoundSeconds(form), 1);
  form.Doc.MainWavFile = Tone("long.wav", 1.5);  // the hundredths count from 20 on
  EXPECT_EQ(BackgroundSoundSeconds(form), 2);
  form.Doc.MainWavFile = "missing.wav";
  EXPECT_EQ(BackgroundSoundSeconds(form), 0);
}

}  // namespace
}  // namespace hlxk
