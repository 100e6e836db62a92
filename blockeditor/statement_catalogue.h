// The statement catalogue of the block language: one row per statement the
// palette offers (keyword, parameter items with labels and defaults, block
// colour, icon and each parameter's editor style), the help texts, and the
// eight palette categories with the rows they start at.
//
// A catalogue row is "<keyword>=<label>:<default>,…" followed by TAB and the
// attributes "color=r,g,b", "ico=<n>" and "style<K>=<style string>" in any
// order (GetRowAttribute and GetStyleValue of blocklang/statement_line_text.h
// read them).  Every statement line of a program carries a copy of its row's
// attributes, so the colour and icon readers below take either text.
#pragma once

#include <array>
#include <string_view>

#include "platform/canvas.h"
#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

inline constexpr int kCatalogueRowCount = 153;
inline constexpr int kHelpRowCount = 101;
inline constexpr int kCategoryCount = 8;

// The block colour of a row or line without a "color" attribute.
inline constexpr platform::TColor kDefaultBlockColor = platform::RGB(100, 0, 0);

// Appends the 153 catalogue rows in palette order.
void AddStatementCatalogueRows(TStringList& rows);
// Appends the 101 help rows "<keyword>=<help text>".
void AddStatementHelpRows(TStringList& rows);

// The eight category names "常用" … "其他" in order.
void AddCategoryNames(TStringList& names);
// Keyword whose row category k starts at once the anchors are computed;
// empty for category 0, which always starts at row 0.
AnsiString CategoryAnchorKeyword(int k);
// The start rows the categories have before their anchors are computed.
std::array<int, kCategoryCount> InitialCategoryStarts();
// The start rows of categories 1–7 become the position of their anchor
// keyword's row in the catalogue (ASCII case ignored); category 0 keeps 0.
// A category whose anchor has no row keeps the start row it had ("基本",
// whose anchor "毫秒延时" is no statement, stays at 18).
void ComputeCategoryAnchors(const TStringList& catalogue, std::array<int, kCategoryCount>& starts);

// The mouth shapes that fill the value list "结束嘴型": an empty item, then
// "闭合", "张开", "张大", "微笑", "大笑", "痛苦", "流泪", "大哭".
void AddMouthShapes(TStringList& shapes);

struct StatementLook {
  platform::TColor color = kDefaultBlockColor;
  int icon = 0;
};

// Colour and icon of a catalogue row or statement line in one walk over its
// attributes: "Color" (any case, read by ParseColorText) and "ico" (its
// integer, 0 when not a number); 100,0,0 and 0 when absent.
StatementLook StatementColorAndIcon(std::string_view text);
// The colour alone, with the same default.
platform::TColor StatementColor(std::string_view text);

}  // namespace hlxk
