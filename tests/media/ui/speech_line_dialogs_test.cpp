// The page speech dialog on its own: presets from a page, what it reads
// back for each kind of speaker, and the text box following the speaker.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "document/page.h"
#include "media/ui/speech_line_dialogs.h"
#include "platform/qt_text.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class SpeakDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { dialog.FillSpeakers(TStringList("Microsoft Huihui Desktop (Chinese)\r\n")); }
  int RowOf(const AnsiString& text) { return dialog.EdVoice->findText(Q(text)); }
  Tdlg_speak dialog;
};

TEST_F(SpeakDialogTest, ReadsBackWhatEachSpeakerMeans) {
  dialog.EdVoice->setCurrentIndex(RowOf("系统Chinese[系统]=Microsoft Huihui Desktop (Chinese)"_gbk));
  dialog.EdTxt->setText(Q("  你好  "_gbk));
  dialog.EdSpeed->setCurrentIndex(0);
  TP page;
  dialog.StoreInto(page);
  EXPECT_EQ(page.voice_type, 2);
  EXPECT_EQ(page.voice_name, "Microsoft Huihui Desktop (Chinese)");
  EXPECT_EQ(page.voice_nameb, "系统Chinese"_gbk);
  EXPECT_EQ(page.voice_txt, "你好"_gbk);
  EXPECT_EQ(page.voice_speed, "高速"_gbk);
  EXPECT_TRUE(page.HasVoice);

  // A sound file: the text box asks for a file, the speed is off.
  EXPECT_TRUE(dialog.SB_File->isHidden());
  dialog.EdVoice->setCurrentIndex(dialog.EdVoice->count() - 1);
  EXPECT_EQ(dialog.VoiceType(), 100);
  EXPECT_FALSE(dialog.SB_File->isHidden());
  EXPECT_EQ(dialog.LabTxt->text(), Q("文  件"_gbk));
  EXPECT_FALSE(dialog.EdSpeed->isEnabled());
  dialog.EdVoice->setCurrentIndex(0);
  EXPECT_EQ(dialog.LabTxt->text(), Q("文  字"_gbk));
  EXPECT_TRUE(dialog.EdSpeed->isEnabled());
  // An emptied text clears the page's line.
  dialog.EdTxt->clear();
  dialog.StoreInto(page);
  EXPECT_FALSE(page.HasVoice);
}

TEST_F(SpeakDialogTest, PresetsFromAPageAndKeepsThemForAPageWithoutText) {
  TP spoken;
  spoken.SetVoice("AISNN", "楠楠"_gbk, "一二三"_gbk, "低速"_gbk, 0);
  dialog.PrepareFromPage(spoken);
  EXPECT_EQ(dialog.VoiceId(), "aisnn");
  EXPECT_EQ(dialog.Text(), "一二三"_gbk);
  EXPECT_EQ(dialog.Speed(), "低速"_gbk);

  TP silent;
  dialog.PrepareFromPage(silent);
  EXPECT_EQ(dialog.VoiceId(), "aisnn");
  EXPECT_EQ(dialog.Text(), "一二三"_gbk);

  TP file;
  file.SetVoice("", "", "b.wav", "", 100);
  dialog.PrepareFromPage(file);
  EXPECT_EQ(dialog.VoiceType(), 100);
  EXPECT_EQ(dialog.Text(), "b.wav");

  // A voice that is no row selects none.
  TP unknown;
  unknown.SetVoice("gone", "走了"_gbk, "x", "中速"_gbk, 0);
  dialog.PrepareFromPage(unknown);
  EXPECT_EQ(dialog.EdVoice->currentIndex(), -1);
  EXPECT_EQ(dialog.VoiceId(), "");
}

}  // namespace
}  // namespace hlxk
