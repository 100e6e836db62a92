// The document's sound: the narration label, the background sound's length,
// removing every sound and whether the pages last as long as the sound.
#include "media/document_sound.h"
#include "media/media_document_fixture.h"
#include "media/mp4_export.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class DocumentSoundTest : public testing_media::MediaDocumentTest {};

TEST_F(DocumentSoundTest, NarrationLabel) {
  TP& p = *doc.Page(0);
  EXPECT_EQ(PageVoiceLabelText(p), "");
  p.SetVoice("v1", "小美"_gbk, "a.wav", "中速"_gbk, 100);
  EXPECT_EQ(PageVoiceLabelText(p), "[声音文件]a.wav"_gbk);
  p.SetVoice("v1", "小美"_gbk, "你好"_gbk, "中速"_gbk, 0);
  EXPECT_EQ(PageVoiceLabelText(p), "[小美-中速]你好"_gbk);
}

TEST_F(DocumentSoundTest, DeletingRemovesEveryNarrationAndTheBackground) {
  doc.MainWavFile = "music.wav";
  Narrate(0, 0, "一"_gbk);
  Narrate(2, 100, "b.wav");
  DeleteAllSound(doc);
  EXPECT_TRUE(doc.MainWavFile.empty());
  EXPECT_FALSE(AnyPageHasVoice(doc));
  EXPECT_TRUE(doc.DocModified);
}

TEST_F(DocumentSoundTest, PagesAgainstTheSoundsLength) {
  PagesUpTo(24);
  doc.FrameRate = 12;
  EXPECT_TRUE(PagesLastForSeconds(doc, 2));
  EXPECT_FALSE(PagesLastForSeconds(doc, 3));
  doc.FrameRate = 0;  // one page a second
  EXPECT_TRUE(PagesLastForSeconds(doc, 24));
  EXPECT_FALSE(PagesLastForSeconds(doc, 25));
}

TEST_F(DocumentSoundTest, BackgroundSoundInWholeSeconds) {
  if (!testing_media::HaveFfmpegAndFfprobe()) GTEST_SKIP() << "ffmpeg is missing";
  EXPECT_EQ(BackgroundSoundSeconds(doc, folders), 0);
  doc.MainWavFile = Tone("short.wav", 1.1);
  EXPECT_EQ(BackgroundSoundSeconds(doc, folders), 1);
  doc.MainWavFile = Tone("long.wav", 1.5);  // the hundredths count from 20 on
  EXPECT_EQ(BackgroundSoundSeconds(doc, folders), 2);
  doc.MainWavFile = "missing.wav";
  EXPECT_EQ(BackgroundSoundSeconds(doc, folders), 0);
}

}  // namespace
}  // namespace hlxk
