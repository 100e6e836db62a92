// The order of a set of whole numbers as Python prints and walks it: the
// order of the places of its hash table, kept as CPython keeps its table
// (the same hashes, probing, growth and places left by removed items), so
// that {10, 5, 100} prints as {10, 100, 5}.  A set holding anything else
// keeps the order its items were added in (a text's place depends on a
// hash CPython draws at random).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace hlxk {

class PyIntSetTable {
 public:
  struct Key {
    int64_t value = 0;
    bool truth = false;  // True or False rather than 1 or 0
  };
  PyIntSetTable();
  // The set's adding: false when the key was there.
  bool Add(Key key);
  // False when the key was not there.
  bool Discard(int64_t key);
  // set.pop(): the key it takes; false when empty.
  bool Pop(Key& key);
  bool Contains(int64_t key) const;
  size_t Size() const { return used_; }
  // The keys in the table's order, in one walk of the table.
  std::vector<Key> Order() const;
  // A new set holding the other's keys, as set(s) and s.copy() fill it.
  static PyIntSetTable CopyOf(const PyIntSetTable& other);
  // Each of the other's keys added, as s.update(t) and s | t add them
  // (the order is then to be read anew).
  void AddAll(const PyIntSetTable& other);

 private:
  enum State : uint8_t { kEmpty, kRemoved, kActive };
  struct Place {
    Key key;
    uint64_t hash = 0;
    State state = kEmpty;
  };
  // The place of the key, or of the free place where the search ended.
  size_t Find(int64_t key, uint64_t hash) const;
  void Resize(size_t minUsed);
  void InsertClean(const Key& key, uint64_t hash);
  std::vector<Place> table_;
  size_t mask_ = 7;
  size_t fill_ = 0;  // places active or left by a removal
  size_t used_ = 0;  // places active
  size_t finger_ = 0;
};

}  // namespace hlxk
