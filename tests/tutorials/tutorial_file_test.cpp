// The tutorial step file: settings lines and their conditions, escapes,
// the plain and packed storage, and reading damaged or foreign files.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "foundation/argument_text.h"
#include "foundation/packed_file.h"
#include "foundation/text_helpers.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "tutorials/tutorial_file.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// The default size of 800 by 600 brings no paper lines into the file, so tests that do not care
// about the paper get the shortest output.
TTutorialWriteContext Context(int w = 800, int h = 600) {
  TTutorialWriteContext c;
  c.buildNo = "33";
  c.paperWidth = w;
  c.paperHeight = h;
  return c;
}

// Writes a tutorial without steps, so each line that comes back is a setting.
TStringList Settled(const TTutorialSettings& s, const TTutorialWriteContext& c) {
  TStringList lines(TutorialText({}, s, c));
  return lines;
}

// Colours, build and language are written even at their defaults, an empty language as a bare
// "language=". Everything else is left out, and the last line ends in a break as well.
TEST(TutorialFileTest, DefaultSettingsWriteOnlyTheAlwaysLines) {
  const TStringList lines = Settled({}, Context());
  EXPECT_EQ(lines.Text(), "FontColor=16711680\r\nFontColorB=16777215\r\nver=33\r\nlanguage=\r\n");
}

TEST(TutorialFileTest, EverySettingIsWrittenInItsOrderAndReadBack) {
  TTutorialSettings s;
  s.materials = "U\x07\x08" "UEnd";
  s.showUrlAtEnd = false;
  s.captionColour = 255;
  s.captionOutline = 0;
  s.backgroundMusic = "C:\\m\\bk.mp3";
  s.coverText = "第一行\r\n第二行"_gbk;
  s.speed = 800;
  s.coverConfig = "a=1\r\nb=2";
  s.sideNoticeFontSize = 30;
  s.coverPicture = "cover.jpg";
  s.sideNoticeText = "注意\r\n";
  s.fileName = "C:\\t\\a.tzp";
  s.language = "c";
  // A width over 800 brings the two paper lines, and the platform voice with its name brings the
  // voicename line. These come from the context, not from the settings.
  TTutorialWriteContext c = Context(1024, 768);
  c.platformVoice = true;
  c.voiceName = "Huihui";
  const TStringList lines = Settled(s, c);
  std::vector<AnsiString> keys;
  for (const AnsiString& l : lines) keys.push_back(l.substr(0, l.find('=')));
  // The order is part of the format checked here, so a new setting needs its place in this list.
  EXPECT_EQ(keys, (std::vector<AnsiString>{"sc", "not_url", "FontColor", "FontColorB", "bk_music", "Cover_Text",
                                           "voice_speed", "Cover_Config", "LabAdv_Font_Size", "Cover_Jpg",
                                           "Adv_Text", "Paper_width", "Paper_height", "filename", "ver", "language",
                                           "voicename"}));
  // A line break inside a value is stored as the two bytes 5 and 6, which keeps the value on one
  // line. Reading turns them back, as the comparison of coverText below shows.
  EXPECT_EQ(lines[5], "Cover_Text="_gbk + "第一行\x05\x06第二行"_gbk);
  for (const AnsiString& l : lines) EXPECT_EQ(l.find_first_of("\r\n"), AnsiString::npos) << l;

  // The list starts with an old step and the colour with 7, so neither result can pass by being
  // left untouched.
  TStringList steps{"old"};
  TTutorialSettings back;
  back.captionColour = 7;
  // The last argument decides whether a filename line is taken: with true the name is read back,
  // with false the present one stays.
  ParseTutorialText(lines.Text(), steps, back, true);
  EXPECT_TRUE(steps.Empty()) << "every line was a setting";
  EXPECT_EQ(back.materials, s.materials) << "the material text stays in its stored form";
  EXPECT_FALSE(back.showUrlAtEnd);
  EXPECT_EQ(back.captionColour, 255);
  EXPECT_EQ(back.captionOutline, 0);
  EXPECT_EQ(back.backgroundMusic, s.backgroundMusic);
  EXPECT_EQ(back.coverText, s.coverText);
  EXPECT_EQ(back.speed, 800);
  EXPECT_EQ(back.coverConfig, s.coverConfig);
  EXPECT_EQ(back.sideNoticeFontSize, 30);
  EXPECT_EQ(back.coverPicture, s.coverPicture);
  EXPECT_EQ(back.sideNoticeText, s.sideNoticeText);
  EXPECT_EQ(back.paperWidth, 1024);
  EXPECT_EQ(back.paperHeight, 768);
  EXPECT_EQ(back.fileName, s.fileName);
  EXPECT_EQ(back.language, "c");
}

TEST(TutorialFileTest, PaperLinesFollowTheWidthOnly) {
  struct Case {
    int w, h;
    bool written;
  };
  // The height plays no part: 800x450 and 600x800 write nothing, while 801x600 writes both lines
  // because it is one pixel wider than 800.
  for (const Case& c : {Case{800, 450, false}, Case{600, 800, false}, Case{1024, 768, true}, Case{801, 600, true}}) {
    const AnsiString text = TutorialText({}, {}, Context(c.w, c.h));
    EXPECT_EQ(text.find("Paper_width=") != AnsiString::npos, c.written) << c.w << "x" << c.h;
    EXPECT_EQ(text.find("Paper_height=") != AnsiString::npos, c.written) << c.w << "x" << c.h;
  }
}

TEST(TutorialFileTest, ReadingResetsSettingsAndKeepsForeignLinesAsSteps) {
  // Each setting starts away from its default, so that a reset, a value read and a value kept can
  // be told apart.
  TTutorialSettings s;
  s.speed = 500;
  s.showUrlAtEnd = false;
  s.coverText = "x";
  s.materials = "m";
  s.fileName = "C:\\mine.tzp";
  s.paperWidth = 800;
  s.paperHeight = 600;
  TStringList steps;
  const AnsiString text =
      "voice=a=b\tarrow=画笔\r\n"_gbk
      "\r\n"
      "NEWKEY=kept\r\n"
      "VOICE=second\tChain=1\r\n"
      "FONTCOLOR=12\r\n"
      "Not_Url=yes\r\n"
      "voice_speed=fast\r\n"
      "filename=C:\\copied.tzp\r\n";
  ParseTutorialText(text, steps, s, false);
  // Empty lines and lines with an unknown key stay as steps in their old order, so text this
  // reader does not understand is not lost.
  EXPECT_EQ(steps.Lines(), (std::vector<AnsiString>{"voice=a=b\tarrow=画笔"_gbk, "", "NEWKEY=kept",
                                                    "VOICE=second\tChain=1"}));
  EXPECT_EQ(TabFieldValue(steps[0], "voice"), "a=b") << "only the first = splits a field";
  EXPECT_EQ(s.captionColour, 12) << "keys ignore ASCII case";
  EXPECT_TRUE(s.showUrlAtEnd) << "only exactly 1 switches the address off";
  EXPECT_EQ(s.speed, 0) << "a speed that is no number reads as 0";
  EXPECT_TRUE(s.coverText.empty());
  EXPECT_TRUE(s.materials.empty());
  EXPECT_EQ(s.fileName, "C:\\mine.tzp") << "a copied tutorial's own name is not taken";
  EXPECT_EQ(s.paperWidth, 800) << "no paper lines keep the present paper";

  // The second read replaces the steps and starts from fresh settings. A missing voice_speed
  // therefore gives the default, whereas the unreadable one above gave 0.
  ParseTutorialText("voice=x\r\n", steps, s, true);
  EXPECT_EQ(s.speed, kTutorialDefaultSpeed) << "a file without voice_speed gives 1000";
  ParseTutorialText("filename=C:\\work\\teach.tzp\r\n", steps, s, true);
  EXPECT_EQ(s.fileName, "C:\\work\\teach.tzp");
}

// Writing turns the raw break inside a step into the stored form. Otherwise the second half would
// start a line of its own and be read as the filename setting.
TEST(TutorialFileTest, AStepWithARawBreakCannotBecomeASetting) {
  TStringList steps;
  steps.Add("voice=hello\r\nfilename=C:\\evil.tzp");
  const AnsiString text = TutorialText(steps, {}, Context());
  TStringList back;
  TTutorialSettings s;
  // Read with true, so that a filename line would be taken if there were one; the empty name below
  // then means something.
  ParseTutorialText(text, back, s, true);
  ASSERT_EQ(back.Count(), 1);
  // The literal is split because f is a hex digit: written in one piece, the escape \x06 would
  // swallow the letter that follows.
  EXPECT_EQ(back[0], "voice=hello\x05\x06" "filename=C:\\evil.tzp");
  EXPECT_TRUE(s.fileName.empty());
}

// Each test gets a folder of its own, which QTemporaryDir removes together with the files when the
// fixture is destroyed.
class TutorialFileDiskTest : public ::testing::Test {
 protected:
  AnsiString Path(const char* name) const { return platform::QPathToModel(dir_.path()) + "\\" + name; }
  QTemporaryDir dir_;
};

TEST_F(TutorialFileDiskTest, PlainAndPackedFilesDifferOnlyByTheContainer) {
  TStringList steps;
  steps.Add("voice=画一个圆\tarrow=圆\ttxt=一\x05\x06二"_gbk);
  steps.Add("voice=[noop]\ttxt=[close]");
  TTutorialSettings s;
  s.materials = "U\x07\x08UEnd";
  // The extension picks the storage: .tch is plain text, .tzp and .ini are packed.
  for (const char* name : {"a.tch", "a.tzp", "teach_edit.ini", "B.TCH"}) {
    ASSERT_TRUE(WriteTutorialFile(steps, s, Context(), Path(name)).ok) << name;
  }
  std::string plain, packed, packedIni, upper;
  ASSERT_TRUE(platform::ReadWholeFile(Path("a.tch"), plain).ok);
  ASSERT_TRUE(platform::ReadWholeFile(Path("a.tzp"), packed).ok);
  ASSERT_TRUE(platform::ReadWholeFile(Path("teach_edit.ini"), packedIni).ok);
  ASSERT_TRUE(platform::ReadWholeFile(Path("B.TCH"), upper).ok);
  EXPECT_EQ(upper, plain) << "the extension is compared ignoring case";
  EXPECT_EQ(plain, TutorialText(steps, s, Context()));
  std::string inner;
  AnsiString ext;
  // The container also stores an extension for its content, and that is .tmp whatever the outer
  // file is called.
  ASSERT_TRUE(UnpackBytes(packed, inner, &ext));
  EXPECT_EQ(inner, plain);
  EXPECT_EQ(ext, ".tmp");
  // Equal content packs to equal bytes, so the name of the file leaves no trace in the container.
  EXPECT_EQ(packedIni, packed);

  for (const char* name : {"a.tch", "a.tzp"}) {
    TStringList back;
    TTutorialSettings read;
    ASSERT_TRUE(ReadTutorialFile(Path(name), back, read, false).ok) << name;
    EXPECT_EQ(back, steps) << name;
    EXPECT_EQ(read.materials, s.materials) << name;
  }
}

TEST_F(TutorialFileDiskTest, DamagedOrMissingFilesAreRefusedAndKeepTheSteps) {
  // One list serves all the cases, so a single failed read that touched the steps would show in
  // every case after it.
  TStringList steps{"voice=kept"};
  const std::string good = PackBytes("voice=x\r\n", ".tmp");
  struct Case {
    const char* name;
    std::string bytes;  // empty: no file
    const char* says;
  };
  // The reason tells two failures apart: a file that cannot be read, and one that is damaged.
  // Plain text under a .tzp name counts as damaged and is not read as plain; so does a container
  // three bytes short.
  for (const Case& c : {Case{"nothing.tzp", {}, "无法读入"}, Case{"plain.tzp", "voice=x\r\n", "已损坏"},
                        Case{"cut.tzp", good.substr(0, good.size() - 3), "已损坏"},
                        Case{"missing.tch", {}, "无法读入"}}) {
    if (!c.bytes.empty()) {
      ASSERT_TRUE(platform::WriteWholeFile(Path(c.name), c.bytes).ok);
    }
    TTutorialSettings s;
    s.speed = 3;
    const platform::FileResult r = ReadTutorialFile(Path(c.name), steps, s, false);
    EXPECT_FALSE(r.ok) << c.name;
    // The reason is in GBK while the source literals are UTF-8, so the expected words are
    // converted before the search.
    EXPECT_NE(r.reason.find(platform::Utf8ToGbk(c.says)), AnsiString::npos) << c.name;
    EXPECT_EQ(steps.Lines(), std::vector<AnsiString>{"voice=kept"}) << c.name;
    // A failed read is not without effect: the steps survive, but the settings are back at their
    // defaults, here 1000 in place of 3. A caller that wants to keep its settings must read into a
    // copy.
    EXPECT_EQ(s.speed, kTutorialDefaultSpeed) << "the settings are reset before the read";
  }
}

}  // namespace
}  // namespace hlxk
