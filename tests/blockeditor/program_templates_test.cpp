// Program templates: a program saved with its files as a .gmd, opened again
// into its own folder (a folder already there is emptied only when the user
// agrees), and the frames made for its videos.
#include <gtest/gtest.h>

#include "blockeditor/model_fixture.h"
#include "blockeditor/program_templates.h"
#include "blocklang/statement_line_text.h"
#include "editor/scoped_data_folder.h"
#include "foundation/caches.h"
#include "foundation/command_runner.h"
#include "foundation/ffmpeg_test_support.h"
#include "foundation/file_helpers.h"
#include "foundation/packed_file.h"
#include "foundation/program_switches.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "support/fake_ui_services.h"
#include "support/program_switches_reset.h"
#include "support/fake_program_graph_view.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

AnsiString G(const char* utf8) { return platform::Utf8ToGbk(utf8); }

// Each test works in a temporary data folder with a project folder below it that is set as the
// program's work folder, which is where the bare file names in the statements are looked up. The
// switches object puts the global settings changed here back after the test.
class ProgramTemplatesTest : public testing_support::EditorModelTest {
 protected:
  void SetUp() override {
    EditorModelTest::SetUp();
    ASSERT_TRUE(home.Valid());
    data = platform::ProgramFolderModelPath();
    work = data + "\\proj";
    ASSERT_TRUE(platform::ForceDirectories(work));
    ProgramWorkFolder = work;
    model.TempDir = data + "\\temp";
    model.SetView(&view);
  }
  AnsiString File(const AnsiString& folder, const char* name, const char* bytes = "x") {
    const AnsiString path = folder + "\\" + G(name);
    EXPECT_TRUE(platform::WriteWholeFile(path, bytes).ok);
    return path;
  }
  // The result of the read is not looked at, so a missing file shows up as contents that differ
  // from the expected text.
  std::string Read(const AnsiString& path) {
    std::string bytes;
    platform::ReadWholeFile(path, bytes);
    return bytes;
  }
  fakes::ScopedSwitchesReset switches;
  testing_support::ScopedDataFolder home;
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  AnsiString data, work;
  fakes::FakeProgramGraphView view;
  // This refers to the counter inside view, so view has to be declared before it.
  const int& released = view.mediaReleases;
};

TEST_F(ProgramTemplatesTest, ATemplateTakesItsFilesAlongAndOpensInItsOwnFolder) {
  File(work, "猫.png", "picture");
  File(work, "歌.mp3", "sound");
  Program({SetParamValue(Line("调出素材"_gbk, "a"), 0, G("猫.png")), SetParamValue(Line("背景音"_gbk, "b"), 0, G("歌.mp3"))});
  // The package lies outside the work folder, so the files found next to it after opening were
  // unpacked from it and are not the originals.
  const AnsiString package = data + "\\out\\" + G("故事.gmd");
  ASSERT_TRUE(platform::ForceDirectories(data + "\\out"));
  ASSERT_TRUE(SaveAsTemplate(model, package));
  EXPECT_TRUE(ui.messages.empty());

  // The model is emptied before opening, otherwise the two lines checked below could still be
  // those of the saved program.
  model.NewProgram();
  ASSERT_TRUE(OpenTemplate(model, package));
  // The template's folder is the package path without its extension: out\故事.gmd opens in out\故事.
  const AnsiString folder = data + "\\out\\" + G("故事");
  EXPECT_EQ(model.ProgramFileName, folder + "\\" + G("模板程序.g"));
  EXPECT_EQ(Read(folder + "\\" + G("猫.png")), "picture");
  EXPECT_EQ(Read(folder + "\\" + G("歌.mp3")), "sound");
  ASSERT_EQ(model.ProgramLines.Count(), 2);
  // The argument is the bare quoted name, with no folder in it, so the program finds its files
  // wherever the package is opened.
  EXPECT_EQ(TProgramGraphModel::StatementArg(model.ProgramLines[0], 0), G("\"猫.png\""));
  // Media are released once on opening, as files still held open could not be replaced.
  EXPECT_EQ(released, 1);
  ASSERT_EQ(view.filesShownInPanel.size(), 1u);
  EXPECT_EQ(view.filesShownInPanel[0].first, folder);
  EXPECT_EQ(view.filesShownInPanel[0].second, G("模板程序.g"));
}

TEST_F(ProgramTemplatesTest, AMissingFileIsReportedAndNothingIsWritten) {
  Program({SetParamValue(Line("背景音"_gbk, "b"), 0, G("没有.mp3"))});
  const AnsiString package = work + "\\t.gmd";
  EXPECT_FALSE(SaveAsTemplate(model, package));
  ASSERT_EQ(ui.messages.size(), 1u);
  // Just the part of the message that says the file does not exist is compared, so the rest of its
  // wording can change freely.
  EXPECT_NE(ui.messages[0].text.find(G("不存在")), AnsiString::npos);
  EXPECT_FALSE(platform::FileExists(package));
}

TEST_F(ProgramTemplatesTest, AFolderOfTheTemplatesNameIsEmptiedOnlyWhenTheUserAgrees) {
  // This value stands for a colour and not for a file, so the package can be saved without any
  // file beside the program.
  Program({SetParamValue(Line("背景"_gbk, "a"), 0, G("--绿色--"))});
  const AnsiString package = work + "\\t.gmd";
  ASSERT_TRUE(SaveAsTemplate(model, package));
  const AnsiString folder = work + "\\t";
  ASSERT_TRUE(platform::ForceDirectories(folder));
  const AnsiString canary = File(folder, "mine.txt", "keep me");
  // Refusing must leave everything as it was: the file in the folder keeps its contents and the
  // media are not even released.
  ui.answers = {platform::kIdNo};
  EXPECT_FALSE(OpenTemplate(model, package));
  EXPECT_EQ(Read(canary), "keep me");
  EXPECT_EQ(released, 0);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, G("文件夹(") + platform::DisplayPath(folder) + G(")已经存在，覆盖吗?"));
  ui.answers = {platform::kIdYes};
  EXPECT_TRUE(OpenTemplate(model, package));
  // Agreeing empties the folder first, so a file that is not part of the template is gone and not
  // merely left beside the new ones.
  EXPECT_FALSE(platform::FileExists(canary));
}

TEST_F(ProgramTemplatesTest, TemplateVideosGetTheirFramesOnce) {
  if (!testing_ffmpeg::HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
  // The clip is one second long at ten frames a second and 32 by 24 pixels, small enough to be
  // made afresh for the test.
  const std::string failed = testing_ffmpeg::MakeClip(
      data, work + "\\v.mp4", {"-f", "lavfi", "-i", "testsrc=size=32x24:rate=10", "-t", "1", "-vcodec", "mpeg4"});
  ASSERT_TRUE(failed.empty()) << failed;
  TStringList program;
  program.Add(SetParamValue(Line("视频"_gbk, "v"), 0, "\"v.mp4\""));
  program.Add(Line("背景"_gbk, "b"));
  // The result counts the videos whose frames were made: the 视频 statement gives 1 and the 背景
  // statement adds nothing.
  EXPECT_EQ(ExtractTemplateVideos(program), 1);
  const AnsiString frames = WorkFolderForFile(work + "\\v.mp4", true);
  EXPECT_TRUE(platform::FileExists(frames + "\\00001.jpg"));
  EXPECT_EQ(ExtractTemplateVideos(program), 0) << "the frames are there already";
}

// A template package from outside whose names climb out of its folder, are
// absolute or hold a zero byte: those records are refused (and told), the
// rest is unpacked and the program opens, and nothing lands outside.
TEST_F(ProgramTemplatesTest, AHostileTemplateUnpacksOnlyInsideItsFolder) {
  // Builds one record of the package by hand: the mark of four bytes, the length of the header
  // line as four bytes with the lowest first, the line itself (name, tab, size, line end), then
  // the contents. For the name "a" with three bytes the line is "a\t3\r\n", so its length is
  // stored as 05 00 00 00. The explicit 4 is needed because the mark contains zero bytes.
  const auto record = [](std::string_view name, std::string_view bytes) {
    const std::string line = std::string(name) + "\t" + std::to_string(bytes.size()) + "\r\n";
    std::string r("N\0\0\0", 4);
    for (int i = 0; i < 4; ++i) r += static_cast<char>((line.size() >> (8 * i)) & 0xFF);
    return r + line + std::string(bytes);
  };
  const std::string program = "背景=背景:--绿色--\r\n"_gbk;
  const struct {
    const char* what;
    // A std::string, since the last name holds a zero byte in its middle and a plain C string
    // would end there.
    std::string name;
  } cases[] = {
      {"parent", "..\\evil.txt"},
      {"deep parent", "sub\\..\\..\\evil.txt"},
      {"rooted", "\\evil.txt"},
      {"drive", "C:\\evil.txt"},
      {"zero byte", std::string("ok.txt") + '\0' + "\\..\\evil.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The folder of the case before is removed, because opening into an existing one would ask the
    // user and add a message to the one counted below.
    DeleteFolderTree(work + "\\h", true);
    ui.messages.clear();
    const AnsiString package = work + "\\h.gmd";
    // The refused record stands before the program, so a program that opens shows that unpacking
    // goes on after the refusal.
    ASSERT_TRUE(platform::WriteWholeFile(
                    package, PackBytes(record(c.name, "bad") + record(G("模板程序.g"), program), ".~tm"))
                    .ok);
    ASSERT_TRUE(OpenTemplate(model, package));
    EXPECT_EQ(model.ProgramFileName, work + "\\h\\" + G("模板程序.g"));
    // From work\h, one step up leads to this path, and both names that climb with .. would end
    // here; the checks after it cover a further step up, the drive and the root.
    EXPECT_FALSE(platform::FileExists(work + "\\evil.txt"));
    EXPECT_FALSE(platform::FileExists(data + "\\evil.txt"));
    EXPECT_FALSE(platform::FileExists("C:\\evil.txt"));
    EXPECT_FALSE(platform::FileExists("\\evil.txt"));
    EXPECT_EQ(ui.messages.size(), 1u) << "the refused record is told";
  }
}

}  // namespace
}  // namespace hlxk
