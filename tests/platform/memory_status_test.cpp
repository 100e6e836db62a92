#include "platform/memory_status.h"

#include <gtest/gtest.h>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

using namespace hlxk::platform;

// The C library's heap only: under the address sanitizer its allocator
// stands in for malloc and the heap figures say nothing.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
TEST(KeepFreedHeapForReuse, ALargeBlockFreedStaysWithTheHeap) {
  KeepFreedHeapForReuse();
  KeepFreedHeapForReuse();  // a second call changes nothing
  const size_t big = 4u << 20;
  const struct mallinfo2 before = mallinfo2();
  void* block = std::malloc(big);
  ASSERT_NE(block, nullptr);
  static_cast<volatile char*>(block)[big - 1] = 1;
  const struct mallinfo2 held = mallinfo2();
  std::free(block);
  const struct mallinfo2 after = mallinfo2();
  // Taken from the heap, not mapped apart (the heap may hold free room of
  // earlier tests); freed, the heap keeps its pages.
  EXPECT_EQ(held.hblkhd, before.hblkhd);
  EXPECT_GE(held.uordblks, before.uordblks + big);
  EXPECT_EQ(after.arena, held.arena);
  // 清内存 still gives them back.
  TrimProcessMemory();
  EXPECT_LT(mallinfo2().arena, held.arena);
}
#endif
