// The page speech lines as the speech dialogs list and read them: speaker
// rows, what a row means, finding a page's row, and the list of every
// page's line.
#include <gtest/gtest.h>

#include "document/document_file.h"
#include "document/page.h"
#include "foundation/script_text.h"
#include "media/speech_lines.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

TEST(SpeechLinesTest, SpeakerRowsListOfflineThenPlatformVoicesThenTheSoundFile) {
  // The short name is the last word, and its brackets are taken off only as a pair: "(Chinese)"
  // loses them, "(b" keeps its one.
  EXPECT_EQ(PlatformVoiceShortName("Microsoft Huihui Desktop (Chinese)"), "Chinese");
  EXPECT_EQ(PlatformVoiceShortName("  English  "), "English");
  EXPECT_EQ(PlatformVoiceShortName("a (b"), "(b");

  TStringList offline, rows;
  ListTtsVoices(offline);
  SpeakerRows(TStringList("Microsoft Huihui Desktop (Chinese)\r\n\r\nEnglish\r\n"), rows);
  // Two platform voices and the sound file make three more rows; the empty line between the voices
  // gives none.
  ASSERT_EQ(rows.Count(), offline.Count() + 3);
  EXPECT_EQ(rows[0], offline[0]);
  // A row reads name[kind]=id, and the id keeps the full platform name that the shortened name has
  // lost.
  EXPECT_EQ(rows[offline.Count()], "系统Chinese[系统]=Microsoft Huihui Desktop (Chinese)"_gbk);
  EXPECT_EQ(rows[offline.Count() + 1], "系统English[系统]=English"_gbk);
  EXPECT_EQ(rows[rows.Count() - 1], "声音文件"_gbk);

  struct Case {
    AnsiString row, id, name;
    int type;
  } cases[] = {
      {offline[0], "xiaoyan", "小燕"_gbk, 0},
      {rows[offline.Count()], "Microsoft Huihui Desktop (Chinese)", "系统Chinese"_gbk, 2},
      {"声音文件"_gbk, "", "声音文件"_gbk, 100},
  };
  for (const Case& c : cases) {
    const TSpeaker s = ReadSpeakerRow(c.row);
    EXPECT_EQ(s.voiceId, c.id);
    EXPECT_EQ(s.displayName, c.name);
    EXPECT_EQ(s.type, c.type);
  }
  // Case does not matter in id or name, but a known id with another name finds nothing and gives
  // -1.
  EXPECT_EQ(FindSpeakerRow(rows, "XIAOYAN", "小燕"_gbk, 0), 0);
  EXPECT_EQ(FindSpeakerRow(rows, "xiaoyan", "小宇"_gbk, 0), -1);
  EXPECT_EQ(FindSpeakerRow(rows, "microsoft huihui desktop (chinese)", "系统chinese"_gbk, 2), offline.Count());
  EXPECT_EQ(FindSpeakerRow(rows, "", "", 100), rows.Count() - 1);
}

TEST(SpeechLinesTest, VoiceLinesListOnlyPagesThatSpeak) {
  TDocument doc;
  for (int i = 0; i < 3; ++i) doc.AppendPage(true);
  // Page 1 gets no voice and so no line. The last field keeps the page index, counted from 0,
  // which is why the second line leads to page 2 and not to page 1.
  doc.Page(0)->SetVoice("xiaoyan", "小燕"_gbk, "你好"_gbk, "中速"_gbk, 0);
  doc.Page(2)->SetVoice("", "声音文件"_gbk, "a.wav", "", 100);
  TStringList lines;
  PageVoiceLines(doc, lines);
  ASSERT_EQ(lines.Count(), 2);
  EXPECT_EQ(lines[0], "小燕-中速\t你好\t0"_gbk);
  // An empty speed still leaves its hyphen, so the line keeps its form.
  EXPECT_EQ(lines[1], "声音文件-\ta.wav\t2"_gbk);
  EXPECT_EQ(PageOfVoiceLine(lines[1]), 2);
  // Without an index, or with an empty one, the answer is -1; 0 would wrongly mean the first page.
  EXPECT_EQ(PageOfVoiceLine("no index"), -1);
  EXPECT_EQ(PageOfVoiceLine("a\tb\t"), -1);
}

}  // namespace
}  // namespace hlxk
