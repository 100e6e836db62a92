// The rules of the program's message box that need no window: the button
// sets of the type codes, the key letters after the captions, what a click
// or a key answers, and how big the box and its button row are.
//
// Captions are GBK model text.  The window itself is foundation/ui/
// message_box.h.
#pragma once

#include <string_view>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

// Result codes of the message box.
inline constexpr int kMsgBoxOk = 1;        // "确定"
inline constexpr int kMsgBoxCancel = 2;    // "取消", "关闭", Esc, closing the window
inline constexpr int kMsgBoxYes = 6;       // "是"
inline constexpr int kMsgBoxNo = 7;        // "否"
inline constexpr int kMsgBoxFirstTag = 1000;  // any other caption: 1000 + index

// The comma-separated captions of a type code: 0 "确定"; 1 "确定,取消";
// 3 "是,否,取消"; 4 "是,否"; any other "关闭".
AnsiString MsgBoxCaptionsForType(int type);

// The caption list of a showing: the text cut at "," into trimmed pieces
// (empty pieces kept); a blank text gives the single caption "关闭", so a
// box always has a button that closes it.
void MsgBoxCaptionList(std::string_view captions, TStringList& list);

// The key letter shown after a caption: "确定" "(O)", "取消" and "关闭"
// "(C)", "是" "(Y)", "否" "(N)", any other caption nothing.
AnsiString MsgBoxKeySuffix(std::string_view caption);

// The answer of a click on a generated button, by the button's shown
// caption up to its first "(": "确定" 1, "取消" and "关闭" 2, "是" 6, "否" 7;
// any other caption gives the tag when it is 1000 or more, else 2 (the
// window just closes).
int MsgBoxClickResult(std::string_view shownCaption, int tag);

// The answer of a letter key (either case) with these captions shown:
// Y 6 when "是" is there, N 7 when "否" is, O 1 when "确定" is, C 2 when
// "取消" or "关闭" is.  0: the key matches no button and does nothing.
int MsgBoxKeyResult(char key, const TStringList& captions);

// Size of the box for a message label of that size: height = label height +
// 112 but at least 144, width = label width + 48 but at least 343.
struct MsgBoxSize {
  int width = 0;
  int height = 0;
};
MsgBoxSize MsgBoxSizeFor(int labelWidth, int labelHeight);
// The widest message label on a screen area that wide: a wider message
// wraps, so that the box takes at most three quarters of the area (never
// less than its smallest width); no limit when the width is unknown (0).
int MsgBoxLabelWidthLimit(int availableWidth);

// The button row: n buttons of 75 pixels with 20 between them; the first
// one's left edge inside the button panel is (window width − row width) / 2
// and each further button stands 95 pixels further right.
inline constexpr int kMsgBoxButtonWidth = 75;
inline constexpr int kMsgBoxButtonHeight = 25;
inline constexpr int kMsgBoxButtonStep = 95;
int MsgBoxRowWidth(int buttons);
int MsgBoxFirstButtonLeft(int windowWidth, int buttons);

}  // namespace hlxk
