// Body parts, part kinds, facing angles, face parts and expression presets
// of the character figures.
#include <memory>
#include <utility>
#include <vector>

#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "foundation/vocabulary_word_table.h"

namespace hlxk {

using vocabulary_detail::WordTable;

// --- Body parts ----------------------------------------------------------------

int BodyPartIndex(std::string_view name) {
  static const WordTable table{
      {"上衣", 0},    {"胸前", 0},    {"背后", 0},    {"右肩", 1},    {"右上臂", 2},  {"右下臂", 3},
      {"右手", 4},    {"左肩", 5},    {"左上臂", 6},  {"左下臂", 7},  {"左手", 8},    {"裙子", 10},
      {"右大腿", 12}, {"右小腿", 13}, {"右脚", 14},   {"左大腿", 16}, {"左小腿", 17}, {"左脚", 18},
      {"脖子", 19},   {"脸", 20}};
  // An unknown word gives 8, which is also the slot of 左手, so the result alone can't tell the two
  // apart.
  return table.ValueOr(name, 8);
}

bool IsBodyCoverSlot(int slot) {
  switch (slot) {
    // Of the slots BodyPartIndex gives, the lower arms (3, 7), hands (4, 8), feet (14, 18) and
    // face (20) are left out.
    case 0: case 1: case 2: case 5: case 6: case 10: case 12: case 13: case 16: case 17: case 19:
      return true;
    default:
      return false;
  }
}

bool IsEdgePlaceWord(std::string_view word) {
  // Only membership counts, so the zeros carry no meaning. Find tells a hit from a miss by its
  // pointer.
  static const WordTable table{{"上边", 0}, {"上边靠下", 0}, {"下边", 0}, {"下边靠上", 0},
                               {"左边", 0}, {"左边靠右", 0}, {"右边", 0}, {"右边靠左", 0}};
  return table.Find(word) != nullptr;
}

AnsiString PartKindCaption(int kind) {
  // 203 becomes code 3, key Eye_L and the caption 人物头部:眼睛. 200 has no key and leaves the bare
  // prefix, while an unassigned code such as 250 falls to Brow_L and reads 眉毛.
  if (kind >= 200 && kind <= 299)
    return "人物头部:"_gbk + FacePartCaption(FacePartKeyByCode(kind - 200));
  // Searched backwards, from number to word, so each number may stand here only once.
  static const WordTable table{
      {"套装:上衣-短衣", 0}, {"套装:手-左", 4},       {"套装:上臂", 6},     {"套装:下臂", 7},
      {"套装:手-右", 8},     {"套装:裙子", 10},       {"套装:脚-左", 14},   {"套装:大腿", 16},
      {"套装:小腿", 17},     {"套装:脚-右", 18},      {"套装:裤头", 30},    {"套装:上衣-长衣", 100},
      {"表情:左眉毛", 1000}, {"表情:右眉毛", 1001},   {"表情:左眼", 1002},  {"表情:右眼", 1003},
      {"表情:鼻子", 1004},   {"表情:嘴巴", 1005},     {"动作:左手", 1100},  {"动作:右手", 1101},
      {"动作:左脚", 1200},   {"动作:右脚", 1201}};
  const AnsiString* caption = table.WordOf(kind);
  return caption ? *caption : AnsiString();
}

AnsiString ViewAngleName(int angle) {
  // Only the listed steps are named: -30 is negated to give 左侧30度, while 0, 45 and -180 all end at
  // 正面.
  switch (angle) {
    case 30: case 60: case 90: case 120: case 150:
      return "右侧"_gbk + IntToText(angle) + "度"_gbk;
    case -30: case -60: case -90: case -120: case -150:
      return "左侧"_gbk + IntToText(-angle) + "度"_gbk;
    case 180:
      return "背面"_gbk;
    default:
      return "正面"_gbk;
  }
}

// --- Face parts ----------------------------------------------------------------

namespace {

struct FacePartWord {
  AnsiString name;  // GBK
  AnsiString key;
};

// Serves both directions: FacePartKey searches by name, FacePartCaptionOfKey by key. Each name and
// key occurs once, so the first match is the only one. The names are converted once from UTF-8,
// because callers pass GBK and the comparison is by bytes.
const std::vector<FacePartWord>& FacePartWords() {
  static const std::vector<FacePartWord> words = [] {
    const std::pair<std::string_view, std::string_view> utf8[] = {
        {"左眼", "Eye_L"},     {"左眼珠", "Eye_L_B"}, {"右眼", "Eye_R"},     {"右眼珠", "Eye_R_B"},
        {"左眉", "Brow_L"},    {"右眉", "Brow_R"},    {"鼻子", "Nose"},      {"嘴巴", "Mouth"},
        {"嘴唇-上", "Mouth_U"}, {"嘴唇-中", "Mouth_C"}, {"嘴唇-下", "Mouth_D"}, {"脸", "Face"},
        {"头发", "Hair"},      {"左耳", "Ear_L"},     {"右耳", "Ear_R"},     {"牙齿", "Tooth"},
        {"脸部其他", "Other"}};
    std::vector<FacePartWord> out;
    for (const auto& [name, key] : utf8) out.push_back({platform::Utf8ToGbk(name), AnsiString(key)});
    return out;
  }();
  return words;
}

}  // namespace

AnsiString FacePartKey(std::string_view name) {
  for (const FacePartWord& w : FacePartWords())
    if (w.name == name) return w.key;
  // This second word for Other stays out of the table, so the way back from Other gives 脸部其他.
  if (name == "其他"_gbk) return "Other";
  return AnsiString(name);
}

AnsiString FacePartCaptionOfKey(std::string_view key) {
  for (const FacePartWord& w : FacePartWords())
    if (EqualsNoCase(w.key, key)) return w.name;
  return AnsiString(key);
}

void ListFacePartNames(TStringList& list, bool nature) {
  list.Clear();
  list.Add("");
  // 嘴巴 is in FacePartWords but is not listed here; only the three lip parts are. With the empty
  // line the list has 17 entries, or 22 with nature.
  for (const char* name : {"左眼", "左眼珠", "右眼", "右眼珠", "左眉", "右眉", "鼻子", "嘴唇-上",
                           "嘴唇-中", "嘴唇-下", "牙齿", "左耳", "右耳", "脸", "头发", "脸部其他"})
    list.Add(platform::Utf8ToGbk(name));
  if (nature)
    for (const char* name : {"树叶", "花朵", "小草", "水波", "云朵"}) list.Add(platform::Utf8ToGbk(name));
}

AnsiString FacePartKeyByCode(int code) {
  if (code <= 0) return {};
  // Code 1 and unassigned codes such as 11 share the default Brow_L. 7 and 17 both give Hair, so a
  // key does not lead back to a single code.
  switch (code) {
    case 2: return "Brow_R";
    case 3: return "Eye_L";
    case 4: return "Eye_R";
    case 5: return "Nose";
    case 6: return "Mouth";
    case 7:
    case 17: return "Hair";
    case 8: return "Face";
    case 9: return "Ear_L";
    case 10: return "Ear_R";
    default: return "Brow_L";
  }
}

// Left and right share one caption. Finer keys such as Eye_L_B or Mouth_U give an empty text here,
// whereas FacePartCaptionOfKey knows them.
AnsiString FacePartCaption(std::string_view key) {
  if (key == "Eye_L" || key == "Eye_R") return "眼睛"_gbk;
  if (key == "Nose") return "鼻子"_gbk;
  if (key == "Mouth") return "嘴巴"_gbk;
  if (key == "Hair") return "头发"_gbk;
  if (key == "Face") return "人脸"_gbk;
  if (key == "Brow_L" || key == "Brow_R") return "眉毛"_gbk;
  if (key == "Ear_L" || key == "Ear_R") return "耳朵"_gbk;
  return {};
}

// --- Expression presets --------------------------------------------------------

namespace {

// The base list and its five mouth variants, in the order 张开, 张大, 微笑,
// 大笑, 痛苦 (also 大哭).
struct ExpressionPresets {
  TStringList base;
  TStringList mouth[5];
};

// Returned by reference so that InitExpressionPresets can fill the pointer; null means the lists
// are not built yet.
std::unique_ptr<ExpressionPresets>& Presets() {
  static std::unique_ptr<ExpressionPresets> presets;
  return presets;
}

}  // namespace

void InitExpressionPresets() {
  // Besides saving work, this keeps the references valid that ExpressionPresetFrames has handed
  // out; a rebuild would destroy those lists.
  if (Presets()) return;
  auto p = std::make_unique<ExpressionPresets>();
  const char* base[] = {"face=",          "face=",          "face=Eye_ball:1;", "face=Eye_ball:1;",
                        "face=Eye_ball:1;", "face=Eye_ball:1;", "face=",          "face=",
                        "face=",          "face=",          "face=Eye_ball:1;", "face=Eye_ball:1;",
                        "face=Eye_ball:1;", "face=Eye_ball:1;", "face=Eye:-1;",   "face=Eye:-2;",
                        "face=Eye:-1;"};
  const char* mouths[] = {"Mouth:1;", "Mouth:3;", "Mouth:8;", "Mouth:18;", "Mouth:10;"};
  for (const char* line : base) p->base.Add(line);
  // The setting is simply appended, which works because every base line ends in "=" or ";". For m
  // = 2, "face=Eye:-1;" becomes "face=Eye:-1;Mouth:8;".
  for (int m = 0; m < 5; ++m)
    for (const AnsiString& line : p->base) p->mouth[m].Add(line + mouths[m]);
  Presets() = std::move(p);
}

const TStringList& ExpressionPresetFrames(std::string_view name) {
  InitExpressionPresets();
  // The numbers index mouth and must follow the order of mouths in InitExpressionPresets: 大笑 is 3
  // and so gets Mouth:18;. 痛苦 and 大哭 share one list.
  static const WordTable table{{"张开", 0}, {"张大", 1}, {"微笑", 2}, {"大笑", 3}, {"痛苦", 4}, {"大哭", 4}};
  const int* m = table.Find(name);
  return m ? Presets()->mouth[*m] : Presets()->base;
}

AnsiString StandardPersonName() { return "标准人"_gbk; }

}  // namespace hlxk
