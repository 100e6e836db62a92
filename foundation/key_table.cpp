// The look-up of stored keys by name.
#include "foundation/key_table.h"

namespace hlxk {

namespace {

unsigned char FoldAscii(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= 'a' && u <= 'z' ? static_cast<unsigned char>(u - 'a' + 'A') : u;
}

uint64_t LengthBit(size_t n) { return uint64_t{1} << (n < 63 ? n : 63); }

}  // namespace

uint32_t TKeyIndex::Hash(std::string_view key) {
  uint32_t h = 2166136261u;
  for (char c : key) h = (h ^ FoldAscii(c)) * 16777619u;
  return h;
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
    if (EqualsNoCase(names_[static_cast<size_t>(at)], key)) return at;
  }
}

}  // namespace hlxk
