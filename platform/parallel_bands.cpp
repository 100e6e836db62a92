#include "platform/parallel_bands.h"

#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <exception>
#include <latch>
#include <memory>

namespace hlxk::platform {

namespace {
thread_local bool inside_band = false;
// Bands cut for every thread that may take them: on a busy machine a
// thread the system leaves waiting holds back only a small band, while the
// others take the rest.
constexpr int kBandsPerThread = 4;
}  // namespace

void ParallelBands(int count, int min_rows, const std::function<void(int, int)>& band) {
  if (count <= 0) return;
  min_rows = std::max(min_rows, 1);
  QThreadPool* pool = QThreadPool::globalInstance();
  const int helpers = pool != nullptr ? std::max(pool->maxThreadCount(), 0) : 0;
  const int bands = std::min(count / min_rows, (helpers + 1) * kBandsPerThread);
  if (inside_band || bands <= 1) {
    // What the band calls runs here as well; the mark is put back also
    // when the band throws.
    struct Mark {
      bool outer = inside_band;
      Mark() { inside_band = true; }
      ~Mark() { inside_band = outer; }
    } mark;
    band(0, count);
    return;
  }
  // Bands are taken in turn by whoever is free, and the call returns when
  // every band is done: a helper the system starts late finds no band left
  // and ends without touching the work (on a busy machine the caller does
  // not wait for threads that had nothing to do).
  // A band that throws (a failed allocation) must not end the program on a
  // helper thread: the first exception is kept, the other bands still run,
  // and the caller gets it once all are done.
  struct Shared {
    std::atomic<int> next{0};
    std::latch done;
    std::atomic<bool> failed{false};
    std::exception_ptr error;
    explicit Shared(int n) : done(n) {}
  };
  const int started = std::min(bands - 1, helpers);
  auto shared = std::make_shared<Shared>(bands);
  // `band` is only reached through a band taken, so never after the call
  // has returned.
  auto work = [shared, bands, count, &band] {
    for (int b = shared->next.fetch_add(1); b < bands; b = shared->next.fetch_add(1)) {
      const int first = static_cast<int>(static_cast<long long>(count) * b / bands);
      const int last = static_cast<int>(static_cast<long long>(count) * (b + 1) / bands);
      try {
        band(first, last);
      } catch (...) {
        if (!shared->failed.exchange(true)) shared->error = std::current_exception();
      }
      shared->done.count_down();
    }
  };
  for (int i = 0; i < started; ++i)
    pool->start([work] {
      inside_band = true;
      work();
      inside_band = false;
    });
  inside_band = true;
  work();
  inside_band = false;
  shared->done.wait();
  if (shared->error) std::rethrow_exception(shared->error);
}

}  // namespace hlxk::platform
