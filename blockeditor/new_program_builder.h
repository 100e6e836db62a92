// The new-program builder: what the new-program dialog collected (paper
// size, background picture and sound, cover title and the content of one
// kind of short video) becomes the first statements of a program, saved at
// once under the name chosen; and the dialog's start: the proposed name,
// the page and sound a selected file of the file panel gives, and the
// files its lists offer.
#pragma once

#include <string_view>

#include "blockeditor/program_graph_model.h"
#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

// The dialog's pages, by their index.
enum TWizardPage : int {
  kWizardBasic = 0,     // 基本: text as subtitles or speech
  kWizardPictures = 1,  // 图片组合
  kWizardVideos = 2,    // 视频组合
  kWizardSong = 3,      // 歌曲字幕
  kWizardFun = 4,       // 趣味动画 (its tab is hidden for good)
  kWizardCartoon = 5,   // 动漫人物
  kWizardLecture = 6,   // 知识讲授
  kWizardDrawing = 7,   // 动态绘画
};

// What the dialog holds when it finishes; each page reads its own fields.
struct TWizardChoices {
  AnsiString targetFile;  // the program file to make
  AnsiString widthText = "800", heightText = "600";
  AnsiString background;  // picture file; empty: the clipboard's picture, else a colour
  AnsiString sound;       // background sound file; empty: none
  AnsiString cover;       // cover title
  int page = kWizardBasic;
  AnsiString text;         // the page's memo (基本, lyrics, 解说词, 知识内容)
  TStringList ticked;      // pictures, videos (in list order)
  bool voice = true;       // 语音 ticked (pictures, videos)
  bool subtitles = false;  // 基本: 字幕 chosen
  AnsiString singer, dance, lyricSeconds = "4";  // 歌曲字幕
  AnsiString person;                             // 动漫人物, 知识讲授
  TStringList actions, expressions;              // 动漫人物: ticked
  // 动漫人物 and 趣味动画: 0 语音, 1 字幕, 2 文字; 知识讲授: 0 语音, 1 字幕.
  int textMode = 0;
  int place = 0;          // 知识讲授: 0 中间, 1 左下, 2 右下
  bool blackboard = false;
  AnsiString material;    // 动态绘画: the list item (a file name)
  AnsiString loopText;    // 趣味动画: how often its animations play again
};

// The main window's paper as the new program sizes it.
class TWizardPaper {
 public:
  virtual ~TWizardPaper() = default;
  // The paper takes the size, placed at its left edge.
  virtual void ResizePaper(int width, int height) = 0;
};

// What the builder needs beyond the editor's model.
struct TWizardServices {
  // The main window's paper (none: no paper to size).
  TWizardPaper* paper = nullptr;
  // The user resource folder (我的资源), where materials are looked for first.
  AnsiString resourceFolder;
  // The help programs' text (BuiltInHelpText) the animations of 趣味动画
  // are taken from by name.
  AnsiString helpText;
};

// The program's first statements from the choices, in the editor's form,
// replacing the program (folded and design-hidden statements forgotten);
// the program's file, its folder as the work folder, the paper size and
// the pack loop count set (趣味动画's loop count, which replays its
// animations after the main pass; 0 on other pages); then saved.  True when the program was saved.
// The background and sound files are copied into the program's folder
// under a free name; a missing background picture takes the clipboard's
// picture (saved there as the first free "<n>.png"), else a sky colour.
bool BuildNewProgram(TProgramGraphModel& model, const TWizardChoices& choices, const TWizardServices& services);

// The name proposed for a new program in the folder: the folder's own name
// (文件 when there is none), else the first of 文件1 … 文件10000 whose
// program file is not there yet.
AnsiString ProposedProgramName(std::string_view folder);

// What a file selected in the file panel starts the dialog with: a sound
// (or a text beside a sound of its name) opens the song page with that
// sound and the text beside it; anything else no sound.
struct TWizardStart {
  bool songPage = false;
  AnsiString sound;
  AnsiString lyrics;
};
TWizardStart WizardStartForFile(std::string_view selectedFile);

// The files a list page offers: those of the resource folder, then of the
// folder (plain files only).  Pictures and videos with their extension,
// persons (.sc materials holding a skeleton figure) without it and after
// the two built-in figures, materials (.sc) with it.
enum class TWizardFiles { Pictures, Videos, Persons, Materials };
TStringList WizardListFiles(TWizardFiles kind, std::string_view resourceFolder, std::string_view folder);

// The names of the built-in actions (tracks) or expressions: the text after
// "=" of their "name=" lines.
TStringList WizardBuiltInNames(bool expressions);

}  // namespace hlxk
