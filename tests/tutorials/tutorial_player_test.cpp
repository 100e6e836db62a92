// The tutorial player: opening the three kinds of tutorial files, chains and
// stepping back, executing the steps' bracket commands and sentences, the
// end of a lesson, and the control dispatcher's replies.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <map>

#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/block_editor_services.h"
#include "editor/program_window_operations.h"
#include "editor/tutorial_player_host.h"
#include "editor/tutorial_program_services.h"
#include "editor/tutorial_services.h"
#include "foundation/folder_archive.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/data_folder.h"
#include "platform/paths.h"
#include "support/fake_main_display.h"
#include "support/fake_open_document.h"
#include "support/fake_work_folders.h"
#include "support/fake_tutorial_player.h"
#include "support/scoped_home.h"
#include "tutorials/step_targets.h"
#include "tutorials/teach_control.h"
#include "tutorials/tutorial_file.h"
#include "tutorials/tutorial_player.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using fakes::FakeHost;
using fakes::FakeTargets;
using fakes::FakeVoice;
using fakes::FakeWindows;

// Counts how often the player asks for the lesson list, which is how a lesson ends when the
// address is not shown.
class LessonCounter : public TTutorialServices {
 public:
  void OpenLessons(bool) override { ++lessons; }
  int lessons = 0;
};

class TutorialPlayerTest : public ::testing::Test {
 protected:
  // The folders are set before any test opens a tutorial, because packages are unpacked below temp
  // and materials are looked up from the program folder.
  void SetUp() override {
    ASSERT_TRUE(home.Valid());
    folders.program = platform::ProgramFolderModelPath();
    folders.temp = folders.program + "\\temp";
    platform::ForceDirectories(folders.temp);
    SetTutorialServices(&lessons);
  }
  // The services pointer and ProgramWorkFolder are global. Left as they are, the pointer would
  // outlive the counter in this fixture and the folder would leak into the next test.
  void TearDown() override {
    SetTutorialServices(nullptr);
    ProgramWorkFolder.clear();
  }
  AnsiString Folder() const { return folders.program; }
  // The extension in the name decides between plain and packed storage. The build number goes into
  // the file, so "99" gives a tutorial newer than one of build 33.
  AnsiString WriteTutorial(const AnsiString& name, const TStringList& steps, const TTutorialSettings& settings = {},
                           const AnsiString& build = "33") {
    TTutorialWriteContext context;
    context.buildNo = build;
    const AnsiString path = platform::JoinPath(Folder(), name);
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and so cannot be
    // used in a function that returns one.
    EXPECT_TRUE(WriteTutorialFile(steps, settings, context, path).ok);
    return path;
  }
  // Runs the first step directly, without the dispatcher. Executing does not move on to the next
  // step, so a second ExecuteTeachStep plays the same step again.
  void Play(const TStringList& steps) {
    player.SetTeachSteps(steps, 0);
    player.ExecuteTeachStep();
  }

  // The order of declaration matters: the display takes the address of the document's content, the
  // player takes the fakes, and the dispatcher takes the player. Each must be built before the one
  // that uses it.
  testing_support::ScopedHome home;
  fakes::FakeWorkFolders folders{platform::ProgramFolderModelPath()};
  fakes::FakeOpenDocument document;
  fakes::FakeMainDisplay display{&document.doc};
  FakeHost host;
  FakeWindows windows;
  FakeVoice voice;
  FakeTargets targets;
  LessonCounter lessons;
  TTutorialPlayer player{host, display, document, folders, windows, voice};
  TTeachControl control{player, targets};
};

// The source is UTF-8 while steps are GBK, so each line is converted on the way in.
TStringList Steps(std::initializer_list<const char*> lines) {
  TStringList steps;
  for (const char* line : lines) steps.Add(platform::Utf8ToGbk(line));
  return steps;
}

// --- Chains ------------------------------------------------------------------

TEST(TutorialChainTest, ChainStartAndStepBackFollowTheChainFields) {
  // Steps 0-1 and 2-4 are chains (a Chain field after the first field ties
  // a step to the next one); 5 stands alone.
  const TStringList steps = Steps({"voice=a\tChain=1", "voice=b", "voice=c\tchain=1", "voice=d\tCHAIN=1",
                                   "voice=e", "voice=f", "Chain=1\tvoice=g"});
  struct Case {
    int index, n, start, back;
  };
  // Stepping back goes by chains, not by steps: from 5 three back runs 5, 2, 0 and then past the
  // front, which gives -1. Step 6 does not count as chained, as its Chain is the first field.
  // Indexes outside the list are accepted: -1 stays -1, and 9 goes back to 8.
  for (const Case& c : {Case{0, 1, 0, -1}, Case{1, 1, 0, -1}, Case{4, 1, 2, 0}, Case{3, 1, 2, 0},
                        Case{5, 1, 5, 2}, Case{5, 3, 5, -1}, Case{-1, 1, -1, -1}, Case{9, 1, 9, 8},
                        Case{6, 1, 6, 5}}) {
    EXPECT_EQ(ChainStart(c.index, steps), c.start) << c.index;
    EXPECT_EQ(StepBackN(c.index, c.n, steps), c.back) << c.index << " back " << c.n;
  }
}

// --- Opening -------------------------------------------------------------------

TEST_F(TutorialPlayerTest, OpensPlainPackedAndFolderTutorials) {
  TTutorialSettings settings;
  // Both settings differ from their defaults, so it can be seen that they reach the player and the
  // host and do not stop at the file reader.
  settings.showUrlAtEnd = false;
  settings.language = "c";
  const TStringList steps = Steps({"voice=一\ttxt=第一", "voice=二"});
  const AnsiString tch = WriteTutorial("a.tch", steps, settings);
  const AnsiString tzp = WriteTutorial("b.tzp", steps, settings, "99");

  // The result does not mean success: true says that a newer build wrote the file, false that none
  // did. A failed open is told by OpenProblem.
  EXPECT_FALSE(player.OpenTutorial(tch));
  EXPECT_EQ(player.TeachSteps(), steps);
  EXPECT_FALSE(player.ShowAddressAtEnd());
  EXPECT_EQ(host.storedLanguage, "c");
  EXPECT_EQ(player.TeachStep(), 0);
  EXPECT_EQ(player.readyState, 2);
  EXPECT_EQ(windows.calls.back(), "tutor play");
  // Opening also makes the tutorial's own folder the work folder, from which its materials are
  // later loaded.
  EXPECT_EQ(ProgramWorkFolder, Folder());

  EXPECT_TRUE(player.OpenTutorial(tzp)) << "written by a newer build";
  EXPECT_EQ(player.TeachSteps(), steps);

  // A folder package: its index names the tutorial inside; the tutorial's
  // folder is where it was unpacked, and its packages are gone from there.
  const AnsiString source = platform::JoinPath(Folder(), "lesson");
  platform::ForceDirectories(source);
  const TStringList other = Steps({"voice=包里的"});
  TTutorialWriteContext context;
  context.buildNo = "33";
  // Two tutorials go into the package, so the steps found afterwards show that index.txt made the
  // choice.
  ASSERT_TRUE(WriteTutorialFile(other, {}, context, source + "\\x.tzp").ok);
  ASSERT_TRUE(WriteTutorialFile(steps, {}, context, source + "\\y.tzp").ok);
  ASSERT_TRUE(SaveTextFile(source + "\\index.txt", "x.tzp\r\n"));
  // An ordinary material file, which has to survive the unpacking while the packed tutorials
  // beside it are removed.
  ASSERT_TRUE(SaveTextFile(source + "\\pic.sc", "G\r\nGEnd\r\n"));
  ASSERT_EQ(PackFolder(source, Folder() + "\\c.tzf"), 1);
  // Still false, since the tutorial inside carries build 33; the empty OpenProblem on the next
  // line is what shows the success.
  EXPECT_FALSE(player.OpenTutorial(Folder() + "\\c.tzf"));
  EXPECT_TRUE(player.OpenProblem().empty()) << player.OpenProblem();
  EXPECT_EQ(player.TeachSteps(), other);
  EXPECT_EQ(ProgramWorkFolder, folders.temp + "\\teach");
  EXPECT_TRUE(platform::FileExists(ProgramWorkFolder + "\\pic.sc"));
  EXPECT_FALSE(platform::FileExists(ProgramWorkFolder + "\\x.tzp"));
}

TEST_F(TutorialPlayerTest, BadTutorialsAreRefusedAndTheOpenOneStays) {
  const TStringList steps = Steps({"voice=留下"});
  player.OpenTutorial(WriteTutorial("good.tch", steps));
  // Set after the good tutorial has opened, so a refused one that resets the language would be
  // noticed. The cleared call list does the same for the windows.
  host.language = "p";
  windows.calls.clear();
  ASSERT_TRUE(SaveTextFile(Folder() + "\\bad.tzp", "not a container"));
  player.OpenTutorial(Folder() + "\\bad.tzp");
  EXPECT_FALSE(player.OpenProblem().empty());
  EXPECT_EQ(player.TeachSteps(), steps);
  EXPECT_EQ(host.language, "p");
  EXPECT_TRUE(windows.calls.empty()) << "nothing closed, nothing played";

  // A folder package that names a place outside 课程 is refused.
  const AnsiString source = platform::JoinPath(Folder(), "evil");
  platform::ForceDirectories(source);
  TTutorialWriteContext context;
  ASSERT_TRUE(WriteTutorialFile(Steps({"voice=x"}), {}, context, source + "\\x.tzp").ok);
  // This file in a package names the place to unpack to. The two steps up lead out of the course
  // folder, so the whole package is refused and not just the entry.
  ASSERT_TRUE(SaveTextFile(source + "\\__dstpath__.txt", "..\\..\\outside\r\n"));
  ASSERT_EQ(PackFolder(source, Folder() + "\\evil.tzf"), 1);
  player.OpenTutorial(Folder() + "\\evil.tzf");
  EXPECT_FALSE(player.OpenProblem().empty());
  EXPECT_EQ(player.TeachSteps(), steps);
  EXPECT_EQ(ProgramWorkFolder, Folder()) << "the playing tutorial's folder stays";
  EXPECT_FALSE(platform::DirectoryExists(Folder() + "\\..\\outside"));
}

TEST_F(TutorialPlayerTest, ARecommendedVoiceOtherThanTheTutorsIsNoticed) {
  // Written by hand because WriteTutorial gives no voice name. Of the four lines three are
  // settings, which leaves the single step counted below.
  TStringList lines = Steps({"voice=一", "voicename=lily", "Paper_width=1024", "Paper_height=768"});
  ASSERT_TRUE(SaveTextFile(Folder() + "\\v.tch", lines.Text()));
  player.OpenTutorial(Folder() + "\\v.tch");
  EXPECT_EQ(host.recommended, std::vector<AnsiString>{"lily"});
  EXPECT_EQ(host.paper, (TPoint{1024, 768}));
  EXPECT_EQ(player.TeachSteps().Count(), 1);

  // Clicked: a voice that is not installed changes nothing; an installed
  // one becomes the tutor's platform voice and the prompt is made again.
  const AnsiString prompt = TutorSentenceFile(player.SpeakFolder(), -1);
  ASSERT_TRUE(platform::ForceDirectories(player.SpeakFolder()));
  ASSERT_TRUE(SaveTextFile(prompt, "wav"));
  // The second argument says whether the voice is installed. With false neither the host's voice
  // nor the prompt's sound file changes.
  EXPECT_FALSE(player.AdoptRecommendedVoice("lily", false));
  EXPECT_NE(host.voice, "lily");
  EXPECT_TRUE(platform::FileExists(prompt));
  // Blanks around the name are cut before it is stored. The old prompt file goes, since it was
  // spoken with the former voice and would otherwise be played again.
  EXPECT_TRUE(player.AdoptRecommendedVoice(" lily ", true));
  EXPECT_EQ(host.voice, "lily");
  EXPECT_EQ(host.voiceName, "lily");
  EXPECT_TRUE(host.platformVoice);
  EXPECT_FALSE(platform::FileExists(prompt));
}

// --- Executing steps -----------------------------------------------------------------

TEST_F(TutorialPlayerTest, BracketCommandsDoWhatTheirStepSays) {
  struct Case {
    const char* txt;
    std::vector<std::string> calls;  // the windows' calls, in order
  };
  // Command names ignore case. A bracket text that is no known command is shown like ordinary
  // text, and an empty txt makes no call at all.
  const std::vector<Case> cases = {
      {"[close]", {"close image", "close text"}},
      {"[show_url]", {"close image", "close text"}},
      {"[new]", {"close image", "close text"}},
      {"[teacher_small]", {"tutor small"}},
      {"[as_look_jpg]", {"reference page"}},
      {"[closewin=图片]", {"close 图片"}},
      {"[CloseWin=调色]", {"close 调色"}},
      {"[unknown_cmd=1]", {"text"}},
      {"普通的文字", {"text"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    windows.calls.clear();
    // The step has no voice and no arrow, so what the windows record comes from the txt field and
    // from the closing done at step 0.
    Play(TStringList(platform::Utf8ToGbk(std::string("txt=") + c.txt)));
    std::vector<std::string> expected;
    for (const std::string& s : c.calls) expected.push_back(platform::Utf8ToGbk(s));
    // Step 0 closes a reference window that shows first.
    ASSERT_FALSE(windows.calls.empty());
    // Checked and then taken off the list, so the table above holds just the calls that belong to
    // each command.
    EXPECT_EQ(windows.calls.front(), "close reference") << c.txt;
    windows.calls.erase(windows.calls.begin());
    EXPECT_EQ(windows.calls, expected) << c.txt;
  }
  host.calls.clear();
  Play(Steps({"txt=[new]"}));
  Play(Steps({"txt=[waitkey]"}));
  Play(Steps({"txt=[screen_focus=1]"}));
  Play(Steps({"txt=[canvas_clear]"}));
  // [new] and [canvas_clear] both end in a new document. The difference shows in small-window
  // teaching, where [canvas_clear] clears the demo page instead.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"new document", "key wait", "paper focus", "new document"}));
  player.smallWindowTeaching = true;
  windows.calls.clear();
  Play(Steps({"txt=[canvas_clear]"}));
  EXPECT_EQ(windows.calls.back(), "clear demo page");
}

TEST_F(TutorialPlayerTest, FontSizeLayersAndTextLines) {
  // Sizes from 5 to 999 are taken, the values just outside are ignored. The fake is set to 0
  // first, so 0 afterwards means that no size arrived.
  for (const auto& [size, applied] : std::vector<std::pair<int, int>>{{4, 0}, {1000, 0}, {5, 5}, {999, 999}}) {
    windows.fontSize = 0;
    Play(TStringList("txt=[fontsize=" + IntToText(size) + "]"));
    EXPECT_EQ(windows.fontSize, applied) << size;
  }
  TP* page = document.doc.Current();
  ASSERT_NE(page, nullptr);
  // With the added layer the valid indexes are 0 and 1, so the 2 asked for below lies just past
  // the end and the current layer stays as it was.
  page->AddLayer();
  page->CurrentLayer = 0;
  player.pendingLayer = 5;
  Play(Steps({"txt=[select_layer=2]"}));  // the page has two layers
  EXPECT_EQ(page->CurrentLayer, 0);
  EXPECT_EQ(player.pendingLayer, -1) << "cleared all the same";
  Play(Steps({"txt=[select_layer=1]"}));
  EXPECT_EQ(page->CurrentLayer, 1);
  // Where select_layer changes the page at once, this command leaves its number in pendingLayer. 0
  // is a valid layer there, and -1 means that nothing waits.
  Play(Steps({"txt=[select_layer_next=0]"}));
  EXPECT_EQ(player.pendingLayer, 0);

  windows.colours.clear();
  // The second step has no txt, so it recolours lines of the text left by the first.
  Play(Steps({"txt=一\x05\x06二\x05\x06三\tarrow=提示窗-行数-2,3", "arrow=提示窗-行数-1"}));
  // Moves on by hand: Play would set a new list of steps and begin again at 0.
  player.SetTeachStep(1);
  player.ExecuteTeachStep();
  Play(Steps({"txt=[txt_clear_color]"}));
  // The range "2,3" arrives as 2,3,3 and the lone "1" as 1,1,1. Clearing the colour sends zeros.
  EXPECT_EQ(windows.colours, (std::vector<AnsiString>{"2,3,3", "1,1,1", "0,0,0"}));
  // The stored breaks, bytes 5 and 6, become real line ends when the text is shown.
  EXPECT_EQ(windows.text, platform::Utf8ToGbk("一\r\n二\r\n三"));
}

// The block editor's side of the "g_…" commands.
class ProgramSteps : public TTutorialProgramServices {
 public:
  // Records the command and its argument with a bar between them, and answers true to say that the
  // step was taken.
  bool TutorialProgramStep(const AnsiString& step, const AnsiString& argument) override {
    steps.push_back(step + "|" + argument);
    return true;
  }
  std::vector<AnsiString> steps;
};

TEST_F(TutorialPlayerTest, BlockEditorCommandsGoToTheBlockEditor) {
  ProgramSteps program;
  SetTutorialProgramServices(&program);
  // The argument is everything behind the first equals sign, so "1,abc=d" arrives whole, with its
  // comma and second equals sign.
  Play(Steps({"txt=[g_para=1,abc=d]"}));
  EXPECT_FALSE(player.blockNotDragged);
  Play(Steps({"txt=[G_ADD=移动]"}));
  EXPECT_TRUE(player.blockNotDragged) << "the statement waits to be dragged";
  // This one does more than pass a command on: the host's stored language becomes "g" and a new
  // document is made.
  Play(Steps({"txt=[g_opennew=1]"}));
  EXPECT_EQ(host.storedLanguage, "g");
  EXPECT_EQ(host.calls.back(), "new document");
  // Without a block editor window a code segment goes nowhere.
  Play(Steps({"txt=xk_move(1)\tarrow=插入一段代码"}));
  // Three entries for four steps, as the code segment is missing. The capital letters of G_ADD
  // have become small on the way.
  EXPECT_EQ(program.steps, (std::vector<AnsiString>{"g_para|1,abc=d", "g_add|"_gbk + "移动"_gbk, "g_opennew|1"}));
  EXPECT_TRUE(windows.text.empty()) << "nor is it shown";
  // The receiver is a local object, so the global pointer must be cleared before the test returns.
  SetTutorialProgramServices(nullptr);
}

// The tutor's clicks on the paper: the block editor's statement locked, the
// paper taking points of the statement's kind, each point counted from the
// paper's corner, its centre or the selected group's centre, and a series
// of clicks holding the learner off until its end.
TEST_F(TutorialPlayerTest, TheTutorsClicksOnThePaperGoToTheBlockEditor) {
  // Takes the place of the block editor and keeps the points and the number of locks.
  struct Clicks : TBlockEditorServices {
    void TakePaperPoint(int x, int y) override { points.push_back({x, y}); }
    void LockForTutorial() override { ++locks; }
    std::vector<TPoint> points;
    int locks = 0;
  } editor;
  SetBlockEditorServices(&editor);
  TP* page = document.doc.Current();
  page->CurrentLayer = 0;
  TL* layer = page->Layer(0);
  TG* g = layer->Group(layer->AddGroup(100, 200));
  g->AddUnit(100, 200, 141, 261, 0, 0, {}, {}, 0, 0, false);
  // Marks the group as selected; its centre is what the _sel form of the command counts from.
  g->G_select = 1;
  const TPoint centre = SelectionCentre(page, 800, 600);
  // If both centres fell together, a mix-up between the _c and _sel forms could not be noticed.
  ASSERT_NE(centre, (TPoint{400, 300})) << "the group's centre is not the paper's";

  const struct {
    const char* step;
    int kind;
    TPoint point;
    bool waiting;
  } cases[] = {
      {"txt=[g_mousedown=绝对移动,10,20]", 1, {10, 20}, false},
      {"txt=[g_mousedown_c_bg=画线,-5,7]", 2, {395, 307}, true},
      {"txt=[g_mousedown_sel_ed=拉伸,1,2]", 4, {centre.x + 1, centre.y + 2}, false},
  };
  // The order of the cases counts. The first point is taken as it stands. For the second, the
  // centre of an 800x600 paper is 400,300, so -5,7 gives 395,307; its _bg ending starts the wait.
  // The third ends that wait with _ed.
  for (const auto& c : cases) {
    Play(Steps({c.step}));
    EXPECT_EQ(PointTaking, c.kind) << c.step;
    ASSERT_FALSE(editor.points.empty()) << c.step;
    EXPECT_EQ(editor.points.back(), c.point) << c.step;
    EXPECT_EQ(WaitTeacherEnd, c.waiting) << c.step;
  }
  EXPECT_EQ(editor.locks, 3);
  // A kind the paper cannot take gives no point; a step without a point
  // gives none either.
  Play(Steps({"txt=[g_mousedown=说话,1,1]"}));
  Play(Steps({"txt=[g_mousedown=相对移动]"}));
  // Still the three points of the table. PointTaking is back at 0, so the kind from the last good
  // click does not linger.
  EXPECT_EQ(editor.points.size(), 3u);
  EXPECT_EQ(PointTaking, 0);
  SetBlockEditorServices(nullptr);
  // PointTaking and WaitTeacherEnd are global too and would otherwise carry over into other tests.
  ResetProgramSwitches();
}

TEST_F(TutorialPlayerTest, MaterialsComeOnlyFromTheTutorialsFolder) {
  // Set by hand, since no tutorial is opened here that would set it.
  ProgramWorkFolder = Folder();
  ASSERT_TRUE(SaveTextFile(Folder() + "\\a.sc", "x"));
  ASSERT_TRUE(SaveTextFile(Folder() + "\\b.hl", "x"));
  ASSERT_TRUE(SaveTextFile(folders.temp + "\\c.sc", "x"));
  // Missing names are skipped and the good ones around them still load. The file c.sc exists, so
  // both paths to it are really refused, even the one through a subfolder of the tutorial's
  // folder. Both .sc and .hl are accepted.
  Play(Steps({"txt=[load_sc=a.sc, missing.sc,..\\temp\\c.sc,temp\\c.sc,/etc/passwd,b.hl]"}));
  EXPECT_EQ(host.materials, (std::vector<AnsiString>{Folder() + "\\a.sc", Folder() + "\\b.hl"}));
  // In small-window teaching they go to the reference picture window.
  player.smallWindowTeaching = true;
  Play(Steps({"txt=[load_sc=a.sc]"}));
  EXPECT_EQ(windows.demoPages, (std::vector<AnsiString>{Folder() + "\\a.sc"}));
  // Loaded once while the target was resolved: not again.
  host.materials.clear();
  player.smallWindowTeaching = false;
  player.SetTeachSteps(Steps({"txt=[load_sc=a.sc]"}), 0);
  // Loads the material and marks it as done for this step, so executing the step afterwards must
  // not load it a second time.
  EXPECT_TRUE(player.LoadStepMaterial());
  player.ExecuteTeachStep();
  EXPECT_EQ(host.materials.size(), 1u);
}

TEST_F(TutorialPlayerTest, SentencesAreSpokenOncePerStepAndTheFirstVoiceFieldWins) {
  // The hint goes to the foot line of the main display and is not spoken.
  Play(Steps({"voice=第一个\thint=提示\tvoice=第二个"}));
  EXPECT_EQ(voice.spoken, (std::vector<AnsiString>{"第一个"_gbk}));
  // The sound file carries the step's index, which is what lets a repeated step find its sound
  // again.
  EXPECT_EQ(voice.played, (std::vector<AnsiString>{"teach_0.wav"}));
  EXPECT_EQ(display.footMessages.back(), "提示"_gbk);
  EXPECT_EQ(windows.talks, 1);
  player.ExecuteTeachStep();
  // The second run adds to the sounds played but not to the sentences made.
  EXPECT_EQ(voice.spoken.size(), 1u) << "the step's sound is cached";
  EXPECT_EQ(voice.played.size(), 2u);

  // A new tutorial makes its sentences afresh; [noop] and a silent tutor
  // speak nothing; a window that shows already lets the tutor go on.
  player.SetTeachSteps(Steps({"voice=[noop]", "voice=不说", "voice=窗口\ttxt=[chkwinopen=调色]"}), 0);
  player.ExecuteTeachStep();
  player.SetTutorVoiceOff(true);
  player.SetTeachStep(1);
  player.ExecuteTeachStep();
  player.SetTutorVoiceOff(false);
  windows.showing = "调色"_gbk;
  player.SetTeachStep(2);
  // Reset first, so that the true below must come from this step.
  player.nextPending = false;
  player.ExecuteTeachStep();
  // Unchanged through all three steps. In the last one the window asked for is showing already, so
  // the tutor goes on without speaking the sentence.
  EXPECT_EQ(voice.spoken.size(), 1u);
  EXPECT_TRUE(player.nextPending);

  // A one-off sentence is made again every time.
  player.SpeakTutorText("一次"_gbk, -2);
  // Both sentences use the number -2 and thus the same file, teachchg.wav. With the cache of the
  // steps the second would play the sound of the first.
  player.SpeakTutorText("两次"_gbk, -2);
  EXPECT_EQ(voice.spoken.back(), "两次"_gbk);
  EXPECT_EQ(voice.played.back(), "teachchg.wav");
}

TEST_F(TutorialPlayerTest, SkippedStepsAndTheEndOfTheLesson) {
  player.SetTeachSteps(Steps({"voice=a\tdel=1", "voice=b\tVsplit=1", "voice=c"}), 0);
  player.ExecuteTeachStep();
  // Deleted and video split steps are passed over in one call, and the index is left on the step
  // that was really played.
  EXPECT_EQ(player.TeachStep(), 2);
  EXPECT_EQ(voice.spoken, (std::vector<AnsiString>{"c"}));

  voice.spoken.clear();
  player.SetTeachSteps(Steps({"voice=a\tdel=1", "voice=b\tdel=1"}), 0);
  player.ExecuteTeachStep();
  EXPECT_TRUE(voice.spoken.empty()) << "a tutorial of deleted steps plays nothing";

  // Past the last step: the placard on the paper, or the lesson list.
  display.paper.SetSize(200, 100);
  // Index 2 is one past the last of two steps, which is what counts as the end.
  player.SetTeachStep(2);
  player.FinishIfEnded();
  // With the address shown the lesson list does not open yet; the host is told to open it at the
  // next press on the paper.
  EXPECT_EQ(host.calls.back(), "lessons at next press");
  EXPECT_EQ(display.calls.back(), "PaintPaper");
  player.SetShowAddressAtEnd(false);
  player.FinishIfEnded();
  EXPECT_EQ(lessons.lessons, 1);
  // Index 1 is the last step and not yet behind it, so the count must stay.
  player.SetTeachStep(1);
  player.FinishIfEnded();
  EXPECT_EQ(lessons.lessons, 1) << "not before the end";

  // The next tutorial takes the paper's presses back from the placard.
  player.SetShowAddressAtEnd(true);
  player.SetTeachStep(2);
  player.FinishIfEnded();
  ASSERT_EQ(host.calls.back(), "lessons at next press");
  player.OpenTutorial(WriteTutorial("next.tch", Steps({"voice=d"})));
  // Searched in the whole list because opening makes further calls, so this one need not be the
  // last.
  EXPECT_NE(std::find(host.calls.rbegin(), host.calls.rend(), "paper press kept"), host.calls.rend());
}

TEST_F(TutorialPlayerTest, TaughtContinuouslyTheEndOpensTheNextAutomaticTutorial) {
  // Stands for the list of automatic tutorials. With more set it claims to have opened the next
  // one; without it there is nothing left.
  struct AutoList : TAutoTutorials {
    int asked = 0;
    bool more = true;
    bool OpenNextAutoTutorial() override {
      ++asked;
      return more;
    }
  } list;
  player.SetAutoTutorials(&list);
  player.SetShowAddressAtEnd(false);
  // One step and index 1: the tutorial is at its end from the start, so FinishIfEnded acts at
  // once.
  player.SetTeachSteps(Steps({"voice=a"}), 1);
  // Not in continuous mode: the lesson list, the automatic list not asked.
  player.FinishIfEnded();
  EXPECT_EQ(list.asked, 0);
  EXPECT_EQ(lessons.lessons, 1);
  control.SetContinuous(true);
  player.FinishIfEnded();
  EXPECT_EQ(list.asked, 1);
  EXPECT_EQ(lessons.lessons, 1) << "the next tutorial plays instead";
  // Nothing left to teach: the usual end.
  list.more = false;
  player.FinishIfEnded();
  EXPECT_EQ(lessons.lessons, 2);
  // Both are undone here; the list in particular is a local object that the player must not keep.
  control.SetContinuous(false);
  player.SetAutoTutorials(nullptr);
}

// --- The dispatcher -------------------------------------------------------------------

TEST_F(TutorialPlayerTest, DispatcherRepliesAndLeavesTheWorkToItsTimer) {
  player.SetTeachSteps(Steps({"voice=a\tarrow=图标-画笔", "voice=b\tarrow=窗口-没有", "voice=c\tarrow=检查程序"}), 0);
  player.readyState = 2;
  struct Case {
    const char* path;
    const char* reply;
  };
  for (const Case& c : {Case{"/teach_init", "SAY"}, Case{"/chk?x=1", ""}, Case{"/nothing", ""},
                        Case{"/voice_close", ""}}) {
    // The reply comes at once while the work is only noted, so the voice is switched off in
    // CarryOut and not here.
    EXPECT_EQ(control.TeachControlRequest(c.path, {}), c.reply) << c.path;
  }
  control.CarryOut();
  EXPECT_TRUE(player.TutorVoiceOff());
  // Request paths ignore case, as /TEACH_DO below does too.
  EXPECT_EQ(control.TeachControlRequest("/CHK", {}), "OK");
  control.TeachControlRequest("/voice_open", {});
  control.CarryOut();
  EXPECT_FALSE(player.TutorVoiceOff());

  // Two step requests before the timer: both answer the target, one step runs.
  EXPECT_EQ(control.TeachControlRequest("/teach_do", {}), "120,40");
  EXPECT_EQ(control.TeachControlRequest("/TEACH_DO", {}), "120,40");
  EXPECT_EQ(control.TeachControlRequest("/chk", {}), "NO");
  EXPECT_TRUE(control.Pending());
  control.CarryOut();
  // The index has moved by one although two requests came in, so a doubled click cannot skip a
  // step.
  EXPECT_EQ(player.TeachStep(), 1);
  EXPECT_EQ(control.TeachControlRequest("/teach_do", {}), "no") << "a target that is not there";
  control.CarryOut();
  EXPECT_EQ(control.TeachControlRequest("/teach_do", {}), "no") << "a program action points nowhere";
  control.CarryOut();
  // All three steps have run, the index is 3, and there is no step left to resolve a target for.
  EXPECT_EQ(control.TeachControlRequest("/teach_do", {}), "end");
  // The program action is missing from this list: it is answered with "no" without the targets
  // being asked. The first name appears twice, once for each of the two requests.
  EXPECT_EQ(targets.asked, (std::vector<AnsiString>{"图标-画笔"_gbk, "图标-画笔"_gbk, "窗口-没有"_gbk}));

  // A later target stands in place of an earlier one; a video split step
  // answers so.
  player.SetTeachSteps(Steps({"voice=a\tarrow=图标-画笔\tarrow=窗口-没有", "arrow=窗口-没有\tarrow=图标-画笔",
                              "voice=c\tVsplit=1\tarrow=图标-画笔"}), 0);
  EXPECT_EQ(control.TeachControlRequest("/teach_do", {}), "no");
  control.CarryOut();
  EXPECT_EQ(control.TeachControlRequest("/teach_do", {}), "120,40");
  control.CarryOut();
  EXPECT_EQ(control.TeachControlRequest("/teach_do", {}), "VSplit");
}

TEST_F(TutorialPlayerTest, DispatcherChainsRepeatsAndStepsBack) {
  player.SetTeachSteps(Steps({"voice=a\tChain=1", "voice=b", "voice=c\tarrow=图标-画笔", "voice=d"}), 0);
  control.TeachControlRequest("/teach_do", {});
  control.CarryOut();
  // Step 0 is chained to step 1, so the caller is told to go straight on. The answer uses up the
  // mark, and the next chk gives a plain OK.
  EXPECT_EQ(control.TeachControlRequest("/chk", {}), "NEXT");
  EXPECT_EQ(control.TeachControlRequest("/chk", {}), "OK") << "NEXT is answered once";
  control.TeachControlRequest("/teach_do", {});
  control.CarryOut();
  control.TeachControlRequest("/teach_do", {});
  control.CarryOut();
  ASSERT_EQ(player.TeachStep(), 3);

  // "重听" plays the step just played again, with its target.
  EXPECT_EQ(control.TeachControlRequest("/teach_do_re", {}), "120,40");
  control.CarryOut();
  // The index already points at the step after the one played. Repeating plays step 2 and puts the
  // index back at 3, so the lesson goes on where it was.
  EXPECT_EQ(player.TeachStep(), 3);
  EXPECT_EQ(voice.played.back(), "teach_2.wav");

  // "上一句" after the second chain plays the first chain's first step and
  // leaves the index there, so that the next click plays it again.
  EXPECT_EQ(control.TeachControlRequest("/teach_do_last", {}), "OK");
  control.CarryOut();
  // Step 2 was played last and begins its own chain, so one chain back is the pair 0 and 1, and
  // playing starts at 0.
  EXPECT_EQ(player.TeachStep(), 0);
  EXPECT_EQ(voice.played.back(), "teach_0.wav");
  // Back past the first step: nothing plays; the next click answers "end"
  // and moves to the first step.
  control.TeachControlRequest("/teach_do_last3", {});
  control.CarryOut();
  // Three chains back from step 0 do not exist. The index becomes -1 and stays there until the
  // next click moves it.
  EXPECT_EQ(player.TeachStep(), -1);
  EXPECT_EQ(control.TeachControlRequest("/teach_do", {}), "end");
  control.CarryOut();
  EXPECT_EQ(player.TeachStep(), 0);
  control.TeachControlRequest("/bg", {});
  control.CarryOut();
  EXPECT_EQ(player.TeachStep(), 1);
  // /bg carries out a step like a click does, but also leaves readyState at 1.
  EXPECT_EQ(player.readyState, 1);
}

TEST_F(TutorialPlayerTest, DispatcherWaitsForADraggedStatementThreeTimes) {
  player.SetTeachSteps(Steps({"voice=a"}), 0);
  player.blockNotDragged = true;
  // Each refused request gives an empty reply and speaks a reminder that the block has not been
  // dragged yet.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(control.TeachControlRequest("/teach_do", {}), "");
  EXPECT_EQ(voice.spoken, (std::vector<AnsiString>(3, "你还没有拉模块！"_gbk)));
  EXPECT_TRUE(player.blockNotDragged);
  control.TeachControlRequest("/teach_do", {});
  EXPECT_FALSE(player.blockNotDragged) << "the fourth request ends the wait";
  // The fourth request just gives up the wait. No step is noted by it, so the learner needs one
  // more click to go on.
  EXPECT_FALSE(control.Pending());
  // Continuous mode completes it at once.
  control.SetContinuous(true);
  // Set again, since the fourth request above has cleared it. One request is enough now, because
  // in continuous teaching nobody is there to drag the statement.
  player.blockNotDragged = true;
  control.TeachControlRequest("/teach_do", {});
  EXPECT_FALSE(player.blockNotDragged);
}

TEST_F(TutorialPlayerTest, VoiceRequestsSetTheTutorsVoice) {
  TStringList parameters;
  parameters.Add("name=aisxping");
  control.TeachControlRequest("/voice", parameters);
  // The voice is in place before any CarryOut, unlike the steps and the switching on and off,
  // which wait for the timer.
  EXPECT_EQ(host.voice, "aisxping");
  EXPECT_FALSE(host.platformVoice);
  // The vname value means "system voice" and is what turns the platform voice on; without it the
  // first request left that off.
  parameters.Add("vname=系统语音"_gbk);
  control.TeachControlRequest("/voiceb", parameters);
  EXPECT_TRUE(host.platformVoice);
  control.CarryOut();
  // The sample sentence, asking whether the new voice sounds nice, is spoken in CarryOut and not
  // while the request is being answered.
  EXPECT_EQ(voice.spoken.back(), "同学好，老师我的声音好听吗"_gbk);
  control.TeachControlRequest("/voice", {});
  EXPECT_EQ(host.voice, "aisxping") << "an empty name changes nothing";
}

}  // namespace
}  // namespace hlxk
