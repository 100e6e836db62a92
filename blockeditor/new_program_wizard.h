// The new-program dialog's rules without its window: the picture-size
// buttons, the target file name, the line limit of the text tabs, the
// dance list and the starter program used when a tab gives no statement.
#pragma once

#include <string_view>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

struct TWizardSize {
  int width = 800, height = 600;
};
// The size a size button (by its hint) gives; `widthText` is what the width
// box reads now (the 9:16 button toggles 432 × 768 and 360 × 640), and
// "宽度与高度交换" swaps the current size.  The current size for an unknown
// hint.
TWizardSize SizeButtonSize(std::string_view hint, std::string_view widthText, TWizardSize current);
// The hints of the size buttons, in their order.
const TStringList& SizeButtonHints();

// <folder>\<trimmed name>, with ".g" added when the name has no extension.
AnsiString WizardTargetFileName(std::string_view folder, std::string_view name);

// Memo lines may hold at most 50 bytes (25 Chinese characters).
inline constexpr int kWizardLineBytes = 50;
// The index of the first line longer than that; -1 when none is.
int FirstTooLongLine(const TStringList& lines);
// "第<n>行文字太长，不能大于25个汉字(50字符)" for the line index.
AnsiString TooLongLineMessage(int index);
// Whether the tab (0 基本, 3 歌曲字幕, 5 动漫人物, 6 知识讲授) has a memo whose
// lines are checked.
bool TabHasCheckedMemo(int tab);
// The message that keeps the dialog open on "确定", empty when it may
// finish: "文件名已存在！" when the target exists, else the line limit of
// the active tab's memo.
AnsiString WizardFinishRefusal(bool targetExists, int tab, const TStringList& memoLines);

// The dance list of the song tab (舞蹈0 … 舞蹈10, 摇摆舞, 摇摆1 … 摇摆4).
const TStringList& WizardDances();

// Three statements in file form: a green background, the spotted dog and
// its subtitle.
AnsiString StarterProgram();

}  // namespace hlxk
