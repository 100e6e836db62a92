#include "platform/parallel_bands.h"

#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

namespace hlxk::platform {

namespace {
thread_local bool inside_band = false;
// Bands cut for every thread that may take them: on a busy machine a
// thread the system leaves waiting holds back only a small band, while the
// others take the rest.
constexpr int kBandsPerThread = 4;

// How many bands `count` rows of at least `min_rows` make, and how many
// pool threads help; 1 band: the calling thread alone.
struct Split {
  QThreadPool* pool = nullptr;
  int helpers = 0;
  int bands = 1;
};

Split SplitFor(int count, int min_rows) {
  Split s;
  s.pool = QThreadPool::globalInstance();
  s.helpers = s.pool != nullptr ? std::max(s.pool->maxThreadCount(), 0) : 0;
  s.bands = std::min(count / std::max(min_rows, 1), (s.helpers + 1) * kBandsPerThread);
  return s;
}

// Runs f on the calling thread marked as inside a band; the mark is put
// back also when f throws.
template <typename F>
void AsBand(F&& f) {
  struct Mark {
    bool outer = inside_band;
    Mark() { inside_band = true; }
    ~Mark() { inside_band = outer; }
  } mark;
  f();
}

int BandStart(int count, int b, int bands) {
  return static_cast<int>(static_cast<long long>(count) * b / bands);
}

// Starts up to `helpers` pool threads that each run `work` marked as inside
// a band.  Waking a pool thread is a system call that costs about as much
// as a small band, so the caller wakes only the first helper and goes to
// its own first band; that helper wakes the others (while bands are left)
// before it works.  Only one hand-over lies between the caller and any
// helper, however many there are.
template <typename Work>
class HelperRelay : public std::enable_shared_from_this<HelperRelay<Work>> {
 public:
  HelperRelay(QThreadPool* pool, int helpers, Work work, std::function<bool()> more)
      : pool_(pool), left_(helpers), work_(std::move(work)), more_(std::move(more)) {}
  // Wakes the first helper, which wakes the rest.
  void Start() { StartOne(true); }

 private:
  // Starts one more helper, when one is left to start; whether it did.
  bool StartOne(bool wakes_the_rest) {
    if (left_.fetch_sub(1) <= 0) return false;
    pool_->start([relay = this->shared_from_this(), wakes_the_rest] {
      if (wakes_the_rest)
        while (relay->more_() && relay->StartOne(false)) {
        }
      inside_band = true;
      relay->work_();
      inside_band = false;
    });
    return true;
  }

  QThreadPool* pool_;
  std::atomic<int> left_;
  Work work_;
  std::function<bool()> more_;  // whether bands are left to take
};
}  // namespace

void ParallelBandsInOrder(int count, int min_rows, const std::function<void(int, int)>& band,
                          const std::function<void(int, int)>& done) {
  if (count <= 0) return;
  const Split split = SplitFor(count, min_rows);
  QThreadPool* const pool = split.pool;
  const int helpers = split.helpers;
  const int bands = split.bands;
  if (inside_band || bands <= 1) {
    AsBand([&] { band(0, count); });
    done(0, count);
    return;
  }
  // Bands are taken in turn by whoever is free, and the call returns when
  // every band is done: a helper the system starts late finds no band left
  // and ends without touching the work (on a busy machine the caller does
  // not wait for threads that had nothing to do). Each band done is marked
  // under the lock, and the caller, between bands of its own, hands the
  // next marked one in row order to `done`.
  // A band that throws (a failed allocation) must not end the program on a
  // helper thread: the first exception is kept, the other bands still run,
  // and the caller gets it once all are done.
  struct Shared {
    std::atomic<int> next{0};
    std::mutex lock;
    std::condition_variable marked;
    std::vector<char> finished;
    int open;  // bands not yet finished
    bool failed = false;
    std::exception_ptr error;
    explicit Shared(int n) : finished(static_cast<size_t>(n), 0), open(n) {}
  };
  auto shared = std::make_shared<Shared>(bands);
  auto run = [shared, bands, count, &band](int b) {
    std::exception_ptr error;
    try {
      band(BandStart(count, b, bands), BandStart(count, b + 1, bands));
    } catch (...) {
      error = std::current_exception();
    }
    std::lock_guard<std::mutex> hold(shared->lock);
    if (error && !shared->failed) {
      shared->failed = true;
      shared->error = error;
    }
    shared->finished[static_cast<size_t>(b)] = 1;
    --shared->open;
    shared->marked.notify_all();
  };
  // `band` is only reached through a band taken, so never after the call
  // has returned (the caller waits for every band below).
  auto work = [shared, bands, run] {
    for (int b = shared->next.fetch_add(1); b < bands; b = shared->next.fetch_add(1)) run(b);
  };
  std::make_shared<HelperRelay<decltype(work)>>(pool, std::min(bands - 1, helpers), work, [shared, bands] {
    return shared->next.load() < bands;
  })->Start();
  std::exception_ptr done_error;
  for (int c = 0; c < bands;) {
    bool ready = false;
    bool failed = false;
    {
      std::lock_guard<std::mutex> hold(shared->lock);
      ready = shared->finished[static_cast<size_t>(c)] != 0;
      failed = shared->failed;
    }
    if (failed || done_error) break;
    if (ready) {
      try {
        done(BandStart(count, c, bands), BandStart(count, c + 1, bands));
      } catch (...) {
        done_error = std::current_exception();
      }
      ++c;
      continue;
    }
    const int b = shared->next.fetch_add(1);
    if (b < bands) {
      AsBand([&] { run(b); });
      continue;
    }
    std::unique_lock<std::mutex> hold(shared->lock);
    shared->marked.wait(hold, [&] { return shared->finished[static_cast<size_t>(c)] != 0; });
  }
  // Every band taken is finished before the call returns; bands no one
  // took yet are taken here.
  for (int b = shared->next.fetch_add(1); b < bands; b = shared->next.fetch_add(1))
    AsBand([&] { run(b); });
  {
    std::unique_lock<std::mutex> hold(shared->lock);
    shared->marked.wait(hold, [&] { return shared->open == 0; });
  }
  if (shared->error) std::rethrow_exception(shared->error);
  if (done_error) std::rethrow_exception(done_error);
}

void ParallelBands(int count, int min_rows, const std::function<void(int, int)>& band) {
  ParallelBandsInOrder(count, min_rows, band, [](int, int) {});
}

}  // namespace hlxk::platform
