// A settable clock and a scripted random source for tests.
//
//   hlxk::fakes::FakeClock clock;
//   hlxk::fakes::ScopedClock use(clock);   // Clock() answers from it
//   clock.Advance(500);
//
//   hlxk::fakes::ScriptedRandom random({3, 1, 4});
//   hlxk::fakes::ScopedRandom useRandom(random);  // Random(n) gives 3, 1, 4, then 0
#pragma once

#include <QDate>
#include <QTime>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <vector>

#include "platform/clock.h"

namespace hlxk::fakes {

class FakeClock : public platform::ClockSource {
 public:
  uint32_t tick = 0;
  double now = 45000.0;  // 2023-03-15 00:00
  // Added to the tick count after each TickCount() call, so that a loop
  // waiting for the clock comes to an end.
  uint32_t autoAdvanceMs = 0;
  int tickCalls = 0;

  uint32_t TickCount() override {
    ++tickCalls;
    const uint32_t t = tick;
    tick += autoAdvanceMs;
    return t;
  }
  double Now() override { return now; }

  // Moves both the tick count and the date-time forward.
  void Advance(uint32_t ms) {
    tick += ms;
    now += ms / 86400000.0;
  }

  // Local date and time as the platform's date-time value.
  void SetNow(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
              int ms = 0) {
    now = static_cast<double>(QDate(year, month, day).toJulianDay() -
                              QDate(1899, 12, 30).toJulianDay()) +
          QTime(hour, minute, second, ms).msecsSinceStartOfDay() / 86400000.0;
  }
};

class ScriptedRandom : public platform::RandomSource {
 public:
  std::deque<int> ints;      // answers of Random(n), in order; 0 when used up
  std::deque<double> reals;  // answers of RandomReal(); 0 when used up
  std::vector<int> asked;    // the n of every Random(n)
  int randomizeCalls = 0;

  ScriptedRandom() = default;
  ScriptedRandom(std::initializer_list<int> values) : ints(values) {}

  // A scripted value is reduced into 0 .. n-1 so that callers always get
  // what the interface promises.
  int Random(int n) override {
    asked.push_back(n);
    int v = 0;
    if (!ints.empty()) {
      v = ints.front();
      ints.pop_front();
    }
    if (n <= 0) return 0;
    v %= n;
    return v < 0 ? v + n : v;
  }
  double RandomReal() override {
    if (reals.empty()) return 0.0;
    const double v = reals.front();
    reals.pop_front();
    return v;
  }
  void Randomize() override { ++randomizeCalls; }
};

// Installs a fake for the lifetime of the guard, then the system source again.
class ScopedClock {
 public:
  explicit ScopedClock(platform::ClockSource& clock) { platform::SetClock(&clock); }
  ~ScopedClock() { platform::SetClock(nullptr); }
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;
};

class ScopedRandom {
 public:
  explicit ScopedRandom(platform::RandomSource& random) { platform::SetRandom(&random); }
  ~ScopedRandom() { platform::SetRandom(nullptr); }
  ScopedRandom(const ScopedRandom&) = delete;
  ScopedRandom& operator=(const ScopedRandom&) = delete;
};

}  // namespace hlxk::fakes
