// Pack modules: packing and unpacking (with an undo snapshot and the
// modified mark), packs from program files, the offset fields, and
// debugging one pack alone while the file commands keep to the program.
#include <gtest/gtest.h>

#include "blockeditor/model_fixture.h"
#include "blockeditor/program_graph_model.h"
#include "blocklang/block_program_file.h"
#include "blocklang/statement_line_text.h"
#include "editor/scoped_data_folder.h"
#include "foundation/text_helpers.h"
#include "platform/file_io.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// The model and the Line and Program helpers come from the base fixture; this class adds only a
// way to compare statements without their ids.
class PackModulesTest : public testing_support::EditorModelTest {
 protected:
  // Keeps what stands before \x03, so the id and the attributes fall away. A line without \x03
  // comes back whole, because find then gives npos.
  static AnsiString Statement(const AnsiString& line) { return line.substr(0, line.find('\x03')); }
};

// Packs two of three statements, undoes and redoes that, then unpacks the result. Each step works
// on the lines the previous one left, so the order of the blocks matters.
TEST_F(PackModulesTest, PackingAndUnpackingAreUndoableAndMarkTheProgram) {
  const AnsiString say = Line("说话"_gbk, "a"), wait = Line("停顿"_gbk, "b"), tag = Line("标签"_gbk, "c");
  Program({say, wait, tag});
  const AnsiString before = model.ProgramLines.Text();

  model.SelStart = model.SelEnd = 1;
  model.PackStatements();
  EXPECT_EQ(model.ProgramLines.Text(), before) << "a single line is no pack";
  EXPECT_FALSE(model.Modified);

  // The selection bounds are inclusive: 0 to 1 covers the first two statements, and the third
  // stays a line of its own.
  model.SelStart = 0;
  model.SelEnd = 1;
  model.PackStatements();
  ASSERT_EQ(model.ProgramLines.Count(), 2);
  // The pack joins its statements with \x05 and stores neither their ids nor their attributes,
  // which is why unpacking has to supply both again.
  EXPECT_EQ(model.ProgramLines[0], "打包模块="_gbk + Statement(say) + "\x05" + Statement(wait));
  // The selection shrinks to the one line that replaced the two.
  EXPECT_EQ(model.SelEnd, 0);
  EXPECT_TRUE(model.Modified);
  model.Undo();
  EXPECT_EQ(model.ProgramLines.Text(), before) << "packing took a snapshot first";
  model.Redo();
  ASSERT_EQ(model.ProgramLines.Count(), 2);

  // The offset part is dropped; the statements get fresh ids and their
  // catalogue rows' attributes.
  model.ProgramLines[0] += "\x0B" "100,50,";
  // Packing has already set the mark. It is cleared here so that the check below can only be met
  // by the unpacking.
  model.Modified = false;
  model.SelStart = model.SelEnd = 0;
  // The pack line at 0 gives way to its two statements, so the program grows from two lines back
  // to three.
  model.UnpackStatements();
  ASSERT_EQ(model.ProgramLines.Count(), 3);
  EXPECT_TRUE(model.Modified);
  for (int i = 0; i < 2; ++i) {
    const AnsiString& original = i == 0 ? say : wait;
    EXPECT_EQ(Statement(model.ProgramLines[i]), Statement(original));
    EXPECT_EQ(StatementAttributes(model.ProgramLines[i]), StatementAttributes(original));
    EXPECT_FALSE(StatementLineId(model.ProgramLines[i]).empty());
    // The ids were lost in the pack, so an unpacked statement cannot be found again under its
    // former id.
    EXPECT_NE(StatementLineId(model.ProgramLines[i]), StatementLineId(original));
  }
  EXPECT_EQ(model.SelStart, 0);
  model.Undo();
  EXPECT_EQ(model.ProgramLines.Count(), 2) << "unpacking took a snapshot first";
}

// Covers where the new pack goes and what it takes from the text: page lines are dropped, the
// given name leads as 包名, and the remaining lines follow as items.
TEST_F(PackModulesTest, AProgramTextBecomesAPackWithItsIdAndAttributes) {
  Program({Line("停顿"_gbk, "a")});
  // -1 means no selection; the pack is then appended after the last statement.
  model.SelStart = -1;
  model.AddPackModuleFromText("走路"_gbk, "页面=800,600\r\n延时=秒:1\r\n"_gbk);
  ASSERT_EQ(model.ProgramLines.Count(), 2);
  const AnsiString pack = model.ProgramLines[1];
  EXPECT_EQ(Statement(pack), "打包模块=包名=走路\x05延时=秒:1"_gbk);
  EXPECT_FALSE(StatementLineId(pack).empty());
  EXPECT_TRUE(model.Modified);
  // With a selection it goes before the selected statement, with its own id.
  model.SelStart = 0;
  model.AddPackModuleFromText("跑"_gbk, "延时=秒:2"_gbk);
  EXPECT_EQ(Statement(model.ProgramLines[0]), "打包模块=包名=跑\x05延时=秒:2"_gbk);
  EXPECT_NE(StatementLineId(model.ProgramLines[0]), StatementLineId(pack));
  // One undo takes back the second insertion only, so the next pack is appended at index 2.
  model.Undo();
  EXPECT_EQ(model.ProgramLines.Count(), 2);
  // A text of nothing but page lines still gives an (empty) pack.
  model.SelStart = -1;
  model.AddPackModuleFromText("空"_gbk, "页面=1"_gbk);
  // With no statement left, the 包名 item is omitted too, although a name was given.
  EXPECT_EQ(Statement(model.ProgramLines[2]), "打包模块="_gbk);
}

// Follows packs made from a file's lines, then reads and writes the offset values that stand
// behind \x0B.
TEST_F(PackModulesTest, PacksFromFilesAndTheOffsetFields) {
  TStringList file;
  file.SetText("页面=800,600\r\n绘画笔=1\r\n说话停顿=0\r\n延时=秒:1\r\n"_gbk);
  Program({Line("停顿"_gbk, "a")});
  model.SelStart = 0;
  model.InsertPackFromLines(file, "cat");
  ASSERT_EQ(model.ProgramLines.Count(), 2);
  // The lines 页面 and 绘画笔 are dropped, while 说话停顿 stays as an item. The pack lands before the
  // selected statement.
  EXPECT_EQ(model.ProgramLines[0], "打包模块=包名=cat\x05说话停顿=0\x05延时=秒:1"_gbk);
  model.SelStart = 0;
  // PackFileLines gives the selected pack's items as one line each, without the 打包模块= keyword. The
  // expected text also passes through a TStringList, so both sides get their line ends from
  // Text().
  EXPECT_EQ(model.PackFileLines().Text(), TStringList([] {
              TStringList l;
              l.SetText("包名=cat\r\n说话停顿=0\r\n延时=秒:1\r\n"_gbk);
              return l;
            }()).Text());

  model.SelStart = -1;
  model.InsertPackFromLines(TStringList(), "empty");
  EXPECT_EQ(model.ProgramLines[2], "打包模块="_gbk) << "an empty file gives an empty pack";

  // Typing into 偏移X of a pack without an offset part.
  model.ProgramLines[2] = "打包模块=延时=秒:1\x03id\tx=1"_gbk;
  model.SelStart = model.SelEnd = 2;
  model.SetPackField(0, " 20 ");
  // The value is trimmed and the missing offset part is created between the items and \x03. The
  // two other fields stay empty but keep their commas, so the positions hold.
  EXPECT_EQ(model.ProgramLines[2], "打包模块=延时=秒:1\x0B" "20,,\x03id\tx=1"_gbk);
  // Field 2 is the scale; setting it must not disturb the 20 written before.
  model.SetPackField(2, "0.5");
  EXPECT_EQ(model.PackFields().dx, "20");
  EXPECT_EQ(model.PackFields().scale, "0.5");
  model.SelStart = 0;
  // The pack at 0 has no offset part, so its fields read as empty.
  EXPECT_EQ(model.PackFields().dx, AnsiString());
}

// While a pack is debugged its items stand in ProgramLines in place of the program. Leaving folds
// them back and restores the lines, the folded entries, the file name and the selection.
TEST_F(PackModulesTest, DebuggingAPackAloneAndBack) {
  // The literal is split after \x0B because a hex escape takes in every hex digit that follows,
  // and the 5 would become part of it. The same holds for \x03 before f below.
  const AnsiString pack = "打包模块=说话=发音人:,说话:\"a\"\x05\x05延时=秒:1\x0B" "5,6,1"_gbk;
  Program({Line("标签"_gbk, "t"), pack, "!=分段=名称:x\x03" "f"_gbk});
  // The folded entry begins with f, the id behind \x03 in the third program line.
  model.FoldedLines.Add("f=" + Line("停顿"_gbk, "h"));
  model.ProgramFileName = "C:\\hlxk\\p.g";
  model.SelStart = model.SelEnd = 1;
  model.EnterPackDebug();
  ASSERT_TRUE(model.PackDebugging());
  // Three items, the empty one between the two \x05 included, give three lines.
  ASSERT_EQ(model.ProgramLines.Count(), 3);
  EXPECT_EQ(StatementKeyword(model.ProgramLines[1]), "分段"_gbk) << "an empty item reads as a segment";
  EXPECT_TRUE(model.ProgramFileName.empty()) << "saving cannot write the pack over the program";
  EXPECT_TRUE(model.FoldedLines.Empty());

  model.LeavePackDebug();
  EXPECT_FALSE(model.PackDebugging());
  ASSERT_EQ(model.ProgramLines.Count(), 3);
  // The empty item does not come back empty: it was shown as a segment and is stored as 分段=.
  EXPECT_EQ(model.ProgramLines[1], "打包模块=说话=发音人:,说话:\"a\"\x05分段=\x05延时=秒:1\x0B" "5,6,1"_gbk)
      << "the statements in their order, the offset part still at the end";
  EXPECT_EQ(model.FoldedLines.Count(), 1);
  EXPECT_EQ(model.ProgramFileName, "C:\\hlxk\\p.g");
  EXPECT_EQ(model.SelStart, 1);
}

// Saving, opening and new are called with a pack open. Each has to reach the program behind it,
// although ProgramLines and ProgramFileName describe the pack at that moment.
TEST_F(PackModulesTest, FileCommandsActOnTheRealProgramWhileAPackIsDebugged) {
  testing_support::ScopedDataFolder folder;
  ASSERT_TRUE(folder.Valid());
  Program({Line("标签"_gbk, "t"), "打包模块=延时=秒:1"_gbk});
  model.ProgramFileName = "C:\\hlxk\\real.g";
  model.SelStart = model.SelEnd = 1;
  model.EnterPackDebug();
  ASSERT_TRUE(model.PackDebugging());
  // This statement exists only among the pack's lines until they are folded back, so it shows
  // whether the file commands use the current state.
  model.ProgramLines.Add(Line("说话"_gbk, "new"));

  // The autosave holds the program with the pack as it is now.
  const TBlockProgram real = model.ProgramForFiles();
  EXPECT_EQ(real.fileName, "C:\\hlxk\\real.g");
  ASSERT_EQ(real.lines.Count(), 2);
  EXPECT_EQ(StatementKeyword(real.lines[0]), "标签"_gbk);
  // Position 0 means the line starts with this text. The parameters and the id of the added
  // statement follow and are not compared.
  EXPECT_EQ(real.lines[1].find("打包模块=延时=秒:1\x05说话="_gbk), 0u);
  ASSERT_TRUE(model.WriteAutosave().ok);
  AnsiString saved;
  ASSERT_TRUE(platform::ReadWholeFile(BlockAutosaveFile(model.VideoCreation), saved));
  // 标签 is a statement outside the pack, so finding it proves that the whole program was written.
  EXPECT_NE(saved.find("标签="_gbk), AnsiString::npos);
  EXPECT_NE(saved.find("文件名=C:\\hlxk\\real.g"_gbk), AnsiString::npos);

  // Open replaces the real program and leaves the pack; a file that cannot
  // be read leaves the program (the pack folded back) as it was.
  EXPECT_FALSE(model.OpenProgram("C:\\hlxk\\missing.g"));
  // Even a failed open ends the debugging.
  EXPECT_FALSE(model.PackDebugging());
  EXPECT_EQ(model.ProgramLines.Count(), 2);
  EXPECT_EQ(model.ProgramFileName, "C:\\hlxk\\real.g");
  TBlockProgram other;
  other.lines.Add(Line("停顿"_gbk, "o"));
  ASSERT_TRUE(SaveBlockProgram("C:\\hlxk\\other.g", other).ok);
  model.SelStart = model.SelEnd = 1;
  model.EnterPackDebug();
  ASSERT_TRUE(model.OpenProgram("C:\\hlxk\\other.g"));
  EXPECT_FALSE(model.PackDebugging());
  ASSERT_EQ(model.ProgramLines.Count(), 1);
  EXPECT_EQ(StatementKeyword(model.ProgramLines[0]), "停顿"_gbk);
  EXPECT_EQ(model.ProgramFileName, "C:\\hlxk\\other.g");

  // New empties the real program, not only the pack.
  model.ProgramLines.Add("打包模块=延时=秒:1"_gbk);
  model.SelStart = model.SelEnd = 1;
  model.EnterPackDebug();
  model.NewProgram();
  EXPECT_FALSE(model.PackDebugging());
  // Had only the pack been emptied, folding back would have left 停顿 in the program.
  EXPECT_TRUE(model.ProgramLines.Empty());
  EXPECT_TRUE(model.ProgramFileName.empty());
}

}  // namespace
}  // namespace hlxk
