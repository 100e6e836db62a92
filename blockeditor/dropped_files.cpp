// Files given to the editor instead of statements: a file dropped on the
// canvas or the first file of a paste becomes the statement it stands for,
// or goes into the selected statement of a fitting kind; files named in
// statements are copied into the program's folder under a free name.
#include <algorithm>
#include <cmath>

#include "blockeditor/program_graph_model.h"
#include "blocklang/statement_line_text.h"
#include "foundation/file_helpers.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/ui_services.h"
#include "shapes/png_image.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The file's kind: its extension without the dot, lower case.
AnsiString KindOf(std::string_view path) {
  // The dot is cut only when there is an extension; a name without one gives the empty kind, which
  // fits none of the lists below.
  const AnsiString ext = platform::ExtractFileExt(path);
  return LowerAscii(ext.empty() ? ext : ext.substr(1));
}

bool KindIn(const AnsiString& kind, std::initializer_list<const char*> kinds) {
  for (const char* k : kinds)
    if (kind == k) return true;
  return false;
}

AnsiString Stem(std::string_view name) { return platform::ChangeFileExt(name, ""); }

// Compares the file's own folder with the given one, without regard to case or a closing
// backslash. A file in a subfolder does not count as inside, and an empty folder setting contains
// nothing.
bool InFolder(std::string_view path, std::string_view folder) {
  if (folder.empty()) return false;
  return EqualsNoCase(StripTrailingBackslash(platform::ExtractFilePath(path)), StripTrailingBackslash(folder));
}

void Tell(const AnsiString& text) { platform::Ui().ShowMessage(text, "提示"_gbk, platform::kMsgOk); }

}  // namespace

// Returns the name a statement should use, which may differ from the file's own: when "a.png" is
// taken, the copy becomes "a_1.png", then "a_2.png" and so on. Without a program folder the path
// comes back unchanged, and a file already in the folder is not copied again. An empty result
// means the copy failed and the user has been told, so callers must stop there.
AnsiString TProgramGraphModel::CopyIntoProgramFolder(std::string_view path) {
  const AnsiString folder = StripTrailingBackslash(ProgramWorkFolder);
  if (folder.empty()) return AnsiString(path);
  const AnsiString name = platform::ExtractFileName(path);
  if (InFolder(path, folder)) return name;
  AnsiString target = folder + "\\" + name;
  // A folder of the same name blocks a target just as a file does. The numbers 1 to 1000 are tried
  // before giving up.
  for (int n = 1; platform::FileExists(target) || platform::DirectoryExists(target); ++n) {
    if (n > 1000) {
      // Every numbered name is taken: nothing is overwritten.
      Tell("项目文件夹中没有可用的文件名:"_gbk + name);
      return {};
    }
    target = folder + "\\" + Stem(name) + "_" + IntToText(n) + platform::ExtractFileExt(name);
  }
  if (const platform::FileResult copied = platform::CopyWholeFile(path, target); !copied) {
    Tell("文件没有复制到项目文件夹:"_gbk + name + "\r\n" + copied.reason);
    return {};
  }
  return platform::ExtractFileName(target);
}

// Unlike CopyIntoProgramFolder, this leaves a file of the material stage folder where it is and
// gives only its name. A path that does not exist is also reduced to its name, without a message.
AnsiString TProgramGraphModel::TakeIntoProgramFolder(std::string_view path) {
  if (InFolder(path, MaterialStageFolder)) return platform::ExtractFileName(path);
  if (!platform::FileExists(path)) return platform::ExtractFileName(path);
  return CopyIntoProgramFolder(path);
}

void TProgramGraphModel::ScrollSelectionIntoView() {
  // On a paper ten row steps high this gives 9 - 2 = 7 rows. Selecting row 20 from the top then
  // sets TopRow to 20 - 7 + 3 = 16, which leaves some rows free below the selection.
  const int visible = (PaperHeight() - kRowStep / 2) / kRowStep - 2;
  if (SelStart < TopRow || SelStart > TopRow + visible) TopRow = std::max(0, SelStart - visible + 3);
}

// Returns the new statement's index, or -1 when the kind is unknown, the copy fails or the
// insertion fails. The kind is settled first, so an unknown file is never copied. A negative `at`
// clears the selection before inserting and allows the subtitles for a song; otherwise `at` is
// limited to the line count.
int TProgramGraphModel::InsertStatementForFile(std::string_view path, int at) {
  const AnsiString kind = KindOf(path);
  AnsiString keyword;
  const TPoint paper = View().MainPaperSize();
  if (kind == "sc") keyword = "调出素材"_gbk;
  else if (KindIn(kind, {"jpg", "jpeg", "png", "gif", "bmp", "gsc"})) keyword = "调出素材"_gbk;
  else if (KindIn(kind, {"wav", "mp3"})) keyword = FindStatementLine("背景音"_gbk) >= 0 ? "配音"_gbk : "背景音"_gbk;
  else if (KindIn(kind, {"avi", "mp4"})) keyword = "视频"_gbk;
  else if (kind == "trk") keyword = "人物动作"_gbk;
  else if (kind == "hap") keyword = "人物表情"_gbk;
  else return -1;
  const AnsiString name = CopyIntoProgramFolder(path);
  if (name.empty()) return -1;
  // These three kinds are named without extension in the statement; pictures, sounds and videos
  // keep theirs.
  const AnsiString value = KindIn(kind, {"sc", "trk", "hap"}) ? Stem(name) : name;
  TParamValue size;
  // On a 640 x 480 paper a picture gets the shorter side, 480, as parameter 1, and a video the
  // longer side, 640, as parameter 4.
  if (keyword == "调出素材"_gbk && kind != "sc") size = {1, IntToText(std::min(paper.x, paper.y))};
  if (keyword == "视频"_gbk) size = {4, IntToText(std::max(paper.x, paper.y))};
  SelStart = SelEnd = at < 0 ? -1 : std::min(at, ProgramLines.Count());
  const int index = InsertStatementWith(keyword, {{0, value}, size});
  if (index < 0) return -1;
  if (at < 0 && keyword == "背景音"_gbk) {
    // One four-second subtitle a line of the song.
    AnsiString sound = UserResourceFolder.empty() ? AnsiString() : UserResourceFolder + "\\" + name;
    // The sound is looked for in the user's resource folder, then in the program folder, and last
    // at the path it was dropped from.
    if (!platform::FileExists(sound)) sound = platform::JoinPath(ProgramWorkFolder, name);
    if (!platform::FileExists(sound)) sound = AnsiString(path);
    if (const std::optional<int> seconds = View().SoundSeconds(sound)) {
      // Dividing by 4.0 keeps the fraction for rounding up: a song of 10 seconds gives 2.5, so
      // three subtitles.
      const int lines = static_cast<int>(std::ceil(*seconds / 4.0));
      const int subtitle = IndexOfKey("字幕"_gbk, CatalogueLines);
      // Each subtitle is a copy of the catalogue line with an id of its own. When the catalogue
      // has no such line, the index is negative and nothing is added.
      for (int i = 0; i < lines && subtitle >= 0; ++i)
        ProgramLines.Add(SetParamValue(WithFreshId(CatalogueLines[subtitle]), 0, "4"));
      SelStart = SelEnd = ProgramLines.Count() - 1;
    }
  }
  if (at < 0) ScrollSelectionIntoView();
  else View().DesignChanged();
  Refresh();
  return index;
}

// Packs, timed texts and plain texts are handled first, whatever is selected. Other files go to
// the selected statement if a rule fits, else into a new statement.
TProgramGraphModel::TDropResult TProgramGraphModel::DropFiles(std::string_view path) {
  using K = TDropResult::Kind;
  TDropResult r;
  if (!platform::FileExists(path)) return r;
  const AnsiString kind = KindOf(path);
  if (kind == "g") {
    TStringList lines;
    lines.SetText(ReadTextFile(path));
    InsertPackFromLines(lines, Stem(platform::ExtractFileName(path)));
    r.kind = K::Changed;
    return r;
  }
  if (kind == "tim") {
    TStringList lines;
    TimedTextToSubtitles(ReadTextFile(path), lines);
    AppendProgramLinesAsEdit(lines);
    r.kind = K::Changed;
    return r;
  }
  if (kind == "txt") {
    // The file's last line break does not make a one-line text two lines.
    PendingPasteText = ReadTextFile(path);
    while (!PendingPasteText.empty() && (PendingPasteText.back() == '\n' || PendingPasteText.back() == '\r'))
      PendingPasteText.pop_back();
    // No statement changes yet: the text waits in PendingPasteText, and the result tells the
    // caller that it is there.
    PendingPasteFromFile = true;
    r.kind = K::TextOffered;
    return r;
  }
  if (SelStart < 0 || SelStart >= ProgramLines.Count()) {
    r.kind = InsertStatementForFile(path, -1) >= 0 ? K::Changed : K::Nothing;
    return r;
  }
  // The selected statement takes the file when its kind fits.
  struct Rule {
    const char* keyword;
    std::initializer_list<const char*> kinds;
    const char* editor;
    bool copied;  // copied (not taken in) and named without extension
  };
  // The first row fitting both keyword and kind wins. "动作表情" has two rows because its motion and
  // expression files go to different editors.
  static const Rule kRules[] = {
      {"背景", {"jpg", "png", "hl", "jpeg", "gif", "bmp"}, "bk", false},
      {"调出素材", {"jpg", "png", "gsc", "jpeg", "gif", "bmp", "sc", "hl"}, "sc", false},
      {"追加图片", {"jpg", "png", "gsc", "jpeg", "gif", "bmp"}, "sc", false},
      {"图片解说", {"jpg", "png", "gsc", "jpeg", "gif", "bmp", "sc", "hl"}, "hl_png_file", false},
      {"背景音", {"wav", "mp3"}, "hl_wav_file_b", false},
      {"配音", {"wav", "mp3"}, "hl_wav_file", false},
      {"视频", {"avi", "mp4"}, "hl_mp4_file", false},
      {"人物动作", {"trk"}, "act", true},
      {"人物表情", {"hap"}, "exp", true},
      {"动作表情", {"trk"}, "act", true},
      {"动作表情", {"hap"}, "exp", true},
  };
  const std::string_view keyword = StatementKeyword(ProgramLines[SelStart]);
  for (const Rule& rule : kRules) {
    if (keyword != platform::Utf8ToGbk(rule.keyword) || !KindIn(kind, rule.kinds)) continue;
    AnsiString name = rule.copied ? CopyIntoProgramFolder(path) : TakeIntoProgramFolder(path);
    if (name.empty()) return r;
    // Only "调出素材" drops the extension of an "sc" file; "图片解说" accepts the same kind but keeps the
    // full name.
    if (rule.copied || (keyword == "调出素材"_gbk && kind == "sc")) name = Stem(name);
    // The statement itself is not changed here; the caller receives the editor's key and the value
    // meant for it.
    r.kind = K::Editor;
    r.editor = rule.editor;
    r.value = name;
    return r;
  }
  // For this keyword an unfitting file is ignored, where other statements get a new statement
  // inserted at the selection.
  if (keyword == "动作表情"_gbk) return r;
  r.kind = InsertStatementForFile(path, SelStart) >= 0 ? K::Changed : K::Nothing;
  return r;
}

// Takes the first free name from "1.png" to "1000.png", so gaps are filled: with 1 and 3 present,
// the picture becomes "2.png". The result is the bare name, or empty when there is no folder, no
// picture, no free number or the save fails.
AnsiString TProgramGraphModel::SaveClipboardPicture(std::string_view folder) {
  const AnsiString dir = StripTrailingBackslash(folder);
  if (dir.empty()) return {};
  platform::TBitmap picture;
  if (!Clipboard->Picture(picture)) return {};
  for (int n = 1; n <= 1000; ++n) {
    const AnsiString name = IntToText(n) + ".png";
    if (platform::FileExists(dir + "\\" + name)) continue;
    TPngImage png;
    png.Assign(picture);
    if (!png.SaveToFile(dir + "\\" + name)) {
      Tell("文件没有保存"_gbk);
      return {};
    }
    return name;
  }
  return {};
}

TProgramGraphModel::TDropResult TProgramGraphModel::PasteClipboardPicture() {
  using K = TDropResult::Kind;
  TDropResult r;
  const bool selected = SelStart >= 0 && SelStart < ProgramLines.Count();
  const AnsiString keyword = selected ? AnsiString(StatementKeyword(ProgramLines[SelStart])) : AnsiString();
  // Checked before saving, so that a selection which cannot take a picture leaves no file behind
  // in the program folder.
  if (selected && keyword != "背景"_gbk && keyword != "调出素材"_gbk) return r;
  const AnsiString name = SaveClipboardPicture(ProgramWorkFolder);
  if (name.empty()) return r;
  if (!selected) {
    InsertStatementWith("调出素材"_gbk, {{0, name}});
    ScrollSelectionIntoView();
    Refresh();
    r.kind = K::Changed;
    return r;
  }
  View().DesignChanged();
  r.kind = K::Editor;
  r.editor = keyword == "背景"_gbk ? "bk" : "sc";
  r.value = name;
  return r;
}

void TProgramGraphModel::ImportScript(const TStringList& lines) {
  // An edit still open in place is finished before the imported lines are appended.
  CommitInPlaceEdit();
  AppendProgramLinesAsEdit(ScriptToSpeech(lines));
}

}  // namespace hlxk
