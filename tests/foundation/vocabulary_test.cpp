// The vocabulary tables: words to numbers and back, defaults for unknown
// words, and the built-in samples.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"

namespace hlxk {
namespace {

// One row of the table. The function is held twice, as a callable and as its name in text, because
// a std::function cannot tell its name and a failure message has to show which table was asked.
struct WordCase {
  const char* function;
  // One field holds functions of different tables because std::function needs only something
  // callable with a string_view that gives an int.
  std::function<int(std::string_view)> fn;
  const char* word;  // UTF-8
  int expected;
};

// GoogleTest finds this operator through the type's namespace and prints a failing row with it,
// for example KeyNameToCode(左). Without it the row would show as raw bytes.
std::ostream& operator<<(std::ostream& os, const WordCase& c) {
  return os << c.function << "(" << c.word << ")";
}

class WordToNumber : public ::testing::TestWithParam<WordCase> {};

// The words stand as UTF-8 in the table and are turned into GBK just before the call. The
// converted text is a temporary that lives until the end of the full expression, so the view
// handed to the function stays valid while it runs.
TEST_P(WordToNumber, GivesTheTableValueOrTheDefault) {
  const WordCase& c = GetParam();
  EXPECT_EQ(c.fn(platform::Utf8ToGbk(c.word)), c.expected);
}

// The same word may mean different numbers: 中速 is 50 for SpeedPercent and 5 for SpeedDivisor, and
// 特大 is 10 as a marker line width but unknown, so 0, as a subtitle style. The rows for line widths
// agree with a whole tenth held within 1 to 30: 79 gives 7, 5 gives 0 raised to 1, and 500 gives
// 50 lowered to 30. Font sizes are held within 5 to 200, and text that is no number lands on the
// lower end.
INSTANTIATE_TEST_SUITE_P(
    Vocabulary, WordToNumber,
    ::testing::Values(
        WordCase{"KeyNameToCode", KeyNameToCode, "回车", 13}, WordCase{"KeyNameToCode", KeyNameToCode, "空格", 32},
        WordCase{"KeyNameToCode", KeyNameToCode, "左", 37}, WordCase{"KeyNameToCode", KeyNameToCode, "下", 40},
        WordCase{"KeyNameToCode", KeyNameToCode, "任意", 0}, WordCase{"KeyNameToCode", KeyNameToCode, "A", 0},
        WordCase{"SlowdownFactor", SlowdownFactor, "", 2}, WordCase{"SlowdownFactor", SlowdownFactor, "慢一点", 2},
        WordCase{"SlowdownFactor", SlowdownFactor, "最慢", 4}, WordCase{"SlowdownFactor", SlowdownFactor, "快", 1},
        WordCase{"SpeedPercent", SpeedPercent, "低速", 0}, WordCase{"SpeedPercent", SpeedPercent, "中高速", 75},
        WordCase{"SpeedPercent", SpeedPercent, "中速", 50}, WordCase{"SpeedStep", SpeedStep, "中低速", -3},
        WordCase{"SpeedStep", SpeedStep, "极高速", 0}, WordCase{"SpeedDivisor", SpeedDivisor, "极低速", 20},
        WordCase{"SpeedDivisor", SpeedDivisor, "中速", 5}, WordCase{"SpeedDivisor", SpeedDivisor, "", 1},
        // Sizes: words, numbers clamped, and texts that are no number.
        WordCase{"FontSizeOfName", FontSizeOfName, "巨大", 80}, WordCase{"FontSizeOfName", FontSizeOfName, "中小", 20},
        WordCase{"FontSizeOfName", FontSizeOfName, "300", 200}, WordCase{"FontSizeOfName", FontSizeOfName, "3", 5},
        WordCase{"FontSizeOfName", FontSizeOfName, "abc", 5}, WordCase{"FontSizeOfName", FontSizeOfName, "44", 44},
        WordCase{"MarkerSizeOfName", MarkerSizeOfName, "大", 25},
        WordCase{"MarkerSizeOfName", MarkerSizeOfName, "1000", 200},
        WordCase{"MarkerLineWidthOfName", MarkerLineWidthOfName, "特大", 10},
        WordCase{"MarkerLineWidthOfName", MarkerLineWidthOfName, "5", 1},
        WordCase{"MarkerLineWidthOfName", MarkerLineWidthOfName, "500", 30},
        WordCase{"MarkerLineWidthOfName", MarkerLineWidthOfName, "79", 7},
        WordCase{"SubtitleStyleCode", SubtitleStyleCode, "阴影", 6},
        WordCase{"SubtitleStyleCode", SubtitleStyleCode, "右下指向", 108},
        WordCase{"SubtitleStyleCode", SubtitleStyleCode, "特大", 0},
        WordCase{"MoveDirectionCode", MoveDirectionCode, "左上", 8},
        WordCase{"MoveDirectionCode", MoveDirectionCode, "下上移动", 18},
        WordCase{"MoveDirectionCode", MoveDirectionCode, "圆圈", 20},
        WordCase{"MoveDirectionCode", MoveDirectionCode, "转圈", 0},
        // Body parts: several words per slot, unknown words go to 左手.
        WordCase{"BodyPartIndex", BodyPartIndex, "背后", 0}, WordCase{"BodyPartIndex", BodyPartIndex, "胸前", 0},
        WordCase{"BodyPartIndex", BodyPartIndex, "左上臂", 6}, WordCase{"BodyPartIndex", BodyPartIndex, "右脚", 14},
        WordCase{"BodyPartIndex", BodyPartIndex, "脸", 20}, WordCase{"BodyPartIndex", BodyPartIndex, "尾巴", 8}));

TEST(Vocabulary, KeyMatchesName) {
  EXPECT_TRUE(KeyMatchesName(13, "回车"_gbk));
  EXPECT_FALSE(KeyMatchesName(65, "回车"_gbk));
  // 任意 has the table value 0 but matches 65 as well, so a plain comparison of codes is not enough
  // for this word.
  EXPECT_TRUE(KeyMatchesName(65, "任意"_gbk));
  EXPECT_TRUE(KeyMatchesName(0, "任意"_gbk));
  // An unknown key word matches only the code 0.
  EXPECT_TRUE(KeyMatchesName(0, "F1"));
  EXPECT_FALSE(KeyMatchesName(112, "F1"));
}

// Goes from word to size and back. This holds only while the five words have five different sizes,
// so giving two of them the same number breaks the test.
TEST(Vocabulary, MarkerSizeNameIsTheReverseOfMarkerSizeOfName) {
  for (const char* word : {"特小", "小", "中", "大", "特大"}) {
    const AnsiString gbk = platform::Utf8ToGbk(word);
    EXPECT_EQ(MarkerSizeName(MarkerSizeOfName(gbk)), gbk) << word;
  }
  // A size without a word comes back as its decimal digits, and a negative one keeps its sign
  // instead of being clamped.
  EXPECT_EQ(MarkerSizeName(33), "33");
  EXPECT_EQ(MarkerSizeName(-4), "-4");
}

// Packs red into the lowest byte, green into the next and blue into the third: Rgb(255, 0, 0) is
// 255 and Rgb(0, 0, 255) is 16711680. Nothing is masked, so the arguments must lie within 0 to 255
// or they spill into the next colour.
int Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

TEST(Vocabulary, ColorOfChineseName) {
  // Besides names, the function reads numbers parted by slashes. Parts left out count as 0, so
  // "10/20" has no blue, and parts out of range are held within 0 to 255, so "300/-5/7" becomes
  // 255, 0, 7. Empty text gives white, while an unknown name gives 0, which is the same number as
  // black.
  const std::pair<const char*, int> cases[] = {
      {"黑色", Rgb(0, 0, 0)},         {"红色", Rgb(255, 0, 0)},          {"绿色", Rgb(0, 128, 0)},
      {"森林绿", Rgb(34, 139, 34)},   {"土耳其蓝", Rgb(0, 199, 140)},    {"靛青色", Rgb(8, 46, 84)},
      {"紫罗兰", Rgb(138, 43, 226)},  {"象牙白", Rgb(223, 200, 166)},    {"白色", Rgb(255, 255, 255)},
      {"", Rgb(255, 255, 255)},       {"255/0/0", Rgb(255, 0, 0)},       {"12", Rgb(12, 0, 0)},
      {"10/20", Rgb(10, 20, 0)},      {"1/2/3", Rgb(1, 2, 3)},           {"a/b/c", 0},
      {"300/-5/7", Rgb(255, 0, 7)},   {"粉红", 0}};
  for (const auto& [name, colour] : cases)
    EXPECT_EQ(ColorOfChineseName(platform::Utf8ToGbk(name)), colour) << name;
}

TEST(Vocabulary, ColorOfDashedName) {
  EXPECT_EQ(ColorOfDashedName("--红色--"_gbk), Rgb(255, 0, 0));
  // Dashes with nothing between them give the number that 绿色 has, whereas wholly empty text gives
  // white. The two cases must stay apart.
  EXPECT_EQ(ColorOfDashedName("--"), Rgb(0, 128, 0));
  EXPECT_EQ(ColorOfDashedName("----"), Rgb(0, 128, 0));
  EXPECT_EQ(ColorOfDashedName(""), Rgb(255, 255, 255));
  EXPECT_EQ(ColorOfDashedName("--0/0/255--"), Rgb(0, 0, 255));
}

TEST(Vocabulary, BodyPartSlotsAndCoverSlots) {
  EXPECT_EQ(BodyPartIndex("上衣"_gbk), 0);
  EXPECT_EQ(BodyPartIndex("左手"_gbk), 8);
  EXPECT_EQ(BodyPartIndex("脸"_gbk), 20);
  // The loop starts one below slot 0 and ends one above 20, the highest slot seen here, so the set
  // also shows that -1 and 21 are refused. Comparing whole sets reveals missing and surplus slots
  // in one message.
  std::set<int> covered;
  for (int slot = -1; slot <= 21; ++slot)
    if (IsBodyCoverSlot(slot)) covered.insert(slot);
  EXPECT_EQ(covered, (std::set<int>{0, 1, 2, 5, 6, 10, 12, 13, 16, 17, 19}));
}

// The hundreds of a code choose the group in front of the colon and the rest chooses the part:
// 1005 is part 5 of 表情, and 206 is part 6 of 人物头部.
TEST(Vocabulary, PartKindCaption) {
  EXPECT_EQ(PartKindCaption(0), "套装:上衣-短衣"_gbk);
  EXPECT_EQ(PartKindCaption(30), "套装:裤头"_gbk);
  EXPECT_EQ(PartKindCaption(100), "套装:上衣-长衣"_gbk);
  EXPECT_EQ(PartKindCaption(1005), "表情:嘴巴"_gbk);
  EXPECT_EQ(PartKindCaption(1201), "动作:右脚"_gbk);
  // Head parts borrow the face-part captions: code 6 is the mouth, 3 an eye.
  EXPECT_EQ(PartKindCaption(206), "人物头部:嘴巴"_gbk);
  EXPECT_EQ(PartKindCaption(203), "人物头部:眼睛"_gbk);
  // A code without a caption gives empty text even when its neighbours have one: 0 and 1005 are
  // known, 1 and 1006 are not.
  EXPECT_EQ(PartKindCaption(1), "");
  EXPECT_EQ(PartKindCaption(300), "");
  EXPECT_EQ(PartKindCaption(1006), "");
}

TEST(Vocabulary, ViewAngleName) {
  // Angles are matched exactly and not wrapped around. -180 is therefore 正面 although 180 is 背面,
  // and 45, which has no name of its own, falls back to 正面 too.
  const std::pair<int, const char*> cases[] = {
      {0, "正面"},         {30, "右侧30度"},  {150, "右侧150度"}, {180, "背面"},
      {-30, "左侧30度"},   {-90, "左侧90度"}, {-150, "左侧150度"}, {45, "正面"},
      {-180, "正面"},      {360, "正面"}};
  for (const auto& [angle, name] : cases) EXPECT_EQ(ViewAngleName(angle), platform::Utf8ToGbk(name)) << angle;
}

TEST(Vocabulary, FacePartKeysBothWays) {
  EXPECT_EQ(FacePartKey("左眼珠"_gbk), "Eye_L_B");
  EXPECT_EQ(FacePartKey("嘴唇-中"_gbk), "Mouth_C");
  // Two captions share the key "Other", so the way back can give only one of them, and that is
  // 脸部其他.
  EXPECT_EQ(FacePartKey("其他"_gbk), "Other");
  EXPECT_EQ(FacePartKey("脸部其他"_gbk), "Other");
  EXPECT_EQ(FacePartKey("尾巴"_gbk), "尾巴"_gbk);  // unknown: unchanged
  // The search by key ignores upper and lower case, unlike FacePartCaption, which wants the exact
  // key.
  EXPECT_EQ(FacePartCaptionOfKey("eye_r"), "右眼"_gbk);
  EXPECT_EQ(FacePartCaptionOfKey("OTHER"), "脸部其他"_gbk);
  EXPECT_EQ(FacePartCaptionOfKey("Tail"), "Tail");
  // Every listed name maps to a key and back.
  TStringList names;
  ListFacePartNames(names, false);
  ASSERT_EQ(names.Count(), 17);
  EXPECT_EQ(names[0], "");
  EXPECT_EQ(names[1], "左眼"_gbk);
  EXPECT_EQ(names[16], "脸部其他"_gbk);
  // Starts at 1 because entry 0 is the empty choice and names no part.
  for (int i = 1; i < names.Count(); ++i) EXPECT_EQ(FacePartCaptionOfKey(FacePartKey(names[i])), names[i]);
  // Filling must replace the old content. The list holds 18 entries here, so appending would give
  // more than the 22 expected below. The flag adds five entries behind the 17 that come without
  // it.
  names.Add("stale");
  ListFacePartNames(names, true);
  ASSERT_EQ(names.Count(), 22);
  EXPECT_EQ(names[17], "树叶"_gbk);
  EXPECT_EQ(names[21], "云朵"_gbk);
}

TEST(FacePartVocabulary, CodesKeysAndCaptions) {
  using namespace literals;
  // Several codes lead to one key (7 and 17 to "Hair", 1 and 11 to "Brow_L"), so a code cannot be
  // recovered from its key. Zero and negative codes give empty text.
  const std::pair<int, const char*> by_code[] = {
      {1, "Brow_L"}, {2, "Brow_R"}, {3, "Eye_L"}, {4, "Eye_R"},  {5, "Nose"},   {6, "Mouth"},
      {7, "Hair"},   {17, "Hair"},  {8, "Face"},  {9, "Ear_L"},  {10, "Ear_R"}, {11, "Brow_L"},
      {0, ""},       {-3, ""}};
  for (const auto& [code, key] : by_code) EXPECT_EQ(FacePartKeyByCode(code), key) << code;

  // This caption drops the side: "Eye_R" is just 眼睛 here, while FacePartCaptionOfKey answers 右眼
  // for the same part.
  EXPECT_EQ(FacePartCaption("Eye_R"), "眼睛"_gbk);
  EXPECT_EQ(FacePartCaption("Brow_L"), "眉毛"_gbk);
  EXPECT_EQ(FacePartCaption("Ear_L"), "耳朵"_gbk);
  EXPECT_EQ(FacePartCaption("Face"), "人脸"_gbk);
  EXPECT_EQ(FacePartCaption("eye_r"), "");  // exact keys only
  EXPECT_EQ(FacePartCaption("Chin"), "");
}

TEST(Vocabulary, ExpressionPresets) {
  InitExpressionPresets();
  InitExpressionPresets();  // a second call changes nothing
  // The frames of 发呆 are the pattern for all the mouths below and are read again for each of them,
  // so the later lookups must leave them intact.
  const TStringList& base = ExpressionPresetFrames("发呆"_gbk);
  ASSERT_EQ(base.Count(), 17);
  EXPECT_EQ(base[0], "face=");
  EXPECT_EQ(base[2], "face=Eye_ball:1;");
  EXPECT_EQ(base[6], "face=");
  EXPECT_EQ(base[14], "face=Eye:-1;");
  EXPECT_EQ(base[15], "face=Eye:-2;");
  const std::pair<const char*, const char*> mouths[] = {{"张开", "Mouth:1;"},  {"张大", "Mouth:3;"},
                                                        {"微笑", "Mouth:8;"},  {"大笑", "Mouth:18;"},
                                                        {"痛苦", "Mouth:10;"}, {"大哭", "Mouth:10;"}};
  for (const auto& [name, mouth] : mouths) {
    const TStringList& frames = ExpressionPresetFrames(platform::Utf8ToGbk(name));
    ASSERT_EQ(frames.Count(), 17) << name;
    // A preset with a mouth is the base frame with the mouth text put behind it. For 大笑, frame 2
    // is "face=Eye_ball:1;" plus "Mouth:18;". A change to a base frame therefore has to reach the
    // other presets too.
    for (int i = 0; i < 17; ++i) EXPECT_EQ(frames[i], base[i] + mouth) << name << " " << i;
  }
}

TEST(Vocabulary, BackgroundNames) {
  InitBackgroundNames();
  // The second call must not add the names again, which the count of 22 below would show.
  InitBackgroundNames();
  const TStringList& names = BackgroundNames();
  ASSERT_EQ(names.Count(), 22);
  EXPECT_EQ(names[0], "蓝天白云=aa_bk_cloud1"_gbk);
  EXPECT_EQ(names[13], "幻想草地=aa_bk_caodi"_gbk);
  EXPECT_EQ(names[21], "北国之春=aa_bk_beiguo"_gbk);
  // Entries have the form caption=resource. The lookup takes the caption and gives the part behind
  // the equals sign, or empty text when the caption is not listed.
  EXPECT_EQ(BackgroundResourceName("莲塘荷花"_gbk), "aa_bk_hetang");
  EXPECT_EQ(BackgroundResourceName("沙漠"_gbk), "");
  EXPECT_EQ(BackgroundResourceName(""), "");
}

TEST(Vocabulary, DefaultSkeletonTracks) {
  for (int n = 1; n <= 4; ++n) {
    const AnsiString line = DefaultSkeletonTrack(n);
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the line begins with the prefix.
    ASSERT_EQ(line.rfind("track=", 0), 0u) << n;
    TStringList fields;
    SplitToList("\t", line, fields);
    // One position pair and 21 joint offsets.
    EXPECT_EQ(CountCharIn(';', fields[0]), 22) << n;
    // Must stop the test here, since the next line reads the second field.
    ASSERT_GE(fields.Count(), 2) << n;
    EXPECT_EQ(fields[1].rfind("pidx_sno=", 0), 0u) << n;
  }
  TStringList fields;
  SplitToList("\t", DefaultSkeletonTrack(2), fields);
  ASSERT_EQ(fields.Count(), 4);
  EXPECT_EQ(fields[2].rfind("Hand_L=Name:"_gbk + "掌07;"_gbk, 0), 0u);
  EXPECT_EQ(fields[3].rfind("Hand_R=Name:"_gbk + "掌07;"_gbk, 0), 0u);
  // The first 27 characters run up to and including the first semicolon, so the coordinate is
  // checked with all its decimals and a rounded number would fail.
  EXPECT_EQ(DefaultSkeletonTrack(4).substr(0, 27), "track=357,183.487943644413;");
  // 0 and 5 lie just outside the known tracks 1 to 4 and give empty text instead of the nearest
  // track.
  EXPECT_EQ(DefaultSkeletonTrack(0), "");
  EXPECT_EQ(DefaultSkeletonTrack(5), "");
}

TEST(RepeatWords, GiveTheCountAndTheSecondCode) {
  struct Case {
    const char* word;
    int count;
    int code;
  };
  // A count of 0 stands both for 连续 and for words that are not known, so a caller cannot tell them
  // apart by the numbers; 零次 has -1 for that reason of its own row. The pace lies in the second
  // number: 慢速三次 gives 3 and 10. A word known only in part, such as 四次后抱手, gives 0 and 0 as a
  // whole.
  const Case cases[] = {
      {"连续", 0, 0},       {"零次", -1, 0},       {"一次", 1, 0},        {"十次", 10, 0},
      {"首尾一次", 1, 101}, {"一次后垂手", 1, 1},  {"二次后抱手", 3, 2},  {"三次后插手", 4, 3},
      {"慢速连续", 0, 10},  {"慢速三次", 3, 10},   {"极慢十次", 10, 20},  {"极慢", 0, 0},
      {"四次后抱手", 0, 0}, {"一次后跳舞", 0, 0},  {"", 0, 0},            {"很多次", 0, 0},
  };
  // The expected pair stands in its own parentheses because the comma inside the braces would
  // otherwise split the macro's arguments.
  for (const Case& c : cases)
    EXPECT_EQ(RepeatWordToCounts(platform::Utf8ToGbk(c.word)), (TRepeatCounts{c.count, c.code}))
        << c.word;
  EXPECT_EQ(RepeatCountToWord(3), platform::Utf8ToGbk("三次"));
  EXPECT_EQ(RepeatCountToWord(-1), platform::Utf8ToGbk("零次"));
  EXPECT_EQ(RepeatCountToWord(0), "");
  EXPECT_EQ(RepeatCountToWord(11), "");
  // The codes 10 and 20 are those the table above gives for 慢速 and 极慢. Code 0 also has a word
  // here, 慢一点, and not empty text.
  EXPECT_EQ(PaceCodeToSpeedWord(10), platform::Utf8ToGbk("再慢一点"));
  EXPECT_EQ(PaceCodeToSpeedWord(20), platform::Utf8ToGbk("最慢"));
  EXPECT_EQ(PaceCodeToSpeedWord(0), platform::Utf8ToGbk("慢一点"));
}

}  // namespace
}  // namespace hlxk
