/*
 * Turns a byte string into initials in one left-to-right pass, taking one or two bytes at a time.
 * A pair is tried first against the sorted section boundaries, then against the level-2 table, and
 * is copied unchanged when neither covers it.
 */
#include "foundation/pinyin_initials.h"

namespace hlxk {

namespace {

constexpr std::array<int, TGetHZ_PY::kSections> kBoundaries = {
    1601, 1637, 1833, 2078, 2274, 2302, 2433, 2594, 2787, 3106, 3212, 3472,
    3635, 3722, 3730, 3858, 4027, 4086, 4390, 4558, 4684, 4925, 5249};
constexpr std::array<char, TGetHZ_PY::kSections> kLetters = {
    'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'J', 'K', 'L', 'M',
    'N', 'O', 'P', 'Q', 'R', 'S', 'T', 'W', 'X', 'Y', 'Z'};

constexpr int kLevel1First = 1601;  // B0 A1
constexpr int kLevel1Last = 5589;   // D7 F9

}  // namespace

TGetHZ_PY::TGetHZ_PY()
    : boundaries_(kBoundaries), letters_(kLetters), level2_(PinyinLevel2Letters()) {}

AnsiString TGetHZ_PY::PinyinInitials(std::string_view text) const {
  AnsiString out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const int p = static_cast<unsigned char>(text[i]);
    const int q = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    if (p <= 0xA0 || q <= 0xA0) {
      out += static_cast<char>(p);
      ++i;
      continue;
    }
    i += 2;
    const int r = (p - 0xA0) * 100 + (q - 0xA0);
    if (r >= kLevel1First && r <= kLevel1Last) {
      // Searched from the top, so the first boundary not above r wins: D0 A1 gives 4801, past 4684
      // but below 4925, hence X. The range check guarantees a hit, as the lowest boundary equals
      // kLevel1First.
      for (int k = kSections - 1; k >= 0; --k) {
        if (r >= boundaries_[static_cast<size_t>(k)]) {
          out += letters_[static_cast<size_t>(k)];
          break;
        }
      }
      continue;
    }
    // With 94 positions to a row, D8 A1 gives 1 and so index 0, while D7 FA gives -4 and is
    // copied.
    const int n = (p - 0xD8) * 94 + (q - 0xA0);
    if (n >= 1 && n <= static_cast<int>(level2_.size())) {
      out += level2_[static_cast<size_t>(n - 1)];
    } else {
      out += static_cast<char>(p);
      out += static_cast<char>(q);
    }
  }
  return out;
}

}  // namespace hlxk
