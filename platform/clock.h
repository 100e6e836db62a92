// Injectable time and randomness, so that timed and random behaviour can be
// tested.  Production code asks Clock() and Random(); tests install their own.
#pragma once

#include <cstdint>

namespace hlxk::platform {

class ClockSource {
 public:
  virtual ~ClockSource() = default;
  // Milliseconds since an arbitrary start, as the platform's tick count.
  virtual uint32_t TickCount() = 0;
  // Local date and time as days since 1899-12-30 plus the fraction of the day.
  virtual double Now() = 0;
};

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // 0 <= result < n; 0 when n <= 0.
  virtual int Random(int n) = 0;
  // 0 <= result < 1.
  virtual double RandomReal() = 0;
  // Seeds from the clock.
  virtual void Randomize() = 0;
};

// The platform's generator: a 32-bit linear congruential generator,
// seed = seed * 0x08088405 + 1, Random(n) = (seed * n) >> 32 on the new seed,
// RandomReal() = seed / 2^32.  The system source starts with seed 0 until
// Randomize() is called.
class LcgRandom final : public RandomSource {
 public:
  explicit LcgRandom(uint32_t seed = 0) : seed_(seed) {}
  int Random(int n) override;
  double RandomReal() override;
  void Randomize() override;
  uint32_t Seed() const { return seed_; }

 private:
  uint32_t Next();
  uint32_t seed_;
};

ClockSource& Clock();
RandomSource& Random();

// Installs a replacement (tests); nullptr restores the system source.
void SetClock(ClockSource* clock);
void SetRandom(RandomSource* random);

}  // namespace hlxk::platform
