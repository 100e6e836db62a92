// The material, action and expression picker PnSort without its window:
// the source list of each picker kind, the search by first pinyin letters,
// the alphabet strip, the categories, what a pick writes into the
// statement (with the default repeat and speed of an action), and the
// palette search of the editor's hidden key edit.
//
// Kinds are named as the statement panel's picker editors: "sc" materials,
// "dz" decorations, "act" actions, "exp" expressions, "bk" backgrounds
// (numbers 1 … 5, PickerKindOf).  The search source is the kind's list as
// loaded when the kind last changed (TMaterialNameLists::PickerItems); the
// shown list is what the list box ListBox1 holds.
#pragma once

#include <string_view>

#include "foundation/pinyin_initials.h"
#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

class TProgramGraphModel;

// The 32 colour names between two pairs of dashes, "--白色--" … "--象牙白--"
// (their colour is ColorOfDashedName of the entry).
void AddColourNames(TStringList& out);

// Source lists (out is cleared first).
// "光点", "暗点", then the items of the decoration menu's kinds 基本, 天空,
// 花草, 树木, 山石 and 水纹, each caption up to its first "(".
void BuildDecorationList(TStringList& out);
// The built-in motion tracks by name, the *.trk files of the user resource
// folder and of the work folder (base names), then "----无----",
// "-清除前面动作-" and "-继承-".
void BuildActionList(TStringList& out);
// The same with the built-in expressions and the *.hap files.
void BuildExpressionList(TStringList& out);
// "--颜色--", the built-in backgrounds, the open tutorial's material
// blocks, then the files of the user resource folder and of the work
// folder whose extension is sc, hl, jpg, jpeg, png, bmp or gif.
void BuildBackgroundList(TStringList& out);
// The base names (text before the last ".") of the folder's files with the
// extension; blank names skipped.  Nothing for an empty folder text.
void AddTrackFiles(std::string_view folder, std::string_view extension, TStringList& out);
// The list of kinds 2 … 5 (what the built-in TMaterialListSource gives).
void BuildPickerKindList(int kind, TStringList& out);

// The repeat ("方式") and speed ("速度") an action pick writes.
struct TActionDefaults {
  AnsiString repeat, speed;
};
TActionDefaults ActionDefaultsFor(std::string_view action);
// Indices of the repeat and speed parameters of a keyword: 字幕 5/6,
// 动作表情 2/3, 人物动作 1/4, 说话 7/8, 配音 6/7; {-1, -1} for others.
struct TRepeatSpeedParams {
  int repeat = -1, speed = -1;
};
TRepeatSpeedParams RepeatSpeedParamsOf(std::string_view keyword);

// The parameter that names the person of a statement whose action or
// expression is previewed: 动作表情 0 (人物), 说话 5, 字幕 3, 配音 4
// (说话人); -1 for other keywords.
int PersonParamOf(std::string_view keyword);

// The material text of the figure the selected statement acts on: from
// `selStart` up to the first line, the first 调出素材, 选择素材 or 命名素材
// whose material holds a skeleton figure; else the default material's
// text.  With selStart ≤ 0 the default at once.
AnsiString CurrentMaterialText(const TStringList& program, int selStart, std::string_view defaultName);

class TMaterialPicker {
 public:
  explicit TMaterialPicker(TProgramGraphModel& model);

  AnsiString Kind;        // PickerKind: the kind of the editor last entered
  AnsiString SecondKind;  // set by the canvas double click only
  TStringList Shown;      // ListBox1
  AnsiString Search;      // EdSort
  int Selected = -1;      // the selected row of Shown

  // An editor of the kind got the focus (PickerEditEnter): when the kind
  // changed its list is loaded and shown whole with the entry equal to the
  // editor's text selected; the search field is emptied.
  void EnterEditor(std::string_view kind, std::string_view editorText);
  // EdSortChange: Shown becomes the entries of the search source whose
  // pinyin initials hold the search text upper-cased (all of them for a
  // blank text).
  void SetSearch(std::string_view text);
  // ListBox1KeyPress: Space and Backspace empty the search, Esc hides the
  // picker, any other character is appended to the search.
  enum class TListKey { Cleared, Hide, Appended };
  TListKey ListKeyPress(char key);
  // PAbcMouseDown at height y: the letter (y − 3) / 12 appended while the
  // search holds fewer than 4 characters, else the search emptied; a point
  // outside the 26 letters does nothing.
  void AlphabetClick(int y);
  // The category menu's captions: the material types, then "其他", "所有",
  // "我的资源", "我的程序文件夹", "我的暂存文件夹", each followed by "& ".
  TStringList CategoryCaptions() const;
  // CategoryMenuClick: the material list rebuilt for the category (the
  // caption up to its last "&"), its part shown.  False for
  // "我的程序文件夹" while the program has no work folder (the list stays
  // empty; the caller says "程序还没有保存").
  bool ChooseCategory(std::string_view caption);
  // R2Click: the kind's list rebuilt and shown whole (without a category;
  // the action list without its leading "隐藏"); the search source stays.
  void Refresh();

  // ListBox1DblClick on row `row` (-1 none).
  struct TPick {
    enum class TWhat { Refreshed, Colours, Written } what = TWhat::Refreshed;
    AnsiString text;            // written into the editor named Kind
    AnsiString frames;          // "多幅" or "单幅" for the editor sc_num
    bool designPreview = false;  // kinds sc and bk start the design preview
  };
  TPick Pick(int row);
  // The repeat and speed of the action into the selected statement, the
  // editor repainted; nothing without a selection or for other keywords.
  // True when the line changed.
  bool ApplyActionDefaults(std::string_view action);

  // The kind a preview or the animation goes by: the second kind when one
  // is set, else the kind.
  const AnsiString& PreviewKind() const { return SecondKind.empty() ? Kind : SecondKind; }
  // The figure an action or expression is previewed on: the named person's
  // material text, else CurrentMaterialText with the fallback.
  AnsiString PreviewFigureText(std::string_view person, std::string_view fallback) const;

  // Edit1Change: the palette narrowed to the catalogue rows whose
  // keyword's initials hold the trimmed text upper-cased, or the whole
  // catalogue again for an empty text.  True when the hidden edit is to be
  // emptied now (it held more than 3 characters); the palette keeps the
  // filter.
  bool FilterPalette(std::string_view edit1Text);
  AnsiString PaletteTitle;  // the title label Lab

  const TGetHZ_PY& Pinyin() const { return pinyin_; }

 private:
  TProgramGraphModel& model_;
  TGetHZ_PY pinyin_;
};

}  // namespace hlxk
