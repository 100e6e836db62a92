// Categories, mouth shapes and the colour and icon readers of the statement
// catalogue (its rows are in statement_catalogue_rows.cpp).
#include "blockeditor/statement_catalogue.h"

#include "blocklang/statement_line_text.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"

namespace hlxk {

namespace {

// Holds the palette's category table and reads colours and icons out of attribute text. Names,
// anchor keywords and initial starts come from the one table, so a category is changed in a single
// place; ComputeCategoryAnchors then replaces the starts by looking the anchors up in the loaded
// catalogue. The two look readers share the same attribute walk and differ in when they stop.
struct Category {
  // A reference, not a copy: the string that _gbk yields has to outlive the static table.
  const AnsiString& name;
  const AnsiString& anchor;  // empty for the first category
  int initialStart;
};

const std::array<Category, kCategoryCount>& Categories() {
  using namespace hlxk::literals;
  static const std::array<Category, kCategoryCount> categories = {{
      {"常用"_gbk, ""_gbk, 0},
      {"基本"_gbk, "毫秒延时"_gbk, 18},
      {"素材"_gbk, "随机移动"_gbk, 50},
      {"图层"_gbk, "图层添加"_gbk, 74},
      {"画图"_gbk, "画线"_gbk, 95},
      {"运算"_gbk, "运算-数字"_gbk, 106},
      {"事件"_gbk, "鼠标单击"_gbk, 115},
      {"其他"_gbk, "画布显示"_gbk, 125},
  }};
  return categories;
}

}  // namespace

void AddCategoryNames(TStringList& names) {
  for (const Category& c : Categories()) names.Add(c.name);
}

AnsiString CategoryAnchorKeyword(int k) {
  // An index out of range gives the same empty text as category 0.
  if (k < 0 || k >= kCategoryCount) return {};
  return Categories()[static_cast<size_t>(k)].anchor;
}

std::array<int, kCategoryCount> InitialCategoryStarts() {
  std::array<int, kCategoryCount> starts{};
  for (size_t k = 0; k < starts.size(); ++k) starts[k] = Categories()[k].initialStart;
  return starts;
}

void ComputeCategoryAnchors(const TStringList& catalogue, std::array<int, kCategoryCount>& starts) {
  starts[0] = 0;
  for (int k = 1; k < kCategoryCount; ++k) {
    const int row = IndexOfKey(CategoryAnchorKeyword(k), catalogue);
    // The array is updated in place, so the caller must fill it first, for instance from
    // InitialCategoryStarts.
    if (row >= 0) starts[static_cast<size_t>(k)] = row;
  }
}

void AddMouthShapes(TStringList& shapes) {
  using namespace hlxk::literals;
  shapes.Add("");
  for (const AnsiString* s : {&"闭合"_gbk, &"张开"_gbk, &"张大"_gbk, &"微笑"_gbk, &"大笑"_gbk,
                              &"痛苦"_gbk, &"流泪"_gbk, &"大哭"_gbk})
    shapes.Add(*s);
}

StatementLook StatementColorAndIcon(std::string_view text) {
  StatementLook look;
  // The flags make the first occurrence win: "color=1,2,3" followed by "color=4,5,6" keeps 1,2,3.
  bool colorSeen = false, iconSeen = false;
  ForEachRowAttribute(text, [&](std::string_view key, std::string_view value) {
    if (!colorSeen && EqualsNoCase(key, "color")) {
      look.color = ParseColorText(value);
      colorSeen = true;
    } else if (!iconSeen && EqualsNoCase(key, "ico")) {
      look.icon = TextToInt(value);
      iconSeen = true;
    }
    // Returning false ends the walk once both values are found.
    return !(colorSeen && iconSeen);
  });
  return look;
}

platform::TColor StatementColor(std::string_view text) {
  platform::TColor color = kDefaultBlockColor;
  ForEachRowAttribute(text, [&](std::string_view key, std::string_view value) {
    if (!EqualsNoCase(key, "color")) return true;
    color = ParseColorText(value);
    return false;
  });
  return color;
}

}  // namespace hlxk
