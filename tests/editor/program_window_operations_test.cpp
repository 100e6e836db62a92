// The main window's program and tutorial operations that need no window.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "document/document_file.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/program_window_operations.h"
#include "foundation/program_switches.h"
#include "foundation/run_context.h"
#include "foundation/text_helpers.h"
#include "support/fake_ui_services.h"
#include "support/program_switches_reset.h"
#include "support/scoped_services.h"
#include "textlang/text_program_events.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Checks the helpers behind the main window's program and tutorial commands: recognising timed
// lyrics, building load code, finding a selection's centre, and choosing which program editor
// receives text or runs. The first tests call plain functions. The later ones replace the block
// editor, the text editors and the message boxes with fakes that write into one WindowLog, so the
// calls and their order can be compared as text.
TEST(ProgramWindowOperations, TimedLyricsAreRecognisedLineByLine) {
  struct Case {
    const char* text;
    bool timed;
  };
  // One bad line makes the whole text untimed, while blank lines are passed over, so an empty text
  // counts as timed. Two or three parts are accepted, as in 01:23 and 1:02:03.5, but four are not.
  for (const Case& c : std::vector<Case>{{"01:23 hello\r\n1:02:03.5 world", true},
                                         {"\r\n  \r\n01:00", true},
                                         {"", true},
                                         {"1:2:3:4 x", false},
                                         {"01:23 a\r\nab:cd e", false},
                                         {"123 no colon", false}})
    EXPECT_EQ(IsTimedLyrics(c.text), c.timed) << c.text;
  EXPECT_TRUE(IsTimeText(""));
  EXPECT_FALSE(IsTimeText("1a"));
}

TEST(ProgramWindowOperations, StatementKindsAndLoadCode) {
  EXPECT_EQ(BlockStatementKind("拉伸"_gbk), 4);
  EXPECT_EQ(BlockStatementKind("画饼"_gbk), 2);
  EXPECT_EQ(BlockStatementKind("图层随机移动"_gbk), 3);
  EXPECT_EQ(BlockStatementKind("坐标"_gbk), 1);
  EXPECT_EQ(BlockStatementKind("尺寸缩放"_gbk), 5);
  EXPECT_EQ(BlockStatementKind("说话"_gbk), 0);
  // With true the name goes into xk_load as it is. With false the path is split: the folder goes
  // to xk_path, and the file name loses its extension and its quote, which would end the generated
  // string early, so a"b.sc becomes ab.
  EXPECT_EQ(MaterialLoadCode(true, "猫"_gbk, 3), "\r\n  xk_load(\"猫\",3);\r\n"_gbk);
  EXPECT_EQ(MaterialLoadCode(false, "C:\\hlxk\\sc\\a\"b.sc", 0),
            "\r\n  xk_path(\"C:\\hlxk\\sc\");\r\n  xk_load_file(\"ab\",0);\r\n");
}

TEST(ProgramWindowOperations, SelectionCentreAndReleasedPaper) {
  TDocument doc;
  TP* page = doc.Page(doc.AppendPage(true));
  page->CurrentLayer = 0;
  // Nothing is selected yet, so the centre of the paper is returned in whole numbers: 801 / 2
  // gives 400. A null page is allowed and gives the same kind of answer.
  EXPECT_EQ(SelectionCentre(page, 801, 600), (TPoint{400, 300}));
  EXPECT_EQ(SelectionCentre(nullptr, 100, 50), (TPoint{50, 25}));
  TL* layer = page->Layer(0);
  TG* g = layer->Group(layer->AddGroup(10, 20));
  g->AddUnit(10, 20, 31, 41, 0, 0, {}, {}, 0, 0, false);
  // Once a group is marked as selected, the centre comes from its bounds and the paper size no
  // longer matters.
  g->G_select = 1;
  const TRectD b = g->GetBounds();
  EXPECT_EQ(SelectionCentre(page, 801, 600),
            (TPoint{static_cast<int>((b.left + b.right) / 2), static_cast<int>((b.top + b.bottom) / 2)}));

  // PointTaking lives outside the run, so the release has to reset it as well as the run's own
  // flags.
  PointTaking = 3;
  TRunContext run;
  run.BlockEventsActive = run.PyLikeEventsActive = run.WaitingForInput = true;
  ReleasePaperFromPrograms(run);
  EXPECT_EQ(PointTaking, 0);
  EXPECT_FALSE(run.BlockEventsActive || run.CLikeEventsActive || run.PyLikeEventsActive || run.WaitingForInput);
}

// The program windows as the operations reach them, each call written down
// as "<window>:<what>"; `showing` holds the windows that show.
struct WindowLog {
  std::vector<AnsiString> calls;
  std::vector<AnsiString> showing;
  AnsiString programFile;
  bool failPython = false;  // the Python-like run throws
  bool Shows(const AnsiString& w) const {
    return std::find(showing.begin(), showing.end(), w) != showing.end();
  }
};

class FakeBlockEditor : public TBlockEditorServices {
 public:
  explicit FakeBlockEditor(WindowLog& log) : log_(log) {}
  void RunProgramText(const AnsiString& text, bool run) override {
    log_.calls.push_back("g:" + text + (run ? "+run" : ""));
  }
  bool RunIfShowing() override {
    // A hidden editor returns false and logs nothing, which lets the caller go on to the next
    // window.
    if (!log_.Shows("g")) return false;
    log_.calls.push_back("g:run");
    return true;
  }
  void ClearPickCaches() override { log_.calls.push_back("g:clear"); }
  void LockForTutorial() override { log_.calls.push_back("g:lock"); }
  AnsiString ProgramFile() override { return log_.programFile; }
  void ResetFrameCache() override { log_.calls.push_back("g:reset"); }

 private:
  WindowLog& log_;
};

class FakeTextEditors : public TextProgramEditors {
 public:
  explicit FakeTextEditors(WindowLog& log) : log_(log) {}
  bool SetProgramText(std::string_view letter, const TStringList& lines) override {
    // Text() ends each line with a break, so the text editors log "a\r\nb\r\n" where the block
    // editor, given the plain string, logs "a\r\nb".
    log_.calls.push_back(AnsiString(letter) + ":" + lines.Text());
    return true;
  }
  bool Showing(std::string_view letter) override { return log_.Shows(AnsiString(letter)); }
  void PlayCLike() override { log_.calls.push_back("c:run"); }
  void PlayPyLike() override {
    log_.calls.push_back("p:run");
    // Thrown after the call is logged, so a test can see that the run was reached although it
    // failed.
    if (log_.failPython) throw std::runtime_error("a faulty program");
  }
  void InsertIntoCLike(std::string_view text) override { log_.calls.push_back("c:insert " + AnsiString(text)); }

 private:
  WindowLog& log_;
};

class ProgramWindowsTest : public fakes::SwitchesReset {
 protected:
  void SetUp() override {
    SwitchesReset::SetUp();
    SetTextEditors(std::make_unique<FakeTextEditors>(log));
  }
  // The fake text editors refer to log, so they are removed while the fixture's members still
  // exist.
  void TearDown() override {
    SetTextEditors(nullptr);
    SwitchesReset::TearDown();
  }
  // Hands over the calls and empties the log, so each check sees just what happened since the
  // previous one; a second call in a row returns nothing.
  std::vector<AnsiString> Calls() { return std::exchange(log.calls, {}); }
  // Declared before the fakes because block keeps a reference to it; members are destroyed in
  // reverse order, so log outlives them.
  WindowLog log;
  FakeBlockEditor block{log};
  fakes::ScopedBlockEditor useBlock{block};
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
};

// The text goes to the window of its language with its stored breaks
// turned back into lines, and runs unless the tutor's voice is off; a
// program that throws never reaches the tutorial.
TEST_F(ProgramWindowsTest, ProgramTextGoesToItsLanguagesWindowAndRuns) {
  // A stored break is the pair \x05\x06. The literal is split before b because b is a hex digit
  // and would otherwise be read as part of the escape.
  const AnsiString text = "a\x05\x06" "b";
  log.failPython = true;
  // The language letter is matched in either case for "G", and an empty language falls to the
  // C-like editor.
  const struct {
    const char* language;
    bool voiceOff;
    std::vector<AnsiString> calls;
  } cases[] = {
      {"g", false, {"g:a\r\nb+run"}},
      {"G", true, {"g:a\r\nb"}},
      {"p", false, {"p:a\r\nb\r\n", "p:run"}},
      {"c", true, {"c:a\r\nb\r\n"}},
      {"", false, {"c:a\r\nb\r\n", "c:run"}},
  };
  for (const auto& c : cases) {
    EXPECT_NO_THROW(RunProgramText(c.language, text, c.voiceOff));
    EXPECT_EQ(Calls(), c.calls) << c.language << c.voiceOff;
  }
  RunProgramText("g", "  \r\n ", false);
  EXPECT_TRUE(Calls().empty()) << "a blank text";
}

// The C-like editor comes first, then the block editor, then the
// Python-like one; only a showing window runs, and none with the voice off.
TEST_F(ProgramWindowsTest, TheFirstShowingProgramWindowRuns) {
  const struct {
    std::vector<AnsiString> showing;
    std::vector<AnsiString> calls;
  } cases[] = {
      {{"p", "g", "c"}, {"c:run"}},
      {{"p", "g"}, {"g:run"}},
      {{"p"}, {"p:run"}},
      {{}, {}},
  };
  for (const auto& c : cases) {
    log.showing = c.showing;
    // The result tells whether a window ran, so it must be false exactly when no call was logged.
    EXPECT_EQ(RunActiveProgram(false), !c.calls.empty());
    EXPECT_EQ(Calls(), c.calls);
  }
  log.showing = {"c"};
  EXPECT_FALSE(RunActiveProgram(true));
  EXPECT_TRUE(Calls().empty());
}

// The load code goes in only while the C-like editor shows and the answer
// is Yes.
TEST_F(ProgramWindowsTest, LoadCodeIsTypedIntoTheShowingCLikeEditorWhenConfirmed) {
  EXPECT_FALSE(GenerateLoadCode(true, "猫"_gbk, 2));
  EXPECT_TRUE(ui.messages.empty()) << "not asked while the editor is hidden";
  log.showing = {"c"};
  // The answers are used in order: the first request is refused and the second accepted, which
  // gives two questions but a single insertion.
  ui.answers = {platform::kIdNo, platform::kIdYes};
  EXPECT_FALSE(GenerateLoadCode(true, "猫"_gbk, 2));
  EXPECT_TRUE(GenerateLoadCode(true, "猫"_gbk, 2));
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, "自动生成程序代码吗？"_gbk);
  EXPECT_EQ(ui.messages[0].caption, "提示"_gbk);
  EXPECT_EQ(ui.messages[0].type, platform::kMsgYesNo);
  EXPECT_EQ(Calls(), std::vector<AnsiString>{"c:insert " + MaterialLoadCode(true, "猫"_gbk, 2)});
}

// A save empties the block program's frame cache only for a document,
// material, track or expression in the program's own folder, and only
// while the editor has a program file.
TEST_F(ProgramWindowsTest, ASaveInTheProgramsFolderResetsItsFrameCache) {
  ProgramWorkFolder = "C:\\work\\prog";
  const struct {
    const char* programFile;
    const char* saved;
    bool reset;
  } cases[] = {
      {"C:\\work\\prog\\a.g", "c:\\WORK\\prog\\b.HL", true},
      {"C:\\work\\prog\\a.g", "C:\\work\\prog\\b.sc", true},
      {"C:\\work\\prog\\a.g", "C:\\work\\prog\\b.trk", true},
      {"C:\\work\\prog\\a.g", "C:\\work\\prog\\b.hap", true},
      {"C:\\work\\prog\\a.g", "C:\\work\\prog\\b.txt", false},
      {"C:\\work\\prog\\a.g", "C:\\work\\prog\\sub\\b.hl", false},
      {"C:\\work\\prog\\a.g", "C:\\other\\b.hl", false},
      {"", "C:\\work\\prog\\b.hl", false},
  };
  // The folder comparison ignores case, so c:\WORK\prog\b.HL matches C:\work\prog. It must be the
  // very folder: a file in prog\sub does not count.
  for (const auto& c : cases) {
    log.programFile = c.programFile;
    EXPECT_EQ(ResetGraphFrameCache(c.saved), c.reset) << c.saved;
    EXPECT_EQ(Calls(), c.reset ? std::vector<AnsiString>{"g:reset"} : std::vector<AnsiString>{}) << c.saved;
  }
}

TEST_F(ProgramWindowsTest, CachesAndLock) {
  // Both operations are passed straight to the block editor, whether or not it is showing.
  ClearProgramPickCaches();
  LockBlockEditorForTutorial();
  EXPECT_EQ(Calls(), (std::vector<AnsiString>{"g:clear", "g:lock"}));
}

}  // namespace
}  // namespace hlxk
