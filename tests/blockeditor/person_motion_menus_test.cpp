// The columns of people's actions and expressions, the files that open them
// for editing, and the drawing hand's pen.
#include "blockeditor/person_motion_menus.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "blockeditor/model_fixture.h"
#include "foundation/material_lookup.h"
#include "foundation/program_switches.h"
#include "foundation/run_context.h"
#include "foundation/script_text.h"
#include "foundation/work_files.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Adds statements with chosen parameter values to the editor model fixture; the switches member
// lives as long as one test.
class PersonMotionTest : public testing_support::EditorModelTest {
 protected:
  // Starts from the Line helper's statement and overwrites just the listed parameters, numbered
  // from 0.
  AnsiString Person(const AnsiString& keyword, std::initializer_list<std::pair<int, AnsiString>> values) {
    AnsiString line = Line(keyword, "1");
    for (const auto& [n, v] : values) line = SetParamValue(line, n, v);
    return line;
  }
  fakes::ScopedSwitchesReset switches;
};

// The table holds the parameter numbers per keyword. -1 marks the keywords without an expression,
// for which the result has to be empty.
TEST_F(PersonMotionTest, EachPersonKeywordGivesItsSpeakerActionAndExpression) {
  struct Case {
    AnsiString keyword;
    int speaker, action, expression;
  };
  const Case cases[] = {{"动作表情"_gbk, 0, 1, 4}, {"字幕"_gbk, 3, 4, -1}, {"说话"_gbk, 5, 6, -1}, {"配音"_gbk, 4, 5, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::GbkToUtf8(c.keyword));
    AnsiString line = Person(c.keyword, {{c.speaker, "兔子"_gbk}, {c.action, "挥手"_gbk}});
    if (c.expression >= 0) line = SetParamValue(line, c.expression, "微笑"_gbk);
    const auto motion = PersonMotionOf(line);
    // The optional is asserted before it is dereferenced below.
    ASSERT_TRUE(motion.has_value());
    EXPECT_EQ(motion->speaker, "兔子"_gbk);
    EXPECT_EQ(motion->action, "挥手"_gbk);
    EXPECT_EQ(motion->expression, c.expression >= 0 ? "微笑"_gbk : AnsiString());
  }
  // 人物动作 gives no motion either, however close it sounds to 动作表情.
  EXPECT_FALSE(PersonMotionOf(Line("人物动作"_gbk, "2")).has_value());
  EXPECT_FALSE(PersonMotionOf(Line("调出素材"_gbk, "3")).has_value());
}

TEST_F(PersonMotionTest, PlaceholdersNameNoFile) {
  for (const AnsiString& v : {""_gbk, "隐藏"_gbk, "----无----"_gbk, "-清除前面动作-"_gbk, "-继承-"_gbk})
    EXPECT_FALSE(IsRealAction(v)) << platform::GbkToUtf8(v);
  for (const AnsiString& v : {""_gbk, "----无----"_gbk, "-清除前面表情-"_gbk, "-继承-"_gbk})
    EXPECT_FALSE(IsRealExpression(v)) << platform::GbkToUtf8(v);
  EXPECT_TRUE(IsRealAction("挥手"_gbk));
  // "隐藏" hides a person; as an expression it would be a name.
  EXPECT_TRUE(IsRealExpression("隐藏"_gbk));
}

// A speaker named in the statement wins; otherwise the search goes upwards through the 调出素材 lines.
TEST_F(PersonMotionTest, SpeakerFallsBackToTheNearestNamedMaterialAbove) {
  AnsiString named = SetParamValue(Line("调出素材"_gbk, "0"), 0, "猫"_gbk);
  AnsiString unnamed = SetParamValue(Line("调出素材"_gbk, "1"), 0, ""_gbk);
  Program({named, unnamed, Person("说话"_gbk, {{5, ""_gbk}}), Person("字幕"_gbk, {{3, "狗"_gbk}}), Line("延时"_gbk, "4")});
  EXPECT_EQ(SpeakerOfStatement(model.ProgramLines, 2), "猫"_gbk) << "the empty material is passed by";
  EXPECT_EQ(SpeakerOfStatement(model.ProgramLines, 3), "狗"_gbk);
  // The caption just above names 狗, but only materials count in the search, so it goes on up to 猫.
  EXPECT_EQ(SpeakerOfStatement(model.ProgramLines, 4), "猫"_gbk) << "a keyword without a speaker";
  // The search begins at the statement itself: a material answers with its own name.
  EXPECT_EQ(SpeakerOfStatement(model.ProgramLines, 0), "猫"_gbk);
  EXPECT_EQ(SpeakerOfStatement(model.ProgramLines, -1), "");
  // 5 is one past the last statement; like -1 it gives an empty name.
  EXPECT_EQ(SpeakerOfStatement(model.ProgramLines, 5), "");
  Program({Person("说话"_gbk, {{5, ""_gbk}})});
  EXPECT_EQ(SpeakerOfStatement(model.ProgramLines, 0), "") << "no material above";
}

// Gives each test an empty folder of its own, which QTemporaryDir removes again when the fixture
// is destroyed.
class MotionFileTest : public ::testing::Test {
 protected:
  // A failed assertion here keeps the test body from running, so nothing is written without a
  // valid folder.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    folder = platform::QPathToModel(dir.path());
  }
  // Builds the expected path the way the model writes it, in its own text encoding.
  AnsiString In(const AnsiString& name) const { return platform::JoinPath(folder, name); }
  fakes::ScopedSwitchesReset switches;
  QTemporaryDir dir;
  AnsiString folder;
};

// The action is tried first and the expression only when the action is a placeholder. An action
// gives a .trk file, an expression a .hap file.
TEST_F(MotionFileTest, ARealActionComesFirstAndAMissingFileIsMadeFromItsBuiltInText) {
  // "隐藏" is no action: the expression opens, made from its built-in text.
  const auto smile = PrepareMotionFile(folder, "隐藏"_gbk, "微笑"_gbk);
  ASSERT_TRUE(smile.has_value());
  EXPECT_EQ(smile->path, In("微笑.hap"_gbk));
  EXPECT_FALSE(smile->isTrack);
  EXPECT_EQ(ReadTextFile(smile->path), GetExpressionText("微笑"_gbk));
  EXPECT_NE(ReadTextFile(smile->path).find("face="), AnsiString::npos);

  // Both names are real here, and the action wins.
  const auto walk = PrepareMotionFile(folder, "走路"_gbk, "微笑"_gbk);
  ASSERT_TRUE(walk.has_value());
  EXPECT_TRUE(walk->isTrack);
  EXPECT_EQ(walk->path, In("走路.trk"_gbk));
  EXPECT_EQ(ReadTextFile(walk->path).rfind("track=", 0), 0u);

  // A file that is there already is opened as it is.
  ASSERT_TRUE(SaveTextFile(walk->path, "track=1,1;\r\n"));
  ASSERT_TRUE(PrepareMotionFile(folder, "走路"_gbk, ""_gbk).has_value());
  // The text written by the test survives, so an edited motion is not replaced by the built-in
  // one.
  EXPECT_EQ(ReadTextFile(walk->path), "track=1,1;\r\n");

  // Two placeholders give no result at all, which differs from a refusal: that one carries an
  // error text.
  EXPECT_FALSE(PrepareMotionFile(folder, "----无----"_gbk, ""_gbk).has_value());
  EXPECT_FALSE(PrepareMotionFile(folder, "-继承-"_gbk, "-清除前面表情-"_gbk).has_value());
}

// The target is a subfolder, so a name with .. would land in the test's own folder, where its
// absence can be checked.
TEST_F(MotionFileTest, ANameThatLeavesTheFolderIsRefusedAndNothingIsWritten) {
  ASSERT_TRUE(platform::ForceDirectories(In("list")));
  // Covers both slashes, a drive prefix and the bare parent folder.
  for (const AnsiString& name : {"..\\走路"_gbk, "a/b"_gbk, "C:走路"_gbk, ".."_gbk}) {
    SCOPED_TRACE(platform::GbkToUtf8(name));
    const auto file = PrepareMotionFile(In("list"), name, ""_gbk);
    ASSERT_TRUE(file.has_value());
    // A refusal is a result with an empty path and a filled error, so callers have to look at the
    // path before opening it.
    EXPECT_TRUE(file->path.empty());
    EXPECT_NE(file->error.find("动作名称不能作为文件名"_gbk), AnsiString::npos);
  }
  EXPECT_FALSE(platform::FileExists(In("走路.trk"_gbk)));
  // A trail byte 0x5C of a double-byte character is no separator.
  const AnsiString doubleByte = "\x81\x5c";
  // The name is passed as the expression, with an empty action, so the file gets .hap.
  const auto kept = PrepareMotionFile(In("list"), ""_gbk, doubleByte);
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(kept->path, platform::JoinPath(In("list"), doubleByte + ".hap"));
  // Without a folder nothing is written anywhere.
  const auto noFolder = PrepareMotionFile("", "走路"_gbk, ""_gbk);
  ASSERT_TRUE(noFolder.has_value());
  EXPECT_FALSE(noFolder->error.empty());
}

// The pen is kept twice, in the program header and in the run context. Both start at 2, and a
// repeated choice must not clear the drawing person.
TEST(DrawingPenTest, ChoosingTheSamePenChangesNothing) {
  fakes::ScopedSwitchesReset switches;
  TBlockProgramHeader header;
  header.drawingPen = 2;
  header.drawingPerson = "小明"_gbk;
  TRunContext run;
  run.DrawingHandPen = 2;
  EXPECT_FALSE(SetDrawingPen(header, run, 2));
  EXPECT_EQ(header.drawingPerson, "小明"_gbk);
  // A real change sets both copies, clears the person and returns true.
  EXPECT_TRUE(SetDrawingPen(header, run, 4));
  EXPECT_EQ(header.drawingPen, 4);
  EXPECT_TRUE(header.drawingPerson.empty()) << "a hand replaces the drawing person";
  EXPECT_EQ(run.DrawingHandPen, 4);
}

TEST(DrawingPenTest, MenuCaptionsFollowTheirState) {
  EXPECT_EQ(DrawLineItemCaption(true), "√  突出绘画线(&L)"_gbk);
  EXPECT_EQ(DrawLineItemCaption(false), "突出绘画线(&L)"_gbk);
  EXPECT_EQ(EditMotionItemCaption("exp"), "编辑表情(&E)"_gbk);
  // Each of the other kinds tried, the empty one included, gets the action caption.
  for (const char* kind : {"act", "sc", "bk", ""}) EXPECT_EQ(EditMotionItemCaption(kind), "编辑动作(&E)"_gbk) << kind;
}

}  // namespace
}  // namespace hlxk
