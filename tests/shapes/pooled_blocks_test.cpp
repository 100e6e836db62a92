// The block pool of shapes and groups: freed blocks are handed out again,
// on the thread that freed them and, a batch at a time, on others.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <thread>
#include <vector>

#include "shapes/pooled_blocks.h"

namespace hlxk {
namespace {

TEST(BlockPool, AFreedBlockIsHandedOutAgainAndOtherSizesPassThrough) {
  if (!kPoolsKeepBlocks) GTEST_SKIP() << "the sanitizer build keeps no blocks";
  static TBlockPool& pool = TBlockPool::Make(1500);
  void* a = pool.Take(1500);
  pool.Give(a, 1500);
  EXPECT_EQ(pool.Take(1500), a);
  pool.Give(a, 1500);
  // Another size is the C library's: it is not kept, and writing all of it
  // harms no kept block.
  char* other = static_cast<char*>(pool.Take(3000));
  std::fill(other, other + 3000, 'x');
  pool.Give(other, 3000);
  EXPECT_EQ(pool.Take(1500), a);
  pool.Give(a, 1500);
}

TEST(BlockPool, BlocksFreedOnOneThreadServeAnother) {
  if (!kPoolsKeepBlocks) GTEST_SKIP() << "the sanitizer build keeps no blocks";
  static TBlockPool& pool = TBlockPool::Make(2000);
  // Made on this thread, freed on another (as a document built across the
  // cores is dropped on the main thread) ...
  std::vector<void*> made;
  for (int i = 0; i < 200; ++i) made.push_back(pool.Take(2000));
  std::thread([&] {
    for (void* b : made) pool.Give(b, 2000);
  }).join();
  // ... and taken again by a third: whole batches went to the shared store.
  const std::set<void*> freed(made.begin(), made.end());
  std::vector<void*> again;
  std::thread([&] {
    for (int i = 0; i < 64; ++i) again.push_back(pool.Take(2000));
  }).join();
  const size_t reused =
      static_cast<size_t>(std::count_if(again.begin(), again.end(), [&](void* b) { return freed.contains(b); }));
  EXPECT_EQ(reused, again.size());
  // Blocks stay whole and apart: each one's bytes are its own.
  std::set<void*> distinct(again.begin(), again.end());
  EXPECT_EQ(distinct.size(), again.size());
  for (void* b : again) pool.Give(b, 2000);
}

}  // namespace
}  // namespace hlxk
