// The children's vocabulary of the block language, the runtime and the
// character tools: the fixed tables that turn Chinese words ("高速",
// "森林绿", "左上臂", "空格") into the numbers the program works with, a few
// of them back again, and the built-in samples the languages fall back on
// (page backgrounds, closing poses, expression frames).
//
// Unless a function says otherwise a word is compared byte for byte, a word
// not in the table gives the stated default, and the function depends on
// its argument only.  Words are GBK.
#pragma once

#include <string_view>

#include "platform/clock.h"
#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

// --- Keys -------------------------------------------------------------------

// 回车 13, 空格 32, 左 37, 上 38, 右 39, 下 40; 任意 and every other word 0.
int KeyNameToCode(std::string_view name);
// The pressed key (virtual-key code) matches the statement's key word:
// 任意 (ASCII case ignored) matches every key, any other word the code
// KeyNameToCode gives it (so an unknown word matches only code 0).
bool KeyMatchesName(int code, std::string_view name);

// --- Time and speed ----------------------------------------------------------

// Playback slow-down: 慢一点 and the empty word 2, 再慢一点 3, 最慢 4; else 1.
int SlowdownFactor(std::string_view name);
// 高速 100, 中高速 75, 中低速 25, 低速 0; else 50.
int SpeedPercent(std::string_view name);
// 高速 5, 中高速 3, 中低速 -3, 低速 -5; else 0.
int SpeedStep(std::string_view name);
// 极高速 1, 高速 2, 中速 5, 低速 10, 极低速 20; else 1.
int SpeedDivisor(std::string_view name);
// Repeat words of speech, actions and expressions: the repeat count and a
// second code (0 none; 101 first and last frame once; 10 slow; 20 very
// slow; for the "<n>次后<pose>" words the count is the pose, 1 垂手, 2 抱胸,
// 3 抱手, 4 插手, and the code the passes before it).  连续 0, 零次 -1,
// 一次 … 十次 1 … 10, 首尾一次 1 with 101; 慢速… and 极慢… as the plain
// words with 10 and 20; any other word 0, 0.
struct TRepeatCounts {
  int count = 0;
  int code = 0;
  bool operator==(const TRepeatCounts&) const = default;
};
TRepeatCounts RepeatWordToCounts(std::string_view word);
// 1 一次 … 10 十次, -1 零次; anything else empty.
AnsiString RepeatCountToWord(int count);
// 10 再慢一点, 20 最慢; anything else 慢一点.
AnsiString PaceCodeToSpeedWord(int code);
// The same draw from the given source, not reseeded.
AnsiString RepeatNameOf(platform::RandomSource& random);

// --- Sizes -------------------------------------------------------------------

// 特小 10, 小 15, 中小 20, 中 30, 中大 40, 大 50, 特大 60, 巨大 80; any other
// text read as an integer (0 when it is none), kept within 5..200.
int FontSizeOfName(std::string_view name);
// Arrow and circle pointers: 特小 5, 小 10, 中 15, 大 25, 特大 40; any other
// text read as an integer, kept within 5..200.
int MarkerSizeOfName(std::string_view name);
// Line width of a circle pointer: 特小 1, 小 2, 中 4, 大 6, 特大 10; any
// other text read as an integer, divided by 10 and kept within 1..30.
int MarkerLineWidthOfName(std::string_view name);
// The reverse of MarkerSizeOfName for its five sizes; any other size as
// decimal text.
AnsiString MarkerSizeName(int size);

// --- Subtitles and motion ------------------------------------------------------

// 小 1, 中 2, 大 3, 描黑边 4, 描白边 5, 阴影 6, 左指向 101, 右指向 102,
// 上指向 103, 下指向 104, 左上指向 105, 左下指向 106, 右上指向 107,
// 右下指向 108; else 0.
int SubtitleStyleCode(std::string_view name);
// 上 1, 下 2, 左 3, 右 4, 右上 5, 右下 6, 左下 7, 左上 8, 左右移动 15,
// 右左移动 16, 上下移动 17, 下上移动 18, 圆圈 20; else 0.
int MoveDirectionCode(std::string_view name);

// --- Colours (0x00BBGGRR) ------------------------------------------------------

// One of the named colours (黑色, 红色, 森林绿, 象牙白 …).  Any other
// non-empty text is read as "r/g/b" (each part an integer, 0 when it is
// none, kept within 0..255); the empty text is white.
int ColorOfChineseName(std::string_view name);
// A colour written between dashes ("--红色--"): every "-" is removed and the
// rest read by ColorOfChineseName; nothing left gives 绿色; the empty text
// gives white.
int ColorOfDashedName(std::string_view name);

// --- Body parts of a skeleton figure -----------------------------------------

// Slot of a body part: 上衣/胸前/背后 0, 右肩 1, 右上臂 2, 右下臂 3, 右手 4,
// 左肩 5, 左上臂 6, 左下臂 7, 左手 8, 裙子 10, 右大腿 12, 右小腿 13, 右脚 14,
// 左大腿 16, 左小腿 17, 左脚 18, 脖子 19, 脸 20; every other word 8.
int BodyPartIndex(std::string_view name);
// Slots that a garment covers: 0, 1, 2, 5, 6, 10, 12, 13, 16, 17 and 19.
bool IsBodyCoverSlot(int slot);
// The binding places at an edge of an element rather than a body part:
// 上边, 上边靠下, 下边, 下边靠上, 左边, 左边靠右, 右边, 右边靠左.
bool IsEdgePlaceWord(std::string_view word);

// Caption of a part kind of suits (0-100), head parts (200-299: "人物头部:"
// and the caption of face part kind − 200), expressions (1000-1005) and
// motions (1100-1201); empty for kinds not listed.
AnsiString PartKindCaption(int kind);

// Block name of the standard body for a facing angle: 0 正面, 180 背面,
// 30 … 150 右侧<n>度, -30 … -150 左侧<n>度; any other angle 正面.
AnsiString ViewAngleName(int angle);

// --- Face parts --------------------------------------------------------------

// Chinese name → face-part key (左眼 Eye_L, 嘴唇-上 Mouth_U, 脸部其他 and
// 其他 Other …); compared exactly; any other text is returned unchanged.
AnsiString FacePartKey(std::string_view name);
// Key → Chinese name (Other 脸部其他); keys compared with ASCII case
// ignored; any other text unchanged.
AnsiString FacePartCaptionOfKey(std::string_view key);
// Clears the list; adds an empty line and the 16 face-part names; with
// nature also 树叶, 花朵, 小草, 水波, 云朵.
void ListFacePartNames(TStringList& list, bool nature);

// Face-part vocabulary ("Face", "Eye_L", "Eye_R", "Brow_L", "Brow_R",
// "Nose", "Mouth", "Hair", "Ear_L", "Ear_R").
AnsiString FacePartKeyByCode(int code);     // empty for 0 or less
AnsiString FacePartCaption(std::string_view key);  // exact keys; empty for others

// --- Expression presets --------------------------------------------------------

// Builds the base list of 17 frame lines and its five mouth variants; later
// calls do nothing.  The block editor calls it when it is created.
void InitExpressionPresets();
// The frames of a named expression: 张开, 张大, 微笑, 大笑, 痛苦 and 大哭
// give the base lines with a mouth setting; any other name the base list.
// The list is shared (built on first use when nobody built it yet).
const TStringList& ExpressionPresetFrames(std::string_view name);

// --- Built-in page backgrounds -----------------------------------------------

// Builds the list of the 22 built-in backgrounds, lines "<display
// name>=<resource name>" (蓝天白云=aa_bk_cloud1 …); later calls do nothing.
void InitBackgroundNames();
// The list (built on first use).
const TStringList& BackgroundNames();
// The resource name of a display name (ASCII case ignored); empty when the
// name is not one of them.
AnsiString BackgroundResourceName(std::string_view display_name);

// --- Calendar names of the Python-like language ---------------------------------


// --- Closing poses -------------------------------------------------------------

// One of four built-in standing poses (1-4) of a skeleton figure as a
// track line (fields separated by TAB); empty for any other number.
AnsiString DefaultSkeletonTrack(int n);

// The material name of the built-in standard person ("标准人"), the person
// used where none is named.
AnsiString StandardPersonName();

}  // namespace hlxk
