/*
 * Links the main window to the program editors, which it reaches through the BlockEditorServices,
 * TextEditors and BlockPackServices accessors. It runs program text for the tutorial or the
 * program of the editor that is showing, writes material-loading code into the C-like editor, and
 * drops the block editor's frame cache when a file its program may use is saved. The remaining
 * functions are helpers that classify statements, find the selection's centre and recognise timed
 * lyrics.
 */
#include "editor/program_window_operations.h"

#include <algorithm>
#include <cmath>

#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "foundation/run_context.h"
#include "editor/block_editor_services.h"
#include "editor/main_window_model.h"
#include "foundation/file_helpers.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"
#include "platform/string_list.h"
#include "platform/ui_services.h"
#include "textlang/block_pack_services.h"
#include "textlang/text_program_events.h"

namespace hlxk {

using namespace hlxk::literals;

// With the three flags off, EventLanguage answers kNone and canvas and key events reach no
// program. Only flags change here: a recorded input event stays in the run, and no program is told
// to stop.
void ReleasePaperFromPrograms(TRunContext& run) {
  PointTaking = 0;
  run.BlockEventsActive = run.CLikeEventsActive = run.PyLikeEventsActive = false;
  run.WaitingForInput = false;
}

int BlockStatementKind(std::string_view keyword) {
  static const std::vector<std::pair<AnsiString, int>> kinds = {
      {"绝对移动"_gbk, 1}, {"弧线移动"_gbk, 1}, {"坐标"_gbk, 1},       {"目标"_gbk, 1},
      {"画线"_gbk, 2},     {"画圆"_gbk, 2},     {"画长方形"_gbk, 2},   {"画棱形"_gbk, 2},
      {"画三角形"_gbk, 2}, {"画饼"_gbk, 2},     {"相对移动"_gbk, 3},   {"随机移动"_gbk, 3},
      {"复制一个"_gbk, 3}, {"图层复制"_gbk, 3}, {"图层移动"_gbk, 3},   {"图层随机移动"_gbk, 3},
      {"拉伸"_gbk, 4},     {"尺寸缩放"_gbk, 5}};
  // The whole keyword must match exactly, so one with a blank at its end gives 0 like an unknown
  // word.
  for (const auto& [word, kind] : kinds)
    if (word == keyword) return kind;
  return 0;
}

namespace {

AnsiString CodeString(std::string_view text) {
  AnsiString out;
  // Quotes and line breaks would end the string literal in the generated code, so they are left
  // out. Going byte by byte does not split GBK characters, whose second byte is never one of these
  // three.
  for (char c : text)
    if (c != '"' && c != '\r' && c != '\n') out += c;
  return "\"" + out + "\"";
}

}  // namespace

AnsiString MaterialLoadCode(bool byName, std::string_view nameOrPath, int index) {
  const AnsiString n = IntToText(index);
  if (byName) return "\r\n  xk_load(" + CodeString(nameOrPath) + "," + n + ");\r\n";
  // Folder and bare name go out as two statements: D:\art\cat.sc with index 2 gives
  // xk_path("D:\art"); and then xk_load_file("cat",2);. The folder loses a trailing backslash,
  // which would otherwise stand right before the closing quote.
  const AnsiString folder = StripTrailingBackslash(platform::ExtractFileDir(nameOrPath));
  const AnsiString name = platform::ChangeFileExt(platform::ExtractFileName(nameOrPath), "");
  return "\r\n  xk_path(" + CodeString(folder) + ");\r\n  xk_load_file(" + CodeString(name) + "," + n +
         ");\r\n";
}

TPoint SelectionCentre(TP* page, int paperWidth, int paperHeight) {
  TPoint centre{paperWidth / 2, paperHeight / 2};
  if (page == nullptr) return centre;
  page->ParseRawText();
  const auto [l, g] = page->FirstSelectedGroup();
  TL* layer = page->Layer(l);
  TG* group = layer ? layer->Group(g) : nullptr;
  if (group == nullptr) return centre;
  const TRectD b = group->GetBounds();
  // A group without width or height, such as a level line, counts as no selection and gives the
  // paper's centre.
  if (b.right - b.left == 0 || b.bottom - b.top == 0) return centre;
  // Rounds down on both sides of zero: bounds from -3 to 0 have their middle at -1.5 and give -2,
  // where the cast alone would give -1.
  return {static_cast<int>(std::floor((b.left + b.right) / 2)),
          static_cast<int>(std::floor((b.top + b.bottom) / 2))};
}

// Checks characters only, so an empty text and "::" pass too; IsTimedLyrics skips empty words and
// counts the colons itself.
bool IsTimeText(std::string_view text) {
  for (char c : text)
    if (!((c >= '0' && c <= '9') || c == ':' || c == '.')) return false;
  return true;
}

// Every line's first word must be a time with one or two colons: "01:23.5 la" passes, "123 la"
// makes the whole text fail. Text with no such word at all counts as timed.
bool IsTimedLyrics(std::string_view text) {
  const TStringList lines{AnsiString(text)};
  for (const AnsiString& line : lines) {
    const size_t blank = line.find(' ');
    const AnsiString first = Trim(blank == AnsiString::npos ? line : line.substr(0, blank));
    // Skips empty lines and also lines that begin with a blank, whose first word comes out empty
    // whatever follows.
    if (first.empty()) continue;
    const auto colons = std::count(first.begin(), first.end(), ':');
    if (colons < 1 || colons > 2 || !IsTimeText(first)) return false;
  }
  return true;
}

// --- Program windows -----------------------------------------------------------------------

void RunProgramText(std::string_view language, std::string_view text, bool tutorVoiceOff) {
  if (Trim(text).empty()) return;
  const AnsiString program = UnescapeBreaks56(text);
  const AnsiString l = LowerAscii(language);
  try {
    if (l == "g") {
      // A block program is handed over even with the voice off, which it learns from the second
      // argument; a text program is then only put into its editor and not started.
      BlockEditorServices().RunProgramText(program, !tutorVoiceOff);
      return;
    }
    // Any language other than "g" and "p" is treated as C-like.
    const char* letter = l == "p" ? "p" : "c";
    TextEditors().SetProgramText(letter, TStringList(program));
    if (tutorVoiceOff) return;
    if (l == "p")
      TextEditors().PlayPyLike();
    else
      TextEditors().PlayCLike();
  } catch (...) {
    // A faulty program must not stop the tutorial that runs it.
  }
}

bool RunActiveProgram(bool tutorVoiceOff) {
  if (tutorVoiceOff) return false;
  // The first editor found showing wins, in the order C-like, block, Python-like, so only one
  // program is started.
  if (TextEditors().Showing("c")) {
    TextEditors().PlayCLike();
    return true;
  }
  if (BlockEditorServices().RunIfShowing()) return true;
  if (TextEditors().Showing("p")) {
    TextEditors().PlayPyLike();
    return true;
  }
  return false;
}

bool GenerateLoadCode(bool byName, std::string_view nameOrPath, int index) {
  // Tested before the question, so the user is not asked when there is no C-like editor to receive
  // the code.
  if (!TextEditors().Showing("c")) return false;
  if (platform::Ui().ShowMessage("自动生成程序代码吗？"_gbk, "提示"_gbk, platform::kMsgYesNo) !=
      platform::kIdYes)
    return false;
  TextEditors().InsertIntoCLike(MaterialLoadCode(byName, nameOrPath, index));
  return true;
}

void ClearProgramPickCaches() { BlockEditorServices().ClearPickCaches(); }

void LockBlockEditorForTutorial() { BlockEditorServices().LockForTutorial(); }

bool PlayGraphPackage(std::string_view path) { return BlockPackServices().PlayPackage(AnsiString(path)); }

bool TForm1::TutorWaitMessage() {
  if (WaitTeacherEnd) Messages.ShowFloatMessage("等老师点完结束位置后再点"_gbk);
  return WaitTeacherEnd;
}

void TForm1::DocumentSaved(const AnsiString& path) { ResetGraphFrameCache(path); }

bool TForm1::OpenOtherKind(std::string_view extension, const AnsiString& path) {
  // The extension is expected with its dot. False means either another kind of file or an opener
  // that reported failure.
  if (EqualsNoCase(extension, ".trk") || EqualsNoCase(extension, ".hap"))
    return OpenMotionDocument(path, EqualsNoCase(extension, ".trk"));
  if (EqualsNoCase(extension, ".sc")) return OpenMaterialAsDocument(path);
  if (!EqualsNoCase(extension, ".gm")) return false;
  return PlayGraphPackage(path);
}

bool ResetGraphFrameCache(std::string_view savedFile) {
  if (BlockEditorServices().ProgramFile().empty()) return false;
  const size_t slash = savedFile.rfind('\\');
  const std::string_view folder = slash == std::string_view::npos ? std::string_view() : savedFile.substr(0, slash);
  // Only files directly in the work folder count: with D:\work as that folder, D:\work\a.sc goes
  // on to the extension test and D:\work\sub\a.sc does not.
  if (!EqualsNoCase(folder, ProgramWorkFolder)) return false;
  const size_t dot = savedFile.rfind('.');
  const AnsiString ext = dot == std::string_view::npos ? AnsiString() : AnsiString(savedFile.substr(dot + 1));
  bool known = false;
  // Compared without the dot, which the substr above has cut off.
  for (const char* e : {"hl", "sc", "trk", "hap"}) known = known || EqualsNoCase(ext, e);
  if (!known) return false;
  BlockEditorServices().ResetFrameCache();
  return true;
}

}  // namespace hlxk
