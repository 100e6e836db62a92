// Row bands across the cores: every row is worked on exactly once, small
// counts and nested calls stay on the calling thread.
#include <gtest/gtest.h>

#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <chrono>
#include <new>
#include <vector>

#include "platform/parallel_bands.h"

namespace hlxk::platform {
namespace {

TEST(ParallelBands, EveryRowOnceWhateverTheSplit) {
  for (int count : {0, 1, 7, 100, 1000, 4097}) {
    for (int min_rows : {0, 1, 3, 64, 5000}) {
      std::vector<std::atomic<int>> seen(static_cast<size_t>(count));
      ParallelBands(count, min_rows, [&](int first, int last) {
        EXPECT_LE(0, first);
        EXPECT_LT(first, last);
        EXPECT_LE(last, count);
        for (int y = first; y < last; ++y) seen[static_cast<size_t>(y)]++;
      });
      for (int y = 0; y < count; ++y)
        ASSERT_EQ(seen[static_cast<size_t>(y)].load(), 1) << count << " " << min_rows << " row " << y;
    }
  }
}

// A band that throws on a helper thread hands its exception to the caller
// (it would end the program there) once every other band has run.
TEST(ParallelBands, ABandThatThrowsReachesTheCallerAfterTheOthers) {
  constexpr int kCount = 64;
  std::vector<std::atomic<int>> seen(kCount);
  QThread* caller = QThread::currentThread();
  std::atomic<bool> thrown_elsewhere{false};
  EXPECT_THROW(ParallelBands(kCount, 1,
                             [&](int first, int last) {
                               for (int y = first; y < last; ++y) seen[static_cast<size_t>(y)]++;
                               if (QThread::currentThread() != caller && !thrown_elsewhere.exchange(true))
                                 throw std::bad_alloc();
                               if (first == 0) throw std::bad_alloc();
                             }),
               std::bad_alloc);
  for (int y = 0; y < kCount; ++y) EXPECT_EQ(seen[static_cast<size_t>(y)].load(), 1) << y;
}

// On a busy machine helpers may start late or not at all: the call returns
// once every band is done, not when every helper it asked for has run.
TEST(ParallelBands, ReturnsWithoutWaitingForHelpersThatNeverStarted) {
  QThreadPool* pool = QThreadPool::globalInstance();
  ASSERT_NE(pool, nullptr);
  std::atomic<bool> release{false};
  std::atomic<int> blocked{0};
  std::atomic<int> finished{0};
  const int threads = pool->maxThreadCount();
  for (int i = 0; i < threads; ++i) {
    pool->start([&] {
      ++blocked;
      // A bound only so that a fault cannot hang the suite.
      const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
      while (!release.load() && std::chrono::steady_clock::now() < until) QThread::msleep(1);
      ++finished;
    });
  }
  while (blocked.load() < threads) QThread::msleep(1);
  std::vector<std::atomic<int>> seen(256);
  ParallelBands(256, 1, [&](int first, int last) {
    for (int y = first; y < last; ++y) seen[static_cast<size_t>(y)]++;
  });
  EXPECT_EQ(finished.load(), 0) << "the call waited for the busy helpers";
  release = true;
  pool->waitForDone();
  for (int y = 0; y < 256; ++y) EXPECT_EQ(seen[static_cast<size_t>(y)].load(), 1) << y;
}

TEST(ParallelBands, SmallWorkAndNestedCallsStayOnTheCallingThread) {
  QThread* caller = QThread::currentThread();
  ParallelBands(10, 100, [&](int, int) { EXPECT_EQ(QThread::currentThread(), caller); });
  ParallelBands(1, 1, [&](int, int) {
    ParallelBands(1000, 1, [&](int first, int last) {
      EXPECT_EQ(QThread::currentThread(), caller);
      EXPECT_EQ(first, 0);
      EXPECT_EQ(last, 1000);
    });
  });
}

// The in-order form: every band is handed on once, on the calling thread,
// in row order, and only after it has run; the rows handed on join up.
TEST(ParallelBandsInOrder, HandsOnEveryBandOnceInRowOrderAfterItRan) {
  QThread* caller = QThread::currentThread();
  for (int count : {1, 7, 100, 4097}) {
    for (int min_rows : {1, 3, 5000}) {
      std::vector<std::atomic<int>> ran(static_cast<size_t>(count));
      int handed_to = 0;
      ParallelBandsInOrder(
          count, min_rows,
          [&](int first, int last) {
            // Uneven bands, so that they finish out of order.
            if (first % 3 == 0) QThread::usleep(200);
            for (int y = first; y < last; ++y) ran[static_cast<size_t>(y)]++;
          },
          [&](int first, int last) {
            EXPECT_EQ(QThread::currentThread(), caller);
            ASSERT_EQ(first, handed_to) << count << " " << min_rows;
            ASSERT_LT(first, last);
            for (int y = first; y < last; ++y) ASSERT_EQ(ran[static_cast<size_t>(y)].load(), 1);
            handed_to = last;
          });
      EXPECT_EQ(handed_to, count) << count << " " << min_rows;
    }
  }
}

// After a band throws nothing from it on is handed on, every band still
// runs, and the caller gets the exception.
TEST(ParallelBandsInOrder, StopsHandingOnAtABandThatThrew) {
  constexpr int kCount = 64;
  std::vector<std::atomic<int>> ran(kCount);
  int failed_from = -1;
  int handed_to = 0;
  EXPECT_THROW(ParallelBandsInOrder(
                   kCount, 1,
                   [&](int first, int last) {
                     for (int y = first; y < last; ++y) ran[static_cast<size_t>(y)]++;
                     if (first <= kCount / 2 && kCount / 2 < last) {
                       failed_from = first;
                       throw std::bad_alloc();
                     }
                   },
                   [&](int, int last) { handed_to = last; }),
               std::bad_alloc);
  for (int y = 0; y < kCount; ++y) EXPECT_EQ(ran[static_cast<size_t>(y)].load(), 1) << y;
  EXPECT_LE(handed_to, failed_from);
}

}  // namespace
}  // namespace hlxk::platform
