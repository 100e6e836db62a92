// Track (.trk) and expression (.hap) files: read and written back to the
// same text, built-in tracks and expression lists included; lines that are
// not frames or faces skipped with a note; hostile texts capped.
#include <gtest/gtest.h>

#include <string>

#include "characters/motion_files.h"
#include "characters/motion_track.h"
#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"

namespace hlxk {
namespace {

const char* const kFrame1 = "track=373,183;26,48;3,48;0,90;";
const char* const kFrame2 = "track=380,183;26,48;3,48;0,91;\tbody_ori=-90";

TEST(MotionFiles, TracksReadAndWrittenGiveTheSameText) {
  const AnsiString walk = "name=" + "走路"_gbk + "\r\n" + GetTrackText("走路"_gbk);
  ASSERT_GT(TStringList(walk).Count(), 2);
  const AnsiString texts[] = {
      "name=walk\r\n" + AnsiString(kFrame1) + "\r\n" + kFrame2 + "\r\n",
      "name=\r\ntrack_bg=120,40\r\n" + AnsiString(kFrame1) + "\r\n",
      "name=empty\r\n",
      walk,
  };
  for (const AnsiString& text : texts) {
    TStringList notes;
    const TTrackFile file = ReadTrackFile(text, notes);
    EXPECT_EQ(notes.Count(), 0) << text;
    // The built-in list ends each entry with a blank line, which is no frame.
    EXPECT_EQ(WriteTrackFile(file), AnsiString(Trim(text)) + "\r\n") << text;
  }
  TStringList notes;
  const TTrackFile two = ReadTrackFile(texts[0], notes);
  EXPECT_EQ(two.name, "walk");
  EXPECT_EQ(two.frames.Count(), 2);
  EXPECT_EQ(TrackOriginOf(two), "373,183");
  EXPECT_EQ(TTrk::FrameDirection(two.frames[1]), -90);
}

TEST(MotionFiles, LinesThatAreNoFramesAreSkippedWithANote) {
  const AnsiString text = "name=x\r\nrubbish\r\n\r\ntrack\r\nsmile=Eye:1;\r\n" + AnsiString(kFrame1) +
                          "\r\n" + std::string(kMaxTrackLineBytes + 1, 'x') + "\r\n";
  TStringList notes;
  const TTrackFile file = ReadTrackFile(text, notes);
  EXPECT_EQ(file.frames.Count(), 1);
  EXPECT_EQ(notes.Count(), 4);  // three lines that are no frame, one too long
  EXPECT_NE(notes[1].find("2"), AnsiString::npos);  // notes name the line

  // A text of many lines keeps the cap and says where it stopped.
  AnsiString many;
  for (int i = 0; i < kMaxTrackFrames + 5; ++i) many += AnsiString(kFrame1) + "\r\n";
  notes.Clear();
  EXPECT_EQ(ReadTrackFile(many, notes).frames.Count(), kMaxTrackFrames);
  EXPECT_EQ(notes.Count(), 1);

  // Bytes of any kind read without harm.
  std::string noise;
  for (int i = 0; i < 4096; ++i) noise += static_cast<char>((i * 37) % 256);
  notes.Clear();
  const TTrackFile garbage = ReadTrackFile(noise, notes);
  EXPECT_EQ(garbage.frames.Count(), 0);
  TStringList hap_notes;
  ReadExpressionFile(noise, hap_notes);
}

TEST(MotionFiles, ExpressionFilesRoundTripAndStayUnwrittenWhenBlank) {
  const AnsiString smile = "name=" + "微笑"_gbk + "\r\n" + GetExpressionText("微笑"_gbk);
  const AnsiString texts[] = {
      "name=page faces\r\nface=Eye:1;Mouth:3;\r\nface=\r\nface=Tears:2;\r\n",
      smile,
  };
  for (const AnsiString& text : texts) {
    TStringList notes;
    const TExpressionFile file = ReadExpressionFile(text, notes);
    EXPECT_EQ(notes.Count(), 0) << text;
    EXPECT_EQ(WriteExpressionFile(file), AnsiString(Trim(text)) + "\r\n") << text;
  }
  TStringList notes;
  const TExpressionFile pages = ReadExpressionFile(texts[0], notes);
  ASSERT_EQ(pages.faces.Count(), 3);
  EXPECT_EQ(pages.faces[1], "");  // a page without a face keeps its line
  EXPECT_EQ(pages.faces[2], "Tears:2;");

  TExpressionFile blank;
  blank.name = "none";
  blank.faces.Add("");
  blank.faces.Add("  ");
  EXPECT_EQ(WriteExpressionFile(blank), "");

  const TExpressionFile odd = ReadExpressionFile("name=a\r\nno descriptor\r\nface=Eye:2;\r\n", notes);
  EXPECT_EQ(odd.faces.Count(), 1);
  EXPECT_EQ(notes.Count(), 1);
}

}  // namespace
}  // namespace hlxk
