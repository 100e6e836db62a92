// CPython's hash table of a set, for sets of whole numbers.
#include "textlang/py_set_table.h"

namespace hlxk {

namespace {

// Keeps whole numbers in an open-addressed table whose size is a power of two, so that a walk of
// the places gives the set's order. Find, Add and InsertClean follow one probe sequence and must
// be changed together, or stored keys are no longer met. Growth is driven by fill_, which counts
// removed places too; this keeps an empty place in the table, and reaching one is what ends an
// unsuccessful search. A removal marks its place instead of emptying it, so keys stored beyond it
// stay reachable.
constexpr size_t kMinSize = 8;
constexpr size_t kLinearProbes = 9;
constexpr unsigned kPerturbShift = 5;

// Python's hash of a whole number: its remainder by 2**61 - 1 with its
// sign, -1 written as -2.
uint64_t HashOf(int64_t v) {
  constexpr uint64_t kModulus = (uint64_t{1} << 61) - 1;
  // Negating after the cast is defined for the smallest int64_t too: its magnitude 2**63 leaves
  // the remainder 4, so it hashes to -4.
  const uint64_t magnitude = v < 0 ? uint64_t{0} - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
  int64_t h = static_cast<int64_t>(magnitude % kModulus);
  if (v < 0) h = -h;
  if (h == -1) h = -2;
  return static_cast<uint64_t>(h);
}

}  // namespace

PyIntSetTable::PyIntSetTable() : table_(kMinSize) {}

size_t PyIntSetTable::Find(int64_t key, uint64_t hash) const {
  size_t i = hash & mask_;
  uint64_t perturb = hash;
  while (true) {
    // The nine places after i are read in a row only when they fit before the table's end; with
    // mask_ 7 they never do, and the search jumps at once.
    size_t probes = i + kLinearProbes <= mask_ ? kLinearProbes : 0;
    for (size_t j = i;; ++j) {
      const Place& p = table_[j];
      if (p.state == kEmpty) return j;
      if (p.state == kActive && p.key.value == key) return j;
      if (probes-- == 0) break;
    }
    perturb >>= kPerturbShift;
    i = (i * 5 + 1 + perturb) & mask_;
  }
}

bool PyIntSetTable::Add(Key key) {
  const uint64_t hash = HashOf(key.value);
  size_t i = hash & mask_;
  uint64_t perturb = hash;
  // The last place left by a removal on the way is taken before a free
  // one, as CPython 3.11 takes it.
  size_t removed = table_.size();
  while (true) {
    size_t probes = i + kLinearProbes <= mask_ ? kLinearProbes : 0;
    for (size_t j = i;; ++j) {
      Place& p = table_[j];
      if (p.state == kEmpty) {
        if (removed < table_.size()) {
          // The removed place is already counted in fill_, so only used_ grows.
          table_[removed] = {key, hash, kActive};
          ++used_;
          return true;
        }
        p = {key, hash, kActive};
        ++fill_;
        ++used_;
        // With mask_ 7 the fifth filled place gives 25 >= 21; 5 used keys then ask for more than
        // 20 places, which makes 32.
        if (fill_ * 5 >= mask_ * 3) Resize(used_ > 50000 ? used_ * 2 : used_ * 4);
        return true;
      }
      if (p.state == kActive && p.key.value == key.value) return false;
      if (p.state == kRemoved) removed = j;
      if (probes-- == 0) break;
    }
    perturb >>= kPerturbShift;
    i = (i * 5 + 1 + perturb) & mask_;
  }
}

bool PyIntSetTable::Discard(int64_t key) {
  const size_t at = Find(key, HashOf(key));
  if (table_[at].state != kActive) return false;
  table_[at].state = kRemoved;
  --used_;
  return true;
}

bool PyIntSetTable::Contains(int64_t key) const { return table_[Find(key, HashOf(key))].state == kActive; }

bool PyIntSetTable::Pop(Key& key) {
  if (used_ == 0) return false;
  // finger_ can stand one past the last place; the mask brings it back to 0.
  size_t at = finger_ & mask_;
  while (table_[at].state != kActive) at = at == mask_ ? 0 : at + 1;
  key = table_[at].key;
  table_[at].state = kRemoved;
  --used_;
  finger_ = at + 1;
  return true;
}

std::vector<PyIntSetTable::Key> PyIntSetTable::Order() const {
  std::vector<Key> out;
  out.reserve(used_);
  for (const Place& p : table_)
    if (p.state == kActive) out.push_back(p.key);
  return out;
}

void PyIntSetTable::Resize(size_t minUsed) {
  size_t size = kMinSize;
  while (size <= minUsed) size <<= 1;
  std::vector<Place> old(size);
  old.swap(table_);
  mask_ = size - 1;
  fill_ = used_;
  for (const Place& p : old)
    if (p.state == kActive) InsertClean(p.key, p.hash);
}

// Needs a table without removed places and a key not yet in it: it compares no keys and leaves the
// counts to the caller.
void PyIntSetTable::InsertClean(const Key& key, uint64_t hash) {
  size_t i = hash & mask_;
  uint64_t perturb = hash;
  while (true) {
    if (table_[i].state == kEmpty) {
      table_[i] = {key, hash, kActive};
      return;
    }
    if (i + kLinearProbes <= mask_)
      for (size_t j = i + 1; j <= i + kLinearProbes; ++j)
        if (table_[j].state == kEmpty) {
          table_[j] = {key, hash, kActive};
          return;
        }
    perturb >>= kPerturbShift;
    i = (i * 5 + 1 + perturb) & mask_;
  }
}

PyIntSetTable PyIntSetTable::CopyOf(const PyIntSetTable& other) {
  PyIntSetTable copy;
  copy.AddAll(other);
  return copy;
}

void PyIntSetTable::AddAll(const PyIntSetTable& other) {
  // Copying 5 keys from a table of 32 gives 25 >= 21 and asks for more than 10 places, so the copy
  // has 16 and its order can differ.
  if ((fill_ + other.used_) * 5 >= mask_ * 3) Resize((used_ + other.used_) * 2);
  if (fill_ == 0 && mask_ == other.mask_ && other.fill_ == other.used_) {
    // An empty table the other's size takes its places as they are.
    table_ = other.table_;
    fill_ = used_ = other.used_;
    return;
  }
  if (fill_ == 0) {
    for (const Place& p : other.table_)
      if (p.state == kActive) InsertClean(p.key, p.hash);
    fill_ = used_ = other.used_;
    return;
  }
  for (const Place& p : other.table_)
    if (p.state == kActive) Add(p.key);
}

}  // namespace hlxk
