// Video projects on a temporary folder: making a project, moving projects
// away (destinations, clashes answered for all, refusals), the visits to
// the resource and temporary material folders and their way back, copying a
// program's materials in and the first-action setting of motion files.
#include <gtest/gtest.h>

#include <QFile>

#include "blockeditor/folder_files.h"
#include "blockeditor/video_projects.h"
#include "editor/scoped_data_folder.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "support/fake_ui_services.h"
#include "support/fake_video_projects_owner.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Runs the video project operations on a file panel model without a window, with a fake owner
// giving the answers a user would give. Files are laid out under one temporary root whose base
// folder the panel shows. A test selects rows, sets the owner's answers, calls the operation and
// then checks the disk, the panel's folder and the questions asked. The panel, the owner and the
// projects object are shared state, so steps within a test build on each other.
class VideoProjectsTest : public fakes::SwitchesReset, protected testing_support::TFolderFiles {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.Valid());
    root = platform::ProgramFolderModelPath() + "\\w";
    platform::ForceDirectories(root + "\\base");
    panel.ProgramFolder = platform::ProgramFolderModelPath();
    panel.SetCurrentFolder(root + "\\base");
    projects.SetOwner(owner);
  }
  // Rows are given as the list holds them: in these tests 0= stands before a folder and 1= before
  // a file. The list is filled first so that files just written have rows. Indexes go into
  // MultiSel as text, and Selected ends on the last row named.
  void Select(std::initializer_list<const char*> rows) {
    panel.FillFileList();
    panel.MultiSel.Clear();
    for (const char* row : rows) {
      const int i = panel.FindRow(row);
      // Leaves only Select, not the test, when a row is missing; the printed row tells which one.
      ASSERT_GE(i, 0) << row;
      panel.MultiSel.Add(IntToText(i));
      panel.Selected = i;
    }
  }
  testing_support::ScopedDataFolder home;
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  TFilePanelModel panel;
  fakes::FakeVideoProjectsOwner owner;
  TVideoProjects projects{panel};
  // These references are short names for the owner's own fields. Setting one changes what the
  // owner answers next, and destination also shows what the operation stored there. They come
  // after owner because they bind to it.
  AnsiString& destination = owner.destination;
  AnsiString& chosen = owner.chosen;
  std::vector<int>& keep = owner.keep;
  TMoveClashAnswer& overwrite = owner.overwrite;
  std::vector<AnsiString>& asked = owner.asked;
};

TEST_F(VideoProjectsTest, NewProjectsAreMadeUnderTheBaseFolderOrTheDataFolder) {
  panel.WorkPath = P("base");
  EXPECT_TRUE(projects.NewVideoProject("猫的故事"_gbk));
  EXPECT_EQ(panel.CurrentFolder, P("base\\猫的故事"_gbk));
  EXPECT_TRUE(platform::DirectoryExists(P("base\\猫的故事"_gbk)));

  // Emptied so that the count below covers only the refusal of the second, identical name.
  ui.messages.clear();
  EXPECT_FALSE(projects.NewVideoProject("猫的故事"_gbk));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "项目文件夹已存在"_gbk);
  EXPECT_FALSE(projects.NewVideoProject(""));

  // A name is one folder name: separators and parent steps are refused
  // before anything is made.
  for (const char* hostile : {"..", "a\\..\\..\\x", "a/b", "C:x"}) {
    SCOPED_TRACE(hostile);
    EXPECT_FALSE(projects.NewVideoProject(hostile));
  }
  // From the base folder, a\..\..\x would climb one level up and end here, beside base.
  EXPECT_FALSE(platform::DirectoryExists(P("x")));

  // Without a base folder the project goes to the data folder; with no
  // folder known at all nothing is made (an empty base is the root).
  panel.WorkPath.clear();
  EXPECT_TRUE(projects.NewVideoProject("片"_gbk));
  EXPECT_EQ(panel.CurrentFolder, platform::ProgramFolderModelPath() + "\\片"_gbk);
  EXPECT_TRUE(home.Exists("片"));
  // The base folder is already cleared, so now neither place for a project is known.
  panel.ProgramFolder.clear();
  ui.messages.clear();
  EXPECT_FALSE(projects.NewVideoProject("根"_gbk));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "请先选择工作文件夹"_gbk);
  // An empty base joined with the name would give this path at the root of the drive.
  EXPECT_FALSE(platform::DirectoryExists("\\根"_gbk));
}

TEST_F(VideoProjectsTest, MovingThreeItemsWhereTwoClashWithNoForAllMovesOnlyTheThird) {
  // Both p1 and p2.mp4 have a namesake in out; p3 has none and is the only one free to move.
  Write("base\\p1\\a.g", "new");
  Write("base\\p2.mp4", "video");
  Write("base\\p3\\b.g", "third");
  Write("out\\p1\\a.g", "old");
  Write("out\\p2.mp4", "old video");
  destination = P("out");
  // The answer to the question about the destination: 1 goes ahead, 2 picks another destination
  // and 3 cancels, as the destination test shows.
  keep = {1};
  overwrite = {false, true};  // 否, ticked 全部同样选择
  Select({"0=p1", "1=p2.mp4", "0=p3"});
  EXPECT_TRUE(projects.MoveProjectsAway());
  EXPECT_EQ(asked[0], "将(p1等)移到("_gbk + P("out") + ")吗？"_gbk);
  // One question for the destination and one for p1. p2.mp4 clashes too but takes over the ticked
  // answer.
  EXPECT_EQ(asked.size(), 2u) << "the ticked answer held for the second clash";
  EXPECT_EQ(Read("out\\p1\\a.g"), "old");
  EXPECT_EQ(Read("out\\p2.mp4"), "old video");
  EXPECT_TRUE(Has("base\\p1\\a.g"));
  EXPECT_TRUE(Has("base\\p2.mp4"));
  EXPECT_EQ(Read("out\\p3\\b.g"), "third");
  // A moved project leaves no empty folder behind.
  EXPECT_FALSE(Has("base\\p3"));
  EXPECT_TRUE(panel.MultiSel.Empty());
  EXPECT_LT(panel.FindRow("0=p3"), 0) << "the list was filled again";
}

TEST_F(VideoProjectsTest, ClashesAnsweredYesReplaceAndTheSourcesGo) {
  Write("base\\p2.mp4", "video");
  Write("out\\p2.mp4", "old video");
  destination = P("out");
  keep = {1};
  // Yes, without the tick for all.
  overwrite = {true, false};
  Select({"1=p2.mp4"});
  EXPECT_TRUE(projects.MoveProjectsAway());
  // asked[0] is the question about the destination, so the clash comes second.
  EXPECT_EQ(asked[1], "文件(p2.mp4)已存在，覆盖吗？"_gbk);
  EXPECT_EQ(Read("out\\p2.mp4"), "video");
  EXPECT_FALSE(Has("base\\p2.mp4"));
}

// A project folder moves whole or not at all: when one of its files cannot
// be copied every file stays at the source, and the user is told.
TEST_F(VideoProjectsTest, AProjectWhoseFileCannotBeCopiedStaysWhole) {
  Write("base\\p\\a.g", "program");
  Write("base\\p\\b.mp4", "video");
  // A file cannot be written where a folder has the same name, so copying b.mp4 fails whatever the
  // user answers.
  platform::ForceDirectories(P("out\\p\\b.mp4"));  // a folder in b.mp4's way
  destination = P("out");
  keep = {1};
  // Yes to overwriting, so that the file stays because its copy failed and not because the user
  // refused.
  overwrite = {true, false};
  Select({"0=p"});
  EXPECT_FALSE(projects.MoveProjectsAway());
  // Nothing stands in the way of a.g, yet it stays at the source because b.mp4 could not follow.
  EXPECT_EQ(Read("base\\p\\a.g"), "program");
  EXPECT_EQ(Read("base\\p\\b.mp4"), "video");
  EXPECT_EQ(ui.messages.back().text, "有文件没有移动成功，原文件保留：p"_gbk);
}

TEST_F(VideoProjectsTest, DestinationsAreChosenRememberedAndNeverInsideTheCurrentFolder) {
  Write("base\\p1\\a.g");
  Select({"0=p1"});
  // Leaves only Selected set, so the single selected row is what gets moved.
  panel.MultiSel.Clear();
  // No remembered destination: one question, then the picker.
  ui.answers = {platform::kIdYes};
  // Lies inside the very project to be moved, and so below the current folder.
  chosen = P("base\\p1\\inner");
  EXPECT_FALSE(projects.MoveProjectsAway());
  EXPECT_EQ(ui.messages[0].text, "将(p1)移走吗？"_gbk);
  EXPECT_EQ(ui.messages.back().text, "不能移到同一个文件文件夹下"_gbk);
  // Stored even though the move to it was refused.
  EXPECT_EQ(destination, chosen) << "the choice is remembered";
  EXPECT_TRUE(Has("base\\p1\\a.g"));

  // 换目的地 asks again; the current folder itself is refused too.
  keep = {2};
  chosen = P("base");
  EXPECT_FALSE(projects.MoveProjectsAway());
  EXPECT_TRUE(Has("base\\p1\\a.g"));
  // 取消 stops before anything.
  keep = {3};
  chosen = P("out");
  EXPECT_FALSE(projects.MoveProjectsAway());
  EXPECT_TRUE(Has("base\\p1\\a.g"));
  // Still the choice from the step before: cancelling does not take up the newly offered folder.
  EXPECT_EQ(destination, P("base"));

  // Nothing selected: the remembered destination may be opened.
  panel.Selected = -1;
  destination = P("out");
  platform::ForceDirectories(destination);
  ui.answers = {platform::kIdYes};
  // False because nothing was moved, although the remembered folder is opened.
  EXPECT_FALSE(projects.MoveProjectsAway());
  EXPECT_EQ(ui.messages.back().text, "没有选择文件夹或文件！,打开上次移动到的文件夹吗？"_gbk);
  EXPECT_EQ(panel.CurrentFolder, P("out"));
  // The parent row is never an item.
  panel.Selected = panel.FindRow("0=..");
  EXPECT_TRUE(projects.ItemsToMove().Empty());
}

TEST_F(VideoProjectsTest, VisitsReturnInTheOrderTheyOpened) {
  const AnsiString resource = P("我的资源"_gbk);
  platform::ForceDirectories(resource);
  platform::ForceDirectories(P("stage"));
  // The file holds nothing but the path of the temporary material folder; it is written here by
  // hand.
  const AnsiString stageFile = panel.ProgramFolder + "\\_sc_path_.ini";
  ASSERT_TRUE(SaveTextFile(stageFile, P("stage") + "\r\n"));
  EXPECT_EQ(projects.UpHint(), "上一层"_gbk);

  // The way through this test is base, resource, stage and back again. BackTag is 0 while the way
  // back belongs to the resource visit and 1 while it belongs to the temporary material folder.
  projects.VisitResourceFolder(resource);
  EXPECT_EQ(panel.CurrentFolder, resource);
  EXPECT_TRUE(projects.BackShown);
  EXPECT_EQ(projects.BackTag, 0);
  EXPECT_FALSE(projects.MaterialsInShown);
  EXPECT_EQ(projects.UpHint(), "回到原文件夹"_gbk);

  EXPECT_TRUE(projects.OpenTempMaterialFolder(stageFile, true));
  EXPECT_EQ(panel.CurrentFolder, P("stage"));
  EXPECT_EQ(projects.BackTag, 1);

  // Undoes only the latest visit, so it lands in the resource folder with that visit's button and
  // hint restored, not in base.
  projects.Back();
  EXPECT_EQ(panel.CurrentFolder, resource);
  EXPECT_TRUE(projects.BackShown) << "back at the resource button's place";
  EXPECT_EQ(projects.BackTag, 0);
  EXPECT_EQ(projects.UpHint(), "回到原文件夹"_gbk);
  projects.Back();
  EXPECT_EQ(panel.CurrentFolder, P("base"));
  EXPECT_FALSE(projects.BackShown);
  // Copying materials in is offered again only once the resource folder has been left.
  EXPECT_TRUE(projects.MaterialsInShown);
  EXPECT_EQ(projects.UpHint(), "上一层"_gbk);
}

TEST_F(VideoProjectsTest, TheTemporaryMaterialFolderIsToldOnlyWhenOpenedDirectly) {
  const AnsiString stageFile = panel.ProgramFolder + "\\_sc_path_.ini";
  // No file: the current folder is offered.
  ui.answers = {platform::kIdYes};
  // False because no folder is opened, yet after Yes the current folder is kept both in the file
  // and in the program-wide setting.
  EXPECT_FALSE(projects.OpenTempMaterialFolder(stageFile, true));
  EXPECT_EQ(Trim(ReadTextFile(stageFile)), P("base"));
  EXPECT_EQ(MaterialStageFolder, P("base"));
  // A folder that is gone.
  ASSERT_TRUE(SaveTextFile(stageFile, P("gone")));
  ui.messages.clear();
  // The same missing folder twice: with false the failure is silent, with true the user is told.
  EXPECT_FALSE(projects.OpenTempMaterialFolder(stageFile, false));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_FALSE(projects.OpenTempMaterialFolder(stageFile, true));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "文件夹("_gbk + platform::DisplayPath(P("gone")) + ")不存在"_gbk);
  EXPECT_EQ(panel.CurrentFolder, P("base"));
}

TEST_F(VideoProjectsTest, AProgramsMaterialsComeInOnceAndOnlyWhenMissing) {
  TStringList program;
  // The literals are split after \x03 because a hex escape takes in every hex digit that follows:
  // \x03 and a in one literal would be read as \x3a.
  for (const char* line : {"调出素材=素材:猫\x03" "a", "调出素材=素材:猫\x03" "b", "#=调出素材=素材:树\x03" "c",
                           "调出素材=素材:..\\秘密\x03" "d", "人物动作=动作:跑\x03" "e",
                           "人物表情=表情:-继承-\x03" "f", "动作表情=人物:甲,动作:----无----,x:1,y:2,表情:笑\x03" "g"})
    program.Add(platform::Utf8ToGbk(line));
  const TStringList names = MaterialsOfProgram(program);
  // Repeated names stay in the list, and a line behind #= counts too. Actions get .trk and
  // expressions .hap, while the placeholders for inherited and none are left out.
  EXPECT_EQ(names.Text(), TStringList("猫\r\n猫\r\n树\r\n..\\秘密\r\n跑.trk\r\n笑.hap"_gbk).Text());

  const AnsiString resource = P("res\\我的资源"_gbk);
  Write("res\\我的资源\\猫.png"_gbk, "cat");
  Write("res\\我的资源\\树.sc"_gbk, "tree");
  Write("res\\我的资源\\跑.trk"_gbk, "run");
  Write("res\\秘密.sc"_gbk, "secret");  // beside the resource folder: out of reach
  Write("base\\树.jpg"_gbk, "own tree");
  AnsiString first;
  // The two files are 猫.png, copied once though named twice, and 跑.trk. 树 is already in the
  // project under another extension, 笑.hap is not in the resource folder, and the name with a
  // parent step is not followed.
  EXPECT_EQ(projects.CopyMaterialsIn(program, resource, &first), 2);
  EXPECT_EQ(first, "猫.png"_gbk);
  EXPECT_EQ(Read("base\\猫.png"_gbk), "cat");
  EXPECT_EQ(Read("base\\跑.trk"_gbk), "run");
  EXPECT_FALSE(Has("base\\树.sc"_gbk)) << "the project has its own tree";
  EXPECT_FALSE(Has("base\\秘密.sc"_gbk));
  // Nothing while the resource folder is being visited.
  projects.VisitResourceFolder(resource);
  // The program and the folders are unchanged; only the visit makes the result 0.
  EXPECT_EQ(projects.CopyMaterialsIn(program, resource), 0);
}

TEST(VideoProjectFiles, TheFirstActionScaleIsWrittenAndRemoved) {
  testing_support::ScopedDataFolder home;
  const AnsiString folder = platform::ProgramFolderModelPath();

  // The item number is the scale in tenths: 15 gives 1.5, and 10 gives 1 without a decimal part.
  const std::pair<int, const char*> scales[] = {{15, "1.5"}, {10, "1"}, {9, "0.9"}, {5, "0.5"}};
  for (const auto& [item, text] : scales) EXPECT_EQ(FirstActionScaleText(item), text);

  const AnsiString trk = folder + "\\跑.trk"_gbk;
  ASSERT_TRUE(platform::WriteWholeFile(trk, "name=跑\r\ntrack=1\r\ntrack=2\r\n"_gbk).ok);
  EXPECT_TRUE(SetFirstActionScale(trk, FirstActionScaleText(10)));
  // The setting goes directly before the first track line and leaves the other lines as they are.
  EXPECT_EQ(ReadTextFile(trk), "name=跑\r\ntrack_bg=1\r\ntrack=1\r\ntrack=2\r\n"_gbk);
  // A second call replaces the value instead of adding another line.
  EXPECT_TRUE(SetFirstActionScale(trk, "0.7"));
  EXPECT_EQ(ReadTextFile(trk), "name=跑\r\ntrack_bg=0.7\r\ntrack=1\r\ntrack=2\r\n"_gbk);
  EXPECT_TRUE(RemoveFirstActionScale(trk));
  EXPECT_EQ(ReadTextFile(trk), "name=跑\r\ntrack=1\r\ntrack=2\r\n"_gbk);
  // False means there was no setting left to remove.
  EXPECT_FALSE(RemoveFirstActionScale(trk));
  // Without a track line nothing changes.
  ASSERT_TRUE(platform::WriteWholeFile(trk, "name=跑\r\n"_gbk).ok);
  EXPECT_FALSE(SetFirstActionScale(trk, "1"));
  EXPECT_EQ(ReadTextFile(trk), "name=跑\r\n"_gbk);
}

}  // namespace
}  // namespace hlxk
