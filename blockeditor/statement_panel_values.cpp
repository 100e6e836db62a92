/*
 * Prepares typed values for storage in a statement line and picks, by keyword and label, the items
 * to hide.
 */
#include "blockeditor/statement_panel_values.h"

#include "foundation/argument_text.h"

namespace hlxk {

using namespace hlxk::literals;

AnsiString StoredPanelValue(std::string_view typed, bool textValue) {
  AnsiString safe = MakeArgTextSafe(typed);
  if (!textValue) return safe;
  // Typed a"b is stored as "ab"; an empty text value becomes a bare pair of quotes.
  std::erase(safe, '"');
  return "\"" + safe + "\"";
}

bool HiddenInChildrenMode(std::string_view keyword, std::string_view label) {
  if (keyword == "背景"_gbk) return label == "位置与移动"_gbk || label == "动画"_gbk || label == "速度"_gbk;
  // The catalogue rows name the lifetime item "存活".
  if (keyword == "标签"_gbk || keyword == "箭头"_gbk || keyword == "调出素材"_gbk) return label == "存活"_gbk;
  return false;
}

}  // namespace hlxk
