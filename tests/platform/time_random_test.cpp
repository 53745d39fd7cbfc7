// Virtual clocks, the stored date form and the seeded generator.

#include <gtest/gtest.h>

#include "platform/engine/Random.h"
#include "platform/time/Clock.h"

namespace vs {
namespace {

// Checks that a virtual clock's local, boot and real readings move separately, that date text
// survives a round trip, and that the shared static generator replays its sequence once reseeded.
TEST(VirtualClockTest, AdvanceSleepAndShiftMoveTheRightClocks) {
    VirtualClock clock(DateTime::FromCivil(2026, 12, 31, 23, 59, 30), 100.0);
    clock.Advance(45);
    EXPECT_EQ(clock.LocalNow().ToString(), "01/01/2027 00:00:15");
    EXPECT_DOUBLE_EQ(clock.SecondsSinceBoot(), 145.0);
    EXPECT_DOUBLE_EQ(clock.RealSeconds(), 45.0);
    // Sleep counts toward boot time (145 + 3600 = 3745) but not real seconds.
    clock.Sleep(3600);
    EXPECT_DOUBLE_EQ(clock.SecondsSinceBoot(), 3745.0);
    EXPECT_DOUBLE_EQ(clock.RealSeconds(), 45.0);
    clock.ShiftDevice(-86400);
    // The hour asleep also moved local time: 00:00:15 plus one hour, less 86400 seconds, is
    // 01:00:15 the day before.
    EXPECT_EQ(clock.LocalNow().ToString(), "12/31/2026 01:00:15");
    EXPECT_DOUBLE_EQ(clock.SecondsSinceBoot(), 3745.0);
}

TEST(DateTimeTest, StoredFormRoundTripsAndRejectsOtherText) {
    const DateTime t = DateTime::FromCivil(2024, 2, 29, 7, 5, 9);
    EXPECT_EQ(t.ToString(), "02/29/2024 07:05:09");
    EXPECT_EQ(DateTime::Parse(t.ToString()), t);
    EXPECT_EQ(t.Date().ToString(), "02/29/2024 00:00:00");
    // Unpadded months, impossible days, hour 24 and a different separator must each fail, not be
    // normalised.
    for (const char* bad : {"", "2/29/2024 07:05:09", "02/30/2023 00:00:00", "02/29/2024 24:00:00",
                            "02/29/2024T07:05:09", "ab/cd/efgh ij:kl:mn"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
    EXPECT_EQ(DateTime::FromCivil(1969, 12, 31, 23, 0, 0).ToString(), "12/31/1969 23:00:00");
}

TEST(RandomTest, SameSeedSameSequenceAndRangesHold) {
    Random::InitState(42);
    std::vector<float> first;
    for (int i = 0; i < 5; ++i) first.push_back(Random::value());
    // Without this second seeding the next loop would continue the sequence instead of repeating
    // it.
    Random::InitState(42);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Random::value(), first[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 1000; ++i) {
        // The integer upper bound is exclusive, so 3 to 5; the float check admits both ends.
        const int r = Random::Range(3, 6);
        EXPECT_TRUE(r >= 3 && r < 6);
        const float f = Random::Range(-1.0f, 1.0f);
        EXPECT_TRUE(f >= -1.0f && f <= 1.0f);
    }
    // An empty integer range yields its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
}

}  // namespace
}  // namespace vs
