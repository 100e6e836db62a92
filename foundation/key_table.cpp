// The look-up of stored keys by name.
#include "foundation/key_table.h"

#include <cstring>

namespace hlxk {

namespace {

unsigned char FoldAscii(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= 'a' && u <= 'z' ? static_cast<unsigned char>(u - 'a' + 'A') : u;
}

uint64_t LengthBit(size_t n) { return uint64_t{1} << (n < 63 ? n : 63); }

// Two texts of one length hold the same bytes: keys up to sixteen bytes in
// two loads of each side.  Lines spell their keys as the tables do, so a
// look-up mostly ends here, without comparing letter by letter.
bool SameBytes(const char* a, const char* b, size_t n) {
  if (n >= 8 && n <= 16) {
    uint64_t a0, a1, b0, b1;
    std::memcpy(&a0, a, 8);
    std::memcpy(&b0, b, 8);
    std::memcpy(&a1, a + n - 8, 8);
    std::memcpy(&b1, b + n - 8, 8);
    return ((a0 ^ b0) | (a1 ^ b1)) == 0;
  }
  if (n >= 4 && n < 8) {
    uint32_t a0, a1, b0, b1;
    std::memcpy(&a0, a, 4);
    std::memcpy(&b0, b, 4);
    std::memcpy(&a1, a + n - 4, 4);
    std::memcpy(&b1, b + n - 4, 4);
    return ((a0 ^ b0) | (a1 ^ b1)) == 0;
  }
  return std::memcmp(a, b, n) == 0;
}

}  // namespace

uint32_t TKeyIndex::Hash(std::string_view key) {
  // A few loads of eight (or four) bytes with every letter's case bit
  // cleared, so that names differing in case only meet in one slot; the
  // look-up compares the names themselves.
  constexpr uint64_t kFold = 0xDFDFDFDFDFDFDFDFull;
  constexpr uint64_t kMul = 0x9E3779B97F4A7C15ull;
  const char* p = key.data();
  const size_t n = key.size();
  uint64_t h = n * kMul;
  auto mix = [&h](uint64_t w) { h = (h ^ w) * kMul; h ^= h >> 29; };
  if (n >= 8) {
    for (size_t i = 0; i + 8 <= n; i += 8) {
      uint64_t w;
      std::memcpy(&w, p + i, 8);
      mix(w & kFold);
    }
    uint64_t last;
    std::memcpy(&last, p + n - 8, 8);
    mix(last & kFold);
  } else if (n >= 4) {
    uint32_t a;
    uint32_t b;
    std::memcpy(&a, p, 4);
    std::memcpy(&b, p + n - 4, 4);
    mix(((uint64_t{a} << 32) | b) & kFold);
  } else if (n > 0) {
    const auto byte = [p](size_t i) { return static_cast<uint64_t>(static_cast<unsigned char>(p[i])); };
    mix(((byte(0) << 16) | (byte(n / 2) << 8) | byte(n - 1)) & kFold);
  }
  return static_cast<uint32_t>(h >> 32);
}

TKeyIndex::TKeyIndex(std::span<const std::string_view> names) : names_(names.begin(), names.end()) {
  size_t size = 16;
  while (size < names_.size() * 4) size *= 2;
  slots_.assign(size, -1);
  mask_ = static_cast<uint32_t>(size - 1);
  for (size_t i = 0; i < names_.size(); ++i) {
    const std::string_view name = names_[i];
    lengths_ |= LengthBit(name.size());
    if (!name.empty()) {
      const unsigned char first = FoldAscii(name[0]);
      first_bytes_[first >> 6] |= uint64_t{1} << (first & 63);
    }
    // The first entry of a name wins, as a search in table order would.
    if (Find(name) >= 0) continue;
    uint32_t slot = Hash(name) & mask_;
    while (slots_[slot] >= 0) slot = (slot + 1) & mask_;
    slots_[slot] = static_cast<int16_t>(i);
  }
}

int TKeyIndex::Find(std::string_view key) const {
  if ((lengths_ & LengthBit(key.size())) == 0) return -1;
  if (key.empty()) {
    for (size_t i = 0; i < names_.size(); ++i)
      if (names_[i].empty()) return static_cast<int>(i);
    return -1;
  }
  const unsigned char first = FoldAscii(key[0]);
  if ((first_bytes_[first >> 6] & (uint64_t{1} << (first & 63))) == 0) return -1;
  for (uint32_t slot = Hash(key) & mask_;; slot = (slot + 1) & mask_) {
    const int at = slots_[slot];
    if (at < 0) return -1;
    const std::string_view name = names_[static_cast<size_t>(at)];
    if (name.size() == key.size() && (SameBytes(name.data(), key.data(), key.size()) || EqualsNoCase(name, key)))
      return at;
  }
}

namespace {

std::vector<std::string_view> AllNames(std::span<const std::vector<std::string_view>> levels) {
  std::vector<std::string_view> all;
  for (const auto& names : levels) all.insert(all.end(), names.begin(), names.end());
  return all;
}

}  // namespace

TNestedKeyIndex::TNestedKeyIndex(std::span<const std::vector<std::string_view>> levels)
    : index_(AllNames(levels)) {
  int start = 0;
  for (const auto& names : levels) {
    starts_.push_back(start);
    start += static_cast<int>(names.size());
  }
}

TNestedKeyIndex::Hit TNestedKeyIndex::Find(std::string_view key) const {
  const int at = index_.Find(key);
  if (at < 0) return {};
  int level = static_cast<int>(starts_.size()) - 1;
  while (starts_[static_cast<size_t>(level)] > at) --level;
  return {level, at - starts_[static_cast<size_t>(level)]};
}

}  // namespace hlxk
