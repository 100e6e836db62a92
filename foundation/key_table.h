// The stored keys of a block, each declared once: an ordered table whose
// entries name a key, say how its line is read into the object and how (and
// whether) the object writes it.  The block's writer walks the table in
// order; its reader finds a line's entry by the key, ASCII case ignored.
//
//   using Key = TStoredKey<TU, TShapeWrite>;
//   constexpr Key kKeys[] = {
//       Key::Field<&TU::Width>("Width"),                  // always written
//       Key::Field<&TU::tag>("tag", TKeyWrite::kIfSet),    // when not 0
//       Key::Unless<&TU::light_per, 2>("light_per"),      // when not 2
//       Key::Custom("Po", ReadPoints, WritePoints),        // hand-written
//   };
//
// A field's kind follows its member: int (decimal), double (general
// format), bool (1 / 0; read true for "1" or "True") and text (as it is).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/key_line_writer.h"
#include "foundation/text_helpers.h"

namespace hlxk {

// Finds a key's entry in a table, ASCII case ignored, without allocating:
// an open-addressed hash of the names built once.  Keys of a length or a
// first byte no entry has are turned away before hashing, so that a block
// passing the keys of its children on to them pays little for its own
// look-up.
class TKeyIndex {
 public:
  explicit TKeyIndex(std::span<const std::string_view> names);
  template <class Entry>
  static TKeyIndex Of(std::span<const Entry> entries) {
    std::vector<std::string_view> names;
    names.reserve(entries.size());
    for (const Entry& e : entries) names.push_back(e.name);
    return TKeyIndex(names);
  }
  // The entry's position in the table, or -1.
  int Find(std::string_view key) const;

 private:
  static uint32_t Hash(std::string_view key);
  std::vector<std::string_view> names_;
  std::vector<int16_t> slots_;  // -1 empty, else the position
  uint32_t mask_ = 0;
  std::array<uint64_t, 4> first_bytes_{};
  uint64_t lengths_ = 0;  // bit n: a name of n bytes (bit 63: 63 or more)
};

// One look-up for the keys of nested blocks, whose lines come mixed (a
// page's lines hold the keys of the page, its layers, groups and shapes):
// the tables of the levels, outermost first, in one index.  A name found
// gives the outermost level that knows it, as asking each level in turn
// would.
class TNestedKeyIndex {
 public:
  struct Hit {
    int level = -1;  // -1: no level knows the key
    int entry = -1;  // the entry in that level's table
  };
  explicit TNestedKeyIndex(std::span<const std::vector<std::string_view>> levels);
  Hit Find(std::string_view key) const;

 private:
  TKeyIndex index_;
  std::vector<int> starts_;  // where each level's names start in the index
};

// When a field is written.
enum class TKeyWrite : unsigned char {
  kAlways,  // every time
  kIfSet,   // when not 0, false or empty
  kNever,   // only read: an old key, an alias, or one written by another entry
};

// T is the object read into; W the object written from (const T when the
// writers change nothing).
template <class T, class Ctx, class W = T>
struct TStoredKey {
  using ReadFn = void (*)(T&, std::string_view value);
  using WriteFn = void (*)(const TStoredKey&, W&, const Ctx&, KeyLineWriter&);
  using WhenFn = bool (*)(const T&, const Ctx&);

  std::string_view name;
  ReadFn read = nullptr;    // null: a known line with nothing to do
  WriteFn write = nullptr;  // null: never written
  WhenFn when = nullptr;    // a further condition on writing; null: none
  int part = 0;             // the writers of some blocks write one part at a time

  // --- Declarations ---------------------------------------------------------------
  template <auto M>
  static constexpr TStoredKey Field(std::string_view name, TKeyWrite rule = TKeyWrite::kAlways) {
    TStoredKey k{name, &ReadField<M>};
    if (rule == TKeyWrite::kAlways) k.write = &WriteField<M, false>;
    if (rule == TKeyWrite::kIfSet) k.write = &WriteField<M, true>;
    return k;
  }
  // A whole number written when it is not its default.
  template <auto M, int kDefault>
  static constexpr TStoredKey Unless(std::string_view name) {
    return {name, &ReadField<M>, &WriteUnless<M, kDefault>};
  }
  static constexpr TStoredKey Custom(std::string_view name, ReadFn read, WriteFn write) {
    return {name, read, write};
  }
  static constexpr TStoredKey ReadOnly(std::string_view name, ReadFn read = nullptr) {
    return {name, read};
  }

  // --- Refinements ----------------------------------------------------------------
  // Written only when `w` also holds.
  constexpr TStoredKey If(WhenFn w) const {
    TStoredKey k = *this;
    k.when = w;
    return k;
  }
  // Read by `r` in place of the field's own reader (a field whose reading
  // also sets other state).
  constexpr TStoredKey Reading(ReadFn r) const {
    TStoredKey k = *this;
    k.read = r;
    return k;
  }
  // Written by `w` in place of the field's own writer.
  constexpr TStoredKey Writing(WriteFn w) const {
    TStoredKey k = *this;
    k.write = w;
    return k;
  }
  constexpr TStoredKey InPart(int p) const {
    TStoredKey k = *this;
    k.part = p;
    return k;
  }

  // --- Use ---------------------------------------------------------------------------
  bool Writes(const T& object, const Ctx& ctx) const {
    return write != nullptr && (when == nullptr || when(object, ctx));
  }
  // Writes the entries of a table in order (only those of `only_part` when
  // it is not negative).
  static void WriteAll(std::span<const TStoredKey> keys, W& object, const Ctx& ctx, KeyLineWriter& w,
                       int only_part = -1) {
    for (const TStoredKey& key : keys) {
      if (only_part >= 0 && key.part != only_part) continue;
      if (key.Writes(object, ctx)) key.write(key, object, ctx, w);
    }
  }
  // The same walk of the whole table, for a table fixed at compile time,
  // unrolled there: each entry's condition and writer are called directly
  // (so the compiler can inline them), and entries that never write cost
  // nothing.  The writers of blocks written many times per document
  // (shapes, groups) use it.
  template <const auto& kKeys>
  static void WriteAllUnrolled(W& object, const Ctx& ctx, KeyLineWriter& w) {
    [&]<size_t... I>(std::index_sequence<I...>) {
      (WriteEntry<kKeys, I>(object, ctx, w), ...);
    }(std::make_index_sequence<std::size(kKeys)>{});
  }
  template <const auto& kKeys, size_t I>
  static void WriteEntry(W& object, const Ctx& ctx, KeyLineWriter& w) {
    constexpr TStoredKey key = kKeys[I];
    if constexpr (key.write != nullptr) {
      if constexpr (key.when != nullptr) {
        if (!key.when(object, ctx)) return;
      }
      key.write(kKeys[I], object, ctx, w);
    }
  }
  // The names of a table in its order.
  static std::vector<std::string_view> Names(std::span<const TStoredKey> keys) {
    std::vector<std::string_view> names;
    names.reserve(keys.size());
    for (const TStoredKey& k : keys) names.push_back(k.name);
    return names;
  }
  // The entry for a key, or null.  A kind of entry has one table: its
  // index is made on the first look-up.
  static const TStoredKey* Find(std::span<const TStoredKey> keys, std::string_view key) {
    static const TKeyIndex index = TKeyIndex::Of(keys);
    const int at = index.Find(key);
    return at < 0 ? nullptr : &keys[static_cast<size_t>(at)];
  }

  // The standard reader and writer of a member.
  template <auto M>
  static void ReadField(T& object, std::string_view value) {
    using V = std::remove_cvref_t<decltype(object.*M)>;
    if constexpr (std::is_same_v<V, bool>) {
      object.*M = IsTrueText(value);
    } else if constexpr (std::is_same_v<V, int>) {
      object.*M = TextToInt(value);
    } else if constexpr (std::is_same_v<V, double>) {
      object.*M = TextToReal(value);
    } else {
      object.*M = AnsiString(value);
    }
  }
  template <auto M, bool kIfSet>
  static void WriteField(const TStoredKey& key, W& object, const Ctx&, KeyLineWriter& w) {
    const auto& v = object.*M;
    using V = std::remove_cvref_t<decltype(v)>;
    if constexpr (std::is_same_v<V, bool>) {
      if (!kIfSet || v) w.Flag(key.name, v);
    } else if constexpr (std::is_same_v<V, int>) {
      if (!kIfSet || v != 0) w.Int(key.name, v);
    } else if constexpr (std::is_same_v<V, double>) {
      if (!kIfSet || v != 0) w.Real(key.name, v);
    } else {
      if (!kIfSet || !v.empty()) w.Line(key.name, v);
    }
  }
  template <auto M, int kDefault>
  static void WriteUnless(const TStoredKey& key, W& object, const Ctx&, KeyLineWriter& w) {
    if (object.*M != kDefault) w.Int(key.name, object.*M);
  }
};

}  // namespace hlxk
