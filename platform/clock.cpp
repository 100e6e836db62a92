/*
 * Supplies the current time and random numbers through two replaceable sources. Clock() and
 * Random() load an atomic pointer at each call and fall back to a built-in source, made on first
 * use, when it is null. The pointers own nothing, so an installed source must live until it has
 * been replaced and is no longer in use.
 */
#include "platform/clock.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <atomic>
#include <chrono>

namespace hlxk::platform {
namespace {

class SystemClock final : public ClockSource {
 public:
  uint32_t TickCount() override {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    // Wraps around like the platform's 32-bit tick count.
    return static_cast<uint32_t>(static_cast<uint64_t>(ms.count()));
  }

  double Now() override {
    // Date and time come from one reading, so midnight cannot fall between them. Noon on 1 January
    // 1900 gives 2.5.
    const QDateTime now = QDateTime::currentDateTime();  // local time
    static const qint64 kEpochDay = QDate(1899, 12, 30).toJulianDay();
    const double days = static_cast<double>(now.date().toJulianDay() - kEpochDay);
    return days + now.time().msecsSinceStartOfDay() / 86400000.0;
  }
};

SystemClock& SystemClockInstance() {
  static SystemClock clock;
  return clock;
}

LcgRandom& SystemRandomInstance() {
  static LcgRandom random;
  return random;
}

std::atomic<ClockSource*> g_clock{nullptr};
std::atomic<RandomSource*> g_random{nullptr};

}  // namespace

uint32_t LcgRandom::Next() {
  seed_ = seed_ * 0x08088405u + 1u;
  return seed_;
}

int LcgRandom::Random(int n) {
  // The seed moves on even when n is not positive, so such a call still shifts the later numbers.
  const uint32_t s = Next();
  if (n <= 0) return 0;
  // Scales the seed to the range by its high bits: 0x80000000 with n = 6 gives 3.
  return static_cast<int>((static_cast<uint64_t>(s) * static_cast<uint64_t>(n)) >> 32);
}

double LcgRandom::RandomReal() { return Next() * (1.0 / 4294967296.0); }

void LcgRandom::Randomize() {
  // A fine-grained counter, as the platform seeds from its performance
  // counter; the call count keeps two seedings within one tick apart.
  static std::atomic<uint32_t> calls{0};
  const uint64_t ns = static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                                std::chrono::steady_clock::now().time_since_epoch())
                                                .count());
  seed_ = static_cast<uint32_t>(ns ^ (ns >> 32)) + calls.fetch_add(1) * 0x9E3779B9u;
}

ClockSource& Clock() {
  ClockSource* c = g_clock.load(std::memory_order_acquire);
  return c ? *c : SystemClockInstance();
}

RandomSource& Random() {
  RandomSource* r = g_random.load(std::memory_order_acquire);
  return r ? *r : SystemRandomInstance();
}

// Release pairs with the acquire in Clock(), so a thread that sees the pointer also sees the
// finished object.
void SetClock(ClockSource* clock) { g_clock.store(clock, std::memory_order_release); }
void SetRandom(RandomSource* random) { g_random.store(random, std::memory_order_release); }

}  // namespace hlxk::platform
