// The speech voice list, colour texts, character and TAB-item helpers and
// small rectangle tools used by the interpreters and the runtime.
#include <algorithm>
#include <cstdint>

#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "platform/canvas.h"

namespace hlxk {

namespace {

// The string members are references, so a Voice owns none of its name, kind or dialect; the
// strings they are bound to must live as long as the array it stands in.
struct Voice {
  const AnsiString& name;
  const AnsiString& kind;
  const AnsiString& dialect;
  const char* id;
};

// Names are compared with lower-cased text, so a row with a capital letter in its name would never
// be found.
struct NamedColour {
  const char* name;
  int colour;
};

// Lower-case names; colours are 0x00BBGGRR.
constexpr NamedColour kColourNames[] = {
    {"red", 0x0000FF},     {"yellow", 0x00FFFF},     {"blue", 0xFF0000},   {"green", 0x008000},
    {"white", 0xFFFFFF},   {"aqua", 0xFFFF00},       {"dkgray", 0x808080}, {"fuchsia", 0xFF00FF},
    {"gray", 0x808080},    {"lime", 0x00FF00},       {"maroon", 0x000080}, {"moneygreen", 0xC0DCC0},
    {"navy", 0x800000},    {"olive", 0x008080},      {"purple", 0x800080}, {"silver", 0xC0C0C0},
    {"skyblue", 0xF0CAA6}, {"teal", 0x808000},
};

// Index of the first TAB item whose key (text before "=") equals the key.
int IndexOfTabItem(const TStringList& items, std::string_view key) {
  // Items are tried in order, so of two items with the same key the first one counts; the letter
  // case of the key does not matter.
  for (int i = 0; i < items.Count(); ++i)
    if (EqualsNoCase(SplitBefore("=", items[i]), key)) return i;
  return -1;
}

}  // namespace

// --- Speech voices ----------------------------------------------------------

void ListTtsVoices(TStringList& list) {
  using namespace hlxk::literals;
  const AnsiString& youngF = "青年女声"_gbk;
  const AnsiString& youngM = "青年男声"_gbk;
  const AnsiString& mandarin = "普通话"_gbk;
  const AnsiString& taiwan = "台湾普通话"_gbk;
  const AnsiString& northeast = "东北话"_gbk;
  const AnsiString& cantonese = "粤语"_gbk;
  const AnsiString& cartoon = "卡通"_gbk;
  const Voice voices[] = {
      {"小燕"_gbk, youngF, mandarin, "xiaoyan"},
      {"小宇"_gbk, youngM, mandarin, "xiaoyu"},
      {"小齐"_gbk, youngF, mandarin, "xiaoqi"},
      {"燕平"_gbk, youngF, mandarin, "aisxyan"},
      {"宇峰"_gbk, youngM, mandarin, "aisxiaoyu"},
      {"晓婧"_gbk, youngF, mandarin, "aisjinger"},
      {"晓梦"_gbk, youngF, mandarin, "aisxmeng"},
      {"小峰"_gbk, youngM, mandarin, "vixf"},
      {"许多"_gbk, youngM, mandarin, "aisduoxu"},
      {"许久"_gbk, youngM, mandarin, "aisjiuxu"},
      {"小萍"_gbk, youngF, mandarin, "aisxping"},
      {"子棋"_gbk, youngF, mandarin, "ziqi"},
      {"小芳"_gbk, youngF, mandarin, "yefang"},
      {"小春"_gbk, youngF, mandarin, "aismengchun"},
      {"老孙"_gbk, "老年男声"_gbk, mandarin, "vils"},
      {"嘎嘎鸭"_gbk, cartoon, mandarin, "aisDuck"},
      {"许小宝"_gbk, "少男童声"_gbk, mandarin, "aisBABYXu"},
      {"楠楠"_gbk, "少女童声"_gbk, mandarin, "aisnn"},
      {"欣欣"_gbk, cartoon, mandarin, "aisxxin"},
      {"晓琳"_gbk, youngF, taiwan, "aisxlin"},
      {"小莉"_gbk, youngF, taiwan, "vixl"},
      {"小芸"_gbk, youngF, northeast, "vixyun"},
      {"晓倩"_gbk, youngF, northeast, "aisxqian"},
      {"晓蓉"_gbk, youngF, "四川话"_gbk, "aisxrong"},
      {"小坤"_gbk, youngM, "河南话"_gbk, "aisxkun"},
      {"小莹"_gbk, youngM, "陕西话"_gbk, "vixying"},
      {"小强"_gbk, youngM, "湖南话"_gbk, "aisxqiang"},
      {"晓美"_gbk, youngF, cantonese, "aisxmei"},
      {"大龙"_gbk, youngM, cantonese, "aisdalong"},
      {"小梅"_gbk, youngF, cantonese, "xiaomei"},
      {"小研"_gbk, youngF, "中英文"_gbk, "vixy"},
      {"Catherine"_gbk, youngF, "美式纯英文"_gbk, "aiscatherine"},
      {"John"_gbk, youngM, "美式纯英文"_gbk, "aisjohn"},
      {"Tom"_gbk, youngM, "英文"_gbk, "aisTom"},
      {"Henry"_gbk, youngM, "英语"_gbk, "henry"},
      {"凯瑟琳"_gbk, youngF, "英语"_gbk, "Catherine"},
  };
  // Whatever the list held before is dropped, so the caller gets the voices alone, in table order.
  list.Clear();
  // The first row becomes "小燕[青年女声]普通话=xiaoyan". The "=" separates the label from the id, so a
  // label added to the table must not contain one.
  for (const Voice& v : voices) list.Add(v.name + "[" + v.kind + "]" + v.dialect + "=" + v.id);
}

// --- Colours and characters -------------------------------------------------

int ParseColorText(std::string_view text) {
  // A comma selects the number form: "255,128,0" gives 255 + 128 * 256 + 0 = 33023, which is
  // 0x0080FF with red in the lowest byte.
  if (text.find(',') != std::string_view::npos) {
    // The mask keeps the low eight bits, so 300 becomes 44 and no component can spill into its
    // neighbour's byte.
    const int red = TextToInt(SplitBefore(",", text)) & 0xFF;
    const AnsiString rest = SplitAfter(",", text);
    int green = 0;
    int blue = 0;
    if (rest.find(',') != AnsiString::npos) {
      green = TextToInt(SplitBefore(",", rest)) & 0xFF;
      blue = TextToInt(SplitAfter(",", rest)) & 0xFF;
    }
    return red + green * 256 + blue * 65536;
  }
  // The name is lowered but not trimmed, so a name with a space around it matches no row.
  const AnsiString name = LowerAscii(text);
  // This value comes from the platform layer, so the name is tested apart from the table of fixed
  // colours.
  if (name == "btnface") return platform::clBtnFace;
  for (const NamedColour& c : kColourNames)
    if (name == c.name) return c.colour;
  // An unknown name gives 0, which is black; "black" has no row of its own and gets its value
  // here.
  return 0;
}

int DbcsCharCount(std::string_view text) {
  int count = 0;
  // Each turn counts one character and steps over its one or two bytes. When a byte above 0x80 is
  // the last one, i ends one past the size, which still stops the loop, and the byte counts as one
  // character.
  for (size_t i = 0; i < text.size(); ++count)
    i += static_cast<unsigned char>(text[i]) > 0x80 ? 2 : 1;
  return count;
}

AnsiString RemoveCharTrimmed(std::string_view text, char ch) {
  // Trimming comes before the removal, so spaces that the removal uncovers stay: "-a -" without
  // "-" gives "a " with its trailing space.
  AnsiString out = Trim(text);
  std::erase(out, ch);
  return out;
}

// --- TAB items --------------------------------------------------------------

AnsiString ValueOfTabItemKey(std::string_view text, std::string_view key) {
  TStringList items;
  SplitTabs(text, items);
  const int i = IndexOfTabItem(items, key);
  // An absent key gives empty text, the same as a key with nothing after its "=", so callers
  // cannot tell the two apart.
  return i < 0 ? AnsiString() : SplitAfter("=", items[i]);
}

// --- Rectangles -------------------------------------------------------------

TRectD ScaleRectD(const TRectD& r, double factor) {
  // The centre stays fixed and the half sizes are scaled: {0, 0, 10, 20} with factor 0.5 has
  // centre (5, 10) and half sizes 2.5 and 5, giving {2.5, 5, 7.5, 15}.
  const double cx = (r.left + r.right) / 2;
  const double cy = (r.top + r.bottom) / 2;
  const double hw = (r.right - r.left) / 2 * factor;
  const double hh = (r.bottom - r.top) / 2 * factor;
  return {cx - hw, cy - hh, cx + hw, cy + hh};
}

bool RectsDOverlap(const TRectD& a, const TRectD& b) {
  // The comparisons are strict, so rectangles that only share an edge do not overlap. Both must
  // have left <= right and top <= bottom for the answer to hold.
  return a.right > b.left && a.bottom > b.top && a.left < b.right && a.top < b.bottom;
}

}  // namespace hlxk
