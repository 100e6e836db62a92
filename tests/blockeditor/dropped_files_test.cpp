// Files given to the editor: the statement a file stands for, the selected
// statement taking a file, copies into the program's folder under free
// names, and script texts imported as speech.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "blockeditor/project_folder_fixture.h"
#include "blocklang/statement_line_text.h"
#include "foundation/program_switches.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "support/fake_ui_services.h"
#include "support/fake_program_graph_view.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class DroppedFilesTest : public testing_support::ProjectFolderModelTest {
 protected:
  // The base SetUp has to run first, since the next line takes the project folder from it. The
  // paper size matters too: its smaller side, 600, shows up as an argument of inserted pictures.
  void SetUp() override {
    ProjectFolderModelTest::SetUp();
    ProgramWorkFolder = project;
    view.mainPaperSize = TPoint{800, 600};
    model.SetView(&view);
  }
  // Gives the keyword and the argument at index n for each program line, so a test can compare the
  // whole program, order included, in one step.
  std::vector<std::pair<AnsiString, AnsiString>> KeywordsAndItem(int n) const {
    std::vector<std::pair<AnsiString, AnsiString>> out;
    for (const AnsiString& line : model.ProgramLines)
      out.emplace_back(AnsiString(StatementKeyword(line)), TProgramGraphModel::StatementArg(line, n));
    return out;
  }
  fakes::FakeProgramGraphView view;
};

// A file already in the project is used in place, so dropping it twice gives two statements for
// the same cat.png. A different file of that name from elsewhere must not replace it and is copied
// as cat_1.png.
TEST_F(DroppedFilesTest, PicturesAreCopiedIntoTheProjectUnderAFreeName) {
  const AnsiString inside = File(project, "cat.png");
  EXPECT_EQ(model.DropFiles(inside).kind, TProgramGraphModel::TDropResult::Kind::Changed);
  // With no statement selected, the drop has to add a new line instead of being offered to the
  // statement added just before.
  model.SelStart = model.SelEnd = -1;
  model.DropFiles(inside);
  // Its content differs from the "x" of the project's own file, so the reads below can tell which
  // bytes ended up under which name.
  const AnsiString elsewhere = File(outside, "cat.png", "other");
  model.SelStart = model.SelEnd = -1;
  model.DropFiles(elsewhere);
  EXPECT_EQ(KeywordsAndItem(0), (std::vector<std::pair<AnsiString, AnsiString>>{
                                    {"调出素材"_gbk, "cat.png"}, {"调出素材"_gbk, "cat.png"}, {"调出素材"_gbk, "cat_1.png"}}));
  EXPECT_EQ(TProgramGraphModel::StatementArg(model.ProgramLines[0], 1), "600") << "the paper's smaller side";
  AnsiString copied;
  ASSERT_TRUE(platform::ReadWholeFile(project + "\\cat_1.png", copied));
  EXPECT_EQ(copied, "other");
  ASSERT_TRUE(platform::ReadWholeFile(inside, copied));
  EXPECT_EQ(copied, "x") << "the project's own file is left as it was";
}

// The search for a free name ends at _1000. With a.png and all numbered names taken, the copy
// returns an empty path and the insertion -1, leaving the program without a half-made statement.
TEST_F(DroppedFilesTest, WhenEveryNumberedNameIsTakenNothingIsOverwritten) {
  File(project, "a.png", "mine");
  for (int n = 1; n <= 1000; ++n) File(project, ("a_" + std::to_string(n) + ".png").c_str(), "mine");
  EXPECT_EQ(model.CopyIntoProgramFolder(File(outside, "a.png", "new")), "");
  EXPECT_EQ(model.InsertStatementForFile(outside + "\\a.png", -1), -1);
  EXPECT_TRUE(model.ProgramLines.Empty());
  AnsiString bytes;
  ASSERT_TRUE(platform::ReadWholeFile(project + "\\a_1000.png", bytes));
  EXPECT_EQ(bytes, "mine");
  EXPECT_FALSE(ui.messages.empty()) << "the user is told";
}

// Nine seconds hold two full blocks of four and a started third, hence three 字幕 lines of 4. The
// wav becomes 配音 and gets no subtitles, though the view reports the same length for it.
TEST_F(DroppedFilesTest, ASongGetsOneSubtitleForEveryStartedFourSeconds) {
  view.soundSeconds = 9;
  model.DropFiles(File(outside, "song.mp3"));
  model.SelStart = model.SelEnd = -1;
  model.DropFiles(File(outside, "talk.wav"));
  EXPECT_EQ(KeywordsAndItem(0), (std::vector<std::pair<AnsiString, AnsiString>>{
                                    {"背景音"_gbk, "song.mp3"},
                                    {"字幕"_gbk, "4"},
                                    {"字幕"_gbk, "4"},
                                    {"字幕"_gbk, "4"},
                                    {"配音"_gbk, "talk.wav"}}));
}

// A fitting file is copied into the project and then handed back as an editor name and a value
// without extension: smile.hap gives "exp" and "smile".
TEST_F(DroppedFilesTest, TheSelectedStatementTakesAFileOfItsKind) {
  Program({Line("人物表情"_gbk, "1")});
  model.SelStart = model.SelEnd = 0;
  const auto r = model.DropFiles(File(outside, "smile.hap"));
  EXPECT_EQ(r.kind, TProgramGraphModel::TDropResult::Kind::Editor);
  EXPECT_EQ(r.editor, "exp");
  EXPECT_EQ(r.value, "smile");
  EXPECT_TRUE(platform::FileExists(project + "\\smile.hap"));

  // A picture on a 人物表情 is a new material before it; a .trk on a 动作表情
  // its action; any other file on a 动作表情 nothing.
  model.DropFiles(File(outside, "p.png"));
  EXPECT_EQ(KeywordsAndItem(0), (std::vector<std::pair<AnsiString, AnsiString>>{
                                    {"调出素材"_gbk, "p.png"}, {"人物表情"_gbk, "说话"_gbk}}));
  Program({Line("动作表情"_gbk, "1")});
  model.SelStart = model.SelEnd = 0;
  EXPECT_EQ(model.DropFiles(File(outside, "walk.trk")).value, "walk");
  // A refused file leaves the program untouched; in particular the picture isn't inserted as a
  // material here, as it was for 人物表情.
  EXPECT_EQ(model.DropFiles(File(outside, "q.png")).kind, TProgramGraphModel::TDropResult::Kind::Nothing);
  EXPECT_EQ(model.ProgramLines.Count(), 1);
  EXPECT_EQ(model.DropFiles(root + "\\missing.png").kind, TProgramGraphModel::TDropResult::Kind::Nothing);
}

// The text is only kept, with a note that it came from a file. No statement is made until the
// choice between speech and subtitles falls.
TEST_F(DroppedFilesTest, TextFilesWaitForTheSpeechOrSubtitleChoice) {
  const auto r = model.DropFiles(File(outside, "s.txt", "hello"));
  EXPECT_EQ(r.kind, TProgramGraphModel::TDropResult::Kind::TextOffered);
  EXPECT_EQ(model.PendingPasteText, "hello");
  EXPECT_TRUE(model.PendingPasteFromFile);
  EXPECT_TRUE(model.ProgramLines.Empty());
}

// Three script lines give four statements, because a 背景 is put in front. The first speech names
// its voice and the next one says 默认.
TEST_F(DroppedFilesTest, ImportedScriptIsSpeechAndCanBeUndone) {
  TStringList script;
  for (const char* l : {"第一句", "第二句", "第三句"}) script.Add(platform::Utf8ToGbk(l));
  // Cleared beforehand so that the later check can only be satisfied by the import.
  model.Modified = false;
  model.ImportScript(script);
  ASSERT_EQ(model.ProgramLines.Count(), 4);
  EXPECT_EQ(StatementKeyword(model.ProgramLines[0]), "背景"_gbk);
  EXPECT_EQ(TProgramGraphModel::StatementArg(model.ProgramLines[1], 0), "[女声-推荐]VW Lily"_gbk);
  EXPECT_EQ(TProgramGraphModel::StatementArg(model.ProgramLines[2], 0), "--默认--"_gbk);
  EXPECT_TRUE(model.Modified);
  // A single undo takes back the whole import, the 背景 included.
  model.Undo();
  EXPECT_TRUE(model.ProgramLines.Empty());
}

}  // namespace
}  // namespace hlxk
