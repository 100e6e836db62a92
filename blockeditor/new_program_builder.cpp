/*
 * Turns the dialog's choices into a saved program. BuildNewProgram resets the model, sets file,
 * folder and paper, then adds background, cover and sound before AddPageStatements hands over to
 * the chosen page's helper. The helpers write through TStatementWriter or let the model append
 * narration itself, so the order of calls is the order of statements. ProgramWorkFolder is shared
 * state that must be set before files are copied. The remaining functions leave the model alone
 * and only look up names and files for the dialog.
 */
#include "blockeditor/new_program_builder.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "blocklang/block_program_file.h"
#include "blocklang/program_packages.h"
#include "blocklang/statement_line_text.h"
#include "foundation/argument_text.h"
#include "foundation/file_helpers.h"
#include "foundation/material_lookup.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "platform/file_io.h"
#include "platform/paths.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// One argument to replace: n is its position in the statement counted from 0, so in 调出素材 0 is the
// name, 1 the size, 2 and 3 the coordinates.
struct TItem {
  int n;
  AnsiString value;
};

// Part of a paper side in whole pixels, rounded down: 601 at 0.75 is 450.75 and gives 450.
int Scaled(int side, double factor) { return static_cast<int>(std::floor(side * factor)); }

// Appends statements to the program being built, in the editor's form.
class TStatementWriter {
 public:
  explicit TStatementWriter(TProgramGraphModel& model) : model_(model) {}

  // A statement written out in full.
  void Literal(const AnsiString& text) {
    // The keyword is needed to find the catalogue attributes, which follow the arguments after a
    // tab; the line also gets its id here, so statements should enter the program through this
    // method.
    const AnsiString keyword = SplitBefore("=", text);
    model_.ProgramLines.Add(WithFreshId(text + "\t" + model_.CatalogueAttributes(keyword)));
  }
  // The keyword's catalogue defaults with some items changed (labels kept).
  void Defaults(const AnsiString& keyword, const std::vector<TItem>& items = {}) {
    // A keyword the catalogue lacks adds no statement, without telling the caller.
    const int row = IndexOfKey(keyword, model_.CatalogueLines);
    if (row < 0) return;
    // The attributes after the tab are cut off first, because Literal appends them again; what
    // follows "=" is then the plain argument list.
    AnsiString args = SplitAfter("=", SplitBefore("\t", model_.CatalogueLines[row]));
    for (const TItem& item : items) args = SetLabelledArg(item.n, args, item.value);
    Literal(keyword + "=" + args);
  }

 private:
  TProgramGraphModel& model_;
};

// `afterwards` fills 完后删除: the cartoon page leaves it empty, the picture and video pages pass
// "--所有素材--".
AnsiString SpeechOrSubtitle(bool voice, const AnsiString& text, const AnsiString& afterwards) {
  const AnsiString quoted = "\"" + text + "\"";
  if (voice) return "说话=发音人:,说话:"_gbk + quoted + ",|速度:中速,字幕:,完后删除:"_gbk + afterwards;
  return "字幕=秒数:3,字幕:"_gbk + quoted + ",完后删除:"_gbk + afterwards;
}

// The memo's trimmed lines that are not empty.
TStringList FilledLines(const AnsiString& text) {
  TStringList out;
  for (const AnsiString& line : TStringList(text))
    if (!Trim(line).empty()) out.Add(Trim(line));
  return out;
}

// Each line of the text becomes one 字幕 statement, and a blank line becomes a 分段. Without a singer
// only the seconds and the lyric are set; with one, the figure, action, repeat, speed and mouth
// items are filled too.
void AddSongLyrics(TProgramGraphModel& model, TStatementWriter& add, const TWizardChoices& c) {
  const bool singer = !c.singer.empty(), dance = !c.dance.empty();
  if (singer) add.Defaults("调出素材"_gbk, {{0, c.singer}});
  // Only the first lyric names the chosen dance; later ones take "-继承-". Blank lines do not use up
  // this flag.
  bool firstDanced = true;
  for (const AnsiString& raw : TStringList(c.text)) {
    const AnsiString line = Trim(raw);
    if (line.empty()) {
      add.Defaults("分段"_gbk);
      continue;
    }
    // A lyric is a single argument: its commas and colons are made safe.
    std::vector<TItem> items = {{0, Trim(c.lyricSeconds)}, {1, MakeArgTextSafe(line)}};
    if (singer) {
      items.push_back({3, dance ? "_所有_"_gbk : c.singer});
      if (dance) {
        const AnsiString action = firstDanced ? SplitBefore(",", c.dance) : "-继承-"_gbk;
        firstDanced = false;
        items.push_back({4, action});
        items.push_back({5, "连续"_gbk});
        items.push_back({6, action == "舞蹈3"_gbk ? "默认"_gbk : "慢一点"_gbk});
      } else {
        // Without a dance each lyric draws its own action. The text before the first comma is the
        // action and field 1 its repeat; when nothing is drawn both items are written empty.
        const AnsiString drawn = model.View().RandomDefaultAction().value_or(AnsiString());
        items.push_back({4, SplitBefore(",", drawn)});
        items.push_back({5, CharField(drawn, ',', 1)});
        items.push_back({6, "慢一点"_gbk});
      }
      items.push_back({7, RepeatNameOf(*model.Random)});
      items.push_back({8, SplitBefore(",", model.RandomEndMouth())});
    }
    add.Defaults("字幕"_gbk, items);
  }
}

// The figure is called up before its actions and expressions, which name no person themselves. Its
// size is three quarters of the paper height, 450 on a height of 600. Without a person the page
// adds nothing, not even its text.
void AddCartoon(TStatementWriter& add, const TWizardChoices& c, int height) {
  if (c.person.empty()) return;
  add.Literal("调出素材=名称:"_gbk + c.person + ",大小:"_gbk + IntToText(Scaled(height, 0.75)) +
              ",坐标X:,坐标Y:,生存秒数:0"_gbk);
  for (const AnsiString& a : c.actions)
    add.Literal("人物动作=动作:"_gbk + a + ",方式:连续,方向:正向,顺序:正序,|速度:,添加:,肥瘦:100,缩放:100,偏移X:,Y:"_gbk);
  for (const AnsiString& e : c.expressions) add.Literal("人物表情=表情:"_gbk + e + ",方式:连续,速度:,添加:替换"_gbk);
  // Mode 2 keeps the text whole in a single statement, which is why its line breaks are escaped;
  // the other modes write one statement per filled line.
  if (c.textMode == 2) {
    if (!Trim(c.text).empty()) add.Literal("字幕解说=文字:"_gbk + EscapeBreaks4(c.text));
    return;
  }
  for (const AnsiString& line : FilledLines(c.text)) add.Literal(SpeechOrSubtitle(c.textMode == 0, line, {}));
}

void AddLecture(TProgramGraphModel& model, TStatementWriter& add, const TWizardChoices& c, int width, int height) {
  if (c.person.empty()) return;
  // Only the size is given, so the material's name stays the catalogue's default for 调出素材.
  if (c.blackboard) add.Defaults("调出素材"_gbk, {{1, IntToText(width)}});
  if (c.place == 0) {
    add.Defaults("调出素材"_gbk, {{0, c.person}, {1, IntToText(Scaled(height, 0.75))}});
  } else {
    // In a corner the figure is smaller and gets a position. On 800 × 600 paper its size is 198
    // and Y is 450, with X 200 for place 1 and 600 for place 2.
    add.Defaults("调出素材"_gbk, {{0, c.person},
                                  {1, IntToText(Scaled(height, 0.33))},
                                  {2, IntToText(Scaled(width, c.place == 1 ? 0.25 : 0.75))},
                                  {3, IntToText(Scaled(height, 0.75))}});
  }
  if (!Trim(c.text).empty()) c.textMode == 0 ? model.AppendSpeechLines(c.text) : model.AppendSubtitleLines(c.text);
}

// Adds the material between the start and the end of 动态绘画, so the order of these statements
// matters. A material that holds a skeleton figure is also given an action and an expression after
// the drawing has ended.
void AddDrawing(TStatementWriter& add, const TWizardChoices& c, const TWizardServices& s, const AnsiString& folder,
                int width, int height) {
  if (c.material.empty()) return;
  const AnsiString name = SplitBeforeLast(".", c.material);
  // The name is checked before a path is built from it; a rejected one adds no statements.
  if (!IsContainedMaterialName(name)) return;
  AnsiString file = platform::JoinPath(s.resourceFolder, name + ".sc");
  // The program's folder is the fallback when the resource folder is not set or lacks the file.
  if (s.resourceFolder.empty() || !platform::FileExists(file)) file = platform::JoinPath(folder, name + ".sc");
  std::string text;
  TStringList groups;
  // An unreadable file counts as no figure: the statements are still written, with the material as
  // wide as the paper instead of three quarters of its height.
  const bool figure = platform::ReadWholeFile(file, text).ok && SplitMaterialGroups(text, groups);
  add.Defaults("调出素材"_gbk, {{0, name}, {1, IntToText(figure ? Scaled(height, 0.75) : width)}});
  add.Defaults("运动次数"_gbk, {{0, "10"}});
  add.Defaults("运动模式"_gbk, {{0, "动态绘画1"_gbk}, {1, "大"_gbk}, {2, "高速"_gbk}});
  add.Defaults("运动秒数"_gbk, {{0, "30"}});
  add.Defaults("运动模式"_gbk, {{0, "动态绘画结束"_gbk}});
  if (!figure) return;
  add.Defaults("人物动作"_gbk, {{0, "讲解"_gbk}});
  add.Defaults("人物表情"_gbk, {{0, "说话"_gbk}});
}

// 趣味动画: the narration (subtitled as "3=<line>" lines, as a text, else
// spoken), then each ticked built-in animation as a pack module of its name
// at the end of the program.
void AddFunAnimation(TProgramGraphModel& model, TStatementWriter& add, const TWizardChoices& c,
                     const TWizardServices& s) {
  if (!Trim(c.text).empty()) {
    if (c.textMode == 1) {
      // Each filled line gets "3=" in front, so "你好" becomes "3=你好", and the list is then escaped
      // into one argument.
      TStringList timed;
      for (const AnsiString& line : FilledLines(c.text)) timed.Add("3=" + line);
      add.Literal("字幕解说=文字:"_gbk + EscapeBreaks4(timed.Text()));
    } else if (c.textMode == 2) {
      add.Literal("文字解说=文字:"_gbk + EscapeBreaks4(c.text) +
                  ",字体:黑体,字号:24,位置X:,位置Y:上部,|颜色:,显示行数:1,滚动速度:2"_gbk);
    } else {
      add.Literal("语音解说=文字:"_gbk + EscapeBreaks4(c.text) + ",发音人:,语速:中速,字幕:显示"_gbk);
    }
  }
  // The selection is dropped first so that the modules go to the end of the program instead of
  // near a selected statement.
  model.SelStart = model.SelEnd = -1;
  for (const AnsiString& animation : c.ticked) {
    // On this page `ticked` holds animation names, not files; a name without a program in the help
    // text is skipped.
    const AnsiString program = HelpProgramText(s.helpText, animation);
    if (!program.empty()) model.AddPackModuleFromText(animation, program);
  }
}

// Runs the helper of the chosen page; a page number outside the enum adds nothing, leaving a
// program of background, cover and sound.
void AddPageStatements(TProgramGraphModel& model, TStatementWriter& add, const TWizardChoices& c,
                       const TWizardServices& s, const AnsiString& folder, int width, int height) {
  switch (c.page) {
    case kWizardBasic:
      if (!Trim(c.text).empty()) c.subtitles ? model.AppendSubtitleLines(c.text) : model.AppendSpeechLines(c.text);
      break;
    case kWizardPictures:
    case kWizardVideos:
      // Each ticked file is followed at once by its own narration, numbered from 1: the first gets
      // "第1张图片". Files keep the order of the list.
      for (int i = 0; i < c.ticked.Count(); ++i) {
        if (c.page == kWizardPictures)
          add.Literal("调出素材=名称:"_gbk + c.ticked[i] + ",大小:"_gbk + IntToText(width) + ",坐标X:,坐标Y:,生存秒数:0"_gbk);
        else
          add.Literal("视频=文件名:"_gbk + c.ticked[i] + ",声音:不要,循环:否,|特效:,大小:"_gbk + IntToText(width) +
                      ",坐标X:,坐标Y:,开始秒数:0,时长:0"_gbk);
        add.Literal(SpeechOrSubtitle(c.voice, "第"_gbk + IntToText(i + 1) + "张图片"_gbk, "--所有素材--"_gbk));
      }
      break;
    case kWizardSong: AddSongLyrics(model, add, c); break;
    case kWizardFun: AddFunAnimation(model, add, c, s); break;
    case kWizardCartoon: AddCartoon(add, c, height); break;
    case kWizardLecture: AddLecture(model, add, c, width, height); break;
    case kWizardDrawing: AddDrawing(add, c, s, folder, width, height); break;
    default: break;
  }
}

// The extension is compared in lower case and with its dot, so "A.PNG" matches ".png"; entries of
// the list must be written that way.
bool HasExtension(const AnsiString& name, std::initializer_list<const char*> extensions) {
  const AnsiString ext = LowerAscii(platform::ExtractFileExt(name));
  for (const char* e : extensions)
    if (ext == e) return true;
  return false;
}

}  // namespace

// The steps depend on each other: NewProgram() comes before the file name and header are set, and
// the work folder must exist before a background, sound or clipboard picture is put into it.
bool BuildNewProgram(TProgramGraphModel& model, const TWizardChoices& c, const TWizardServices& s) {
  const int width = TextToInt(Trim(c.widthText));
  const int height = TextToInt(Trim(c.heightText));
  if (s.paper) s.paper->ResizePaper(width, height);
  model.NewProgram();
  model.ProgramFileName = c.targetFile;
  ProgramWorkFolder = platform::ExtractFileDir(c.targetFile);
  platform::ForceDirectories(ProgramWorkFolder);
  // These ids belonged to the statements of the replaced program.
  model.DesignHiddenIds.Clear();
  const auto inRange = [](int side) { return side >= kMinProgramPaperSide && side <= kMaxProgramPaperSide; };
  // Both sides must be in range for either to be taken; otherwise the header keeps the size
  // NewProgram() left.
  if (inRange(width) && inRange(height)) {
    model.ProgramHeader.paperWidth = width;
    model.ProgramHeader.paperHeight = height;
  }
  // Only 趣味动画 replays its pack modules; a count that is no number, or
  // is negative, is none.
  model.ProgramHeader.packLoopCount = c.page == kWizardFun ? std::max(0, TextToInt(Trim(c.loopText))) : 0;

  TStatementWriter add(model);
  AnsiString background;
  if (!c.background.empty() && platform::FileExists(c.background)) background = model.CopyIntoProgramFolder(c.background);
  // An empty result moves on to the next source, so a file that could not be copied is treated
  // like one that was not chosen: clipboard picture first, then the colour.
  if (background.empty()) background = model.SaveClipboardPicture(ProgramWorkFolder);
  if (background.empty()) background = "--天蓝灰--"_gbk;
  add.Defaults("背景"_gbk, {{0, background}});
  if (!Trim(c.cover).empty()) add.Defaults("封面"_gbk, {{1, MakeArgTextSafe(Trim(c.cover))}});
  if (!c.sound.empty()) {
    // A sound that cannot be copied is left out, and the program is built without it.
    const AnsiString sound = model.CopyIntoProgramFolder(c.sound);
    if (!sound.empty()) add.Defaults("背景音"_gbk, {{0, sound}});
  }
  AddPageStatements(model, add, c, s, ProgramWorkFolder, width, height);

  const bool saved = model.SaveProgram();
  // Undo is cleared after the statements are in, so the user cannot step back into a half-built
  // program. This also happens when saving failed; only the return value tells.
  model.ClearUndo();
  model.SelStart = model.SelEnd = -1;
  model.Refresh();
  model.View().CaptionChanged();
  return saved;
}

// For the folder 作业 this gives 作业, or 文件1 once 作业.g exists. If the numbered names are used up as
// well, the first name comes back although its file exists.
AnsiString ProposedProgramName(std::string_view folder) {
  const AnsiString trimmed = StripTrailingBackslash(folder);
  AnsiString name = platform::ExtractFileName(trimmed);
  // A drive root such as "D:" has no folder name, and a colon cannot stand in a file name.
  if (name.empty() || name.find(':') != AnsiString::npos) name = "文件"_gbk;
  const auto taken = [&](const AnsiString& n) { return platform::FileExists(platform::JoinPath(trimmed, n + ".g")); };
  if (!taken(name)) return name;
  for (int i = 1; i <= 10000; ++i) {
    const AnsiString numbered = "文件"_gbk + IntToText(i);
    if (!taken(numbered)) return numbered;
  }
  return name;
}

TWizardStart WizardStartForFile(std::string_view selectedFile) {
  TWizardStart start;
  if (selectedFile.empty()) return start;
  const AnsiString file(selectedFile);
  // A missing or unreadable text gives empty lyrics, so the song page still opens with its sound.
  const auto readText = [](const AnsiString& path) {
    std::string text;
    return platform::FileExists(path) && platform::ReadWholeFile(path, text).ok ? AnsiString(text) : AnsiString();
  };
  if (HasExtension(file, {".wav", ".mp3"})) {
    start = {true, file, readText(platform::ChangeFileExt(file, ".txt"))};
  } else if (HasExtension(file, {".txt"})) {
    // For a text, .wav is tried before .mp3 and the first one found wins; with neither beside it
    // the default start is returned.
    for (const char* ext : {".wav", ".mp3"}) {
      const AnsiString twin = platform::ChangeFileExt(file, ext);
      if (platform::FileExists(twin)) return {true, twin, readText(file)};
    }
  }
  return start;
}

TStringList WizardListFiles(TWizardFiles kind, std::string_view resourceFolder, std::string_view folder) {
  TStringList out;
  if (kind == TWizardFiles::Persons) {
    out.Add("人物禾禾"_gbk);
    out.Add("人物鹿鹿"_gbk);
  }
  // Nothing is merged: a file name present in both folders is listed twice, the resource folder's
  // entry first.
  for (const std::string_view dir : {resourceFolder, folder}) {
    if (dir.empty()) continue;
    for (const platform::FolderEntry& e : platform::ListFolder(dir)) {
      if (e.isFolder) continue;
      switch (kind) {
        case TWizardFiles::Pictures:
          if (HasExtension(e.name, {".jpg", ".jpeg", ".png", ".bmp", ".gif"})) out.Add(e.name);
          break;
        case TWizardFiles::Videos:
          if (HasExtension(e.name, {".mp4", ".avi"})) out.Add(e.name);
          break;
        // The extension does not show whether a material holds a figure, so each .sc file is read
        // and split. One that cannot be read is left out; "小明.sc" with a figure is offered as
        // "小明".
        case TWizardFiles::Persons: {
          if (!HasExtension(e.name, {".sc"})) break;
          std::string text;
          TStringList groups;
          if (platform::ReadWholeFile(platform::JoinPath(dir, e.name), text).ok && SplitMaterialGroups(text, groups))
            out.Add(platform::ChangeFileExt(e.name, ""));
          break;
        }
        case TWizardFiles::Materials:
          if (HasExtension(e.name, {".sc"})) out.Add(e.name);
          break;
      }
    }
  }
  return out;
}

// The lists hold other lines as well; only those whose key is "name", in any letter case, count,
// so "name=讲解" gives "讲解".
TStringList WizardBuiltInNames(bool expressions) {
  TStringList out;
  for (const AnsiString& line : BuiltInMaterialList(expressions ? BuiltInMaterials::Smiles : BuiltInMaterials::Tracks))
    if (EqualsNoCase(SplitBefore("=", line), "name")) out.Add(SplitAfter("=", line));
  return out;
}

}  // namespace hlxk
