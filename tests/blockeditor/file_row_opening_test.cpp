// Opening the file panel's rows without a window: the action of each row
// kind and extension, the document kind of a drawing, the sound of a timing
// file, splitting a motion file too long to open, the sound row's play and
// stop, and the folder name the name editors offer.
#include <gtest/gtest.h>

#include <QFile>

#include "blockeditor/file_row_opening.h"
#include "blockeditor/main_window_files.h"
#include "editor/scoped_data_folder.h"
#include "foundation/text_helpers.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/string_list.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class FileRowOpeningTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.Valid());
    root = platform::ProgramFolderModelPath() + "\\rows";
    platform::ForceDirectories(root);
  }
  AnsiString P(std::string_view name) const { return root + "\\" + AnsiString(name); }
  void Write(std::string_view name, std::string_view text = "x") {
    ASSERT_TRUE(platform::WriteWholeFile(P(name), text).ok);
  }
  bool Has(std::string_view name) const { return QFile::exists(platform::ModelToQPath(P(name))); }
  TStringList Lines(std::string_view name) const {
    std::string text;
    platform::ReadWholeFile(P(name), text, 1 << 20);
    return TStringList(text);
  }
  // A motion file of n lines; every third one a body_ori= line.
  void WriteMotion(std::string_view name, int n) {
    TStringList lines;
    for (int i = 1; i <= n; ++i) lines.Add(i % 3 == 0 ? "body_ori=" + IntToText(i) : "p=" + IntToText(i));
    Write(name, lines.Text());
  }
  testing_support::ScopedDataFolder home;
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  AnsiString root;
};

TEST(FileRowOpening, EachRowKindAndExtensionHasItsAction) {
  using O = TRowOpening;
  const std::pair<std::string, O> cases[] = {
      {"", O::kNothing},
      {"100=新建"_gbk, O::kNewItem},
      {"200=扫二维码上传素材"_gbk, O::kPhoneUpload},
      {"0=..", O::kParent},
      {"0=my.g", O::kFolder},  // a folder whose name looks like a program
      {"1=a.JPG", O::kPicture},
      {"1=a.jpeg", O::kPicture},
      {"1=a.Bmp", O::kPicture},
      {"1=a.gpk", O::kFolderPackage},
      {"1=a.gsc", O::kFrameSequence},
      {"1=a.hlt", O::kNothing},
      {"1=a.hl", O::kDrawing},
      {"1=a.sc", O::kMaterial},
      {"1=a.trk", O::kMotion},
      {"1=a.hap", O::kExpression},
      {"1=a.gmd", O::kTemplate},
      {"1=a.AVI", O::kVideo},
      {"1=a.mp4", O::kVideo},
      {"1=a.wav", O::kSound},
      {"1=a.MP3", O::kSound},
      {"1=a.tim", O::kSoundTiming},
      {"1=a.txt", O::kText},
      {"1=a.log", O::kLog},
      {"1=a.G", O::kProgram},
      {"1=a.exe", O::kOther},
      {"1=noext", O::kOther},
  };
  for (const auto& [row, opening] : cases) EXPECT_EQ(RowOpening(row), opening) << row;
}

TEST_F(FileRowOpeningTest, DrawingKindComesFromTheFilesBesideIt) {
  Write("a.hl");
  EXPECT_EQ(DocKindBeside(P("a.hl")), 0);
  Write("a.gsc");
  EXPECT_EQ(DocKindBeside(P("a.hl")), 4);
  Write("a.sc");
  EXPECT_EQ(DocKindBeside(P("a.hl")), 1);
  Write("a.hap");
  EXPECT_EQ(DocKindBeside(P("a.hl")), 3);
  Write("a.trk");
  EXPECT_EQ(DocKindBeside(P("a.hl")), 2) << "a motion beside it comes first";
}

TEST_F(FileRowOpeningTest, TimingFileTakesTheWavThenTheMp3OfItsName) {
  Write("s.tim");
  EXPECT_EQ(SoundOfTimingFile(P("s.tim")), "") << "nothing when no sound is there";
  Write("s.mp3");
  EXPECT_EQ(SoundOfTimingFile(P("s.tim")), P("s.mp3"));
  Write("s.wav");
  EXPECT_EQ(SoundOfTimingFile(P("s.tim")), P("s.wav"));
}

TEST_F(FileRowOpeningTest, ShortMotionOpensWithoutAQuestion) {
  WriteMotion("m.trk", 60);
  EXPECT_FALSE(SplitLongMotionFile(P("m.trk")));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_FALSE(Has("m_1.trk"));
}

TEST_F(FileRowOpeningTest, LongMotionIsSplitOnYesAndLeftOnNo) {
  WriteMotion("m.trk", 61);
  ui.answers = {platform::kIdNo};
  EXPECT_TRUE(SplitLongMotionFile(P("m.trk")));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "文件太大，需要分解，分解吗？"_gbk);
  EXPECT_FALSE(Has("m_b.trk"));
  EXPECT_FALSE(Has("m_1.trk"));

  ui.answers = {platform::kIdYes};
  EXPECT_TRUE(SplitLongMotionFile(P("m.trk")));
  // 61 lines, 20 of them body_ori=: 41 kept, in parts of 10, 10, 10, 10, 1.
  const TStringList kept = Lines("m_b.trk");
  ASSERT_EQ(kept.Count(), 41);
  for (int i = 0; i < kept.Count(); ++i) EXPECT_EQ(kept[i].find("body_ori="), AnsiString::npos);
  EXPECT_EQ(Lines("m_1.trk").Count(), 10);
  EXPECT_EQ(Lines("m_1.trk")[0], "p=1");
  EXPECT_EQ(Lines("m_5.trk").Count(), 1);
  EXPECT_EQ(Lines("m_5.trk")[0], "p=61");
  EXPECT_FALSE(Has("m_6.trk"));
  EXPECT_EQ(Lines("m.trk").Count(), 61) << "the motion itself stays";
}

TEST_F(FileRowOpeningTest, SplitNeverReplacesAFileUnasked) {
  WriteMotion("m.hap", 70);
  Write("m_2.hap", "canary");
  ui.answers = {platform::kIdYes, platform::kIdNo};
  EXPECT_TRUE(SplitLongMotionFile(P("m.hap")));
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[1].text, "文件已存在，覆盖吗？"_gbk);
  EXPECT_EQ(Lines("m_2.hap")[0], "canary");
  EXPECT_FALSE(Has("m_1.hap")) << "nothing of the split is written";
}

TEST(FileRowOpening, SecondPressOnASoundPlaysTheSilentPlaceholder) {
  TRowSoundToggle toggle;
  EXPECT_EQ(toggle.Next("a.mp3", "silent.wav"), "a.mp3");
  EXPECT_TRUE(toggle.Playing());
  EXPECT_EQ(toggle.Next("b.wav", "silent.wav"), "silent.wav") << "a second press stops the sound";
  EXPECT_FALSE(toggle.Playing());
  EXPECT_EQ(toggle.Next("b.wav", "silent.wav"), "b.wav");
}

TEST(FileRowOpening, NameEditorsOfferTheFolderNameForMediaAndText) {
  const AnsiString folder = "C:\\作品\\我的视频"_gbk;
  const struct {
    const char* file;
    AnsiString text, named;
  } cases[] = {
      {"C:\\x\\a.mp4", "a", "我的视频"_gbk},
      {"C:\\x\\a.WAV", "a", "我的视频"_gbk},
      {"C:\\x\\a.mp3", "我的视频"_gbk, "我的视频"_gbk},
      {"C:\\x\\a.txt", "a", "我的视频"_gbk},
      {"C:\\x\\a.png", "a", "a"},
      {"", "a", "a"},
  };
  for (const auto& c : cases) EXPECT_EQ(FolderNameForNameEdit(c.file, folder, c.text), c.named) << c.file;
}

}  // namespace
}  // namespace hlxk
