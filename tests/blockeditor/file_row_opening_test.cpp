// Opening the file panel's rows without a window: the action of each row
// kind and extension, the sound of a timing file, the sound row's play and
// stop, and the folder name the name editors offer.
#include <gtest/gtest.h>

#include "blockeditor/file_row_opening.h"
#include "editor/scoped_data_folder.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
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
  // Makes no folders, so names must lie directly in root, which SetUp has created.
  void Write(std::string_view name, std::string_view text = "x") {
    ASSERT_TRUE(platform::WriteWholeFile(P(name), text).ok);
  }
  testing_support::ScopedDataFolder home;
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  AnsiString root;
};

TEST(FileRowOpening, EachRowKindAndExtensionHasItsAction) {
  using O = TRowOpening;
  // The number before the equals sign decides first, which is why a folder called my.g opens as a
  // folder. For files the whole extension is compared with case ignored: hl is a drawing, while
  // hlt does nothing. Unknown or missing extensions fall to kOther, and an empty row gives
  // kNothing.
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

TEST_F(FileRowOpeningTest, TimingFileTakesTheWavThenTheMp3OfItsName) {
  Write("s.tim");
  EXPECT_EQ(SoundOfTimingFile(P("s.tim")), "") << "nothing when no sound is there";
  // The mp3 is written before the wav, so the last check shows that the wav wins even when an mp3
  // was already being found.
  Write("s.mp3");
  EXPECT_EQ(SoundOfTimingFile(P("s.tim")), P("s.mp3"));
  Write("s.wav");
  EXPECT_EQ(SoundOfTimingFile(P("s.tim")), P("s.wav"));
}

TEST(FileRowOpening, SecondPressOnASoundPlaysTheSilentPlaceholder) {
  TRowSoundToggle toggle;
  EXPECT_EQ(toggle.Next("a.mp3", "silent.wav"), "a.mp3");
  EXPECT_TRUE(toggle.Playing());
  // The toggle remembers just that something plays, not which file. A press on b.wav while a.mp3
  // sounds therefore stops it, and it takes a third press to start b.wav.
  EXPECT_EQ(toggle.Next("b.wav", "silent.wav"), "silent.wav") << "a second press stops the sound";
  EXPECT_FALSE(toggle.Playing());
  EXPECT_EQ(toggle.Next("b.wav", "silent.wav"), "b.wav");
}

// The offered name is the last part of the folder path, and the extension of the file decides
// whether it is used. For a picture, or with no file at all, the text already in the editor is
// returned unchanged.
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
