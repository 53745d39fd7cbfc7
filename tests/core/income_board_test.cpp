/*
 * Tests the board that keeps the income factors: how factors are added, merged, counted down and
 * removed, what its two labels say, and how the list is stored and loaded again. Tests of the
 * running board build it in a scene through StartBoard, which has to come after the preferences
 * are prepared, because the board reads its stored list and the quit time when it starts. The time
 * format and the loading of damaged lists are checked directly, without a board.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/income/CashBoard.h"
#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine_fixture.h"
#include "platform/log/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "support/TestRun.h"

namespace vs::test {
namespace {

// A board with its two labels on an empty scene; without a text table every
// localized word is its own key ("forever", "H", "M", "second").
class IncomeBoard : public ::testing::Test, public TestRun, public EngineFixture {
protected:
    // Registers the scene anew on each call, so a loop over cases gets a fresh board every time.
    // The pointer is filled in by the scene's builder, which is why the load and the frames come
    // before it is used. The board belongs to its scene, so a reference from an earlier call must
    // not be used after the next one.
    CashBoard& StartBoard() {
        engine.RegisterScene("Boards", [this](Scene& s) {
            GameObject& object = s.CreateGameObject("CashBoard");
            board = &object.AddComponent<CashBoard>();
            board->m_IncreaseFactor = &object.CreateChild("Factor").AddComponent<Text>();
            board->m_CountingDownTimer = &object.CreateChild("Countdown").AddComponent<Text>();
        });
        engine.LoadScene("Boards");
        Step();
        Step();
        return *board;
    }

    CashBoard* board = nullptr;
};

TEST_F(IncomeBoard, AddingMergesOnlyEqualTimedFactorsOfTheSameKind) {
    struct Add {
        float factor;
        std::int64_t time;
        bool temp;
    };
    struct Case {
        const char* name;
        std::vector<Add> adds;
        int entries;
        float sum;
        std::int64_t firstRemain;  // after the one-second update of every add
    };
    const std::int64_t forever = Increasement::kForever;
    // Adding a factor also runs a one-second update. Two equal adds of 600 therefore give 600 - 1
    // + 600 - 1 = 1198 seconds, and the merged factor stays 2 instead of becoming 4. With 600 and
    // then 300 the first entry has 299 seconds left: the factor that ends sooner moves to the
    // front although it was added later.
    const Case cases[] = {
        {"a factor of 1 changes nothing", {{1.0f, 600, false}}, 0, 0.0f, 0},
        {"equal timed factors merge", {{2.0f, 600, false}, {2.0f, 600, false}}, 1, 2.0f, 1198},
        {"timed and permanent stay apart", {{2.0f, 600, false}, {2.0f, forever, false}}, 2, 4.0f, 598},
        {"temporary and stored stay apart", {{2.0f, 600, false}, {2.0f, 600, true}}, 2, 4.0f, 598},
        {"factors add, not multiply", {{2.0f, 600, false}, {3.0f, 300, false}}, 2, 5.0f, 299},
        {"no time means permanent and temporary", {{1.5f, 0, false}}, 1, 1.5f, forever},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the store so that a list kept from an earlier case cannot be loaded into this
        // board.
        PlayerPrefs::DeleteAll();
        CashBoard& b = StartBoard();
        for (const Add& a : c.adds) b.AddIncreasement(a.factor, a.time, a.temp);
        ASSERT_EQ(b.GetAllIncreasements()->Count(), c.entries);
        EXPECT_FLOAT_EQ(b.m_Factor, c.sum);
        // A rejected factor leaves the list empty, and then there is no first entry to look at.
        if (c.entries > 0) {
            EXPECT_EQ(b.GetAllIncreasements()->Item(0).remainTime, c.firstRemain);
        }
    }
}

TEST_F(IncomeBoard, LabelsShowTheSumAndTheFactorThatEndsFirst) {
    CashBoard& b = StartBoard();
    EXPECT_EQ(b.GetIncreaseFactor(), "");
    b.AddIncreasement(1.5f, 0);  // permanent
    EXPECT_EQ(b.GetIncreaseFactor(), "×1.5");
    EXPECT_EQ(b.GetCountingDownTimer(), "forever") << "only permanent factors: the countdown says so";
    // 3726 seconds are 1 hour, 2 minutes and 6 seconds. The update that comes with the add takes
    // one off, which leaves exactly the 3725 used up below.
    b.AddIncreasement(2.0f, 3726);
    EXPECT_EQ(b.GetIncreaseFactor(), "×3.5");
    EXPECT_EQ(b.GetCountingDownTimer(), "1 H 02 M") << "the time before the update is shown";
    // Brings the timed factor to exactly 0, which already removes it: the sum falls from 3.5 to
    // 1.5 at once, while the countdown needs one more update to move on to the permanent factor.
    b.UpdateForSeconds(3725);
    EXPECT_EQ(b.GetAllIncreasements()->Count(), 1);
    EXPECT_EQ(b.GetIncreaseFactor(), "×1.5");
    EXPECT_EQ(b.GetCountingDownTimer(), "1 H 02 M") << "the factor that ran out shows its last time";
    b.UpdateForSeconds(1);
    EXPECT_EQ(b.GetCountingDownTimer(), "forever");
    // The factor added with time 0 counts as temporary as well as permanent, so this call empties
    // the board.
    b.RemoveIncreasement(true);
    EXPECT_EQ(b.GetIncreaseFactor(), "");
    EXPECT_EQ(b.GetCountingDownTimer(), "");
    // Without factors the answer is the neutral 1, although the sum in m_Factor is 0 for an empty
    // list, as the first case of the merging test shows.
    EXPECT_FLOAT_EQ(b.Factor(), 1.0f);
}

TEST_F(IncomeBoard, TimeToString) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    // From 3600 seconds on, hours and minutes are shown and the seconds are dropped; below that,
    // minutes and seconds. Hours are not turned into days: 90061 = 25 * 3600 + 61 gives 25 hours
    // and 1 minute. A negative time reads as permanent.
    const Case cases[] = {
        {3725, "1 H 02 M"},
        {59, "00 M 59 second"},
        {3599, "59 M 59 second"},
        {3600, "1 H 00 M"},
        {0, "00 M 00 second"},
        {-1, "forever"},
        {Increasement::kForever, "forever"},
        {90061, "25 H 01 M"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AbstractCashBoard::TimeToString(c.seconds), c.text) << c.seconds;
    }
}

TEST_F(IncomeBoard, ResetCatchesUpOnTheTimeAwayButNeverGivesTimeBack) {
    struct Case {
        std::int64_t away;  // seconds between the stored quit time and now
        int entries;
        float sum;
        std::int64_t remain;  // of the ×3 factor
    };
    const Case cases[] = {
        {20, 1, 3.0f, 980},  // the ×2 with 5 s left has run out and left the sum
        {3, 2, 5.0f, 997},
        {-600, 2, 5.0f, 1000},  // a quit time in the future counts as no time away
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.away);
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetString("cash_board", R"({"datas":[{"factor":2,"remainTime":5,"temp":false},)"
                                             R"({"factor":3,"remainTime":1000,"temp":false}]})");
        // A negative away puts the quit time ahead of the clock: -600 stores a moment ten minutes
        // from now.
        PrefsExt::SetDate(Key::QUITTIME, Clock::LocalNow().AddSeconds(-c.away));
        CashBoard& b = StartBoard();
        ASSERT_EQ(b.GetAllIncreasements()->Count(), c.entries);
        EXPECT_FLOAT_EQ(b.m_Factor, c.sum);
        // The ×3 factor is last in every case, alone or behind the ×2 that ends sooner. 1000 - 20
        // = 980 also shows that the frames run by StartBoard take no further second off.
        EXPECT_EQ(b.GetAllIncreasements()->datas.back().remainTime, c.remain);
    }
}

TEST_F(IncomeBoard, StoredListsLoseOnlyTheirBadEntries) {
    struct Case {
        const char* name;
        const char* stored;
        std::vector<float> kept;
        bool logged;
    };
    // Text that cannot be parsed as a list loses everything, while a bad entry inside a good list
    // loses only itself: of the seven entries in the third case the first and the last survive.
    // Dropping a temporary factor is normal and leaves no log line, unlike the damaged input.
    const Case cases[] = {
        {"malformed", R"({"datas":[{"factor":2,)", {}, true},
        {"not a list", R"({"datas":7})", {}, true},
        {"factor of 1 or less, no time, negative time, wrong type",
         R"({"datas":[{"factor":2,"remainTime":100,"temp":false},{"factor":1,"remainTime":100,"temp":false},)"
         R"({"factor":0.5,"remainTime":100,"temp":false},{"factor":3,"remainTime":-5,"temp":false},)"
         R"({"factor":4,"remainTime":0,"temp":false},{"factor":"x","remainTime":50,"temp":false},)"
         R"({"factor":2.5,"remainTime":9223372036854775807,"temp":false}]})",
         {2.0f, 2.5f},
         true},
        {"an out-of-range number", R"({"datas":[{"factor":1e999,"remainTime":100,"temp":false}]})", {}, true},
        {"temporary factors never come back", R"({"datas":[{"factor":2,"remainTime":100,"temp":true}]})", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::SetString("cash_board", c.stored);
        // A new capture for each case keeps the lines of earlier cases from counting here.
        log::Capture capture;
        const Increasements loaded = Increasements::Load("cash_board");
        std::vector<float> factors;
        for (const Increasement& inc : loaded.datas) factors.push_back(inc.factor);
        EXPECT_EQ(factors, c.kept);
        EXPECT_EQ(!capture.Lines().empty(), c.logged);
    }
}

TEST_F(IncomeBoard, StoreAndLoadKeepTimedAndPermanentFactorsOnly) {
    CashBoard& b = StartBoard();
    b.AddIncreasement(2.0f, 600);
    // Given without a time, this factor is stored, unlike the next one, whose explicit 0 makes it
    // temporary.
    b.AddIncreasement(3.0f);
    b.AddIncreasement(1.5f, 0);         // the statue's: permanent, not stored
    b.AddIncreasement(4.0f, 60, true);  // the watch-ads boost: kept apart
    b.GetAllIncreasements()->Store("cash_board");
    const Increasements back = Increasements::Load("cash_board");
    ASSERT_EQ(back.Count(), 2);
    // Only 2 + 3 come back; the 1.5 and the 4 would have made the sum 10.5.
    EXPECT_FLOAT_EQ(back.Factor(), 5.0f);
    EXPECT_EQ(PlayerPrefs::GetString("cash_board").find("countDownTimer"), std::string::npos);
}

}  // namespace
}  // namespace vs::test
