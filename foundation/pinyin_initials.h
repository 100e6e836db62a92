// First pinyin letters of Chinese names, for search-as-you-type: a child
// types "xh" to find "小红".
//
// TGetHZ_PY turns every GB2312 character of a GBK text into the upper-case
// initial of its pronunciation.  Level-1 characters (rows 16 to 55) are
// ordered by pinyin, so 23 section boundaries give their initials; level-2
// characters (rows 56 to 87) are looked up one by one in a table of 3008
// letters.
#pragma once

#include <array>
#include <string_view>

#include "platform/gbk.h"

namespace hlxk {

class TGetHZ_PY {
 public:
  static constexpr int kSections = 23;
  static constexpr int kLevel2Count = 3008;

  // Fills the boundary, letter and level-2 tables.
  TGetHZ_PY();

  // The text with every GB2312 Chinese character replaced by its initial
  // letter (A to Z without I, U and V; "[" for the few level-2 characters a
  // table may lack).  Everything else is copied: ASCII as it is (no case
  // change), full-width symbols (rows 1 to 15), row 55's unused positions
  // and GBK characters outside GB2312.  A byte pair counts as a character
  // only when both bytes are above 0xA0; otherwise the first byte is copied
  // alone and the next one starts the next character.
  AnsiString PinyinInitials(std::string_view text) const;

  // Region-position codes (row * 100 + position) of the first level-1
  // character of each initial, ascending, and the initials in that order.
  const std::array<int, kSections>& SectionBoundaries() const { return boundaries_; }
  const std::array<char, kSections>& SectionLetters() const { return letters_; }
  // One initial per level-2 character, in code order from D8 A1.
  std::string_view Level2Letters() const { return level2_; }

 private:
  std::array<int, kSections> boundaries_{};
  std::array<char, kSections> letters_{};
  std::string_view level2_;
};

// The built-in level-2 table (generated from a published pinyin table by
// tools/gen_pinyin_level2.py): 3008 letters.
std::string_view PinyinLevel2Letters();

}  // namespace hlxk
