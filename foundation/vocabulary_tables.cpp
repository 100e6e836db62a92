// Key, time, speed, size, subtitle, motion and colour words.
#include <algorithm>
#include <utility>

#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "foundation/vocabulary_word_table.h"
#include "platform/clock.h"

namespace hlxk {

using vocabulary_detail::WordTable;

namespace {

// Needs lo <= hi. With the bounds 5 and 200, a 2 becomes 5 and a 300 becomes 200.
int Clamp(int v, int lo, int hi) { return std::min(std::max(v, lo), hi); }

}  // namespace

// --- Keys -------------------------------------------------------------------

int KeyNameToCode(std::string_view name) {
  // Static, so the words are converted to GBK at the first call and later calls only search. The
  // numbers are the Windows virtual key codes.
  static const WordTable table{{"回车", 13}, {"空格", 32}, {"左", 37},
                               {"上", 38},   {"右", 39},   {"下", 40}};
  return table.ValueOr(name, 0);
}

bool KeyMatchesName(int code, std::string_view name) {
  // This word is not in the table of KeyNameToCode, so it must be tested first; there it would
  // become 0 and stop matching real keys.
  if (EqualsNoCase(name, "任意"_gbk)) return true;
  return code == KeyNameToCode(name);
}

// --- Time and speed ----------------------------------------------------------

int SlowdownFactor(std::string_view name) {
  // The empty word is listed on purpose: no word means 2, like 慢一点, while an unknown word gets the
  // fallback 1.
  static const WordTable table{{"", 2}, {"慢一点", 2}, {"再慢一点", 3}, {"最慢", 4}};
  return table.ValueOr(name, 1);
}

int SpeedPercent(std::string_view name) {
  // A word outside the table, such as 中速, gets the middle value 50.
  static const WordTable table{{"高速", 100}, {"中高速", 75}, {"中低速", 25}, {"低速", 0}};
  return table.ValueOr(name, 50);
}

int SpeedStep(std::string_view name) {
  static const WordTable table{{"高速", 5}, {"中高速", 3}, {"中低速", -3}, {"低速", -5}};
  return table.ValueOr(name, 0);
}

int SpeedDivisor(std::string_view name) {
  // A larger number means slower. An unlisted word gets 1, the same as 极高速.
  static const WordTable table{
      {"极高速", 1}, {"高速", 2}, {"中速", 5}, {"低速", 10}, {"极低速", 20}};
  return table.ValueOr(name, 1);
}

namespace {

// 一次 … 十次 with their counts.
constexpr const char* kTimesWords[] = {"一次", "二次", "三次", "四次", "五次",
                                       "六次", "七次", "八次", "九次", "十次"};

// 连续 0, 一次 … 十次; -1 for any other word.
int PlainRepeatCount(std::string_view word) {
  // 0 is a real result here, so unknown words need -1 and callers must test for >= 0, not for
  // non-zero.
  if (word == "连续"_gbk) return 0;
  for (int i = 0; i < 10; ++i)
    if (word == platform::Utf8ToGbk(kTimesWords[i])) return i + 1;
  return -1;
}

}  // namespace

// The first number is a count or, for the pose words, the pose; the second tells how to read it: 0
// for a plain count, 101 for 首尾一次, 1 to 3 for the passes before a pose, 10 or 20 for a slow pace.
// The forms are tried from whole words to composed ones, and the first that fits wins.
TRepeatCounts RepeatWordToCounts(std::string_view word) {
  if (word == "零次"_gbk) return {-1, 0};
  if (word == "首尾一次"_gbk) return {1, 101};
  const int plain = PlainRepeatCount(word);
  if (plain >= 0) return {plain, 0};
  // <n>次后<pose>: the pose after one, two or three passes.
  static const WordTable passes{{"一次后", 1}, {"二次后", 2}, {"三次后", 3}};
  static const WordTable poses{{"垂手", 1}, {"抱胸", 2}, {"抱手", 3}, {"插手", 4}};
  const AnsiString& after = "次后"_gbk;
  const size_t at = std::string_view(word).find(after);
  if (at != std::string_view::npos) {
    // The first part keeps 次后, because the keys of passes contain it. 三次后垂手 splits into 三次后 (3)
    // and 垂手 (1) and gives {1, 3}: the pose comes first, then the passes. When either half is
    // unknown, the search goes on below.
    const int* n = passes.Find(word.substr(0, at + after.size()));
    const int* pose = poses.Find(word.substr(at + after.size()));
    if (n != nullptr && pose != nullptr) return {*pose, *n};
  }
  // 慢速三次 gives {3, 10} and 极慢连续 gives {0, 20}. The prefix alone leaves an empty rest, which
  // PlainRepeatCount answers with -1, so it does not count as a match.
  for (const auto& [prefix, code] : {std::pair{"慢速"_gbk, 10}, std::pair{"极慢"_gbk, 20}}) {
    if (word.substr(0, prefix.size()) != prefix) continue;
    const int count = PlainRepeatCount(word.substr(prefix.size()));
    if (count >= 0) return {count, code};
  }
  // An unknown word ends up with the same pair as 连续.
  return {0, 0};
}

// The way back from the first number of RepeatWordToCounts for plain words. 0 has no word here: it
// gives an empty text, not 连续.
AnsiString RepeatCountToWord(int count) {
  if (count == -1) return "零次"_gbk;
  if (count >= 1 && count <= 10) return platform::Utf8ToGbk(kTimesWords[count - 1]);
  return {};
}

// Takes the pace codes 10 and 20 that RepeatWordToCounts sets and answers with words
// SlowdownFactor knows: 10 leads to factor 3, 20 to factor 4, and other codes to 2.
AnsiString PaceCodeToSpeedWord(int code) {
  if (code == 10) return "再慢一点"_gbk;
  if (code == 20) return "最慢"_gbk;
  return "慢一点"_gbk;
}

AnsiString RepeatNameOf(platform::RandomSource& random) {
  switch (random.Random(3)) {
    case 0: return "三次"_gbk;
    case 1: return "四次"_gbk;
    default: return "五次"_gbk;
  }
}

// --- Sizes -------------------------------------------------------------------

int FontSizeOfName(std::string_view name) {
  static const WordTable table{{"特小", 10}, {"小", 15}, {"中小", 20}, {"中", 30},
                               {"中大", 40}, {"大", 50}, {"特大", 60}, {"巨大", 80}};
  if (const int* v = table.Find(name)) return *v;
  // A text that is not one of the words is read as a number and kept in range: "36" stays 36,
  // "300" becomes 200.
  return Clamp(TextToInt(name), 5, 200);
}

namespace {
// One table serves both directions, so MarkerSizeOfName and MarkerSizeName agree. Its numbers must
// stay distinct, since WordOf returns the first word with a given number.
const WordTable& MarkerSizes() {
  static const WordTable table{{"特小", 5}, {"小", 10}, {"中", 15}, {"大", 25}, {"特大", 40}};
  return table;
}
}  // namespace

int MarkerSizeOfName(std::string_view name) {
  if (const int* v = MarkerSizes().Find(name)) return *v;
  return Clamp(TextToInt(name), 5, 200);
}

int MarkerLineWidthOfName(std::string_view name) {
  static const WordTable table{{"特小", 1}, {"小", 2}, {"中", 4}, {"大", 6}, {"特大", 10}};
  if (const int* v = table.Find(name)) return *v;
  // For a number the line is a tenth of it, rounded down: "45" gives 4, "5" gives 0 and is raised
  // to 1, "500" gives 50 and is cut to 30.
  return Clamp(TextToInt(name) / 10, 1, 30);
}

AnsiString MarkerSizeName(int size) {
  // 15 gives 中, while 18 has no word and gives "18", which MarkerSizeOfName reads back as 18.
  if (const AnsiString* word = MarkerSizes().WordOf(size)) return *word;
  return IntToText(size);
}

// --- Subtitles and motion ------------------------------------------------------

int SubtitleStyleCode(std::string_view name) {
  static const WordTable table{
      {"小", 1},        {"中", 2},        {"大", 3},        {"描黑边", 4},    {"描白边", 5},
      {"阴影", 6},      {"左指向", 101},  {"右指向", 102},  {"上指向", 103},  {"下指向", 104},
      {"左上指向", 105}, {"左下指向", 106}, {"右上指向", 107}, {"右下指向", 108}};
  return table.ValueOr(name, 0);
}

int MoveDirectionCode(std::string_view name) {
  static const WordTable table{{"上", 1},        {"下", 2},        {"左", 3},        {"右", 4},
                               {"右上", 5},      {"右下", 6},      {"左下", 7},      {"左上", 8},
                               {"左右移动", 15}, {"右左移动", 16}, {"上下移动", 17}, {"下上移动", 18},
                               {"圆圈", 20}};
  return table.ValueOr(name, 0);
}

// --- Colours -------------------------------------------------------------------

namespace {

// Red sits in the lowest byte and blue in the third, the order of a Windows COLORREF. Each part
// must be 0 to 255, or it would spill into the next one; ColourChannel sees to that for typed
// numbers.
constexpr int Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

int ColourChannel(std::string_view text) { return Clamp(TextToInt(text), 0, 255); }

}  // namespace

int ColorOfChineseName(std::string_view name) {
  static const WordTable table{
      {"黑色", Rgb(0, 0, 0)},         {"红色", Rgb(255, 0, 0)},       {"绿色", Rgb(0, 128, 0)},
      {"蓝色", Rgb(0, 0, 255)},       {"黄色", Rgb(255, 255, 0)},     {"青色", Rgb(0, 255, 255)},
      {"紫色", Rgb(255, 0, 255)},     {"灰色", Rgb(128, 128, 128)},   {"镉红", Rgb(227, 23, 13)},
      {"砖红", Rgb(156, 102, 31)},    {"印度红", Rgb(176, 23, 31)},   {"森林绿", Rgb(34, 139, 34)},
      {"草色绿", Rgb(107, 142, 35)},  {"橄榄绿", Rgb(155, 188, 99)},  {"深蓝", Rgb(25, 25, 112)},
      {"土耳其蓝", Rgb(0, 199, 140)}, {"天蓝灰", Rgb(192, 228, 232)}, {"香蕉黄", Rgb(227, 207, 87)},
      {"金黄", Rgb(255, 215, 0)},     {"肉黄", Rgb(255, 125, 64)},    {"橘黄", Rgb(255, 128, 0)},
      {"番茄红", Rgb(255, 99, 71)},   {"靛青色", Rgb(8, 46, 84)},     {"棕色", Rgb(128, 42, 42)},
      {"赫色", Rgb(160, 82, 45)},     {"紫罗兰", Rgb(138, 43, 226)},  {"浅灰", Rgb(232, 224, 206)},
      {"米灰", Rgb(158, 141, 123)},   {"墙灰", Rgb(135, 140, 139)},   {"砖灰", Rgb(220, 175, 147)},
      {"岩灰", Rgb(230, 216, 177)},   {"象牙白", Rgb(223, 200, 166)}, {"白色", Rgb(255, 255, 255)}};
  if (name.empty()) return Rgb(255, 255, 255);
  if (const int* v = table.Find(name)) return *v;
  // "r/g/b": the text before the first "/", between the first and the
  // second, and after the second.
  const size_t first = name.find('/');
  // Without a "/" this is the whole text, and green and blue stay empty. "300/20/5" gives the
  // channels 255, 20 and 5, so 255 + 5120 + 327680 = 333055.
  const std::string_view r = name.substr(0, first);
  std::string_view g, b;
  if (first != std::string_view::npos) {
    const std::string_view rest = name.substr(first + 1);
    const size_t second = rest.find('/');
    g = rest.substr(0, second);
    if (second != std::string_view::npos) b = rest.substr(second + 1);
  }
  return Rgb(ColourChannel(r), ColourChannel(g), ColourChannel(b));
}

int ColorOfDashedName(std::string_view name) {
  if (name.empty()) return Rgb(255, 255, 255);
  AnsiString rest;
  // Dropping single bytes is harmless to GBK text, because "-" is 0x2D and the second byte of a
  // GBK character is at least 0x40. 深-蓝 is looked up as 深蓝.
  for (char c : name)
    if (c != '-') rest += c;
  // A name of nothing but dashes means green, unlike the empty name, which is white.
  if (rest.empty()) return ColorOfChineseName("绿色"_gbk);
  return ColorOfChineseName(rest);
}

}  // namespace hlxk
