// Blocks of one size kept for reuse, for the objects a document holds by
// the thousand (shapes, groups).  Each of those is larger than the sizes
// the C library's allocator keeps at hand per thread, so every new and
// delete of one took the allocator's slow path (its bins searched, freed
// pieces merged), and a document is built across the cores and dropped on
// one thread.
//
// A freed block goes to a small cache of the thread that frees it and from
// there, a batch at a time, to the pool's shared store, from which a thread
// whose cache is empty takes a batch.  The store keeps at most
// kPoolKeptBytes of blocks; beyond that they go back to the C library, as
// do the blocks of a thread's cache when the thread ends.  Requests of
// another size (a class derived from the pooled one) go to the C library.
// Under the address sanitizer every block comes from and goes back to the
// C library, so that it still sees every use of a freed object.
#pragma once

#include <cstddef>

namespace hlxk {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kPoolsKeepBlocks = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kPoolsKeepBlocks = false;
#else
inline constexpr bool kPoolsKeepBlocks = true;
#endif
#else
inline constexpr bool kPoolsKeepBlocks = true;
#endif

inline constexpr size_t kPoolKeptBytes = size_t{16} << 20;

class TBlockPool {
 public:
  // The pools live as long as the program (threads may give blocks back
  // while it ends); a program has only a few.
  static TBlockPool& Make(size_t block_size);

  // A block of `size` bytes, and one given back (null is ignored): kept
  // blocks when `size` is the pool's, else the C library's.
  void* Take(size_t size);
  void Give(void* block, size_t size);

 private:
  TBlockPool(size_t block_size, int index) : block_size_(block_size), index_(index) {}
  size_t block_size_;
  int index_;  // the pool's place in every thread's cache
};

// The pool of T's blocks, made on first use: T's operator new and delete
// call Take and Give on it.
template <class T>
TBlockPool& PoolOf() {
  static TBlockPool& pool = TBlockPool::Make(sizeof(T));
  return pool;
}

}  // namespace hlxk
