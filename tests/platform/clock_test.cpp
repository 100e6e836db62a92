/*
 * Checks the random generator and the clock, first the real ones and then the fakes that stand in
 * for them. The generator is held to fixed sequences and ranges, the system clock to Qt's time. A
 * fake is reached through Clock() or Random() while its scoped guard lives.
 */
#include "platform/clock.h"

#include <QDateTime>
#include <gtest/gtest.h>
#include <cmath>

#include "support/fake_clock.h"

using namespace hlxk;
using namespace hlxk::platform;

TEST(LcgRandom, FollowsThePlatformSequence) {
  // From seed 0 the platform's Random(100) gives 0, 3, 86, 20, 27.
  LcgRandom r(0);
  const int want[] = {0, 3, 86, 20, 27};
  // Each step is seed * 134775813 + 1 modulo 2^32, and the result is seed * n / 2^32: 134775814 *
  // 100 / 2^32 = 3.14 gives 3.
  const uint32_t seeds[] = {1u, 134775814u, 3698175007u, 870078620u, 1172187917u};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(r.Random(100), want[i]) << i;
    EXPECT_EQ(r.Seed(), seeds[i]) << i;
  }
  LcgRandom s(12345);
  EXPECT_EQ(s.Random(1000), 385);
  EXPECT_EQ(s.Random(1000), 289);
  EXPECT_EQ(s.Random(1000), 79);
}

TEST(LcgRandom, StaysInRange) {
  LcgRandom r(7);
  // The largest n needs a 64-bit product; in 32 bits the high part that forms the result would be
  // lost.
  for (int n : {1, 2, 3, 10, 1000, 0x7FFFFFFF}) {
    for (int i = 0; i < 2000; ++i) {
      const int v = r.Random(n);
      ASSERT_GE(v, 0);
      ASSERT_LT(v, n);
    }
  }
  EXPECT_EQ(r.Random(0), 0);
  EXPECT_EQ(r.Random(-5), 0);
  for (int i = 0; i < 1000; ++i) {
    const double d = r.RandomReal();
    ASSERT_GE(d, 0.0);
    ASSERT_LT(d, 1.0);
  }
  LcgRandom z(0xFFFFFFFFu / 0x08088405u);  // any seed: the real is seed / 2^32
  const double d = z.RandomReal();
  EXPECT_DOUBLE_EQ(d, z.Seed() / 4294967296.0);
}

TEST(LcgRandom, RandomizeGivesFreshSeedsEachCall) {
  // Both start from seed 0, so a difference can come only from Randomize.
  LcgRandom a(0), b(0);
  a.Randomize();
  b.Randomize();
  EXPECT_NE(a.Seed(), b.Seed());
}

TEST(SystemClock, NowIsTheLocalDateAsDaysSince1899) {
  const QDateTime before = QDateTime::currentDateTime();
  const double now = Clock().Now();
  const QDateTime after = QDateTime::currentDateTime();
  const auto days = [](const QDateTime& t) {
    return static_cast<double>(t.date().toJulianDay() - QDate(1899, 12, 30).toJulianDay()) +
           t.time().msecsSinceStartOfDay() / 86400000.0;
  };
  EXPECT_GE(now, days(before));
  EXPECT_LE(now, days(after));
  EXPECT_GT(now, 45000.0);  // after 2023
}

TEST(SystemClock, TickCountDoesNotRunBackwards) {
  const uint32_t a = Clock().TickCount();
  const uint32_t b = Clock().TickCount();
  // Unsigned subtraction stays right when the counter wraps between the readings.
  EXPECT_LT(static_cast<uint32_t>(b - a), 0x80000000u);
}

TEST(FakeClock, ReplacesTheSystemClockWhileInstalled) {
  fakes::FakeClock fake;
  {
    fakes::ScopedClock use(fake);
    fake.SetNow(2024, 3, 5, 7, 8, 9, 45);
    EXPECT_EQ(&Clock(), &fake);
    const double expected = 45356.0 + (7 * 3600 + 8 * 60 + 9.045) / 86400.0;
    EXPECT_NEAR(Clock().Now(), expected, 1e-9);
    fake.tick = 0xFFFFFF00u;
    fake.Advance(0x200);
    EXPECT_EQ(Clock().TickCount(), 0x100u);  // wraps like the platform's counter
    fake.autoAdvanceMs = 10;
    // The automatic step follows the reading: this call still gives 0x100, the next 0x10A.
    EXPECT_EQ(Clock().TickCount(), 0x100u);
    EXPECT_EQ(Clock().TickCount(), 0x10Au);
  }
  EXPECT_NE(&Clock(), &fake);
}

TEST(ScriptedRandom, AnswersInOrderThenZero) {
  fakes::ScriptedRandom fake{3, 12, -1};
  fakes::ScopedRandom use(fake);
  EXPECT_EQ(Random().Random(10), 3);
  EXPECT_EQ(Random().Random(10), 2);  // reduced into range
  // -1 wraps to 9, not to a negative remainder.
  EXPECT_EQ(Random().Random(10), 9);
  EXPECT_EQ(Random().Random(10), 0);
  Random().Randomize();
  EXPECT_EQ(fake.randomizeCalls, 1);
  EXPECT_EQ(fake.asked, (std::vector<int>{10, 10, 10, 10}));
}
