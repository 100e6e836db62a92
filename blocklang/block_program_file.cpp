/*
 * Turns program files into editor lines plus a header and back, and keeps the autosave and the
 * recent lists. A file passes bounds on its bytes, lines and line length before any statement is
 * interpreted, and loading fills temporaries that are handed over only on success, so a refused
 * file leaves the caller's program as it was. Saving and the test for unsaved changes share one
 * text builder, so whatever alters the written text alters that answer too. The autosave carries
 * the program's own path as an extra last statement, which restoring takes out again.
 */
#include "blocklang/block_program_file.h"

#include <QFileInfo>

#include "blocklang/block_editor_setup.h"
#include "blocklang/statement_line_text.h"
#include "foundation/caches.h"
#include "foundation/file_helpers.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/bounded_read.h"
#include "platform/data_folder.h"
#include "platform/paths.h"

namespace hlxk {
namespace {

constexpr std::string_view kCrLf = "\r\n";

// The part of a line before its first TAB.
std::string_view BeforeTab(std::string_view line) { return line.substr(0, line.find('\t')); }

// The statement text of an editor line: before its first TAB, then before
// its first byte 03.
std::string_view StatementText(std::string_view line) {
  // The result is a view into the caller's line and must not outlive it.
  const std::string_view r = BeforeTab(line);
  return r.substr(0, r.find(kStatementIdMark));
}

enum class THeaderKey { None, Title, SpeechPause, FineTune, AutoSpeaker, AutoSpeakerAction, Pen,
                        Person, DrawLine, Page };

// The match is exact, byte for byte in GBK. "文件名" is deliberately not a header key here: it
// reaches the editor lines as a statement, where RestoreBlockAutosave looks for it.
THeaderKey HeaderKeyOf(std::string_view key) {
  if (key == "题目"_gbk) return THeaderKey::Title;
  if (key == "说话停顿"_gbk) return THeaderKey::SpeechPause;
  if (key == "说话微调"_gbk) return THeaderKey::FineTune;
  if (key == "自动说话人"_gbk) return THeaderKey::AutoSpeaker;
  if (key == "自动说话人动作"_gbk) return THeaderKey::AutoSpeakerAction;
  if (key == "绘画笔"_gbk) return THeaderKey::Pen;
  if (key == "绘画人"_gbk) return THeaderKey::Person;
  if (key == "绘画线"_gbk) return THeaderKey::DrawLine;
  if (key == "页面"_gbk) return THeaderKey::Page;
  return THeaderKey::None;
}

AnsiString Joined(std::string_view a, std::string_view b) {
  AnsiString s(a);
  s += b;
  return s;
}

// The editor line of a statement text: text, byte 03, a new id and the
// attributes after a TAB (a bare TAB for a folded head without any).
AnsiString EditorLine(std::string_view text, std::string_view attributes, bool tabAlways) {
  AnsiString out(text);
  out += kStatementIdMark;
  // Each line gets a fresh id on every read, so ids do not survive saving and loading and nothing
  // stored may depend on them.
  out += UniqueStamp();
  if (!attributes.empty() || tabAlways) {
    out += '\t';
    out += attributes;
  }
  return out;
}

// The value "1280,720;3" is read as width 1280, height 720 and 3 loops; without ";" the loops are
// 0, without "," the height is 0. The header is written only after both sides passed the range
// test, so a rejected page leaves the earlier size in place.
bool ReadPage(std::string_view value, TBlockProgramHeader& header) {
  const size_t semi = value.find(';');
  const std::string_view size = value.substr(0, semi);
  const int loops = semi == std::string_view::npos ? 0 : TextToInt(value.substr(semi + 1));
  const size_t comma = size.find(',');
  const int w = TextToInt(size.substr(0, comma));
  const int h = comma == std::string_view::npos ? 0 : TextToInt(size.substr(comma + 1));
  auto inRange = [](int v) { return v >= kMinProgramPaperSide && v <= kMaxProgramPaperSide; };
  if (!inRange(w) || !inRange(h)) return false;
  header.paperWidth = w;
  header.paperHeight = h;
  header.packLoopCount = loops;
  return true;
}

void WriteHeader(const TBlockProgramHeader& h, TStringList& out) {
  AnsiString page = "页面="_gbk;
  AppendIntText(page, h.paperWidth);
  page += ',';
  AppendIntText(page, h.paperHeight);
  if (h.packLoopCount > 0) {
    page += ';';
    AppendIntText(page, h.packLoopCount);
  }
  out.Add(std::move(page));
  // Settings at their default are left out, which works because ReadBlockProgram starts from the
  // same defaults. Changing a default means changing both places.
  if (!h.speechPause) out.Add("说话停顿=0"_gbk);
  if (h.speechFineTune > 0) out.Add(Joined("说话微调="_gbk, IntToText(h.speechFineTune)));
  if (h.autoSpeaker) out.Add("自动说话人=1"_gbk);
  if (h.autoSpeakerAction) out.Add("自动说话人动作=1"_gbk);
  // The pen has to come before the person, because reading a different pen clears the person; the
  // other way round the name would be lost.
  out.Add(Joined("绘画笔="_gbk, IntToText(h.drawingPen)));
  if (!h.drawingPerson.empty()) out.Add(Joined("绘画人="_gbk, h.drawingPerson));
  out.Add(Joined("绘画线="_gbk, BoolToText(h.drawLine)));
}

// The reason is the middle of a sentence that starts with "程序文件", so it is a phrase without a
// subject of its own.
platform::FileResult Refused(std::string_view why, std::string_view modelPath) {
  AnsiString text = "程序文件"_gbk;
  text += why;
  text += "，没有打开："_gbk;
  text += kCrLf;
  text += platform::DisplayPath(modelPath);
  return platform::FileResult::Failed(std::move(text));
}

}  // namespace

TProgramReadNotes ReadBlockProgram(const TStringList& fileLines,
                                   const TStatementAttributesLookup& attributesOf,
                                   TStringList& editorLines, TBlockProgramHeader& header) {
  TProgramReadNotes notes;
  // The writer omits these lines at their default, so a missing line has to mean the default;
  // otherwise the value of the program open before would stay. The two speaker flags follow the
  // same rule through the locals below. Title, pen, person, line drawing and paper size instead
  // keep what the caller passed in.
  header.speechPause = true;
  header.speechFineTune = 0;
  header.packLoopCount = 0;
  bool autoSpeaker = false;
  bool autoSpeakerAction = false;
  for (const AnsiString& line : fileLines) {
    // A byte 03 in a file line starts an id the writer never writes: what
    // follows it is ignored like the text after a TAB, so the line reads as
    // what saving it again would write.
    const std::string_view r = StatementText(line);
    if (r.empty()) {
      // A blank line becomes a real statement, so saving writes "分段=" in its place and not a blank
      // line.
      editorLines.Add(EditorLine("分段="_gbk, attributesOf("分段"_gbk), false));
      continue;
    }
    const size_t eq = r.find('=');
    const std::string_view key = r.substr(0, eq);
    const std::string_view value = eq == std::string_view::npos ? std::string_view() : r.substr(eq + 1);
    // Each continue goes on with the next file line, which keeps header lines out of the editor;
    // only None breaks out and reaches the Add below.
    switch (HeaderKeyOf(key)) {
      case THeaderKey::Title: header.title = AnsiString(value); continue;
      case THeaderKey::SpeechPause: header.speechPause = value == "1"; continue;
      case THeaderKey::FineTune: header.speechFineTune = TextToInt(value); continue;
      case THeaderKey::AutoSpeaker: autoSpeaker = value == "1"; continue;
      case THeaderKey::AutoSpeakerAction: autoSpeakerAction = value == "1"; continue;
      case THeaderKey::Pen: {
        const int pen = TextToInt(value);
        // The person belongs to the pen it was stored with. The same pen keeps the person passed
        // in, another one clears it until a following person line names a new one.
        if (pen != header.drawingPen) {
          header.drawingPen = pen;
          header.drawingPerson.clear();
          notes.penChanged = true;
        }
        continue;
      }
      case THeaderKey::Person: header.drawingPerson = AnsiString(value); continue;
      case THeaderKey::DrawLine: header.drawLine = value == "1"; continue;
      case THeaderKey::Page:
        if (ReadPage(value, header)) notes.paperRead = true;
        else notes.pageRejected = true;
        continue;
      case THeaderKey::None: break;
    }
    // "#=<statement>" takes the attributes of the statement's own keyword.
    const std::string_view lookupKey = key == "#" ? value.substr(0, value.find('=')) : key;
    // Unknown keywords are added like known ones, with whatever the lookup returns, so their text
    // survives the next save.
    editorLines.Add(EditorLine(r, attributesOf(lookupKey), key == "!"));
  }
  header.autoSpeaker = autoSpeaker;
  header.autoSpeakerAction = autoSpeakerAction;
  return notes;
}

// Ids, TABs and attributes are stripped from each line. With expandFolded the hidden lines follow
// directly after their head, so the file shows no trace of what was folded away; without it they
// are left out.
void WriteBlockProgram(const TStringList& editorLines, const TStringList& foldedLines,
                       bool expandFolded, const TBlockProgramHeader* header,
                       TStringList& fileLines) {
  fileLines.Clear();
  if (header) WriteHeader(*header, fileLines);
  for (const AnsiString& line : editorLines) {
    fileLines.Add(AnsiString(StatementText(line)));
    if (!expandFolded || StatementKeyword(line) != "!") continue;
    const std::string_view id = StatementLineId(line);
    for (const AnsiString& hidden : foldedLines) {
      // A hidden line is stored as head id, "=", editor line. Only the first "=" separates: for a
      // head with id 7, "7=a=1" is written as "a=1".
      const size_t eq = hidden.find('=');
      if (eq == AnsiString::npos || std::string_view(hidden).substr(0, eq) != id) continue;
      fileLines.Add(AnsiString(StatementText(std::string_view(hidden).substr(eq + 1))));
    }
  }
}

int CountKnownStatements(const TStringList& fileLines,
                         const TStatementAttributesLookup& attributesOf) {
  int count = 0;
  for (const AnsiString& line : fileLines) {
    const std::string_view r = BeforeTab(line);
    const size_t eq = r.find('=');
    // A keyword needs something after its "=" to count, so "分段=" alone adds nothing, although the
    // reader makes a statement of it.
    if (eq == std::string_view::npos || eq + 1 == r.size()) continue;
    const std::string_view key = r.substr(0, eq);
    if (HeaderKeyOf(key) != THeaderKey::None) continue;
    if (!attributesOf(key).empty()) ++count;
  }
  return count;
}

TProgramFileRead ReadBlockProgramFile(std::string_view modelPath, TStringList& fileLines) {
  TProgramFileRead read;
  if (!platform::FileExists(modelPath)) {
    read.missing = true;
    read.result = platform::FileResult::Failed("文件不存在"_gbk);
    return read;
  }
  // The size is tested before reading to refuse a huge file early; the read below has the same
  // bound because the file can still grow in between.
  if (QFileInfo(platform::ModelToQPath(modelPath)).size() > kMaxProgramFileBytes) {
    read.result = Refused("太大（超过16MB）"_gbk, modelPath);
    return read;
  }
  std::string bytes;
  read.result = platform::ReadWholeFile(modelPath, bytes, kMaxProgramFileBytes);
  // The platform's reasons are recognised by their text. Any other reason is passed on unchanged,
  // as would be a too-large reason whose wording changed.
  if (!read.result) {
    // A pipe or a device is refused by its type before anything is read; a
    // file that grew past the bound while it was read is too large.
    if (read.result.reason == platform::NotPlainFileReason())
      read.result = Refused("不是普通文件"_gbk, modelPath);
    else if (read.result.reason == "文件太大"_gbk)
      read.result = Refused("太大（超过16MB）"_gbk, modelPath);
    return read;
  }
  if (bytes.empty()) {
    read.result = Refused("是空的"_gbk, modelPath);
    return read;
  }
  // GBK text contains no zero byte, so one means binary data or another encoding such as UTF-16.
  if (bytes.find('\0') != std::string::npos) {
    read.result = Refused("已损坏（含有不是文字的内容）"_gbk, modelPath);
    return read;
  }
  // The bounds hold while the lines are split, so a file of nothing but
  // line ends stops at the line bound.
  TStringList lines;
  const platform::LineSplit split = platform::SplitLinesBounded(
      bytes, {kMaxProgramFileLines, kMaxProgramLineBytes}, lines);
  if (split == platform::LineSplit::TooManyLines) {
    read.result = Refused("的行数太多"_gbk, modelPath);
    return read;
  }
  if (split == platform::LineSplit::LineTooLong) {
    read.result = Refused("已损坏（有一行太长）"_gbk, modelPath);
    return read;
  }
  // The caller's list is replaced only here, after every check, so it keeps its content on each
  // refusal.
  fileLines = std::move(lines);
  return read;
}

TProgramFileRead LoadBlockProgram(std::string_view modelPath,
                                  const TStatementAttributesLookup& attributesOf,
                                  TBlockProgram& program, TProgramReadNotes* notes) {
  TStringList fileLines;
  TProgramFileRead read = ReadBlockProgramFile(modelPath, fileLines);
  if (!read) return read;
  TStringList lines;
  // Starting from the current header lets settings the file does not mention carry over.
  TBlockProgramHeader header = program.header;
  const TProgramReadNotes n = ReadBlockProgram(fileLines, attributesOf, lines, header);
  program.lines = std::move(lines);
  // The file holds the hidden lines as ordinary ones and the heads have new ids, so old folded
  // lines would match no head. The file name is not set here; that is left to the caller.
  program.folded.Clear();
  program.header = std::move(header);
  if (notes) *notes = n;
  return read;
}

// Folded parts are always written out, so folding or unfolding alone does not change the text. The
// name line is added only when a name is given, as the autosave does.
AnsiString BlockProgramText(const TBlockProgram& program, std::string_view programName) {
  TStringList fileLines;
  WriteBlockProgram(program.lines, program.folded, true, &program.header, fileLines);
  if (!programName.empty()) fileLines.Add(Joined("文件名="_gbk, programName));
  return fileLines.Text();
}

platform::FileResult SaveBlockProgram(std::string_view modelPath, const TBlockProgram& program,
                                      std::string_view programName) {
  const AnsiString folder = platform::ExtractFileDir(modelPath);
  // The outcome of making the folder is not looked at, since a folder that is still missing shows
  // up as the failure of the write.
  if (!folder.empty() && !platform::DirectoryExists(folder)) platform::ForceDirectories(folder);
  return platform::WriteWholeFile(modelPath, BlockProgramText(program, programName));
}

bool IsBlockProgramModified(const TBlockProgram& program) {
  // Without a file to compare with, any line at all counts as unsaved work.
  if (program.fileName.empty() || !platform::FileExists(program.fileName))
    return !program.lines.Empty();
  std::string bytes;
  // A file that cannot be read counts as modified, so unsaved work is reported rather than passed
  // over.
  if (!platform::ReadWholeFile(program.fileName, bytes, kMaxProgramFileBytes)) return true;
  // Both texts come from a TStringList and so end their lines alike. The header is part of the
  // comparison: a changed pen or paper size counts as a modification too.
  return TStringList(bytes).Text() != BlockProgramText(program);
}

// --- Recent programs ---------------------------------------------------------------

AnsiString RecentProgramsFile() { return platform::ProgramFolderModelPath() + "\\pro_g_file.ini"; }

platform::FileResult NoteRecentProgram(std::string_view file) {
  if (file.empty()) return platform::FileResult::Ok();
  TStringList list(FileToText(RecentProgramsFile()));
  // Going backwards keeps the remaining indices valid after a Delete, and every copy is removed:
  // noting "a" in a, b, A leaves b, a. The newest entry is last, so trimming takes from the front.
  for (int i = list.Count() - 1; i >= 0; --i)
    if (EqualsNoCase(list[i], file)) list.Delete(i);
  list.Add(AnsiString(file));
  while (list.Count() > kMaxRecentPrograms) list.Delete(0);
  const platform::FileResult folderNoted =
      NoteRecentFolder(platform::ProgramFolderModelPath(), platform::ExtractFileDir(file));
  const platform::FileResult written = platform::WriteWholeFile(RecentProgramsFile(), list.Text());
  // Both lists are attempted whatever happens to the other, and a failure of the program list is
  // the one reported first.
  return written.ok ? folderNoted : written;
}

namespace {
AnsiString RecentFoldersFile(std::string_view programFolder) {
  return StripTrailingBackslash(programFolder) + "\\_p_g_path.ini";
}
}  // namespace

TStringList RecentFolders(std::string_view programFolder) {
  return TStringList(FileToText(RecentFoldersFile(programFolder)));
}

platform::FileResult NoteRecentFolder(std::string_view programFolder, std::string_view folder) {
  if (folder.empty()) return platform::FileResult::Ok();
  TStringList list = RecentFolders(programFolder);
  for (int i = 0; i < list.Count(); ++i) {
    if (!EqualsNoCase(list[i], folder)) continue;
    list.Delete(i);
    break;
  }
  list.Add(AnsiString(folder));
  TStringList kept;
  // Folders that no longer exist are dropped before the limit is applied, so they do not push out
  // usable ones. This also holds for the folder just added.
  for (const AnsiString& entry : list)
    if (!entry.empty() && platform::DirectoryExists(entry)) kept.Add(entry);
  while (kept.Count() > kMaxRecentFolders) kept.Delete(0);
  return platform::WriteWholeFile(RecentFoldersFile(programFolder), kept.Text());
}

TStringList RecentProgramsNewestFirst(std::string_view openProgram) {
  const TStringList list(FileToText(RecentProgramsFile()));
  TStringList out;
  // The stored order is oldest first, hence the backward walk. The files are not checked for
  // existence, so an entry may point to one that is gone.
  for (int i = list.Count() - 1; i >= 0; --i) {
    if (list[i].empty() || EqualsNoCase(list[i], openProgram)) continue;
    out.Add(list[i]);
  }
  return out;
}

// --- Autosave --------------------------------------------------------------------

AnsiString BlockAutosaveFile(bool videoCreation) {
  // Each mode has its own file, so an autosave in one does not overwrite that of the other.
  return platform::ProgramFolderModelPath() + (videoCreation ? "\\_tmp_pro.g" : "\\_tmp_pro.v");
}

platform::FileResult WriteBlockAutosave(const TBlockProgram& program, bool videoCreation) {
  platform::FileResult result = SaveBlockProgram(BlockAutosaveFile(videoCreation), program, program.fileName);
  // An empty work folder leaves the stored one alone. The line end added below is trimmed again by
  // SetUpBlockEditorState.
  if (!result || ProgramWorkFolder.empty()) return result;
  return platform::WriteWholeFile(ProgramWorkFolderFile(), Joined(ProgramWorkFolder, kCrLf));
}

TAutosaveRestore RestoreBlockAutosave(const TStatementAttributesLookup& attributesOf,
                                      bool videoCreation, std::string_view drive,
                                      TBlockProgram& program) {
  TAutosaveRestore restore;
  TBlockProgram loaded;
  loaded.header = program.header;
  const TProgramFileRead read = LoadBlockProgram(BlockAutosaveFile(videoCreation), attributesOf, loaded);
  if (!read) {
    // Having no autosave is an ordinary start and gives no message; only a file that is there but
    // refused is reported.
    if (!read.missing) restore.message = read.result.reason;
    return restore;
  }
  restore.found = true;
  AnsiString remembered;
  for (int i = 0; i < loaded.lines.Count(); ++i) {
    if (StatementKeyword(loaded.lines[i]) != "文件名"_gbk) continue;
    remembered = AnsiString(StatementParamText(loaded.lines[i]));
    loaded.lines.Delete(i);
    break;
  }
  // A path without a colon gets the given drive: with drive "D", "\work\a.g" becomes
  // "D:\work\a.g".
  if (!remembered.empty() && remembered.find(':') == AnsiString::npos)
    remembered = Joined(Joined(drive, ":"), remembered);
  restore.rememberedFile = remembered;
  if (!remembered.empty()) {
    if (platform::FileExists(remembered)) {
      loaded.fileName = remembered;
    } else {
      // The file name stays unset, so the restored lines count as modified and a save cannot
      // silently recreate the vanished file. The restore itself still counts as found.
      restore.rememberedMissing = true;
      restore.message = "上次编辑的程序文件已不存在："_gbk;
      restore.message += kCrLf;
      restore.message += platform::DisplayPath(remembered);
      restore.message += kCrLf;
      restore.message += "程序已作为未命名程序恢复，请另存为。"_gbk;
    }
  }
  // The caller's program is replaced only at this point, so the early return above leaves it
  // untouched.
  program = std::move(loaded);
  return restore;
}

}  // namespace hlxk
