#include "shapes/pooled_blocks.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <new>
#include <vector>

namespace hlxk {

namespace {

constexpr int kMaxPools = 8;
// Blocks handed between a thread's cache and the shared store at once; a
// cache holds at most two batches.
constexpr int kBatch = 32;

struct Block {
  Block* next;
};

// What a pool keeps for every thread: freed blocks in batches.
struct Shared {
  std::mutex mutex;
  std::vector<Block*> batches;  // each a list of kBatch blocks
};

struct List {
  Block* head = nullptr;
  int count = 0;
};

// Plain data, so that it stays usable while the thread ends: once the
// thread's cache has been handed back, `gone` sends every block to the C
// library.
struct ThreadLists {
  List lists[kMaxPools];
  bool gone = false;
};
thread_local ThreadLists t_lists;

Shared* g_shared[kMaxPools];
size_t g_block_size[kMaxPools];
std::atomic<int> g_pool_count{0};

void FreeList(Block* head, size_t size) {
  while (head != nullptr) {
    Block* next = head->next;
    ::operator delete(head, size);
    head = next;
  }
}

// Hands a thread's blocks back when it ends.
struct CacheReturn {
  ~CacheReturn() {
    t_lists.gone = true;
    const int pools = g_pool_count.load(std::memory_order_acquire);
    for (int i = 0; i < pools; ++i) {
      FreeList(t_lists.lists[i].head, g_block_size[i]);
      t_lists.lists[i] = {};
    }
  }
};

ThreadLists& Lists() {
  thread_local CacheReturn on_exit;
  (void)&on_exit;  // made on the thread's first use of a pool
  return t_lists;
}

}  // namespace

TBlockPool& TBlockPool::Make(size_t block_size) {
  static std::mutex mutex;
  const std::lock_guard<std::mutex> lock(mutex);
  const int index = g_pool_count.load(std::memory_order_relaxed);
  if (index >= kMaxPools) std::abort();  // a program has only a few
  g_shared[index] = new Shared;
  g_block_size[index] = block_size;
  g_pool_count.store(index + 1, std::memory_order_release);
  return *new TBlockPool(block_size, index);
}

void* TBlockPool::Take(size_t size) {
  if (!kPoolsKeepBlocks || size != block_size_) return ::operator new(size);
  ThreadLists& lists = Lists();
  if (lists.gone) return ::operator new(size);
  List& list = lists.lists[index_];
  if (list.head == nullptr) {
    Shared& shared = *g_shared[index_];
    const std::lock_guard<std::mutex> lock(shared.mutex);
    if (!shared.batches.empty()) {
      list.head = shared.batches.back();
      list.count = kBatch;
      shared.batches.pop_back();
    }
  }
  if (list.head == nullptr) return ::operator new(size);
  Block* block = list.head;
  list.head = block->next;
  --list.count;
  return block;
}

void TBlockPool::Give(void* block, size_t size) {
  if (block == nullptr) return;
  if (!kPoolsKeepBlocks || size != block_size_) {
    ::operator delete(block, size);
    return;
  }
  ThreadLists& lists = Lists();
  if (lists.gone) {
    ::operator delete(block, size);
    return;
  }
  List& list = lists.lists[index_];
  Block* b = static_cast<Block*>(block);
  b->next = list.head;
  list.head = b;
  if (++list.count < 2 * kBatch) return;
  // One batch goes to the shared store, or back to the C library when the
  // store is full.
  Block* batch = list.head;
  Block* last = batch;
  for (int i = 1; i < kBatch; ++i) last = last->next;
  list.head = last->next;
  list.count -= kBatch;
  last->next = nullptr;
  const size_t most = kPoolKeptBytes / (block_size_ * kBatch);
  {
    Shared& shared = *g_shared[index_];
    const std::lock_guard<std::mutex> lock(shared.mutex);
    if (shared.batches.size() < most) {
      shared.batches.push_back(batch);
      return;
    }
  }
  FreeList(batch, block_size_);
}

}  // namespace hlxk
