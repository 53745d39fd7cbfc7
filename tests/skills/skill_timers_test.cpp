/*
 * Checks the timers, prices and promotion rates of a skill, slot by slot. A slot goes from ready
 * to running through `Run`, and `UpdateTime` then carries it into the cool-down and back to ready.
 * `OnResume` applies the same passage of time in one step after an absence. Auto-work stands
 * outside this cycle: it depends on its level alone. Several cases feed short lists, levels out of
 * range or backward clocks, which must give harmless answers.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "skills/model/Skill.h"

namespace vs::test {
namespace {

/// A learned level-2 skill of `kind` in the country block, with its timers given for
/// slot 0 and idle elsewhere.
Skill SkillOfKind(int kind, std::int64_t running = 0, std::int64_t frozen = 0) {
    Skill skill;
    skill.id = kind;
    skill.level = 2;
    skill.cashExp = {3, 5, 7};
    skill.supercash = {10, 20, 30};
    // One entry per level, counted from 0, so level 2 reads the third: 0.7 for cost-down and 2.0
    // for the other kinds.
    skill.promotion = kind == SkillKind::COSTDOWN ? std::vector<float>{0.8f, 0.8f, 0.7f, 0.6f}
                                                  : std::vector<float>{1.5f, 1.5f, 2.0f, 3.0f};
    // The lists start without slots, so they must be grown before slot 0 is written below.
    skill.EnsureTimers();
    skill.remain_times[0] = running;
    skill.remain_frozens[0] = frozen;
    return skill;
}

struct TimerCase {
    const char* what;
    int kind;
    std::int64_t running, frozen;  // before
    std::int64_t seconds;          // the span UpdateTime is given
    std::int64_t runningAfter, frozenAfter;
};

// Time is first taken from the run, and what is left over from the cool-down that follows. With 30
// s of running and 200 s passed, 170 s remain, and the speed-up's 480 s cool-down is left at 310
// s.
TEST(SkillTimers, UpdateTimeMovesASlotThroughRunCoolDownAndReady) {
    const TimerCase cases[] = {
        {"a tick on the last second ends the run with the full cool-down", SkillKind::SPEEDUP, 1, 0, 1, 0, 480},
        {"a tick in the middle of a run", SkillKind::INCOMEUP, 100, 0, 1, 99, 0},
        {"a long absence uses up run and cool-down", SkillKind::COSTDOWN, 100, 0, 10000, 0, 0},
        {"the overshoot comes off the cool-down", SkillKind::SPEEDUP, 30, 0, 200, 0, 310},
        {"watch-ads cools down for ten minutes", SkillKind::WATCHADS, 5, 0, 5, 0, 600},
        {"cost-down cools down for fifteen minutes", SkillKind::COSTDOWN, 180, 0, 180, 0, 900},
        {"a cool-down counts down", SkillKind::WATCHADS, 0, 600, 60, 0, 540},
        {"a cool-down stops at zero", SkillKind::SPEEDUP, 0, 20, 21, 0, 0},
        {"a ready slot stays ready", SkillKind::INCOMEUP, 0, 0, 500, 0, 0},
        {"a run that never ends only clears the cool-down", SkillKind::SPEEDUP, SkillKind::FOREVER, 7, 1000,
         SkillKind::FOREVER, 0},
        {"a span below zero gives no time back", SkillKind::SPEEDUP, 30, 0, -100, 30, 0},
        {"nor to a cool-down", SkillKind::COSTDOWN, 0, 50, -100, 0, 50},
    };
    for (const TimerCase& c : cases) {
        SCOPED_TRACE(c.what);
        Skill skill = SkillOfKind(c.kind, c.running, c.frozen);
        skill.UpdateTime(0, c.seconds);
        EXPECT_EQ(skill.remain_times[0], c.runningAfter);
        EXPECT_EQ(skill.remain_frozens[0], c.frozenAfter);
        // A slot's time is its own: updating slot 0 must leave the others idle.
        for (int other = 1; other < Skill::SLOTS; ++other) {
            EXPECT_EQ(skill.remain_times[static_cast<std::size_t>(other)], 0) << "slot " << other;
            EXPECT_EQ(skill.remain_frozens[static_cast<std::size_t>(other)], 0) << "slot " << other;
        }
    }
}

TEST(SkillTimers, RunStartsOrRestartsButNotWhileFrozen) {
    Skill ready = SkillOfKind(SkillKind::SPEEDUP);
    EXPECT_TRUE(ready.Run(0));
    EXPECT_EQ(ready.remain_times[0], 180);
    EXPECT_TRUE(ready.isRunning(0));
    EXPECT_FALSE(ready.isRunning(1));

    // A restart sets the full time again and does not add to it: 12 s left become 180, not 192.
    Skill running = SkillOfKind(SkillKind::INCOMEUP, 12);
    EXPECT_TRUE(running.Run(0));
    EXPECT_EQ(running.remain_times[0], 180);

    // During a cool-down the call is refused and both timers keep their values, so trying again
    // costs the player nothing.
    Skill frozen = SkillOfKind(SkillKind::COSTDOWN, 0, 300);
    EXPECT_FALSE(frozen.Run(0));
    EXPECT_EQ(frozen.remain_times[0], 0);
    EXPECT_EQ(frozen.remain_frozens[0], 300);

    // Auto-work has no timer: Run answers whether it is learned and changes nothing.
    Skill manager = SkillOfKind(SkillKind::AUTOWORK);
    EXPECT_TRUE(manager.Run(0));
    manager.level = 0;
    EXPECT_FALSE(manager.Run(0));
    EXPECT_EQ(manager.remain_times, std::vector<std::int64_t>(5, 0));
}

TEST(SkillTimers, ARunTurnsIntoItsCoolDownAndThenIsReadyAgain) {
    Skill skill = SkillOfKind(SkillKind::SPEEDUP);
    ASSERT_TRUE(skill.Run(3));
    // The rate is read before each tick, so the last pass still sees the doubled speed with one
    // second left; the tick after it ends the run and starts the cool-down.
    for (int second = 0; second < 180; ++second) {
        EXPECT_FLOAT_EQ(skill.GetPromoteRate(3), 2.0f) << "second " << second;
        skill.UpdateTime(3, 1);
    }
    EXPECT_FALSE(skill.isRunning(3));
    EXPECT_TRUE(skill.isFrozen(3));
    // Enabled covers the cool-down as well as the run, although the rate is already back to 1. It
    // turns false once the slot is ready again.
    EXPECT_TRUE(skill.isEnabled(3));
    EXPECT_FLOAT_EQ(skill.GetPromoteRate(3), 1.0f);
    EXPECT_FALSE(skill.Run(3));
    // Exactly the 480 s of the cool-down, so the slot must be free at zero and not one second
    // later.
    skill.UpdateTime(3, 480);
    EXPECT_FALSE(skill.isEnabled(3));
    EXPECT_TRUE(skill.Run(3));
}

TEST(SkillQueries, PricesByKind) {
    Skill manager = SkillOfKind(SkillKind::AUTOWORK);
    Skill videos = SkillOfKind(SkillKind::WATCHADS);
    // Both kinds hold the exponents 3, 5 and 7. For watch-ads step 0 costs 10^4 and step 2 costs
    // 10^8, one power of ten above the stored exponent; auto-work asks 4,000 for the same 3.
    EXPECT_DOUBLE_EQ(manager.cash(0), 4000.0);
    EXPECT_DOUBLE_EQ(videos.cash(0), 10000.0);
    EXPECT_DOUBLE_EQ(videos.cash(2), 1e8);
    // The step past the last level, or before the first, has no price a wallet can meet.
    EXPECT_EQ(videos.cash(3), std::numeric_limits<double>::infinity());
    EXPECT_EQ(videos.cash(-1), std::numeric_limits<double>::infinity());
    // Three prices make level 3 the last, so level 2 still has a step to go.
    EXPECT_FALSE(videos.IsLastLevel());
    videos.level = 3;
    EXPECT_TRUE(videos.IsLastLevel());
    EXPECT_EQ(videos.GetLevel(), "3");
}

TEST(SkillQueries, AutoWorkRunsForeverOnceLearnedButMultipliesNothing) {
    Skill manager = SkillOfKind(SkillKind::AUTOWORK);
    manager.remain_times = {7, 7, 7, 7, 7};  // whatever the lists hold
    // The largest 64-bit value stands for a run without end, whatever the slot's stored 7 says.
    EXPECT_EQ(manager.remain_time(0), 9223372036854775807);
    EXPECT_TRUE(manager.isRunning(2));
    EXPECT_TRUE(manager.isEnabled(2));
    manager.remain_times.assign(5, 0);
    // The promotion list holds 2.0 for this level, yet the rate stays 1, so auto-work can be
    // multiplied in with the other skills without changing the result.
    EXPECT_FLOAT_EQ(manager.GetPromoteRate(0), 1.0f);
    manager.level = 0;
    EXPECT_FALSE(manager.isRunning(0));
    EXPECT_FALSE(manager.isEnabled(0));
}

TEST(SkillQueries, MissingOrShortTimerListsReadAsIdle) {
    Skill skill = SkillOfKind(SkillKind::SPEEDUP);
    // One list is empty and the other has two slots, so slot 4 lies beyond both and must read as
    // zero.
    skill.remain_times.clear();
    skill.remain_frozens = {0, 4};
    EXPECT_FALSE(skill.isRunning(4));
    EXPECT_FALSE(skill.isFrozen(4));
    EXPECT_TRUE(skill.isFrozen(1));
    EXPECT_FLOAT_EQ(skill.GetPromoteRate(4), 1.0f);
    EXPECT_TRUE(skill.Run(4));  // the lists grow to five slots on the first write
    EXPECT_EQ(skill.remain_times, (std::vector<std::int64_t>{0, 0, 0, 0, 180}));
    // Growing fills up with zeros and keeps what was there: the 4 s of slot 1 survive.
    EXPECT_EQ(skill.remain_frozens, (std::vector<std::int64_t>{0, 4, 0, 0, 0}));
}

TEST(SkillQueries, APromotionBeyondTheListUsesTheLastLevel) {
    // The slot is running, because an idle one would answer 1 whatever the level.
    Skill skill = SkillOfKind(SkillKind::INCOMEUP, 10);
    skill.level = 9;  // damaged data must not read past the list
    // Level 9 is held to the last of the four entries, 3.0. With no entries at all the rate falls
    // back to 1, which changes nothing.
    EXPECT_FLOAT_EQ(skill.GetPromoteRate(0), 3.0f);
    skill.promotion.clear();
    EXPECT_FLOAT_EQ(skill.GetPromoteRate(0), 1.0f);
}

struct CatchUpCase {
    double seconds;
    std::int32_t expected;
};

TEST(SkillResume, AbsenceRoundsHalvesToEvenAndNeverGoesBack) {
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Spans below zero become 0,
    // and spans too large for 32 bits stop at 2147483647: 3.0e9 seconds must not wrap round to a
    // negative number.
    const CatchUpCase cases[] = {
        {0.0, 0},
        {0.4, 0},
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {2.500001, 3},
        {3599.6, 3600},
        {-0.5, 0},
        {-3600.0, 0},
        {3.0e9, 2147483647},
        {2147483646.5, 2147483646},
        {2147483647.4, 2147483647},
    };
    for (const CatchUpCase& c : cases) {
        EXPECT_EQ(Skill::CatchUpSeconds(c.seconds), c.expected) << c.seconds;
    }
}

TEST(SkillResume, CatchesTheSlotUpFromItsQuitTime) {
    const DateTime quit = DateTime::FromCivil(2026, 12, 24, 20, 0, 0);
    Skill skill = SkillOfKind(SkillKind::SPEEDUP, 30);
    // The arguments are the slot, the time now and the quit time. The 200 s between them end the
    // 30 s run and take 170 s off the cool-down, as one `UpdateTime` of that length would.
    skill.OnResume(0, quit.AddSeconds(200), quit);
    EXPECT_EQ(skill.remain_times[0], 0);
    EXPECT_EQ(skill.remain_frozens[0], 310);

    // No quit time: nothing to count from, the timers stay as stored.
    Skill unknown = SkillOfKind(SkillKind::SPEEDUP, 30);
    unknown.OnResume(0, quit.AddSeconds(200), std::nullopt);
    EXPECT_EQ(unknown.remain_times[0], 30);

    // A clock that stands before the quit time gives no running time back.
    Skill early = SkillOfKind(SkillKind::COSTDOWN, 0, 100);
    // The span is -5000 s, which counts as 0, so the cool-down stays at 100 s.
    early.OnResume(0, quit.AddSeconds(-5000), quit);
    EXPECT_EQ(early.remain_frozens[0], 100);
}

}  // namespace
}  // namespace vs::test
