// The block program file ".g" and the block editor's autosave.
//
// A ".g" file is GBK text, every line ended by CR LF: header lines first,
// then one line per statement.  The header lines, in the order they are
// written:
//
//   页面=<width>,<height>[;<pack loop count, when above 0>]   always
//   说话停顿=0              only when the speech pause is off
//   说话微调=<n>            only when the fine-tune is above 0
//   自动说话人=1            when speakers are matched automatically
//   自动说话人动作=1        when speakers' empty actions are matched
//   绘画笔=<n>              always
//   绘画人=<name>           when a drawing person is set
//   绘画线=1 | 绘画线=0     always
//   <statement lines>
//   文件名=<path>           last, only in the autosave file
//
// "题目=<title>" is read (the last one wins) but never written.  Header lines
// are recognised wherever they stand, by the text before their first "="
// (exact comparison).  Every other line is a statement; the text after its
// first TAB, then after its first byte 03, is ignored when reading.  "#=<statement>" is a statement deleted
// for the time being (it takes the attributes of the keyword after "#="),
// "!=<statement>" the head of a folded segment, whose hidden statements
// follow it in the file; an empty line reads as the segment statement
// "分段=".
//
// Editor lines are "<statement text>" 03 "<id>" [TAB "<catalogue
// attributes>"] (blocklang/statement_line_text.h).  The catalogue lives in
// the block editor, above this floor: the reader is handed a look-up that
// gives a keyword's attributes (empty for a keyword without a row).
//
// A ".g" file is outside input: the file reader bounds its size, its line
// count and its line length, and refuses a file that holds zero bytes (no
// text file does); a refused file leaves the program in the editor as it
// was and gives a message saying why.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/bounded_read.h"
#include "platform/file_io.h"
#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

// Bounds of a ".g" file the reader accepts.
inline constexpr int64_t kMaxProgramFileBytes = platform::kMaxProgramTextBytes;
inline constexpr int kMaxProgramFileLines = platform::kProgramTextLines.maxLines;
inline constexpr size_t kMaxProgramLineBytes = platform::kProgramTextLines.maxLineBytes;
// The paper sizes a "页面" line may give (both sides).
inline constexpr int kMinProgramPaperSide = 10;
inline constexpr int kMaxProgramPaperSide = 3000;
// Entries kept in the recent-programs list.
inline constexpr int kMaxRecentPrograms = 30;

// Catalogue attributes of a keyword (ASCII case ignored by the look-up);
// empty when the keyword has no catalogue row.
using TStatementAttributesLookup = std::function<AnsiString(std::string_view keyword)>;

// The values a ".g" header carries.
struct TBlockProgramHeader {
  int paperWidth = 0;
  int paperHeight = 0;
  int packLoopCount = 0;
  bool speechPause = true;
  int speechFineTune = 0;
  bool autoSpeaker = false;        // 是否自动匹配说话人
  bool autoSpeakerAction = false;  // 是否自动匹配说话人空动作
  int drawingPen = 0;
  AnsiString drawingPerson;
  bool drawLine = false;
  AnsiString title;  // read only
};

// What reading met besides the statements.
struct TProgramReadNotes {
  bool paperRead = false;     // a valid "页面" line set the paper size
  bool pageRejected = false;  // a "页面" line had a side outside 10..3000
  bool penChanged = false;    // "绘画笔" gave another pen (the drawing person
                              // was cleared, the frame-cache index is stale)
};

// Appends the editor lines made from the file lines to editorLines (the
// caller empties it first) and sets the header values: the speech pause
// comes on and the fine-tune and pack loop count go to 0 unless their lines
// say otherwise, and the two auto-speaker options are what their lines say
// (off when absent); pen, person, line and title keep their values unless
// their lines are present.  A "页面" line with a side outside 10..3000 is
// ignored (the paper keeps its size) and the rest of the file is read.
TProgramReadNotes ReadBlockProgram(const TStringList& fileLines,
                                   const TStatementAttributesLookup& attributesOf,
                                   TStringList& editorLines, TBlockProgramHeader& header);

// Empties fileLines and fills them: the header (when given), then the
// statement text of each editor line.  With expandFolded, the hidden
// statements of a folded segment (lines "<head id>=<editor line>" of
// foldedLines, in stored order) follow its "!" head.
void WriteBlockProgram(const TStringList& editorLines, const TStringList& foldedLines,
                       bool expandFolded, const TBlockProgramHeader* header,
                       TStringList& fileLines);

// Lines that are no header line, have a value after their "=" and whose
// keyword has catalogue attributes: pasted text with some is a program.
int CountKnownStatements(const TStringList& fileLines,
                         const TStatementAttributesLookup& attributesOf);

// Reads a ".g" file (model path) into its lines.  A missing file fails with
// `missing` set (loading it does nothing); a file too large, with too many or
// too long lines, or holding zero bytes fails with the reason in the
// system's words.
struct TProgramFileRead {
  platform::FileResult result;
  bool missing = false;
  explicit operator bool() const { return result.ok; }
};
TProgramFileRead ReadBlockProgramFile(std::string_view modelPath, TStringList& fileLines);

// The program the block editor holds, as the file commands see it.
struct TBlockProgram {
  AnsiString fileName;  // empty for an untitled program
  TStringList lines;    // editor lines
  TStringList folded;   // hidden statements of folded segments
  TBlockProgramHeader header;
};

// Loads a ".g" file into the program.  On any failure the program is left
// exactly as it was and the result says why (a missing file: `missing`, no
// reason shown); on success lines and folded are replaced, the pack loop
// count starts at 0 and notes tells what the header did.  The caller folds
// the "!" heads again and applies paper, pen and frame cache.
TProgramFileRead LoadBlockProgram(std::string_view modelPath,
                                  const TStatementAttributesLookup& attributesOf,
                                  TBlockProgram& program, TProgramReadNotes* notes = nullptr);

// The whole text the program is saved as (header, folded segments
// expanded), with "文件名=<programName>" last when programName is not empty.
AnsiString BlockProgramText(const TBlockProgram& program, std::string_view programName = {});

// Writes the program's text to the file through the atomic writer, its
// folder created when missing; a failed write leaves the old file as it was.
platform::FileResult SaveBlockProgram(std::string_view modelPath, const TBlockProgram& program,
                                      std::string_view programName = {});

// Whether closing or replacing the program would lose work: an untitled
// program (or one whose file is gone) counts as modified when it holds
// statements; a saved one when its file's text differs from what saving
// would write now, or when its file can no longer be read.
bool IsBlockProgramModified(const TBlockProgram& program);

// --- Recent programs ---------------------------------------------------------------

// Model path of the recent-programs list: the program folder +
// "\pro_g_file.ini" (one path per line, oldest first).
AnsiString RecentProgramsFile();
// Notes a program in the list: an equal entry (ASCII case ignored) is
// removed, the file appended, the oldest dropped beyond 30, the list
// written back; its folder is noted among the recent folders.  Nothing for
// an empty name.
platform::FileResult NoteRecentProgram(std::string_view file);

// --- Recent folders ----------------------------------------------------------------

inline constexpr int kMaxRecentFolders = 30;
// Notes a folder in <programFolder>\_p_g_path.ini (one folder per line,
// oldest first): the first equal entry (ASCII case ignored) removed, the
// folder appended, entries whose folder is gone dropped, the oldest dropped
// beyond 30.  Nothing for an empty folder.
platform::FileResult NoteRecentFolder(std::string_view programFolder, std::string_view folder);
// The recent folders of the program folder, oldest first.
TStringList RecentFolders(std::string_view programFolder);
// The list's entries, newest first, empty lines and `openProgram` left out
// (ASCII case ignored): the recent-programs menu's items.
TStringList RecentProgramsNewestFirst(std::string_view openProgram);

// --- Autosave --------------------------------------------------------------------

// The autosave file of a mode: "_tmp_pro.g" in the program folder for video
// creation, "_tmp_pro.v" for children's programming.
AnsiString BlockAutosaveFile(bool videoCreation);

// Writes the autosave at close: the whole program, with "文件名=" and its
// file name last when it has one; then, when ProgramWorkFolder is set, that
// folder into "_work_path.ini".  The first failure is returned.
platform::FileResult WriteBlockAutosave(const TBlockProgram& program, bool videoCreation);

// What restoring the autosave found.
struct TAutosaveRestore {
  bool found = false;          // an autosave was loaded into the program
  AnsiString rememberedFile;   // the "文件名" it named (drive completed)
  bool rememberedMissing = false;  // that file is gone: the program is
                                   // offered back untitled
  AnsiString message;          // for the user when something was off
};

// At the block editor's creation: when the autosave of the mode exists and
// reads, it becomes the program.  Its "文件名" line is taken out; a name
// without a drive part gets `drive` + ":" in front.  When that file exists
// it becomes the program's file name; when it is gone the statements stay,
// as an untitled program, and the message says so.  A damaged autosave
// leaves the program as it was and the message says why.
TAutosaveRestore RestoreBlockAutosave(const TStatementAttributesLookup& attributesOf,
                                      bool videoCreation, std::string_view drive,
                                      TBlockProgram& program);

}  // namespace hlxk
