// The block program file: reading and writing ".g" text, the header, the
// special statement lines, damaged files, the modified check, the recent
// programs and the autosave.
#include <gtest/gtest.h>

#include <QFile>
#include <sys/stat.h>
#include <string>

#include "blocklang/block_program_file.h"
#include "blocklang/statement_line_text.h"
#include "foundation/file_helpers.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "support/hang_guard.h"
#include "support/scoped_home.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

// A catalogue of three rows, looked up as the editor does (ASCII case ignored).
AnsiString Attributes(std::string_view keyword) {
  if (EqualsNoCase(keyword, "调出素材"_gbk)) return "color=10,20,30\tico=5";
  if (EqualsNoCase(keyword, "说话"_gbk)) return "ico=3";
  if (EqualsNoCase(keyword, "分段"_gbk)) return "color=1,1,1";
  if (EqualsNoCase(keyword, "endif")) return "ico=9";
  return {};
}
const TStatementAttributesLookup kLookup = Attributes;

AnsiString G(std::string_view utf8) { return platform::Utf8ToGbk(utf8); }

class BlockProgramFile : public fakes::SwitchesReset {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home_.Valid());
    ASSERT_TRUE(platform::ForceDirectories(platform::ProgramFolderModelPath()));
    ProgramWorkFolder.clear();
  }
  static AnsiString Path(std::string_view name) {
    return platform::JoinPath(platform::ProgramFolderModelPath(), name);
  }
  static void WriteRaw(const AnsiString& path, const std::string& bytes) {
    QFile f(platform::ModelToQPath(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
  static std::string ReadRaw(const AnsiString& path) {
    std::string bytes;
    EXPECT_TRUE(platform::ReadWholeFile(path, bytes));
    return bytes;
  }
  testing_support::ScopedHome home_;
};

// A file with every header line and every kind of statement line, in the
// form the writer gives, comes back byte for byte: GBK text, CR LF, the
// bytes 05 and 0B of a pack module kept inside their line.
TEST_F(BlockProgramFile, RoundTripIsByteExact) {
  const std::string text = G(
      "页面=800,600;3\r\n说话停顿=0\r\n说话微调=2\r\n自动说话人=1\r\n自动说话人动作=1\r\n"
      "绘画笔=2\r\n绘画人=小明\r\n绘画线=1\r\n调出素材=名称:兔子\r\n#=调出素材=名称:猫\r\n"
      "说话=内容:\"你好,世界\"\r\n") +
      G("打包模块=包名=跳舞") + "\x05" + G("说话=内容:啊") + "\x0b" + "10,20,1.5\r\n" +
      G("分段=\r\nendif\r\n未知的=1\r\n");
  const AnsiString file = Path("a.g");
  WriteRaw(file, text);

  TBlockProgram program;
  TProgramReadNotes notes;
  ASSERT_TRUE(LoadBlockProgram(file, kLookup, program, &notes));
  const TBlockProgramHeader& h = program.header;
  EXPECT_TRUE(notes.paperRead);
  EXPECT_EQ(h.paperWidth, 800);
  EXPECT_EQ(h.paperHeight, 600);
  EXPECT_EQ(h.packLoopCount, 3);
  EXPECT_FALSE(h.speechPause);
  EXPECT_EQ(h.speechFineTune, 2);
  EXPECT_TRUE(h.autoSpeaker);
  EXPECT_TRUE(h.autoSpeakerAction);
  EXPECT_EQ(h.drawingPen, 2);
  EXPECT_EQ(h.drawingPerson, G("小明"));
  EXPECT_TRUE(h.drawLine);
  ASSERT_EQ(program.lines.Count(), 7);
  EXPECT_EQ(StatementAttributes(program.lines[0]), "color=10,20,30\tico=5");
  EXPECT_EQ(StatementAttributes(program.lines[1]), "color=10,20,30\tico=5");  // "#=" line
  EXPECT_EQ(StatementAttributes(program.lines[2]), "ico=3");
  EXPECT_EQ(program.lines[6].find('\t'), AnsiString::npos);  // no catalogue row

  EXPECT_EQ(BlockProgramText(program), text);
  const AnsiString copy = Path("sub\\b.g");  // the folder is made
  ASSERT_TRUE(SaveBlockProgram(copy, program));
  EXPECT_EQ(ReadRaw(copy), text);
}

// Lines carrying the editor's id mark (byte 03), which the writer never
// writes: saving what was read and opening it again gives the same program,
// statement for statement, and a line of nothing but an id is the segment
// statement from the first reading on.
TEST_F(BlockProgramFile, IdMarkLinesSurviveSaveAndReopen) {
  struct Case {
    const char* name;
    std::string line;
    std::string statement;  // the statement text read from it
  };
  const Case cases[] = {
      {"only a mark", "\x03", G("分段=")},
      {"mark and id", "\x03" "123", G("分段=")},
      {"mark before a TAB", "\x03" "9\tcolor=1", G("分段=")},
      {"statement and mark", G("说话=内容:啊") + "\x03" "77", G("说话=内容:啊")},
      {"two marks", G("endif") + "\x03\x03", "endif"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AnsiString file = Path("marks.g");
    WriteRaw(file, G("页面=640,480\r\n绘画笔=0\r\n绘画线=0\r\n") + c.line + "\r\n");
    TBlockProgram first;
    ASSERT_TRUE(LoadBlockProgram(file, kLookup, first));
    ASSERT_EQ(first.lines.Count(), 1);
    const AnsiString saved = BlockProgramText(first);
    EXPECT_NE(saved.find(c.statement + "\r\n"), AnsiString::npos);
    ASSERT_TRUE(SaveBlockProgram(file, first));
    TBlockProgram second;
    ASSERT_TRUE(LoadBlockProgram(file, kLookup, second));
    ASSERT_EQ(second.lines.Count(), 1);
    EXPECT_EQ(StatementAttributes(second.lines[0]), StatementAttributes(first.lines[0]));
    EXPECT_EQ(BlockProgramText(second), saved);
  }
}

// Absent header lines give their defaults (the two auto-speaker options are
// switched off, pause on, fine-tune and loop count 0); lines that keep a
// value when absent keep it.
TEST_F(BlockProgramFile, AbsentAndOddHeaderValues) {
  TBlockProgramHeader h;
  h.autoSpeaker = h.autoSpeakerAction = true;
  h.speechPause = false;
  h.speechFineTune = 7;
  h.packLoopCount = 4;
  h.drawingPerson = "p";
  h.drawLine = true;
  TStringList out;
  ReadBlockProgram(TStringList(G("页面=640,480\r\n")), kLookup, out, h);
  EXPECT_TRUE(out.Empty());
  EXPECT_FALSE(h.autoSpeaker);
  EXPECT_FALSE(h.autoSpeakerAction);
  EXPECT_TRUE(h.speechPause);
  EXPECT_EQ(h.speechFineTune, 0);
  EXPECT_EQ(h.packLoopCount, 0);
  EXPECT_EQ(h.drawingPerson, "p");
  EXPECT_TRUE(h.drawLine);

  // Values that are no number read 0, any pause value but "1" is off, the
  // last title wins and is never written.
  ReadBlockProgram(TStringList(G("说话停顿=yes\r\n说话微调=abc\r\n题目=一\r\n题目=二\r\n绘画线=2\r\n")),
                   kLookup, out, h);
  EXPECT_FALSE(h.speechPause);
  EXPECT_EQ(h.speechFineTune, 0);
  EXPECT_EQ(h.title, G("二"));
  EXPECT_FALSE(h.drawLine);
  TStringList written;
  WriteBlockProgram(out, {}, true, &h, written);
  EXPECT_EQ(written.Text(), G("页面=640,480\r\n说话停顿=0\r\n绘画笔=0\r\n绘画人=p\r\n绘画线=0\r\n"));
}

// Another pen clears the drawing person; the same pen keeps it.
TEST_F(BlockProgramFile, PenChangeClearsThePerson) {
  TBlockProgramHeader h;
  h.drawingPen = 1;
  h.drawingPerson = "x";
  TStringList out;
  EXPECT_FALSE(ReadBlockProgram(TStringList(G("绘画笔=1\r\n")), kLookup, out, h).penChanged);
  EXPECT_EQ(h.drawingPerson, "x");
  EXPECT_TRUE(ReadBlockProgram(TStringList(G("绘画笔=3\r\n")), kLookup, out, h).penChanged);
  EXPECT_EQ(h.drawingPen, 3);
  EXPECT_TRUE(h.drawingPerson.empty());
  // Person after pen in the file: the person read stays.
  ReadBlockProgram(TStringList(G("绘画笔=4\r\n绘画人=小红\r\n")), kLookup, out, h);
  EXPECT_EQ(h.drawingPerson, G("小红"));
}

// A "页面" line with a side outside 10..3000 leaves the paper and the loop
// count as they were and the statements around it are all read.
TEST_F(BlockProgramFile, PageOutOfRangeKeepsTheRestOfTheFile) {
  for (const char* page : {"800,5", "5000,600", "9,9", "abc", "800", "800,3001;2"}) {
    SCOPED_TRACE(page);
    TBlockProgramHeader h;
    h.paperWidth = 320;
    h.paperHeight = 240;
    TStringList out;
    const TProgramReadNotes notes = ReadBlockProgram(
        TStringList(G("说话=内容:a\r\n页面=") + page + G("\r\n说话=内容:b\r\n")), kLookup, out, h);
    EXPECT_TRUE(notes.pageRejected);
    EXPECT_FALSE(notes.paperRead);
    EXPECT_EQ(h.paperWidth, 320);
    EXPECT_EQ(h.paperHeight, 240);
    EXPECT_EQ(h.packLoopCount, 0);
    ASSERT_EQ(out.Count(), 2);
    EXPECT_EQ(StatementParamValue(out[1], 0), "b");
  }
  TBlockProgramHeader h;
  TStringList out;
  EXPECT_TRUE(ReadBlockProgram(TStringList(G("页面=10,3000\r\n")), kLookup, out, h).paperRead);
  EXPECT_EQ(h.paperWidth, 10);
  EXPECT_EQ(h.paperHeight, 3000);
}

// The special lines: an empty line (or nothing before the TAB) is the
// segment statement, text after a TAB is dropped, a folded head always
// carries a TAB, every line gets its own id.
TEST_F(BlockProgramFile, SpecialStatementLines) {
  TBlockProgramHeader h;
  TStringList out;
  ReadBlockProgram(TStringList(G("\r\n\tjunk\r\n说话=内容:a\told attributes\r\n!=分段=折叠\r\n")),
                   kLookup, out, h);
  ASSERT_EQ(out.Count(), 4);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(StatementKeyword(out[i]), G("分段"));
    EXPECT_EQ(StatementAttributes(out[i]), "color=1,1,1");
  }
  EXPECT_EQ(StatementAttributes(out[2]), "ico=3");
  EXPECT_NE(out[3].find('\t'), AnsiString::npos);
  EXPECT_TRUE(StatementAttributes(out[3]).empty());
  for (int i = 0; i < out.Count(); ++i) {
    EXPECT_FALSE(StatementLineId(out[i]).empty());
    for (int j = 0; j < i; ++j) EXPECT_NE(StatementLineId(out[i]), StatementLineId(out[j]));
  }
  TStringList written;
  WriteBlockProgram(out, {}, true, nullptr, written);
  EXPECT_EQ(written.Text(), G("分段=\r\n分段=\r\n说话=内容:a\r\n!=分段=折叠\r\n"));
}

// A folded segment is written as its head followed by its hidden statements
// (only with expansion); reading that and saving again gives the same text.
TEST_F(BlockProgramFile, FoldedSegmentsAreExpanded) {
  TStringList lines;
  lines.Add(G("!=分段=折叠\x03") + "H1\t");
  lines.Add(G("说话=内容:后\x03") + "S9\tico=3");
  TStringList folded;
  folded.Add(G("H1=说话=内容:一\x03") + "a\tico=3");
  folded.Add(G("H2=说话=内容:别处\x03") + "b");
  folded.Add(G("H1=调出素材=名称:兔\x03") + "c\tx");
  TStringList file;
  WriteBlockProgram(lines, folded, true, nullptr, file);
  const AnsiString expanded = G("!=分段=折叠\r\n说话=内容:一\r\n调出素材=名称:兔\r\n说话=内容:后\r\n");
  EXPECT_EQ(file.Text(), expanded);
  WriteBlockProgram(lines, folded, false, nullptr, file);
  EXPECT_EQ(file.Text(), G("!=分段=折叠\r\n说话=内容:后\r\n"));

  TBlockProgramHeader h;
  TStringList again;
  ReadBlockProgram(TStringList(expanded), kLookup, again, h);
  WriteBlockProgram(again, {}, true, nullptr, file);
  EXPECT_EQ(file.Text(), expanded);
}

TEST_F(BlockProgramFile, CountKnownStatements) {
  const TStringList text(G("页面=800,600\r\n题目=x\r\n说话=内容:a\r\nSHUO=1\r\n调出素材=\r\n"
                           "endif\r\n未知=1\r\n#=说话=内容:b\r\n调出素材=名称:兔\tico=1\r\n"));
  EXPECT_EQ(CountKnownStatements(text, kLookup), 2);
}

// Damaged or hostile files are refused with a message and the program in
// the editor stays as it was; a missing file does nothing.
TEST_F(BlockProgramFile, DamagedFilesLeaveTheProgramAlone) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  const std::string longLine(kMaxProgramLineBytes + 1, 'a');
  std::string manyLines;
  for (int i = 0; i <= kMaxProgramFileLines; ++i) manyLines += "a\r\n";
  const Case cases[] = {
      {"zero byte", G("说话=内容:a\r\n") + std::string("\0\x01\x02", 3) + "\r\n"},
      {"long line", longLine},
      {"many lines", manyLines},
      {"too large", std::string(static_cast<size_t>(kMaxProgramFileBytes) + 1, '\n')},
      {"only line ends", std::string(size_t{15} << 20, '\n')},
      {"empty", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AnsiString file = Path("bad.g");
    WriteRaw(file, c.bytes);
    TBlockProgram program;
    program.fileName = Path("kept.g");
    program.lines.Add(G("说话=内容:留\x03") + "1");
    program.header.paperWidth = 320;
    const TProgramFileRead read = LoadBlockProgram(file, kLookup, program);
    EXPECT_FALSE(read);
    EXPECT_FALSE(read.missing);
    EXPECT_NE(read.result.reason.find(G("没有打开")), AnsiString::npos);
    EXPECT_NE(read.result.reason.find(platform::DisplayPath(file)), AnsiString::npos);
    ASSERT_EQ(program.lines.Count(), 1);
    EXPECT_EQ(program.header.paperWidth, 320);
  }
  TBlockProgram program;
  program.lines.Add("x");
  const TProgramFileRead read = LoadBlockProgram(Path("none.g"), kLookup, program);
  EXPECT_TRUE(read.missing);
  EXPECT_EQ(program.lines.Count(), 1);
}

// A named pipe is refused by its type at once (the editor never waits on
// it) and the program stays.
TEST_F(BlockProgramFile, APipeIsRefusedWithoutWaiting) {
  const AnsiString file = Path("fifo.g");
  const std::string fifo = platform::ResolveFsPath(file);
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Outcome {
    bool ok;
    AnsiString reason;
    int lines;
  };
  const std::optional<Outcome> got =
      testing_support::EndsWithin<Outcome>(std::chrono::seconds(10), fifo, [file] {
        TBlockProgram program;
        program.lines.Add("kept");
        const TProgramFileRead read = LoadBlockProgram(file, kLookup, program);
        return Outcome{read.result.ok, read.result.reason, program.lines.Count()};
      });
  ASSERT_TRUE(got.has_value()) << "the reader waited on the pipe";
  EXPECT_FALSE(got->ok);
  EXPECT_NE(got->reason.find(G("不是普通文件")), AnsiString::npos);
  EXPECT_NE(got->reason.find(G("没有打开")), AnsiString::npos);
  EXPECT_EQ(got->lines, 1);
}

// The modified check: an untitled program with statements asks, an empty
// one does not; a saved one asks once it differs from its file or its file
// is gone.
TEST_F(BlockProgramFile, ModifiedCheck) {
  TBlockProgram program;
  EXPECT_FALSE(IsBlockProgramModified(program));
  program.lines.Add(G("说话=内容:a\x03") + "1\tico=3");
  EXPECT_TRUE(IsBlockProgramModified(program));

  program.fileName = Path("m.g");
  ASSERT_TRUE(SaveBlockProgram(program.fileName, program));
  EXPECT_FALSE(IsBlockProgramModified(program));
  program.header.drawLine = true;
  EXPECT_TRUE(IsBlockProgramModified(program));
  program.header.drawLine = false;
  program.lines.Add("endif");
  EXPECT_TRUE(IsBlockProgramModified(program));
  program.lines.Delete(1);
  ASSERT_TRUE(QFile::remove(platform::ModelToQPath(program.fileName)));
  EXPECT_TRUE(IsBlockProgramModified(program));
}

// A save that cannot be completed keeps the old file.
TEST_F(BlockProgramFile, FailedSaveKeepsTheOldFile) {
  TBlockProgram program;
  program.lines.Add(G("说话=内容:旧"));
  const AnsiString file = Path("s.g");
  ASSERT_TRUE(SaveBlockProgram(file, program));
  const std::string before = ReadRaw(file);
  program.lines.Add(G("说话=内容:新的很长的一行文字"));
  platform::FileResult result;
  {
    platform::ScopedWriteBudget budget(8);
    result = SaveBlockProgram(file, program);
  }
  EXPECT_FALSE(result);
  EXPECT_EQ(ReadRaw(file), before);
}

// The recent list keeps the last 30, moves a noted entry (any letter case)
// to the end and lists newest first without the open program.
TEST_F(BlockProgramFile, RecentPrograms) {
  for (int i = 0; i < 31; ++i) ASSERT_TRUE(NoteRecentProgram("C:\\p\\" + IntToText(i) + ".g"));
  TStringList list(FileToText(RecentProgramsFile()));
  ASSERT_EQ(list.Count(), kMaxRecentPrograms);
  EXPECT_EQ(list[0], "C:\\p\\1.g");
  EXPECT_EQ(list[29], "C:\\p\\30.g");
  ASSERT_TRUE(NoteRecentProgram("c:\\P\\5.G"));
  list = TStringList(FileToText(RecentProgramsFile()));
  EXPECT_EQ(list.Count(), kMaxRecentPrograms);
  EXPECT_EQ(list[29], "c:\\P\\5.G");
  const TStringList menu = RecentProgramsNewestFirst("C:\\p\\30.g");
  ASSERT_EQ(menu.Count(), kMaxRecentPrograms - 1);
  EXPECT_EQ(menu[0], "c:\\P\\5.G");
  EXPECT_EQ(menu[1], "C:\\p\\29.g");
}

// A noted program notes its folder among the recent folders, moved to the
// end when it is there already; folders that are gone are not kept.
TEST_F(BlockProgramFile, RecentProgramsNoteTheirFolders) {
  const AnsiString a = Path("a"), b = Path("b");
  ASSERT_TRUE(platform::ForceDirectories(a) && platform::ForceDirectories(b));
  ASSERT_TRUE(NoteRecentProgram(a + "\\one.g"));
  ASSERT_TRUE(NoteRecentProgram(b + "\\two.g"));
  ASSERT_TRUE(NoteRecentProgram(a + "\\three.g"));
  ASSERT_TRUE(NoteRecentProgram("C:\\gone\\four.g"));
  const TStringList folders = RecentFolders(platform::ProgramFolderModelPath());
  ASSERT_EQ(folders.Count(), 2);
  EXPECT_EQ(folders[0], b);
  EXPECT_EQ(folders[1], a);
}

// The autosave carries the program to the next start: an untitled program
// without "文件名", a titled one with it; a remembered file that is gone
// gives the statements back as an untitled program, with a message.
TEST_F(BlockProgramFile, AutosaveRoundTrips) {
  TBlockProgram program;
  program.header.paperWidth = 640;
  program.header.paperHeight = 480;
  program.lines.Add(G("说话=内容:你好\x03") + "1\tico=3");

  for (bool video : {true, false}) {
    SCOPED_TRACE(video);
    ASSERT_TRUE(WriteBlockAutosave(program, video));
    EXPECT_EQ(FileToText(BlockAutosaveFile(video)).find(G("文件名")), AnsiString::npos);
    TBlockProgram restored;
    const TAutosaveRestore r = RestoreBlockAutosave(kLookup, video, "C", restored);
    EXPECT_TRUE(r.found);
    EXPECT_TRUE(r.message.empty());
    EXPECT_TRUE(restored.fileName.empty());
    EXPECT_EQ(BlockProgramText(restored), BlockProgramText(program));
  }
  EXPECT_NE(BlockAutosaveFile(true), BlockAutosaveFile(false));

  // Titled, written without its drive: the drive box's drive completes it.
  program.fileName = "\\hlxk\\t.g";
  ProgramWorkFolder = "C:\\hlxk\\work";
  ASSERT_TRUE(SaveBlockProgram("C:\\hlxk\\t.g", program));
  ASSERT_TRUE(WriteBlockAutosave(program, true));
  EXPECT_EQ(Trim(FileToText(platform::ProgramFolderModelPath() + "\\_work_path.ini")), "C:\\hlxk\\work");
  TBlockProgram restored;
  TAutosaveRestore r = RestoreBlockAutosave(kLookup, true, "C", restored);
  EXPECT_EQ(restored.fileName, "C:\\hlxk\\t.g");
  EXPECT_FALSE(r.rememberedMissing);
  ASSERT_EQ(restored.lines.Count(), 1);  // the "文件名" line is taken out
  EXPECT_EQ(StatementKeyword(restored.lines[0]), G("说话"));

  ASSERT_TRUE(QFile::remove(platform::ModelToQPath("C:\\hlxk\\t.g")));
  r = RestoreBlockAutosave(kLookup, true, "C", restored);
  EXPECT_TRUE(r.found);
  EXPECT_TRUE(r.rememberedMissing);
  EXPECT_EQ(r.rememberedFile, "C:\\hlxk\\t.g");
  EXPECT_NE(r.message.find(G("已不存在")), AnsiString::npos);
  EXPECT_TRUE(restored.fileName.empty());
  ASSERT_EQ(restored.lines.Count(), 1);
  EXPECT_TRUE(IsBlockProgramModified(restored));  // so closing it asks first

  // A damaged autosave leaves the program as it was and says why.
  WriteRaw(BlockAutosaveFile(true), std::string("a\0b", 3));
  TBlockProgram kept;
  kept.lines.Add("x");
  r = RestoreBlockAutosave(kLookup, true, "C", kept);
  EXPECT_FALSE(r.found);
  EXPECT_FALSE(r.message.empty());
  EXPECT_EQ(kept.lines.Count(), 1);
}

}  // namespace
}  // namespace hlxk
