// Step voices and phone tutorials (rendering names, skipped sentences, a
// second rendering, a single step again, the backup), the program title and
// direct program of a tutorial, the generators over fake program editors,
// and program texts put into them.
#include "tutorials/teach_edit_voices.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>

#include "editor/block_editor_services.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "support/fake_ui_services.h"
#include "support/scoped_services.h"
#include "textlang/text_program_events.h"
#include "tutorials/teach_edit.h"
#include "tutorials/teach_edit_fakes.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Keeps the order given, so an index into the result is the step's row. Taking AnsiString lets
// _gbk literals stand beside plain ones.
TStringList Lines(std::initializer_list<AnsiString> lines) {
  TStringList list;
  for (const AnsiString& l : lines) list.Add(l);
  return list;
}

// Writes the sentence itself as the "sound", so that a test can tell which
// sentence went into which file; a sentence in `silent` makes no file.
class TextSpeaker : public TStepVoiceSpeaker {
 public:
  // Filled before the silent check, so a sentence that made no file is counted here too.
  std::vector<std::pair<AnsiString, AnsiString>> spoken;  // sentence, file
  AnsiString silent;
  // Returns false either for the silent sentence, before anything is written, or when the write
  // itself fails.
  bool Speak(const AnsiString& sentence, const AnsiString& wavFile) override {
    spoken.emplace_back(sentence, wavFile);
    if (sentence == silent) return false;
    return platform::WriteWholeFile(wavFile, sentence).ok;
  }
};

// The read's result is dropped, so a file that could not be read shows up only as a mismatch in
// the caller's comparison.
std::string Read(const AnsiString& path) {
  std::string bytes;
  platform::ReadWholeFile(path, bytes);
  return bytes;
}

// Each test gets its own program folder with one tutorial folder, "lesson", inside it. That
// folder's name matters: it becomes the first part of the sound names, as in lesson_42_0.wav.
class PhoneTutorialTest : public ::testing::Test {
 protected:
  // A failed ASSERT here keeps the test body from running, so no test works on an invalid folder.
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    program = platform::QPathToModel(dir_.path());
    folder = platform::JoinPath(program, "lesson");
    platform::ForceDirectories(folder);
  }
  bool Has(const AnsiString& path) const { return platform::FileExists(path); }
  AnsiString In(const AnsiString& name) const { return platform::JoinPath(folder, name); }

  // Declared first and so destroyed last: the folder is deleted from disk only after the other
  // members are gone.
  QTemporaryDir dir_;
  fakes::FakeUiServices ui;
  // Must follow ui, which it refers to; members are destroyed in reverse order, so it goes before
  // the fake does.
  fakes::ScopedUi useUi{ui};
  AnsiString program, folder;
  TextSpeaker speaker;
};

// The last number in a sound name is the row of the step, not a count of sentences spoken: the
// fourth step gets _3 although it is only the second one spoken. The middle number is the 42
// passed in.
TEST_F(PhoneTutorialTest, RenderingNamesEachSpokenStepAndSkipsTheSilentOnes) {
  // Rows 1 and 2 are the silent ones, one with [noop] and one with an empty voice field. Their
  // lines must come back unchanged, without a vfile field. Row 3 spells its old field vFile, so
  // the field name is matched without regard to case.
  const TStringList steps = Lines({"voice=你好\tarrow=菜单-文件"_gbk, "voice=[noop]\ttxt=[start_run]", "voice=",
                                   "voice=再见\tvFile=old.wav\tChain=1"_gbk});
  const TVoiceRendering made = RenderStepVoices(steps, folder, program, speaker, 42);

  ASSERT_TRUE(made.written.ok) << made.written.reason;
  EXPECT_EQ(made.steps[0], "voice=你好\tarrow=菜单-文件\tvfile=lesson_42_0.wav"_gbk);
  EXPECT_EQ(made.steps[1], steps[1]);
  EXPECT_EQ(made.steps[2], steps[2]);
  // The old voice file field goes; the new one ends the line.
  EXPECT_EQ(made.steps[3], "voice=再见\tChain=1\tvfile=lesson_42_3.wav"_gbk);
  ASSERT_EQ(speaker.spoken.size(), 2u);
  // The speaker is asked to write into the program's speak folder, yet the sound is read from the
  // lesson folder below. The rendering therefore has to bring the file over after Speak returns.
  EXPECT_EQ(speaker.spoken[0].second, platform::JoinPath(program, "speak\\lesson_42_0.wav"));
  EXPECT_EQ(Read(In("lesson_42_0.wav")), "你好"_gbk);
  EXPECT_EQ(Read(In("lesson_42_3.wav")), "再见"_gbk);
  // index.tch holds the step lines alone.
  EXPECT_EQ(Read(In(kPhoneTutorialIndex)), made.steps.Text());
  // The progress ran over every step.
  ASSERT_FALSE(ui.progress.empty());
  // The first progress entry carries 4, the number of steps, and not 2, the number of sentences
  // spoken.
  EXPECT_EQ(ui.progress.front().value, 4);
}

// The two renderings differ in their number, 7 and then 8, so files of the first can be told from
// files of the second.
TEST_F(PhoneTutorialTest, SecondRenderingDeletesTheFirstKeepsOtherSoundsAndASilentEngineLeavesTheNameOnly) {
  const TStringList steps = Lines({"voice=一"_gbk, "voice=二"_gbk});
  RenderStepVoices(steps, folder, program, speaker, 7);
  ASSERT_TRUE(Has(In("lesson_7_0.wav")));
  // The capital L and the _b ending check that old sounds are recognised in any case and also when
  // they came from a single step rendered again. The folder name and the numbers mark a file as a
  // rendering; music.wav has neither and must survive.
  platform::WriteWholeFile(In("Lesson_3_9_b.wav"), "x");  // an earlier rendering too
  platform::WriteWholeFile(In("music.wav"), "the user's own");
  platform::WriteWholeFile(In("notes.txt"), "kept");

  speaker.silent = "二"_gbk;
  // The original steps go in again, not the result of the first rendering. They hold no vfile
  // field, so the files numbered 7 can be found only by their names in the folder.
  const TVoiceRendering again = RenderStepVoices(steps, folder, program, speaker, 8);
  EXPECT_FALSE(Has(In("lesson_7_0.wav")));
  EXPECT_FALSE(Has(In("lesson_7_1.wav")));
  EXPECT_FALSE(Has(In("Lesson_3_9_b.wav")));
  EXPECT_TRUE(Has(In("music.wav")));
  EXPECT_TRUE(Has(In("notes.txt")));
  EXPECT_TRUE(Has(In("lesson_8_0.wav")));
  // No sound made: the step names its file all the same, and none is there.
  EXPECT_EQ(again.steps[1], "voice=二\tvfile=lesson_8_1.wav"_gbk);
  EXPECT_FALSE(Has(In("lesson_8_1.wav")));
}

TEST_F(PhoneTutorialTest, SingleStepAgainGetsTheBName) {
  // Works on the rendered lines, since a single step can be rendered again only when it already
  // names a sound file: row 1 holds vfile=lesson_5_1.wav here.
  TStringList steps = RenderStepVoices(Lines({"voice=一"_gbk, "voice=二"_gbk}), folder, program, speaker, 5).steps;
  const AnsiString index = In(kPhoneTutorialIndex);

  // The call changes the line in the caller's list, replaces the old sound and writes the whole
  // list back to the index. The answer is the message for the user, with the new file's path in
  // it.
  EXPECT_EQ(RenderSingleStepVoice(steps, 1, index, program, speaker),
            "文件已生成"_gbk + platform::DisplayPath(In("lesson_5_1_b.wav")));
  EXPECT_EQ(steps[1], "voice=二\tvfile=lesson_5_1_b.wav"_gbk);
  EXPECT_FALSE(Has(In("lesson_5_1.wav")));
  EXPECT_EQ(Read(In("lesson_5_1_b.wav")), "二"_gbk);
  EXPECT_EQ(Read(index), steps.Text());

  // The new name is built from the current one by adding _b, so it never equals the file being
  // replaced: lesson_5_1_b becomes lesson_5_1_b_b.
  RenderSingleStepVoice(steps, 1, index, program, speaker);
  EXPECT_EQ(steps[1], "voice=二\tvfile=lesson_5_1_b_b.wav"_gbk);
  EXPECT_TRUE(Has(In("lesson_5_1_b_b.wav")));
}

// A refusal must leave everything as it was: the step line, the sound on disk and the speaker,
// which is not to be asked at all.
TEST_F(PhoneTutorialTest, SingleStepRefusals) {
  platform::WriteWholeFile(In("here.wav"), "x");
  const AnsiString index = In(kPhoneTutorialIndex);
  // The file member is the path of the index passed to the call, not the sound; an empty one
  // stands for a tutorial that has no file name.
  struct Case {
    AnsiString step, file;
    int row;
    AnsiString answer;
  };
  // Apart from the fault it shows, a row is kept valid where possible. The first and the last both
  // name here.wav, which exists, so only the empty index path and the row of -1 can be the cause.
  // Row -1 is answered with an empty message.
  const Case cases[] = {
      {"voice=一\tvfile=here.wav"_gbk, "", 0, "没有文件名"_gbk},
      {"voice=一"_gbk, index, 0, "没有生成过声音文件"_gbk},
      {"voice=一\tvfile=gone.wav"_gbk, index, 0, "文件夹下没有这个声音文件"_gbk},
      // A name reaching out of the folder is no file of it.
      {"voice=一\tvfile=..\\lesson\\here.wav"_gbk, index, 0, "文件夹下没有这个声音文件"_gbk},
      {"voice=一\tvfile=here.wav"_gbk, index, -1, ""},
  };
  for (const Case& c : cases) {
    TStringList steps = Lines({c.step});
    EXPECT_EQ(RenderSingleStepVoice(steps, c.row, c.file, program, speaker), c.answer) << c.step;
    EXPECT_EQ(steps[0], c.step);
  }
  // The speaker is shared by all the cases, so this one check after the loop covers each of them.
  EXPECT_TRUE(speaker.spoken.empty());
  EXPECT_TRUE(Has(In("here.wav")));
}

// Only index.tch files lying directly in a sub folder are copied and counted. Of the four files
// written, a\index.tch and c\index.tch qualify, which gives the 2 in the answer; the sound and the
// index at the top stay behind.
TEST_F(PhoneTutorialTest, BackupCopiesTheStepFilesOfEverySubFolder) {
  const AnsiString source = platform::JoinPath(program, "Src");
  const AnsiString dest = platform::JoinPath(program, "dst");
  // Folder b gets no index file, yet it has to appear in the destination.
  for (const char* sub : {"a", "b", "c"}) platform::ForceDirectories(platform::JoinPath(source, sub));
  platform::WriteWholeFile(platform::JoinPath(source, "a\\index.tch"), "voice=a\r\n");
  platform::WriteWholeFile(platform::JoinPath(source, "c\\index.tch"), "voice=c\r\n");
  platform::WriteWholeFile(platform::JoinPath(source, "c\\c_1_0.wav"), "sound");
  platform::WriteWholeFile(platform::JoinPath(source, "index.tch"), "top");

  EXPECT_EQ(BackupPhoneTutorials(source, dest), "已拷2个文件"_gbk);
  EXPECT_EQ(Read(platform::JoinPath(dest, "a\\index.tch")), "voice=a\r\n");
  EXPECT_EQ(Read(platform::JoinPath(dest, "c\\index.tch")), "voice=c\r\n");
  EXPECT_TRUE(platform::DirectoryExists(platform::JoinPath(dest, "b")));
  EXPECT_FALSE(Has(platform::JoinPath(dest, "c\\c_1_0.wav")));
  EXPECT_FALSE(Has(platform::JoinPath(dest, "index.tch")));
}

TEST_F(PhoneTutorialTest, BackupIntoTheSourceItselfIsRefused) {
  const AnsiString source = platform::JoinPath(program, "Src");
  platform::ForceDirectories(platform::JoinPath(source, "a"));
  platform::WriteWholeFile(platform::JoinPath(source, "a\\index.tch"), "voice=a\r\n");
  // The same folder in three spellings: as it is, in capitals with a trailing backslash, and in
  // small letters. The comparison must ignore both case and the closing separator.
  for (const AnsiString& dest : {source, platform::JoinPath(program, "SRC\\"), platform::JoinPath(program, "src")})
    EXPECT_EQ(BackupPhoneTutorials(source, dest), "不能在同一个文件夹内"_gbk) << dest;
  // Still the one file in the sub folder, so nothing was copied before the refusal.
  EXPECT_EQ(QDir(platform::ModelToQPath(platform::JoinPath(source, "a"))).entryList(QDir::Files).size(), 1);
}

TEST_F(PhoneTutorialTest, RememberedParentFolder) {
  EXPECT_EQ(ReadPhoneTutorialParent(program), "");
  ASSERT_TRUE(WritePhoneTutorialParent(program, "C:\\hlxk\\phone").ok);
  EXPECT_EQ(Read(platform::JoinPath(program, kPhoneTutorialPathFile)), "C:\\hlxk\\phone");
  // Only the first line counts, with its blanks trimmed; the line after it is ignored.
  platform::WriteWholeFile(platform::JoinPath(program, kPhoneTutorialPathFile), "  C:\\x  \r\nmore\r\n");
  EXPECT_EQ(ReadPhoneTutorialParent(program), "C:\\x");
}

TEST(TeachEditProgramTexts, ProgramTitle) {
  struct Case {
    AnsiString line;
    AnsiString title;
  };
  // The sentence may start with the greeting 同学好， and may have Chinese quotes around 编 and 一个. The
  // title is whatever follows the full-width colon, so the fifth row matches but still gives an
  // empty title.
  const Case cases[] = {
      {"voice=今天，我们编一个程序：小猫钓鱼"_gbk, "小猫钓鱼"_gbk},
      {"voice=今天，我们“编”“一个”程序：跳舞"_gbk, "跳舞"_gbk},
      {"voice=今天，我们编“一个”程序：画圆"_gbk, "画圆"_gbk},
      {"voice=同学好，今天，我们编“一个”程序：下雨了"_gbk, "下雨了"_gbk},
      {"voice=同学好，今天，我们编“一个”程序："_gbk, ""},
      // Other sentences, an ASCII colon, or no colon give no title.
      {"voice=今天，我们编两个程序：小猫"_gbk, ""},
      {"voice=今天，我们编一个程序:小猫"_gbk, ""},
      {"voice=今天，我们编一个程序"_gbk, ""},
      {"voice=好，今天，我们编一个程序：小猫"_gbk, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FindProgramTitle(Lines({c.line})), c.title) << c.line;
  // The first matching line wins, lines before it pass.
  EXPECT_EQ(FindProgramTitle(Lines({"voice=看：这里"_gbk, "voice=今天，我们编一个程序：甲"_gbk,
                                    "voice=今天，我们编一个程序：乙"_gbk})),
            "甲"_gbk);
}

// The arrow field must equal 直接运行程序 as a whole, so the first line with its extra x is passed over,
// and the second wins over the third. In the txt field the byte pair 05 06 stands for a line break
// and comes back as CR LF.
TEST(TeachEditProgramTexts, DirectProgram) {
  EXPECT_EQ(FindDirectProgram(Lines({"voice=看\tarrow=直接运行程序x\ttxt=no"_gbk,
                                     "voice=演示\tarrow=直接运行程序\ttxt=第一行\x05\x06第二行"_gbk,
                                     "voice=再\tarrow=直接运行程序\ttxt=later"_gbk})),
            "第一行\r\n第二行"_gbk);
  // The same words in the txt field do not mark a direct program.
  EXPECT_EQ(FindDirectProgram(Lines({"voice=看\ttxt=直接运行程序"_gbk})), "");
}

// --- The generators and program texts over fake program editors ---------

struct FakeBlockEditor : TBlockEditorServices {
  // The two states are separate because some generators need the editor to show and others only to
  // exist. With opensOnAsk off, a request to open is counted but brings nothing up.
  bool exists = false, showing = false, selection = true, opensOnAsk = true;
  AnsiString titleAsked, nameAsked, programRead;
  int opened = 0;
  bool EditorExists() override { return exists; }
  bool EditorShowing() override { return showing; }
  void OpenProgramming() override {
    ++opened;
    if (opensOnAsk) showing = exists = true;
  }
  // Fills the steps even when it returns false, so a caller has to go by the result and not by the
  // list.
  bool WriteProgramTutorial(const AnsiString& title, TStringList& steps) override {
    titleAsked = title;
    steps = Lines({"voice=同学好，今天，我们编“一个”程序：新"_gbk, "voice=g"});
    return exists;
  }
  bool WriteSelectedRowsTutorial(TStringList& steps) override {
    if (!selection) return false;
    // The blanks around r1 and the empty line are there for the generator to remove; the selected
    // rows test expects neither in the steps.
    steps = Lines({"  voice=r1  ", "", "voice=r2"});
    return true;
  }
  bool WritePhoneTutorial(const AnsiString& name, TStringList& steps) override {
    nameAsked = name;
    steps = Lines({"voice=phone"});
    return true;
  }
  void RunProgramText(const AnsiString& text, bool run) override {
    // Putting a text into the editor must not start it. The check sits in the fake, so it holds
    // for every test that gets here.
    EXPECT_FALSE(run);
    programRead = text;
  }
};

// The editors object is handed over to SetTextEditors, so it only points at maps owned by the
// fixture, where the tests can still reach them. Both pointers must be set before the first call.
struct FakeTextEditors : TextProgramEditors {
  std::map<std::string, bool>* showing;
  std::map<std::string, AnsiString>* programs;
  // Indexing the map adds a false entry for an unknown letter, so an editor never mentioned by a
  // test counts as not showing.
  bool Showing(std::string_view letter) override { return (*showing)[std::string(letter)]; }
  bool MakeLessonSteps(std::string_view letter, TStringList& steps) override {
    if (!Showing(letter)) return false;
    steps = Lines({"voice=lesson " + AnsiString(letter)});
    return true;
  }
  // Does not ask whether the editor shows. An entry for a hidden editor would therefore reveal
  // that the caller failed to check.
  bool SetProgramText(std::string_view letter, const TStringList& lines) override {
    (*programs)[std::string(letter)] = lines.Text();
    return true;
  }
};

class GeneratorTest : public ::testing::Test {
 protected:
  GeneratorTest() {
    auto editors = std::make_unique<FakeTextEditors>();
    editors->showing = &textShowing;
    editors->programs = &textPrograms;
    SetTextEditors(std::move(editors));
    // The first sentence gives the title 旧题, which the generator must find before it replaces
    // these steps.
    edit.SetSteps(Lines({"voice=今天，我们编一个程序：旧题"_gbk, "voice=二"_gbk, "voice=三"_gbk}));
    // Setting the steps may count as an edit; clearing the mark lets a later Modified() speak for
    // the generator alone.
    edit.SetModified(false);
  }
  // Runs before the members are destroyed, so the fake editors are taken out while the maps they
  // point at still exist.
  ~GeneratorTest() override { SetTextEditors(nullptr); }

  FakeBlockEditor block;
  fakes::ScopedBlockEditor useBlock{block};
  std::map<std::string, bool> textShowing;
  std::map<std::string, AnsiString> textPrograms;
  fakes::FakeTutorialPlayer player;
  // Declared after player because it is constructed with it.
  TTeachEdit edit{player};
};

// The order is block editor, then c, then p. Both the block editor and c show at first, and the
// steps must come from the block editor. The letter of the window used becomes the tutorial's
// language, and the player receives the same steps as the list.
TEST_F(GeneratorTest, ComputerTutorialComesFromTheFirstProgramWindowShowing) {
  block.exists = block.showing = true;
  textShowing["c"] = true;
  ASSERT_EQ(GenerateComputerTutorial(edit), TGeneratorResult::kWritten);
  EXPECT_EQ(block.titleAsked, "旧题"_gbk);
  EXPECT_EQ(edit.Steps()[1], "voice=g");
  EXPECT_EQ(edit.Settings().language, "g");
  EXPECT_FALSE(edit.Settings().showUrlAtEnd);
  EXPECT_TRUE(edit.Modified());
  EXPECT_EQ(player.TeachSteps().Text(), edit.Steps().Text());

  // The block editor still exists, so it is showing that counts here and the choice passes on to
  // c.
  block.showing = false;
  ASSERT_EQ(GenerateComputerTutorial(edit), TGeneratorResult::kWritten);
  EXPECT_EQ(edit.Steps().Text(), "voice=lesson c\r\n");
  EXPECT_EQ(edit.Settings().language, "c");

  textShowing["c"] = false;
  textShowing["p"] = true;
  ASSERT_EQ(GenerateComputerTutorial(edit), TGeneratorResult::kWritten);
  EXPECT_EQ(edit.Settings().language, "p");

  textShowing["p"] = false;
  // A written tutorial turns this switch off, so it is set by hand to prove that an empty run
  // leaves it alone.
  edit.Settings().showUrlAtEnd = true;
  EXPECT_FALSE(ComputerTutorialOffered());
  EXPECT_EQ(GenerateComputerTutorial(edit), TGeneratorResult::kNone);
  EXPECT_EQ(edit.Steps().Text(), "voice=lesson p\r\n");
  // Nothing written, nothing changed: the address switch stays.
  EXPECT_TRUE(edit.Settings().showUrlAtEnd);
}

TEST_F(GeneratorTest, SelectedRowsGoBeforeTheSelectedStepOrAtTheEnd) {
  EXPECT_EQ(GenerateSelectedRowsTutorial(edit), TGeneratorResult::kNone);
  block.exists = block.showing = true;
  // Two rows are inserted before row 1, so the selected step moves to row 3 and the selection has
  // to move with it.
  edit.Select(1);
  ASSERT_EQ(GenerateSelectedRowsTutorial(edit), TGeneratorResult::kWritten);
  EXPECT_EQ(edit.Steps().Text(), "voice=今天，我们编一个程序：旧题\r\nvoice=r1\r\nvoice=r2\r\nvoice=二\r\nvoice=三\r\n"_gbk);
  EXPECT_EQ(edit.Selected(), 3);  // still the step it was

  // With no step selected the rows are appended after the last one.
  edit.Select(-1);
  ASSERT_EQ(GenerateSelectedRowsTutorial(edit), TGeneratorResult::kWritten);
  EXPECT_EQ(edit.Steps()[edit.Count() - 1], "voice=r2");

  // The editor shows but has no rows selected, which gets its own result so that it can be told
  // from having no editor at all.
  block.selection = false;
  const AnsiString before = edit.Steps().Text();
  EXPECT_EQ(GenerateSelectedRowsTutorial(edit), TGeneratorResult::kNoSelectedRow);
  EXPECT_EQ(edit.Steps().Text(), before);
}

TEST_F(GeneratorTest, PhoneStepsNeedTheBlockEditorToExistOnly) {
  EXPECT_EQ(GeneratePhoneSteps(edit, "猫"_gbk), TGeneratorResult::kNone);
  EXPECT_EQ(edit.Count(), 3);
  block.exists = true;  // made, but not showing
  // The phone steps replace the whole list, three steps becoming one, instead of being added to
  // it.
  ASSERT_EQ(GeneratePhoneSteps(edit, "猫"_gbk), TGeneratorResult::kWritten);
  EXPECT_EQ(block.nameAsked, "猫"_gbk);
  EXPECT_EQ(edit.Steps().Text(), "voice=phone\r\n");
  EXPECT_EQ(edit.Settings().language, "g");
}

TEST_F(GeneratorTest, ProgramTextGoesToTheEditorsThatShowAndTheBlockEditorOpened) {
  textShowing["p"] = true;
  PutProgramText("print(1)\r\n");
  // Asked with count because indexing the map would itself create the entry.
  EXPECT_EQ(textPrograms.count("c"), 0u);
  EXPECT_EQ(textPrograms["p"], "print(1)\r\n");
  EXPECT_EQ(block.opened, 0);  // no block editor yet: none is made
  EXPECT_EQ(block.programRead, "");

  block.exists = true;
  // The editor exists but is hidden, so it is opened first and gets the text only once it shows.
  PutProgramText("开始\r\n"_gbk);
  EXPECT_EQ(block.opened, 1);
  EXPECT_EQ(block.programRead, "开始\r\n"_gbk);

  // An editor that does not come up on opening gets nothing.
  block.showing = false;
  block.opensOnAsk = false;
  // Cleared so that the text of the previous call cannot pass for a new one.
  block.programRead.clear();
  PutProgramText("again");
  EXPECT_EQ(block.opened, 2);
  EXPECT_EQ(block.programRead, "");
}

}  // namespace
}  // namespace hlxk
